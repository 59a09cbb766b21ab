/*
 * Runs the frame, the keys and the common drawing of a settings dialog, and leaves the rows and
 * their values to the derived class. The derived class calls setUpBox before the dialog is shown,
 * then update handles opening, keys and pointer in each frame. Done arrives in commandPointer,
 * from its button or through fire, and there store takes over the values before the dialog leaves
 * the overlay slot. A derived paint calls paintBox first and paintDone last, with its rows between
 * them.
 */
#include "automation/MsgAutoSetting.h"

#include <algorithm>
#include <memory>

#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kTitleBand = 0xF3B74E;
constexpr int32_t kTitleColour = 6;
constexpr int32_t kTitleBorder = 5;
// The index of the fire key in both key arrays.
constexpr size_t kFireKey = 5;
}  // namespace

void MsgAutoSetting::setUpBox(int32_t boxWidth, int32_t boxHeight, int32_t doneId) {
    font = mFont::smallBlack;
    beginDia();
    dialogKind = kNormal;
    doneCommandId = doneId;
    // The command reports back to this dialog with the same id that commandPointer compares.
    commands.addElement(std::make_shared<iCommand>(T::doneCaption, doneId, -1, this));
    width = boxWidth;
    fullWidth = boxWidth;
    height = boxHeight;
    shownWidth = 5;
    rowHeight = kRowHeight;
    // The left edge of the fully opened box: 180 px wide on a canvas with half width 160 gives 70.
    // It stays fixed while the box opens.
    x = GameCanvas::canvasHalfWidth - boxWidth / 2;
    y = GameCanvas::canvasHalfHeight - boxHeight / 2 - 5;
    selectedRow = 0;
    setPosCmdNew(-2, false);
}

void MsgAutoSetting::update() {
    updateInfoHelp();
    updateOpen();
    // Keys are skipped on devices that work by touch alone; the pointer is handled on all of them.
    if (GameCanvas::isTouchNoOrPC()) updatekey();
    updatePointer();
}

// One action a frame, the first key that is held.
void MsgAutoSetting::updatekey() {
    // Directions as used here: 1 is up, 3 is down, 0 is left and 2 is right. Each key is cleared
    // once used, so one press moves one row.
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        selectedRow = std::max(selectedRow - 1, 0);
        return;
    }
    if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        // The selection stops at the last row and does not wrap round.
        selectedRow = std::min(selectedRow + 1, rowCount() - 1);
        return;
    }
    for (const auto& [direction, step] : {std::pair{0, -1}, std::pair{2, 1}}) {
        if (!GameCanvas::keyMove(direction)) continue;
        GameCanvas::ClearkeyMove(direction);
        setSelect(step);
        return;
    }
    if (GameCanvas::holdKeys[kFireKey]) {
        // Both flags: the fire key must not reach anything else this frame.
        GameCanvas::holdKeys[kFireKey] = false;
        GameCanvas::pressedKeys[kFireKey] = false;
        fire();
    }
}

void MsgAutoSetting::fire() { commandPointer(doneCommandId, -1); }

void MsgAutoSetting::commandPointer(int32_t id, int32_t /*subId*/) {
    // Other command ids are ignored, so they neither store nor close.
    if (id != doneCommandId) return;
    GameCanvas::clearAll();
    store();
    // Clears the slot only if this dialog is in it; another dialog there stays open.
    if (GameCanvas::overlayDialog.get() == this) GameCanvas::overlayDialog.reset();
}

void MsgAutoSetting::paintBox(mGraphics& g) {
    GameCanvas::resetTrans(g);
    // Follows the shown width, not x, so the paper opens from the middle: half width 160 and 5 px
    // shown give 158.
    const int32_t left = GameCanvas::canvasHalfWidth - shownWidth / 2;
    paintPaper(g, left, y, shownWidth, height, fullWidth, paperStyle);
    // Rows are laid out for the full width from the start, and the clip hides what lies beyond the
    // opened part.
    g.setClip(left, 0, shownWidth, GameCanvas::canvasHeight);
    g.setColor(kTitleBand);
    g.fillRect(x + 10, y + 12, width - 20, 16);
    FontBorderColor(g, T::settingsTabTitle, x + width / 2, y + 15, 2, kTitleColour, kTitleBorder);
}

void MsgAutoSetting::paintRowSelect(mGraphics& g, int32_t h) {
    if (GameCanvas::isTouchNoOrPC()) paintSelect(g, x + 8, rowTop(selectedRow), width - 16, h);
}

void MsgAutoSetting::paintDone(mGraphics& g) {
    for (const auto& command : commands.list) {
        if (command) command->paint(g, command->x, command->y);
    }
    // The hint may be wider than the box.
    GameCanvas::resetTrans(g);
    paintInfoHelp(g);
}

void MsgAutoSetting::showHint(const std::string& text) {
    helpText = text;
    // Without the font the text counts as 0 px wide and only the 6 px margin is left.
    const mFont* measure = mFont::smallWhite.get();
    // MsgDialog keeps the hint box's width in helpColour.
    helpColour = (measure ? measure->getWidthExactOf(text) : 0) + 6;
    helpTimer = kHintFrames;
}

bool MsgAutoSetting::takeTap(int32_t left, int32_t top, int32_t w, int32_t h) {
    if (!GameCanvas::isPointSelect(left, top, w, h)) return false;
    GameCanvas::pointerTap = false;
    return true;
}

std::string MsgAutoSetting::textAt(const T::List& list, int32_t index) {
    // The index is checked as a signed number first, so a negative one gives an empty text and is
    // not turned into a huge size_t.
    return index >= 0 && index < int32_t(list.size()) ? list[size_t(index)] : std::string();
}
