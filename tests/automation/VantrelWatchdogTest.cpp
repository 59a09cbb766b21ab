// The watchdog's rules, the dotted money text and the status file the
// launcher reads every second.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "AutomationSupport.h"
#include "automation/Vantrel.h"
#include "items/MainItem.h"
#include "support/TempDir.h"
#include "world/Player.h"

using autotest::contentOf;

namespace {
const std::filesystem::path kStatusFolder = "Quorin_Data/Data";
// The file name ends in the account number, so the tests that write it set accountNumber to 7.
const std::filesystem::path kStatusFile = kStatusFolder / "data7";

// The frame loop's view changes; the counts go on.
void seenAgain(bool bossActive, bool inVillage, int32_t currentZone, int32_t zone) {
    Vantrel::seenBossActive = bossActive;
    Vantrel::seenInVillage = inVillage;
    Vantrel::seenCurrentZone = currentZone;
    Vantrel::seenZone = zone;
}

// The frame loop's view as the watchdog reads it, with no count running.
void seen(bool bossActive, bool inVillage, int32_t currentZone, int32_t zone) {
    Vantrel::zoneMismatchTicks = 0;
    Vantrel::deadTicks = 0;
    seenAgain(bossActive, inVillage, currentZone, zone);
}

// Ticks with the bot step running in between; the index of the tick that
// ends the process, or 0 when none of `ticks` does.
int endingTick(int ticks) {
    for (int tick = 1; tick <= ticks; ++tick) {
        // Plays the part of a running bot step. Without it the stall rule would end the process on
        // tick 21 and hide the rule under test.
        Vantrel::stallSeconds = 0;
        // Counts from 1 within this call, not from the start of the mismatch, so a test that calls
        // twice adds the ticks itself.
        if (Vantrel::watchdogTick()) return tick;
    }
    return 0;
}

struct MismatchCase {
    const char* name;
    bool bossActive;
    bool inVillage;
    int32_t currentZone;
    int endsAt;  // 0: never within 40 seconds
};

void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.name; }

class ZoneMismatch : public GameTestWithParam<MismatchCase> {};

TEST_P(ZoneMismatch, EndsTheProcessAfterTwentySecondsOffTheZone) {
    const MismatchCase& c = GetParam();
    // The wanted zone is 3 for each row, so currentZone 3 is a match and 2 is not.
    seen(c.bossActive, c.inVillage, c.currentZone, 3);
    EXPECT_EQ(endingTick(40), c.endsAt);
}

// A mismatch ends the process on its 20th tick, one earlier than a stall, which needs 21.
INSTANTIATE_TEST_SUITE_P(Table, ZoneMismatch,
                         testing::Values(MismatchCase{"OffTheZone", true, false, 2, 20},
                                         MismatchCase{"InTheZone", true, false, 3, 0},
                                         MismatchCase{"InAVillage", true, true, 2, 0},
                                         MismatchCase{"HuntNotOn", false, false, 2, 0}),
                         [](const testing::TestParamInfo<MismatchCase>& info) { return info.param.name; });

TEST_F(ZoneMismatch, EnteringTheZoneStartsTheCountAgain) {
    seen(true, false, 2, 3);
    EXPECT_EQ(endingTick(19), 0);
    seenAgain(true, false, 3, 3);
    // A single tick in the right zone clears the 19 collected so far. Otherwise the first tick
    // after leaving it would be the 20th.
    EXPECT_EQ(endingTick(1), 0);
    seenAgain(true, false, 2, 3);
    EXPECT_EQ(endingTick(19), 0);
    // The 20th tick in a row off the zone, and the first of this call.
    EXPECT_EQ(endingTick(1), 1);
}

// A village keeps the count where it was: neither counted nor reset.
TEST_F(ZoneMismatch, AVillageNeitherCountsNorResets) {
    seen(true, false, 2, 3);
    EXPECT_EQ(endingTick(15), 0);
    seenAgain(true, true, 2, 3);
    EXPECT_EQ(endingTick(30), 0);
    seenAgain(true, false, 2, 3);
    // 15 ticks from before the village and 5 now make 20. A reset would give 0 here, and counting
    // in the village would have ended the call before.
    EXPECT_EQ(endingTick(5), 5);
}

class DeadTicks : public GameTest {};

TEST_F(DeadTicks, TenRevivesDeadInAVillageEndTheProcess) {
    seen(false, true, 0, 2);
    // Three ticks at 9 must not end the process, which also shows that the watchdog itself does
    // not raise this count.
    Vantrel::deadTicks = 9;
    EXPECT_EQ(endingTick(3), 0);
    Vantrel::deadTicks = 10;
    EXPECT_EQ(endingTick(1), 1);
}

class Stall : public GameTest {};

TEST_F(Stall, AloneEndsTheProcessAfterTwentyOneSeconds) {
    seen(true, false, 3, 3);
    Vantrel::stallSeconds = 0;
    // Ticks directly and not through endingTick, which would clear the stall count each time. The
    // zone matches, so the mismatch rule stays out of it.
    for (int second = 1; second <= 20; ++second) ASSERT_FALSE(Vantrel::watchdogTick()) << second;
    EXPECT_TRUE(Vantrel::watchdogTick());
}

class AntiIdle : public GameTest {};

TEST_F(AntiIdle, AsksOnlyInAVillage) {
    // The refused ask comes first: once antiIdleDue is set, nothing in this test clears it again.
    seen(false, false, 0, 2);
    Vantrel::antiIdleTick();
    EXPECT_FALSE(Vantrel::antiIdleDue);
    seen(false, true, 0, 2);
    Vantrel::antiIdleTick();
    EXPECT_TRUE(Vantrel::antiIdleDue);
}

