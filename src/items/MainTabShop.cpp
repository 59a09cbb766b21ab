/*
 * Keeps a cursor over a scrolling grid of items and draws the grid around it. Keys and taps move
 * the cursor, after which getMenuActionItem supplies the picked item's commands and setPosCmd
 * places them as buttons. The offset in dragScroll is shared by hit testing, the info box position
 * and painting, so all of them must apply it in the same way. update moves the scroll before it
 * decides whether the info box may show.
 */
#include "items/MainTabShop.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/TabKeys.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"

namespace {
using namespace tabkeys;
constexpr int32_t kGridTop = 32;
constexpr int32_t kGridShift = 10;
constexpr int32_t kPanelColourSet = 3;
constexpr int32_t kBoatInset = 22;
constexpr int32_t kInfoDrop = 4;
constexpr int8_t kBagIcon = 0;

bool hasBackdrop(int8_t kind) {
    return kind == MainItem::kEquipment || kind == MainItem::kBoatPart || kind == MainItem::kHair;
}
}  // namespace

// A null list leaves items_ on the tab's own empty one; a given list is kept by pointer and must
// outlive the tab. The grid's place and cellCount are set before layoutScroll, which reads them.
MainTabShop::MainTabShop(std::string title, Items* items, int32_t cellCount, int32_t x) : MainTab(std::move(title)) {
    if (items) items_ = items;
    const int32_t s = MainTab::cellSize;
    contentWidth = s * MainTab::gridColumns;
    contentX = x + MainTab::tabAreaWidth / 2 - contentWidth / 2 + kGridShift;
    contentY = MainTab::tabAreaY + kGridTop;
    contentHeight = MainTab::tabAreaHeight - kGridTop;
    this->cellCount = cellCount;
    layoutScroll();
    Scroll::scrollThumbHeight = 24;
}

std::shared_ptr<MainItem> MainTabShop::itemAt(int32_t index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return items_->elementAt(index);
}

std::pair<int32_t, int32_t> MainTabShop::cellCentre(int32_t index) const {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    const int32_t s = MainTab::cellSize;
    return {contentX + (index % perRow) * s + s / 2, contentY + (index / perRow) * s + s / 2 - dragScroll.shownOffset};
}

// Rounds up: at 5 a row, 12 cells give 11 / 5 + 1 = 3 rows and 10 cells give 2.
int32_t MainTabShop::rowCount() const {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    return (cellCount - 1) / perRow + 1;
}

// Both offsets are saved first because the new ListNew replaces them, then cut to the new range.
// If the range shrinks to 95, an offset of 120 becomes 95, so the grid is not left scrolled past
// its end.
void MainTabShop::layoutScroll() {
    const int32_t s = MainTab::cellSize;
    const int32_t offset = dragScroll.shownOffset;
    const int32_t target = dragScroll.targetOffset;
    dragScroll = ListNew(contentX, contentY, contentWidth, contentHeight, s, s, 0);
    dragScroll.setMaxOffset(std::max(0, s * rowCount() + margin - contentHeight));
    dragScroll.shownOffset = std::min(offset, dragScroll.maxOffset);
    dragScroll.targetOffset = std::min(target, dragScroll.maxOffset);
    scrollBar.setInfo(contentX + contentWidth + margin, contentY + margin / 2, contentHeight - 2 * margin,
                      kScrollBarColour);
}

int32_t MainTabShop::cellAt(int32_t px, int32_t py) const {
    const int32_t s = MainTab::cellSize;
    // Integer division truncates toward zero, so without this test a point just left of the grid
    // would count as column 0.
    if (s <= 0 || px < contentX) return -1;
    const int32_t column = (px - contentX) / s;
    if (column >= MainTab::gridColumns) return -1;
    // The row is not checked against the list, so callers must test the index as tapCell does.
    // With 5 columns of 24 pixels and offset 20, a point 60 right and 30 down gives 2 + (50 / 24)
    // * 5 = 12.
    return column + ((py + dragScroll.shownOffset - contentY) / s) * MainTab::gridColumns;
}

void MainTabShop::hideInfo() {
    infoShown = false;
    infoDelay = 0;
}

bool MainTabShop::bodyHasFocus() const { return MainScreen::setCurTypetab(1); }

void MainTabShop::beginFocus() {
    hideInfo();
    // With keys the first cell is picked at once, as they need a place to move from; with touch a
    // pick normally waits for a tap.
    if (GameCanvas::isTouchNoOrPC()) {
        cursor = 0;
        if (itemCount() > 0) setPosCmd(getMenuActionItem());
    } else {
        cursor = -1;
        setPosCmd(nullptr);
        infoItem.reset();
        if (shopKind == 101) {
            cursor = 0;
            setPosCmd(getMenuActionItem());
        }
    }
    if (resortPending) {
        MainItem::SortVecItem(*items_);
        resortPending = false;
    }
}

