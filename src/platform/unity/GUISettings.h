/*
 * Plain values for the text cursor and text selection, starting from fixed defaults.
 */
#pragma once
#include "platform/unity/Color.h"

namespace UnityEngine {

struct GUISettings {
    bool doubleClickSelectsWord = true;
    bool tripleClickSelectsLine = true;
    Color cursorColor{1, 1, 1, 1};
    float cursorFlashSpeed = -1;
    Color selectionColor{0.5f, 0.5f, 1, 1};
};

}  // namespace UnityEngine
