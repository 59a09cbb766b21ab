/*
 * Runs one menu in two forms, a scrolling list and a talk box, told apart by menuMode. A start
 * method clears the old state through beginMenu, takes the caller's list, works out size, then
 * position, then buttons, and ends with resetBegin clearing the drag state. In the list form
 * updateMenuKey turns keys and drags into selected, scrollTarget and pendingPerform, and the next
 * updateMenu eases scrollShown and performs the waiting row. In the talk form the buttons read the
 * pointer themselves. menuOpen gates update and paint, while showing gates the keys and is what
 * hiding clears.
 */
#include "ui/Menu.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kOpenSound = 1;
constexpr int32_t kChooseSound = 0;
constexpr float kSoundVolume = 0.7f;
constexpr int32_t kMinListWidth = 120;
constexpr int32_t kRowPadding = 30;
constexpr int32_t kTalkLineHeight = 15;
constexpr int32_t kTitleBandColor = 0xF3B74E;
constexpr int32_t kRowLineColor = 0xD8BA89;
constexpr int32_t kFireKey = 5;
constexpr int32_t kLeftSoftKey = 12;
constexpr int32_t kLeft = 0;
constexpr int32_t kUp = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kDown = 3;

// Measures titles and row captions alike. Without the font it gives 0, and the minimum widths in
// the start methods then decide the box size.
int32_t titleFontWidth(const std::string& text) {
    return mFont::fontWhite ? mFont::fontWhite->getWidthExactOf(text) : 0;
}

int32_t noIconExtra(const iCommand& row) { return row.iconWidth; }

// Server-built rows: an animated icon adds its frame width, an item 20.
int32_t serverIconExtra(const iCommand& row) {
    return (row.iconFrames ? row.iconFrames->frameWidth : 0) + (row.item ? 20 : 0);
}
}  // namespace

std::shared_ptr<iCommand> Menu::rowAt(int32_t index) const { return items ? items->elementAt(index) : nullptr; }

bool Menu::isActive() const { return GameCanvas::activeMenu == this; }

// Comes first in every start. Clearing menuOpen keeps paintMenu and updateMenu idle until the
// layout is finished, and zeroing pendingPerform stops a tap still waiting from the previous list
// from performing a row of the new one.
void Menu::beginMenu() {
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    menuOpen = false;
    pendingPerform = 0;
    talkText.reset();
    rightCommand.reset();
    selected = 0;
    // A new list: the previous caller's list stays as its owner left it.
    items = std::make_shared<Commands>();
    keyboardRightCommand = closeCommand;
}

void Menu::resetBegin() {
    dragSamples.fill(0);
    dragFrames = 0;
    dragStartY = 0;
    pendingPerform = 0;
    flingSpeed = 0;
    dragging = false;
    dragHadFling = false;
    if (GameScreen::player) GameScreen::player->resetAction();
}

void Menu::finishStart() {
    // On a pure touch device nothing is selected at first, so paintMenu draws no highlight until a
    // row is touched.
    selected = GameCanvas::isTouchNoOrPC() ? 0 : -1;
    menuOpen = true;
    resetBegin();
    // The shared menu takes the slot even when another instance was started; isActive compares
    // against this slot.
    GameCanvas::activeMenu = GameCanvas::menu ? GameCanvas::menu.get() : this;
    mSound::playSound(kOpenSound, kSoundVolume);
}

// Gives the larger of start and the widest caption + 30 + iconExtra: start 120, caption 100 and
// extra 20 give 150. Null rows are skipped.
int32_t Menu::widestRow(int32_t start, int32_t (*iconExtra)(const iCommand&)) const {
    int32_t widest = start;
    for (const std::shared_ptr<iCommand>& row : items->list) {
        if (row) widest = std::max(widest, titleFontWidth(row->caption) + kRowPadding + iconExtra(*row));
    }
    return widest;
}

