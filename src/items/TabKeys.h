#pragma once
#include <cstdint>

#include "ui/GameCanvas.h"

// The direction keys as the item tabs and lists read them: a held
// direction is taken once, so one press moves one step.
namespace tabkeys {

enum Direction : int32_t { kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };

// True once for a held direction key, which is then cleared.
inline bool takeKey(int32_t direction) {
    if (!GameCanvas::keyMove(direction)) return false;
    GameCanvas::ClearkeyMove(direction);
    return true;
}

}  // namespace tabkeys
