#pragma once
#include <array>
#include <cstdint>

// Settings of the automatic pick-up dialog. Only the settings exist so far;
// the dialog joins them with the UI framework.
class MsgAutoGetItem {
public:
    // Indexes into the pick-up option lists: items 0..3, potions 0..3,
    // money 0..1.
    static inline std::array<int32_t, 3> pickUpChoice{0, 0, 0};
    static inline bool autoPickUpOn = true;
};
