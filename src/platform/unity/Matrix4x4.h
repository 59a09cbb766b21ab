#pragma once
#include <array>

#include "platform/unity/Vector4.h"

namespace UnityEngine {

// Sixteen floats stored row by row.
struct Matrix4x4 {
    std::array<float, 16> m{};

    // Column i (0..3); any other index gives (0, 0, 0, 0).
    Vector4 GetColumn(int i) const {
        if (i < 0 || i > 3) return {};
        return {m[i], m[4 + i], m[8 + i], m[12 + i]};
    }
    bool operator==(const Matrix4x4& other) const {
        for (int i = 0; i < 4; ++i) {
            if (!(GetColumn(i) == other.GetColumn(i))) return false;
        }
        return true;
    }
};

}  // namespace UnityEngine
