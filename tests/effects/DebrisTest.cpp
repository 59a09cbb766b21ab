// Stone showers and coloured chips: counts, lives, landing ticks, the
// alternating throw and the sheets of each stone type.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"

using namespace effecttest;

namespace {

// Checks the points and pictures an Effect_End holds once it is built. The table hands each type,
// some also in low graphics, to checkBuilds, with ranges for values that small functions read from
// a point, its effect and its index. The second test builds effects directly for what a range
// cannot express, such as a sign that depends on the index.
class Debris : public EffectHarness {
protected:
    Debris() { putStrip(139, 10, 10, 5); }
};

// The stone's life is the effect's, except for the boulders.
int32_t lifeLessEffect(const Point& p, const Effect_End& e, size_t) { return p.life - e.timeLive; }
// A boulder's life is measured from its size and not from the effect's life; what is left must lie
// between 70 and 99.
int32_t lifeAfterLanding(const Point& p, const Effect_End&, size_t) { return p.life - p.size; }
// Point 0 is reported as 0 because it holds 3, outside the 0 to 2 that the others must keep; the
// last test checks that 3 itself.
int32_t laterFrames(const Point& p, const Effect_End&, size_t i) { return i == 0 ? 0 : p.value; }

TEST_F(Debris, EachStoneTypeIsBuiltAsItsRow) {
    const BuildCase cases[] = {
        {"grey stones", 59, 0, false, {139, -1, -1}, {4, 7}, {34, 59}, 0, false,
         {{"dx", dxOf, {-4, 4}}, {"dy", dyOf, {-6, 6}}, {"frame", lookOf, {0, 4}}, {"landing", landingOf, {12, 15}},
          {"vy", vyOf, {-10, -2}}, {"vx", outwardVx, {0, 4}}, {"life", lifeLessEffect, {0, 0}}}},
        {"flying chips", 107, 0, false, {162, -1, -1}, {3, 4}, {10, 15}, 0, false,
         {{"vy", vyOf, {-4, 4}}, {"vx", outwardVx, {2, 4}}, {"life", lifeLessEffect, {0, 0}}}},
        {"breaking rocks", 110, 1, false, {227, 226, -1}, {4, 7}, {34, 59}, 0, false,
         {{"row", lookOf, {0, 3}}, {"landing", landingOf, {12, 15}}}},
        {"breaking rocks, low graphics", 110, 0, true, {227, 226, -1}, {4, 7}, {34, 59}, 0, true},
        {"boulders", 115, 0, false, {262, 261, -1}, {10, 13}, {104, 129}, -1, false,
         {{"dy", dyOf, {9, 21}}, {"later frames", laterFrames, {0, 2}}, {"landing", landingOf, {8, 11}},
          {"life after landing", lifeAfterLanding, {70, 99}}, {"vx", outwardVx, {1, 5}}, {"vy", vyOf, {-10, -2}}}},
        {"boulders, low graphics", 115, 0, true, {262, 261, -1}, {10, 13}, {104, 129}, -1, true},
        {"chips", 108, 2, false, {221, 220, -1}, {8, 11}, {12, 17}, 0, false,
         {{"dx", dxOf, {-2, 2}}, {"dy", dyOf, {-4, 4}}, {"row", lookOf, {0, 3}}, {"size", kindOf, {0, 2}},
          {"vy", vyOf, {-8, -2}}, {"vx", outwardVx, {0, 5}}}},
        {"chips, low graphics", 108, 0, true, {221, 220, -1}, {8, 11}, {12, 17}, 0, true},
    };
    for (const BuildCase& c : cases) checkBuilds(c, nullptr);
}

TEST_F(Debris, EvenStonesFlyLeftAndTheFirstBoulderShowsFrameThree) {
    // Speeds and counts differ from build to build, so a single build could pass by luck.
    for (int run = 0; run < 50; ++run) {
        Effect_End boulders(115, 0, 50, 50, 0, nullptr);
        ASSERT_FALSE(boulders.vecPoint.empty());
        EXPECT_EQ(boulders.vecPoint[0].value, 3);
        Effect_End stones(59, 0, 50, 50, 0, nullptr);
        for (size_t i = 0; i < stones.vecPoint.size(); ++i) {
            const int32_t vx = stones.vecPoint[i].vx;
            // Zero is allowed on both sides, since a stone may have no sideways speed at all.
            EXPECT_TRUE(i % 2 == 0 ? vx <= 0 : vx >= 0) << i;
        }
        EXPECT_FALSE(stones.frameImage2);
    }
}

}  // namespace
