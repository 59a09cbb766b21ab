#pragma once
#include <cstdint>
#include <memory>

#include "platform/mImage.h"
#include "ui/PaintPieces.h"

// Frame strips of the offline scenes: frames of one size stacked
// vertically. A missing picture (a 1 × 1 placeholder) or one not yet loaded
// holds no frame and draws nothing; no frame number is ever taken modulo 0.
namespace offlinestrip {

// a mod m in 0 .. m - 1, also for a negative a (m > 0).
inline int32_t floorMod(int32_t a, int32_t m) {
    const int32_t r = a % m;
    return r < 0 ? r + m : r;
}

inline int32_t frames(const std::shared_ptr<mImage>& strip, int32_t frameHeight) {
    if (!pieces::usable(strip) || frameHeight <= 0) return 0;
    return pieces::height(strip) / frameHeight;
}

// value mod the strip's frame count; -1 (nothing drawn) without frames.
inline int32_t cycle(const std::shared_ptr<mImage>& strip, int32_t frameHeight, int32_t value) {
    const int32_t n = frames(strip, frameHeight);
    return n < 1 ? -1 : floorMod(value, n);
}

inline void draw(mGraphics& g, const std::shared_ptr<mImage>& strip, int32_t frameWidth, int32_t frameHeight,
                 int32_t frame, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (frame < 0) return;
    pieces::region(g, strip, 0, frame * frameHeight, frameWidth, frameHeight, transform, x, y, anchor);
}

}  // namespace offlinestrip
