#pragma once
#include <cstdint>

// One target of a skill. So far only the identity that the fire and buff
// requests send.
class Object_Effect_Skill {
public:
    Object_Effect_Skill(int16_t id, int8_t category) : id(id), category(category) {}

    int16_t id = 0;
    int8_t category = 0;
};
