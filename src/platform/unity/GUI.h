#pragma once
#include <string_view>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/unity/Color.h"
#include "platform/unity/GUISkin.h"
#include "platform/unity/GUIStyle.h"
#include "platform/unity/Rect.h"
#include "platform/unity/Texture2D.h"

namespace UnityEngine {

// Immediate drawing on the canvas of the frame being painted. Every call
// does nothing while `canvas` is null (outside a paint), and the texture
// calls also for a null texture or one without pixels.
class GUI {
public:
    // Set by the frame loop each frame; not owned.
    static inline gfx::Canvas* canvas = nullptr;
    static inline GUISkin skin;
    // Tint of DrawTexture (modulate); white leaves pictures unchanged.
    static inline Color color{1, 1, 1, 1};

    // The whole texture stretched over the rectangle, tinted with `color`.
    static void DrawTexture(const Rect& rect, const Texture2D* texture);
    // `text` (UTF-8) from (rect.x, rect.y + font size as baseline); the
    // rectangle's size does not clip. With a bitmap font in the style, the
    // glyphs come from its atlas; otherwise the style's typeface (the
    // default typeface when none), size and `normal.textColor`
    // (anti-aliased). A null style draws white at size 12.
    static void Label(const Rect& rect, std::string_view text, const GUIStyle* style);
    // Saves the canvas, clips to the rectangle (aliased) and moves the
    // origin to its corner; EndGroup undoes the matching BeginGroup.
    static void BeginGroup(const Rect& rect);
    static void EndGroup();

private:
    static inline std::vector<int> groupSaveCounts;
};

}  // namespace UnityEngine
