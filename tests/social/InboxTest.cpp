// The invitation inbox: posting (one row per name and kind, refreshed and
// unread again), refusals under the chat filter with their system line on a
// fixed clock, the HUD badge and summary box, the bound on the rows, and
// every answer of every kind down to the bytes it sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "messages/GlobalService.h"
#include "social/MsgOtherCharInfo.h"
#include "ui/iCommand.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::hex;
using msgtest::sent;
using socialtest::Social;

namespace {

using Inbox = Social;

// The defaults suit tests that look only at the id, kind and name. The value and option matter to
// the duel text and to some requests.
void post(int32_t id, int8_t kind, const std::string& name, const std::string& info = "text", int32_t value = 0,
          int32_t option = 0) {
    InfoMemList::setTypeEvent(id, kind, name, info, value, option);
}

// A row is found again by its name and kind. The repost replaces its text and value and marks it
// unread, but leaves the id at 7, not 9. The badge counts unread rows and not posts, so it stays
// at 1.
TEST_F(Inbox, ARepostedNameAndKindKeepsOneRowRefreshedAndUnread) {
    post(7, 0, "Lan", "first", 3);
    // Opening the row is what marks it read; the dialog this brings up is dropped so that it plays
    // no part in the second post.
    rows()[0]->setAction();
    GameCanvas::currentDialog.reset();
    ASSERT_FALSE(rows()[0]->unread);
    post(9, 0, "Lan", "second", 4);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->info, "second");
    EXPECT_EQ(rows()[0]->value, 4);
    EXPECT_EQ(rows()[0]->id, 7) << "a reused row keeps its id";
    EXPECT_TRUE(rows()[0]->unread);
    EXPECT_EQ(GameScreen::numMess, 1);
}

// The same name and id with another kind is a separate row. The icon is not simply the kind: kind
// 1 has icon 2, while kind 4 has icon 4.
TEST_F(Inbox, TwoKindsFromOneNameGiveTwoRows) {
    post(7, 1, "Lan");
    post(7, 4, "Lan");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->icon, 2);
    EXPECT_EQ(rows()[1]->icon, 4);
    EXPECT_EQ(GameScreen::numMess, 2);
}

// One post and the row it should give. The shown name and text are listed apart from the posted
// ones because a join request changes both.
struct PostCase {
    const char* name;
    int8_t kind;
    std::string sender;
    std::string info;
    // What the row shows and whether it counts on the badge.
    std::string rowName;
    std::string rowInfo;
    bool unread;
};

void PrintTo(const PostCase& c, std::ostream* os) { *os << c.name; }

class Posting : public Social, public ::testing::WithParamInterface<PostCase> {};

TEST_P(Posting, ShowsThisRow) {
    const PostCase& c = GetParam();
    post(5, c.kind, c.sender, c.info);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->name, c.rowName);
    EXPECT_EQ(rows()[0]->info, c.rowInfo);
    EXPECT_EQ(rows()[0]->unread, c.unread);
    EXPECT_EQ(GameScreen::numMess, c.unread ? 1 : 0);
}

