// The NPC shop message (-19), the purchase notice (-60), the badges (-95)
// and the pets (-80): the price and status lines of each item kind, the
// window each shop kind opens, the badge wheel's hand-over, the pets in the
// world and their collection, and messages that must open or change
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../items/CharacterWindowSupport.h"
#include "../items/ItemsTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "effects/EffectNum.h"
#include "events/HuyHieuClanScreen.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/TabChest.h"
#include "items/TabShop.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "social/Clan_Screen.h"
#include "ui/MsgDialog.h"
#include "world/MainObject.h"
#include "world/Pet.h"

using msgtest::Payload;

namespace {

// Builds server payloads by hand, sends them through the dispatcher and inspects the windows,
// items and lists they leave behind. The fixture registers potions 1 to 3 and material 6, because
// shop entries name them by id alone and take price and name from these templates. send makes the
// trip through GlobalMessageHandler to ReadMessenge, shop writes the head of a -19 message, and
// lastTab fetches the tab that resulted. Much of the state is static, so SetUp clears the old
// window, and TearDown and some tests put back what they changed.
class ShopMessages : public charwin::Window {
protected:
    void SetUp() override {
        Window::SetUp();
        itemtest::attributeTable();
        // The potions differ in price: potion 1 costs 30 Xu or 2 Ruby, potion 2 has no price and
        // potion 3 costs 7 Ruby. The tests rely on these amounts.
        ObjectData::potionTemplates.put(
            "1", Potion::Update_Potion_Tem(4, 1, 1, "Bình Xu", "", 0, 30, 2, 0, 100, 1, 0, "Uống"));
        ObjectData::potionTemplates.put(
            "2", Potion::Update_Potion_Tem(4, 2, 2, "Bình rẻ", "", 0, 0, 0, 0, 100, 1, 0, "Uống"));
        ObjectData::potionTemplates.put(
            "3", Potion::Update_Potion_Tem(4, 3, 3, "Bình Ruby", "", 0, 0, 7, 0, 100, 1, 0, "Uống"));
        ObjectData::materialTemplates.put("6", std::make_shared<MainMaterial>(6, "Đá", 0, 16, 0, 0, 0));
        GameCanvas::readMessenge = &handler;
        GameCanvas::shopTabScreen = nullptr;
        TabShop::shopWindow.reset();
    }
    void TearDown() override {
        GameCanvas::readMessenge = nullptr;
        GameCanvas::shopTabScreen = nullptr;
        // The current screen may be the shop window, so it is cleared along with the window
        // itself.
        GameCanvas::currentScreen = nullptr;
        TabShop::shopWindow.reset();
        // The price line test puts a skin on the player; -1 takes it off again for the tests that
        // follow.
        Player::wornSkinId = -1;
        Window::TearDown();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // Writes the head up to the entry count; the caller appends the entries. Nothing checks that
    // count against them, which the damaged messages use on purpose.
    static Payload shop(int8_t shopKind, int8_t itemKind, int16_t count) {
        Payload p;
        p.b(shopKind).utf("Tiệm").b(itemKind).s(count);
        return p;
    }
    // The items of the window's last tab.
    static MainTabShop* lastTab() {
        TabScreen* w = GameCanvas::shopTabScreen;
        if (!w || w->tabs.size() == 0) return nullptr;
        // The cast gives null when the last tab is of another type, so callers assert the result
        // before using it.
        return dynamic_cast<MainTabShop*>(w->tabs.list.back().get());
    }
    ReadMessenge handler;
};

TEST_F(ShopMessages, EntriesGetTheirPriceAndStatusLines) {
    // The player wears hair 50, boat part 4 in slot 1 and skin 9. Entries that match these count
    // as worn and others without a price as owned.
    GameScreen::player->hair = 50;
    GameScreen::player->boatParts = {0, 4, 0, 0};
    Player::wornSkinId = 9;
    // The Xu amount doubles as a status: -2 is a gift, -1 is not for sale and 0 is already owned,
    // or worn if the id is that of the worn skin.
    const auto fashion = [](Payload& p, int8_t id, int32_t xu) {
        p.b(id).utf("Áo").utf("").s(1).b(0).i(xu).s(0).b(0);
    };
    // A cellColour of -1 means that the cell's colour is not checked. The worn hair entry has id 2
    // but matches through its short, 50, which is compared with the player's hair.
    const struct {
        const char* what;
        int8_t shopKind, itemKind;
        Payload entry;
        const char* firstLine;  // "" for no line
        int8_t lineColour, cellColour;
    } cases[] = {
        {"potion priced in both: Xu", 7, 4, Payload().s(1).s(1), "Giá: 30 Xu", 5, -1},
        {"potion with Ruby only", 7, 4, Payload().s(3).s(1), "Giá: 7 Ruby", 5, -1},
        {"unpriced potion: no line", 7, 4, Payload().s(2).s(1), "", 0, -1},
        {"unpriced material: Ruby 0", 7, 7, Payload().b(6).s(1), "Giá: 0 Ruby", 5, -1},
        {"equipment in Ruby keeps the amount as Xu", 7, 3,
         [] { Payload p; msgtest::equipment(p, {.id = 4}); return p.b(1).i(100); }(), "Giá: 100 Ruby", 5, -1},
        {"gift fashion", 105, 105, [&] { Payload p; fashion(p, 3, -2); return p; }(), "Quà tặng", 5, -1},
        {"fashion not for sale", 105, 105, [&] { Payload p; fashion(p, 3, -1); return p; }(), "Chưa bán", 6, 6},
        {"worn fashion", 105, 105, [&] { Payload p; fashion(p, 9, 0); return p; }(), "Đã trang bị", 4, 4},
        {"worn fashion in shop 114 is only owned", 114, 105, [&] { Payload p; fashion(p, 9, 0); return p; }(),
         "Đã sở hữu", 1, 1},
        {"worn boat part: cell colour 1", 102, 102, Payload().b(4).utf("Buồm").b(1).s(0).s(2).i(0).s(0),
         "Đã trang bị", 4, 1},
        {"owned boat part", 102, 102, Payload().b(5).utf("Buồm").b(1).s(0).s(2).i(0).s(0), "Đã sở hữu", 1, 1},
        {"worn hair", 103, 103, Payload().b(2).utf("Tóc").b(0).s(50).s(0).i(0).s(0), "Đã trang bị", 4, 4},
        {"priced hair", 103, 103, Payload().b(2).utf("Tóc").b(0).s(51).s(0).i(0).s(40), "Giá: 40 Ruby", 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sends a whole shop with one entry, so the tab read next holds just the item
        // under test.
        send(-19, shop(c.shopKind, c.itemKind, 1).raw(c.entry));
        MainTabShop* tab = lastTab();
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->itemCount(), 1);
        const auto item = tab->itemAt(0);
        if (*c.firstLine == 0) {
            // An item without a price may still have other lines, so the test looks for any line
            // that starts with "Giá:" rather than for an empty list.
            for (const auto& line : item->infoLines.list) EXPECT_EQ(line.text.rfind("Giá:", 0), std::string::npos);
        } else {
            ASSERT_GE(item->infoLines.size(), 1);
            EXPECT_EQ(item->infoLines.elementAt(0).text, c.firstLine);
            EXPECT_EQ(item->infoLines.elementAt(0).color, c.lineColour);
        }
        if (c.cellColour >= 0) {
            EXPECT_EQ(item->color, c.cellColour);
        }
    }
}

// A plain entry names its own kind; the badge kind among them is still a
// plain item, not a crew-icon potion, and gets no price line.
TEST_F(ShopMessages, APlainEntryStaysAPlainItemOfItsOwnKind) {
    for (const int8_t kind : {int8_t(MainItem::kBadge), int8_t(MainItem::kMaterialKind), int8_t(9)}) {
        SCOPED_TRACE(int(kind));
        // Item kind 11 in the head marks plain entries; the item's own kind is the byte after its
        // id, 30.
        send(-19, shop(7, 11, 1).s(30).b(kind).utf("Cờ").s(12).utf("Cờ của băng"));
        MainTabShop* tab = lastTab();
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->itemCount(), 1);
        const auto item = tab->itemAt(0);
        // typeid asks for exactly MainItem, where a dynamic_cast would also accept a derived
        // potion.
        EXPECT_EQ(typeid(*item), typeid(MainItem));
        EXPECT_EQ(item->typeObject, kind);
        EXPECT_EQ(item->itemId, 30);
        EXPECT_EQ(item->iconId, 12);
        EXPECT_EQ(item->name, "Cờ");
        EXPECT_TRUE(item->shopItem);
        ASSERT_GE(item->infoLines.size(), 1);
        EXPECT_EQ(item->infoLines.elementAt(0).text, "Cờ của băng");
    }
}

TEST_F(ShopMessages, ShopKindsOpenTheirWindow) {
    // An ordinary shop puts the player's bag first, set up for selling, and opens on the goods in
    // tab 1.
    send(-19, shop(7, 4, 1).s(1).s(1));
    TabScreen* w = GameCanvas::shopTabScreen;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tabs.size(), 2);
    EXPECT_EQ(w->tabs.elementAt(0), bag);
    EXPECT_EQ(bag->tabType, ItemCommands::kSellBag);
    EXPECT_EQ(w->tabIndex, 1);
    EXPECT_EQ(w->tabFocus, 1);
    EXPECT_EQ(GameCanvas::currentScreen, w);

