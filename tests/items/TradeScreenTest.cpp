// The trade window on a 320 x 240 touch canvas (a 290 x 185 panel): where
// its offer slots and labels stand, the own name's shortening, the offer
// lists, the commands by the own state, what Put, the inputs and the chat
// send, and the partner's frames.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "UpgradeTestSupport.h"
#include "items/ScreenJoinItem.h"
#include "items/SplitScreen.h"
#include "items/TradeScreen.h"
#include "maps/LoadMapScreen.h"
#include "platform/mGraphics.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/PopupChat.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
// Drives one TradeScreen with no server: a test opens it through open(), changes its fields or
// calls its commands directly, then compares its state, its captions or the requests that sent()
// has logged. The screen, the player, the bag and the current dialog are statics, so SetUp fills
// what the screen reads and TearDown empties them. A selection takes two steps, focusArea or
// selectedCell first and getItemCurNew() after it, because that call refreshes the focused item
// and the commands.
class Trade : public GameTest {
protected:
    void SetUp() override {
        wideCanvas();
        GameScreen::player = std::make_shared<Player>();
        GameScreen::player->name = "Bot";
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        TradeScreen::clearInstance();
        GameScreen::player.reset();
        Player::vecInventory.removeAllElements();
    }
    static std::vector<std::string> captions(const ScreenUpgrade::Commands& list) {
        std::vector<std::string> out;
        // The X button and the Talk icon have no caption.
        for (const auto& c : list.list)
            out.push_back(!c->caption.empty() ? c->caption : c->id == ScreenUpgrade::kClose ? "X" : "talk");
        return out;
    }
    // Writes straight into the field of the instance's dialog. When there is none, the ASSERT
    // leaves only this helper; the calling test runs on with a recorded failure.
    static void type(const std::string& text) {
        auto& dialog = TradeScreen::instance->inputDialog;
        ASSERT_TRUE(dialog && dialog->field);
        dialog->field->text = text;
    }
    // Keys 4, 2, 6 and 8: left, up, right, down.
    static void press(TradeScreen& screen, int key) {
        GameCanvas::holdKeys[size_t(key)] = true;
        screen.updatekey();
        GameCanvas::holdKeys[size_t(key)] = false;
    }
    // The requests queued after the first `before` ones.
    static std::vector<Sent> sentSince(size_t before) {
        // sent() hands back the whole log, so it is cut here. min() keeps the start in range
        // should `before` exceed the log's length; the result is then empty.
        const std::vector<Sent> all = sent();
        return std::vector<Sent>(all.begin() + long(std::min(before, all.size())), all.end());
    }
    static TradeScreen& open() {
        TradeScreen& screen = TradeScreen::replace();
        screen.setNameObjTrade("Partner");
        return screen;
    }
};

TEST_F(Trade, LabelsAndSlotsStandWhereTheLayoutPutsThem) {
    TradeScreen& s = open();
    ASSERT_EQ(s.width, 290);
    ASSERT_EQ(s.cellSize, 28);
    EXPECT_EQ(s.gridWidth, 140);
    EXPECT_EQ(s.columns, 5);
    // The four slots of a row are centred in the 150 pixels beside the grid: 75 is half of 290 -
    // 140, and 56 is half of four cells of 28.
    EXPECT_EQ(s.tradeX, s.x + 140 + 75 - 56 + 1);
    EXPECT_EQ(s.tradeY, s.gridY);
    const int32_t tx = s.tradeX, ty = s.tradeY;
    const std::array<std::array<int32_t, 2>, 4> labels{{{tx, ty}, {tx, ty + 47}, {tx, ty + 59}, {tx, ty + 107}}};
    EXPECT_EQ(s.labelPos, labels);
    ASSERT_EQ(s.slotPositions.size(), 8u);
    EXPECT_EQ(s.slotPositions[0], (std::array<int32_t, 2>{tx, ty + 15}));
    // Slots count on through both rows of four, so 5 is the second of the lower row: one step of
    // 30 to the right and 58 below the upper row.
    EXPECT_EQ(s.slotPositions[5], (std::array<int32_t, 2>{tx + 30, ty + 58 + 15}));
    EXPECT_EQ(ScreenUpgrade::slotCount(), 8);
    EXPECT_EQ(s.title, "Giao Dịch");
}

