// The milestone reward list messages (-90 top-up, -96 spending, -97
// stacking): the rows, cells and rewards they build, the claims and amounts
// they update, and the damaged or early messages that must change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TichLuyCongDonScr.h"
#include "events/TichTieuScreen.h"
#include "items/ItemQuaNT.h"
#include "messages/WorldMessageTest.h"
#include "platform/mFont.h"
#include "social/InfoMemList.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"

namespace {
using msgtest::Payload;

// The three list screens sit in static instance slots that outlive a test, so the fixture empties
// them before and after each run; otherwise an early update could find a list left by the previous
// test.
class RewardListMessages : public msgtest::WorldMessageTest {
protected:
    void SetUp() override {
        WorldMessageTest::SetUp();
        mFont::loadmFont();
        uitest::layOutCanvas();
        // Lists open over this screen and a rejected message must leave it current, so it has to
        // be in place before anything is sent.
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::currentScreen = GameCanvas::gameScreen.get();
        NapTheScreen::instance.reset();
        TichTieuScreen::instance.reset();
        TichLuyCongDonScr::instance.reset();
    }
    void TearDown() override {
        // Cleared first because it may still point at a list or game screen that the following
        // lines destroy.
        GameCanvas::currentScreen = nullptr;
        NapTheScreen::instance.reset();
        TichTieuScreen::instance.reset();
        TichLuyCongDonScr::instance.reset();
        GameCanvas::gameScreen.reset();
        WorldMessageTest::TearDown();
    }
    static Payload& reward(Payload& p, const std::string& name, int kind, int icon, int quantity, int colour) {
        return p.utf(name).b(kind).s(icon).s(quantity).b(colour);
    }
    // Action 0 of -90 or -96: a total of 120 and three rows, one per state.
    static Payload totalList() {
        Payload p;
        // Action byte, total as an int, then the row count as a byte.
        p.b(0).i(120).b(3);
        // A row is an id byte, a milestone int, a state byte and a reward count as a short. The
        // count has to match the reward() calls that follow, here 2.
        p.b(11).i(50).b(QuaNapThe::kViewOnly).s(2);
        reward(p, "Rượu", 4, 30, 5, 1);
        reward(p, "Kiếm", 3, 31, 1, 2);
        // A count of 0 is valid: the next row's id follows at once.
        p.b(12).i(100).b(QuaNapThe::kClaimable).s(0);
        p.b(13).i(200).b(QuaNapThe::kClaimed).s(1);
        reward(p, "Ngọc", 7, 32, 9, 0);
        return p;
    }
    // Action 0 of -97: two rows, milestones 10 and 20.
    static Payload stackingList() {
        Payload p;
        p.b(0).b(2);
        // Unlike the rows of totalList(), these carry a short milestone, an int amount and a
        // one-byte reward count, with no id and no state.
        p.s(10).i(4).b(1);
        reward(p, "Vàng", 4, 40, 3, 0);
        p.s(20).i(0).b(0);
        return p;
    }
    static const QuaNapThe& cell(const NapTheScreen& screen, int row) {
        return *screen.rows.elementAt(row)->rewardCell;
    }
};

TEST_F(RewardListMessages, TopUpListBuildsItsRowsInWireOrderOverTheGameScreen) {
    send(-90, totalList());
    NapTheScreen* list = NapTheScreen::instance.get();
    ASSERT_TRUE(list);
    EXPECT_EQ(GameCanvas::currentScreen, list);
    EXPECT_EQ(list->total, 120);
    ASSERT_EQ(list->rows.size(), 3);
    const int ids[] = {11, 12, 13};
    const int milestones[] = {50, 100, 200};
    const int buttons[] = {NapTheScreen::kView, NapTheScreen::kClaim, NapTheScreen::kClaimAgain};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->rows.elementAt(i)->id, ids[i]) << i;
        EXPECT_EQ(cell(*list, i).milestone, milestones[i]) << i;
        // The -90 rows have no amount on the wire, so the cell keeps 0.
        EXPECT_EQ(cell(*list, i).amount, 0) << i;
        EXPECT_EQ(list->rowCommands.elementAt(i)->id, buttons[i]) << i;
    }
    const QuaNapThe& first = cell(*list, 0);
    ASSERT_EQ(first.items.size(), 2);
    const ItemQuaNT& wine = *first.items.elementAt(0);
    EXPECT_EQ(wine.name, "Rượu");
    EXPECT_EQ(wine.typeObject, 4);
    EXPECT_EQ(wine.iconId, 30);
    EXPECT_EQ(wine.quantity, 5);
    EXPECT_EQ(wine.color, 1);
    EXPECT_EQ(first.items.elementAt(1)->name, "Kiếm");
    EXPECT_EQ(cell(*list, 1).items.size(), 0);
}

