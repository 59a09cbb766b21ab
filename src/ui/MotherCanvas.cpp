/*
 * Derives the canvas measures from the screen size and turns desktop key codes into the canvas's
 * key flags. Press and release look a code up in the same table, and several codes may share one
 * index, as 1 and g do with 31.
 */
#include "ui/MotherCanvas.h"

#include "platform/mGraphics.h"
#include "platform/unity/Screen.h"
#include "ui/GameCanvas.h"

namespace {
struct DesktopKey {
    int32_t code;
    int32_t index;
    // The canvas's own mapping runs after this one.
    bool mapsOn;
};

constexpr DesktopKey kDesktopKeys[] = {
    {-21, 40, true},   // F1
    {-22, 41, false},  // F2
    {-27, 41, false},  // Escape
    {49, 31, false},   {50, 33, false},  {51, 35, false},  {52, 37, false},  // 1 to 4
    {53, 39, true},                                                          // 5
    {103, 31, false},  {104, 33, false}, {106, 35, false}, {107, 37, false}, // g h j k
    {108, 39, true},                                                         // l
    {119, 32, false},  {97, 34, false},  {100, 36, false}, {115, 38, false}, // w a d s
    {109, 42, false},  {101, 43, false}, {111, 44, false}, {121, 45, false}, // m e o y
    {105, 46, false},  {113, 47, false}, {99, 48, false},  {120, 49, false}, // i q c x
    {112, 50, false},  {98, 51, false},                                      // p b
};

// A linear search; null means the code is not a desktop key, and both callers then answer false.
const DesktopKey* desktopKey(int32_t code) {
    for (const DesktopKey& key : kDesktopKeys) {
        if (key.code == code) return &key;
    }
    return nullptr;
}
}  // namespace

void MotherCanvas::checkZoomLevel() {
    mGraphics::zoomLevel = 1;
    canvasWidth = UnityEngine::Screen::width;
    canvasHeight = UnityEngine::Screen::height;
    canvasHalfWidth = canvasWidth / 2;
    canvasHalfHeight = canvasHeight / 2;
    canvasQuarterWidth = canvasWidth / 4;
    canvasQuarterHeight = canvasHeight / 4;
    // Divides first, so a height of 250 gives 62 * 3 = 186.
    canvasThreeQuarterHeight = canvasHeight / 4 * 3;
}

bool MotherCanvas::keyPressPc(int32_t keyCode) {
    const DesktopKey* key = desktopKey(keyCode);
    if (!key) return false;
    GameCanvas::setKey(key->index);
    // False for keys marked mapsOn, such as 5, although their flags are already set: the canvas
    // goes on with its own mapping.
    return !key->mapsOn;
}

bool MotherCanvas::keyReleasedPc(int32_t keyCode) {
    const DesktopKey* key = desktopKey(keyCode);
    if (!key) return false;
    // Clears hold and pressed together, so neither outlasts the key.
    GameCanvas::holdKeys[static_cast<size_t>(key->index)] = false;
    GameCanvas::pressedKeys[static_cast<size_t>(key->index)] = false;
    return !key->mapsOn;
}
