#pragma once
#include <cstdint>

// A point that steers toward its target with at most 4 pixels a frame on
// each axis and stops within `radius` of it.
class Point_Focus {
public:
    static constexpr int32_t kMaxSpeed = 4;

    int32_t x = 0;
    int32_t y = 0;
    int32_t frame = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t radius = 0;
    // Ticks of a straight flight (create_Speed) and a phase or frame number
    // its user gives it.
    int32_t steps = 0;
    int32_t phase = 0;

    Point_Focus() = default;
    Point_Focus(int32_t x, int32_t y) : x(x), y(y) {}

    // One steering step; true on arrival (the point then does not move).
    bool update();
    void update_Vx_Vy() {
        frame += 1;
        x += vx;
        y += vy;
    }
};
