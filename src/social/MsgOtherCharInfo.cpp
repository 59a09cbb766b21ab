/*
 * Shows another player's equipment, bars and figure, and lets the viewer pick a worn piece to read
 * its details. Keys and taps are both turned into a cell number and passed to select, which
 * restarts a delay; update counts it down, places the detail box and makes it visible for paint.
 * The first update also copies badges and mastery level from the matching figure in the world, if
 * there is one. The static pendingDuel outlives the sheet, and it decides at construction whether
 * an accept button is added.
 */
#include "social/MsgOtherCharInfo.h"

#include <algorithm>
#include <string>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "ui/LoadImageStatic.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "messages/MainClan.h"
#include "ui/MainTab.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
constexpr int32_t kNameBar = 0xF3B74E;
constexpr int32_t kProgressBack = 0x133213;
constexpr int32_t kProgressFill = 0x359F2E;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kCellColours = 3;
constexpr int32_t kNoItemWidth = 100;
constexpr int32_t kNoItemHeight = 40;
constexpr int8_t kPlayerCategory = 0;
constexpr int8_t kAcceptDuel = 1;
constexpr int32_t kCentreAlign = 2;

// setPosInfo and paint both size the box through these two helpers, so the box that is fitted to
// the screen is the one that is drawn. A null item gets 100 by 40.
int32_t boxWidth(const MainItem* item) { return item ? item->infoWidth : kNoItemWidth; }
int32_t boxHeight(const MainItem* item) { return item ? item->infoHeight - item->infoOverflow : kNoItemHeight; }
}  // namespace

MsgOtherCharInfo::MsgOtherCharInfo(std::shared_ptr<MainObject> shown) : player(std::move(shown)) {
    if (!player) return;
    layout();
    cmdClose = std::make_shared<iCommand>(T::closeCaption, kClose, 0, this);
    cmdClose->setPos(x + 140, y - 12, MainTabImages::closetab, "");
    commands.addElement(cmdClose);
    keyboardRightCommand = cmdClose;
    // The invitation is matched by name, so a sheet opened for somebody else while a duel is
    // pending gets no accept button.
    if (!pendingDuel || pendingDuel->name != player->name) return;
    cmdAccept = std::make_shared<iCommand>(T::acceptCaption, kAccept, 0, this);
    leftCommand = AvMain::setPosCMD(cmdAccept, 1);
    commands.addElement(cmdAccept);
}

void MsgOtherCharInfo::layout() {
    width = kWidth;
    fullWidth = kWidth;
    extraHeight = 0;
    if (player->hone > kBaseFigureHeight) extraHeight += player->hone - kBaseFigureHeight;
    // The two cases meet at an excess of 15, where both give 140. A figure 70 tall exceeds the
    // base of 52 by 18 and makes the sheet 143 high.
    height = extraHeight > 15 ? 125 + extraHeight : 140;
    x = GameCanvas::canvasHalfWidth - kWidth / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    const int32_t left = x + 13;
    const int32_t top = y + 35;
    for (int32_t i = 0; i < kUpperCells; ++i) {
        // Even cells form the left column and odd ones the right, 108 px apart, in four rows of 27
        // px. Cell 5 is therefore at left + 108, top + 41.
        cells[size_t(i)] = {left + (i % 2) * 108, top - 13 + 27 * (i / 2)};
    }
    cells[kLowerLeft] = {left + 33, top + 74};
    cells[kLowerRight] = {left + 75, top + 74};
}

std::shared_ptr<MainItem> MsgOtherCharInfo::itemAt(int32_t cell) const {
    if (!player || cell < 0 || cell >= kCells) return nullptr;
    return player->wornItems.get(std::to_string(cell));
}

std::pair<int32_t, int32_t> MsgOtherCharInfo::levelShown() const {
    if (!player) return {0, 0};
    if (player->level == MainObject::kMasteryLevel) return {player->maxLevelPoint, player->exp};
    return {player->level, player->exp};
}

// Left and right step through the cells in reading order, so right from 1 goes to 2, while left
// from 0 or right from 9 runs off the end and gives -1. Up from the first row and down from the
// lower pair stay where they are. With nothing selected, any direction starts at cell 0.
std::optional<int32_t> MsgOtherCharInfo::keyTarget(int32_t from, int32_t direction) const {
    if (from < 0) return 0;
    int32_t to = from;
    if (direction == kLeft) to = from - 1;
    if (direction == kRight) to = from + 1;
    if (direction == kUp && from >= 2) to = from - 2;
    if (direction == kDown && from < kLowerLeft) to = from + 2;
    // A lower cell is a target only while it holds a piece; otherwise the move lands on its
    // neighbour. Down from 6 with slot 8 empty and slot 9 worn gives 9.
    if ((to == kLowerLeft || to == kLowerRight) && !itemAt(to)) {
        const int32_t other = to == kLowerLeft ? kLowerRight : kLowerLeft;
        if (!itemAt(other)) return std::nullopt;
        to = other;
    }
    return to >= 0 && to < kCells ? to : -1;
}

