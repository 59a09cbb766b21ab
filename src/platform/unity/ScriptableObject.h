/*
 * Adds nothing to Object but its own class name.
 */
#pragma once
#include "platform/unity/Object.h"

namespace UnityEngine {

class ScriptableObject : public Object {
public:
    const char* className() const override { return "ScriptableObject"; }
};

}  // namespace UnityEngine
