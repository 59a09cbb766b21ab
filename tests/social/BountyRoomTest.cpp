// The bounty room: the status text and buttons of each server state, the
// requests of its buttons, a chest's countdown on the canvas clock, taps on
// the chest slots and the slot moves by key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "../messages/PaintedScreen.h"
#include "messages/MessageTestSupport.h"
#include "social/RoomWantedScreen.h"
#include "social/SocialFixture.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using socialtest::tap;
using socialtest::Social;

namespace {

std::shared_ptr<Item> chest(int16_t id, int32_t seconds) {
    auto item = std::make_shared<Item>();
    item->itemId = id;
    item->timeRemain = seconds;
    // A chest of 0 seconds is ready at once and its countdown is never started. For the others the
    // canvas clock must be set before this call, as SetUp does.
    if (seconds > 0) item->countdown.start(seconds);
    return item;
}

class BountyRoom : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        GameCanvas::clockMs = 1'000'000;
        // The chests are static and outlive a test, so they are emptied before and after each one.
        Player::wantedChests.fill(nullptr);
        room = std::make_unique<RoomWantedScreen>();
    }
    void TearDown() override {
        // The room is freed first, while the game state it was opened over still stands.
        room.reset();
        Player::wantedChests.fill(nullptr);
        Social::TearDown();
        worldtest::resetWorld();
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& c : room->commands.list) out.push_back(c->caption);
        return out;
    }
    void tapSlot(size_t slot) {
        // The slot positions are relative to the room's corner. The tap is only recorded here; the
        // room acts on it in updatePointer.
        tap(room->x + RoomWantedScreen::kSlotPositions[slot][0], room->y + RoomWantedScreen::kSlotPositions[slot][1]);
        room->updatePointer();
    }
    std::unique_ptr<RoomWantedScreen> room;
};

// One row of the state table: the states are applied in order on the same room, and only what the
// last one leaves behind is compared.
struct StateCase {
    const char* name;
    std::vector<int8_t> states;
    std::string message;
    std::vector<std::string> captions;
    bool softKeys;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class RoomStates : public BountyRoom, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RoomStates, SetTheirTextAndButtons) {
    const StateCase& c = GetParam();
    // Going through earlier states shows what a state clears and what it keeps. State 7 after 0
    // empties the button list but leaves the text and both soft keys of state 0, while state 2
    // removes the soft keys as well.
    for (int8_t state : c.states) room->setAction(state);
    EXPECT_EQ(room->message, c.message);
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(room->centerCommand != nullptr, c.softKeys);
    EXPECT_EQ(room->keyboardRightCommand != nullptr, c.softKeys);
}

INSTANTIATE_TEST_SUITE_P(
    BountyRoom, RoomStates,
    ::testing::Values(
        StateCase{"Opened", {0}, "Nhấn tìm kiếm khi đã sẵn sàng", {"Tìm kiếm", ""}, true},
        StateCase{"Searching", {0, 1}, "Đang tìm kiếm đối thủ cho bạn", {"Hủy tìm", ""}, true},
        StateCase{"EnteringTheMatch", {0, 1, 2}, "Đang vào trận đấu", {}, false},
        StateCase{"SearchCancelled", {0, 1, 3}, "Nhấn tìm kiếm khi đã sẵn sàng", {"Tìm kiếm", ""}, true},
        StateCase{"UnknownStateEmptiesTheButtonsOnly", {0, 7}, "Nhấn tìm kiếm khi đã sẵn sàng", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BountyRoom, OpensOverTheGameScreen) {
    room->setAction(0);
    EXPECT_EQ(GameCanvas::currentScreen, room.get());
    EXPECT_EQ(room->backScreen, GameCanvas::gameScreen.get());
}

// One dot is added per six frames while searching: none at frame 0, one at 6, two at 12. State 3
// ends the search, so frame 12 then shows the bare text.
TEST_F(BountyRoom, SearchingAddsDotsByTheFrame) {
    room->setAction(1);
    EXPECT_EQ(room->shownMessage(0), room->message);
    EXPECT_EQ(room->shownMessage(6), room->message + ".");
    EXPECT_EQ(room->shownMessage(12), room->message + "..");
    room->setAction(3);
    EXPECT_EQ(room->shownMessage(12), room->message);
}

TEST_F(BountyRoom, ButtonsSendTheirRequests) {
    room->setAction(0);
    // The commands are run directly, without a tap, so both can be tried in state 0 although only
    // the search button is on show there.
    room->searchCommand->perform();
    room->stopCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-85, "01"}, {-85, "03"}}));
}

TEST_F(BountyRoom, CloseAsksToLeaveAndWaits) {
    room->setAction(0);
    tap(room->closeCommand->x, room->closeCommand->y);
    room->updatePointer();
    // The payload is written in hex: ff is the byte of -1, sent under the same command, -85, as
    // search and cancel.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-85, "ff"}})) << "one tap, one request";
    const auto box = std::dynamic_pointer_cast<MsgDialog>(GameCanvas::currentDialog.dialog());
    // The cast gives null if no dialog or one of another type is open, so the check has to stop
    // the test before the box is read.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->textLines, (std::vector<std::string>{"Vui lòng chờ."}));
}

