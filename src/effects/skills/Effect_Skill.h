#pragma once
#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

class MainObject;
class MainSkill;
class Point;

// A skill effect from an attacker to its targets, or at a point. So far the
// values it is made with and the fire results it applies; its flight and
// pictures come with the skill effects.
class Effect_Skill : public MainEffect {
public:
    int32_t level = 0;
    std::shared_ptr<MainSkill> skill;
    mVector<std::shared_ptr<Point>> points;

    // From the attacker's centre to its first target's centre.
    Effect_Skill(int32_t type, int32_t level, std::shared_ptr<MainObject> attacker, Results targets);
    // A splash's skill at a point, with its points.
    Effect_Skill(std::shared_ptr<MainSkill> skill, std::shared_ptr<MainObject> attacker, int32_t x, int32_t y,
                 mVector<std::shared_ptr<Point>> points);

    // Applies fire results at once: a target's hit points only fall (to the
    // result's), a number shows the damage (with `numbers`), and a target
    // left below 1 hit point dies. A result whose object is gone leaves the
    // list. The effect-plus codes come with the skill effects.
    static void setHP_New(Results& results, const std::shared_ptr<MainObject>& attacker, bool numbers);
};
