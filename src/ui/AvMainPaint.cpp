// The shared painting routines of AvMain: bordered and shadowed text, the
// number formats, flat and image buttons, framed panels and highlights.
#include <algorithm>
#include <cstdio>

#include "messages/FrameImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/LoadImageStatic.h"
#include "ui/PaintPieces.h"
#include "world/Skill_Info.h"

namespace {
using FontSlot = std::shared_ptr<mFont>*;

// By colour code 0-8.
const std::array<FontSlot, 9> kSmallFonts{&mFont::smallWhite,  &mFont::smallGreen, &mFont::smallPurple,
                                          &mFont::smallOrange, &mFont::smallBlue,  &mFont::smallYellow,
                                          &mFont::smallRed,    &mFont::smallBlack, &mFont::smallBrown};
// The tables hold addresses of the shared pointers, not the fonts, so a font that is loaded or
// replaced later is picked up at the next lookup.
const std::array<FontSlot, 9> kNormalFonts{&mFont::fontWhite,  &mFont::fontGreen, &mFont::fontPurple,
                                           &mFont::fontOrange, &mFont::fontBlue,  &mFont::fontYellow,
                                           &mFont::fontRed,    &mFont::fontBlack, &mFont::fontBrown};
// Selects the black entry in both tables.
constexpr int32_t kShadowCode = 7;

// The eight neighbours of an outline, in drawing order.
constexpr int32_t kBorderOffsets[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int32_t kSmallBorderOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void draw(mFont* font, mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    // A font slot may still be empty; the text is then skipped.
    if (font) font->setTypePaint(g, text, x, y, align, 0);
}

// No range check here: callers pass either kShadowCode or a code already limited by setTextColor
// or setTextColorName.
mFont* smallFont(int32_t code) { return kSmallFonts[size_t(code)]->get(); }
mFont* normalFont(int32_t code) { return kNormalFonts[size_t(code)]->get(); }

void fill(mGraphics& g, int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(rgb);
    g.fillRect(x, y, w, h);
}

struct Box {
    int32_t x, y, w, h;
};

void fillAll(mGraphics& g, int32_t rgb, std::initializer_list<Box> boxes) {
    g.setColor(rgb);
    for (const Box& b : boxes) g.fillRect(b.x, b.y, b.w, b.h);
}

void drawFrame(const std::shared_ptr<FrameImage>& strip, int32_t frame, int32_t x, int32_t y, mGraphics& g) {
    if (strip) strip->drawFrame(frame, float(x), float(y), 0, 0, g);
}

// Needs at least one element, because std::clamp requires the upper bound not to lie below the
// lower one.
int32_t clampIndex(int32_t index, size_t count) { return std::clamp(index, 0, int32_t(count) - 1); }

std::string threeDigits(uint64_t r) {
    char buffer[8];
    // Zero padding keeps the inner groups three digits long: 7 becomes ".007".
    std::snprintf(buffer, sizeof buffer, ".%03u", unsigned(r));
    return buffer;
}
}  // namespace

// --- text ---

mFont* AvMain::setTextColor(int32_t code) { return smallFont(code >= 1 && code <= 7 ? code : 0); }

// Returns a font and sets nothing. Code 8 is accepted here, whereas setTextColor turns it into
// white; other codes outside the range also give white.
mFont* AvMain::setTextColorName(int32_t code) { return normalFont(code >= 1 && code <= 8 ? code : 0); }

void AvMain::Font3dWhite(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    Font3dColor(g, text, x, y, align, kShadowCode, 0);
}

void AvMain::Font3dColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                         int32_t colour) {
    Font3dColor(g, text, x, y, align, kShadowCode, colour);
}

void AvMain::Font3dColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                         int32_t shadowColour, int32_t colour) {
    // The shadow goes first, one pixel right and down, so that the text covers it.
    draw(setTextColorName(shadowColour), g, text, x + 1, y + 1, align);
    draw(setTextColorName(colour), g, text, x, y, align);
}

void AvMain::Font3dSmall(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                         int32_t colour) {
    draw(smallFont(kShadowCode), g, text, x + 1, y + 1, align);
    draw(setTextColor(colour), g, text, x, y, align);
}

void AvMain::FontBorderColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                             int32_t colour, int32_t borderColour) {
    mFont* border = setTextColorName(borderColour);
    // Eight offset copies and then the text on top make nine draws per call; FontBorderSmall gets
    // by with five, as it leaves out the diagonals.
    for (const auto& d : kBorderOffsets) draw(border, g, text, x + d[0], y + d[1], align);
    draw(setTextColorName(colour), g, text, x, y, align);
}

