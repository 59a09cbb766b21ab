// Value bars and number texts, shared by every screen that shows a bar.
#include <algorithm>

#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"

namespace {
using hudpaint::fill;
using hudpaint::kMirrored;

constexpr int8_t kPictureHp = 96;
constexpr int8_t kPictureMp = 97;
constexpr int8_t kPictureHpTop = 98;
constexpr int8_t kMana = 2;
constexpr int8_t kHitPoints = 1;
constexpr int8_t kFramedBar = 103;
constexpr int8_t kBossBar = 104;
constexpr int8_t kLitBossBar = 106;
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kBossLine = 0xF5FB54;
constexpr int32_t kShineStart = 8;
constexpr int32_t kShineStripes = 4;
constexpr int32_t kMasteryTile = 10;
constexpr int32_t kMasteryHeight = 12;

struct BarColours {
    int32_t background;
    int32_t fill;
};

// The range test relies on the three picture kinds having consecutive numbers; a new picture kind
// must extend that run.
bool isPictureKind(int8_t kind) { return kind >= kPictureHp && kind <= kPictureHpTop; }

bool isLayerKind(int8_t kind) { return kind == 102 || kind == kBossBar || kind == kLitBossBar; }

// For layer kinds the tens of layer choose the colour row: 37 gives row 3, and a row outside 0 to
// 9 falls back to row 0. Below a tenth of max the fill takes the blink colour for two of every
// five frames. The division is whole, so a max under 10 never blinks for values from 0 up.
BarColours coloursOf(int8_t kind, int32_t value, int32_t max, int32_t layer) {
    if (isLayerKind(kind)) {
        const int32_t row = layer / 10;
        const auto& colours = Interface_Game::layerColours[row >= 0 && row <= 9 ? size_t(row) : 0];
        const bool blink = value < max / 10 && GameCanvas::canvasFrameCounter % 5 < 2;
        return {colours.background, blink ? colours.blink : colours.fill};
    }
    switch (kind) {
        case kMana:
        case -2: return {0x495756, 0x228ED4};
        case 3: return {0x0E3207, 0x39C91D};
        // Kinds 99 to 101 form a chain: the fill of each is the background of the next, and 99
        // starts from the default fill. A bar can thus step through them as if one layer lay under
        // another.
        case 99: return {0xD00020, 0x208B08};
        case 100: return {0x208B08, 0x2D12D1};
        case 101: return {0x2D12D1, 0x17C5D5};
        case kFramedBar: return {0x2CB0EE, 0x5ED7FF};
        default: return {0x532E20, 0xD00020};
    }
}

// Stripes of light running 2 px per painted bar and starting again.
void paintShine(mGraphics& g, int8_t kind, int32_t x, int32_t y, int32_t width, int32_t height, int32_t filled) {
    const bool hp = kind == kHitPoints;
    const auto& colours = hp ? Interface_Game::hpShineColours : Interface_Game::mpShineColours;
    // A reference, because the position has to outlive the call. It is shared by all bars of the
    // same sort, so two such bars painted in one frame move it by 4 px.
    int32_t& position = hp ? Interface_Game::hpShinePos : Interface_Game::mpShinePos;
    // The stripes are 2, 2, 2 and 1 px wide, 7 in all, and are left out when they would pass the
    // end of the filled part. The position still advances, so the light keeps its pace on a short
    // bar.
    if (filled >= position + 7) {
        for (int32_t i = 0; i < kShineStripes; ++i) {
            fill(g, colours[size_t(i)], x + position + 2 * i, y, i == kShineStripes - 1 ? 1 : 2, height);
        }
    }
    const int32_t old = position;
    position += 2;
    // Tested with the position before the advance. At width 56, starting from 0, the stripes are
    // last placed at 48, end at 55, and then begin again at 0.
    if (width < old + 10) position = 0;
}

// A row of the match pictures' bar art, mirrored to the right end when
// flipped.
void paintPictureRow(mGraphics& g, int32_t picture, int32_t sourceY, int32_t x, int32_t y, int32_t width,
                     int32_t height, int32_t length, bool flipped) {
    const Picture art = pieces::at(Interface_Game::pvpMatchImages, size_t(picture));
    if (flipped) {
        // The piece is cut from the left end of the art and set against the right edge: width 100
        // and length 30 start at x + 70, so a flipped bar shrinks towards the right.
        pieces::region(g, art, 0, sourceY, length, height, kMirrored, x + width - length, y, 0);
    } else {
        pieces::region(g, art, 0, sourceY, length, height, 0, x, y, 0);
    }
}

// The boss-bar text's width, measured again only when the text changes.
int32_t measuredWidth(const mFont& font, const std::string& text) {
    // One text is remembered, without its font, so the width is right only while callers pass the
    // same font. paintBarText, the one caller here, passes barFont().
    static std::string measured;
    static int32_t width = 0;
    if (text != measured) {
        measured = text;
        width = font.getWidthExactOf(text);
    }
    return width;
}

void paintBarText(mGraphics& g, int8_t kind, int32_t value, int32_t max, int32_t x, int32_t y, int32_t textDy,
                  int32_t height, int32_t width, int32_t textType) {
    int32_t tx = x + width / 2;
    // Centres a 9 px text line in the bar and lifts it by 1: with height 10 the text starts 1 px
    // above the bar, before textDy is added.
    const int32_t ty = y + textDy + (height - 9) / 2 - 1;
    const std::string both = Interface_Game::barValueText(value) + "/" + Interface_Game::barMaxText(max);
    mFont* font = Interface_Game::barFont();
    switch (textType) {
        case 0:
            if (font) font->setTypePaint(g, both, tx, ty, 2, 0);
            break;
        case 1:
            if (font) font->setTypePaint(g, MainItem::strGetPercent(value, 1), tx, ty, 2, 0);
            break;
        case 2:
            tx -= 10;
            if (kind == kBossBar && font) {
                // The box adds 2 px on each side of the text and must be painted first, or it
                // would cover the numbers. A text 40 wide gets a box of 44 starting at tx - 22.
                const int32_t boxWidth = measuredWidth(*font, both) + 4;
                fill(g, kBlack, tx - boxWidth / 2, ty, boxWidth, 11);
            }
            AvMain::Font3dSmall(g, both, tx, ty, 2, 0);
            break;
        case 3: AvMain::Font3dSmall(g, both, tx, ty, 2, 0); break;
        case 4:
            if (font) font->setTypePaint(g, Interface_Game::barValueText(value), tx, ty, 2, 0);
            break;
        default: break;
    }
}

std::string twoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "12,3" + unit: whole units and the first decimal.
std::string withDecimal(int64_t n, int64_t unit, const char* suffix) {
    // Digits are cut off, not rounded: 1999999 with a unit of 1000000 gives "1,9". The unit must
    // be at least 10, because unit / 10 is a divisor.
    return std::to_string(n / unit) + "," + std::to_string(n % unit / (unit / 10)) + suffix;
}
}  // namespace

