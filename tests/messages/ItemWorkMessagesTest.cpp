// The trade (-49), split and join (-50), rebuild (-67) and transfer (-77)
// messages from payloads built here: what each action leaves on the screens
// and in the slots, the edge cases of their tables, and the messages that
// must change nothing (cut short, a slot the screen lacks, an unknown side).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemsTestSupport.h"
#include "../items/UpgradeTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "items/ScreenJoinItem.h"
#include "items/SplitScreen.h"
#include "items/TradeScreen.h"
#include "messages/ReadMessenge.h"
#include "messages/GlobalMessageHandler.h"
#include "social/InfoMemList.h"
#include "ui/InputDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
constexpr int8_t kTrade = -49, kSplitJoin = -50, kRebuild = -67, kTransfer = -77;

// Gives each test a fresh game screen and player, and takes down the static state the handlers
// write, since screens, dialog and bag would otherwise carry over into the next test.
class ItemWork : public GameTest {
protected:
    void SetUp() override {
        canvas();
        GameCanvas::readMessenge = &handler;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameScreen::player = std::make_shared<Player>();
        // Type 7 records with id 5 or 8 find a template here; CombiningAnEmptyResultSendsNothing
        // relies on id 9 having none.
        itemtest::materialTemplate(5, 7);
        itemtest::materialTemplate(8, 7);
    }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        // currentScreen is a plain pointer to a screen that the instances below or gameScreen own,
        // so it is cleared before they are released.
        GameCanvas::currentScreen = nullptr;
        TradeScreen::clearInstance();
        SplitScreen::clearInstance();
        ScreenJoinItem::clearInstance();
        GameScreen::player.reset();
        GameCanvas::gameScreen.reset();
        // The handler is a member of the fixture and dies with it, so the static pointer must not
        // outlast the test.
        GameCanvas::readMessenge = nullptr;
        Player::vecInventory.removeAllElements();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // Writes a slot as type:id, x and the quantity, with a final h when the item is marked
    // removed: 4 hidden pieces of material 5 read "7:5x4h", and an empty slot reads "-".
    static std::string slot(int i) {
        const auto item = ScreenUpgrade::slotItem(i);
        return item ? std::to_string(item->typeObject) + ":" + std::to_string(item->itemId) + "x" +
                          std::to_string(item->quantity) + (item->removed ? "h" : "")
                    : "-";
    }
    // The length of the list counts too: a comparison with two entries also proves that the mode
    // has two slots.
    static std::vector<std::string> slots() {
        std::vector<std::string> out;
        for (int i = 0; i < ScreenUpgrade::slotCount(); ++i) out.push_back(slot(i));
        return out;
    }
    ReadMessenge handler;
};

// --- -49 ---

TEST_F(ItemWork, TradeStartOpensTheScreenWithThePartnersName) {
    send(kTrade, Payload().b(0).b(0).utf("Lan"));
    ASSERT_TRUE(TradeScreen::instance);
    EXPECT_EQ(TradeScreen::instance->partner().name, "Lan");
    EXPECT_EQ(GameCanvas::currentScreen, TradeScreen::instance.get());
    EXPECT_EQ(TradeScreen::instance->backScreen, GameCanvas::gameScreen.get());
}

