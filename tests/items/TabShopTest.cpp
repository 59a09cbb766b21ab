// The NPC shop tab: what each command sends or asks, the amount buttons'
// cooldown, the upgrade command by the upgrade screen's mode, the stone menu,
// and the owned mark a confirmed purchase leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "../platform/DrawingFixture.h"
#include "CharacterWindowSupport.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ScreenUpgrade.h"
#include "items/TabChest.h"
#include "items/TabShop.h"
#include "items/ItemCommands.h"
#include "items/TabInventory.h"
#include "messages/ObjectData.h"
#include "platform/T_E.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

class Shop : public Window {
protected:
    // Builds a shop of the given kind and creates its commands with initCmd before a test uses
    // them. The entries are shared, so a test that keeps a pointer sees the marks and prices the
    // tab changes on them.
    std::shared_ptr<TabShop> open(int8_t kind, std::vector<std::shared_ptr<MainItem>> entries) {
        MainTabShop::Items items;
        for (auto& entry : entries) items.addElement(std::move(entry));
        auto tab = std::make_shared<TabShop>("Cửa hàng", std::move(items), kind, MainTab::tabAreaX);
        tab->initCmd();
        return tab;
    }
    // Moving the cursor alone does not change the picked item; getItemCurNew takes the entry under
    // it, and the command buttons and the preview figure follow from that.
    static void pick(MainTabShop& tab, int32_t cell) {
        tab.cursor = cell;
        tab.getItemCurNew();
    }
    // A price of 0 means the entry is not sold in that currency, and 0 in both means it has no
    // price at all.
    static std::shared_ptr<Potion> priced(int16_t id, int32_t xu, int16_t ruby) {
        auto item = potion(id, 1);
        item->priceXu = xu;
        item->priceRuby = ruby;
        return item;
    }
    // A null command becomes an empty caption so that the positions still match the dialog's
    // buttons. A null box gives an empty list.
    static std::vector<std::string> captions(const MsgDialog* box) {
        std::vector<std::string> out;
        if (box)
            for (const auto& c : box->commands.list) out.push_back(c ? c->caption : "");
        return out;
    }
};

