// One moving body each: bolts that arc in from the side over the first
// target, a spiral that travels sideways shedding particles, and shots
// that fly with the effect itself and strike at a fixed tick.
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- the arcing bolts (179, 241, 204) ---
// A bolt covers 240 pixels in ten ticks while falling 45, passes 10 pixels
// above its target on its hit tick, then climbs away; `side` its transform.

struct Arc {
    // The hit comes kBoltHitAge ticks after this tick: made on 4 it strikes on tick 14, made on 10
    // on tick 20.
    int32_t madeOn;
    int32_t hitType;
    // The first forms hide their caster while the bolt flies.
    bool hides;
    // Needs `hides` as well, because arcingBolt steps and drops the sparks in vecPoint2 only for
    // the hiding forms.
    bool sparks;
};

constexpr int32_t kBoltHitAge = 10;

void makeBolt(Effect_Skill& e) {
    int32_t tx = e.toX;
    int32_t ty = e.toY;
    if (targetPresent(e)) {
        tx = e.targetObject->x;
        ty = centreY(*e.targetObject);
    }
    // With tx = 300 and dirX = 1 the bolt starts at x = 60 and gains 24 a tick, reaching 300 at
    // age 10. Its fall shrinks by one each tick, 9 + 8 + ... + 0 = 45, which leaves it 10 of the
    // 55 pixels above ty. Changing one of these numbers means changing the others and kBoltHitAge.
    auto b = addParticle(e.vecPoint, tx - 240 * e.dirX, ty - 55);
    if (!b) return;
    b->vx = 24 * e.dirX;
    b->vy = 9;
    b->side = e.dir;
    b->life = 20;
}

template <Arc A>
bool stepBolt(Effect_Skill& e, Point& b) {
    b.update();
    if (A.sparks) {
        if (auto s = addParticle(e.vecPoint2, b.x, b.y)) {
            s->life = 3;
            s->type = rnd(3);
        }
    }
    // The speed is already -1 after the hit tick, so the climb goes 1, 3, 5 pixels and so on.
    b.vy -= b.frame <= kBoltHitAge ? 1 : 2;
    // The target is tested again because it may have gone since the bolt was made; the bolt then
    // flies on without a burst or a knock. The burst goes where the target stands now, not where
    // the bolt was aimed.
    if (b.frame == kBoltHitAge && targetPresent(e)) {
        endAt(e, A.hitType, 0, e.targetObject->x, centreY(*e.targetObject));
        knock(e, 2);
    }
    return b.frame >= b.life;
}

template <Arc A>
void arcingBolt(Effect_Skill& e) {
    const int32_t t = e.tick;
    // Assigned on every tick, not just switched on, so a tick past 25 shows the caster again.
    if (A.hides && casterPresent(e)) e.attacker->hidden = t >= 2 && t <= 25;
    if (A.hides) {
        upkeep(e.vecPoint2, [](Point& s) {
            s.update();
            return s.frame >= s.life;
        });
    }
    // Stepped before makeBolt, so a new bolt is first painted at its starting point and ages from
    // the next tick.
    upkeep(e.vecPoint, [&](Point& b) { return stepBolt<A>(e, b); });
    if (t == A.madeOn) {
        if (A.hides) e.addSound(13);
        makeBolt(e);
    }
    endBy(e, EndRule::E1);
}

void paintFask_1(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (t == 1 || t == 2 || t == 24 || t == 25) draw(e, 1, 0, e.x + 5 * e.dirX, e.y, e.dir, 3, g);
    for (const auto& s : e.vecPoint2.list) {
        // Sparks of another random type stay in the list undrawn, which thins the trail.
        if (s->type == 0) drawGrid(e, 2, s->frame, s->x, s->y, 0, 3, g);
    }
    for (const auto& b : e.vecPoint.list) drawGrid(e, 2, b->frame, b->x, b->y, b->side, 3, g);
}

void paintDrosk_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) {
        draw(e, 2, b->frame, b->x, b->y, b->side, 3, g);
        draw(e, 3, 0, b->x, b->y + 60, b->side, 3, g);
    }
}

// --- the travelling spiral (205): its offset kept in thousandths ---

constexpr int32_t kMilli = 1000;

// The division comes first, so the radius grows in jumps of 3 every four ticks: 32 at tick 11, 44
// at tick 24.
int32_t spiralRadius(int32_t tick) { return tick / 4 * 3 + 26; }

void update_Drosk_2(Effect_Skill& e) {
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame >= p.life; });
    const int32_t t = e.tick;
    if (t == 10) {
        e.x += 20 * e.dirX - (e.dir == 0 ? 30 : 0);
        e.speed = 5;
        e.vx = 5 * e.dirX;
    }
    if (t > 10) {
        // The angle drops 30 degrees a tick, a full turn in twelve ticks; tick 15 gives 270.
        const int32_t a = CRes::fixangle(360 - t % 12 * 30);
        const int32_t r = spiralRadius(t);
        // The sideways radius is two thirds of the upright one, 21 against 32 at tick 11, so the
        // path is a tall ellipse.
        e.xBegin = CRes::getcos(a) * (2 * r / 3);
        e.yBegin = CRes::getsin(a) * r;
        if (t < e.timeLive) {
            if (auto p = addParticle(e.vecPoint, e.x + e.xBegin / kMilli, e.y + e.yBegin / kMilli)) p->life = 12;
        }
    }
    if (t == 20) knockAll(e, 1);
    endBy(e, EndRule::E1);
}

