#pragma once
#include <cstdint>
#include <memory>

#include "effects/skills/Effect_Skill.h"
#include "net/mVector.h"
#include "world/MainObject.h"

class mGraphics;
class Point;

// Steps the skill-effect routines share: end effects at a point, the
// knock-back, shake, points on the target, the end rules and the capped
// particle add.
namespace skillfx {

// Bound of each particle list, whatever a type adds per tick.
constexpr int32_t kMaxParticles = 600;

// End effect n/s at a point, with the effect's direction and owner.
void endAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y);
// The same a little off the target point (±15 each way).
void endNearTarget(const Effect_Skill& e, int32_t type, int32_t sub);
void endAtTargetPoint(const Effect_Skill& e, int32_t type, int32_t sub);
void knock(const Effect_Skill& e, int32_t kind);
// The end tick of most kinds: the first update with tick >= timeLive.
bool atEndTick(const Effect_Skill& e);
// Nothing once the list is at its bound.
std::shared_ptr<Point> addParticle(mVector<std::shared_ptr<Point>>& list, int32_t x, int32_t y);
// Frame n of strip 1 or 2, wrapped into the strip; nothing for a missing
// strip.
void draw(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g);
int32_t frameCount(const Effect_Skill& e, int32_t strip);
// The boss effects' strips 1 to 5 as laid out on their sheets (the shifted
// grid); an index outside the strip draws nothing.
void drawShifted(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
                 int32_t anchor, mGraphics& g);
// Knock-back on each fire result's object still in the world.
void knockAll(const Effect_Skill& e, int32_t kind);
bool casterPresent(const Effect_Skill& e);
// One chance in n.
bool chance(int32_t n);
// Shake for 6 to 11 ticks, only for the own player's cast.
void shakeOwnCast(const Effect_Skill& e);
// Frame n exactly (no wrap): an index outside the strip draws nothing.
void drawExact(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
               int32_t anchor, mGraphics& g);
// A straight shot from (fx, fy) at (tx, ty) as a particle of `list`: its
// velocity at the effect's speed, its step count in `life`, its end point
// in `stage`, `side`; null once the list is full.
std::shared_ptr<Point> launch(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list, int32_t fx, int32_t fy,
                              int32_t tx, int32_t ty);

// Runs `act` on each fire result's object still in the world.
template <typename Act>
void eachResult(const Effect_Skill& e, Act act) {
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        const auto r = e.targetList.elementAt(i);
        const auto o = r ? MainObject::get_Object(r->objId, r->objCategory) : nullptr;
        if (o) act(o);
    }
}

// Walks a list, removing the points `done` says are finished.
template <typename Done>
void upkeep(mVector<std::shared_ptr<Point>>& list, Done done) {
    for (int i = 0; i < list.size();) {
        if (done(*list.elementAt(i))) {
            list.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

}  // namespace skillfx
