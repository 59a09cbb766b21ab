// Inventory and chest updates (-12, -32) and potion use (-13), from payloads
// built here: what each action leaves in the lists, the currencies and the
// hot keys, and messages that must change nothing at all.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemsTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "effects/EffectNum.h"
#include "events/QuayOcSenScreen.h"
#include "hud/Hotkey.h"
#include "hud/HudWorld.h"
#include "hud/Interface_Game.h"
#include "items/Item.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

using msgtest::Equipment;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {
// These are the kind bytes that follow the action byte in a message, and the same values appear as
// typeObject at the front of each string from contents().
constexpr int kEquipment = 3, kPotion = 4, kQuest = 5, kMaterial = 7, kCrew = 8;

class Inventory : public GameTest {
protected:
    // The templates must be there before any record arrives: a potion without one waits with icon
    // -1 and sends a request, and a material without one drops its whole message.
    void SetUp() override {
        T::loadT();
        itemtest::attributeTable();
        itemtest::potionTemplate(1, Potion::kHpPotion);
        itemtest::potionTemplate(2, Potion::kMpPotion);
        itemtest::materialTemplate(6, 0);
        GameCanvas::readMessenge = &handler;
    }
    // The global pointer refers to this fixture's own handler, which dies with the test, so it is
    // cleared here before the next test sets its own.
    void TearDown() override {
        GameCanvas::readMessenge = nullptr;
        GameCanvas::tabScreen.reset();
        GameCanvas::gameScreen.reset();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // Command -12 addresses the bag. The chest uses the same action layout under -32, which tests
    // send directly.
    static void bag(const msgtest::Bytes& payload) { send(-12, payload); }
    // "kind:id:quantity" for each item of the list, in order.
    static std::vector<std::string> contents(const mVector<std::shared_ptr<MainItem>>& list) {
        std::vector<std::string> out;
        for (const auto& item : list.list) {
            out.push_back(std::to_string(item->typeObject) + ":" + std::to_string(item->itemId) + ":" +
                          std::to_string(item->quantity));
        }
        return out;
    }
    static Payload mixedBag() {
        // Equipment 11 and 12, potions 1 and 2, quest item 30, material 6.
        Payload p;
        // Action 0 is followed by the kind and the number of records, so the 2 has to match the
        // equipment calls below it.
        p.b(0).b(kEquipment).b(2);
        msgtest::equipment(p, {.id = 11, .base = {{0, 5}}});
        msgtest::equipment(p, {.id = 12});
        return p;
    }
    // Each action 0 message replaces one kind only, so the four add up in arrival order. Tests
    // rely on the positions: 0 and 1 equipment, 2 potion id 2, 3 potion id 1, 4 the quest item, 5
    // the material. Potion 2 comes before potion 1, so a sort is visible.
    static void fillMixedBag() {
        bag(mixedBag());
        Payload potions;
        potions.b(0).b(kPotion).b(2);
        msgtest::potionRecord(potions, 2, 5);
        msgtest::potionRecord(potions, 1, 3);
        bag(potions);
        bag(Payload().b(0).b(kQuest).b(1).s(30).utf("Thư").s(1));
        bag(Payload().b(0).b(kMaterial).b(1).b(6).s(9));
    }
    // Makes the inventory tab the one on show. currentScreen is a plain pointer into the screen
    // owned by tabScreen, so it is valid only as long as that owner keeps it.
    static void showCharacterScreen() {
        GameCanvas::tabScreen = std::make_unique<TabScreen>();
        mVector<std::shared_ptr<MainTab>> tabs;
        tabs.addElement(std::make_shared<TabInventory>("Hành Trang"));
        GameCanvas::tabScreen->addVecTab(tabs);
        GameCanvas::currentScreen = GameCanvas::tabScreen.get();
    }
    ReadMessenge handler;
};

TEST_F(Inventory, ActionZeroReplacesOnlyItsKind) {
    fillMixedBag();
    EXPECT_EQ(contents(Player::vecInventory),
              (std::vector<std::string>{"3:11:1", "3:12:1", "4:2:5", "4:1:3", "5:30:1", "7:6:9"}));
    // Held here because the list drops it. The removed flag is how another holder of the same item
    // learns that it has left the bag.
    const auto oldSword = Player::vecInventory.elementAt(0);
    Payload p;
    p.b(0).b(kEquipment).b(1);
    msgtest::equipment(p, {.id = 13});
    bag(p);
    // The new piece goes to the end and does not take the place of the old ones, while the other
    // kinds keep their order.
    EXPECT_EQ(contents(Player::vecInventory),
              (std::vector<std::string>{"4:2:5", "4:1:3", "5:30:1", "7:6:9", "3:13:1"}));
    EXPECT_TRUE(oldSword->removed);
    // n = 0 empties the kind.
    bag(Payload().b(0).b(kPotion).b(0));
    EXPECT_EQ(contents(Player::vecInventory), (std::vector<std::string>{"5:30:1", "7:6:9", "3:13:1"}));
}

TEST_F(Inventory, TheRecordsBecomeTheirKinds) {
    fillMixedBag();
    const auto sword = std::dynamic_pointer_cast<Item>(Player::vecInventory.elementAt(0));
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->sourceId, 11);
    EXPECT_EQ(sword->sortGroup, 3);
    // The last line comes from the base pair {0, 5} of mixedBag: attribute 0 with value 5 reads
    // "Tấn công 5".
    EXPECT_EQ(sword->infoLines.list.back().getInfoFormID(), "Tấn công 5");
    const auto potion = Player::vecInventory.elementAt(2);
    EXPECT_EQ(potion->name, "Bình 2");
    EXPECT_EQ(potion->cooldownId, 502);
    const auto quest = Player::vecInventory.elementAt(4);
    EXPECT_EQ(quest->lockState, 1);
    EXPECT_EQ(quest->infoLines.elementAt(0).text, "Vật phẩm nhiệm vụ");
    const auto material = Player::vecInventory.elementAt(5);
    EXPECT_EQ(material->name, "Đá 6");
    EXPECT_EQ(material->sortGroup, 1);
    EXPECT_EQ(material->infoLines.elementAt(1).text, "Số lượng: 9");
}

TEST_F(Inventory, AMarkedPieceIsLockedAndNamedWithItsLevel) {
    Payload p;
    // Action 1 carries a single record and so has no count byte after the kind.
    p.b(1).b(kEquipment);
    msgtest::equipment(p, {.id = 11, .upgrade = 4, .lockMark = 1});
    bag(p);
    const auto sword = Player::vecInventory.elementAt(0);
    // The upgrade of 4 is appended to the name, and the one mark in the record sets both lockState
    // and lockMark.
    EXPECT_EQ(sword->displayName, "Kiếm +4");
    EXPECT_EQ(sword->lockState, 1);
    EXPECT_EQ(sword->lockMark, 1);
}

TEST_F(Inventory, ActionOneReplacesInPlaceAndSortsOnlyOnTheCharacterScreen) {
    fillMixedBag();
    Payload p;
    p.b(1).b(kPotion);
    msgtest::potionRecord(p, 2, 8);
    bag(p);
    // The quantity is set and not added: 5 becomes 8, not 13. Potion 2 also keeps its position,
    // since sorting is only marked as pending while another screen is shown.
    EXPECT_EQ(contents(Player::vecInventory),
              (std::vector<std::string>{"3:11:1", "3:12:1", "4:2:8", "4:1:3", "5:30:1", "7:6:9"}));
    EXPECT_TRUE(MainTabShop::resortPending);

    // The same message now sorts at once and clears the flag. Potions come first by rising id,
    // then the material, the quest item and the equipment, with 12 ahead of 11.
    showCharacterScreen();
    bag(p);
    EXPECT_EQ(contents(Player::vecInventory),
              (std::vector<std::string>{"4:1:3", "4:2:8", "7:6:9", "5:30:1", "3:12:1", "3:11:1"}));
    EXPECT_FALSE(MainTabShop::resortPending);
}

TEST_F(Inventory, ActionOneOfAnotherKindOnlyRaisesTheSortFlag) {
    // Kind 103 has no record format, so the list stays empty, yet the sort flag rises. Refused
    // messages, tested further down, leave that flag alone.
    bag(Payload().b(1).b(kEquipment + 100));
    EXPECT_EQ(Player::vecInventory.size(), 0);
    EXPECT_TRUE(MainTabShop::resortPending);
}

TEST_F(Inventory, ActionTwoTakesTheItemOutAndOnlyPotionHotKeysOfThatId) {
    fillMixedBag();
    Player::hotKeys.assign(2, {});
    // Every slot needs its own Hotkey. Filling the rows by copying would make them share one
    // object, and clearing a key would then clear its copies.
    for (auto& row : Player::hotKeys) {
        for (int i = 0; i < 3; ++i) row.push_back(std::make_shared<Hotkey>());
    }
    const auto potion = Player::vecInventory.elementAt(3);
    Player::hotKeys[0][0]->item = potion;
    Player::hotKeys[1][2]->item = potion;
    // A skill bound under the same number, and equipment 1, stay.
    auto skill = std::make_shared<MainSkill>(1, -1);
    Player::hotKeys[0][1]->skill = skill;
    // It has id 1 like the potion but another kind, so matching hot keys by id alone would wrongly
    // empty this one.
    Player::hotKeys[1][0]->item = std::make_shared<MainItem>(kEquipment, 0, 1);
    bag(Payload().b(2).b(kPotion).s(1));
    EXPECT_EQ(contents(Player::vecInventory),
              (std::vector<std::string>{"3:11:1", "3:12:1", "4:2:5", "5:30:1", "7:6:9"}));
    // The item is also marked removed and set to zero for holders outside the list, such as the
    // local pointer here.
    EXPECT_TRUE(potion->removed);
    EXPECT_EQ(potion->quantity, 0);
    EXPECT_FALSE(Player::hotKeys[0][0]->item);
    EXPECT_FALSE(Player::hotKeys[1][2]->item);
    EXPECT_EQ(Player::hotKeys[0][1]->skill, skill);
    EXPECT_TRUE(Player::hotKeys[1][0]->item);
}

TEST_F(Inventory, ActionTwoOfAnAbsentPotionStillEmptiesItsHotKeys) {
    Player::hotKeys.assign(1, {std::make_shared<Hotkey>()});
    // Potion 9 was never in the bag, and this is a separate object. The key can therefore be
    // cleared only by kind and id, not by way of an item found in the list.
    Player::hotKeys[0][0]->item = std::make_shared<MainItem>(kPotion, 0, 9);
    bag(Payload().b(2).b(kPotion).s(9));
    EXPECT_FALSE(Player::hotKeys[0][0]->item);
}

TEST_F(Inventory, ActionThreeSetsTheBagsCurrenciesAndCounters) {
    Player::counterB.value = 1;
    // After the action and kind come xu (64 bits) and ruby, then value and maximum of counter A as
    // shorts and of B and C as bytes, then three ints. Here A is 3 of 10, B is 2 of 5 and C is 1
    // of 4. The xu amount is beyond 32 bits, so a narrower read would lose it and shift what
    // follows.
    bag(Payload().b(3).b(0).l(5'000'000'000LL).i(70).s(3).s(10).b(2).b(5).b(1).b(4).i(11).i(12).i(13));
    EXPECT_EQ(Player::xu, 5'000'000'000LL);
    EXPECT_EQ(Player::ruby, 70);
    EXPECT_EQ(Player::counterA.value, 3);
    EXPECT_EQ(Player::counterA.max, 10);
    EXPECT_EQ(Player::counterB.value, 2);
    EXPECT_EQ(Player::counterC.max, 4);
    EXPECT_EQ(Player::thirdCurrency, 11);
    EXPECT_EQ(Player::fifthAmount, 13);
    EXPECT_EQ(Interface_Game::moneyStripHold, 40);
    EXPECT_EQ(Interface_Game::moneyStripKind, 1);
}

// The event score panel shows the own player's counters A, B and C as the
// bag's money record leaves them.
TEST_F(Inventory, TheEventScorePanelShowsTheCountersOfTheBagsMoneyRecord) {
    struct Case {
        int16_t a;
        int8_t b, c;
    } cases[] = {{3, 2, 1}, {800, 0, 9}, {0, -1, 0}};
    // Each message overwrites the counters of the one before. The maxima 900 and 9 must not reach
    // the panel, and the byte -1 must stay -1 and not turn into 255.
    for (const Case& k : cases) {
        bag(Payload().b(3).b(0).l(1).i(1).s(k.a).s(900).b(k.b).b(9).b(k.c).b(9).i(0).i(0).i(0));
        EXPECT_EQ(HudWorld::scoreCounters(), (std::array<int32_t, 3>{k.a, k.b, k.c})) << k.a;
    }
}

TEST_F(Inventory, TheChestsCurrenciesNeverTouchThePlayersXuAndRuby) {
    Player::xu = 7;
    Player::ruby = 8;
    // The chest's record has no counters: xu and ruby are followed directly by the three ints, so
    // 1, 2 and 3 become the third, fourth and fifth amounts.
    send(-32, Payload().b(3).b(0).l(900).i(90).i(1).i(2).i(3));
    EXPECT_EQ(Player::chestXu, 900);
    EXPECT_EQ(Player::chestRuby, 90);
    EXPECT_EQ(Player::xu, 7);
    EXPECT_EQ(Player::ruby, 8);
    EXPECT_EQ(Player::fourthAmount, 2);
}

TEST_F(Inventory, TheGroupChestKeepsOnlyTheBalancesAndHasNoCapacity) {
    Payload money;
    money.b(3).b(0).l(900).i(90).i(1).i(2).i(3);
    msgtest::Bytes bytes = money;
    myReader r(bytes);
    // The context argument decides which fields are stored. The 900 and 90 for xu and ruby are
    // read to reach the balances behind them, but chestXu stays 0.
    ReadMessenge::update_InVen_Or_Chest(r, Player::vecGroupChest, ReadMessenge::kGroupChestContext);
    EXPECT_EQ(Player::chestXu, 0);
    EXPECT_EQ(Player::thirdCurrency, 1);
    msgtest::Bytes capacity = Payload().b(6).b(0).s(40);
    myReader c(capacity);
    ReadMessenge::update_InVen_Or_Chest(c, Player::vecGroupChest, ReadMessenge::kGroupChestContext);
    // The two bytes left are the capacity short, which this context does not even read.
    EXPECT_EQ(c.available(), 2);
    EXPECT_EQ(Player::chestCapacity, 0);
}

TEST_F(Inventory, CapacitiesResizeTheBagTabAndClearTheFullFlag) {
    showCharacterScreen();
    // With no items against a new capacity of 30 the bag is not full, so the flag set here must
    // fall.
    Player::bagFull = true;
    bag(Payload().b(6).b(0).s(30));
    EXPECT_EQ(Player::bagCapacity, 30);
    auto* tab = dynamic_cast<TabInventory*>(GameCanvas::tabScreen->currentTab.get());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->cellCount, 30);
    EXPECT_FALSE(Player::bagFull);
}

TEST_F(Inventory, TheChestCapacityReachesTheChestTabWhileTheChestShows) {
    TabScreen chestScreen;
    mVector<std::shared_ptr<MainTab>> tabs;
    auto chestTab = std::make_shared<MainTabShop>("Rương");
    chestTab->icon = 7;
    auto other = std::make_shared<MainTabShop>("Túi");
    tabs.addElement(other);
    // The chest tab stands second on purpose of the check: the first tab's count staying 0 shows
    // that the capacity goes neither to every tab nor simply to the first.
    tabs.addElement(chestTab);
    chestScreen.addVecTab(tabs);
    GameCanvas::shopTabScreen = &chestScreen;
    GameCanvas::currentScreen = &chestScreen;
    send(-32, Payload().b(6).b(0).s(48));
    EXPECT_EQ(Player::chestCapacity, 48);
    EXPECT_EQ(chestTab->cellCount, 48);
    EXPECT_EQ(other->cellCount, 0);
    // chestScreen is local to this test, and TearDown does not reset these two pointers, so they
    // must be cleared before it goes out of scope.
    GameCanvas::shopTabScreen = nullptr;
    GameCanvas::currentScreen = nullptr;
}

TEST_F(Inventory, ABagStillFullOfItemsKeepsTheFlag) {
    fillMixedBag();
    // Six items fill a capacity of 6, so the flag survives a message that takes nothing out.
    // Removing the quest item leaves five, and only then does it clear.
    Player::bagCapacity = 6;
    Player::bagFull = true;
    bag(Payload().b(9).b(0));
    EXPECT_TRUE(Player::bagFull);
    bag(Payload().b(2).b(kQuest).s(30));
    EXPECT_FALSE(Player::bagFull);
}

// Messages that must change nothing: cut short, an attribute outside the
// table, unknown crew-item and material templates.
struct DroppedCase {
    // It also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    std::string name;
    msgtest::Bytes payload;
};
void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.name; }

// The first potion is complete and only the second is cut. Applying records while reading would
// already have replaced the potions when the end is found missing.
msgtest::Bytes cutInsideActionZero() {
    Payload p;
    p.b(0).b(kPotion).b(2);
    msgtest::potionRecord(p, 2, 1);
    msgtest::potionRecord(p, 1, 1);
    return p.cut(1);
}
// Piece 20 is valid and piece 21 names attribute 17, which is not in the table. One bad piece must
// cost the whole message, so 20 may not appear either.
msgtest::Bytes badOption() {
    Payload p;
    p.b(0).b(kEquipment).b(2);
    msgtest::equipment(p, {.id = 20});
    msgtest::equipment(p, {.id = 21, .stones = {{17, 1}}});
    return p;
}
// The count claims 100 records, but only four bytes follow it.
msgtest::Bytes overcounted() { return Payload().b(0).b(kPotion).b(100).s(1).s(1); }

class Dropped : public Inventory, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(Dropped, TheBagStaysAsItWas) {
    fillMixedBag();
    const auto before = contents(Player::vecInventory);
    // Filling the bag may itself raise the flag or send requests, so the flag is lowered and the
    // request log copied before the message under test.
    MainTabShop::resortPending = false;
    const auto requests = sent();
    bag(GetParam().payload);
    EXPECT_EQ(contents(Player::vecInventory), before);
    EXPECT_FALSE(MainTabShop::resortPending);
    EXPECT_EQ(sent(), requests);
}

// UnknownTemplateCut names potion 55 but ends before its quantity; since the request log must not
// change, no template may be requested for it. CurrenciesCut stops after ruby, before the
// counters.
INSTANTIATE_TEST_SUITE_P(
    Table, Dropped,
    ::testing::Values(DroppedCase{"CutInsideActionZero", cutInsideActionZero()},
                      DroppedCase{"AttributeOutsideTheTable", badOption()},
                      DroppedCase{"CountBeyondTheBytes", overcounted()},
                      DroppedCase{"UnknownCrewItem", Payload().b(1).b(kCrew).s(77).s(1)},
                      DroppedCase{"UnknownMaterial", Payload().b(0).b(kMaterial).b(1).b(99).s(1)},
                      DroppedCase{"UnknownTemplateCut", Payload().b(1).b(kPotion).s(55)},
                      DroppedCase{"CurrenciesCut", Payload().b(3).b(0).l(1).i(1)}),
    [](const auto& info) { return info.param.name; });

TEST_F(Inventory, TwoPotionsOfAnUnknownTemplateOneRequestOneAnswer) {
    Payload p;
    p.b(0).b(kPotion).b(2);
    msgtest::potionRecord(p, 60, 2);
    msgtest::potionRecord(p, 60, 7);
    bag(p);
    // The payload is kind 04 and template 003c, which is 60. Two records wait for that template,
    // yet it is requested once.
    EXPECT_EQ(sent(), (std::vector<Sent>{{48, "04003c"}}));
    ASSERT_EQ(Player::vecInventory.size(), 2);
    // Until the template arrives the potion is in the bag with icon -1, so a missing template does
    // not delay the item itself.
    EXPECT_EQ(Player::vecInventory.elementAt(0)->iconId, -1);
    // The one answer: template 60 (icon 61, text id 5).
    send(48, Payload().b(4).s(60).s(61).utf("Thuốc").s(5).i(0).s(0).b(0).b(1).s(0).s(0).s(0).utf("Uống"));
    for (const auto& potion : Player::vecInventory.list) {
        EXPECT_EQ(potion->name, "Thuốc");
        EXPECT_EQ(potion->iconId, 61);
    }
    // The template fills in name and icon but must leave each potion's own quantity alone.
    EXPECT_EQ(Player::vecInventory.elementAt(1)->quantity, 7);
    // Their description is asked for once, and both take it.
    EXPECT_EQ(sent().back(), (Sent{-105, "0005"}));
    send(-105, Payload().s(5).utf("Hồi máu"));
    EXPECT_EQ(Player::vecInventory.elementAt(1)->infoLines.elementAt(0).text, "Hồi máu");
}

TEST_F(Inventory, UsePotionSetsTheQuantityAndTheLastOneLeavesTheBag) {
    fillMixedBag();
    // Position 3 is potion 1 with quantity 3. The auto-use slot and the hot key hold the same
    // object, so its end has to clear both.
    const auto hp = Player::vecInventory.elementAt(3);
    Player::autoHpPotion = hp;
    Player::hotKeys.assign(1, {std::make_shared<Hotkey>()});
    Player::hotKeys[0][0]->item = hp;
    // The message carries the id and the quantity left, not the amount used: 3 becomes 2 and the
    // potion stays.
    send(-13, Payload().s(1).s(2));
    EXPECT_EQ(hp->quantity, 2);
    EXPECT_EQ(Player::vecInventory.size(), 6);
    send(-13, Payload().s(1).s(0));
    EXPECT_EQ(Player::vecInventory.size(), 5);
    EXPECT_TRUE(hp->removed);
    EXPECT_FALSE(Player::autoHpPotion);
    EXPECT_FALSE(Player::hotKeys[0][0]->item);
}

TEST_F(Inventory, UsePotionOfAnAbsentPotionReadsOnlyTheId) {
    auto m = msgtest::received(-13, Payload().s(44).s(0));
    // The handler is called directly so that the reader can be inspected afterwards. Of four bytes
    // the id takes two, and the quantity stays unread.
    handler.use_Potion(m);
    EXPECT_EQ(m.reader->available(), 2);
}

class MoneyFloats : public Inventory {
protected:
    // Floats over the head need the game screen on show and a player to carry them. The effect
    // list is emptied so that floated() sees only what the test causes.
    void SetUp() override {
        Inventory::SetUp();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        GameScreen::player = std::make_shared<Player>();
        GameScreen::vecEffectNum.removeAllElements();
    }
    static std::vector<std::string> floated() {
        std::vector<std::string> texts;
        for (const auto& effect : GameScreen::vecEffectNum.list) {
            // The list can hold other effects, which the cast skips.
            if (auto number = std::dynamic_pointer_cast<EffectNum>(effect)) texts.push_back(number->text);
        }
        return texts;
    }
};

TEST_F(MoneyFloats, ChangesFloatOverTheHeadWithTheExactDifference) {
    Player::xu = 1000;
    Player::ruby = 50;
    Player::counterA.value = 9;
    // The arguments are the new xu, ruby and counter A, and the floats show new minus old in that
    // order: 400 - 1000, 80 - 50 and 4 - 9.
    ReadMessenge::updateMoney(400, 80, 4);
    EXPECT_EQ(floated(), (std::vector<std::string>{"-600", "+30", "-5"}));
    EXPECT_EQ(Interface_Game::moneyStripHold, 40);
}

TEST_F(MoneyFloats, DifferencesBetweenTheExtremesAreExact) {
    Player::xu = INT64_MIN;
    // The step from INT64_MIN to INT64_MAX is 2^64 - 1, which no int64_t can hold, so the
    // difference needs an unsigned value and a separate sign. Passing the present ruby and counter
    // keeps those two from floating.
    ReadMessenge::updateMoney(INT64_MAX, Player::ruby, Player::counterA.value);
    Player::xu = INT64_MAX;
    ReadMessenge::updateMoney(INT64_MIN, Player::ruby, Player::counterA.value);
    EXPECT_EQ(floated(), (std::vector<std::string>{"+18446744073709551615", "-18446744073709551615"}));
}

TEST_F(MoneyFloats, NoChangeFloatsNothingAndARisingCounterIsQuiet) {
    Player::xu = 10;
    // Counter A rises from 1 to 5 without a float, whereas the fall from 9 to 4 in the earlier
    // test shows "-5".
    Player::counterA.value = 1;
    ReadMessenge::updateMoney(10, Player::ruby, 5);
    EXPECT_TRUE(floated().empty());
}

TEST_F(Inventory, ChangesFloatOverTheCharacterScreen) {
    showCharacterScreen();
    // While the tab screen is shown, floats go to its own static list and not to the world's. It
    // is cleared first so that the count is this test's alone.
    TabScreen::effects.removeAllElements();
    ReadMessenge::updateMoney(250, 0, 0);
    ASSERT_EQ(TabScreen::effects.size(), 1);
    EXPECT_EQ(TabScreen::effects.elementAt(0)->text, "+250");
}

// On the shell wheel only a Ruby change floats, beside the currency box.
TEST_F(MoneyFloats, ARubyChangeFloatsOverTheShellWheel) {
    auto shell = std::make_shared<QuayOcSenScreen>();
    QuayOcSenScreen::instance = shell;
    shell->Show(GameCanvas::gameScreen.get());
    Player::xu = 10;
    Player::ruby = 50;
    // xu rises by 10 and ruby falls by 5, but only the "-5" may appear, in the shell's own list.
    ReadMessenge::updateMoney(20, 45, Player::counterA.value);
    std::vector<std::string> texts;
    for (const auto& effect : shell->effectList.list) {
        if (auto number = std::dynamic_pointer_cast<EffectNum>(effect)) texts.push_back(number->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"-5"}));
    EXPECT_TRUE(floated().empty()) << "not over the head while the wheel is shown";
    // The current screen is cleared before the shared instance is given up, so it does not outlive
    // the wheel it may point to.
    GameCanvas::currentScreen = nullptr;
    QuayOcSenScreen::instance.reset();
}
}  // namespace
