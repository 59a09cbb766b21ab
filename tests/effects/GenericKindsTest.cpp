// The generic skill-effect kinds, and every registered type run to its end
// on the stage in the cases that break effects.
#include <gtest/gtest.h>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"
#include "world/MainSkill.h"

using effecttest::SkillHarness;

namespace {

class GenericKinds : public SkillHarness {
protected:
    // Runs until it ends; the ticks at which each end effect appeared.
    std::vector<std::pair<int32_t, int32_t>> trace(Effect_Skill& e, int32_t limit) {
        std::vector<std::pair<int32_t, int32_t>> out;
        size_t seen = 0;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            const auto types = spawned();
            for (; seen < types.size(); ++seen) out.emplace_back(i, types[seen]);
        }
        return out;
    }
};

enum class Break { None, TargetGone, AttackerDead, NoResults, LowGraphics };

TEST_F(GenericKinds, EveryRegisteredTypeEndsInsideItsBoundsAndAppliesItsResultsOnce) {
    const Break breaks[] = {Break::None, Break::TargetGone, Break::AttackerDead, Break::NoResults, Break::LowGraphics};
    for (int32_t type : skillfx::skillTable().types()) {
        for (Break b : breaks) {
            SetUp();
            CRes::seed(type);
            GameCanvas::lowGraphics = b == Break::LowGraphics;
            Effect_Skill e(type, 1, attacker, b == Break::NoResults ? Effect_Skill::Results{} : hitOnTarget());
            int32_t ticks = 0;
            while (!e.wantDestroy && ticks < 400) {
                frame();
                if (ticks == 5 && b == Break::TargetGone) target->removed = true;
                if (ticks == 5 && b == Break::AttackerDead) attacker->action = MainObject::kDead;
                e.update();
                e.paint(g);
                ticks += 1;
                ASSERT_LE(GameScreen::vecEffect.size(), GameScreen::kMaxEffects + 1) << type;
            }
            const auto what = std::to_string(type) + " case " + std::to_string(static_cast<int>(b));
            EXPECT_TRUE(e.wantDestroy) << what;
            EXPECT_EQ(e.vecPoint.size(), 0) << what;
            EXPECT_LE(numberStyles().size(), 1u) << what;
            EXPECT_LE(target->hp, 100) << what;
            GameCanvas::lowGraphics = false;
        }
    }
}

TEST_F(GenericKinds, AVanishEndsOnItsEndTickAndShowsTheAttackerAgain) {
    auto e = make(17);
    e->timeLive = 12;
    attacker->hidden = true;
    EXPECT_EQ(run(*e, 100), 13);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(GenericKinds, ADoubleBurstMarksTicksTwoAndEightAndEndsAfterItsLife) {
    auto e = make(99);
    e->timeLive = 8;
    const auto marks = trace(*e, 100);
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {8, 3}}));
    EXPECT_EQ(e->wantDestroy, true);
    EXPECT_EQ(numberStyles(), std::vector<int32_t>{14});
}

TEST_F(GenericKinds, AClawMarksThreeTimesOnTheTargetAndNear) {
    auto e = make(24);
    const auto marks = trace(*e, 100);
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 4}, {7, 1}, {7, 4}, {12, 1}, {12, 4}}));
    EXPECT_TRUE(attacker->showLeg);
}

TEST_F(GenericKinds, ATimedKindEndsByTheClockWhateverItsTick) {
    auto skill = std::make_shared<MainSkill>(1, 10020);
    skill->duration = 3000;
    skill->startTime = GameCanvas::clockMs;
    Effect_Skill e(skill, attacker, 0, 0, {});
    int32_t ticks = 0;
    int64_t endedAfter = 0;
    while (!e.wantDestroy && ticks < 1000) {
        frame();
        e.update();
        ticks += 1;
        endedAfter = GameCanvas::clockMs - skill->startTime;
    }
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_GE(endedAfter, 3000);
    EXPECT_LT(endedAfter, 3000 + 5 * kFrameMs + 1);
}

TEST_F(GenericKinds, AHomingShotWithoutTargetEndsAtOnceAndWithOneReachesIt) {
    Effect_Skill::Results gone;
    gone.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::kMonster));
    Effect_Skill lost(0, 1, attacker, gone);
    EXPECT_EQ(run(lost, 100), 1);
    auto shot = make(0);
    const int32_t ticks = run(*shot, 100);
    EXPECT_GT(ticks, 1);
    EXPECT_NEAR(shot->x, target->x, 8);
    EXPECT_EQ(numberStyles(), std::vector<int32_t>{14});
}

}  // namespace
