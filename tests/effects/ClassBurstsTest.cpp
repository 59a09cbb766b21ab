// Tavrin-, Vosk-, Ilvet- and Dreven-class finishing bursts.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"
#include "world/Player.h"

using namespace effecttest;

namespace {

// Checks finishing bursts as they stand straight after construction, without updating them. A
// table of rows goes through `checkBuilds`, which builds each many times and compares the extremes
// seen; the other tests build single effects and read their points, frames and speeds. Some
// constructors also add further effects to the shared list `GameScreen::vecEffect`, so a test that
// reads this list by index or size must clear it between builds.
class ClassBursts : public BurstStage {};

TEST_F(ClassBursts, EachTypeIsBuiltAsItsRow) {
    // Both ends must really occur, not just bound the values: 400 builds of 3 points give 1200
    // draws for each offset, so -14 and 14 are as good as certain to turn up.
    const std::vector<FieldSpan> spread{{"dx", dxOf, {-14, 14}}, {"dy", dyOf, {-14, 14}}};
    // After the name come type, sub-type, low graphics, sheets, particle count, life, layer,
    // finished flag, field spans and form; what a row leaves out keeps its default. Only give
    // field spans to rows that build points: with no point to probe, the least and most seen stay
    // at their starting extremes and the row fails. The flames have a life of 0 themselves, while
    // their particles live 7 ticks or more.
    const BuildCase cases[] = {
        {"punch flash", 54, 0, false, {27, -1, -1}, {3, 3}, {10, 10}, 0, false, spread},
        {"large punch with ring", 54, 1, false, {99, 138, -1}, {3, 3}, {14, 14}},
        {"punch 2", 54, 2, false, {225, -1, -1}, {3, 3}, {10, 10}},
        {"punch 3, low graphics", 54, 3, true, {85, -1, -1}, {3, 3}, {10, 10}},
        {"punch grid", 54, 6, false, {273, -1, -1}, {3, 3}, {10, 10}},
        {"punch grid, low graphics", 54, 6, true, {27, -1, -1}, {3, 3}, {10, 10}},
        {"punch 10", 54, 10, false, {99, -1, -1}, {3, 3}, {10, 10}},
        {"punch 12", 54, 12, false, {99, 138, -1}, {3, 3}, {14, 14}},
        {"punch 13", 54, 13, false, {104, -1, -1}, {3, 3}, {10, 10}},
        {"stepping blast", 119, 0, false, {274, -1, -1}, {1, 1}, {7, 7}, 0, false, {{"life", lifeOf, {7, 7}}}},
        {"short blast", 119, 2, false, {274, -1, -1}, {1, 1}, {4, 4}, 0, false, {{"life", lifeOf, {4, 4}}}},
        {"wide blast", 119, 4, false, {274, -1, -1}, {1, 1}, {7, 7}, 0, false, {{"vx", vxOf, {-4, -4}}}},
        {"flying slash", 97, 0, false, {10, 183, -1}, {0, 0}, {2, 2}, 0, false, {}, Form::OnTarget},
        {"fan", 137, 0, false, {322, -1, -1}, {3, 3}, {12, 12}, 0, false, {{"life", lifeOf, {12, 12}}}},
        {"wide fan", 137, 1, false, {423, -1, -1}, {4, 4}, {12, 12}},
        {"no fan", 137, 2, false, {322, -1, -1}, {0, 0}, {12, 12}},
        {"lightning column", 46, 0, false, {24, 26, -1}, {0, 0}, {8, 8}},
        {"tall lightning column", 159, 0, false, {387, 26, -1}, {0, 0}, {8, 8}},
        {"flames", 47, 0, false, {78, -1, -1}, {2, 2}, {0, 0}, 0, false, {{"life", lifeOf, {7, 11}}}},
        {"four flames", 47, 1, false, {78, -1, -1}, {4, 4}, {0, 0}, 0, false, {{"life", lifeOf, {7, 13}}}},
    };
    for (const BuildCase& c : cases) checkBuilds(c, owner);
}

// Sub-type 6 turns into 0 under low graphics, which is why its row in the table above expects
// sheet 27, the same as the plain punch. Sub-type 3 keeps its number there.
TEST_F(ClassBursts, SubTypesChoosePunchColumnsAndLowGraphicsDropsThem) {
    const struct {
        int32_t sub;
        bool low;
        int32_t storedSub, frame;
    } cases[] = {{4, false, 4, 0}, {7, false, 7, 3}, {9, false, 9, 2}, {6, true, 0, 0}, {3, true, 3, 0}};
    for (const auto& c : cases) {
        GameCanvas::lowGraphics = c.low;
        Effect_End e(54, c.sub, 10, 10, 0, nullptr);
        EXPECT_EQ(e.subType, c.storedSub) << c.sub;
        EXPECT_EQ(e.frame, c.frame) << c.sub;
    }
}

// The frame list is as long as the life in the table above: four entries for sub-type 2, which
// lives 4 ticks, at one tick per frame. Direction 0 makes the speed negative; 1 and 2 leave it
// positive.
TEST_F(ClassBursts, TheSteppingBlastPlaysItsSubTypesFrames) {
    const struct {
        int32_t sub;
        int8_t dir;
        std::vector<int32_t> frames;
        int32_t vx;
    } cases[] = {{1, 2, {3, 4, 4, 4, 3}, 6},          {2, 0, {3, 4, 4, 3}, -6},
                 {3, 2, {0, 4, 2, 6, 2, 4, 0}, 8},    {3, 0, {0, 4, 2, 6, 2, 4, 0}, -8},
                 {4, 2, {3, 10, 5, 11, 5, 10, 3}, 4}, {9, 1, {0, 1, 2, 2, 2, 1, 0}, 6}};
    for (const auto& c : cases) {
        Effect_End e(119, c.sub, 10, 10, c.dir, nullptr);
        EXPECT_EQ(e.arrFrame, c.frames) << c.sub;
        ASSERT_EQ(e.vecPoint.size(), 1u);
        EXPECT_EQ(e.vecPoint[0].vx, c.vx) << c.sub << " facing " << int(c.dir);
        EXPECT_EQ(e.tickPerFrame, 1);
    }
}

// Facing right, each blade sits 6 pixels further back and 15 lower than the one before. Its slash
// starts 10 ahead and 17 higher, then flies 120 pixels level: the first goes from (210, 68) to
// (330, 68).
TEST_F(ClassBursts, TheFanLaunchesASlashAheadOfEachBlade) {
    Effect_End fan(137, 0, 200, 100, 2, owner);
    ASSERT_EQ(fan.vecPoint.size(), 3u);
    const int32_t xs[] = {200, 194, 188};
    const int32_t ys[] = {85, 100, 115};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fan.vecPoint[i].x, xs[i]);
        EXPECT_EQ(fan.vecPoint[i].y, ys[i]);
    }
    EXPECT_EQ(fan.vx, 10);
    ASSERT_EQ(GameScreen::vecEffect.size(), 3);
    for (size_t i = 0; i < 3; ++i) {
        const auto& slash = GameScreen::vecEffect.elementAt(int(i));
        EXPECT_EQ(slash->typeEffect, 62);
        EXPECT_EQ(slash->x, xs[i] + 10);
        EXPECT_EQ(slash->y, ys[i] - 17);
        EXPECT_EQ(slash->toX, xs[i] + 130);
        EXPECT_EQ(slash->toY, ys[i] - 17);
    }
    // Emptied so that element 0 below is the first slash of the left-facing fan. Its offsets are
    // mirrored: the fourth blade is 3 * 6 behind at 218, and the slash starts at 190 and flies to
    // 70.
    GameScreen::vecEffect.clear();
    Effect_End left(137, 1, 200, 100, 0, owner);
    EXPECT_EQ(left.vecPoint[3].x, 218);
    EXPECT_EQ(left.vecPoint[0].y, 79);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(0)->toX, 190 - 120);
}