// 119 steps of 1001 ms come to 119.119 s, just short of the two minutes. The further 2000 ms lead
// to 121.119 s, past the end, where the remaining time must stop at 0 and not go negative.
TEST_F(BountyRoom, AChestOfTwoMinutesOpensAfterOneHundredTwentySeconds) {
    Player::wantedChests[1] = chest(77, 120);
    for (int s = 0; s < 119; ++s) {
        GameCanvas::clockMs += 1001;
        room->update();
    }
    EXPECT_GT(Player::wantedChests[1]->timeRemain, 0) << "still counting after 119 s";
    GameCanvas::clockMs += 2000;
    room->update();
    EXPECT_EQ(Player::wantedChests[1]->timeRemain, 0) << "the slot shows \"Mở\"";
    tapSlot(1);
    // The request ends in the chest's id: 4d in hex is 77.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-86, "00004d"}}));
    EXPECT_EQ(room->selectedSlot, 1);
}

TEST_F(BountyRoom, AnEmptySlotSendsNothing) {
    // Slot 0 holds a ready chest, so a tap or an open that acted on the wrong slot would send a
    // request and fail the test.
    Player::wantedChests[0] = chest(5, 0);
    tapSlot(1);
    room->openCommand->perform();
    EXPECT_TRUE(sent().empty());
    // An empty slot can still be selected; it is only the opening that is held back.
    EXPECT_EQ(room->selectedSlot, 1);
}

// A move from one slot by one key; from is -1 when no slot is selected.
struct MoveCase {
    const char* name;
    int32_t from;
    int32_t key;  // canvas hold key: 2 up, 8 down
    int32_t to;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class SlotMoves : public BountyRoom, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SlotMoves, StayWithinTheTwoSlots) {
    const MoveCase& c = GetParam();
    Player::wantedChests[0] = chest(9, 0);
    room->selectedSlot = c.from;
    // The held keys are shared by the whole canvas, so the key is released again right after the
    // update.
    GameCanvas::holdKeys[size_t(c.key)] = true;
    room->updatekey();
    GameCanvas::holdKeys[size_t(c.key)] = false;
    // Moves stop at the ends and do not wrap: up from 0 stays at 0, down from 1 stays at 1. With
    // nothing selected, -1, down leads to slot 0.
    EXPECT_EQ(room->selectedSlot, c.to);
    // Open is offered only on a slot holding a chest.
    EXPECT_EQ(room->leftCommand == room->openCommand, c.to == 0);
}

INSTANTIATE_TEST_SUITE_P(BountyRoom, SlotMoves,
                         ::testing::Values(MoveCase{"UpFromOneSelectsZero", 1, 2, 0},
                                           MoveCase{"DownFromOneStays", 1, 8, 1},
                                           MoveCase{"DownFromZeroSelectsOne", 0, 8, 1},
                                           MoveCase{"UpFromZeroStays", 0, 2, 0},
                                           MoveCase{"DownFromNoneSelectsZero", -1, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BountyRoom, TheOwnPosterHoldsNoPlayer) {
    room->setAction(0);
    msgtest::PaintedScreen screen(240, 220);
    mGraphics g;
    // Painting once before the change gives the room its chance to hold on to the old player.
    room->paint(g);
    // A new login replaces the own player: the old one goes, the room paints
    // the new one.
    std::weak_ptr<Player> old = GameScreen::player;
    auto next = worldtest::ownPlayerAt(2);
    next->name = "Moi";
    // The object list and GameScreen::player both own the old player. Once both let go, the weak
    // pointer expires only if the room kept no shared pointer of its own.
    GameScreen::vecObject.removeAllElements();
    GameScreen::player = next;
    EXPECT_TRUE(old.expired());
    room->paint(g);
    EXPECT_GT(screen.ink(room->x + 22, room->y + 30, 130, 154), 0);
}
TEST_F(BountyRoom, ASmallScreenLeavesOutTheRoomFrameOnly) {
    room->setAction(0);
    msgtest::PaintedScreen screen(240, 220);
    mGraphics g;
    // Without its pieces the frame is a plain box (0x706354 as drawn) from
    // 16 px inside the room.
    constexpr uint32_t kFrameBox = 0xFF6F6253u;
    // The probe lies 2 px inside the frame's left edge, and its 2 × 2 pixels must all have the box
    // colour, hence the count of 4.
    const int32_t frameX = room->x + 18;
    const int32_t frameY = room->y + 100;
    room->paint(g);
    EXPECT_EQ(screen.ink(frameX, frameY, 2, 2, kFrameBox), 4);
    // Without clearing, the frame from the first paint would still be counted after the second.
    screen.clear();
    // The flag is static, so it is set back right after the paint and before the checks.
    GameCanvas::smallScreen = true;
    room->paint(g);
    GameCanvas::smallScreen = false;
    EXPECT_EQ(screen.ink(frameX, frameY, 2, 2, kFrameBox), 0);
    EXPECT_GT(screen.ink(room->x + 26, room->y + RoomWantedScreen::kHeight - 10, 4, 4), 0) << "the bar stays";
}
}  // namespace