TEST_F(Trade, ANarrowPanelShrinksTheCellsToFitEightSlots) {
    // Set before open(), since the layout is worked out for the canvas the new screen finds. 210 /
    // 8 gives cells of 26 instead of 28.
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHalfWidth = 120;
    TradeScreen& s = open();
    EXPECT_EQ(s.cellSize, (240 - 30) / 8);
    EXPECT_EQ(s.gridWidth % s.cellSize, 0);
}

TEST_F(Trade, AnOwnNameOfThirteenCharactersIsShortened) {
    EXPECT_EQ(TradeScreen::shortName("abcdefghijkl"), "abcdefghijkl");
    // The thirteenth character cuts the name to eight and three dots, eleven in all, so a
    // shortened name stays within the twelve that are allowed.
    EXPECT_EQ(TradeScreen::shortName("abcdefghijklm"), "abcdefgh...");
    GameScreen::player->name = "Thuyentruong1";
    EXPECT_EQ(open().own().name, "Thuyentr...");
}

// Names are counted and cut by characters: a Vietnamese name of twelve
// characters (more bytes) stays whole, and a cut never splits a character.
TEST_F(Trade, NamesAreShortenedByCharactersNotBytes) {
    EXPECT_EQ(TradeScreen::shortName("Thuyềntrưởng"), "Thuyềntrưởng");
    EXPECT_EQ(TradeScreen::shortName("Thuyền trưởng"), "Thuyền t...");
    EXPECT_EQ(TradeScreen::shortName("Ưởởởởởởởởởởởở"), "Ưởởởởởởở...");
    GameScreen::player->name = "Đạiđạiđạiđại";
    EXPECT_EQ(open().own().name, "Đạiđạiđạiđại");
}

TEST_F(Trade, SetItemAddsAndRemovesByIdAndKindOnItsSideOnly) {
    TradeScreen& s = open();
    // The first argument is the side, 0 own and 1 partner; the second is the action, 1 add and 0
    // remove. Side 2 and action 5 are ignored.
    s.setItem(0, 1, equipment(501));
    s.setItem(0, 1, potion(7));
    s.setItem(1, 1, equipment(501));
    s.setItem(2, 1, equipment(9));
    s.setItem(0, 5, equipment(8));
    EXPECT_EQ(s.own().items.size(), 2);
    EXPECT_EQ(s.partner().items.size(), 1);
    // A new object that shares only kind and id with the offered potion takes it out, so the match
    // is by value and not by pointer.
    s.setItem(0, 0, std::make_shared<MainItem>(MainItem::kPotionKind, 7, 0, 1, 0, 0));
    ASSERT_EQ(s.own().items.size(), 1);
    EXPECT_EQ(s.own().items.elementAt(0)->itemId, 501);
    EXPECT_EQ(s.partner().items.size(), 1);
}

TEST_F(Trade, AFifthItemIsKeptButNoSlotShowsItAndTheSlotsEndAtEight) {
    TradeScreen& s = open();
    // Slots 0 to 3 show the own items and 4 to 7 the partner's, so slot 7 holds the fourth item,
    // id 4. Slot 8 is past the end and slot 3 belongs to the empty own side; both give null.
    for (int16_t id = 1; id <= 5; ++id) s.setItem(1, 1, equipment(id));
    EXPECT_EQ(s.partner().items.size(), 5);
    EXPECT_EQ(s.slotOffer(7)->itemId, 4);
    EXPECT_EQ(s.slotOffer(8), nullptr);
    EXPECT_EQ(s.slotOffer(3), nullptr);
}

