/*
 * Sets up, moves and draws numbers and short texts that float up from a point. Two tables carry
 * the variations: one gives a text kind its font, rising speed and life, the other gives a style
 * its drawing function and one parameter. A createEffNum overload has to run first, because update
 * works with the life and speeds set there and paint picks its table row by the style stored
 * there. update takes the shared effect step, then advances a count-up, brakes the digit styles
 * and finally applies the drift. Number set-ups share one counter, which makes neighbours fly
 * apart.
 */
#include "effects/EffectNum.h"

#include <algorithm>
#include <iterator>

#include "effects/NumberDam.h"
#include "platform/CRes.h"
#include "messages/FrameImage.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"

namespace {
constexpr int32_t kCountFrom = 1000000;
constexpr int64_t kCountStart = 500000;
constexpr int64_t kLargestStep = 300000;
constexpr int32_t kCountSteps = 10;
constexpr int32_t kCountExtraLife = 20;
constexpr int32_t kHoldBeforeDrift = 6;
constexpr int32_t kFallSpeed = 3;
constexpr int32_t kSmallAuxStyle = 19;
constexpr int32_t kCountedStyle = 23;
constexpr int32_t kAlignCentre = 2;

bool countsUp(int32_t style) { return style == 16 || style == 25; }

// Digit numbers slow down, stand, and (all but style 16) drop at the end.
bool slows(int32_t style) {
    constexpr int32_t kSlowing[] = {13, 14, 15, 16, 17, 20, 21, 22, 25};
    return std::find(std::begin(kSlowing), std::end(kSlowing), style) != std::end(kSlowing);
}

mFont* defaultFont(int32_t) { return mFont::fontWhite.get(); }

// The text kinds: font, rising speed and life (from .. below to).
struct TextKind {
    int32_t kind;
    // A function instead of a font pointer: the font is looked up at paint time, so this static
    // table does not depend on the fonts existing when it is built.
    mFont* (*font)(int32_t kind);
    int32_t vy;
    int32_t lifeFrom;
    int32_t lifeTo;
};

const TextKind kTextKinds[] = {
    {1, [](int32_t) { return mFont::fontYellow.get(); }, -2, 16, 16},
    {5, [](int32_t) { return mFont::smallWhite.get(); }, -2, 20, 20},
    {8, [](int32_t) { return AvMain::setTextColor(8); }, -2, 20, 20},
    {10, defaultFont, -1, 25, 35},
    {24, [](int32_t) { return mFont::fontPurple.get(); }, -2, 16, 16},
};
const TextKind kNamedColourKind{-1, [](int32_t kind) { return AvMain::setTextColorName(-kind); }, -2, 20, 20};
const TextKind kOtherKind{0, defaultFont, -2, 20, 20};

// Negative kinds carry a colour name: -3 reaches setTextColorName as 3. A kind without a row falls
// back to the white font, so the result is always a valid row.
const TextKind& textKindOf(int32_t kind) {
    if (kind < 0) return kNamedColourKind;
    const auto found =
        std::find_if(std::begin(kTextKinds), std::end(kTextKinds), [&](const TextKind& k) { return k.kind == kind; });
    return found == std::end(kTextKinds) ? kOtherKind : *found;
}

void inFont(mGraphics& g, mFont* font, const std::string& text, int32_t x, int32_t y) {
    if (font) font->setTypePaint(g, text, x, y, kAlignCentre, 0);
}

// One drawing by style: the number or text at (x, y), `param` its colour
// or the drop of the small second number (0: none).
struct Drawing {
    int32_t style;
    void (*paint)(mGraphics& g, const EffectNum& e, int32_t x, int32_t param);
    int32_t param;
};

// Draws nothing unless the style has a drop and the second number is above 0. With a drop of 12, a
// value at (100, 50) gets its second number at (112, 62).
void paintAux(mGraphics& g, const EffectNum& e, int32_t x, int32_t drop) {
    constexpr int32_t kAuxShift = 12;
    if (drop > 0 && e.auxValue > 0) NumberDam::paintSmall(g, e.auxValue, x + kAuxShift, e.y + drop, kSmallAuxStyle);
}

void digits(mGraphics& g, const EffectNum& e, int32_t x, int32_t drop) {
    NumberDam::paintSmall(g, e.value, x, e.y, e.style);
    paintAux(g, e, x, drop);
}

// Draws the running amount, and switches to the counted style once it has arrived. An amount too
// small to count up keeps its own style, since countedUp() stays false for it.
void counted(mGraphics& g, const EffectNum& e, int32_t x, int32_t drop) {
    NumberDam::paintSmall(g, e.shownValue, x, e.y, e.countedUp() ? kCountedStyle : e.style);
    paintAux(g, e, x, drop);
}

void big(mGraphics& g, const EffectNum& e, int32_t x, int32_t drop) {
    NumberDam::paintStringBig(g, e.value, x, e.y, e.style);
    paintAux(g, e, x, drop);
}

// The black copy goes first, one pixel right and down, so that the coloured text covers it. The
// font check matters because the number form leaves `font` null.
void shadowed(mGraphics& g, const EffectNum& e, int32_t x, int32_t) {
    inFont(g, mFont::fontBlack.get(), e.text, x + 1, e.y + 1);
    inFont(g, e.font ? e.font(e.style) : nullptr, e.text, x, e.y);
}

void white3d(mGraphics& g, const EffectNum& e, int32_t x, int32_t) {
    AvMain::Font3dWhite(g, e.text, x, e.y, kAlignCentre);
}

void colour3d(mGraphics& g, const EffectNum& e, int32_t x, int32_t colour) {
    AvMain::Font3dColor(g, e.text, x, e.y, kAlignCentre, colour);
}

void bordered(mGraphics& g, const EffectNum& e, int32_t x, int32_t colour) {
    constexpr int32_t kBorder = 7;
    AvMain::FontBorderColor(g, e.text, x, e.y, kAlignCentre, colour, kBorder);
}

void red(mGraphics& g, const EffectNum& e, int32_t x, int32_t) { inFont(g, mFont::fontRed.get(), e.text, x, e.y); }

void yellow(mGraphics& g, const EffectNum& e, int32_t x, int32_t) {
    inFont(g, mFont::fontYellow.get(), e.text, x, e.y);
}

void ownFont(mGraphics& g, const EffectNum& e, int32_t x, int32_t) {
    inFont(g, e.font ? e.font(e.style) : nullptr, e.text, x, e.y);
}

const Drawing kDrawings[] = {
    {1, shadowed, 0},  {24, shadowed, 0}, {2, white3d, 0},  {3, bordered, 1}, {4, bordered, 4},
    {5, colour3d, 1},  {6, red, 0},       {7, colour3d, 5}, {9, colour3d, 6}, {10, yellow, 0},
    {13, digits, 12},  {14, digits, 12},  {15, digits, 12}, {20, digits, 12}, {16, counted, 16},
    {17, big, 14},     {21, digits, 0},   {22, digits, 0},  {25, digits, 0},
};
const Drawing kOwnFont{0, ownFont, 0};

// A style without a row draws the text in the font of its kind; text kind 8 and the negative kinds
// take this way.
const Drawing& drawingOf(int32_t style) {
    const auto found =
        std::find_if(std::begin(kDrawings), std::end(kDrawings), [&](const Drawing& d) { return d.style == style; });
    return found == std::end(kDrawings) ? kOwnFont : *found;
}
}  // namespace

