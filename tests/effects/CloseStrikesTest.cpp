// The close-range boss strikes, traced tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/SkillHarness.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Runs each boss strike to a chosen tick and checks what it has done to the caster or spawned by
// then. Running n ticks covers 0 to n - 1, so the `step` that follows is tick n; several tests use
// this to look just before and just after an event. `step` only updates, and the beam test paints
// by itself once the beam stands still. `count` tells how many spawned effects have a given type,
// which is how impacts are recognised.
class CloseStrikes : public SkillHarness {
protected:
    void step(Effect_Skill& e) {
        frame();
        e.update();
    }
    static int32_t count(int32_t type) {
        const auto types = spawned();
        return static_cast<int32_t>(std::count(types.begin(), types.end(), type));
    }
};

// The landing point depends on the side: from x 60, a target at 140 gives 140 - 48 = 92, while one
// at 0 gives 0 + 48 = 48. The caster also takes the target's y.
TEST_F(CloseStrikes, TheJumpLandsFortyEightPixelsShortOfTheTargetOnItsNearSide) {
    const struct {
        int32_t type;
        int32_t targetX, targetY;
        bool targetThere;
        int32_t landX, landY;
    } cases[] = {
        {25, 140, 170, true, 92, 170},  // target to the right
        {25, 0, 150, true, 48, 150},    // to the left
        {235, 3060, 120, true, 3012, 120},
        {25, 140, 150, false, 60, 150},  // gone by tick 9: no jump
    };
    for (const auto& c : cases) {
        SetUp();
        target->x = c.targetX;
        target->y = c.targetY;
        auto e = make(c.type);
        run(*e, 9, false);
        // Removed after ticks 0 to 8 and before the jump on tick 9, so the strike has to look at
        // the target again when it jumps.
        if (!c.targetThere) target->removed = true;
        step(*e);
        EXPECT_EQ(attacker->x, c.landX) << c.targetX;
        EXPECT_EQ(attacker->y, c.landY) << c.targetX;
        if (c.type != 235) continue;
        // The streak runs the whole 2952-pixel jump in tenths of a pixel.
        ASSERT_EQ(e->vecPoint.size(), 1);
        const Point& s = *e->vecPoint.elementAt(0);
        EXPECT_GT(s.life, 1);
        // The jump goes from 60 to 3012, 2952 pixels or 29520 tenths. Speed times life may miss
        // that by 5 percent, since both are whole numbers.
        EXPECT_NEAR(static_cast<double>(s.vx) * s.life, 29520.0, 29520.0 * 0.05);
    }
}

// A lone target takes all three type 63 effects and one of type 108. With two targets there is one
// of each type per target.
TEST_F(CloseStrikes, TheJumpStrikesEachTargetOfSeveralOrTheFirstThreeTimes) {
    auto one = make(25);
    run(*one, 16, false);
    EXPECT_EQ(count(63), 3);
    EXPECT_EQ(count(108), 1);

    SetUp();
    auto second = onStage(kTargetId + 1, 150, 150);
    Effect_Skill::Results results = hitOnTarget();
    results.addElement(std::make_shared<Object_Effect_Skill>(second->id, MainObject::kMonster));
    Effect_Skill several(25, 1, attacker, results);
    run(several, 16, false);
    EXPECT_EQ(count(63), 2);
    EXPECT_EQ(count(108), 2);
}

TEST_F(CloseStrikes, TheDashPushesTheCasterOnlyOnTicksFourToTen) {
    auto e = make(174);
    for (int32_t t = 0; t < e->timeLive; ++t) {
        // A value the strike never sets, so an old speed left in place would show. Expecting 0
        // outside ticks 4 to 10 means the strike writes the field on every tick, its end tick
        // included.
        attacker->forcedVx = 99;
        step(*e);
        const int32_t expected = t >= 4 && t <= 10 ? e->speed : 0;
        EXPECT_EQ(attacker->forcedVx, expected) << t;
    }
    attacker->forcedVx = 5;
    step(*e);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(attacker->forcedVx, 0);
}

