#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "items/MainInfoItem.h"

// One attribute group of the character info tab (message -78): its points
// and what it gives.
class Main_Attribute {
public:
    std::string name;
    int16_t basePoints = 0;
    int16_t bonusPoints = 0;
    // Its position in the message.
    int32_t groupIndex = 0;
    std::vector<MainInfoItem> effects;
};
