/*
 * Four floats, zero by default, compared exactly, component by component.
 */
#pragma once

namespace UnityEngine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
};

}  // namespace UnityEngine