bool Menu::layOutList(std::shared_ptr<Commands> rows, int32_t placement, const std::string& menuTitle) {
    beginMenu();
    menuMode = 0;
    title = menuTitle;
    layout = placement;
    if (!rows || rows->size() == 0) {
        // Nothing to choose: a menu left showing would take the input of the
        // screen and do nothing with it.
        showing = false;
        return false;
    }
    items = std::move(rows);
    showing = true;
    rowHeight = GameCanvas::touchMode ? kTouchRowHeight : GameCanvas::softKeyHeight;
    // Three quarters of the canvas less one row, but at least 1: a canvas 240 high with rows of 32
    // gives 180 / 32 = 5, so 4 rows show.
    visibleRows = std::max(1, (GameCanvas::canvasHeight / 4 * 3) / rowHeight - 1);
    itemHeight = kTitleBandHeight;
    scrollTarget = 0;
    scrollShown = 0;
    return true;
}

// Needs the final width, because setPos places the box by width and boxHeight. Without touch the
// close row is added before counting, so it takes part in the height and the scroll range.
void Menu::layOutRows() {
    if (!GameCanvas::touchMode) items->addElement(closeCommand);
    const int32_t rows = rowCount();
    if (rows <= visibleRows) {
        boxHeight = rows * rowHeight + 8;
        scrollMax = 0;
    } else {
        boxHeight = visibleRows * rowHeight + 8;
        // Six rows of 32 with 4 visible give a box of 136 and a scroll range of 64.
        scrollMax = (rows - visibleRows) * rowHeight;
    }
    setPos();
    shownY = y;
}

void Menu::placeCloseButton(int32_t closeX, int32_t closeY) {
    closeCommand->setPos(closeX, closeY, MainTabImages::closetab, "");
    rightCommand = closeCommand;
}

void Menu::startAt(std::shared_ptr<Commands> rows, int32_t placement, const std::string& menuTitle) {
    if (!layOutList(std::move(rows), placement, menuTitle)) return;
    width = std::max(GameCanvas::canvasWidth / 3, titleFontWidth(title) + kRowPadding);
    width = widestRow(std::max(width, kMinListWidth), &noIconExtra);
    width = std::min(width, GameCanvas::canvasWidth);
    layOutRows();
    // Depends on x and y, so it has to follow layOutRows. With itemHeight at 25 the button lands 9
    // above y, within the title band.
    placeCloseButton(x + width - 11, y - itemHeight + kTitleBandHeight / 2 + 4);
    finishStart();
}

void Menu::setinfoDynamic(std::shared_ptr<Commands> rows, int32_t placement, int8_t kind, int16_t owner,
                          const std::string& menuTitle) {
    if (!layOutList(std::move(rows), placement, menuTitle)) return;
    menuKind = kind;
    ownerId = owner;
    // Choosing a row now arrives in commandPointer as kServerRow and is answered with the selected
    // index. The close command joins the list later, in layOutRows, and so keeps its kClose id.
    for (const std::shared_ptr<iCommand>& row : items->list) {
        if (!row) continue;
        row->id = kServerRow;
        row->aimAt(this);
    }
    width = widestRow(std::max(kMinListWidth, titleFontWidth(title) + 45), &serverIconExtra);
    width = std::min(width, GameCanvas::canvasWidth);
    layOutRows();
    placeCloseButton(x + width - 8, y + kTitleBandHeight / 2 - itemHeight + 4);
    finishStart();
}

// Leaves boxHeight, x and y open, since the two talk forms differ in height: the caller sets
// boxHeight and then calls startTalkText. An absent or empty list is fine here; the fresh list
// from beginMenu stays in place.
void Menu::layOutTalk(std::shared_ptr<Commands> rows, const std::string& text, int16_t owner, int8_t speaker,
                      int32_t align) {
    beginMenu();
    menuMode = 1;
    ownerId = owner;
    speakerType = speaker;
    talkAlign = align;
    if (rows && rows->size() > 0) items = std::move(rows);
    for (int32_t i = 0; i < rowCount(); ++i) {
        if (i == 0 && !GameCanvas::touchMode && rowAt(i)) rowAt(i)->pressedLook = true;
    }
    showing = true;
    rowHeight = GameCanvas::touchMode ? kTouchRowHeight : kTitleBandHeight;
    visibleRows = 0;
    width = std::min(GameCanvas::canvasWidth - 10, kMaxTalkWidth);
    talkLines = mFont::smallBlack ? mFont::smallBlack->splitFontArray(text, width - 20)
                                  : std::vector<std::string>{text};
    itemHeight = kTitleBandHeight;
    scrollTarget = 0;
    scrollShown = 0;
    scrollMax = 0;
}

