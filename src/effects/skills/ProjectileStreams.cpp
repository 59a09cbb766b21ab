// Boss streams of shots and repeated hits: a stream that serves each
// target in turn and then sprays round the first, three shots at the first
// target, a stream that alternates aimed shots with sprays, four hits on
// the target point and one shot launched four ticks before the end.
//
// Shots are made by `launch`; a stream shot keeps its animation phase in
// `value`. The glints the stream of 106 shows while it charges are the
// creator's, in `vecPoint`, their frame number in `value`.
#include <algorithm>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

void shakeLikeABlow(const Effect_Skill& e) { e.addVir(3, 5, 9, false); }

// A shot at an object's centre, carrying it.
std::shared_ptr<Point> shootAt(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list,
                               const std::shared_ptr<MainObject>& o) {
    auto shot = launch(e, list, e.x, e.y, o->x, centreY(*o));
    if (shot) shot->attached = o;
    return shot;
}

// The stream ticks: every fourth tick after `after`, before the end tick.
bool streamTick(const Effect_Skill& e, int32_t after) {
    return e.tick > after && e.tick < e.timeLive && e.tick % 4 == 0;
}

// Moves the shots of a list, landing those that arrive.
template <typename Land>
void flyShots(mVector<std::shared_ptr<Point>>& list, Land land) {
    upkeep(list, [&](Point& shot) {
        shot.update();
        if (!shotArrived(shot)) return false;
        land(shot);
        return true;
    });
}

void endWhenLanded(Effect_Skill& e, const mVector<std::shared_ptr<Point>>& list) {
    if (atEndTick(e) && list.size() == 0) endGivingBack(e);
}

// --- the stream (106) ---

void updateZandt_2(Effect_Skill& e) {
    if (streamTick(e, 10)) {
        e.addSound(19);
        if (e.resultIndex < e.targetList.size()) {
            const auto o = nextSwept(e);
            const auto shot = present(o) ? shootAt(e, e.vecPoint2, o) : nullptr;
            if (shot) shot->value = rnd(3);
        } else if (targetPresent(e)) {
            const MainObject& t = *e.targetObject;
            const auto shot = launch(e, e.vecPoint2, e.x, e.y, t.x + pm(30), t.y + pm(30) - t.hone / 2);
            if (shot) shot->value = rnd(3);
        }
    }
    flyShots(e.vecPoint2, [&](const Point& shot) {
        if (present(shot.attached)) {
            const MainObject& o = *shot.attached;
            endAimedAt(e, 55, 0, o.x, centreY(o), o);
            return;
        }
        endAt(e, 55, 0, shot.x, shot.y);
    });
    endWhenLanded(e, e.vecPoint2);
}

// Glints at the caster's hands while it charges.
void prepareZandt_2(Effect_Skill& e) {
    for (int32_t i = 0; i < 3; ++i) {
        if (auto glint = addParticle(e.vecPoint, e.x + pm(15), e.y + pm(15))) glint->value = i;
    }
}

bool charging(const Effect_Skill& e) { return e.tick < 10 || e.tick % 4 >= 2; }

void paintZandt_2(Effect_Skill& e, mGraphics& g) {
    if (charging(e)) {
        for (const auto& p : e.vecPoint.list) draw(e, 1, (e.tick / 2 + p->value) % 3, p->x, p->y, e.dir, 3, g);
    }
    for (const auto& shot : e.vecPoint2.list) {
        draw(e, 1, (e.tick + shot->value) % 3, shot->x, shot->y - 4, e.dir, 3, g);
        if (shot->frame % 2 == 0) draw(e, 2, 0, shot->x, shot->y + 4, e.dir, 3, g);
    }
}

// --- the shots at the first target (114, 115) ---

void landDask(Effect_Skill& e, const Point& shot, const std::shared_ptr<MainObject>& knocked) {
    endAt(e, 61, 0, shot.x, shot.y);
    if (knocked) e.setAva(0, knocked);
}

void updateDask_1(Effect_Skill& e) {
    if (e.tick == 10 || e.tick == 14 || e.tick == 18) {
        e.addSound(21);
        if (targetPresent(e)) shootAt(e, e.vecPoint, e.targetObject);
    }
    flyShots(e.vecPoint, [&](const Point& shot) { landDask(e, shot, chance(3) ? e.targetObject : nullptr); });
    endWhenLanded(e, e.vecPoint);
}

