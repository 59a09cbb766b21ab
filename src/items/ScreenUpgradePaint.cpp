// The upgrade screen's painting: panel, bag grid, slots, the rate line and
// the price box, in the order the screen paints them.
#include <algorithm>
#include <string>

#include "effects/Effect_End.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/ScreenUpgrade.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Draws one frame of the screen from back to front: the previous screen, the paper panel, the bag
// or the pending picture, the slots, the rate line, the buttons, the info box and the running
// effects. paint fixes that order and calls the virtual steps, so a subclass replaces a single
// layer without touching the rest. The code here reads the slots, the rates and prices and the
// result step, and changes none of them; it only loads its pictures on first need. The item grid
// works in scrolled list coordinates and resets the translation at its end, because the layers
// after it use screen coordinates.
constexpr int32_t kTitlePlate = 0xD8BA89;
constexpr int32_t kGridLine = 0xD6C7B8;
constexpr int32_t kSelection = 0xFFFFFF;
constexpr int32_t kOrnamentSide = 35;
constexpr int32_t kPendingFrameWidth = 58;
constexpr int32_t kPendingFrameHeight = 50;
// The HUD's currency strip and the price box cut from its width.
constexpr int32_t kMoneyStripWidth = 145;
constexpr int32_t kMoneyIconShift = 5;
constexpr int32_t kXuFrame = 0;
constexpr int32_t kRubyFrame = 1;
constexpr int32_t kThirdFrame = 7;
constexpr int32_t kRateColour = 7;

mFont* rateFont() { return AvMain::setTextColorName(kRateColour); }

void drawText(mGraphics& g, mFont* font, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, 0, 0);
}
}  // namespace

// Each picture is tested separately, so calling this on every frame costs three pointer checks
// once they are loaded. The pending picture is wrapped in a FrameImage, which makes the pointer
// non-null whatever the load gave; paintPending therefore checks the frame count as well.
void ScreenUpgrade::loadImg() {
    if (!ornamentImage) ornamentImage = mImage::createImage("/interface/u_hoavan.png");
    if (!ringImage) ringImage = mImage::createImage("/interface/u_tron.png");
    if (!pendingImage)
        pendingImage = std::make_shared<FrameImage>(mImage::createImage("/interface/effupgrade.png"),
                                                    kPendingFrameWidth, kPendingFrameHeight);
}

void ScreenUpgrade::paint(mGraphics& g) {
    if (backScreen) backScreen->paint(g);
    // The panel must start from an untranslated origin, whatever the screen behind left set.
    GameCanvas::resetTrans(g);
    paintBackGr(g);
    // While a result is pending or closing, the picture takes the place of the bag; fashion mode
    // gets neither from here.
    if (resultStep == kIdle) {
        paintInven(g);
    } else if (mode != kFashion) {
        paintPending(g, gridX + gridWidth / 2 + 10, gridY + gridHeight / 2);
    }
    GameCanvas::resetTrans(g);
    Interface_Game::paintNumMess(g, 8 - Interface_Game::messageIconX, 3 - Interface_Game::messageIconY);
    // These effects must come before paintPosItem so that the slots cover them; the second
    // paintEff call at the end draws over everything.
    paintEff(g, -1);
    paintTrade(g);
    paintPosItem(g);
    paintTiLe(g);
    if (GameCanvas::getShowCmd()) paintButtons(g);
    // updateInfo clears infoShown only at the next update, so focusItem can already be null here
    // and has to be tested before its size is read.
    if (infoShown && resultStep == kIdle && focusItem) {
        MainTab::paintInfoEveryWhere(g, focusItem.get(), nullptr, infoX, infoY, focusItem->infoWidth,
                                     focusItem->infoHeight, false, nullptr, 0);
    }
    AvMain::paint(g);
    Interface_Game::paintEffShowMoney(g, GameCanvas::canvasHalfWidth - kMoneyStripWidth / 2, GameScreen::hudTopOffset,
                                      true, 0);
    paintChat(g);
    paintEff(g, 0);
}

void ScreenUpgrade::paintPending(mGraphics& g, int32_t cx, int32_t cy) {
    loadImg();
    // The frame count is the divisor below, so a picture without frames must leave here.
    if (!pendingImage || pendingImage->frameCount <= 0) return;
    // Between glows the counter rests at 0, which shows frame 0; during a glow it steps through
    // the frames and wraps at the frame count.
    pendingImage->drawFrame(glowCounter % pendingImage->frameCount, float(cx), float(cy), 0,
                            mGraphics::HCENTER | mGraphics::VCENTER, g);
}

void ScreenUpgrade::paintButtons(mGraphics& g) {
    for (const auto& command : commandList.list)
        if (command) command->paint(g, command->x, command->y);
}

void ScreenUpgrade::paintEff(mGraphics& g, int32_t layer) {
    if (layer == -1) return effectList.paintLayer(g, true);
    effectList.paint(g);
}

