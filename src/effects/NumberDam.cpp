/*
 * Draws numbers from font sheets chosen by a style row. A row names the digit slot, the sheets to
 * load and the spacing; the slots are shared static pointers, so styles that name the same slot
 * share a sheet. A paint call that finds its digit slot empty loads the style and returns, so the
 * digits appear from the next call on. Digits are taken off the low end of the value and placed
 * from right to left around the given point.
 */
#include "effects/NumberDam.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

namespace {
using Slot = std::shared_ptr<FrameImage>;

enum class Layout { kGrid, kStrip, kPackaged };

constexpr int32_t kGridRows = 5;
constexpr int32_t kCentred = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kMostDigits = 11;
constexpr const char* kWantedPicture = "/interface/numwanted.png";

// One font sheet: its slot, its picture (an effect image id, or the
// packaged bounty digits) and its frame size.
struct Sheet {
    Slot* slot;
    int32_t picture;
    int32_t frameW;
    int32_t frameH;
    Layout layout;
};

// A sheet holds the address of its slot, not a picture, so these rows load nothing until makeSheet
// runs.
const Sheet kNum13{&NumberDam::fraNum13, 237, 12, 12, Layout::kGrid};
const Sheet kNum14{&NumberDam::fraNum14, 235, 12, 12, Layout::kGrid};
const Sheet kNum15{&NumberDam::fraNum15, 236, 12, 12, Layout::kGrid};
const Sheet kNum16{&NumberDam::fraNum16, 231, 16, 16, Layout::kGrid};
const Sheet kTail16{&NumberDam::fraTail16, 233, 32, 14, Layout::kStrip};
const Sheet kText17{&NumberDam::fraText17, 232, 47, 14, Layout::kStrip};
const Sheet kWanted{&NumberDam::fraNumWanted, 0, 7, 11, Layout::kPackaged};
const Sheet kNum19{&NumberDam::fraNum19, 234, 12, 12, Layout::kGrid};
const Sheet kNum20{&NumberDam::fraNum20, 228, 12, 12, Layout::kGrid};
const Sheet kNum21{&NumberDam::fraNum21, 230, 12, 12, Layout::kGrid};
const Sheet kNum22{&NumberDam::fraNum22, 229, 12, 12, Layout::kGrid};
const Sheet kNum23{&NumberDam::fraNum23, 390, 22, 22, Layout::kGrid};
const Sheet kTail25{&NumberDam::fraTail25, 399, 61, 16, Layout::kStrip};

// The animated picture left of a style's digits.
struct Tail {
    Slot* slot;
    int32_t frameDivisor;
    int32_t dx;
};

// A style: its digit grid, the sheets it loads, where the digits start and
// how far apart they stand, the extra gap after every third digit, its tail.
struct Style {
    int32_t style;
    Slot* digits;
    std::vector<const Sheet*> loads;
    int32_t start;
    int32_t advance;
    int32_t groupGap;
    const Tail* tail;
};

const Tail kBadge16{&NumberDam::fraTail16, 3, -10};
const Tail kBadge25{&NumberDam::fraTail25, 4, -28};

// Styles 20 and 25 both draw from fraNum20, and 16 and 23 load the same three sheets, so loading
// one style can fill or replace the slots of another.
const Style kStyles[] = {
    {13, &NumberDam::fraNum13, {&kNum13}, 0, 8, 0, nullptr},
    {14, &NumberDam::fraNum14, {&kNum14}, 0, 8, 0, nullptr},
    {15, &NumberDam::fraNum15, {&kNum15}, 0, 8, 0, nullptr},
    {16, &NumberDam::fraNum16, {&kNum23, &kNum16, &kTail16}, 16, 12, 0, &kBadge16},
    {17, nullptr, {&kText17}, 0, 8, 0, nullptr},
    {18, &NumberDam::fraNumWanted, {&kWanted}, 0, 8, 0, nullptr},
    {19, &NumberDam::fraNum19, {&kNum19}, 0, 8, 0, nullptr},
    {20, &NumberDam::fraNum20, {&kNum20}, 0, 8, 0, nullptr},
    {21, &NumberDam::fraNum21, {&kNum21}, 0, 8, 0, nullptr},
    {22, &NumberDam::fraNum22, {&kNum22}, 0, 8, 0, nullptr},
    {23, &NumberDam::fraNum23, {&kNum23, &kNum16, &kTail16}, 0, 15, 2, nullptr},
    {25, &NumberDam::fraNum20, {&kNum20, &kTail25}, 16, 12, 0, &kBadge25},
};

const Style* styleOf(int32_t style) {
    const auto found =
        std::find_if(std::begin(kStyles), std::end(kStyles), [&](const Style& s) { return s.style == style; });
    return found == std::end(kStyles) ? nullptr : &*found;
}

Slot makeSheet(const Sheet& sheet) {
    switch (sheet.layout) {
        case Layout::kGrid: {
            auto grid = std::make_shared<FrameImage>();
            grid->columnOffset = -1;
            grid->createFrameImgNew(sheet.picture, sheet.frameW, sheet.frameH, kGridRows);
            return grid;
        }
        case Layout::kStrip:
            return std::make_shared<FrameImage>(sheet.picture, sheet.frameW, sheet.frameH);
        case Layout::kPackaged:
            return std::make_shared<FrameImage>(mImage::createImage(kWantedPicture), sheet.frameW, sheet.frameH,
                                                kGridRows);
    }
    return nullptr;
}

int32_t digitCount(uint64_t value) {
    // Starts at 1 so that the value 0 still gets a digit.
    int32_t n = 1;
    while (value >= 10) {
        value /= 10;
        n += 1;
    }
    return n;
}

// Subtracts as unsigned, because negating the lowest int64_t would overflow; here it gives 2 to
// the power 63.
uint64_t magnitude(int64_t value) { return value < 0 ? 0 - static_cast<uint64_t>(value) : uint64_t(value); }

void drawDigit(FrameImage& font, int32_t frame, int32_t x, int32_t y, mGraphics& g) {
    font.drawFrameNew(frame, float(x), float(y), 0, kCentred, g);
}

void paintTail(mGraphics& g, const Tail& tail, int32_t x, int32_t y) {
    const Slot& sheet = *tail.slot;
    if (!sheet) return;
    const int32_t count = std::max(sheet->frameCount, 1);
    // A divisor of 3 holds each picture for three counts. The count is at least 1 because a
    // remainder by 0 is undefined.
    const int32_t frame = (GameCanvas::canvasFrameCounter / tail.frameDivisor) % count;
    sheet->drawFrame(frame, float(x + tail.dx), float(y), 0, kCentred, g);
}
}  // namespace

