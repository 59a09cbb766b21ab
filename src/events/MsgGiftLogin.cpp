/*
 * Lays out gift cells in a grid with an action and a close button, and sends the player's claim or
 * choice to the server. setinfoShow_GiftLogin fixes the size from the gift count and adds a
 * scroller for larger grids; painting and hit testing both read its offset, so they must stay
 * aligned. In the daily kind the action button sends the claim directly. In the choose-one kind it
 * opens a question whose confirm command returns to commandPointer, and the selected index is what
 * gets sent.
 */
#include "events/MsgGiftLogin.h"

#include <algorithm>
#include <utility>

#include "items/MainItem.h"
#include "messages/GlobalService.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"
#include "world/Item_Drop.h"

namespace {
constexpr int32_t kBand = 0xF3B74E;
constexpr int32_t kLitBar = 0x1FDB46;
constexpr int32_t kPlainBar = 0x7C573C;
constexpr int32_t kDoneFrame = 4;
constexpr int8_t kHighlighted = 1;
constexpr int8_t kTaken = 2;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, 2, 0);
}
}  // namespace

// A missing list counts as empty, so code that loops or checks a range against this count never
// dereferences a null list.
int32_t MsgGiftLogin::giftCount() const { return gifts ? gifts->size() : 0; }

void MsgGiftLogin::setinfoShow_GiftLogin(int8_t kind, const std::string& dialogTitle, const std::string& /*text*/,
                                         std::shared_ptr<Gifts> items, int32_t subId, const std::string& caption,
                                         std::shared_ptr<MainItem> box) {
    beginDia();
    giftKind = kind;
    title = dialogTitle;
    gifts = std::move(items);
    boxItem = std::move(box);
    actionSubId = subId;
    closing = false;
    dialogKind = kNormal;
    const int32_t count = giftCount();
    width = std::min(kWidth, GameCanvas::canvasWidth);
    // The full width of 212 is the same formula at four columns, 46 * 4 + 28; three gifts give
    // 166.
    if (count < kColumns) width = kCellSize * count + 28;
    // rowCount() is the index of the last row, so 97 includes the first row: 8 gifts give 46 + 97
    // = 143, while 13 would give 235 and are held to 200.
    height = std::min(kCellSize * rowCount() + 97, kMaxHeight);
    fullWidth = shownWidth = width;
    x = GameCanvas::canvasHalfWidth - width / 2;
    y = GameCanvas::canvasHeight / 2 - height / 2 - 5;
    // A scroller left from an earlier, longer list would still shift a short one, so it is dropped
    // before deciding whether one is needed.
    scroller.reset();
    if (count > kUnscrolledCells) {
        // Built after the position and height it depends on. The last argument is the content
        // height less the view plus a margin: 16 gifts give 184 - 167 + 15 = 32.
        scroller.emplace(x, y + 32, width, height - 43, kCellSize, kCellSize,
                         kCellSize * (rowCount() + 1) - (height - 33) + 15);
    }
    actionCommand = std::make_shared<iCommand>(caption, kAction, subId, this);
    // Choose-one closes with id -1, which falls through to the base dialog's handling; the daily
    // kind closes with kCloseCurrent, handled here.
    auto close = kind == kChooseOne ? std::make_shared<iCommand>(T::closeCaption, static_cast<int8_t>(-1), this)
                                    : std::make_shared<iCommand>(T::closeCaption, kCloseCurrent, -1, this);
    commands.addElement(actionCommand);
    commands.addElement(close);
    closeButton = close;
    centerCommand = actionCommand;
    rightCommand = close;
    close->setPos(x + width - 20, y + 19, MainTabImages::closetab, "");
    setPosCMD(actionCommand, 0);
    selected = -1;
}

bool MsgGiftLogin::cellShown(int32_t index) const {
    if (!scroller) return true;
    const int32_t row = index / kColumns;
    // Half a cell is added to the lower limit so that a partly scrolled grid gets one more row:
    // offset 0 draws rows 0 to 3, offset 30 draws rows 0 to 4.
    return row >= scroll() / kCellSize && row < (scroll() + kCellSize / 2) / kCellSize + kVisibleRows;
}

// --- commands ---

void MsgGiftLogin::commandPointer(int32_t id, int32_t subId) {
    switch (id) {
    case kAction:
        if (giftKind == kDailyGift) return GlobalService::gI().Daily_Login(int8_t(subId));
        return confirmChoice();
    case kConfirm:
        // This arrives later, from the question dialog, so the choice is checked again. The cell
        // index is sent, which ties the order of gifts to the server's list.
        if (boxItem && selected >= 0 && selected < giftCount()) {
            GlobalService::gI().Use_Item_BOX_CHOICE(boxItem->itemId, boxItem->typeObject, int8_t(selected));
        }
        return GameCanvas::end_Dialog();
    case kCloseCurrent:
        return GameCanvas::end_Cur_Dialog();
    default:
        return MsgDialog::commandPointer(id, subId);
    }
}

