// Harrik-class finishing bursts: the spark rows, the shot to a point, the
// bolt on its target and the flickering flames.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"
#include "platform/CRes.h"

using namespace effecttest;

namespace {

// Checks finishing bursts mostly through what the Effect_End constructor leaves in its fields,
// since sheets, point lists, speed and target are settled there. A table of expected builds goes
// through checkBuilds, and the remaining tests construct effects directly for chance, direction,
// targeting and drawing. Starting values with a random part are compared with ranges, or sampled
// over repeated runs. Strips must be registered before the effect that uses them is built, because
// it takes its frame layout from them.
class HarrikBursts : public BurstStage {};

// The offset and counter ranges are common to the spark rows; speed and look differ by type, so
// the caller passes those.
const std::vector<FieldSpan> sparks(Span vx, Span vy, Span look) {
    return {{"dx", dxOf, {-2, 2}}, {"dy", dyOf, {-2, 2}}, {"counter", counterOf, {0, 3}},
            {"vx", vxOf, vx},      {"vy", vyOf, vy},      {"frame", lookOf, look}};
}

TEST_F(HarrikBursts, EachSparkBurstIsBuiltAsItsRow) {
    // Taking the result with auto drops its const, which lets the column range be appended.
    auto columns = sparks({-5, 5}, {-11, -3}, {0, 2});
    columns.push_back({"column", extraOf, {0, 8}});
    auto noColumns = sparks({-5, 5}, {-11, -3}, {0, 2});
    noColumns.push_back({"column", extraOf, {0, 0}});
    // The three sheet ids use -1 where a burst has no such sheet. For type 48 the look range
    // widens with the sub-type: 0 gives 0 to 1, 1 gives 0 to 2, and 2 gives 0 to 3. Rows that stop
    // early leave the remaining members at their defaults, so the flames list no spark ranges.
    const BuildCase cases[] = {
        {"small sparks only", 48, 0, false, {108, 110, 109}, {30, 30}, {30, 30}, 0, false,
         sparks({-4, 4}, {-9, -1}, {0, 1})},
        {"large pop, a third large", 48, 1, false, {107, 110, 109}, {30, 30}, {30, 30}, 0, false,
         sparks({-4, 4}, {-9, -1}, {0, 2})},
        {"half large", 48, 2, false, {108, 110, 109}, {30, 30}, {30, 30}, 0, false, sparks({-4, 4}, {-9, -1}, {0, 3})},
        {"small pop", 50, 0, false, {113, 52, -1}, {10, 10}, {16, 16}, 0, false, sparks({-4, 4}, {-9, -1}, {0, 0})},
        {"coloured sparks", 120, 1, false, {113, 221, 220}, {30, 30}, {30, 30}, 0, false, columns},
        {"plain sparks", 120, 2, false, {108, 110, 109}, {30, 30}, {30, 30}, 0, false, noColumns},
        {"columns on plain strips", 168, 1, false, {19, 110, 109}, {30, 30}, {30, 30}, 0, false, columns},
        {"three-frame pop", 168, 2, false, {50, 109, 220}, {30, 30}, {30, 30}, 0, false, noColumns},
        {"other variant", 168, 5, false, {113, 221, 51}, {30, 30}, {30, 30}, 0, false, noColumns},
        {"flames", 140, 0, false, {283, 78, -1}, {2, 2}, {8, 19}},
        {"flames on a grid", 167, 0, false, {283, 78, -1}, {2, 2}, {8, 19}},
        {"bolt", 96, 0, false, {188, -1, -1}, {1, 1}, {0, 0}, 0, false, {}, Form::OnTarget},
    };
    for (const BuildCase& c : cases) checkBuilds(c, owner);
}

TEST_F(HarrikBursts, VariantsAreStoredAndChosenBySubType) {
    Seen lv4, lv6;
    // Sub-type 0 leaves the variant to chance. With even picks, 200 runs make it practically
    // impossible to miss one of two or three values.
    for (int run = 0; run < 200; ++run) {
        Effect_End a(120, 0, 10, 10, 0, nullptr);
        lv4.add(a.frame);
        Effect_End b(168, 0, 10, 10, 0, nullptr);
        lv6.add(b.frame);
        ASSERT_EQ(a.tickPerFrame, 2);
    }
    expectSpan(lv4, {0, 1}, "120 by chance");
    expectSpan(lv6, {0, 2}, "168 by chance");
    EXPECT_EQ(Effect_End(120, 1, 0, 0, 0, nullptr).frame, 1);
    // A given sub-type is not always stored as it stands: type 120 turns 2 into 0, while type 168
    // keeps 5, a value its chance picks do not reach.
    EXPECT_EQ(Effect_End(120, 2, 0, 0, 0, nullptr).frame, 0);
    EXPECT_EQ(Effect_End(168, 5, 0, 0, 0, nullptr).frame, 5);
}

TEST_F(HarrikBursts, TheShotFacesItsFlight) {
    // The shot covers 96 pixels straight down at 12 a tick, hence 8 ticks with the full speed in
    // vy. Down is angle 90 because y grows downward.
    Effect_End down(49, 0, 100, 100, 100, 196, 0, nullptr);
    EXPECT_EQ(sheetId(down, 0), 112);
    EXPECT_EQ(down.speed, 12);
    EXPECT_EQ(down.timeLive, 8);
    EXPECT_EQ(down.vy, 12);
    EXPECT_EQ(down.frame, down.setFrameAngle(90));
    Effect_End left(49, 0, 100, 100, 40, 100, 0, nullptr);
    EXPECT_EQ(left.frame, left.setFrameAngle(CRes::angle(-60, 0)));
}

TEST_F(HarrikBursts, TheBoltFliesToTheTargetsCentreOrHoldsItsSlotWithoutOne) {
    target->dy = 12;
    Effect_End bolt(96, 0, 100, 100, kTargetId, MainObject::kMonster, 0, owner, 500);
    ASSERT_EQ(bolt.vecFocus.size(), 1u);
    const Point_Focus& b = bolt.vecFocus[0];
    EXPECT_EQ(bolt.y, 75);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 75);
    EXPECT_EQ(b.targetX, 150);
    EXPECT_EQ(b.targetY, 90);
    // The start is lifted by 25, from 100 to 75. The 27 down is the 15 from there to targetY plus
    // the target's dy of 12. About 56 pixels at 16 a tick gives 3 whole steps.
    EXPECT_EQ(b.steps, 3) << "50 across, 27 down at 16 a tick";
    EXPECT_FALSE(bolt.holdSlot);
    Effect_End alone(96, 0, 100, 100, 0, owner);
    EXPECT_TRUE(alone.holdSlot);
    EXPECT_TRUE(alone.vecFocus.empty());
    EXPECT_FALSE(alone.frameImage);
}

