#include "platform/unity/Color.h"

#include <cmath>

namespace UnityEngine {

namespace {
uint32_t channelByte(float component) {
    const double scaled = component * 255.0f;  // single precision, as the game computes it
    // Outside the int range (or not a number) the conversion would be
    // undefined; such colours come out as 0.
    if (!std::isfinite(scaled) || scaled <= -2147483648.0 || scaled >= 2147483648.0) return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFF;
}
}  // namespace

uint32_t Color::toArgb() const {
    return (channelByte(a) << 24) | (channelByte(r) << 16) | (channelByte(g) << 8) | channelByte(b);
}

Color Color::fromArgb(uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            (argb >> 24) / 255.0f};
}

}  // namespace UnityEngine
