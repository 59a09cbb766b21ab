/*
 * Adds an enabled switch, on by default, to a component.
 */
#pragma once
#include "platform/unity/Component.h"

namespace UnityEngine {

class Behaviour : public Component {
public:
    bool enabled = true;

    const char* className() const override { return "Behaviour"; }
};

}  // namespace UnityEngine