TEST_F(Trade, CommandsFollowTheOwnState) {
    fillBag(equipment(501));
    TradeScreen& s = open();
    EXPECT_EQ(captions(s.commandList), (std::vector<std::string>{"Bỏ vào", "X", "talk", "Khóa", "Nhập Tiền"}));
    // Setting the field does not rebuild the commands. setLock() does, and leaves Put out until
    // getItemCurNew() runs again.
    s.own().state = TradeScreen::kLocked;
    s.setLock();
    EXPECT_EQ(captions(s.commandList), (std::vector<std::string>{"X", "Giao Dịch", "Hủy", "talk"}));
    // Another bag item still offers Put beside them.
    s.getItemCurNew();
    EXPECT_EQ(captions(s.commandList),
              (std::vector<std::string>{"Bỏ vào", "X", "talk", "Giao Dịch", "Hủy"}));
    s.own().state = TradeScreen::kConfirmed;
    s.setTrade();
    EXPECT_EQ(captions(s.commandList), (std::vector<std::string>{"X", "Hủy", "talk"}));
    // With the confirm button gone, Cancel stands in the middle of the part beside the grid: 140 +
    // 150 / 2 = 215 from the panel's left edge.
    EXPECT_EQ(s.cancelCommand->x, s.x + s.gridWidth + (s.width - s.gridWidth) / 2);
    for (const auto& c : s.commandList.list) EXPECT_EQ(c->narrowSteps, 1);
}

// The menu lists Talk first, then by the own state; while open it offers
// Enter money before Lock, the other way round from the buttons.
TEST_F(Trade, TheMenuListsTalkThenTheOwnStatesCommandsMoneyBeforeLock) {
    GameCanvas::menu = std::make_unique<Menu>();
    TradeScreen& s = open();
    const struct {
        int8_t state;
        std::vector<std::string> rows;
    } cases[] = {
        {TradeScreen::kOpen, {"Trò chuyện", "Nhập Tiền", "Khóa"}},
        {TradeScreen::kLocked, {"Trò chuyện", "Giao Dịch", "Hủy"}},
        {TradeScreen::kConfirmed, {"Trò chuyện", "Hủy"}},
    };
    for (const auto& c : cases) {
        s.own().state = c.state;
        s.commandPointer(TradeScreen::kMenuCommand, -1);
        ASSERT_TRUE(GameCanvas::menu->showing);
        EXPECT_EQ(GameCanvas::menu->title, "Chức Năng");
        std::vector<std::string> rows;
        for (const auto& row : GameCanvas::menu->items->list) rows.push_back(row->caption);
        EXPECT_EQ(rows, c.rows) << int(c.state);
    }
    // The second row of the open menu opens the money dialog; the third locks.
    const size_t before = sent().size();
    s.own().state = TradeScreen::kOpen;
    s.commandPointer(TradeScreen::kMenuCommand, -1);
    // Performing a row leaves the menu's items in place, so the third row can be taken from the
    // same menu. Money only opens a dialog and must leave the log unchanged; Lock sends 03 at
    // once.
    GameCanvas::menu->items->elementAt(1)->perform();
    EXPECT_EQ(GameCanvas::currentDialog.dialog(), s.inputDialog);
    EXPECT_EQ(sentSince(before), std::vector<Sent>{});
    GameCanvas::menu->items->elementAt(2)->perform();
    EXPECT_EQ(sentSince(before), (std::vector<Sent>{{-49, "03"}}));
    GameCanvas::menu.reset();
}

