// The skill effect object: what each constructor starts with, the stop
// while a map is set up, the attacker test, the type dispatch and the
// shared steps.
#include <gtest/gtest.h>

#include <map>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "world/MainSkill.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

class SkillEffect : public SkillHarness {};

TEST_F(SkillEffect, TheFourArgumentFormAimsFromTheAttackersCentreAtTheTargetsCentre) {
    Effect_Skill e(27, 3, attacker, hitOnTarget());
    EXPECT_EQ(e.typeEffect, 27);
    EXPECT_EQ(e.level, 3);
    EXPECT_EQ(e.tick, -1);
    EXPECT_EQ(e.indexTarget, -1);
    EXPECT_EQ(e.targetObject, target);
    EXPECT_EQ(e.x, 60);
    EXPECT_EQ(e.y, 150 - 20);
    EXPECT_EQ(e.toX, 140);
    EXPECT_EQ(e.toY, 150 - 20);
    EXPECT_EQ(e.dir, MainObject::kFaceRight);
    EXPECT_EQ(e.dirX, 1);
    EXPECT_EQ(attacker->face, MainObject::kFaceRight);
    EXPECT_EQ(e.timeBegin, GameCanvas::clockMs);
    EXPECT_FALSE(e.resultApplied);
    EXPECT_EQ(e.radius, 15);
}

TEST_F(SkillEffect, TheSixArgumentFormStartsAtItsPoint) {
    Effect_Skill e(27, 2, attacker, hitOnTarget(), 200, 90);
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(e.x, 200);
    EXPECT_EQ(e.y, 90);
    EXPECT_EQ(e.toX, 140);
    EXPECT_EQ(e.dir, MainObject::kFaceLeft);
    EXPECT_EQ(e.dirX, -1);
}

TEST_F(SkillEffect, AMissingFirstTargetKeepsTheTypeButAimsNowhere) {
    Effect_Skill::Results results;
    results.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::kMonster));
    Effect_Skill e(27, 1, attacker, results);
    EXPECT_EQ(e.typeEffect, 27);
    EXPECT_EQ(e.targetObject, nullptr);
    EXPECT_EQ(e.attacker, attacker);
    EXPECT_EQ(e.targetList.size(), 1);
    EXPECT_FALSE(e.resultApplied);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.toX, 0);
}

TEST_F(SkillEffect, NoResultsOrAMapBeingSetUpLeaveATypeZeroEffectThatEndsNumberless) {
    struct Case {
        const char* name;
        bool mapReady;
        bool withResults;
    };
    for (const Case& c : {Case{"no results", true, false}, Case{"map being set up", false, true}}) {
        LoadMap::mapDataReady = c.mapReady;
        Effect_Skill e(27, 1, attacker, c.withResults ? hitOnTarget() : Effect_Skill::Results{});
        LoadMap::mapDataReady = true;
        EXPECT_EQ(e.typeEffect, 0) << c.name;
        e.update();
        EXPECT_TRUE(e.wantDestroy) << c.name;
        EXPECT_EQ(GameScreen::vecEffectNum.size(), 0) << c.name;
        EXPECT_EQ(target->hp, 100) << c.name;
    }
}

TEST_F(SkillEffect, TheSplashFormMakesAnEffectAtAPointWithoutResults) {
    auto skill = std::make_shared<MainSkill>(5, 10020);
    skill->dir = MainObject::kFaceRight;
    skill->level = 4;
    skill->duration = 3000;
    skill->startTime = 77;
    mVector<std::shared_ptr<Point>> points;
    points.addElement(std::make_shared<Point>(30, 40));
    Effect_Skill e(skill, attacker, 10, 20, points);
    EXPECT_EQ(e.typeEffect, 10020);
    EXPECT_EQ(e.level, 4);
    EXPECT_EQ(e.timeDuration, 3000);
    EXPECT_EQ(e.timeBegin, 77);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.toX, 30);
    EXPECT_EQ(e.toY, 40);
    EXPECT_EQ(e.dirX, 1);
    EXPECT_EQ(e.targetObject, attacker);
    EXPECT_TRUE(e.resultApplied);
    EXPECT_EQ(e.targetList.size(), 0);
}

TEST_F(SkillEffect, TheOwnPlayersEffectsCarryTheirResultsAppliedExceptOnTrainingMaps) {
    ownPlayerAttacks();
    for (int8_t mapType : {0, 3, 4}) {
        LoadMap::mapType = mapType;
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        EXPECT_EQ(e.resultApplied, mapType != 3) << int(mapType);
    }
}

