// The event, timer and daily messages: what each leaves in the HUD, the
// world and the event dialogs, and what a bad payload leaves (nothing).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/MsgArchiDaily.h"
#include "events/MsgDialogEvent.h"
#include "events/MsgDialogTrangTri.h"
#include "events/MsgGiftLogin.h"
#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "hud/Interface_Game.h"
#include "messages/WorldMessageTest.h"
#include "ui/MainTab.h"
#include "ui/PopupChat.h"
#include "ui/iCommand.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"

namespace {
using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;

// Feeds hand-built server messages to the global message handler and checks the state they leave
// in the HUD, the world objects and the dialog slots. Each payload is written field by field in
// the order the handler reads it, and in many of them the first byte chooses the action. Most of
// the state checked is static and outlives a test, so the fixture clears it before each one.
// Requests going back to the server are read through requests().
class EventMessages : public msgtest::WorldMessageTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the game screen made here exists
        // only while the base state does.
        WorldMessageTest::SetUp();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameScreen::vecBigBoss.removeAllElements();
        GameCanvas::overlayDialog.reset();
        GameCanvas::currentDialog.reset();
        GameCanvas::eventDialog.reset();
        GameCanvas::decorationDialog.reset();
        // The achievement rows are static and are not owned by a dialog, so resetting the overlay
        // alone would leave an earlier test's rows for a state update to find.
        MsgArchiDaily::entries.clear();
        Interface_Game::quickChat.clear();
        Interface_Game::watchCountdown = WatchCountdown{};
        GameScreen::pvpMatch = false;
        for (auto& ticket : MainTab::countDownTickets) ticket = CountDownTicket{};
    }
    void TearDown() override {
        GameCanvas::gameScreen.reset();
        WorldMessageTest::TearDown();
    }
    // A message as the handler frame sees it; the bytes it left unread.
    static int32_t sendLeft(int8_t command, const Bytes& payload) {
        // Runs the message through the same handler and then asks its reader how many bytes
        // remain, which shows where parsing stopped. The result is -1 if the message has no
        // reader.
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
        return m.reader ? m.reader->available() : -1;
    }
    template <class Dialog>
    static std::shared_ptr<Dialog> overlay() {
        // Null both when the overlay is empty and when it holds another kind of dialog, so one
        // ASSERT_TRUE covers both.
        return std::dynamic_pointer_cast<Dialog>(GameCanvas::overlayDialog);
    }
    static Payload achievements() {
        // Action 0 carries the title, a row count and the rows. A row is name, description,
        // progress and target as ints, icon id as a short and the state as a byte.
        return Payload()
            .b(0)
            .utf("Hôm nay")
            .b(2)
            .utf("Săn trùm").utf("Hạ 3 trùm").i(1).i(3).s(7).b(0)
            .utf("Đăng nhập").utf("Vào game").i(1).i(1).s(8).b(1);
    }
};

TEST_F(EventMessages, EachCountdownKindStartsItsOwnTicket) {
    GameCanvas::clockMs = 1000;
    const struct {
        int kind;
        size_t slot;
    } cases[] = {{0, 0}, {2, 1}, {1, 2}, {3, 3}};
    // Kinds 1 and 2 cross over: kind 2 fills slot 1 and kind 1 fills slot 2. The seconds are 40
    // plus the kind, so slot 1 must read 42, and a straight kind-to-slot mapping would leave it
    // wrong.
    for (const auto& c : cases) {
        send(-61, Payload().b(c.kind).i(40 + c.kind));
        EXPECT_EQ(MainTab::countDownTickets[c.slot].secondsLeft, 40 + c.kind) << "kind " << c.kind;
    }
    // Kinds just past either end of the range must not reach a ticket; 99 is a value no valid
    // message here sends.
    send(-61, Payload().b(4).i(99));
    send(-61, Payload().b(-1).i(99));
    for (const auto& ticket : MainTab::countDownTickets) EXPECT_NE(ticket.secondsLeft, 99);
}