    // Shop kind 99 is the chest: the bag switches to depositing, and the potion entry in the
    // message is not shown. The window is fetched again because a message may replace it.
    send(-19, shop(99, 4, 1).s(1).s(1));
    w = GameCanvas::shopTabScreen;
    ASSERT_EQ(w->tabs.size(), 2);
    EXPECT_EQ(bag->tabType, ItemCommands::kDepositBag);
    EXPECT_EQ(w->tabs.elementAt(1)->icon, TabChest::kChestIcon);
    EXPECT_EQ(w->tabFocus, 0) << "the chest opens with the focus on the tab strip";
    EXPECT_EQ(lastTab()->itemCount(), 0) << "the shop entries are not the chest";

    // Badges are sold without a bag tab beside them, so the shop is the sole tab at index 0.
    send(-19, shop(7, 107, 1).s(5).s(9).utf("Huy").utf("").s(3));
    w = GameCanvas::shopTabScreen;
    ASSERT_EQ(w->tabs.size(), 1);
    EXPECT_EQ(w->tabIndex, 0);
    EXPECT_EQ(w->backgroundStyle, 1);

    // Kind 110 opens the group chest, where the first tab is a TabInventory with its own command
    // type; a count of 0 is valid.
    send(-19, shop(110, 4, 0));
    w = GameCanvas::shopTabScreen;
    ASSERT_EQ(w->tabs.size(), 2);
    auto* store = dynamic_cast<TabInventory*>(w->tabs.elementAt(0).get());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->tabType, ItemCommands::kGroupChestBag);
    EXPECT_EQ(store->title, "Hành Trang");
}

