/*
 * Shows a column of items beside an anchor point and lets the player equip one. setinfoListItem
 * has to run first, as it sets the place, row height and scroll range that input and painting use.
 * After that, update polls keys and taps, and a new selection goes through updateInfo, which fills
 * the info box and places it. Equipping sends the request and ends the dialog.
 */
#include "items/MsgListItem.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "items/TabKeys.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
using namespace tabkeys;
constexpr int32_t kEdge = 2;
constexpr int32_t kInfoEdge = 8;
constexpr int32_t kPickColour = 0xDB0432;
constexpr int32_t kWhite = 0xFFFFFF;

int32_t commandRowHeight() { return GameCanvas::softKeyHeight; }
}  // namespace

MsgListItem::MsgListItem() {
    closeCommand = std::make_shared<iCommand>(T::closeCaption, int8_t(-1), this);
    equipCommand = std::make_shared<iCommand>(T::equipmentTabTitle, int8_t(kEquip), this);
}

void MsgListItem::setinfoListItem(const Items& items, int32_t anchorX, int32_t anchorY, int32_t cellSize,
                                  int32_t side) {
    rightSide = side;
    listItems = items;
    if (listItems.size() == 0 || cellSize <= 0) return;
    AvMain::setPosCMD(closeCommand, 2);
    AvMain::setPosCMD(equipCommand, 0);
    width = cellSize;
    height = cellSize * std::min(listItems.size(), kShownRows);
    x = rightSide != 0 ? anchorX + cellSize + 2 : anchorX - cellSize - 4;
    y = std::max(kEdge, anchorY - height / 2);
    // On a canvas 240 high with a 20-pixel key row, a 120-pixel list may start no lower than 98.
    // This limit is applied after the top one, so it wins when the screen is too short for both.
    const int32_t lowest = GameCanvas::canvasHeight - commandRowHeight() - height - kEdge;
    if (y > lowest) y = lowest;
    rowHeight = cellSize;
    // Eight rows of 24 in a 120-pixel window leave 72 to scroll; a list that fits leaves 0.
    dragScroll = ListNew(x, y, width, height, cellSize, cellSize, std::max(0, cellSize * listItems.size() - height));
    if (GameCanvas::isTouchNoOrPC()) {
        selectIndex = 0;
        updateInfo();
        rightCommand = closeCommand;
        keyboardRightCommand = closeCommand;
        centerCommand = equipCommand;
        keyboardEnterCommand = equipCommand;
    } else {
        // No row is picked until a tap, which is why updateInfo and commandPointer both test for a
        // negative index.
        selectIndex = -1;
    }
}

void MsgListItem::updateInfo() {
    if (selectIndex < 0 || selectIndex >= listItems.size()) {
        infoItem.reset();
        return;
    }
    infoItem = listItems.elementAt(selectIndex);
    // An item without a comparison gets empty lines, so those of the former item do not stay in
    // the box.
    compareLines = infoItem ? MainItem::getInfoSS(*infoItem).value_or(mVector<infoShow>{}) : mVector<infoShow>{};
    setPosInfo();
}

void MsgListItem::setPosInfo() {
    const int32_t w = infoItem ? infoItem->infoWidth : infoBoxWidth;
    const int32_t h = infoItem ? infoItem->infoHeight - infoItem->infoOverflow : infoBoxHeight;
    const int32_t centre = rightSide != 0 ? x + w / 2 + 2 * rowHeight : x - rowHeight - w / 2 - 2;
    // On a canvas 320 wide, a box of 120 keeps its left edge between 8 and 192. The inner max
    // covers a box too wide for the canvas, since std::clamp needs a lower bound no greater than
    // the upper one.
    infoBoxX = std::clamp(centre - w / 2, kInfoEdge, std::max(kInfoEdge, GameCanvas::canvasWidth - w - kInfoEdge));
    const int32_t lowest = GameCanvas::canvasHeight - commandRowHeight() - h - kInfoEdge;
    infoBoxY = std::clamp(y, kInfoEdge, std::max(kInfoEdge, lowest));
}

void MsgListItem::commandPointer(int32_t id, int32_t subId) {
    if (id != kEquip) return MsgDialog::commandPointer(id, subId);
    if (selectIndex < 0 || selectIndex >= listItems.size()) return;
    const auto item = listItems.elementAt(selectIndex);
    if (!item) return;
    GlobalService::gI().Use_Item(item->itemId, item->typeObject);
    GameCanvas::end_Dialog();
}

