// The vanishing, jump, riding, dash and pounce strikes, traced tick by
// tick: where the caster is, what it shows, and how the dash speeds up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/Plash.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Each test builds a strike through the harness and drives it with `step`, which moves to the next
// frame, updates and then paints, so the drawing code runs on every stepped tick too. Loops count
// ticks from 0, the first `step` being tick 0. The results are read from the effect's own fields
// and from those it writes on the shared caster, `attacker`. Tests that loop over cases call
// `SetUp` again for each one, because a strike moves or hides the caster and the next case needs
// it back at its start.
class ChargeStrikes : public SkillHarness {
protected:
    void step(Effect_Skill& e) {
        frame();
        e.update();
        e.paint(g);
    }
};

// A life of 14 leaves time for the return, so the caster ends at x 60. A life of 8 is over before
// tick 11, so it stays at 110. Either way it must be visible again afterwards.
TEST_F(ChargeStrikes, TheVanishingStrikeComesHomeOnElevenUnlessItEndsFirst) {
    const struct {
        int32_t timeLive;
        int32_t casterXAtEnd;
    } cases[] = {{14, 60}, {8, 110}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(199);
        e->timeLive = c.timeLive;
        std::vector<int32_t> hiddenTicks;
        // The limit of 50 keeps a strike that never ends from hanging the test.
        for (int32_t t = 0; !e->wantDestroy && t < 50; ++t) {
            step(*e);
            if (attacker->hidden) hiddenTicks.push_back(t);
            if (t == 2) {
                EXPECT_EQ(attacker->x, 110) << c.timeLive;
            }
        }
        EXPECT_EQ(attacker->x, c.casterXAtEnd) << c.timeLive;
        EXPECT_FALSE(attacker->hidden) << c.timeLive;
        // The starting x is kept even when the caster never goes back to it.
        EXPECT_EQ(e->xBegin, 60);
        if (c.timeLive == 14) {
            EXPECT_EQ(hiddenTicks, (std::vector<int32_t>{0, 1, 2, 3, 9, 10, 11, 12}));
        }
    }
}

TEST_F(ChargeStrikes, TheJumpStrikeStaysBesideItsTarget) {
    auto e = make(203);
    const auto trace = traceEnds(*e);
    EXPECT_EQ(trace, (std::vector<std::string>{"2:30/0", "14:123/0", "end:16"}));
    EXPECT_EQ(attacker->x, 110);
}

TEST_F(ChargeStrikes, TheRidingChargeCarriesItsCasterAndReleasesItsSplashAtTheEnd) {
    for (bool withSplash : {true, false}) {
        SetUp();
        if (withSplash) {
            attacker->splash = std::make_shared<Plash>();
            // Set to looping beforehand, so that the change to `kStep` on the end tick can only
            // come from the strike.
            attacker->splash->playMode = Plash::kLoop;
        }
        auto e = make(32);
        for (int32_t t = 0; t < e->timeLive; ++t) {
            step(*e);
            EXPECT_EQ(attacker->x, e->x) << t;
            EXPECT_EQ(attacker->dy, 4) << t;
            if (withSplash) {
                EXPECT_EQ(attacker->splash->playMode, Plash::kLoop) << t;
            }
        }
        step(*e);  // the end tick
        EXPECT_EQ(attacker->dy, 0);
        EXPECT_EQ(e->vx, 0);
        if (withSplash) {
            EXPECT_EQ(attacker->splash->playMode, Plash::kStep);
        }
        EXPECT_NEAR(attacker->x, target->x, 12);
        run(*e, 50);
        EXPECT_TRUE(e->wantDestroy);
    }
}

// The sign turns a leftward speed positive, so one list serves both directions. The list starts at
// tick 6: the speed grows by 2 a tick from 0, reaches 22 on tick 17 and holds there through tick
// 21.
TEST_F(ChargeStrikes, TheDashSpeedsUpToItsTopSpeedFacingEitherWay) {
    const struct {
        int32_t targetX;
        int32_t sign;
    } cases[] = {{140, 1}, {20, -1}};
    for (const auto& c : cases) {
        SetUp();
        target->x = c.targetX;
        auto e = make(209);
        e->timeLive = 30;
        // With a life of 30 the ticks run from 0 to 30, so 31 entries give each its own frame.
        e->frameSequence.assign(31, 0);
        std::vector<int32_t> speeds;
        for (int32_t t = 0; t <= 21; ++t) {
            step(*e);
            if (t >= 6) speeds.push_back(e->vx * c.sign);
        }
        EXPECT_EQ(speeds, (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 22, 22, 22, 22}))
            << c.targetX;
    }
}

TEST_F(ChargeStrikes, ADashWithAShortFrameTableDrawsAndEndsWithoutReadingPastIt) {
    effecttest::putStrip(120, 50, 60, 8);
    for (size_t length : {size_t{0}, size_t{3}}) {
        SetUp();
        auto e = make(242);
        e->frameSequence.assign(length, 2);
        EXPECT_LT(run(*e, 200), 200) << length;
        EXPECT_TRUE(e->wantDestroy) << length;
    }
}

TEST_F(ChargeStrikes, ThePounceStrikesOneTargetEveryFiveTicksAndRisesFromTheGround) {
    onStage(kTargetId + 1, 100, 150);
    onStage(kTargetId + 2, 170, 150);
    Effect_Skill e(167, 1, attacker,
                   resultsOn({kTargetId, static_cast<int16_t>(kTargetId + 1), static_cast<int16_t>(kTargetId + 2)}));
    EXPECT_EQ(e.xBegin, 60);
    std::map<int32_t, int32_t> strikes;
    std::map<int32_t, std::pair<int32_t, bool>> rising;
    for (int32_t t = 0; t < 100 && !e.wantDestroy; ++t) {
        step(e);
        // A strike's point is made before the points move.
        for (const auto& p : e.vecPoint.list) {
            // A point still at frame 1 after the step was made on this tick, so each strike is
            // counted once.
            if (p->frame == 1) strikes[t] += 1;
        }
        if (t >= 2 && t <= 29) {
            EXPECT_TRUE(attacker->hidden) << t;
        }
        if (t >= 30 && t <= 33) rising[t] = {attacker->dy, attacker->showWeapon};
    }
    EXPECT_EQ(strikes, (std::map<int32_t, int32_t>{{10, 1}, {15, 1}, {20, 1}}));
    // The caster goes from 20 below zero to 20 above in `dy`, and its weapon shows only from tick
    // 32.
    EXPECT_EQ(rising, (std::map<int32_t, std::pair<int32_t, bool>>{
                          {30, {-20, false}}, {31, {-10, false}}, {32, {10, true}}, {33, {20, true}}}));
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->dy, 0);
}

}  // namespace
