#pragma once
#include <cstdint>
#include <vector>

// One target's fire result: who was hit, the damage to show, the target's
// hit points after the hit, a second value shown with the number, and the
// effect-plus codes with their values and times (three arrays of one length).
class Object_Effect_Skill {
public:
    Object_Effect_Skill(int16_t id, int8_t category) : objId(id), objCategory(category) {}

    std::vector<int32_t> effectCode;
    std::vector<int32_t> effectValue;
    std::vector<int32_t> effectTime;
    int32_t damage = 0;
    int32_t hpNew = 0;
    int32_t valueExtra = 0;
    int16_t objId = 0;
    int8_t objCategory = 0;
};
