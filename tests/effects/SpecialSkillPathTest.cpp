// The server's special-skill message played by its caster: a human-shaped
// monster builds the effect at its fire pose, at the message's point with
// its points, direction and duration; a plain monster builds it at once,
// aimed at itself. Neither caster's hit points change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/skills/Effect_Skill.h"
#include "messages/WorldMessageTest.h"
#include "world/MainMonster.h"
#include "world/MonsterHuman.h"
#include "world/MonsterSupport.h"
#include "world/Other_Player.h"

namespace {

using msgtest::Payload;

class SpecialSkillPath : public msgtest::WorldMessageTest {
protected:
    static constexpr int16_t kHumanId = 31;
    static constexpr int16_t kPlainId = 32;
    static constexpr int32_t kDuration = 900;

    void SetUp() override {
        WorldMessageTest::SetUp();
        GameCanvas::clockMs = 1000000;
        montest::putTemplate(41, 0, 40, MainMonster::kHumanKind);
        human = MainMonster::createMonster(kHumanId, 100, 150, 41);
        human->hp = 100;
        GameScreen::addObject(human);
        plain = montest::walker(kPlainId, 200, 150, 0, 42);
        plain->hp = 100;
    }

    // Message 27 for a monster: the type, the duration, facing right, the
    // point (300, 150) and two points beyond it.
    static void special(int16_t id, int32_t type) {
        send(27, Payload().s(id).b(MainObject::kMonster).s(type).s(kDuration).b(MainObject::kFaceRight)
                     .s(300).s(150).b(2).s(320).s(150).s(340).s(150));
    }

    // Runs the monster's frames until an effect of the type is in the
    // world; the frames it took, or -1.
    static int32_t framesUntilEffect(MainObject& m, int32_t type) {
        for (int32_t frame = 0; frame < 60; ++frame) {
            if (effectOf(type)) return frame;
            GameCanvas::canvasFrameCounter += 1;
            GameCanvas::clockMs += 33;
            m.update();
        }
        return effectOf(type) ? 60 : -1;
    }

    static std::shared_ptr<Effect_Skill> effectOf(int32_t type) {
        for (const auto& e : GameScreen::vecEffect.list) {
            auto skill = std::dynamic_pointer_cast<Effect_Skill>(e);
            if (skill && skill->typeEffect == type) return skill;
        }
        return nullptr;
    }

    std::shared_ptr<MainObject> human;
    std::shared_ptr<MainObject> plain;
};

constexpr int32_t kTypes[] = {10002, 10004, 10008, 10015, 10023};

TEST_F(SpecialSkillPath, AHumanShapedMonsterBuildsItAtItsFirePoseOnceMessageFiveBeginsIt) {
    for (int32_t type : kTypes) {
        SetUp();
        special(kHumanId, type);
        human->update();
        EXPECT_EQ(effectOf(type), nullptr) << type;
        send(5, Payload().s(kHumanId));
        ASSERT_GT(framesUntilEffect(*human, type), 0) << type;
        const auto e = effectOf(type);
        EXPECT_EQ(e->attacker, human) << type;
        EXPECT_EQ(e->x, 300) << type;
        EXPECT_EQ(e->y, 150) << type;
        EXPECT_EQ(e->toX, 320) << type;
        EXPECT_EQ(e->vecPos.size(), 2) << type;
        EXPECT_EQ(e->dir, MainObject::kFaceRight) << type;
        EXPECT_EQ(e->timeDuration, kDuration) << type;
        EXPECT_EQ(e->targetList.size(), 0) << type;
        EXPECT_EQ(human->hp, 100) << type;
    }
}

// Another player's special skill plays its splash as a human-shaped
// monster's does: the effect is built at its fire pose, at the message's
// point with its points, and the caster's hit points stay.
TEST_F(SpecialSkillPath, AnotherPlayerBuildsItAtItsFirePose) {
    constexpr int16_t kOtherId = 33;
    for (int32_t type : kTypes) {
        SetUp();
        auto other = std::make_shared<Other_Player>(kOtherId, MainObject::kPlayer, "Lan", 160, 150);
        other->infoReady = true;
        other->hp = 100;
        GameScreen::addObject(other);
        send(27, Payload().s(kOtherId).b(MainObject::kPlayer).s(type).s(kDuration).b(MainObject::kFaceRight)
                     .s(160).s(150).b(2).s(180).s(150).s(200).s(150));
        ASSERT_GT(framesUntilEffect(*other, type), 0) << type;
        const auto e = effectOf(type);
        EXPECT_EQ(e->attacker, other) << type;
        EXPECT_EQ(e->x, 160) << type;
        EXPECT_EQ(e->toX, 180) << type;
        EXPECT_EQ(e->vecPos.size(), 2) << type;
        EXPECT_EQ(e->dir, MainObject::kFaceRight) << type;
        EXPECT_EQ(e->timeDuration, kDuration) << type;
        EXPECT_EQ(other->action, MainObject::kFire) << type << ": in its splash";
        EXPECT_EQ(other->hp, 100) << type;
    }
}

TEST_F(SpecialSkillPath, APlainMonsterBuildsItAtOnceAimedAtItselfAndLives) {
    for (int32_t type : kTypes) {
        SetUp();
        special(kPlainId, type);
        ASSERT_GE(framesUntilEffect(*plain, type), 0) << type;
        const auto e = effectOf(type);
        EXPECT_EQ(e->attacker, plain) << type;
        EXPECT_EQ(e->targetObject, plain) << type;
        EXPECT_TRUE(e->resultApplied) << type;
        for (int32_t i = 0; i < 40; ++i) {
            GameCanvas::clockMs += 33;
            plain->update();
            e->update();
        }
        EXPECT_EQ(plain->hp, 100) << type;
        EXPECT_NE(plain->action, MainObject::kDead) << type;
    }
}

}  // namespace
