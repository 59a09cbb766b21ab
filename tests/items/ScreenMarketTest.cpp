// The market tab on a 320 x 320 touch canvas: the commands of the public
// and the own tabs and the requests they send, the rows under taps, the
// comparison with the worn piece, listings that run out, and the empty
// tab's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "CharacterWindowSupport.h"
#include "ItemsTestSupport.h"
#include "items/ScreenMarket.h"
#include "items/TabInventory.h"
#include "platform/mGraphics.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

// Owns one window and one market tab at a time and hands the tab its listings straight through
// setData(). open() has to run before page(), buttons() or frames(), since those three work on the
// tab it makes.
class Market : public Window {
protected:
    void SetUp() override {
        canvasWidth = 320;
        canvasHeight = 320;
        Window::SetUp();
        if (HasFatalFailure()) return;
        itemtest::attributeTable();
        GameCanvas::clockMs = 100000;
        window = std::make_unique<TabScreen>(0, 0);
        GameCanvas::marketTabScreen = window.get();
    }
    void TearDown() override {
        // These static pointers do not own the window, so they are cleared before it is destroyed.
        // The tab was given the window's address and therefore goes first as well.
        GameCanvas::currentScreen = nullptr;
        GameCanvas::marketTabScreen = nullptr;
        tab.reset();
        window.reset();
        Window::TearDown();
    }
    // The tab of that type, current in a window of its own.
    ScreenMarket& open(uint8_t type) {
        tab = std::make_shared<ScreenMarket>("Chợ", std::nullopt, window.get(), type);
        mVector<std::shared_ptr<MainTab>> tabs;
        tabs.addElement(tab);
        window->addVecTab(tabs);
        window->Show(nullptr);
        forget();
        return *tab;
    }
    static std::shared_ptr<MainItem> listing(std::shared_ptr<MainItem> item, int16_t id, int8_t state,
                                             int32_t seconds = 3600) {
        // This id, not the item's own, is what the requests carry: potion 3 listed under 40 goes
        // out as 0028.
        item->sourceId = id;
        item->marketPrice = 1500;
        item->marketState = state;
        item->setTimeMarket(seconds);
        return item;
    }
    static std::shared_ptr<MainItem> sword(int16_t id, int8_t state, int8_t upgrade = 0) {
        auto item = listing(equipment(id, 1), id, state);
        item->upgradeLevel = upgrade;
        item->addInfo(0, 40, MainItem::kBaseAttributeTag);
        return item;
    }
    void page(std::vector<std::shared_ptr<MainItem>> items) const {
        ScreenMarket::Items list;
        for (auto& item : items) list.addElement(std::move(item));
        // The any has to hold exactly ScreenMarket::Items, because a std::any gives its content
        // back only as the type it was stored with.
        tab->setData(std::any(list));
    }
    std::vector<std::string> buttons() const { return itemtest::captions(tab->commandButtons); }
    void frames(int n) const {
        for (int i = 0; i < n; ++i) tab->update();
    }

    std::unique_ptr<TabScreen> window;
    std::shared_ptr<ScreenMarket> tab;
};

TEST_F(Market, OwnTabOffersWhatTheSelectedListingsStateAllowsAndSendsIt) {
    // After command 44 a request has an action byte (06 stop, 05 get, 0b sell), the tab, the
    // listing's id in two bytes and the item's kind: getting sword 7 back is 05 03 0007 03. The
    // potion has kind 04.
    const struct {
        const char* what;
        std::shared_ptr<MainItem> item;
        std::vector<std::string> buttons;
        std::vector<std::string> sent;
    } cases[] = {
        {"selling: stop", sword(5, 1), {"Dừng bán"}, {"44:0603000503" "0001"}},
        {"sold: get the money", sword(6, 2), {"Nhận về"}, {"44:0503000603" "0001"}},
        {"expired equipment: get or sell", sword(7, 3), {"Nhận về", "Bán"},
         {"44:0503000703" "0001", "44:0b03000703" "0001"}},
        {"bought equipment: get or sell", sword(8, 4), {"Nhận về", "Bán"},
         {"44:0503000803" "0001", "44:0b03000803" "0001"}},
        {"waiting potion: get only", listing(potion(3, 9), 40, 0), {"Nhận về"}, {"44:0503002804" "0001"}},
    };
    open(ScreenMarket::kOwnListings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page({c.item});
        ASSERT_EQ(buttons(), c.buttons);
        // The loop runs over the tab's own list, so it relies on perform() leaving commandButtons
        // unchanged.
        for (const auto& button : tab->commandButtons.list) button->perform();
        EXPECT_EQ(sentNow(), c.sent);
    }
}

