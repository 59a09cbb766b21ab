#pragma once
#include <cstdint>

// A segment that drifts as a whole.
class Line {
public:
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t frame = 0;

    void update() {
        x1 += vx;
        x2 += vx;
        y1 += vy;
        y2 += vy;
        frame += 1;
    }
};
