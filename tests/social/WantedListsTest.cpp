// The bounty order lists, posters and the bounty player screen: paging at
// 25 and 0 entries, the requests of the tabs and rows, the poster's
// commands by kind and flags and their requests, and the player screen's
// side frames and steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "messages/MessageTestSupport.h"
#include "social/InfoMemList.h"
#include "social/SocialFixture.h"
#include "social/WantedList.h"
#include "social/WantedPoster.h"
#include "social/WantedScreen.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"

using msgtest::Sent;
using msgtest::sent;
using socialtest::tap;
using socialtest::Social;

namespace {

// The tests build lists, posters and player screens from made-up orders and drive them through
// commandPointer, updatekey and updatePointer, as buttons, keys and taps would. They then check
// public fields, the open dialog or menu, the current screen, or the requests waiting in the send
// queue. Orders get known ids, so an id in a payload tells which entry was chosen. The last list
// and poster live in static instances, which outlast a test and are therefore dropped in the
// fixture's TearDown.
std::shared_ptr<InfoMemList> order(int32_t id) {
    auto row = std::make_shared<InfoMemList>(id);
    row->name = "Lan";
    row->updateChar(1, 2, 3, -1, -1, -1);
    row->preview->name = "Minh" + std::to_string(id);
    row->preview->bounty = 5000;
    return row;
}

// Entry i gets the id 100 + i, so an id gives away its position: 124 is the entry at index 24. A
// count of 0 gives empty rows.
PaintListScreen::Rows orders(int32_t count) {
    PaintListScreen::Rows rows;
    for (int32_t i = 0; i < count; ++i) rows.addElement(order(100 + i));
    return rows;
}

// Gives an empty string when the cast finds no MsgDialog, so a missing dialog fails the text
// comparison instead of crashing. The lines are joined without a blank between them.
std::string dialogText() {
    const auto box = std::dynamic_pointer_cast<MsgDialog>(GameCanvas::currentDialog.dialog());
    if (!box) return "";
    std::string out;
    for (const auto& line : box->textLines) out += line;
    return out;
}

class WantedLists : public Social {
protected:
    // The instances go first, while the canvas and its screens are still there. A list left behind
    // would change later tests, because closing a poster returns to WantedList::instance when
    // there is one.
    void TearDown() override {
        WantedList::instance.reset();
        WantedPoster::instance.reset();
        Social::TearDown();
        worldtest::resetWorld();
    }
};

// --- paging ---

TEST_F(WantedLists, TwentyFiveEntriesMakeThreePagesTheLastWithFive) {
    // Pages hold ten rows, so 25 entries fill 10, 10 and 5. The page field counts from 0 while
    // pageText counts from 1: page 2 reads as 3/3.
    WantedList list(WantedList::kOpenOrders, orders(25));
    EXPECT_EQ(list.pageCount, 3);
    EXPECT_EQ(list.rowsOnPage, 10);
    EXPECT_EQ(list.pageText(), "Trang 1/3");
    list.commandPointer(WantedList::kNextPage, 0);
    list.commandPointer(WantedList::kNextPage, 0);
    EXPECT_EQ(list.rowsOnPage, 5);
    EXPECT_EQ(list.pageText(), "Trang 3/3");
    // entryAt takes a row of the current page: page 2, row 4 is index 2 * 10 + 4 = 24, which has
    // the id 124.
    EXPECT_EQ(list.entryAt(4)->id, 124);
    EXPECT_EQ(list.entryAt(5), nullptr) << "row 5 lies past the last entry";
    // No dialog may be open yet, so the text checked below can only come from the step past the
    // last page.
    EXPECT_FALSE(GameCanvas::currentDialog);
    list.commandPointer(WantedList::kNextPage, 0);
    EXPECT_EQ(list.page, 2) << "no page past the last";
    EXPECT_EQ(dialogText(), "Bạn đang ở trang cuối cùng");
}

TEST_F(WantedLists, NoEntriesMakeOnePageAndNoRowMenu) {
    WantedList list(WantedList::kOpenOrders, orders(0));
    // An empty list still has one page, so its text reads 1/1 and not 1/0.
    EXPECT_EQ(list.pageCount, 1);
    EXPECT_EQ(list.rowsOnPage, 0);
    EXPECT_EQ(list.pageText(), "Trang 1/1");
    list.commandPointer(WantedList::kPrevPage, 0);
    EXPECT_EQ(dialogText(), "Bạn đang ở trang đầu tiên");
    // Selects a row that does not exist. Both the menu and the information command must check for
    // an entry behind the selection and do nothing without one.
    list.selectedRow = 0;
    list.doMenuTouchPlayer();
    EXPECT_FALSE(GameCanvas::menu->showing);
    list.commandPointer(WantedList::kOrderInfo, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WantedLists, KeysKeepTheSelectionOnThePage) {
    WantedList list(WantedList::kOpenOrders, orders(12));
    list.commandPointer(WantedList::kNextPage, 0);
    // Page 2 holds 12 - 10 = 2 rows, so row 1 is its last and key 8 must not move the selection to
    // row 2.
    list.selectedRow = 1;
    GameCanvas::holdKeys[8] = true;
    list.updatekey();
    GameCanvas::holdKeys[8] = false;
    EXPECT_EQ(list.selectedRow, 1) << "page 2 holds two rows";
}

// --- requests ---

struct RequestCase {
    const char* name;
    int8_t kind;
    int32_t command;
    // Empty when the command must send nothing.
    std::vector<Sent> sent;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class ListRequests : public WantedLists, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ListRequests, GoToTheServer) {
    const RequestCase& c = GetParam();
    WantedList list(c.kind, orders(12));
    // Moving to page 2 makes the position matter: row 1 is now entry 1 * 10 + 1 = 11. A request
    // that left out the page would carry id 101 instead of 111.
    list.commandPointer(WantedList::kNextPage, 0);
    list.selectedRow = 1;
    list.commandPointer(c.command, 0);
    EXPECT_EQ(sent(), c.sent);
}

// Payloads are bytes in hex. The tab requests carry ffff, which is -1 in two bytes, where the
// information requests carry the order's id, so the selected row does not affect them. The first
// byte of an information request depends on the list's kind: 01 for kind 0 and 05 for kind 3,
// while kind 4 sends nothing.
INSTANTIATE_TEST_SUITE_P(
    WantedLists, ListRequests,
    ::testing::Values(RequestCase{"OpenOrdersTab", 0, WantedList::kOpenTab, {{-89, "00ffff"}}},
                      RequestCase{"PostedOrdersTab", 0, WantedList::kPostedTab, {{-89, "03ffff"}}},
                      RequestCase{"AcceptedOrderTab", 3, WantedList::kAcceptedTab, {{-89, "04ffff00"}}},
                      // Entry 11 of 12: row 1 of page 2, id 111 (0x6f).
                      RequestCase{"InfoOnAnOpenOrder", 0, WantedList::kOrderInfo, {{-89, "01006f00"}}},
                      RequestCase{"InfoOnAPostedOrder", 3, WantedList::kOrderInfo, {{-89, "05006f00"}}},
                      RequestCase{"InfoOnAnotherKind", 4, WantedList::kOrderInfo, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WantedLists, ATapOnARowOpensItsInformationMenu) {
    WantedList list(WantedList::kOpenOrders, orders(3));
    list.Show(GameCanvas::gameScreen.get());
    // The rows start 25 below the list's top. One row step more, plus 5, lands inside the second
    // row, which is row 1.
    tap(list.x + list.width / 2, list.y + 25 + WantedList::kRowStep + 5);
    list.updatePointer();
    EXPECT_EQ(list.selectedRow, 1);
    ASSERT_TRUE(GameCanvas::menu->showing);
    // ASSERT stops the test here, before elementAt(0) is used on a menu without items.
    ASSERT_EQ(GameCanvas::menu->items->size(), 1);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->caption, "Thông tin");
}

// --- posters ---

struct PosterCase {
    const char* name;
    int8_t kind;
    int8_t flagA;
    int8_t flagB;
    std::vector<std::string> captions;
};

void PrintTo(const PosterCase& c, std::ostream* os) { *os << c.name; }

class PosterCommands : public WantedLists, public ::testing::WithParamInterface<PosterCase> {};

TEST_P(PosterCommands, FollowKindAndFlags) {
    const PosterCase& c = GetParam();
    auto entry = order(7);
    // The flags must be set before the poster is made: the test reads the commands straight after
    // the constructor, with no call between that could rebuild them.
    entry->wantedFlagA = c.flagA;
    entry->wantedFlagB = c.flagB;
    WantedPoster poster(c.kind, entry);
    std::vector<std::string> captions;
    for (const auto& command : poster.commands.list) captions.push_back(command->caption);
    EXPECT_EQ(captions, c.captions);
}

// Kind 4 goes by the first flag: 0 cancels, 1 claims the reward, 2 leaves only the close button.
// Kind 5 needs both: 0 and 1 cancel, 1 and 1 delete, 1 and 0 leave only close. The close button
// comes last in every case.
INSTANTIATE_TEST_SUITE_P(
    WantedLists, PosterCommands,
    ::testing::Values(PosterCase{"OpenOrderAccepts", 1, 0, 0, {"Nhận", "Đóng"}},
                      PosterCase{"AcceptedOrderCancels", 4, 0, 0, {"Hủy", "Đóng"}},
                      PosterCase{"AcceptedAndDoneClaims", 4, 1, 0, {"Nhận thưởng", "Đóng"}},
                      PosterCase{"AcceptedWithFlagTwoOnlyCloses", 4, 2, 0, {"Đóng"}},
                      PosterCase{"PostedOrderCancels", 5, 0, 1, {"Hủy", "Đóng"}},
                      PosterCase{"PostedAndFinishedDeletes", 5, 1, 1, {"Xóa", "Đóng"}},
                      PosterCase{"PostedNotFinishedOnlyCloses", 5, 1, 0, {"Đóng"}},
                      PosterCase{"OtherKindOnlyCloses", 2, 0, 0, {"Đóng"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PosterActionCase {
    const char* name;
    int8_t kind;
    int32_t command;
    std::string payload;
    // False when the poster must stay the current screen after its request.
    bool backToTheGame;
};

void PrintTo(const PosterActionCase& c, std::ostream* os) { *os << c.name; }

class PosterActions : public WantedLists, public ::testing::WithParamInterface<PosterActionCase> {};

TEST_P(PosterActions, SendAndLeave) {
    const PosterActionCase& c = GetParam();
    auto poster = std::make_shared<WantedPoster>(c.kind, order(7));
    // Makes the poster the current screen first; otherwise the game screen would be current from
    // the start and the check below could not tell leaving from staying. No list instance exists
    // here, so leaving leads to the game.
    poster->Show(GameCanvas::gameScreen.get());
    poster->commandPointer(c.command, 0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-89, c.payload}}));
    EXPECT_EQ(GameCanvas::currentScreen == GameCanvas::gameScreen.get(), c.backToTheGame);
}

// After the first byte comes the order's id in two bytes, 0007. Cancel, reward and delete begin
// with the poster's kind and end with an action byte, 01, 02 or 03; accept sends 02 and the id
// with no action byte.
INSTANTIATE_TEST_SUITE_P(
    WantedLists, PosterActions,
    ::testing::Values(PosterActionCase{"Accept", 1, WantedPoster::kAccept, "020007", true},
                      PosterActionCase{"Cancel", 4, WantedPoster::kCancel, "04000701", true},
                      PosterActionCase{"Reward", 4, WantedPoster::kReward, "04000702", true},
                      PosterActionCase{"DeleteStays", 5, WantedPoster::kDelete, "05000703", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WantedLists, ClosingAPosterWithoutAListShowsTheGame) {
    auto poster = std::make_shared<WantedPoster>(1, order(7));
    poster->Show(GameCanvas::gameScreen.get());
    poster->commandPointer(WantedPoster::kClose, 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(WantedLists, ClosingAPosterShowsTheLastListAgain) {
    // This list is never shown by the test, so the back screen checked at the end must have been
    // set by closing the poster. From the list the player can then still return to the game.
    WantedList::instance = std::make_shared<WantedList>(WantedList::kOpenOrders, orders(3));
    auto poster = std::make_shared<WantedPoster>(1, order(7));
    poster->Show(GameCanvas::gameScreen.get());
    poster->commandPointer(WantedPoster::kClose, 0);
    EXPECT_EQ(GameCanvas::currentScreen, WantedList::instance.get());
    EXPECT_EQ(WantedList::instance->backScreen, GameCanvas::gameScreen.get());
}

// --- the bounty player screen ---

struct VariantCase {
    const char* name;
    int32_t entries;
    int32_t current;
    int32_t variant;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class PlayerScreenSides : public WantedLists, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PlayerScreenSides, FollowThePosition) {
    const VariantCase& c = GetParam();
    WantedScreen screen(orders(c.entries));
    // Set directly, without steps, because sideVariant works from the position and the number of
    // entries.
    screen.current = c.current;
    EXPECT_EQ(screen.sideVariant(), c.variant);
}

// A single entry is first and last at once, so it gets no sides; this case must win over the first
// and last ones.
INSTANTIATE_TEST_SUITE_P(WantedLists, PlayerScreenSides,
                         ::testing::Values(VariantCase{"OneEntryHasNoSides", 1, 0, WantedScreen::kSideNone},
                                           VariantCase{"FirstOfThree", 3, 0, WantedScreen::kSideFirst},
                                           VariantCase{"MiddleOfThree", 3, 1, WantedScreen::kSideBoth},
                                           VariantCase{"LastOfThree", 3, 2, WantedScreen::kSideLast}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move key held for one frame of the screen's key handling.
void press(WantedScreen& screen, int32_t key) {
    // The key is released again after the one call, so each press stands for one step and a later
    // call does not see the old key.
    GameCanvas::holdKeys[size_t(key)] = true;
    screen.updatekey();
    GameCanvas::holdKeys[size_t(key)] = false;
}

void tapHalf(WantedScreen& screen, bool right) {
    // On the fixture's canvas, 240 wide, x 200 lies in the right half and x 20 in the left.
    tap(right ? 200 : 20, 60);
    screen.updatePointer();
}

constexpr int32_t kLeftKey = 4;
constexpr int32_t kRightKey = 6;

TEST_F(WantedLists, ThePlayerScreenStepsByKeysAndHalfScreenTaps) {
    WantedScreen screen(orders(3));
    press(screen, kRightKey);
    EXPECT_EQ(screen.current, 1);
    tapHalf(screen, true);
    EXPECT_EQ(screen.current, 2);
    // The screen clears the tap once it has used it, so the same tap cannot cause a second action.
    EXPECT_FALSE(GameCanvas::pointerTap) << "the tap is taken";
    tapHalf(screen, true);
    EXPECT_EQ(screen.current, 2) << "no step past the last";
    tapHalf(screen, false);
    EXPECT_EQ(screen.current, 1);
    press(screen, kLeftKey);
    // The first press goes from 1 to 0; this one must stop there and not reach -1.
    press(screen, kLeftKey);
    EXPECT_EQ(screen.current, 0) << "no step before the first";
}

TEST_F(WantedLists, OneEntryIgnoresLeftAndRight) {
    WantedScreen screen(orders(1));
    press(screen, kRightKey);
    tapHalf(screen, true);
    EXPECT_EQ(screen.current, 0);
}

TEST_F(WantedLists, WithoutEntriesNoPosterIsDrawnAndKeysDoNothing) {
    // The position stays 0 although there is no entry 0, so both stepping and painting have to
    // cope with empty rows.
    WantedScreen screen(orders(0));
    press(screen, kRightKey);
    tapHalf(screen, true);
    EXPECT_EQ(screen.current, 0);
    msgtest::PaintedScreen painted(240, 220);
    mGraphics g;
    screen.paint(g);
    // An ink count of 0 over the 130 by 154 area at the screen's corner means that no poster was
    // painted there.
    EXPECT_EQ(painted.ink(screen.x, screen.y, 130, 154), 0);
}
}  // namespace