TEST_F(CloseStrikes, StrikesLandOnTheirTicks) {
    // 168 strikes every fourth tick from tick 0; its end tick strikes no more.
    auto slash = make(168);
    std::vector<int32_t> struck;
    for (int32_t t = 0; t < 20 && !slash->wantDestroy; ++t) {
        // A strike is recognised by the effect list growing during the step.
        const int32_t before = GameScreen::vecEffect.size();
        step(*slash);
        if (GameScreen::vecEffect.size() > before) struck.push_back(t);
    }
    EXPECT_EQ(struck, (std::vector<int32_t>{0, 4, 8, 12}));

    // 23 with an end tick of 0 ends on its first call with its impacts.
    SetUp();
    auto late = make(23);
    late->timeLive = 0;
    step(*late);
    EXPECT_TRUE(late->wantDestroy);
    EXPECT_EQ(count(4), 1);

    // The stomp sinks the caster by 4 on tick 16.
    SetUp();
    auto stomp = make(20);
    run(*stomp, 16, false);
    EXPECT_EQ(attacker->y, 150);
    step(*stomp);
    EXPECT_EQ(attacker->y, 154);
    EXPECT_EQ(count(59), 1);
}

// The second round puts the target at x 10, left of the caster, so the beam has to grow the other
// way.
TEST_F(CloseStrikes, TheBeamGrowsFromTheCastersXUntilTickEightInThreeBars) {
    for (bool right : {true, false}) {
        SetUp();
        if (!right) target->x = 10;
        auto e = make(40);
        EXPECT_EQ(e->xBegin, attacker->x);
        std::vector<int32_t> xs;
        for (int32_t t = 0; t <= 10; ++t) {
            step(*e);
            xs.push_back(e->x);
        }
        // Tick 8 still takes its step, then the head stands.
        EXPECT_NE(xs[8], xs[7]);
        EXPECT_EQ(xs[9], xs[8]);
        EXPECT_EQ(xs[10], xs[8]);
        reset();
        e->paint(g);
        // Halfway between the caster and the head, so the column read is inside the beam whichever
        // way it points. The outer colour runs from 3 rows above `y` to 2 below, six rows in all,
        // and the row after that is still background.
        const int32_t mid = (e->x + e->xBegin) / 2;
        EXPECT_TRUE(closeTo(at(mid, e->y - 3), 0xF37A18)) << right;
        EXPECT_TRUE(closeTo(at(mid, e->y - 2), 0xF3EB0B)) << right;
        EXPECT_TRUE(closeTo(at(mid, e->y - 1), 0xFFFFFF)) << right;
        EXPECT_TRUE(closeTo(at(mid, e->y + 2), 0xF37A18)) << right;
        EXPECT_EQ(at(mid, e->y + 3), kBackground) << right;
    }
}

// The slash holds on to its target as soon as it flies and leaves a single type 1 effect by its
// end. The wave's poses are stored after each step, so `poses[t]` is the pose tick t leaves: none
// until tick 10, then 0, 1 from tick 14 at the latest, and 2 by tick 30.
TEST_F(CloseStrikes, FlyingSlashesHitTheirOwnTargetsAndTheWaveSetsItsPoses) {
    auto e = make(173);
    run(*e, 3, false);
    ASSERT_EQ(e->vecPoint.size(), 1);
    EXPECT_EQ(e->vecPoint.elementAt(0)->attached, target);
    run(*e, 100, false);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(count(1), 1);

    SetUp();
    auto wave = make(178);
    std::vector<int32_t> poses;
    for (int32_t t = 0; t <= 35; ++t) {
        step(*wave);
        poses.push_back(wave->frame);
    }
    EXPECT_EQ(poses[9], -1);
    EXPECT_EQ(poses[10], 0);
    EXPECT_EQ(poses[14], 1);
    EXPECT_EQ(poses[30], 2);
    EXPECT_EQ(poses[35], 2);
    EXPECT_EQ(count(62), 4);
}

}  // namespace