TEST_F(HarrikBursts, ColumnsBeyondAPlainStripDrawNothing) {
    putStrip(110, 5, 5, 1);
    putStrip(109, 9, 9, 1);
    Effect_End e(168, 1, 20, 20, 0, nullptr);
    ASSERT_EQ(e.frameImage2->framesPerColumn, 1);
    for (size_t i = 0; i < e.vecPoint.size(); ++i) {
        Point& p = e.vecPoint[i];
        // Spreads the sparks on a grid of 12 by 20 pixels so strips of at most 9 by 9 cannot
        // overlap and each spot shows one spark. Spark 13 lands on (76, 80).
        p.x = 40 + 12 * int32_t(i % 10);
        p.y = 60 + 20 * int32_t(i / 10);
        p.frame = 0;
        // Even sparks use column 0, the one a plain strip has. Odd ones get column 2, 4, 6 or 8:
        // spark 13 gets 1 + 13 % 8 = 6.
        p.side = i % 2 == 0 ? 0 : 1 + int32_t(i % 8);
    }
    e.paint(g);
    for (size_t i = 0; i < e.vecPoint.size(); ++i) {
        const Point& p = e.vecPoint[i];
        EXPECT_EQ(frameAt(p.x, p.y), i % 2 == 0 ? 0 : -1) << "spark " << i << " in column " << p.side;
    }
}

TEST_F(HarrikBursts, TheFlamesJumpNearTheirPoint) {
    for (int run = 0; run < 50; ++run) {
        Effect_End e(140, 0, 100, 100, 0, nullptr);
        EXPECT_LE(std::abs(e.x - 100), 4);
        ASSERT_EQ(e.vecPoint.size(), 2u);
        EXPECT_EQ(e.vecPoint[0].value, 0);
        EXPECT_EQ(e.vecPoint[1].value, 1);
        // Measured from the effect's moved x, not from 100, so a flame may be up to 6 pixels from
        // the point asked for.
        for (const Point& p : e.vecPoint) EXPECT_LE(std::abs(p.x - e.x), 2);
    }
    Effect_End grid(167, 0, 100, 100, 0, nullptr);
    EXPECT_EQ(grid.frameImage2->framesPerColumn, 5);
}

}  // namespace
