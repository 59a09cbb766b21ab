// The smoke fist, the smoke rains and the straight volley, traced tick by
// tick.
#include <gtest/gtest.h>

#include <vector>

#include "effects/SkillHarness.h"
#include "maps/LoadMap.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Steps smoke skill effects update by update and compares the ticks they fire on, their points and
// their caster's state with fixed numbers. The fixture adds one helper that turns a run into a
// list of firing ticks; the other tests read the effect's points and the caster's flags directly.
// Tests that loop over types call SetUp again before building the next effect, so that one type's
// objects don't carry over into the next.
class SmokeSkills : public SkillHarness {
protected:
    // The ticks on which shots were fired, one entry per shot.
    std::vector<int32_t> shotTicks(Effect_Skill& e, int32_t limit) {
        std::vector<int32_t> ticks;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            // A shot counts while its frame is still 0, that is, on the update that fired it. Two
            // shots fired together list the same tick twice.
            for (int k = 0; k < e.vecPoint.size(); ++k) {
                if (e.vecPoint.elementAt(k)->frame == 0) ticks.push_back(e.tick);
            }
        }
        return ticks;
    }
};

TEST_F(SmokeSkills, EachFormFiresItsVolleysOnItsTicks) {
    const struct {
        int32_t type;
        bool low;
        std::vector<int32_t> ticks;
    } cases[] = {
        {10, false, {15, 20}},          {234, false, {12, 15, 17, 20}}, {234, true, {15, 20}},
        {13, false, {15}},              {258, false, {15}},             {18, false, {8}},
        {6, false, {24}},
    };
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.low;
        auto e = make(c.type);
        EXPECT_EQ(shotTicks(*e, 200), c.ticks) << c.type << (c.low ? " low" : "");
        EXPECT_TRUE(e->wantDestroy) << c.type;
    }
}

TEST_F(SmokeSkills, AVolleyWithNoTargetLeftFiresNothing) {
    for (int32_t type : {10, 13, 18}) {
        SetUp();
        auto e = make(type);
        // The effect is built with a target and loses it before the first update, so it must cope
        // with the loss when its volley is due and still end by itself.
        target->removed = true;
        GameScreen::vecObject.removeAllElements();
        EXPECT_TRUE(shotTicks(*e, 200).empty()) << type;
        EXPECT_TRUE(e->wantDestroy) << type;
    }
}

TEST_F(SmokeSkills, TheRainHidesTheCasterAndGivesItBackOnTickTwentySix) {
    auto e = make(234);
    LoadMap::shakeCountdown = 0;
    for (int32_t t = 0; t <= 26; ++t) {
        frame();
        e->update();
        // The legs go first: showLeg is false on updates 8 to 25 and hidden is true on 10 to 25,
        // so both are back on 26.
        EXPECT_EQ(attacker->showLeg, t < 8 || t >= 26) << t;
        EXPECT_EQ(attacker->hidden, t >= 10 && t < 26) << t;
    }
    run(*e, 200, false);
    // Every arrival shakes the screen, whoever cast it.
    EXPECT_GE(LoadMap::shakeCountdown, 6);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(SmokeSkills, ARainCutShortGivesTheCasterBack) {
    auto e = make(13);
    run(*e, 13, false);
    ASSERT_TRUE(attacker->hidden);
    // The caster dies inside the hidden span, so ending the effect must also undo the hiding, or
    // the caster would stay invisible.
    attacker->action = MainObject::kDead;
    run(*e, 1, false);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_TRUE(attacker->showLeg);
}

TEST_F(SmokeSkills, AFistThatArrivesEarlyStandsSmokingUntilItsAnimationHasRun) {
    effecttest::putStrip(41, 30, 30, 8);
    target->x = attacker->x + 10;  // one step away
    auto e = make(6);
    run(*e, 25, false);
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto fist = e->vecPoint.elementAt(0);
    int32_t stood = 0;
    while (e->vecPoint.size() == 1 && stood < 50) {
        frame();
        e->update();
        // The update that bursts the fist also takes it out of vecPoint, so the size is checked
        // again and that update isn't counted.
        if (e->vecPoint.size() == 1) {
            EXPECT_EQ(fist->x, fist->stage);
            EXPECT_EQ(fist->y, fist->side);
            stood += 1;
        }
    }
    // The counter is 1 when it arrives and it bursts on reaching 8 frames.
    EXPECT_EQ(stood, 7);
}

TEST_F(SmokeSkills, TheStraightVolleysPuffsStandStillAndOtherPuffsRise) {
    for (int32_t type : {18, 13}) {
        SetUp();
        auto e = make(type);
        // Without this flag a run that made no puffs would pass, because the checks inside the
        // loop would not execute.
        bool sawPuff = false;
        for (int32_t i = 0; i < 40 && !e->wantDestroy; ++i) {
            frame();
            e->update();
            for (int k = 0; k < e->vecPoint2.size(); ++k) {
                const auto p = e->vecPoint2.elementAt(k);
                sawPuff = true;
                if (type == 18) {
                    EXPECT_EQ(p->vy, 0);
                } else {
                    EXPECT_LT(p->vy, 0);
                }
            }
        }
        EXPECT_TRUE(sawPuff) << type;
    }
}

}  // namespace