TEST_F(ItemWork, TradePutsMoneyItemsAndRemovalsOnTheirSide) {
    send(kTrade, Payload().b(0).b(0).utf("Lan"));
    TradeScreen& s = *TradeScreen::instance;
    // After action 1 come the side (0 own, 1 partner) and the kind; kind 6 carries a four-byte
    // amount of money, while kinds 3 and 4 carry an item.
    send(kTrade, Payload().b(1).b(1).b(6).i(1500));
    // For an item the byte after the kind is 1 to add, followed by the full record.
    Payload equipment = Payload().b(1).b(0).b(3).b(1);
    msgtest::equipment(equipment, {.id = 501});
    send(kTrade, equipment);
    send(kTrade, Payload().b(1).b(1).b(4).b(1).s(1).s(20));
    EXPECT_EQ(s.partner().money, 1500);
    ASSERT_EQ(s.own().items.size(), 1);
    EXPECT_EQ(s.own().items.elementAt(0)->itemId, 501);
    ASSERT_EQ(s.partner().items.size(), 1);
    // With 0 in place of the 1 the item is taken back, and its id alone follows instead of a
    // record.
    send(kTrade, Payload().b(1).b(0).b(3).b(0).s(501));
    EXPECT_EQ(s.own().items.size(), 0);
    // Side 2 reads its amount and changes nothing.
    send(kTrade, Payload().b(1).b(2).b(6).i(99));
    EXPECT_EQ(s.own().money, 0);
    EXPECT_EQ(s.partner().money, 1500);
}

TEST_F(ItemWork, ATradeRecordCutShortChangesNothing) {
    send(kTrade, Payload().b(0).b(0).utf("Lan"));
    Payload equipment = Payload().b(1).b(0).b(3).b(1);
    msgtest::equipment(equipment, {.id = 501});
    // The item may join the list only once its record has been read to the end, or half an item
    // would stay on the own side.
    send(kTrade, equipment.cut(1));
    // This one lacks the money amount altogether.
    send(kTrade, Payload().b(1).b(0).b(6).cut(1));
    EXPECT_EQ(TradeScreen::instance->own().items.size(), 0);
}

TEST_F(ItemWork, ThePartnersLockOnlyMarksItsStateButTheOwnLockChangesTheCommands) {
    send(kTrade, Payload().b(0).b(0).utf("Lan"));
    TradeScreen& s = *TradeScreen::instance;
    // Must be a copy: a reference would compare the command list with itself after the lock
    // changes it.
    const auto before = s.commandList.list;
    send(kTrade, Payload().b(3).b(1));
    EXPECT_EQ(s.partner().state, TradeScreen::kLocked);
    EXPECT_EQ(s.commandList.list, before);
    // Action 4 confirms where action 3 locks; the partner may get that far while the own side is
    // still open.
    send(kTrade, Payload().b(4).b(1));
    EXPECT_EQ(s.partner().state, TradeScreen::kConfirmed);
    EXPECT_EQ(s.own().state, TradeScreen::kOpen);
    send(kTrade, Payload().b(3).b(0));
    EXPECT_EQ(s.own().state, TradeScreen::kLocked);
    EXPECT_NE(s.commandList.list, before);
    const auto& list = s.commandList.list;
    // Once the own side is locked, the new list has to offer the trade command.
    EXPECT_NE(std::find(list.begin(), list.end(), s.tradeCommand), list.end());
}

TEST_F(ItemWork, TradeChatEndAndInvitation) {
    // No start message came first: the chat line creates the trade screen and waits there as
    // pendingChat, but must not bring that screen to the front.
    send(kTrade, Payload().b(2).b(1).utf("chào"));
    ASSERT_TRUE(TradeScreen::instance);
    EXPECT_EQ(TradeScreen::instance->partner().pendingChat, "chào");
    EXPECT_EQ(GameCanvas::currentScreen, nullptr);
    send(kTrade, Payload().b(5).b(0).utf("Hủy giao dịch"));
    EXPECT_EQ(boxText(), "Hủy giao dịch");
    // An invitation is filed as an event under the sender's name with type 4, which is how it is
    // looked up below.
    send(kTrade, Payload().b(6).b(0).s(12).utf("Lan"));
    const auto entry = InfoMemList::getEvent("Lan", 4);
    ASSERT_TRUE(entry);
}

