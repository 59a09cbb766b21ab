#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

// The skill record that hot keys and fires carry: which skill, how far it
// reaches, what it costs and how long it cools down, and the targets of one
// use.
class MainSkill {
public:
    // Reach in pixels by range index.
    static constexpr int32_t kRangeCount = 150;
    static constexpr int32_t kDefaultRange = 48;
    static const std::array<int16_t, kRangeCount> rangeTable;

    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    int64_t startTime = 0;
    int32_t cooldown = 0;
    // The point a kind-2 skill is aimed at.
    int32_t pointX = 0;
    int32_t pointY = 0;
    int32_t range = 0;
    int32_t manaCost = 0;
    int16_t rangeIndex = 0;
    int16_t delayKey = 0;
    int16_t iconId = 0;
    int16_t skillId = 0;
    int16_t buffParam1 = 0;
    int16_t buffParam2 = 0;
    // 0 counts toward the combo.
    int16_t group = 0;
    // 0 attack, 1 buff, 2 aimed at a point, 3 splash on the attacker.
    int8_t kind = 0;
    // The skill's level byte: its mystic level, drawn as the icon's badge
    // and carried by every skill effect the record starts.
    int8_t badge = 0;
    // 1 when a support skill sits in a hot key.
    int8_t isBuff = 0;
    // 1 for the skills whose cooldown is never lengthened nor shortened.
    int8_t special = 0;
    // A special skill the server plays on an object: the value it came
    // with and the points it reaches.
    int16_t extraValue = 0;
    std::vector<std::pair<int16_t, int16_t>> points;
    // What a skill effect made from this record starts with besides its
    // level: a special skill's duration in milliseconds and its direction.
    int32_t duration = 0;
    int8_t dir = 0;

    static constexpr int8_t kAttack = 0;
    static constexpr int8_t kBuffKind = 1;
    static constexpr int8_t kAimed = 2;
    static constexpr int8_t kSplashOnly = 3;

    MainSkill(int16_t id, int16_t rangeIndexValue);

    // range from the table by rangeIndex; an index outside it gives 48.
    void getData();
    static int32_t rangeOf(int32_t index);
};
