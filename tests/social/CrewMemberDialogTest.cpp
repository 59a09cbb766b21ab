// The crew member tab and the member dialog: a tap opens the card of the
// member under it and nothing for a list that shrank; the card's commands,
// its talk menu and its promotion menu follow the player's own rank; each
// command leaves its request on the wire; the member cards and the
// dialog's figures are drawn in their fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../messages/PaintedText.h"
#include "CrewFixture.h"
#include "items/ItemCommands.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "items/TabShop.h"
#include "platform/mGraphics.h"
#include "social/Clan_Mem.h"
#include "social/InfoMemList.h"
#include "social/MsgInfoMemClan.h"
#include "ui/InputDialog.h"
#include "ui/TabScreen.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Ink;
using msgtest::inkIn;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using msgtest::widthDrawnIn;
using Id = MsgInfoMemClan::Command;

namespace {

// The cast gives null both when no overlay is open and when the overlay is another kind of dialog,
// so callers can test the result for either case.
std::shared_ptr<MsgInfoMemClan> shownCard() {
    return std::dynamic_pointer_cast<MsgInfoMemClan>(GameCanvas::overlayDialog);
}

// The card of the member at that index, as a tap on the member tab opens it.
std::shared_ptr<MsgInfoMemClan> openCard(Clan_Screen& w, int index) {
    // The member tab is made current before the pointer is placed, since its area is what the tap
    // is computed from.
    w.getCurTab(Clan_Screen::kMembersTab);
    Clan_Mem& tab = *w.tabMem;
    GameCanvas::pointerX = tab.areaX + 10;
    // The point is 5 pixels inside the card at that index. No scroll offset is subtracted, so this
    // holds for a list at its top; an index equal to the member count gives a point just below the
    // last card.
    GameCanvas::pointerY = tab.areaY + Clan_Mem::kRowHeight * index + 5;
    GameCanvas::pointerReleased = true;
    GameCanvas::pointerTap = true;
    tab.updatePointer();
    return shownCard();
}

// Performs the first entry of the menu on show whose caption is that text.
void takeMenu(const std::string& caption) {
    // This assertion and the FAIL below end the function with a plain return, which googletest
    // allows only in functions returning void. A caller therefore goes on after a failure here.
    ASSERT_TRUE(GameCanvas::menu->showing);
    for (const auto& c : GameCanvas::menu->items->list) {
        if (c->caption != caption) continue;
        // The menu is hidden before the command runs, so a menu that the command opens itself
        // would stay on show. The function returns right after, without walking on through a list
        // the command may have changed.
        GameCanvas::menu->showing = false;
        c->perform();
        return;
    }
    FAIL() << "no menu entry " << caption;
}

// The text as it stands on the wire, in hex, so that tests can join it with the bytes before and
// after it.
std::string name(const std::string& n) { return msgtest::hex(Payload().utf(n)); }

// The requests queued after the first `before`.
std::vector<Sent> sentAfter(size_t before) {
    const std::vector<Sent> all = sent();
    // The start is capped at the number of requests, so a count larger than the list gives an
    // empty result instead of an iterator past the end.
    return {all.begin() + long(std::min(before, all.size())), all.end()};
}

TEST_F(Crew, ATapOpensTheCardOfTheMemberUnderIt) {
    // The list holds two members: the player's own entry at index 0 and "Bo" at index 1. Index 2
    // is thus the first place without a card.
    Clan_Screen& w = windowWithMembers(3);
    const auto card = openCard(w, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->mem->name, "Bo");
    // The first card has to be closed here. Otherwise it would still be the overlay, and the
    // second call would return it although the tap opened nothing.
    GameCanvas::end_Dialog();
    EXPECT_FALSE(openCard(w, 2)) << "below the last card";
}

TEST_F(Crew, AListThatShrankUnderTheSelectionOpensNothing) {
    Clan_Screen& w = windowWithMembers(3);
    // Selection 1 is valid until the next message removes "Bo". It then points past the end of a
    // list with one entry, and the view command has to notice that by itself.
    w.tabMem->selected = 1;
    handle(-52, Payload().b(12).b(1).utf("Bo"));
    w.tabMem->commandPointer(Clan_Mem::kView, 0);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

// A member card: the rank title in the dark font (not the small one), the
// gifts in the small white font, the level in the white font.
TEST_F(Crew, AMemberCardPaintsItsFiguresInTheirFonts) {
    Clan_Screen& w = windowWithMembers(3);
    w.getCurTab(Clan_Screen::kMembersTab);
    Clan_Mem& tab = *w.tabMem;
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    const std::string title = InfoMemList::getCaptionClan(3);
    // The expected width is measured by drawing the same title alone in the dark font. The tab is
    // painted afterwards, and the ink found there is compared with this width.
    const int titleWidth = widthDrawnIn(screen, mFont::fontBlack, title, Ink::kDark, 3, 10);
    // If both fonts drew the title equally wide, the comparison below couldn't tell them apart, so
    // the test stops here in that case. The level gets the same guard.
    ASSERT_NE(titleWidth, widthDrawnIn(screen, mFont::smallBlack, title, Ink::kDark, 3, 10));
    const int levelWidth = widthDrawnIn(screen, mFont::fontWhite, "30", Ink::kWhite);
    ASSERT_NE(levelWidth, widthDrawnIn(screen, mFont::smallWhite, "30", Ink::kWhite));
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { tab.paint(g); });
    const int32_t x = tab.areaX, right = tab.areaX + tab.areaWidth, m = tab.cornerInset;
    const int32_t card = tab.areaY + Clan_Mem::kRowHeight;  // "Bo", the second
    // Below the outlined name, which the title's first rows meet.
    EXPECT_NEAR(inkIn(screen, x + 2 * m + 20, card + 17, right - 60 - x - 2 * m, 10, Ink::kDark).width(), titleWidth,
                2)
        << "the rank title in the dark font";
    // The gifts are looked for from 45 to 31 pixels before the right edge and the level in the
    // last 26, so the two areas don't overlap and neither figure can pass for the other.
    EXPECT_GT(inkIn(screen, right - 45, card + 13, 14, 14, Ink::kWhite).count, 0) << "the gifts in white";
    EXPECT_NEAR(inkIn(screen, right - 26, card, 26, 14, Ink::kWhite).width(), levelWidth, 1)
        << "the level in the white font";
}

// The dialog's five figures in the dark font, not the small one.
TEST_F(Crew, TheMemberDialogPaintsItsFiguresInTheDarkFont) {
    Clan_Screen& w = windowWithMembers(3);
    const auto card = openCard(w, 1);
    ASSERT_TRUE(card);
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    const std::string figures[] = {"Cấp độ: 30", "Tặng quà: 1", "Nhiệm vụ: 3", "Đóng góp: 2 Ruby",
                                   "Cống hiến: 40 điểm"};
    std::vector<int> widths;
    for (const std::string& line : figures) {
        // The expected widths are taken before the dialog is painted, because the same screen is
        // used for both. The 2 and 10 match the band read from the dialog below: it starts 2 rows
        // into the line and is 10 rows high.
        widths.push_back(widthDrawnIn(screen, mFont::fontBlack, line, Ink::kDark, 2, 10));
        ASSERT_NE(widths.back(), widthDrawnIn(screen, mFont::smallBlack, line, Ink::kDark, 2, 10)) << line;
    }
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { card->paint(g); });
    for (size_t i = 0; i < std::size(figures); ++i) {
        // The first figure starts 33 pixels below the top of the dialog and the others follow 15
        // apart, so the fifth is at 33 + 60 = 93.
        const int32_t lineY = card->y + 33 + 15 * int32_t(i);
        EXPECT_NEAR(inkIn(screen, card->x + 10, lineY + 2, card->width, 10, Ink::kDark).width(), widths[i], 2)
            << figures[i];
    }
}

