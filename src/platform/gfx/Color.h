#pragma once
#include <cstdint>

namespace gfx {

// Colours are 0xAARRGGBB. Bitmaps store them premultiplied (each colour
// channel already multiplied by alpha / 255), the way Cairo composites them;
// everything the game hands in or reads back is straight (unpremultiplied).

constexpr uint32_t alphaOf(uint32_t argb) { return argb >> 24; }
constexpr uint32_t redOf(uint32_t argb) { return (argb >> 16) & 0xFF; }
constexpr uint32_t greenOf(uint32_t argb) { return (argb >> 8) & 0xFF; }
constexpr uint32_t blueOf(uint32_t argb) { return argb & 0xFF; }
constexpr uint32_t packArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// x * y / 255, rounded to nearest, for bytes.
constexpr uint32_t mulDiv255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

constexpr uint32_t premultiply(uint32_t argb) {
    const uint32_t a = alphaOf(argb);
    if (a == 255) return argb;
    return packArgb(a, mulDiv255(redOf(argb), a), mulDiv255(greenOf(argb), a),
                    mulDiv255(blueOf(argb), a));
}

constexpr uint32_t unpremultiply(uint32_t premultiplied) {
    const uint32_t a = alphaOf(premultiplied);
    if (a == 255) return premultiplied;
    if (a == 0) return 0;
    auto channel = [a](uint32_t c) {
        const uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return packArgb(a, channel(redOf(premultiplied)), channel(greenOf(premultiplied)),
                    channel(blueOf(premultiplied)));
}

}  // namespace gfx
