#pragma once
#include <cstdint>
#include <memory>

#include "world/MainObject.h"

class MainSkill;

// One skill use of an object between its start and its request: the
// attacker, its first target, the targets and the skill. Seam: so far the
// record and its beginning for attackers other than the own player; the
// own player's start, the walk into range and the requests come with
// skill use.
class Start_Skill {
public:
    std::weak_ptr<MainObject> attacker;
    std::weak_ptr<MainObject> target;
    MainObject::FireResults targets;
    std::shared_ptr<MainSkill> skill;
    int32_t tries = 0;
    // Once set, the owner drops the record at its next update.
    bool finished = false;
    bool cancelled = false;

    Start_Skill() = default;
    // A record of kind 0 whose attacker or first target is not (or no
    // longer) in the world is finished at once.
    Start_Skill(const std::shared_ptr<MainObject>& attacker, MainObject::FireResults targets,
                std::shared_ptr<MainSkill> skill);

    // Kind 3 plays the splash on the attacker; every record ends here.
    void beginSkill();
};
