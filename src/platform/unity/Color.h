#pragma once
#include <cstdint>

namespace UnityEngine {

// Four floats in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // 0xAARRGGBB: each component × 255, truncated toward zero, low 8 bits.
    uint32_t toArgb() const;
    // Each byte / 255.
    static Color fromArgb(uint32_t argb);

    bool operator==(const Color&) const = default;
};

}  // namespace UnityEngine
