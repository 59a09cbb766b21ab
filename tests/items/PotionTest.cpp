// Potions: use (notices, capture ball, crew items, cooldown), templates that
// arrive after their potions, descriptions asked for once, and the bounded
// waiting lists.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <vector>

#include "../messages/MessageTestSupport.h"
#include "ItemsTestSupport.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "items/PendingItems.h"
#include "items/Potion.h"
#include "ui/GameCanvas.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Player.h"

using msgtest::Sent;
using msgtest::sent;

namespace {
class PotionUse : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        GameCanvas::clockMs = 1'000'000;
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->hp = GameScreen::player->maxHp = 100;
        GameScreen::player->mp = 10;
        GameScreen::player->maxMp = 100;
    }
    static std::shared_ptr<Potion> bagPotion(int16_t id, int8_t potionKind, int16_t cooldown = 3000) {
        auto p = std::make_shared<Potion>(Potion::kPotion, id, 3, false);
        p->setdata(0, 0, 0, 0, cooldown, potionKind, "Uống");
        return p;
    }
};

TEST_F(PotionUse, FullHpShowsTheNoticeOnlyAndStartsNoCooldown) {
    auto p = bagPotion(7, Potion::kHpPotion);
    p->Use_Item();
    EXPECT_EQ(Interface_Game::noticeBox.text, "Bạn đang đầy máu");
    EXPECT_TRUE(sent().empty());
    EXPECT_LE(DelaySkill::getDelay(p->cooldownId).delayRemain, 0);
}

TEST_F(PotionUse, AnMpPotionIsUsedAndItsCooldownStarts) {
    auto p = bagPotion(8, Potion::kMpPotion);
    p->Use_Item();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-13, "0008"}}));
    EXPECT_EQ(p->cooldownId, 502);
    EXPECT_EQ(DelaySkill::getDelay(502).delayRemain, 3000);
    // While it runs a second use does nothing; the own player's frames
    // count it down.
    GameCanvas::clockMs += 1000;
    Player::updateDelay();
    p->Use_Item();
    EXPECT_EQ(sent().size(), 1u);
    GameCanvas::clockMs += 2000;
    Player::updateDelay();
    p->Use_Item();
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(PotionUse, ADeadPlayerDrinksNothing) {
    GameScreen::player->action = MainObject::kDead;
    bagPotion(8, Potion::kMpPotion)->Use_Item();
    EXPECT_TRUE(sent().empty());
}

TEST_F(PotionUse, CaptureBallWithoutTargetShowsTheBoxAndStillStartsItsCooldown) {
    auto ball = bagPotion(9, Potion::kCaptureBall, 5000);
    ball->Use_Item();
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->text, T::captureBallNotice);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(DelaySkill::getDelay(ball->cooldownId).delayRemain, 5000);
}

TEST_F(PotionUse, CaptureBallThrownAtTheCatchableTarget) {
    auto target = std::make_shared<MainObject>();
    target->id = 300;
    target->catchMark = 1;
    GameScreen::focusObject = target;
    bagPotion(9, Potion::kCaptureBall)->Use_Item();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-87, "0009012c"}}));
}

TEST_F(PotionUse, ACrewItemAsksTheCrewAndNothingElse) {
    auto crewItem = std::make_shared<Potion>(Potion::kCrewItem, 12, 1, false);
    crewItem->Use_Item();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "0e000c08"}}));
}

TEST_F(PotionUse, ABoxIsRememberedForTheGiftDisplay) {
    auto box = bagPotion(10, Potion::kBox);
    box->Use_Item();
    EXPECT_EQ(Potion::lastOpenedBox, box);
}

class Templates : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        ObjectData::potionTemplates = {};
        Potion::infoTexts = {};
    }
};

