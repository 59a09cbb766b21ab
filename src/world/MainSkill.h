#pragma once
#include <cstdint>
#include <memory>

#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

// The skill record that hot keys and fires carry. So far what the hot-key
// records and the world frame set: a fire carries its targets, a buff
// effect its kind and start time.
class MainSkill {
public:
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    int64_t startTime = 0;
    int16_t rangeIndex = 0;
    int16_t delayKey = 0;
    int16_t iconId = 0;
    int16_t skillId = 0;
    // 0 attack, 1 buff, 2 aimed at a point, 3 splash on the attacker.
    int8_t kind = 0;
    // 1 when a support skill sits in a hot key.
    int8_t isBuff = 0;

    MainSkill(int16_t id, int16_t range) : rangeIndex(range), skillId(id) {}
};
