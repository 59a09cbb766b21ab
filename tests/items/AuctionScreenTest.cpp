// The auction list on a 320 x 320 touch canvas: which buttons a lot shows
// and which of them a tap performs by the lot's state, the requests of the
// taps, the server's lot updates, the local countdown after a stall, and
// the item popup.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "CharacterWindowSupport.h"
#include "ItemsTestSupport.h"
#include "items/AuctionScreen.h"
#include "items/ItemInfo.h"
#include "items/ItemQuaNT.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

struct LotValues {
    int8_t id = 1;
    int32_t seconds = 60;
    int32_t buyout = 0;
    bool leading = false;
    std::string name = "Rìu";
    int16_t quantity = 1;
};

std::shared_ptr<InfoMemList> lot(const LotValues& v) {
    auto item = std::make_shared<ItemQuaNT>(MainItem::kEquipment, int16_t(3), int16_t(0));
    item->name = v.name;
    item->quantity = v.quantity;
    item->bidPrice = 100;
    item->secondsLeft = v.seconds;
    item->buyoutPrice = v.buyout;
    auto entry = std::make_shared<InfoMemList>(v.id);
    entry->name = v.name;
    entry->auctionItem = std::move(item);
    entry->auctionState = v.leading ? 1 : 0;
    return entry;
}

class Auction : public Window {
protected:
    void SetUp() override {
        canvasWidth = 320;
        canvasHeight = 320;
        Window::SetUp();
        if (HasFatalFailure()) return;
        GameCanvas::clockMs = 50000;
        GameScreen::player->id = 77;
    }
    void TearDown() override {
        GameCanvas::currentScreen = nullptr;
        ItemInfo::instance.reset();
        AuctionScreen::instance.reset();
        Window::TearDown();
    }
    AuctionScreen& open(std::vector<LotValues> values) {
        AuctionScreen::Rows rows;
        for (const auto& v : values) rows.addElement(lot(v));
        AuctionScreen::instance = std::make_shared<AuctionScreen>(std::move(rows));
        AuctionScreen::instance->Show(nullptr);
        forget();
        return *AuctionScreen::instance;
    }
    static std::vector<std::string> captionsOf(const std::vector<std::shared_ptr<iCommand>>& list) {
        std::vector<std::string> out;
        for (const auto& c : list) out.push_back(c ? c->caption : "<none>");
        return out;
    }
    static void tapButton(const iCommand& button) {
        const auto box = button.hitBox(0);
        liststest::tap(box.x + box.w / 2, box.y + box.h / 2);
    }
    static MainItem& itemOf(const AuctionScreen& s, int32_t row) { return *s.rows.elementAt(row)->auctionItem; }
};

