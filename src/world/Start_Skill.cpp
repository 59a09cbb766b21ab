#include "world/Start_Skill.h"

#include <utility>

#include "world/MainSkill.h"

namespace {
constexpr int8_t kSplashOnAttacker = 3;
}  // namespace

Start_Skill::Start_Skill(const std::shared_ptr<MainObject>& from, MainObject::FireResults list,
                         std::shared_ptr<MainSkill> record)
    : attacker(from), targets(std::move(list)), skill(std::move(record)) {
    const auto first = targets.elementAt(0);
    const auto found = first ? MainObject::get_Object(first->objId, first->objCategory) : nullptr;
    target = found;
    if (skill && skill->kind != 0) return;
    const bool live = from && !MainObject::returnAction(from.get()) && targets.size() > 0 && found &&
                      !MainObject::returnAction(found.get());
    if (!live) {
        finished = true;
        return;
    }
    from->homeDelay = -1;
}

void Start_Skill::beginSkill() {
    const auto from = attacker.lock();
    if (from && skill && skill->kind == kSplashOnAttacker) from->setDataBeginSkill(skill, targets);
    finished = true;
}