void ScreenUpgrade::paintBackGr(mGraphics& g) {
    // The paper starts 17 above the panel's y to leave room for the title plate.
    AvMain::paintPaper(g, x, y - 17, width, height + 17, 0, paperStyleNormal);
    AvMain::paintRect(g, gridX, gridY, gridWidth, gridHeight, 0, 3);
    g.setColor(kTitlePlate);
    g.fillRect(x + width / 2 - 60, y - 5, 120, 16);
    AvMain::FontBorderColor(g, title, x + width / 2, y - 3, 2, 6, 5);
    // The corner ornaments and the ring around slot 0 belong to these three modes; the others end
    // with the title.
    if (mode != kSuper && mode != kInsured && mode != kFashion) return;
    loadImg();
    if (ornamentImage) {
        const int32_t corners[4][2] = {{x + width - 45, y + height - 45},
                                       {x + width - 45, y - 5},
                                       {x + 10, y + height - 45},
                                       {x + 10, y - 5}};
        // The index t picks the corner and is also passed as the region's transform, so one
        // picture serves four corners. Reordering the corners table would turn the ornaments the
        // wrong way.
        for (int32_t t = 0; t < 4; ++t)
            g.drawRegion(ornamentImage, 0, 0, kOrnamentSide, kOrnamentSide, t, float(corners[t][0]),
                         float(corners[t][1]), mGraphics::LEFT | mGraphics::TOP);
    }
    const auto c = slotCentre(0);
    if (ringImage) g.drawImage(ringImage, c[0], c[1], mGraphics::HCENTER | mGraphics::VCENTER);
}

void ScreenUpgrade::paintInven(mGraphics& g) {
    paintItemGrid(g, {.items = bag(),
                      .top = gridY,
                      .height = gridHeight,
                      .offset = bagScroll.shownOffset,
                      .selected = selectedCell,
                      .capacity = Player::bagCapacity});
}

// Draws every item and leaves it to the clip to cut what is scrolled out. A null entry leaves its
// cell empty but still counts, so an item's cell always matches its index in the list.
void ScreenUpgrade::paintItemGrid(mGraphics& g, const GridView& view) {
    // The names bind by position, so they must keep the order of GridView's fields; swapping two
    // integers there would compile and mix them up.
    const auto& [items, top, gridH, offset, selected, colours, locks, capacity] = view;
    const int32_t c = cellSize;
    // The clip is set before the translation because it is given in screen coordinates, while all
    // that follows is relative to the list's top-left corner.
    g.setClip(gridX - 1, top + 1, gridWidth + 2, gridH - 1);
    g.translate(gridX, top - offset);
    const int32_t centred = mGraphics::HCENTER | mGraphics::VCENTER;
    for (int32_t i = 0; i < items.size(); ++i) {
        const auto& item = items.list[size_t(i)];
        if (!item) continue;
        // With 5 columns and cells of 28, item 7 lands in column 2, row 1, at (56, 28).
        const int32_t cx = i % columns * c;
        const int32_t cy = i / columns * c;
        if (colours && item->typeObject == MainItem::kEquipment) item->paintColor(g, cx + c / 2, cy + c / 2, c);
        item->paint(g, cx + c / 2, cy + c / 2, c);
        paintIconUpgrade(g, cx + 3, cy + c - 2, *item);
        paintlockTrade(g, *item, cx, cy);
        if (locks && !passesLockFilter(*item) && AvMainImages::lock)
            g.drawImage(AvMainImages::lock, cx + c / 2, cy + c / 2, centred);
        if (i == selected && focusArea == 0) {
            g.setColor(kSelection);
            g.drawRect(cx + 1, cy + 1, c - 2, c - 2);
            if (!GameCanvas::smallScreen) g.drawRect(cx + 2, cy + 2, c - 4, c - 4);
        }
    }
    // Enough rows for both the capacity and the items: a capacity of 42 in 5 columns gives 41 / 5
    // + 1 = 9 rows. A capacity of 0 adds none.
    const int32_t rows = std::max(capacity > 0 ? (capacity - 1) / columns + 1 : 0, (items.size() - 1) / columns + 1);
    if (AvMainImages::lock) {
        // Locks run from the capacity to the end of the last row: with 42 cells in 9 rows of 5,
        // cells 42 to 44 are covered.
        for (int32_t i = capacity; capacity > 0 && i < rows * columns; ++i)
            g.drawImage(AvMainImages::lock, i % columns * c + c / 2, i / columns * c + c / 2, centred);
    }
    g.setColor(kGridLine);
    // The lines must reach the bottom of the view even when the items don't: a height of 140
    // scrolled by 28 needs 168 / 28 + 1 = 7 rows.
    const int32_t shownRows = std::max(rows, (gridH + offset) / c + 1);
    for (int32_t col = 1; col < columns; ++col) g.fillRect(col * c, 0, 1, shownRows * c);
    for (int32_t row = 1; row <= shownRows; ++row) g.fillRect(0, row * c, gridWidth, 1);
    GameCanvas::resetTrans(g);
}

