// The friend, black, party, server player and dungeon lists: which row
// opens which menu (by list type, own row, leadership and online state),
// the requests their commands send down to the bytes, the crew-fight
// line-up's positions and send order, the rank cell, the party rows' texts
// and vitals, the black list's spinner until the new list arrives, and the
// chat windows opened from the lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "hud/Interface_Game.h"
#include "items/MainInfoItem.h"
#include "messages/ReadMessenge.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/PaintedScreen.h"
#include "platform/mGraphics.h"
#include "social/BlackList.h"
#include "social/FriendList.h"
#include "social/ListDungeon.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/SocialRows.h"
#include "ui/iCommand.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using socialtest::Social;

namespace {

using Row = std::shared_ptr<InfoMemList>;
using Rows = PaintListScreen::Rows;

// Makes a row with the fields the cases need and leaves the rest at their defaults;
// PartyLevelTexts relies on the untouched level. Status 1 is online and 0 offline, and order is
// the line-up position counted from 0.
Row person(int32_t id, const std::string& name, int8_t status = 1, int32_t order = 0) {
    auto row = std::make_shared<InfoMemList>(id);
    row->name = name;
    row->status = status;
    row->order = order;
    // The name "Ta" alone marks the own row. The id plays no part, so a case that needs an own row
    // has to use that name.
    row->isMe = name == "Ta";
    return row;
}

// The rows are shared pointers, so a case that keeps its own copy of one sees what the list later
// writes into it.
Rows rowsOf(std::vector<Row> list) {
    Rows rows;
    for (auto& row : list) rows.addElement(std::move(row));
    return rows;
}

// Lists made by a case stay alive while the case looks at them.
std::vector<std::shared_ptr<PaintListScreen>> kept;

// Gives the captions of the menu on show, in order. The result is empty when there is no menu,
// when it is hidden and when it has no entries, so an expected {} covers all three.
std::vector<std::string> menu() {
    std::vector<std::string> out;
    const Menu* shown = GameCanvas::menu.get();
    if (!shown || !shown->showing) return out;
    for (const auto& row : shown->items->list) out.push_back(row->caption);
    return out;
}

// Stands for a tap by setting the selected row directly. The menu is hidden first; otherwise a row
// that opens nothing would leave the captions of an earlier menu to be read by menu().
void tapRow(PaintListScreen& list, int32_t row) {
    GameCanvas::menu->showing = false;
    list.selectedRow = row;
    list.doMenuTouchPlayer();
}

// Opens the list's own menu instead of the row's. Row -1 stands for no selection.
void keyMenu(PaintListScreen& list, int32_t row) {
    GameCanvas::menu->showing = false;
    list.selectedRow = row;
    list.doMenu();
}

// Makes a server list and shows it over the game screen. The reference stays valid after the
// return because `kept` holds an owner; growing that vector moves the pointers, not the lists.
PlayerListServer& server(int8_t type, std::vector<Row> rows, int8_t page = 0) {
    auto list = std::make_shared<PlayerListServer>(type, rowsOf(std::move(rows)), "Top", page);
    list->Show(GameCanvas::gameScreen.get());
    kept.push_back(list);
    return *list;
}

// The black list counterpart of server(), kept alive in the same way.
BlackList& black(std::vector<Row> rows) {
    auto list = std::make_shared<BlackList>(BlackList::kListType, rowsOf(std::move(rows)), "Đen", 0);
    list->Show(GameCanvas::gameScreen.get());
    kept.push_back(list);
    return *list;
}

// Changes the row it is given and hands the same one back, so it can wrap person() inside a list.
Row leader(Row row) {
    row->leader = 1;
    return row;
}

using PlayerLists = Social;

// --- menus ---

struct MenuCase {
    // Also used as the test's name, so it must be unique in the table and made of letters, digits
    // or underscores.
    const char* name;
    // A function instead of ready-made lists: the table is built when the tests are registered,
    // before a fixture is set up, while this runs inside the test body.
    std::function<void()> open;
    // The captions expected in exactly this order; empty where no menu may open.
    std::vector<std::string> entries;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class RowMenus : public Social, public ::testing::WithParamInterface<MenuCase> {};

// The whole list is compared, so a missing, extra or misplaced entry fails the case.
TEST_P(RowMenus, OfferTheseEntries) {
    GetParam().open();
    EXPECT_EQ(menu(), GetParam().entries);
}

// One row for each rule that decides a menu. For server lists the type matters: an offline row of
// type 4 opens nothing, while one of type 2 still offers an entry. Type 15 is the line-up, whose
// own row offers one position per row, so two rows give two entries. The key menu pages through
// type 4, arranges type 15 and is empty for type 3.
INSTANTIATE_TEST_SUITE_P(
    PlayerLists, RowMenus,
    ::testing::Values(
        MenuCase{"FriendRow",
                 [] {
                     // Row 1 is the other player. The next case taps row 0 of the same list, the
                     // own row, and expects no menu.
                     Player::vecFriend = rowsOf({person(1, "Ta"), person(7, "Lan")});
                     tapRow(FriendList::gI(), 1);
                 },
                 {"Thông tin", "Chat", "Xóa bạn", "Dịch chuyển"}},
        MenuCase{"OwnFriendRow",
                 [] {
                     Player::vecFriend = rowsOf({person(1, "Ta"), person(7, "Lan")});
                     tapRow(FriendList::gI(), 0);
                 },
                 {}},
        MenuCase{"FriendKeyMenuWithoutARow",
                 [] { keyMenu(FriendList::gI(), -1); },
                 {"Cập nhật"}},
        MenuCase{"FriendKeyMenu",
                 [] {
                     // With a row selected, the key menu is the row's menu with the refresh entry
                     // added at the end. Without one, only the refresh entry is left, as in the
                     // case before.
                     Player::vecFriend = rowsOf({person(7, "Lan")});
                     keyMenu(FriendList::gI(), 0);
                 },
                 {"Thông tin", "Chat", "Xóa bạn", "Dịch chuyển", "Cập nhật"}},
        MenuCase{"BlackRow",
                 [] {
                     tapRow(black({person(8, "Xấu")}), 0);
                 },
                 {"Thông tin", "Dịch chuyển"}},
        MenuCase{"OwnBlackRow",
                 [] {
                     tapRow(black({person(1, "Ta")}), 0);
                 },
                 {}},
        MenuCase{"BlackKeyMenu",
                 [] {
                     // Unlike the friend list, the black list's key menu does not repeat the row's
                     // entries, even with a row selected.
                     keyMenu(black({person(8, "Xấu")}), 0);
                 },
                 {"Cập nhật"}},
        MenuCase{"PartyRowLedByAnother",
                 [] {
                     // Another player leads here, so the last entry of the next case is absent.
                     // The two cases differ in who carries the leader mark.
                     Player::vecPartyMember = rowsOf({leader(person(7, "Lan")), person(1, "Ta")});
                     tapRow(PartyScreen::gI(), 0);
                 },
                 {"Thông tin", "Chat", "Kết bạn"}},
        MenuCase{"PartyRowLedByTheOwnPlayer",
                 [] {
                     Player::vecPartyMember = rowsOf({leader(person(1, "Ta")), person(7, "Lan")});
                     tapRow(PartyScreen::gI(), 1);
                 },
                 {"Thông tin", "Chat", "Kết bạn", "Kick khỏi nhóm"}},
        MenuCase{"PartyWithoutTheOwnRecord",
                 [] {
                     // No row is named "Ta", so the party holds no own record. The expected menu
                     // is the same as for a leading own player.
                     Player::vecPartyMember = rowsOf({leader(person(7, "Lan")), person(8, "Minh")});
                     tapRow(PartyScreen::gI(), 1);
                 },
                 {"Thông tin", "Chat", "Kết bạn", "Kick khỏi nhóm"}},
        MenuCase{"OwnPartyRow",
                 [] {
                     // The own row opens nothing even when the own player leads the party.
                     Player::vecPartyMember = rowsOf({leader(person(1, "Ta")), person(7, "Lan")});
                     tapRow(PartyScreen::gI(), 0);
                 },
                 {}},
        MenuCase{"PartyKeyMenuOfAMember",
                 [] {
                     Player::vecPartyMember = rowsOf({leader(person(7, "Lan")), person(1, "Ta")});
                     keyMenu(PartyScreen::gI(), 1);
                 },
                 {"Rời Nhóm", "Trò chuyện Nhóm", "Điểm nội tại nhóm"}},
        MenuCase{"PartyKeyMenuOfTheLeader",
                 [] {
                     // Row 1 is selected here as in the case before, but the own player now leads,
                     // and that adds the last entry. The menu follows the own role, not the role
                     // of the selected row, which here is a plain member.
                     Player::vecPartyMember = rowsOf({leader(person(1, "Ta")), person(7, "Lan")});
                     keyMenu(PartyScreen::gI(), 1);
                 },
                 {"Rời Nhóm", "Trò chuyện Nhóm", "Điểm nội tại nhóm", "Hủy Nhóm"}},
        MenuCase{"ServerRowOnline",
                 [] { tapRow(server(4, {person(7, "Lan", 1)}), 0); },
                 {"Thông tin"}},
        MenuCase{"ServerRowOffline",
                 [] { tapRow(server(4, {person(7, "Lan", 0)}), 0); },
                 {}},
        MenuCase{"ServerRowOfflineOfTypeTwo",
                 [] { tapRow(server(2, {person(7, "Lan", 0)}), 0); },
                 {"Dịch chuyển"}},
        MenuCase{"OwnServerRow",
                 [] { tapRow(server(4, {person(1, "Ta", 1)}), 0); },
                 {}},
        MenuCase{"OwnLineUpRowPicksAPosition",
                 [] { tapRow(server(15, {person(1, "Ta", 1, 0), person(7, "Lan", 1, 1)}), 0); },
                 {"Vị trí 1", "Vị trí 2"}},
        MenuCase{"PagedKeyMenu",
                 [] { keyMenu(server(4, {person(7, "Lan")}), 0); },
                 {"Trang sau", "Trang trước"}},
        MenuCase{"LineUpKeyMenu",
                 [] { keyMenu(server(15, {person(7, "Lan")}), 0); },
                 {"Sắp xếp"}},
        MenuCase{"UnpagedKeyMenuIsEmpty",
                 [] { keyMenu(server(3, {person(7, "Lan")}), 0); },
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });


// --- requests ---

struct RequestCase {
    // Becomes the test's name, under the same limits as in MenuCase.
    const char* name;
    std::function<void()> act;
    // What must have gone out, in order, each as the command and its payload in hexadecimal. Empty
    // means that nothing may be sent.
    std::vector<Sent> requests;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

// A fixture of its own, because a parameterized fixture is tied to one parameter type.
class Requests : public Social, public ::testing::WithParamInterface<RequestCase> {};

// Compares everything the action sent, so a stray request fails the case as much as a wrong byte
// does.
TEST_P(Requests, GoOutAsTheServerReadsThem) {
    GetParam().act();
    EXPECT_EQ(sent(), GetParam().requests);
}

// Performs a command by its id without going through the menu. Commands that act on a row need a
// tapRow() before this, as they work on the row the menu was opened for.
void perform(PaintListScreen& list, int32_t id) { list.commandPointer(id, 0); }

// The payloads can be read byte by byte. The next page of list type 4 from page 1 is 03 04 02:
// action, type, page. The previous page from page 0 is -1, which goes out as the byte ff without
// being held at 0. Ids take two bytes in party and dungeon requests and four when a friend is
// removed.
INSTANTIATE_TEST_SUITE_P(
    PlayerLists, Requests,
    ::testing::Values(
        RequestCase{"RemoveTheFriendOfTheMenu",
                    [] {
                        // An id above 65535 shows that all four bytes go out: 70000 is 0x00011170,
                        // so the payload is 01 followed by 00011170.
                        Player::vecFriend = rowsOf({person(70000, "Lan")});
                        tapRow(FriendList::gI(), 0);
                        perform(FriendList::gI(), FriendList::kRemoveFriend);
                    },
                    {{-29, "0100011170"}}},
        RequestCase{"RemoveWithoutARowSendsNothing",
                    [] { perform(FriendList::gI(), FriendList::kRemoveFriend); },
                    {}},
        RequestCase{"RemoveAFriendTheServerTookAwaySendsNothing",
                    [] {
                        // The row leaves the list between the opening of its menu and the command,
                        // as when the server sends a shorter list in the meantime. The command
                        // must notice that the row is gone.
                        Player::vecFriend = rowsOf({person(7, "Lan")});
                        tapRow(FriendList::gI(), 0);
                        Player::vecFriend.removeAllElements();
                        perform(FriendList::gI(), FriendList::kRemoveFriend);
                    },
                    {}},
        RequestCase{"RefreshTheFriends", [] { perform(FriendList::gI(), FriendList::kRefresh); },
                    {{-29, "0200000000"}}},
        RequestCase{"RefreshTheBlackList", [] { perform(black({}), BlackList::kRefresh); }, {{-30, "020200"}}},
        RequestCase{"Kick",
                    [] {
                        // 300 is 0x012c, so the kick is action 02 with 012c. Leaving uses the same
                        // action, with 0001 as the id.
                        Player::vecPartyMember = rowsOf({leader(person(1, "Ta")), person(300, "Lan")});
                        tapRow(PartyScreen::gI(), 1);
                        perform(PartyScreen::gI(), PartyScreen::kKick);
                    },
                    {{-25, "02012c"}}},
        RequestCase{"Leave", [] { perform(PartyScreen::gI(), PartyScreen::kLeave); }, {{-25, "020001"}}},
        RequestCase{"Disband", [] { perform(PartyScreen::gI(), PartyScreen::kDisband); }, {{-25, "03"}}},
        RequestCase{"NextPage", [] { perform(server(4, {}, 1), PlayerListServer::kNextPage); },
                    {{-30, "030402"}}},
        RequestCase{"PreviousPageFromTheFirstGoesOutAsIs",
                    [] { perform(server(4, {}, 0), PlayerListServer::kPrevPage); }, {{-30, "0304ff"}}},
        RequestCase{"DungeonReady",
                    [] {
                        // The id is a static of the class, not a part of the list object, so it
                        // has to be set here. 300 goes out as 012c after the action, 01 for ready
                        // and 02 for cancel.
                        ListDungeon::checkListId = 300;
                        ListDungeon list(ListDungeon::kListType, "Phó bản");
                        perform(list, ListDungeon::kReady);
                    },
                    {{-74, "01012c"}}},
        RequestCase{"DungeonCancel",
                    [] {
                        ListDungeon::checkListId = 300;
                        ListDungeon list(ListDungeon::kListType, "Phó bản");
                        perform(list, ListDungeon::kCancel);
                    },
                    {{-74, "02012c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list is a local object, so the cancel command also has to take it off the current screen
// before the case ends and destroys it.
TEST_F(PlayerLists, DungeonCancelGoesBackToTheGame) {
    ListDungeon list(ListDungeon::kListType, "Phó bản");
    list.Show(GameCanvas::gameScreen.get());
    list.commandPointer(ListDungeon::kCancel, 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

// The caption is chosen when the list is made. Each line builds a new list, and the one made after
// the leader flag was set carries the other caption.
TEST_F(PlayerLists, TheDungeonLeaderStartsAndTheOthersAreReady) {
    EXPECT_EQ(ListDungeon(ListDungeon::kListType, "").cmdReady->caption, "Sẵn sàng");
    ListDungeon::isLeader = true;
    EXPECT_EQ(ListDungeon(ListDungeon::kListType, "").cmdReady->caption, "Bắt đầu");
}

// The game screen's black-list command asks for the list; the spinner
// shows until the answer replaces the screen.
TEST_F(PlayerLists, BlackListRefreshSpinsUntilTheNewListArrives) {
    ReadMessenge handler;
    // The handler is a local object behind a global pointer. The pointer is cleared right after
    // the message and before the ASSERT, which may return early, so it cannot outlive the handler.
    GameCanvas::readMessenge = &handler;
    // The list is made through `instance` because the answer puts the new list there. The checks
    // after it read `instance` again and so look at the new list, not at the one that was
    // spinning.
    BlackList::instance = std::make_shared<BlackList>(BlackList::kListType, Rows{}, "Đen", 0);
    BlackList::instance->Show(GameCanvas::gameScreen.get());
    BlackList::instance->cmdRefresh->perform();
    EXPECT_TRUE(BlackList::instance->loading);
    // An answer of type 2 with a single row, which is the size expected at the end.
    auto answer = msgtest::received(-30, Payload().b(2).utf("Đen").b(0).b(1).i(8).utf("Xấu").s(9).s(1).s(2).s(3)
                                             .b(1).utf("").s(0));
    GlobalMessageHandler::gI().onMessage(answer);
    GameCanvas::readMessenge = nullptr;
    ASSERT_EQ(GameCanvas::currentScreen, BlackList::instance.get());
    EXPECT_FALSE(BlackList::instance->loading);
    EXPECT_EQ(BlackList::instance->listRows().size(), 1);
}

// --- the crew-fight line-up ---

TEST_F(PlayerLists, PickingPositionThreeForTheFirstSwapsTheTwo) {
    PlayerListServer& lineUp = server(15, {person(10, "A", 1, 0), person(11, "B", 1, 1), person(12, "C", 1, 2)});
    tapRow(lineUp, 0);
    ASSERT_EQ(menu().size(), 3u);
    // The captions count from 1 and the orders from 0, so entry 2 of the menu is position 3 and
    // stores order 2.
    GameCanvas::menu->items->elementAt(2)->perform();
    EXPECT_EQ(lineUp.rows.elementAt(0)->order, 2);
    EXPECT_EQ(lineUp.rows.elementAt(2)->order, 0);
    EXPECT_EQ(lineUp.rows.elementAt(1)->order, 1);

    lineUp.cmdDone->perform();
    // The members go out by position, not by row: action 06, count 03, then C (000c), B (000b) and
    // A (000a).
    EXPECT_EQ(sent(), (std::vector<Sent>{{101, "0603000c000b000a"}}));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get()) << "the list closes";
}

// One key press on the list on show.
void press(PaintListScreen& list, int code) {
    GameCanvas::keyPressed(code);
    list.updatekey();
    GameCanvas::mapKeyRelease(code);
}
constexpr int kUpKey = -1, kDownKey = -2;

// "Sắp xếp" takes the row the arrows moved to, whichever row was tapped
// before or none.
TEST_F(PlayerLists, ArrangingMovesTheRowTheArrowsSelected) {
    struct Case {
        const char* name;
        int tapped;
        std::vector<int> keys;
        std::vector<int32_t> orders;
    };
    const Case cases[] = {
        {"nothing tapped", -1, {kDownKey, kDownKey, kDownKey}, {2, 1, 0}},
        {"the first tapped, then down twice", 0, {kDownKey, kDownKey}, {2, 1, 0}},
        {"the last tapped, then up", 2, {kUpKey}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        PlayerListServer& lineUp =
            server(15, {person(10, "A", 1, 0), person(11, "B", 1, 1), person(12, "C", 1, 2)});
        if (c.tapped >= 0) tapRow(lineUp, c.tapped);
        // Puts away the menu that tapRow() opened, so that the one read further down comes from
        // the arranging command.
        GameCanvas::menu->showing = false;
        for (const int code : c.keys) press(lineUp, code);
        lineUp.centerCommand->perform();
        ASSERT_EQ(menu().size(), 3u) << c.name;
        // Entry 0 is position 1, which is order 0.
        GameCanvas::menu->items->elementAt(0)->perform();
        std::vector<int32_t> orders;
        // Collected in row order, A, B, C, since a swap changes the orders and leaves the rows
        // where they are.
        for (const auto& row : lineUp.rows.list) orders.push_back(row->order);
        EXPECT_EQ(orders, c.orders) << c.name << ": the selected row takes position 1";
    }
}

// Two rows allow the positions 0 and 1. The values tried are one below, the first one past the end
// and one far outside.
TEST_F(PlayerLists, APositionOutsideTheRowsChangesNothing) {
    PlayerListServer& lineUp = server(15, {person(10, "A", 1, 0), person(11, "B", 1, 1)});
    tapRow(lineUp, 0);
    for (const int32_t position : {-1, 2, 200}) lineUp.commandPointer(PlayerListServer::kPosition, position);
    EXPECT_EQ(lineUp.rows.elementAt(0)->order, 0);
    EXPECT_EQ(lineUp.rows.elementAt(1)->order, 1);
}

// Sending needs a sort that keeps ties in row order. D has 0; B, C and E share 1; A has 2. The ids
// therefore go out as 000d, 000b, 000c, 000e, 000a after the count 05.
TEST_F(PlayerLists, EqualPositionsKeepTheirListOrderWhenSent) {
    PlayerListServer& lineUp =
        server(15, {person(10, "A", 1, 2), person(11, "B", 1, 1), person(12, "C", 1, 1), person(13, "D", 1, 0),
                    person(14, "E", 1, 1)});
    lineUp.cmdDone->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{101, "0605000d000b000c000e000a"}}));
}

// The count goes out as one byte, and 127, or 7f, is the most a signed byte can hold. Of 130
// members the last three are left out, and the count must agree with the ids that follow.
TEST_F(PlayerLists, ALineUpSendsAtMost127Members) {
    std::vector<Row> members;
    for (int32_t i = 0; i < 130; ++i) members.push_back(person(i, "M", 1, i));
    server(15, members).cmdDone->perform();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].payload.substr(0, 4), "067f");
    // Sizes are in hexadecimal digits: 4 for action and count, then 4 for each two-byte id, which
    // makes 4 + 508 = 512.
    EXPECT_EQ(requests[0].payload.size(), 4 + 127 * 4u);
}

// --- the rank cell ---

TEST_F(PlayerLists, RankCellsShowMedalsThenNumbers) {
    struct Case {
        int8_t type;
        int32_t order;
        int32_t frame;
        int32_t number;
    };
    const Case cases[] = {{4, 0, 0, 1},  {4, 1, 1, 2},   {4, 2, 2, 3},  {4, 3, 3, 4},   {4, 9, 3, 10},
                          {4, 10, -1, 11}, {4, -1, -1, 0}, {4, -5, -1, -4}, {15, 0, -1, 1}, {15, 4, -1, 5}};
    for (const Case& c : cases) {
        const auto shown = PlayerListServer::iconTopOf(c.type, c.order);
        EXPECT_EQ(shown.frame, c.frame) << int(c.type) << " " << c.order;
        // The number counts only where no frame is drawn, so the numbers of the framed cases in
        // the table are not checked.
        if (c.frame < 0) {
            EXPECT_EQ(shown.number, c.number) << int(c.type) << " " << c.order;
        }
    }
}

// --- party rows ---

TEST_F(PlayerLists, PartyLevelTexts) {
    auto lan = person(7, "Lan");
    EXPECT_EQ(socialrows::nameWithBareLevel(*lan), "Lan");
    lan->lv = 0;
    EXPECT_EQ(socialrows::nameWithBareLevel(*lan), "Lan - 0");
    lan->lv = 35;
    EXPECT_EQ(socialrows::nameWithLevel(*lan), "Lan - Lv 35");
}

// A maximum of 0 or less must give an empty bar, not a division by zero or a negative width. In
// the second check 2000000000 × 66 is far beyond 32 bits, so the product needs a wider type to
// come out as the full 66.
TEST_F(PlayerLists, ABarWithoutAMaximumIsEmpty) {
    for (const int32_t max : {0, -5}) EXPECT_EQ(Interface_Game::fillWidth(50, max, 66), 0) << max;
    EXPECT_EQ(Interface_Game::fillWidth(2000000000, 2000000000, 66), 66) << "no overflow";
}

// The update copies hit points and level from the world's object with the member's id, but only on
// frames divisible by 100: frame 99 leaves the maximum at 0 and frame 100 takes 90. `lan` is the
// very row in the party list, so the case can read the result from it.
TEST_F(PlayerLists, EveryHundredthFramePartyMembersTakeTheWorldsVitals) {
    auto lan = person(7, "Lan");
    Player::vecPartyMember = rowsOf({lan});
    // It has the party member's id, 7, which is what links the two.
    auto world = worldtest::object(7, 0);
    world->hp = 70;
    world->maxHp = 90;
    world->level = 12;
    GameScreen::addObject(world);
    GameCanvas::canvasFrameCounter = 99;
    PartyScreen::gI().update();
    EXPECT_EQ(lan->maxHp, 0) << "not on this frame";
    GameCanvas::canvasFrameCounter = 100;
    PartyScreen::gI().update();
    EXPECT_EQ(lan->hp, 70);
    EXPECT_EQ(lan->maxHp, 90);
    EXPECT_EQ(lan->lv, 12);
}


// The party's chat keeps the party screen as its back screen, so closing it returns there. A chat
// opened from a row goes back to the game screen instead, as ARowsChatClosesToTheGameScreen shows.
TEST_F(PlayerLists, PartyChatOpensTheGroupTabOverTheParty) {
    PartyScreen::gI().Show(GameCanvas::gameScreen.get());
    PartyScreen::gI().cmdPartyChat->perform();
    EXPECT_EQ(GameCanvas::currentScreen, &chat());
    EXPECT_EQ(chat().backScreen, &PartyScreen::gI());
    ASSERT_TRUE(chat().currentTab);
    EXPECT_EQ(chat().currentTab->tabName, "Nhóm");
}

// A screen that covers the canvas in one colour.
class FilledScreen : public MainScreen {
public:
    // The colour itself does not matter, as the case reads it back from the canvas. It only has to
    // differ from what the party box paints.
    void paint(mGraphics& g) override {
        g.setColor(0x204060);
        g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    }
};

// Under its chat window the party screen paints the screen below it and
// nothing of its own; once the chat closes back to it, it paints its box.
TEST_F(PlayerLists, UnderItsChatThePartyScreenPaintsOnlyTheScreenBelow) {
    // The party screen lives for the process and keeps its back screen.
    static FilledScreen below;
    PartyScreen& party = PartyScreen::gI();
    // This makes the filled screen the back screen, the one the party screen has to paint while
    // its chat is open.
    party.Show(&below);
    party.cmdPartyChat->perform();
    ASSERT_EQ(GameCanvas::currentScreen, &chat());
    constexpr int kAll = 240 * 220;
    msgtest::PaintedScreen canvas(240, 220);
    mGraphics g;
    below.paint(g);
    // Read from the canvas instead of written as a constant, so the check does not depend on how
    // the canvas stores a colour.
    const uint32_t fill = canvas.at(0, 0);
    // Makes sure the fill covers all 240 × 220 = 52800 pixels; otherwise the counts below would
    // prove nothing.
    ASSERT_EQ(canvas.ink(0, 0, 240, 220, fill), kAll);
    party.paint(g);
    // The party screen painted over a canvas that was already filled, so an unchanged count means
    // that it added nothing of another colour.
    EXPECT_EQ(canvas.ink(0, 0, 240, 220, fill), kAll);
    chat().commandPointer(ChatTabScreen::kCloseChat, 0);
    ASSERT_EQ(GameCanvas::currentScreen, &party);
    party.paint(g);
    // At least 1000 pixels have to change, so a few stray ones cannot pass for the box.
    EXPECT_LT(canvas.ink(0, 0, 240, 220, fill), kAll - 1000) << "the party box";
}

// A row's chat opens over the game screen, and closing it lands there.
TEST_F(PlayerLists, ARowsChatClosesToTheGameScreen) {
    Player::vecFriend = rowsOf({person(7, "Lan")});
    FriendList& friends = FriendList::gI();
    friends.Show(GameCanvas::gameScreen.get());
    // The chat command takes its player from the row selected here, which is why the tab bears the
    // name "Lan".
    tapRow(friends, 0);
    friends.chatCommand->perform();
    ASSERT_EQ(GameCanvas::currentScreen, &chat());
    ASSERT_TRUE(chat().currentTab);
    EXPECT_EQ(chat().currentTab->tabName, "Lan");
    EXPECT_EQ(chat().backScreen, GameCanvas::gameScreen.get());
    chat().commandPointer(ChatTabScreen::kCloseChat, 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

TEST_F(PlayerLists, PartyPointsShowTheOwnPlayersPartyBonuses) {
    // Performed first with no bonuses set, when no dialog may appear; the same command is repeated
    // once the player has one.
    PartyScreen::gI().cmdPartyPoints->perform();
    EXPECT_FALSE(GameCanvas::overlayDialog) << "nothing to show without bonuses";
    MainInfoItem bonus;
    bonus.optionId = 0;
    bonus.value = 15;
    GameScreen::player->partyBonuses = {bonus};
    PartyScreen::gI().cmdPartyPoints->perform();
    // The overlay slot holds dialogs of different classes. The cast gives null for another class,
    // so it is asserted before the kind is read.
    const auto box = std::dynamic_pointer_cast<MsgDialog>(GameCanvas::overlayDialog);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->dialogKind, MsgDialog::kPartyPoints);
}

}  // namespace