TEST_F(Crew, TheCardOffersWhatTheOwnRankAllows) {
    struct Case {
        int rank;
        int member;
        std::vector<std::string> commands;
        int height;
    };
    // Member 0 is the player's own card and member 1 is somebody else's. The captain's own card
    // has no "Rời băng". The height follows the rank and not the number of commands: another
    // member's card has three of them for rank 0 and rank 3, yet is 175 high for the one and 140
    // for the other.
    const Case cases[] = {
        {0, 0, {"Kho băng", "Kênh thế giới", "Kho Huy Hiệu", "Đóng góp", "Đóng"}, 175},
        {1, 0, {"Kho băng", "Rời băng", "Kênh thế giới", "Đóng góp", "Đóng"}, 175},
        {2, 0, {"Rời băng", "Đóng góp", "Đóng"}, 140},
        {3, 0, {"Rời băng", "Đóng góp", "Đóng"}, 140},
        {0, 1, {"Tặng quà", "Giao tiếp", "Đóng"}, 175},
        {3, 1, {"Tặng quà", "Giao tiếp", "Đóng"}, 140},
    };
    for (const Case& c : cases) {
        Clan_Screen& w = windowWithMembers(c.rank);
        const auto card = openCard(w, c.member);
        ASSERT_TRUE(card) << c.rank;
        EXPECT_EQ(captions(*card), c.commands) << "rank " << c.rank << " member " << c.member;
        EXPECT_EQ(card->height, c.height) << "rank " << c.rank;
        // Closing has to be on the right key whatever commands the card offers, so this is
        // compared for each rank and member in the table.
        EXPECT_EQ(card->keyboardRightCommand, card->cmdClose);
        dropWindow();
    }
}