void MsgGiftLogin::confirmChoice() {
    // The range test comes first, so gifts is known to exist and hold this index by the time
    // elementAt runs; an empty cell counts as no choice.
    if (selected < 0 || selected >= giftCount() || !gifts->elementAt(selected)) {
        return GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::noGiftChosenText);
    }
    const std::string boxName = boxItem ? boxItem->name : title;
    const std::string question =
        GameMidlet::format(T::chooseGiftQuestion, {gifts->elementAt(selected)->name, boxName});
    GameCanvas::Start_Normal_DiaLog(question, std::make_shared<iCommand>(T::confirmCaption, kConfirm, -1, this),
                                    true);
}

// --- painting ---

void MsgGiftLogin::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const int32_t half = GameCanvas::canvasHalfWidth;
    paintPaper(g, half - shownWidth / 2, y, shownWidth, height, fullWidth, paperStyle);
    g.setColor(kBand);
    g.fillRect(x + 20, y + 12, width - 40, 16);
    FontBorderColor(g, title, x + width / 2, y + 15, 2, 6, 5);
    paintRect(g, x + 10, y + 32, width - 20, height - 43, 0, 4);
    // The clip is set before the scroll shift, so it stays fixed on the dialog while the cells
    // move beneath it. It lies two pixels inside the frame at top and bottom.
    g.setClip(half - shownWidth / 2, y + 34, shownWidth, height - 47);
    g.translate(0, -scroll());
    for (int32_t i = 0; i < giftCount(); ++i) {
        const auto gift = gifts->elementAt(i);
        if (gift && cellShown(i)) paintCell(g, *gift, i);
    }
    // Undoes the scroll shift, or the buttons would move with the cells.
    GameCanvas::resetTrans(g);
    paintCommands(g);
}

void MsgGiftLogin::paintCell(mGraphics& g, Item_Drop& gift, int32_t index) const {
    const int32_t cx = cellX(index);
    const int32_t cy = cellY(index);
    // The server's mark lights a cell in either kind, the player's selection just in choose-one.
    const bool lit = gift.giftState == kHighlighted || (giftKind == kChooseOne && index == selected);
    paintImgButton(g, cx - 23, cy - 23, 42, 42, lit ? 2 : 1);
    g.setColor(lit ? kLitBar : kPlainBar);
    g.fillRect(cx - 21, cy + 8, 38, 10);
    // A cell without a template keeps its look but shows nothing of a gift.
    if (gift.templateId < 0) return;
    gift.paintXY(g, cx + 3, cy - 8);
    if (gift.giftState == kTaken) {
        if (const auto& done = MsgDialogImages::automphp) done->drawFrame(kDoneFrame, cx - 9, cy - 8, 0, kCentre, g);
    } else {
        drawText(mFont::smallWhite, g, std::to_string(gift.amount), cx - 13, cy - 12);
    }
    drawText(mFont::smallWhite, g, gift.name, cx - 2, cy + 7);
}

// --- input ---

void MsgGiftLogin::update() {
    if (scroller) scroller->moveCamera();
    // A closing dialog takes no more keys or touches, though its scroller has already moved for
    // this update.
    if (closing) return updateClose();
    updateOpen();
    if (GameCanvas::isTouchNoOrPC()) updatekey();
    updatePointer();
}

void MsgGiftLogin::updatekey() {
    if (scroller) {
        for (const int32_t direction : {1, 3}) {
            if (!GameCanvas::keyMove(direction)) continue;
            // The move is cleared so that one press gives one step and the base key handling below
            // does not see it again.
            GameCanvas::ClearkeyMove(direction);
            scroller->targetOffset =
                std::clamp(scroller->targetOffset + (direction == 1 ? -kKeyScroll : kKeyScroll), 0, scroller->maxOffset);
        }
    }
    if (giftKind == kChooseOne && giftCount() > 0) {
        for (const int32_t direction : {0, 2}) {
            if (!GameCanvas::keyMove(direction)) continue;
            GameCanvas::ClearkeyMove(direction);
            // From the initial -1 either direction lands on cell 0: max(0, -2) and min(count - 1,
            // 0).
            selected = direction == 0 ? std::max(0, selected - 1) : std::min(giftCount() - 1, selected + 1);
        }
    }
    AvMain::updatekey();
}

void MsgGiftLogin::updatePointer() {
    if (scroller) scroller->update_Pos_UP_DOWN();
    if (giftKind == kChooseOne) {
        for (int32_t i = 0; i < giftCount(); ++i) {
            const int32_t column = i % kColumns;
            const int32_t row = i / kColumns;
            // Touch boxes start half a cell before the centres from cellX and cellY (39 - 23 = 16,
            // 60 - 23 = 37). The scroll is subtracted because paint shifts the cells by the same
            // amount.
            if (GameCanvas::isPointSelect(x + 16 + kCellSize * column, y + 37 + kCellSize * row - scroll(), kCellSize,
                                          kCellSize)) {
                selected = i;
            }
        }
    }
    MsgDialog::updatePointer();
}