// A quantity or money dialog left open while the server locks, confirms or
// ends the trade sends nothing when its OK is pressed; it only closes.
TEST_F(Trade, ADialogLeftOpenSendsNothingOnceTheTradeIsLockedConfirmedOrEnded) {
    auto stack = potion(7);
    stack->quantity = 20;
    fillBag(stack);
    // Each event writes the field directly, in place of a server frame. It runs after the dialog
    // is open and filled in, so the confirming step has to look at the state again.
    const std::vector<void (*)(TradeScreen&)> events{
        [](TradeScreen& s) { s.own().state = TradeScreen::kLocked; },
        [](TradeScreen& s) { s.own().state = TradeScreen::kConfirmed; },
        [](TradeScreen& s) { s.ended = true; },
    };
    // Taken once for all six cases: none of them may send anything, so the log keeps this length
    // until the last part adds exactly one request.
    const size_t before = sent().size();
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        for (const int32_t input : {TradeScreen::kMoneyInput, TradeScreen::kQuantityInput}) {
            TradeScreen& s = open();
            s.selectedCell = 0;
            s.getItemCurNew();
            s.commandPointer(input == TradeScreen::kMoneyInput ? TradeScreen::kMoney : TradeScreen::kPut, -1);
            ASSERT_EQ(GameCanvas::currentDialog.dialog(), s.inputDialog);
            type("5");
            events[i](s);
            s.commandPointer(TradeScreen::kConfirmInput, input);
            EXPECT_EQ(sentSince(before), std::vector<Sent>{});
            EXPECT_FALSE(GameCanvas::currentDialog);
        }
    }
    // The partner's lock leaves the own offer open.
    TradeScreen& s = open();
    s.partner().state = TradeScreen::kLocked;
    s.commandPointer(TradeScreen::kMoney, -1);
    type("5");
    s.commandPointer(TradeScreen::kConfirmInput, TradeScreen::kMoneyInput);
    // The payload is 01, the id in two bytes, the kind in one and the amount in four, high byte
    // first. Money goes with id 0 and kind 06; the amount is the 5 typed in.
    EXPECT_EQ(sentSince(before), (std::vector<Sent>{{-49, "0100000600000005"}}));
}

TEST_F(Trade, PutSendsEquipmentAndOfferedItemsAtOnceAndAsksForOtherQuantities) {
    auto stack = potion(7);
    stack->quantity = 20;
    fillBag(equipment(501), stack);
    TradeScreen& s = open();
    s.selectedCell = 0;
    s.getItemCurNew();
    s.putCmd->perform();
    s.selectedCell = 1;
    s.getItemCurNew();
    s.putCmd->perform();
    // Only the equipment has gone out so far: 01f5 is 501 and the amount is 1. Put on the stack
    // has opened the dialog instead.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-49, "0101f50300000001"}}));
    ASSERT_EQ(GameCanvas::currentDialog.dialog(), s.inputDialog);
    type("7");
    s.commandPointer(TradeScreen::kConfirmInput, TradeScreen::kQuantityInput);
    // Plays the server's answer: an offered item with the stack's id and kind turns Put into the
    // command that takes it back. That sends amount 1 without asking, although the bag's stack is
    // 20.
    s.setItem(0, 1, potion(7));
    s.getItemCurNew();
    EXPECT_EQ(s.putCmd->caption, "Lấy ra");
    s.putCmd->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-49, "0101f50300000001"}, {-49, "0100070400000007"},
                                         {-49, "0100070400000001"}}));
}

TEST_F(Trade, MoneyTextsThatAreNotAPositiveWholeNumberSendZero) {
    TradeScreen& s = open();
    // 1500 is 5dc in hex. 99999999999 is beyond a signed 32-bit number and counts as 0, like the
    // texts that are no number. The 0 is still sent and the dialog closes.
    const struct {
        const char* text;
        const char* payload;
    } cases[] = {{"1500", "01000006000005dc"}, {"-5", "0100000600000000"},       {"", "0100000600000000"},
                 {"abc", "0100000600000000"},  {"99999999999", "0100000600000000"}};
    // The log is never emptied between inputs, so this list grows by one each time, which also
    // shows that no input sends twice.
    std::vector<Sent> expected;
    for (const auto& c : cases) {
        s.commandPointer(TradeScreen::kMoney, -1);
        type(c.text);
        s.commandPointer(TradeScreen::kConfirmInput, TradeScreen::kMoneyInput);
        expected.push_back({-49, c.payload});
        EXPECT_EQ(sent(), expected) << c.text;
        EXPECT_FALSE(GameCanvas::currentDialog);
    }
}

