// The arcing bolts, the travelling spiral and the trail shots, traced tick
// by tick.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Pins the ticks on which bolts, a spiral and trail shots strike, and where they are at that
// moment. Most tests build an effect, run it to a chosen tick and read its points or offsets;
// traceEnds lists the end effects it makes as tick:type/sub, closing with the tick it ended on. A
// trace consumes the effect, so tests that need both a position and a trace set the stage up again
// and build a second one.
class BoltsAndSpiral : public SkillHarness {};

TEST_F(BoltsAndSpiral, AnArcingBoltPassesJustAboveItsTargetOnItsHitTick) {
    const struct {
        int32_t type;
        std::vector<std::string> trace;
        int32_t hitTick;
    } cases[] = {
        {179, {"14:1/0", "end:26"}, 14},
        {241, {"14:1/0", "end:26"}, 14},
        {204, {"20:123/0", "end:30"}, 20},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        runTo(*e, c.hitTick);
        // Guards the two elementAt(0) reads below; a bolt already gone by its hit tick fails here.
        ASSERT_EQ(e->vecPoint.size(), 1) << c.type;
        EXPECT_EQ(e->vecPoint.elementAt(0)->x, target->x) << c.type;
        EXPECT_EQ(e->vecPoint.elementAt(0)->y, 130 - 10) << c.type;
        SetUp();
        auto again = make(c.type);
        EXPECT_EQ(traceEnds(*again), c.trace) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
    }
}

TEST_F(BoltsAndSpiral, ABoltWhoseTargetIsGoneOnItsHitTickStrikesNothing) {
    auto e = make(179);
    runTo(*e, 13);
    target->removed = true;
    // traceEnds counts from its own first tick. Ticks 0 to 13 have already run, so its 0 is tick
    // 14 and its 12 is tick 26: the bolt lives out its full time but makes no end effect.
    EXPECT_EQ(traceEnds(*e), std::vector<std::string>{"end:12"});  // tick 26
}

TEST_F(BoltsAndSpiral, TheSpiralWidensEveryFourTicksAsItTurns) {
    // At these ticks the angle makes one offset exact: r x 1024 on the y
    // axis, (2r / 3) x 1024 on the x axis.
    const struct {
        // The angle goes back 30 degrees a tick: 30 at tick 11, 0 at 12, 270 at 15, 240 at 16 and
        // 180 at 18. The radius grows by 3 on ticks 12 and 16. Two thirds of it is a whole-number
        // division, so 35 gives 23.
        int32_t tick;
        int32_t xBegin;
        int32_t yBegin;
    } cases[] = {
        {11, 887 * (2 * 32 / 3), 512 * 32},   // r 32
        {12, 1024 * (2 * 35 / 3), 0},         // r 35
        {15, 0, -1024 * 35},                  // r 35
        {16, -512 * (2 * 38 / 3), -887 * 38}, // r 38
        {18, -1024 * (2 * 38 / 3), 0},        // r 38
    };
    auto e = make(205);
    std::map<int32_t, std::pair<int32_t, int32_t>> offsets;
    for (int32_t t = 0; t <= 18; ++t) {
        frame();
        e->update();
        offsets[t] = {e->xBegin, e->yBegin};
    }
    for (const auto& c : cases) {
        // Offsets are in 1024ths of a pixel, so 40 allows for rounding in the sine values and
        // stays under a twentieth of a pixel.
        EXPECT_NEAR(offsets[c.tick].first, c.xBegin, 40) << c.tick;
        EXPECT_NEAR(offsets[c.tick].second, c.yBegin, 40) << c.tick;
    }
    EXPECT_EQ(e->vx, 5);
    EXPECT_EQ(e->speed, 5);
}

TEST_F(BoltsAndSpiral, TrailShotsStrikeOnTheirTickEvenTheFirst) {
    effecttest::putStrip(128, 30, 30, 4);
    const struct {
        int32_t type;
        int32_t timeHit;
        int32_t timeLive;
        std::vector<std::string> trace;
        bool shownOnTickZero;
    } cases[] = {
        {206, 0, 10, {"0:1/0", "end:10"}, false},
        {207, 0, 10, {"0:1/0", "end:10"}, false},
        {207, 8, 10, {"8:1/0", "end:13"}, true},
        {208, 0, 0, {"0:25/4", "end:0"}, false},
        {208, 8, 8, {"8:25/4", "end:12"}, true},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        // Set before the first update, so that a timeHit of 0 can still fall on tick 0.
        e->timeHit = c.timeHit;
        e->timeLive = c.timeLive;
        EXPECT_EQ(traceEnds(*e), c.trace) << c.type << " " << c.timeHit;
        SetUp();
        auto first = make(c.type);
        first->timeHit = c.timeHit;
        first->timeLive = c.timeLive;
        frame();
        first->update();
        // With both times at 0, type 208 strikes and ends on its first tick, which leaves nothing
        // to paint.
        if (first->wantDestroy) continue;
        reset();
        first->paint(g);
        EXPECT_EQ(!blank(), c.shownOnTickZero) << c.type << " " << c.timeHit;
        EXPECT_EQ(first->vecPoint.size(), c.timeHit == 0 ? 0 : 1) << c.type;
    }
}

}  // namespace
