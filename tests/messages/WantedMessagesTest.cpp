// The bounty messages from built payloads through the dispatcher: the own
// bounty and the duel room's states and search cooldown (-85), the bounty
// chests (-86), the order lists and posters (-89), and damaged payloads
// that change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "items/Item.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "social/InfoMemList.h"
#include "social/RoomWantedScreen.h"
#include "social/SocialFixture.h"
#include "social/WantedList.h"
#include "social/WantedPoster.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

using msgtest::Bytes;
using msgtest::Payload;
using socialtest::Social;

namespace {

// Fixture for the bounty messages. A test builds a payload, passes it to handle() and then reads
// the static screen slots, so those slots must be empty before each test.
class WantedMessages : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        // The dispatcher reaches the handler through this raw pointer to a fixture member, so
        // TearDown sets it back to null before the fixture goes away.
        GameCanvas::readMessenge = &handler;
        // A fixed clock keeps the countdown checks independent of the time of the run.
        GameCanvas::clockMs = 1'000'000;
        clearSlots();
    }
    void TearDown() override {
        clearSlots();
        GameCanvas::readMessenge = nullptr;
        Social::TearDown();
        worldtest::resetWorld();
    }
    // These slots are statics that outlive a test. SetUp and TearDown both clear them, so neither
    // an earlier suite nor a later one meets leftover screens or chests.
    static void clearSlots() {
        RoomWantedScreen::instance.reset();
        WantedList::instance.reset();
        WantedPoster::instance.reset();
        Player::wantedChests.fill(nullptr);
    }
    // Runs the message to its end before returning, so a test can check the results on the next
    // line.
    static void handle(int command, const Bytes& payload) {
        auto m = msgtest::received(static_cast<int8_t>(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // Layout of a put chest: action 0, slot, item id 77, icon 12, a byte 3, name, full duration of
    // 120 minutes, minutes left, ruby price 50. Action 1 with a slot takes the chest away instead.
    static Payload chest(int slot, int minutesLeft) {
        return Payload().b(0).b(slot).s(77).s(12).b(3).utf("Rương").s(120).s(minutesLeft).s(50);
    }
    // Appends the part that the order rows have in common and returns the same payload, so the
    // caller can add the tail of its list: one status byte for list 0, or a receiver text and two
    // flags for list 3. The 40 comes back as the preview's level.
    static Payload& warrant(Payload& p, int id, const std::string& poster, int bounty, const std::string& wanted) {
        return p.s(id).utf(poster).i(bounty).utf(wanted).s(40).s(1).s(2).s(3);
    }
    // A poster of view `action` with `parts` part ids.
    static Payload poster(int action, int parts) {
        Payload p;
        p.b(action).s(9).utf("Minh").i(30000).s(55).s(4).s(5).b(parts);
        // Part ids are 10 plus their position, so a value found in the preview tells which
        // position it was read from.
        for (int i = 0; i < parts; ++i) p.s(10 + i);
        // View 4 ends with one flag byte and view 5 with two; they come back as wantedFlagA and
        // wantedFlagB.
        if (action == 4 || action == 5) p.b(1);
        if (action == 5) p.b(1);
        return p;
    }
    ReadMessenge handler;
};

// --- -85 ---

TEST_F(WantedMessages, TheOwnBountyLeavesTheRoomAlone) {
    handle(-85, Payload().b(4).i(123456));
    EXPECT_EQ(GameScreen::player->bounty, 123456);
    EXPECT_FALSE(RoomWantedScreen::instance);
}

TEST_F(WantedMessages, ACooldownOfZeroOnlyMakesTheRoom) {
    handle(-85, Payload().b(5).i(0));
    ASSERT_TRUE(RoomWantedScreen::instance);
    EXPECT_EQ(RoomWantedScreen::instance->searchCommand->countdown.secondsLeft, 0);
    // Action 5 may create the room in the background, but it must not take the player away from
    // the current screen.
    EXPECT_NE(GameCanvas::currentScreen, RoomWantedScreen::instance.get());
    // A negative cooldown is held at 0 rather than stored as -3.
    handle(-85, Payload().b(5).i(-3));
    EXPECT_EQ(RoomWantedScreen::instance->searchCommand->countdown.secondsLeft, 0);
}

TEST_F(WantedMessages, ACooldownCountsOnTheSearchButton) {
    handle(-85, Payload().b(5).i(30));
    EXPECT_EQ(RoomWantedScreen::instance->searchCommand->countdown.secondsLeft, 30);
}

TEST_F(WantedMessages, OtherActionsDriveTheRoom) {
    handle(-85, Payload().b(0));
    ASSERT_TRUE(RoomWantedScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, RoomWantedScreen::instance.get());
    // Action 1 works on the room that action 0 has just created and shown.
    handle(-85, Payload().b(1));
    EXPECT_EQ(RoomWantedScreen::instance->roomState, 1);
    EXPECT_EQ(RoomWantedScreen::instance->message, "Đang tìm kiếm đối thủ cho bạn");
}

// --- -86 ---

TEST_F(WantedMessages, AChestArrivesWithItsMinutesInSeconds) {
    handle(-86, chest(1, 2));
    const auto& put = Player::wantedChests[1];
    ASSERT_TRUE(put);
    EXPECT_EQ(put->itemId, 77);
    EXPECT_EQ(put->iconId, 12);
    EXPECT_EQ(put->name, "Rương");
    EXPECT_EQ(put->durationMinutes, 120);
    EXPECT_EQ(put->priceRuby, 50);
    // 2 minutes times 60. That it equals durationMinutes above is chance: that one is the fixed
    // 120 minutes of the payload.
    EXPECT_EQ(put->timeRemain, 120);
    EXPECT_EQ(put->countdown.secondsLeft, 120);
}

TEST_F(WantedMessages, AChestWithNoTimeLeftHasNoCountdown) {
    handle(-86, chest(0, 0));
    ASSERT_TRUE(Player::wantedChests[0]);
    EXPECT_EQ(Player::wantedChests[0]->timeRemain, 0);
    EXPECT_EQ(Player::wantedChests[0]->countdown.secondsLeft, 0);
}

TEST_F(WantedMessages, ATakenChestEmptiesItsSlot) {
    handle(-86, chest(0, 5));
    // Action 1 carries just the slot; no chest data follows.
    handle(-86, Payload().b(1).b(0));
    EXPECT_FALSE(Player::wantedChests[0]);
}

TEST_F(WantedMessages, ABadChestChangesNothing) {
    handle(-86, chest(1, 5));
    // Slots 2 and -1 are refused for putting, and slot 2 for taking as well.
    handle(-86, chest(2, 5));
    handle(-86, chest(-1, 5));
    handle(-86, Payload().b(1).b(2));
    // The shortened message names the free slot 0, which must stay empty: a chest is not stored
    // before its whole payload has been read.
    handle(-86, Bytes(chest(0, 5).cut(1)));
    EXPECT_FALSE(Player::wantedChests[0]);
    ASSERT_TRUE(Player::wantedChests[1]);
    // 5 minutes times 60: the one good chest survived the four bad messages that followed it.
    EXPECT_EQ(Player::wantedChests[1]->timeRemain, 300);
}

// --- -89 ---

TEST_F(WantedMessages, AnOrderListOpensOverTheGame) {
    Payload p;
    p.b(0).s(12);
    // Ids run from 100 to 111 and bounties from 5000 to 5011, and the status alternates 0, 1. The
    // row posted by "Ta" is the one expected to come back as the player's own.
    for (int i = 0; i < 12; ++i) warrant(p, 100 + i, i == 0 ? "Ta" : "Lan", 5000 + i, "Minh").b(i % 2);
    handle(-89, p);
    const auto& list = WantedList::instance;
    ASSERT_TRUE(list);
    EXPECT_EQ(GameCanvas::currentScreen, list.get());
    EXPECT_EQ(list->backScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(list->type, WantedList::kOpenOrders);
    EXPECT_EQ(list->title, "Danh Sách Lệnh Truy Nã");
    ASSERT_EQ(list->rows.size(), 12);
    const auto first = list->rows.elementAt(0);
    EXPECT_EQ(first->id, 100);
    EXPECT_TRUE(first->isMe);
    // The preview shows the wanted character, not the poster "Ta".
    EXPECT_EQ(first->preview->name, "Minh");
    EXPECT_EQ(first->preview->bounty, 5000);
    EXPECT_EQ(first->preview->level, 40);
    EXPECT_EQ(list->rows.elementAt(1)->status, 1);
    EXPECT_EQ(list->pageCount, 2);
}

TEST_F(WantedMessages, APostedListCarriesReceiverAndFlags) {
    Payload p;
    p.b(3).s(1);
    warrant(p, 8, "Ta", 900, "Minh").utf("Hoa").b(1).b(0);
    handle(-89, p);
    const auto& list = WantedList::instance;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title, "Lệnh Truy Nã Đã Phát");
    const auto row = list->rows.elementAt(0);
    // For posted orders this text is the receiver that follows the common part of the row.
    EXPECT_EQ(row->wantedText, "Hoa");
    EXPECT_EQ(row->wantedFlagA, 1);
    EXPECT_EQ(row->wantedFlagB, 0);
}

TEST_F(WantedMessages, ACountPastTheBytesOpensNothing) {
    Payload p;
    // The count claims 30000 rows while the bytes hold one. The list is dropped as a whole, not
    // shown with the single row that could be read.
    p.b(0).s(30000);
    warrant(p, 1, "Lan", 1, "Minh").b(0);
    handle(-89, p);
    EXPECT_FALSE(WantedList::instance);
}

TEST_F(WantedMessages, APosterWithSixPartsShows) {
    handle(-89, poster(4, 6));
    const auto& shown = WantedPoster::instance;
    ASSERT_TRUE(shown);
    EXPECT_EQ(GameCanvas::currentScreen, shown.get());
    EXPECT_EQ(shown->type, 4);
    const auto& entry = *shown->entry;
    EXPECT_EQ(entry.id, 9);
    EXPECT_EQ(entry.wantedFlagA, 1);
    EXPECT_EQ(entry.preview->name, "Minh");
    EXPECT_EQ(entry.preview->bounty, 30000);
    // The parts are not in display order: position 0 is the weapon (10), 1 the face (11), 3 the
    // body (13) and 5 the leg (15).
    EXPECT_EQ(entry.preview->facePart, 11);
    EXPECT_EQ(entry.preview->body, 13);
    EXPECT_EQ(entry.preview->leg, 15);
    EXPECT_EQ(entry.preview->weapon, 10);
    EXPECT_EQ(shown->commands.elementAt(0)->caption, "Nhận thưởng");
}

TEST_F(WantedMessages, APosterWithFivePartsShowsNothing) {
    // One id short of the six that the poster above gets by with; no poster is made and the game
    // screen stays.
    handle(-89, poster(4, 5));
    EXPECT_FALSE(WantedPoster::instance);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(WantedMessages, APostedPosterReadsBothFlags) {
    // Eight ids are more than the preview needs, yet the last two must still be read past. The
    // flags stand behind them and would otherwise be taken from the bytes of id 16.
    handle(-89, poster(5, 8));
    ASSERT_TRUE(WantedPoster::instance);
    EXPECT_EQ(WantedPoster::instance->entry->wantedFlagB, 1);
    EXPECT_EQ(WantedPoster::instance->commands.elementAt(0)->caption, "Xóa");
}

TEST_F(WantedMessages, ActionTwoOpensNoList) {
    handle(-89, Payload().b(2).s(0));
    EXPECT_FALSE(WantedList::instance);
    EXPECT_FALSE(WantedPoster::instance);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(WantedMessages, ANewListReplacesTheOneOnShow) {
    Payload p;
    p.b(0).s(1);
    warrant(p, 1, "Lan", 1, "Minh").b(0);
    handle(-89, p);
    // A weak pointer, so that the test itself does not keep the old list alive and the expired()
    // check below means something.
    std::weak_ptr<WantedList> first = WantedList::instance;
    GameCanvas::menu->showing = true;
    handle(-89, p);
    EXPECT_NE(WantedList::instance, first.lock());
    EXPECT_FALSE(first.expired()) << "kept for commands still held";
    EXPECT_FALSE(GameCanvas::menu->showing) << "its menu closes";
    EXPECT_EQ(GameCanvas::currentScreen, WantedList::instance.get());
}

// --- a new login ---

TEST_F(WantedMessages, ANewLoginEmptiesTheChestSlots) {
    handle(-86, chest(0, 5));
    // The reset is called directly, without a message, and has to clear the static chest slots
    // left by the previous character.
    ReadMessenge::resetPlayer();
    EXPECT_FALSE(Player::wantedChests[0]);
}
}  // namespace
