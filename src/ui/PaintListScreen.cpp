/*
 * Lays out a titled box over the previous screen and handles the scrolling, selection and commands
 * of its rows, leaving the look of a row and its menu to virtual hooks. Show calls beginShow and
 * then updateInfo, which builds the scroller and corrects the selection. Painting, key handling
 * and hit testing all read the rows through listRows and the scroll through shownOffset, so they
 * agree on which row is where. Commands come back to commandPointer, where those about a player
 * act on rowObject.
 */
#include "ui/PaintListScreen.h"

#include <algorithm>
#include <utility>

#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kSelectColor = 0xC0B5B3;
constexpr int32_t kTitleBarColor = 0xF3B74E;
constexpr int32_t kFireKey = 5;

std::shared_ptr<iCommand> command(const std::string& caption, int32_t id, AvMain* target) {
    return std::make_shared<iCommand>(caption, id, 0, target);
}

}  // namespace

PaintListScreen::PaintListScreen(int8_t type, Rows rows, std::string title, int32_t w, int32_t h)
    : emptyText(T::emptyListText), rows(std::move(rows)), title(std::move(title)) {
    const int32_t softKey = GameCanvas::softKeyHeight;
    this->type = type;
    // The box leaves at least 30 pixels of canvas width free and never covers the soft key height.
    // On a 240 wide canvas a requested width of 300 becomes 210.
    width = std::min(GameCanvas::canvasWidth - 30, w);
    rowHeight = kRowHeight;
    height = std::min(h, GameCanvas::canvasHeight - softKey);
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHalfHeight - height / 2;
    // What remains for rows after the title strip, a gap of 10 and one line of buttons.
    listHeight = height - softKey - 10 - iCommand::buttonHeight;
    menuCommand = command(T::functionsCaption, kMenu, this);
    touchMenuCommand = command(T::menuCaption, kTouchMenu, this);
    closeCommand = command(T::closeCaption, kClose, this);
    infoCommand = command(T::infoCaption, kInfo, this);
    chatCommand = command(T::chatCaption, kChat, this);
    friendCommand = command(T::addFriendCaption, kFriend, this);
    moveCommand = command(T::teleportCaption, kMove, this);
    commands.addElement(menuCommand);
    if (GameCanvas::touchMode) {
        // In touch mode the close command is a picture in the top right corner. It is held in
        // rightCommand instead of the command row, so paint draws it separately.
        closeCommand->setPos(x + width - 20, y + softKey / 2 + 6, MainTabImages::closetab, "");
        rightCommand = closeCommand;
    } else {
        commands.addElement(closeCommand);
    }
    setPosCmdNew(0, &commands);
    keyboardRightCommand = closeCommand;
    keyboardEnterCommand = touchMenuCommand;
    keyboardLeftCommand = menuCommand;
}

void PaintListScreen::setCamera() {
    // The distance the rows can scroll, not their full height: 10 rows of 34 in a listHeight of
    // 200 with margin 5 give 340 - 200 + 10 = 150. It is negative when the rows fit. It has to be
    // worked out again when the row count changes, which updateInfo does.
    const int32_t content = listRows().size() * rowHeight - listHeight + 2 * margin;
    scroller.emplace(x, y + GameCanvas::softKeyHeight, width, listHeight, width, rowHeight, content);
}

void PaintListScreen::updateInfo() {
    setCamera();
    // Rows may have been replaced since the last selection.
    if (listRows().size() == 0) {
        // -1 means no selection. A selection of -1 also stays as it is when there are rows, so
        // nothing is marked until a key or tap picks one.
        selectedRow = -1;
    } else if (selectedRow >= listRows().size()) {
        selectedRow = 0;
    }
}

void PaintListScreen::Show(MainScreen* previous) {
    MainScreen::Show(previous);
    // The hook runs first, so rows a subclass replaces in it are counted when updateInfo sizes the
    // scroller.
    beginShow();
    updateInfo();
}

// Leaves the scroll translation switched on, so the caller must call GameCanvas::resetTrans before
// it draws anything that should not scroll. The clip is set before translating because it belongs
// to the fixed box, not to the moving rows.
void PaintListScreen::setClip(mGraphics& g) const {
    GameCanvas::resetTrans(g);
    g.setClip(x, y + listTop - 1, width, listHeight - margin);
    g.translate(0, -shownOffset());
}

