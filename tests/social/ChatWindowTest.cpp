// The chat window and its tabs: making and choosing tabs, closing them,
// the bounds on lines and tabs, the view that follows or stays, the
// colours, the short titles, the unread blink, the private line sent by
// button or Enter, and the elapsed-time texts of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::hex;
using msgtest::sent;
using socialtest::Social;

namespace {

// The tests feed messages to the chat window through addNewChat and then look at what it leaves
// behind: the tabs and their lines, the inbox rows, the scroller and the messages sent. Most need
// a tab to exist and be chosen before the window is shown, which showTab does in that order. Input
// tests go through the canvas and need an update before the window reacts. Tab titles, line ages
// and crew tabs are checked on single objects without the window.
class ChatWindow : public Social {
protected:
    // The window shown over the world on the private tab of `name`.
    void showTab(const std::string& name) {
        // An empty text makes the tab without a line, and the true argument chooses it, so the
        // window opens on this tab with nothing in it.
        chat().addNewChat(name, "", "", 0, true, -1);
        chat().Show(GameCanvas::gameScreen.get());
    }
    // `count` one-line messages from `name`.
    void lines(const std::string& name, int count, int first = 0) {
        // Starting from first lets a later call carry on the numbering, so the text of a line
        // tells its place in the whole run.
        for (int i = first; i < first + count; ++i) {
            chat().addNewChat(name, name + ": ", std::to_string(i), 0, false, -1);
        }
    }
    // The scroller belongs to the window and not to a tab, so its offsets describe the tab on
    // show.
    static ListNew& view() { return chat().lineScroller; }
};

TEST_F(ChatWindow, AnEmptyTextMakesAndChoosesTheTabWithoutALineOrARow) {
    chat().addNewChat("Lan", "", "", 0, true, -1);
    EXPECT_EQ(tabNames(), std::vector<std::string>{"Lan"});
    EXPECT_EQ(chat().currentIndex, 0);
    EXPECT_TRUE(linesOf("Lan").empty());
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(tab("Lan")->inputField) << "a private tab takes a line";
    // Kind 1 makes a group tab, which has no input field, unlike the private kind 0 above.
    chat().addNewChat("Tin đến", "", "", 1, false, -1);
    EXPECT_FALSE(tab("Tin đến")->inputField);
}

TEST_F(ChatWindow, ClosingTheFirstTabClosesTheWindowAndTheLastOfThreeChoosesTheNewLast) {
    for (const char* name : {"Tin đến", "Lan", "Minh"}) chat().addNewChat(name, "", "", 0, true, -1);
    chat().Show(GameCanvas::gameScreen.get());
    // The close command acts on the current tab. Each tab was chosen as it was added, so this is
    // "Minh", the last one.
    chat().commandPointer(ChatTabScreen::kCloseTab, -1);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Tin đến", "Lan"}));
    EXPECT_EQ(chat().currentTab, tab("Lan"));
    // With the first tab chosen, the same command leaves both tabs alone and returns to the game
    // screen.
    chat().getCurTab(0);
    chat().commandPointer(ChatTabScreen::kCloseTab, -1);
    EXPECT_EQ(tabNames().size(), 2u) << "the first tab stays";
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get()) << "the window closed instead";
}

TEST_F(ChatWindow, APrivateTabKeepsItsNewest30LinesOncePast40) {
    lines("Lan", 40);
    EXPECT_EQ(linesOf("Lan").size(), 40u);
    lines("Lan", 1, 40);
    const std::vector<std::string> kept = linesOf("Lan");
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front(), "Lan: 11");
    EXPECT_EQ(kept.back(), "Lan: 40");
}

TEST_F(ChatWindow, ACrewChatTabKeepsEveryLine) {
    // Kind 3 is exempt from the cut: 45 lines would be past the limit of a private tab.
    ChatDetail crew("Bang hội", 3);
    for (int i = 0; i < 45; ++i) crew.addString("dòng " + std::to_string(i), "Lan", -1);
    EXPECT_EQ(crew.lines.size(), 45);
}

