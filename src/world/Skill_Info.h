#pragma once
#include <cstdint>

#include "items/MainItem.h"

// A skill of the own player; as an item its itemId is the skill id. So far
// only the fields the hot keys use.
class Skill_Info : public MainItem {
public:
    // 1 attack, 2 support, 3 passive, 4 sea attack, 6 class skill.
    int8_t skillType = 0;
};
