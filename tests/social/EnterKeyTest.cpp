// One press of the fire key (Return) on the list screens and the crew and
// master-disciple windows performs exactly one command: the chosen one of
// the list's command row, or, when the row has none, the screen's
// keyboard-enter command. The inbox's keyboard-enter command "Xem" opens
// the selected invitation, and that press does not also answer it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CrewFixture.h"
#include "events/NapTheScreen.h"
#include "items/AuctionScreen.h"
#include "social/BlackList.h"
#include "social/Clan_Mem.h"
#include "social/FriendList.h"
#include "social/ListDungeon.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/Sudo_Mem.h"
#include "social/WantedList.h"
#include "ui/CommandRecorder.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using uitest::Aimed;
using uitest::Recorder;

namespace {

constexpr int kFire = -5;

// Return pressed once while `screen` is current, then a frame more.
void pressFire(MainScreen& screen) {
    GameCanvas::keyPressed(kFire);
    screen.updatekey();
    GameCanvas::mapKeyRelease(kFire);
    screen.updatekey();
}

using Rows = PaintListScreen::Rows;

Rows oneRow(const std::string& name) {
    auto row = std::make_shared<InfoMemList>(300);
    row->name = name;
    row->status = 1;
    Rows rows;
    rows.addElement(row);
    return rows;
}

// Lists a case makes stay alive while it runs.
std::vector<std::shared_ptr<MainScreen>> kept;

// A list shown over the game screen with its first row selected.
template <class List>
List& shown(List& list) {
    list.Show(GameCanvas::gameScreen.get());
    list.selectedRow = 0;
    return list;
}

template <class List, class... Args>
List& made(Args&&... args) {
    auto list = std::make_shared<List>(std::forward<Args>(args)...);
    kept.push_back(list);
    return shown(*list);
}

class EnterKey : public Crew {
protected:
    void TearDown() override {
        GameCanvas::menu->showing = false;
        // The lists go: none of them may stay the current screen.
        GameCanvas::gameScreen->Show();
        kept.clear();
        PlayerListServer::instance.reset();
        Player::vecPartyMember.removeAllElements();
        Player::vecFriend.removeAllElements();
        Player::vecEvent.removeAllElements();
        ListDungeon::vecList.removeAllElements();
        Crew::TearDown();
    }
};

struct ListCase {
    const char* name;
    std::function<PaintListScreen&()> open;
    // The one command the press performs.
    int32_t performed;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class OnePressOnAList : public EnterKey, public ::testing::WithParamInterface<ListCase> {};

TEST_P(OnePressOnAList, PerformsOneCommand) {
    PaintListScreen& list = GetParam().open();
    Recorder recorder;
    {
        Aimed aimed(recorder);
        aimed.slotsOf(list);
        aimed.takeAll(list.commands);
        pressFire(list);
    }
    EXPECT_EQ(recorder.ids, std::vector<int32_t>{GetParam().performed});
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OnePressOnAList,
    ::testing::Values(
        // No command row: the keyboard-enter command "Xem".
        ListCase{"Inbox",
                 []() -> PaintListScreen& {
                     InfoMemList::setTypeEvent(300, 1, "Lan", "Mời vào nhóm", 0, 0);
                     return shown(*GameCanvas::inbox);
                 },
                 MainEvent::kView},
        // The command row's "Chức Năng", not the keyboard-enter "Menu".
        ListCase{"Party",
                 []() -> PaintListScreen& {
                     Player::vecPartyMember = oneRow("Lan");
                     return shown(PartyScreen::gI());
                 },
                 PaintListScreen::kMenu},
        ListCase{"Friends",
                 []() -> PaintListScreen& {
                     Player::vecFriend = oneRow("Lan");
                     return shown(FriendList::gI());
                 },
                 FriendList::kRefresh},
        ListCase{"BlackList",
                 []() -> PaintListScreen& {
                     return made<BlackList>(BlackList::kListType, oneRow("Lan"), std::string("Đen"), int8_t(0));
                 },
                 PaintListScreen::kMenu},
        ListCase{"PlayerList",
                 []() -> PaintListScreen& {
                     return made<PlayerListServer>(int8_t(4), oneRow("Lan"), std::string("Top"), int8_t(0));
                 },
                 PaintListScreen::kMenu},
        // The line-up's command row holds the close button first.
        ListCase{"LineUp",
                 []() -> PaintListScreen& {
                     return made<PlayerListServer>(PlayerListServer::kLineUpType, oneRow("Lan"),
                                                   std::string("Danh sách đấu"), int8_t(0));
                 },
                 PaintListScreen::kClose},
        ListCase{"Dungeon",
                 []() -> PaintListScreen& {
                     ListDungeon::vecList = oneRow("Lan");
                     return made<ListDungeon>(ListDungeon::kListType, std::string("Phó bản"));
                 },
                 ListDungeon::kReady},
        ListCase{"WantedOrders",
                 []() -> PaintListScreen& { return made<WantedList>(WantedList::kOpenOrders, oneRow("Lan")); },
                 PaintListScreen::kMenu},
        // Lists whose rows carry their own buttons have no command row:
        // the keyboard-enter command every list starts with, "Menu".
        ListCase{"TopUpRewards", []() -> PaintListScreen& { return made<NapTheScreen>(Rows{}, 0); },
                 PaintListScreen::kTouchMenu},
        ListCase{"Auction", []() -> PaintListScreen& { return made<AuctionScreen>(Rows{}); },
                 PaintListScreen::kTouchMenu}),
    [](const auto& info) { return std::string(info.param.name); });

// The crew and master-disciple windows on their member tab: the tab's
// keyboard-enter command "Xem" opens the member's card, once.
TEST_F(EnterKey, OnePressOnAMemberTabViewsTheMemberOnce) {
    struct Case {
        const char* name;
        std::function<std::pair<Clan_Screen*, Clan_Mem*>()> open;
    };
    const Case cases[] = {
        {"crew",
         [] {
             Clan_Screen& w = windowWithMembers(3);
             w.getCurTab(Clan_Screen::kMembersTab);
             return std::pair<Clan_Screen*, Clan_Mem*>{&w, w.tabMem.get()};
         }},
        {"master and disciples",
         [] {
             Sudo_Screen::open();
             Sudo_Screen& w = *Sudo_Screen::instance;
             w.Show(GameCanvas::gameScreen.get());
             return std::pair<Clan_Screen*, Clan_Mem*>{&w, w.sudoMem.get()};
         }},
    };
    for (const Case& c : cases) {
        const auto [window, tab] = c.open();
        ASSERT_EQ(window->currentTab.get(), tab) << c.name;
        Recorder recorder;
        {
            Aimed aimed(recorder);
            aimed.slotsOf(*window);
            aimed.slotsOf(*tab);
            aimed.takeAll(window->vecCmd);
            aimed.take(tab->cmdRefresh);
            pressFire(*window);
        }
        EXPECT_EQ(recorder.ids, std::vector<int32_t>{Clan_Mem::kView}) << c.name;
        dropWindow();
    }
}

// Down to the invitation and Return: its dialog opens and sends nothing;
// the next Return takes the dialog's first answer, "Chấp nhận".
TEST_F(EnterKey, ReturnInTheInboxOpensTheInvitationAndTheNextAcceptsIt) {
    chat().addNewChat(T::incomingMessagesTitle, "", T::announcementTitle, 1, true, -1);
    InfoMemList::setTypeEvent(300, 1, "Lan", "Mời vào nhóm", 0, 0);
    ASSERT_EQ(rows().size(), 2u);
    MainEvent::showOverGameScreen();
    // Requests of earlier cases in this process stay queued.
    const size_t before = sent().size();
    const auto sentNow = [before] {
        const std::vector<Sent> all = sent();
        return std::vector<Sent>(all.begin() + long(before), all.end());
    };
    const auto press = [](int code) {
        GameCanvas::keyPressed(code);
        GameCanvas::update();
        GameCanvas::mapKeyRelease(code);
        GameCanvas::update();
    };
    press(-2);
    press(-2);
    ASSERT_EQ(inbox().selectedRow, 1);
    press(kFire);
    EXPECT_EQ(boxText(), "Lan mời bạn vào nhóm?");
    EXPECT_TRUE(sentNow().empty()) << "the press that opens the invitation does not answer it";
    press(kFire);
    EXPECT_EQ(sentNow(), (std::vector<Sent>{{-25, "04012c"}}));
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
