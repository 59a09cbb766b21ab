/*
 * Adds nothing to Behaviour but its own class name.
 */
#pragma once
#include "platform/unity/Behaviour.h"

namespace UnityEngine {

class MonoBehaviour : public Behaviour {
public:
    const char* className() const override { return "MonoBehaviour"; }
};

}  // namespace UnityEngine