// The money dialog opened before the server ended the trade: its OK sends
// no put any more.
TEST_F(ItemWork, TheEndOfTheTradeLeavesAnOpenMoneyDialogSendingNothing) {
    send(kTrade, Payload().b(0).b(0).utf("Lan"));
    // The reference is used again after action 5, so ending the trade must leave the screen object
    // alive.
    TradeScreen& s = *TradeScreen::instance;
    s.commandPointer(TradeScreen::kMoney, -1);
    const auto dialog = s.inputDialog;
    ASSERT_TRUE(dialog && dialog->field);
    dialog->field->text = "500";
    // Counted after the dialog is open, so that only a message caused by the late OK can change
    // the number.
    const size_t before = sent().size();
    send(kTrade, Payload().b(5).b(0).utf("Hủy giao dịch"));
    EXPECT_TRUE(s.ended);
    // Stands for pressing OK in the dialog that was left open; the ended flag has to stop it
    // although the field holds a valid 500.
    s.commandPointer(TradeScreen::kConfirmInput, TradeScreen::kMoneyInput);
    EXPECT_EQ(sent().size(), before);
}

// --- -50 ---

TEST_F(ItemWork, SplitPutsTheOperationItemAndTheResultHidden) {
    fillBag(equipment(501, 3, 2), material(5, 1, 9));
    // Action 0 with 3 opens the split screen in mode 0; with 0 it puts in the item to split, and
    // with 1 it brings the result.
    send(kSplitJoin, Payload().b(0).b(3));
    ASSERT_TRUE(SplitScreen::instance);
    EXPECT_EQ(SplitScreen::instance->mode, 0);
    send(kSplitJoin, Payload().b(0).b(0).s(501).b(3).s(1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "-"}));
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->color, 2);
    // Text, id 5, type 7, quantity 4: the result waits hidden in slot 1 while the split item stays
    // in slot 0 and the run starts.
    send(kSplitJoin, Payload().b(0).b(1).utf("Tách xong").s(5).b(7).s(4));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "7:5x4h"}));
    EXPECT_EQ(ScreenUpgrade::slotItem(1)->color, 5);
    EXPECT_EQ(SplitScreen::instance->resultStep, SplitScreen::kRunning);
}

