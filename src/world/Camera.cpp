#include "world/Camera.h"

#include <algorithm>

namespace {
int32_t clampView(int32_t value, int32_t limit) { return std::max(0, std::min(value, limit)); }

// One axis: a quarter of the distance in sixteenths, so an eighth in pixels.
void easeAxis(int32_t& position, int32_t target, int32_t& step, int32_t& frac) {
    if (position == target) return;
    step = (target - position) * 2;
    frac += step;
    position += frac >> 4;  // arithmetic shift: toward minus infinity
    frac &= 15;
}
}  // namespace

void Camera::setAll(int32_t limitX, int32_t limitY, int32_t viewX, int32_t viewY) {
    maxX = std::max(0, limitX);
    maxY = std::max(0, limitY);
    x = targetX = clampView(viewX, maxX);
    y = targetY = clampView(viewY, maxY);
}

void Camera::setCameraWithLim(int32_t viewX, int32_t viewY, bool room) {
    x = targetX = clampView(viewX, maxX);
    y = targetY = std::min(std::max(viewY, room ? 0 : -50), maxY);
}

void Camera::UpdateCameraGameScreen() {
    easeAxis(x, targetX, stepX, fracX);
    easeAxis(y, targetY, stepY, fracY);
    x = clampView(x, maxX);
    // A y above the map's top, allowed by setCameraWithLim, stays.
    y = std::min(y, maxY);
}
