/*
 * Shows a scrolling list of achievement rows and sends the server a claim when a claimable one is
 * picked. setinfo fills the shared entries, sizes the panel and builds the list and commands. Each
 * update scrolls the list, then handles the pointer and then the keys, which move the selection. A
 * tap claims through setFocus, while the claim command goes through commandPointer, and both end
 * in sendClaim. Painting and hit testing both depend on the list's shown offset, so a row is drawn
 * where it can be tapped.
 */
#include "events/MsgArchiDaily.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/DialogPicture.h"
#include "messages/GlobalService.h"
#include "ui/LoadImageStatic.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"

namespace {
constexpr int16_t kLockedIcon = 19;
constexpr int8_t kClaimAction = 1;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kRowFill = 0xA28D68;
constexpr int32_t kSelectedEdge = 0xB47D33;
constexpr int32_t kSelectedFill = 0xE0CF98;
constexpr int32_t kNameBar = 0xC9A978;
constexpr int32_t kSelectedNameBar = 0xF6E8B0;
constexpr int32_t kSeparator = 0xD8BA89;
constexpr int32_t kStatusSide = 15;

// The status picture's rows by state: claimable, claimed, locked.
struct StatusLook {
    int8_t state;
    int32_t regionY;
    std::string* caption;
    bool claimFont;
};

// Gives null for a state outside the table, such as one in progress, and paintStatus then falls
// back to the description. The table is built once but points at the T strings, so a caption
// changed later is still shown.
const StatusLook* statusLook(int8_t state) {
    static const StatusLook looks[] = {
        {InfoArchi::kClaimable, 0, &T::claimGiftCaption, true},
        {InfoArchi::kClaimed, 15, &T::giftClaimedText, false},
        {InfoArchi::kLocked, 30, &T::lockedText, false},
    };
    for (const auto& look : looks) {
        if (look.state == state) return &look;
    }
    return nullptr;
}

bool ornatePaper() { return pieces::loaded(AvMainImages::bga); }

void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int32_t x, int32_t y,
              int32_t align) {
    if (font) font->setTypePaint(g, text, x, y, align, 0);
}
}  // namespace

void MsgArchiDaily::setinfo(const std::string& dialogTitle, Entries given) {
    entries.clear();
    entries = std::move(given);
    title = dialogTitle;
    dialogKind = kNormal;
    width = std::min(kWidth, GameCanvas::canvasWidth);
    height = kHeight;
    // The margin is twice the 13 px downward shift applied to y, so a shortened panel ends at the
    // canvas edge: on a canvas 200 high, height is 174, y is 100 - 87 + 13 = 26 and the bottom is
    // 200.
    if (height > GameCanvas::canvasHeight - kScreenMargin) height = GameCanvas::canvasHeight - kScreenMargin;
    x = GameCanvas::canvasWidth / 2 - width / 2;
    y = GameCanvas::canvasHeight / 2 - height / 2 + 13;
    fullWidth = shownWidth = width;
    rowHeight = kRowHeight;
    // Needs entries and height already set, since the last argument is the scroll range: ten rows
    // in a 180 px panel give 460 - 180 + 60 = 340.
    list = ListNew(x, y + kListTop, width, height - 40, 0, 0, rowCount() * kRowHeight - height + kKeyScroll);
    commands.removeAllElements();
    claimCommand = setPosCMD(std::make_shared<iCommand>(T::claimGiftCaption, kClaim, -1, this), 0);
    auto close = std::make_shared<iCommand>(T::closeCaption, static_cast<int8_t>(-1), this);
    selected = GameCanvas::isTouchNoOrPC() ? 0 : -1;
    close->setPos(x + width / 2 + 72, y - 14 + (ornatePaper() ? 0 : 19), MainTabImages::closetab, "");
    closeButton = close;
    keyboardRightCommand = close;
    commands.addElement(close);
}

// The server is told the row's index, so entries must keep the order in which setinfo received
// them.
void MsgArchiDaily::sendClaim(int32_t row) const { GlobalService::gI().Archi_Daily(int8_t(row), kClaimAction); }

void MsgArchiDaily::setFocus(int32_t row) {
    if (row < 0 || row >= rowCount() || !entries[size_t(row)]) return;
    if (entries[size_t(row)]->state == InfoArchi::kClaimable) sendClaim(row);
}

// Rebuilds the list from scratch, with claim ahead of close. Outside a claimable row the centre
// and Enter commands become null, so neither keeps a claim from the row selected before.
void MsgArchiDaily::getCmd() {
    commands.removeAllElements();
    const bool claimable = selected >= 0 && selected < rowCount() && entries[size_t(selected)] &&
                           entries[size_t(selected)]->state == InfoArchi::kClaimable;
    centerCommand = claimable ? claimCommand : nullptr;
    keyboardEnterCommand = claimable ? claimCommand : nullptr;
    if (claimable) commands.addElement(claimCommand);
    if (closeButton) commands.addElement(closeButton);
}

void MsgArchiDaily::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kCmdEnd) return GameCanvas::end_Dialog();
    // A drag sets selected to -1 without rebuilding the commands, so the range is tested again
    // here.
    if (id == kClaim && selected >= 0 && selected < rowCount()) sendClaim(selected);
}

// The clip is set before the translation, so it stays fixed on the panel while rows painted
// afterwards at their unscrolled positions move with the list.
void MsgArchiDaily::setClip(mGraphics& g) const {
    GameCanvas::resetTrans(g);
    g.setClip(x + 28, y + 36, width - 56, height - 60);
    g.translate(0, -list.shownOffset);
}

