#pragma once
// Text among the pixels of a painted screen, found by its look (near
// white, dark or yellow) inside a box, with the columns it spans: a test
// tells the font a text is drawn in by its colour and, between two fonts
// of one colour, by the width it takes beside the same text drawn alone in
// each.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "PaintedScreen.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

namespace msgtest {

// kBrightWhite: whiter than the light frames (0xF0F0F0).
enum class Ink { kWhite, kBrightWhite, kDark, kYellow };

// Text is smoothed: its strokes come near its colour.
inline bool looks(uint32_t c, Ink ink) {
    const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    switch (ink) {
        case Ink::kWhite: return std::min({r, g, b}) >= 0xE0;
        case Ink::kBrightWhite: return std::min({r, g, b}) >= 0xF8;
        case Ink::kDark: return std::max({r, g, b}) <= 0x40;
        case Ink::kYellow: return r >= 0xE0 && g >= 0xE0 && b <= 0x80;
    }
    return false;
}

struct Columns {
    int left = -1, right = -1, count = 0;
    int width() const { return count > 0 ? right - left + 1 : 0; }
};

// The pixels of that look in the box and the columns they span.
inline Columns inkIn(PaintedScreen& screen, int x, int y, int w, int h, Ink ink) {
    Columns out;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            if (!looks(screen.at(px, py), ink)) continue;
            out.left = out.count == 0 ? px : std::min(out.left, px);
            out.right = std::max(out.right, px);
            ++out.count;
        }
    }
    return out;
}

// A mid-grey backdrop over the canvas, on which light and dark text both
// show.
inline void greyBackdrop(mGraphics& g) {
    g.setColor(0x808080);
    g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
}

// The screen cleared to the grey backdrop, then painted.
template <class Paint>
void paintOnGrey(PaintedScreen& screen, Paint paint) {
    screen.clear();
    mGraphics g;
    greyBackdrop(g);
    paint(g);
}

// The width of what `paint` draws at (10, 20) on the grey backdrop,
// counted in the rows from 20 + top, `rows` high; the screen is left
// cleared.
template <class Paint>
int widthPainted(PaintedScreen& screen, Paint paint, Ink ink, int top = -5, int rows = 25) {
    constexpr int kX = 10, kY = 20;
    paintOnGrey(screen, [&](mGraphics& g) { paint(g, kX, kY); });
    const int width = inkIn(screen, 0, kY + top, GameCanvas::canvasWidth, rows, ink).width();
    screen.clear();
    return width;
}

// The same for a text drawn alone in that font.
inline int widthDrawnIn(PaintedScreen& screen, const std::shared_ptr<mFont>& font, const std::string& text,
                        Ink ink, int top = -5, int rows = 25) {
    return widthPainted(
        screen, [&](mGraphics& g, int x, int y) { if (font) font->setTypePaint(g, text, x, y, 0, 0); }, ink, top,
        rows);
}

}  // namespace msgtest
