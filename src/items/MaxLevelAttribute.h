#pragma once
#include <cstdint>
#include <string>

// One row of the mastery list (message 49): an attribute with its value and
// maximum. The screen shows the attribute table's name, not the one kept.
class MaxLevelAttribute {
public:
    // An index into the attribute table.
    int16_t attributeId = 0;
    std::string name;
    int16_t value = 0;
    int16_t maxValue = 0;
};
