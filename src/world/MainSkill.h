#pragma once
#include <cstdint>

// The skill record a hot key carries. So far only what the hot-key records
// set.
class MainSkill {
public:
    int16_t rangeIndex = 0;
    int16_t delayKey = 0;
    int16_t iconId = 0;
    int16_t skillId = 0;
    // 1 when a support skill sits in a hot key.
    int8_t isBuff = 0;

    MainSkill(int16_t id, int16_t range) : rangeIndex(range), skillId(id) {}
};
