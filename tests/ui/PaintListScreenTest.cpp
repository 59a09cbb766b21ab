// The list screen driven through the canvas: keys, taps and drags against
// lists of 0, 1 and more rows, the delete zone, and the row commands.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ListsSupport.h"
#include "UiFakes.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/PaintListScreen.h"

using namespace liststest;
using namespace uitest;

namespace {
// Records what the row hooks were asked to do.
class RecordingList : public PaintListScreen {
public:
    using PaintListScreen::PaintListScreen;
    std::vector<int> rowMenus;  // selectedRow at each doMenuTouchPlayer
    int commandMenus = 0;
    std::vector<int> deleted;  // row ids

    void doMenuTouchPlayer() override { rowMenus.push_back(selectedRow); }
    void doMenu() override { commandMenus += 1; }
    void delMem(const std::shared_ptr<InfoMemList>& row) override { deleted.push_back(row ? row->id : -999); }
};

PaintListScreen::Rows rowsOf(int count) {
    PaintListScreen::Rows rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<InfoMemList>(100 + i);
        row->name = "P" + std::to_string(i);
        rows.addElement(row);
    }
    return rows;
}

// On a 300 x 250 canvas a 200 x 200 list has its rows from y = 50, 34 px
// each, in x = 50 .. 250; its visible row area is 135 px high.
constexpr int kRowsTop = 50;
constexpr int kRowX = 150;
constexpr int kDeleteX = 50 + 200 - 30;
int rowCentre(int row) { return kRowsTop + 34 * row + 17; }

struct Step {
    enum Op { Key, TapRow, TapDelete, TapAt } op;
    int a = 0;
    int b = 0;
};
Step press(int code) { return {Step::Key, code}; }
Step tapRow(int row) { return {Step::TapRow, row}; }
Step tapDelete(int row) { return {Step::TapDelete, row}; }
Step tapAt(int x, int y) { return {Step::TapAt, x, y}; }

