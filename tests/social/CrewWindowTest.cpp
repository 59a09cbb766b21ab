// The crew window and its chat and log tabs: geometry by screen size, tab
// taps inside and past the strip, the "new" marks, message framing, the
// bound on kept messages, join requests for officers only, the crew line,
// the member list's pull-to-refresh, and the chat's and log's lines split
// and drawn in their fonts.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "../messages/PaintedText.h"
#include "CrewFixture.h"
#include "platform/mGraphics.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Mem.h"
#include "social/MainTextChat.h"
#include "ui/ListNew.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using crewtest::Crew;
using msgtest::Ink;
using msgtest::inkIn;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;
using socialtest::tap;

namespace {

// The first lines of the chat's messages, oldest first.
std::vector<const MainTextChat*> firstLines() {
    // A message is stored as a run of lines, and the first of the run holds the run's length in
    // lineCount, the others 0, so this filter picks one line per message. The pointers are
    // borrowed from the crew's list: after a change to the chat, call this again instead of using
    // an older result.
    std::vector<const MainTextChat*> out;
    for (const auto& l : Player::myClan->chat.list)
        if (l->lineCount > 0) out.push_back(l.get());
    return out;
}

// Built on GameTest and not on Crew because layout is called without a window or a crew.
class CrewWindowLayout : public GameTest {};

// The expected numbers follow from each other: tabWidth is (w - 48) / 4 but at least 1,
// contentWidth is 4 * tabWidth - 10, contentHeight is h - 39, and visibleLines is contentHeight /
// 15 + 2. For 240x220 that gives 185 high, 48, 182, 146 and 9 + 2 = 11.
TEST_F(CrewWindowLayout, FollowsTheScreenSize) {
    struct Case {
        int32_t width, height;
        int32_t w, h, tabWidth, contentWidth, contentHeight, visibleLines;
    };
    // The last row shows that only the tab width is held at 1: the content width may come out
    // negative, 4 * 1 - 10 = -6, so code that uses it has to cope with that.
    const Case cases[] = {
        {240, 220, 240, 185, 48, 182, 146, 11},  // lower than 255: height - 35
        {240, 300, 240, 220, 48, 182, 181, 14},
        {200, 300, 200, 220, 38, 142, 181, 14},
        {240, 190, 240, 155, 48, 182, 116, 9},
        {40, 300, 40, 220, 1, -6, 181, 14},  // narrower than the tab bars
    };
    for (const Case& c : cases) {
        const Clan_Screen::Layout l = Clan_Screen::layout(c.width, c.height);
        EXPECT_EQ(l.w, c.w) << c.width << "x" << c.height;
        EXPECT_EQ(l.h, c.h) << c.width << "x" << c.height;
        EXPECT_EQ(l.tabWidth, c.tabWidth) << c.width << "x" << c.height;
        EXPECT_EQ(l.contentWidth, c.contentWidth) << c.width << "x" << c.height;
        EXPECT_EQ(l.contentHeight, c.contentHeight) << c.width << "x" << c.height;
        EXPECT_EQ(l.visibleLines, c.visibleLines) << c.width << "x" << c.height;
    }
}

// The strip starts 5 px left of contentX and holds four tabs, so an offset of 4 * tabWidth is the
// first pixel past the last one. The cleared pointerTap shows that the tap was used up, and the
// index shows that no tab was taken for it.
TEST_F(Crew, ATapPastTheLastTabIsConsumedAndSelectsNothing) {
    Clan_Screen& w = window();
    const int32_t stripLeft = w.contentX - 5;
    tap(stripLeft + 4 * w.tabWidth, w.boxY + 10);
    w.updatePointer();
    EXPECT_FALSE(GameCanvas::pointerTap);
    EXPECT_EQ(w.currentIndex, 0);
    // An offset of tabWidth + 1 lies inside the second tab, which proves that the strip does
    // answer taps at this height.
    tap(stripLeft + w.tabWidth + 1, w.boxY + 10);
    w.updatePointer();
    EXPECT_EQ(w.currentTab, w.tabMem);
}

TEST_F(Crew, ANarrowWindowStillTakesTabTaps) {
    // Set before window() is called, because the tab width is worked out from the canvas width:
    // (50 - 48) / 4 is 0, which the layout raises to 1.
    GameCanvas::canvasWidth = 50;
    Clan_Screen& w = window();
    // Tabs of 1 px: the close button covers the strip, so the strip's own
    // rule is checked.
    ASSERT_EQ(w.tabWidth, 1);
    // With 1 px tabs the offset is the tab's index: 2 gives tab 2, 4 is past the last tab, and the
    // pixel left of the strip gives -1. That left side needs care with wider tabs, since integer
    // division turns -1 / 48 into 0, the first tab.
    EXPECT_EQ(w.tabAt(w.contentX - 5 + 2), 2);
    EXPECT_EQ(w.tabAt(w.contentX - 5 + 4), -1);
    EXPECT_EQ(w.tabAt(w.contentX - 6), -1);
}

// Key 4 moves left and key 6 right. Five presses from tab 0 give 1, 2, 3, 3, 3, so the index
// neither wraps round nor runs past the log tab.
TEST_F(Crew, KeysMoveBetweenTabsAndStopAtTheEnds) {
    Clan_Screen& w = window();
    GameCanvas::holdKeys[4] = true;
    w.updatekey();
    EXPECT_EQ(w.currentIndex, 0);
    for (int i = 0; i < 5; ++i) {
        // Set again before each updatekey so that every pass sees a fresh press, whatever the pass
        // before left in holdKeys.
        GameCanvas::holdKeys[6] = true;
        w.updatekey();
    }
    EXPECT_EQ(w.currentIndex, 3);
    EXPECT_EQ(w.currentTab, w.tabCup);
    // A tab change must replace the window's commands; were they appended, the row would have
    // grown with the moves.
    EXPECT_EQ(w.vecCmd.size(), 1);
}

TEST_F(Crew, ALineForAnotherTabMarksItUntilItShows) {
    Clan_Screen& w = window();
    // The chat has to be hidden when the line arrives, and crewNews is cleared first so that a
    // true value below can come only from this line.
    w.getCurTab(Clan_Screen::kMembersTab);
    GameScreen::crewNews = false;
    Payload p;
    p.b(8);
    line(p, 255, 1, 2, "Bo", "chào");
    handle(-52, p);
    EXPECT_TRUE(w.tabChat->unread);
    EXPECT_TRUE(GameScreen::crewNews);
    EXPECT_TRUE(Clan_Screen::hasNews());
    // Switching to the chat is followed by one update before the mark is checked, so the test asks
    // for the mark to be gone after a frame with the tab shown, not at the switch itself.
    w.getCurTab(Clan_Screen::kChatTab);
    w.update();
    EXPECT_FALSE(w.tabChat->unread);
}

// Each message becomes a title line, its text and a closing line. The title and label depend on
// the type: a member's line shows the name and rank, a notice shows a fixed title with the sender
// as its label.
TEST_F(Crew, MessagesAreFramedByLineType) {
    Clan_Screen& w = window();
    Payload p;
    // Action 3 brings a member list of one: Bo, id 2, rank 1. It has to come before the messages,
    // since Bo's label "Thuyền phó" below is taken from that rank.
    p.b(3).b(1);
    member(p, 2, "Bo", 1);
    handle(-52, p);
    // Sender id 1 is the player, so the given name "Ta" gives way to "Bạn" and the mark is 1
    // instead of 2.
    w.tabChat->addOneChat(1, 1, "Ta", "của tôi", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    w.tabChat->addOneChat(2, 2, "Bo", "của Bo", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    w.tabChat->addOneChat(3, 2, "Bo", "họp", Clan_Chat::kNoticeLine, socialtest::kFixedClockMs);
    w.tabChat->addOneChat(4, 9, "Lạ", "cho vào", Clan_Chat::kJoinRequestLine, socialtest::kFixedClockMs);
    // Type 7 is none of the known line types and must add nothing: four messages remain, and the
    // list still ends with message 4.
    w.tabChat->addOneChat(5, 9, "Lạ", "không", 7, socialtest::kFixedClockMs);
    const auto first = firstLines();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]->text, "Bạn");
    EXPECT_EQ(first[0]->colour, 4);
    EXPECT_EQ(first[0]->mark, 1);
    EXPECT_EQ(first[0]->entryType, 1);
    EXPECT_EQ(first[1]->text, "Bo");
    EXPECT_EQ(first[1]->mark, 2);
    EXPECT_EQ(first[1]->label, "Thuyền phó");
    EXPECT_EQ(first[2]->text, "Thông Báo Bang");
    EXPECT_EQ(first[2]->label, "Bo");
    EXPECT_EQ(first[2]->entryType, 3);
    EXPECT_EQ(first[3]->extra, 1);
    EXPECT_EQ(first[3]->lineCount, 3);
    // The join request also has three lines, but its last one carries no text.
    const auto& last = Player::myClan->chat.list.back();
    EXPECT_TRUE(last->text.empty());
    EXPECT_EQ(last->messageId, 4);
}

TEST_F(Crew, ATimeAheadOfTheClockShowsOneMinuteAgo) {
    Clan_Screen& w = window();
    // An hour ahead makes the age -60 minutes; the text is held at one minute instead of showing a
    // negative or zero age.
    w.tabChat->addOneChat(1, 2, "Bo", "sớm", Clan_Chat::kMemberLine, socialtest::kFixedClockMs + 3600 * 1000);
    EXPECT_EQ(Player::myClan->chat.list.back()->timeText, "1 phút trước");
}

// Ids 0 to 31 make 32 messages, one over the bound, so id 0 goes and id 1 becomes the oldest.
TEST_F(Crew, TheChatKeepsTheNewestThirtyOneMessages) {
    Clan_Screen& w = window();
    for (int i = 0; i < 32; ++i) {
        w.tabChat->addOneChat(int16_t(i), 2, "Bo", "tin " + std::to_string(i), Clan_Chat::kMemberLine,
                              socialtest::kFixedClockMs);
    }
    const auto first = firstLines();
    ASSERT_EQ(first.size(), 31u);
    EXPECT_EQ(first.front()->messageId, 1);
    // The drop has to remove whole messages: if it left part of a run behind, the list would start
    // with a line whose lineCount is 0.
    EXPECT_EQ(Player::myClan->chat.list.front()->lineCount, 3);
}

// The chat history of -52 action 9: n messages from Bo, ids from 1.
Payload history(int count) {
    Payload p;
    p.b(9).s(count);
    for (int i = 1; i <= count; ++i) {
        p.b(255).s(i).s(2).utf("Bo").utf("tin " + std::to_string(i)).l(socialtest::kFixedClockMs);
    }
    return p;
}

// The history arrives after the window opened: the chat shows its newest
// lines, over the crew's own lines (three per message).
TEST_F(Crew, AFreshWindowShowsTheNewestLinesOfTheHistory) {
    Clan_Screen& w = window();
    handle(-52, history(12));
    const ListNew& view = *w.tabChat->lineScroller;
    // The input field takes its height from the bottom of the chat area, so the lines scroll in
    // what is left. Twelve messages of three 15 px lines are 540 px, and the largest offset is
    // that less the usable height.
    const int32_t usable = w.tabChat->areaHeight - w.tabChat->inputField->height;
    EXPECT_EQ(view.maxOffset, 36 * 15 - usable);
    EXPECT_EQ(view.targetOffset, view.maxOffset);
}

// A reader scrolled back more than a screen keeps the place when a line
// arrives; one at the newest lines follows it.
TEST_F(Crew, ANewLineMovesOnlyAViewAtTheEnd) {
    Clan_Screen& w = window();
    handle(-52, history(12));
    ListNew& view = *w.tabChat->lineScroller;
    // Both offsets are set so that the view rests at the second line; with the target alone, the
    // shown offset would still differ from it.
    view.targetOffset = view.shownOffset = 15;
    Payload one;
    one.b(8);
    line(one, 255, 20, 2, "Bo", "mới");
    handle(-52, one);
    const int32_t limit = view.maxOffset;
    // The thirteenth message brings the list to 39 lines, so the limit grows even though the view
    // does not move.
    EXPECT_EQ(limit, 39 * 15 - (w.tabChat->areaHeight - w.tabChat->inputField->height));
    EXPECT_EQ(view.targetOffset, 15) << "scrolled back: the place stays";
    view.targetOffset = view.shownOffset = limit;
    // The same packet is handled a second time. A repeated message id is not merged: it adds three
    // more lines, which moves the limit and the view by 45 px.
    handle(-52, one);
    EXPECT_EQ(view.targetOffset, limit + 3 * 15) << "at the end: the view follows";
}

// Old messages dropped under the selection: it stays on its message, or
// selects nothing once its message is gone; the view stays on its lines.
TEST_F(Crew, DroppingOldMessagesKeepsTheSelectionOnItsMessage) {
    Clan_Screen& w = window();
    // 31 messages fill the chat to its bound, so the next arrival drops the oldest.
    handle(-52, history(31));
    Clan_Chat& chat = *w.tabChat;
    ListNew& view = *chat.lineScroller;
    const auto& lines = Player::myClan->chat.list;
    // Dropping message 1 takes three lines from the front: the selection has to go from 12 to 9,
    // and the view from 60 to 15, to stay on the same text.
    chat.selected = 3 * 4;  // the first line of message 5
    view.targetOffset = view.shownOffset = 60;
    Payload one;
    one.b(8);
    line(one, 255, 40, 2, "Bo", "mới");
    handle(-52, one);
    ASSERT_EQ(firstLines().front()->messageId, 2);
    // Has to stop the test on failure, because -1 cast to size_t would index far outside the list
    // on the next line.
    ASSERT_GE(chat.selected, 0);
    EXPECT_EQ(lines[size_t(chat.selected)]->messageId, 5);
    EXPECT_GT(lines[size_t(chat.selected)]->lineCount, 0);
    EXPECT_EQ(view.targetOffset, 60 - 3 * 15);
    // The shown offset moves together with the target; if only the target moved, the text would
    // visibly slide although the reader did nothing.
    EXPECT_EQ(view.shownOffset, 60 - 3 * 15);

    chat.selected = 0;  // message 2, the oldest kept
    handle(-52, one);
    EXPECT_EQ(chat.selected, -1);
}

TEST_F(Crew, AWithdrawnMessageKeepsTheSelectionOnTheOthers) {
    Clan_Screen& w = window();
    handle(-52, history(3));
    Clan_Chat& chat = *w.tabChat;
    const auto& lines = Player::myClan->chat.list;
    chat.selected = 6;  // message 3
    handle(-52, Payload().b(11).s(2));
    ASSERT_GE(chat.selected, 0);
    EXPECT_EQ(lines[size_t(chat.selected)]->messageId, 3);
    handle(-52, Payload().b(11).s(3));
    EXPECT_EQ(chat.selected, -1);
}

// What the chat paints: a message's first line outlined in its colour
// (white) unless the message is of one line, labels and the gift box in
// the white small font.
TEST_F(Crew, TheChatPaintsItsTextsInTheirFonts) {
    Clan_Screen& w = window();
    Clan_Chat& chat = *w.tabChat;
    chat.addOneChat(1, 2, "Bo", "một", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    chat.addOneChat(2, 2, "Bo", "họp", Clan_Chat::kNoticeLine, socialtest::kFixedClockMs);
    chat.addOneChat(3, 2, "Bo", "hai", Clan_Chat::kOneLine, socialtest::kFixedClockMs);
    // The line positions below hold only for an unscrolled view.
    ASSERT_EQ(chat.lineScroller->shownOffset, 0);
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    mGraphics g;
    chat.paint(g);
    // Text is smoothed: its strokes come near its colour.
    const auto count = [&](int32_t x, int32_t y, int32_t w, int32_t h, bool light) {
        int n = 0;
        for (int32_t py = y; py < y + h; ++py) {
            for (int32_t px = x; px < x + w; ++px) {
                const uint32_t c = screen.at(px, py);
                const uint32_t lo = std::min({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF});
                const uint32_t hi = std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF});
                n += light ? lo >= 0xE0 : hi <= 0x20;
            }
        }
        return n;
    };
    constexpr bool kWhite = true, kOutline = false;
    const int32_t textX = chat.areaX + chat.cornerInset + 2;
    const int32_t right = chat.areaX + chat.areaWidth - chat.cornerInset;
    const auto lineY = [&](int32_t line) { return chat.areaY + 15 * line; };
    // Lines: 0 "Bo", 1 "một", 2 its time; 3 the notice's title, 4 "họp", 5
    // its time; 6 "Bo hai", 7 its time.
    EXPECT_GT(count(textX, lineY(0), 16, 14, kWhite), 0) << "the first line in white";
    EXPECT_GT(count(textX, lineY(0), 16, 14, kOutline), 0) << "outlined";
    EXPECT_GT(count(right - 16, lineY(3), 16, 14, kWhite), 0) << "the notice's label, its sender";
    EXPECT_GT(count(textX, lineY(6), 30, 14, kWhite), 0) << "the one-line message in white";
    // The check before it proves that the text is there, so a zero here means no outline and not
    // an empty spot.
    EXPECT_EQ(count(textX, lineY(6), 30, 14, kOutline), 0) << "the one-line message without an outline";
    const int32_t bottom = chat.areaY + chat.areaHeight;
    EXPECT_GT(count(chat.areaX, bottom - 12, 55, 12, kWhite), 0) << "\"Tặng quà\" in white";
}

