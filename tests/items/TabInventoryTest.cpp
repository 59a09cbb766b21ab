// The character window's bag: the requests and dialogs of its commands on
// fixture items, sale prices, amount texts, selling many, the chest and
// market amounts, badges and pets, and the bag type going back to the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "hud/Hotkey.h"
#include "items/ItemCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

using Bag = Window;

TEST_F(Bag, CommandsSendTheirRequestOrAskFirst) {
    // The three prices are static and are set here so that the texts below are fixed. Piece 5 has
    // colour 1 and level 20 and comes to (20 / 10 + 1 * 2 + 1) * 7 + 30 = 65. Twenty potions at 3
    // come to 60.
    TabInventory::equipSellFactor = 7;
    TabInventory::equipSellCap = 500;
    TabInventory::unitSellPrice = 3;
    // A sale or a throw starts with 00 or 01, then the item, then a two-byte amount, while the
    // chest's amount takes four bytes. Selling 99 of a stack of 20 is cut to 20 before the
    // question is asked, so the text and the bytes agree. A typed 0 is kept and sent as 0.
    const struct {
        const char* what;
        int32_t cell, id, subId;
        const char* typed;  // the amount typed into the dialog the command opens, or none
        int32_t okId;       // the box command that confirms, or 0 for none
        const char* text;   // the confirmation's text, "" for none
        std::vector<std::string> sent;
    } cases[] = {
        {"wear", 0, 7, -1, nullptr, 0, "", {"-22:000503"}},
        {"throw a piece: one at once", 0, 26, 1, nullptr, 9, "Bạn muốn vứt bỏ 1 Kiếm 5?", {"-21:0100050300" "01"}},
        {"sell a piece at the equipment price", 0, 26, 0, nullptr, 9, "Bạn muốn bán 1 Kiếm 5 Giá:\n 65 Xu?",
         {"-21:0000050300" "01"}},
        {"throw 3 of a stack", 1, 26, 1, "3", 9, "Bạn muốn vứt bỏ 3 Bình 20?", {"-21:0100140400" "03"}},
        {"sell more than the stack", 1, 26, 0, "99", 9, "Bạn muốn bán 20 Bình 20 Giá:\n 60 Xu?",
         {"-21:0000140400" "14"}},
        {"throw 0", 1, 26, 1, "0", 9, "Bạn muốn vứt bỏ 0 Bình 20?", {"-21:0100140400" "00"}},
        {"put one into the chest", 0, 11, 0, nullptr, 0, "", {"-32:010005030000" "0001"}},
        {"put a whole stack", 1, 21, 0, nullptr, 22, "Bạn muốn cất vào bao nhieu Bình 20", {"-32:01001404" "00000014"}},
        {"upgrade", 0, 18, -1, nullptr, 0, "", {"-48:01000500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // The bag is refilled so that cell 0 is the piece and cell 1 the stack of 20 in each case.
        Player::vecInventory.removeAllElements();
        fillBag(equipment(5, 0, 1, 20), potion(20, 20));
        run(c.cell, c.id, c.subId);
        // The amount comes before the confirmation, because pressing OK on the input is what opens
        // the box checked next.
        if (c.typed) typeAndOk(c.typed);
        if (c.okId != 0) {
            EXPECT_EQ(boxText(), c.text);
            const auto ok = boxCommand(c.okId);
            ASSERT_TRUE(ok);
            ok->perform();
        }
        EXPECT_EQ(sentNow(), c.sent);
        GameCanvas::end_Dialog();
    }
}

TEST_F(Bag, AnItemOffersTheBagsOwnCommandsAsButtons) {
    fillBag(material(4, 3), equipment(5, 0));
    // The piece is in the second cell, after a material, so the buttons must belong to the tapped
    // cell and not to the first one.
    tapCell(1);
    ASSERT_EQ(bag->commandButtons.size(), 2);
    EXPECT_EQ(bag->commandButtons.elementAt(0)->id, 7);
    EXPECT_EQ(bag->commandButtons.elementAt(1)->id, 26);
    EXPECT_EQ(bag->commandButtons.elementAt(0)->target, bag.get());
    // The button is pressed through the touch path at its drawn position, which checks its place
    // on the screen as well as its command.
    liststest::tap(bag->commandButtons.elementAt(0)->x + 5, bag->commandButtons.elementAt(0)->y + 5);
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-22:000503"});
}

TEST_F(Bag, PutAnAmountIsCappedAtTheStackAndDroppedWhenTheItemWent) {
    fillBag(potion(20, 20));
    run(0, 12, 0);
    // This number is above 2147483647, so it does not parse and counts as 1; it is not cut down to
    // the 20 in the stack. The next text, 40000 between spaces, does parse and is then capped at
    // 20.
    typeAndOk("99999999999");
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-32:01001404" "00000001"}) << "not a 32-bit number: 1";
    forget();
    run(0, 12, 0);
    typeAndOk(" 40000 ");
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-32:01001404" "00000014"});
    forget();
    run(0, 12, 0);
    // The stack disappears while the dialog is open, so OK has to find the item again and gives up
    // when it is gone.
    Player::vecInventory.removeAllElements();
    typeAndOk("5");
    EXPECT_TRUE(sentNow().empty());
}

// The parser has no upper limit other than the 32-bit range, so capping at the stack is the
// caller's task. Zero is a valid amount, whereas a negative number, an empty text and letters all
// turn into 1.
TEST_F(Bag, AmountTexts) {
    const struct {
        const char* text;
        int32_t amount;
    } cases[] = {{"0", 0}, {"-3", 1}, {"abc", 1}, {"", 1}, {"99999999999", 1}, {" 12 ", 12}, {"+7", 7}};
    for (const auto& c : cases) EXPECT_EQ(TabInventory::parseAmount(c.text), c.amount) << '"' << c.text << '"';
}

TEST_F(Bag, SellPrices) {
    const auto piece = equipment(1, 0, 2, 35);
    const auto stack = potion(2, 9);
    // A factor of 0 would still leave the fixed 30 in a piece's price; it is the cap of 0 that
    // brings it down to nothing.
    TabInventory::equipSellFactor = TabInventory::equipSellCap = TabInventory::unitSellPrice = 0;
    EXPECT_EQ(TabInventory::sellPrice(*piece, 1), 0) << "an empty table caps at 0";
    EXPECT_EQ(TabInventory::sellPrice(*stack, 4), 0);
    TabInventory::equipSellFactor = 10;
    TabInventory::equipSellCap = 1000;
    TabInventory::unitSellPrice = 6;
    // The level is divided as a whole number, so 35 gives 3 and the sum is (3 + 4 + 1) * 10 + 30 =
    // 110, below the cap of 1000. With the cap at 50 further down, the same piece brings 50.
    EXPECT_EQ(TabInventory::sellPrice(*piece, 1), (35 / 10 + 2 * 2 + 1) * 10 + 30);
    EXPECT_EQ(TabInventory::sellPrice(*stack, 4), 24);
    TabInventory::equipSellCap = 50;
    EXPECT_EQ(TabInventory::sellPrice(*piece, 1), 50);
}

TEST_F(Bag, SellManySendsOneSaleForEachWhiteOrGreenPieceOfTheFirstSixSlots) {
    // Pieces 1 and 4 are white in slots 0 and 5, the two ends of the range, and piece 2 is green.
    // Piece 3 in slot 6, piece 5 in slot -1, piece 6 with colour 2 and the potion must stay out of
    // both sales.
    fillBag(equipment(1, 0, 0), equipment(2, 1, 1), equipment(3, 6, 0), potion(9, 2), equipment(4, 5, 0),
            equipment(5, -1, 0), equipment(6, 2, 2));
    bag->commandPointer(14, -1);
    EXPECT_EQ(boxText(), "Bạn muốn bán 2 vật phẩm Trắng?");
    // Command 16 confirms whichever of the two questions was asked last, so 14 or 15 has to run
    // before it.
    bag->commandPointer(16, -1);
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"-21:00000103" "0001", "-21:00000403" "0001"}));
    forget();
    bag->commandPointer(15, -1);
    // The count is 3 although pieces 1 and 4 were just sold: sending a sale leaves the local bag
    // as it was.
    EXPECT_EQ(boxText(), "Bạn muốn bán 3 vật phẩm Trắng-Xanh?");
    boxCommand(16)->perform();
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"-21:00000103" "0001", "-21:00000203" "0001",
                                                    "-21:00000403" "0001"}));
    Player::vecInventory.removeAllElements();
    forget();
    bag->commandPointer(14, -1);
    EXPECT_EQ(boxText(), "Bạn không có vật phẩm màu trắng nào trong hành trang.");
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(Bag, MarketCountsAboveAShortAreRefusedAndItemCountsCappedAtTheStack) {
    // This is a second tab over the same bag list, of the market type, so the window's own bag tab
    // keeps its type. It is not the one run() works on, which is why the cursor is set by hand
    // here.
    auto market = std::make_shared<TabInventory>("Hành Trang", &Player::vecInventory, 30, ItemCommands::kMarketBag);
    market->initCmd();
    market->registerBag();
    fillBag(equipment(5, 0), potion(20, 20));
    market->cursor = 0;
    market->getItemCurNew();
    market->commandPointer(27, -1);
    EXPECT_EQ(sentNow(), std::vector<std::string>{"44:0aff00050300" "01"}) << "a piece goes at once";
    // The limit of a short, 32767, is tested before the stack: 40000 is refused under command 27
    // too, although the stack could have capped it, while 500 is cut to 20. Command 29 sends id 0
    // with the typed count in place of the picked item.
    const struct {
        int32_t id, subId;
        const char* typed;
        std::vector<std::string> sent;
    } cases[] = {
        {29, -1, "40000", {}},
        {29, -1, "12", {"44:0aff00000400" "0c"}},
        {27, -1, "40000", {}},
        {27, -1, "500", {"44:0aff00140400" "14"}},
    };
    for (const auto& c : cases) {
        forget();
        // A refusal leaves its box open, so the box is closed before the next case opens an input.
        GameCanvas::end_Dialog();
        market->cursor = 1;
        market->getItemCurNew();
        market->commandPointer(c.id, c.subId);
        ASSERT_TRUE(market->inputDialog);
        market->inputDialog->field->text = c.typed;
        market->inputDialog->okCommand->perform();
        EXPECT_EQ(sentNow(), c.sent) << c.typed;
        if (c.sent.empty()) {
            EXPECT_EQ(boxText(), T::marketAmountTooLargeText) << c.typed;
        }
    }
}