void MainTabShop::getItemCurNew() {
    hideInfo();
    cursor = AvMain::resetSelect(cursor, itemCount() - 1, false);
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    // Aims the foot of the picked row at half the view's height: row 4 of 24-pixel cells in a
    // 96-pixel view gives 5 * 24 - 48 = 72, then held within the scroll range.
    const int32_t target = (cursor / perRow + 1) * MainTab::cellSize - contentHeight / 2;
    dragScroll.targetOffset = std::clamp(target, 0, dragScroll.maxOffset);
    if (cursor >= 0) setPosCmd(getMenuActionItem());
}

// The command from getCmdLeft counts too: two item commands and a left one make three, so they are
// folded behind selectCommand. It is appended to the list passed in, so callers should not hand
// over one they reuse. Null just clears the buttons.
void MainTabShop::setPosCmd(std::shared_ptr<Commands> actions) {
    leftCommand.reset();
    centerCommand.reset();
    commandButtons.removeAllElements();
    if (!actions) return;
    if (auto left = getCmdLeft()) actions->addElement(std::move(left));
    if (actions->size() > 2) {
        if (!selectCommand) return;
        commandButtons.addElement(AvMain::setPosCMD(selectCommand, 0));
        keyboardEnterCommand = selectCommand;
        return;
    }
    commandButtons = *actions;
    for (int32_t i = 0; i < commandButtons.size(); ++i) AvMain::setPosCMD(commandButtons.elementAt(i), i);
    keyboardEnterCommand = commandButtons.elementAt(0);
    keyboardLeftCommand = commandButtons.elementAt(1);
}

void MainTabShop::updateInfo() {
    const auto item = itemAt(cursor);
    // An empty cell keeps the former item, and meeting the same item again does not restart the
    // delay.
    if (item && item != infoItem) {
        infoItem = item;
        hideInfo();
    }
}

void MainTabShop::updateItemShip() {
    const auto& focus = GameCanvas::focusItem;
    if (!infoItem || !focus) return;
    for (int32_t i = 0; i < itemCount(); ++i) {
        const auto item = itemAt(i);
        if (item && item->typeObject == focus->typeObject && item->itemId == focus->itemId) {
            cursor = i;
            break;
        }
    }
    updateInfo();
}

void MainTabShop::setPosInfo() {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    // One row is added so that the box starts below the picked cell: cursor 7 at 5 a row, with
    // 24-pixel cells and offset 10, gives contentY + 48 - 10 + 4.
    MainTab::setPosInfo(infoItem.get(), contentX + MainTab::tabAreaWidth,
                        contentY + (cursor / perRow + 1) * MainTab::cellSize - dragScroll.shownOffset + kInfoDrop);
    addButtonPlus();
}

void MainTabShop::update() {
    const int32_t before = dragScroll.shownOffset;
    dragScroll.moveCamera();
    scrollBar.setYScrool(dragScroll.shownOffset, dragScroll.maxOffset);
    // The box is placed for one scroll offset, so a moving grid hides it and starts the delay
    // again.
    if (before != dragScroll.shownOffset || dragScroll.dragging) {
        hideInfo();
    } else if (infoItem) {
        updateShowInfo();
    }
    // Picking again after a removal also brings the cursor back inside a list that may now be
    // shorter.
    if (infoItem && infoItem->removed) {
        infoItem.reset();
        getItemCurNew();
    }
    updateInshop();
    if (frameCountdown > 0) frameCountdown -= 1;
}

void MainTabShop::updatekey() {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    bool moved = true;
    if (takeKey(kLeft)) {
        if (cursor % perRow != 0) {
            cursor -= 1;
        } else {
            // Left from the first column leaves the grid, so there is no new pick to place
            // commands for.
            MainScreen::setTypeTab(0);
            moved = false;
        }
    } else if (takeKey(kRight)) {
        cursor += 1;
    } else if (takeKey(kUp)) {
        if (cursor >= perRow) cursor -= perRow;
    } else if (takeKey(kDown)) {
        // A step down needs an item in the cell below: of 12 items at 5 a row, cursor 6 moves to
        // 11 and cursor 7 stays.
        if (cursor < itemCount() - perRow) cursor += perRow;
    } else {
        moved = false;
    }
    if (moved) getItemCurNew();
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

// The first tap on an item picks it and places its commands; a tap on the item already picked
// performs selectCommand. A tap outside the list's items drops the pick.
void MainTabShop::tapCell(int32_t index) {
    if (index < 0 || index >= itemCount()) {
        infoItem.reset();
        hideInfo();
        cursor = -1;
        setPosCmd(nullptr);
        return;
    }
    GameCanvas::pointerTap = false;
    if (index == cursor) {
        if (selectCommand) selectCommand->perform();
    } else {
        hideInfo();
        cursor = index;
        setPosCmd(getMenuActionItem());
    }
    if (!bodyHasFocus()) MainScreen::setTypeTab(1);
}

void MainTabShop::updatePointer() {
    dragScroll.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(contentX, contentY, contentWidth, contentHeight)) {
        tapCell(cellAt(GameCanvas::pointerX, GameCanvas::pointerY));
    }
    // A command may change the list it sits in.
    const Commands buttons = commandButtons;
    for (const auto& button : buttons.list)
        if (button) button->updatePointer();
    if (infoShown && infoButton) infoButton->updatePointer();
    AvMain::updatePointer();
}

