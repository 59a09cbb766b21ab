// The own player's skill use: the start and its refusals, the mana charge,
// the target list, the requests, the combo, the cooldown table on an
// injected clock and its drawing, the range table and the pending record
// of other attackers.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "effects/MainBuff.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "platform/DrawingFixture.h"
#include "platform/T.h"
#include "ui/LoadImageStatic.h"
#include "world/MainSkill.h"
#include "world/Other_Player.h"
#include "world/PlayerSupport.h"

using playertest::add;
using playertest::enterWorld;
using playertest::learn;
using playertest::sentOf;

namespace {

class SkillUse : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        me = enterWorld(200, 200);
        me->mp = 1000;
        Player::mpCostPlus = 0;
        Player::reduceDelay = 0;
        Player::comboCount = -1;
        Player::vecSkill.removeAllElements();
        monster = add(5, MainObject::kMonster, 260, 200);
        GameScreen::focusObject = monster;
    }
    std::shared_ptr<Player> me;
    std::shared_ptr<MainObject> monster;
};

// Skill 12 at monsters 5 and 300 of category 1: the request as the server
// reads it.
TEST_F(SkillUse, AnAttackSendsItsRequestAtOnceWhateverTheDistance) {
    monster->id = 5;
    monster->x = 2000;
    auto second = add(300, MainObject::kMonster, 2050, 200);
    auto skill = learn(12, 1, 10, 2000, 2);
    EXPECT_TRUE(me->beginPlayerFire(skill));
    ASSERT_EQ(sentOf(2).size(), 1u);
    EXPECT_EQ(sentOf(2)[0].payload, "000c010200050" "12c");
    EXPECT_EQ(me->mp, 990);
    EXPECT_EQ(DelaySkill::getDelay(skill->delayKey).delayRemain, 2000);
    EXPECT_TRUE(me->currentFire->finished);
    EXPECT_EQ(me->lastAttackTarget.lock(), monster);
    (void)second;
}

// Every refusal returns false and leaves mana, cooldown and focus alone;
// only the mana refusal shows a notice.
TEST_F(SkillUse, RefusalsLeaveManaCooldownAndFocusAlone) {
    struct Case {
        const char* name;
        int32_t remaining;
        int32_t mp;
        int16_t status;
        bool focus;
        bool fires;
        const std::string* notice;
    } cases[] = {
        {"idle cooldown", DelaySkill::kIdle, 115, 0, true, true, nullptr},
        {"ready flash", -1, 115, 0, true, true, nullptr},
        {"1 ms left", 1, 115, 0, true, false, nullptr},
        {"114 mana for 115", DelaySkill::kIdle, 114, 0, true, false, &T::notEnoughEnergyNotice},
        {"stunned", DelaySkill::kIdle, 115, Player::kStun, true, false, nullptr},
        {"blinded", DelaySkill::kIdle, 115, Player::kBlind, true, false, nullptr},
        {"rooted fires", DelaySkill::kIdle, 115, Player::kRooted, true, true, nullptr},
        {"no focus", DelaySkill::kIdle, 115, 0, false, false, nullptr},
    };
    Player::mpCostPlus = 150;
    for (const Case& c : cases) {
        SetUp();
        Player::mpCostPlus = 150;
        Interface_Game::noticeBox.text.clear();
        auto skill = learn(12, 1, 100, 3000);
        DelaySkill& delay = DelaySkill::getDelay(skill->delayKey);
        delay.delayRemain = c.remaining;
        delay.delayTotal = 3000;
        me->mp = c.mp;
        if (c.status) playertest::addStatus(me, c.status);
        if (!c.focus) GameScreen::focusObject.reset();
        const auto before = sentOf(2).size();
        EXPECT_EQ(me->beginPlayerFire(skill), c.fires) << c.name;
        EXPECT_EQ(sentOf(2).size() - before, c.fires ? 1u : 0u) << c.name;
        EXPECT_EQ(me->mp, c.fires ? c.mp - 115 : c.mp) << c.name;
        if (!c.fires) {
            EXPECT_EQ(delay.delayRemain, c.remaining) << c.name;
        }
        EXPECT_EQ(GameScreen::focusObject == monster, c.focus) << c.name;
        EXPECT_EQ(Interface_Game::noticeBox.text, c.notice ? *c.notice : std::string()) << c.name;
        Player::vecSkill.removeAllElements();
    }
}

