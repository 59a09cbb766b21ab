// Fire results: the effect-plus codes, the number styles and the deaths
// applied at the end of a skill effect and at once for the own player.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "effects/Effect_Spec.h"
#include "effects/SkillHarness.h"
#include "platform/T.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainEvent.h"
#include "social/MainTextChat.h"

using effecttest::SkillHarness;

namespace {

// Feeds hand-built result lists into Effect_Skill and reads what reaches the target and the
// screen. withCodes fills a result, and endWith gives the list to an effect and calls removeEff at
// once, so the results are applied without a single tick; setHP_New applies a list with no effect
// object. The outcome is spread over vecEffectNum for numbers and texts, vecEffect for spawned end
// effects, and the target's effSpecs, hp and action. These pile up over calls within one test, so
// repeated cases start with SetUp or clear the list they read.
class FireResults : public SkillHarness {
protected:
    // Texts are static and one test here empties a suffix. The fixture is constructed anew for
    // each test, so each starts with the full set.
    FireResults() { T::loadT(); }

    // A result on the target with these codes, each with value `value` and
    // time 40.
    static Effect_Skill::Results withCodes(int32_t damage, std::vector<int32_t> codes, int32_t value = 0) {
        // The second argument is the hit points left: a damage of 30 leaves 70 of 100.
        auto results = hitOnTarget(damage, 100 - damage);
        // A reference into the element held by the list, so the codes pushed below travel with the
        // returned list.
        auto& r = *results.elementAt(0);
        for (int32_t code : codes) {
            // Code, value and time are matched by index, so the three vectors must grow together.
            r.effectCode.push_back(code);
            r.effectValue.push_back(value);
            r.effectTime.push_back(40);
        }
        return results;
    }

    // Ends an effect of an attacker of that category carrying the results.
    void endWith(Effect_Skill::Results results, int8_t attackerCategory = MainObject::kPlayer) {
        // Written on each call, the default included, so a monster case does not carry over into
        // the next one.
        attacker->category = attackerCategory;
        Effect_Skill e(46, 1, attacker, std::move(results));
        // Ending the effect directly applies the results without waiting for its script.
        e.removeEff();
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& n : GameScreen::vecEffectNum.list) {
            const auto number = std::dynamic_pointer_cast<EffectNum>(n);
            // texts() takes the entries with a text and values() those without, so each number
            // turns up in exactly one of the two.
            if (number && !number->text.empty()) out.push_back(number->text);
        }
        return out;
    }
    static std::vector<int32_t> values() {
        std::vector<int32_t> out;
        for (const auto& n : GameScreen::vecEffectNum.list) {
            const auto number = std::dynamic_pointer_cast<EffectNum>(n);
            if (number && number->text.empty()) out.push_back(number->value);
        }
        return out;
    }
    std::vector<int16_t> statuses() const {
        std::vector<int16_t> out;
        for (const auto& s : target->effSpecs.list) out.push_back(s->kind);
        return out;
    }
};

struct CodeCase {
    const char* name;
    int32_t damage;
    std::vector<int32_t> codes;
    int32_t value;
    int8_t attackerCategory;
    // Types of the spawned end effects, followed by the number styles, the plain values and the
    // status kinds, each in list order.
    std::vector<int32_t> ends;
    std::vector<int32_t> styles;
    std::vector<int32_t> shown;
    std::vector<int16_t> statuses;
};

