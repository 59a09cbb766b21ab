// The homing orb's step: it eases toward its target by a share of the
// distance plus a speed that builds up, turning a little each tick so that
// it curls in rather than snapping onto the target.
#include <cstdlib>

#include "effects/end/EndSteps.h"
#include "effects/skills/Effect_Skill.h"
#include "effects/skills/SkillSteps.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace {

constexpr int32_t kArrivedWithin = 16;
constexpr int32_t kMaxTurn = 15;
// Beyond 64 pixels (squared) the orb turns even toward a target behind it.
constexpr int32_t kFarSquared = 64 * 64;
constexpr int32_t kSpeedStep = 3096;
constexpr int32_t kSpeedRamp = 8192;

bool targetLost(const MainObject* t) { return !t || t->removed || t->removedAlt; }

int32_t turnedHeading(int32_t heading, int32_t aim, int64_t distSquared) {
    const int32_t d = aim - heading;
    if (std::abs(d) >= 90 && distSquared <= kFarSquared) return heading;
    if (std::abs(d) < kMaxTurn) return aim;
    const bool left = (d >= 0 && d < 180) || d < -180;
    return CRes::fixangle(heading + (left ? kMaxTurn : -kMaxTurn));
}

}  // namespace

void Effect_Skill::updateAngleXP() {
    skillfx::addParticle(vecPoint, x, y);
    const MainObject* t = targetObject.get();
    if (targetLost(t) || tick >= timeLive) {
        tick = timeLive;
        return;
    }
    const int32_t dx = t->x - x;
    const int32_t dy = endfx::centreY(*t) - y;
    countHoming += 1;
    if ((std::abs(dx) < kArrivedWithin && std::abs(dy) < kArrivedWithin) || countHoming > timeLive) {
        tick = timeLive;
        return;
    }
    const int64_t distSquared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    angleXP = turnedHeading(angleXP, CRes::angle(dx, dy), distSquared);
    if (speedHoming < kSpeedRamp) speedHoming += kSpeedStep;
    vxXP = (speedHoming * CRes::getcos(angleXP)) >> 10;
    vyXP = (speedHoming * CRes::getsin(angleXP)) >> 10;
    x += (dx + vxXP) >> 10;
    y += (dy + vyXP) >> 10;
}