// A sea skill on land (and a land attack at sea) shows the notice and
// still goes out.
TEST_F(SkillUse, TheSeaRuleOnlyWarns) {
    auto sea = learn(40, 4, 0, 1000);
    EXPECT_TRUE(me->beginPlayerFire(sea));
    EXPECT_EQ(Interface_Game::noticeBox.text, T::seaSkillOnlyNotice);
    EXPECT_EQ(sentOf(2).size(), 1u);
}

// Five eligible monsters and three targets at most: the focus, then the
// first two of the world list within 120 pixels of the focus.
TEST_F(SkillUse, TargetsAreTheFocusAndTheFirstEligibleNearIt) {
    add(31, MainObject::kMonster, 260 + 121, 200);  // too far from the focus
    add(32, MainObject::kNpc, 262, 200);            // another kind
    add(33, MainObject::kMonster, 260, 200 + 100);
    add(34, MainObject::kMonster, 260 - 60, 200 + 60);
    add(35, MainObject::kMonster, 260, 200 - 20);
    auto skill = learn(12, 1, 0, 1000, 3);
    ASSERT_TRUE(me->beginPlayerFire(skill));
    ASSERT_EQ(sentOf(2).size(), 1u);
    EXPECT_EQ(sentOf(2)[0].payload, "000c01030005" "0021" "0022");
}

// A support skill for the player itself goes out as a buff request; it
// does not count toward the combo, nor does an attack of group 1.
TEST_F(SkillUse, BuffsGoOutAsBuffRequestsAndOnlyGroupZeroAttacksCount) {
    auto buff = learn(20, 2, 0, 1000, 1, 1);
    ASSERT_TRUE(me->beginPlayerFire(buff));
    ASSERT_EQ(sentOf(20).size(), 1u);
    EXPECT_EQ(sentOf(20)[0].payload, "0014000100" "01");
    EXPECT_EQ(Player::comboCount, -1);
    auto boss = learn(21, 1, 0, 1000);
    boss->group = 1;
    ASSERT_TRUE(me->beginPlayerFire(boss));
    EXPECT_EQ(Player::comboCount, -1);
    auto plain = learn(22, 1, 0, 1000);
    ASSERT_TRUE(me->beginPlayerFire(plain));
    EXPECT_EQ(Player::comboCount, 0);
    EXPECT_EQ(Interface_Game::comboValue, 0);
}

// On the training map the start predicts the results and sends nothing,
// takes no mana and starts no cooldown.
TEST_F(SkillUse, OnTheTrainingMapNothingIsSentOrCharged) {
    LoadMap::mapType = LoadMap::kTrainingMap;
    monster->hp = monster->maxHp = 1000;
    auto skill = learn(12, 1, 50, 1000);
    ASSERT_TRUE(me->beginPlayerFire(skill));
    EXPECT_TRUE(sentOf(2).empty());
    EXPECT_EQ(me->mp, 1000);
    EXPECT_LE(DelaySkill::getDelay(skill->delayKey).delayRemain, 0);
    const auto target = me->currentFire->targets.elementAt(0);
    EXPECT_EQ(target->damage, 100);
    EXPECT_EQ(target->hpNew, 900);
}

// Per-mille products in 64 bits, clamped to 32.
TEST_F(SkillUse, TheManaChargeIsExactAndClamped) {
    Player::mpCostPlus = 150;
    EXPECT_EQ(Player::manaCharge(100), 115);
    EXPECT_EQ(Player::manaCharge(7), 8);
    Player::mpCostPlus = -150;
    EXPECT_EQ(Player::manaCharge(7), 6);
    Player::mpCostPlus = 32000;
    EXPECT_EQ(Player::manaCharge(INT32_MAX / 2), INT32_MAX);
}