TEST_F(Auction, ALotShowsAndTakesTheButtonsOfItsState) {
    using Captions = std::vector<std::string>;
    const struct {
        const char* what;
        LotValues lot;
        Captions shown, active;
    } cases[] = {
        {"open with a buy-out", {1, 60, 500, false}, {"Đấu giá", "Mua"}, {"Đấu giá", "Mua"}},
        {"open, leading, no buy-out", {1, 60, 0, true}, {"Đấu giá"}, {"Đấu giá"}},
        {"not open yet", {1, -1, 0, false}, {"Đấu giá"}, {}},
        {"closed and leading", {1, 0, 0, true}, {"Nhận"}, {"Nhận"}},
        {"closed, another bid won", {1, 0, 0, false}, {"Đấu giá"}, {}},
        {"closed long ago with a buy-out", {1, -5, 500, true}, {"Nhận", "Mua"}, {"Nhận"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AuctionScreen& s = open({c.lot});
        EXPECT_EQ(captionsOf(s.shownButtons(0)), c.shown);
        EXPECT_EQ(captionsOf(s.activeButtons(0)), c.active);
    }
}

// Bid and buy-out prices are plain numbers: the ink of 1234567 ends where
// the plain text ends (the dotted text would run on), compared with the same
// row priced 1, which leaves that stretch bare.
TEST_F(Auction, PricesAreDrawnAsPlainNumbersWithoutDotGroups) {
    mFont* font = AvMain::setTextColorName(5);
    ASSERT_TRUE(font);
    const int32_t plain = font->getWidthExactOf("1234567");
    const int32_t dotted = font->getWidthExactOf("1.234.567");
    ASSERT_GT(plain, 0);
    ASSERT_GT(dotted, plain + 6);
    // The lot's row painted on the screen made last.
    const auto row = [&](int32_t bid, int32_t buyout) {
        AuctionScreen& s = open({{1, 60, buyout, false}});
        itemOf(s, 0).bidPrice = bid;
        mGraphics g;
        s.paintInfo(g, s.rows.elementAt(0), 10, 40, 0, s.width - 20);
        return std::array<int32_t, 2>{10 + s.columnX[1] + 15, 10 + s.columnX[2] + 15};
    };
    // The pixels of a stretch of the text band.
    const auto band = [](msgtest::PaintedScreen& screen, int32_t from, int32_t to) {
        std::vector<uint32_t> out;
        for (int32_t y = 43; y < 43 + 14; ++y)
            for (int32_t x = from; x < to; ++x) out.push_back(screen.at(x, y));
        return out;
    };
    for (const bool buyout : {false, true}) {
        SCOPED_TRACE(buyout ? "buy-out" : "bid");
        msgtest::PaintedScreen priced(320, 320);
        const auto starts = row(buyout ? 100 : 1234567, buyout ? 1234567 : 0);
        msgtest::PaintedScreen bare(320, 320);
        row(buyout ? 100 : 1, buyout ? 1 : 0);
        const int32_t x = starts[buyout ? 1 : 0];
        EXPECT_NE(band(priced, x + 8, x + plain), band(bare, x + 8, x + plain)) << "the number is drawn";
        // Past the plain text and its shadow; the dotted text reaches on.
        EXPECT_EQ(band(priced, x + plain + 4, x + dotted), band(bare, x + plain + 4, x + dotted))
            << "nothing past the plain number";
    }
}

// A lot's band is 38 px high; the 2 px left of its 40 px row step stay bare.
TEST_F(Auction, ALotsBandFillsItsRowAndLeavesTheGapBare) {
    AuctionScreen& s = open({{1, 60, 0, false}});
    msgtest::PaintedScreen screen(320, 320);
    mGraphics g;
    // Below the row buttons, which stand where the screen put the first row.
    const int32_t rowX = 10, rowY = 250, rowWidth = s.width - 20;
    s.paintInfo(g, s.rows.elementAt(0), rowX, rowY, 0, rowWidth);
    const auto bandPixels = [&](int32_t y) { return screen.ink(rowX + 10, y, rowWidth - 20, 1); };
    EXPECT_GT(bandPixels(rowY + 37), (rowWidth - 20) / 2) << "the band's last line";
    EXPECT_EQ(bandPixels(rowY + 38), 0) << "the gap";
}

TEST_F(Auction, TapsSendTheLotsRequestsAndInactiveButtonsSendNothing) {
    AuctionScreen& s = open({{7, 60, 500, false}, {9, 0, 0, true}, {11, -1, 0, false}});
    tapButton(*s.bidButtons.elementAt(0));
    tapButton(*s.buyButtons.elementAt(0));
    tapButton(*s.receiveButtons.elementAt(1));
    tapButton(*s.bidButtons.elementAt(2));
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"-91:0107", "-91:0307", "-91:0209"}));
    tapButton(*s.closeCommand);
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-91:04"});
}

