/*
 * Shows the player's worn equipment as ten cells and lets keys or taps pick one and change its
 * piece. The constructor runs layout, which derives the cell corners that painting, hit tests and
 * box placement share. Picking goes through select, which keeps selectedIndex and selectedWorn in
 * step, and updateInfo refreshes the pair when the worn piece changes. Commands return through
 * commandPointer to open the list of fitting bag pieces or to store and clear presets.
 */
#include "items/TabEquip.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/MsgListItem.h"
#include "items/TabKeys.h"
#include "items/Uniform.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using namespace tabkeys;
// These two cells sit between the columns and follow other rules: they get no panel behind them
// and cannot be picked while empty.
constexpr int32_t kLowerLeft = 8;
constexpr int32_t kLowerRight = 9;
constexpr int32_t kPanelColourSet = 3;
constexpr int32_t kStatsColourSet = 4;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kStatValueGap = 25;
constexpr int32_t kCounterIndent = 17;
constexpr int32_t kMenuLayout = 2;

std::string counterText(const PlayerCounter& c) { return std::to_string(c.value) + "/" + std::to_string(c.max); }
}  // namespace

TabEquip::TabEquip(std::string title) : MainTab(std::move(title)) {
    icon = kEquipTabIcon;
    changeCommand = std::make_shared<iCommand>(T::changeCaption, kChange, -1, this);
    presetCommand = std::make_shared<iCommand>(T::quickSetCaption, kPresetMenu, -1, this);
    clearCommand = std::make_shared<iCommand>(T::clearPresetsCaption, kClearPresets, -1, this);
    layout();
}

// Derives every size and corner from the content area, so the order matters: the cell side and
// insets must be final before the statistics and slots are placed. The corners go to a static
// array, so a tab built later replaces them for all tabs.
void TabEquip::layout() {
    const int32_t x = contentX;
    const int32_t y = contentY;
    const int32_t w = contentWidth;
    const int32_t h = contentHeight;
    int32_t side = MainTab::tabButtonSize;
    if (GameCanvas::touchMode) side = largeLayout ? 32 : 28;
    // Caps the side at a sixth of the height plus one, so that four rows fit in the upper two
    // thirds. With a height of 150 the cap is 26, which the odd rule below turns into 25.
    if (side > h / 6 + 1) side = h / 6 + 1;
    // Touch cells do not shrink below 23, even past the cap; the larger inset then moves the grid
    // up to make room.
    if (GameCanvas::touchMode && side < 23) {
        side = 23;
        topInset = 3;
    }
    if (side % 2 == 0) side -= 1;
    cellSide = side;
    panelHeight = h / 3;
    columnWidth = w / 5;
    lineHeight = GameCanvas::textLineHeight;
    statRowHeight = lineHeight;
    if (GameCanvas::smallScreen) {
        statRowHeight -= 4;
        topInset = 2;
        margin = 2;
    }
    statsLeft = x + margin;
    statsTop = y + 2 * panelHeight + margin;
    // Both divisions are guarded, so at least one row and one column remain. Columns round up: six
    // statistics in four rows give (6 - 1) / 4 + 1 = 2.
    statRows = std::max(1, panelHeight / std::max(1, statRowHeight));
    statColumns = std::max(1, (int32_t(Player::statTexts.size()) - 1) / statRows + 1);
    // The loop below starts half a cell above this line, which centres four rows in the upper two
    // panels. With panels of 50 and a side of 21 this is 16 below y, and the first row starts at
    // 6, before the inset.
    slotsTop = y + (2 * panelHeight - 3 * cellSide) / 2 - 2;
    slotsLeft = x + columnWidth / 2 - cellSide / 2;
    const int32_t right = slotsLeft + 4 * columnWidth + 3;
    for (int32_t i = 0; i < 8; ++i) {
        // Even cells go down the left column and odd cells down the right, two to a row, so cell 5
        // is the third on the right. keyTarget, setPosInfo and openPickList rely on this parity.
        slotPositions[size_t(i)] = {i % 2 == 0 ? slotsLeft : right,
                                    slotsTop - cellSide / 2 + (i / 2) * cellSide - topInset};
    }
    // The lower pair sits a quarter of a cell higher than the bottom row and as far inwards from
    // its column. With a side of 21 the shift is 26, which leaves a gap of 5.
    const int32_t lowerY = slotsTop - cellSide / 2 + 4 * cellSide - 5 * cellSide / 4 - topInset;
    slotPositions[kLowerLeft] = {slotsLeft + 5 * cellSide / 4, lowerY};
    slotPositions[kLowerRight] = {right - 5 * cellSide / 4, lowerY};
}