std::shared_ptr<FrameImage> NumberDam::getFraNum(int32_t style) {
    const Style* row = styleOf(style);
    // A style whose sheet is not loaded yet gives null too, and this call does not load it.
    return row && row->digits ? *row->digits : nullptr;
}

void NumberDam::loadImg(int32_t style) {
    const Style* row = styleOf(style);
    if (!row) return;
    // Filled slots are overwritten as well; a caller holding a copy of the old pointer keeps the
    // old sheet alive.
    for (const Sheet* sheet : row->loads) *sheet->slot = makeSheet(*sheet);
}

int32_t NumberDam::checkLenght(int64_t value) {
    if (value < 0) return 1;
    return std::min(digitCount(uint64_t(value)), kMostDigits);
}

void NumberDam::paintSmall(mGraphics& g, int64_t value, int32_t x, int32_t y, int32_t style) {
    const Style* row = styleOf(style);
    if (!row || !row->digits) return;
    const Slot font = *row->digits;
    if (!font) return loadImg(style);
    const bool negative = value < 0;
    uint64_t v = magnitude(value);
    const int32_t n = digitCount(v);
    // This is the offset of the rightmost digit. Style 13 with 123 gives 0 + 4 * 2 = 8, so the 3
    // stands at x + 8, the 2 at x and the 1 at x - 8. A negative value moves all digits 5 to the
    // right to make room for the sign.
    int32_t offset = row->start + (row->advance / 2) * (n - 1) + (negative ? 5 : 0);
    for (int32_t i = 0; i < n; ++i) {
        drawDigit(*font, int32_t(v % 10), x + offset, y, g);
        offset -= row->advance;
        if (i % 3 == 2) offset -= row->groupGap;
        v /= 10;
    }
    // After the loop, offset lies one advance left of the leading digit (plus any group gap),
    // where sign and tail are placed.
    if (negative) drawDigit(*font, kMinusFrame, x + offset - 2, y, g);
    if (!row->tail) return;
    // Style 20 may have loaded the shared digits while style 25's tail is still empty: the digits
    // are drawn now, the tail from the next call.
    if (!*row->tail->slot) return loadImg(style);
    paintTail(g, *row->tail, x + offset, y);
}

void NumberDam::paintStringBig(mGraphics& g, int64_t, int32_t x, int32_t y, int32_t style) {
    constexpr int32_t kBigStyle = 17;
    if (style != kBigStyle) return;
    if (!fraText17) return loadImg(kBigStyle);
    fraText17->drawFrame(0, float(x), float(y), 0, kCentred, g);
}

void NumberDam::paintSmallWanted(mGraphics& g, int64_t value, int32_t x, int32_t y) {
    constexpr int64_t kHundred = 100;
    // Capped at the largest value divided by 100, so that the multiplication below stays in range;
    // a negative amount becomes 0.
    const uint64_t amount = magnitude(std::clamp<int64_t>(value, 0, std::numeric_limits<int64_t>::max() / kHundred));
    paintWanted(g, amount * kHundred, x, y);
}

void NumberDam::paintSmallWantedPoster(mGraphics& g, int64_t value, int32_t x, int32_t y) {
    paintWanted(g, magnitude(std::max<int64_t>(value, 0)), x, y);
}

void NumberDam::paintWanted(mGraphics& g, uint64_t v, int32_t x, int32_t y) {
    constexpr int32_t kWantedStyle = 18;
    constexpr int32_t kAdvance = 8;
    constexpr int32_t kSeparator = 3;
    if (!fraNumWanted) return loadImg(kWantedStyle);
    const int32_t n = digitCount(v);
    const int32_t last = n - 1;
    // Half the digits' width plus the full width of the separators. For 1000 this is 3 + 16 - 4 =
    // 15: the zeros stand at 15, 7 and -1, the separator at -4 and the 1 at -12.
    int32_t offset = (last / 3) * kSeparator + (kAdvance / 2) * n - kAdvance / 2;
    for (int32_t i = 0; i < n; ++i) {
        drawDigit(*fraNumWanted, int32_t(v % 10), x + offset, y, g);
        // The test against last keeps a separator from standing before the first digit of a number
        // such as 100.
        if (i % 3 == 2 && i < last) {
            drawDigit(*fraNumWanted, kSeparatorFrame, x + offset - kSeparator, y, g);
            offset -= kSeparator;
        }
        offset -= kAdvance;
        v /= 10;
    }
}
