#pragma once
#include <bitset>
#include <vector>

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
    // A key changes once a frame, or the game, which reads its keys between
    // frames, would miss a press released in the same frame. The later
    // presses and releases of a key wait here in order, one handed on at
    // each poll. Other keys do not wait for them.
    struct PendingKey {
        KeyCode key;
        bool down;
    };
    // Per key, some four taps; more within the same few frames are lost.
    static constexpr int kPendingPerKey = 8;
    static inline std::vector<PendingKey> pendingKeys;

    static void ResetFrame();
    static bool GetKey(KeyCode key) { return heldKeys.test(static_cast<int>(key)); }
};

}  // namespace UnityEngine