TEST_F(SkillEffect, ADeadOrGoneAttackerEndsTheEffectAtItsNextUpdateWithItsNumbers) {
    for (bool gone : {false, true}) {
        SetUp();
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        for (int i = 0; i < 5; ++i) e.update();
        ASSERT_FALSE(e.wantDestroy);
        if (gone) attacker->removed = true;
        else attacker->action = MainObject::kDead;
        e.update();
        EXPECT_TRUE(e.wantDestroy) << gone;
        EXPECT_EQ(e.tick, -1) << gone;
        EXPECT_EQ(numberStyles(), std::vector<int32_t>{14}) << gone;
    }
}

TEST_F(SkillEffect, AnEffectWithResultsAppliedShowsNoNumberAtItsEnd) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    e.resultApplied = true;
    run(e, 100);
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
}

TEST_F(SkillEffect, ABaseStepTypeMovesDrawsNothingAndNeverEndsByItself) {
    for (int32_t type : {8, 10029, 403, 10031, -2}) {
        SetUp();
        Effect_Skill e(type, 1, attacker, hitOnTarget());
        e.vx = 2;
        e.vy = -1;
        const int32_t x0 = e.x, y0 = e.y;
        reset();
        run(e, 50);
        EXPECT_FALSE(e.wantDestroy) << type;
        EXPECT_EQ(e.tick, 49) << type;
        EXPECT_EQ(e.x, x0 + 100) << type;
        EXPECT_EQ(e.y, y0 - 50) << type;
        EXPECT_TRUE(blank()) << type;
    }
}

TEST_F(SkillEffect, ChangeDirTurnsRightToLeftAndAnythingElseToRight) {
    const int32_t cases[][2] = {{0, 2}, {2, 0}, {1, 2}, {7, 2}};
    for (const auto& c : cases) {
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        e.dir = static_cast<int8_t>(c[0]);
        EXPECT_EQ(e.changeDir(), c[1]) << c[0];
        EXPECT_EQ(e.dirX, c[1] == 2 ? 1 : -1) << c[0];
    }
}

TEST_F(SkillEffect, TheShakeIsCertainForOneInOneAndOwnOnlyForTheOwnPlayer) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    for (int i = 0; i < 20; ++i) {
        LoadMap::shakeCountdown = 0;
        e.addVir(1, 5, 10, false);
        EXPECT_GE(LoadMap::shakeCountdown, 5);
        EXPECT_LE(LoadMap::shakeCountdown, 9);
    }
    LoadMap::shakeCountdown = 0;
    e.addVir(1, 5, 10, true);
    EXPECT_EQ(LoadMap::shakeCountdown, 0);
    ownPlayerAttacks();
    Effect_Skill own(27, 1, attacker, hitOnTarget());
    own.addVir(1, 5, 10, true);
    EXPECT_GE(LoadMap::shakeCountdown, 5);
}

TEST_F(SkillEffect, CheckNullObjectTestsTheAttackerTheTargetOrEither) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    target->removed = true;
    EXPECT_FALSE(e.checkNullObject(Effect_Skill::kAttackerGone));
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kTargetGone));
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kEitherGone));
    EXPECT_FALSE(e.checkNullObject(9));
    e.attacker.reset();
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kAttackerGone));
}

TEST_F(SkillEffect, TheTableCoversOnlyTheTwoRangesAndPaintStopsShortOfTheLastTwoSpecials) {
    using skillfx::SkillTable;
    EXPECT_TRUE(SkillTable::updates(-1));
    EXPECT_TRUE(SkillTable::updates(402));
    EXPECT_FALSE(SkillTable::updates(403));
    EXPECT_FALSE(SkillTable::updates(-2));
    EXPECT_TRUE(SkillTable::updates(10030));
    EXPECT_FALSE(SkillTable::updates(10031));
    EXPECT_FALSE(SkillTable::paints(10029));
    EXPECT_TRUE(SkillTable::paints(10028));
    for (int32_t type : skillfx::skillTable().types()) EXPECT_TRUE(SkillTable::updates(type)) << type;
}

// A type registered by two families would silently take the later row.
TEST_F(SkillEffect, NoTwoFamiliesRegisterTheSameType) {
    std::map<int32_t, size_t> owner;
    const auto& families = skillfx::families();
    for (size_t f = 0; f < families.size(); ++f) {
        skillfx::SkillTable own;
        families[f](own);
        for (int32_t type : own.types()) {
            const auto [it, fresh] = owner.emplace(type, f);
            EXPECT_TRUE(fresh) << "type " << type << " in families " << it->second << " and " << f;
        }
    }
    EXPECT_EQ(owner.size(), skillfx::skillTable().types().size());
}

}  // namespace
