/*
 * Draws a centred panel of mastery rows over the screen behind it and turns a key press or a tap
 * on a row into a request to spend a point. Rows, level and points are read from Player at each
 * use and nothing here changes them; a spend only sends the request. setData has to run after the
 * row list changes, because it rebuilds the scroll list and brings the selection back into range.
 * Painting and hit testing both start from the panel's top, the row height and the list's shown
 * offset, so paintRows and rowAt must change together.
 */
#include "items/ScreenMaxLevel.h"

#include <algorithm>
#include <string>

#include "hud/Interface_Game.h"
#include "items/MainInfoItem.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kTouchRow = 24;
constexpr int32_t kKeyRow = 20;
constexpr int32_t kFireKey = 5;
constexpr int32_t kUp = 1;
constexpr int32_t kDown = 3;
constexpr int32_t kCloseInset = 14;
constexpr int32_t kLabelRight = 80;
constexpr int32_t kBarInset = 90;
constexpr int32_t kLowGraphicsHalfTitle = 25;
constexpr int32_t kOrnamentGap = 12;
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;
// The mastery frame's set holds one piece more than the frame draws: the
// ornament of the bottom-right corner.
constexpr size_t kCornerOrnamentPiece = 8;
constexpr int32_t kCornerOrnamentInset = 36;
constexpr int32_t kEnglishWorld = 1;
constexpr int8_t kSpendPoint = 0;
constexpr int8_t kTextColour = 0;
}  // namespace

ScreenMaxLevel& ScreenMaxLevel::gI() {
    if (!instance) instance = std::make_unique<ScreenMaxLevel>();
    return *instance;
}

ScreenMaxLevel::ScreenMaxLevel() {
    // The panel leaves 10 px of the canvas free until it reaches its cap: a canvas 170 px wide
    // gives width 160 and x = 5.
    width = std::min(GameCanvas::canvasWidth - 10, kMaxWidth);
    height = std::min(GameCanvas::canvasHeight - 10, kMaxHeight);
    x = (GameCanvas::canvasWidth - width) / 2;
    y = (GameCanvas::canvasHeight - height) / 2;
    rowHeight = GameCanvas::touchMode ? kTouchRow : kKeyRow;
    closeCommand = std::make_shared<iCommand>(T::closeCaption, kClose, -1, this);
    leftCommand = closeCommand;
    rightCommand = closeCommand;
    if (GameCanvas::touchMode)
        closeCommand->setPos(x + width - kCloseInset, y + kCloseInset, MainTabImages::closetab, "");
}

int32_t ScreenMaxLevel::rowCount() const { return Player::vecMaxLevel.size(); }

void ScreenMaxLevel::setData() {
    const int32_t n = rowCount();
    const int32_t r = rowHeight;
    // Shrinks the panel when the rows need less room, counting two rows for the header. With 24-px
    // rows, 5 entries take 7 * 24 + 6 = 174 px, so a panel of 240 becomes 174 high.
    if ((n + 2) * r + r / 4 < height) height = r / 4 + r * (n + 2);
    // The last argument is how far the rows overflow the box. For those 5 entries it is 120 - 124
    // = -4, so there is nothing to scroll.
    list = ListNew(x, y + kListTop, width, height - kListTop, width, r, r * n - (height - kListTop));
    // An empty list selects 0. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires.
    selected = std::clamp(selected, 0, std::max(0, n - 1));
}

void ScreenMaxLevel::setAction(int32_t row) {
    const auto entry = Player::vecMaxLevel.elementAt(row);
    if (!entry) return;
    GlobalService::gI().One_Point_Max_Level(kSpendPoint, entry->attributeId);
}

int32_t ScreenMaxLevel::rowAt(int32_t pointerY) const {
    const int32_t r = rowHeight;
    if (r <= 0) return -1;
    // Row 0 starts one and a half rows below the panel's top: with 24-px rows and no scrolling it
    // covers y + 36 to y + 59.
    const int32_t offset = pointerY + r / 2 + list.shownOffset - y - 2 * r;
    // Tested before the division, which truncates toward zero: an offset of -10 would otherwise
    // count as row 0.
    if (offset < 0) return -1;
    const int32_t row = offset / r;
    return row < rowCount() ? row : -1;
}

void ScreenMaxLevel::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kClose && GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
}