// A positive value always shows at least 1 px, so 1 of 1000 in width 56 is not mistaken for empty,
// and a value above max stops at the full width. Zero or negative input gives 0, which also avoids
// dividing by zero. The product is taken in 64 bits because width times value can exceed 32.
int32_t Interface_Game::fillWidth(int64_t value, int64_t max, int32_t width) {
    if (max <= 0 || value <= 0 || width <= 0) return 0;
    return int32_t(std::clamp<int64_t>(int64_t(width) * value / max, 1, width));
}

// Paints from back to front: frame, background, trail, fill, shine, text. Picture kinds take fill
// and trail from the match pictures and skip the plain background. Text is painted even when
// nothing is filled.
void Interface_Game::PaintHPMP(mGraphics& g, int8_t kind, int32_t value, int32_t max, int32_t x, int32_t y,
                               int32_t textDy, int32_t height, int32_t width, int32_t textType, bool flipped,
                               int32_t trail, bool shine, int32_t layer) {
    // With text type 1 the value counts in tenths of the unit of max: 455 fills as 45. The text
    // still gets the undivided value.
    const int32_t v = textType == 1 ? value / 10 : value;
    const bool picture = isPictureKind(kind);
    if (kind < 0) flipped = false;
    const BarColours colours = coloursOf(kind, v, max, layer);
    if (kind == kFramedBar) fill(g, 0x0055DA, x - 1, y - 1, width + 2, height + 2);
    if (!picture) fill(g, colours.background, x, y, width, height);
    const int32_t filled = fillWidth(v, max, width);
    if (filled > 0) {
        // The trail goes under the fill, so only the part by which it is longer can be seen. At
        // value 0 it is not painted at all, and kind 97 has none.
        if (trail > 0) {
            const int32_t shown = fillWidth(trail, max, width);
            if (kind == kPictureHp || kind == kPictureHpTop) {
                paintPictureRow(g, 1, 2 * height, x, y, width, height, shown, flipped);
            } else if (!picture) {
                fill(g, kBlack, flipped ? x + width - shown : x, y, shown, height);
            }
        }
        if (picture) {
            const int32_t art = kind == kPictureMp ? 2 : 1;
            // Rows in the art are as tall as the bar. In picture 1, row 0 serves kind 98, row 1
            // kind 96 and row 2 the trail; with height 12 these start at 0, 12 and 24.
            const int32_t sourceY = kind == kPictureHp ? height : 0;
            paintPictureRow(g, art, sourceY, x, y, width, height, filled, flipped);
        } else {
            const int32_t fillX = flipped ? x + width - filled : x;
            fill(g, colours.fill, fillX, y, filled, height);
            if (kind == kLitBossBar) fill(g, kBossLine, fillX, y, filled, 1);
            if (shine && v > kShineStart) paintShine(g, kind, x, y, width, height, filled);
        }
    }
    paintBarText(g, kind, value, max, x, y, textDy, height, width, textType);
}

