#pragma once

namespace UnityEngine {

// Top-left corner and size, y downward.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace UnityEngine
