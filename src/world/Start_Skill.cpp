/*
 * Carries one use of a skill from its target list to the moment it starts. The constructor
 * resolves the first target and rejects attacks that cannot happen; then setMoveFire starts at
 * once, or setMonsterMoveFire first brings the attacker into place over two calls. Both lead to
 * beginSkill, where the own player pays and the server is told. The flag finished marks the end of
 * success and failure alike, and attacker and target are held weakly, so either may vanish in
 * between.
 */
#include "world/Start_Skill.h"

#include <utility>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace {
// A walking attacker stops this much inside the skill's reach.
constexpr int32_t kRangeInset = 5;
// A point-aimed attacker farther than this from its point jumps there.
constexpr int32_t kJumpReach = 23;
constexpr int32_t kJumpEffect = 56;

// Another player's special skill: it plays its splash, whose fire pose makes
// the effect, as a human-shaped monster's does; the poses are all the world
// shows of it. The own player's special skills make nothing.
bool playsSpecialSplash(const MainObject& owner, const MainSkill& skill) {
    // The own player is told apart by object identity, not by id.
    return skill.kind == MainSkill::kAimed && owner.category == MainObject::kPlayer &&
           &owner != GameScreen::player.get();
}
}  // namespace

Start_Skill::Start_Skill(const std::shared_ptr<MainObject>& owner, Targets list, std::shared_ptr<MainSkill> record)
    : attacker(owner), targets(std::move(list)), skill(std::move(record)) {
    std::shared_ptr<MainObject> aim;
    if (const auto first = targets.elementAt(0)) aim = MainObject::get_Object(first->objId, first->objCategory);
    target = aim;
    if (!skill) {
        finished = true;
        return;
    }
    // Buffs and other kinds need no living target, so only attacks go through the checks below.
    if (skill->kind != MainSkill::kAttack) return;
    const bool live = owner && !MainObject::returnAction(owner.get()) && targets.size() > 0 && aim &&
                      !MainObject::returnAction(aim.get());
    if (!live) {
        finished = true;
        return;
    }
    // The own player's record stops here; loading the skill data and resetting homeDelay is for
    // other attackers.
    if (owner == GameScreen::player) return;
    skill->getData();
    owner->homeDelay = -1;
}

void Start_Skill::setMoveFire() {
    if (skill && skill->kind != MainSkill::kAttack) return beginSkill();
    // A target that has vanished ends the use before beginSkill, so it costs neither mana nor
    // cooldown.
    if (target.expired() || cancelled) {
        finished = true;
        return;
    }
    beginSkill();
}

// True when the attacker stands roughly level with its target: 135 to 225 degrees on one side, 315
// through 0 to 45 on the other. So 180 passes and 90, straight above or below, does not.
bool Start_Skill::setGoc(int32_t angle) {
    const int32_t a = CRes::fixangle(angle);
    return (a > 134 && a <= 225) || a > 314 || a < 46;
}

void Start_Skill::setMonsterMoveFire() {
    const auto owner = attacker.lock();
    if (!owner || !skill) {
        finished = true;
        return;
    }
    if (skill->kind == MainSkill::kAimed) {
        // The first call only sets the destination; the next one starts the skill, with the jump
        // effect if the attacker is still too far away.
        if (tries != 1) {
            tries = 1;
            owner->toX = skill->pointX;
            owner->toY = skill->pointY;
            return;
        }
        if (MainObject::getDistance(owner->x, owner->y, skill->pointX, skill->pointY) > kJumpReach) {
            GameScreen::addEffectEnd_ObjTo(kJumpEffect, 0, skill->pointX, skill->pointY, owner->id, owner->category,
                                           owner->face, owner);
        }
        return beginSkill();
    }
    if (skill->kind != MainSkill::kAttack) return beginSkill();
    const auto aim = target.lock();
    if (!aim) {
        finished = true;
        return;
    }
    // After one approach the attack starts from wherever the attacker stands, without measuring
    // again, and the destination is set to its position so that it stops walking.
    if (owner->autoMove || tries == 1) {
        beginSkill();
        owner->toX = owner->x;
        owner->toY = owner->y;
        return;
    }
    const int32_t distance = MainObject::getDistance(owner->x, owner->y, aim->x, aim->y);
    if (distance < skill->range && setGoc(CRes::angle(owner->x - aim->x, owner->y - aim->y))) {
        return beginSkill();
    }
    tries = 1;
    const int32_t side = CRes::random(2) == 0 ? 0 : 180;
    // With range 40 the reach is 35, and as cosine is scaled by 1000, the goal is 35 pixels to one
    // side of the target at the same height. That satisfies both the distance and the angle test
    // above.
    const int32_t reach = skill->range - kRangeInset;
    owner->toX = aim->x + reach * CRes::getcos(side) / 1000;
    owner->toY = aim->y + reach * CRes::getsin(side) / 1000;
}

void Start_Skill::beginSkill() {
    const auto owner = attacker.lock();
    if (!owner || !skill) {
        finished = true;
        return;
    }
    // These kinds show their splash and end here, before any cost or message.
    if (skill->kind == MainSkill::kSplashOnly || playsSpecialSplash(*owner, *skill)) {
        owner->setDataBeginSkill(skill, targets);
        finished = true;
        return;
    }
    const auto aim = target.lock();
    if (owner == GameScreen::player && LoadMap::mapType != LoadMap::kTrainingMap) {
        // Mana is charged at the start of the skill and stops at zero, as it may have fallen since
        // beginPlayerFire compared it with the cost.
        owner->mp = std::max(0, owner->mp - Player::manaCharge(skill->manaCost));
        // A special skill's cooldown is taken raw, untouched by rooting or reduceDelay.
        Player::setDelaySkill(skill->delayKey, skill->cooldown, skill->special != 0, true);
        if (aim && skill->kind == MainSkill::kAttack) {
            GlobalService::gI().Player_Fire(skill->skillId, aim->category, targets);
            // Only group 0 attacks raise the combo; each one also restarts the combo timer of the
            // display.
            if (skill->group == 0) {
                Player::comboCount += 1;
                Interface_Game::comboValue = Player::comboCount;
                Interface_Game::comboTimer = 0;
            }
        } else if (aim) {
            GlobalService::gI().Buff(skill->skillId, aim->category, targets);
        }
    }
    finished = true;
}
