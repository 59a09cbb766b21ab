#pragma once
#include <cstdint>

// The view onto the world: its top-left corner in world pixels, where it is
// heading, and how far it may go. The world frame sets the target every
// frame and eases the view toward it; the offline maps use the same camera.
// Main thread only.
class Camera {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    // Map size minus screen size, never below 0.
    int32_t maxX = 0;
    int32_t maxY = 0;
    // The last step and the carried remainder, in sixteenths of a pixel.
    int32_t stepX = 0;
    int32_t stepY = 0;
    int32_t fracX = 0;
    int32_t fracY = 0;

    // New limits and a view put at once on (x, y), both clamped to them.
    void setAll(int32_t limitX, int32_t limitY, int32_t viewX, int32_t viewY);
    // The view put at once on (x, y): x within 0..maxX; y at least 0 with
    // `room`, else at least -50, and at most maxY.
    void setCameraWithLim(int32_t viewX, int32_t viewY, bool room);
    // One easing step: an eighth of the way on each axis, sixteenths of a
    // pixel carried so that a slow approach still arrives.
    void UpdateCameraGameScreen();
};
