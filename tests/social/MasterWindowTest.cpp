// The master-disciple window: made by the game screen's command, which
// asks for the members and the group information; shown only for a player
// in a group; its member dialogs for a master and a disciple; its
// information tab scrolls and sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "CrewFixture.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemSudo.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using Id = MsgInfoMemClan::Command;

namespace {

// Fixture for the group window cases. It builds the two answers of -108 that the window feeds on,
// so a case can open the window, hand it a position or a member list, and then look at screens,
// dialogs and the requests sent.
class Master : public Crew {
protected:
    // Group information of -108 action 3 for that position.
    static Payload groupInfo(int position) {
        // The first byte is the action, the second the position. Only the position varies: 0
        // leaves the window hidden, 1 and 2 bring it up.
        Payload p;
        p.b(3).b(position).b(4).s(120).s(35).b(1).utf("Sức mạnh +5");
        return p;
    }
    // The member list: the master "Thầy" and the disciple "Trò"; the player
    // is the one named `me`.
    static void members(const std::string& me) {
        // Action 2, then the number of members. That count must match the entries of the loop
        // below, so a third member means changing both.
        Payload p;
        p.b(2).b(2);
        for (const auto& [name, role] : {std::pair<std::string, int>{"Thầy", 1}, {"Trò", 2}}) {
            p.utf("Sư đồ").utf(name).s(5).s(6).s(7).b(role).s(40).utf("12").b(1);
        }
        // The name is set before the message is handled, so the list is read while the player
        // already bears it.
        GameScreen::player->name = me;
        handle(-108, p);
    }
    // Makes a new dialog on each call for the member of that name in the list the last members()
    // call filled. It gives null when no name matches, so check it before use.
    static std::shared_ptr<MsgInfoMemSudo> card(const std::string& name) {
        for (const auto& m : MainSudo::groupMembers.list) {
            if (m->name == name) return std::make_shared<MsgInfoMemSudo>(m);
        }
        return nullptr;
    }
};

// The window object exists as soon as the command ran, but it becomes the current screen only when
// an answer carries a position other than 0. The requests are compared as a whole list, so their
// order counts and an extra one fails the case.
TEST_F(Master, TheCommandAsksForMembersThenGroupInfoAndShowsOnlyForAGroup) {
    Sudo_Screen::open();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-108, "02"}, {-108, "03"}}));
    ASSERT_TRUE(Sudo_Screen::instance);
    handle(-108, groupInfo(0));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get()) << "no group: the window stays hidden";
    handle(-108, groupInfo(2));
    EXPECT_EQ(GameCanvas::currentScreen, Sudo_Screen::instance.get());
    EXPECT_EQ(Sudo_Screen::instance->vecTabChat.size(), 2);
    EXPECT_EQ(Sudo_Screen::instance->currentTab, Sudo_Screen::instance->vecTabChat.elementAt(0));
}

