// The game's own auto-play of the own player: the potion thresholds and
// choice, the leash around the auto attack's spot, the kill-steal gate of
// the bot's limits, the pick-up rules with the full bag, and the walk back
// after a reconnection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HuntSupport.h"
#include "automation/MsgAutoFire.h"
#include "automation/MsgAutoGetItem.h"
#include "automation/MsgAutoMPHP.h"
#include "hud/Interface_Game.h"
#include "items/Potion.h"
#include "platform/T.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "world/Item_Drop.h"

using namespace autotest;

namespace {
constexpr int32_t kHuntMap = 33;
constexpr int16_t kBasic = 1;
constexpr int16_t kOther = 12;
constexpr int16_t kFlaggedSkill = 30;

std::string useOf(int16_t potionId) { return msgtest::hex(msgtest::Payload().s(potionId)); }

std::shared_ptr<Potion> potion(int16_t id, int8_t kind, int16_t value, int16_t quantity = 3) {
    auto p = std::make_shared<Potion>(Potion::kPotion, id, quantity, false);
    p->setdata(0, 0, value, 0, 1000, kind, "");
    Player::vecInventory.addElement(p);
    return p;
}

class AutoPlay : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        T::loadT();
        standOnTiled(kHuntMap);
        GameCanvas::clockMs = 1'000'000;
        GameCanvas::canvasFrameCounter = 1;
        Vantrel::ksHpLimitOn = Vantrel::ksRankLimitsOn = Vantrel::allSkillsGate = false;
        Vantrel::ksHpLimit = 5000;
        Interface_Game::autoAttackOn = true;
        MsgAutoMPHP::autoPotionOn = MsgAutoGetItem::autoPickUpOn = false;
        MsgAutoGetItem::pickUpChoice = {0, 0, 0};
        MsgAutoFire::autoFireChoice = 1;
        Player::autoFireMode = 0;
        Player::vecInventory.removeAllElements();
        Player::autoHpPotion.reset();
        Player::autoMpPotion.reset();
        Player::bagCapacity = 40;
        Player::bagFull = false;
        Player::returningToAnchor = false;
        GameScreen::vecObject.removeAllElements();
        GameScreen::focusObject.reset();
        GameScreen::vecObject.addElement(player);
    }
    // Auto attack started where the player stands.
    void startAutoAttack() {
        player->setStart_EndAutoFire(true);
        ASSERT_EQ(Player::autoFireMode, 1);
    }
    void frame() {
        GameCanvas::canvasFrameCounter += 1;
        player->setAutoPlayer();
    }
};

// --- potions ---

// The percentage is an integer: at 30 %, 309 of 1000 is 30 and drinks,
// 310 is 31 and does not. Without a maximum nothing is drunk; above 21
// million the product still fits.
TEST_F(AutoPlay, APotionIsDueAtOrBelowTheIntegerPercentage) {
    struct Row {
        const char* name;
        int32_t kind, value, max, map;
        bool due;
    } rows[] = {
        {"hp300", 1, 300, 1000, kHuntMap, true},
        {"hp309", 1, 309, 1000, kHuntMap, true},
        {"hp310", 1, 310, 1000, kHuntMap, false},
        {"hpWithoutMaximum", 1, 0, 0, kHuntMap, false},
        {"hpNegativeMaximum", 1, 5, -10, kHuntMap, false},
        {"hpHuge", 1, 30'000'000, 100'000'000, kHuntMap, true},
        {"hpHugeAbove", 1, 31'000'000, 100'000'000, kHuntMap, false},
        {"hpOnMap985", 1, 1, 1000, 985, false},
        {"hpOnMap986", 1, 1, 1000, 986, false},
        {"mp200", 2, 200, 1000, 985, true},
        {"mp210", 2, 210, 1000, kHuntMap, false},
        {"mpWithoutMaximum", 2, 0, 0, kHuntMap, false},
    };
    MsgAutoMPHP::autoHpPercent = 30;
    MsgAutoMPHP::autoMpPercent = 20;
    for (const Row& row : rows) {
        GameCanvas::loadMap->mapID = row.map;
        player->hp = player->maxHp = player->mp = player->maxMp = 1000;
        (row.kind == 1 ? player->hp : player->mp) = row.value;
        (row.kind == 1 ? player->maxHp : player->maxMp) = row.max;
        EXPECT_EQ(player->isUseMPHP(row.kind), row.due) << row.name;
    }
}