// Cooldowns on the canvas clock: rooted adds half, then the reduction; the
// countdown stops past -150.
TEST_F(SkillUse, CooldownsRunOnTheCanvasClock) {
    struct Case {
        int32_t ms;
        bool rooted;
        int32_t reduce;
        bool raw;
        int32_t total;
    } cases[] = {
        {2000, false, 0, false, 2000},
        {2000, true, 100, false, 2700},
        {2000, false, 100, false, 1800},
        {2000, true, 100, true, 2000},
        {INT32_MAX, true, 0, false, INT32_MAX},
    };
    for (const Case& c : cases) {
        SetUp();
        Player::reduceDelay = c.reduce;
        if (c.rooted) playertest::addStatus(me, Player::kRooted);
        Player::setDelaySkill(7, c.ms, c.raw, true);
        EXPECT_EQ(DelaySkill::getDelay(7).delayTotal, c.total) << c.ms << " " << c.rooted;
    }
    SetUp();
    Player::setDelaySkill(7, 2000, false, true);
    DelaySkill& delay = DelaySkill::getDelay(7);
    EXPECT_TRUE(delay.delayFromSkill);
    GameCanvas::clockMs += 1500;
    Player::updateDelay();
    EXPECT_EQ(delay.delayRemain, 500);
    GameCanvas::clockMs += 600;
    Player::updateDelay();
    EXPECT_EQ(delay.delayRemain, -100) << "the ready flash";
    GameCanvas::clockMs += 100;
    Player::updateDelay();
    EXPECT_EQ(delay.delayRemain, -200);
    GameCanvas::clockMs += 5000;
    Player::updateDelay();
    EXPECT_EQ(delay.delayRemain, -200) << "idle: no longer counted";
    EXPECT_EQ(DelaySkill::getDelay(99).delayRemain, DelaySkill::kIdle) << "a new key is idle";
}

class SkillRecords : public GameTest {};

TEST_F(SkillRecords, TheRangeTableAndItsEdges) {
    struct Case {
        int16_t index;
        int32_t range;
    } cases[] = {{0, 100}, {3, 32}, {13, 64}, {71, 84}, {147, 360}, {149, 60}, {150, 48}, {-1, 48}};
    for (const Case& c : cases) {
        MainSkill skill(1, c.index);
        skill.getData();
        EXPECT_EQ(skill.range, c.range) << c.index;
    }
    EXPECT_EQ(MainSkill(1010, 0).special, 1);
    EXPECT_EQ(MainSkill(1014, 0).special, 1);
    EXPECT_EQ(MainSkill(1015, 0).special, 0);
}

// The top level reads "+ Max"; no message gives a skill an upgrade number,
// so every other level shows the bare name, never "+0".
TEST_F(SkillRecords, TheShownNameIsBareBelowTheTopLevel) {
    T::loadT();
    struct Case {
        int16_t level;
        const char* shown;
    } cases[] = {{20, "Chém + Max"}, {5, "Chém"}, {0, "Chém"}, {-1, "Chém"}};
    for (const Case& c : cases) {
        const Skill_Info skill(1, 12, 13, Skill_Info::kAttack, 3, "Chém", 10, 100, c.level);
        EXPECT_EQ(skill.displayName, c.shown) << c.level;
    }
}

// Left or right of the target only.
TEST_F(SkillRecords, SetGocAcceptsTheSidesOfTheTarget) {
    struct Case {
        int32_t angle;
        bool side;
    } cases[] = {{0, true},    {45, true},   {46, false},  {134, false}, {135, true},
                 {225, true},  {226, false}, {314, false}, {315, true},  {-30, true}, {405, true}};
    for (const Case& c : cases) EXPECT_EQ(Start_Skill::setGoc(c.angle), c.side) << c.angle;
}