TEST_F(EventMessages, TimersReachTheHud) {
    // The first byte selects the timer: 2 is a watch with a text, 1 the event bar as maximum then
    // value, 3 the revive countdown and 4 a watch with two scores.
    send(-73, Payload().b(2).s(30).utf("Còn lại"));
    EXPECT_EQ(Interface_Game::watchCountdown.secondsLeft, 30);
    EXPECT_EQ(Interface_Game::watchCountdown.kind, 2);
    EXPECT_EQ(Interface_Game::watchCountdown.text, "Còn lại");
    send(-73, Payload().b(1).i(500).i(120));
    EXPECT_EQ(Interface_Game::eventBarMax, 500);
    EXPECT_EQ(Interface_Game::eventBarValue, 120);
    send(-73, Payload().b(3).s(9).utf("Hồi sinh"));
    EXPECT_EQ(Interface_Game::reviveCountdown.secondsLeft, 9);
    send(-73, Payload().b(4).s(60).b(2).b(3));
    // The same watch is reused, so its kind changes from 2 to 4.
    EXPECT_EQ(Interface_Game::watchCountdown.kind, 4);
    EXPECT_EQ(Interface_Game::watchCountdown.firstScore, 2);
    EXPECT_EQ(Interface_Game::watchCountdown.secondScore, 3);
}

// The match panel needs 300 px: narrower screens show the plain watch.
TEST_F(EventMessages, MatchTimerShowsItsPanelOnlyOnWideScreens) {
    const struct {
        int screen;
        int kind;
        // 300 is the first width that gets the panel. On 280 px the same message of kind 5 is
        // stored as kind 4.
        bool panel;
    } cases[] = {{280, 4, false}, {300, 5, true}};
    for (const auto& c : cases) {
        GameScreen::pvpMatch = false;
        // The width must be set before sending, since the choice between panel and plain watch is
        // made when the message arrives.
        GameCanvas::canvasWidth = c.screen;
        send(-73, Payload().b(5).s(60).b(1).b(0).b(2));
        EXPECT_EQ(Interface_Game::watchCountdown.kind, c.kind) << c.screen;
        EXPECT_EQ(GameScreen::pvpMatch, c.panel) << c.screen;
        // The last byte is stored on both widths, even where the panel is not shown.
        EXPECT_EQ(Interface_Game::pvpWinPips, 2);
    }
}

TEST_F(EventMessages, GiantBossesJoinAreUpdatedByKindAndAreCapped) {
    // The first byte is the action: 0 joins, 1 updates the values and 2 deals damage. The second
    // is the boss's kind, by which later messages find it.
    send(-79, Payload().b(0).b(1).i(1000).i(50));
    send(-79, Payload().b(0).b(2).i(800).i(40));
    ASSERT_EQ(GameScreen::vecBigBoss.size(), 2);
    // Held across the following messages, so the checks also prove that an update changes the boss
    // already in the list instead of replacing it.
    const auto talmo = GameScreen::vecBigBoss.elementAt(0);
    EXPECT_EQ(talmo->max1, 1000);
    EXPECT_EQ(talmo->max2, 50);
    send(-79, Payload().b(1).b(1).i(700).i(20));
    EXPECT_EQ(talmo->value1, 700);
    EXPECT_EQ(talmo->value2, 20);
    send(-79, Payload().b(1).b(5).i(1).i(1));
    // The second boss still has its starting 10, not the 1 that was sent.
    EXPECT_EQ(GameScreen::vecBigBoss.elementAt(1)->value1, 10) << "no boss of kind 5: nothing changes";
    send(-79, Payload().b(2).b(1).i(345));
    EXPECT_EQ(talmo->damage, 345);
    EXPECT_EQ(talmo->action, BigBossFeldmark::kAttack);
    // Two bosses plus ten joins would make twelve, but the list stops at eight. The joins share
    // kind 3, so a repeated kind still adds a boss.
    for (int i = 0; i < 10; ++i) send(-79, Payload().b(0).b(3).i(1).i(1));
    EXPECT_EQ(GameScreen::vecBigBoss.size(), 8);
}