TEST_F(Templates, TwoPotionsOfAMissingTemplateOneRequestBothCompleted) {
    auto first = Potion::fromRecord(Potion::kPotion, 33, 2, false);
    auto second = Potion::fromRecord(Potion::kPotion, 33, 5, false);
    EXPECT_EQ(sent(), (std::vector<Sent>{{48, "040021"}}));
    EXPECT_EQ(first->iconId, -1);
    EXPECT_EQ(Potion::waitingForTemplate().size(), 2u);

    itemtest::potionTemplate(33, Potion::kHpPotion, 70);
    Potion::CheckAddDataTemplate();
    for (const auto& p : {first, second}) {
        EXPECT_EQ(p->name, "Bình 33");
        EXPECT_EQ(p->iconId, 133);
        EXPECT_EQ(p->cooldownId, 501);
    }
    EXPECT_EQ(second->quantity, 5);
    EXPECT_EQ(Potion::waitingForTemplate().size(), 0u);
    // Both now wait for description 70, asked for once.
    EXPECT_EQ(sent(), (std::vector<Sent>{{48, "040021"}, {-105, "0046"}}));
    EXPECT_EQ(Potion::waitingForText().size(), 2u);
    Potion::checkVecNonInfo(70, "Hồi máu");
    EXPECT_EQ(first->infoText, "Hồi máu");
    EXPECT_EQ(first->infoLines.size(), 2);
    EXPECT_EQ(Potion::waitingForText().size(), 0u);
}

TEST_F(Templates, ALoadedTemplateFillsThePotionAtOnce) {
    itemtest::potionTemplate(40, Potion::kMpPotion);
    auto p = Potion::fromRecord(Potion::kPotion, 40, 4, true);
    EXPECT_EQ(p->displayName, "Bình 40");
    EXPECT_EQ(p->commandCaption, "Uống");
    EXPECT_TRUE(p->shopItem);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Potion::waitingForTemplate().size(), 0u);
}

TEST_F(Templates, AReplacedRecordReachesTheHotKeys) {
    Player::hotKeys.assign(2, {});
    for (auto& row : Player::hotKeys) row.push_back(std::make_shared<Hotkey>());
    itemtest::potionTemplate(40, Potion::kMpPotion);
    auto old = Potion::fromRecord(Potion::kPotion, 40, 4, false);
    Player::hotKeys[1][0]->item = old;
    auto fresh = Potion::fromRecord(Potion::kPotion, 40, 9, false);
    EXPECT_EQ(Player::hotKeys[1][0]->item, fresh);
}

TEST_F(Templates, WheelTicketsRaiseTheRefreshFlag) {
    itemtest::potionTemplate(232, 0);
    Potion::wheelTicketsChanged = false;
    Potion::fromRecord(Potion::kPotion, 232, 1, true);
    EXPECT_TRUE(Potion::wheelTicketsChanged);
}

class WaitingList : public GameTest {};

TEST_F(WaitingList, ForgetsItemsThatLeftTheirListsAndKeepsAtMostItsCap) {
    PendingItems waiting;
    std::vector<std::shared_ptr<MainItem>> held;
    for (size_t i = 0; i < PendingItems::kCap + 10; ++i) {
        held.push_back(std::make_shared<MainItem>(4, 1, int16_t(i)));
        waiting.add(held.back());
    }
    EXPECT_EQ(waiting.size(), PendingItems::kCap);
    // The oldest went first.
    EXPECT_FALSE(waiting.contains(*held[0]));
    EXPECT_TRUE(waiting.contains(*held.back()));
    held.back()->removed = true;
    held.pop_back();
    held.resize(100);
    waiting.add(std::make_shared<MainItem>(4, 1, 1));  // nobody holds it
    waiting.add(held[99]);                              // waits once
    int served = 0;
    waiting.serve([&served](const std::shared_ptr<MainItem>&) { return ++served % 2 == 0; });
    EXPECT_EQ(served, 90);
    EXPECT_EQ(waiting.size(), 45u);
}

class CrewIconEntry : public GameTest {};

TEST_F(CrewIconEntry, CaptionByRubyPrice) {
    T::loadT();
    EXPECT_EQ(Potion(1, 2, "Cờ", "Đẹp", 0).commandCaption, "Chọn");
    EXPECT_EQ(Potion(1, 2, "Cờ", "Đẹp", 5).commandCaption, "Mua");
}
}  // namespace
