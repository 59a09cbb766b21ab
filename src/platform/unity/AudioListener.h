/*
 * A behaviour that adds only its class name to the base.
 */
#pragma once
#include "platform/unity/Behaviour.h"

namespace UnityEngine {

class AudioListener : public Behaviour {
public:
    const char* className() const override { return "AudioListener"; }
};

}  // namespace UnityEngine
