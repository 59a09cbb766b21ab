/*
 * Lays out and runs the match table: setinfo sizes the box for the rows it is given, builds the
 * scrolling list and makes the close command. paint then draws the rows at their unscrolled places
 * and lets one translate by the list's offset move them. update drives the rest, moving the list
 * first and then polling pointer and keys itself. setinfo has to come first, because painting and
 * input both use the box and list it sets up.
 */
#include "events/MsgTableMatch.h"

#include <algorithm>
#include <utility>

#include "messages/FrameImage.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int8_t kTwoAgainstTwo = 1;
constexpr int8_t kCrews = 2;
constexpr int8_t kLeftWon = 0;
constexpr int8_t kRightWon = 1;
constexpr int32_t kUpKey = 1;
constexpr int32_t kDownKey = 3;

bool picturesMissing() { return !AvMainImages::match || !AvMainImages::fightmatch || !AvMainImages::starmatch; }

// May return null when a font is not loaded; plain checks for that, so callers pass the result
// straight on.
mFont* sideFont(bool left) { return left ? mFont::fontRed.get() : mFont::fontBlue.get(); }

void plain(mGraphics& g, mFont* font, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, 2, 0);
}
}  // namespace

void MsgTableMatch::setinfo(std::vector<MatchRow> rows) {
    // An empty table leaves the dialog exactly as it was, earlier rows included.
    if (rows.empty()) return;
    matches.clear();
    width = std::min(kWidth, GameCanvas::canvasWidth);
    height = std::min(kHeight, GameCanvas::canvasHeight - kScreenMargin);
    const int32_t n = int32_t(rows.size());
    // Two rows need 170 px, less than 200, so the box shrinks to 170 and the list gets a scroll
    // limit of 0. Three rows need 250, so the box stays at 200 and the limit is 240 - 200 + 15 =
    // 55.
    const bool fits = kRowHeight * n + 10 < height;
    if (fits) height = kRowHeight * n + 10;
    x = GameCanvas::canvasWidth / 2 - width / 2;
    // The extra 13 px is half of kScreenMargin, so a box of the greatest height leaves the whole
    // margin above it. On a 200-px canvas the box is at most 174 high and runs from 26 to 200.
    y = GameCanvas::canvasHeight / 2 - height / 2 + 13;
    list = fits ? ListNew(x, y, width, kRowHeight * n - 6, 0, 0, 0)
                : ListNew(x, y, width, height - 16, 0, 0, kRowHeight * n - height + 15);
    matches = std::move(rows);
    commands.removeAllElements();
    closeCommand = setPosCMD(std::make_shared<iCommand>(T::closeCaption, int8_t(kCmdEnd), this), 2);
    if (!GameCanvas::touchMode) {
        rightCommand = closeCommand;
        keyboardRightCommand = closeCommand;
    }
    if (picturesMissing()) LoadImageStatic::LoadImgMatch();
}

void MsgTableMatch::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kCmdEnd) GameCanvas::end_Dialog();
}

void MsgTableMatch::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    paintPaper_UpDown(g, x, y, width, height, 0);
    g.setClip(x + 10, y + 8, width - 20, height - 16);
    // The clip is set before the translate, so it stays on the box while the rows slide under it.
    g.translate(0, -list.shownOffset);
    for (int32_t i = 0; i < rowCount(); ++i) paintRow(g, matches[size_t(i)], i);
    GameCanvas::resetTrans(g);
    if (!GameCanvas::touchMode && rightCommand) rightCommand->paint(g, rightCommand->x, rightCommand->y);
}

void MsgTableMatch::paintRow(mGraphics& g, const MatchRow& row, int32_t index) const {
    const int32_t top = y + kRowHeight * index;
    const int32_t m = x + 5;
    if (AvMainImages::match) AvMainImages::match->drawFrame(row.matchKind, float(m + width / 2), float(top + 20), 0, kCentre, g);
    // Rows of an unknown kind carry no names: their banner alone is drawn.
    if (!row.names.empty()) {
        pieces::image(g, AvMainImages::fightmatch, m + width / 2, top + 58, kCentre);
        paintNames(g, row, top);
    }
    // The star line separates two rows, so the last row has none. It sits at top + 84, already 4
    // px inside the next 80-px row.
    if (index == rowCount() - 1) return;
    pieces::image(g, AvMainImages::starmatch, x + width / 2 - 55, top + 84, 0);
    pieces::image(g, AvMainImages::starmatch, x + width / 2 - 15, top + 84, 0);
    pieces::region(g, AvMainImages::starmatch, 0, 0, 38, 5, 0, x + width / 2 + 25, top + 84, 0);
}

void MsgTableMatch::paintNames(mGraphics& g, const MatchRow& row, int32_t top) const {
    const int32_t half = int32_t(row.names.size()) / 2;
    // Fewer than two names would make half zero, and j % half below would divide by it.
    if (half == 0) return;
    const int32_t m = x + 5;
    const int32_t firstLine = top + (row.matchKind == kTwoAgainstTwo ? 35 : 50);
    for (int32_t j = 0; j < int32_t(row.names.size()); ++j) {
        const bool left = j < half;
        const int32_t nx = left ? m + width / 4 : m + (width / 4) * 3;
        const int32_t ny = firstLine + 30 * (j % half);
        const std::string& name = row.names[size_t(j)];
        if (row.matchKind == kCrews) {
            plain(g, sideFont(left), T::crewLabel, nx, ny - 7);
            plain(g, sideFont(left), name, nx, ny + 7);
            // Crew rows leave here, so their result is never shown by an outline.
            continue;
        }
        const bool won = left ? row.result == kLeftWon : row.result == kRightWon;
        if (won) {
            FontBorderColor(g, name, nx, ny, 2, left ? 6 : 4, 7);
        } else {
            plain(g, sideFont(left), name, nx, ny);
        }
    }
}

void MsgTableMatch::update() {
    list.moveCamera();
    updatePointer();
    updatekey();
}

void MsgTableMatch::updatePointer() {
    list.update_Pos_UP_DOWN();
    if (GameCanvas::pointerTap && !GameCanvas::isPointSelect(x, y, width, height)) {
        // The tap is consumed before the dialog ends, so the same tap cannot also act on what lies
        // beneath.
        GameCanvas::pointerTap = false;
        GameCanvas::end_Dialog();
        return;
    }
    AvMain::updatePointer();
}

void MsgTableMatch::updatekey() {
    int32_t next = selected;
    if (GameCanvas::takeKeyMove(kUpKey)) --next;
    if (GameCanvas::takeKeyMove(kDownKey)) ++next;
    // The row count check also protects the clamp, whose upper bound would be -1 for an empty
    // table.
    if (next != selected && rowCount() > 0) {
        selected = std::clamp(next, 0, rowCount() - 1);
        if (!GameCanvas::touchMode) {
            // Aims the lower edge of the selected row at the middle of the view. In a 200-px box
            // row 0 gives 80 - 92 = -12, held at 0, and row 1 gives 160 - 92 = 68, held at the
            // limit of 55.
            const int32_t offset = (selected + 1) * kRowHeight - (height - 16) / 2;
            list.targetOffset = std::clamp(offset, 0, std::max(0, list.maxOffset));
        }
    }
    AvMain::updatekeyPC();
}
