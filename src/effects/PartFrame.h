#pragma once
#include <cstdint>

// One piece of a server-sent animation frame: which picture rectangle, its
// offset from the owner's drawing point, mirrored or not, over or under
// the owner.
struct PartFrame {
    static constexpr uint8_t kTopLayer = 0;
    static constexpr uint8_t kMirrored = 1;

    int16_t dx = 0;
    int16_t dy = 0;
    int8_t smallImage = 0;
    uint8_t flip = 0;
    uint8_t layer = 0;
};