TEST_F(ChatWindow, AReaderAtTheNewestLinesFollowsAndOneScrolledBackStays) {
    showTab("Lan");
    lines("Lan", 20);
    const int limit = view().maxOffset;
    // Twenty lines must overflow the view. Otherwise every offset would be 0 and following could
    // not be told from staying.
    ASSERT_GT(limit, 0);
    ASSERT_EQ(view().targetOffset, limit);
    lines("Lan", 1, 20);
    // A one-line message adds 15 pixels, so a view at the end moves on by exactly that much.
    EXPECT_EQ(view().targetOffset, limit + 15) << "follows";

    // Both offsets are set, so that no scrolling is under way that could move the view by itself.
    view().targetOffset = view().shownOffset = 15;
    lines("Lan", 1, 21);
    EXPECT_EQ(view().targetOffset, 15) << "more than a screen back: stays";
    EXPECT_EQ(view().shownOffset, 15);

    // Sixty pixels before the end is less than a screen, so the view keeps its distance from the
    // end and shifts by the 15 pixels of the new line.
    view().targetOffset = view().maxOffset - 60;
    const int before = view().targetOffset;
    lines("Lan", 1, 22);
    EXPECT_EQ(view().targetOffset, before + 15) << "less than a screen back: moves with the lines";
}

TEST_F(ChatWindow, AtTheNewestLinesTheViewStaysThereWhileOldLinesGo) {
    showTab("Lan");
    // The cut to 30 happens twice on the way, at the 41st and the 52nd message, leaving 38 lines.
    // Each cut shortens the content, so the offset has to come back with the new limit.
    lines("Lan", 60);
    EXPECT_LE(linesOf("Lan").size(), 40u);
    EXPECT_EQ(view().targetOffset, view().maxOffset);
}