TEST_F(Market, PublicTabAsksForAPageFirstThenBuysAndTurnsPages) {
    open(5);
    // With no page set yet, the one command is the request for it. That request names tab 5 but no
    // listing, so its id is 0000.
    ASSERT_EQ(buttons(), std::vector<std::string>{"Cập nhật"});
    tab->keyboardEnterCommand->perform();
    EXPECT_EQ(sentNow(), std::vector<std::string>{"44:0905000000" "0001"});

    page({listing(potion(3, 9), 41, 1), sword(12, 1)});
    ASSERT_EQ(buttons(), (std::vector<std::string>{"Mua", "Trang"}));
    // Writing the cursor bypasses the tap and key handling, so getItemCurNew() has to make row 1
    // the current item. Buy and offer then carry id 12 as 000c, while the page request still sends
    // 0000.
    tab->cursor = 1;
    tab->getItemCurNew();
    tab->buyCommand->perform();
    tab->pageCommand->perform();
    tab->commandPointer(ScreenMarket::kOffer, -1);
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"44:0005000c03" "0001", "44:0805000000" "0001",
                                                   "44:0705000c03" "0001"}));
}

TEST_F(Market, SellingAnythingButEquipmentShowsTheHintAndSendsNothing) {
    open(ScreenMarket::kOwnListings);
    page({listing(potion(3, 9), 40, 3)});
    // The command is called directly, not through a button, so the check on the kind of item must
    // be in the command itself.
    tab->commandPointer(ScreenMarket::kSell, -1);
    EXPECT_EQ(sentNow(), std::vector<std::string>{});
    EXPECT_EQ(boxText(), "Với nguyên liệu và vật phẩm hãy nhận về túi đồ rồi bán lên từ đó.");
}

TEST_F(Market, ATapBelowTheLastRowSelectsTheLastListing) {
    open(0);
    const auto third = sword(3, 1);
    page({sword(1, 1), sword(2, 1), third});
    ASSERT_EQ(tab->cursor, 0);
    // This is 10 px into row index 4, while only 0 to 2 exist. The next check keeps the point
    // inside the list box; outside it, the tap would say nothing about the cursor stopping at row
    // 2.
    const int32_t fifthRowY = tab->contentY + 4 * ScreenMarket::kRowHeight + 10;
    ASSERT_LT(fifthRowY, tab->contentY + tab->contentHeight - tab->margin);
    liststest::tap(tab->contentX + 20, fifthRowY);
    EXPECT_EQ(tab->cursor, 2);
    EXPECT_EQ(tab->infoItem, third);
    liststest::tap(tab->contentX + 20, tab->contentY + ScreenMarket::kRowHeight + 10);
    EXPECT_EQ(tab->cursor, 1);
}

TEST_F(Market, UpAndDownMoveWithinTheListingsAndASideKeyGoesToTheTabs) {
    open(0);
    const auto third = sword(3, 1);
    page({sword(1, 1), sword(2, 1), third});
    ASSERT_EQ(window->tabFocus, 1);
    // Two presses lead from row 0 to the last row, 2; the third must neither wrap nor run past it.
    for (int i = 0; i < 3; ++i) liststest::key(liststest::kDown);
    EXPECT_EQ(tab->cursor, 2);
    EXPECT_EQ(tab->infoItem, third);
    liststest::key(liststest::kUp);
    EXPECT_EQ(tab->cursor, 1);
    liststest::key(liststest::kLeft);
    EXPECT_EQ(window->tabFocus, 0);
    EXPECT_EQ(tab->cursor, 1);
}

