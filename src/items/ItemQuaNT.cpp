/*
 * Draws a reward entry in two forms: as a grid cell with its amount, and as an icon corner with
 * text beside it. The text comes from descriptionLines, which must be split to width beforehand,
 * as nothing is wrapped here.
 */
#include "items/ItemQuaNT.h"

#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/LoadImageStatic.h"

namespace {
constexpr int32_t kCentred = mGraphics::VCENTER | mGraphics::HCENTER;
constexpr int32_t kLineStep = 13;
constexpr int8_t kShadowColour = 7;
}  // namespace

void ItemQuaNT::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    // The backing goes first so that the icon and amount lie on top.
    if (AvMainImages::reward) g.drawImage(AvMainImages::reward, x, y, kCentred);
    MainItem::paint(g, x, y, size);
    paintNumPotion(g, x, y, size, quantity);
}

void ItemQuaNT::paintInfo(mGraphics& g, int32_t x, int32_t y) {
    const auto icon = getImage();
    if (icon && icon->image && icon->image->image)
        g.drawRegion(icon->image, 0, 0, 20, 20, 0, float(x + 4), float(y + 4), 0);
    // A single line sits lower, at y + 8; three lines would start at y + 4, y + 17 and y + 30.
    if (descriptionLines.size() == 1) {
        AvMain::Font3dColor(g, descriptionLines[0], x + 30, y + 8, 0, color);
        return;
    }
    int32_t lineY = y + 4;
    for (const std::string& line : descriptionLines) {
        // The shadow, one pixel right and down, is drawn first, or it would cover the text.
        if (mFont* shadow = AvMain::setTextColorName(kShadowColour))
            shadow->setTypePaint(g, line, x + 31, lineY + 1, 0, 0);
        if (mFont* font = AvMain::setTextColorName(color)) font->setTypePaint(g, line, x + 30, lineY, 0, 0);
        lineY += kLineStep;
    }
}
