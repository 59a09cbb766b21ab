// The tab screen driven through the canvas: the tab column by keys (wrapping)
// and by taps against 0, 1 and many tabs, the hand-over of the keys between
// the column and the tab, closing, and the market data hand-off.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <any>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ListsSupport.h"
#include "UiFakes.h"
#include "effects/EffectNum.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"

using namespace liststest;
using namespace uitest;

namespace {
// Stands in for a real tab and counts what the screen passes on to it, so the tests can see who
// was given focus, keys or market data.
class RecordingTab : public MainTab {
public:
    explicit RecordingTab(std::string name) : MainTab(std::move(name)) {}
    int focusCount = 0;
    int keyFrames = 0;
    std::vector<int> data;
    // When set, the tab gives the keys back to the column on its next key frame.
    bool releaseKeys = false;

    void beginFocus() override {
        // The base behaviour is kept because the tests also look at state it manages, such as
        // infoShown.
        MainTab::beginFocus();
        focusCount += 1;
    }
    // The base version is deliberately not called, so a tab does nothing with its keys except
    // count the frame and, when told to, hand them back.
    void updatekey() override {
        keyFrames += 1;
        if (releaseKeys) MainScreen::setTypeTab(0);
    }
    // The cast throws std::bad_any_cast for anything but an int, so tests must wrap plain ints.
    void setData(const std::any& value) override { data.push_back(std::any_cast<int>(value)); }
};

// Builds a tab screen that is already on show. The order matters: the canvas is laid out, the
// input mode chosen, the shared tab metrics computed, and only then is the screen placed at
// tabAreaX.
struct Fixture {
    // Same order as the screen's own list, so an index means the same tab in both, but with the
    // recording type still visible.
    std::vector<std::shared_ptr<RecordingTab>> tabs;
    std::unique_ptr<TabScreen> screen;

    // A 300 x 250 canvas; keypad mode when `keys`, else touch mode.
    Fixture(int count, bool keys) {
        layOutCanvas();
        GameCanvas::touchMode = !keys;
        // A temporary is enough, since the metrics it computes are static members of MainTab.
        MainTab().createValue();
        screen = std::make_unique<TabScreen>(MainTab::tabAreaX, 0);
        mVector<std::shared_ptr<MainTab>> list;
        for (int i = 0; i < count; ++i) {
            tabs.push_back(std::make_shared<RecordingTab>("Tab " + std::to_string(i)));
            list.addElement(tabs.back());
        }
        screen->addVecTab(list);
        GameCanvas::shopTabScreen = screen.get();
        screen->Show(nullptr);
    }
    // Runs before the members are destroyed, so the plain pointer in GameCanvas is cleared while
    // the screen still exists.
    ~Fixture() { GameCanvas::shopTabScreen = nullptr; }

    // Centre of tab i's button in the column.
    int tabX() const { return screen->x + 22; }
    // An index past the last tab is allowed and gives a point half a button below the column for
    // the first such index. With 28 px buttons, tab 2 is centred 56 + 14 = 70 px below the
    // column's top.
    int tabY(int i) const {
        return MainTab::tabColumnTop(screen->tabs.size()) + i * MainTab::tabButtonSize + MainTab::tabButtonSize / 2;
    }
};

class TabGeometry : public GameTest {};

TEST_F(TabGeometry, A300By250TouchCanvas) {
    layOutCanvas();
    MainTab().createValue();
    EXPECT_EQ(MainTab::tabAreaWidth, 225);
    // 250 - 55 - 25.
    EXPECT_EQ(MainTab::tabAreaHeight, 170);
    EXPECT_EQ(MainTab::tabButtonSize, 28);
    EXPECT_EQ(MainTab::cellSize, 28);
    EXPECT_EQ(MainTab::gridColumns, 5);
    EXPECT_EQ(MainTab::gridRows, 5);
    EXPECT_EQ(MainTab::tabAreaX, 38);
    EXPECT_EQ(MainTab::tabAreaY, 53);
}

// Column placement, as painted (first centre) and as hit-tested (top edge).
struct ColumnCase {
    int tabs;
    int firstCentre;
};
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.tabs << " tabs"; }

class TabColumn : public GameTestWithParam<ColumnCase> {};

TEST_P(TabColumn, StartsBelowTheTitleOrCentresWhenTooLong) {
    // The metrics are set by hand, without createValue, so the expected positions do not depend on
    // a canvas size.
    MainTab::tabAreaY = 100;
    MainTab::tabAreaHeight = 194;
    MainTab::tabButtonSize = 28;
    EXPECT_EQ(MainTab::firstTabCentre(GetParam().tabs), GetParam().firstCentre);
    // Painting uses centres and hit-testing uses edges, half a button (14 px) apart. One tab has
    // its top at 136 - 14 = 122; eight tabs reach 99 - 14 = 85, above the area itself. If the two
    // functions drifted apart, taps would select a neighbour of the button drawn.
    EXPECT_EQ(MainTab::tabColumnTop(GetParam().tabs), GetParam().firstCentre - 14);
}

