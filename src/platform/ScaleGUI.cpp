/*
 * Stores the screen size as floats and clears the scaled flag.
 */
#include "platform/ScaleGUI.h"

#include "platform/unity/Screen.h"

void ScaleGUI::initScaleGUI() {
    guiWidth = static_cast<float>(UnityEngine::Screen::width);
    guiHeight = static_cast<float>(UnityEngine::Screen::height);
    guiScaled = false;
}