void MsgListItem::update() {
    dragScroll.moveCamera();
    updatekey();
    updatePointer();
}

void MsgListItem::updatekey() {
    const int32_t before = selectIndex;
    if (takeKey(kUp)) {
        selectIndex -= 1;
    } else if (takeKey(kDown)) {
        selectIndex += 1;
    }
    if (selectIndex != before && listItems.size() > 0) {
        // Also takes in the unpicked state: from -1, Up gives -2 and Down gives 0, and both end on
        // row 0.
        selectIndex = std::clamp(selectIndex, 0, listItems.size() - 1);
        updateInfo();
        // Scrolls until the picked row is the last in the window: row 6 of 24 pixels in a window
        // of 120 gives 168 - 120 = 48, while rows 0 to 4 give 0.
        dragScroll.targetOffset = std::clamp((selectIndex + 1) * rowHeight - height, 0, dragScroll.maxOffset);
    }
    AvMain::updatekey();
    AvMain::updatekeyPC();
}

// A tap on the picked row equips it and a tap on another row picks that one. A tap outside the
// list closes the dialog unless it hits the equip button.
void MsgListItem::updatePointer() {
    dragScroll.update_Pos_UP_DOWN();
    if (GameCanvas::pointerTap && GameCanvas::isPoint(x, y, width, height) && rowHeight > 0) {
        GameCanvas::pointerTap = false;
        const int32_t row = (GameCanvas::pointerY + dragScroll.shownOffset - y) / rowHeight;
        if (row == selectIndex) {
            equipCommand->perform();
        } else if (row >= 0 && row < listItems.size()) {
            selectIndex = row;
            updateInfo();
        }
        return;
    }
    if (GameCanvas::pointerTap) {
        // The soft keys first: a tap on "Trang Bị" is not a tap outside.
        const iCommand::Box button = equipCommand->hitBox();
        if (!GameCanvas::isPoint(button.x, button.y, button.w, button.h)) {
            GameCanvas::pointerTap = false;
            closeCommand->perform();
            return;
        }
    }
    equipCommand->updatePointer();
    AvMain::updatePointer();
}

void MsgListItem::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    AvMain::paintRect(g, x - 2, y - 2, width + 2, height + 2, 1, 2);
    g.setClip(x, y, width, height);
    g.translate(0, -dragScroll.shownOffset);
    const int32_t r = rowHeight;
    // The spare rows cover those partly in view: offset 30, 24-pixel rows and height 120 give rows
    // 0 to 7. A row height of 0 gives an empty range instead of a division by zero.
    const int32_t first = r > 0 ? dragScroll.shownOffset / r - 1 : 0;
    const int32_t last = r > 0 ? first + height / r + 2 : -1;
    for (int32_t i = std::max(0, first); i <= last && i < listItems.size(); ++i) {
        const auto& item = listItems.list[size_t(i)];
        if (!item) continue;
        const int32_t cx = x + r / 2;
        const int32_t cy = y + r / 2 + i * r;
        item->paintColor(g, cx, cy, r - 3);
        item->paintEffSub(g, cx, cy, r - 2, 1);
        item->paintEff_LvUp(g, cx, cy, r - 2, 1);
        AvMain::paintDrawRect(g, x + 1, y + i * r + 1, r - 3, r - 3);
        if (i != selectIndex) continue;
        g.setColor(kWhite);
        g.drawRect(x + 1, y + i * r + 1, r - 4, r - 4);
        g.setColor(kPickColour);
        g.drawRect(x, y + i * r, r - 2, r - 2);
    }
    // The info box lies beside the list, so the list's scroll shift has to be gone before it is
    // drawn.
    GameCanvas::resetTrans(g);
    if (infoItem) {
        MainTab::paintInfoEveryWhere(g, infoItem.get(), &compareLines, infoBoxX, infoBoxY, infoBoxWidth,
                                     infoBoxHeight, false, GameScreen::player.get(), 0);
    }
    if (!GameCanvas::menu || !GameCanvas::menu->showing) AvMain::paint(g);
    equipCommand->paint(g, equipCommand->x, equipCommand->y);
}