TEST_F(Trade, ChatSendsItsTextAndShowsTheOwnBubbleAtOnceButAnEmptyTextSendsNothing) {
    TradeScreen& s = open();
    s.commandPointer(TradeScreen::kTalk, -1);
    type("");
    s.commandPointer(TradeScreen::kChat, -1);
    EXPECT_TRUE(sent().empty());
    s.commandPointer(TradeScreen::kTalk, -1);
    type("hi");
    s.commandPointer(TradeScreen::kChat, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-49, "0200026869"}}));
    s.update();
    ASSERT_TRUE(s.own().bubble);
    // No server frame is fed in: the bubble comes from the own text alone, and after one update it
    // stands 5 above the first label.
    EXPECT_EQ(s.own().bubble->y, s.labelPos[0][1] - 5);
    EXPECT_FALSE(s.partner().bubble);
}

TEST_F(Trade, CloseGoesBackThenCancelsAndCancelDoesTheSameInTheOtherOrder) {
    TradeScreen& s = open();
    // Sends 03 for the lock, 04 for the confirmation and one 05 for each way out. Both ways run on
    // the same screen, so closing must leave it usable for the Cancel that follows.
    s.commandPointer(TradeScreen::kLock, -1);
    s.commandPointer(TradeScreen::kConfirmTrade, -1);
    s.commandPointer(ScreenUpgrade::kClose, -1);
    s.commandPointer(TradeScreen::kCancel, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-49, "03"}, {-49, "04"}, {-49, "05"}, {-49, "05"}}));
}

TEST_F(Trade, TheSlotsSelectTheirOfferAndOfferNoActions) {
    fillBag(equipment(501));
    TradeScreen& s = open();
    s.setItem(1, 1, equipment(77));
    // In area 1 selectedCell counts slots, so 4 is the partner's first offer. Put is missing
    // although the bag holds an item: an own offer is taken back from the bag side, not from its
    // slot.
    s.focusArea = 1;
    s.selectedCell = 4;
    s.getItemCurNew();
    ASSERT_TRUE(s.focusItem);
    EXPECT_EQ(s.focusItem->itemId, 77);
    EXPECT_EQ(captions(s.commandList), (std::vector<std::string>{"X", "talk", "Khóa", "Nhập Tiền"}));
    s.selectedCell = 2;
    s.getItemCurNew();
    EXPECT_EQ(s.focusItem, nullptr);
}

TEST_F(Trade, KeysCrossFromTheGridToTheSlotsAndBack) {
    fillBag(equipment(1), equipment(2), equipment(3), equipment(4), equipment(5), equipment(6), equipment(7));
    TradeScreen& s = open();
    constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8;
    // One walk, each step starting where the last ended. The second Down stays on 5 because cell
    // 10 lies beyond the seven items, although the bag's capacity is 20. Right from 6, the last
    // item, crosses to slot 0; Left from slot 0 returns to cell 0, not to the 6 it came from.
    const struct {
        int key;
        int32_t focus, cell;
    } steps[] = {
        {kDown, 0, 5},  {kDown, 0, 5}, {kRight, 0, 6}, {kRight, 1, 0}, {kDown, 1, 4}, {kDown, 1, 4},
        {kRight, 1, 5}, {kUp, 1, 1},   {kLeft, 1, 0},  {kLeft, 0, 0},  {kRight, 0, 1},
    };
    for (const auto& step : steps) {
        press(s, step.key);
        EXPECT_EQ(s.focusArea, step.focus) << step.key;
        EXPECT_EQ(s.selectedCell, step.cell) << step.key;
    }
    // Slot 3 ends the upper row: Right must not run on to 4, the first slot of the lower one.
    s.focusArea = 1;
    s.selectedCell = 3;
    press(s, kRight);
    EXPECT_EQ(s.selectedCell, 3);
}

