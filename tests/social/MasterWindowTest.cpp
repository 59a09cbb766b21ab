// The master-disciple window: made by the game screen's command, which
// asks for the members and the group information; shown only for a player
// in a group; its member dialogs for a master and a disciple; its
// information tab scrolls and sends nothing; its cards and rows are drawn
// in their fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../messages/PaintedText.h"
#include "CrewFixture.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemSudo.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Ink;
using msgtest::inkIn;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using Id = MsgInfoMemClan::Command;

namespace {

class Master : public Crew {
protected:
    // Group information of -108 action 3 for that position.
    static Payload groupInfo(int position) {
        Payload p;
        p.b(3).b(position).b(4).s(120).s(35).b(1).utf("Sức mạnh +5");
        return p;
    }
    // The member list: the master "Thầy" and the disciple "Trò"; the player
    // is the one named `me`.
    static void members(const std::string& me) {
        Payload p;
        p.b(2).b(2);
        for (const auto& [name, role] : {std::pair<std::string, int>{"Thầy", 1}, {"Trò", 2}}) {
            p.utf("Sư đồ").utf(name).s(5).s(6).s(7).b(role).s(40).utf("12").b(1);
        }
        GameScreen::player->name = me;
        handle(-108, p);
    }
    static std::shared_ptr<MsgInfoMemSudo> card(const std::string& name) {
        for (const auto& m : MainSudo::groupMembers.list) {
            if (m->name == name) return std::make_shared<MsgInfoMemSudo>(m);
        }
        return nullptr;
    }
};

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

TEST_F(Master, EachOpeningMakesANewWindowAndDropsTheOneShown) {
    Sudo_Screen::open();
    handle(-108, groupInfo(1));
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
        MainClan::dataLoaded = MainClan::kLoaded;
        handle(-108, Payload().b(10).s(int(GameScreen::player->id)));
        EXPECT_EQ(MainClan::dataLoaded, onShow ? MainClan::kNotLoaded : MainClan::kLoaded) << "on show " << onShow;
    }
}

TEST_F(Master, DialogsFollowTheOwnRoleInTheGroup) {
    struct Case {
        std::string me, shown;
        std::vector<std::string> commands;
        std::vector<std::string> talk;
    };
    const std::vector<std::string> plain{"Thông tin bản thân", "Trò chuyện", "Kết bạn"};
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
        if (c.talk.empty()) continue;
        dialog->commandPointer(Id::kTalk, -1);
        EXPECT_EQ(menuCaptions(), c.talk) << c.me << " viewing " << c.shown;
        GameCanvas::menu->showing = false;
    }
}

