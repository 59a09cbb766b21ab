// The leaping and vanishing boss strikes traced tick by tick: the hits
// they land, how they lift, hide and move their caster, and when they end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/SkillHarness.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

using Ends = std::vector<std::pair<int32_t, int32_t>>;

// Runs each strike to its end with a fixed end tick and compares what it did, tick by tick. One
// helper records the end effects and the last tick, the other samples a value of the caster after
// every update. In both, the loop index is the tick number, which is how expected lists and
// indexes such as xs[8] line up. The caster starts at x 60, y 150, and many tests check that it is
// brought back or left in a known state.
class LeapStrikes : public SkillHarness {
protected:
    std::shared_ptr<Effect_Skill> make(int32_t type, int32_t endTick) {
        auto e = SkillHarness::make(type);
        // Replaces the end tick set during construction, so it has to happen before the first
        // update.
        e->timeLive = endTick;
        return e;
    }

    // The end effects by tick, and the tick it ended on.
    std::pair<Ends, int32_t> trace(Effect_Skill& e, int32_t limit = 80) {
        Ends ends;
        size_t seen = 0;
        int32_t last = -1;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            e.paint(g);
            const auto types = spawned();
            // The list of spawned types keeps growing, so seen marks how much was already recorded
            // and each effect is filed once, under the tick that made it.
            for (; seen < types.size(); ++seen) ends.emplace_back(i, types[seen]);
            last = i;
        }
        return {ends, last};
    }

    // A value of the caster after each update, until it ends.
    template <typename F>
    std::vector<int32_t> casterAfterEach(Effect_Skill& e, F&& read) {
        std::vector<int32_t> out;
        // The cap of 80 stops a strike that never ends; the result is then simply 80 entries long.
        while (!e.wantDestroy && out.size() < 80) {
            frame();
            e.update();
            out.push_back(read(*attacker));
        }
        return out;
    }
};

TEST_F(LeapStrikes, EachStrikeLandsItsHitsOnItsTicksAndEndsByItsRule) {
    struct Case {
        int32_t type;
        int32_t endTick;
        Ends ends;
        int32_t lastTick;
    };
    // Each pair is a tick and an end effect type, in the order they were made. Most strikes end on
    // their end tick, but 100 and 101 run one tick more, 12 giving 13, and 103 waits for its
    // particles, 14 giving 17.
    const Case cases[] = {
        {93, 34, {{12, 1}, {20, 1}}, 34},
        {94, 10, {{2, 1}, {6, 1}}, 10},
        {98, 16, {{13, 1}, {13, 9}}, 16},
        {22, 16, {{13, 1}, {13, 9}, {13, 45}}, 16},
        {100, 12, {{6, 1}, {6, 90}}, 13},
        {101, 27, {{8, 1}, {13, 1}}, 28},
        {103, 14, {}, 17},
        {116, 32, {{12, 25}, {15, 30}, {27, 25}}, 32},
        {117, 32, {{16, 25}, {18, 30}, {26, 25}}, 32},
        // An end tick of 0: the leaps end at once, the jumps run tick 0 first.
        {93, 0, {}, 0},
        {98, 0, {}, 0},
        {117, 0, {}, 0},
        {100, 0, {}, 1},
        {101, 0, {}, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type, c.endTick);
        const auto [ends, last] = trace(*e);
        const auto what = std::to_string(c.type) + " ending at " + std::to_string(c.endTick);
        EXPECT_EQ(ends, c.ends) << what;
        EXPECT_EQ(last, c.lastTick) << what;
    }
}

TEST_F(LeapStrikes, AnEndTickOfZeroLeavesALeapersCasterWhereItStood) {
    for (int32_t type : {93, 98, 117}) {
        SetUp();
        auto e = make(type, 0);
        trace(*e);
        EXPECT_EQ(attacker->x, 60) << type;
        EXPECT_EQ(attacker->dy, 0) << type;
    }
}

TEST_F(LeapStrikes, TheHighLeapRisesHoldsAndLandsOnTheTargetPoint) {
    auto e = make(98, 16);
    const auto heights = casterAfterEach(*e, [](const MainObject& a) { return a.dy; });
    // It climbs 70 a tick and is held at 330, where a fifth full step would reach 350. It stays
    // there through tick 10, then falls 110 a tick and touches down on 13, the tick of its hits in
    // the table above.
    EXPECT_EQ(heights, (std::vector<int32_t>{0, 70, 140, 210, 280, 330, 330, 330, 330, 330, 330, 220, 110, 0, 0, 0, 0}));
    EXPECT_EQ(attacker->x, e->toX);
    EXPECT_EQ(attacker->toX, e->x);
}