// Priority 0 takes the smallest value, 1 the largest; equal values keep
// the first; empty, removed, other-kind and non-potion items never count.
TEST_F(AutoPlay, ThePriorityChoosesThePotion) {
    potion(1, Potion::kMpPotion, 10);
    potion(2, Potion::kHpPotion, 5, 0);
    auto fifty = potion(3, Potion::kHpPotion, 50);
    auto big = potion(4, Potion::kHpPotion, 200);
    potion(5, Potion::kHpPotion, 50);
    potion(6, Potion::kHpPotion, 1)->removed = true;
    auto notPotion = std::make_shared<Potion>(Potion::kCrewItem, 7, 3, false);
    notPotion->setdata(0, 0, 1, 0, 0, Potion::kHpPotion, "");
    Player::vecInventory.addElement(notPotion);
    MsgAutoMPHP::autoPotionPriority = 0;
    EXPECT_EQ(Player::getPotionAuto(1), fifty);
    MsgAutoMPHP::autoPotionPriority = 1;
    EXPECT_EQ(Player::getPotionAuto(1), big);
    Player::vecInventory.removeAllElements();
    EXPECT_EQ(Player::getPotionAuto(1), nullptr);
}

// Below the setting the chosen potion is used; once it runs out the next
// one is chosen; a full bar and a dead player drink nothing.
TEST_F(AutoPlay, ThePotionInUseIsChosenAgainWhenItRunsOut) {
    MsgAutoMPHP::autoPotionOn = true;
    MsgAutoMPHP::autoHpPercent = 30;
    MsgAutoMPHP::autoPotionPriority = 0;
    auto small = potion(21, Potion::kHpPotion, 50, 1);
    potion(22, Potion::kHpPotion, 200);
    player->hp = 1000;
    frame();
    EXPECT_TRUE(requests.of(-13).empty()) << "a full bar";
    player->hp = 250;
    frame();
    EXPECT_EQ(requests.of(-13), std::vector<std::string>{useOf(21)});
    EXPECT_EQ(Player::autoHpPotion, small);
    small->quantity = 0;
    GameCanvas::clockMs += 2000;
    Player::updateDelay();
    requests.mark();
    frame();
    EXPECT_EQ(requests.of(-13), std::vector<std::string>{useOf(22)});
    GameCanvas::clockMs += 2000;
    Player::updateDelay();
    requests.mark();
    player->hp = 0;
    frame();
    EXPECT_TRUE(requests.of(-13).empty()) << "the dead drink nothing";
}

// The chosen potion is kept for 500 frames, then the choice is made anew.
TEST_F(AutoPlay, TheChosenPotionIsReviewedAfter500Frames) {
    MsgAutoMPHP::autoPotionOn = true;
    MsgAutoMPHP::autoPotionPriority = 0;
    player->hp = 100;
    potion(31, Potion::kHpPotion, 50);
    frame();
    potion(32, Potion::kHpPotion, 10);
    const auto drinkAfter = [&](int32_t frames) {
        Player::autoHpPotionFrames = frames - 1;
        GameCanvas::clockMs += 2000;
        Player::updateDelay();
        requests.mark();
        frame();
        return requests.of(-13);
    };
    EXPECT_EQ(drinkAfter(499), std::vector<std::string>{useOf(31)});
    EXPECT_EQ(drinkAfter(500), std::vector<std::string>{useOf(32)});
}

// --- the leash ---

// With the spot at the player's start: beyond r + 200 the walk back starts
// at once; between r + 100 and r + 200 only a boss at a tenth or less holds
// it; between r and r + 100 a boss at 95 % or less does.
TEST_F(AutoPlay, TheLeashReturnsByDistanceAndTarget) {
    struct Row {
        const char* name;
        int32_t beyondRadius;
        int8_t bossLevel;
        int32_t hpPercent;
        bool returns;
    } rows[] = {
        {"within", 0, 0, 100, false},
        {"r+201Boss5", 201, 1, 5, true},
        {"r+150Boss5", 150, 1, 5, false},
        {"r+150Boss10", 150, 1, 10, false},
        {"r+150Boss11", 150, 1, 11, true},
        {"r+150Ordinary5", 150, 0, 5, true},
        {"r+50Boss95", 50, 2, 95, false},
        {"r+50Boss96", 50, 2, 96, true},
        {"r+50Ordinary", 50, 0, 1, true},
        {"r+1Ordinary", 1, 0, 1, true},
    };
    for (const Row& row : rows) {
        SetUp();
        startAutoAttack();
        const int32_t d = Player::autoFireRadius + row.beyondRadius;
        player->x = player->toX = Player::autoFireX + d;
        auto target = monster(9, "Kravel", row.hpPercent * 10, player->x + 20, 200, 1000);
        target->bossLevel = row.bossLevel;
        GameScreen::focusObject = target;
        EXPECT_EQ(player->setDisAuto(), row.returns) << row.name;
        EXPECT_EQ(Player::returningToAnchor, row.returns) << row.name;
        EXPECT_EQ(Player::anchorDistance, d) << row.name;
    }
}

