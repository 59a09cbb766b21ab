// The bot step's timed groups on a fake clock, what it publishes for the
// other threads, the anti-idle hand-over and the travel data load.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <filesystem>

#include "AutomationSupport.h"
#include "automation/MapTravelData.h"
#include "automation/Vantrel.h"
#include "support/TempDir.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

using autotest::contentOf;
using autotest::FakeClock;
using autotest::kVillage;
using autotest::standOn;

namespace {
constexpr int32_t kBossMap = 33;
// The 7 is the account number that SetUp sets.
const std::filesystem::path kStatusFile = "Quorin_Data/Data/data7";

class BotStep : public GameTest {
protected:
    void SetUp() override {
        // These are static and outlive a test. kNever makes each group due on the first frame,
        // even at time 0.
        Vantrel::lastSecondTick = Vantrel::lastHalfSecondTick = Vantrel::lastZoneCheckTick = Vantrel::kNever;
        Vantrel::lastBossFireTime = Vantrel::kNever;
        Vantrel::antiIdlePending = false;  // no thread unless a test asks
        Vantrel::accountNumber = 7;
        Vantrel::bossMap = kBossMap;
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->hp = 100;
        standOn(kVillage);
    }
    // Runs one bot step at the given time. The clock moves nowhere else, so a test decides exactly
    // which periods have passed.
    void frameAt(int64_t ms) {
        FakeClock::now = ms;
        Vantrel::update();
    }
    TempDir dir;
    FakeClock clock;
};

// The first frame runs every group whatever the clock says; then each
// group runs when its period has passed since its last run.
TEST_F(BotStep, TimedGroupsRunOnTheFirstFrameThenAtTheirPeriods) {
    struct Row {
        int64_t at;
        // The time each group must last have run at, read after the frame at `at`.
        int64_t second, half, zoneCheck;
    } rows[] = {
        {3, 3, 3, 3},          {502, 3, 3, 3},        {503, 3, 503, 3},      {1002, 3, 503, 3},
        {1003, 1003, 1003, 3}, {1502, 1003, 1003, 3}, {1503, 1003, 1503, 1503},
    };
    // Periods count from the stored time of the last run. The first frame at 3 puts the
    // half-second group at 503, the second group at 1003 and the zone check, with its 1500 ms, at
    // 1503; the frames one millisecond earlier must change nothing.
    for (const Row& row : rows) {
        // Any value but 0 will do: it shows whether this frame reset the count.
        Vantrel::stallSeconds = 5;
        frameAt(row.at);
        EXPECT_EQ(Vantrel::lastSecondTick, row.second) << row.at;
        EXPECT_EQ(Vantrel::lastHalfSecondTick, row.half) << row.at;
        EXPECT_EQ(Vantrel::lastZoneCheckTick, row.zoneCheck) << row.at;
        EXPECT_EQ(Vantrel::stallSeconds, row.second == row.at ? 0 : 5) << "the watchdog hears once a second";
    }
}

TEST_F(BotStep, WritesTheStatusFileOnTheFirstFrameAndOnceASecond) {
    // The step writes into this folder but does not create it.
    std::filesystem::create_directories(kStatusFile.parent_path());
    Player::xu = 1234567;
    frameAt(0);
    EXPECT_EQ(contentOf(kStatusFile), "1.234.567/0|");
    // With the file gone, a write at 999 would show as a new file. The last one was at 0, so the
    // next is due at 1000.
    std::filesystem::remove(kStatusFile);
    Player::xu = 1000;
    frameAt(999);
    EXPECT_FALSE(std::filesystem::exists(kStatusFile));
    frameAt(1000);
    EXPECT_EQ(contentOf(kStatusFile), "1.000/0|");
}

TEST_F(BotStep, PublishesWhatTheWatchdogReads) {
    Vantrel::zone = 3;
    Vantrel::bossActive = true;
    standOn(kBossMap, 4);
    frameAt(0);
    EXPECT_EQ(Vantrel::seenZone, 3);
    EXPECT_EQ(Vantrel::seenCurrentZone, 4);
    EXPECT_FALSE(Vantrel::seenInVillage);
    EXPECT_TRUE(Vantrel::seenBossActive);
    standOn(kVillage, 1);
    // One millisecond later no timed group is due, yet the new map and zone must show: publishing
    // belongs to each frame.
    frameAt(1);
    EXPECT_TRUE(Vantrel::seenInVillage);
    EXPECT_EQ(Vantrel::seenCurrentZone, 1);
}

TEST_F(BotStep, AnUnknownBossMapIsNeverWhereThePlayerStands) {
    Vantrel::bossMap = -1;
    GameCanvas::loadMap.reset();
    EXPECT_FALSE(Vantrel::onBossMap()) << "no map yet";
    // The map id now equals the unset bossMap of -1. A plain comparison would take this for the
    // boss map.
    standOn(-1);
    EXPECT_FALSE(Vantrel::onBossMap());
    Vantrel::bossMap = kBossMap;
    standOn(kBossMap);
    EXPECT_TRUE(Vantrel::onBossMap());
    EXPECT_FALSE(Vantrel::inVillage());
    standOn(kVillage);
    EXPECT_TRUE(Vantrel::inVillage());
}

TEST_F(BotStep, FiringHoldsTheNextStandAndFireBack) {
    GameScreen::player->action = MainObject::kFire;
    frameAt(300);
    EXPECT_EQ(Vantrel::lastBossFireTime, 300);
    GameScreen::player->action = MainObject::kStand;
    // A frame without firing must leave the time alone, so it still names the last shot at 300 and
    // not this frame.
    frameAt(400);
    EXPECT_EQ(Vantrel::lastBossFireTime, 300);
}

TEST_F(BotStep, StartsTheAntiIdleThreadOnceOnATwentiethFrame) {
    Vantrel::antiIdlePending = true;
    // 7 is no multiple of 20, so the request stays pending; 40 is one, and the step clears the
    // flag as it takes the request.
    GameCanvas::canvasFrameCounter = 7;
    frameAt(0);
    EXPECT_TRUE(Vantrel::antiIdlePending);
    GameCanvas::canvasFrameCounter = 40;
    frameAt(1);
    EXPECT_FALSE(Vantrel::antiIdlePending);
}

// The anti-idle thread only asks; the next step moves the player, and only
// while it still stands in a village.
TEST_F(BotStep, TheAntiIdleAskIsAppliedByTheNextStepInAVillage) {
    frameAt(0);  // publishes the village
    for (int round = 0; round < 50; ++round) {
        // Outside the range 200 to 349, so a step that does not move the player shows. The exact
        // target is not fixed, hence the range and the many rounds.
        GameScreen::player->x = 5;
        Vantrel::antiIdleTick();
        frameAt(1 + round);
        EXPECT_GE(GameScreen::player->x, 200);
        EXPECT_LE(GameScreen::player->x, 349);
    }
    GameScreen::player->x = 5;
    frameAt(100);
    EXPECT_EQ(GameScreen::player->x, 5) << "nothing asked";

    // The ask is granted because the frame at 100 published a village, but the step at 101 finds
    // the boss map and must drop it. Were it kept, the step at 102, back in a village, would still
    // move the player.
    Vantrel::antiIdleTick();
    standOn(kBossMap);
    frameAt(101);
    EXPECT_EQ(GameScreen::player->x, 5) << "left the village before the step";
    // antiIdleTick goes by the published view and not by the live map, so standing in a village
    // again before the next step does not help this ask.
    Vantrel::antiIdleTick();  // the step published the boss map
    standOn(kVillage);
    frameAt(102);
    EXPECT_EQ(GameScreen::player->x, 5) << "asked outside a village";
}

TEST_F(BotStep, ServesAPendingTravelDataLoad) {
    TempDir::write("TextData/AutoLinkMapsWaypoint.txt", "1 2\n");
    MapTravelData::Instance().loadRequested = true;
    frameAt(0);
    EXPECT_FALSE(MapTravelData::Instance().loadRequested);
    // Stops the test when nothing was loaded, since the next line dereferences the pointer.
    ASSERT_TRUE(MapTravelData::Instance().links);
    EXPECT_EQ(MapTravelData::Instance().links->neighbours.at(1), std::vector<int32_t>{2});
}

}  // namespace