TEST_F(Auction, LotUpdatesChangeOnlyTheLotTheyName) {
    AuctionScreen& s = open({{7, 60, 0, false}, {-3, 60, 0, true}});
    s.SetNewValueDauGia(8, 77, 999, 5);
    EXPECT_EQ(itemOf(s, 0).bidPrice, 100);
    EXPECT_EQ(itemOf(s, 1).bidPrice, 100);
    EXPECT_EQ(itemOf(s, 0).secondsLeft, 60);

    s.SetNewValueDauGia(7, 77, 250, 30);
    EXPECT_EQ(itemOf(s, 0).bidPrice, 250);
    EXPECT_EQ(itemOf(s, 0).secondsLeft, 30);
    EXPECT_TRUE(AuctionScreen::leads(*s.rows.elementAt(0)));
    EXPECT_EQ(s.bidButtons.elementAt(0)->kind, AuctionScreen::kLeadingStyle);

    // Another bidder takes the lead of the lot with a negative id.
    s.SetNewValueDauGia(-3, 12, 400, 20);
    EXPECT_FALSE(AuctionScreen::leads(*s.rows.elementAt(1)));
    EXPECT_EQ(s.bidButtons.elementAt(1)->kind, 0);
    EXPECT_EQ(itemOf(s, 1).bidPrice, 400);
}

TEST_F(Auction, AfterAStallEachUpdateTakesOneSecondOff) {
    AuctionScreen& s = open({{1, 10, 0, false}, {2, -1, 0, false}, {3, 0, 0, false}});
    GameCanvas::clockMs += 3500;
    std::vector<int32_t> left;
    for (int i = 0; i < 4; ++i) {
        s.update();
        left.push_back(itemOf(s, 0).secondsLeft);
    }
    EXPECT_EQ(left, (std::vector<int32_t>{9, 8, 7, 7}));
    EXPECT_EQ(itemOf(s, 1).secondsLeft, -1);
    EXPECT_EQ(itemOf(s, 2).secondsLeft, 0);
    GameCanvas::clockMs += 500;
    s.update();
    EXPECT_EQ(itemOf(s, 0).secondsLeft, 6);
}

TEST_F(Auction, ANarrowScreenKeepsTheListOnIt) {
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHalfWidth = 120;
    const AuctionScreen& s = open({{1, 10, 0, false}});
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x + s.width, 240);
}

TEST_F(Auction, ThePopupShowsQuantityAndNameAndReturnsToTheAuction) {
    const std::string longName = "Thanh kiếm huyền thoại của vua hải tặc vùng biển phía nam";
    AuctionScreen& s = open({{1, 10, 0, false, "Rìu", 5}, {2, 10, 0, false, longName, 1}});
    // A first tap selects the row, a second opens its menu, whose one entry
    // is the popup.
    const int32_t rowX = s.x + 30, rowY = s.rowTop(0) + 10;
    liststest::tap(rowX, rowY);
    EXPECT_EQ(s.selectedRow, 0);
    liststest::tap(rowX, rowY);
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, "Thông tin");
    GameCanvas::menu->selected = 0;
    GameCanvas::menu->commandPointer(Menu::kChooseSelected, -1);
    EXPECT_FALSE(GameCanvas::menu->showing);
    ASSERT_TRUE(ItemInfo::instance);
    EXPECT_EQ(GameCanvas::currentScreen, ItemInfo::instance.get());
    EXPECT_EQ(itemOf(s, 0).descriptionLines, std::vector<std::string>{"5 Rìu"});

    // The auction runs on behind the popup; a tap on Close returns to it.
    GameCanvas::clockMs += 1000;
    liststest::frames(1);
    EXPECT_EQ(itemOf(s, 0).secondsLeft, 9);
    tapButton(*ItemInfo::instance->closeCommand);
    EXPECT_EQ(GameCanvas::currentScreen, &s);

    s.selectedRow = 1;
    s.commandPointer(AuctionScreen::kItemInfo, -1);
    const auto& lines = itemOf(s, 1).descriptionLines;
    ASSERT_GT(lines.size(), 1u);
    for (const auto& line : lines) EXPECT_LE(mFont::fontWhite->getWidthExactOf(line), ItemInfo::kTextWidth) << line;
}

}  // namespace