int32_t MsgOtherCharInfo::cellAt(int32_t px, int32_t py) const {
    for (int32_t i = 0; i < kCells; ++i) {
        // The lower pair counts only while slot 8 (then slot 9) holds a piece.
        if (i >= kLowerLeft && !itemAt(i)) return -1;
        const auto [cx, cy] = cells[size_t(i)];
        // The test covers 28 px each way while rows are 27 px apart, so neighbouring rows share
        // one line of pixels; there the lower index wins.
        if (px >= cx - 2 && px <= cx + 25 && py >= cy - 2 && py <= cy + 25) return i;
    }
    return -1;
}

void MsgOtherCharInfo::select(int32_t cell) {
    if (cell < 0 || cell >= kCells) {
        selectedCell = -1;
        selectedItem.reset();
        infoShown = false;
        return;
    }
    // Picking the same cell again keeps its box and timer as they are. After a clear, selectedCell
    // is -1, so any valid cell passes this test and restarts the delay.
    if (cell == selectedCell) return;
    selectedCell = cell;
    selectedItem = itemAt(cell);
    infoShown = false;
    infoDelay = 0;
}

void MsgOtherCharInfo::setPosInfo(const MainItem* item, int32_t atX, int32_t atY) {
    const int32_t w = boxWidth(item);
    const int32_t h = boxHeight(item);
    // The outer max makes the margin win when the box is wider than the screen allows, keeping its
    // left edge visible. On a 240 px screen, a 100 px box centred on 220 would start at 170 and is
    // pulled back to 132.
    infoX = std::max(std::min(atX - w / 2, GameCanvas::canvasWidth - w - kInfoMargin), kInfoMargin);
    const int32_t lowest = GameCanvas::canvasHeight - GameCanvas::softKeyHeight - h - kInfoMargin;
    infoY = std::max(std::min(atY, lowest), kInfoMargin);
}

void MsgOtherCharInfo::lookUpBadges() {
    // Set before the search, so a player who is not in the world is looked for once, not on every
    // frame, and badgeHeight is not added up twice.
    badgesLooked = true;
    const auto& objects = GameScreen::vecObject.list;
    const auto found = std::find_if(objects.begin(), objects.end(), [this](const auto& object) {
        return object && !object->removed && object->category == kPlayerCategory && object->name == player->name;
    });
    if (found == objects.end()) return;
    const MainObject& world = **found;
    player->badgeA = world.badgeA;
    player->badgeB = world.badgeB;
    // The sheet's message has no mastery level: the figure in the world has.
    player->maxLevelPoint = world.maxLevelPoint;
    for (const int8_t badge : {world.badgeA, world.badgeB}) {
        if (badge >= 0) badgeHeight += kBadgeHeight;
    }
    // The larger of the two offsets is kept, not their sum: an 18 px figure excess and two badges
    // of 15 px give 30.
    extraHeight = std::max(extraHeight, badgeHeight);
}

void MsgOtherCharInfo::update() {
    if (!player) return MsgDialog::update();
    // The short circuit stops the count for an empty cell and once the box is shown. A held item
    // implies a valid selectedCell, so the index below is in range.
    if (selectedItem && !infoShown && ++infoDelay >= kInfoFrames) {
        infoShown = true;
        const auto [cx, cy] = cells[size_t(selectedCell)];
        setPosInfo(selectedItem.get(), cx + 13, cy + 27);
    }
    if (!badgesLooked) lookUpBadges();
    MsgDialog::update();
}

void MsgOtherCharInfo::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
        case kDismiss:
            pendingDuel.reset();
            return MsgDialog::commandPointer(id, subId);
        case kClose:
            // Ending the dialog may free this sheet: nothing of it is touched after.
            pendingDuel.reset();
            GameCanvas::clearAll();
            GameCanvas::end_Dialog();
            return;
        case kAccept: {
            // This copy keeps the invitation alive for removeEvent even if the static pointer is
            // reset meanwhile.
            const auto duel = pendingDuel;
            if (!duel) return;
            GlobalService::gI().Fight(kAcceptDuel, int16_t(duel->id), 0);
            InfoMemList::removeEvent(duel);
            return;
        }
        default:
            return MsgDialog::commandPointer(id, subId);
    }
}