// Needs width and boxHeight. The box ends 10 above the canvas bottom, and the text starts 25 below
// its top to clear the speaker's name drawn at y + 8. The inner width of width - 20 is the one
// layOutTalk split the lines by.
void Menu::startTalkText(const std::string& text) {
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHeight - boxHeight - 10;
    shownY = y;
    talkText.emplace();
    talkText->startDialogChain(text, 0, x + 10, y + 25, width - 20, mFont::smallWhite.get());
}

void Menu::startAt_NPC(std::shared_ptr<Commands> rows, const std::string& text, int16_t owner, int8_t speaker,
                       bool keepCaptions, int32_t align, bool reply) {
    layOutTalk(std::move(rows), text, owner, speaker, align);
    for (int32_t i = 0; i < rowCount(); ++i) {
        const std::shared_ptr<iCommand> row = rowAt(i);
        if (!row) continue;
        if (!keepCaptions) row->setTypeSpec();
        if (!reply) continue;
        // The index is stored in subId because a tapped talk button runs directly, without passing
        // through selected. The close command is added after this loop and keeps its own id.
        row->id = kServerReply;
        row->subId = i;
        row->aimAt(this);
    }
    if (!keepCaptions) closeCommand->setTypeSpec();
    items->addElement(closeCommand);
    boxHeight = kTalkLineHeight * (int32_t(talkLines.size()) + 2) + iCommand::buttonTallHeight + 5;
    startTalkText(text);
    // Uses the x and y that startTalkText has just set, and counts the close command among the
    // buttons it centres.
    setPosNPC(iCommand::buttonTallHeight);
    finishStart();
}

void Menu::startAt_NPC_Quest(std::shared_ptr<Commands> rows, const std::string& text, int16_t owner,
                             int8_t speaker, bool noClose, int32_t align) {
    layOutTalk(std::move(rows), text, owner, speaker, align);
    // Taken before the close command is added, so the loop below gives the whole-box hit area to
    // the caller's rows and leaves the close command out.
    const int32_t givenRows = rowCount();
    int32_t lines = int32_t(talkLines.size());
    if (noClose) {
        // A quest box without a close command keeps room for three lines: a one-line text still
        // gets 15 * 5 = 75 plus half a button height.
        lines = std::max(lines, 3);
    } else {
        closeCommand->setTypeSpec();
        items->addElement(closeCommand);
    }
    boxHeight = kTalkLineHeight * (lines + 2) + iCommand::buttonHeight / 2;
    startTalkText(text);
    // A tap anywhere on the box goes on with the quest.
    for (int32_t i = 0; i < givenRows; ++i) {
        const std::shared_ptr<iCommand> row = rowAt(i);
        if (!row) continue;
        row->setPos(x + width - iCommand::buttonWidth / 2, y + boxHeight - iCommand::buttonHeight / 2, nullptr,
                    row->caption);
        row->hitX = x;
        row->hitY = y;
        row->hitWidth = width;
        row->hitHeight = boxHeight;
        row->kind = 2;
        row->blinkCaption = true;
    }
    finishStart();
}

// Relies on rowHeight, boxHeight, x and y set beforehand by the tab. It neither takes the
// activeMenu slot nor plays the opening sound, so while isActive is false, doCloseMenu and hideFor
// leave showing as it is and the rows stay on the tab.
void Menu::startTabMenu(std::shared_ptr<Commands> rows) {
    beginMenu();
    menuMode = 0;
    selected = 0;
    if (rows) items = std::move(rows);
    showing = true;
    itemHeight = kTitleBandHeight;
    visibleRows = rowHeight > 0 ? boxHeight / rowHeight : 0;
    scrollTarget = 0;
    scrollShown = 0;
    const int32_t count = rowCount();
    // Five rows of 30 in a box of 100 can scroll by 50; rows that fit give 0.
    scrollMax = visibleRows - 1 < count ? std::max(0, rowHeight * count - boxHeight) : 0;
    selected = GameCanvas::isTouchNoOrPC() ? 0 : -1;
    menuOpen = true;
    resetBegin();
}

