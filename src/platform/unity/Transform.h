/*
 * Plain scene data: a scale that starts at 1 and raw child pointers this class never deletes.
 */
#pragma once
#include <vector>

#include "platform/unity/Component.h"

namespace UnityEngine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

class Transform : public Component {
public:
    Vector3 localScale{1, 1, 1};
    std::vector<Transform*> children;

    const char* className() const override { return "Transform"; }
};

}  // namespace UnityEngine