void AvMain::FontBorderSmall(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                             int32_t colour) {
    mFont* border = smallFont(kShadowCode);
    for (const auto& d : kSmallBorderOffsets) draw(border, g, text, x + d[0], y + d[1], align);
    draw(setTextColor(colour), g, text, x, y, align);
}

int32_t AvMain::sevenColorAt(int32_t frameCounter) {
    // The colour changes every 7 frames: counter 15 gives 15 / 7 = 2, the third entry if there are
    // that many.
    const int32_t step = (frameCounter / 7) % int32_t(rainbowColorCodes.size());
    // The remainder of a negative counter is negative or zero, so the size is added: counter -7
    // gives step -1 and thus the last entry.
    return rainbowColorCodes[size_t(step < 0 ? step + int32_t(rainbowColorCodes.size()) : step)];
}

void AvMain::FontSevenColor(mGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            int32_t border) {
    // -1 asks for a shadow, 0 and above for an outline in that colour, and anything lower leaves
    // the text plain.
    if (border == -1) {
        draw(normalFont(kShadowCode), g, text, x + 1, y + 1, align);
    } else if (border >= 0) {
        mFont* outline = setTextColorName(border);
        for (const auto& d : kBorderOffsets) draw(outline, g, text, x + d[0], y + d[1], align);
    }
    // The colour comes from the common frame counter, so texts painted in the same frame share it.
    draw(setTextColorName(sevenColorAt(GameCanvas::canvasFrameCounter)), g, text, x, y, align);
}

void AvMain::PaintName_Image(mGraphics& g, int32_t imageId, const std::string& text, int32_t x, int32_t y,
                             int32_t align, int32_t colour, int32_t borderColour) {
    const std::shared_ptr<MainImage> icon = Skill_Info::getImage(imageId);
    // While there is no icon, the text is drawn at x as if none had been asked for.
    if (!icon || !icon->image || !icon->image->image) {
        FontBorderColor(g, text, x, y, align, colour, borderColour);
        return;
    }
    // The picture's size is in device pixels and the layout in zoomed units: 32 px at zoom 2 count
    // as 16.
    const int32_t iconWidth = icon->image->image->width / mGraphics::zoomLevel;
    int32_t textX = x + iconWidth + 2;
    if (align == 1) {
        g.drawImage(icon->image, x, y + 5, mGraphics::VCENTER | mGraphics::LEFT);
        // The icon takes the space to the right of x and the text is anchored 2 px to its left.
        textX = x - 2;
    } else if (align == 2) {
        mFont* measure = normalFont(kShadowCode);
        const int32_t textWidth = measure ? measure->getWidthExactOf(text) : 0;
        // Centres icon and text as a pair. With an icon of 16 and a text of 40 the icon covers x -
        // 30 to x - 14 and the text x - 11 to x + 29.
        g.drawImage(icon->image, x - textWidth / 2 - 2, y + 5, mGraphics::VCENTER | mGraphics::HCENTER);
        textX = x + iconWidth / 2 + 1;
    } else {
        g.drawImage(icon->image, x, y + 5, mGraphics::VCENTER | mGraphics::LEFT);
    }
    FontBorderColor(g, text, textX, y, align, colour, borderColour);
}

// --- numbers ---

std::string AvMain::getDotNumber(int64_t n) {
    // Unsigned, so that the most negative value has a magnitude too.
    uint64_t m = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    std::string text;
    // Groups are taken from the right and put in front: 1234567 gives ".567", then ".234.567", and
    // the remaining 1 completes "1.234.567".
    for (; m >= 1000; m /= 1000) text.insert(0, threeDigits(m % 1000));
    text.insert(0, std::to_string(m));
    // The sign is added last because the digits were built from the magnitude.
    if (n < 0) text.insert(0, "-");
    return text;
}

