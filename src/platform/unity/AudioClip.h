#pragma once
#include "platform/unity/Object.h"

namespace UnityEngine {

// A sound; this client has no loader for sounds, so none is ever made from
// the packaged files.
class AudioClip : public Object {
public:
    const char* className() const override { return "AudioClip"; }
};

}  // namespace UnityEngine
