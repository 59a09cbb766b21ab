#pragma once
// Skill effects stood up for the scenes: an attacker and its target in the
// world, one fire result between them.
#include <memory>

#include "effects/skills/Effect_Skill.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/WorldSupport.h"

namespace effectscene {

inline std::shared_ptr<MainObject> standing(int16_t id, int32_t x, int32_t y) {
    auto o = worldtest::object(id, MainObject::kMonster, x, y);
    o->hone = 40;
    o->hp = 1000;
    GameScreen::vecObject.addElement(o);
    return o;
}

// A skill effect of `type` from a new attacker to a new target.
inline std::shared_ptr<Effect_Skill> fromTo(int32_t type, int16_t id, int32_t x, int32_t y, int32_t toX) {
    auto attacker = standing(id, x, y);
    standing(static_cast<int16_t>(id + 1), toX, y);
    Effect_Skill::Results results;
    results.addElement(std::make_shared<Object_Effect_Skill>(static_cast<int16_t>(id + 1), MainObject::kMonster));
    return std::make_shared<Effect_Skill>(type, 1, attacker, results);
}

}  // namespace effectscene