void PaintListScreen::paintBg(mGraphics& g) {
    const int32_t softKey = GameCanvas::softKeyHeight;
    AvMain::paintPaper_UpDown(g, x, y, width, height, height);
    g.setColor(kTitleBarColor);
    g.fillRect(x + 20, y + softKey / 2 - 2, width - 40, 16);
    if (mFont::fontRed) mFont::fontRed->setTypePaint(g, title, x + width / 2, y + softKey / 2, 2, 0);
}

void PaintListScreen::paintSelect(mGraphics& g, int32_t rowX, int32_t rowY, int32_t rowWidth) {
    g.setColor(kSelectColor);
    // Multiplies by selectedRow directly, so it must not be called with -1; paint checks this
    // first.
    g.fillRect(rowX - 10 + margin / 2, rowY + selectedRow * rowHeight, rowWidth - margin / 2, rowHeight);
}

void PaintListScreen::paint(mGraphics& g) {
    const int32_t softKey = GameCanvas::softKeyHeight;
    if (backScreen) backScreen->paint(g);
    // Under its chat window the list shows only what lies beneath it, so
    // nothing of it shows past the chat box.
    if (GameCanvas::chatTabScreen && GameCanvas::currentScreen == GameCanvas::chatTabScreen.get()) return;
    GameCanvas::resetTrans(g);
    paintBg(g);
    g.setClip(x, y + softKey + margin, width, listHeight - margin);
    g.translate(0, -shownOffset());
    const int32_t rowX = x + 30;
    const int32_t firstY = y + softKey + 10;
    if (loading) {
        const auto& strip = MsgDialogImages::waiting2;
        if (strip && strip->frameCount > 0) {
            // Steps to the next picture every 6 canvas frames and wraps at the end of the strip.
            // The frameCount test above also prevents a division by zero here.
            const int32_t frame = (GameCanvas::canvasFrameCounter / 6) % strip->frameCount;
            strip->drawFrame(frame, float(x + width / 2), float(firstY + rowHeight), 0,
                             mGraphics::VCENTER | mGraphics::HCENTER, g);
        }
    } else if (listRows().size() > 0) {
        // With keys the bar is shown all the time; with touch alone it shows only for the short
        // tapCooldown after a tap.
        if (selectedRow >= 0 && (GameCanvas::isTouchNoOrPC() || tapCooldown > 0)) {
            paintSelect(g, rowX, firstY - 2, width - 40);
        }
        const Rows& shown = listRows();
        for (int32_t i = 0; i < shown.size(); ++i) {
            paintInfo(g, shown.elementAt(i), rowX, firstY + i * rowHeight, i, width - 60);
        }
    } else if (mFont::smallBlack) {
        mFont::smallBlack->setTypePaint(g, emptyText, x + width / 2, y + height / 2, 2, 0);
    }
    // Undoes the scroll translation; otherwise the buttons would move with the rows.
    GameCanvas::resetTrans(g);
    for (const auto& each : commands.list) {
        if (each) each->paint(g, each->x, each->y);
    }
    if (rightCommand) rightCommand->paint(g, rightCommand->x, rightCommand->y);
}

void PaintListScreen::update() {
    if (scroller) scroller->moveCamera();
    if (backScreen) backScreen->update();
    // The countdown pauses while a menu or dialog is open, so the tapped row is still marked
    // behind its menu.
    const bool menuShows = GameCanvas::activeMenu && GameCanvas::activeMenu->showing;
    if (!menuShows && !GameCanvas::currentDialog && tapCooldown > 0) tapCooldown -= 1;
}

void PaintListScreen::goBack() {
    if (backScreen) {
        // Hands the previous screen its own backScreen again, so that its way back does not turn
        // into this list.
        backScreen->Show(backScreen->backScreen);
    } else if (GameCanvas::gameScreen) {
        GameCanvas::gameScreen->Show();
    }
}

// Works in two steps: the menu and close commands need no row and return from the first switch,
// while the player commands below do nothing until a row menu has set rowObject.
void PaintListScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    switch (id) {
    case kMenu:
        return doMenu();
    case kTouchMenuAlias:
    case kTouchMenu:
        return doMenuTouchPlayer();
    case kClose:
        return goBack();
    default:
        break;
    }
    // A copy of the pointer keeps the row alive for the whole call, even if rowObject is replaced
    // meanwhile.
    const std::shared_ptr<InfoMemList> row = rowObject;
    if (!row) return;
    switch (id) {
    case kInfo:
        GlobalService::gI().Show_Player_Info(row->name);
        break;
    case kChat:
        if (ChatTabScreen* chat = GameCanvas::chatTabScreen.get()) {
            chat->addNewChat(row->name, "", "", 0, true, -1);
            // Over the game screen: the list may be gone when the chat closes.
            chat->Show(GameCanvas::gameScreen.get());
        }
        break;
    case kFriend:
        GlobalService::gI().Friend(0, row->id);
        break;
    case kMove:
        GlobalService::gI().Move_To_Player(row->id);
        break;
    default:
        break;
    }
}

