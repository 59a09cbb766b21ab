/*
 * Shows a grid of numbered buttons and reports the one picked by key or touch. setinfoChangeArea
 * has to run first: it fixes the columns and size that painting and hit testing share, and builds
 * the two commands the input code performs. Each update moves the list, then reads keys, then the
 * pointer, so a touch is tested against the offset just reached. Keys and taps both set the
 * selection and perform the select command, whose work is done in commandPointer.
 */
#include "maps/MsgArea.h"

#include <algorithm>

#include "items/ScreenMarket.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kTitleColour = 0xF3B74E;
constexpr int8_t kMarketList = 1;
constexpr int32_t kActionKey = 5;
}  // namespace

// State 0 and every value outside 1 to 3 share colour 1, so an unexpected state still draws a
// readable number.
int32_t MsgArea::stateColour(int8_t state) {
    switch (state) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 2;
        default: return 1;
    }
}

void MsgArea::setinfoChangeArea(std::vector<int8_t> entryStates, int8_t entryMode) {
    states = std::move(entryStates);
    mode = entryMode;
    title = mode == kMarketPages ? T::pageLabel : T::areaLabel;
    beginDia();
    // Never below 1, because rows() and the painting divide by it. With 12 entries there are 5
    // columns, a width of 150, 3 rows and a height of 90; with 3 entries the buttons span 90 but
    // the width stays 120.
    columns = std::max(1, std::min(kMaxColumns, entries()));
    width = std::max(kTitleStrip, columns * kCell);
    // Leaves at least 10 on either side of the strip: a width of 120 gives a strip of 100, a width
    // of 150 the full 120.
    titleStripWidth = std::min(kTitleStrip, width - 20);
    x = GameCanvas::canvasHalfWidth - width / 2;
    height = kCell * rows();
    selectCommand = std::make_shared<iCommand>(T::selectCaption, kSelect, -1, this);
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    // Four rows (120) fit, five (150) do not, so scrolling starts at 21 entries. The fresh list in
    // either branch drops the scroll offset of an earlier opening.
    if (height <= kMaxHeight) {
        y = GameCanvas::canvasHalfHeight - height / 2 - 5;
        list = ListNew();
    } else {
        const int32_t gridHeight = height;
        height = kMaxHeight;
        y = GameCanvas::canvasHalfHeight - 75;
        // The last argument is the overflow, the furthest the grid can scroll: five rows give 150
        // - 140 = 10.
        list = ListNew(x, y, width, kMaxHeight, kCell, kCell, gridHeight - kMaxHeight);
    }
    if (GameCanvas::touchMode) {
        selected = GameCanvas::isTouchNoOrPC() ? 0 : -1;
        closeCommand->caption.clear();
        // Centred on the right end of the title strip; the caption is cleared because the button
        // shows as a picture.
        closeCommand->setPos(x + width / 2 + titleStripWidth / 2, y - 12, MainTabImages::closetab, "");
    } else {
        leftCommand = selectCommand;
        rightCommand = closeCommand;
    }
    keyboardRightCommand = closeCommand;
    keyboardEnterCommand = selectCommand;
}

void MsgArea::commandPointer(int32_t id, int32_t subId) {
    // Selecting with nothing picked (-1 in touch mode) sends no request, yet the dialog still
    // closes below.
    if (id == kSelect && validSelection()) {
        if (mode == kZones) {
            GlobalService::gI().Select_Area(0, int8_t(selected));
        } else {
            GlobalService::gI().Market(kMarketList, ScreenMarket::currentTabType(), int16_t(selected), 0, 1);
        }
    }
    if (id == kSelect || id == kClose) GameCanvas::end_Dialog();
    MsgDialog::commandPointer(id, subId);
}

