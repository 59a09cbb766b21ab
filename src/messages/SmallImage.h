#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/mGraphics.h"

// The small-image table that comes with the character-part data, and the
// drawing of a small picture (from the small-image cache) by id.
class SmallImage {
public:
    static constexpr int kMaxEntries = 600;
    static constexpr int32_t kSmallImages = 10000;

    // image id (0..255), x, y, width, height
    using Entry = std::array<int32_t, 5>;
    static inline std::vector<Entry> smallImg;

    // A 16-bit count (at most 600 read), then 9 bytes per entry. A negative
    // count or bytes that end early raise ReaderEofError / std::out_of_range
    // to the caller; the entries read before stay.
    static void readImage(const std::vector<int8_t>& bytes);
    static void drawSmallImage(mGraphics& g, int32_t id, float x, float y, int32_t transform, int32_t anchor);
};