TEST_F(Bag, BadgesAndPetsAreWornAndMarked) {
    // The tabs below are given a pointer to this local list, so it has to outlive them; being
    // declared first, it is destroyed last.
    TabInventory::Items badges;
    for (int16_t icon : {40, 41}) {
        auto badge = std::make_shared<MainItem>();
        badge->typeObject = MainItem::kBadge;
        badge->iconId = icon;
        badge->itemId = int16_t(icon + 100);
        badges.addElement(badge);
    }
    auto store = std::make_shared<TabInventory>("Kho Huy Hiệu", &badges, 2, ItemCommands::kCrewIconBag);
    store->initCmd();
    store->registerBag();
    // Use looks for the icon, moves the cursor to the match and gives it colour 1 as the mark of
    // being worn. An unknown number, as 99 further down, takes the mark away but leaves the
    // cursor, so command 32 still acts on icon 41.
    store->Use(41);
    EXPECT_EQ(store->cursor, 1);
    EXPECT_EQ(badges.elementAt(0)->color, 0);
    EXPECT_EQ(badges.elementAt(1)->color, 1);
    store->commandPointer(33, -1);
    store->Use(99);
    EXPECT_EQ(store->cursor, 1) << "an unknown id keeps the pick";
    EXPECT_EQ(badges.elementAt(1)->color, 0);
    store->commandPointer(32, -1);

    auto pets = std::make_shared<TabInventory>("Thú", &badges, 2, ItemCommands::kPetBag);
    pets->initCmd();
    // The same two entries serve as pets here, and 140 is the item id of the first, whose icon is
    // 40. Looking by icon would find nothing.
    pets->Use(140);
    EXPECT_EQ(pets->cursor, 0) << "pets are known by their item id";
    pets->commandPointer(34, -1);
    pets->commandPointer(35, -1);
    // The four requests have gathered since the start of the test. The badge ones carry the icon,
    // 41 or 0029, and the pet ones the item id, 140 or 008c.
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"-95:02000029", "-95:02010029", "-80:04010" "08c", "-80:04000" "08c"}));
}