TEST_F(ShopMessages, UnknownItemKindOpensAnEmptyShop) {
    // The payload stops after the unknown kind 42, without even a count, so the reader must not
    // ask for more once it meets such a kind.
    send(-19, Payload().b(7).utf("Tiệm").b(42));
    ASSERT_TRUE(lastTab());
    EXPECT_EQ(lastTab()->itemCount(), 0);
}

TEST_F(ShopMessages, DamagedMessagesOpenNothing) {
    // The first case has one good entry and a single byte of the second; the second announces
    // 30000 entries but holds one; the third uses attribute 60, which the table lacks. One bad
    // entry discards the whole shop, including the good entries before it.
    const msgtest::Bytes cases[] = {
        shop(7, 4, 2).s(1).s(1).s(1).cut(1),
        shop(7, 4, 30000).s(1).s(1),
        [] { Payload p = shop(7, 3, 1); msgtest::equipment(p, {.id = 4, .base = {{60, 1}}}); return p.b(0).i(5); }(),
    };
    for (const auto& payload : cases) {
        send(-19, payload);
        EXPECT_FALSE(GameCanvas::shopTabScreen);
    }
}

TEST_F(ShopMessages, BoatPartsAskForTheBoatAfterwards) {
    // Earlier requests are forgotten first, so the list below holds just what the shop message
    // triggers: one -62 with an empty payload.
    forget();
    send(-19, shop(102, 102, 0));
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-62:"});
}

TEST_F(ShopMessages, PurchaseNoticeMarksOwnedOnlyWhileTheShopShows) {
    send(-19, shop(7, 4, 1).s(1).s(1));
    const auto item = lastTab()->itemAt(0);
    // The notice names potion 1 correctly here, but the shop is not the current screen, so the
    // price of 30 must stay.
    GameCanvas::currentScreen = nullptr;
    send(-60, Payload().s(1).b(4));
    EXPECT_EQ(item->priceXu, 30);
    GameCanvas::currentScreen = GameCanvas::shopTabScreen;
    // With the shop showing, the missing last byte is now the one reason for the item to stay
    // unchanged.
    send(-60, Payload().s(1).b(4).cut(1));
    EXPECT_EQ(item->priceXu, 30);
    send(-60, Payload().s(1).b(4));
    EXPECT_EQ(item->priceXu, 0);
    EXPECT_EQ(item->infoLines.elementAt(0).text, "Đã sở hữu");
}