struct TitleCase {
    std::string name;
    std::string shortTitle;
    std::string headerTitle;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class Titles : public Social, public ::testing::WithParamInterface<TitleCase> {};

// Lengths are counted in characters and not in UTF-8 bytes, so an accented letter is never split.
// The short title keeps five characters. The header keeps up to nine, and a tenth makes it nine
// plus "...".
TEST_P(Titles, CutByCharacters) {
    const TitleCase& c = GetParam();
    ChatDetail t(c.name, 1);
    EXPECT_EQ(t.shortTitle, c.shortTitle);
    EXPECT_EQ(t.headerTitle, c.headerTitle);
}

INSTANTIATE_TEST_SUITE_P(ChatWindow, Titles,
                         ::testing::Values(TitleCase{"Nhóm", "Nhóm", "Nhóm"},
                                           TitleCase{"Bạn bè", "Bạn b", "Bạn bè"},
                                           TitleCase{"Thuyềntrư", "Thuyề", "Thuyềntrư"},
                                           TitleCase{"Thuyềntrưở", "Thuyề", "Thuyềntrư..."}));

TEST_F(ChatWindow, AFriendRequestTabIsKeyedAsSuch) {
    ChatDetail request("Lan", 2);
    // A friend request tab goes by a fixed title, so the player's name survives only in
    // partnerName.
    EXPECT_EQ(request.tabName, "Kết bạn");
    EXPECT_EQ(request.partnerName, "Lan");
}

TEST_F(ChatWindow, GroupTabsAlternateColoursByMessageNotByLine) {
    const std::string longText(400, 'a');
    chat().addNewChat("Tin đến", "", "ngắn", 1, false, -1);
    // This text wraps into several lines, which must all share one colour. The three messages take
    // 0, 5 and 0 in turn.
    chat().addNewChat("Tin đến", "", longText, 1, false, -1);
    chat().addNewChat("Tin đến", "", "ngắn", 1, false, -1);
    std::vector<int> colours;
    for (const auto& line : tab("Tin đến")->lines.list) colours.push_back(line->colour);
    // With only three lines, one per message, colouring by line would give the same result and the
    // test would prove nothing.
    ASSERT_GT(colours.size(), 3u) << "the long message wraps";
    EXPECT_EQ(colours.front(), 0);
    for (size_t i = 1; i + 1 < colours.size(); ++i) EXPECT_EQ(colours[i], 5) << i;
    EXPECT_EQ(colours.back(), 0);
}

TEST_F(ChatWindow, ALineOfAnotherTabBlinksButTheIncomingTabNever) {
    showTab("Lan");
    chat().addNewChat("Minh", "Minh: ", "hi", 0, false, -1);
    chat().addNewChat("Tin đến", "", "tin", 1, false, -1);
    chat().addNewChat("Lan", "Lan: ", "chào", 0, false, -1);
    EXPECT_TRUE(tab("Minh")->unread);
    EXPECT_GE(tab("Minh")->blinkPhase, 1);
    EXPECT_FALSE(tab("Tin đến")->unread);
    EXPECT_FALSE(tab("Lan")->unread) << "shown";
    // Tab 1 is "Minh", added right after "Lan". Choosing it clears the mark on the tab and also on
    // its inbox row.
    chat().getCurTab(1);
    EXPECT_FALSE(tab("Minh")->unread);
    EXPECT_FALSE(InfoMemList::getEvent("Minh", 2)->unread) << "its inbox row is read too";
}

TEST_F(ChatWindow, ShowingTheSystemTabClearsThePendingSystemNotice) {
    Player::reconnectText = "Tự động đăng nhập lại 13h 5'\n";
    chat().addNewChat("Hệ thống", "", "dòng", 1, true, -1);
    chat().Show(GameCanvas::gameScreen.get());
    EXPECT_TRUE(Player::reconnectText.empty());
}

TEST_F(ChatWindow, ALineTypedInAPrivateTabGoesToThatPlayer) {
    showTab("Lan");
    tab("Lan")->inputField->setText("xin chào");
    chat().cmdChat->perform();
    // The message carries the receiver's name first and then the text. The "Ta: " prefix is added
    // only to the local line.
    EXPECT_EQ(sent(), (std::vector<Sent>{{18, hex(Payload().utf("Lan").utf("xin chào"))}}));
    EXPECT_EQ(linesOf("Lan"), std::vector<std::string>{"Ta: xin chào"});
    EXPECT_EQ(tab("Lan")->lines.elementAt(0)->colour, 5);
    EXPECT_TRUE(tab("Lan")->inputField->text.empty());
    // The first send emptied the field, so this second one finds nothing to send.
    chat().cmdChat->perform();
    EXPECT_EQ(sent().size(), 1u) << "an empty field sends nothing";
}

TEST_F(ChatWindow, EnterSendsTheLineOnce) {
    showTab("Lan");
    GameCanvas::textTyped("hi");
    ASSERT_EQ(tab("Lan")->inputField->text, "hi");
    // The key is pressed and released across two updates, and the line must go out once, not once
    // for each update.
    GameCanvas::keyPressed(TField::kKeyEnter);
    GameCanvas::update();
    GameCanvas::mapKeyRelease(TField::kKeyEnter);
    GameCanvas::update();
    EXPECT_EQ(sent(), (std::vector<Sent>{{18, hex(Payload().utf("Lan").utf("hi"))}}));
}

TEST_F(ChatWindow, LettersThatMoveThePlayerAreTypedWhileTheArrowsChooseTabs) {
    chat().addNewChat("Tin đến", "", "", 1, false, -1);
    // In this mode a key and its character arrive separately. Each letter must appear once in the
    // field, so the key press itself must not type it, nor may it move to another tab.
    showTab("Lan");
    // As the platform delivers them: the key, then its character as text.
    GameCanvas::textFromEvents = true;
    for (const int32_t key : {'a', 'd', 'w', 's', '4', '6'}) {
        GameCanvas::keyPressed(key);
        GameCanvas::textTyped(std::string(1, char(key)));
        GameCanvas::update();
        GameCanvas::mapKeyRelease(key);
    }
    EXPECT_EQ(chat().currentTab, tab("Lan"));
    EXPECT_EQ(tab("Lan")->inputField->text, "adws46");
    // The arrow brings no text with it, so it is free to choose tabs: from "Lan" at index 1 to
    // "Tin đến" at index 0.
    GameCanvas::keyPressed(-3);
    GameCanvas::update();
    EXPECT_EQ(chat().currentTab, tab("Tin đến")) << "the left arrow";
}

TEST_F(ChatWindow, ATapOnTheTabBarChoosesATab) {
    for (const char* name : {"Tin đến", "Lan", "Minh"}) chat().addNewChat(name, "", "", 0, false, -1);
    chat().Show(GameCanvas::gameScreen.get());
    // Tab 0 is 60 wide from contentX; tab 2 stands at contentX + 90.
    const int x = chat().contentX + 95;
    GameCanvas::onPointerPressed(x, chat().boxY + 10);
    GameCanvas::onPointerReleased(x, chat().boxY + 10);
    GameCanvas::update();
    EXPECT_EQ(chat().currentTab, tab("Minh"));
}

TEST_F(ChatWindow, PastTheLastTabTheOldestPrivateTabGoesWithItsRow) {
    chat().addNewChat("Tin đến", "", "", 1, true, -1);
    chat().addNewChat("Hệ thống", "", "dòng", 1, false, -1);
    chat().addNewChat("Nhóm", "", "", 0, false, -1);
    for (int i = 0; i < 21; ++i) chat().addNewChat("p" + std::to_string(i), "", "chào", 0, false, -1);
    // Three named tabs and 21 private ones make 24, which is the limit, so the next new name has
    // to push one out.
    ASSERT_EQ(chat().vecTabChat.size(), 24);
    chat().addNewChat("mới", "", "chào", 0, false, -1);
    const std::vector<std::string> names = tabNames();
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(names[0], "Tin đến");
    EXPECT_EQ(names[1], "Hệ thống");
    EXPECT_EQ(names[2], "Nhóm");
    // "Nhóm" is older than p0 and was added with the same kind, yet it stays. The tab that goes is
    // the first of the p tabs.
    EXPECT_EQ(names[3], "p1") << "p0 went";
    EXPECT_EQ(InfoMemList::getEvent("p0", 2), nullptr);
    EXPECT_NE(InfoMemList::getEvent("p1", 2), nullptr);
}

// --- elapsed time of a line ---

struct AgeCase {
    int64_t seconds;
    std::string text;
};

void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class Ages : public Social, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(Ages, ShowAsText) {
    MainTextChat line("x", 0);
    GameCanvas::clockMs = 1'000'000'000'000;
    // The send time is counted back from a clock fixed by the test, so the age is exact and does
    // not depend on the real time.
    line.sentAt = GameCanvas::clockMs - GetParam().seconds * 1000;
    line.setTimePaint();
    EXPECT_EQ(line.timeText, GetParam().text);
}

// Ages are rounded down but never below one minute: 59 s reads as 1 minute and 150 s as 2. 3720 s
// is 3600 + 120, an hour and two minutes. One second short of seven days still reads as 6 days,
// and 604800 s is the first full week.
INSTANTIATE_TEST_SUITE_P(ChatWindow, Ages,
                         ::testing::Values(AgeCase{59, "1 phút trước"}, AgeCase{150, "2 phút trước"},
                                           AgeCase{3720, "1 giờ 2 phút trước"},
                                           AgeCase{604799, "6 ngày trước"}, AgeCase{604800, "1 tuần trước"}));

}  // namespace