TEST_F(Bag, HotKeysTakeOnlyPotions) {
    Player::makeHotKeys();
    fillBag(equipment(5, 0), potion(20, 3));
    // Asking for key 3 with a piece of equipment must leave that key empty; the refusal lies in
    // the command itself and not just in the menu.
    run(0, 2, 3);
    EXPECT_FALSE(Player::hotKeyAt(3)->item);
    run(1, 1);
    ASSERT_TRUE(GameCanvas::menu->showing);
    ASSERT_EQ(GameCanvas::menu->items->size(), 2);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->caption, "Phím  4");
    EXPECT_EQ(GameCanvas::menu->items->elementAt(1)->subId, 4);
    bag->commandPointer(2, 4);
    // The key holds the very object from the bag and not a copy, so the comparison is between
    // pointers.
    EXPECT_EQ(Player::hotKeyAt(4)->item, Player::vecInventory.elementAt(1));
    EXPECT_EQ(TabInventory::hotKeyShowCountdown, TabInventory::kHotKeyShowFrames);
}

TEST_F(Bag, AutomaticPuttingIsStoredAsSettingsSlotThree) {
    bag->commandPointer(19, -1);
    EXPECT_EQ(boxText(), T::autoPutText);
    ASSERT_TRUE(boxCommand(20));
    // The choice 4 is turned into 0 before it is stored, whereas 2 is kept as it is.
    bag->commandPointer(20, 4);
    EXPECT_EQ(Player::autoMaterial, 0) << "off is stored as 0";
    forget();
    bag->commandPointer(20, 2);
    EXPECT_EQ(Player::autoMaterial, 2);
    const auto sent = sentNow();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().rfind("-33:", 0), 0u) << sent.front();
    // The first six characters are the command and one leading byte; what follows is slot 03, the
    // length 0001 and the value 02.
    EXPECT_EQ(sent.front().substr(6), "03000102") << "slot 3 holding the one byte 2";
}

