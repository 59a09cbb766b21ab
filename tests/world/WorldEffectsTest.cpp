// World effects: the limit on their number and the own player's exception,
// the bounded lists, the reuse of finished number slots, and fire results
// applied at once.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <vector>

#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "effects/skills/Effect_Skill.h"
#include "world/WorldSupport.h"

using worldtest::object;
using worldtest::ownPlayerAt;
using worldtest::resetWorld;

namespace {

// The effect lists and the player are static members of GameScreen, so each test starts from
// resetWorld() and two known objects: the own player with id 1 and a monster with id 2. Tests pass
// one of them as an effect's owner, which decides whether a crowded list still takes it. Low
// graphics is switched off because it suppresses the damage numbers of bystanders.
class WorldEffects : public GameTest {
protected:
    void SetUp() override {
        resetWorld();
        GameCanvas::lowGraphics = false;
        own = ownPlayerAt(1);
        monster = object(2, MainObject::kMonster);
        GameScreen::player = own;
        GameScreen::vecObject.addElement(own);
        GameScreen::vecObject.addElement(monster);
    }
    // The loop index becomes the x of the effect, so a test can tell from an entry when it was
    // made. The calls pass through the limit, so fewer than n entries may be added.
    void fill(int n, const std::shared_ptr<MainObject>& owner) {
        for (int i = 0; i < n; ++i) GameScreen::addEffectEnd(1, 0, i, 0, 0, owner);
    }
    std::shared_ptr<Player> own;
    std::shared_ptr<MainObject> monster;
};

// A monster's effect is accepted while the list holds at most 100, so 101 fit and the next is
// refused. After the own player's effect, the entry with x 0 is gone and x 1 is in front.
TEST_F(WorldEffects, OnceMoreThanAHundredAreHeldOnlyTheOwnPlayersAreMade) {
    fill(101, monster);
    EXPECT_EQ(GameScreen::vecEffect.size(), 101);
    EXPECT_FALSE(GameScreen::checkAddEff());
    fill(1, monster);
    EXPECT_EQ(GameScreen::vecEffect.size(), 101);
    GameScreen::addEffectEnd(3, 0, 500, 0, 0, own);
    // The newest is kept, the oldest made room.
    EXPECT_EQ(GameScreen::vecEffect.size(), 101);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(100)->x, 500);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(0)->x, 1);
}

// A monster's effects stop at 21 here, while the own player's go past that: 21 + 30 = 51.
TEST_F(WorldEffects, InLowEffectModeTheTwentySecondEffectOfAMonsterIsRefused) {
    GameCanvas::lowEffect = true;
    fill(30, monster);
    EXPECT_EQ(GameScreen::vecEffect.size(), 21);
    fill(30, own);
    EXPECT_EQ(GameScreen::vecEffect.size(), 51);
}

// With a player present, a null owner counts as somebody else, so both calls are refused at 101
// entries. Without a player the check falls away: the last entry, which had x 100, is now one with
// x 0.
TEST_F(WorldEffects, EffectsWithoutAnOwnerAreCheckedOnceThereIsAPlayer) {
    fill(101, monster);
    GameScreen::addEffectEnd_ToX_ToY(1, 0, 0, 0, 5, 5, 0, nullptr);
    GameScreen::addEffectEnd_ObjTo(1, 0, 0, 0, 2, 1, 0, nullptr);
    EXPECT_EQ(GameScreen::vecEffect.size(), 101);
    GameScreen::player.reset();
    GameScreen::addEffectEnd(9, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(100)->x, 0);
    EXPECT_EQ(std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffect.elementAt(100))->typeEffect, 9);
}