TEST_F(FireResults, TheEndOfAnEffectAppliesCodesNumbersAndStyles) {
    const int8_t P = MainObject::kPlayer, M = MainObject::kMonster;
    // Codes act at a damage of 30 but not at 0 or 1. The two rows with 1058 differ only in their
    // value: 0 leaves out the number of style 25, 12 shows it.
    const CodeCase cases[] = {
        {"a zero damage is a plain number even when coded", 0, {1010}, 0, P, {}, {17}, {0}, {}},
        {"a monster's hit shows negated", 25, {}, 0, M, {}, {14}, {-25}, {}},
        {"a coded hit of 1 applies nothing", 1, {1010, 5}, 0, P, {}, {15}, {1}, {}},
        {"a coded hit", 30, {5, 1010, 12}, 0, P, {20}, {11, 16}, {30}, {5}},
        {"statuses 1..10 and 15..17, others not", 30, {1, 10, 11, 14, 15, 17, 18}, 0, P, {}, {15}, {30}, {1, 10, 15, 17}},
        {"bursts and sparks", 30, {1013, 1014, 1021, 1022}, 0, P, {21, 23, 22, 22}, {15}, {30}, {}},
        {"an absorb of 0 shows no absorb number", 30, {1058}, 0, P, {20, 20}, {15}, {30}, {}},
        {"an absorb shows its value", 30, {1058}, 12, P, {20, 20}, {15, 25}, {30, 12}, {}},
        {"unknown codes do nothing", 30, {0, 999, -4, 65535}, 0, P, {}, {15}, {30}, {}},
    };
    for (const CodeCase& c : cases) {
        // The framework calls SetUp once per test, not per row. Calling it here keeps numbers,
        // spawns and statuses of one row out of the next.
        SetUp();
        endWith(withCodes(c.damage, c.codes, c.value), c.attackerCategory);
        EXPECT_EQ(spawned(), c.ends) << c.name;
        EXPECT_EQ(numberStyles(), c.styles) << c.name;
        // In the row "a coded hit", 5 becomes a status, 1010 spawns 20 and 12 adds a second
        // number. That one carries a text, so two styles are listed but only the value 30.
        EXPECT_EQ(values(), c.shown) << c.name;
        EXPECT_EQ(statuses(), c.statuses) << c.name;
    }
}

TEST_F(FireResults, TheTrueDamageTextFollowsTheTextSet) {
    endWith(withCodes(300, {12}));
    EXPECT_EQ(texts(), std::vector<std::string>{"300 Chuẩn"});
    GameScreen::vecEffectNum.clear();
    // With an empty suffix the separating space must go too: "300", not "300 ".
    T::trueDamageSuffix.clear();
    endWith(withCodes(300, {12}));
    EXPECT_EQ(texts(), std::vector<std::string>{"300"});
}

TEST_F(FireResults, AStatusTakesItsTimeAs16Bits) {
    auto results = withCodes(30, {5});
    // 65536 + 70 is 65606; its low 16 bits are 70.
    results.elementAt(0)->effectTime[0] = 65536 + 70;
    endWith(results);
    ASSERT_EQ(target->effSpecs.size(), 1);
    EXPECT_EQ(target->effSpecs.elementAt(0)->getTimeEff(), 70);
}

TEST_F(FireResults, ALowestMonsterDamageCannotWrap) {
    // A monster's damage is shown negated, but the negative of INT_MIN does not fit in 32 bits, so
    // the largest value is shown instead.
    endWith(hitOnTarget(INT_MIN, 0), MainObject::kMonster);
    EXPECT_EQ(values(), std::vector<int32_t>{INT_MAX});
}

TEST_F(FireResults, BystandersInLowGraphicsStillTakeCodesAndDeathsButNoNumber) {
    GameCanvas::lowGraphics = true;
    // The hit points fell when the attack arrived; the end kills.
    target->hp = -100;
    endWith(withCodes(200, {5, 1010}));
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
    EXPECT_EQ(statuses(), std::vector<int16_t>{5});
    // 20 comes from code 1010 and 82 from the death, in that order.
    EXPECT_EQ(spawned(), (std::vector<int32_t>{20, 82}));
    EXPECT_EQ(target->action, MainObject::kDead);
}

TEST_F(FireResults, AKillingResultKillsAtTheEndButAGoneTargetIsSkipped) {
    target->hp = 0;
    endWith(hitOnTarget(100, 0));
    EXPECT_EQ(target->action, MainObject::kDead);
    // A new start is needed, because the target above is already dead and would hide a wrong kill
    // below.
    SetUp();
    target->hp = 0;
    target->removed = true;
    endWith(hitOnTarget(100, 0));
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
    EXPECT_NE(target->action, MainObject::kDead);
}