TEST_F(Master, AMasterKicksAndADiscipleLeavesAfterAsking) {
    members("Thầy");
    auto dialog = card("Trò");
    GameCanvas::overlayDialog = dialog;
    dialog->commandPointer(Id::kAskKick, -1);
    EXPECT_EQ(boxText(), "Bạn muốn Trò rời Sư đồ");
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_FALSE(GameCanvas::overlayDialog);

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
    const size_t before = sent().size();
    for (int i = 0; i < 5; ++i) {
        GameCanvas::holdKeys[8] = true;
        w.updatekey();
    }
    EXPECT_EQ(info.section, Sudo_Info::kSections - 1);
    EXPECT_EQ(info.lineScroller->targetOffset, info.lineScroller->maxOffset);
    GameCanvas::pointerX = info.areaX + 20;
    GameCanvas::pointerY = info.areaY + 40;
    GameCanvas::pointerReleased = true;
    GameCanvas::pointerTap = true;
    w.updatePointer();
    EXPECT_EQ(sent().size(), before);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

// A card: the first line in the dark font (not the small one), the name
// and the level in the white font.
TEST_F(Master, TheCardsPaintTheirTextsInTheirFonts) {
    Sudo_Screen::open();
    members("Thầy");
    Sudo_Mem& tab = *Sudo_Screen::instance->sudoMem;
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    const int firstLine = msgtest::widthDrawnIn(screen, mFont::fontBlack, "Sư đồ", Ink::kDark);
    ASSERT_NE(firstLine, msgtest::widthDrawnIn(screen, mFont::smallBlack, "Sư đồ", Ink::kDark));
    const int level = msgtest::widthDrawnIn(screen, mFont::fontWhite, "40", Ink::kWhite);
    ASSERT_NE(level, msgtest::widthDrawnIn(screen, mFont::smallWhite, "40", Ink::kWhite));
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { tab.paint(g); });
    const int32_t a = tab.areaX - 2, c2 = tab.areaWidth + 4 - 52;
    const int32_t r = tab.areaY + Sudo_Mem::kCardRow;  // "Trò", the second
    EXPECT_NEAR(inkIn(screen, a + 45, r - 2, c2, 16, Ink::kDark).width(), firstLine, 2) << "the first line";
    EXPECT_GT(inkIn(screen, a + 45 + c2 / 2 - 15, r + 19, 30, 14, Ink::kWhite).count, 0) << "the name in white";
    const int32_t levelX = a + c2 / 5 * 4 + 63;
    EXPECT_NEAR(inkIn(screen, levelX - 12, r + 20, 24, 16, Ink::kWhite).width(), level, 1) << "the level";
}

// Cards 40 px high, 48 apart: the crew's shorter card height is not theirs.
TEST_F(Master, TheCardsAreFortyPixelsHigh) {
    Sudo_Screen::open();
    members("Thầy");
    Sudo_Mem& tab = *Sudo_Screen::instance->sudoMem;
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { tab.paint(g); });
    const int32_t x = tab.areaX + 28, r = tab.areaY;
    const uint32_t backdrop = screen.at(1, 1), card = screen.at(x, r + 20);
    EXPECT_NE(card, backdrop) << "the card, not the backdrop";
    EXPECT_EQ(screen.at(x, r + 36), card) << "the card's foot";
    EXPECT_EQ(screen.at(x, r + 43), backdrop) << "between the cards";
    EXPECT_EQ(screen.at(x, r + 48 + 20), card) << "the next card";
}

// The standing rows: the title yellow, the level, its number, the points
// and the level line white; the attribute rows yellow.
TEST_F(Master, TheInformationRowsPaintInTheirFonts) {
    Sudo_Screen::open();
    handle(-108, groupInfo(1));
    Sudo_Screen& w = *Sudo_Screen::instance;
    w.getCurTab(Sudo_Screen::kInfoTab);
    Sudo_Info& info = *w.sudoInfo;
    info.lineScroller->shownOffset = 100;
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { info.paint(g); });
    // The player's section of 6 rows; the standing's rows 21 below its top.
    const int32_t standing = info.areaY + 21 + 5 * 19 - 100;
    const int32_t x = info.areaX + 7;
    const struct {
        int32_t x, y, w;
        Ink ink;
        const char* what;
    } rows[] = {
        {x, standing + 21, 60, Ink::kYellow, "\"Chức danh: Sư phụ\""},
        {x, standing + 40, 60, Ink::kWhite, "\"Cấp độ sư đồ: \""},
        {info.areaX + 82, standing + 40, 12, Ink::kWhite, "its number"},
        {x, standing + 59, 60, Ink::kWhite, "\"Điểm sư đồ cá nhân: \""},
        {x, standing + 78, 30, Ink::kWhite, "\"Lv: 120\""},
        {x, standing + 5 * 19 + 21, 60, Ink::kYellow, "\"- Sức mạnh +5\""},
    };
    for (const auto& row : rows) {
        EXPECT_GT(inkIn(screen, row.x, row.y, row.w, 13, row.ink).count, 0) << row.what;
        EXPECT_EQ(inkIn(screen, row.x, row.y, row.w, 13, Ink::kDark).count, 0) << row.what << " not dark";
    }
}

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
