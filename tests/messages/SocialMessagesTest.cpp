// The social messages from built payloads through the dispatcher: chat
// lines routed by tab name, speech bubbles and quick chat, the party list
// and its invitations, friends, the server's lists by their row layouts,
// duels with and without their option, the dungeon ready list; names and
// lines made plain; cut payloads that change nothing; and the bound on
// what a flood of private lines leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ReadMessenge.h"
#include "social/BlackList.h"
#include "social/FriendList.h"
#include "social/ListDungeon.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/SocialFixture.h"
#include "social/WantedScreen.h"
#include "world/Other_Player.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::received;
using msgtest::sent;
using socialtest::Social;

namespace {

// Each test owns its own ReadMessenge and publishes it as the global reader, so a payload passed
// to handle() takes the same path as a server message: dispatcher first, then reader, then the
// social screens and the lists in Player. The tests look at that state right after the call, so
// handling has to be finished when onMessage returns.
class SocialMessages : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        // The global holds the plain address of a fixture member, and it has to be set before the
        // first handle() call.
        GameCanvas::readMessenge = &handler;
    }
    void TearDown() override {
        // Cleared while the handler still exists; the member dies with the fixture, and the global
        // would otherwise keep pointing at it.
        GameCanvas::readMessenge = nullptr;
        Social::TearDown();
    }
    // Takes an int so that tests can write command numbers such as -25 directly; the cast narrows
    // it to the signed byte that a message carries.
    static void handle(int command, const Bytes& payload) {
        auto m = received(static_cast<int8_t>(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    // Puts an object into the game screen so that messages naming its id find someone. The vitals
    // 70, 90 and 12 are the ones the party test expects to see copied into a member, so changing
    // them here breaks that test.
    static std::shared_ptr<MainObject> other(int16_t id, const std::string& name, int8_t category = 0) {
        auto object = worldtest::object(id, category);
        object->name = name;
        object->hp = 70;
        object->maxHp = 90;
        object->level = 12;
        GameScreen::addObject(object);
        return object;
    }
    // A player row: id, name, level 9, head 1, hair 2, part 3, status 4,
    // text, order.
    static Payload& playerRow(Payload& p, int32_t id, const std::string& name, const std::string& text = "",
                              int order = 0) {
        // Appends to the caller's payload and returns it, so the action, any header and the row
        // count have to be written first. The id is an int here, whereas party rows and requests
        // carry a short.
        return p.i(id).utf(name).s(9).s(1).s(2).s(3).b(4).utf(text).s(order);
    }
    // Keeps the list's order, so comparing the result checks the order of the rows as well as
    // their presence.
    static std::vector<std::string> namesOf(const InfoMemList::List& list) {
        std::vector<std::string> out;
        for (const auto& row : list.list) out.push_back(row->name);
        return out;
    }
    ReadMessenge handler;
};

// --- 18: chat lines ---

struct RouteCase {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    std::string tab;
    std::string line;
    // The kind expected on the tab that the line creates. In the table it is 0 for the crew, the
    // group and private senders, and 1 for the other channels.
    int8_t kind;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the same namespace as
// RouteCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class ChatRoutes : public SocialMessages, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ChatRoutes, GoToTheirTabWithTheirPrefix) {
    const RouteCase& c = GetParam();
    // The first string chooses the tab and the second is the line. A name that matches no channel
    // is taken for a player and put in front, so Lan gives "Lan: xin chào". Lower-case "nhóm" is
    // no channel either and gets the same treatment, while "Nhóm" adds no prefix.
    handle(18, Payload().utf(c.tab).utf("xin chào"));
    EXPECT_EQ(linesOf(c.tab), std::vector<std::string>{c.line});
    EXPECT_EQ(tab(c.tab)->kind, c.kind);
    EXPECT_FALSE(chat().currentTab) << "nothing is chosen";
}

INSTANTIATE_TEST_SUITE_P(
    SocialMessages, ChatRoutes,
    ::testing::Values(RouteCase{"Incoming", "Tin đến", "Thông báo: xin chào", 1},
                      RouteCase{"Events", "Sự kiện", "xin chào", 1}, RouteCase{"Dungeon", "Phó Bảng", "xin chào", 1},
                      RouteCase{"Notification", "Thông báo", "xin chào", 1},
                      RouteCase{"Captain", "Bang chủ", "xin chào", 1}, RouteCase{"Crew", "Bang hội", "xin chào", 0},
                      RouteCase{"Group", "Nhóm", "xin chào", 0}, RouteCase{"Player", "Lan", "Lan: xin chào", 0},
                      RouteCase{"ChannelNamesAreCaseSensitive", "nhóm", "nhóm: xin chào", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, ABlankOrMissingChatTextIsIgnored) {
    // Three ways of having no text: only spaces, an empty string, and a payload that ends after
    // the name. None may create a tab, not even for a channel name, nor leave a row in the inbox.
    handle(18, Payload().utf("Lan").utf("   "));
    handle(18, Payload().utf("Tin đến").utf(""));
    handle(18, Payload().utf("Lan"));
    EXPECT_TRUE(chat().vecTabChat.list.empty());
    EXPECT_TRUE(rows().empty());
}

TEST_F(SocialMessages, ABlockedStrangersLineNeedsAnOpenTab) {
    filter({0, 0, 1, 1, 1, 1, 1});
    // No tab is open for this sender, so the line is dropped, and a -29 request goes out starting
    // with 2, the same action that a friend list arrives with.
    handle(18, Payload().utf("Khách").utf("mua không"));
    EXPECT_TRUE(chat().vecTabChat.list.empty());
    EXPECT_EQ(sent(), (std::vector<Sent>{{-29, "0200000000"}}));
    // An existing tab lets the same sender through. The request count below stays at one because
    // sent() still holds the first request and the second line adds none.
    chat().addNewChat("Khách", "", "", 0, false, -1);
    handle(18, Payload().utf("Khách").utf("mua không"));
    EXPECT_EQ(linesOf("Khách"), std::vector<std::string>{"Khách: mua không"});
    EXPECT_EQ(sent().size(), 1u) << "asked once";
}

TEST_F(SocialMessages, ServerNamesAndLinesArePlainAndBounded) {
    const std::string longName = std::string(70, 'x') + "ế";
    // The literal is split because a hex escape takes every hex digit that follows: "\x01b" would
    // be the single character 0x1B. The tab and the control character each come out as one space.
    handle(18, Payload().utf("L\tan").utf("a\x01" "b"));
    EXPECT_EQ(linesOf("L an"), std::vector<std::string>{"L an: a b"});
    handle(18, Payload().utf(longName).utf(std::string(3000, 'y')));
    ASSERT_EQ(chat().vecTabChat.size(), 2);
    const std::string kept = chat().vecTabChat.elementAt(1)->tabName;
    EXPECT_EQ(kept, std::string(64, 'x'));
    size_t characters = 0;
    for (const std::string& line : linesOf(kept)) characters += line.size();
    // The allowance is 64 for the cut name, 2 for the colon and space, and 1024 for the text, of
    // which 3000 were sent. The pieces are summed because a long line may be stored as several.
    // The letters are ASCII, so bytes and characters agree.
    EXPECT_LE(characters, 64u + 2 + 1024);
}

// --- 17 and 52: speech ---

TEST_F(SocialMessages, APlayersBubbleAlsoGoesToTheIncomingTab) {
    auto lan = other(7, "Lan");
    auto monster = other(9, "Quái", 1);
    // The payload is an id, a category and the text. The player gets a bubble and a line in the
    // incoming tab, the monster gets only the bubble, and id 8 belongs to nobody, so its text goes
    // nowhere.
    handle(17, Payload().s(7).b(0).utf("chào cả nhà"));
    handle(17, Payload().s(9).b(1).utf("gừ"));
    handle(17, Payload().s(8).b(0).utf("không ai"));
    EXPECT_EQ(lan->pendingChat, "chào cả nhà");
    EXPECT_EQ(monster->pendingChat, "gừ");
    EXPECT_EQ(linesOf("Tin đến"), std::vector<std::string>{"Lan: chào cả nhà"});
}

TEST_F(SocialMessages, QuickChatTakesOneOfTheEightPhrases) {
    auto lan = other(7, "Lan");
    // The phrases are numbered 0 to 7, so 8 and -1 are the nearest values outside on either side.
    // Both must leave the bubble and the tabs untouched, which is checked before a valid index is
    // sent.
    handle(52, Payload().s(7).b(0).b(8));
    handle(52, Payload().s(7).b(0).b(-1));
    EXPECT_TRUE(lan->pendingChat.empty());
    EXPECT_TRUE(chat().vecTabChat.list.empty());
    handle(52, Payload().s(7).b(0).b(0));
    EXPECT_EQ(lan->pendingChat, "Phó bản Ilvet nào");
    EXPECT_EQ(linesOf("Tin đến"), std::vector<std::string>{"Lan: Phó bản Ilvet nào"});
}

TEST_F(SocialMessages, OpenMessengerShowsTheSecondTab) {
    // Two tabs are needed, since the message carries no payload and selects the tab at index 1 by
    // position.
    chat().addNewChat("Tin đến", "", "", 1, false, -1);
    chat().addNewChat("Lan", "", "", 0, false, -1);
    handle(50, {});
    EXPECT_EQ(GameCanvas::currentScreen, &chat());
    EXPECT_EQ(chat().currentTab, tab("Lan"));
}

// --- -25: the party ---

TEST_F(SocialMessages, PartyInvitationsAndJoinRequestsReachTheInbox) {
    // The byte after the command is the action: 0 is an invitation and 7 a request to join. They
    // become inbox rows of kind 1 and kind 5, in order of arrival.
    handle(-25, Payload().b(0).s(7).utf("Lan"));
    handle(-25, Payload().b(7).s(8).utf("Minh"));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->kind, 1);
    EXPECT_EQ(rows()[0]->info, "Mời vào nhóm");
    EXPECT_EQ(rows()[1]->kind, 5);
    EXPECT_EQ(rows()[1]->fullText, "Minh muốn vào party của bạn.");
}

TEST_F(SocialMessages, AMemberIsAddedOnceThenUpdatedWithTheWorldPlayersVitals) {
    other(7, "Lan");
    // After action 1 come the id, name, map, leader flag and zone. The second message repeats id 7
    // with other values and must overwrite the first row instead of adding another. The message
    // has no vitals, so hp, maxHp and lv can only come from the world object added above.
    handle(-25, Payload().b(1).s(7).utf("Lan").s(33).b(1).b(2));
    handle(-25, Payload().b(1).s(7).utf("Lan").s(34).b(0).b(3));
    ASSERT_EQ(Player::vecPartyMember.size(), 1);
    const auto& member = *Player::vecPartyMember.elementAt(0);
    EXPECT_EQ(member.mapId, 34);
    EXPECT_EQ(member.leader, 0);
    EXPECT_EQ(member.zone, 3);
    EXPECT_EQ(member.hp, 70);
    EXPECT_EQ(member.maxHp, 90);
    EXPECT_EQ(member.lv, 12);
}

TEST_F(SocialMessages, TheWholePartyListRemovalsAndTheEnd) {
    Payload list;
    list.b(5).b(3);
    // Same fields per member as in a single add, after action 5 and a count. The comparison writes
    // 1 as the leader flag for id 1 and 0 for the others.
    for (int id : {1, 7, 8}) list.s(id).utf("m" + std::to_string(id)).s(1).b(id == 1).b(0);
    handle(-25, list);
    EXPECT_EQ(namesOf(Player::vecPartyMember), (std::vector<std::string>{"m1", "m7", "m8"}));
    // Removal goes by id, and the remaining members keep their order; action 3 then empties the
    // list.
    handle(-25, Payload().b(2).s(7));
    EXPECT_EQ(namesOf(Player::vecPartyMember), (std::vector<std::string>{"m1", "m8"}));
    handle(-25, Payload().b(3));
    EXPECT_EQ(Player::vecPartyMember.size(), 0);
}

TEST_F(SocialMessages, APartyScreenShownRefreshesWhenTheListChanges) {
    PartyScreen::gI().Show(GameCanvas::gameScreen.get());
    // Row 5 cannot exist in a list that is about to hold one member, so the refresh has to bring
    // the selection back to 0.
    PartyScreen::gI().selectedRow = 5;
    handle(-25, Payload().b(1).s(7).utf("Lan").s(33).b(1).b(2));
    EXPECT_EQ(PartyScreen::gI().selectedRow, 0) << "the selection is back on the rows";
}

// --- -29: friends ---

TEST_F(SocialMessages, AFriendListShownKeepsItsSelectionOnTheRowsWhenOneLeaves) {
    Payload list;
    list.b(2).b(2);
    playerRow(list, 7, "Lan");
    playerRow(list, 8, "Ta");
    handle(-29, list);
    // Selects the last row, which the next message removes; index 1 would then point past the
    // single remaining friend.
    FriendList::gI().selectedRow = 1;
    handle(-29, Payload().b(1).i(8));
    EXPECT_EQ(FriendList::gI().selectedRow, 0);
}


TEST_F(SocialMessages, FriendRequestsListsAndChanges) {
    // A request carries its id as a short, while the removal further down and the list rows use an
    // int.
    handle(-29, Payload().b(0).s(7).utf("Lan"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->info, "Lời mời kết bạn");
    Payload list;
    list.b(2).b(2);
    playerRow(list, 7, "Lan");
    playerRow(list, 8, "Ta", "trực tuyến", 1);
    handle(-29, list);
    EXPECT_TRUE(Player::friendListReceived);
    EXPECT_EQ(namesOf(Player::vecFriend), (std::vector<std::string>{"Lan", "Ta"}));
    EXPECT_TRUE(Player::vecFriend.elementAt(1)->isMe);
    EXPECT_EQ(Player::vecFriend.elementAt(1)->info, "trực tuyến");
    EXPECT_EQ(GameCanvas::currentScreen, &FriendList::gI()) << "shown when the player asked";
    handle(-29, Payload().b(1).i(7));
    Payload one;
    // A single friend arrives as action 3 followed directly by the row, with no count. It is
    // appended, so Minh comes after Ta once Lan is gone.
    one.b(3);
    playerRow(one, 9, "Minh");
    handle(-29, one);
    EXPECT_EQ(namesOf(Player::vecFriend), (std::vector<std::string>{"Ta", "Minh"}));
}

TEST_F(SocialMessages, AFriendListTheFilterAskedForIsNotShown) {
    // Stands for a request already made by the chat filter. The answer still fills the list and
    // clears the flag, but the player stays on the game screen; with the flag unset, as in the
    // test above, the same action opens the friend screen.
    Player::friendListAsked = true;
    handle(-29, Payload().b(2).b(0));
    EXPECT_TRUE(Player::friendListReceived);
    EXPECT_FALSE(Player::friendListAsked);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

// --- -30: the server's lists ---

TEST_F(SocialMessages, ServerListsReadTheRowsOfTheirType) {
    Payload crews;
    // The header is the type, title, page and row count, and the type decides how the rows are
    // read. A crew row starts with a short id, unlike the int of a player row, so reading it with
    // the wrong layout would shift each field after it.
    crews.b(12).utf("Băng").b(0).b(1).s(300).utf("Hải Tặc").utf("mạnh").s(5).s(2);
    handle(-30, crews);
    ASSERT_TRUE(PlayerListServer::instance);
    const auto crew = PlayerListServer::instance->listRows().elementAt(0);
    EXPECT_EQ(crew->id, 300);
    EXPECT_EQ(crew->mapId, 5) << "the crew icon";
    EXPECT_EQ(crew->order, 2);

    Payload wanted;
    // The six shorts are numbered 1 to 6 so that a shifted read shows up in the checks: the weapon
    // has to be the sixth, followed by the icon and the bounty as ints.
    wanted.b(9).utf("").b(0).b(1).i(7).utf("Lan").s(1).s(2).s(3).s(4).s(5).s(6).i(2).i(5000);
    handle(-30, wanted);
    ASSERT_TRUE(WantedScreen::instance);
    const auto bounty = WantedScreen::instance->entries.elementAt(0);
    ASSERT_TRUE(bounty->preview);
    EXPECT_EQ(bounty->preview->weapon, 6);
    EXPECT_EQ(bounty->preview->wantedIcon, 2);
    EXPECT_EQ(bounty->preview->bounty, 5000);
    EXPECT_EQ(GameCanvas::currentScreen, WantedScreen::instance.get());

    Payload players;
    players.b(3).utf("Top").b(1).b(1);
    // 70000 does not fit in 16 bits, so the check on the id only passes if the row's id is read as
    // an int.
    playerRow(players, 70000, "Lan", "", 4);
    handle(-30, players);
    EXPECT_EQ(PlayerListServer::instance->listRows().elementAt(0)->id, 70000);
    EXPECT_EQ(PlayerListServer::instance->page, 1);

    Payload black;
    black.b(2).utf("Đen").b(0).b(1);
    playerRow(black, 8, "Xấu");
    handle(-30, black);
    ASSERT_TRUE(BlackList::instance);
    EXPECT_EQ(GameCanvas::currentScreen, BlackList::instance.get());
}

// --- -35: duels ---

TEST_F(SocialMessages, ADuelWithoutItsOptionByteHasOptionZero) {
    // The option is the last byte and may be absent, in which case it counts as 0. The third
    // message has action 1 and must add no row, which is why two rows are expected from three
    // messages.
    handle(-35, Payload().b(0).s(7).utf("Lan").s(50));
    handle(-35, Payload().b(0).s(8).utf("Minh").s(60).b(1));
    handle(-35, Payload().b(1).s(9).utf("Khác").s(60));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->option, 0);
    EXPECT_EQ(rows()[0]->value, 50);
    EXPECT_EQ(rows()[0]->info, "Lời mời thách đấu");
    EXPECT_EQ(rows()[1]->option, 1);
}

// --- -74: the dungeon ready list ---

TEST_F(SocialMessages, TheDungeonListMarksItsMembers) {
    // Action 0 carries the list id, title and count, then an id, a name and a short for each
    // member.
    handle(-74, Payload().b(0).s(300).utf("Phó bản").b(2).s(1).utf("Ta").s(10).s(7).utf("Lan").s(11));
    EXPECT_EQ(ListDungeon::checkListId, 300);
    EXPECT_TRUE(ListDungeon::isLeader);
    ASSERT_EQ(ListDungeon::vecList.size(), 2);
    EXPECT_EQ(ListDungeon::vecList.elementAt(0)->status, 1);
    EXPECT_EQ(GameCanvas::currentScreen, ListDungeon::instance.get());
    // Action 3 moves Lan, id 7, to status 2. The following message names id 99, which is not
    // listed, so it changes no row, yet its list id is still stored.
    handle(-74, Payload().b(3).s(301).s(7));
    handle(-74, Payload().b(1).s(302).s(99));
    EXPECT_EQ(ListDungeon::vecList.elementAt(1)->status, 2);
    EXPECT_EQ(ListDungeon::checkListId, 302) << "kept whatever the action";
    // Action 2 empties the list, returns to the game screen and shows its text in a box.
    handle(-74, Payload().b(2).s(303).utf("Hủy phó bản"));
    EXPECT_EQ(ListDungeon::vecList.size(), 0);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(boxText(), "Hủy phó bản");
}

// --- cut payloads ---

struct CutCase {
    const char* name;
    int command;
    Bytes payload;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutPayloads : public SocialMessages, public ::testing::WithParamInterface<CutCase> {};

// Every shorter payload changes nothing the whole one would change.
TEST_P(CutPayloads, ChangeNothing) {
    const CutCase& c = GetParam();
    // The bubble case needs a speaker with id 7; without one it would change nothing at any length
    // and prove nothing. The cuts all run in one fixture, so whatever a single one leaves behind
    // is still there for the checks after the loop.
    other(7, "Lan");
    for (size_t length = 0; length + 1 < c.payload.size(); ++length) {
        handle(c.command, Bytes(c.payload.begin(), c.payload.begin() + long(length)));
    }
    EXPECT_TRUE(rows().empty()) << c.name;
    EXPECT_EQ(Player::vecPartyMember.size(), 0);
    EXPECT_EQ(Player::vecFriend.size(), 0);
    EXPECT_TRUE(chat().vecTabChat.list.empty());
    EXPECT_FALSE(PlayerListServer::instance);
    EXPECT_EQ(ListDungeon::vecList.size(), 0);
}

// Takes the header by value and adds one row in the layout of playerRow, which the friend list and
// server list type 3 share. An empty payload gives the bare row.
Bytes withRow(Payload head) {
    return head.i(7).utf("Lan").s(9).s(1).s(2).s(3).b(4).utf("x").s(0);
}

INSTANTIATE_TEST_SUITE_P(
    SocialMessages, CutPayloads,
    ::testing::Values(CutCase{"PartyMember", -25, Payload().b(1).s(7).utf("Lan").s(33).b(1).b(2)},
                      CutCase{"PartyList", -25, Payload().b(5).b(1).s(7).utf("Lan").s(33).b(1).b(2)},
                      CutCase{"PartyInvitation", -25, Payload().b(0).s(7).utf("Lan")},
                      CutCase{"ChatLine", 18, Payload().utf("Lan").utf("xin chào")},
                      CutCase{"Bubble", 17, Payload().s(7).b(0).utf("chào")},
                      CutCase{"FriendList", -29, withRow(Payload().b(2).b(1))},
                      CutCase{"Duel", -35, Payload().b(0).s(7).utf("Lan").s(50)},
                      CutCase{"ServerList", -30, withRow(Payload().b(3).utf("Top").b(0).b(1))},
                      CutCase{"DungeonList", -74, Payload().b(0).s(1).utf("P").b(1).s(7).utf("Lan").s(2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, CountsBeyondTheBytesLeftAreRefused) {
    // Both messages announce far more rows than the single one that follows. The complete row must
    // not be kept either: the message is refused as a whole, and the friend list does not count as
    // received.
    handle(-25, Payload().b(5).b(100).s(7).utf("Lan").s(33).b(1).b(2));
    handle(-29, Payload().b(2).b(50).raw(withRow(Payload())));
    EXPECT_EQ(Player::vecPartyMember.size(), 0);
    EXPECT_FALSE(Player::friendListReceived);
}

// --- bounds ---

TEST_F(SocialMessages, FriendsAndMembersAddedOneByOneStopAtTheirBound) {
    // The ids are all different, so each message is an addition and never an update. The loop must
    // run at least kMaxMembers times for the equalities below to hold.
    for (int i = 0; i < 300; ++i) {
        Payload one;
        one.b(3);
        playerRow(one, i, "f" + std::to_string(i));
        handle(-29, one);
        handle(-25, Payload().b(1).s(i).utf("m").s(1).b(0).b(0));
    }
    EXPECT_EQ(Player::vecFriend.size(), InfoMemList::kMaxMembers);
    EXPECT_EQ(Player::vecPartyMember.size(), InfoMemList::kMaxMembers);
}

TEST_F(SocialMessages, TenThousandLinesFromAThousandSendersStayBounded) {
    for (int i = 0; i < 10000; ++i) {
        // Each of the 1000 names sends ten different lines: p0 sends numbers 0, 1000 and so on up
        // to 9000. This presses on the number of tabs, the lines in each tab and the inbox rows
        // together.
        handle(18, Payload().utf("p" + std::to_string(i % 1000)).utf("dòng " + std::to_string(i)));
    }
    EXPECT_LE(chat().vecTabChat.size(), ChatTabScreen::kMaxTabs);
    for (const auto& t : chat().vecTabChat.list) EXPECT_LE(t->lines.size(), ChatDetail::kMaxLines) << t->tabName;
    EXPECT_LE(rows().size(), size_t(InfoMemList::kMaxInboxRows));
}

}  // namespace
