// The bot's timed routines on a fake clock and a temporary data folder:
// resupply, revive, travel and zone hop (every 500 ms), the zone check over
// the zone list with the markers all processes of a tier share (1500 ms),
// and leaving a zone crowded with super bosses (once a second).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "HuntSupport.h"
#include "automation/MapTravelController.h"
#include "automation/Vantrel.h"
#include "items/MainItem.h"

using namespace autotest;

namespace {
// Checks what the bot does by setting its static state, placing the player on a map and moving a
// fake clock, then reading the recorded requests and the state left behind. Tests either run whole
// frames, which shows how often a routine fires, or call GoBack or CheckZoneMax directly, which
// shows a single decision. The fixtures build on each other: Hunt prepares a living bot in a
// village, and ZoneCheck adds a zone list and a marker folder. Tables call SetUp again for a row
// where state from the row before would interfere, and requests.mark() starts the count afresh.
constexpr int32_t kBossMap = 33;
constexpr int32_t kOtherMap = 40;
// Payloads are compared as hex text, two digits to a byte. The last byte, 14, is 20: the number of
// colas in one purchase.
const std::string kColaPurchase = "0000050014";

std::shared_ptr<MainItem> bagItem(const std::string& name, int16_t quantity) {
    auto it = std::make_shared<MainItem>();
    it->displayName = name;
    it->quantity = quantity;
    return it;
}

class Hunt : public BotTest {
protected:
    // The base set-up comes first, so the values set here are the ones that stay. Account 7 is no
    // multiple of five and so no party leader.
    void SetUp() override {
        BotTest::SetUp();
        Vantrel::accountNumber = 7;
        Vantrel::bossMap = kBossMap;
        Vantrel::bossTier = "3x";
        standOnTiled(kVillage);
    }
    // The clock is set before the call because GoBack spaces its revive attempts by it.
    void goBackAt(int64_t ms) {
        FakeClock::now = ms;
        Vantrel::GoBack();
    }
};

// In a village the colas are bought in twenties every 500 ms while fewer
// than 500 are in the bag; nowhere else.
TEST_F(Hunt, ColasAreBoughtEveryHalfSecondInAVillageWhileFewerThan500) {
    // Five frames run, at 0, 250, 500, 750 and 1000 ms, and those at 0, 500 and 1000 buy, which
    // makes three. Nothing adds the bought colas to the bag, so a row with 499 stays below the
    // limit throughout.
    struct Row {
        const char* name;
        int32_t map;
        int16_t colas;
        size_t purchases;  // frames every 250 ms from 0 to 1000
    } rows[] = {
        {"none in a village", kVillage, 0, 3},
        {"499 in a village", kVillage, 499, 3},
        {"500 in a village", kVillage, 500, 0},
        {"none off a village", kOtherMap, 0, 0},
    };
    for (const Row& row : rows) {
        // Each row starts its clock at 0 again, so the state left by the previous row, which ended
        // at 1000 ms, has to be reset first.
        SetUp();
        requests.mark();
        standOnTiled(row.map);
        // Another item stands before the colas, so they have to be found by name and not by
        // position.
        Player::vecInventory.list = {bagItem("Khiên", 1), bagItem("Cola", row.colas)};
        for (int64_t at = 0; at <= 1000; at += 250) frameAt(at);
        const auto purchases = requests.of(-18);
        EXPECT_EQ(purchases.size(), row.purchases) << row.name;
        for (const auto& payload : purchases) EXPECT_EQ(payload, kColaPurchase) << row.name;
    }
}

// One death and the answer expected to it. The paid revive needs both the file and at least 500
// xu; otherwise the plain one is sent. In a village neither is sent and only the counter grows.
struct ReviveCase {
    const char* name;
    int32_t map;
    bool paidReviveFile;
    int64_t xu;
    std::vector<msgtest::Sent> sent;
    int32_t deadTicks;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ReviveCase& c, std::ostream* os) { *os << c.name; }

class Revive : public Hunt, public testing::WithParamInterface<ReviveCase> {};

TEST_P(Revive, OneAttemptWithTheRightRequests) {
    const ReviveCase& c = GetParam();
    standOnTiled(c.map);
    if (c.paidReviveFile) TempDir::write("Data/hsberi", "");
    Player::xu = c.xu;
    // Starting from 3 tells the outcomes apart: an attempt resets the counter to 0, while a death
    // in a village raises it to 4.
    Vantrel::deadTicks = 3;
    player->hp = 0;
    goBackAt(0);
    std::vector<msgtest::Sent> revives;
    for (const auto& request : requests.since()) {
        // Other requests of the same run are ignored. The order of these two kinds is kept, so the
        // paid case also requires command 6 to go out before -11.
        if (request.command == 6 || request.command == -11) revives.push_back(request);
    }
    EXPECT_EQ(revives, c.sent);
    EXPECT_EQ(Vantrel::deadTicks, c.deadTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Revive,
    testing::Values(ReviveCase{"plainWithoutTheFile", kOtherMap, false, 100000, {{6, "00"}}, 0},
                    ReviveCase{"paidWithTheFileAnd500Xu", kOtherMap, true, 500, {{6, "01"}, {-11, "fffd00"}}, 0},
                    ReviveCase{"plainWith499Xu", kOtherMap, true, 499, {{6, "00"}}, 0},
                    ReviveCase{"onTheBossMapToo", kBossMap, false, 0, {{6, "00"}}, 0},
                    ReviveCase{"noneInAVillage", kVillage, true, 100000, {}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The player stays dead throughout. Of the seven runs, those at 0, 1500 and 3000 ms try to revive;
// the four between them switch the travel on instead.
TEST_F(Hunt, ADeadPlayerTriesOncePerOneAndAHalfSecondsAndTravelsBetween) {
    standOnTiled(kOtherMap);
    player->hp = 0;
    for (int64_t at = 0; at <= 3000; at += 500) {
        // Cleared before each run, so the flag shows what this run did and not an earlier one.
        MapTravelController::travelActive = false;
        goBackAt(at);
        const bool attempt = at % 1500 == 0;
        EXPECT_EQ(MapTravelController::travelActive, !attempt) << at;
    }
    EXPECT_EQ(requests.of(6).size(), 3u);
}

TEST_F(Hunt, DeadInAVillageOnlyCountsWhileTheColasGoOnBeingBought) {
    player->hp = 0;
    Vantrel::deadTicks = 0;
    // Ten frames, each 500 ms after the last, so each one buys. The dead counter moves only at
    // every third frame, which shows that the two intervals run independently.
    for (int64_t at = 0; at <= 4500; at += 500) frameAt(at);
    EXPECT_EQ(Vantrel::deadTicks, 4) << "0, 1.5, 3 and 4.5 s";
    EXPECT_TRUE(requests.of(6).empty());
    EXPECT_EQ(requests.of(-18).size(), 10u);
}

TEST_F(Hunt, OffTheBossMapTheTravelGoesThere) {
    struct Row {
        int32_t bossMap, map;
        bool travels;
    } rows[] = {{kBossMap, kOtherMap, true}, {kBossMap, kVillage, true}, {kBossMap, kBossMap, false}, {-1, kOtherMap, true}};
    for (const Row& row : rows) {
        Vantrel::bossMap = row.bossMap;
        MapTravelController::travelActive = false;
        // Zero is none of the maps used here, so finding it unchanged proves that no target was
        // set. A boss map of -1 is passed on as the target like any other.
        MapTravelController::travelTarget = 0;
        standOnTiled(row.map);
        goBackAt(0);
        EXPECT_EQ(MapTravelController::travelActive, row.travels) << row.map;
        EXPECT_EQ(MapTravelController::travelTarget, row.travels ? row.bossMap : 0) << row.map;
    }
}

TEST_F(Hunt, ZoneHopDrawsTheZoneWhileNoSuperBossIsInView) {
    Vantrel::zoneHop = true;
    struct Row {
        int32_t bossMap;
        std::set<int32_t> zones;
    } rows[] = {{191, {2, 3, 4}}, {114, {2, 3, 4}}, {113, {2, 3}}, {33, {2, 3}}};
    for (const Row& row : rows) {
        Vantrel::bossMap = row.bossMap;
        standOnTiled(row.bossMap);
        std::set<int32_t> seen;
        // With 200 draws, missing one of two or three evenly drawn zones is practically
        // impossible, so the set comparison is stable. The clock moves less than 200 ms meanwhile,
        // so GoBack itself must draw on each call and not wait for the 500 ms interval.
        for (int i = 0; i < 200; ++i) {
            goBackAt(i);
            seen.insert(Vantrel::zone);
        }
        EXPECT_EQ(seen, row.zones) << row.bossMap;
    }
    // Zone 9 can never be drawn, so still finding it means that no draw took place.
    Vantrel::zone = 9;
    monster(5, "Siêu Kravel", 10);
    goBackAt(0);
    EXPECT_EQ(Vantrel::zone, 9) << "a super boss in view keeps the zone";
}

// Off its zone on the boss map the bot asks for the zone's population
// while hopping, and for the zone itself when it has a zone list.
TEST_F(Hunt, OffTheTargetZoneTheZoneIsAskedFor) {
    struct Row {
        const char* name;
        bool hop, listMode, bossInView;
        // In the hopAndList row this is 9, outside the zones that can be drawn, so the bot is off
        // its target whatever the draw gives.
        int8_t currentZone;
        std::vector<msgtest::Sent> sent;
    } rows[] = {
        {"list", false, true, false, 5, {{23, "0002"}}},
        {"listInTheZone", false, true, false, 2, {}},
        {"hopAndList", true, true, false, 9, {{-70, ""}, {23, "00"}}},
        {"hopBossInView", true, true, true, 5, {{23, "0002"}}},
        {"neither", false, false, false, 5, {}},
    };
    for (const Row& row : rows) {
        SetUp();
        // Removes the super boss an earlier row placed, which would otherwise stop the hop in the
        // rows after it.
        GameScreen::vecObject.removeAllElements();
        requests.mark();
        standOnTiled(kBossMap, row.currentZone);
        Vantrel::zone = 2;
        Vantrel::zoneHop = row.hop;
        Vantrel::zoneListMode = row.listMode;
        if (row.bossInView) monster(5, "Siêu Kravel", 10);
        goBackAt(0);
        auto sent = requests.since();
        // The hop draws the zone: only its first byte is known.
        if (row.hop && !row.bossInView && sent.size() == 2) sent[1].payload.resize(2);
        EXPECT_EQ(sent, row.sent) << row.name;
    }
}

// --- the zone check ---

class ZoneCheck : public Hunt {
protected:
    void SetUp() override {
        Hunt::SetUp();
        std::filesystem::create_directories("Data/Zone");
        Vantrel::bossTier = "9x";
        Vantrel::bossActive = true;
        Vantrel::zoneListMode = true;
        // Entries are texts counted from 1, while zones are counted from 0: "3", "5" and "7" stand
        // for zones 2, 4 and 6. The bot therefore starts in the zone of the first entry, with 10
        // players, which is no crowd.
        Vantrel::zoneList = {"3", "5", "7"};
        Vantrel::zone = Vantrel::nextZone = 2;
        Vantrel::zoneCursor = 0;
        Vantrel::zoneState = 0;
        LoadMap::zonePlayerCount = 10;
        standOnTiled(kBossMap, 2);
    }
    // Looks at the file directly, so a test can ask about another tier's marker; hasZoneMarker
    // answers only for the current tier.
    static bool marked(const char* name) { return std::filesystem::exists(std::filesystem::path("Data/Zone") / name); }
};

// The request goes out before any condition is looked at, so the village and a hunt that is
// switched off get it too, once per run.
TEST_F(ZoneCheck, AsksForThePopulationOnEveryRunWherever) {
    struct Row {
        int32_t map;
        bool bossActive;
    } rows[] = {{kVillage, true}, {kOtherMap, true}, {kBossMap, false}, {kBossMap, true}};
    for (const Row& row : rows) {
        requests.mark();
        standOnTiled(row.map, 2);
        Vantrel::bossActive = row.bossActive;
        Vantrel::CheckZoneMax();
        EXPECT_EQ(requests.of(-70), std::vector<std::string>{""}) << row.map;
    }
}

TEST_F(ZoneCheck, WithoutMarkersTheListIsWalkedOneZonePerRunInTheTargetZone) {
    std::vector<int32_t> next;
    for (int run = 0; run < 4; ++run) {
        // The bot has reached the zone it set out for.
        LoadMap::currentZone = static_cast<int8_t>(Vantrel::nextZone);
        Vantrel::CheckZoneMax();
        next.push_back(Vantrel::nextZone);
    }
    // From entry 0 the cursor steps to zones 4 and 6, wraps to 2 and goes on to 4.
    EXPECT_EQ(next, (std::vector<int32_t>{4, 6, 2, 4}));
    LoadMap::currentZone = 3;
    Vantrel::CheckZoneMax();
    EXPECT_EQ(Vantrel::nextZone, 4) << "off the target zone the list waits";
}

TEST_F(ZoneCheck, DoesNothingMoreOffTheHunt) {
    struct Row {
        const char* name;
        int32_t map;
        bool bossActive, listMode;
    } rows[] = {{"village", kVillage, true, true},
                {"huntNotOn", kBossMap, false, true},
                {"offTheBossMap", kOtherMap, true, true},
                {"noZoneList", kBossMap, true, false}};
    for (const Row& row : rows) {
        SetUp();
        standOnTiled(row.map, 2);
        Vantrel::bossActive = row.bossActive;
        Vantrel::zoneListMode = row.listMode;
        // The bot stands in a listed zone with 30 players, so a run that got past the failing
        // condition would write z2-9x and be noticed.
        LoadMap::zonePlayerCount = 30;
        Vantrel::CheckZoneMax();
        EXPECT_EQ(Vantrel::nextZone, 2) << row.name;
        EXPECT_FALSE(marked("z2-9x")) << row.name;
    }
}

TEST_F(ZoneCheck, ACrowdedListedZoneIsMarkedAndKept) {
    // 21 is the smallest crowd; the second half of the test uses 20 to fix the other side of the
    // limit.
    LoadMap::zonePlayerCount = 21;
    monster(5, "Siêu Kravel", 10, 700, 100);
    player->x = 30;
    Vantrel::CheckZoneMax();
    EXPECT_TRUE(marked("z2-9x"));
    EXPECT_EQ(Vantrel::zoneState, 0) << "a crowded zone holds the scan";
    EXPECT_EQ(Vantrel::nextZone, 2) << "the bot stays";
    EXPECT_EQ(player->x, 30) << "with a super boss in view it stands where it is";

    LoadMap::zonePlayerCount = 20;
    Vantrel::CheckZoneMax();
    EXPECT_FALSE(marked("z2-9x")) << "20 players are no crowd: the marker goes";
    // The marked zone's walk left the cursor before its entry.
    EXPECT_EQ(Vantrel::nextZone, 2);
    Vantrel::CheckZoneMax();
    EXPECT_EQ(Vantrel::nextZone, 4);
}

TEST_F(ZoneCheck, WithoutASuperBossTheCrowdIsAvoidedRoundTheMiddleOfTheMap) {
    LoadMap::zonePlayerCount = 40;
    // The position is random, so it is sampled 100 times. The bounds are half open: x from 520 up
    // to but not including 920, y from 250 up to but not including 288.
    for (int run = 0; run < 100; ++run) {
        Vantrel::CheckZoneMax();
        EXPECT_GE(player->x, 720 - 200);
        EXPECT_LT(player->x, 720 + 200);
        EXPECT_GE(player->y, 250);
        EXPECT_LT(player->y, 288);
        EXPECT_EQ(Vantrel::nextZone, 2);
    }
}

// Every process of the tier with the marked zone in its list goes there;
// the process standing in it deletes the marker once it is no crowd.
TEST_F(ZoneCheck, AMarkedZoneDrawsEveryProcessOfTheTier) {
    TempDir::write("Data/Zone/z4-9x", "");
    TempDir::write("Data/Zone/z4-3x", "");
    LoadMap::currentZone = 3;  // in no zone of the list
    Vantrel::CheckZoneMax();
    EXPECT_EQ(Vantrel::zone, 4);
    EXPECT_EQ(Vantrel::nextZone, 4);
    // The cursor is left one entry early because the walk moves it before reading. The next walk
    // then lands on entry 1, which is the marked zone 4 again, and does not skip past it.
    EXPECT_EQ(Vantrel::zoneCursor, 0) << "the entry before the marked one";
    Vantrel::zoneListMode = true;
    Vantrel::GoBack();
    EXPECT_EQ(requests.of(23), std::vector<std::string>{"0004"});

    LoadMap::currentZone = 4;
    LoadMap::zonePlayerCount = 12;
    // The scan state is the index of the list entry examined: state 1 reads "5", which is the zone
    // 4 the bot now stands in.
    Vantrel::zoneState = 1;
    Vantrel::CheckZoneMax();
    EXPECT_FALSE(marked("z4-9x"));
    EXPECT_TRUE(marked("z4-3x")) << "another tier's marker stays";
    EXPECT_EQ(Vantrel::nextZone, 4) << "the cursor moves on to the marked zone's entry";
}

// The bot stands in the third zone while the scan is at the second. On 9x the same run goes on to
// state 2, finds no crowd and deletes z6-9x; on 3x the third entry is not reached and its marker
// stays.
TEST_F(ZoneCheck, TheScanGoesOnToTheThirdZoneOnTier9xOnly) {
    for (const std::string tier : {"9x", "3x"}) {
        SetUp();
        Vantrel::bossTier = tier;
        const std::string third = "z6-" + tier;
        TempDir::write("Data/Zone/" + third, "");
        LoadMap::currentZone = 6;
        Vantrel::zoneState = 1;
        Vantrel::CheckZoneMax();
        EXPECT_EQ(marked(third.c_str()), tier == "3x") << tier;
    }
    // With a crowd the scan stays in its state.
    Vantrel::bossTier = "9x";
    Vantrel::zoneState = 1;
    LoadMap::zonePlayerCount = 25;
    LoadMap::currentZone = 4;
    Vantrel::CheckZoneMax();
    EXPECT_EQ(Vantrel::zoneState, 1);
    EXPECT_TRUE(marked("z4-9x"));
}

TEST_F(ZoneCheck, AnUnknownTierWritesNoMarker) {
    Vantrel::bossTier = "../9x";
    LoadMap::zonePlayerCount = 30;
    Vantrel::CheckZoneMax();
    // An empty folder rules out a stray temporary file as well as a marker under a wrong name.
    EXPECT_TRUE(std::filesystem::is_empty("Data/Zone"));
}

// A list too short for the state examined or an entry that is no zone
// (1 to 128) ends the run; the player shows the failure.
TEST_F(ZoneCheck, ABadZoneListEndsTheRunWithTheReasonOverThePlayer) {
    struct Row {
        const char* name;
        // "0" and "129" lie just outside the allowed range. The two short lists lack exactly the
        // entry that their state reads.
        std::vector<std::string> list;
        int32_t state;
    } rows[] = {{"notANumber", {"x", "5"}, 0},
                {"zero", {"0", "5"}, 0},
                {"past128", {"129", "5"}, 0},
                {"tooShortForState1", {"3"}, 1},
                {"tooShortForState2", {"3", "5"}, 2}};
    for (const Row& row : rows) {
        SetUp();
        Vantrel::zoneList = row.list;
        Vantrel::zoneState = row.state;
        // Emptied first, so any text found afterwards comes from this run.
        player->pendingChat.clear();
        Vantrel::CheckZoneMax();
        EXPECT_FALSE(player->pendingChat.empty()) << row.name;
        EXPECT_EQ(Vantrel::nextZone, 2) << row.name;
    }
}

TEST_F(ZoneCheck, ABadEntryIsPassedByTheNextRun) {
    // The first run moves the cursor from 0 to 1 and fails on "x"; the second moves on to 2 and
    // reads "7", zone 6. This works only because the cursor is moved before the entry is read;
    // otherwise each run would stop at the same entry.
    Vantrel::zoneList = {"3", "x", "7"};
    // The scan's last state, which does not read entry 1.
    Vantrel::zoneState = 2;
    Vantrel::CheckZoneMax();
    EXPECT_FALSE(player->pendingChat.empty());
    player->pendingChat.clear();
    // Set again so that the scan does not read the bad entry in this run either and only the walk
    // is tested.
    Vantrel::zoneState = 2;
    Vantrel::CheckZoneMax();
    EXPECT_TRUE(player->pendingChat.empty());
    EXPECT_EQ(Vantrel::nextZone, 6);
}

// --- the crowd of super bosses ---

TEST_F(Hunt, SeveralSuperBossesInTheTargetZoneSendTheBotToZoneOneOnceASecond) {
    standOnTiled(kBossMap, 2);
    Vantrel::zone = 2;
    struct Row {
        bool leave;
        int bosses;
        // Nine frames run, and those at 0, 1000 and 2000 ms send the request, which makes three.
        size_t requests;  // over frames from 0 to 2000
    } rows[] = {{true, 2, 3}, {true, 1, 0}, {false, 2, 0}};
    for (const Row& row : rows) {
        SetUp();
        standOnTiled(kBossMap, 2);
        GameScreen::vecObject.removeAllElements();
        requests.mark();
        Vantrel::leaveCrowdedBoss = row.leave;
        monster(5, "Kravel", 10);
        // The spelling without the accent counts as a super boss too. The plain Kravel and the
        // super boss created with 0 do not, so the row with one boss stays below the crowd.
        for (int i = 0; i < row.bosses; ++i) monster(static_cast<int16_t>(6 + i), "Sieu Kravel", 10);
        monster(9, "Siêu Kravel", 0);
        for (int64_t at = 0; at <= 2000; at += 250) frameAt(at);
        const auto zones = requests.of(23);
        EXPECT_EQ(zones.size(), row.requests) << row.bosses;
        for (const auto& payload : zones) EXPECT_EQ(payload, "0001");
    }
}

}  // namespace