void EffectNum::createEffNum(int32_t number, int32_t second, int32_t startX, int32_t startY, int32_t numberStyle) {
    numberCount += 1;
    x = startX;
    y = startY;
    style = numberStyle;
    value = number;
    auxValue = second;
    age = 0;
    vy = -CRes::random(7, 9);
    timeLive = CRes::random(26, 30);
    const int32_t inNine = numberCount % 9;
    // Each third number rises straight and the others lean 3 pixels left or right. Number 7: 7 % 9
    // = 7 is no multiple of 3 and 7 % 5 % 2 = 0, so vx is -3; its slowStart is 7 / 3 + 6 = 8.
    // Number 9 gets vx 0 and slowStart 6.
    vx = inNine % 3 == 0 ? 0 : numberCount % 5 % 2 == 1 ? 3 : -3;
    slowStart = inNine / 3 + 6;
    if (!countsUp(style)) return;
    shownValue = value;
    slowStart = 8;
    // Smaller amounts of these styles leave with the full value already in shownValue, the normal
    // life and the fixed slowStart of 8.
    if (value < kCountFrom) return;
    countingUp = true;
    shownValue = kCountStart;
    // A tenth of the way, capped: 1,000,000 gives a step of 50,000, and from 3,500,000 on the step
    // stays at 300,000. The subtraction is done in 64 bits because kCountStart is.
    countStep = std::min((value - kCountStart) / kCountSteps, kLargestStep);
    layer = 1;
    timeLive += kCountExtraLife;
}

