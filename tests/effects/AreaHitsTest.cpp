// Morvath's area blow, diving pass and rolling ball traced tick by tick:
// whom each blow lands on, the diver's passes, the hidden caster, the
// ball's blasts and when each one ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/Plash.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class AreaHits : public SkillHarness {};

TEST_F(AreaHits, EachAttackLandsOnItsTicksAndEndsByItsRule) {
    struct Case {
        int32_t type;
        int32_t targetX;
        bool second;
        Trace trace;
    };
    // The diver flies 10 a tick: 80 pixels (79 by the game's square root) is
    // a 7-tick pass onto the target, then a one-tick pass back through it
    // from where the first one ended; from 180 the first pass turns short of
    // it; from 440 the second runs out before it too.
    const Case cases[] = {
        {118, 140, false, {"6:8/0", "end:8"}},
        {118, 140, true, {"6:8/0", "6:8/0", "end:8"}},
        {120, 140, false, {"12:8/0", "12:59/0", "13:62/0", "15:59/0", "18:59/0", "21:59/0", "end:23"}},
        {119, 140, false, {"8:8/0", "10:8/0", "end:36"}},
        {119, 240, false, {"19:8/0", "end:47"}},
        {119, 500, false, {"end:47"}},
    };
    for (const auto& c : cases) {
        SetUp();
        target->x = c.targetX;
        if (c.second) onStage(kThirdId, 170, 150);
        auto e = make(c.type, c.second ? resultsOn({kTargetId, kThirdId}) : hitOnTarget());
        EXPECT_EQ(traceEnds(*e), c.trace) << c.type << " at " << c.targetX;
    }
}

TEST_F(AreaHits, TheDiverHidesItsCasterAndHoldsItsPoseUntilItComesHome) {
    attacker->splash = std::make_shared<Plash>();
    auto e = make(119);
    std::vector<bool> hidden;
    std::vector<int32_t> modes;
    while (!e->wantDestroy && hidden.size() < 80) {
        frame();
        e->update();
        hidden.push_back(attacker->hidden);
        modes.push_back(attacker->splash->playMode);
    }
    ASSERT_EQ(hidden.size(), 37u);
    for (size_t t = 0; t < hidden.size(); ++t) {
        const bool away = t >= 2 && t < 35;
        EXPECT_EQ(hidden[t], away) << t;
        EXPECT_EQ(modes[t], away ? Plash::kHold : Plash::kStep) << t;
    }
}

TEST_F(AreaHits, TheSecondPassTurnsBackAndStartsWhereTheFirstEnded) {
    target->x = 240;
    auto e = make(119);
    runTo(*e, 8);
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto first = e->vecPoint.elementAt(0);
    EXPECT_EQ(first->type, MainObject::kFaceRight);
    frame();
    e->update();
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto second = e->vecPoint.elementAt(0);
    EXPECT_EQ(second->value, 1);
    EXPECT_EQ(second->type, MainObject::kFaceLeft);
    EXPECT_EQ(second->x, first->x);
    EXPECT_EQ(second->stage, target->x);
}

TEST_F(AreaHits, ADiveCutShortByALostTargetGivesTheCasterBackAtOnce) {
    attacker->splash = std::make_shared<Plash>();
    auto e = make(119);
    runTo(*e, 5);
    ASSERT_TRUE(attacker->hidden);
    target->removed = true;
    run(*e, 1);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->splash->playMode, Plash::kStep);
}

TEST_F(AreaHits, TheAreaBlowsMarksShowOnlyWithSeveralTargets) {
    effecttest::putStrip(0, 60, 60, 4);
    onStage(kThirdId, 170, 150);
    auto many = make(118, resultsOn({kTargetId, kThirdId}));
    ASSERT_EQ(many->vecPoint.size(), 2);
    runTo(*many, 3);
    reset();
    many->paint(g);
    EXPECT_TRUE(drawnNear(target->x, target->y - target->hone / 2, 2));
    EXPECT_FALSE(drawnNear(many->x, many->y, 2));
    SetUp();
    effecttest::putStrip(0, 60, 60, 4);
    auto one = make(118);
    runTo(*one, 3);
    reset();
    one->paint(g);
    EXPECT_TRUE(drawnNear(one->x, one->y, 2));
}

TEST_F(AreaHits, TheThrustWithoutItsPoseRowsDrawsNoPoseAndStillRollsItsBall) {
    effecttest::putStrip(0, 60, 60, 3);
    effecttest::putStrip(1, 40, 40, 3);
    auto e = make(120);
    e->offsetTable3.clear();
    for (int32_t t = 0; t <= 13; ++t) {
        runTo(*e, t);
        reset();
        e->paint(g);
        EXPECT_TRUE(blank()) << t;
    }
    EXPECT_EQ(e->vecPoint.size(), 1);
    run(*e, 40);
    EXPECT_TRUE(e->wantDestroy);
}

}  // namespace