// While returning nothing is fired and a path back of at most 80 steps is
// walked; within two tiles of the spot the return ends. The target the
// player is fighting holds it anywhere.
TEST_F(AutoPlay, TheReturnWalksBackAndEndsNearTheSpot) {
    skillOnKey(0, kBasic);
    startAutoAttack();
    player->x = player->toX = Player::autoFireX + 500;
    auto target = monster(9, "Kravel", 100, player->x + 20, 200, 100);
    GameScreen::focusObject = target;
    player->lastAttackTarget = target;
    EXPECT_FALSE(player->setDisAuto()) << "the target being fought holds the player";
    player->lastAttackTarget.reset();
    frame();
    EXPECT_TRUE(Player::returningToAnchor);
    frame();
    ASSERT_TRUE(player->autoMove) << "a path back";
    EXPECT_LE(player->autoMove->size(), 80u);
    EXPECT_TRUE(requests.of(2).empty());
    player->autoMove.reset();
    player->x = player->toX = Player::autoFireX + 48;
    frame();
    EXPECT_FALSE(Player::returningToAnchor);
}

// --- the attack and the kill-steal gate ---

// With the HP limit 5000 on a super boss at 6000 the flagged skill waits
// and the others fire; at 4000 only the flagged and the basic skill fire.
// Without a limit every attack skill fires; buffs never do.
TEST_F(AutoPlay, TheKillStealGateChoosesTheSkills) {
    struct Row {
        const char* name;
        bool hpLimitOn;
        int32_t bossHp;
        std::vector<int16_t> fired;
    } rows[] = {
        {"over", true, 6000, {kBasic, kOther}},
        {"within", true, 4000, {kBasic, kFlaggedSkill}},
        {"noLimit", false, 6000, {kBasic, kOther, kFlaggedSkill}},
    };
    for (const Row& row : rows) {
        SetUp();
        Player::vecSkill.removeAllElements();
        Player::hotKeys.clear();
        skillOnKey(0, kBasic);
        skillOnKey(1, 40, Skill_Info::kSupport);
        skillOnKey(2, kOther);
        skillOnKey(4, kFlaggedSkill, Skill_Info::kAttack, 1);
        Vantrel::ksHpLimitOn = row.hpLimitOn;
        GameScreen::focusObject = monster(9, "Siêu Kravel", row.bossHp, 120, 200);
        startAutoAttack();
        requests.mark();
        Player::lastHotKeyIndex = 5;
        frame();
        std::vector<std::string> expected;
        for (int16_t skill : row.fired) expected.push_back(fire(skill, 9));
        EXPECT_EQ(requests.of(2), expected) << row.name;
        EXPECT_EQ(player->timeLastAutoFire, GameCanvas::clockMs) << row.name;
        EXPECT_EQ(Player::lastHotKeyIndex, 5) << "the full mode leaves the last key";
    }
}

// The basic mode tries every key as the full mode does and counts as the
// basic key's; no attack while the HUD's switch is off or the player is
// firing; without a target the nearest monster becomes it, with the
// marker; death switches it off.
TEST_F(AutoPlay, TheAttackGoesToTheNearestMonsterInItsMode) {
    skillOnKey(0, kOther);
    skillOnKey(3, kBasic);
    auto far = monster(8, "Kravel", 100, 200, 200, 100);
    auto near = monster(9, "Kravel", 100, 130, 200, 100);
    MsgAutoFire::autoFireChoice = 2;
    player->setStart_EndAutoFire(true);
    Interface_Game::autoAttackOn = false;
    frame();
    EXPECT_TRUE(requests.of(2).empty()) << "the HUD's switch is off";
    Interface_Game::autoAttackOn = true;
    player->action = MainObject::kFire;
    frame();
    EXPECT_TRUE(requests.of(2).empty()) << "while firing";
    player->action = MainObject::kStand;
    frame();
    EXPECT_EQ(GameScreen::focusObject, near);
    EXPECT_TRUE(Interface_Game::touchSelected);
    EXPECT_EQ(requests.of(2), (std::vector<std::string>{fire(kOther, 9), fire(kBasic, 9)}))
        << "a skill on a key other than the basic one fires too";
    EXPECT_EQ(Player::lastHotKeyIndex, 2);
    player->hp = 0;
    frame();
    EXPECT_EQ(Player::autoFireMode, 0);
    (void)far;
}