// Layout 0 is bottom left, 1 bottom right, 2 and 4 centred, 3 top left; any other value keeps the
// x and y already there. Without touch the bottom layouts sit 25 higher.
void Menu::setPos() {
    const int32_t bottomY = GameCanvas::canvasHeight - boxHeight - 2 - (GameCanvas::touchMode ? 0 : 25);
    switch (layout) {
    case 0:
        x = 2;
        y = bottomY;
        break;
    case 1:
        x = GameCanvas::canvasWidth - width - 2;
        y = bottomY;
        break;
    case 2:
    case 4:
        x = GameCanvas::canvasHalfWidth - width / 2;
        y = GameCanvas::canvasHeight / 2 - boxHeight / 2 + rowHeight / 2 + 4 - kTitleBandHeight / 2;
        break;
    case 3:
        x = 2;
        y = 2;
        break;
    default:
        break;
    }
}

void Menu::setPosNPC(int32_t buttonHeight) {
    const int32_t step = iCommand::buttonWidth + 6;
    // Half the width of the button row, which the loop subtracts to centre it. With buttons 60
    // wide the step is 66; two buttons give 2 * 33 - 3 = 63, so their centres fall 33 left and 33
    // right of the middle of the box.
    buttonRowHalf = rowCount() * (step / 2) - 3;
    for (int32_t i = 0; i < rowCount(); ++i) {
        const std::shared_ptr<iCommand> row = rowAt(i);
        if (!row) continue;
        row->setPos(x + iCommand::buttonWidth / 2 + width / 2 + i * step - buttonRowHalf,
                    y + boxHeight - buttonHeight / 2 - 5, nullptr, row->caption);
        if (i == 0 && GameCanvas::isTouchNoOrPC()) row->pressedLook = true;
    }
}

// Has to run before perform: a handler that starts another menu sets showing again, and hiding
// afterwards would hide that new menu.
void Menu::hideFor(const std::shared_ptr<iCommand>& row) {
    if (row && row->keepMenuOpen) return;
    if (isActive()) {
        showing = false;
    } else {
        doCloseMenu();
    }
}

void Menu::perform(const std::shared_ptr<iCommand>& item) {
    if (!item) return;
    // The handler may start another menu and drop this row.
    const std::shared_ptr<iCommand> row = item;
    if (AvMain* target = row->target) {
        // A row whose target is gone does nothing more than play the sound. Without a target the
        // ids go to the current screen.
        if (row->targetAlive()) target->commandPointer(row->id, row->subId);
    } else if (MainScreen* screen = GameCanvas::currentScreen) {
        screen->commandMenu(row->id, row->subId);
    }
    GameCanvas::pointerTap = false;
    mSound::playSound(kChooseSound, kSoundVolume);
}

// Sends the choice together with the ownerId and menuKind stored at the start, then hides the menu
// whatever keepMenuOpen says. The entry is narrowed to int8_t, so indices have to stay within 127.
void Menu::answerServer(int32_t entry) {
    GlobalService::gI().Dynamic_Menu(ownerId, menuKind, static_cast<int8_t>(entry));
    showing = false;
    GameCanvas::pointerTap = false;
}

void Menu::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
    case kChooseSelected: {
        const std::shared_ptr<iCommand> row = rowAt(selected);
        if (!row || !row->keepMenuOpen) showing = false;
        perform(row);
        return;
    }
    case kClose:
        doCloseMenu();
        return;
    case kServerRow:
        answerServer(selected);
        return;
    case kServerReply:
        answerServer(subId);
        return;
    default:
        return;
    }
}

// Leaves menuOpen alone and clears showing just for the menu in the active slot. The pointer flags
// are dropped in either case, so the tap that closed the menu is not handled again in this frame.
void Menu::doCloseMenu() {
    if (isActive()) showing = false;
    GameCanvas::pointerTap = false;
    GameCanvas::pointerUpThisFrame = false;
    GameCanvas::tapSuppressed = true;
}

