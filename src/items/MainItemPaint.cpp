// Item cells: the icon (still or animated), its marks, gems and amount.
#include <algorithm>
#include <string>

#include "items/MainItem.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainTab.h"

namespace {
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;
// Frames an animated icon rests on each frame, and on its last one.
constexpr int32_t kFrameRest = 3;
constexpr int32_t kLastFrameRest = 15;
constexpr int32_t kGemStep = 9;
constexpr int32_t kGemBlink = 5;
constexpr int32_t kColourRow = 32;
constexpr int8_t kWarningColour = 6;

// A MainImage entry can exist without a picture in it, so each pointer down to the inner image is
// tested before anything reads its size or draws it.
bool hasPicture(const std::shared_ptr<MainImage>& entry) { return entry && entry->image && entry->image->image; }

// Picture sizes are in device pixels while cells are laid out in unzoomed units: 64 pixels at zoom
// 2 give 32. The lower bound of 1 keeps a zoom level of 0 from dividing by zero.
int32_t unscaled(int32_t pixels) { return pixels / std::max(1, mGraphics::zoomLevel); }

// The frame group of a gem and the strip it is drawn from; group -1 none.
struct GemFrames {
    int32_t group = -1;
    const Sheet* strip = &AvMainImages::effitem;
};

// The special ranges must be tested before the last line, which would otherwise claim every id
// from 44 up. There six ids share a group, so 44 to 49 give 0 and 50 gives 1; in the 241 to 270
// range five ids do, so 247 gives 1. Ids 324 to 326 have no fixed group and step through 0 to 5 as
// the canvas counter runs.
GemFrames gemFrames(int16_t id) {
    if (id >= 324 && id <= 326) return {GameCanvas::canvasFrameCounter / 5 % 6, &AvMainImages::effitem};
    if (id >= 241 && id <= 270) return {(id - 241) / 5, &AvMainImages::effitem_2};
    if (id >= 362 && id <= 367) return {6, &AvMainImages::effitem};
    if (id >= 368 && id <= 373) return {6, &AvMainImages::effitem_2};
    return {id >= 44 ? (id - 44) / 6 : -1, &AvMainImages::effitem};
}

void paintGem(mGraphics& g, int16_t id, int32_t x, int32_t y) {
    const GemFrames gem = gemFrames(id);
    const Sheet& strip = *gem.strip;
    if (gem.group < 0 || !strip) return;
    // Each group owns two neighbouring frames that alternate every five ticks: group 3 shows
    // frames 6 and 7.
    const int32_t frame = 2 * gem.group + GameCanvas::canvasFrameCounter / kGemBlink % 2;
    strip->drawFrame(frame, float(x), float(y), 0, kCentred, g);
}

void paintAmountText(mGraphics& g, const std::string& text, int32_t x, int32_t y, int8_t colour) {
    if (AvMainImages::bgnum) g.drawImage(AvMainImages::bgnum, x, y + 5, kCentred);
    if (mFont* font = AvMain::setTextColor(colour)) font->setTypePaint(g, text, x, y, 2, 0);
}
}  // namespace

void MainItem::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) { paint(g, x, y, size, 0); }

// The marks go on last so that they lie over the icon, and they are painted even while the loading
// strip stands in for it.
void MainItem::paint(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg) {
    const std::shared_ptr<MainImage> icon = getImage();
    if (hasPicture(icon)) {
        paintImgItem(g, icon, x, y);
    } else {
        paintLoading(g, x, y);
    }
    paintEff_LvUp(g, x, y, size, effectArg);
}

// The colour 5 reaches only the level text of equipment; other kinds show their quantity through
// paintNumPotion, which picks its own colour.
void MainItem::paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t /*offset*/) {
    paintAllItem(g, x, y, size, 0, 5, quantity, true);
}

void MainItem::paintLoading(mGraphics& g, int32_t x, int32_t y) {
    const Sheet& strip = AvMainImages::loadimg;
    if (!strip || strip->frameCount <= 0) return;
    strip->drawFrame(GameCanvas::canvasFrameCounter % strip->frameCount, float(x), float(y), 0, kCentred, g);
}

void MainItem::paintImgItem(mGraphics& g, const std::shared_ptr<MainImage>& icon, int32_t x, int32_t y) {
    if (!hasPicture(icon)) return;
    const std::shared_ptr<mImage>& picture = icon->image;
    // Measured once per item, on the first picture that arrives, since this runs on every paint.
    // Until a picture is there the early return above leaves the flag unset, so a late download is
    // still checked.
    if (!iconFramesChecked) {
        // A strip at least twice as tall as wide is square frames.
        iconFramesChecked = true;
        const int32_t w = unscaled(picture->image->width);
        const int32_t h = unscaled(picture->image->height);
        // A 20 by 60 picture becomes three 20 by 20 frames, while a 20 by 30 one stays a still
        // icon.
        if (w > 0 && h >= 2 * w) iconFrames = std::make_shared<FrameImage>(picture, w, w);
    }
    if (!iconFrames) {
        g.drawImage(picture, x, y, kCentred);
        return;
    }
    const int32_t count = std::max(1, iconFrames->frameCount);
    const int32_t now = GameCanvas::canvasFrameCounter;
    // If the canvas counter has gone back, the stored tick would lie in the future and hold the
    // frame until the counter caught up, so the rest starts anew from now.
    if (now < iconFrameTick) iconFrameTick = now;
    const int32_t rest = iconFrame >= count - 1 ? kLastFrameRest : kFrameRest;
    // Timing follows the counter and not the number of paints, so drawing the item twice in one
    // tick does not speed it up. The test is strict: a frame set at tick 100 gives way at 104, the
    // last one at 116.
    if (now - iconFrameTick > rest) {
        iconFrame = (iconFrame + 1) % count;
        iconFrameTick = now;
    }
    iconFrames->drawFrame(iconFrame, float(x), float(y), 0, kCentred, g);
}