TEST_F(Crew, TheTalkMenuOffersPromotionAndKickToTheCaptainAndViceCaptainOnly) {
    struct Case {
        int rank;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> plain{"Thông tin bản thân", "Trò chuyện", "Kết bạn"};
    std::vector<std::string> officer = plain;
    // Officers get the plain rows first and the two extra ones at the end, so the first three
    // entries stand in the same place for all four ranks.
    officer.insert(officer.end(), {"Phong chức", "Trục xuất"});
    const Case cases[] = {{0, officer}, {1, officer}, {2, plain}, {3, plain}};
    for (const Case& c : cases) {
        Clan_Screen& w = windowWithMembers(c.rank);
        // The command is called directly with -1 in place of a press on the card's button. Nothing
        // checks the card for null here, so the tap has to have opened it.
        openCard(w, 1)->commandPointer(Id::kTalk, -1);
        EXPECT_EQ(menuCaptions(), c.rows) << "rank " << c.rank;
        EXPECT_EQ(GameCanvas::menu->title, "Bo");
        // The menu is hidden by hand because no entry is taken, and the next rank must not start
        // with this one still showing.
        GameCanvas::menu->showing = false;
        dropWindow();
    }
}

TEST_F(Crew, TheViceCaptainCannotMakeAViceCaptain) {
    struct Case {
        int rank;
        std::vector<std::string> rows;
        std::string taken;
        int newRank;
    };
    // The captain sees three ranks to give and the vice-captain two, without "Thuyền phó". The
    // number sent belongs to the rank and not to the row: "Thuyền viên" is the second row for rank
    // 1 but goes out as 10.
    const Case cases[] = {
        {0, {"Thuyền phó", "Hoa tiêu", "Thuyền viên"}, "Thuyền phó", 1},
        {1, {"Hoa tiêu", "Thuyền viên"}, "Thuyền viên", 10},
    };
    for (const Case& c : cases) {
        Clan_Screen& w = windowWithMembers(c.rank);
        openCard(w, 1)->commandPointer(Id::kPromote, -1);
        EXPECT_EQ(menuCaptions(), c.rows) << "rank " << c.rank;
        const size_t before = sent().size();
        takeMenu(c.taken);
        // The request is 03, the member's name and the new rank as one byte, so 10 ends the
        // payload as 0a.
        EXPECT_EQ(sentAfter(before),
                  (std::vector<Sent>{{-52, "03" + name("Bo") + msgtest::hex(Payload().b(c.newRank))}}));
        EXPECT_TRUE(shownCard()) << "a promotion leaves the card open";
        dropWindow();
    }
}

TEST_F(Crew, KickingAsksFirstThenSendsTheNameAndCloses) {
    Clan_Screen& w = windowWithMembers(0);
    openCard(w, 1)->commandPointer(Id::kTalk, -1);
    takeMenu("Trục xuất");
    // Choosing the entry must only raise the question; the request waits for the answer.
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(boxText(), "Bạn muốn Bo rời khỏi băng?");
    // The first command of the box is the confirming one. It sends the request and closes both the
    // box and the card, which would otherwise show a member who is being removed.
    GameCanvas::currentDialog->commands.elementAt(0)->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "01" + name("Bo") + "00"}}));
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