// --- painting ---

bool MainTabShop::rowHidden(int32_t row) const {
    const int32_t s = MainTab::cellSize;
    const int32_t offset = dragScroll.shownOffset;
    // With 24-pixel cells and offset 48, row 1 ends at 46 and is skipped, while row 2 ends at 70
    // and is drawn.
    return row * s + 2 * (s / 2) - 2 < offset || row * s + 2 > contentHeight - 1 - margin + offset;
}

// Coordinates are relative to the grid, since paint has already moved the origin. The selection
// frame comes last so that nothing else in the cell covers it.
void MainTabShop::paintCell(mGraphics& g, const MainItem& item, int32_t index, bool focus) {
    const int32_t s = MainTab::cellSize;
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    const int32_t c = index % perRow;
    const int32_t r = index / perRow;
    const int32_t cx = c * s + s / 2;
    const int32_t cy = r * s + s / 2;
    if (hasBackdrop(item.typeObject)) item.paintColor(g, cx, cy, s);
    const_cast<MainItem&>(item).paint(g, cx, cy, s);
    if (item.typeObject == MainItem::kPotionKind && icon == kBagIcon) {
        DelaySkill::getDelay(item.cooldownId).paint(g, c * s + 1, r * s + 1, s - 1);
    }
    paintItemCur(g, item, (c + 1) * s - 1, (r + 1) * s - 1);
    if (!focus || index != cursor) return;
    g.setColor(kSelectionColour);
    g.drawRect(c * s + 1, r * s + 1, s - 2, s - 2);
    if (!GameCanvas::smallScreen) g.drawRect(c * s + 2, r * s + 2, s - 4, s - 4);
}

// At 5 a row, 12 cells give [12, 15) and 10 cells give the empty range [10, 10).
std::pair<int32_t, int32_t> MainTabShop::shadedCells(int32_t cellCount, int32_t perRow) {
    if (perRow <= 0 || cellCount % perRow == 0) return {cellCount, cellCount};
    return {cellCount, (cellCount / perRow + 1) * perRow};
}

void MainTabShop::paintShade(mGraphics& g) {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    const int32_t s = MainTab::cellSize;
    if (!AvMainImages::delayskill) return;
    const auto [first, end] = shadedCells(cellCount, perRow);
    for (int32_t i = first; i < end; ++i) {
        g.drawRegion(AvMainImages::delayskill, 0, 0, s - 1, s - 1, 0, float(i % perRow * s + 1),
                     float(i / perRow * s + 1), mGraphics::TOP | mGraphics::LEFT);
    }
}

void MainTabShop::paintGridLines(mGraphics& g) {
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    const int32_t s = MainTab::cellSize;
    const int32_t rows = rowCount();
    g.setColor(kGridLineColour);
    if (perRow >= 2) {
        for (int32_t col = 1; col < perRow; ++col) g.fillRect(col * s, 1, 1, rows * s);
    }
    // Includes the closing line: 3 rows need 4 lines.
    for (int32_t row = 0; row <= rows; ++row) g.fillRect(1, row * s, contentWidth - 1, 1);
}

void MainTabShop::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    AvMain::paintRect(g, contentX, contentY, contentWidth, contentHeight - margin, 0, kPanelColourSet);
    // The clip is set before the origin moves with the scroll, so it stays fixed on the panel.
    g.setClip(contentX - 1, contentY + 1, contentWidth + 2, contentHeight - margin - 1);
    g.translate(contentX, contentY - dragScroll.shownOffset);
    const bool focus = bodyHasFocus();
    const int32_t perRow = std::max(1, MainTab::gridColumns);
    for (int32_t i = 0; i < itemCount(); ++i) {
        const auto item = itemAt(i);
        if (!item || rowHidden(i / perRow)) continue;
        paintCell(g, *item, i, focus);
    }
    paintShade(g);
    paintGridLines(g);
    // Drops the scroll shift: what follows is placed in screen coordinates and must not move with
    // the cells.
    GameCanvas::resetTrans(g);
    g.setColor(kEdgeLineColour);
    g.fillRect(contentX, contentY + 2, 1, contentHeight - margin - 4);
    paintShowBoat(g, MainTab::tabAreaX + kBoatInset, MainTab::tabAreaY + MainTab::tabAreaHeight - kBoatInset);
    if (!focus) return;
    if (dragScroll.maxOffset > 0) scrollBar.paint(g);
    if (infoShown && infoItem) {
        MainTab::paintInfoEveryWhere(g, infoItem.get(), &compareLines, infoX, infoY, defaultInfoWidth,
                                     defaultInfoHeight, false, GameScreen::player.get(), infoLevel());
        if (infoButton) infoButton->paint(g, infoButton->x, infoButton->y);
    }
    if (GameCanvas::getShowCmd()) {
        for (const auto& button : commandButtons.list)
            if (button) button->paint(g, button->x, button->y);
    }
    AvMain::paint(g);
}