// A null owner is refused even by an empty list. With an owner the usual limit holds, and the
// effect finds its target by id 2 and category 1.
TEST_F(WorldEffects, TimedEffectsOnObjectsNeedAnOwner) {
    GameScreen::addEffectEnd_Time(5, 0, 0, 0, 2, 1, 0, nullptr, 30);
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    fill(101, monster);
    GameScreen::addEffectEnd_Time(5, 0, 0, 0, 2, 1, 0, monster, 30);
    EXPECT_EQ(GameScreen::vecEffect.size(), 101);
    GameScreen::addEffectEnd_Time(5, 0, 0, 0, 2, 1, 0, own, 30);
    const auto made = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffect.elementAt(100));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->typeEffect, 5);
    EXPECT_EQ(made->targetObject, monster);
    EXPECT_EQ(made->duration, 30);
}

// The world has no object with id 99. The effect still enters the list, so code that reads the
// list can meet entries that are already finished.
TEST_F(WorldEffects, AnEndEffectOnAMissingObjectIsOverAtOnce) {
    GameScreen::addEffectEnd_ObjTo(5, 0, 0, 0, 99, 1, 0, own);
    ASSERT_EQ(GameScreen::vecEffect.size(), 1);
    EXPECT_TRUE(GameScreen::vecEffect.elementAt(0)->wantDestroy);
    // A timed one ends after its time.
    Effect_End timed(1, 0, 0, 0, 3, 0, nullptr);
    for (int i = 0; i < 3; ++i) timed.update();
    EXPECT_FALSE(timed.wantDestroy);
    timed.update();
    EXPECT_TRUE(timed.wantDestroy);
}

// The list is full and the own player is not the source, yet the effect goes in and an older entry
// makes room. The second object passed becomes the target.
TEST_F(WorldEffects, SkillEffectsAreMadeWithoutAsking) {
    fill(101, monster);
    GameScreen::addEffectSkill2(44, monster, own, 7, 8);
    ASSERT_EQ(GameScreen::vecEffect.size(), 101);
    const auto skill = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffect.elementAt(100));
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->typeEffect, 44);
    EXPECT_EQ(skill->x, 7);
    ASSERT_EQ(skill->targetList.size(), 1);
    EXPECT_EQ(skill->targetList.elementAt(0)->objId, 1);
}

// A new number takes the place of the first finished one that does not
// hold its slot; the list never grows past 50.
TEST_F(WorldEffects, FinishedNumberSlotsAreReused) {
    GameScreen::addEffectNum("a", 0, 0, 1);
    GameScreen::addEffectNum("b", 0, 0, 1);
    GameScreen::addEffectNum("c", 0, 0, 1);
    // Entry 0 is finished but holds its slot, entry 1 is finished and free, so the next number
    // must land at index 1.
    GameScreen::vecEffectNum.elementAt(0)->wantDestroy = true;
    GameScreen::vecEffectNum.elementAt(0)->holdSlot = true;
    GameScreen::vecEffectNum.elementAt(1)->wantDestroy = true;
    GameScreen::addEffectNumBig_NEW_AP(-250, 3, 10, 20, 14);
    ASSERT_EQ(GameScreen::vecEffectNum.size(), 3);
    const auto number = std::dynamic_pointer_cast<EffectNum>(GameScreen::vecEffectNum.elementAt(1));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->value, -250);
    EXPECT_EQ(number->style, 14);
    // Finding x 79 at index 49 shows that a full list gives up older numbers rather than refusing
    // new ones.
    for (int i = 0; i < 80; ++i) GameScreen::addEffectNum("n", i, 0, 1);
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 50);
    EXPECT_EQ(GameScreen::vecEffectNum.elementAt(49)->x, 79);
}

// damage feeds the number alone, while hpNew sets the hit points. attackerCategory is not read
// when attackerIsOwn is true.
struct HitCase {
    const char* name;
    bool attackerIsOwn;
    int8_t attackerCategory;
    int32_t damage;
    int32_t hpNew;
    bool numbers;
    bool lowGraphics;
    int style;  // 0: no number
    int value;
    int hpAfter;
    bool dies;
};