void Menu::updateMenuKey() {
    if (!showing) return;
    if (menuMode == 1) {
        chooseButtonByKeys();
    } else {
        chooseByKeys();
        update_Pos_UP_DOWN();
        // The area that counts as inside covers the title band and the box with a margin of 5 on
        // all sides. If a key has already closed the menu above, pointerTap is cleared and this
        // test does not fire.
        const bool outside = !GameCanvas::isPoint(x - 5, shownY - itemHeight - 5, width + 10,
                                                  itemHeight + boxHeight + 10);
        if (isActive() && GameCanvas::pointerTap && outside) doCloseMenu();
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

void Menu::chooseByKeys() {
    const int32_t last = rowCount() - 1;
    if (last < 0) return;
    if (GameCanvas::keyMove(kUp)) {
        GameCanvas::ClearkeyMove(kUp);
        selected = resetSelect(selected - 1, last, true);
    } else if (GameCanvas::keyMove(kDown)) {
        GameCanvas::ClearkeyMove(kDown);
        selected = resetSelect(selected + 1, last, true);
    } else {
        return;
    }
    scrollToSelected();
}

void Menu::scrollToSelected() {
    // Aims the bottom edge of the selected row at the middle of the box. With rows of 32, a box of
    // 136 and a range of 64, row 3 gives 128 - 68 = 60, row 0 is clamped to 0 and row 5 to 64.
    scrollTarget = std::clamp((selected + 1) * rowHeight - boxHeight / 2, 0, scrollMax);
    // Wrapping round jumps there at once.
    if (selected == 0 || selected == rowCount() - 1) scrollShown = scrollTarget;
}

void Menu::chooseButtonByKeys() {
    const int32_t last = rowCount() - 1;
    if (last < 0) return;
    int32_t next = selected;
    if (GameCanvas::keyMove(kUp) || GameCanvas::keyMove(kLeft)) {
        GameCanvas::ClearkeyMove(kUp);
        GameCanvas::ClearkeyMove(kLeft);
        next -= 1;
    } else if (GameCanvas::keyMove(kRight) || GameCanvas::keyMove(kDown)) {
        GameCanvas::ClearkeyMove(kRight);
        GameCanvas::ClearkeyMove(kDown);
        next += 1;
    }
    // Unlike the list form, this passes false for the last argument of resetSelect. Both axes step
    // through the same single row of buttons, so up acts as left and down as right.
    next = resetSelect(next, last, false);
    if (next != selected) {
        selected = next;
        if (GameCanvas::isTouchNoOrPC()) {
            for (int32_t i = 0; i <= last; ++i) {
                if (const std::shared_ptr<iCommand> row = rowAt(i)) row->pressedLook = i == selected;
            }
        }
    }
    if (!GameCanvas::holdKeys[kFireKey]) return;
    // Cleared before performing, so holding the key does not run the button again on the next
    // frame.
    GameCanvas::holdKeys[kFireKey] = false;
    if (const std::shared_ptr<iCommand> row = rowAt(selected)) row->perform();
}

int32_t Menu::rowUnder(int32_t pointerY, int32_t scroll) const {
    const int32_t offset = pointerY + scroll - y;
    // The sign is tested before dividing, because integer division rounds towards zero: an offset
    // of -5 with rows of 32 would otherwise give row 0.
    if (offset < 0 || rowHeight <= 0) return -1;
    const int32_t row = offset / rowHeight;
    return row < rowCount() ? row : -1;
}

void Menu::update_Pos_UP_DOWN() {
    if (GameCanvas::pressedKeys[kFireKey] || GameCanvas::pressedKeys[kLeftSoftKey]) {
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        const std::shared_ptr<iCommand> row = rowAt(selected);
        // The menu is hidden before the row runs, so that a menu started by the handler stays
        // visible.
        if (!row || !row->keepMenuOpen) doCloseMenu();
        perform(row);
    }
    // This order lets a click that falls between two frames begin its drag in the first call and
    // end it as a tap in the second.
    dragWithPointer();
    releaseDrag();
    if (GameCanvas::pointerReleased && dragging) {
        dragging = false;
        dragFrames = 0;
    }
}

void Menu::dragWithPointer() {
    // A click whose press and release fall between two frames starts and
    // ends its drag in the same frame, so it still counts as a tap.
    const bool clickedBetweenFrames = GameCanvas::pointerUpThisFrame && !dragging;
    if (!GameCanvas::pointerDown && !clickedBetweenFrames) return;
    const int32_t pointerY = GameCanvas::pointerY;
    if (!dragging) {
        // Tested just at the press, so a drag that has begun goes on when the pointer leaves the
        // box.
        if (!GameCanvas::isPointer(x, y, width, boxHeight)) return;
        dragSamples.fill(pointerY);
        dragStartY = pointerY;
        dragging = true;
        // A press that stops a running fling is remembered, so that it neither selects a row nor
        // counts as a tap on release.
        dragHadFling = flingSpeed != 0;
        flingSpeed = 0;
        return;
    }
    dragFrames += 1;
    if (dragFrames > holdFrames && pointerY == dragStartY && !dragHadFling) {
        selected = rowUnder(pointerY, scrollTarget);
        // The marker keeps the hold from selecting again and puts dragStartY far from the pointer,
        // so the release fails the tap test and takes the hold branch of releaseDrag.
        dragStartY = kUsedForSelection;
    }
    // Movement gives up the selection, and releaseDrag reads the resulting -1 as a scroll rather
    // than a choice.
    if (pointerY != dragSamples[0]) selected = -1;
    const int32_t move = pointerY - dragSamples[0];
    dragSamples[2] = dragSamples[1];
    dragSamples[1] = dragSamples[0];
    dragSamples[0] = pointerY;
    // The pointer moving up by 10 gives move = -10 and raises the target by 10. The target stays
    // in range while scrollShown may overshoot, and moveCamera eases it back after the release.
    scrollTarget = std::clamp(scrollTarget - move, 0, scrollMax);
    // Beyond the ends the rows follow at half speed.
    const bool beyondEnds = scrollShown < 0 || scrollShown > scrollMax;
    scrollShown -= beyondEnds ? move / 2 : move;
}

void Menu::releaseDrag() {
    if (!GameCanvas::pointerUpThisFrame || !dragging) return;
    GameCanvas::pointerUpThisFrame = false;
    const int32_t pointerY = GameCanvas::pointerY;
    const bool tap = std::abs(pointerY - dragSamples[0]) < kTapDistance &&
                     std::abs(pointerY - dragStartY) < kTapDistance && !dragHadFling && GameCanvas::pointerTap;
    if (tap) {
        flingSpeed = 0;
        scrollTarget = scrollShown;
        // This gives -1 in the strip below the last row: 4 rows of 32 end at 128 in a box of 136.
        // The pending perform then finds no row, and updateMenu closes the menu.
        selected = rowUnder(pointerY, scrollShown);
        pendingPerform = 1;
    } else if (selected == -1 && !dragHadFling) {
        if (scrollShown < 0) {
            scrollTarget = 0;
        } else if (scrollShown > scrollMax) {
            scrollTarget = scrollMax;
        } else {
            // Compares with the oldest of the three samples. A downward move of more than 10
            // flings towards the start of the list, an upward one towards its end.
            const int32_t recent = pointerY - dragSamples[2];
            flingSpeed = recent > kFlingThreshold ? -kFlingStart : recent < -kFlingThreshold ? kFlingStart : 0;
        }
    } else if (selected >= 0 && dragFrames > holdFrames) {
        pendingPerform = 1;
    }
    dragging = false;
    dragFrames = 0;
}

void Menu::moveCamera() {
    if (flingSpeed != 0 && !dragging) {
        // A fling starting at 1000 moves 10 pixels in the first frame, then 9, 8 and so on. Losing
        // a tenth each time, it falls below 100 and stops after 22 frames and 81 pixels, if no end
        // is met.
        scrollTarget += flingSpeed / 100;
        if (scrollTarget < 0) {
            scrollTarget = 0;
        } else if (scrollTarget > scrollMax) {
            scrollTarget = scrollMax;
        } else {
            scrollShown = scrollTarget;
        }
        flingSpeed = flingSpeed * 9 / 10;
        if (flingSpeed > -100 && flingSpeed < 100) flingSpeed = 0;
    }
    if (scrollShown == scrollTarget || dragging) return;
    // A quarter of the gap a frame, the fractions carried in sixteenths.
    easeRest += (scrollTarget - scrollShown) * 4;
    // Carrying the remainder lets small gaps close: a gap of 1 adds 4 sixteenths a frame and, from
    // an empty remainder, moves on the fourth frame, where plain division by four would stay at 0.
    scrollShown += easeRest >> 4;
    easeRest &= 15;
}

void Menu::updateMenu() {
    if (!menuOpen) return;
    moveCamera();
    if (menuMode == 1) {
        if (talkText) talkText->updateDlg();
        // A copy: a button may start another menu with other rows.
        const std::vector<std::shared_ptr<iCommand>> buttons = items->list;
        for (const std::shared_ptr<iCommand>& button : buttons) {
            if (button) button->updatePointer();
        }
    }
    // releaseDrag sets this to 1, so the row runs in the next update.
    if (pendingPerform > 0 && --pendingPerform == 0) {
        const std::shared_ptr<iCommand> row = rowAt(selected);
        if (row) {
            hideFor(row);
            perform(row);
            // Clears the input left from the choice after the handler has run, so that whatever it
            // opened does not react to the same key or tap.
            GameCanvas::clearKeyHold();
            GameCanvas::clearKeyPressed();
            GameCanvas::pointerTap = false;
            GameCanvas::tapSuppressed = true;
        } else {
            doCloseMenu();
        }
    }
    AvMain::updatePointer();
}

void Menu::paintLine(mGraphics& g, int32_t row) {
    const int32_t lineY = y + rowHeight * (row + 1);
    g.setColor(kRowLineColor);
    g.fillRect(x + 8, lineY + 2, width - 16, 2);
    // The taller bar is one pixel shorter at either end than the one before, which gives the line
    // rounded ends.
    g.fillRect(x + 9, lineY + 1, width - 18, 4);
}

void Menu::paintMenu(mGraphics& g) {
    if (!menuOpen) return;
    if (menuMode == 1) {
        paint_NPC_MENU(g);
        return;
    }
    GameCanvas::resetTrans(g);
    paintPaper_UpDown(g, x - frameMargin, shownY - kTitleBandHeight, width + 2 * frameMargin, boxHeight + 35, 0);
    g.setColor(kTitleBandColor);
    g.fillRect(x + 10, shownY - kTitleBandHeight + 5 + 3, width - 20, 16);
    FontBorderColor(g, title, x + width / 2, shownY - itemHeight + kTitleBandHeight / 4 + 4, 2, 6, 5);
    g.setClip(x + 3, y + 3, width - 6, boxHeight - 6);
    g.translate(0, -scrollShown);
    const int32_t rows = rowCount();
    // Starts one row early to cover a partly scrolled row. With rows of 32, 4 visible and
    // scrollShown 64, first is 1 and last 7, so rows 1 to 6 are drawn. The divisor is kept at 1 or
    // more because rowHeight starts at 0.
    int32_t first = std::max(0, scrollShown / std::max(rowHeight, 1) - 1);
    int32_t last = first + visibleRows + 2;
    if (last > rows) {
        last = rows;
        first = std::max(0, rows - visibleRows - 2);
    }
    if (layout == 0 || layout == 2 || layout == 4) {
        // Stops before the last row, which gets no line beneath it.
        for (int32_t i = first; i < std::min(last, rows - 1); ++i) paintLine(g, i);
    }
    if (selected >= 0 && selected < rows) {
        paintSelect(g, x + 10, y + rowHeight * selected + 7, width - 20, rowHeight - 8);
    }
    for (int32_t i = first; i < last; ++i) {
        const std::shared_ptr<iCommand> row = rowAt(i);
        if (!row) continue;
        const int32_t rowY = y + rowHeight / 4 + i * rowHeight + 6;
        if (layout == 1) {
            row->paintCaptionImageMenu(g, x + width - 6, rowY, 1, i == selected);
        } else if (layout == 2) {
            row->paintCaptionImageMenu(g, x + width / 2, rowY, 2, i == selected);
        } else {
            row->paintCaptionImageMenu(g, x + 12, rowY, 0, i == selected);
        }
    }
    // Undoes the scroll translation, so the command buttons stay fixed while the rows move.
    GameCanvas::resetTrans(g);
    paintCmd(g);
}

void Menu::paint_NPC_MENU(mGraphics& g) {
    paintRect(g, x, shownY, width, boxHeight, 2, 4);
    const std::shared_ptr<MainObject> speaker = MainObject::get_Object(ownerId, speakerType);
    // Without the speaking object the box stays empty: name, text and buttons are all skipped.
    if (!speaker) return;
    Font3dWhite(g, speaker->name, x + 16, y + 8, 0);
    if (talkText) talkText->paintText(g, talkAlign);
    GameCanvas::resetTrans(g);
    for (const std::shared_ptr<iCommand>& button : items->list) {
        if (button && button->isPosCmd()) button->paint(g, button->x, button->y);
    }
}
