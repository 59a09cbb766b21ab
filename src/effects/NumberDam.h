#pragma once
#include <cstdint>
#include <memory>

class FrameImage;
class mGraphics;

// The digit fonts of floating numbers and bounty amounts. Each style has
// its sheets (digit grids of 12 frames: 0-9, the thousands separator, the
// minus sign; a few pictures drawn beside or instead of the digits); a
// style's sheets are loaded the first time it is drawn, and that call draws
// nothing. Values are 64-bit so that large amounts never wrap.
class NumberDam {
public:
    static constexpr int32_t kSeparatorFrame = 10;
    static constexpr int32_t kMinusFrame = 11;

    static inline std::shared_ptr<FrameImage> fraNum13, fraNum14, fraNum15, fraNum16, fraTail16, fraText17,
        fraNumWanted, fraNum19, fraNum20, fraNum21, fraNum22, fraNum23, fraTail25;

    // The digit grid of a style; none for a style without digits (17 too).
    static std::shared_ptr<FrameImage> getFraNum(int32_t style);
    // (Re)makes every sheet of a style; nothing for a style without sheets.
    static void loadImg(int32_t style);
    // The decimal digits of a value: 1 for any negative one, 11 at most.
    static int32_t checkLenght(int64_t value);

    // The value centred on (x, y), a minus sign before a negative one.
    static void paintSmall(mGraphics& g, int64_t value, int32_t x, int32_t y, int32_t style);
    // Style 17's one picture centred on (x, y); the value is not drawn.
    static void paintStringBig(mGraphics& g, int64_t value, int32_t x, int32_t y, int32_t style);
    // A bounty: the amount times 100, and the poster's amount as it is,
    // with a separator after every third digit from the right.
    static void paintSmallWanted(mGraphics& g, int64_t value, int32_t x, int32_t y);
    static void paintSmallWantedPoster(mGraphics& g, int64_t value, int32_t x, int32_t y);

private:
    static void paintWanted(mGraphics& g, uint64_t value, int32_t x, int32_t y);
};
