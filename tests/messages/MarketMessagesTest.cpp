// The market message (44) and the auction list (-91), from payloads built
// here: the market window and its tabs, pages reaching the tab of their
// type, the page chooser, the auction's lots and their updates, the
// balances floating over the auction, and messages that must change
// nothing at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../items/CharacterWindowSupport.h"
#include "../items/ItemsTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "effects/EffectNum.h"
#include "items/AuctionScreen.h"
#include "items/ScreenMarket.h"
#include "items/TabInventory.h"
#include "maps/MsgArea.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "social/InfoMemList.h"
#include "ui/TabScreen.h"

using msgtest::Equipment;
using msgtest::Payload;

namespace {

// The handler lives inside the fixture while GameCanvas holds only a pointer to it, so the pointer
// is set in SetUp and cleared in TearDown before the fixture dies.
class MarketMessages : public charwin::Window {
protected:
    void SetUp() override {
        Window::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is checked here before
        // anything is built on a half-made window.
        if (HasFatalFailure()) return;
        itemtest::attributeTable();
        // The tests count on exactly these ids: potion template 1 and material template 6 are
        // registered, and the damaged pages use material ids outside them.
        itemtest::potionTemplate(1, Potion::kHpPotion);
        itemtest::materialTemplate(6, 0);
        GameCanvas::readMessenge = &handler;
        GameCanvas::clockMs = 10000;
    }
    void TearDown() override {
        // The plain pointers go first, then the owners of the windows they point at, so no global
        // is left pointing at a destroyed screen when the base tears down.
        GameCanvas::readMessenge = nullptr;
        GameCanvas::currentScreen = nullptr;
        GameCanvas::marketTabScreen = nullptr;
        ScreenMarket::marketWindow.reset();
        ScreenMarket::marketBag.reset();
        AuctionScreen::instance.reset();
        Window::TearDown();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    static void openMarket() { send(44, Payload().b(2)); }
    // Returns null when no market is open or no market tab has the type. The bag shares the tab
    // list but is not a ScreenMarket, so the cast skips it.
    static ScreenMarket* tabOfType(uint8_t type) {
        TabScreen* w = ScreenMarket::marketWindow.get();
        if (!w) return nullptr;
        for (const auto& tab : w->tabs.list) {
            auto* market = dynamic_cast<ScreenMarket*>(tab.get());
            if (market && market->type == type) return market;
        }
        return nullptr;
    }
    // A page of equipment listings for tab `tab`: ids, price 1000 + id,
    // 60 s, state 1.
    static Payload equipmentPage(int8_t tab, std::vector<int16_t> ids) {
        Payload p;
        // The header is the action byte 3, the tab's type and the listing count as a short. The
        // count comes from the ids, so a page is well formed until a test cuts it.
        p.b(3).b(tab).s(int(ids.size()));
        for (int16_t id : ids) {
            Equipment e;
            e.id = id;
            msgtest::equipment(p, e).i(1000 + id).i(60).b(1);
        }
        return p;
    }
    // A tab without a list and a tab with an empty list both give an empty vector, so tests that
    // need the difference look at listings itself.
    static std::vector<int> listingIds(const ScreenMarket* tab) {
        std::vector<int> ids;
        if (!tab || !tab->listings) return ids;
        for (const auto& item : tab->listings->list) ids.push_back(item->sourceId);
        return ids;
    }
    // Needs an open market, as the result of tabOfType is dereferenced unchecked. Type 4 is left
    // out because no tab has it.
    static bool anyTabHasListings() {
        for (uint8_t type : {0, 1, 2, 3, 5, 6})
            if (tabOfType(type)->listings) return true;
        return false;
    }
    static Payload lots() {
        Payload p;
        p.b(0).b(2);
        // Each lot holds its id, bid, seconds left, buyout, kind, name, icon, quantity, colour and
        // a last byte telling whether the player leads. Lot 7 starts with the player not leading,
        // lot -3 with the player leading.
        p.b(7).i(100).i(60).i(500).b(3).utf("Rìu").s(12).s(5).b(2).b(0);
        p.b(-3).i(200).i(-1).i(0).b(7).utf("Đá").s(13).s(1).b(0).b(1);
        return p;
    }
    ReadMessenge handler;
};

TEST_F(MarketMessages, OpeningBuildsTheSixTabsAndTheBagOverTheGameScreen) {
    openMarket();
    TabScreen* window = ScreenMarket::marketWindow.get();
    ASSERT_TRUE(window);
    EXPECT_EQ(GameCanvas::marketTabScreen, window);
    EXPECT_EQ(GameCanvas::currentScreen, window);
    ASSERT_EQ(window->tabs.size(), 7);
    // The tabs are not in order of type: index 3 holds type 5 and index 5 holds type 3. Code that
    // picks a tab by index must not take the index for the type.
    const std::vector<int> types{0, 1, 2, 5, 6, 3};
    const std::vector<std::string> titles{"Vũ khí - Nón", "Trang phục", "Trang sức", "Nguyên Liệu", "Vật Phẩm",
                                          "Rương đồ"};
    for (int i = 0; i < 6; ++i) {
        const auto* tab = dynamic_cast<ScreenMarket*>(window->tabs.elementAt(i).get());
        ASSERT_TRUE(tab) << i;
        EXPECT_EQ(tab->type, types[size_t(i)]);
        EXPECT_EQ(tab->title, titles[size_t(i)]);
        EXPECT_FALSE(tab->listings);
    }
    const auto* bag = dynamic_cast<TabInventory*>(window->tabs.elementAt(6).get());
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->tabType, ItemCommands::kMarketBag);
    // The owner registered for market bag commands must be this very tab, so the pointers are
    // compared through the base they share.
    EXPECT_EQ(ItemCommands::bag(ItemCommands::kMarketBag).get(), static_cast<const ItemCommandOwner*>(bag));
    EXPECT_EQ(window->currentTab, window->tabs.elementAt(0));
    EXPECT_EQ(ScreenMarket::currentTabType(), 0);
}

TEST_F(MarketMessages, TheWindowStandsCentredOrAtTheLeftEdgeOfANarrowScreen) {
    const struct {
        int32_t width, x;
    } cases[] = {{240, 0}, {300, 0}, {600, 300 - (MainTab::tabAreaWidth + 130) / 2}};
    for (const auto& c : cases) {
        // Width and half width are separate globals and must be changed together. At 600 the half
        // is 300, and the window starts half of its own width to the left of that.
        GameCanvas::canvasWidth = c.width;
        GameCanvas::canvasHalfWidth = c.width / 2;
        openMarket();
        EXPECT_EQ(ScreenMarket::marketWindow->x, c.x) << c.width;
    }
}

TEST_F(MarketMessages, PagesGoOnlyToTheTabOfTheirType) {
    openMarket();
    send(44, equipmentPage(5, {21, 22}));
    const ScreenMarket* materials = tabOfType(5);
    EXPECT_EQ(listingIds(materials), (std::vector<int>{21, 22}));
    const auto& first = *materials->listings->elementAt(0);
    EXPECT_EQ(first.marketPrice, 1021);
    EXPECT_EQ(first.marketState, 1);
    EXPECT_EQ(first.countdown.secondsLeft, 60);
    EXPECT_FALSE(tabOfType(0)->listings);

    // No market tab of type 4, and the bag's tab byte: nothing changes.
    send(44, equipmentPage(4, {30}));
    send(44, equipmentPage(-1, {31}));
    EXPECT_EQ(listingIds(materials), (std::vector<int>{21, 22}));
    EXPECT_FALSE(tabOfType(0)->listings);
}

TEST_F(MarketMessages, AMixedPageReadsEachKindWithItsRecord) {
    openMarket();
    Payload p;
    // Action 9 differs from action 3 in that every listing begins with its own kind byte. Here
    // kind 4 uses potion template 1, kind 7 uses material template 6, and kind 3 carries a full
    // equipment record.
    p.b(9).b(6).s(3);
    p.b(4).s(40).s(1).s(3).i(10).i(60).b(1);
    p.b(7).s(41).s(6).s(2).i(20).i(60).b(2);
    Equipment e;
    e.id = 42;
    msgtest::equipment(p.b(3), e).i(30).i(60).b(0);
    send(44, p);
    const ScreenMarket* items = tabOfType(6);
    ASSERT_EQ(listingIds(items), (std::vector<int>{40, 41, 42}));
    std::vector<int> kinds;
    for (const auto& item : items->listings->list) kinds.push_back(item->typeObject);
    EXPECT_EQ(kinds, (std::vector<int>{4, 7, 3}));
    EXPECT_EQ(items->listings->elementAt(0)->quantity, 3);
    EXPECT_EQ(items->listings->elementAt(1)->marketState, 2);
}

TEST_F(MarketMessages, DamagedPagesChangeNothing) {
    // The first listing is sound and only the second is varied, so a reader that stored listings
    // one by one would leave the first behind and fail. A page has to be taken whole or not at
    // all.
    const auto mixed = [](int8_t kind, int16_t templateId) {
        Payload p;
        p.b(9).b(6).s(2);
        p.b(4).s(40).s(1).s(3).i(10).i(60).b(1);
        p.b(kind).s(41).s(templateId).s(2).i(20).i(60).b(2);
        return p;
    };
    Equipment unknownOption;
    // Attribute 40 is the one outside the table; the rest of the record is ordinary.
    unknownOption.base = {{40, 5}};
    Payload badAttribute;
    msgtest::equipment(badAttribute.b(3).b(0).s(1), unknownOption).i(1).i(1).b(1);
    const struct {
        const char* what;
        msgtest::Bytes payload;
    } cases[] = {
        {"cut short", equipmentPage(0, {1, 2}).cut(1)},
        {"a kind without a market record", mixed(5, 6)},
        {"a material without its template", mixed(7, 99)},
        {"a material id beyond the table's", mixed(7, 300)},
        {"more listings than bytes", Payload().b(3).b(0).s(500).raw(equipmentPage(0, {1}).cut(0))},
        {"an attribute outside the table", badAttribute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check after each page covers all six market tabs, so a listing that strays into
        // another tab is caught as well.
        openMarket();
        send(44, c.payload);
        EXPECT_FALSE(anyTabHasListings());
    }
}

TEST_F(MarketMessages, WithoutAMarketPagesAreNotRead) {
    auto m = msgtest::received(44, equipmentPage(0, {1}));
    // The handler is called directly to keep the message at hand. Only the action byte may be
    // consumed, which leaves the payload's size less one.
    handler.Market(m);
    EXPECT_FALSE(ScreenMarket::marketWindow);
    EXPECT_EQ(m.reader->available(), int32_t(equipmentPage(0, {1}).bytes().size()) - 1);
}

TEST_F(MarketMessages, ThePageChooserAsksForThePageOfTheCurrentTab) {
    openMarket();
    TabScreen* window = ScreenMarket::marketWindow.get();
    // Index 3 is the tab of type 5, which is the 05 expected in the request below.
    window->tabIndex = 3;
    window->setTabSelect();
    send(44, Payload().b(8).b(4));
    auto* chooser = dynamic_cast<MsgArea*>(GameCanvas::currentDialog.get());
    ASSERT_TRUE(chooser);
    // The payload's 4 is the number of pages, giving one state for each page, all zero at first.
    EXPECT_EQ(chooser->states, std::vector<int8_t>(4, 0));
    forget();
    chooser->selected = 2;
    chooser->commandPointer(MsgArea::kSelect, -1);
    // After 01 come the tab type 05 and the chosen index 2 as 0002, sent as it stands without
    // adding one.
    EXPECT_EQ(sentNow(), std::vector<std::string>{"44:0105000200" "0001"});
    // Choosing closes the dialog, so the old pointer must not be used again and the next chooser
    // is fetched anew.
    EXPECT_FALSE(GameCanvas::currentDialog);

    // Away from the market the page goes out without a tab.
    GameCanvas::currentScreen = nullptr;
    send(44, Payload().b(8).b(2));
    auto* again = dynamic_cast<MsgArea*>(GameCanvas::currentDialog.get());
    ASSERT_TRUE(again);
    again->selected = 1;
    again->commandPointer(MsgArea::kSelect, -1);
    // The market window still exists here, yet the tab byte is ff, or -1: it is the current screen
    // that decides, not the window's existence.
    EXPECT_EQ(sentNow(), std::vector<std::string>{"44:01ff000100" "0001"});
}

TEST_F(MarketMessages, TheAuctionListOpensWithItsLotsAndTakesTheirUpdates) {
    // The update below names bidder 77, so the player needs this id for the lot to count as led.
    GameScreen::player->id = 77;
    send(-91, lots());
    AuctionScreen* auction = AuctionScreen::instance.get();
    ASSERT_TRUE(auction);
    EXPECT_EQ(GameCanvas::currentScreen, auction);
    ASSERT_EQ(auction->rows.size(), 2);
    const auto& first = *auction->rows.elementAt(0);
    EXPECT_EQ(first.id, 7);
    EXPECT_FALSE(AuctionScreen::leads(first));
    // This reference and the one to the row are kept across the update, which therefore has to
    // change the lot in place rather than replace it.
    const MainItem& axe = *first.auctionItem;
    EXPECT_EQ(axe.name, "Rìu");
    EXPECT_EQ(axe.typeObject, 3);
    EXPECT_EQ(axe.iconId, 12);
    EXPECT_EQ(axe.quantity, 5);
    EXPECT_EQ(axe.color, 2);
    EXPECT_EQ(axe.bidPrice, 100);
    EXPECT_EQ(axe.secondsLeft, 60);
    EXPECT_EQ(axe.buyoutPrice, 500);
    EXPECT_TRUE(AuctionScreen::leads(*auction->rows.elementAt(1)));

    // Action 1 carries the lot id, the bidder, the new bid and the seconds left. Lot 7 goes from
    // 100 to 300 and from 60 to 40 seconds.
    send(-91, Payload().b(1).b(7).s(77).i(300).i(40));
    EXPECT_EQ(axe.bidPrice, 300);
    EXPECT_EQ(axe.secondsLeft, 40);
    EXPECT_TRUE(AuctionScreen::leads(first));
}

TEST_F(MarketMessages, DamagedAuctionMessagesChangeNothing) {
    // An update that arrives before any list must not create the auction screen.
    send(-91, Payload().b(1).b(7).s(77).i(300).i(40));
    EXPECT_FALSE(AuctionScreen::instance);
    send(-91, lots());
    AuctionScreen* shown = AuctionScreen::instance.get();
    // One list lacks its last byte, the other claims 100 lots with bytes for two. Both must leave
    // the same screen object in place.
    send(-91, lots().cut(1));
    send(-91, Payload().b(0).b(100).raw(lots().cut(0)));
    EXPECT_EQ(AuctionScreen::instance.get(), shown);
    EXPECT_EQ(GameCanvas::currentScreen, shown);
}

TEST_F(MarketMessages, BalanceChangesFloatOverTheAuction) {
    send(-91, lots());
    // Both effect lists are static, so they are emptied to make the sizes below count this message
    // alone.
    AuctionScreen::numberEffects.removeAllElements();
    TabScreen::effects.removeAllElements();
    Player::thirdCurrency = 1;
    Player::fourthAmount = 10;
    Player::fifthAmount = 5;
    // The last three values are the new balances. The third stays at 1 and floats nothing, the
    // fourth falls from 10 to 4 and gives -6 on the auction's list, and the fifth rises from 5 to
    // 8 and gives +3 on the tab screen's list.
    send(-12, Payload().b(3).b(0).l(0).i(0).s(0).s(0).b(0).b(0).b(0).b(0).i(1).i(4).i(8));
    ASSERT_EQ(AuctionScreen::numberEffects.size(), 1);
    EXPECT_EQ(AuctionScreen::numberEffects.elementAt(0)->text, "-6");
    ASSERT_EQ(TabScreen::effects.size(), 1);
    EXPECT_EQ(TabScreen::effects.elementAt(0)->text, "+3");
}

}  // namespace
