#pragma once
#include <cstdint>
#include <string>

// Base of everything that stands in the game world. So far only the fields
// that the requests read.
class MainObject {
public:
    virtual ~MainObject() = default;

    int16_t id = 0;
    // 0 player, 1 monster, 2 NPC, 10 pet; a drop carries its item's kind.
    int8_t category = 0;
    // Feet position in map pixels.
    int32_t x = 0;
    int32_t y = 0;
    // Hair part id; -1 none.
    int16_t hair = -1;
    std::string name;
};