// 36 + 5 x 28 fits in 194 px; 7 tabs (36 + 196) do not and are centred:
// 97 + 100 - 98 + 14; 8 tabs start 1 px above the area.
INSTANTIATE_TEST_SUITE_P(Tabs, TabColumn,
                         ::testing::Values(ColumnCase{1, 136}, ColumnCase{5, 136}, ColumnCase{7, 113},
                                           ColumnCase{8, 99}));

struct TapCase {
    std::string name;
    int tabs;
    int start;
    int tappedButton;  // index of the button position tapped (may be past the last tab)
    int index;
    bool tabHasKeys;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TabTaps : public GameTestWithParam<TapCase> {};

TEST_P(TabTaps, ATapOnAButtonSelectsItsTab) {
    const TapCase& c = GetParam();
    Fixture f(c.tabs, false);
    f.screen->tabIndex = c.start;
    // Brings currentTab into line with the index just written. The focus is then given to the
    // column, so the tab can have the keys at the end only if the tap handed them over.
    f.screen->setTabSelect();
    f.screen->tabFocus = 0;
    tap(f.tabX(), f.tabY(c.tappedButton));
    EXPECT_EQ(f.screen->tabIndex, c.index);
    // With no tabs there is nothing to index and the current tab must be null.
    EXPECT_EQ(f.screen->currentTab.get(), c.tabs ? f.tabs[size_t(c.index)].get() : nullptr);
    EXPECT_EQ(MainScreen::setCurTypetab(1), c.tabHasKeys);
}

// Position 1 of one tab and position 7 of seven both lie 14 px below the column. Such a tap
// changes neither the index nor the holder of the keys, which is why the last case starts on tab 3
// and ends there.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabTaps,
    ::testing::Values(TapCase{"NoTabsNothingToPick", 0, 0, 0, 0, false},
                      TapCase{"OneTabTheTapGivesItTheKeys", 1, 0, 0, 0, true},
                      TapCase{"BelowTheOnlyTabNothing", 1, 0, 1, 0, false},
                      TapCase{"ThirdOfFive", 5, 0, 2, 2, true},
                      TapCase{"LastOfSevenInACentredColumn", 7, 0, 6, 6, true},
                      TapCase{"BelowTheLastOfSevenNothing", 7, 3, 7, 3, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TabTaps, TheColumnsBottomEdgeBelongsToNoTab) {
    // One and three tabs fit below the title, and seven are centred, so both placements are
    // covered.
    for (int count : {1, 3, 7}) {
        Fixture f(count, false);
        f.screen->tabFocus = 0;
        // The column is half-open: this is the first pixel past the last button, where dividing
        // the offset by the button size gives an index equal to the count. Accepting it would read
        // beyond the list.
        tap(f.tabX(), MainTab::tabColumnTop(count) + count * MainTab::tabButtonSize);
        EXPECT_EQ(f.screen->tabIndex, 0) << count << " tabs";
        EXPECT_EQ(f.screen->currentTab.get(), f.tabs[0].get()) << count << " tabs";
        EXPECT_EQ(f.screen->tabFocus, 0) << count << " tabs";
    }
}

TEST_F(TabTaps, TappingAnotherTabHidesItsInfoBoxUntilTheCursorRests) {
    Fixture f(3, false);
    tap(f.tabX(), f.tabY(1));
    EXPECT_EQ(f.tabs[1]->focusCount, 1);
    EXPECT_FALSE(f.tabs[1]->infoShown);
    tap(f.tabX(), f.tabY(1));
    // The count stays at 1 because tapping the tab that is already chosen does not begin its focus
    // again.
    EXPECT_EQ(f.tabs[1]->focusCount, 1);
}

struct KeyCase {
    std::string name;
    int tabs;
    std::vector<int> keys;
    int index;
    int focus;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class TabKeys : public GameTestWithParam<KeyCase> {};

TEST_P(TabKeys, TheColumnWrapsAndSidewaysHandsTheKeysToTheTab) {
    const KeyCase& c = GetParam();
    Fixture f(c.tabs, true);
    // In keypad mode the column holds the keys when the screen opens, which every row of the table
    // assumes.
    ASSERT_EQ(f.screen->tabFocus, 0);
    for (int code : c.keys) key(code);
    EXPECT_EQ(f.screen->tabIndex, c.index);
    EXPECT_EQ(f.screen->tabFocus, c.focus);
}

// With four tabs, up from 0 goes to 3; with three, downs run 1, 2, 0. After right has handed the
// keys over, further downs leave the index at 0 because the column no longer reads them. With no
// tabs, right must not hand the keys to a tab that is not there.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabKeys,
    ::testing::Values(KeyCase{"NoTabsKeysDoNothing", 0, {kDown, kUp, kRight}, 0, 0},
                      KeyCase{"OneTabDownWrapsOntoItself", 1, {kDown}, 0, 0},
                      KeyCase{"UpFromTheFirstWrapsToTheLast", 4, {kUp}, 3, 0},
                      KeyCase{"DownFromTheLastWrapsToTheFirst", 3, {kDown, kDown, kDown}, 0, 0},
                      KeyCase{"RightGivesTheTabTheKeys", 3, {kDown, kRight}, 1, 1},
                      KeyCase{"ArrowsThenGoToTheTab", 3, {kRight, kDown, kDown}, 0, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TabKeys, ATabHandsTheKeysBackToTheColumn) {
    Fixture f(2, true);
    key(kRight);
    ASSERT_EQ(f.screen->tabFocus, 1);
    f.tabs[0]->releaseKeys = true;
    key(kDown);
    // One frame, so the earlier right key was used up by the column and did not also reach the
    // tab.
    EXPECT_EQ(f.tabs[0]->keyFrames, 1);
    EXPECT_EQ(f.screen->tabFocus, 0);
    // The press that released the keys must not move the column too. With two tabs, an extra step
    // would wrap from 1 back to 0 and this check would fail.
    key(kDown);
    EXPECT_EQ(f.screen->tabIndex, 1);
}

class TabClose : public GameTest {};

TEST_F(TabClose, TouchCloseReturnsToTheScreenBelowAndQueuesTheTutorialStep) {
    layOutCanvas();
    // Declared before the fixture so that it outlives the tab screen, which is given a plain
    // pointer to it.
    FakeScreen below("below");
    Fixture f(2, false);
    // Shows the screen a second time to replace the null that the fixture passed as the screen to
    // return to.
    f.screen->Show(&below);
    GameScreen::indexHelp = 16;
    tap(f.screen->closeCommand->x, f.screen->closeCommand->y);
    EXPECT_EQ(GameCanvas::currentScreen, &below);
    // Stops here if nothing was queued, before element 0 is read. The queued step carries the
    // value of indexHelp.
    ASSERT_EQ(GameScreen::vecHelp.size(), 1);
    EXPECT_EQ(GameScreen::vecHelp.elementAt(0)->step, 16);
}

TEST_F(TabClose, KeypadCloseFirstLeavesTheTab) {
    layOutCanvas();
    FakeScreen below("below");
    Fixture f(2, true);
    f.screen->Show(&below);
    key(kRight);
    // The command is sent directly, so the two-stage close is tested apart from key handling. The
    // first close takes the keys back from the tab and stays; the second, with the column holding
    // them, returns to the screen below.
    f.screen->commandPointer(TabScreen::kClose, -1);
    EXPECT_EQ(f.screen->tabFocus, 0);
    EXPECT_EQ(GameCanvas::currentScreen, f.screen.get());
    f.screen->commandPointer(TabScreen::kClose, -1);
    EXPECT_EQ(GameCanvas::currentScreen, &below);
}

class TabMarket : public GameTest {};

TEST_F(TabMarket, DataGoesToTheFirstTabOfTheTypeOnlyForATypeBelowTheTabCount) {
    Fixture f(3, false);
    f.tabs[0]->type = 1;
    f.tabs[1]->type = 1;
    f.tabs[2]->type = 5;
    // Type 1 is below the count of 3 and goes to tab 0, the first match, while tab 1 gets nothing.
    // Type 5 is dropped even though tab 2 has it, and so is type 3, which equals the count.
    f.screen->updateVecDataMarket(1, std::any(7));
    f.screen->updateVecDataMarket(5, std::any(8));
    f.screen->updateVecDataMarket(3, std::any(9));
    EXPECT_EQ(f.tabs[0]->data, std::vector<int>{7});
    EXPECT_TRUE(f.tabs[1]->data.empty());
    EXPECT_TRUE(f.tabs[2]->data.empty());
}

class TabEffects : public GameTest {};

TEST_F(TabEffects, AFinishedEffectsSlotIsReused) {
    TabScreen::addEffectNumImage("+1", 10, 10, 0, nullptr, 0);
    TabScreen::addEffectNumImage("+2", 10, 10, 0, nullptr, 0);
    // Marked by hand instead of letting the effect run its course. The third effect then takes
    // slot 0, so the static list stays at two entries and does not grow.
    TabScreen::effects.elementAt(0)->wantDestroy = true;
    TabScreen::addEffectNumImage("+3", 10, 10, 0, nullptr, 0);
    ASSERT_EQ(TabScreen::effects.size(), 2);
    EXPECT_EQ(TabScreen::effects.elementAt(0)->text, "+3");
}
}  // namespace
