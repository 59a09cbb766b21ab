/*
 * Bundles one style per kind of control with the text settings in a single object. The members are
 * held by value and start from the defaults of GUIStyle and GUISettings.
 */
#pragma once
#include <vector>

#include "platform/unity/GUISettings.h"
#include "platform/unity/GUIStyle.h"
#include "platform/unity/ScriptableObject.h"

namespace UnityEngine {

// The twenty standard styles (defaults only); the game reads `label`.
class GUISkin : public ScriptableObject {
public:
    GUIStyle box, button, toggle, label, textField, textArea, window, horizontalSlider,
        horizontalSliderThumb, verticalSlider, verticalSliderThumb, horizontalScrollbar,
        horizontalScrollbarThumb, horizontalScrollbarLeftButton, horizontalScrollbarRightButton,
        verticalScrollbar, verticalScrollbarThumb, verticalScrollbarUpButton,
        verticalScrollbarDownButton, scrollView;
    // Empty until filled; the named styles above are not listed in it.
    std::vector<GUIStyle> customStyles;
    GUISettings settings;

    const char* className() const override { return "GUISkin"; }
};

}  // namespace UnityEngine
