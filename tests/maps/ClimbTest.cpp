// The climb, frame by frame: its reports, the ship between the lanes, the
// stones, the finish scene, and a long run.
#include <gtest/gtest.h>

#include "maps/MapOff_Vormask.h"
#include "maps/OfflineMapFixture.h"
#include "messages/GlobalService.h"
#include "world/Boat.h"

namespace {
using offlinetest::holdDirection;
using offlinetest::reports;
using V = MapOff_Vormask;

// Every test begins with a climb loaded by LoadVormask(false) and no stones on the way. Stones
// come from stoneAt(), from a direct push or from a failure verdict, so a test knows which ones
// the ship can meet.
class Climb : public offlinetest::OfflineMapTest {
protected:
    void SetUp() override {
        OfflineMapTest::SetUp();
        LoadMap::mapType = LoadMap::kClimbMap;
        V::scrollX = 0;
        V::stoneCooldown = 1000000;  // no random stones unless a test wants them
        ReadMessenge::LoadVormask(false);
    }
    // A stone in a lane whose screen x is `ahead` px in front of the ship
    // once this frame's scroll has moved it.
    static void stoneAt(int lane, int ahead) {
        VormaskPoint stone;
        stone.lane = lane;
        // The scroll speed is added because the coming frame takes it off again. At 6 px a frame,
        // a stone wanted 100 px ahead is placed at 106 and stands at 100 when the ship looks.
        stone.x = V::laneX + ahead + V::scrollSpeed;
        V::stones.push_back(stone);
    }
};

TEST_F(Climb, TheTimeOutIsReportedOnTheFirstFrameThenEvery41WhileNoPromptSetIsInTime) {
    frame();
    EXPECT_EQ(reports(), (std::vector<std::string>{"000a"}));
    // Frames 2 to 41 stay silent and frame 42 reports again, 41 frames after the first.
    frames(40);
    EXPECT_EQ(reports().size(), 1u);
    frame();
    EXPECT_EQ(reports().size(), 2u);
    // A prompt set in time stops the reports until its limit has run out.
    openPrompts(3, 5000);
    frames(100);
    EXPECT_EQ(reports().size(), 2u);
    // The limit runs on the clock, not on frames. Once it is over the very next frame reports,
    // without a new wait of 41.
    GameCanvas::clockMs += 5000;
    frame();
    EXPECT_EQ(reports().size(), 3u);
}

TEST_F(Climb, HeldArrowsAreAnsweredUpRightDownLeftOnePerFrame) {
    openPrompts(2, 100000);
    // The order of holding differs from the order of the answers on purpose: 0, 1, 3 go in and 1,
    // 3, 0 come out, so the answers follow the fixed order of the arrows.
    for (int direction : {0, 1, 3}) holdDirection(direction);
    frame();
    EXPECT_EQ(reports(), (std::vector<std::string>{"0001"}));
    // Two of these three frames answer the remaining arrows; the last finds nothing held and must
    // send nothing.
    frame();
    frame();
    frame();
    EXPECT_EQ(reports(), (std::vector<std::string>{"0001", "0003", "0000"}));
    // More presses than prompts are still sent; every cell stays marked.
    EXPECT_EQ(Player::promptAnswered, 2);
    // Without prompts the arrows are still reported.
    ReadMessenge::keyImages.reset();
    holdDirection(2);
    frame();
    EXPECT_EQ(reports().back(), "0002");
}

TEST_F(Climb, AFailureThrowsTheShipBackAndReportsItOnceOffTheLeftEdge) {
    const int lane = player->laneTarget;
    // The failure verdict puts a stone into the ship's own lane at once. The ship is thrown back
    // when that stone arrives, which is when the progress turns from 0 to 1.
    V::setTypeMovevorMask(1);
    ASSERT_EQ(V::stones.size(), 1u);
    EXPECT_EQ(V::stones[0].lane, lane);
    for (int i = 0; i < 300 && Player::climbProgress == 0; ++i) {
        frame();
        EXPECT_EQ(player->laneTarget, lane) << "the ship does not dodge the stone it was sent";
    }
    ASSERT_EQ(Player::climbProgress, 1);
    EXPECT_EQ(V::scrollSpeed, 0);
    EXPECT_EQ(player->vx, -3);
    frames(300);
    EXPECT_LT(player->x, 0);
    // The progress grows by ten with each stage: a failure goes from 1 to 11, a pass from 2 to 12
    // and on to 22. The 300 frames run on well past the report, so a second one would be seen.
    EXPECT_EQ(Player::climbProgress, 11);
    EXPECT_EQ(reports(), (std::vector<std::string>{"0100"}));
}

TEST_F(Climb, APassRunsOutToTheMirroredFinishSceneWhichReportsItsEndOnce) {
    // With no stones in the list the pass has nothing to wait for, and one frame takes the
    // progress from 2 to 12.
    V::setTypeMovevorMask(2);
    frame();
    EXPECT_EQ(Player::climbProgress, 12);
    EXPECT_EQ(V::scrollSpeed, 0);
    EXPECT_EQ(player->vx, 5);
    for (int i = 0; i < 100 && !V::finishMode; ++i) frame();
    ASSERT_TRUE(V::finishMode);
    EXPECT_EQ(V::paintSkipTicks, 5);
    EXPECT_EQ(player->x, 0);
    EXPECT_EQ(player->y, V::laneY + 20);
    EXPECT_EQ(V::laneY, offlinetest::kScreenH / 5 * 3);
    frames(400);
    EXPECT_EQ(Player::climbProgress, 22);
    EXPECT_EQ(reports(), (std::vector<std::string>{"0200"}));
}

// The world screen reads the keys before every frame: its walking must not
// stop the ship nor move it with the arrows that answer the prompts.
TEST_F(Climb, TheWorldScreensKeysNeitherStopNorSteerTheShip) {
    player->hp = 1000;
    // Direction 1 is the up arrow. If the walking code acted on it, the ship would leave the line
    // of its lane.
    holdDirection(1);
    player->updateKey();
    frame();
    EXPECT_EQ(player->y, V::laneLineY(player->laneCurrent));
    V::setTypeMovevorMask(2);
    for (int i = 0; i < 400; ++i) {
        player->updateKey();
        frame();
    }
    EXPECT_EQ(Player::climbProgress, 22);
    EXPECT_EQ(reports().back(), "0200");
}

TEST_F(Climb, AfterAPassTheShipWaitsForTheLastStonesOrAtMost100Frames) {
    struct Case {
        const char* what;
        int scrollSpeed;
        int framesToRunOut;
    } cases[] = {
        // 288 px to go past -312 at 6 px a frame.
        {"the stone scrolls out", 6, 101},
        {"the stone stays", 0, 101},
    };
    for (const Case& c : cases) {
        ReadMessenge::LoadVormask(false);
        // Set after the restart, so that the case's own speed is the one in force.
        V::scrollSpeed = c.scrollSpeed;
        VormaskPoint far;
        // Two lanes away, wrapped at 4: from lane 1 to 3, from lane 3 back to 1. The stone is then
        // neither in the ship's lane nor in the one next to it.
        far.lane = (player->laneTarget + 2) % 4;
        far.x = offlinetest::kScreenW + 48;
        V::stones.push_back(far);
        V::setTypeMovevorMask(2);
        int waited = 0;
        while (Player::climbProgress == 2 && waited < 500) {
            frame();
            ++waited;
        }
        EXPECT_EQ(Player::climbProgress, 12) << c.what;
        EXPECT_LE(waited, c.framesToRunOut) << c.what;
        // The lower limit proves that the ship did wait. With a stone that stays, more than 100
        // and at most 101 leaves exactly 101 frames.
        EXPECT_GT(waited, c.scrollSpeed == 0 ? 100 : 50) << c.what;
    }
}

TEST_F(Climb, OnlyAStoneAheadInTheTargetLaneIsDodgedAndTheEdgeLanesTurnInward) {
    struct Case {
        int lane, stoneLane, ahead, expected;
    } cases[] = {
        {0, 0, 100, 1}, {3, 3, 100, 2}, {2, 1, 100, 2}, {1, 2, 100, 1},
        {0, 0, 80, 0},  {0, 0, 120, 0}, {3, 3, 81, 2},
    };
    // The distances mark out the range: 81 and 100 px ahead are dodged, 80 is too near and 120 too
    // far. Lane 0 turns to 1 and lane 3 to 2, while a stone in a neighbouring lane changes
    // nothing.
    for (const Case& c : cases) {
        ReadMessenge::LoadVormask(false);
        player->laneTarget = player->laneCurrent = c.lane;
        player->laneCooldown = 1000000;  // no wandering
        stoneAt(c.stoneLane, c.ahead);
        frame();
        frame();
        EXPECT_EQ(player->laneTarget, c.expected) << c.lane << " stone in " << c.stoneLane << " at " << c.ahead;
    }
}

TEST_F(Climb, WithoutAShipThePlayerStepDoesNothing) {
    player->boat.reset();
    player->vx = 5;
    const int x = player->x;
    V::setTypeMovevorMask(2);
    frames(20);
    EXPECT_EQ(player->x, x);
    // The verdict is taken, but the step that would turn 2 into 12 belongs to the ship and does
    // not run.
    EXPECT_EQ(Player::climbProgress, 2);
}

TEST_F(Climb, TheScrollStaysWithinItsPeriodAndDrawsWhatAnEndlessScrollWould) {
    for (int n = 1; n <= 2000; ++n) {
        frame();
        const int64_t endless = -6LL * n;
        ASSERT_GT(V::scrollX, -V::kScrollPeriod);
        ASSERT_LE(V::scrollX, 0);
        // Both sides are zero or negative, and C++ remainders keep that sign, so they compare
        // directly: after 9 frames -54 % 48 = -6.
        ASSERT_EQ(V::scrollX % 48, endless % 48) << n;
        // The vertical scroll is 5/24 of the horizontal one, multiplied before it is divided so
        // that rounding comes last. After 9 frames 54 * 5 / 24 = 11, which leaves 1.
        ASSERT_EQ(V::scrollY % 10, (-endless * 5 / 24) % 10) << n;
    }
}

TEST_F(Climb, ALongClimbWithRandomVerdictsStaysBounded) {
    // Lets the random stones come, which SetUp() had put off.
    V::stoneCooldown = 0;
    for (int n = 0; n < 20000; ++n) {
        if (n % 37 == 0) V::setTypeMovevorMask(CRes::random(3));
        if (n % 500 == 0) ReadMessenge::LoadVormask(CRes::random(4) == 0);
        if (n % 7 == 0) holdDirection(CRes::random(4));
        frame();
        if (GameCanvas::canvasFrameCounter >= GameCanvas::kFrameCounterWrap) GameCanvas::canvasFrameCounter = 0;
        ASSERT_LE(V::stones.size(), V::kMaxStones);
        ASSERT_LE(V::edgeSplashes.size(), V::kMaxSplashes);
        ASSERT_LE(V::failSplashes.size(), V::kMaxSplashes);
        ASSERT_GT(V::scrollX, -V::kScrollPeriod);
        ASSERT_GE(player->laneTarget, 0);
        ASSERT_LE(player->laneTarget, 3);
        if (player->boat) {
            ASSERT_LT(player->boat->wake.size(), 200u);
        }
    }
}

}  // namespace
