// The hit and impact builders: armour-piercing debris, the reflected bolt,
// the focus marker, the drained orb, thrown pieces, spark bursts,
// fireworks, splashes and the ice ring.
#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/BuilderCases.h"
#include "effects/end/EndBuilders.h"

using namespace effecttest;

namespace {

// Builds end effects through their constructor and checks the fields the builders leave in them.
// The strips set up here fix the frame counts that the table test relies on, and that test passes
// its rows to checkBuilds. The other tests read speeds, angles and points directly. Where values
// vary from build to build, a test repeats the construction and checks a range.
class HitBursts : public BurstStage {
protected:
    HitBursts() {
        // The last number is the frame count behind the frame ranges below: strip 48 has 3, so
        // armour piercing expects 0 to 2, while 142 and 109 have 4, so splash and spark burst
        // expect 0 to 3.
        putStrip(48, 12, 11, 3);
        putStrip(142, 10, 10, 4);
        putStrip(109, 6, 6, 4);
    }
};

TEST_F(HitBursts, EachTypeIsBuiltAsItsRow) {
    const BuildCase cases[] = {
        {"armour piercing, low graphics", 21, 0, true, {-1, -1, -1}, {0, 0}, {0, 0}, 0, true},
        {"armour piercing", 21, 0, false, {48, 30, -1}, {3, 6}, {12, 15}, 0, false,
         {{"dx", dxOf, {-4, 4}}, {"dy", dyOf, {-6, 6}}, {"vy", vyOf, {-8, -6}}, {"vx", outwardVx, {1, 3}},
          {"frame", lookOf, {0, 2}}}},
        {"drained orb", 22, 1, false, {53, 54, -1}, {0, 0}, {30, 30}},
        {"drained orb, unknown sub-type", 22, 4, false, {-1, -1, -1}, {0, 0}, {30, 30}},
        {"focus marker", 24, 0, false, {55, -1, -1}, {0, 0}, {6, 6}, 0, false, {}, Form::OnTarget},
        {"focus marker above", 24, 1, false, {56, -1, -1}, {0, 0}, {8, 8}, 0, false, {}, Form::OnTarget},
        {"focus marker, other sub-type", 24, 5, false, {-1, -1, -1}, {0, 0}, {0, 0}, 0, false, {}, Form::OnTarget},
        {"splash", 60, 0, false, {142, 141, -1}, {5, 8}, {10, 13}, 0, false,
         {{"dx", dxOf, {-19, 19}}, {"dy", dyOf, {-19, 19}}, {"vy", vyOf, {-3, 3}}, {"vx", outwardVx, {1, 3}},
          {"frame", lookOf, {0, 3}}}},
        {"small splash", 60, 1, false, {142, 79, -1}, {3, 6}, {6, 9}},
        {"blue splash", 60, 2, false, {214, 87, -1}, {5, 8}, {10, 13}},
        {"spark burst, low graphics", 93, 3, true, {-1, -1, -1}, {0, 0}, {0, 0}, 0, true},
        {"spark burst of four frames", 93, 3, false, {109, -1, -1}, {4, 6}, {0, 0}, 0, false,
         {{"dx", dxOf, {-4, 4}}, {"dy", dyOf, {-4, 4}}, {"vx", vxOf, {-4, 4}}, {"vy", vyOf, {-6, -4}},
          {"life", lifeOf, {10, 13}}, {"frame", lookOf, {0, 3}}}},
        {"spark burst", 93, 7, false, {54, -1, -1}, {4, 6}, {0, 0}},
        {"ice ring", 164, 0, false, {-1, -1, -1}, {16, 16}, {25, 25}, -1},
    };
    for (const BuildCase& c : cases) checkBuilds(c, owner);
}

TEST_F(HitBursts, TheReflectedBoltFliesFromItsLaunchPoint) {
    Effect_End e(23, 0, 100, 50, 240, 50, 0, nullptr);
    EXPECT_EQ(sheetId(e, 0), 0);
    EXPECT_EQ(sheetId(e, 1), 52);
    EXPECT_EQ(sheetId(e, 2), 50);
    EXPECT_EQ(e.tickPerFrame, 2);
    EXPECT_EQ(e.x2, 100);
    EXPECT_EQ(e.y2, 50);
    // Must stop the test on zero, because the time is the divisor in the speed check.
    ASSERT_GT(e.timeLive, 0);
    // The way is 240 - 100 = 140 pixels and the division drops the remainder. With the cap of 16
    // the flight takes at least 9 ticks: 140 / 9 gives 15, but 140 / 8 would give 17.
    EXPECT_EQ(e.vx, 140 / e.timeLive) << "a flight to the target point";
    EXPECT_LE(e.vx, 16);
}

TEST_F(HitBursts, TheOrbIsThrownTowardItsFacingAndHomesBackAlongIt) {
    for (int8_t dir : {0, 2}) {
        // The throw differs between builds, so one effect would show only one value of each range.
        for (int i = 0; i < 50; ++i) {
            Effect_End e(22, 0, 100, 100, dir, nullptr);
            EXPECT_GE(std::abs(e.vx), 2);
            EXPECT_LE(std::abs(e.vx), 6);
            EXPECT_EQ(e.vx > 0, dir == 2);
            EXPECT_GE(e.vy, -9);
            EXPECT_LE(e.vy, -6);
        }
    }
    const struct {
        // Direction 1 has to give the same result as 2; only 0 turns the orb to 180 degrees and so
        // negates the speed of 4096.
        int8_t dir;
        int32_t angle, vx;
    } cases[] = {{0, 180, -4096}, {2, 0, 4096}, {1, 0, 4096}};
    for (const auto& c : cases) {
        Effect_End e(22, 0, 100, 100, c.dir, nullptr);
        // Runs the homing builder on an orb that already carries its throw. For directions 0 and 2
        // that throw is never zero, so the zero vx and vy below show that homing replaces it.
        endfx::build(endfx::Builder::SetInfoHutMpHp, e);
        EXPECT_EQ(e.angle, c.angle) << int(c.dir);
        EXPECT_EQ(e.vxHoming, c.vx) << int(c.dir);
        EXPECT_EQ(e.vyHoming, 0);
        EXPECT_EQ(e.speedHoming, 4096);
        EXPECT_EQ(e.vx, 0);
        EXPECT_EQ(e.vy, 0);
        EXPECT_EQ(e.countHoming, 0);
    }
}

TEST_F(HitBursts, AThrownPieceOfSubTypeOneFliesFartherAndHigher) {
    const struct {
        int32_t sub;
        Span side, up;
    } cases[] = {{1, {200, 499}, {-1099, -750}}, {0, {150, 399}, {-999, -700}}, {2, {150, 399}, {-999, -700}}};
    for (const auto& c : cases) {
        Seen side, up, left;
        for (int i = 0; i < 2000; ++i) {
            Effect_End e(87, c.sub, 10, 20, 0, nullptr);
            side.add(std::abs(e.vx));
            // Keeps the direction that the absolute value above drops: 1 for left, 0 for right.
            left.add(e.vx < 0 ? 1 : 0);
            up.add(e.vy);
            ASSERT_EQ(e.x, 1000) << "hundredths of a pixel";
        }
        expectSpan(side, c.side, "sideways");
        expectSpan(up, c.up, "upward");
        expectSpan(left, {0, 1}, "either side");
    }
}

TEST_F(HitBursts, AFireworkShowsOneOfThreeStrips) {
    // Indexed by the variant the effect keeps in its frame, so 0 pairs with strip 108, 1 with 50
    // and 2 with 113.
    const int32_t strips[] = {108, 50, 113};
    Seen variant;
    for (int i = 0; i < 100; ++i) {
        Effect_End e(169, 0, 0, 0, 0, nullptr);
        variant.add(e.frame);
        ASSERT_EQ(sheetId(e, 0), strips[e.frame]);
        ASSERT_EQ(e.timeLive, 10);
    }
    expectSpan(variant, {0, 2}, "variant");
}

TEST_F(HitBursts, TheIceRingFliesOutTwiceAsWideAsTall) {
    Effect_End e(164, 0, 30, 40, 0, nullptr);
    // Stops before the indexing below if points are missing. Sixteen points stand 22.5 degrees
    // apart, so index 4 is a quarter turn, purely vertical at 5120, and index 8 a half turn at
    // -10240.
    ASSERT_EQ(e.vecPoint.size(), 16u);
    EXPECT_EQ(e.vecPoint[0].vx, 10240);
    EXPECT_EQ(e.vecPoint[0].vy, 0);
    EXPECT_EQ(e.vecPoint[4].vx, 0);
    EXPECT_EQ(e.vecPoint[4].vy, 5120);
    EXPECT_EQ(e.vecPoint[8].vx, -10240);
    for (const Point& p : e.vecPoint) {
        // These points count in thousandths of a pixel, so 30 becomes 30000, unlike the hundredths
        // of the thrown pieces.
        EXPECT_EQ(p.x, 30000);
        EXPECT_EQ(p.y, 40000);
        EXPECT_EQ(p.frame, 0);
    }
}

}  // namespace
