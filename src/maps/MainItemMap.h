#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// A map-item template (data kind 9): its picture, layer, drawing offsets and
// the cells it blocks. So far only the template's data.
class MainItemMap {
public:
    int16_t templateId = 0;
    int16_t imageId = -1;
    int8_t layer = 0;
    // Pixels added to the item's position when it is drawn.
    int16_t dx = 0;
    int16_t dy = 0;
    // Blocked cells (dx, dy), relative to the item's cell.
    std::vector<std::pair<int8_t, int8_t>> blockedCells;
    bool loaded = false;
};
