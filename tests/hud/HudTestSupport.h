#pragma once
#include <cstdint>

namespace hudtest {

// A fill colour as drawn: every channel becomes floor(c * 255 / 256).
inline uint32_t shade(uint32_t rgb) {
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) out |= (((rgb >> shift) & 0xFF) * 255 / 256) << shift;
    return out;
}

}  // namespace hudtest
