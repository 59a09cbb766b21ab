// The quest tab of the character window driven through the canvas: its
// row labels, an empty list, taps that select and then open a quest's
// dialog, keys, the "Hiển thị" command and the scroll range.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "items/MainQuest.h"
#include "items/TabQuest.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/ListsSupport.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"
#include "world/Player.h"

using namespace liststest;

namespace {

// Serves both as the index into tabScreen->tabs and as the button's place in the tab column, so
// openTab and SetUp agree only while the two orders match.
constexpr int kQuestTab = 4;

// Appends to the static Player::vecQuest, the list the tab shows, so the order of calls is the
// order of rows. The returned pointer is the listed object itself, which lets a test compare
// quests by identity and not by name.
std::shared_ptr<MainQuest> listQuest(int16_t id, int8_t state, int8_t kind, const std::string& name) {
    auto quest = std::make_shared<MainQuest>(id);
    quest->questState = state;
    quest->questKind = kind;
    quest->runningState = state == MainQuest::kRunning ? 1 : 0;
    quest->name = name;
    Player::vecQuest.addElement(quest);
    return quest;
}

class QuestTab : public GameTest {
protected:
    // The quest list and the open dialog are static and outlive a test, so both are cleared before
    // the tabs are built. The cast gives null if index 4 holds another kind of tab, and the
    // assertion then stops the test before tab is used.
    void SetUp() override {
        T::loadT();
        mFont::loadmFont();
        uitest::layOutCanvas();
        GameCanvas::end_Dialog();
        Player::vecQuest.removeAllElements();
        GameCanvas::addTabStart();
        GameCanvas::tabScreen->Show(nullptr);
        tab = std::dynamic_pointer_cast<TabQuest>(GameCanvas::tabScreen->tabs.elementAt(kQuestTab));
        ASSERT_TRUE(tab);
    }

    // A tap on the quest tab's button in the tab column.
    void openTab() {
        const int32_t size = MainTab::tabButtonSize;
        // Aims at the middle of the button: four whole buttons below the column's top, plus half a
        // button.
        tap(GameCanvas::tabScreen->x + 22, MainTab::tabColumnTop(5) + kQuestTab * size + size / 2);
        ASSERT_EQ(GameCanvas::tabScreen->currentTab, tab);
    }
    // Half a row is added to land in the row's middle. The scroll offset is not taken into
    // account, so the row number counts from the top of the visible area.
    void tapRow(int row) const { tap(tab->contentX + 60, tab->contentY + row * tab->rowHeight + tab->rowHeight / 2); }
    // Gives null both without a dialog and for a dialog of another kind, so comparing the result
    // with a quest checks the kind and the quest at once.
    static std::shared_ptr<MainQuest> dialogQuest() {
        const MsgDialog* box = GameCanvas::currentDialog.get();
        return box && box->dialogKind == MsgDialog::kQuest ? box->quest : nullptr;
    }