void paintDrosk_2(Effect_Skill& e, mGraphics& g) {
    if (e.tick > 10 && e.tick <= e.timeLive) draw(e, 1, 0, e.x + e.xBegin / kMilli, e.y + e.yBegin / kMilli, 0, 3, g);
    // Ages 0 to 11 map to frames 1 to 4; frame 0 is kept for the spiral's head.
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->frame / 3 + 1, p->x, p->y, 0, 3, g);
}

// --- the trail shots (206, 207 strike at `timeHit`, 208 at `timeLive`) ---

void trailPoint(Effect_Skill& e, int32_t life) {
    if (auto p = addParticle(e.vecPoint, e.x, e.y)) p->life = life;
}

void update_Linh_Troi(Effect_Skill& e) {
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    if (e.tick == e.timeHit) endAt(e, 1, 0, e.toX + pm(12), e.toY + pm(12));
    // Shedding stops on the strike tick, while points already shed live out their six ticks.
    if (e.tick < e.timeHit) trailPoint(e, 6);
    endBy(e, EndRule::E1);
}

template <bool Bullet>
void paintLinh_Troi(Effect_Skill& e, mGraphics& g) {
    if (e.tick < e.timeHit) {
        if (!Bullet) {
            draw(e, 1, 3, e.x, e.y, 0, 3, g);
        } else if (e.frameImage) {
            e.paint_Bullet(g, *e.frameImage, e.frame, e.x, e.y);
        }
    }
    for (const auto& p : e.vecPoint.list) draw(e, 2, p->frame / 2, p->x, p->y, 0, 3, g);
}

void update_Tru_1(Effect_Skill& e) {
    // Only the age is counted, so these points stay where they were shed.
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame >= p.life; });
    if (e.tick < e.timeLive) trailPoint(e, 5);
    if (e.tick == e.timeLive) endAtTargetPoint(e, 25, 4);
    endBy(e, EndRule::E1);
}

void paintEffTru(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= e.timeLive) draw(e, 1, 0, e.x, e.y, 0, 3, g);
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->frame, p->x, p->y, 0, 3, g);
}

// The shots fly to the target point by the tick they strike on.
void flyToHit(Effect_Skill& e) { headFor(e, e.timeHit); }
// The 208 row has a timeHit of 0 and strikes at timeLive, so its flight must be timed by timeLive.
void flyToEnd(Effect_Skill& e) { headFor(e, e.timeLive); }

constexpr Strip kCasterFlash{125, 40, 40};
constexpr Strip kBolt{126, 40, 40};
constexpr Strip kShadow{127, 30, 12};
constexpr Strip kShot{128, 30, 30};
constexpr Strip kTrail{129, 16, 16};

Row boltRow(Step update, Paint paint, int32_t timeLive) {
    // The painters pick a strip by its place here, counting from 1, so reordering the list changes
    // what they draw.
    return stripRow(update, paint, {kCasterFlash, kBolt, kShadow, Strip{}, Strip{}}, timeLive);
}

Row shotRow(Step update, Paint paint, int32_t timeLive, int32_t timeHit, Step prepare) {
    Row r = stripRow(update, paint, {kShot, kTrail, Strip{}, Strip{}, Strip{}}, timeLive, prepare);
    r.values.timeHit = timeHit;
    return r;
}

}  // namespace

void registerBoltsAndSpiral(SkillTable& t) {
    Row hiding = boltRow(arcingBolt<Arc{4, 1, true, false}>, paintFask_1, 26);
    hiding.release = giveCasterBack;
    t.add({179}, hiding);
    // Only the step changes, so 241 keeps the painter, lifetime and release of 179.
    hiding.update = arcingBolt<Arc{4, 1, true, true}>;
    t.add({241}, hiding);
    t.add({204}, boltRow(arcingBolt<Arc{10, 123, false, false}>, paintDrosk_1, 22));
    Row spiral = boltRow(update_Drosk_2, paintDrosk_2, 24);
    // paintDrosk_2 draws both head and trail from strip 1, so the bolt strips are replaced.
    spiral.values.strips = {kTrail, Strip{}, Strip{}, Strip{}, Strip{}};
    t.add({205}, spiral);
    t.add({206}, shotRow(update_Linh_Troi, paintLinh_Troi<true>, 10, 8, flyToHit));
    t.add({207}, shotRow(update_Linh_Troi, paintLinh_Troi<false>, 10, 8, flyToHit));
    t.add({208}, shotRow(update_Tru_1, paintEffTru, 8, 0, flyToEnd));
}

}  // namespace skillfx