// The target starts with 500 hit points.
const HitCase kHits[] = {
    {"the own player's hit", true, 0, 120, 380, true, false, 13, 120, 380, false},
    {"a monster's hit shows the damage negated", false, 1, 250, 250, true, false, 14, -250, 250, false},
    {"another player's hit", false, 0, 40, 460, true, false, 15, 40, 460, false},
    {"no damage", false, 0, 0, 500, true, false, 17, 0, 500, false},
    {"hit points never rise here", false, 0, 5, 900, true, false, 15, 5, 500, false},
    {"a killing blow", false, 0, 600, 0, true, false, 15, 600, 0, true},
    {"numbers off: no number and no death yet", false, 0, 600, 0, false, false, 0, 0, 0, false},
    {"bystanders in low graphics: no number, still the death", false, 0, 600, -5, true, true, 0, 0, -5, true},
    {"the own player is never a bystander", true, 0, 600, 0, true, true, 13, 600, 0, true},
};

// A death needs numbers on and hit points of 0 or less; a bystander's number hidden by low
// graphics does not prevent it. Hit points only go down: for hpNew 900 a target with 500 stays at
// 500.
TEST_F(WorldEffects, FireResultsApplyHitPointsNumbersAndDeaths) {
    for (const HitCase& c : kHits) {
        // gtest calls SetUp() once per test, not per row; without this call the numbers of the row
        // before would still be in the list.
        SetUp();
        GameCanvas::lowGraphics = c.lowGraphics;
        auto attacker = c.attackerIsOwn ? own : object(20, c.attackerCategory);
        auto target = object(21, MainObject::kPlayer, 300, 400);
        target->hp = 500;
        target->hone = 52;
        GameScreen::vecObject.addElement(target);
        Effect_Skill::Results results;
        auto hit = std::make_shared<Object_Effect_Skill>(21, 0);
        hit->damage = c.damage;
        hit->hpNew = c.hpNew;
        results.addElement(hit);
        Effect_Skill::setHP_New(results, attacker, c.numbers);
        EXPECT_EQ(target->hp, c.hpAfter) << c.name;
        EXPECT_EQ(target->action == MainObject::kDead, c.dies) << c.name;
        if (c.style == 0) {
            EXPECT_EQ(GameScreen::vecEffectNum.size(), 0) << c.name;
            continue;
        }
        ASSERT_EQ(GameScreen::vecEffectNum.size(), 1) << c.name;
        const auto number = std::dynamic_pointer_cast<EffectNum>(GameScreen::vecEffectNum.elementAt(0));
        EXPECT_EQ(number->style, c.style) << c.name;
        EXPECT_EQ(number->value, c.value) << c.name;
        EXPECT_EQ(number->x, 300) << c.name;
        EXPECT_EQ(number->y, 400 - 52) << c.name;
    }
    GameCanvas::lowGraphics = true;
}

TEST_F(WorldEffects, ResultsOfObjectsNoLongerThereLeaveTheListAndTheRestGoOn) {
    auto target = object(21, MainObject::kMonster);
    target->hp = 100;
    GameScreen::vecObject.addElement(target);
    auto dead = object(22, MainObject::kMonster);
    dead->hp = 100;
    dead->action = MainObject::kDead;
    GameScreen::vecObject.addElement(dead);
    Effect_Skill::Results results;
    // Missing ids stand before present ones: if the removal of 30 skipped its neighbour, 21 would
    // keep its 100 hit points. The dead object 22 is found, so its result stays, but its hit
    // points are not touched.
    for (int16_t id : {30, 21, 31, 22}) {
        auto hit = std::make_shared<Object_Effect_Skill>(id, 1);
        hit->hpNew = 10;
        results.addElement(hit);
    }
    Effect_Skill::setHP_New(results, own, false);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.elementAt(0)->objId, 21);
    EXPECT_EQ(results.elementAt(1)->objId, 22);
    EXPECT_EQ(target->hp, 10);
    EXPECT_EQ(dead->hp, 100);
}

}  // namespace
