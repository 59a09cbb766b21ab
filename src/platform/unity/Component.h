#pragma once
#include "platform/unity/Object.h"

namespace UnityEngine {

class GameObject;
class Transform;

// A part of a game object. `gameObject` and `transform` are set when the
// component is added to one (null for a free-standing behaviour such as the
// frame loop's `_Main`).
class Component : public Object {
public:
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    const char* className() const override { return "Component"; }
};

}  // namespace UnityEngine