TEST_F(ShopMessages, PurchaseNoticeFloatsItsTextOnTheDialog) {
    MsgDialog::dialogEffects.clear();
    // The braces would be replaced or rejected if the text were used as a format string.
    send(-64, Payload().utf("Mua thành công {0}"));
    ASSERT_EQ(MsgDialog::dialogEffects.size(), 1);
    auto* effect = dynamic_cast<EffectNum*>(MsgDialog::dialogEffects.elementAt(0).get());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->text, "Mua thành công {0}") << "a server text is never a format";
    // The short is read as a text length of 40 with no bytes after it.
    send(-64, Payload().s(40));
    EXPECT_EQ(MsgDialog::dialogEffects.size(), 1) << "cut short";
    MsgDialog::dialogEffects.clear();
}

TEST_F(ShopMessages, BadgeShopOffersNothingAndTheStoreMarksTheBadgeInUse) {
    // The first byte of -95 picks the action: 0 opens the badge shop, 1 the player's store and 3
    // the badge wheel.
    send(-95, Payload().b(0).utf("Huy hiệu").s(1).s(5).utf("Cờ").utf("").s(9).utf("Ghi chú").b(1).b(0).s(12));
    TabScreen* w = GameCanvas::shopTabScreen;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tabs.size(), 1);
    auto* shopTab = dynamic_cast<TabShop*>(w->tabs.elementAt(0).get());
    ASSERT_TRUE(shopTab);
    // The cursor is put on the badge, so a missing menu action comes from the shop being view-only
    // and not from an empty selection.
    shopTab->cursor = 0;
    EXPECT_FALSE(shopTab->getMenuActionItem()) << "a view-only shop";
    const auto badge = shopTab->itemAt(0);
    EXPECT_EQ(badge->infoLines.list.back().text, "Ghi chú");

    // After each icon come the in-use flag and the attribute count: badge 5 has 1 and 0 and is
    // marked as worn, badge 6 has 0 and 0.
    send(-95, Payload().b(1).s(2).s(5).utf("Cờ").utf("").s(9).b(1).b(0).s(6).utf("Buồm").utf("").s(10).b(0).b(0));
    w = GameCanvas::shopTabScreen;
    ASSERT_EQ(w->tabs.size(), 1);
    auto* store = dynamic_cast<TabInventory*>(w->tabs.elementAt(0).get());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->tabType, ItemCommands::kCrewIconBag);
    EXPECT_EQ(store->itemAt(0)->infoLines.elementAt(0).text, "Đã trang bị");
    EXPECT_EQ(store->itemAt(0)->color, 1);
    EXPECT_EQ(w->backScreen, GameCanvas::gameScreen.get()) << "no crew window";

    // Once a crew window exists, the store returns to it instead of the game; it is dropped at the
    // end so that later tests find none.
    Clan_Screen::instance = std::make_shared<Clan_Screen>(std::make_shared<MainClan>());
    send(-95, Payload().b(1).s(0));
    EXPECT_EQ(GameCanvas::shopTabScreen->backScreen, Clan_Screen::instance.get()) << "back to the crew window";
    Clan_Screen::instance.reset();
}

TEST_F(ShopMessages, BadgeWithAnUnknownAttributeOpensNothing) {
    send(-95, Payload().b(0).utf("Huy hiệu").s(1).s(5).utf("Cờ").utf("").s(9).utf("").b(1).b(60).s(12));
    EXPECT_FALSE(GameCanvas::shopTabScreen);
    // The cut removes the attribute count, so even a badge that is otherwise complete must not
    // open the store.
    send(-95, Payload().b(1).s(1).s(5).utf("Cờ").utf("").s(9).b(1).b(0).cut(1));
    EXPECT_FALSE(GameCanvas::shopTabScreen);
}

