/*
 * Clears what is true for one frame only; held keys, held buttons, the mouse position and
 * pendingKeys carry over.
 */
#include "platform/unity/Input.h"

namespace UnityEngine {

void Input::ResetFrame() {
    downKeys.reset();
    upKeys.reset();
    anyKeyDown = false;
    for (int b = 0; b < kButtonCount; ++b) {
        mouseDown[b] = false;
        mouseUp[b] = false;
    }
}

}  // namespace UnityEngine