// A join request, kind 5, shows a fixed title as its name and the sender as its text. A sender of
// 16 characters is shown whole, one of 17 is cut to the first 15: "Thuyền trưởng Anh" becomes
// "Thuyền trưởng A". Characters are counted, not UTF-8 bytes. A message, kind 2, stays read if it
// is empty or comes from "Tin đến".
INSTANTIATE_TEST_SUITE_P(
    Inbox, Posting,
    ::testing::Values(
        PostCase{"JoinFrom16CharactersShowsWhole", 5, "Thuyền trưởng An", " muốn vào party của bạn.", "Vào nhóm",
                 "Thuyền trưởng An", true},
        PostCase{"JoinFrom17CharactersShows15", 5, "Thuyền trưởng Anh", " muốn vào party của bạn.", "Vào nhóm",
                 "Thuyền trưởng A", true},
        PostCase{"MessageOfAPlayer", 2, "Lan", "chào", "Lan", "chào", true},
        PostCase{"MessageTabOfTheServerStaysRead", 2, "Tin đến", "chào", "Tin đến", "chào", false},
        PostCase{"EmptyMessageStaysRead", 2, "Lan", "", "Lan", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The cut applies to the row alone: the dialog puts the sender's full name before the posted text,
// so the full name has to be kept as well.
TEST_F(Inbox, AJoinRequestOpensWithTheSendersWholeText) {
    post(5, 5, "Thuyền trưởng Anh", " muốn vào party của bạn.");
    rows()[0]->setAction();
    EXPECT_EQ(boxText(), "Thuyền trưởng Anh muốn vào party của bạn.");
}

// The chat filter with only duels refused (switch 5 off).
TEST_F(Inbox, ARefusedInvitationStoresNothingAndTellsTheSystemTab) {
    // The first switch blocks everything and is off here, so the 0 at index 5 alone decides that
    // the duel is refused.
    filter({0, 1, 1, 1, 1, 0, 1});
    post(7, 3, "Lan", "Lời mời thách đấu", 50, 0);
    EXPECT_EQ(InfoMemList::getEvent("Lan", 3), nullptr);
    EXPECT_EQ(linesOf("Hệ thống"), std::vector<std::string>{"Lan thách đấu với bạn 13h 5'"});
    // The refusal writes a line to the system tab, and that tab brings its own message row, unread
    // unlike the one of "Tin đến".
    ASSERT_EQ(rows().size(), 1u) << "only the system tab's row";
    EXPECT_EQ(rows()[0]->name, "Hệ thống");
    EXPECT_EQ(rows()[0]->kind, 2);
    EXPECT_TRUE(rows()[0]->unread);
}

// With the first switch on, the other switches no longer matter, though all of them allow. Kind 6,
// the crew invitation, is not covered by the filter.
TEST_F(Inbox, BlockAllRefusesEveryFilteredKindButACrewInvitationArrives) {
    filter({1, 1, 1, 1, 1, 1, 1});
    const std::vector<std::pair<int8_t, std::string>> refused{
        {0, "Lan gởi lời mời kết bạn 13h 5'"},
        {1, "Lan mời bạn vào nhóm 13h 5'"},
        {4, "Lan muốn giao dịch với bạn 13h 5'"},
        {3, "Lan thách đấu với bạn 13h 5'"}};
    for (const auto& [kind, line] : refused) {
        post(7, kind, "Lan");
        EXPECT_EQ(InfoMemList::getEvent("Lan", kind), nullptr) << int(kind);
        const std::string text = textOf("Hệ thống");
        // The tab's text grows with each refusal, so only its end is compared. The min keeps the
        // start at 0 if the text is shorter than the line; without it the unsigned subtraction
        // would wrap and substr would throw.
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), line.size())), line) << int(kind);
    }
    post(7, 6, "Lan");
    EXPECT_NE(InfoMemList::getEvent("Lan", 6), nullptr);
}

// Kinds 0 to 8 from one name give nine rows, and with no refusal the system tab is not even
// created.
TEST_F(Inbox, BeforeTheFilterWasOpenedNothingIsRefused) {
    for (int8_t kind = 0; kind <= 8; ++kind) post(7, kind, "Lan");
    EXPECT_EQ(rows().size(), 9u);
    EXPECT_EQ(tab("Hệ thống"), nullptr);
}

TEST_F(Inbox, TheHudShowsTheNewestUnreadInvitationUntilItIsRead) {
    post(7, 0, "Lan");
    post(8, 1, "Minh");
    // Compares the row object itself: the notice points at the same row as the inbox, which is how
    // reading that row can clear it.
    ASSERT_EQ(Interface_Game::eventNotice, rows()[1]);
    EXPECT_EQ(Interface_Game::eventNoticeY, InfoMemList::kNoticeY);
    rows()[0]->setAction();
    EXPECT_EQ(Interface_Game::eventNotice, rows()[1]) << "another row was read";
    rows()[1]->setAction();
    EXPECT_EQ(Interface_Game::eventNotice, nullptr);
    EXPECT_EQ(GameScreen::numMess, 0);
    post(-1, 2, "Lan", "chào");
    EXPECT_EQ(Interface_Game::eventNotice, nullptr) << "a message blinks its tab instead";
    // A new invitation sets the notice again, so the null below comes from showing the inbox.
    post(9, 3, "Khánh");
    inbox().Show(GameCanvas::gameScreen.get());
    EXPECT_EQ(Interface_Game::eventNotice, nullptr) << "the inbox shows them all";
}