TEST_F(Market, PlusTwiceGoesBackToThePlainComparison) {
    auto worn = equipment(90, 1);
    worn->upgradeLevel = 2;
    worn->addInfo(0, 30, MainItem::kBaseAttributeTag);
    GameScreen::player->wornItems.put("1", worn);
    open(0);
    const auto offered = sword(4, 1, 5);
    page({offered});
    frames(5);
    ASSERT_TRUE(tab->infoShown);
    auto& plus = *tab->plusButton;
    ASSERT_TRUE(plus.isPosCmd());
    EXPECT_EQ(plus.caption, "  +2");
    // Taken before the first press, while the comparison is still the plain one, so that both
    // later states can be held against it.
    const auto plain = MainItem::getInfoSS(*offered);
    ASSERT_TRUE(plain);

    plus.perform();
    // The first press compares at the worn piece's level, 2, and the caption turns to the
    // listing's own +5. The second press sets the level back to 0.
    EXPECT_EQ(TabInventory::compareLevel, 2);
    EXPECT_EQ(plus.caption, "  +5");
    EXPECT_EQ(plus.subId, 1);
    ASSERT_GT(plain->size(), 0);
    ASSERT_EQ(tab->compareLines.size(), plain->size());
    EXPECT_NE(tab->compareLines.elementAt(0).text, plain->elementAt(0).text);
    plus.perform();
    EXPECT_EQ(TabInventory::compareLevel, 0);
    EXPECT_EQ(plus.caption, "  +2");
    EXPECT_EQ(plus.subId, 0);
    ASSERT_EQ(tab->compareLines.size(), plain->size());
    for (int32_t i = 0; i < plain->size(); ++i)
        EXPECT_EQ(tab->compareLines.elementAt(i).text, plain->elementAt(i).text) << i;
}

TEST_F(Market, AListingAsStrongAsTheWornPieceHasNoPlus) {
    auto worn = equipment(90, 1);
    worn->upgradeLevel = 5;
    GameScreen::player->wornItems.put("1", worn);
    open(0);
    page({sword(4, 1, 5)});
    frames(5);
    // Checked first, so that a missing plus cannot simply mean that the info panel has not opened
    // yet.
    ASSERT_TRUE(tab->infoShown);
    EXPECT_FALSE(tab->plusButton->isPosCmd());
}

TEST_F(Market, ASellingListingWhoseTimeRunsOutShowsAsExpired) {
    open(ScreenMarket::kOwnListings);
    const auto offered = listing(equipment(7, 1), 7, ScreenMarket::kSelling, 2);
    const auto waiting = listing(equipment(8, 1), 8, ScreenMarket::kWaiting, 2);
    page({offered, waiting});
    ASSERT_EQ(buttons(), std::vector<std::string>{"Dừng bán"});
    // The clock starts at 100000 and both listings have 2 seconds: at 101000 one second is left,
    // at 102500 none. The state changes in update(), so a frame has to follow each step of the
    // clock.
    GameCanvas::clockMs += 1000;
    frames(1);
    EXPECT_EQ(offered->marketState, ScreenMarket::kSelling);
    GameCanvas::clockMs += 1500;
    frames(1);
    EXPECT_EQ(offered->marketState, ScreenMarket::kExpired);
    EXPECT_EQ(waiting->marketState, ScreenMarket::kWaiting);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Nhận về", "Bán"}));
    EXPECT_FALSE(tab->showsTimeLeft(*offered));
}

TEST_F(Market, AnEmptyTabWritesNoDataInsideItsListBox) {
    msgtest::PaintedScreen screen(320, 320);
    open(0);
    page({});
    mGraphics g;
    tab->paint(g);
    const int32_t x = tab->contentX + 4, y = tab->contentY + 4;
    const int32_t w = tab->contentWidth - 8, h = tab->contentHeight - tab->margin - 8;
    // The corner pixel gives the background colour. ink() counts the pixels of that colour, so w *
    // h less the count is what was painted over the background; an empty box would give 0.
    const uint32_t body = screen.at(x, y);
    EXPECT_GT(w * h - screen.ink(x, y, w, h, body), 0);
    // Nothing is written where the list box does not reach.
    EXPECT_EQ(screen.ink(tab->contentX + tab->contentWidth + 2, tab->contentY, 20, h), 0);
}

}  // namespace