TEST_F(RewardListMessages, AClaimTurnsOnlyThatRowsButtonIntoClaimed) {
    const struct {
        int8_t command;
        NapTheScreen* (*slot)();
    } lists[] = {
        {-90, [] { return NapTheScreen::instance.get(); }},
        {-96, [] { return static_cast<NapTheScreen*>(TichTieuScreen::instance.get()); }},
    };
    for (const auto& c : lists) {
        send(c.command, totalList());
        NapTheScreen* list = c.slot();
        ASSERT_TRUE(list) << int(c.command);
        EXPECT_EQ(GameCanvas::currentScreen, list) << int(c.command);
        // Action 2 names the row by its position, not its id: 1 means the second row, whose id is
        // 12 and whose state was claimable.
        send(c.command, Payload().b(2).b(1));
        EXPECT_EQ(list->rowCommands.elementAt(0)->id, NapTheScreen::kView) << int(c.command);
        EXPECT_EQ(list->rowCommands.elementAt(1)->id, NapTheScreen::kClaimAgain) << int(c.command);
        EXPECT_EQ(list->rowCommands.elementAt(1)->caption, T::claimedCaption) << int(c.command);
        // Positions 9 and -1 match none of the three rows, so both claims have to be ignored.
        send(c.command, Payload().b(2).b(9));
        send(c.command, Payload().b(2).b(-1));
    }
    // TichTieuScreen derives from NapTheScreen, so a -96 list stored in the -90 slot would still
    // compile and look right; the cast tells the two apart.
    EXPECT_FALSE(dynamic_cast<TichTieuScreen*>(NapTheScreen::instance.get()));
}

TEST_F(RewardListMessages, StackingRowsAreNumberedClaimableAndCarryTheirAmounts) {
    send(-97, stackingList());
    TichLuyCongDonScr* list = TichLuyCongDonScr::instance.get();
    ASSERT_TRUE(list);
    EXPECT_EQ(GameCanvas::currentScreen, list);
    ASSERT_EQ(list->rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // With no id or state on the wire, the id is the row's position and the state is
        // claimable, even for row 0 with amount 4 against milestone 10.
        EXPECT_EQ(list->rows.elementAt(i)->id, i);
        EXPECT_EQ(cell(*list, i).state, QuaNapThe::kClaimable);
        EXPECT_EQ(list->rowCommands.elementAt(i)->id, NapTheScreen::kClaim);
    }
    EXPECT_EQ(cell(*list, 0).milestone, 10);
    EXPECT_EQ(cell(*list, 0).amount, 4);
    ASSERT_EQ(cell(*list, 0).items.size(), 1);
    EXPECT_EQ(cell(*list, 0).items.elementAt(0)->name, "Vàng");

    // For -97 action 2 finds the row by milestone rather than position: 20 is row 1, whose amount
    // goes from 0 to 15.
    send(-97, Payload().b(2).s(20).i(15));
    EXPECT_EQ(cell(*list, 1).amount, 15);
    // No row has milestone 30, so both amounts stay as they were.
    send(-97, Payload().b(2).s(30).i(99));
    EXPECT_EQ(cell(*list, 0).amount, 4);
    EXPECT_EQ(cell(*list, 1).amount, 15);
}

TEST_F(RewardListMessages, UpdatesBeforeAnyListAndDamagedListsChangeNothing) {
    // An update may change an open list but must not create one, so the slots stay empty and the
    // game screen stays current.
    send(-90, Payload().b(2).b(0));
    send(-96, Payload().b(2).b(0));
    send(-97, Payload().b(2).s(10).i(1));
    EXPECT_FALSE(NapTheScreen::instance);
    EXPECT_FALSE(TichTieuScreen::instance);
    EXPECT_FALSE(TichLuyCongDonScr::instance);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());

    send(-90, totalList());
    // Sent second so that the stacking list is current; a damaged -90 that still opened a list
    // would show up as a changed current screen.
    send(-97, stackingList());
    NapTheScreen* topUp = NapTheScreen::instance.get();
    TichLuyCongDonScr* stacking = TichLuyCongDonScr::instance.get();
    // In turn: the last reward lacks its final byte, 100 rows are promised over the bytes of a
    // three-row list, and a single row promises 30000 rewards with nothing behind it.
    const msgtest::Bytes damaged[] = {
        totalList().cut(1),
        Payload().b(0).i(5).b(100).raw(totalList().cut(0)),
        Payload().b(0).i(5).b(1).b(1).i(1).b(1).s(30000),
    };
    for (const auto& bytes : damaged) send(-90, bytes);
    send(-97, stackingList().cut(1));
    // One row that promises 120 rewards and brings none.
    send(-97, Payload().b(0).b(1).s(1).i(1).b(120));
    // Action 1 is neither the list nor the claim used above, and it must leave the open list
    // alone.
    send(-90, Payload().b(1).b(0));
    EXPECT_EQ(NapTheScreen::instance.get(), topUp);
    EXPECT_EQ(TichLuyCongDonScr::instance.get(), stacking);
    EXPECT_EQ(GameCanvas::currentScreen, stacking);
    EXPECT_EQ(topUp->rows.size(), 3);
}
}  // namespace