TEST_F(ShopMessages, IdListsReplaceTheirListsAsTheActionSays) {
    // These lists are static and shared with other tests, so they are copied here and restored at
    // the end.
    const auto bigBodies = MainObject::bigBodies;
    const auto animHeads = MainObject::animHeads;
    const auto potions = MainItem::sellablePotionIds;
    const auto materials = MainItem::sellableMaterialIds;
    MainItem::sellablePotionIds = {1, 2};
    MainItem::sellableMaterialIds = {3};
    send(72, Payload().b(0).s(0));
    EXPECT_EQ(MainObject::bigBodies, bigBodies) << "an empty big-body list keeps the old one";
    // Action 1 carries two lists, potion ids and then material ids: the first is empty here and
    // the second holds 9. Unlike the big bodies, an empty list is taken over.
    send(72, Payload().b(1).s(0).s(1).s(9));
    EXPECT_TRUE(MainItem::sellablePotionIds.empty()) << "an empty sellable list clears it";
    EXPECT_EQ(MainItem::sellableMaterialIds, std::vector<int16_t>{9});
    send(72, Payload().b(0).s(2).s(700).s(701));
    EXPECT_EQ(MainObject::bigBodies, (std::vector<int16_t>{700, 701}));
    // Action 2 carries three lists of one id each; the cut damages the last, and the first must
    // not be applied on its own.
    send(72, Payload().b(2).s(1).s(5).s(1).s(6).s(1).s(7).cut(1));
    EXPECT_EQ(MainObject::animHeads, animHeads) << "cut short: nothing changes";
    send(72, Payload().b(2).s(30000).s(5));
    EXPECT_EQ(MainObject::animHeads, animHeads) << "a count beyond the bytes left";
    MainObject::bigBodies = bigBodies;
    MainItem::sellablePotionIds = potions;
    MainItem::sellableMaterialIds = materials;
}

TEST_F(ShopMessages, TheBadgeWheelTakesItsBadgeAndASpinWithoutAPrizeReadsNoKind) {
    HuyHieuClanScreen::instance.reset();
    Interface_Game::thirdLaneOn = true;
    // The byte after action 3 tells opening (0) from a spin's result (1). A result that arrives
    // with no wheel open must also leave the notice lane switched on.
    send(-95, Payload().b(3).b(1).s(4).s(-1));
    EXPECT_FALSE(HuyHieuClanScreen::instance) << "no wheel open: nothing changes";
    EXPECT_TRUE(Interface_Game::thirdLaneOn);
    // The opening message gives badge id 15, quantity 6, kind 4 and icon 88.
    send(-95, Payload().b(3).b(0).s(15).s(6).b(4).s(88));
    HuyHieuClanScreen* wheel = HuyHieuClanScreen::instance.get();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(GameCanvas::currentScreen, wheel);
    ASSERT_TRUE(wheel->badgeItem);
    EXPECT_EQ(wheel->badgeItem->itemId, 15);
    EXPECT_EQ(wheel->badgeItem->quantity, 6);
    EXPECT_EQ(wheel->badgeItem->iconId, 88);
    EXPECT_FALSE(wheel->badgeItem->shopItem);

    // The result gives the 5 badges left, then the prize's icon 30 and kind 107.
    send(-95, Payload().b(3).b(1).s(5).s(30).b(107));
    EXPECT_TRUE(wheel->hasPrize);
    ASSERT_TRUE(wheel->prizeBadge);
    EXPECT_EQ(wheel->prizeBadge->iconId, 30);
    EXPECT_EQ(wheel->prizeBadge->typeObject, 107);
    EXPECT_FALSE(Interface_Game::thirdLaneOn) << "the notice waits for the result";
    // State and tick are set to other values first, so the checks below prove that a result
    // restarts the spin.
    wheel->state = 0;
    wheel->tick = 9;
    send(-95, Payload().b(3).b(1).s(4).s(-1));
    EXPECT_EQ(wheel->badgeItem->quantity, 4);
    EXPECT_FALSE(wheel->hasPrize) << "icon -1: nothing won, no kind byte";
    EXPECT_EQ(wheel->prizeBadge->iconId, 30) << "the last badge won stays";
    EXPECT_EQ(wheel->state, 1);
    EXPECT_EQ(wheel->tick, 0);
    // The quantity 2 comes before the missing kind byte, yet it is not applied: the message must
    // be read to its end before the wheel changes.
    send(-95, Payload().b(3).b(1).s(2).s(31));
    EXPECT_EQ(wheel->badgeItem->quantity, 4) << "a prize without its kind is cut short";
    // The wheel is the current screen, so that pointer is cleared before the wheel is released.
    GameCanvas::currentScreen = nullptr;
    HuyHieuClanScreen::instance.reset();
    Interface_Game::thirdLaneOn = true;
}

