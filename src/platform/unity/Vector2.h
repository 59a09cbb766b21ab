/*
 * A pair of floats with exact comparison and a length computed in double, so large components
 * don't overflow when squared.
 */
#pragma once
#include <cmath>

namespace UnityEngine {

struct Vector2 {
    float x = 0;
    float y = 0;

    float magnitude() const {
        return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }
    bool operator==(const Vector2&) const = default;
};

}  // namespace UnityEngine
