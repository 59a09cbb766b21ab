// The item grid of the character window's bag on a 320 x 320 touch canvas
// (six 32-px cells a row): rows and shaded cells by capacity, taps and
// keys, where the picked item's commands go, the delayed info box, and
// the pick after the server took the picked item away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"

using namespace charwin;

namespace {

// The canvas size must be set before Window::SetUp, which lays the window out for it. A failed
// ASSERT in the base SetUp only leaves that function, so the check for a fatal failure stops this
// one too. The column count and cell size are asserted because the cell numbers in the tests below
// depend on six columns.
class Grid : public Window {
protected:
    void SetUp() override {
        canvasWidth = 320;
        canvasHeight = 320;
        Window::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(MainTab::gridColumns, 6);
        ASSERT_EQ(MainTab::cellSize, 32);
    }
    // Builds n commands captioned c0, c1 and so on with ids from 40, for tests where only the
    // number of actions counts.
    static std::shared_ptr<TabInventory::Commands> actions(int n) {
        auto list = std::make_shared<TabInventory::Commands>();
        for (int i = 0; i < n; ++i) list->addElement(std::make_shared<iCommand>("c" + std::to_string(i), 40 + i, -1, nullptr));
        return list;
    }
};

TEST_F(Grid, CapacityGivesTheRowsAndTheShadedCells) {
    // The shaded cells fill up the last row and run from first to end, end not included. Capacity
    // 32 needs six rows, or 36 cells, so 32 to 35 are shaded; with 30 the last row is full and the
    // range is empty.
    const struct {
        int32_t capacity, rows, firstShaded, endShaded;
    } cases[] = {{30, 5, 30, 30}, {32, 6, 32, 36}, {1, 1, 1, 6}, {36, 6, 36, 36}};
    for (const auto& c : cases) {
        bag->cellCount = c.capacity;
        EXPECT_EQ(bag->rowCount(), c.rows) << c.capacity;
        const auto [first, end] = MainTabShop::shadedCells(c.capacity, MainTab::gridColumns);
        EXPECT_EQ(first, c.firstShaded) << c.capacity;
        EXPECT_EQ(end, c.endShaded) << c.capacity;
    }
    EXPECT_EQ(bag->contentWidth, 6 * 32);
    EXPECT_EQ(bag->contentY, MainTab::tabAreaY + 32);
    // The grid is centred in the tab area: 96 is half of its 192 px width, and 10 is a fixed shift
    // to the right.
    EXPECT_EQ(bag->contentX, MainTab::tabAreaX + MainTab::tabAreaWidth / 2 - 96 + 10);
}

TEST_F(Grid, ResizeTakesTheBagCapacityAndItsScrollRange) {
    // The window takes a new capacity only in resize(). 60 cells make ten rows of 32 px, and the
    // scroll range is what exceeds the visible height, never below 0.
    Player::bagCapacity = 60;
    bag->resize();
    EXPECT_EQ(bag->cellCount, 60);
    EXPECT_EQ(bag->dragScroll.maxOffset, std::max(0, 32 * 10 + bag->margin - bag->contentHeight));
}

TEST_F(Grid, TapsInAnEmptyListClearThePick) {
    tapCell(0);
    tapCell(7);
    EXPECT_EQ(bag->cursor, -1);
    EXPECT_EQ(bag->commandButtons.size(), 0);
    EXPECT_FALSE(bag->infoItem);
    // getItemCurNew raises a pick of -1 to 0 even when the list is empty, so a cursor of 0 does
    // not prove that an item is there.
    bag->getItemCurNew();
    EXPECT_EQ(bag->cursor, 0) << "a pick of -1 becomes 0";
    EXPECT_EQ(bag->commandButtons.size(), 0) << "and offers nothing";
}

TEST_F(Grid, OneTwoOrMoreActionsArePlacedAsButtonsOrBehindSelect) {
    // A single action sits in the middle and answers to Enter. With two, the second goes to the
    // left of the first and answers to the left key. From three on, only the select button
    // remains. Each call replaces the buttons of the one before.
    bag->setPosCmd(actions(1));
    ASSERT_EQ(bag->commandButtons.size(), 1);
    EXPECT_EQ(bag->keyboardEnterCommand, bag->commandButtons.elementAt(0));
    EXPECT_EQ(bag->commandButtons.elementAt(0)->x, GameCanvas::canvasHalfWidth);
    bag->setPosCmd(actions(2));
    ASSERT_EQ(bag->commandButtons.size(), 2);
    EXPECT_EQ(bag->keyboardLeftCommand, bag->commandButtons.elementAt(1));
    EXPECT_LT(bag->commandButtons.elementAt(1)->x, bag->commandButtons.elementAt(0)->x);
    bag->setPosCmd(actions(3));
    ASSERT_EQ(bag->commandButtons.size(), 1);
    EXPECT_EQ(bag->commandButtons.elementAt(0), bag->selectCommand);
    EXPECT_EQ(bag->selectCommand->caption, "Chọn");
    EXPECT_EQ(bag->keyboardEnterCommand, bag->selectCommand);
}

TEST_F(Grid, ASecondTapOnThePickedCellOpensItsActions) {
    // The bag keeps the order of the arguments, so cell 1 holds the equipment.
    fillBag(potion(20, 3), equipment(5, 0));
    tapCell(1);
    EXPECT_EQ(bag->cursor, 1);
    EXPECT_FALSE(GameCanvas::menu->showing);
    tapCell(1);
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, "Menu");
}