// Another player's attack walks beside its target first, then plays.
TEST_F(SkillRecords, AnotherAttackerWalksIntoRangeThenBegins) {
    CRes::loadSinCos();
    playertest::enterWorld(600, 600);
    auto attacker = std::make_shared<Other_Player>(7, 0, "Ba", 100, 100);
    attacker->infoReady = true;
    auto target = add(5, MainObject::kMonster, 300, 100);
    GameScreen::vecObject.addElement(attacker);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    targets.addElement(std::make_shared<Object_Effect_Skill>(5, MainObject::kMonster));
    auto fire = std::make_shared<Start_Skill>(attacker, targets, std::make_shared<MainSkill>(3, 1));
    EXPECT_EQ(fire->skill->range, 120) << "range from the table";
    EXPECT_EQ(attacker->homeDelay, -1);
    fire->setMonsterMoveFire();
    EXPECT_FALSE(fire->finished);
    EXPECT_EQ(fire->tries, 1);
    EXPECT_EQ(attacker->toY, 100);
    // (range - 5) × cos / 1000 on the 1024-unit table: 117 pixels.
    EXPECT_TRUE(attacker->toX == 300 + 117 || attacker->toX == 300 - 117) << attacker->toX;
    fire->setMonsterMoveFire();
    EXPECT_TRUE(fire->finished);
    // Already beside it: it begins at once.
    attacker->x = 250;
    auto close = std::make_shared<Start_Skill>(attacker, targets, std::make_shared<MainSkill>(3, 1));
    close->setMonsterMoveFire();
    EXPECT_TRUE(close->finished);
    EXPECT_TRUE(sentOf(2).empty()) << "another attacker sends nothing";
    // A record whose target has left is finished at once.
    target->removed = true;
    auto lost = std::make_shared<Start_Skill>(attacker, targets, std::make_shared<MainSkill>(3, 1));
    EXPECT_TRUE(lost->finished);
}

// The server's answer for the own player: the fire stance and the new hit
// points at once.
TEST_F(SkillUse, TheServersFireResultAppliesAtOnce) {
    monster->hp = 500;
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    auto hit = std::make_shared<Object_Effect_Skill>(5, MainObject::kMonster);
    hit->hpNew = 200;
    hit->damage = 300;
    targets.addElement(hit);
    me->addSkillFire(std::make_shared<MainSkill>(12, 0), targets);
    EXPECT_EQ(me->fireIdle, Player::kFireIdleFrames);
    EXPECT_EQ(monster->hp, 200);
}

// A buff replaces one of its id and starts its raw cooldown.
TEST_F(SkillUse, ABuffReplacesOneOfItsIdAndStartsItsCooldown) {
    Player::reduceDelay = 500;
    me->AddBuff(std::make_shared<MainBuff>(int16_t(7), int16_t(70), 60000));
    me->AddBuff(std::make_shared<MainBuff>(int16_t(7), int16_t(70), 30000));
    EXPECT_EQ(me->buffs.size(), 1);
    EXPECT_EQ(me->buffs.elementAt(0)->duration, 30000);
    EXPECT_EQ(DelaySkill::getDelay(1007).delayTotal, 30000);
    EXPECT_FALSE(DelaySkill::getDelay(1007).delayFromSkill);
}

class CooldownPaint : public DrawingTest {};

// The shade and the ready flash over a 32-pixel box; a total under five
// milliseconds has no shade step.
TEST_F(CooldownPaint, TheReadyFlashAndNoShadeForATinyTotal) {
    mGraphics g;
    AvMainImages::delayskill2 = std::make_shared<FrameImage>(picture(32, 160, std::vector<uint32_t>(32 * 160, 0xFF0000FFu)), 32, 32);
    DelaySkill delay;
    delay.delayTotal = 2000;
    delay.delayRemain = -50;
    delay.paint(g, 10, 10, 32);
    const uint32_t flash = at(20, 20);
    EXPECT_GE((flash >> 16) & 0xFF, 0xE0u);
    EXPECT_GE(flash & 0xFF, 0xC0u);
    reset();
    delay.delayRemain = -150;
    delay.paint(g, 10, 10, 32);
    EXPECT_EQ(at(20, 20), kBackground);
    delay.delayRemain = 1500;
    delay.paint(g, 10, 10, 32);
    EXPECT_EQ(at(12, 12), 0xFF0000FFu);
    reset();
    delay.delayTotal = 4;
    delay.delayRemain = 3;
    delay.paint(g, 10, 10, 32);
    EXPECT_EQ(at(12, 12), kBackground);
    EXPECT_EQ(delay.secondsText(), "0.0");
    delay.delayRemain = 2500;
    EXPECT_EQ(delay.secondsText(), "2");
    delay.delayRemain = 700;
    EXPECT_EQ(delay.secondsText(), "0.7");
}

}  // namespace
