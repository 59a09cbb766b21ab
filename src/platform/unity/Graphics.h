#pragma once
#include "platform/unity/Rect.h"
#include "platform/unity/Texture2D.h"

namespace UnityEngine {

// Untinted texture drawing on `GUI::canvas`.
class Graphics {
public:
    // The whole texture stretched over the rectangle.
    static void DrawTexture(const Rect& screen, const Texture2D* texture);
    // A part of the texture: `source` in fractions of the texture with y
    // counted upward from the bottom, as the engine does. Negative sizes
    // are flipped to positive (no mirroring); the source is clamped to the
    // texture. The four ints are borders, which nothing uses.
    static void DrawTexture(const Rect& screen, const Texture2D* texture, const Rect& source,
                            int leftBorder, int rightBorder, int topBorder, int bottomBorder);
};

}  // namespace UnityEngine