std::shared_ptr<MainItem> TabEquip::wornAt(int32_t cell) {
    if (cell < 0 || !GameScreen::player) return nullptr;
    // Worn pieces are keyed by the slot number as text, so cell 3 looks up "3".
    return GameScreen::player->wornItems.get(std::to_string(cell));
}

TabEquip::Items TabEquip::getListItem() const {
    Items fitting;
    if (selectedIndex < 0 || selectedIndex >= slotCount) return fitting;
    int32_t slot = -1;
    // A worn piece names its own slot. An empty cell uses slotOrder, which ends at cell 8, so an
    // empty cell 9 keeps -1 and yields an empty list.
    if (selectedWorn) {
        slot = selectedWorn->equipSlot;
    } else if (size_t(selectedIndex) < slotOrder.size()) {
        slot = slotOrder[size_t(selectedIndex)];
    }
    if (slot < 0) return fitting;
    const int8_t own = GameScreen::player ? GameScreen::player->classId : 0;
    for (const auto& item : Player::vecInventory.list) {
        if (!item || item->typeObject != MainItem::kEquipment || item->equipSlot != slot) continue;
        // A class requirement of 0 fits everyone. Without a player the own class counts as 0, so
        // only such pieces pass.
        if (item->classRequire != 0 && item->classRequire != own) continue;
        fitting.addElement(item);
    }
    return fitting;
}

int32_t TabEquip::cellAt(int32_t px, int32_t py) const {
    for (int32_t i = 0; i < slotCount; ++i) {
        const auto [cx, cy] = slotPositions[size_t(i)];
        // The hit area starts 2 pixels up and left of the corner and excludes its far edge, so
        // neighbours one side apart never both match. With a corner at 10 and a side of 21 it
        // covers 8 to 28.
        if (px >= cx - 2 && px < cx - 2 + cellSide && py >= cy - 2 && py < cy - 2 + cellSide) return i;
    }
    return -1;
}

// Returns the raw target, which may be a cell that cannot be picked; updatekey clamps it and
// handles empty lower cells. Left from an even cell leaves the grid, except from 8, which goes to
// 6. Right from 7 enters the lower pair at 8, and right from 9 returns to 7.
int32_t TabEquip::keyTarget(int32_t from, int32_t direction) {
    switch (direction) {
        case kLeft:
            if (from == kLowerLeft) return 6;
            if (from % 2 == 1) return from - 1;
            return -1;
        case kRight: return from == kLowerRight ? 7 : from + 1;
        case kUp: return from >= kKeyStep ? from - kKeyStep : from;
        case kDown: return from < kLowerLeft ? from + kKeyStep : from;
        default: return from;
    }
}

void TabEquip::select(int32_t cell) {
    selectedIndex = cell;
    selectedWorn = wornAt(cell);
    // Paint draws the info box only while this is set, so clearing it keeps the old piece's box
    // off the new cell.
    infoShown = false;
}

void TabEquip::beginFocus() {
    infoShown = false;
    // Keys need a starting cell, while touch starts with nothing picked until the first tap.
    if (GameCanvas::isTouchNoOrPC()) {
        select(0);
    } else {
        selectedIndex = -1;
        selectedWorn.reset();
    }
    // The number of statistics may have changed since layout ran, so the columns are counted
    // again.
    statColumns = std::max(1, (int32_t(Player::statTexts.size()) - 1) / statRows + 1);
    centerCommand = changeCommand;
    keyboardEnterCommand = changeCommand;
    leftCommand = presetCommand;
}

void TabEquip::updateInfo() {
    // Compares pointers, so a swapped or removed piece is noticed even though the picked cell
    // stays the same. An unchanged piece returns early and keeps its box.
    const auto worn = wornAt(selectedIndex);
    if (worn == selectedWorn) return;
    selectedWorn = worn;
    infoShown = false;
}

void TabEquip::setPosInfo() {
    if (selectedIndex < 0 || selectedIndex >= slotCount) return;
    const auto [cx, cy] = slotPositions[size_t(selectedIndex)];
    const int32_t boxWidth = selectedWorn ? selectedWorn->infoWidth : defaultInfoWidth;
    // A wide canvas has room for the box beside the whole tab. Otherwise it opens towards the
    // middle: leftwards from odd cells and rightwards from even ones, offset by half the box
    // width.
    if (GameCanvas::canvasWidth >= 400) {
        MainTab::setPosInfo(selectedWorn.get(), MainTab::tabAreaX + MainTab::tabAreaWidth, cy + 1);
    } else if (selectedIndex % 2 == 1) {
        MainTab::setPosInfo(selectedWorn.get(), cx - boxWidth / 2 - 6, cy + cellSide);
    } else {
        MainTab::setPosInfo(selectedWorn.get(), cx + cellSide + boxWidth / 2 + 2, cy + cellSide);
    }
}

