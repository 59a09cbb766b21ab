#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "maps/MainItemMap.h"

// A map item, and the template that placed items copy (data kind 9): its
// picture, layer, drawing offset (x here, y in the base's dy) and the cells
// it blocks. So far only the template's data.
class ItemMap : public MainItemMap {
public:
    int16_t imageId = -1;
    int8_t layer = 0;
    int16_t dx = 0;
    // Blocked cells (dx, dy), relative to the item's cell.
    std::vector<std::pair<int8_t, int8_t>> blockedCells;
    bool loaded = false;
};