// A target player that may not be fought switches the auto attack off.
TEST_F(AutoPlay, APlayerTargetThatMayNotBeFoughtEndsTheAttack) {
    skillOnKey(0, kBasic);
    standOn(kVillage);
    auto other = std::make_shared<MainObject>();
    other->id = 50;
    other->category = MainObject::kPlayer;
    other->x = 120;
    other->y = 200;
    other->infoReady = true;
    GameScreen::vecObject.addElement(other);
    GameScreen::focusObject = other;
    startAutoAttack();
    frame();
    EXPECT_EQ(Player::autoFireMode, 0);
    EXPECT_TRUE(requests.of(2).empty());
}

// The first enabled buff whose skill exists and is ready starts; one a
// frame, every fifth frame.
TEST_F(AutoPlay, TheFirstReadyEnabledBuffStarts) {
    skillOnKey(1, 40, Skill_Info::kSupport);
    skillOnKey(3, 41, Skill_Info::kSupport);
    MsgAutoFire::autoBuffTable = std::vector<MsgAutoFire::BuffEntry>{{40, 0}, {77, 1}, {41, 1}, {40, 1}};
    MsgAutoFire::autoBuffOn = true;
    GameScreen::focusObject = monster(9, "Kravel", 100, 120, 200, 100);
    startAutoAttack();
    std::vector<std::string> buffs;
    for (int i = 0; i < 5; ++i) {
        requests.mark();
        player->action = MainObject::kStand;
        frame();
        for (const auto& r : requests.since()) {
            if (r.command == 20 || r.command == 2) buffs.push_back(std::to_string(r.command) + ":" + r.payload);
        }
    }
    ASSERT_EQ(buffs.size(), 1u) << "one buff in five frames";
    EXPECT_NE(buffs[0].find(msgtest::hex(msgtest::Payload().s(41))), std::string::npos) << buffs[0];
}

// --- the pick-up ---

TEST_F(AutoPlay, ThePickUpRulesChooseTheDrops) {
    struct Row {
        const char* name;
        int8_t category, itemType;
        std::array<int32_t, 3> choice;
        int32_t distance;
        bool requested;
    } rows[] = {
        {"goldChoice0", 4, 5, {0, 0, 0}, 50, true},
        {"goldChoice1", 4, 5, {0, 0, 1}, 50, false},
        {"equipType2Choice1", 3, 2, {1, 0, 0}, 50, true},
        {"equipType2Choice2", 3, 2, {2, 0, 0}, 50, false},
        {"equipType0Choice0", 3, 0, {0, 0, 0}, 50, true},
        {"equipChoice3", 3, 9, {3, 0, 0}, 50, false},
        {"hpPotionChoice1", 4, 6, {0, 1, 0}, 50, true},
        {"mpPotionChoice1", 4, 4, {0, 1, 0}, 50, false},
        {"mpPotionChoice2", 4, 4, {0, 2, 0}, 50, true},
        {"potionChoice3", 4, 6, {0, 3, 0}, 50, false},
        {"questItem", 5, 0, {3, 3, 1}, 50, true},
        {"material", 7, 0, {3, 3, 1}, 50, true},
        {"otherCategory", 99, 0, {0, 0, 0}, 50, false},
        {"at139", 5, 0, {0, 0, 0}, 139, true},
        {"at140", 5, 0, {0, 0, 0}, 140, false},
    };
    for (const Row& row : rows) {
        SetUp();
        MsgAutoGetItem::autoPickUpOn = true;
        MsgAutoGetItem::pickUpChoice = row.choice;
        auto drop = std::make_shared<Item_Drop>(int16_t(70), row.category, "", 0, 0, int16_t(0), row.itemType);
        drop->x = player->x + row.distance;
        drop->y = player->y;
        GameScreen::vecObject.addElement(drop);
        requests.mark();
        frame();
        frame();
        const std::string ask = msgtest::hex(msgtest::Payload().s(70).b(row.category));
        EXPECT_EQ(requests.of(12), row.requested ? std::vector<std::string>{ask} : std::vector<std::string>{})
            << row.name << " (asked once)";
    }
}

