#include "effects/skills/Effect_Skill.h"

#include <string>
#include <utility>

#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int32_t kDead = 4;
constexpr int32_t kOwnAttackStyle = 13;
constexpr int32_t kMonsterAttackStyle = 14;
constexpr int32_t kOtherAttackStyle = 15;
constexpr int32_t kZeroDamageStyle = 17;

bool isOwnPlayer(const std::shared_ptr<MainObject>& object) {
    return object && object == GameScreen::player;
}

int32_t centreY(const MainObject& object) { return object.y - object.hone / 2; }

// The number of one result, in the style of its attacker.
void showNumber(const Object_Effect_Skill& result, const MainObject& target,
                const std::shared_ptr<MainObject>& attacker) {
    int32_t style = isOwnPlayer(attacker) ? kOwnAttackStyle : kOtherAttackStyle;
    int32_t value = result.damage;
    if (attacker && attacker->category == 1) {
        style = kMonsterAttackStyle;
        value = -result.damage;
    }
    if (result.damage == 0) style = kZeroDamageStyle;
    GameScreen::addEffectNumBig_NEW_AP(value, result.valueExtra, target.x, target.y - target.hone, style);
}
}  // namespace

Effect_Skill::Effect_Skill(int32_t type, int32_t skillLevel, std::shared_ptr<MainObject> from, Results targets)
    : level(skillLevel) {
    typeEffect = type;
    attacker = std::move(from);
    targetList = std::move(targets);
    if (attacker) {
        x = toX = attacker->x;
        y = toY = centreY(*attacker);
    }
    const auto first = targetList.elementAt(0);
    if (!first) return;
    if (const auto target = MainObject::get_Object(first->objId, first->objCategory)) {
        toX = target->x;
        toY = centreY(*target);
    }
}

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> splashSkill, std::shared_ptr<MainObject> from, int32_t px,
                           int32_t py, mVector<std::shared_ptr<Point>> splashPoints)
    : skill(std::move(splashSkill)), points(std::move(splashPoints)) {
    attacker = std::move(from);
    toX = px;
    toY = py;
    x = px;
    y = py;
}

void Effect_Skill::setHP_New(Results& results, const std::shared_ptr<MainObject>& attacker, bool numbers) {
    for (int32_t i = 0; i < results.size();) {
        const auto result = results.elementAt(i);
        const auto target = result ? MainObject::get_Object(result->objId, result->objCategory) : nullptr;
        if (!target) {
            results.removeElementAt(i);
            continue;
        }
        i += 1;
        if (target->action == kDead) continue;
        if (result->hpNew < target->hp) target->hp = result->hpNew;
        if (!numbers) continue;
        const bool bystanders = !isOwnPlayer(attacker) && !isOwnPlayer(target);
        if (!(bystanders && GameCanvas::lowGraphics)) showNumber(*result, *target, attacker);
        if (target->hp < 1) target->beginDie(attacker);
    }
}