std::shared_ptr<EffectNum> EffectNum::textWithIcon(const std::string& effectText, int32_t startX, int32_t startY,
                                                   int32_t kind, std::shared_ptr<FrameImage> strip,
                                                   int32_t frameValue) {
    auto number = std::make_shared<EffectNum>();
    if (strip) {
        number->frameImage = std::move(strip);
        number->frame = frameValue;
    }
    // The text set-up does not touch the icon fields, so they may be filled before it. Without a
    // strip the result is a plain text.
    number->createEffNum(effectText, startX, startY, kind);
    return number;
}

void EffectNum::createEffNum(const std::string& effectText, int32_t startX, int32_t startY, int32_t kind) {
    const TextKind& row = textKindOf(kind);
    text = effectText;
    x = startX;
    y = startY;
    style = kind;
    font = row.font;
    vx = 0;
    vy = row.vy;
    timeLive = CRes::random(row.lifeFrom, row.lifeTo);
}

void EffectNum::update() {
    MainEffect::update();
    if (tick >= timeLive) wantDestroy = true;
    if (countingUp) countUp();
    age += 1;
    if (slows(style)) slowDown();
    // Has to follow slowDown, which would turn a speed of -1 back to 0 or, for style 25 near its
    // end, to the falling speed. Set again on each update, the drift wins over both.
    if (holdTicks >= kHoldBeforeDrift) vy = -1;
}

// holdTicks starts with the update after the one that reached the value, so the finished amount
// stands for a moment before it drifts.
void EffectNum::countUp() {
    if (shownValue >= value) {
        holdTicks += 1;
    } else {
        // The random hundreds make the lower digits change too; the overshoot they can cause is
        // cut back to the value below.
        shownValue += countStep + 100 * CRes::random(10);
    }
    shownValue = std::min<int64_t>(shownValue, value);
}

void EffectNum::slowDown() {
    constexpr int32_t kNoFallStyle = 16;
    constexpr int32_t kFallUpdates = 6;
    // The fall takes over for the last updates of the life: with timeLive 28 it starts at tick 23.
    if (style != kNoFallStyle && tick > timeLive - kFallUpdates) {
        vy = kFallSpeed;
        return;
    }
    if (age < slowStart || vy >= 0) return;
    // Halves the speed but takes off at least 2, so that it reaches 0 instead of creeping: -8
    // becomes -4, -2, then 0. The sideways motion stops at the same moment.
    vy += std::max(2, -vy / 2);
    if (vy >= 0) vy = vx = 0;
}

void EffectNum::paint(mGraphics& g) {
    int32_t shift = 0;
    if (frameImage) {
        const mFont* measure = mFont::fontWhite.get();
        const int32_t w = measure ? measure->getWidthExactOf(text) : 0;
        // The icon is centred on the left edge of the centred text, and the text then moves right
        // by half a frame so that they do not overlap. With x 100, a text 40 wide and a frame 16
        // wide, the icon spans 72 to 88 and the text 88 to 128. The width is measured in the white
        // font, whatever font the style draws with.
        frameImage->drawFrame(frame, float(x - w / 2), float(y + 5), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        shift = frameImage->frameWidth / 2;
    }
    const Drawing& drawing = drawingOf(style);
    drawing.paint(g, *this, x + shift, drawing.param);
}