TEST_F(ShopMessages, APetJoinsItsOwnerOnceAndLeavesWithIt) {
    GameScreen::vecObject.removeAllElements();
    // Action 0 brings a pet with id 70, owner 5 and template 50. The owner is the key: the next
    // message with owner 5 changes this same object to id 71 and template 51.
    send(-80, Payload().b(0).s(70).s(5).s(50).b(0));
    ASSERT_EQ(GameScreen::vecObject.size(), 1);
    auto* pet = dynamic_cast<Pet*>(GameScreen::vecObject.elementAt(0).get());
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->ownerId, 5);
    EXPECT_EQ(pet->id, 70);
    EXPECT_EQ(pet->category, MainObject::kPet);
    send(-80, Payload().b(0).s(71).s(5).s(51).b(0));
    EXPECT_EQ(GameScreen::vecObject.size(), 1) << "the owner's pet is updated, not doubled";
    EXPECT_EQ(pet->id, 71);
    EXPECT_EQ(pet->templateId, 51);
    // Removal goes by the second short, the owner. The first is 0 here and in the next message,
    // though the pet's id is 71.
    send(-80, Payload().b(1).s(0).s(6));
    EXPECT_FALSE(pet->removed) << "another owner";
    send(-80, Payload().b(1).s(0).s(5));
    // The pet is merely marked as removed and stays in vecObject, so the size of 1 below still
    // counts it and shows that pet 72 was not added.
    EXPECT_TRUE(pet->removed);
    send(-80, Payload().b(0).s(72).s(9).s(50).cut(1));
    EXPECT_EQ(GameScreen::vecObject.size(), 1) << "cut short";
    GameScreen::vecObject.removeAllElements();
}

TEST_F(ShopMessages, ThePetCollectionMarksThePetInUse) {
    const auto pet = [](Payload& p, int16_t id, int8_t inUse) {
        // After the texts come icon 9, kind 40, the in-use flag and one attribute, id 0 with value
        // 12.
        p.s(id).utf("Mèo").utf("Một con mèo").s(9).b(40).b(inUse).b(1).b(0).s(12);
    };
    Payload p;
    p.b(3).s(2);
    pet(p, 3, 0);
    pet(p, 4, 1);
    send(-80, p);
    TabScreen* w = GameCanvas::shopTabScreen;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tabs.size(), 1);
    auto* store = dynamic_cast<TabInventory*>(w->tabs.elementAt(0).get());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->tabType, ItemCommands::kPetBag);
    EXPECT_EQ(store->title, "Bộ Sưu Tập Thú Cưng");
    EXPECT_EQ(w->backgroundStyle, 0);
    EXPECT_EQ(w->tabFocus, 1);
    EXPECT_EQ(GameCanvas::currentScreen, w);
    ASSERT_EQ(store->itemCount(), 2);
    EXPECT_EQ(store->itemAt(0)->typeObject, 40);
    EXPECT_EQ(store->itemAt(1)->infoLines.elementAt(0).text, "Đã trang bị");
    EXPECT_EQ(store->itemAt(1)->color, 1);

    Payload unknown;
    unknown.b(3).s(1).s(3).utf("Mèo").utf("").s(9).b(40).b(0).b(1).b(60).s(12);
    // The window from the first half is cleared, so that a non-null pointer below could only come
    // from the bad message.
    GameCanvas::shopTabScreen = nullptr;
    send(-80, unknown);
    EXPECT_FALSE(GameCanvas::shopTabScreen) << "an unknown attribute opens nothing";
}

TEST_F(ShopMessages, TheTransportShopPicksTheShipJustBought) {
    send(-19, shop(TabShop::kShipShop, 4, 2).s(1).s(1).s(3).s(1));
    MainTabShop* tab = lastTab();
    ASSERT_TRUE(tab);
    // The first ship is selected beforehand, so the purchase has to move the cursor. The notice
    // names item 3, the second entry, hence cursor 1.
    tab->infoItem = tab->itemAt(0);
    send(-53, Payload().b(0).utf("Đã mua").s(3));
    EXPECT_EQ(tab->cursor, 1) << "the bought ship's entry";
    ASSERT_TRUE(GameCanvas::focusItem);
    EXPECT_EQ(GameCanvas::focusItem->itemId, 3);
}

}  // namespace