void spray(Effect_Skill& e) {
    const int32_t dx = e.dirX * (120 + pm(30));
    launch(e, e.vecPoint, e.x, e.y, e.x + dx, e.y + pm(50));
}

void updateDask_2(Effect_Skill& e) {
    if (streamTick(e, 9)) {
        if (e.tick % 8 == 0 && e.resultIndex < e.targetList.size()) {
            e.addSound(21);
            if (const auto o = nextSwept(e); present(o)) shootAt(e, e.vecPoint, o);
            shakeLikeABlow(e);
        } else {
            spray(e);
            spray(e);
        }
    }
    flyShots(e.vecPoint, [&](const Point& shot) { landDask(e, shot, present(shot.attached) ? shot.attached : nullptr); });
    endWhenLanded(e, e.vecPoint);
}

void paintDask(Effect_Skill& e, mGraphics& g) {
    for (const auto& shot : e.vecPoint.list) draw(e, 1, 4, shot->x, shot->y, e.dir, 3, g);
}

// --- four hits (112, 270) ---

void updateBrumel_1(Effect_Skill& e) {
    if (e.tick == 1) e.addSound(4);
    if (e.tick >= 0 && e.tick <= 9 && e.tick % 3 == 0) {
        knock(e, 0);
        endNearTarget(e, 1, 0);
        shakeLikeABlow(e);
    }
    if (atEndTick(e)) endGivingBack(e);
}

void paintBrumel_1(Effect_Skill& e, mGraphics& g) {
    draw(e, 1, e.tick / std::max<int32_t>(e.tickPerFrame, 1), e.x, e.y, e.dir, 3, g);
}

// --- the late shot (113, 150 to 153) ---

// What the shot leaves where it lands; a marked landing adds end effect 87
// with the type's variant number as its sub-type.
struct Landing {
    int32_t type;
    int32_t sub;
    bool marked;
};
constexpr Landing kEmber{60, 0, false};
constexpr Landing kBlueEmber{60, 1, false};
constexpr Landing kMarked{34, 0, true};

template <const Landing& L>
void updateBrumel_2(Effect_Skill& e) {
    if (e.tick == e.timeLive - 4 && targetPresent(e)) shootAt(e, e.vecPoint, e.targetObject);
    flyShots(e.vecPoint, [&](const Point& shot) {
        endAt(e, L.type, L.sub, shot.x, shot.y);
        if (L.marked) endAt(e, 87, e.frame, shot.x, shot.y);
    });
    endWhenLanded(e, e.vecPoint);
}

void paintBrumel_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& shot : e.vecPoint.list) draw(e, 1, e.tick, shot->x, shot->y, e.dir, 3, g);
}

void paintMarkedShot(Effect_Skill& e, mGraphics& g) {
    for (const auto& shot : e.vecPoint.list) {
        drawExact(e, 1, e.frame * 3 + e.tick / 2 % 2, shot->x, shot->y, e.dir, 3, g);
    }
}

Row streamRow(Step update, Paint paint, int32_t timeLive, int32_t speed, int32_t variant = 0) {
    Row r = stripRow(update, paint, timeLive);
    r.values.speed = speed;
    r.values.frame = variant;
    return r;
}

}  // namespace

void registerProjectileStreams(SkillTable& t) {
    t.add({106}, with(streamRow(updateZandt_2, paintZandt_2, 30, 14), [](Values& v) { v.prepare = prepareZandt_2; }));
    t.add({114}, streamRow(updateDask_1, paintDask, 19, 12));
    t.add({115}, streamRow(updateDask_2, paintDask, 30, 12));
    t.add({112, 270}, streamRow(updateBrumel_1, paintBrumel_1, 10, 1));
    t.add({113}, streamRow(updateBrumel_2<kEmber>, paintBrumel_2, 12, 16));
    t.add({150}, streamRow(updateBrumel_2<kBlueEmber>, paintBrumel_2, 12, 16));
    for (int32_t variant = 0; variant < 3; ++variant) {
        t.add({151 + variant}, streamRow(updateBrumel_2<kMarked>, paintMarkedShot, 12, 16, variant));
    }
}

}  // namespace skillfx
