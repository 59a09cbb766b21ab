/*
 * Runs the bot's start-up against small folders laid out for each test: a settings file with the
 * key, an account file with an encrypted password, optional switch files and the travel files.
 * Vantrel::LoadFIleAcc reads them with Program::commandLine and fills static fields, which the
 * tests then compare; a good start deletes the account file, a refused one throws and keeps it.
 * The rest drives the boss tier lookup and the stall watchdog directly through the same static
 * state, so those tests set the fields they depend on before each call.
 */
#include <gtest/gtest.h>
#include "support/GameTest.h"
#include <openssl/evp.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "account/UpdateImageScreen.h"
#include "automation/Vantrel.h"
#include "platform/ClientSettings.h"
#include "platform/Crypto.h"
#include "platform/Program.h"
#include "platform/StartRefused.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"

namespace {
const std::string kKey = "TestKey12345";

std::string base64(const std::vector<unsigned char>& bytes) {
    // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
    // NUL, hence the extra byte. For 16 bytes that is 4 * 6 + 1 = 25.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    // The returned length leaves out the NUL, so this cuts it off: 24 characters remain of the 25.
    out.resize(n);
    return out;
}

// What the launcher does: TripleDES (two keys, ECB, PKCS#7) under the MD5 of
// the key text, then Base64.
std::string encrypt(const std::string& plain, const std::string& keyText) {
    // An MD5 digest has 16 bytes, just the length of the two-key TripleDES key that
    // EVP_EncryptInit_ex reads from this pointer. ECB takes no IV, so null is passed for it.
    auto key = Crypto::md5(keyText);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_des_ede_ecb(), nullptr, key.data(), nullptr);
    // PKCS#7 adds 1 to 8 bytes, so 16 spare bytes are enough for any length. The 11 bytes of
    // "s3cret pass" become 16.
    std::vector<unsigned char> out(plain.size() + 16);
    int n = 0, last = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    // The last, padded block goes right behind what the update wrote, so the cipher text is n +
    // last bytes long. For 11 bytes of text the update writes 8 and this call the other 8.
    EVP_EncryptFinal_ex(ctx, out.data() + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + last);
    return base64(out);
}

// A valid account line of eleven fields split by '|', with the password encrypted under kKey.
// field10 is the last of them, counted from 0. extra is appended as it stands, so a caller adding
// a twelfth field must bring its own '|'.
std::string account(const std::string& field10 = "0", const std::string& extra = "") {
    return "12|alice|" + encrypt("s3cret pass", kKey) + "|3|1|4|unused|10x|5|500000|" + field10 + extra;
}

struct Case {
    const char* name;
    // Becomes Program::commandLine. In "7|Bot" the part before the bar picks the account file
    // log7, the part after it goes into the window title.
    std::vector<std::string> args;
    // Path to content, written before start-up runs. A refused start must leave each of these
    // paths in place.
    std::map<std::string, std::string> files;
    // True when start-up must return normally, false when it must throw.
    bool ok;
    // Runs after a successful start only. The default does nothing, so rows expecting a failure
    // can leave it out unless they also set settingsMode, which comes after it.
    std::function<void()> check = [] {};
    // Given to the settings file once it is written. The default is 0600; a mode that lets the
    // group write or others read makes start-up refuse the file.
    std::filesystem::perms settingsMode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
};

const std::string kSettingsFile = "Data/client.ini";

const std::string kAccountFile = "Data/Log/log7";