TEST_F(EventMessages, AchievementsOpenInTheOverlayAndTakeStateUpdates) {
    // Action 1 carries a row and its new state. The fixture has emptied the rows, so row 0 does
    // not exist yet.
    send(37, Payload().b(1).b(0).b(2));
    EXPECT_FALSE(GameCanvas::overlayDialog) << "an update before the list changes nothing";
    send(37, achievements());
    const auto dialog = overlay<MsgArchiDaily>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Hôm nay");
    ASSERT_EQ(MsgArchiDaily::entries.size(), 2u);
    // A reference into the list, which sees the later update because the row is changed in place.
    const InfoArchi& first = *MsgArchiDaily::entries[0];
    EXPECT_EQ(first.name, "Săn trùm");
    EXPECT_EQ(first.progress, 1);
    EXPECT_EQ(first.target, 3);
    EXPECT_EQ(first.iconId, 7);
    send(37, Payload().b(1).b(0).b(2));
    EXPECT_EQ(first.state, InfoArchi::kClaimed);
    // Rows -1 and 2 lie just outside the two-row list, one on each side.
    send(37, Payload().b(1).b(-1).b(1));
    send(37, Payload().b(1).b(2).b(1));
    EXPECT_EQ(MsgArchiDaily::entries[1]->state, InfoArchi::kClaimable);
}

TEST_F(EventMessages, ExchangeEventOpensUpdatesAndCloses) {
    // Action 2 brings data, 3 opens the dialog and 1 closes it.
    send(47, Payload().b(2).b(3).b(1).b(0).b(1));
    ASSERT_TRUE(GameCanvas::eventDialog) << "made by a data message";
    EXPECT_FALSE(GameCanvas::overlayDialog) << "but not shown";
    EXPECT_EQ(GameCanvas::eventDialog->partState[1], 1);
    EXPECT_FALSE(GameCanvas::eventDialog->complete);
    const auto kept = GameCanvas::eventDialog;
    send(47, Payload().b(3));
    // Opening shows the dialog that the data message made, not a new one.
    EXPECT_EQ(overlay<MsgDialogEvent>(), kept);
    EXPECT_EQ(kept->partState[1], 0) << "opening sets the picture up again";
    send(47, Payload().b(1));
    EXPECT_FALSE(GameCanvas::overlayDialog);
    // Closing empties the overlay, but the dialog stays in its own slot for the next opening.
    EXPECT_EQ(GameCanvas::eventDialog, kept);
}

TEST_F(EventMessages, DecorationEventReadsItsPartsAndProgress) {
    Payload open = Payload().b(6).b(3).s(3);
    // Each part starts with its own length in shorts. Here 8 shorts follow, and the sixth of them,
    // 5, is the required amount checked below.
    open.s(8).s(70).s(2).s(0).s(0).s(3).s(5).s(0).s(10);
    // Its three shorts must still be read past, or the next part's length would be taken from the
    // wrong place.
    open.s(3).s(1).s(2).s(3);  // too short: not a part
    open.s(8).s(71).s(1).s(0).s(0).s(3).s(-1).s(0).s(0);
    send(75, open);
    const auto dialog = overlay<MsgDialogTrangTri>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->eventId, 6);
    ASSERT_EQ(dialog->parts.size(), 2u);
    EXPECT_EQ(dialog->parts[0].required, 5);
    // One progress entry: part id 70 with the value 3. It lands at index 0 because 70 is the first
    // part kept.
    send(75, Payload().b(6).b(2).b(1).s(70).b(3));
    EXPECT_EQ(dialog->progress[0], 3);
    send(75, Payload().b(6).b(1));
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

