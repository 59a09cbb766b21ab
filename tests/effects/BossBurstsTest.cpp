// Boss debris and bubbles, the monster marker, the boss flash, the capture
// throws and the tower sparks.
#include <gtest/gtest.h>

#include "effects/BuilderCases.h"

using namespace effecttest;

namespace {

// Verifies the starting state of boss debris, bubbles, markers, flashes, capture throws and tower
// sparks. A table covers the counts and random spans of most types; separate tests cover values
// worked out from the screen, the target or the sub number. The throw is tested apart from the
// table because it also changes its thrower, so its cases move the shared target and read both the
// effect and the owner.
class BossBursts : public BurstStage {
protected:
    // The expected x of 340 and 500 below belong to this width: 60 left and 100 right of the
    // middle at 400.
    BossBursts() : BurstStage(800, 480) {}
};

TEST_F(BossBursts, EachTypeIsBuiltAsItsRow) {
    const BuildCase cases[] = {
        {"boss damage", 105, 0, false, {139, -1, -1}, {5, 8}, {16, 21}, 0, false,
         {{"dx", dxOf, {-4, 4}}, {"dy", dyOf, {-6, 6}}, {"vy", vyOf, {-8, -6}}, {"vx", outwardVx, {1, 3}}}},
        {"boss heal", 104, 1, false, {204, -1, -1}, {6, 6}, {12, 12}, 0, false,
         {{"dx", dxOf, {-29, 29}}, {"dy", dyOf, {-9, 9}}, {"vy", vyOf, {-6, -5}}, {"life", lifeOf, {8, 10}}}},
        {"bubbles", 101, 0, false, {204, -1, -1}, {4, 4}, {12, 12}, 0, false,
         {{"dx", dxOf, {-19, 19}}, {"dy", dyOf, {-9, 9}}, {"vy", vyOf, {-6, -5}}, {"life", lifeOf, {8, 10}}}},
        {"marker", 102, 0, false, {207, 78, -1}, {0, 0}, {30, 30}, 0, false, {}, Form::OnTarget},
        {"boss flash", 103, 0, false, {210, -1, -1}, {0, 0}, {20, 20}},
        {"caught", 126, 3, false, {302, 192, 303}, {0, 0}, {40, 40}},
        {"missed", 128, 3, false, {302, -1, -1}, {0, 0}, {10, 15}},
        {"tower sparks", 130, 0, false, {307, -1, -1}, {20, 20}, {0, 0}, 0, false,
         {{"x from the tower", xOf, {-14, 14}},
          {"y from the tower", yOf, {-29, 10}},
          {"vy", vyOf, {-4, -4}},
          {"frame", lookOf, {0, 11}}},
         Form::OnTarget},
        {"tower sparks, low graphics", 130, 0, true, {307, -1, -1}, {10, 10}, {0, 0}, 0, false, {}, Form::OnTarget},
    };
    for (const BuildCase& c : cases) checkBuilds(c, owner);
}

TEST_F(BossBursts, BossDebrisAndBubblesStandNearTheTopOfTheScreen) {
    const struct {
        int32_t type, sub, x;
    } cases[] = {{104, 0, 340}, {104, 2, 500}, {105, 0, 340}, {105, -1, 500}};
    for (const auto& c : cases) {
        // The point passed in, (7, 9), must leave no trace in the result.
        Effect_End e(c.type, c.sub, 7, 9, 0, nullptr);
        EXPECT_EQ(e.x, c.x) << c.type << " " << c.sub;
        EXPECT_EQ(e.y, 40);
    }
}

TEST_F(BossBursts, TheMarkerSitsBesideItsTargetOrStaysWithoutOne) {
    Effect_End right(102, 0, 10, 20, kTargetId, MainObject::kMonster, 0, nullptr, 0);
    // The two sides mirror each other 6 pixels from the target's x of 150: sub 0 gives 156 and sub
    // 1 gives 144.
    EXPECT_EQ(right.x, 156);
    EXPECT_EQ(right.y, 104);
    Effect_End left(102, 1, 10, 20, kTargetId, MainObject::kMonster, 0, nullptr, 0);
    EXPECT_EQ(left.x, 144);
    Effect_End alone(102, 0, 10, 20, 0, nullptr);
    EXPECT_EQ(alone.x, 10);
    EXPECT_EQ(alone.y, 20);
    Effect_End flash(103, 0, 10, 20, 0, nullptr);
    // Twenty entries, one for each tick of the life of 20 in the flash's row.
    EXPECT_EQ(flash.arrFrame, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0}));
}