std::string AvMain::getMoneyShortText(int64_t n) {
    constexpr int64_t kBillion = 1'000'000'000;
    constexpr int64_t kMillion = 1'000'000;
    // One decimal, cut off and not rounded: 1,999,999,999 becomes "1,9B".
    if (n >= kBillion) return std::to_string(n / kBillion) + "," + std::to_string(n % kBillion / 100'000'000) + "B";
    // Strictly greater, so exactly one million is still written out as "1.000.000", as are
    // negative amounts.
    if (n > kMillion) return std::to_string(n / kMillion) + "," + std::to_string(n % kMillion / 100'000) + "M";
    return getDotNumber(n);
}

// --- boxes, buttons and highlights ---

void AvMain::paintRect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t type, int32_t colourSet) {
    const int32_t c = std::clamp(colourSet, 0, int32_t(frameColorPairs.size()) - 1);
    const int32_t left = x - 2, right = x + w - 3, top = y - 2, bottom = y + h - 3;
    if (type == 1 || type == 3) {
        // Three overlapping boxes form a halo that reaches one pixel outside the body and steps in
        // at the corners. It is painted first, so the body leaves just its rim visible.
        fillAll(g, type == 1 ? 0xFAF3D4 : 0xF4E71B,
                {{x + 1, y - 1, w - 1, h + 3}, {x, y, w + 1, h + 1}, {x - 1, y + 1, w + 3, h - 1}});
        // The halo strip holds four corner frames per colour: 0 to 3 for type 1, 4 to 7 for type
        // 3.
        const int32_t t = type == 1 ? 0 : 4;
        drawFrame(AvMainImages::tf1, t, left, top, g);
        drawFrame(AvMainImages::tf1, t + 1, left, bottom, g);
        drawFrame(AvMainImages::tf1, t + 2, right, top, g);
        drawFrame(AvMainImages::tf1, t + 3, right, bottom, g);
    }
    const auto [body, edge] = frameColorPairs[size_t(c)];
    // The body spans w + 1 by h + 1 pixels, and the two crossing boxes leave its corners to the
    // corner frames.
    fillAll(g, body, {{x + 4, y, w - 7, h + 1}, {x, y + 4, w + 1, h - 7}});
    fillAll(g, edge, {{x + 4, y, w - 7, 1}, {x, y + 4, 1, h - 7}});
    // Four frames per colour set, in the order top left, bottom left, top right, bottom right; set
    // 3 uses 12 to 15.
    drawFrame(AvMainImages::tf, 4 * c + 2, right, top, g);
    drawFrame(AvMainImages::tf, 4 * c + 3, right, bottom, g);
    drawFrame(AvMainImages::tf, 4 * c, left, top, g);
    drawFrame(AvMainImages::tf, 4 * c + 1, left, bottom, g);
    if (type == 2) fillAll(g, edge, {{x + 1, y + h, w - 1, 1}, {x + w, y + 1, 1, h - 1}});
}

void AvMain::paintDrawRect(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    // An outline without a fill: the lines lie one pixel outside the box and stop short of its
    // ends, where single pixels inside the box round the corners.
    fillAll(g, 0xFAF3D4,
            {{x + 1, y - 1, w - 2, 1},
             {x + 1, y + h, w - 2, 1},
             {x - 1, y + 1, 1, h - 2},
             {x + w, y + 1, 1, h - 2},
             {x, y, 1, 1},
             {x + w - 1, y, 1, 1},
             {x, y + h - 1, 1, 1},
             {x + w - 1, y + h - 1, 1, 1}});
}

void AvMain::paintRectButton(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state) {
    // Device type 0 gets the flat button below; the others use the image version with the same
    // arguments.
    if (GameMidlet::deviceType != 0) {
        paintImgButton(g, x, y, w, h, state);
        return;
    }
    const auto& c = buttonColorSets[size_t(clampIndex(state, buttonColorSets.size()))];
    // Entries of a colour set: 0 top and left edge, 1 bottom and right edge, 2 upper half, 3 lower
    // half, 4 outermost rim.
    fillAll(g, c[4],
            {{x, y, w, h}, {x - 1, y + 1, 1, h - 2}, {x + 1, y - 1, w - 2, 1}, {x + w, y + 1, 1, h - 2},
             {x + 1, y + h, w - 2, 1}});
    fill(g, c[2], x + 1, y + 1, w - 2, h / 2 - 1);
    // The subtraction gives an odd height's extra row to the lower half: for h = 25 the halves are
    // 11 and 12 px and meet at y + 12.
    fill(g, c[3], x + 1, y + h / 2, w - 2, h - h / 2 - 1);
    fillAll(g, c[0], {{x, y + 1, 1, h - 2}, {x + 1, y, w - 2, 1}});
    fillAll(g, c[1], {{x + w - 1, y + 1, 1, h - 2}, {x + 1, y + h - 1, w - 2, 1}});
}