TEST_F(EventMessages, TeamBattleIconsReadAtMostTheTable) {
    Payload p = Payload().b(0).b(12);
    for (int i = 0; i < 12; ++i) p.b(i);
    // Twelve icons are announced but there are nine slots, so 12 - 9 = 3 bytes stay unread and
    // nothing is written past the table.
    EXPECT_EQ(sendLeft(51, p), 3) << "nine bytes are read";
    EXPECT_EQ(Interface_Game::arenaIcons[8].frame, 8);
}

TEST_F(EventMessages, TeamBattleQuickChatKeepsTheNewestTwenty) {
    // The phrase number runs from 0 to 8, the valid range, while the names P0 to P24 tell the
    // lines apart.
    for (int i = 0; i < 25; ++i) send(51, Payload().b(2).b(i % 9).b(1).utf("P" + std::to_string(i)));
    ASSERT_EQ(Interface_Game::quickChat.size(), Interface_Game::kQuickChatLimit);
    // New lines go to the front. The last one sent is i = 24, whose phrase is 24 % 9 = 6.
    EXPECT_EQ(Interface_Game::quickChat.front()->text, "P24: " + T::arenaQuickChat[24 % 9]);
    send(51, Payload().b(2).b(9).b(1).utf("X"));
    EXPECT_EQ(Interface_Game::quickChat.front()->text.substr(0, 3), "P24") << "a phrase outside the table adds nothing";
}

TEST_F(EventMessages, TeamBattleSidesCountersAndFlag) {
    auto monster = worldtest::object(30, MainObject::kMonster);
    GameScreen::addObject(monster);
    // Two pairs of object id and side. This test adds object 30 but not 31, so a pair naming an
    // unknown object must not disturb the other.
    send(51, Payload().b(1).b(2).s(30).b(1).s(31).b(2));
    EXPECT_EQ(monster->pkType, 1);
    send(51, Payload().b(3).s(1).s(2).s(3).s(4));
    EXPECT_EQ(Interface_Game::arenaCounters, (std::array<int32_t, 4>{1, 2, 3, 4}));
    send(51, Payload().b(4).b(1));
    EXPECT_EQ(Interface_Game::arenaFlag, 1);
}

TEST_F(EventMessages, LifeAndDeathAreaTintsTheWholeMapOnlyWithoutASize) {
    const struct {
        int w, h;
        // Both sizes must be zero for the whole map to be tinted; a width of 0 with a height of 5
        // still counts as an area.
        bool whole;
    } cases[] = {{0, 0, true}, {0, 5, false}, {40, 30, false}};
    for (const auto& c : cases) {
        send(73, Payload().b(0).s(10).s(20).s(c.w).s(c.h).i(0xFF0000));
        EXPECT_EQ(GameCanvas::gameScreen->darkMap, c.whole) << c.w << "x" << c.h;
        EXPECT_EQ(GameCanvas::gameScreen->recAlphaW, c.w);
        EXPECT_EQ(GameCanvas::gameScreen->recAlphaColour, 0xFF0000);
    }
}

TEST_F(EventMessages, LoginGiftOpensItsGridAndClaimsWithItsSubId) {
    Payload p = Payload().utf("Quà đăng nhập").utf("Nhận");
    // After the gift count, each gift ends with its amount as a short and its state as a byte: 5
    // and 2 for the first, 9 and 1 for the second.
    p.b(2).b(4).utf("Bình máu").s(12).b(1).s(5).b(2).b(7).utf("Đá").s(3).b(0).s(9).b(1);
    send(60, p);
    const auto grid = std::dynamic_pointer_cast<MsgGiftLogin>(GameCanvas::currentDialog.dialog());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->giftCount(), 2);
    EXPECT_EQ(grid->gifts->elementAt(0)->giftState, 2);
    EXPECT_EQ(grid->gifts->elementAt(1)->amount, 9);
    grid->actionCommand->perform();
    EXPECT_EQ(requests(), (std::vector<Sent>{{60, "00"}}));
}