void MsgOtherCharInfo::updatekey() {
    if (player) {
        for (const int32_t direction : {kLeft, kUp, kRight, kDown}) {
            if (!GameCanvas::keyMove(direction)) continue;
            GameCanvas::ClearkeyMove(direction);
            const std::optional<int32_t> to = keyTarget(selectedCell, direction);
            // An empty lower pair leaves the selection alone and also skips the base key handling
            // for this call.
            if (!to) return;
            select(*to);
            break;
        }
    }
    MsgDialog::updatekey();
}

void MsgOtherCharInfo::updatePointer() {
    // The commands take their taps first, once.
    MsgDialog::updatePointer();
    if (!player || !GameCanvas::pointerTap) return;
    GameCanvas::pointerTap = false;
    select(cellAt(GameCanvas::pointerX, GameCanvas::pointerY));
}

void MsgOtherCharInfo::paintHeader(mGraphics& g) {
    g.setColor(kNameBar);
    g.fillRect(x + 20, y - 20, titleWidth, 16);
    AvMain::FontBorderColor(g, player->name, x + 80, y - 18, kCentreAlign, 5, 6);
    // The name bar lies above y, so it has to be drawn before this clip. The bars and cells
    // painted next are still under it.
    g.setClip(GameCanvas::canvasHalfWidth - kWidth / 2, y, kWidth, height);
    const auto& crew = player->clan;
    if (!crew || !CrewIcon::loaded(crew->iconId) || !mFont::fontBlack) return;
    const int32_t nameWidth = mFont::fontBlack->getWidthExactOf(crew->name);
    crewIcon.paint(g, crew->iconId, x + 80 - nameWidth / 2, y + 8);
    mFont::fontBlack->setTypePaint(g, crew->name, x + 89, y + 2, kCentreAlign, 0);
}

void MsgOtherCharInfo::paintBars(mGraphics& g) {
    const bool mastery = player->level == MainObject::kMasteryLevel;
    pieces::image(g, mastery ? Interface_GameImages::iconmphp2 : Interface_GameImages::iconmphp, x + 40, y + 23, 0);
    Interface_Game::PaintHPMP(g, 1, player->hp, player->maxHp, x + 51, y + 23, 0, 9, 66, 0, false, 0, false, 0);
    Interface_Game::PaintHPMP(g, 2, player->mp, player->maxMp, x + 51, y + 34, 0, 9, 66, 0, false, 0, false, 0);
    const auto [level, tenths] = levelShown();
    if (mFont* text = AvMain::setTextColor(7)) {
        text->setTypePaint(g, Interface_Game::levelLineText(level, tenths), x + 53, y + 43, 0, 0);
    }
    g.setColor(kProgressBack);
    g.fillRect(x + 51, y + 53, 65, 2);
    // Integer division drops the last digit first: 456 tenths become 45, then 31 px. Anything
    // below 20 tenths comes to 0 px, which the test below leaves undrawn.
    const int32_t filled = std::clamp(tenths, 0, 1000) / 10 * 70 / 100;
    g.setColor(kProgressFill);
    if (filled > 0) g.fillRect(x + 51, y + 53, filled, 2);
    g.setColor(kWhite);
    // The ticks are 13 px apart and split the 65 px bar into five equal parts.
    for (const int32_t tick : {64, 77, 90, 103}) g.fillRect(x + tick, y + 53, 1, 2);
}

void MsgOtherCharInfo::paintCells(mGraphics& g) {
    for (int32_t i = 0; i < kCells; ++i) {
        const auto [cx, cy] = cells[size_t(i)];
        if (i < kUpperCells) AvMain::paintRect(g, cx - 1, cy - 1, 25, 25, 0, kCellColours);
        if (const auto item = itemAt(i)) {
            item->paintColor(g, cx + 12, cy + 12, 24);
            item->paint(g, cx + 12, cy + 12, cellSize);
        }
        // The outline comes after the piece so that the item does not cover it; two nested
        // rectangles make it 2 px thick.
        if (i != selectedCell) continue;
        g.setColor(kWhite);
        g.drawRect(cx, cy, 23, 23);
        g.drawRect(cx + 1, cy + 1, 21, 21);
    }
}

void MsgOtherCharInfo::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    if (!player) return;
    AvMain::paintPaper_UpDown(g, x - 5, y - 32, kWidth + 10, height + 44, height + 44);
    paintHeader(g);
    paintBars(g);
    paintCells(g);
    player->paintThanhTich(g, y + extraHeight + 79, x + 80);
    player->paintCharShow(g, x + 80, y + extraHeight + 103, 0, true);
    GameCanvas::resetTrans(g);
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
    // The detail box is painted last so that it lies over the figure and the buttons.
    if (!infoShown || !selectedItem) return;
    MainTab::paintInfoEveryWhere(g, selectedItem.get(), nullptr, infoX, infoY, boxWidth(selectedItem.get()),
                                 boxHeight(selectedItem.get()), false, player.get(), 0);
}
