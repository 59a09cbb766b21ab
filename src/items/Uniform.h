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

    // Refreshes the preset marks on the bag and the worn equipment, first
    // clearing them when asked. Seam: the marks come with the equipment.
    static void checkIndexItem(bool /*clear*/) {}
};