// 100 posts leave 60 rows, so 40 go: first p2, the read one, then the 39 oldest unread, p1 and p3
// to p40. The first row is never a candidate, and p41 to p99 fill the other 59 places.
TEST_F(Inbox, StaysAt60RowsDroppingTheOldestReadRowAfterTheFirst) {
    post(-1, 2, "Tin đến", "Thông báo");
    post(1, 0, "p1");
    post(2, 0, "p2");
    rows()[2]->markRead();
    for (int i = 3; i < 100; ++i) post(i, 0, "p" + std::to_string(i));
    ASSERT_EQ(rows().size(), 60u);
    EXPECT_EQ(rows()[0]->name, "Tin đến") << "the first row stays";
    EXPECT_EQ(InfoMemList::getEvent("p2", 0), nullptr) << "the read row went first";
    EXPECT_EQ(rows().back()->name, "p99");
    EXPECT_EQ(rows()[1]->name, "p41") << "then the oldest unread ones";
}

TEST_F(Inbox, TheDuelTextIsFilledInOnePass) {
    // The sender's name looks like a placeholder itself. If the text were filled one value at a
    // time, a later step would replace the "{1}" that came from the name.
    post(7, 3, "{1}", "Lời mời thách đấu", 50, 1);
    rows()[0]->setAction();
    EXPECT_EQ(boxText(), "{1} thách đấu bạn vào 1 trận đấu 1vs1. Phí 50 ruby cho thông báo người thua chịu.");
}

TEST_F(Inbox, CrewRankTitles) {
    EXPECT_EQ(InfoMemList::getCaptionClan(0), "Thuyền trưởng");
    // Rank 0 is the captain, and a rank of -1 falls back to the ordinary member's title.
    EXPECT_EQ(InfoMemList::getCaptionClan(2), "Hoa tiêu");
    EXPECT_EQ(InfoMemList::getCaptionClan(-1), "Thuyền viên");
}

// --- answers ---

struct AnswerCase {
    const char* name;
    int8_t kind;
    // The dialog's answers (before its close command) and the one chosen.
    std::vector<int> offered;
    // The command id to press. Where two answers share an id, chosenSub tells them apart; -1
    // accepts any sub id.
    int chosen;
    int chosenSub;
    std::vector<Sent> requests;
    // Whether the row is still in the inbox after the answer: some answers drop it, others send
    // their request and leave it.
    bool rowStays;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class Answers : public Social, public ::testing::WithParamInterface<AnswerCase> {};

// The invitation of id 0x01020304 from "Lan", value 50, option 1.
TEST_P(Answers, SendTheirRequestAndKeepOrDropTheRow) {
    const AnswerCase& c = GetParam();
    // All four bytes of the id differ, so the expected packets show how much of it is sent:
    // 01020304 is the whole id, 0304 its low two bytes.
    post(0x01020304, c.kind, "Lan", "x", 50, 1);
    inbox().Show(GameCanvas::gameScreen.get());
    inbox().selectedRow = 0;
    inbox().commandPointer(MainEvent::kView, -1);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->commandIds, c.offered);
    // Kind 8 is the one kind whose dialog has no close command besides its answers.
    EXPECT_EQ(GameCanvas::currentDialog->closeCommand, c.kind != 8);
    EXPECT_FALSE(rows()[0]->unread) << "opened";
    std::shared_ptr<iCommand> answer;
    for (const auto& command : GameCanvas::currentDialog->commands.list) {
        if (command->id == c.chosen && (c.chosenSub < 0 || command->subId == c.chosenSub)) answer = command;
    }
    // Stops here if the dialog lacks the answer, since the next line uses the pointer.
    ASSERT_TRUE(answer);
    answer->perform();
    EXPECT_EQ(sent(), c.requests);
    EXPECT_EQ(rows().size(), c.rowStays ? 1u : 0u);
}

const std::string kLan = hex(Payload().utf("Lan"));

