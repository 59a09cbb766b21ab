#include "world/Point_Focus.h"

#include <cstdlib>

namespace {
// The speed rises toward the target unless it is already at the bound.
void steer(int32_t position, int32_t target, int32_t& speed) {
    if (position < target) {
        if (speed < Point_Focus::kMaxSpeed) speed += 1;
    } else if (speed > -Point_Focus::kMaxSpeed) {
        speed -= 1;
    }
}
}  // namespace

bool Point_Focus::update() {
    steer(x, targetX, vx);
    steer(y, targetY, vy);
    if (std::abs(targetX - x) < radius && std::abs(targetY - y) < radius) {
        vx = vy = 0;
        return true;
    }
    x += vx;
    y += vy;
    return false;
}