TEST_F(Bag, OpeningTheWindowTurnsTheBagBackToThePlainBag) {
    bag->setTabType(ItemCommands::kDepositBag);
    // The registry hands out the owner base type, so the tab's pointer is cast to that base before
    // the two are compared. Changing the type also enters the tab under its new type.
    EXPECT_EQ(ItemCommands::bag(ItemCommands::kDepositBag).get(), static_cast<ItemCommandOwner*>(bag.get()));
    TabInventory::resetCharacterBag();
    EXPECT_EQ(bag->tabType, ItemCommands::kCharacterBag);
    fillBag(equipment(5, 0));
    bag->cursor = 0;
    // The actions are asked for again after the reset, because they depend on the type: wearing,
    // command 7, has to be back in first place.
    const auto actions = bag->getMenuActionItem();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->elementAt(0)->id, 7);
}

}  // namespace

namespace {

TEST_F(Bag, AServerNameHoldingAPlaceholderStaysAsItIs) {
    auto odd = equipment(5, 0);
    // The name is filled into a text that has places of its own for the amount and the name.
    // Inserted text must not be searched again, or the {0} in this name would be replaced by the
    // amount.
    odd->name = "{1} {0}";
    fillBag(odd);
    run(0, 26, 1);
    EXPECT_EQ(boxText(), "Bạn muốn vứt bỏ 1 {1} {0}?");
}

TEST_F(Bag, ThePlusButtonSwitchesTheComparisonLevel) {
    GameCanvas::itemShowSetting = 1;
    auto worn = equipment(9, 0);
    worn->upgradeLevel = 4;
    // The worn piece is at +4 in the slot of the bag piece at +1, so the two levels differ and the
    // captions can be told apart.
    GameScreen::player->wornItems.put("0", worn);
    auto piece = equipment(5, 0);
    piece->upgradeLevel = 1;
    fillBag(piece, equipment(6, 1));
    bag->cursor = 0;
    bag->getItemCurNew();
    bag->setPosInfo();
    ASSERT_TRUE(bag->plusCommand);
    EXPECT_EQ(bag->infoButton, bag->plusCommand);
    EXPECT_EQ(bag->plusCommand->caption, "  +4");
    bag->plusCommand->perform();
    EXPECT_EQ(TabInventory::compareLevel, 4);
    EXPECT_EQ(bag->plusCommand->caption, "  +1") << "the caption names the level the next press shows";
    bag->plusCommand->perform();
    // The second press goes back to 0, meaning no changed level, and not to the piece's own 1.
    EXPECT_EQ(TabInventory::compareLevel, 0);
    bag->cursor = 1;
    bag->getItemCurNew();
    bag->setPosInfo();
    // The button object stays and is moved to a negative x, so code that uses it must not take its
    // existence as a sign that it can be seen.
    EXPECT_LT(bag->plusCommand->x, 0) << "nothing worn in slot 1: the button is out of sight";
}

}  // namespace
