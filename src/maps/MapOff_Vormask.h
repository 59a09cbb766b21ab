#pragma once
#include <cstdint>

// The climb (map type 5), an offline scripted map. So far what the map
// messages start and write: its set-up, its state changes and the prompt
// set's timing. Seam: the scene itself (update, paint, keys and the touch
// pad) comes with the offline maps.
class MapOff_Vormask {
public:
    // Milliseconds allowed for the prompt set, and when it arrived (canvas
    // clock).
    static inline int32_t promptLimit = 0;
    static inline int64_t promptStart = 0;
    // Frames to wait after a time-out report.
    static inline int32_t timeoutWait = 0;
    // The climb's state: 0 climbing, 1 failed, 2 passed.
    static inline int32_t moveState = 0;
    // The index of the last answered prompt; -1 none.
    static inline int32_t promptAnswered = -1;

    static void setTypeMovevorMask(int32_t type) { moveState = type; }
};