TEST_F(Crew, EachCommandSendsItsRequest) {
    struct Case {
        int rank;
        int member;
        int id;
        std::vector<Sent> sent;
        bool closes;
    };
    // The commands differ in what names the member: the gift and the private chat send the name,
    // while the friend request sends the number 2. Leaving and donating carry no member at all,
    // and in this table they are the two that close the card.
    const Case cases[] = {
        {3, 1, Id::kGift, {{-52, "02" + name("Bo") + "00"}}, false},
        {3, 1, Id::kPersonal, {{-42, name("Bo")}}, false},
        {3, 1, Id::kAddFriend, {{-29, "00" + msgtest::hex(Payload().i(2))}}, false},
        {3, 0, Id::kLeave, {{-52, "04"}}, true},
        {3, 0, Id::kDonate, {{-52, "0f"}}, true},
        {0, 0, Id::kBadgeStore, {{-95, "01"}}, false},
    };
    for (const Case& c : cases) {
        Clan_Screen& w = windowWithMembers(c.rank);
        const size_t before = sent().size();
        openCard(w, c.member)->command(c.id)->perform();
        EXPECT_EQ(sentAfter(before), c.sent) << "command " << c.id;
        // An empty overlay means that the card has closed, so its negation is compared with the
        // expected flag.
        EXPECT_EQ(!GameCanvas::overlayDialog, c.closes) << "command " << c.id;
        dropWindow();
    }
}

// "Kho băng" on the officers' own card: the card closes and the crew
// inventory shows the crew items over the crew window; it sends nothing,
// and its close goes back to the window.
TEST_F(Crew, TheCrewChestShowsTheCrewItemsOverTheWindow) {
    for (const int rank : {0, 1}) {
        Player::vecGroupChest.addElement(std::make_shared<Potion>(Potion::kPotion, int16_t(40), int16_t(2), false));
        Clan_Screen& w = windowWithMembers(rank);
        const size_t before = sent().size();
        openCard(w, 0)->command(Id::kCrewStore)->perform();
        EXPECT_FALSE(GameCanvas::overlayDialog) << "rank " << rank;
        TabScreen* store = GameCanvas::shopTabScreen;
        // A missing screen ends the test here, since the lines below read through this pointer.
        ASSERT_TRUE(store) << "rank " << rank;
        EXPECT_EQ(GameCanvas::currentScreen, store) << "rank " << rank;
        // The crew window is stored as the screen to go back to, which is what the close command
        // at the end of the loop relies on.
        EXPECT_EQ(store->backScreen, &w);
        ASSERT_EQ(store->tabs.size(), 1);
        const auto tab = std::dynamic_pointer_cast<TabInventory>(store->currentTab);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->tabType, ItemCommands::kGroupChestBag);
        EXPECT_EQ(tab->title, "Kho băng");
        // Comparing addresses shows that the tab works on the player's crew chest itself and not
        // on a copy, so later changes to the chest reach the tab.
        EXPECT_EQ(&tab->items(), &Player::vecGroupChest);
        EXPECT_EQ(TabShop::secondBag, tab);
        EXPECT_EQ(sentAfter(before), std::vector<Sent>{});
        store->closeCommand->perform();
        EXPECT_EQ(GameCanvas::currentScreen, &w) << "rank " << rank;
        // The chest is not part of the window, so it is emptied by hand. Otherwise the second rank
        // would start with the first one's item still in it.
        Player::vecGroupChest.removeAllElements();
        dropWindow();
    }
}

// Leaving the crew with its chest on show over the crew window: the chest
// goes with the window and its items with it, so the chosen item's "Sử
// dụng" sends nothing any more.
TEST_F(Crew, LeavingTheCrewClosesItsChestAndEmptiesIt) {
    Player::vecGroupChest.addElement(std::make_shared<Potion>(Potion::kCrewItem, int16_t(5), int16_t(1), false));
    Clan_Screen& w = windowWithMembers(0);
    openCard(w, 0)->command(Id::kCrewStore)->perform();
    // The command is held here so that it outlives the tab it was made by and can still be
    // performed after the crew is gone.
    std::shared_ptr<iCommand> use;
    // The tab is held only within this block. Were the test to keep it longer, the tab would stay
    // alive after the crew window closes and the last check would prove less.
    if (const auto store = std::dynamic_pointer_cast<TabInventory>(TabShop::secondBag)) {
        ASSERT_TRUE(store->selectedItem()) << "its one item is chosen";
        use = store->itemCommand(0, TabInventory::kNoSub);
    }
    // Also catches a second bag that is missing or of another type, in which case the block above
    // was skipped.
    ASSERT_TRUE(use);
    const size_t before = sent().size();
    use->perform();
    // The request carries 0e for the action and then 0005, the item's 5 as a two-byte number. This
    // first use proves that the command works, so its later silence is due to leaving.
    ASSERT_EQ(sentAfter(before), (std::vector<Sent>{{-52, "0e000508"}})) << "the chest's item in use";

    // Action 10 with the player's own id means that the player has left. With another id the
    // player's crew would stay.
    handle(-52, Payload().b(10).s(int(GameScreen::player->id)));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_FALSE(Clan_Screen::instance);
    EXPECT_FALSE(GameCanvas::shopTabScreen);
    EXPECT_EQ(Player::vecGroupChest.size(), 0);
    const size_t after = sent().size();
    // The command object still exists, but the chest it would use is empty. Performing it must
    // neither fail nor add a request.
    use->perform();
    EXPECT_EQ(sent().size(), after) << "\"Sử dụng\" after leaving";
}

