#pragma once
#include <cstdint>

// The small hop of a number badge on the HUD: at rest it may jump now and
// then; the caller draws the badge offsetY pixels below its rest place.
class NumberMess {
public:
    // 0 at rest, negative while up.
    int32_t offsetY = 0;
    int32_t speedY = 0;
    bool isJump = false;

    // One tick: a landed hop ends; at rest a hop starts with a chance of
    // 1 in 50.
    void update();
};