TEST_F(ClassBursts, AnotherPlayersFanLaunchesSlashesOnlyWhileMoreEffectsAreAllowed) {
    GameScreen::player = std::make_shared<Player>();
    GameCanvas::lowEffect = true;
    // Forty effects already in the list are enough, with `lowEffect` set, for a fan owned by
    // someone else to add no slashes. Its three blades are still built, and a fan owned by
    // `GameScreen::player` adds its three slashes regardless.
    for (int i = 0; i < 40; ++i) GameScreen::vecEffect.add(std::make_shared<MainEffect>());
    const int before = GameScreen::vecEffect.size();
    Effect_End refused(137, 0, 200, 100, 2, owner);
    EXPECT_EQ(GameScreen::vecEffect.size(), before);
    EXPECT_EQ(refused.vecPoint.size(), 3u);
    Effect_End own(137, 0, 200, 100, 2, GameScreen::player);
    EXPECT_EQ(GameScreen::vecEffect.size(), before + 3);
    // These are statics that outlive the test, so they are put back for whatever runs next.
    GameCanvas::lowEffect = false;
    GameScreen::vecEffect.clear();
    GameScreen::player.reset();
}

TEST_F(ClassBursts, TheColumnThrowsStonesAndTheFlamesScatterCrosswise) {
    Effect_End column(46, 0, 80, 90, 2, owner);
    ASSERT_EQ(spawned(), std::vector<int32_t>{59});
    EXPECT_EQ(GameScreen::vecEffect.elementAt(0)->x, 80);
    // The sideways speed is random, hence the repeats. With a = 2 the flames move by (2, -3), (-2,
    // 3), (-2, -3) and (2, 3), one along each diagonal. A speed of 0 would make the first and
    // third move alike, so it must not occur.
    for (int run = 0; run < 50; ++run) {
        Effect_End flames(47, 1, 80, 90, 0, nullptr);
        ASSERT_EQ(flames.vecPoint.size(), 4u);
        const int32_t a = flames.vecPoint[0].vx;
        EXPECT_TRUE(a != 0 && std::abs(a) <= 3);
        const int32_t vx[] = {a, -a, -a, a};
        const int32_t vy[] = {-3, 3, -3, 3};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(flames.vecPoint[i].vx, vx[i]);
            EXPECT_EQ(flames.vecPoint[i].vy, vy[i]);
        }
    }
}

}  // namespace