    std::shared_ptr<TabQuest> tab;
};

// An available quest hides its name behind "Nhiệm vụ mới", and only the main kind adds its label
// there. Running and finished quests show the name and a label for each of the four kinds.
TEST_F(QuestTab, RowsNameNewQuestsAndLabelTheirKind) {
    const struct {
        int8_t state;
        int8_t kind;
        const char* line;
    } cases[] = {
        {MainQuest::kAvailable, MainQuest::kMain, "Nhiệm vụ mới (chính)"},
        {MainQuest::kAvailable, MainQuest::kSide, "Nhiệm vụ mới"},
        {MainQuest::kAvailable, MainQuest::kRepeatable, "Nhiệm vụ mới"},
        {MainQuest::kRunning, MainQuest::kMain, "Săn cua (chính)"},
        {MainQuest::kRunning, MainQuest::kSide, "Săn cua (phụ)"},
        {MainQuest::kFinished, MainQuest::kRepeatable, "Săn cua (lặp)"},
        {MainQuest::kFinished, MainQuest::kCrew, "Săn cua (băng)"},
    };
    for (const auto& c : cases) {
        MainQuest quest;
        quest.questState = c.state;
        quest.questKind = c.kind;
        quest.name = "Săn cua";
        EXPECT_EQ(TabQuest::firstLine(quest), c.line) << int(c.state) << " " << int(c.kind);
    }
}

TEST_F(QuestTab, AnEmptyListOffersNothing) {
    openTab();
    EXPECT_EQ(tab->selectedIndex, -1);
    EXPECT_EQ(tab->centerCommand, nullptr);
    EXPECT_EQ(tab->keyboardEnterCommand, nullptr);
    // Two taps, because in a filled list the second tap on a row is the one that opens the dialog.
    tapRow(0);
    tapRow(0);
    EXPECT_FALSE(GameCanvas::currentDialog);
    mGraphics g;
    tab->paint(g);
    EXPECT_EQ(tab->questScroll.maxOffset, 0);
}

TEST_F(QuestTab, AFirstTapSelectsAndASecondOpensTheQuestDialog) {
    listQuest(1, MainQuest::kAvailable, MainQuest::kMain, "Một");
    listQuest(2, MainQuest::kRunning, MainQuest::kSide, "Hai");
    const auto third = listQuest(3, MainQuest::kFinished, MainQuest::kSide, "Ba");
    openTab();
    // With keys at hand the first row is selected at once.
    EXPECT_EQ(tab->selectedIndex, 0);
    ASSERT_EQ(tab->centerCommand, TabQuest::showCommand);
    EXPECT_EQ(tab->centerCommand->caption, "Hiển thị");

    tapRow(2);
    EXPECT_EQ(tab->selectedQuest, third);
    EXPECT_FALSE(GameCanvas::currentDialog);
    tapRow(2);
    EXPECT_EQ(dialogQuest(), third);

    GameCanvas::end_Dialog();
    // Row 3 lies just below the three quests. The tap must neither move the selection from index 2
    // nor count as a second tap on the selected row.
    tapRow(3);
    EXPECT_EQ(tab->selectedIndex, 2);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(QuestTab, KeysMoveTheSelectionWithoutWrappingAndShowOpensTheDialog) {
    listQuest(1, MainQuest::kRunning, MainQuest::kSide, "Một");
    const auto second = listQuest(2, MainQuest::kRunning, MainQuest::kSide, "Hai");
    openTab();
    key(kUp);
    EXPECT_EQ(tab->selectedIndex, 0);
    // With two quests the first press reaches index 1 and the second has to stay there; wrapping
    // would bring the selection back to the first quest.
    key(kDown);
    key(kDown);
    EXPECT_EQ(tab->selectedQuest, second);
    key(kFire);
    EXPECT_EQ(dialogQuest(), second);
    GameCanvas::end_Dialog();

    // A tap on the bottom row's centre strip performs "Hiển thị" too.
    tap(GameCanvas::canvasHalfWidth, GameCanvas::canvasHeight - 10);
    EXPECT_EQ(dialogQuest(), second);
    GameCanvas::end_Dialog();

    // Left gives the focus back to the tab column, which tabFocus 0 stands for.
    key(kLeft);
    EXPECT_EQ(GameCanvas::tabScreen->tabFocus, 0);
}

TEST_F(QuestTab, TheSelectionFollowsTheListTheServerChanges) {
    listQuest(1, MainQuest::kRunning, MainQuest::kSide, "Một");
    listQuest(2, MainQuest::kRunning, MainQuest::kSide, "Hai");
    openTab();
    tapRow(1);
    // The selected quest at index 1 is taken out behind the tab's back. The tab notices on its
    // next frame, so one frame runs before the checks: the selection falls back to index 0, and to
    // null once the list is empty.
    Player::vecQuest.removeElementAt(1);
    frames(1);
    EXPECT_EQ(tab->selectedIndex, 0);
    EXPECT_EQ(tab->selectedQuest, Player::vecQuest.elementAt(0));
    Player::vecQuest.removeAllElements();
    frames(1);
    EXPECT_EQ(tab->selectedQuest, nullptr);
    EXPECT_EQ(tab->centerCommand, nullptr);
}

TEST_F(QuestTab, ALongListScrollsByItsRowsAndMargins) {
    for (int16_t id = 1; id <= 9; ++id) listQuest(id, MainQuest::kRunning, MainQuest::kSide, "Q");
    openTab();
    // Nine rows and three margins make up the content height; what does not fit into contentHeight
    // is the distance the list can scroll.
    EXPECT_EQ(tab->questScroll.maxOffset, 9 * tab->rowHeight + 3 * tab->margin - tab->contentHeight);
    // Eight presses lead from index 0 to 8, the last of nine rows. The shown offset follows over
    // several frames, hence the 60 frames before it is compared with the end of the range.
    for (int i = 0; i < 8; ++i) key(kDown);
    frames(60);
    EXPECT_EQ(tab->selectedIndex, 8);
    EXPECT_EQ(tab->questScroll.shownOffset, tab->questScroll.maxOffset);
}

}  // namespace
