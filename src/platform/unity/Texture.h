/*
 * Common base for textures, adding only a class name to Object.
 */
#pragma once
#include "platform/unity/Object.h"

namespace UnityEngine {

class Texture : public Object {
public:
    const char* className() const override { return "Texture"; }
};

}  // namespace UnityEngine