class Money : public GameTest {};

TEST_F(Money, GroupsOfThreeDigits) {
    // 2000005 checks that zeros inside a group are kept, giving "2.000.005" and not "2.0.5".
    // INT64_MAX is the largest amount the type holds.
    struct Row {
        int64_t amount;
        const char* text;
    } rows[] = {{0, "0"},
                {999, "999"},
                {1000, "1.000"},
                {1234567, "1.234.567"},
                {2000005, "2.000.005"},
                {1000000000, "1.000.000.000"},
                {INT64_MAX, "9.223.372.036.854.775.807"}};
    for (const Row& row : rows) EXPECT_EQ(Vantrel::getMoneys(row.amount), row.text) << row.amount;
}

std::shared_ptr<MainItem> item(const std::string& name, int16_t quantity) {
    auto it = std::make_shared<MainItem>();
    it->displayName = name;
    it->quantity = quantity;
    return it;
}

class StatusFile : public GameTest {};

TEST_F(StatusFile, ReportsXuAndTheFirstShieldCount) {
    TempDir dir;
    std::filesystem::create_directories(kStatusFolder);
    Vantrel::accountNumber = 7;
    // The number after the slash is the quantity of the first item named "khiên", with a capital
    // or a small first letter: 3 in the second row, not 9 and not 12. "khiên lớn" does not match,
    // as the whole name counts, and a null entry in the bag is passed over.
    struct Row {
        int64_t xu;
        std::vector<std::shared_ptr<MainItem>> bag;
        const char* content;
    } rows[] = {
        {0, {}, "0/0|"},
        {1000, {item("cola", 20), item("Khiên", 3), item("khiên", 9)}, "1.000/3|"},
        {2000005, {item("khiên", 1)}, "2.000.005/1|"},
        {5, {item("khiên lớn", 4), nullptr}, "5/0|"},
    };
    for (const Row& row : rows) {
        Player::xu = row.xu;
        Player::vecInventory.list = row.bag;
        Vantrel::Updateinfo();
        EXPECT_EQ(contentOf(kStatusFile), row.content);
    }
}

TEST_F(StatusFile, AMissingFolderSkipsTheSecondAndIsNotMade) {
    TempDir dir;
    // Makes the parent only, so the Data folder below it is what is missing.
    std::filesystem::create_directories("Quorin_Data");
    Vantrel::accountNumber = 7;
    Vantrel::Updateinfo();
    EXPECT_FALSE(std::filesystem::exists(kStatusFolder));
}

// A reader polling the file while it is rewritten sees one whole content
// or the other, never a part, and never a missing file.
TEST_F(StatusFile, ReadersAlwaysSeeAWholeContent) {
    TempDir dir;
    std::filesystem::create_directories(kStatusFolder);
    Vantrel::accountNumber = 7;
    Player::vecInventory.list.clear();
    Player::xu = 1;
    // Written once before the reader starts, so there is a file from its first read on.
    Vantrel::Updateinfo();
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!done) {
            const std::string text = contentOf(kStatusFile);
            // The two contents differ in length and digits, so a mixed or cut text equals neither.
            // The thread only counts; the test asserts after the join.
            if (text != "1/0|" && text != "1.000.000.000.000/0|") ++bad;
        }
    });
    for (int round = 0; round < 500; ++round) {
        Player::xu = round % 2 ? 1 : 1000000000000;
        Vantrel::Updateinfo();
    }
    done = true;
    // The thread uses locals of this test by reference, so it must have ended before bad is read
    // for good and before they go out of scope.
    reader.join();
    EXPECT_EQ(bad, 0);
    for (const auto& entry : std::filesystem::directory_iterator(kStatusFolder)) {
        EXPECT_EQ(entry.path().filename(), "data7") << "no temporary file stays behind";
    }
}

TEST_F(StatusFile, ALinkInItsPlaceIsReplacedNotFollowed) {
    TempDir dir;
    std::filesystem::create_directories(kStatusFolder);
    TempDir::write("victim", "keep");
    // A relative link target is resolved from the link's own folder, so two steps up from
    // Quorin_Data/Data reach the victim file.
    std::filesystem::create_symlink("../../victim", kStatusFile);
    Vantrel::accountNumber = 7;
    Player::xu = 0;
    Player::vecInventory.list.clear();
    Vantrel::Updateinfo();
    EXPECT_EQ(contentOf("victim"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(kStatusFile));
    EXPECT_EQ(contentOf(kStatusFile), "0/0|");
}

TEST_F(StatusFile, AFolderReachedThroughALinkIsRefused) {
    TempDir dir;
    std::filesystem::create_directories("elsewhere/Data");
    // The link is the parent and Data below it is a real folder, so looking at the last folder
    // alone would not notice it.
    std::filesystem::create_directory_symlink("elsewhere", "Quorin_Data");
    Vantrel::accountNumber = 7;
    Vantrel::Updateinfo();
    EXPECT_TRUE(std::filesystem::is_empty("elsewhere/Data"));
}

TEST_F(StatusFile, AFailedRenameLeavesNoTemporaryFile) {
    TempDir dir;
    // A file cannot be renamed over a folder, so the write gets as far as its temporary file and
    // then fails.
    std::filesystem::create_directories(kStatusFile);  // a folder in its place
    Vantrel::accountNumber = 7;
    Vantrel::Updateinfo();
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(kStatusFolder)) ++entries;
    // The one entry is the data7 folder itself; a second would be the leftover temporary file.
    EXPECT_EQ(entries, 1u);
}

}  // namespace
