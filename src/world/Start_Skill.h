#pragma once
#include <cstdint>
#include <memory>

#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

class MainObject;
class MainSkill;

// One skill use of an object between its start and its request: the own
// player's goes out at once, another player's or a human-drawn monster's
// walks into range first and then plays. Once finished, the owner drops it
// at its next update.
class Start_Skill {
public:
    using Targets = mVector<std::shared_ptr<Object_Effect_Skill>>;

    std::weak_ptr<MainObject> attacker;
    // The first target, looked up when the record is made. Not owned: an
    // object's records may aim at the object itself or at one whose records
    // aim back, and such a pair must not keep both alive.
    std::weak_ptr<MainObject> target;
    Targets targets;
    std::shared_ptr<MainSkill> skill;
    // Walk attempts.
    int32_t tries = 0;
    bool finished = false;
    bool cancelled = false;

    Start_Skill(const std::shared_ptr<MainObject>& attacker, Targets targets, std::shared_ptr<MainSkill> skill);

    // The own player's step: the skill begins at once whatever the distance
    // (the server judges), unless it has lost its target or was cancelled.
    void setMoveFire();
    // Other attackers' step: walk beside the target, then begin.
    void setMonsterMoveFire();
    // The angle (from the target to the attacker) lies to the left or the
    // right of the target.
    static bool setGoc(int32_t angle);
    // Plays the skill: for the own player off the training map it charges
    // the mana, starts the cooldown and sends the request. Always finishes.
    void beginSkill();
};
