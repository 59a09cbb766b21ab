#pragma once
#include <cstdint>
#include <vector>

// One frame of a decoration: pieces placed at offsets from the
// decoration's drawing point.
struct MainFrameEff {
    // One placed piece: its top-left corner's offset and the piece's id.
    struct Part {
        int16_t dx = 0;
        int16_t dy = 0;
        int8_t idImage = 0;
    };
    std::vector<Part> arrPart;
};