// Id 1 is used by two messages that are not neighbours. The first run goes and the later one
// stays; an unknown id changes nothing.
TEST_F(Crew, RemoveChatTakesOutOneRunOnly) {
    Clan_Screen& w = window();
    w.tabChat->addOneChat(1, 2, "Bo", "một", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    w.tabChat->addOneChat(2, 2, "Bo", "hai", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    w.tabChat->addOneChat(1, 2, "Bo", "lại một", Clan_Chat::kMemberLine, socialtest::kFixedClockMs);
    w.tabChat->RemoveChat(1);
    const auto first = firstLines();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->messageId, 2);
    EXPECT_EQ(first[1]->messageId, 1);
    w.tabChat->RemoveChat(77);
    EXPECT_EQ(firstLines().size(), 2u);
}

TEST_F(Crew, OnlyOfficersAnswerJoinRequests) {
    Clan_Screen& w = window();
    w.tabChat->addOneChat(6, 9, "Lạ", "cho vào", Clan_Chat::kJoinRequestLine, socialtest::kFixedClockMs);
    // Rank 3 is just past the officers, rank 2 the last of them. For rank 3 the request must offer
    // no command and no dialog, and the accept command called directly must also send nothing, so
    // the rank is checked in both places.
    MainClan::myPosition = 3;
    w.tabChat->setEvent(0);
    EXPECT_FALSE(w.tabChat->leftCommand);
    EXPECT_FALSE(GameCanvas::currentDialog);
    w.tabChat->commandPointer(Clan_Chat::kAccept, 0);
    EXPECT_TRUE(sent().empty());
    MainClan::myPosition = 2;
    // Index 1 is the request's text line, not its first: any touched line of the run has to lead
    // back to the request.
    w.tabChat->setEvent(1);
    EXPECT_EQ(w.tabChat->leftCommand, w.tabChat->cmdView);
    EXPECT_EQ(boxText(), "Lạ muốn xin gia nhập Băng hải tặc của bạn?");
    w.tabChat->commandPointer(Clan_Chat::kAccept, 0);
    w.tabChat->commandPointer(Clan_Chat::kDecline, 0);
    // Accepting sends 07 and declining 10, both in hex, then the name and the message id 6 in four
    // bytes. The second answer still goes out, so accepting does not take the request away by
    // itself.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "07" + msgtest::hex(Payload().utf("Lạ")) + "00000006"},
                                         {-52, "10" + msgtest::hex(Payload().utf("Lạ")) + "00000006"}}));
}