TEST_F(BossBursts, BouncingBallsKeepHundredthsAndTheirLook) {
    // The look is the remainder of sub by 10 and keeps its sign: 23 gives 3, 15 gives 5 and -7
    // stays -7.
    const struct {
        int32_t type, sub, look;
        Span side, up;
    } cases[] = {{126, 23, 3, {100, 299}, {-699, -600}}, {126, -7, -7, {100, 299}, {-699, -600}},
                 {128, 15, 5, {200, 499}, {-599, -400}}};
    for (const auto& c : cases) {
        Seen side, up;
        for (int run = 0; run < 1000; ++run) {
            Effect_End e(c.type, c.sub, 3, 4, 0, nullptr);
            ASSERT_EQ(e.frame, c.look);
            // Positions are held in hundredths, so the point (3, 4) becomes (300, 400), and an
            // upward speed of -699 to -600 is 6 to 7 pixels.
            ASSERT_EQ(e.x, 300);
            ASSERT_EQ(e.y, 400);
            ASSERT_EQ(e.speed, 50);
            // Only the size is collected, so either sideways direction passes.
            side.add(std::abs(e.vx));
            up.add(e.vy);
        }
        expectSpan(side, c.side, "sideways");
        expectSpan(up, c.up, "upward");
    }
}

TEST_F(BossBursts, TheThrowArcsToHalfItsFlightAndTheThrowerTurnsToIt) {
    target->x = 190;
    Effect_End e(127, 12, 100, 100, kTargetId, MainObject::kMonster, 0, owner, 0);
    EXPECT_EQ(e.frame, 2);
    EXPECT_EQ(owner->frame, 33);
    EXPECT_EQ(owner->face, 2);
    EXPECT_EQ(e.dir, 2);
    // The throw leaves 10 pixels to the side the target is on and 14 above the thrower's 100.
    EXPECT_EQ(e.x, 110);
    EXPECT_EQ(e.y, 86);
    EXPECT_EQ(e.timeLive, 10);
    // Heights climb by 3 up to index 5, half of the ten ticks, reaching 18, then drop by 3 to end
    // at 6.
    EXPECT_EQ(e.arrHeight, (std::vector<int32_t>{3, 6, 9, 12, 15, 18, 15, 12, 9, 6}));

    target->x = 115;
    target->y = 96;
    // The target is now 5 pixels past the starting x of 110, so the flight shrinks to one tick and
    // the arc to its first height.
    Effect_End close(127, 0, 100, 100, kTargetId, MainObject::kMonster, 0, owner, 0);
    EXPECT_EQ(close.timeLive, 1);
    EXPECT_EQ(close.arrHeight, std::vector<int32_t>{3});

    target->x = 20;
    // The argument after kMonster is 2 here and 0 in the first throw, the reverse of the dir each
    // ends with, so the side comes from where the target stands.
    Effect_End back(127, 0, 100, 100, kTargetId, MainObject::kMonster, 2, owner, 0);
    EXPECT_EQ(back.dir, 0);
    EXPECT_EQ(owner->face, 0);
    EXPECT_EQ(back.x, 90);

    Effect_End alone(127, 0, 100, 100, kTargetId, MainObject::kMonster, 2, nullptr, 0);
    // The 10 pixels toward the target still apply without a thrower, but the lift of 14 does not:
    // y stays 100.
    EXPECT_EQ(alone.x, 90) << "without a thrower it leaves from its own point";
    EXPECT_EQ(alone.y, 100);
    EXPECT_EQ(alone.arrHeight.size(), size_t(alone.timeLive));
}

}  // namespace