// Expected messages are the command number and its bytes in hex. A purchase starts with the shop
// kind, so 7 gives 07, 116 gives 74 and 118 gives 76; item 20 appears as 14, and the x20 case ends
// in 14 for the amount. The whole list is compared, so an additional message fails the case too.
TEST_F(Shop, CommandsSendTheirRequests) {
    const struct {
        const char* what;
        int8_t shop;
        int32_t id, subId;
        std::vector<std::string> sent;
    } cases[] = {
        {"buy one", 7, 5, 1, {"-18:07001400" "01"}},
        {"buy one in a gift shop carries the kind", 116, 5, 1, {"-18:74001400" "0104"}},
        {"buy one in the other gift shop", 118, 5, 1, {"-18:76001400" "0104"}},
        {"x20", 7, 14, 20, {"-18:07001400" "14"}},
        {"use", 103, 13, -1, {"-22:001404"}},
        {"transport", 101, 11, -1, {"-53:01"}},
        {"exchange", 101, 12, -1, {"-53:00"}},
        {"stone action", 111, 17, 12, {"-48:0c000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        auto tab = open(c.shop, {priced(20, 10, 0)});
        pick(*tab, 0);
        tab->commandPointer(c.id, c.subId);
        EXPECT_EQ(sentNow(), c.sent);
        // A dialog left by one command must not still be open when the next case runs.
        GameCanvas::end_Dialog();
    }
}

TEST_F(Shop, WithoutAPickedItemNothingIsSent) {
    auto tab = open(7, {});
    forget();
    // These commands act on the picked item, and an empty shop has none. They have to return
    // without a message and without opening a dialog.
    for (int32_t id : {3, 4, 5, 13, 14}) tab->commandPointer(id, 1);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(Shop, AmountButtonsBuyOncePerFiveFramesAndTheDialogStays) {
    auto tab = open(7, {priced(20, 10, 0)});
    pick(*tab, 0);
    tab->commandPointer(4, -1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    const auto shown = captions(GameCanvas::currentDialog.get());
    // The range built below needs at least three captions; with fewer, its end would lie past the
    // vector's end.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), (std::vector<std::string>{"x1", "x5", "x20"}));
    EXPECT_EQ(GameCanvas::currentDialog->text, "Bạn muốn mua với số lượng bao nhiêu?\n(10 Xu / 1 món)");
    forget();
    // The command is kept in a pointer of its own, so the same button can be pressed again after
    // the cooldown.
    const auto x5 = GameCanvas::currentDialog->commands.elementAt(1);
    x5->perform();
    // The second press falls within the cooldown and sends nothing, so a single message with
    // amount 05 is left.
    x5->perform();
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-18:07001400" "05"});
    // Each update takes one frame off the cooldown. After kCooldownFrames of them the same button
    // buys again, and the dialog is still open for more.
    for (int i = 0; i < TabShop::kCooldownFrames; ++i) tab->update();
    x5->perform();
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-18:07001400" "05"});
    EXPECT_TRUE(GameCanvas::currentDialog);
}

// The sub-id of command 3 chooses the wording, and the prices fill it in. Xu wins when both are
// set: 10 Xu and 5 Ruby show only "Giá: 10 Xu." Without a price the text ends after the question's
// line break.
TEST_F(Shop, ConfirmationTextsShowOnePrice) {
    const struct {
        const char* what;
        int8_t shop;
        int32_t choice, xu, ruby;
        const char* text;
        const char* command;
    } cases[] = {
        {"Xu before Ruby", 7, 1, 10, 5, "Bạn muốn mua Bình 20?\nGiá: 10 Xu.", "Mua"},
        {"Ruby only", 7, 1, 0, 5, "Bạn muốn mua Bình 20?\nGiá: 5 Ruby.", "Mua"},
        {"no price", 7, 1, 0, 0, "Bạn muốn mua Bình 20?\n", "Mua"},
        {"crew flag with Ruby", 7, 2, 0, 5, "Bạn muốn chọn Bình 20 làm cờ hiệu cho Băng của mình? Giá: 5 Ruby.", "Chọn"},
        {"look choice", 113, 3, 0, 5, "Bạn muốn chọn Bình 20?", "Chọn"},
        {"one piece", 7, 0, 10, 0, "Bạn muốn mua 1 Bình 20?", "Mua"},
        {"gift exchange", 116, 1, 10, 0, "Bạn muốn chọn Bình 20.", "Đổi quà"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tab = open(c.shop, {priced(20, c.xu, int16_t(c.ruby))});
        pick(*tab, 0);
        tab->commandPointer(3, c.choice);
        ASSERT_TRUE(GameCanvas::currentDialog);
        EXPECT_EQ(GameCanvas::currentDialog->text, c.text);
        EXPECT_EQ(captions(GameCanvas::currentDialog.get()).front(), c.command);
        // Command 5 is the purchase itself, the one that sends the request in
        // CommandsSendTheirRequests. Command 3 only asks first.
        EXPECT_EQ(GameCanvas::currentDialog->commands.elementAt(0)->id, 5);
        GameCanvas::end_Dialog();
    }
}

// One command, 15, sends three different messages depending on the static mode of the upgrade
// screen. Modes 18 and 15 use commands -94 and 66 with one more byte than mode 5, which uses -48.
TEST_F(Shop, UpgradeCommandFollowsTheLastUpgradeMode) {
    const struct {
        int8_t mode;
        const char* sent;
    } cases[] = {{18, "-94:07000000" "00"}, {15, "66:07000000" "00"}, {5, "-48:07000000"}};
    auto tab = open(TabShop::kUpgradeShop, {});
    EXPECT_EQ(tab->getCmdLeft()->id, 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        forget();
        ScreenUpgrade::currentUpgradeMode = c.mode;
        tab->commandPointer(15, -1);
        EXPECT_EQ(sentNow(), std::vector<std::string>{c.sent});
    }
    // The mode is static, so it is put back to 0 for the tests that follow.
    ScreenUpgrade::currentUpgradeMode = 0;
}

TEST_F(Shop, StoneMenuOffersItsFourActionsInOrder) {
    auto tab = open(TabShop::kStoneShop, {});
    ASSERT_EQ(tab->getCmdLeft()->id, 16);
    tab->commandPointer(16, -1);
    ASSERT_TRUE(GameCanvas::menu->items);
    std::vector<int32_t> subs;
    for (const auto& row : GameCanvas::menu->items->list) subs.push_back(row->subId);
    // The order is that of the menu's rows and not numeric: 12 stands before 10.
    EXPECT_EQ(subs, (std::vector<int32_t>{9, 12, 10, 13}));
}

// Entry 21 comes first and must be passed over, then two entries share id 20. Only the earlier one
// loses its prices and gets the owned line; the later one keeps its 10 Xu.
TEST_F(Shop, PurchaseMarksTheFirstMatchingEntryOwned) {
    auto first = priced(20, 10, 3);
    auto second = priced(20, 10, 3);
    auto tab = open(7, {priced(21, 10, 0), first, second});
    tab->updateBuyItem(20, MainItem::kPotionKind);
    EXPECT_EQ(first->priceXu, 0);
    EXPECT_EQ(first->priceRuby, 0);
    EXPECT_EQ(first->color, 1);
    ASSERT_GE(first->infoLines.size(), 1);
    EXPECT_EQ(first->infoLines.elementAt(0).text, "Đã sở hữu");
    EXPECT_EQ(second->priceXu, 10) << "only the first entry";
    // An id the shop does not hold has to be ignored; the test passes this step by returning from
    // the call.
    tab->updateBuyItem(99, MainItem::kPotionKind);
}

TEST_F(Shop, TheShopsAndTheChestsPickedEntryShowsItsInfoBoxOnceTheGridRests) {
    // The same entries go to both tabs. open takes its vector by value and moves from that copy,
    // so this one stays whole for the comparison at the end.
    const std::vector<std::shared_ptr<MainItem>> entries{priced(20, 10, 0), priced(21, 10, 0)};
    auto shop = open(7, entries);
    // The chest gets the address of this list, so the list is declared before the chest and
    // outlives it.
    MainTabShop::Items stored;
    for (const auto& entry : entries) stored.addElement(entry);
    auto chest = std::make_shared<TabChest>("Rương", &stored, 20, MainTab::tabAreaX);
    chest->initCmd();
    for (const std::shared_ptr<MainTabShop>& tab : {std::static_pointer_cast<MainTabShop>(shop),
                                                    std::static_pointer_cast<MainTabShop>(chest)}) {
        // The second pick happens while the first cell's box is still shown. The box must
        // disappear and wait the full delay again, then show the new cell's entry.
        for (int32_t cell : {0, 1}) {
            pick(*tab, cell);
            // The loop starts at 1 and so runs one update fewer than the delay; the single update
            // after it is the one that brings up the box.
            for (int i = 1; i < MainTab::infoWaitFrames; ++i) tab->update();
            EXPECT_FALSE(tab->infoShown) << "cell " << cell << ": the box waits the whole delay";
            tab->update();
            EXPECT_TRUE(tab->infoShown) << "cell " << cell;
            EXPECT_EQ(tab->infoItem, entries[size_t(cell)]) << "cell " << cell;
        }
    }
}

TEST_F(Shop, OwnedFashionOffersNothingInShop114ButWearInShop113) {
    // A fresh object for each shop, so nothing the first shop writes on the entry reaches the
    // second. It has no price, and colour 4 marks it as equipped.
    auto owned = [] {
        // A part list shorter than the figure's wearing list.
        auto f = std::make_shared<ItemFashion>(int8_t(3), "Áo", "", int16_t(1), std::vector<int16_t>{-1, -1});
        f->color = 4;
        return f;
    };
    auto c114 = open(TabShop::kFashionShopC, {owned()});
    pick(*c114, 0);
    EXPECT_TRUE(c114->commandButtons.size() == 0);
    auto c113 = open(TabShop::kFashionShopB, {owned()});
    pick(*c113, 0);
    ASSERT_EQ(c113->commandButtons.size(), 1);
    // Command 13 is the use command. For a fashion already worn its caption is the one for taking
    // it off.
    EXPECT_EQ(c113->commandButtons.elementAt(0)->id, 13);
    EXPECT_EQ(c113->commandButtons.elementAt(0)->caption, "Tháo ra");
}

TEST_F(Shop, InTheEnglishSetEveryTakeOffCommandReadsRemove) {
    // The English texts are loaded before the tabs are built, so captions made by initCmd or by
    // picking an entry come from that set. The texts are shared by all tests, which is why
    // T::loadT runs again at the end.
    T_E::loadT_E();
    TabInventory::Items none;
    auto badges = std::make_shared<TabInventory>("", &none, 2, ItemCommands::kCrewIconBag);
    auto pets = std::make_shared<TabInventory>("", &none, 2, ItemCommands::kPetBag);
    badges->initCmd();
    pets->initCmd();
    auto worn = std::make_shared<ItemFashion>(int8_t(3), "Áo", "", int16_t(1), std::vector<int16_t>{-1, -1});
    worn->color = ItemFashion::kWornColour;
    auto shop = open(TabShop::kFashionShopB, {worn});
    pick(*shop, 0);
    const struct {
        const char* where;
        std::shared_ptr<iCommand> command;
    } cases[] = {{"badge bag", badges->itemCommand(33, -1)},
                 {"pet bag", pets->itemCommand(35, -1)},
                 {"shop", shop->commandButtons.elementAt(0)}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.command) << c.where;
        EXPECT_EQ(c.command->caption, "Remove") << c.where;
    }
    T::loadT();
}

TEST_F(Shop, EmptyingTheHeadShopsPickPutsTheOwnHeadBack) {
    GameScreen::player->head = 40;
    auto head = std::make_shared<MainItem>(MainItem::kHair, int16_t(1), int16_t(77), "Đầu", int8_t(0));
    auto tab = open(TabShop::kHeadShop, {head});
    pick(*tab, 0);
    ASSERT_TRUE(TabShop::previewFigure);
    EXPECT_EQ(TabShop::previewFigure->head, 77);
    // The shop has one entry, so cell 5 is empty. Acting on an empty cell drops the tried-on head
    // 77 and copies the player's own head, 40, back to the figure.
    tab->cursor = 5;
    tab->getMenuActionItem();
    EXPECT_EQ(TabShop::previewFigure->head, 40);
}

// An entry without a price counts as the player's own. It is marked equipped, colour 4, when it
// matches what the player wears, and owned, colour 1, when it does not. Shop 114 leaves its
// entries alone.
TEST_F(Shop, OwnedEntriesAreMarkedForThePlayersLookAndBoat) {
    GameScreen::player->hair = 50;
    GameScreen::player->head = 40;
    // The sail is slot 1 of the four boat parts, so sail 4 is the boat's own and sail 5 is merely
    // owned.
    GameScreen::player->boatParts = {0, 4, 0, 0};
    Player::wornSkinId = 9;
    const auto boat = [](int8_t id) { return std::make_shared<ItemBoat>(id, int16_t(1), int16_t(0), "Buồm", 1); };
    const auto look = [](int16_t icon) {
        return std::make_shared<MainItem>(MainItem::kHair, int16_t(1), icon, "Tóc", int8_t(0));
    };
    const auto fashion = [](int8_t id) {
        return std::make_shared<ItemFashion>(id, "Áo", "Áo đẹp", int16_t(1), std::vector<int16_t>{});
    };
    const struct {
        const char* what;
        int8_t shop;
        std::shared_ptr<MainItem> entry;
        const char* mark;  // "" for none
        int8_t colour;
    } cases[] = {
        {"the boat's own sail", TabShop::kBoatShop, boat(4), "Đã trang bị", 4},
        {"another sail", TabShop::kBoatShop, boat(5), "Đã sở hữu", 1},
        {"the worn hair", TabShop::kHairShop, look(50), "Đã trang bị", 4},
        {"another hair", TabShop::kHairShop, look(51), "Đã sở hữu", 1},
        {"the worn head", TabShop::kHeadShop, look(40), "Đã trang bị", 4},
        {"the worn fashion", TabShop::kFashionShop, fashion(9), "Đã trang bị", 4},
        {"the worn fashion in shop 113", TabShop::kFashionShopB, fashion(9), "Đã trang bị", 4},
        {"another fashion", TabShop::kFashionShop, fashion(8), "Đã sở hữu", 1},
        {"shop 114 marks nothing", TabShop::kFashionShopC, fashion(9), "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tab = open(c.shop, {c.entry});
        // Counted after the shop is opened, so the check for shop 114 sees only what updateTrangBi
        // itself would add.
        const int32_t linesBefore = c.entry->infoLines.size();
        tab->updateTrangBi();
        if (*c.mark == 0) {
            EXPECT_EQ(c.entry->infoLines.size(), linesBefore);
            continue;
        }
        ASSERT_GE(c.entry->infoLines.size(), 1);
        EXPECT_EQ(c.entry->infoLines.elementAt(0).text, c.mark);
        EXPECT_EQ(c.entry->infoLines.elementAt(0).color, c.colour);
        EXPECT_EQ(c.entry->color, c.colour);
    }
    auto worn = fashion(9);
    open(TabShop::kFashionShop, {worn})->updateTrangBi();
    ASSERT_EQ(worn->infoLines.size(), 2) << "the description follows the mark";
    EXPECT_EQ(worn->infoLines.elementAt(1).text, "Áo đẹp");
    auto priced = look(50);
    priced->priceRuby = 3;
    open(TabShop::kHairShop, {priced})->updateTrangBi();
    EXPECT_EQ(priced->infoLines.size(), 0) << "an entry for sale is not the player's";
    // The worn skin is static and would otherwise mark fashion 9 as equipped in later tests.
    Player::wornSkinId = -1;
}

// The hair entry keeps icon 51 while the player's hair changes from 50 to 51. The same entry
// therefore goes from owned to equipped, and its first line is replaced to match.
TEST_F(Shop, MarksFollowAChangedLookAndTheCommandsAreRebuilt) {
    GameScreen::player->hair = 50;
    auto hair = std::make_shared<MainItem>(MainItem::kHair, int16_t(1), int16_t(51), "Tóc", int8_t(0));
    auto tab = open(TabShop::kHairShop, {hair});
    pick(*tab, 0);
    tab->updateTrangBi();
    EXPECT_EQ(hair->color, 1);
    GameScreen::player->hair = 51;
    // The buttons are removed first so that any found afterwards must have been placed by
    // updateTrangBi.
    tab->commandButtons.removeAllElements();
    tab->updateTrangBi();
    EXPECT_EQ(hair->infoLines.elementAt(0).text, "Đã trang bị");
    EXPECT_EQ(hair->color, 4);
    EXPECT_GT(tab->commandButtons.size(), 0) << "the command row is placed again";
}

TEST_F(Shop, TheHairShopTurnsTheFigureAndStepsTheAnimatedHair) {
    auto hair = std::make_shared<MainItem>(MainItem::kHair, int16_t(1), TabShop::kAnimatedHair, "Tóc", int8_t(0));
    auto tab = open(TabShop::kHairShop, {hair});
    pick(*tab, 0);
    ASSERT_TRUE(TabShop::previewFigure);
    MainObject& figure = *TabShop::previewFigure;
    figure.dir = MainObject::kLeft;
    std::vector<int16_t> hairs;
    // Every 60 frames the figure's hair moves one step: 773 at frame 60, 774 at 120 and back to
    // 772 at 180. The turn has its own count, so the figure still faces left at frame 99 and faces
    // right at 100.
    for (int frame = 1; frame <= 180; ++frame) {
        tab->updateInshop();
        if (frame % 60 == 0) hairs.push_back(figure.hair);
        if (frame == 99) {
            EXPECT_EQ(figure.dir, MainObject::kLeft);
        }
        if (frame == 100) {
            EXPECT_EQ(figure.dir, MainObject::kRight) << "turned after 100 frames";
        }
    }
    EXPECT_EQ(hairs, (std::vector<int16_t>{773, 774, 772}));
    // Only the figure's hair steps; previewHair keeps the picked one, so the animation knows where
    // it belongs.
    EXPECT_EQ(tab->previewHair, TabShop::kAnimatedHair);

    auto plain = std::make_shared<MainItem>(MainItem::kHair, int16_t(1), int16_t(60), "Tóc", int8_t(0));
    auto other = open(TabShop::kHairShop, {plain});
    pick(*other, 0);
    for (int frame = 0; frame < 60; ++frame) other->updateInshop();
    EXPECT_EQ(TabShop::previewFigure->hair, 60) << "only hair 772 animates";
}

TEST_F(Shop, TheBoatPreviewDrawsThePickedPartInPlaceOfTheOwn) {
    GameScreen::player->boatParts = {11, 12, 13, 14};
    auto sail = std::make_shared<ItemBoat>(int8_t(19), int16_t(1), int16_t(0), "Buồm", ItemBoat::kSail);
    auto tab = open(TabShop::kBoatShop, {sail});
    // Painting leaves an entry in the boat picture table for each part it asks for, so the keys
    // tell which parts were drawn. The table is emptied before painting to leave out older entries
    // and afterwards to leave none behind. The keys are sorted because only the set matters.
    const auto pictures = [&] {
        auto& table = ObjectData::tableOf(ItemBoat::kBoatImages);
        table.clear();
        mGraphics g;
        tab->paintShowBoat(g, 40, 200);
        std::vector<std::string> keys;
        for (const auto& [key, entry] : table) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        table.clear();
        return keys;
    };
    pick(*tab, 0);
    // The picked sail 19 takes the place of the own sail 12, while the other three parts stay.
    EXPECT_EQ(pictures(), (std::vector<std::string>{"11", "13", "14", "19"})) << "the picked sail";
    tab->cursor = 5;
    tab->getMenuActionItem();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"11", "12", "13", "14"})) << "an empty cell: the own boat";
}

TEST_F(Shop, TheTransportShopMarksTheCurrentShipOnly) {
    constexpr uint32_t kGreen = 0xFF00FF00u;
    const auto marker = AvMainImages::iconcheck;
    // A plain green square replaces the check mark, so one pixel at the paint position tells
    // whether the mark was drawn. The real picture is put back at the end.
    AvMainImages::iconcheck = DrawingTest::picture(4, 4, std::vector<uint32_t>(16, kGreen));
    // The current ship is known from the focus item: its id 21 matches the entry called current
    // and not the other.
    GameCanvas::focusItem = std::make_shared<MainItem>(MainItem::kPotionKind, int16_t(-1), int16_t(21));
    auto other = priced(20, 0, 0);
    auto current = priced(21, 0, 0);
    const auto marked = [&](int8_t kind, const std::shared_ptr<MainItem>& item) {
        msgtest::PaintedScreen screen(40, 40);
        auto tab = open(kind, {other, current});
        mGraphics g;
        tab->paintItemCur(g, *item, 20, 20);
        return screen.at(20, 20) == kGreen;
    };
    EXPECT_TRUE(marked(TabShop::kShipShop, current));
    EXPECT_FALSE(marked(TabShop::kShipShop, other));
    EXPECT_FALSE(marked(7, current)) << "only the transport shop";
    AvMainImages::iconcheck = marker;
    GameCanvas::focusItem.reset();
}

// Every try-on of a fashion flips the painter's own face-piece switch of
// the figure, the one the PK message sets on players; putting the player's
// look back flips nothing.
TEST_F(Shop, EachFashionTryOnFlipsTheFiguresFacePiece) {
    // The second part, 30, is the one that reaches the figure's facePart. The entry has a price,
    // so it is for sale and not yet owned.
    auto fashion = std::make_shared<ItemFashion>(int8_t(3), "Áo", "", int16_t(1), std::vector<int16_t>{-1, 30});
    fashion->priceXu = 10;
    auto tab = open(TabShop::kFashionShop, {fashion});
    ASSERT_TRUE(TabShop::previewFigure);
    // hideFace goes through 1 when the shop opens, 0 on the first pick, then 1 again from the
    // forced 2. The reference stays usable because every try-on changes this same figure.
    MainObject& figure = *TabShop::previewFigure;
    EXPECT_EQ(figure.facePart, 30) << "the first cell is tried on when the shop opens";
    EXPECT_EQ(figure.hideFace, 1);
    pick(*tab, 0);
    EXPECT_EQ(figure.hideFace, 0);
    figure.hideFace = 2;
    pick(*tab, 0);
    EXPECT_EQ(figure.hideFace, 1) << "any value but 1 becomes 1";
    tab->cursor = 3;
    tab->getMenuActionItem();
    EXPECT_EQ(figure.hideFace, 1) << "an empty cell puts the player's look back";
}

TEST_F(Shop, TheFigureStandsOnItsShadowFurtherLeftForClassTwo) {
    constexpr uint32_t kGreen = 0xFF00FF00u;
    const auto shadow = MainObjectImages::shadow;
    // A green shadow of 2 by 2 pixels makes its left edge easy to find on an empty background.
    MainObjectImages::shadow = DrawingTest::picture(2, 2, std::vector<uint32_t>(4, kGreen));
    const auto shadowX = [&](int8_t classId) {
        GameScreen::player->classId = classId;
        msgtest::PaintedScreen screen(60, 60);
        auto tab = open(TabShop::kHairShop, {});
        mGraphics g;
        tab->paintShowBoat(g, 30, 30);
        // Looks along one row for the first green pixel. For a figure at 30 the shadow's centre is
        // 32, and half its width less gives 31; class 2 gives 27. Without any green the result is
        // -1, which matches neither.
        for (int x = 20; x < 40; ++x)
            if (screen.at(x, 34) == kGreen) return x;
        return -1;
    };
    EXPECT_EQ(shadowX(0), 31) << "centred 2 px right of the figure";
    EXPECT_EQ(shadowX(2), 27) << "4 px further left";
    MainObjectImages::shadow = shadow;
}

}  // namespace