TEST_F(Grid, KeysMoveThePickAndLeftInTheFirstColumnGoesToTheTabs) {
    // Fourteen items fill the cells 0 to 13, so the third row has only 12 and 13. Down from 12
    // would reach 18 and right from 13 would reach 14, both past the end, so the pick stays.
    for (int i = 0; i < 14; ++i) fillBag(potion(int16_t(20 + i), 1));
    bag->cursor = 0;
    // Setting the cursor alone does not load the picked item; getItemCurNew does that, as a tap
    // would.
    bag->getItemCurNew();
    liststest::key(liststest::kUp);
    EXPECT_EQ(bag->cursor, 0) << "up in the first row does nothing";
    liststest::key(liststest::kDown);
    liststest::key(liststest::kDown);
    EXPECT_EQ(bag->cursor, 12);
    liststest::key(liststest::kDown);
    EXPECT_EQ(bag->cursor, 12) << "no row below to move into";
    liststest::key(liststest::kRight);
    EXPECT_EQ(bag->cursor, 13);
    liststest::key(liststest::kRight);
    EXPECT_EQ(bag->cursor, 13) << "kept within the list";
    // Cell 6 is the first of the second row. Left does not wrap back to cell 5 but hands the focus
    // to the tabs and leaves the pick where it was.
    bag->cursor = 6;
    liststest::key(liststest::kLeft);
    EXPECT_EQ(GameCanvas::tabScreen->tabFocus, 0);
    EXPECT_EQ(bag->cursor, 6);
}

TEST_F(Grid, TheInfoBoxShowsAfterFifteenStillFrames) {
    fillBag(equipment(5, 0), equipment(6, 1));
    tapCell(1);  // the tap's own frame is the first still one
    // With a delay of 15 the tap counts as frame 1, and these 13 bring it to 14, one short of
    // showing the box.
    liststest::frames(MainTab::infoWaitFrames - 2);
    EXPECT_FALSE(bag->infoShown);
    liststest::frames(1);
    EXPECT_TRUE(bag->infoShown);
    EXPECT_EQ(bag->infoItem, Player::vecInventory.elementAt(1));
    tapCell(0);
    EXPECT_EQ(bag->cursor, 0);
    EXPECT_FALSE(bag->infoShown) << "a new pick hides it";
    liststest::frames(MainTab::infoWaitFrames - 2);
    EXPECT_FALSE(bag->infoShown) << "and waits the whole delay again";
}

TEST_F(Grid, ThePickMovesBackWhenTheServerTakesThePickedItem) {
    fillBag(potion(20, 1), potion(21, 1), potion(22, 1));
    tapCell(2);
    // The local pointer keeps the item alive after it leaves the bag, so it can still be flagged.
    // The window notices the flag in its next frame and moves from cell 2 to 1, now the last one.
    const auto taken = Player::vecInventory.elementAt(2);
    Player::vecInventory.removeElement(taken);
    taken->removed = true;
    liststest::frames(1);
    EXPECT_EQ(bag->cursor, 1);
    EXPECT_EQ(bag->infoItem, Player::vecInventory.elementAt(1));
}

TEST_F(Grid, TheResortFlagSortsTheBagOnFocus) {
    fillBag(equipment(5, 0), potion(30, 1), potion(20, 1));
    MainTabShop::resortPending = true;
    bag->beginFocus();
    EXPECT_FALSE(MainTabShop::resortPending);
    // Kind goes before id: the equipment has the lowest id, 5, yet ends up behind both potions,
    // which are ordered by their own ids.
    EXPECT_EQ(Player::vecInventory.elementAt(0)->itemId, 20);
    EXPECT_EQ(Player::vecInventory.elementAt(2)->itemId, 5);
}

}  // namespace
