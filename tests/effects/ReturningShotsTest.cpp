// The returning blade, the beam shot and the two fans traced tick by tick:
// where each shot lands, the caster's held pose, the beam's bars and when
// each one ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/Plash.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class ReturningShots : public SkillHarness {};

TEST_F(ReturningShots, EachShotLandsOnItsTicksAndEndsByItsRule) {
    struct Case {
        int32_t type;
        int32_t endTick;
        Trace trace;
    };
    // The target stands 80 pixels ahead (79 by the game's square root): the
    // blade (12 a tick) takes 6 ticks each way, the fans' shots (14 a tick)
    // 5; the beam's 260 pixels at 20 a tick take 12.
    const Case cases[] = {
        {95, 3, {"7:1/0", "end:13"}},
        // A blade still out at its end tick comes back before the end.
        {95, 9, {"7:1/0", "end:13"}},
        {95, 20, {"7:1/0", "end:20"}},
        // An end tick below 2 ends before the throw.
        {95, 1, {"end:1"}},
        {97, 3, {"7:1/0", "end:7"}},
        {102, 3, {"7:1/0", "end:7"}},
        {97, 0, {"end:0"}},
        {96, 48, {"18:30/0", "30:48/1", "end:48"}},
        // The 12-tick shot still flies past an early end tick.
        {96, 29, {"18:30/0", "30:48/1", "end:40"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = endingAt(c.type, c.endTick);
        EXPECT_EQ(traceEnds(*e), c.trace) << c.type << " ending at " << c.endTick;
    }
}

TEST_F(ReturningShots, TheBeamShotServesOneResultEverySecondTickFromTickThirty) {
    onStage(kThirdId, 170, 150);
    auto e = endingAt(96, 48, resultsOn({kTargetId, kGoneId, kThirdId}));
    EXPECT_EQ(traceEnds(*e), (Trace{"18:30/0", "30:48/1", "34:48/1", "end:48"}));
}

TEST_F(ReturningShots, TheBladeHoldsItsCastersPoseFromTheThrowUntilItsEnd) {
    attacker->splash = std::make_shared<Plash>();
    auto e = endingAt(95, 3);
    std::vector<int32_t> modes;
    while (!e->wantDestroy && modes.size() < 40) {
        frame();
        e->update();
        modes.push_back(attacker->splash->playMode);
    }
    ASSERT_EQ(modes.size(), 14u);
    for (size_t t = 0; t < modes.size(); ++t) {
        EXPECT_EQ(modes[t], t >= 2 && t < 13 ? Plash::kHold : Plash::kStep) << t;
    }
}

TEST_F(ReturningShots, ABladeCutShortByItsCastersDeathStillLetsItsPoseGo) {
    attacker->splash = std::make_shared<Plash>();
    auto e = endingAt(95, 3);
    runTo(*e, 4);
    ASSERT_EQ(attacker->splash->playMode, Plash::kHold);
    attacker->action = MainObject::kDead;
    run(*e, 1);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(attacker->splash->playMode, Plash::kStep);
}

TEST_F(ReturningShots, ABladeWithoutASplashOrCasterFliesAllTheSame) {
    auto e = endingAt(95, 3);
    EXPECT_EQ(traceEnds(*e), (Trace{"7:1/0", "end:13"}));
    SetUp();
    attacker->splash = std::make_shared<Plash>();
    auto orphan = endingAt(95, 3);
    orphan->attacker = nullptr;
    EXPECT_EQ(traceEnds(*orphan), (Trace{"7:1/0", "end:13"}));
    EXPECT_EQ(attacker->splash->playMode, Plash::kStep);
}

TEST_F(ReturningShots, TheBladeComesBackToWhereItWasThrownFrom) {
    auto e = endingAt(95, 3);
    runTo(*e, 7);
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto back = e->vecPoint.elementAt(0);
    EXPECT_EQ(back->value, 2);
    EXPECT_EQ(back->stage, attacker->x);
    EXPECT_EQ(e->toX, attacker->x);
    EXPECT_EQ(e->x, target->x);
}

TEST_F(ReturningShots, TheBeamRunsFromItsRootToTheShotInThreeBars) {
    auto e = endingAt(96, 48);
    runTo(*e, 29);
    ASSERT_EQ(e->vecPoint.size(), 1);
    reset();
    e->paint(g);
    const int32_t shotX = e->vecPoint.elementAt(0)->x;
    const int32_t midX = (e->xBegin + shotX) / 2;
    EXPECT_EQ(e->xBegin, attacker->x + 20);
    EXPECT_TRUE(closeTo(colourAt(midX, e->yBegin - 7), 0xF37A18));
    EXPECT_TRUE(closeTo(colourAt(midX, e->yBegin - 5), 0xF3EB0B));
    EXPECT_TRUE(closeTo(colourAt(midX, e->yBegin), 0xFDFDFD));
    EXPECT_EQ(colourAt(midX, e->yBegin + 7), kBackground);
    // Ten pixels stand behind the root once the shot has left.
    EXPECT_TRUE(closeTo(colourAt(e->xBegin - 9, e->yBegin), 0xFDFDFD));
    EXPECT_EQ(colourAt(e->xBegin - 11, e->yBegin), kBackground);
}

TEST_F(ReturningShots, TheTrailShowsOnlyWhereItsShotsWereLastTick) {
    onStage(kThirdId, 170, 120);
    auto e = endingAt(102, 3, resultsOn({kTargetId, kThirdId}));
    runTo(*e, 3);
    ASSERT_EQ(e->vecPoint.size(), 2);
    for (int32_t i = 0; i < 3; ++i) {
        std::vector<std::pair<int32_t, int32_t>> before;
        for (const auto& s : e->vecPoint.list) before.emplace_back(s->x, s->y);
        frame();
        e->update();
        ASSERT_EQ(e->vecPoint2.size(), static_cast<int32_t>(before.size()));
        for (size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(e->vecPoint2.elementAt(static_cast<int32_t>(k))->x, before[k].first);
        }
    }
}

}  // namespace