void PaintListScreen::updateCommandKeys() {
    const int32_t count = commands.size();
    // Returns before taking the key moves, so they are left for others when there is no command
    // row or no keyboard.
    if (count == 0 || !GameCanvas::isTouchNoOrPC()) return;
    int32_t index = commandIndex;
    if (GameCanvas::takeKeyMove(0)) index -= 1;
    if (GameCanvas::takeKeyMove(2)) index += 1;
    index = AvMain::resetSelect(index, count - 1, false);
    if (index == commandIndex) return;
    commandIndex = index;
    for (int32_t i = 0; i < count; ++i) {
        if (const auto each = commands.elementAt(i)) each->pressedLook = i == commandIndex;
    }
}

void PaintListScreen::updateRowKeys() {
    int32_t row = selectedRow;
    if (GameCanvas::takeKeyMove(1)) row -= 1;
    if (GameCanvas::takeKeyMove(3)) row += 1;
    const int32_t count = listRows().size();
    // The key moves have already been taken at this point, so an empty list still uses them up.
    // From -1, one press down selects row 0.
    if (row == selectedRow || count == 0) return;
    selectedRow = AvMain::resetSelect(row, count - 1, false);
    if (!scroller) return;
    // Aims to bring the lower edge of the selected row to the middle of the list. With row 9 and
    // listHeight 200 the target is 340 - 100 = 240, which a maxOffset of 150 cuts to 150.
    const int32_t target = (selectedRow + 1) * rowHeight - listHeight / 2;
    scroller->targetOffset = std::clamp(target, 0, scroller->maxOffset);
}

void PaintListScreen::updatekey() {
    updateCommandKeys();
    updateRowKeys();
    // One press performs one command: the chosen one of the command row,
    // or, when the row has none, the keyboard Enter slot below.
    const auto chosen = GameCanvas::holdKeys[kFireKey] ? commands.elementAt(commandIndex) : nullptr;
    if (chosen) {
        // Both states of the key are cleared before updatekeyPC runs below, or the same press
        // could also trigger the Enter slot.
        GameCanvas::clearKeyHold(kFireKey);
        GameCanvas::clearKeyPressed(kFireKey);
        chosen->perform();
    }
    AvMain::updatekeyPC();
}

int32_t PaintListScreen::rowAt(int32_t pointerY) const {
    const int32_t offset = pointerY - (y + GameCanvas::softKeyHeight) + shownOffset();
    // Needed before the division, which rounds towards zero: an offset of -10 would otherwise
    // count as row 0. For a valid case, 80 pixels below the top with a scroll of 40 gives 120 /
    // 34, row 3.
    if (offset < 0) return -1;
    const int32_t row = offset / rowHeight;
    return row < listRows().size() ? row : -1;
}

void PaintListScreen::updatePointer() {
    if (scroller) scroller->update_Pos_UP_DOWN();
    AvMain::updatePointer();
    for (const auto& each : commands.list) {
        if (each) each->updatePointer();
    }
    const bool onRows = GameCanvas::isPointSelect(x, y + GameCanvas::softKeyHeight, width, listHeight);
    if (listRows().size() == 0 || !onRows) return;
    // The tap is used up even if it lands below the last row, where rowAt returns -1.
    GameCanvas::pointerTap = false;
    const int32_t row = rowAt(GameCanvas::pointerY);
    if (row < 0) return;
    const int32_t px = GameCanvas::pointerX;
    // The delete zone is the strip between 45 and 15 pixels from the right edge. Elsewhere, and on
    // row 0, the tap selects the row.
    if (deleteOption && row != 0 && px > x + width - 45 && px < x + width - 15) {
        delMem(listRows().elementAt(row));
        return;
    }
    // Set before the hook, so that a subclass can look up the tapped row through selectedRow.
    selectedRow = row;
    doMenuTouchPlayer();
    tapCooldown = kTapCooldown;
}