TEST_F(ItemWork, ASplitResultForAnItemNoLongerInTheBagKeepsOnlyTheText) {
    // The bag is empty and no item was put in, so the result has nothing to run on and the step
    // stays idle.
    send(kSplitJoin, Payload().b(0).b(3));
    send(kSplitJoin, Payload().b(0).b(1).utf("Tách xong").s(5).b(7).s(4));
    EXPECT_EQ(SplitScreen::instance->resultText, "Tách xong");
    EXPECT_EQ(SplitScreen::instance->resultStep, ScreenUpgrade::kIdle);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(ItemWork, JoinFillsTheDialogAndTheResultStartsTheFlyIn) {
    // Three records of id, type and quantity follow the caption and count, the result first.
    // Material 5 is known from its template, but equipment 99 is not in the empty bag, so its slot
    // gets an item with icon -1.
    send(kSplitJoin, Payload().b(1).b(0).utf("Ghép").b(3).s(8).b(7).s(1).s(5).b(7).s(2).s(99).b(3).s(1));
    ASSERT_TRUE(ScreenJoinItem::instance);
    ScreenJoinItem& s = *ScreenJoinItem::instance;
    ASSERT_EQ(s.slotItems.size(), 3u);
    EXPECT_EQ(s.slotItems[1]->itemId, 5);
    EXPECT_EQ(s.slotItems[2]->iconId, -1);
    EXPECT_EQ(GameCanvas::currentScreen, &s);
    // The listed quantities are for one join: material 5 needs 2, so an amount of 5 makes 10 once
    // the result arrives.
    s.amount = 5;
    send(kSplitJoin, Payload().b(1).b(1).utf("").s(8).b(7).s(1));
    EXPECT_EQ(s.joinState, ScreenJoinItem::kCombining);
    EXPECT_EQ(s.slotItems[1]->quantity, 10);
}

// The server names a result whose material template is unknown: its slot
// holds an empty item, which names nothing, so "Ghép" sends nothing and
// opens no waiting box; a known result is combined.
TEST_F(ItemWork, CombiningAnEmptyResultSendsNothing) {
    send(kSplitJoin, Payload().b(1).b(0).utf("Ghép").b(2).s(9).b(7).s(1).s(5).b(7).s(2));
    ASSERT_TRUE(ScreenJoinItem::instance);
    ScreenJoinItem& s = *ScreenJoinItem::instance;
    s.combineCommand->perform();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(GameCanvas::currentDialog);
    // Has to refill the same screen instance, because s still refers to it.
    send(kSplitJoin, Payload().b(1).b(0).utf("Ghép").b(2).s(8).b(7).s(1).s(5).b(7).s(2));
    s.combineCommand->perform();
    // The bytes are action 1, step 1, id 8 as 0008, type 07 and a quantity of 0001.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-50, "0101000807" "0001"}}));
    EXPECT_TRUE(GameCanvas::currentDialog) << "the waiting box";
}

TEST_F(ItemWork, AJoinListCutShortChangesNothing) {
    send(kSplitJoin, Payload().b(1).b(0).utf("Ghép").b(2).s(8).b(7).s(1).s(5).b(7).s(2).cut(1));
    // The list is read whole before the screen is created, so a short one leaves no instance
    // behind.
    EXPECT_FALSE(ScreenJoinItem::instance);
}

// --- -67 ---

TEST_F(ItemWork, RebuildAction1FillsTheSlotOfItsKindAndChecksTheSockets) {
    auto sword = equipment(501);
    sword->socketCount = 4;
    fillBag(sword, potion(226));
    send(kRebuild, Payload().b(0).b(10));
    send(kRebuild, Payload().b(1).s(501).b(3).s(1));
    // Action 1 names no slot: the type picks it, equipment (3) going to slot 0 and the potion (4)
    // to slot 1.
    send(kRebuild, Payload().b(1).s(226).b(4).s(1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "4:226x1"}));
    send(kRebuild, Payload().b(0).b(2));
    send(kRebuild, Payload().b(1).s(501).b(3).s(1));
    // The slot item must carry over the bag item's 4 sockets; in mode 2 extraReady is set with
    // them.
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->socketCount, 4);
    EXPECT_TRUE(SplitScreen::instance->extraReady);
    send(kRebuild, Payload().b(2).s(501).b(3));
    // Action 2 takes out the sword alone; slot 1 is empty because the potion from mode 10 did not
    // survive the change to mode 2.
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(ItemWork, RebuildResultsSetTheTextAndTheirStep) {
    send(kRebuild, Payload().b(0).b(2));
    const struct {
        int action, step;
    } cases[] = {{4, 1}, {7, 1}, {27, 1}, {21, 3}, {32, 3}};
    for (const auto& c : cases) {
        // Reset each time, or the step left by the case before could let the next one pass.
        SplitScreen::instance->resultStep = 0;
        send(kRebuild, Payload().b(c.action).utf("ok"));
        EXPECT_EQ(SplitScreen::instance->resultStep, c.step) << c.action;
        EXPECT_EQ(SplitScreen::instance->resultText, "ok");
    }
    SplitScreen::instance->resultStep = 0;
    // Actions 8 and 40 are no results, so their text must not start a step.
    send(kRebuild, Payload().b(8).utf("no"));
    send(kRebuild, Payload().b(40).utf("no"));
    EXPECT_EQ(SplitScreen::instance->resultStep, 0);
}

TEST_F(ItemWork, RebuildRatesChangeEvenWithoutTheItemAndCombinedStonesNeedAQuantity) {
    fillBag(potion(48));
    send(kRebuild, Payload().b(0).b(13));
    // Item 77 is not in the bag, so no slot is filled, yet the rate of 40 at the end of the
    // message still applies.
    send(kRebuild, Payload().b(28).s(77).b(3).s(1).b(40));
    EXPECT_EQ(SplitScreen::instance->rateValue, 40);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
    send(kRebuild, Payload().b(0).b(4));
    // The third number is the quantity: at 0 the text and step 1 are taken but slot 1 stays empty,
    // while 3 below puts in a hidden "4:48x3h".
    send(kRebuild, Payload().b(5).utf("ghép").s(0).s(48).s(0).b(4));
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(SplitScreen::instance->resultStep, 1);
    send(kRebuild, Payload().b(5).utf("ghép").s(0).s(48).s(3).b(4));
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "4:48x3h"}));
}