TEST_F(FireResults, TheEndEmptiesTheParticlesAndEndsTheOwnPlayersSpecialPaint) {
    ownPlayerAttacks();
    GameScreen::specialPaint = true;
    Effect_Skill e(46, 1, attacker, hitOnTarget());
    // No tick runs here, so the particle lists are filled by hand to give removeEff something to
    // empty.
    e.vecPoint.addElement(std::make_shared<Point>(1, 1));
    e.vecPoint2.addElement(std::make_shared<Point>(1, 1));
    e.removeEff();
    EXPECT_FALSE(GameScreen::specialPaint);
    EXPECT_EQ(e.vecPoint.size(), 0);
    EXPECT_EQ(e.vecPoint2.size(), 0);
    // For the own player the end shows no number; setHP_New is the call that does so.
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
}

TEST_F(FireResults, SetHPNewAppliesCodesWithNumbersButNoAbsorbNumber) {
    auto results = withCodes(80, {5, 1010, 12, 1058}, 9);
    Effect_Skill::setHP_New(results, attacker, true);
    EXPECT_EQ(statuses(), std::vector<int16_t>{5});
    EXPECT_EQ(spawned(), (std::vector<int32_t>{20, 20}));
    // 1058 still spawns its 20, but even with a value of 9 it adds no style 25 here, unlike at the
    // end of an effect.
    EXPECT_EQ(numberStyles(), (std::vector<int32_t>{11, 16}));
    SetUp();
    auto quiet = withCodes(80, {5, 1010});
    // With false as the last argument only the hit points change, 100 - 80 = 20; codes are passed
    // over.
    Effect_Skill::setHP_New(quiet, attacker, false);
    EXPECT_EQ(target->hp, 20);
    EXPECT_TRUE(statuses().empty());
    EXPECT_TRUE(spawned().empty());
}

TEST_F(FireResults, ReplaceHPMatchesEachTargetByIdWhateverTheOrder) {
    auto other = onStage(9, 100, 150);
    Effect_Skill::Results mine = hitOnTarget(1, 90);
    mine.addElement(std::make_shared<Object_Effect_Skill>(9, MainObject::kMonster));
    Effect_Skill e(46, 1, attacker, mine);
    Effect_Skill::Results fresh;
    // The effect holds its targets as 8, 9 and the fresh results come as 9, 8. Matching by
    // position would give target 8 the damage 90 instead of 80.
    for (int16_t id : {9, 8}) {
        auto r = std::make_shared<Object_Effect_Skill>(id, MainObject::kMonster);
        r->damage = id * 10;
        r->valueExtra = id;
        r->hpNew = 1;
        r->effectCode = {id};
        r->effectValue = {0};
        r->effectTime = {5};
        fresh.addElement(r);
    }
    e.replaceHP(fresh);
    for (int32_t i = 0; i < 2; ++i) {
        const auto& r = *e.targetList.elementAt(i);
        EXPECT_EQ(r.damage, r.objId * 10);
        EXPECT_EQ(r.valueExtra, r.objId);
        EXPECT_EQ(r.effectCode, std::vector<int32_t>{r.objId});
    }
    // The fresh result says 1, yet the hit points of the first result are kept.
    EXPECT_EQ(e.targetList.elementAt(0)->hpNew, 90);
}

TEST_F(FireResults, DamageGoesToTheChatOnlyForTheOwnPlayerWithTheSettingOn) {
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    GameCanvas::inbox = std::make_shared<MainEvent>(MainEvent::kListType);
    ownPlayerAttacks();
    // The setting is off in the first round and on in the second, so the single line expected
    // below also shows that the first round wrote nothing.
    for (bool on : {false, true}) {
        GameScreen::logDamageInChat = on;
        auto results = hitOnTarget(42, 58);
        Effect_Skill::setHP_New(results, attacker, true);
    }
    GameScreen::logDamageInChat = false;
    std::vector<std::string> lines;
    // Without the tab the list stays empty and the comparison fails, rather than a null pointer
    // being used.
    if (const auto tab = GameCanvas::chatTabScreen->findTab("Admin Test")) {
        for (const auto& line : tab->lines.list) lines.push_back(line->text);
    }
    // Both are static and would otherwise stay in place for later tests.
    GameCanvas::chatTabScreen.reset();
    GameCanvas::inbox.reset();
    EXPECT_EQ(lines, std::vector<std::string>{"+DAM: 42"});
}

}  // namespace