void ScreenMaxLevel::paintHeader(mGraphics& g, int32_t c, int32_t& halfTitle) {
    const int32_t centre = x + width / 2;
    const Sheet& title = AvMainImages::thong_thao;
    if (GameCanvas::lowGraphics || !title) {
        halfTitle = kLowGraphicsHalfTitle;
        AvMain::Font3dColor(g, T::masteryTitle, centre, c - 5, 2, kTextColour);
    } else {
        // Half the title's width places the ornaments here and the level and points below, so both
        // branches must set it.
        halfTitle = title->frameWidth / 2;
        // The helm ornaments stand under the level and the points.
        if (const Sheet& helm = AvMainImages::banh_lai; helm && helm->frameCount >= 2) {
            helm->drawFrame(0, float(centre - halfTitle - kOrnamentGap), float(c), 0, kCentred, g);
            helm->drawFrame(1, float(centre + halfTitle + kOrnamentGap), float(c), 0, kCentred, g);
        }
        const int32_t frame = GameCanvas::worldIndex == kEnglishWorld ? 1 : 0;
        title->drawFrame(frame, float(centre), float(c), 0, kCentred, g);
    }
    AvMain::Font3dColor(g, std::to_string(Player::masteryLevel), centre - halfTitle - 11, c - 5, 2, kTextColour);
    AvMain::Font3dColor(g, std::to_string(Player::masteryPoints), centre + halfTitle + 13, c - 5, 2, kTextColour);
}

void ScreenMaxLevel::paintRows(mGraphics& g, int32_t c) {
    const int32_t n = rowCount();
    const int32_t r = rowHeight;
    if (n == 0 || r <= 0) return;
    const int32_t offset = list.shownOffset;
    g.setClip(x, c + r, width, height - kListTop - r / 4);
    g.translate(0, -offset);
    // Only rows near the view are drawn, starting two early. An offset of 72 with 24-px rows gives
    // 3 - 2 = 1, and a 240-px panel then ends before row 12.
    const int32_t first = std::max(0, offset / r - 2);
    const int32_t last = std::min(n, first + height / r + 1);
    mFont* font = AvMain::setTextColor(kTextColour);
    const auto& names = ObjectData::attributeNames;
    for (int32_t i = first; i < last; ++i) {
        const auto row = Player::vecMaxLevel.elementAt(i);
        if (!row) continue;
        const int32_t rowY = c + r + r / 4 + i * r;
        // The attribute table names the row when the id lies inside it; otherwise the row's own
        // name is used.
        const bool named = row->attributeId >= 0 && size_t(row->attributeId) < names.size();
        const std::string label = (named ? names[size_t(row->attributeId)].name : row->name) + ": ";
        if (font) font->setTypePaint(g, label, x + kLabelRight, rowY - 4, 1, 0);
        Interface_Game::paintHP_Thong_Thao(g, x + kLabelRight, rowY - 4, width - kBarInset, row->value, row->maxValue,
                                           GameCanvas::isTouchNoOrPC() && i == selected);
    }
    GameCanvas::resetTrans(g);
}

void ScreenMaxLevel::paintCornerOrnament(mGraphics& g) {
    const auto& ornament = pieces::at(AvMainImages::bgb, kCornerOrnamentPiece);
    pieces::image(g, ornament, x + width - kCornerOrnamentInset, y + height - kCornerOrnamentInset, 0);
}

void ScreenMaxLevel::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    GameCanvas::resetTrans(g);
    AvMain::paintThongThao(g, x, y, width, height);
    const int32_t c = y + rowHeight;
    int32_t halfTitle = 0;
    paintHeader(g, c, halfTitle);
    paintRows(g, c);
    if (!GameCanvas::lowGraphics) paintCornerOrnament(g);
    if (closeCommand) closeCommand->paint(g, closeCommand->x, closeCommand->y);
}

void ScreenMaxLevel::update() {
    if (list.maxOffset > 0) list.moveCamera();
    if (backScreen) backScreen->update();
}

void ScreenMaxLevel::updatekey() {
    const int32_t n = rowCount();
    bool moved = false;
    if (GameCanvas::keyMove(kUp)) {
        GameCanvas::ClearkeyMove(kUp);
        selected = resetSelect(selected - 1, n - 1, false);
        moved = true;
    } else if (GameCanvas::keyMove(kDown)) {
        GameCanvas::ClearkeyMove(kDown);
        selected = resetSelect(selected + 1, n - 1, false);
        moved = true;
    }
    // Aims the selected row at the middle of the box. Row 8 at 20 px in a 190-px box gives 160 -
    // 95 = 65, cut to maxOffset near the end.
    if (moved && list.maxOffset > 0) {
        list.targetOffset = std::clamp(selected * rowHeight - list.boxHeight / 2, 0, list.maxOffset);
    }
    // A move in the same update wins over the fire key, so a point is not spent on a row the
    // selection has just reached.
    if (!moved && GameCanvas::holdKeys[kFireKey]) {
        GameCanvas::clearKeyHold(kFireKey);
        setAction(selected);
    }
    AvMain::updatekey();
}

void ScreenMaxLevel::updatePointer() {
    if (list.maxOffset > 0) list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
    // A tap, not the end of a drag: scrolling never spends a point.
    if (!GameCanvas::isPointSelect(x, y, width, height)) return;
    const int32_t row = rowAt(GameCanvas::pointerY);
    if (row >= 0) {
        selected = row;
        if (Player::masteryPoints > 0) setAction(row);
    }
    // A tap anywhere on the panel is used up here, even one that hits no row.
    GameCanvas::pointerTap = false;
    GameCanvas::clearKeyReleased();
}