// Every 200th frame: a bag of 40 items becomes full; a full bag shows the
// notice and asks for nothing that frame; equipment is no longer asked for.
TEST_F(AutoPlay, AFullBagShowsTheNoticeAndStopsEquipment) {
    MsgAutoGetItem::autoPickUpOn = true;
    Player::bagCapacity = 0;
    for (int16_t i = 0; i < 40; ++i) potion(i, Potion::kHpPotion, 1);
    GameCanvas::canvasFrameCounter = 199;
    frame();
    EXPECT_TRUE(Player::bagFull);
    const auto dropOf = [&](int16_t id, int8_t category) {
        auto drop = std::make_shared<Item_Drop>(id, category, "", player->x + 10, player->y, int16_t(0), int8_t(3));
        drop->x = player->x + 10;
        GameScreen::vecObject.addElement(drop);
    };
    dropOf(71, 3);
    dropOf(72, 7);
    Interface_Game::noticeBox.text.clear();
    GameCanvas::canvasFrameCounter = 399;
    requests.mark();
    frame();
    EXPECT_EQ(Interface_Game::noticeBox.text, T::bagFullNotice);
    EXPECT_TRUE(requests.of(12).empty()) << "nothing on the notice's frame";
    frame();
    EXPECT_EQ(requests.of(12), std::vector<std::string>{msgtest::hex(msgtest::Payload().s(72).b(7))});
}

// --- the walk back after a reconnection ---

TEST_F(AutoPlay, AfterAReconnectionThePlayerWalksBackAndAttacks) {
    skillOnKey(0, kBasic);
    auto chat = std::make_shared<ChatTabScreen>();
    GameCanvas::chatTabScreen = chat;
    Player::reconnectText.clear();
    monster(9, "Kravel", 100, 600, 200, 100);
    for (int i = 0; i < 25; ++i) {
        // The spot the attack ran at before; switching it on again moves it
        // where the player now stands.
        Player::autoFireX = 300;
        Player::autoFireY = 200;
        Player::autoFireMode = 0;
        Player::autoReconnectStep = 0;
        player->StepAutoReconnect();
        ASSERT_EQ(Player::autoReconnectStep, 1);
        player->StepAutoReconnect();
        ASSERT_EQ(Player::autoReconnectStep, 2);
        ASSERT_TRUE(player->autoMove) << "the path back, round " << i;
        player->StepAutoReconnect();
        EXPECT_EQ(Player::autoReconnectStep, 2) << "waits while walking";
        player->autoMove.reset();
        player->StepAutoReconnect();
        EXPECT_EQ(Player::autoReconnectStep, 5);
        EXPECT_EQ(Player::autoFireMode, 1);
        ASSERT_TRUE(GameScreen::focusObject);
        EXPECT_EQ(GameScreen::focusObject->id, 9);
    }
    EXPECT_EQ(std::count(Player::reconnectText.begin(), Player::reconnectText.end(), '\n'), 20);
    ASSERT_EQ(chat->vecTabChat.size(), 1);
    const auto& tab = *chat->vecTabChat.elementAt(0);
    EXPECT_EQ(tab.tabName, T::systemSender);
    ASSERT_EQ(tab.lines.size(), 25) << "one new line a reconnection";
    EXPECT_EQ(tab.lines.elementAt(24)->text, T::autoReloginLine + GameCanvas::getTextTime());
    GameCanvas::chatTabScreen.reset();
}

// Step 0 walks back only on a map that is no village with a spot kept;
// step 5 switches the attack on again every 200 frames.
TEST_F(AutoPlay, TheReconnectStepsStartAndKeepTheAttack) {
    struct Row {
        const char* name;
        int32_t map, spotX;
        int8_t next;
    } rows[] = {{"spot", kHuntMap, 300, 1}, {"noSpot", kHuntMap, 0, 4}, {"village", kVillage, 300, 4}};
    for (const Row& row : rows) {
        standOn(row.map);
        Player::autoFireX = row.spotX;
        Player::autoFireY = 0;
        Player::autoReconnectStep = 0;
        player->StepAutoReconnect();
        EXPECT_EQ(Player::autoReconnectStep, row.next) << row.name;
    }
    monster(9, "Kravel", 100, 600, 200, 100);
    Player::autoReconnectStep = 5;
    Player::reconnectTicks = 0;
    Player::autoFireMode = 0;
    for (int i = 0; i < 199; ++i) player->StepAutoReconnect();
    EXPECT_EQ(Player::autoFireMode, 0);
    player->StepAutoReconnect();
    EXPECT_EQ(Player::autoFireMode, 1);
    EXPECT_EQ(Player::reconnectTicks, 0);
}

}  // namespace