TEST_F(ItemWork, WritesToASlotThatTheOneSlotModesLackDropTheMessage) {
    fillBag(potion(48), equipment(501));
    send(kRebuild, Payload().b(0).b(12));
    // Mode 12 has slot 0 alone and action 29 writes to the second. Unlike the missing item of
    // action 28, a missing slot drops the whole message, so the 40 never reaches rateValue.
    send(kRebuild, Payload().b(29).s(48).b(4).s(1).b(40));
    EXPECT_EQ(SplitScreen::instance->rateValue, 0);
    send(kRebuild, Payload().b(5).utf("ghép").s(0).s(48).s(3).b(4));
    EXPECT_EQ(SplitScreen::instance->resultStep, 0);
    EXPECT_EQ(SplitScreen::instance->resultText, "");
    // The split's own put is refused here as well, though 501 is in the bag, and the screen keeps
    // its single slot.
    send(kSplitJoin, Payload().b(0).b(0).s(501).b(3).s(1));
    EXPECT_EQ(slots(), (std::vector<std::string>{"-"}));
}

TEST_F(ItemWork, RebuildWithoutAScreenIsIgnoredAndAction31KeepsTheCombinedId) {
    // A result never opens the screen by itself; action 0 has to come first.
    send(kRebuild, Payload().b(4).utf("ok"));
    EXPECT_FALSE(SplitScreen::instance);
    send(kRebuild, Payload().b(0).b(14));
    send(kRebuild, Payload().b(31).utf("ghép").s(600));
    EXPECT_EQ(SplitScreen::instance->combinedItemId, 600);
    EXPECT_EQ(SplitScreen::instance->resultStep, 1);
}

// --- -77 ---

TEST_F(ItemWork, TransferFillsItsSlotsAsksForTheFeeAndPays) {
    fillBag(equipment(501, 9), equipment(502, 1));
    send(kTransfer, Payload().b(0));
    ASSERT_TRUE(SplitScreen::instance);
    EXPECT_EQ(SplitScreen::instance->mode, 7);
    // Transfer names the slot outright and sends no type, unlike the rebuild put.
    send(kTransfer, Payload().b(1).b(0).s(501));
    send(kTransfer, Payload().b(1).b(1).s(502));
    EXPECT_EQ(slots(), (std::vector<std::string>{"3:501x1", "3:502x1"}));
    send(kTransfer, Payload().b(2).s(250));
    EXPECT_EQ(boxText(), "Bạn muốn thực hiện chuyển số cường hóa 2 món đồ với mức phí là 250 Ruby?");
    ASSERT_EQ(GameCanvas::currentDialog->commands.size(), 2);
    EXPECT_EQ(GameCanvas::currentDialog->commands.elementAt(0)->caption, "250");
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    // Action 3 followed by both ids in slot order: 501 is 01f5 and 502 is 01f6. The fee is not
    // sent back.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-77, "0301f501f6"}}));
    send(kTransfer, Payload().b(3).utf("Xong").b(8));
    EXPECT_EQ(SplitScreen::instance->transferResultLevel, 8);
    EXPECT_EQ(SplitScreen::instance->resultStep, 1);
}

TEST_F(ItemWork, ATransferSlotOtherThan0Or1DropsTheMessage) {
    fillBag(equipment(501));
    send(kTransfer, Payload().b(0));
    for (int slot : {2, -1, 7}) send(kTransfer, Payload().b(1).b(slot).s(501));
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
    // The slot must be checked before the id is remembered, or a dropped message would still leave
    // 501 here.
    EXPECT_EQ(ReadMessenge::transferFirstItemId, 0);
}
}  // namespace
