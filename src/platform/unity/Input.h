#pragma once
#include <bitset>

#include "platform/unity/KeyCode.h"

namespace UnityEngine {

struct Vector3f {
    float x;
    float y;
    float z;
};

// Keyboard and mouse state of the current frame, filled by the frame loop's
// event poll. Main thread only.
class Input {
public:
    static constexpr int kKeyCount = 512;
    static constexpr int kButtonCount = 3;  // left, right, middle

    // y counts from the bottom of the window.
    static inline Vector3f mousePosition{0, 0, 0};
    static inline bool anyKeyDown = false;
    static inline std::bitset<kKeyCount> heldKeys;
    static inline std::bitset<kKeyCount> downKeys;
    static inline std::bitset<kKeyCount> upKeys;
    static inline bool mouseHeld[kButtonCount] = {};
    static inline bool mouseDown[kButtonCount] = {};
    static inline bool mouseUp[kButtonCount] = {};
    // Keys released in the poll that pressed them: still held, their release
    // is handed on at the next poll, so that the game sees every tap once.
    static inline std::bitset<kKeyCount> lateUps;

    static void ResetFrame();
    static bool GetKey(KeyCode key) { return heldKeys.test(static_cast<int>(key)); }
};

}  // namespace UnityEngine