// Friend requests and crew invitations send the whole id, while party, duel, trade and challenge
// answers send its low half. Both challenge answers have command id 25, and their sub id 0 or 1
// becomes a first byte of 01 or 02. Deleting sends nothing and drops the row.
INSTANTIATE_TEST_SUITE_P(
    Inbox, Answers,
    ::testing::Values(
        AnswerCase{"FriendRequest", 0, {16, 18}, 16, -1, {{-29, "0301020304"}}, false},
        AnswerCase{"PartyInvitation", 1, {17, 18}, 17, -1, {{-25, "040304"}}, false},
        AnswerCase{"Duel", 3, {19, 22, 18}, 19, -1, {{-35, "01030401"}}, false},
        AnswerCase{"DuelInformation", 3, {19, 22, 18}, 22, -1, {{-42, kLan}}, true},
        AnswerCase{"Trade", 4, {20, 18}, 20, -1, {{-49, "06030400" "00000001"}}, false},
        AnswerCase{"JoinRequest", 5, {21, 18}, 21, -1, {{-25, "060304"}}, false},
        AnswerCase{"CrewInvitation", 6, {24, 18}, 24, -1, {{-52, "0c01020304"}}, true},
        AnswerCase{"CrewChallengeAccepted", 7, {25, 25}, 25, 0, {{101, "01030401"}}, true},
        AnswerCase{"CrewChallengeRefused", 7, {25, 25}, 25, 1, {{101, "02030401"}}, true},
        AnswerCase{"DiscipleRequest", 8, {26, 18}, 26, -1, {{-108, "12" + kLan + "01020304"}}, true},
        AnswerCase{"Deleted", 0, {16, 18}, 18, -1, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Asking for the opponent's details must leave the same row object pending, so that the duel can
// still be answered afterwards.
TEST_F(Inbox, DuelInformationKeepsTheInvitationForTheSheet) {
    post(7, 3, "Lan", "x", 50, 0);
    inbox().selectedRow = 0;
    inbox().commandPointer(MainEvent::kView, -1);
    inbox().commandPointer(MainEvent::kDuelInfo, -1);
    EXPECT_EQ(MsgOtherCharInfo::pendingDuel, rows()[0]);
}

TEST_F(Inbox, AnswersWithoutARowSendNothing) {
    // Runs through the whole range of answer ids with an empty inbox: an answer has to check that
    // a row is selected before it reads its name or id.
    for (int id = MainEvent::kAddFriend; id <= MainEvent::kAcceptDisciple; ++id) inbox().commandPointer(id, 0);
    EXPECT_EQ(sent(), std::vector<Sent>{});
}

TEST_F(Inbox, DeletingAMessageRowClosesThatPlayersTab) {
    post(-1, 2, "Tin đến", "Thông báo");
    chat().addNewChat("Lan", "Lan: ", "chào", 0, false, -1);
    chat().addNewChat("Minh", "Minh: ", "hi", 0, false, -1);
    ASSERT_EQ(rows().size(), 3u);
    // Index 2 is the last of three rows. After the deletion it would point past the end, so it has
    // to come back to 1.
    inbox().selectedRow = 2;
    inbox().delMem(rows()[1]);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Minh"}));
    EXPECT_EQ(inbox().selectedRow, 1) << "kept on the rows";
    // Only Minh's row counts: Lan's is gone, and the one of "Tin đến" was never unread.
    EXPECT_EQ(GameScreen::numMess, 1);
}

// The rule goes by position and not by kind: here an ordinary invitation is first, and its menu
// still offers no delete.
TEST_F(Inbox, TheFirstRowCannotBeDeleted) {
    post(7, 0, "Lan");
    inbox().Show(GameCanvas::gameScreen.get());
    inbox().selectedRow = 0;
    inbox().doMenu();
    ASSERT_TRUE(GameCanvas::menu->showing);
    const int rowsShown = GameCanvas::menu->rowCount();
    EXPECT_EQ(GameCanvas::menu->rowAt(0)->id, MainEvent::kView);
    for (int i = 1; i < rowsShown; ++i) EXPECT_NE(GameCanvas::menu->rowAt(i)->id, MainEvent::kDelete);
}

// A message row has no answers, so viewing it goes straight to the sender's chat tab. The inbox is
// kept as the chat's back screen, so that leaving the chat can return to it.
TEST_F(Inbox, AMessageRowOpensThePlayersTabOverTheInbox) {
    chat().addNewChat("Lan", "Lan: ", "chào", 0, false, -1);
    inbox().Show(GameCanvas::gameScreen.get());
    inbox().selectedRow = 0;
    inbox().commandPointer(MainEvent::kView, -1);
    EXPECT_FALSE(GameCanvas::currentDialog) << "no dialog for a message";
    EXPECT_EQ(GameCanvas::currentScreen, &chat());
    EXPECT_EQ(chat().currentTab, tab("Lan"));
    EXPECT_EQ(chat().backScreen, &inbox());
}

}  // namespace
