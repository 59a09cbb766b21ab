#pragma once
#include <cstdint>
#include <vector>

// One equipment preset: the item ids worn in slots 0 to 7 when it was
// stored. So far only its data.
class Uniform {
public:
    static constexpr int kSlots = 8;

    int8_t index = -1;
    bool applied = false;
    // -1 for an empty slot.
    std::vector<int16_t> itemIds = std::vector<int16_t>(kSlots, -1);
};