TEST_F(Trade, ATapOnASlotFocusesTheOffersAndATapOnTheGridTheBag) {
    fillBag(equipment(501));
    TradeScreen& s = open();
    s.setItem(1, 1, equipment(77));
    // The tap flag is dropped after one updatePointer(), as it would otherwise count as a tap
    // again.
    const auto tapAt = [&](int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerTap = true;
        s.updatePointer();
        GameCanvas::pointerTap = false;
    };
    tapAt(s.slotPositions[4][0] + 3, s.slotPositions[4][1] + 3);
    EXPECT_EQ(s.focusArea, 1);
    EXPECT_EQ(s.selectedCell, 4);
    ASSERT_TRUE(s.focusItem);
    EXPECT_EQ(s.focusItem->itemId, 77);
    tapAt(s.gridX + 3, s.gridY + 3);
    EXPECT_EQ(s.focusArea, 0);
}

TEST_F(Trade, AMapLoadEmptiesTheTradeSplitJoinAndUpgradeSlots) {
    TradeScreen::replace();
    SplitScreen::replace(SplitScreen::kSocket);
    ScreenJoinItem::gI();
    ScreenUpgrade::setUpgradeScreen(std::make_shared<ScreenUpgrade>(ScreenUpgrade::kEnhance, -1));
    LoadMapScreen::checkDelInstance();
    EXPECT_FALSE(TradeScreen::instance);
    EXPECT_FALSE(SplitScreen::instance);
    EXPECT_FALSE(ScreenJoinItem::instance);
    EXPECT_FALSE(ScreenUpgrade::upgradeScreen);
    // lock() gives nothing once the last owner is gone, so these can also catch an owner that
    // still keeps a screen alive.
    EXPECT_FALSE(ItemCommands::trade.lock());
    EXPECT_FALSE(ItemCommands::split.lock());
    EXPECT_FALSE(ItemCommands::upgrade.lock());
}
TEST_F(Trade, ALockDrawsARedFrameAroundItsRowAndAConfirmAddsABlueOne) {
    msgtest::PaintedScreen screen(320, 240);
    TradeScreen& s = open();
    mGraphics g;
    // As drawn: each channel c * 255 / 256.
    constexpr uint32_t kRed = 0xFFFE0000u, kBlue = 0xFF0000FEu;
    const int32_t c = s.cellSize;
    // Counts the pixels of one colour in a strip three wide and one cell high around x. The red
    // and blue strips overlap by two columns, so the colour tells the frames apart.
    const auto leftEdge = [&](int32_t x, int32_t top, uint32_t colour) { return screen.ink(x - 1, top, 3, c, colour); };
    s.partner().state = TradeScreen::kLocked;
    s.paintTrade(g);
    // The partner's slots start at tradeY + 73. The red frame is 2 outside them, at 28 + 43 = 71,
    // and the blue one a further pixel out, at 70. The own row, at 15, gives 13 and 12 in the same
    // way.
    EXPECT_GT(leftEdge(s.tradeX - 2, s.tradeY + c + 43, kRed), 0);
    EXPECT_EQ(leftEdge(s.tradeX - 2, s.tradeY + 13, kRed), 0);
    EXPECT_EQ(leftEdge(s.tradeX - 3, s.tradeY + c + 42, kBlue), 0);
    screen.clear();
    s.partner().state = TradeScreen::kConfirmed;
    s.own().state = TradeScreen::kConfirmed;
    s.paintTrade(g);
    EXPECT_GT(leftEdge(s.tradeX - 3, s.tradeY + c + 42, kBlue), 0);
    EXPECT_GT(leftEdge(s.tradeX - 3, s.tradeY + 12, kBlue), 0);
}
}  // namespace
