// Teleport beams, get-up dust, revive and pull rings and the upgrade
// success sparks.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"

using namespace effecttest;

namespace {

// Checks how teleport, dust, revive, pull and upgrade bursts are built and how a few of them move.
// A table test hands the expected spans of each type to checkBuilds; the tests after it construct
// Effect_End directly to pin what a span can't show, such as a start point, a gap inside a span, a
// turning point or a proportion. Only the pull is given the stage's target and owner there; the
// others stand at a bare point.
class AppearBursts : public BurstStage {};

TEST_F(AppearBursts, EachTypeIsBuiltAsItsRow) {
    // Heights above the target's feet.
    const std::vector<FieldSpan> rings{{"height", yOf, {-29, 0}}, {"vy", vyOf, {-7, 7}}, {"frame", lookOf, {3, 5}}};
    const BuildCase cases[] = {
        {"departure", 31, 0, false, {66, 67, -1}, {10, 10}, {15, 15}, 0, false,
         {{"dx", dxOf, {-19, 19}}, {"dy", dyOf, {-19, 10}}, {"vy", vyOf, {-5, -2}}, {"kind", kindOf, {0, 0}},
          {"life", lifeOf, {12, 19}}}},
        {"arrival", 32, 0, false, {66, 67, -1}, {1, 1}, {15, 15}, 0, false,
         {{"vy", vyOf, {30, 30}}, {"kind", kindOf, {1, 1}}, {"life", lifeOf, {10, 10}}, {"dy", dyOf, {0, 0}}}},
        {"dust", 84, 0, false, {199, -1, -1}, {4, 4}, {10, 10}, 0, false,
         {{"dx", dxOf, {-9, 9}}, {"dy", dyOf, {-4, 4}}, {"vy", vyOf, {-3, 1}}, {"frame", lookOf, {0, 1}},
          {"life", lifeOf, {6, 9}}}},
        {"revive", 83, 0, false, {179, 121, -1}, {3, 3}, {0, 0}, 0, false, rings},
        {"pull", 69, 0, false, {179, -1, -1}, {2, 2}, {0, 0}, 0, false, {}, Form::OnTarget},
        {"long pull", 70, 0, false, {179, -1, -1}, {5, 5}, {40, 40}, 0, false, {}, Form::OnTarget},
        {"upgrade success", 76, 0, false, {51, 52, -1}, {25, 39}, {0, 0}, 0, false,
         {{"dx", dxOf, {-5, 5}}, {"dy", dyOf, {-5, 5}}, {"vx", vxOf, {-5, 5}}, {"vy", vyOf, {-5, 5}},
          {"life", lifeOf, {20, 29}}, {"frame", lookOf, {0, 2}}}},
    };
    for (const BuildCase& c : cases) checkBuilds(c, owner);
}

TEST_F(AppearBursts, TheArrivalBeamStartsHighAboveThePoint) {
    // Made at y 200, the beam begins at 50 with a vy of 30, so five steps of it cover the 150
    // pixels down to the point.
    Effect_End e(32, 0, 60, 200, 0, nullptr);
    EXPECT_EQ(e.y, 50);
    EXPECT_EQ(e.vy, 30);
    ASSERT_EQ(e.vecPoint.size(), 1u);
    EXPECT_EQ(e.vecPoint[0].y, 50);
    EXPECT_EQ(e.vecPoint[0].x, 60);
}

TEST_F(AppearBursts, EvenPuffsDriftLeftAndOddOnesRight) {
    for (int run = 0; run < 100; ++run) {
        Effect_End e(84, 0, 60, 60, 0, nullptr);
        for (size_t i = 0; i < 4; ++i) {
            const int32_t vx = e.vecPoint[i].vx;
            EXPECT_TRUE(i % 2 == 0 ? (vx == -3 || vx == -1) : (vx == 1 || vx == 3)) << i << " " << vx;
            // The dust row gives vy only as the span -3 to 1; a puff must still skip -1 inside it.
            EXPECT_NE(e.vecPoint[i].vy, -1);
        }
    }
}

TEST_F(AppearBursts, ReviveRingsRunBetweenTheFeetAndThirtyPixelsUp) {
    Effect_End e(83, 0, 60, 60, 0, nullptr);
    EXPECT_EQ(e.timeBegin, GameCanvas::clockMs);
    EXPECT_EQ(e.timeDuration, 1000);
    // One step of 7 from -29 crosses -30 and gives -36. The new direction is read only after a
    // second update, so the test holds whether the turn comes on the crossing step or on the next.
    e.vecPoint[0].y = -29;
    e.vecPoint[0].vy = -7;
    frame();
    e.update();
    EXPECT_EQ(e.vecPoint[0].y, -36);
    frame();
    e.update();
    EXPECT_EQ(e.vecPoint[0].vy, 7) << "turned back past -30";
}

TEST_F(AppearBursts, ThePullStandsOnItsTargetAndKeepsWhereItWasMade) {
    Effect_End pull(70, 0, 40, 30, kTargetId, MainObject::kMonster, 0, owner, 0);
    EXPECT_EQ(pull.x, 150);
    EXPECT_EQ(pull.y, 110);
    EXPECT_EQ(pull.toX, 40);
    EXPECT_EQ(pull.toY, 30);
    Effect_End timed(69, 0, 40, 30, kTargetId, MainObject::kMonster, 0, owner, 0);
    EXPECT_EQ(timed.timeBegin, GameCanvas::clockMs);
    EXPECT_EQ(timed.timeDuration, 3000);
}

TEST_F(AppearBursts, AboutAThirdOfTheUpgradeSparksAreLarge) {
    int large = 0;
    int all = 0;
    for (int run = 0; run < 100; ++run) {
        Effect_End e(76, 0, 60, 60, 0, nullptr);
        for (const Point& p : e.vecPoint) large += p.value == 0 ? 1 : 0;
        all += int(e.vecPoint.size());
        EXPECT_LE(runToEnd(e, 100), 30) << "as long as its longest spark";
    }
    // A hundred runs of 25 to 39 sparks give at least 2500 samples, whose share strays by about
    // 0.01, so 0.05 leaves room for chance yet still tells a third from a quarter.
    EXPECT_NEAR(double(large) / all, 1.0 / 3.0, 0.05);
}

}  // namespace