TEST_F(Crew, TheCrewLineIsSentAndTheFieldEmptied) {
    Clan_Screen& w = window();
    w.tabChat->inputField->setText("xin chào");
    w.tabChat->commandPointer(Clan_Chat::kChat, 0);
    // The second call finds the field emptied by the first and must send nothing, hence the single
    // packet expected below.
    w.tabChat->commandPointer(Clan_Chat::kChat, 0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "00" + msgtest::hex(Payload().utf("xin chào")) + "00"}}));
    EXPECT_TRUE(w.tabChat->inputField->text.empty());
}

// A granted refresh sends the request and starts a wait of 40 updates: after 39 it is still
// refused, after the next it is granted. The refused call sends nothing, so two requests are
// expected for three calls.
TEST_F(Crew, PullToRefreshAsksOncePerFortyFrames) {
    Clan_Screen& w = window();
    EXPECT_TRUE(w.tabMem->refresh());
    for (int i = 0; i < 39; ++i) w.tabMem->update();
    EXPECT_FALSE(w.tabMem->refresh());
    w.tabMem->update();
    EXPECT_TRUE(w.tabMem->refresh());
    EXPECT_EQ(sent(), (std::vector<Sent>{{-52, "11"}, {-52, "11"}}));
}

// Two packets of 25 carry ids 0 to 24 and 25 to 49. The second must add to the first, and showing
// the window again must neither clear the members nor double them.
TEST_F(Crew, ShowingTheWindowKeepsEveryMember) {
    ownCrew();
    for (int batch = 0; batch < 2; ++batch) {
        Payload p;
        p.b(3).b(25);
        for (int i = 0; i < 25; ++i) member(p, batch * 25 + i, "m" + std::to_string(batch * 25 + i), 3);
        handle(-52, p);
    }
    Clan_Screen::showOverGame();
    GameCanvas::gameScreen->Show();
    Clan_Screen::showOverGame();
    EXPECT_EQ(Player::myClan->members.size(), 50);
}