void TabEquip::update() {
    if (selectedWorn) updateShowInfo();
    MainTab::updateTimeCountDownTicket();
}

void TabEquip::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kChange: return openPickList();
        case kPresetMenu: return presetMenu();
        case kStorePreset:
            // The sub id is the preset's index from presetMenu. The check also turns away the -1
            // that the other commands carry.
            if (subId >= 0 && size_t(subId) < T::uniformNames.size()) Uniform::store(int8_t(subId));
            return;
        case kClearPresets: return Uniform::clearAll();
        default: return;
    }
}

void TabEquip::openPickList() {
    if (selectedIndex < 0 || selectedIndex >= slotCount) return;
    const Items fitting = getListItem();
    if (fitting.size() == 0) return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noFittingEquipmentText);
    const auto [cx, cy] = slotPositions[size_t(selectedIndex)];
    auto list = std::make_shared<MsgListItem>();
    // The last argument tells the list which column the cell is in: 1 for the left one, 0 for the
    // right one.
    list->setinfoListItem(fitting, cx, cy + MainTab::cellSize / 2, cellSide, selectedIndex % 2 == 0 ? 1 : 0);
    GameCanvas::currentDialog = std::move(list);
}

void TabEquip::presetMenu() {
    auto rows = std::make_shared<Menu::Commands>();
    for (size_t n = 0; n < T::uniformNames.size(); ++n) {
        rows->addElement(std::make_shared<iCommand>(T::uniformNames[n], kStorePreset, int32_t(n), this));
    }
    rows->addElement(clearCommand);
    if (GameCanvas::menu) GameCanvas::menu->startAt(std::move(rows), kMenuLayout, T::quickSetCaption);
}

void TabEquip::updatekey() {
    int32_t direction = -1;
    // One direction is handled per call; with several keys down, the first in this order wins.
    for (const int32_t d : {kLeft, kRight, kUp, kDown}) {
        if (takeKey(d)) {
            direction = d;
            break;
        }
    }
    if (direction >= 0) {
        const int32_t before = selectedIndex;
        // With nothing picked the move starts from cell 0, because keyTarget expects a real cell.
        const int32_t next = keyTarget(std::max(0, selectedIndex), direction);
        infoShown = false;
        if (next < 0) {
            MainScreen::setTypeTab(0);
        } else {
            int32_t cell = std::clamp(next, 0, slotCount - 1);
            // The lower two cells are skipped over when nothing is worn there.
            if (cell >= kLowerLeft && !wornAt(cell)) {
                // Right from 7 aims at 8; if that is empty but 9 is worn, the move lands on 9, and
                // with both empty it stays on 7.
                const int32_t other = cell == kLowerLeft ? kLowerRight : kLowerLeft;
                cell = wornAt(other) ? other : before;
            }
            select(cell);
        }
    }
    AvMain::updatekey();
}

void TabEquip::updatePointer() {
    if (GameCanvas::isPointSelect(contentX, contentY, contentWidth, contentHeight)) {
        const int32_t cell = cellAt(GameCanvas::pointerX, GameCanvas::pointerY);
        const bool emptyLower = cell >= kLowerLeft && !wornAt(cell);
        if (cell >= 0 && !emptyLower) {
            // The tap is used up here so that the base class does not act on it again. A tap on an
            // empty lower cell is not used up.
            GameCanvas::pointerTap = false;
            if (cell == selectedIndex) {
                changeCommand->perform();
            } else {
                select(cell);
                centerCommand = changeCommand;
                keyboardEnterCommand = changeCommand;
            }
        }
    }
    AvMain::updatePointer();
}

// --- painting ---

void TabEquip::paintCounters(mGraphics& g, int32_t left) {
    const PlayerCounter* counters[] = {&Player::counterA, &Player::counterB, &Player::counterC};
    constexpr int32_t kIconFrames[] = {2, 4, 3, 6, 5};
    const int32_t u = left + kCounterIndent;
    const int32_t v = contentY + margin - topInset + 4;
    const int32_t pk = GameScreen::player ? GameScreen::player->pkPoint : 0;
    for (int32_t line = 0; line < 5; ++line) {
        const int32_t ly = v + line * lineHeight;
        if (AvMainImages::money)
            AvMainImages::money->drawFrame(kIconFrames[line], float(u - 8), float(ly + 5), 0,
                                           mGraphics::HCENTER | mGraphics::VCENTER, g);
        const CountDownTicket& timer = MainTab::countDownTickets[size_t(line)];
        const bool timed = line < 4 && timer.secondsLeft > 0 && (line == 3 || MainTab::tick > 59);
        if (timed && mFont::smallWhite) {
            timer.paintCountDownTicketHour(g, *mFont::smallWhite, u, ly, 0);
            continue;
        }
        std::string text = line < 3 ? counterText(*counters[line]) : line == 3 ? "00:00" : std::to_string(pk);
        Font3dSmall(g, text, u, ly, 0, 0);
    }
}

