#pragma once
#include <string>

#include "ui/GameCanvas.h"

namespace account {
// The account screens' own wording: Vietnamese, or English in world 1.
inline std::string byWorld(const char* vietnamese, const char* english) {
    return GameCanvas::worldIndex == 1 ? english : vietnamese;
}
}  // namespace account