// A long message in the chat and in the log: each line fits the message
// frame in the white font the lines are drawn in, and the lines after the
// sender's hold the whole text.
TEST_F(Crew, TheChatAndTheLogSplitTheirLinesAtTheWidthsOfTheirFont) {
    const std::string words = "Tập trung ở làng lúc tám giờ tối, mang theo thuốc hồi máu và bản đồ kho báu nhé";
    const struct {
        const char* tab;
        int action;
        bool chat;
    } cases[] = {{"chat", 8, true}, {"log", 20, false}};
    // The chat and the log share the check but keep their own message width and list, so both are
    // picked by case.
    for (const auto& c : cases) {
        Clan_Screen& w = window();
        Payload p;
        p.b(c.action);
        line(p, 255, 1, 2, "Bo", words);
        handle(-52, p);
        const int32_t width = c.chat ? w.tabChat->messageWidth : w.tabCup->messageWidth;
        const auto& all = (c.chat ? Player::myClan->chat : Player::myClan->log).list;
        ASSERT_GE(all.size(), 4u) << c.tab << ": the name, at least two lines and the time";
        std::string joined;
        // Starts after the name and stops before the time, leaving just the lines split from the
        // text.
        for (size_t i = 1; i + 1 < all.size(); ++i) {
            EXPECT_LE(mFont::fontWhite->getWidthExactOf(all[i]->text), width) << c.tab << ": " << all[i]->text;
            // A split falls on a space and drops it, so joining with one space has to give back
            // the whole text, which itself has single spaces throughout.
            joined += (joined.empty() ? "" : " ") + all[i]->text;
        }
        EXPECT_EQ(joined, words) << c.tab;
        // The window and the crew are both dropped, so the log case starts with new ones and does
        // not see the chat's lines.
        dropWindow();
        Player::myClan.reset();
    }
}

