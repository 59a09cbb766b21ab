#pragma once
#include <cstdint>

// The axe voyage (map type 12), an offline scripted map. So far what the
// map messages and the loading screen start and write, with the player's
// voyage state the prompt bar of all three maps reads. Seam: the scene
// comes with the offline maps; the voyage state moves to the own player.
class MapGotoShrine {
public:
    // The player's voyage: 0 start, 1 prompts open, 2 failed, 3 passed.
    static inline int32_t voyageState = 0;
    static inline bool started = false;

    // Seam: places the ship at the start of the strip.
    static void setPos() { started = true; }
};
