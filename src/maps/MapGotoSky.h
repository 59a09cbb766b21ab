#pragma once
#include <cstdint>

// The sky voyage (map type 8), an offline scripted map. So far what the
// map messages and the loading screen start and write. Seam: the scene
// (waypoints, update, paint, keys) comes with the offline maps.
class MapGotoSky {
public:
    // 0 rising, 2 failed, 3 passed.
    static inline int32_t moveState = 0;
    // The voyage was started and not yet stepped (set by setPos).
    static inline bool started = false;
    // The first waypoint was reached; cleared when a map starts loading.
    static inline bool flightStarted = false;

    static void setTypeMovevorMask(int32_t type) { moveState = type; }
    // Seam: places the ship at the start of its path.
    static void setPos() { started = true; }
    // Seam: the next waypoint of the path.
    static void SetPosNextMove() {}
};
