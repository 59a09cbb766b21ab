#pragma once
#include "platform/unity/Rect.h"

namespace UnityEngine {

// One glyph of a bitmap font.
struct CharacterInfo {
    int index = 0;     // character code
    Rect uv;           // in the atlas, as fractions of its size
    Rect vert;         // pixels from the pen position and the baseline
    float advance = 0; // pixels the pen moves on
};

}  // namespace UnityEngine