TEST_F(EventMessages, MarksTreesAndBubblesReachTheirObjects) {
    auto other = worldtest::object(2, MainObject::kPlayer);
    GameScreen::addObject(other);
    send(65, Payload().s(2).b(0).b(1).b(2).b(3));
    EXPECT_EQ(other->badgeA, 1);
    EXPECT_EQ(other->badgeB, 2);
    EXPECT_EQ(other->badgeC, 3);
    // The object id and the byte after it are consumed, and the three marks remain.
    EXPECT_EQ(sendLeft(65, Payload().s(9).b(0).b(1).b(2).b(3)), 3) << "no object: its marks are not read";

    // Set before the tree message, because growth is timed from the clock at its arrival.
    GameCanvas::clockMs = 5000;
    auto tree = worldtest::object(40, MainObject::kNpc);
    GameScreen::addObject(tree);
    send(71, Payload().s(40).b(MainObject::kNpc).s(120).b(2));
    EXPECT_EQ(tree->growthSeconds, 120);
    EXPECT_EQ(tree->growthStart, 5000);
    EXPECT_EQ(tree->decoration, 2);

    send(64, Payload().b(2).s(2).s(77).b(4).s(5).s(99).s(1).b(4).s(1));
    ASSERT_TRUE(other->chatBubble);
    // The quantity is the 5 that follows the item's kind byte.
    EXPECT_EQ(other->chatBubble->item->quantity, 5);
}

TEST_F(EventMessages, TheWorldFrameRaisesTheOverHeadGiftsUntilTheyAreGone) {
    ownPlayer();
    auto gifts = std::make_shared<MsgShowGift::Gifts>();
    gifts->addElement(std::make_shared<Item_Drop>(int16_t(0), Item_Drop::kPotion, "Ruby", 0, 0, int16_t(1), int8_t(0)));
    // This second pointer keeps the gifts readable after the game screen has dropped its own.
    auto overHead = std::make_shared<MsgShowGift>();
    overHead->setinfoShow_Gift_OnHead(MsgShowGift::kOverHeadKind, "Trùm", "", gifts, -1);
    GameCanvas::overHeadGift = overHead;
    // The loop includes kRiseTop, so it runs kRiseTop + 1 frames. That takes the gift one step
    // beyond the top, which is when it is removed.
    for (int i = 0; i <= MsgShowGift::kRiseTop; ++i) GameCanvas::gameScreen->update();
    EXPECT_EQ(overHead->riseOffsets[0], MsgShowGift::kRiseTop + 1);
    EXPECT_FALSE(GameCanvas::overHeadGift);
}

// Read whole, then applied: a cut list leaves everything as it was.
TEST_F(EventMessages, CutListsChangeNothing) {
    auto other = worldtest::object(2, MainObject::kPlayer);
    GameScreen::addObject(other);
    send(37, achievements().cut(1));
    EXPECT_FALSE(GameCanvas::overlayDialog);
    send(37, Payload().b(0).utf("t").b(100).utf("a"));
    EXPECT_FALSE(GameCanvas::overlayDialog) << "a count beyond the bytes";
    // Three gifts are announced and one follows.
    send(60, Payload().utf("t").utf("c").b(3).b(4).utf("a").s(1).b(1).s(1).b(0));
    EXPECT_FALSE(GameCanvas::currentDialog);
    send(64, Payload().b(2).s(2).s(77).b(4).s(5).s(2));
    EXPECT_FALSE(other->chatBubble);
    auto monster = worldtest::object(30, MainObject::kMonster);
    GameScreen::addObject(monster);
    // The first pair is complete and names a living object, yet its side stays -1: sides are
    // applied after the whole list has been read, not pair by pair.
    send(51, Payload().b(1).b(2).s(30).b(1).s(3));
    EXPECT_EQ(monster->pkType, -1);
    // The first part claims eight shorts but only one is there.
    send(75, Payload().b(6).b(3).s(2).s(8).s(1));
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

}  // namespace
