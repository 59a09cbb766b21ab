// The sky voyage, frame by frame: the waypoints, the verdicts, the camera,
// the answers and a long run.
#include <gtest/gtest.h>

#include "maps/MapGotoSky.h"
#include "maps/OfflineMapFixture.h"
#include "world/Boat.h"

namespace {
using offlinetest::holdDirection;
using offlinetest::reports;
using S = MapGotoSky;

// Steps the sky voyage through the static state of MapGotoSky and checks the ship, its target and
// the camera. The base SetUp runs first, then the map type is chosen, setPos puts the ship at the
// start of its path and verdict 0 is set. A test then changes one input, such as the position, the
// verdict, the voyage state or a held key, and runs frames to see the result. Since the state is
// static, setPos is also what starts a voyage over within a test.
class SkyVoyage : public offlinetest::OfflineMapTest {
protected:
    void SetUp() override {
        OfflineMapTest::SetUp();
        LoadMap::mapType = LoadMap::kSkyVoyageMap;
        S::setPos();
        S::setTypeMovevorMask(0);
    }
    void putAt(int x, int y) {
        player->x = x;
        player->y = y;
    }
};

TEST_F(SkyVoyage, TheShipStartsAtTheFootAndHeadsForTheFirstWaypoint) {
    EXPECT_EQ(player->x, 50);
    EXPECT_EQ(player->y, 670);
    EXPECT_EQ(player->toX, 180);
    EXPECT_EQ(player->toY, 580);
    ASSERT_TRUE(player->boat);
    EXPECT_EQ(S::waypoints.size(), 5u);
    EXPECT_EQ(S::waypoints.back().y, 350);
    EXPECT_EQ(GameScreen::cameraMain.maxY, 700 - offlinetest::kScreenH);
}

TEST_F(SkyVoyage, AWaypointCountsWithin9PxOnBothAxesAndTheFirstSpeedsTheShipUp) {
    struct Case {
        int dx, dy;
        bool reached;
    } cases[] = {{9, -9, true}, {-9, 9, true}, {0, 0, true}, {10, 0, false}, {0, -10, false}};
    // The offsets sit on both sides of the limit: 180 + 9 = 189 with 580 - 9 = 571 counts, while
    // 10 px off on one axis fails even though the other axis matches exactly.
    for (const Case& c : cases) {
        // Undoes the previous case; otherwise the index 1 and speed 4 of a reached waypoint would
        // carry into the cases that expect 0 and 2.
        S::setPos();
        putAt(180 + c.dx, 580 + c.dy);
        S::updateActionPlayer();
        EXPECT_EQ(S::waypointIndex, c.reached ? 1 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(S::flightStarted, c.reached);
        EXPECT_EQ(player->speed, c.reached ? 4 : 2);
        if (c.reached) {
            EXPECT_EQ(player->toX, 220);
        }
    }
}

TEST_F(SkyVoyage, TheEndOfTheRiseOpensTheWaitingPlace) {
    // The bound of 2000 frames turns a ship that never arrives into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 2000 && player->voyageState == 0; ++i) frame();
    EXPECT_EQ(player->voyageState, 1);
    // The index ends one past the last of the five waypoints, so it must not be used to read the
    // list in this state.
    EXPECT_EQ(S::waypointIndex, 5);
    EXPECT_LT(std::abs(player->y - 350), 10);
}

TEST_F(SkyVoyage, AFailureFlingsTheShipAndItFallsAtUpTo10) {
    S::setTypeMovevorMask(2);
    EXPECT_TRUE(S::cameraFrozen);
    int x = player->x;
    std::vector<int> speeds;
    for (int i = 0; i < 25; ++i) {
        frame();
        EXPECT_EQ(player->x, x - 8);
        x = player->x;
        speeds.push_back(player->vy);
    }
    EXPECT_EQ(speeds.front(), -11);
    // With a gain of 1 a frame, the 22nd frame gives -11 + 21 = 10; the last of the 25 frames
    // still reads 10, which shows the cap.
    EXPECT_EQ(speeds[21], 10);
    EXPECT_EQ(speeds.back(), 10);
}

TEST_F(SkyVoyage, APassBeforeTheRiseEndsTakesTheSummitPathAtOnceAndHoldsTheCamera) {
    // Reaches the first waypoint so that the index is 1 when the pass comes; the 0 expected
    // afterwards then proves that the path was replaced.
    putAt(180, 580);
    frame();
    ASSERT_EQ(S::waypointIndex, 1);
    S::setTypeMovevorMask(3);
    EXPECT_EQ(S::waypointIndex, 0);
    ASSERT_EQ(S::waypoints.size(), 2u);
    EXPECT_EQ(player->toX, 244);
    EXPECT_EQ(player->toY, 250);
    frames(1500);
    EXPECT_EQ(S::waypointIndex, 2);
    EXPECT_TRUE(S::cameraFrozen);
    EXPECT_EQ(GameScreen::cameraMain.targetY, S::kSummitCameraY);
}

TEST_F(SkyVoyage, ArrowsAreAnsweredOnlyWhileThePromptsAreOpen) {
    struct Case {
        int state;
        bool answered;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        // Reports pile up across the cases, so the count is compared with the one taken just
        // before.
        const size_t before = reports().size();
        player->voyageState = c.state;
        holdDirection(1);
        frame();
        EXPECT_EQ(reports().size(), before + (c.answered ? 1 : 0)) << c.state;
        if (c.answered) {
            EXPECT_EQ(reports().back(), "0301");
        }
        GameCanvas::holdKeys = {};
    }
}

TEST_F(SkyVoyage, ALongVoyageWithRandomVerdictsStaysBounded) {
    for (int n = 0; n < 20000; ++n) {
        if (n % 300 == 0) S::setTypeMovevorMask(CRes::random(4));
        if (n % 4000 == 0) S::setPos();
        if (n % 7 == 0) holdDirection(CRes::random(4));
        frame();
        if (GameCanvas::canvasFrameCounter >= GameCanvas::kFrameCounterWrap) GameCanvas::canvasFrameCounter = 0;
        for (const auto* list : {&S::sideWalls, &S::platforms, &S::sparks, &S::puffs, &S::clouds}) {
            ASSERT_LE(list->size(), S::kMaxPoints);
        }
        ASSERT_LE(S::skyTicks, S::kSkyTicksCap);
        // Equality is allowed because a finished path leaves the index at the list's size.
        ASSERT_LE(S::waypointIndex, int(S::waypoints.size()));
        if (player->boat) {
            ASSERT_LT(player->boat->wake.size(), 200u);
        }
    }
    // The bounds above would also hold for lists that stay empty, so something must have been
    // spawned by the end.
    EXPECT_GT(S::clouds.size() + S::platforms.size(), 0u);
}

}  // namespace