TEST_F(Crew, TheWorldChannelSendsTheTypedLineAndReopensEmpty) {
    Clan_Screen& w = windowWithMembers(0);
    const auto card = openCard(w, 0);
    // Opens the input dialog over the card, so the dialog and the card are on show together until
    // the line is sent.
    card->commandPointer(Id::kWorldChannel, -1);
    ASSERT_TRUE(card->inputWorld);
    EXPECT_EQ(GameCanvas::currentDialog.dialog(), card->inputWorld);
    EXPECT_EQ(shownCard(), card) << "the card stays to take the answer";
    card->inputWorld->field->setText("bán thuyền");
    card->inputWorld->okCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-46, "01" + name("bán thuyền")}}));
    // Sending the line closes the card as well as the input, so the next part has to open the card
    // again.
    EXPECT_FALSE(GameCanvas::overlayDialog);

    const auto again = openCard(w, 0);
    again->commandPointer(Id::kWorldChannel, -1);
    // The command is run twice on the same card, so the text has to be empty after a repeated
    // opening as well as after the first.
    again->commandPointer(Id::kWorldChannel, -1);
    EXPECT_TRUE(again->inputWorld->field->text.empty());
}

TEST_F(Crew, TheOwnRankDecidesNotTheMembers) {
    Clan_Screen& w = windowWithMembers(3);
    // "Bo" is listed as a plain member; the player a member too: no kick.
    Player::myClan->members.list[1]->chucvu = 0;
    openCard(w, 1)->commandPointer(Id::kTalk, -1);
    // "Bo" now has 0, the captain's rank, and the menu still shows the three plain rows. The
    // promotion and kick rows therefore depend on the player's rank, which is 3 here.
    EXPECT_EQ(menuCaptions().size(), 3u);
}

}  // namespace

namespace {

TEST_F(Crew, PullingPastOneCardRefreshesAndAnArrivingListShortensTheWait) {
    struct Case {
        int pulled;
        bool asks;
    };
    // The limit itself does not count: pulled to -30 nothing is asked, and one pixel further a
    // request goes out.
    const Case cases[] = {{-30, false}, {-31, true}};
    for (const Case& c : cases) {
        Clan_Screen& w = windowWithMembers(3);
        w.getCurTab(Clan_Screen::kMembersTab);
        Clan_Mem& tab = *w.tabMem;
        const size_t before = sent().size();
        // The offset is set as a finger dragging the list down would leave it. The release on the
        // next line is what makes the tab look at it.
        tab.lineScroller->shownOffset = c.pulled;
        GameCanvas::pointerReleased = true;
        tab.updatePointer();
        EXPECT_EQ(sent().size() - before, c.asks ? 1u : 0u) << "pulled " << c.pulled;
        // The count is static, so it doesn't belong to one window. The case that asks for nothing
        // comes first, where 0 is expected; after the other case the count has been set.
        EXPECT_EQ(Clan_Mem::reloadCount, c.asks ? Clan_Mem::kReloadFrames : 0) << "pulled " << c.pulled;
        dropWindow();
    }
    EXPECT_EQ(sent().back(), (Sent{-52, "11"}));
    // A list with no members is enough to bring the wait down to 10, and this works although the
    // window has been dropped by now.
    handle(-52, Payload().b(3).b(0));
    EXPECT_EQ(Clan_Mem::reloadCount, 10);
}

}  // namespace
