// The timed base: straight flights, the homing step, the knock-back on a
// hit object and the frame tables.
#include <gtest/gtest.h>

#include <climits>

#include "effects/EffectHarness.h"
#include "effects/MainEffect.h"
#include "maps/LoadMap.h"
#include "world/Point_Focus.h"

using effecttest::EffectHarness;

namespace {

class TimedBase : public EffectHarness {};

struct FlightCase {
    const char* name;
    int32_t speed, dx, dy;
    int32_t ticks, vx, vy;
};

// The numbers follow from whole division. For (100, 0) at speed 7, dy becomes 1, the root of 10001
// is 100, 100 / 7 gives 14 ticks, and then 100 / 14 gives vx 7 and 1 / 14 gives vy 0. The last
// case expects 46340, the whole root of the largest 32-bit value, where the true distance would be
// about 84852.
TEST_F(TimedBase, AStraightFlightStepsTowardItsPoint) {
    const FlightCase cases[] = {
        {"no distance counts as one each way", 2, 0, 0, 1, 1, 1},
        {"dy zero counts as one", 7, 100, 0, 14, 7, 0},
        {"a speed of zero counts as one", 0, 30, 40, 49, 0, 0},
        {"a negative speed counts as one", -5, 30, 40, 49, 0, 0},
        {"far points square without wrapping", 1, 60000, 60000, 46340, 1, 1},
    };
    // The root is the quick integer one: 2500 gives 49.
    for (const FlightCase& c : cases) {
        MainEffect e;
        e.speed = c.speed;
        e.create_Speed(c.dx, c.dy, nullptr);
        EXPECT_EQ(e.timeLive, c.ticks) << c.name;
        EXPECT_EQ(e.vx, c.vx) << c.name;
        EXPECT_EQ(e.vy, c.vy) << c.name;
    }
}

TEST_F(TimedBase, AFlightIntoAPointLeavesTheEffectAlone) {
    MainEffect e;
    e.speed = 10;
    e.x = 5;
    e.y = 6;
    e.toX = 105;
    e.toY = 6;
    Point_Focus bolt;
    // With a Point_Focus given, the flight is written to it: 100 px at speed 10 makes 10 steps of
    // 10. The effect lends its position and target point, but its own timeLive stays 0.
    EXPECT_EQ(e.create_Speed(100, 0, &bolt), &bolt);
    EXPECT_EQ(e.timeLive, 0);
    EXPECT_EQ(bolt.x, 5);
    EXPECT_EQ(bolt.targetX, 105);
    EXPECT_EQ(bolt.steps, 10);
    EXPECT_EQ(bolt.vx, 10);
    // The trailing numbers take the place of the effect's own points: the second becomes the
    // bolt's y and the fourth its targetY.
    EXPECT_EQ(e.create_Speed(10, 0, &bolt, 1, 2, 3, 4), &bolt);
    EXPECT_EQ(bolt.y, 2);
    EXPECT_EQ(bolt.targetY, 4);
}

// Counts the calls that end the homing.
struct Homing : MainEffect {
    int stops = 0;
    // The base version is not called, so a stop is only counted and the same effect can be stepped
    // again.
    void stopUpdateNormal() override { stops += 1; }
};

TEST_F(TimedBase, HomingEndsWithinItsRadiusAfterItsTicksOrWithoutTarget) {
    auto target = onStage(2, 103, 103, 0);
    Homing e;
    e.speed = 4096;
    e.x = 100;
    e.y = 100;
    e.timeLive = 50;
    EXPECT_TRUE(e.updateAngleNormal(target, 0)) << "3 px away with a 4 px radius";
    EXPECT_TRUE(e.updateAngleNormal(nullptr, 0));
    // At 300 the target is far outside the radius, so the third stop can only come from
    // countHoming standing at timeLive, 50 against 50.
    target->x = 300;
    e.countHoming = 50;
    EXPECT_TRUE(e.updateAngleNormal(target, 0)) << "past its ticks";
    EXPECT_EQ(e.stops, 3);
}

TEST_F(TimedBase, ATargetCloseBehindDoesNotTurnTheHeading) {
    // The target stands on the left while the heading starts at 0. At 50 px the heading is kept;
    // at 70 px it turns by 15 degrees, and 0 - 15 wraps to 345.
    struct Case {
        int32_t distance;
        int32_t heading;
    } cases[] = {{50, 0}, {70, 345}};
    for (const Case& c : cases) {
        auto target = onStage(2, 1000 - c.distance, 1000, 0);
        Homing e;
        e.speed = 4096;
        e.x = 1000;
        e.y = 1000;
        e.timeLive = 10;
        EXPECT_FALSE(e.updateAngleNormal(target, 0));
        EXPECT_EQ(e.angle, c.heading) << c.distance;
        EXPECT_EQ(e.speedHoming, 2048);
        GameScreen::vecObject.removeAllElements();
    }
}

struct HitCase {
    const char* name;
    int32_t kind;
    int8_t dir;
    int8_t mapType;
    int32_t action;
    int32_t push, height, actionAfter;
};

TEST_F(TimedBase, AHitPushesLiftsAndHurtsALivingTarget) {
    const HitCase cases[] = {
        {"kind 1 from the right", 1, 0, 0, MainObject::kStand, -4, 16, 3},
        {"kind 2 from the left", 2, 2, 0, MainObject::kStand, 6, 20, 3},
        {"kind 0 lifts only", 0, 2, 0, MainObject::kStand, 0, 12, 3},
        {"no push at sea", 1, 0, 4, MainObject::kStand, 0, 16, 3},
        {"the dead are left lying", 1, 0, 0, MainObject::kDead, 0, 0, MainObject::kDead},
    };
    for (const HitCase& c : cases) {
        auto target = onStage(2, 100, 100);
        target->action = c.action;
        // The map type is static and outlives a case, so each case sets it; otherwise the sea's 4
        // would still hold for the dead target.
        LoadMap::mapType = c.mapType;
        MainEffect e;
        e.dir = c.dir;
        e.setAva(c.kind, target);
        EXPECT_EQ(target->pushX, c.push) << c.name;
        EXPECT_EQ(target->dy, c.height) << c.name;
        EXPECT_EQ(target->action, c.actionAfter) << c.name;
        GameScreen::vecObject.removeAllElements();
    }
    MainEffect e;
    // There is nothing to compare here: the call has to return without touching the missing
    // target.
    e.setAva(1, nullptr);
}

TEST_F(TimedBase, FrameByAngleAndFacing) {
    MainEffect e;
    // Frame 12 reaches to both sides of heading 0, up to 15 and from 346 on. One degree further
    // gives 11 on one side and 13 on the other.
    EXPECT_EQ(e.setFrameAngle(15), 12);
    EXPECT_EQ(e.setFrameAngle(16), 11);
    EXPECT_EQ(e.setFrameAngle(345), 13);
    EXPECT_EQ(e.setFrameAngle(346), 12);
    EXPECT_EQ(e.tickPerFrame, 1);
    EXPECT_EQ(e.tick, 0);
    EXPECT_EQ(e.dir, 0);
    e.toX = 10;
    e.setAngle();
    EXPECT_EQ(e.dir, 2);
    // With x equal to toX the facing falls back to 0, so 2 needs a toX greater than x.
    e.x = 10;
    e.setAngle();
    EXPECT_EQ(e.dir, 0);
}

}  // namespace