// With the shown window dropped, the game screen has to be current again until new group
// information arrives. Each opening sends its two requests, so two openings make four.
TEST_F(Master, EachOpeningMakesANewWindowAndDropsTheOneShown) {
    Sudo_Screen::open();
    handle(-108, groupInfo(1));
    // A weak pointer, because a shared one would itself keep the first window alive and expired()
    // could never become true.
    const std::weak_ptr<Sudo_Screen> first = Sudo_Screen::instance;
    Sudo_Screen::open();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(Sudo_Screen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(sent().size(), 4u);
}

TEST_F(Master, LeavingTheGroupWhileTheWindowShowsClosesItAndItsCards) {
    Sudo_Screen::open();
    members("Thầy");
    handle(-108, groupInfo(1));
    // Row 1 is the second of the two members. Its card goes up as the overlay dialog, which the
    // leave message below has to take down together with the window.
    Sudo_Screen::instance->sudoMem->selected = 1;
    Sudo_Screen::instance->sudoMem->doMenuTouchPlayer();
    ASSERT_TRUE(GameCanvas::overlayDialog);
    handle(-108, Payload().b(10).s(int(GameScreen::player->id)));
    EXPECT_FALSE(Sudo_Screen::instance);
    EXPECT_FALSE(GameCanvas::overlayDialog);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
}

// Leaving the group with its window on show marks the crew data as not
// loaded (the next crew command asks for it again); leaving while the
// window is hidden changes nothing.
TEST_F(Master, LeavingTheGroupOnShowMarksTheCrewDataNotLoaded) {
    for (const bool onShow : {true, false}) {
        Sudo_Screen::open();
        members("Thầy");
        handle(-108, groupInfo(1));
        ASSERT_EQ(GameCanvas::currentScreen, Sudo_Screen::instance.get());
        if (!onShow) GameCanvas::gameScreen->Show();
        // Set again on each pass: the first pass leaves kNotLoaded behind, and the hidden pass can
        // only show that nothing changed if it starts from kLoaded.
        MainClan::dataLoaded = MainClan::kLoaded;
        handle(-108, Payload().b(10).s(int(GameScreen::player->id)));
        EXPECT_EQ(MainClan::dataLoaded, onShow ? MainClan::kNotLoaded : MainClan::kLoaded) << "on show " << onShow;
    }
}

// Each case is one player looking at one card. Another member's card offers the talk menu, with
// the extra entry only for the master; the own card offers leaving to the disciple and nothing but
// closing to the master.
TEST_F(Master, DialogsFollowTheOwnRoleInTheGroup) {
    struct Case {
        std::string me, shown;
        std::vector<std::string> commands;
        std::vector<std::string> talk;
    };
    const std::vector<std::string> plain{"Thông tin bản thân", "Trò chuyện", "Kết bạn"};
    // The master's menu is the plain one with one more entry at its end. The captions are compared
    // in order, so the place of that entry matters.
    std::vector<std::string> master = plain;
    master.push_back("Trục xuất");
    const Case cases[] = {
        {"Thầy", "Trò", {"Giao tiếp", "Đóng"}, master},
        {"Trò", "Thầy", {"Giao tiếp", "Đóng"}, plain},
        {"Trò", "Trò", {"Rời Sư đồ", "Đóng"}, {}},
        {"Thầy", "Thầy", {"Đóng"}, {}},
    };
    for (const Case& c : cases) {
        members(c.me);
        const auto dialog = card(c.shown);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(captions(*dialog), c.commands) << c.me << " viewing " << c.shown;
        EXPECT_EQ(dialog->height, MsgInfoMemClan::kHeight);
        // An empty talk list marks the own cards, which have no talk command to try.
        if (c.talk.empty()) continue;
        dialog->commandPointer(Id::kTalk, -1);
        EXPECT_EQ(menuCaptions(), c.talk) << c.me << " viewing " << c.shown;
        // The menu is shared by the cases, so it is put away before the next one.
        GameCanvas::menu->showing = false;
    }
}

// Both ways out of the group ask first and send only when the first command of the question box is
// performed. The payloads are hexadecimal: "10" is the byte 16, followed by the name and a zero
// byte, and "11" is the byte 17.
TEST_F(Master, AMasterKicksAndADiscipleLeavesAfterAsking) {
    members("Thầy");
    auto dialog = card("Trò");
    // The card is put up as the overlay so that the case can see it go once the kick is confirmed.
    GameCanvas::overlayDialog = dialog;
    dialog->commandPointer(Id::kAskKick, -1);
    EXPECT_EQ(boxText(), "Bạn muốn Trò rời Sư đồ");
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_FALSE(GameCanvas::overlayDialog);

    // The list is read again with the disciple as the own player, which makes leaving the first
    // command of the own card.
    members("Trò");
    dialog = card("Trò");
    GameCanvas::overlayDialog = dialog;
    dialog->commands.elementAt(0)->perform();
    EXPECT_EQ(boxText(), "Bạn muốn rời Sư đồ");
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-108, "10" + msgtest::hex(Payload().utf("Trò")) + "00"}, {-108, "11"}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(Master, TheInformationTabMovesItsFocusAndSendsNothing) {
    Sudo_Screen::open();
    handle(-108, groupInfo(1));
    Sudo_Screen& w = *Sudo_Screen::instance;
    w.getCurTab(Sudo_Screen::kInfoTab);
    Sudo_Info& info = *w.sudoInfo;
    // Counted after the opening, which sends two requests of its own.
    const size_t before = sent().size();
    // The key is set anew before every update. The focus has to end on the last section, and the
    // scroller has to aim at its greatest offset.
    for (int i = 0; i < 5; ++i) {
        GameCanvas::holdKeys[8] = true;
        w.updatekey();
    }
    EXPECT_EQ(info.section, Sudo_Info::kSections - 1);
    EXPECT_EQ(info.lineScroller->targetOffset, info.lineScroller->maxOffset);
    // A finished tap inside the tab's area: both the released and the tap flag are set. It must
    // neither send a request nor open a box.
    GameCanvas::pointerX = info.areaX + 20;
    GameCanvas::pointerY = info.areaY + 40;
    GameCanvas::pointerReleased = true;
    GameCanvas::pointerTap = true;
    w.updatePointer();
    EXPECT_EQ(sent().size(), before);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// The member cards are 40 px boxes on a 48 px row, taller than the crew's.
TEST_F(Master, MemberCardsAreFortyPixelsHigh) {
    Sudo_Screen::open();
    members("Thầy");
    Sudo_Mem& tab = *Sudo_Screen::instance->sudoMem;
    ASSERT_EQ(Sudo_Mem::reloadCount, 0);
    ASSERT_GT(tab.areaHeight, Sudo_Mem::kCardRow);
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    mGraphics g;
    tab.paint(g);
    const int32_t left = tab.areaX + 2, width = tab.areaWidth - 4;
    // Counts the painted pixels of a strip one pixel high, inset by 2 px at each side. With cards
    // of 40 px on rows of 48 px, y 38 lies in the first card, y 44 in the gap from 40 to 47, and
    // 48 + 38 = 86 in the second card.
    const auto bodyPixels = [&](int32_t y) { return screen.ink(left, tab.areaY + y, width, 1); };
    EXPECT_GT(bodyPixels(38), width / 2) << "near the first card's bottom";
    EXPECT_EQ(bodyPixels(44), 0) << "between the cards";
    EXPECT_GT(bodyPixels(Sudo_Mem::kCardRow + 38), width / 2) << "near the second card's bottom";
}

// The first refresh sends the same member request as the opening does. A second one straight after
// it is refused and sends nothing, so the count rises by one, not two.
TEST_F(Master, TheMemberTabRefreshesThroughTheGroupRequest) {
    Sudo_Screen::open();
    Sudo_Mem& tab = *Sudo_Screen::instance->sudoMem;
    const size_t before = sent().size();
    EXPECT_TRUE(tab.refresh());
    EXPECT_FALSE(tab.refresh());
    EXPECT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back(), (Sent{-108, "02"}));
    EXPECT_EQ(Clan_Mem::reloadCount, 0) << "the crew tab's counter is its own";
}

}  // namespace