void MainItem::paintEff_LvUp(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg) {
    // x and y are the centre of the cell, so h is the distance to its edges, from which the marks
    // and gems are placed.
    const int32_t h = size / 2;
    if (markFrame <= 2 && AvMainImages::coloruniform) {
        AvMainImages::coloruniform->drawFrame(markFrame, float(x - h + 2), float(y + h - 9), 0, 0, g);
    }
    if (lockMark == 1 && AvMainImages::lock) g.drawImage(AvMainImages::lock, x + h - 9, y - h + 2, 0);
    if (upgradeLevel > 0) {
        MainItemImages::cellGlow.paintUpgradeEffect(x, y, effectLevel(), size - 4, g, effectArg, true);
    }
    // Even gems fill the top edge from the left, odd ones the bottom edge from the right. With
    // size 40 the first four land at (-15, -15), (15, 15), (-6, -15) and (6, 15) from the centre.
    for (size_t i = 0; i < inlaidGems.size(); ++i) {
        const int32_t step = int32_t(i / 2) * kGemStep;
        if (i % 2 == 0) {
            paintGem(g, inlaidGems[i], x + step - h + 5, y - h + 5);
        } else {
            paintGem(g, inlaidGems[i], x + h - step - 5, y + h - 5);
        }
    }
}

// Unlike paintEff_LvUp, this hands the raw upgradeLevel to the glow, level 0 included, and draws
// no lock, colour mark or gems.
void MainItem::paintEffSub(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg) {
    const std::shared_ptr<MainImage> icon = getImage();
    if (hasPicture(icon)) {
        paintImgItem(g, icon, x, y);
    } else {
        paintLoading(g, x, y);
    }
    MainItemImages::listGlow.paintUpgradeEffect(x, y, upgradeLevel, size - 4, g, effectArg, true);
}

// Backgrounds are stacked 32 units apart in one sheet, so colour 2 starts at 64. A negative
// colour, or one whose row starts at or below the sheet's end, draws nothing.
void MainItem::paintColor(mGraphics& g, int32_t x, int32_t y, int32_t size) const {
    const Picture& colours = MainItemImages::coloritem;
    if (!colours || !colours->image || color < 0) return;
    const int32_t row = color * kColourRow;
    if (row >= unscaled(colours->image->height)) return;
    g.drawRegion(colours, 0, row, size, size, 0, float(x), float(y), kCentred);
}

void MainItem::paintNumPotion(mGraphics& g, int32_t x, int32_t y, int32_t /*size*/, int32_t amount) const {
    const int32_t c = MainTab::cellSize;
    const int32_t tx = x + c / 2 - 11;
    const int32_t ty = y + c / 2 - 11;
    // A requirement takes precedence over the amount argument: 3 held of 5 reads "3/5" in the
    // warning colour. Without one, amounts below 2 stay unlabelled.
    if (quantityNeeded > 0) {
        const int8_t colour = quantity < quantityNeeded ? kWarningColour : 0;
        paintAmountText(g, std::to_string(quantity) + "/" + std::to_string(quantityNeeded), tx, ty, colour);
        return;
    }
    if (amount < 2) return;
    paintAmountText(g, std::to_string(amount), tx, ty, 0);
}

// Draws the amount whatever it is, so 0 and 1 show too, and ignores quantityNeeded.
void MainItem::paintNumPotionQuay(mGraphics& g, int32_t x, int32_t y, int32_t /*size*/, int32_t amount) const {
    const int32_t c = MainTab::cellSize;
    paintAmountText(g, std::to_string(amount), x + c / 2 - 11, y + c / 2 - 11, 0);
}

void MainItem::paintAllItem(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t effectArg, int32_t colour,
                            int32_t amount, bool showAmount) {
    const std::shared_ptr<MainImage> icon = getImageAll();
    if (hasPicture(icon)) {
        paintImgItem(g, icon, x, y);
    } else {
        paintLoading(g, x, y);
    }
    const int32_t c = MainTab::cellSize;
    // Equipment shows its level in place of an amount, whatever showAmount says.
    if (typeObject == kEquipment) {
        if (mFont* font = AvMain::setTextColor(colour)) {
            font->setTypePaint(g, "Lv." + std::to_string(upgradeLevel), x + c / 2 - 2, y + c / 2 - 11, 1, 0);
        }
    } else if (showAmount) {
        paintNumPotion(g, x, y, size, amount);
    }
    paintEff_LvUp(g, x, y, size, effectArg);
}

int32_t MainItem::imageCategory(int8_t kind) {
    switch (kind) {
        case kEquipment: return 3000;
        case kPotionKind: return 2000;
        case kMaterialKind: return 6500;
        case kDialogImage: return 9000;
        case kSkillImage: return 4000;
        case kFashion: return 20000;
        case kPetItem: return 23000;
        default: return 0;
    }
}

std::shared_ptr<MainImage> MainItem::getImageAll() const {
    const int32_t category = imageCategory(typeObject);
    // Category 0 marks a kind without a picture table. The null returned makes paintAllItem draw
    // the loading strip.
    if (category == 0 || iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(category), category);
}