struct Case {
    std::string name;
    int rows;
    bool deleteOption;
    std::vector<Step> steps;
    int selected;
    std::vector<int> rowMenus;
    std::vector<int> deleted;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ListRouting : public GameTestWithParam<Case> {};

TEST_P(ListRouting, SelectionStaysInsideTheRows) {
    const Case& c = GetParam();
    layOutCanvas();
    RecordingList list(0, rowsOf(c.rows), "Friends", 200, 200);
    list.deleteOption = c.deleteOption;
    list.Show(nullptr);
    for (const Step& step : c.steps) {
        switch (step.op) {
        case Step::Key:
            key(step.a);
            break;
        case Step::TapRow:
            tap(kRowX, rowCentre(step.a));
            break;
        case Step::TapDelete:
            tap(kDeleteX, rowCentre(step.a));
            break;
        case Step::TapAt:
            tap(step.a, step.b);
            break;
        }
    }
    EXPECT_EQ(list.selectedRow, c.selected);
    EXPECT_EQ(list.rowMenus, c.rowMenus);
    EXPECT_EQ(list.deleted, c.deleted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListRouting,
    ::testing::Values(
        Case{"EmptyListIgnoresTheArrows", 0, false, {press(kDown), press(kUp), press(kDown)}, -1, {}, {}},
        Case{"EmptyListIgnoresTaps", 0, false, {tapRow(0), tapRow(1)}, -1, {}, {}},
        Case{"OneRowDownStopsOnIt", 1, false, {press(kDown), press(kDown)}, 0, {}, {}},
        Case{"OneRowUpStopsOnIt", 1, false, {press(kDown), press(kUp), press(kUp)}, 0, {}, {}},
        Case{"KeysStopAtTheLastRowWithoutWrapping", 3, false, {press(kDown), press(kDown), press(kDown), press(kDown)},
             2, {}, {}},
        Case{"UpBeforeAnySelectionTakesTheFirstRow", 3, false, {press(kUp)}, 0, {}, {}},
        Case{"TapPicksTheRowAndOpensItsMenu", 3, false, {tapRow(2)}, 2, {2}, {}},
        Case{"TapBelowTheOnlyRowPicksNothing", 1, false, {tapRow(1)}, -1, {}, {}},
        Case{"TapOnTheTitlePicksNothing", 3, false, {tapAt(kRowX, 30)}, -1, {}, {}},
        Case{"TapLeftOfTheBoxPicksNothing", 3, false, {tapAt(20, rowCentre(0))}, -1, {}, {}},
        Case{"DeleteZoneOfTheFirstRowSelectsIt", 3, true, {tapDelete(0)}, 0, {0}, {}},
        Case{"DeleteZoneOfALaterRowDeletesIt", 3, true, {tapDelete(1)}, -1, {}, {101}},
        Case{"DeleteZoneWithoutTheOptionSelects", 3, false, {tapDelete(1)}, 1, {1}, {}}),
    [](const auto& info) { return info.param.name; });

// A drag as far up as it goes, then a tap on the top visible row.
struct DragCase {
    int rows;
    int settledOffset;
    int tappedRow;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.rows << " rows"; }

class ListDrag : public GameTestWithParam<DragCase> {};

TEST_P(ListDrag, DraggingStopsAtTheEndAndTapsFollowTheScroll) {
    const DragCase& c = GetParam();
    layOutCanvas();
    RecordingList list(0, rowsOf(c.rows), "Friends", 200, 200);
    list.Show(nullptr);
    // 380 px: farther than any of these lists scrolls.
    drag(kRowX, 180, -200);
    EXPECT_EQ(list.shownOffset(), c.settledOffset);
    tap(kRowX, rowCentre(0));
    EXPECT_EQ(list.selectedRow, c.tappedRow);
}

// Ten rows: 340 px of rows + 10 margin in a 135 px area scroll by 215 px; the
// top row shown then is row (17 + 215) / 34 = 6.
INSTANTIATE_TEST_SUITE_P(Rows, ListDrag, ::testing::Values(DragCase{0, 0, -1}, DragCase{1, 0, 0}, DragCase{10, 215, 6}));

class ListKeys : public GameTest {};

TEST_F(ListKeys, TheSelectedRowIsScrolledIntoView) {
    layOutCanvas();
    RecordingList list(0, rowsOf(10), "Friends", 200, 200);
    list.Show(nullptr);
    for (int i = 0; i < 10; ++i) key(kDown);
    frames(60);
    EXPECT_EQ(list.selectedRow, 9);
    // (9 + 1) x 34 - 135 / 2 = 273, held at the largest offset.
    EXPECT_EQ(list.scroller->targetOffset, 215);
}

class ListCommands : public GameTest {};

TEST_F(ListCommands, RowCommandsNeedARowRecord) {
    layOutCanvas();
    RecordingList list(0, rowsOf(2), "Friends", 200, 200);
    for (int id : {PaintListScreen::kInfo, PaintListScreen::kFriend, PaintListScreen::kMove, PaintListScreen::kChat}) {
        list.commandPointer(id, 0);
    }
    EXPECT_TRUE(requests().empty());

    list.rowObject = list.rows.elementAt(1);
    list.commandPointer(PaintListScreen::kInfo, 0);
    list.commandPointer(PaintListScreen::kFriend, 0);
    list.commandPointer(PaintListScreen::kMove, 0);
    list.commandPointer(3, 0);
    // Name "P1"; id 101 as 32 bits.
    EXPECT_EQ(requests(), (std::vector<std::string>{"-42:00025031", "-29:0000000065", "-36:00000065"}));
}

TEST_F(ListCommands, CloseGoesBackToTheScreenBelow) {
    layOutCanvas();
    FakeScreen below("below");
    RecordingList list(0, rowsOf(2), "Friends", 200, 200);
    list.Show(&below);
    ASSERT_EQ(GameCanvas::currentScreen, &list);
    // The close button sits at the box's top-right corner in touch mode.
    tap(list.closeCommand->x, list.closeCommand->y);
    EXPECT_EQ(GameCanvas::currentScreen, &below);
}

TEST_F(ListCommands, FirePerformsTheSelectedCommandOnce) {
    layOutCanvas();
    RecordingList list(0, rowsOf(2), "Friends", 200, 200);
    list.Show(nullptr);
    key(kFire);
    EXPECT_EQ(list.commandMenus, 1);
    EXPECT_TRUE(list.rowMenus.empty());
}
}  // namespace