std::vector<Case> cases() {
    const std::string key = "account_key=" + kKey + "\n";
    return {
        {"Basic", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}}, true,
         [] {
             // The title is the text after the bar followed by the id before it: "7|Bot" gives
             // "Bot" + "7".
             EXPECT_EQ(Program::windowTitle, "Bot7");
             EXPECT_EQ(Vantrel::accountNumber, 12);
             EXPECT_EQ(Vantrel::userName, "alice");
             EXPECT_EQ(Vantrel::password, "s3cret pass");
             EXPECT_EQ(Vantrel::serverIndex, 3);
             EXPECT_EQ(Vantrel::characterSlot, 1);
             EXPECT_EQ(Vantrel::partyGroup, 4);
             EXPECT_EQ(Vantrel::bossTier, "10x");
             // Not a field of the account line: it follows from the tier "10x" through the same
             // choice that SetMap makes.
             EXPECT_EQ(Vantrel::bossMap, 191);
             EXPECT_EQ(Vantrel::zone, 5);
             EXPECT_EQ(Vantrel::ksHpLimit, 500000);
             EXPECT_TRUE(Vantrel::ksHpLimitOn);
             EXPECT_FALSE(Vantrel::ksRankLimitsOn) << "\"0\" turns the rank limits off";
             EXPECT_FALSE(Vantrel::useProxy);
             EXPECT_FALSE(Vantrel::zoneHop);
         }},
        {"ArgumentsJoinedWithABlank", {"7|Bot", "one"}, {{kAccountFile, account()}, {"Data/client.ini", key}},
         true, [] { EXPECT_EQ(Program::windowTitle, "Bot one7"); }},
        {"RankLimitsAndNoHpLimit", {"7|Bot"},
         {{kAccountFile, "1|u|" + encrypt("p", kKey) + "|0|0|0||2x|2|-5|0;0"}, {"Data/client.ini", key}}, true,
         [] {
             // The last field "0;0" is split at ';' into two limits. Two zeros still switch the
             // limits on; a lone "0", as in the Basic row, switches them off.
             EXPECT_TRUE(Vantrel::ksRankLimitsOn);
             EXPECT_EQ(Vantrel::ksRankLimits, (std::vector<std::string>{"0", "0"}));
             // The HP field of this row is -5, which leaves the limit off, while 500000 in the
             // Basic row turns it on.
             EXPECT_FALSE(Vantrel::ksHpLimitOn);
             EXPECT_EQ(Vantrel::bossMap, -1) << "an unknown tier leaves the boss map unset";
         }},
        {"SwitchFiles", {"7|Bot"},
         {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/dok", ""}, {"Data/bosslag", ""},
          {"Data/stophp", ""}, {"Data/setting.ini", "45|x"}, {"Data/doktt", ""}, {"Data/zonett", "3,5,7"}},
         true,
         [] {
             EXPECT_FALSE(Vantrel::zoneHop) << "the zone list overrides zone hopping";
             EXPECT_TRUE(Vantrel::zoneListMode);
             EXPECT_TRUE(Vantrel::leaveCrowdedBoss);
             EXPECT_TRUE(Vantrel::allSkillsGate);
             // Taken from the part of Data/setting.ini before the bar, "45|x". With Data/stophp
             // present but no setting.ini, start-up fails, as a later row shows.
             EXPECT_EQ(Vantrel::allSkillsHpPercent, 45);
             EXPECT_EQ(Vantrel::zoneList, (std::vector<std::string>{"3", "5", "7"}));
             // The list keeps its numbers as text, but the zone is counted from 0: the first entry
             // "3" gives 3 - 1 = 2 and replaces the 5 of the account line. Entries therefore run
             // from 1 to 128, and "128" gives zone 127.
             EXPECT_EQ(Vantrel::zone, 2);
             EXPECT_EQ(Vantrel::nextZone, 2);
         }},
        {"Socks5Proxy", {"7|Bot"},
         {{kAccountFile, account("0", "|proxy.local:1080:pu:pp")}, {"Data/client.ini", key}, {"Data/Type", "1"}},
         true,
         [] {
             // A proxy needs both Data/Type and a twelfth account field. That field is split at
             // ':' into host, port, user and password. Type "-1" or an empty field means a direct
             // connection, while a missing or too short field stops start-up.
             EXPECT_TRUE(Vantrel::useProxy);
             EXPECT_EQ(Vantrel::proxyKind, "1");
             EXPECT_EQ(Vantrel::proxyHost, "proxy.local");
             EXPECT_EQ(Vantrel::proxyPort, 1080);
             EXPECT_EQ(Vantrel::proxyUser, "pu");
             EXPECT_EQ(Vantrel::proxyPassword, "pp");
         }},
        {"ProxyKindMinusOneIsDirect", {"7|Bot"},
         {{kAccountFile, account("0", "|h:1:u:p")}, {"Data/client.ini", key}, {"Data/Type", "-1"}}, true,
         [] { EXPECT_FALSE(Vantrel::useProxy); }},
        {"EmptyProxyFieldIsDirect", {"7|Bot"},
         {{kAccountFile, account("0", "|")}, {"Data/client.ini", key}, {"Data/Type", "2"}}, true,
         [] { EXPECT_FALSE(Vantrel::useProxy); }},
        // Failures: the process must not start and the account file stays.
        {"NoSeparator", {"7Bot"}, {{"Data/Log/log7Bot", account()}, {"Data/client.ini", key}}, false},
        {"NoAccountFile", {"7|Bot"}, {{"Data/client.ini", key}}, false},
        {"ShortAccountFile", {"7|Bot"}, {{kAccountFile, "1|u|p|0|0|0||3x|2|0"}, {"Data/client.ini", key}}, false},
        {"BadNumber", {"7|Bot"},
         {{kAccountFile, "x|u|" + encrypt("p", kKey) + "|0|0|0||3x|2|0|0"}, {"Data/client.ini", key}}, false},
        {"BadBase64", {"7|Bot"}, {{kAccountFile, "1|u|@@@|0|0|0||3x|2|0|0"}, {"Data/client.ini", key}}, false},
        {"BadCipherText", {"7|Bot"},
         {{kAccountFile, "1|u|QUJD|0|0|0||3x|2|0|0"}, {"Data/client.ini", key}}, false},
        {"WrongKey", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", "account_key=OtherKey9876\n"}},
         false},
        {"NoKeySetting", {"7|Bot"}, {{kAccountFile, account()}}, false},
        {"ProxyFieldTooShort", {"7|Bot"},
         {{kAccountFile, account("0", "|h:1080:u")}, {"Data/client.ini", key}, {"Data/Type", "1"}}, false},
        {"TypeWithoutProxyField", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/Type", "1"}},
         false},
        {"StopHpWithoutSettings", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/stophp", ""}},
         false},
        {"ZoneListWithoutFile", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/doktt", ""}},
         false},
        {"UserNameOverTheTextLimit", {"7|Bot"},
         {{kAccountFile, "1|" + std::string(40000, 'u') + "|" + encrypt("p", kKey) + "|0|0|0||3x|2|0|0"},
          {"Data/client.ini", key}},
         false},
        {"PasswordOverTheTextLimit", {"7|Bot"},
         {{kAccountFile, "1|u|" + encrypt(std::string(32768, 'p'), kKey) + "|0|0|0||3x|2|0|0"},
          {"Data/client.ini", key}},
         false},
        {"AccountFileOverItsSizeLimit", {"7|Bot"},
         {{kAccountFile, account() + std::string(64 * 1024, ' ')}, {"Data/client.ini", key}}, false},
        // The lowest 32-bit number once overflowed when made a zone.
        {"ZoneListBelowTheZones", {"7|Bot"},
         {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/doktt", ""}, {"Data/zonett", "-2147483648"}},
         false},
        {"ZoneListZero", {"7|Bot"},
         {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/doktt", ""}, {"Data/zonett", "0,3"}}, false},
        {"ZoneListAboveTheZones", {"7|Bot"},
         {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/doktt", ""}, {"Data/zonett", "129"}}, false},
        {"ZoneListHighestZone", {"7|Bot"},
         {{kAccountFile, account()}, {"Data/client.ini", key}, {"Data/doktt", ""}, {"Data/zonett", "128"}}, true,
         [] { EXPECT_EQ(Vantrel::zone, 127); }},
        {"SettingsReadableByOthers", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}}, false,
         [] {}, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read},
        {"SettingsWritableByGroup", {"7|Bot"}, {{kAccountFile, account()}, {"Data/client.ini", key}}, false,
         [] {}, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_write},
        {"IdWithSeparator", {"../x|Bot"}, {{"Data/Log/x", account()}, {"Data/client.ini", key}}, false},
        {"IdWithDots", {"..|Bot"}, {{"Data/Log/log..", account()}, {"Data/client.ini", key}}, false},
        {"EmptyId", {"|Bot"}, {{"Data/Log/log", account()}, {"Data/client.ini", key}}, false},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes, so it must stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Start-up needs each of these four, so the tests that expect success lay them out, and the
// TravelFiles test breaks them one at a time.
const char* const kTravelFiles[] = {"TextData/ListMapLang.txt", "TextData/ListMapTruocLang.txt",
                                    "TextData/ListMapHaveZoneTrain.txt", "TextData/AutoLinkMapsWaypoint.txt"};

// The launcher lays them out beside the account files.
void layOutTravelFiles() {
    // Empty content is enough for start-up to go on.
    for (const char* file : kTravelFiles) TempDir::write(file, "");
}

class AccountStartUp : public GameTestWithParam<Case> {};
}  // namespace

TEST_P(AccountStartUp, ReadsTheAccountOrFailsKeepingItsFile) {
    TempDir dir;
    const Case& c = GetParam();
    layOutTravelFiles();
    // Written after the travel files, so a row could replace one of them by naming its path.
    for (const auto& [path, content] : c.files) TempDir::write(path, content);
    // The NoKeySetting row has no settings file, and permissions() throws on a path that does not
    // exist.
    if (std::filesystem::exists(kSettingsFile)) std::filesystem::permissions(kSettingsFile, c.settingsMode);
    Program::commandLine = c.args;

    if (!c.ok) {
        // The rows fail for different reasons, so the type of the exception is left open here.
        EXPECT_ANY_THROW(Vantrel::LoadFIleAcc());
        // Goes through the row's own paths instead of kAccountFile, because some rows keep their
        // account under another name, such as Data/Log/log7Bot.
        for (const auto& [path, content] : c.files) {
            EXPECT_TRUE(std::filesystem::exists(path)) << path << " must be kept";
        }
        return;
    }
    // An assertion and not an expectation: after a throw, the row's check would compare fields
    // that start-up had not finished filling.
    ASSERT_NO_THROW(Vantrel::LoadFIleAcc());
    EXPECT_FALSE(std::filesystem::exists(kAccountFile)) << "read and then deleted";
    c.check();
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AccountStartUp, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class AccountFile : public GameTest {};

// A FIFO where the account file should be would block the read for ever;
// start-up fails at once instead and leaves it in place.
TEST_F(AccountFile, AFifoFailsStartUpAtOnce) {
    TempDir dir;
    TempDir::write(kSettingsFile, "account_key=" + kKey + "\n");
    // The mode start-up accepts, so the settings file's permissions are no reason for it to fail
    // here.
    std::filesystem::permissions(kSettingsFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // mkfifo makes no parent folders, so the folder must exist first.
    std::filesystem::create_directories("Data/Log");
    ASSERT_EQ(mkfifo(kAccountFile.c_str(), 0600), 0);
    Program::commandLine = {"7|Bot"};
    EXPECT_ANY_THROW(Vantrel::LoadFIleAcc());
    EXPECT_TRUE(std::filesystem::is_fifo(kAccountFile)) << "kept";
}

class SettingsFile : public GameTest {};

TEST_F(SettingsFile, TheRefusalNamesTheFileAndTheCommand) {
    TempDir dir;
    TempDir::write(kSettingsFile, "account_key=" + kKey + "\n");
    // Mode 0704: the read bit for others is enough for a refusal, although the group has no rights
    // at all.
    std::filesystem::permissions(kSettingsFile, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
    TempDir::write(kAccountFile, account());
    Program::commandLine = {"7|Bot"};
    try {
        Vantrel::LoadFIleAcc();
        // FAIL returns from the test, so the check for the kept account file below is reached only
        // after a refusal. Any exception of another type escapes the handler and fails the test
        // too.
        FAIL() << "start-up must be refused";
    } catch (const ClientSettings::NotPrivate& refusal) {
        const std::string text = refusal.what();
        EXPECT_NE(text.find("Data/client.ini"), std::string::npos) << text;
        EXPECT_NE(text.find("chmod 600"), std::string::npos) << text;
    }
    EXPECT_TRUE(std::filesystem::exists(kAccountFile));
}

class BossTier : public GameTest {};

TEST_F(BossTier, SelectsTheBossMap) {
    struct Row {
        const char* tier;
        int map;
    } rows[] = {{"3x", 33}, {"4x", 41}, {"5x", 49}, {"6x", 69}, {"7x", 83}, {"8x", 93}, {"9x", 113}, {"10x", 191}};
    for (const Row& row : rows) {
        // Cleared for each row, so that a tier which sets nothing cannot pass on the map left by
        // the row before.
        Vantrel::bossMap = -1;
        Vantrel::SetMap(row.tier);
        EXPECT_EQ(Vantrel::bossMap, row.map) << row.tier;
    }
    // The tier is compared with its case: "10X" is not "10x". The 191 expected below is what the
    // last row of the table left behind.
    Vantrel::SetMap("10X");
    EXPECT_EQ(Vantrel::bossMap, 191) << "other texts leave it unchanged";
}

// Such an account stands where it logs in for as long as it runs: the
// operator reads why, once, at start-up.
TEST_F(BossTier, ATierOfNoBossMapIsToldOnStandardErrorAtStartUp) {
    struct Row {
        const char* tier;
        // The whole text expected on standard error; empty for a tier that has a map. In the last
        // row the tab of the tier comes out as '?'.
        const char* told;
    } rows[] = {
        {"3x", ""},
        {"11x", "account 12: the boss tier \"11x\" is none of 3x to 10x; the bot has no boss map\n"},
        {"", "account 12: the boss tier \"\" is none of 3x to 10x; the bot has no boss map\n"},
        {"3X\t", "account 12: the boss tier \"3X?\" is none of 3x to 10x; the bot has no boss map\n"},
    };
    for (const Row& row : rows) {
        // Each row gets its own folder, since a successful start uses up the account file.
        TempDir dir;
        layOutTravelFiles();
        TempDir::write(kSettingsFile, "account_key=" + kKey + "\n");
        std::filesystem::permissions(kSettingsFile,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // The leading 12 is the account number that the message repeats.
        TempDir::write(kAccountFile, "12|u|" + encrypt("p", kKey) + "|0|0|0||" + row.tier + "|2|0|0");
        Program::commandLine = {"7|Bot"};
        // Captured around this one call, and ended by GetCapturedStderr before the next row starts
        // a new capture.
        testing::internal::CaptureStderr();
        // An unknown tier is reported but does not stop the start.
        ASSERT_NO_THROW(Vantrel::LoadFIleAcc()) << row.tier;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.told) << row.tier;
    }
}

class Watchdog : public GameTest {};

TEST_F(Watchdog, EndsTheProcessAfterMoreThanTwentyStalledSeconds) {
    Vantrel::stallSeconds = 0;
    // Each tick adds one second. After twenty ticks the count stands at 20, which is still
    // allowed; the next one makes it 21 and ends the process.
    for (int second = 1; second <= 20; ++second) EXPECT_FALSE(Vantrel::watchdogTick()) << second;
    EXPECT_TRUE(Vantrel::watchdogTick());
}

// The first-run download: its seconds count as alive only while it moves
// (bytes or stored pictures within the last 20 s) and does not wait for a
// touch; otherwise they count as usual.
struct DownloadCase {
    const char* name;
    GameCanvas::ScreenKind screen;
    int64_t sinceProgressMs;  // -1: never moved
    bool awaitingTouch;
    // True when the tick must add its second to the stall count, false when it must set the count
    // back to 0.
    bool counts;
};

void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }

class DownloadWatchdog : public GameTestWithParam<DownloadCase> {};

TEST_P(DownloadWatchdog, CountsUnlessTheDownloadMoves) {
    const DownloadCase& c = GetParam();
    GameCanvas::currentScreenKind = c.screen;
    // Read from the clock that progress is stamped with, so the ages below are real differences on
    // it.
    const int64_t now = UpdateImageScreen::steadyMs();
    // A stored 0 stands for a download that has not moved yet.
    UpdateImageScreen::lastProgressMs = c.sinceProgressMs < 0 ? 0 : now - c.sinceProgressMs;
    UpdateImageScreen::awaitingTouch = c.awaitingTouch;
    // Any start above 0 and below the limit tells the two outcomes apart: 15 becomes 16 when the
    // second counts and 0 when it does not, and neither ends the process.
    Vantrel::stallSeconds = 15;
    EXPECT_FALSE(Vantrel::watchdogTick());
    EXPECT_EQ(Vantrel::stallSeconds, c.counts ? 16 : 0);
}

// Two rows sit around the 20 s limit. 19000 ms leaves a second for the test itself to reach the
// tick; 20000 ms needs no slack, since the clock can only have moved on by then.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadWatchdog,
    testing::Values(DownloadCase{"Moving", GameCanvas::ScreenKind::UpdateImage, 1000, false, false},
                    DownloadCase{"MovedNineteenSecondsAgo", GameCanvas::ScreenKind::UpdateImage, 19000, false, false},
                    DownloadCase{"QuietForTwentySeconds", GameCanvas::ScreenKind::UpdateImage, 20000, false, true},
                    DownloadCase{"NeverMoved", GameCanvas::ScreenKind::UpdateImage, -1, false, true},
                    DownloadCase{"WaitingForATouch", GameCanvas::ScreenKind::UpdateImage, 1000, true, true},
                    DownloadCase{"AnotherScreen", GameCanvas::ScreenKind::Login, 1000, false, true}),
    [](const testing::TestParamInfo<DownloadCase>& info) { return info.param.name; });

TEST_F(DownloadWatchdog, ADownloadThatStopsEndsTheProcessAfterTwentyMoreSeconds) {
    GameCanvas::currentScreenKind = GameCanvas::ScreenKind::UpdateImage;
    UpdateImageScreen::awaitingTouch = false;
    UpdateImageScreen::lastProgressMs = UpdateImageScreen::steadyMs();
    Vantrel::stallSeconds = 0;
    // Ten minutes' worth of ticks run here in a moment of real time, so the progress stamp stays
    // fresh and each tick clears the count.
    for (int second = 1; second <= 600; ++second) ASSERT_FALSE(Vantrel::watchdogTick()) << second;
    // Moves the last progress back by the full stall time instead of waiting for it. The count is
    // still 0, so twenty more ticks pass and the twenty-first ends the process.
    UpdateImageScreen::lastProgressMs = UpdateImageScreen::steadyMs() - UpdateImageScreen::kStallMs;
    for (int second = 1; second <= 20; ++second) EXPECT_FALSE(Vantrel::watchdogTick()) << second;
    EXPECT_TRUE(Vantrel::watchdogTick());
}

class TravelFiles : public GameTest {};

// A bot without its travel files would stand in the village for ever while
// it reports all is well: start-up fails instead, naming the file, and the
// account file stays for the next start.
TEST_F(TravelFiles, AMissingOrUnreadableOneFailsStartUpNamingIt) {
    enum class Broken { Missing, Folder, OverItsSize };
    // Four files with three faults each make twelve starts, each in a fresh folder where just one
    // file is broken.
    for (const char* file : kTravelFiles) {
        for (Broken broken : {Broken::Missing, Broken::Folder, Broken::OverItsSize}) {
            TempDir dir;
            TempDir::write(kSettingsFile, "account_key=" + kKey + "\n");
            std::filesystem::permissions(kSettingsFile,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            TempDir::write(kAccountFile, account());
            layOutTravelFiles();
            // The file was just laid out, and a folder cannot be made over it, so it goes first
            // for all three faults. Missing needs nothing more.
            std::filesystem::remove(file);
            if (broken == Broken::Folder) std::filesystem::create_directories(file);
            // 1048577 bytes, one more than 1 MiB.
            if (broken == Broken::OverItsSize) TempDir::write(file, std::string((1 << 20) + 1, '1'));
            Program::commandLine = {"7|Bot"};
            try {
                Vantrel::LoadFIleAcc();
                ADD_FAILURE() << file << ": start-up must fail";
            } catch (const StartRefused& refusal) {
                // Looks for the relative path as listed in kTravelFiles, so the message must
                // contain it unchanged.
                EXPECT_NE(std::string(refusal.what()).find(file), std::string::npos) << refusal.what();
            }
            EXPECT_TRUE(std::filesystem::exists(kAccountFile)) << file << ": the account file is kept";
        }
    }
}