// A log entry: its first line outlined (white within a dark outline), the
// text below it in the dark font, not the small one.
TEST_F(Crew, TheLogPaintsItsFirstLineOutlinedAndItsTextDark) {
    Clan_Screen& w = window();
    const std::string name = "Hải tặc Râu Đen", text = "đánh bại thủy quái";
    w.tabCup->addStringClan(text, name, Clan_Cup::kLogEntry, socialtest::kFixedClockMs);
    w.getCurTab(Clan_Screen::kLogTab);
    Clan_Cup& log = *w.tabCup;
    msgtest::PaintedScreen screen(GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    // The expected widths are measured by drawing the same strings in the wanted style, so the
    // test does not depend on fixed pixel numbers of the fonts.
    const int outlined = msgtest::widthPainted(
        screen, [&](mGraphics& g, int x, int y) { AvMain::FontBorderColor(g, name, x, y, 0, 0, 7); }, Ink::kDark);
    const int textWidth = msgtest::widthDrawnIn(screen, mFont::fontBlack, text, Ink::kDark);
    // The check on the text's width can tell the two fonts apart only if they draw this text at
    // different widths.
    ASSERT_NE(textWidth, msgtest::widthDrawnIn(screen, mFont::smallBlack, text, Ink::kDark));
    // A grey ground counts as neither dark nor bright white, so only what the log draws is
    // measured.
    msgtest::paintOnGrey(screen, [&](mGraphics& g) { log.paint(g); });
    const int32_t x = log.areaX + log.cornerInset + 2;
    const int32_t room = log.areaWidth - 2 * log.cornerInset - 4;
    // The area starts 3 px to the left and above because the outline reaches beyond the text's own
    // position.
    EXPECT_NEAR(inkIn(screen, x - 3, log.areaY - 3, room, 17, Ink::kDark).width(), outlined, 1)
        << "the sender's line outlined";
    EXPECT_GT(inkIn(screen, x, log.areaY, room, 14, Ink::kBrightWhite).count, 0) << "white within the outline";
    // The text is one 15 px line lower. Starting 2 px further down keeps the outline of the line
    // above out of the measured area.
    EXPECT_NEAR(inkIn(screen, x - 3, log.areaY + 15 + 2, room, 12, Ink::kDark).width(), textWidth, 2)
        << "the text in the dark font";
}

TEST_F(Crew, TheLogTabSelectsWithinItsLines) {
    Clan_Screen& w = window();
    w.tabCup->addStringClan("một", "Bo", Clan_Cup::kLogEntry, socialtest::kFixedClockMs);
    w.getCurTab(Clan_Screen::kLogTab);
    // More down presses than a short entry has lines, so the selection has to stop inside the
    // list; and as the lines fit the area, the view must not scroll.
    for (int i = 0; i < 5; ++i) {
        GameCanvas::holdKeys[8] = true;
        w.tabCup->updatekey();
    }
    EXPECT_GE(w.tabCup->selected, 0);
    EXPECT_LT(w.tabCup->selected, Player::myClan->log.size());
    EXPECT_EQ(w.tabCup->lineScroller->targetOffset, 0);
    EXPECT_EQ(Player::myClan->log.list.front()->entryType, Clan_Cup::kLogEntry);
}

}  // namespace