void MsgArea::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    AvMain::paintPaper(g, x - 5, y - 32, width + 10, height + 44, width + 10, 0);
    g.setColor(kTitleColour);
    g.fillRect(x + width / 2 - titleStripWidth / 2, y - 20, titleStripWidth, 16);
    AvMain::FontBorderColor(g, title, x + width / 2, y - 18, 2, 6, 5);
    // Set before the translation, so the window stays in place while the rows move beneath it.
    // entryAtPointer adds the same offset back and has to stay in step with this.
    g.setClip(GameCanvas::canvasHalfWidth - width / 2, y, width, height);
    g.translate(0, -list.shownOffset);
    const int32_t textLift = GameCanvas::textLineHeight / 2;
    for (int32_t i = 0; i < entries(); ++i) {
        // Entry 7 in 5 columns is column 2, row 1, so its button starts at x + 64, y + 34. The 24
        // wide buttons in cells of 30 leave gaps of 6.
        const int32_t left = x + (i % columns) * kCell + 4;
        const int32_t top = y + (i / columns) * kCell + 4;
        AvMain::paintRectButton(g, left, top, kButton, kButton, i == selected ? 1 : 0);
        // Centred on the button, half a text line below its top.
        AvMain::FontBorderColor(g, std::to_string(i + 1), left + kButton / 2, top + textLift, 2,
                                stateColour(states[size_t(i)]), 7);
    }
    GameCanvas::resetTrans(g);
    paintCmd(g);
    if (GameCanvas::touchMode && closeCommand) closeCommand->paint(g, closeCommand->x, closeCommand->y);
}

void MsgArea::update() {
    list.moveCamera();
    updatekey();
    updatePointer();
    // In touch mode a press stays lit for ten updates, counting the one that set it, then the
    // selection is dropped.
    if (touchHighlight > 0 && --touchHighlight == 0 && GameCanvas::touchMode) selected = -1;
}

void MsgArea::updatekey() {
    const struct {
        int32_t direction;
        int32_t step;
    } moves[] = {{2, 1}, {0, -1}, {3, columns}, {1, -columns}};
    for (const auto& move : moves) {
        if (!GameCanvas::keyMove(move.direction)) continue;
        GameCanvas::ClearkeyMove(move.direction);
        selected = AvMain::resetSelect(selected + move.step, entries() - 1, true);
        // Aims to bring the selected row near the middle, within the scroll range. With 21 entries
        // row 4 asks for 120 - 70 = 50 and gets 10, while row 2 asks for -10 and gets 0.
        list.targetOffset = std::clamp((selected / columns) * kCell - height / 2, 0, list.maxOffset);
    }
    if (GameCanvas::holdKeys[kActionKey]) {
        GameCanvas::clearKeyHold(kActionKey);
        selectCommand->perform();
    }
    MsgDialog::updatekey();
}

int32_t MsgArea::entryAtPointer() const {
    const int32_t column = (GameCanvas::pointerX - x) / kCell;
    const int32_t row = (GameCanvas::pointerY + list.shownOffset - y) / kCell;
    // The division rounds toward zero, so a pointer just left of the grid would count as column 0
    // without the first test. The column test stops a touch right of the grid from reaching the
    // next row's first entry.
    if (GameCanvas::pointerX < x || column >= columns || GameCanvas::pointerY < y) return -1;
    const int32_t index = column + row * columns;
    // The last row may be short: with 12 entries, column 3 of row 2 gives 13 and counts as no
    // entry.
    return index < entries() ? index : -1;
}

void MsgArea::updatePointer() {
    if (closeCommand && GameCanvas::touchMode) closeCommand->updatePointer();
    const bool inside = GameCanvas::isPoint(x, y, width, height);
    if (GameCanvas::pointerDown && inside && !list.dragging) {
        const int32_t index = entryAtPointer();
        if (index >= 0) {
            selected = index;
            touchHighlight = kTouchHighlight;
        }
    }
    // A drag scrolls the list, so it takes back the selection its first touch made.
    if (list.dragging) {
        touchHighlight = 0;
        selected = -1;
    }
    if (GameCanvas::isPointSelect(x, y, width, height) && entryAtPointer() >= 0) {
        selected = entryAtPointer();
        selectCommand->perform();
        // The command has already ended the dialog, so the list and the base dialog do not handle
        // this tap as well.
        return;
    }
    list.update_Pos_UP_DOWN();
    MsgDialog::updatePointer();
}
