#pragma once
#include <cstdint>

// The character list. So far only the chosen character.
class ListChar_Screen {
public:
    // Slot chosen for entering the game; -1 (sent as 255) when none.
    static inline int8_t selectedCharSlot = -1;
    // Id of the chosen character.
    static inline int16_t mainCharId = 0;
};
