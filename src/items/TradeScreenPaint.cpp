// The trade window's painting: names and money, the lock and confirm
// frames, the offer slots, the marks on the bag cells and the chat bubbles.
#include <algorithm>
#include <string>

#include "items/MainItem.h"
#include "items/TradeScreen.h"
#include "messages/FrameImage.h"
#include "ui/LoadImageStatic.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"

namespace {
// Handed to both setTextColorName and setTextColor, so a side's name and its money share one
// colour number.
constexpr int32_t kNameColour = 7;
constexpr int32_t kLockedFrame = 0xFF0000;
constexpr int32_t kConfirmedFrame = 0x0000FF;
constexpr int32_t kSelection = 0xFFFFFF;
constexpr int32_t kDelayCell = 24;

// Both pictures live outside the screen object, so a trade screen made later finds them already
// loaded.
std::shared_ptr<mImage> tradeMark;
std::shared_ptr<mImage> noTradeShade;
bool tradeMarkAsked = false;

// A missing font skips the text rather than being dereferenced.
void drawText(mGraphics& g, mFont* font, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, 0, 0);
}
}  // namespace

// labelPos holds two entries per side, name first and then money: side 0 uses 0 and 1, side 1 uses
// 2 and 3. Without the money icons the amount moves left, as the icon width then counts as 0.
void TradeScreen::paintTrade(mGraphics& g) {
    const auto& icons = AvMainImages::money;
    const int32_t iconWidth = icons ? icons->frameWidth : 0;
    for (size_t side = 0; side < sides.size(); ++side) {
        const auto& name = labelPos[side * 2];
        const auto& money = labelPos[side * 2 + 1];
        drawText(g, AvMain::setTextColorName(kNameColour), sides[side].name, name[0], name[1]);
        if (icons && icons->frameCount > 0)
            icons->drawFrame(0, float(money[0] + iconWidth / 2), float(money[1] + 5), 0,
                             mGraphics::HCENTER | mGraphics::VCENTER, g);
        drawText(g, AvMain::setTextColor(kNameColour), AvMain::getDotNumber(sides[side].money),
                 money[0] + iconWidth + 1, money[1]);
        // With a cell of 24 the own row's frame starts 13 below tradeY and the partner's 67 below,
        // that is 24 + 43.
        const int32_t rowY = side == 0 ? tradeY + 13 : tradeY + cellSize + 43;
        // A confirmed side passes this test too and gets both frames. The confirm frame starts one
        // pixel further out and is two larger each way (110 by 30 against 108 by 28 for a cell of
        // 24), so the two do not cover each other.
        if (sides[side].state > kOpen) {
            g.setColor(kLockedFrame);
            g.drawRect(tradeX - 2, rowY, 4 * cellSize + 12, cellSize + 4);
        }
        if (sides[side].state == kConfirmed) {
            g.setColor(kConfirmedFrame);
            g.drawRect(tradeX - 3, rowY - 1, 4 * cellSize + 14, cellSize + 6);
        }
    }
}

void TradeScreen::paintPosItem(mGraphics& g) {
    const int32_t c = cellSize;
    for (int32_t i = 0; i < int32_t(slotPositions.size()); ++i) {
        const auto [sx, sy] = slotPositions[size_t(i)];
        AvMain::paintRect(g, sx, sy, c, c, 1, 3);
        const std::shared_ptr<MainItem> item = slotOffer(i);
        // The box is already drawn by now, so an empty slot still shows as a cell.
        if (!item) continue;
        // The colour goes first so that the item's picture lands on top of it.
        if (item->typeObject == MainItem::kEquipment) item->paintColor(g, sx + c / 2, sy + c / 2, c);
        item->paint(g, sx + c / 2, sy + c / 2, c);
    }
    // The cursor is drawn on the slots just when the focus is not area 0. The range check guards
    // the index into slotPositions below.
    if (focusArea == 0 || selectedCell < 0 || size_t(selectedCell) >= slotPositions.size()) return;
    const auto [sx, sy] = slotPositions[size_t(selectedCell)];
    g.setColor(kSelection);
    g.drawRect(sx + 1, sy + 1, c - 2, c - 2);
    if (!GameCanvas::smallScreen) g.drawRect(sx + 2, sy + 2, c - 4, c - 4);
}

// The first call that meets an offered item only loads the mark; drawing starts with the next such
// call.
void TradeScreen::paintIconUpgrade(mGraphics& g, int32_t px, int32_t py, const MainItem& item) {
    if (!setCurrentInTrade(item)) return;
    if (!tradeMarkAsked) {
        // Set before the load, so a picture that fails to load is not asked for again on every
        // paint.
        tradeMarkAsked = true;
        tradeMark = mImage::createImage("/interface/icontrade2.png");
        return;
    }
    if (tradeMark) g.drawImage(tradeMark, px, py, mGraphics::LEFT | mGraphics::BOTTOM);
}

void TradeScreen::paintlockTrade(mGraphics& g, const MainItem& item, int32_t px, int32_t py) {
    if (item.lockMark != 1) return;
    // There is no asked flag here: while the picture is missing, each paint of such an item tries
    // to load it again.
    if (!noTradeShade) noTradeShade = mImage::createImage("/delayskill.png");
    if (!noTradeShade) return;
    // The region cut from the picture is at most 24 wide and high: a cell of 20 takes 20, a cell
    // of 30 takes 24, centred in the cell.
    const int32_t c = std::min(cellSize, kDelayCell);
    g.drawRegion(noTradeShade, 0, 0, c, c, 0, float(px + cellSize / 2), float(py + cellSize / 2),
                 mGraphics::HCENTER | mGraphics::VCENTER);
}

void TradeScreen::paintChat(mGraphics& g) {
    for (auto& side : sides) {
        if (!side.bubble) continue;
        // The bubble moves by painting, not by update: a rise of 10 reaches 0 after five paints.
        // An odd rise stops at -1.
        if (side.bubble->rise > 0) side.bubble->rise -= 2;
        side.bubble->paintPopup(g);
    }
}