void TabEquip::paintCells(mGraphics& g, bool focus) {
    for (int32_t i = 0; i < slotCount; ++i) {
        const auto [cx, cy] = slotPositions[size_t(i)];
        if (i < 8) AvMain::paintRect(g, cx - 1, cy - 1, cellSide - 2, cellSide - 2, 0, kPanelColourSet);
        const int32_t mx = cx + cellSide / 2 - 1;
        const int32_t my = cy + cellSide / 2 - 1;
        if (const auto worn = wornAt(i)) {
            worn->paintColor(g, mx, my, cellSide - 3);
            worn->paint(g, mx, my, cellSide, 0);
        } else if (AvMainImages::equip) {
            AvMainImages::equip->drawFrame(i, float(mx), float(my), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
        if (!focus || i != selectedIndex) continue;
        g.setColor(kWhite);
        // Two nested outlines make the focus frame two pixels thick.
        g.drawRect(cx, cy, cellSide - 4, cellSide - 4);
        g.drawRect(cx + 1, cy + 1, cellSide - 6, cellSide - 6);
    }
}

void TabEquip::paintStats(mGraphics& g) {
    // Where space is short, name and value share one spot: of every 60 frames the first 20 show
    // the name and the other 40 the value.
    const bool shared = GameCanvas::smallScreen || statRows == 2;
    for (size_t j = 0; j < Player::statTexts.size() && j < T::statAbbreviations.size(); ++j) {
        const int32_t column = int32_t(j) / statRows;
        const int32_t row = int32_t(j) % statRows;
        // Statistics fill a column from the top before starting the next: with four rows, number 5
        // lands in column 1, row 1. Multiplying before dividing keeps the columns evenly spread.
        const int32_t sx = statsLeft + column * contentWidth / statColumns;
        const int32_t sy = statsTop + row * statRowHeight;
        if (shared) {
            Font3dSmall(g, GameCanvas::canvasFrameCounter % 60 > 19 ? Player::statTexts[j] : T::statAbbreviations[j],
                        sx, sy, 0, 0);
            continue;
        }
        Font3dSmall(g, T::statAbbreviations[j], sx, sy, 0, 0);
        Font3dSmall(g, Player::statTexts[j], sx + kStatValueGap, sy, 0, 0);
    }
}

void TabEquip::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int32_t l = GameCanvas::smallScreen ? 3 : 0;
    const int32_t x = contentX;
    const int32_t y = contentY;
    const int32_t left = x + contentWidth / 2 - 3 * columnWidth / 2 - l;
    AvMain::paintRect(g, left, y + margin - topInset, 3 * columnWidth, 2 * panelHeight + topInset - 2 * margin, 0,
                      kPanelColourSet);
    paintCounters(g, left);
    const bool focus = MainScreen::setCurTypetab(1);
    paintCells(g, focus);
    if (GameScreen::player) {
        const int32_t body = GameScreen::player->hone;
        if (MainObjectImages::shadow)
            g.drawImage(MainObjectImages::shadow, x + 3 * columnWidth - l + 1, y + panelHeight + body / 4,
                        mGraphics::HCENTER | mGraphics::VCENTER);
        GameScreen::player->paintCharShow(g, x + 3 * columnWidth - l, y + panelHeight + body / 4, 0, true);
    }
    AvMain::paintRect(g, x, y + 2 * panelHeight, contentWidth, panelHeight - margin, 0, kStatsColourSet);
    paintStats(g);
    const bool menuShowing = GameCanvas::menu && GameCanvas::menu->showing;
    // The info box and the commands are drawn last, over the panels, and only for a focused tab
    // with a picked cell and no menu or dialog open.
    if (!focus || menuShowing || GameCanvas::currentDialog.dialog() || selectedIndex < 0) return;
    if (infoShown && selectedWorn) {
        MainTab::paintInfoEveryWhere(g, selectedWorn.get(), nullptr, infoX, infoY, defaultInfoWidth,
                                     defaultInfoHeight, false, GameScreen::player.get(), 0);
    }
    AvMain::paint(g);
}
