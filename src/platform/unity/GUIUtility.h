#pragma once
#include "platform/unity/Vector2.h"

namespace UnityEngine {

class GUIUtility {
public:
    // Turns the canvas clockwise (degrees, y downward) about the pivot.
    static void RotateAroundPivot(float angle, Vector2 pivot);
};

}  // namespace UnityEngine