TEST_F(LeapStrikes, TheVanishingStrikeHidesTwiceAndComesBackToItsStart) {
    auto e = make(93, 34);
    std::vector<int32_t> xs;
    const auto hidden = casterAfterEach(*e, [&xs](const MainObject& a) {
        // Collected in the same callback as the hidden flag, so both lists share one tick index.
        xs.push_back(a.x);
        return a.hidden ? 1 : 0;
    });
    for (int32_t t = 0; t < 34; ++t) {
        EXPECT_EQ(hidden[t], (t >= 3 && t <= 11) || (t >= 26 && t <= 30)) << t;
    }
    // Facing right it stands 20 pixels short of the target, then goes home.
    EXPECT_EQ(xs[8], e->toX - 20);
    // Tick 30 is the last hidden one, so the caster is already home when it becomes visible.
    EXPECT_EQ(xs[30], e->x);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(LeapStrikes, TheTeleportEndsOnlyOnceItsParticlesAreGone) {
    struct Case {
        int32_t endTick;
        int32_t lastTick;
    };
    // One group of particles is gone by tick 9 and a later one by 17. End ticks 5 and 8 therefore
    // wait until 9, and 13 waits until 17, while 9 and 12 fall where nothing is left to wait for.
    for (const auto& c : {Case{5, 9}, Case{8, 9}, Case{9, 9}, Case{12, 12}, Case{13, 17}}) {
        SetUp();
        auto e = make(103, c.endTick);
        EXPECT_EQ(trace(*e).second, c.lastTick) << c.endTick;
        EXPECT_EQ(attacker->dy, 0) << c.endTick;
        // The target is left up in the air it was thrown to.
        if (c.endTick >= 11) {
            EXPECT_EQ(target->dy, 60) << c.endTick;
        }
    }
}

TEST_F(LeapStrikes, TheFlickerBringsItsCasterBackVisibleToWhereItStood) {
    auto e = make(104, 30);
    trace(*e);
    EXPECT_EQ(attacker->x, 60);
    EXPECT_EQ(attacker->y, 150);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(e->vecPoint.size(), 0);
}

TEST_F(LeapStrikes, TheSwingHitsOnlyThroughItsFirstBladeEveryFourthTick) {
    // Puts the target on the caster, within reach of the blade.
    target->x = attacker->x;
    auto e = make(108, 24);
    const auto [ends, last] = trace(*e);
    // The end tick itself still hits: 24 is a multiple of 4, which makes seven hits.
    EXPECT_EQ(ends, (Ends{{0, 1}, {4, 1}, {8, 1}, {12, 1}, {16, 1}, {20, 1}, {24, 1}}));
    EXPECT_TRUE(attacker->showLeg);
    SetUp();
    target->x = attacker->x;
    auto bare = make(108, 24);
    // Without blades the same swing over the same target must hit nothing.
    bare->vecPoint.removeAllElements();
    EXPECT_TRUE(trace(*bare).first.empty());
}

TEST_F(LeapStrikes, ABladeWithNoPaceIsNotDrawn) {
    effecttest::putStrip(0, 40, 40, 8);
    auto e = make(108, 24);
    // A blade's pace is kept in side, and it is zeroed on all of them before the first update.
    for (const auto& p : e->vecPoint.list) p->side = 0;
    frame();
    e->update();
    reset();
    e->paint(g);
    EXPECT_TRUE(blank());
}

TEST_F(LeapStrikes, TheBackwardDashTurnsTheCasterAndLeavesItStill) {
    auto e = make(101, 27);
    // Starts facing right, so that facing left at the end proves a turn, and the speed of -20 is a
    // dash away from that first facing.
    attacker->face = MainObject::kFaceRight;
    trace(*e);
    EXPECT_EQ(attacker->face, MainObject::kFaceLeft);
    EXPECT_EQ(e->vx, -20);
    EXPECT_EQ(attacker->dy, 0);
    EXPECT_EQ(attacker->forcedVx, 0);
    EXPECT_EQ(attacker->toX, e->x);
}

}  // namespace