// Ticks a bag item that also lies in a slot, matched on both id and object type. The last two
// slots are not compared: with 5 slots, 0 to 2 are. The return keeps it to one tick per item.
void ScreenUpgrade::paintIconUpgrade(mGraphics& g, int32_t px, int32_t py, const MainItem& item) {
    for (int32_t i = 0; i + 2 < slotCount(); ++i) {
        const auto& slot = upgradeSlots[size_t(i)];
        if (!slot || slot->itemId != item.itemId || slot->typeObject != item.typeObject) continue;
        if (AvMainImages::iconcheck) g.drawImage(AvMainImages::iconcheck, px, py, mGraphics::LEFT | mGraphics::BOTTOM);
        return;
    }
}

void ScreenUpgrade::paintPosItem(mGraphics& g) {
    const int32_t c = cellSize;
    // The layout drives the loop, not the slot set; slotItem gives null for a position without a
    // slot, so only the empty frame is drawn there.
    for (size_t i = 0; i < slotPositions.size(); ++i) {
        const auto [sx, sy] = slotPositions[i];
        AvMain::paintRect(g, sx, sy, c, c, 1, 3);
        const std::shared_ptr<MainItem> item = slotItem(int32_t(i));
        // flyNextSlot marks an item as removed, or as not shown in combine mode, once it takes
        // off; skipping it here keeps it from appearing in its slot and in flight at once.
        if (!item || item->removed) continue;
        if (mode == kCombine && !item->shownInSlot) continue;
        item->paintColor(g, sx + c / 2, sy + c / 2, c - 1);
        item->paintAllItem(g, sx + c / 2, sy + c / 2, c, 0, item->color, item->quantity, true);
    }
    paintRectPlus(g);
}

// Cases that break go on to the price box, those that return leave it out: only combine and
// insured show prices here.
void ScreenUpgrade::paintTiLe(mGraphics& g) {
    mFont* font = rateFont();
    const std::shared_ptr<MainItem> item = slotItem(0);
    switch (mode) {
        case kCombine:
            drawText(g, font, T::rateLabel + std::to_string(shownRatePercent) + "%", rateX, gridY);
            break;
        case kInsured:
            drawText(g, font, T::levelDropLabel + std::to_string(levelDropPercent) + "%", rateX, gridY);
            break;
        case kSuper:
            if (item) drawText(g, font, T::levelDropLabel + std::to_string(levelDropPercent) + "%", rateX, gridY);
            return;
        default: {
            const auto& rates = ObjectData::upgradeRates;
            // The level indexes the rate table, so an item outside it gets no rate line.
            if (!item || item->upgradeLevel < 0 || size_t(item->upgradeLevel) >= rates.size()) return;
            const int32_t rate = rates[size_t(item->upgradeLevel)];
            // Rates are in tenths of a percent and divide as integers: 455 shows as 45%. With an
            // item in slot 1, a divisor of 10 adds 45% and one of 20 adds 22%.
            std::string text = T::rateLabel + std::to_string(rate / 10) + "%";
            if (slotItem(1) && luckDivisor > 0) text += " + " + std::to_string(rate / luckDivisor) + "%";
            drawText(g, font, text, rateX, gridY);
            return;
        }
    }
    paintPriceBox(g, gridX + gridWidth + 20, gridY + gridHeight - 20, costXu, costRuby, costThird);
}

void ScreenUpgrade::paintPriceBox(mGraphics& g, int32_t bx, int32_t by, int32_t xu, int32_t ruby, int32_t third) {
    AvMain::paintRect(g, bx, by, kMoneyStripWidth - 50, 30, 1, 4);
    const auto& icons = AvMainImages::money;
    const int32_t s = kMoneyIconShift;
    const int32_t w = icons ? icons->frameWidth : 0;
    // The third currency has the highest frame index used, so this one test covers all three
    // icons. The amounts are still written without them.
    if (icons && icons->frameCount > kThirdFrame) {
        const int32_t centred = mGraphics::HCENTER | mGraphics::VCENTER;
        icons->drawFrame(kXuFrame, float(bx + s + w / 2 - 3), float(by + 9), 0, centred, g);
        icons->drawFrame(kRubyFrame, float(bx + s + w / 2 + 45), float(by + 9), 0, centred, g);
        icons->drawFrame(kThirdFrame, float(bx + s + w / 2 - 3), float(by + 24), 0, centred, g);
    }
    drawText(g, AvMain::setTextColor(5), " " + AvMain::getMoneyShortText(xu), bx + s + w - 4, by + 4);
    drawText(g, AvMain::setTextColor(6), " " + AvMain::getDotNumber(ruby), bx + s + w + 45, by + 4);
    drawText(g, AvMain::setTextColor(1), " " + AvMain::getMoneyShortText(third), bx + s + w - 4, by + 19);
}