void AvMain::paintImgButton(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t state) {
    const int32_t s = clampIndex(state, buttonColorSets.size());
    const auto& c = buttonColorSets[size_t(s)];
    // Odd sizes are rounded up to even ones, so a button can be one pixel larger than requested.
    const int32_t W = w % 2 != 0 ? w + 1 : w;
    const int32_t H = h % 2 != 0 ? h + 1 : h;
    fill(g, c[2], x + 2, y + 2, W - 4, H - 4);
    const Picture corners = pieces::at(AvMainImages::button, 0);
    // Each state owns 20 rows of the picture, 5 per corner: state 2 reads rows 40, 45, 50 and 55.
    pieces::region(g, corners, 0, s * 20, 5, 5, 0, x, y, mGraphics::TOP | mGraphics::LEFT);
    pieces::region(g, corners, 0, s * 20 + 5, 5, 5, 0, x + W, y, mGraphics::TOP | mGraphics::RIGHT);
    pieces::region(g, corners, 0, s * 20 + 10, 5, 5, 0, x, y + H, mGraphics::BOTTOM | mGraphics::LEFT);
    pieces::region(g, corners, 0, s * 20 + 15, 5, 5, 0, x + W, y + H, mGraphics::BOTTOM | mGraphics::RIGHT);
    // Shades the lower half and then one shorter line: for H = 24 the box covers rows 12 to 19 and
    // the line is row 20.
    fillAll(g, c[3], {{x + 3, y + H / 2, W - 6, H / 2 - 4}, {x + 4, y + H - 4, W - 8, 1}});
    const Picture shine = pieces::at(AvMainImages::button, 1);
    // Here each state has 12 rows, split into the upper and the lower highlight; state 2 reads
    // from 24 and 30.
    pieces::region(g, shine, 0, s * 12, 15, 6, 0, x + 3, y + 3, 0);
    pieces::region(g, shine, 0, s * 12 + 6, 15, 6, 0, x + W - 3, y + H - 3, mGraphics::BOTTOM | mGraphics::RIGHT);
    fillAll(g, c[4], {{x + 3, y, W - 6, 1}, {x + 3, y + H - 1, W - 6, 1}, {x, y + 3, 1, H - 6}, {x + W - 1, y + 3, 1, H - 6}});
    fillAll(g, c[0], {{x + 3, y + 1, W - 6, 1}, {x + 1, y + 3, 1, H - 6}});
    fillAll(g, c[1], {{x + 3, y + H - 2, W - 6, 1}, {x + W - 2, y + 3, 1, H - 6}});
}

void AvMain::paintRectLowGraphic(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t index) {
    // The second fill is one pixel smaller on each side, so this colour remains as the border.
    fill(g, 0xFAF3D4, x, y, w, h);
    fill(g, lowGraphicColors[size_t(clampIndex(index, lowGraphicColors.size()))], x + 1, y + 1, w - 2, h - 2);
}

void AvMain::paintnenFocus(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    constexpr int32_t kBar = 76;
    // Narrower requests are widened to the bar's 76 px.
    const int32_t W = std::max(w, kBar);
    if (h <= 36) {
        const Picture& bar = AvMainImages::nenfocus;
        if (W == kBar) {
            pieces::image(g, bar, x, y, 0);
            return;
        }
        // The right part is fixed to the right end and the left part fills what remains: for W =
        // 100 they start at x + 26 and x, the left one 26 px wide.
        pieces::region(g, bar, 2, 0, 74, 36, 0, x + W - 74, y, 0);
        pieces::region(g, bar, 0, 0, std::min(W - 74, 74), 36, 0, x, y, 0);
        return;
    }
    // Loaded at the first tall highlight and kept for later calls.
    if (!largeFocusBar) largeFocusBar = mImage::createImage("/infonew.png");
    if (w > kBar) {
        pieces::region(g, largeFocusBar, 18, 0, 74, 36, 0, x + W - 74, y, 0);
        pieces::region(g, largeFocusBar, 0, 0, std::min(W - 74, 74), 36, 0, x, y, 0);
        return;
    }
    // Joins the left 38 px of the picture and the 38 px from column 54 into a bar of 76 px and 45
    // px height, however small w is.
    pieces::region(g, largeFocusBar, 0, 0, 38, 45, 0, x, y, 0);
    pieces::region(g, largeFocusBar, 54, 0, 38, 45, 0, x + 38, y, 0);
}

void AvMain::paintnenFocusSmall(mGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Cut from inside the bar, 2 px from its left and top; sizes beyond 72 by 32 are not
    // stretched.
    pieces::region(g, AvMainImages::nenfocus, 2, 2, std::min(w, 72), std::min(h, 32), 0, x, y, 0);
}