int32_t MsgArchiDaily::rowAt(int32_t pointerY) const {
    // Adds the scroll back to turn a screen position into a row: with y 50, an offset of 46 and
    // the pointer at 140, (140 + 46 - 50 - 38) / 46 gives row 2.
    const int32_t row = (pointerY + list.shownOffset - y - kListTop) / kRowHeight;
    return row >= 0 && row < rowCount() ? row : -1;
}

// --- painting ---

void MsgArchiDaily::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintBG_AChi(g, x, y, width, height, 0);
    FontBorderColor(g, title, x + width / 2, ornatePaper() ? y - 19 : y, 2, 0, 8);
    setClip(g);
    for (int32_t i = 0; i < rowCount(); ++i) {
        if (entries[size_t(i)]) paintRow(g, *entries[size_t(i)], i, y + kListTop + i * kRowHeight);
    }
    // Drops the scroll shift, so the commands keep their place while the rows move.
    GameCanvas::resetTrans(g);
    paintCommands(g);
}

void MsgArchiDaily::paintRow(mGraphics& g, const InfoArchi& entry, int32_t row, int32_t ry) const {
    const bool isSelected = row == selected;
    if (isSelected) {
        g.setColor(kSelectedEdge);
        g.fillRect(x + 29, ry + 4, width - 58, 38);
    }
    g.setColor(isSelected ? kSelectedFill : kRowFill);
    g.fillRect(x + 30, ry + 5, width - 60, 36);
    pieces::image(g, AvMainImages::bordericon, x + 48, ry + 23, kCentre);
    // A locked entry hides its identity: a common icon replaces its own here, and a fixed text
    // replaces its name and progress below.
    DialogPicture::drawFrame(g, entry.state == InfoArchi::kLocked ? kLockedIcon : entry.iconId, 1, 0, x + 48, ry + 23,
                             kCentre);
    g.setColor(isSelected ? kSelectedNameBar : kNameBar);
    g.fillRect(x + 70, ry + 9, width - 104, 12);
    if (entry.state == InfoArchi::kLocked) {
        drawText(mFont::fontPlain, g, T::lastRecordText, x + 72, ry + 9, 0);
    } else {
        drawText(mFont::smallBlack, g, entry.name, x + 72, ry + 9, 0);
        drawText(mFont::smallBlack, g, std::to_string(entry.progress) + "/" + std::to_string(entry.target),
                 x + width - 36, ry + 9, 1);
    }
    // ry ignores the scroll, so the offset is taken off to get the screen position. The ticker in
    // paintStatus sets a clip of its own instead of the panel's, so rows whose status line lies
    // outside the panel are left out here.
    const int32_t statusLine = ry - list.shownOffset + 24;
    if (statusLine > y + 36 && statusLine < y + height - 34) paintStatus(g, entry, ry);
    if (row < rowCount() - 1) {
        g.setColor(kSeparator);
        g.fillRect(x + 36, ry + 45, width - 72, 2);
    }
}

void MsgArchiDaily::paintStatus(mGraphics& g, const InfoArchi& entry, int32_t ry) const {
    // An overflow of at least 1 also keeps the modulo below from dividing by zero. The text slides
    // left one pixel per count and then jumps back: with overflow 40, counter 95 draws it 15 px
    // left of its start.
    if (entry.overflow >= 1 && entry.state == InfoArchi::kInProgress) {
        g.setClip(x + 70, ry + 17, width - 104, 20);
        drawText(mFont::smallBlack, g, entry.description,
                 x + 85 - GameCanvas::canvasFrameCounter % entry.overflow, ry + 24, 0);
        // Brings back the panel clip and scroll shift for the rows still to be painted.
        setClip(g);
        return;
    }
    if (const StatusLook* look = statusLook(entry.state)) {
        pieces::region(g, AvMainImages::reward, 0, look->regionY, 28, kStatusSide, 0, x + width - 50, ry + 30,
                       kCentre);
        drawText(look->claimFont ? mFont::smallGreen : mFont::smallBrown, g, *look->caption, x + width - 60,
                 ry + 25, 1);
        return;
    }
    drawText(mFont::smallBlack, g, entry.description, x + 72, ry + 24, 0);
}

// --- input ---

void MsgArchiDaily::update() {
    list.moveCamera();
    updatePointer();
    updatekey();
    if (GameCanvas::pointerDown && GameCanvas::pointerDragged) selected = -1;
}

void MsgArchiDaily::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (rowCount() > 0 && GameCanvas::isPointSelect(x + 30, y + kListTop, width - 60, height - 60)) {
        if (const int32_t row = rowAt(GameCanvas::pointerY); row >= 0) {
            // The tapped row is passed directly, so the claim does not depend on selected, which
            // changes only afterwards.
            setFocus(row);
            selected = row;
        }
        // The tap is used up even when it hits no row, so the base class handler called next does
        // not see it as well.
        GameCanvas::pointerTap = false;
    }
    MsgDialog::updatePointer();
}

void MsgArchiDaily::scrollToSelected() {
    // Aims to bring the row near the middle, then clamps to the scroll range: at height 180, row 3
    // gives 184 - 60 = 124, while row 0 gives -14 and becomes 0.
    const int32_t offset = (selected + 1) * kRowHeight - (height - kKeyScroll) / 2;
    list.targetOffset = std::clamp(offset, 0, list.maxOffset);
}

void MsgArchiDaily::updatekey() {
    const bool up = GameCanvas::keyMove(1);
    const bool down = GameCanvas::keyMove(3);
    if (up || down) {
        GameCanvas::ClearkeyMove(up ? 1 : 3);
        selected += up ? -1 : 1;
        // From no selection (-1), either key lands on row 0. An empty list also gives 0, which
        // getCmd rejects by its range test.
        selected = std::clamp(selected, 0, std::max(0, rowCount() - 1));
        getCmd();
        if (GameCanvas::isTouchNoOrPC()) scrollToSelected();
    }
    updatekeyPC();
}
