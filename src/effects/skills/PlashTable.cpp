// Which splash a skill-effect type plays and at which pose it launches the
// effect: one row per splash, its types as written ("276..279" a range).
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "effects/skills/Plash.h"

namespace {

// One splash with types that play it. A splash takes a second row when its trigger differs by
// type: 151 launches at pose 2 for types 169 and 237, but at pose 0 for 400 to 403.
struct Row {
    int16_t id;
    // Index into the pose sequence, counted from 0. With a value past the last pose the splash
    // plays without launching.
    int32_t trigger;
    // Entries are parted by exactly one space. A doubled space would give an empty word, which
    // atoi reads as 0, and so list type 0.
    const char* types;
};

// Makes start leave fireFrame as it finds it, which is 0 for a new splash. The Choice then holds
// trigger 0, so keepsTrigger alone carries the meaning.
constexpr int32_t kUnchanged = -1;

constexpr Row kRows[] = {
    {0, 9, "1 37 112 270"}, {2, 6, "47 48"}, {3, 3, "155"}, {4, 0, "7"}, {5, 6, "64 66"}, {6, 6, "9 53 163"},
    {8, 0, "11"}, {9, 6, "49 50 266 276..279"}, {12, 6, "14 44"}, {13, 2, "15"}, {14, 6, "16 51"},
    {19, 4, "21 33"}, {20, 6, "34"}, {27, 10, "29"}, {28, 4, "31 55"}, {29, 6, "35"}, {30, 3, "38"},
    {31, 0, "46"}, {33, 6, "57 58"}, {34, 10, "67..69 194 226 303"}, {35, 5, "164 227"}, {36, 4, "30"},
    {37, 4, "71"}, {38, 6, "72"}, {39, 6, "75 76"}, {40, 2, "77"}, {41, 4, "79"}, {42, 4, "78"},
    {43, 4, "24 80"}, {44, 4, "156"}, {45, 4, "160"}, {46, 0, "85 182"}, {47, 0, "157"}, {48, 0, "87 184 216"},
    {49, 0, "88"}, {50, 0, "89"}, {51, 4, "90"}, {52, 4, "91"}, {53, 6, "92"}, {54, 0, "93"}, {55, 6, "94"},
    {56, 6, "95"}, {57, 0, "96"}, {58, 5, "97"}, {59, 6, "98 102"}, {60, 6, "99"}, {61, 6, "100"},
    {62, 6, "101"}, {63, 6, "103"}, {64, 6, "104"}, {65, 6, "105"}, {66, 0, "106"}, {67, 6, "65 70 107"},
    {68, 0, "108"}, {69, 4, "109 110"}, {70, 0, "111"}, {71, 0, "113"}, {72, 0, "114"}, {73, 0, "115"},
    {74, 6, "116"}, {75, 4, "117"}, {76, 6, "118"}, {77, 4, "119"}, {78, 0, "120"}, {79, 4, "121"},
    {80, 4, "122"}, {81, 0, "123 185 217 283"}, {83, 0, "10002"}, {84, 0, "10003"}, {85, 0, "10004 10007 10009"},
    {86, 0, "10006 10011 10012 10015 10023"}, {87, 0, "10019"}, {88, 0, "158"}, {89, 0, "162"}, {90, 6, "159"},
    {91, 6, "127 193 225 302"}, {92, 0, "10025"}, {93, 7, "128"}, {94, 7, "129"}, {95, 7, "130"}, {96, 6, "131"},
    {97, 6, "132"}, {98, 0, "133"}, {99, 0, "134 135"}, {101, 0, "42"}, {102, 0, "43"}, {103, 0, "19"},
    {104, 0, "136"}, {105, 0, "137 138"}, {107, 0, "139"}, {108, 0, "140"}, {109, 0, "141"}, {110, 0, "142"},
    {111, 0, "2"}, {112, 0, "3 229 262..264"}, {113, 4, "4 230 246 253"}, {114, 4, "5 231"}, {115, 0, "6 232"},
    {116, 0, "10 234"}, {118, 4, "18"}, {119, 6, "74"}, {120, 6, "73"}, {121, 4, "41"}, {122, 0, "83"},
    {123, 0, "86 183 215 281"}, {124, 0, "124 186 218 291"}, {125, 0, "52 189 221 311"}, {126, 0, "126 192"},
    {127, 0, "84 181 213 272"}, {128, 0, "161"}, {129, 0, "125 187"}, {130, 0, "63 190 222 312"},
    {131, 0, "165"}, {132, 0, "166"}, {133, 1000, "17"}, {134, 6, "12 188 220 293"}, {135, 4, "56 191 223 313"},
    {136, 0, "20"}, {137, 5, "23"}, {138, 5, "25 235"}, {139, 0, "26 236"}, {140, 8, "27"}, {141, 8, "28"},
    {142, 4, "32"}, {143, 3, "36"}, {144, 0, "39"}, {145, 0, "40"}, {146, 0, "45"}, {147, 5, "54"},
    {148, 4, "59 60"}, {149, 6, "167"}, {150, 0, "143"}, {151, 2, "169 237"}, {151, 0, "400..403"},
    {152, 4, "170 238"}, {153, 6, "171 172 239 240"}, {154, 2, "168 258"}, {155, 6, "173"}, {156, 2, "174"},
    {157, 6, "175"}, {158, 0, "177"}, {159, 4, "176"}, {160, 4, "178"}, {161, 1, "179 241"}, {162, 0, "180 212"},
    {163, 4, "195"}, {164, 0, "196"}, {165, 8, "197 267 274 275"}, {166, 4, "198"}, {167, 4, "199"},
    {168, 4, "200"}, {169, 4, "201"}, {170, 4, "202"}, {171, 4, "203"}, {172, 4, "204"}, {173, 3, "205"},
    {174, 6, "206 207"}, {175, 0, "208"}, {176, 6, "209 242"}, {177, 4, "210 211 243 244"}, {179, 0, "214 273"},
    {180, 0, "219 292"}, {181, 0, "224 301"}, {182, 0, "228 259..261"}, {183, 4, "247 254"}, {184, 4, "248 255"},
    {185, 0, "245 249 251 252"}, {186, 0, "256"}, {187, 0, "257"}, {188, 0, "265"}, {189, 0, "271"},
    {190, 0, "282"}, {191, kUnchanged, "280"},
};

// The special skills' default splash, for the types of their range no row
// names, except two that have none.
constexpr int16_t kSpecialDefault = 82;
// Both ends belong to the range. Type 10028 lies outside it and has no row, so it stays unlisted
// and its splash keeps id 0 and trigger 0.
constexpr int32_t kFirstSpecial = 10001;
constexpr int32_t kLastSpecial = 10027;
// Its splash starts over from pose 0 until its time is up. A sequence from the server has at most
// 127 poses, so the trigger of 1000 in its row is not reached by one.
constexpr int32_t kLoopingType = 17;

using Table = std::unordered_map<int32_t, Plash::Choice>;

// Cuts the text at each space and enters every type of each word. For the row of splash 9, "49 50
// 266 276..279" gives seven entries, the last four from the range, all with trigger 6.
void addTypes(Table& t, const Row& row) {
    std::string_view s(row.types);
    while (!s.empty()) {
        const size_t space = s.find(' ');
        const std::string_view word = s.substr(0, space);
        s = space == std::string_view::npos ? std::string_view{} : s.substr(space + 1);
        const size_t dots = word.find("..");
        const int32_t first = std::atoi(std::string(word.substr(0, dots)).c_str());
        // atoi needs a terminated string, which a piece of a string_view is not, hence the copies.
        // A word without dots is a range of one.
        const int32_t last = dots == std::string_view::npos ? first : std::atoi(std::string(word.substr(dots + 2)).c_str());
        for (int32_t type = first; type <= last; ++type) {
            // Assignment overwrites, so a type named in two rows would follow the later one.
            t[type] = {row.id, row.trigger == kUnchanged ? 0 : row.trigger, row.trigger == kUnchanged,
                       type == kLoopingType, true};
        }
    }
}

// Built on the first call and only read afterwards.
const Table& table() {
    static const Table t = [] {
        Table built;
        for (const Row& row : kRows) addTypes(built, row);
        for (int32_t type = kFirstSpecial; type <= kLastSpecial; ++type) {
            if (type == 10014 || type == 10016) continue;
            // Must run after the rows, since try_emplace leaves an existing entry alone: 10002
            // keeps splash 83 from its row, while 10001, which no row names, gets 82.
            built.try_emplace(type, Plash::Choice{kSpecialDefault, 0, false, false, true});
        }
        return built;
    }();
    return t;
}

}  // namespace

Plash::Choice Plash::choiceFor(int32_t effectType) {
    const auto it = table().find(effectType);
    return it == table().end() ? Choice{} : it->second;
}

// A result of 0 is ambiguous: types 1, 37, 112 and 270 really play splash 0, and unlisted types
// give 0 too. Only the listed flag of choiceFor tells them apart.
int16_t Plash::getTypePlash(int32_t effectType) { return choiceFor(effectType).id; }