// Up to 99999 the number is written in full; 100000 becomes "100k" and 1500000 becomes "1,5M".
std::string Interface_Game::barMaxText(int32_t max) {
    if (max >= 1000000000) return withDecimal(max, 1000000000, "B");
    if (max > 1000000) return withDecimal(max, 1000000, "M");
    if (max >= 100000) return std::to_string(max / 1000) + "k";
    return std::to_string(max);
}

// Has no step for millions, so 2500000 reads "2500k" here while barMaxText gives "2,5M" for the
// same number.
std::string Interface_Game::barValueText(int32_t value) {
    if (value > 99999) return std::to_string(value / 1000) + "k";
    return std::to_string(value);
}

std::string Interface_Game::ConvertNumToStr(int64_t n) {
    if (n > 999999999) return withDecimal(n, 1000000000, "B");
    if (n >= 1000000) {
        // The two decimals are taken one digit at a time, which keeps a zero in the first place:
        // 1234567 gives "1,23M" and 1050000 gives "1,05M".
        return std::to_string(n / 1000000) + "," + std::to_string(n % 1000000 / 100000) +
               std::to_string(n % 100000 / 10000) + "M";
    }
    if (n >= 1000) return std::to_string(n / 1000) + "k";
    return std::to_string(n);
}

// Hours are not split into days: 3725 gives "01:02:05" and 90000 gives "25:00:00". Negative time
// reads as zero.
std::string Interface_Game::ConvertTimeToStr(int32_t seconds) {
    if (seconds < 0) return "00:00:00";
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds / 60 - 60 * hours;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

void Interface_Game::paintHP_Thong_Thao(mGraphics& g, int32_t x, int32_t y, int32_t width, int32_t value,
                                        int32_t max, bool highlighted) {
    if (!masteryTiles) masteryTiles = hudpaint::loadOnce("/interface/thong_thao_2.png");
    fill(g, highlighted ? 0xFFFAD9 : 0xB09479, x - 1, y, width + 2, kMasteryHeight);
    // The tile picture holds pairs of frames, empty then filled; highlighting moves from frames 0
    // and 1 to frames 2 and 3.
    const int32_t base = highlighted ? 2 : 0;
    const auto tile = [&](int32_t i, int32_t frame, int32_t last, int32_t lastWidth) {
        const int32_t w = i < last ? kMasteryTile : lastWidth;
        pieces::region(g, masteryTiles, 0, kMasteryHeight * frame, w, kMasteryHeight, 0, x + kMasteryTile * i, y, 0);
    };
    // Subtracting 1 before dividing keeps the last tile between 1 and 10 px: width 56 gives five
    // full tiles and one of 6, and width 50 gives five full ones with no empty tile after them.
    const int32_t empty = (width - 1) / kMasteryTile;
    for (int32_t i = 0; i <= empty; ++i) tile(i, base, empty, (width - 1) % kMasteryTile + 1);
    // Unlike fillWidth this has no 1 px minimum, so a very small share shows no filled tile.
    const int64_t filled = max > 0 ? std::min<int64_t>(int64_t(width) * value / max, width) : 0;
    if (filled > 0) {
        const int32_t last = int32_t(filled - 1) / kMasteryTile;
        for (int32_t i = 0; i <= last; ++i) tile(i, base + 1, last, int32_t(filled - 1) % kMasteryTile + 1);
    }
    if (mFont* font = barFont()) {
        font->setTypePaint(g, std::to_string(value) + "/" + std::to_string(max), x + width / 2, y, 2, 0);
    }
}

void Interface_Game::PaintLoadData(mGraphics& g, int32_t value, int32_t max, int32_t x, int32_t y, int32_t w,
                                   int32_t h, int32_t textDy) {
    // The wide and the tall rectangle overlap in a cross and leave the corners bare, which makes
    // the frame look rounded. The darker pair repeats this inside, and the trough comes last at x
    // - 3, y + 15.
    fill(g, 0x4C5355, x - 5, y + 16, w + 4, h - 2);
    fill(g, 0x4C5355, x - 2, y + 13, w - 2, h + 4);
    fill(g, 0x292D2E, x - 4, y + 15, w + 2, h);
    fill(g, 0x292D2E, x - 3, y + 14, w, 1);
    fill(g, 0x292D2E, x - 3, y + h + 15, w, 1);
    fill(g, 0x2E3233, x - 3, y + 15, w, h);
    const int32_t filled = fillWidth(value, max, w);
    if (filled > 0) fill(g, 0x9DC540, x - 3, y + 15, filled, h);
    // The corners of the 12-px bar the loading screen asks for.
    for (const int32_t cornerX : {x - 3, x + w - 4}) {
        // Painted after the fill so that its corners are cut as well. With h = 12, y + h + 3 is y
        // + 15, the first row of the bar, and y + h + 14 is its last; another height would
        // misplace the upper pair.
        fill(g, 0x292D2E, cornerX, y + h + 3, 1, 1);
        fill(g, 0x292D2E, cornerX, y + h + 14, 1, 1);
    }
    if (mFont* font = barFont()) {
        font->setTypePaint(g, std::to_string(value) + "/" + std::to_string(max), x + w / 2 - 3, y + textDy, 2, 0);
    }
}
