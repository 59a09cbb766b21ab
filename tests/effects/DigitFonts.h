#pragma once
// Digit fonts for drawing tests: grids of 5 rows whose frame n is painted
// in stripColour(n + shift), put where NumberDam fetches them.
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/NumberDam.h"

namespace effecttest {

// Three columns of five frames, frame n (column n / 5, row n % 5) in
// stripColour(n + shift).
inline std::shared_ptr<mImage> digitGrid(int32_t w, int32_t h, int32_t shift = 0) {
    constexpr int32_t kColumns = 3;
    constexpr int32_t kRows = 5;
    std::vector<uint32_t> pixels;
    for (int32_t py = 0; py < h * kRows; ++py) {
        for (int32_t px = 0; px < w * kColumns; ++px) pixels.push_back(stripColour((px / w) * kRows + py / h + shift));
    }
    return DrawingTest::picture(w * kColumns, h * kRows, pixels);
}

inline void putDigitGrid(int32_t id, int32_t w, int32_t h, int32_t shift = 0) {
    chartest::putPicture(kEffects, id, digitGrid(w, h, shift));
}

// Every digit picture of the number styles (style 23's shifted by 4, so
// that it tells apart from style 16's), and the badge strips.
inline void putNumberFonts() {
    for (int32_t id : {228, 229, 230, 234, 235, 236, 237}) putDigitGrid(id, 12, 12);
    putDigitGrid(231, 16, 16);
    putDigitGrid(390, 22, 22, 4);
    putStrip(233, 32, 14, 3);
    putStrip(232, 47, 14, 1);
    putStrip(399, 61, 16, 2);
}

}  // namespace effecttest
