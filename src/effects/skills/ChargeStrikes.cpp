// Strikes in which the caster itself moves or disappears: the vanishing
// strike that comes home, the jump strike that stays, the riding charge
// that carries its caster, the dash strike and the vanish and pounce.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "effects/end/EndSteps.h"
#include "effects/skills/Plash.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;

// --- the vanishing strike (199) and the jump strike (203) ---

struct Vanish {
    // Type 199 hits on tick 7 and 203 on tick 14. For a returning strike this must fall after the
    // jump on tick 2 and before the way home on tick 11.
    int32_t hitTick;
    // The vanishing strike comes home and hides again round it.
    bool returns;
};

bool bothPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kEitherGone); }

// Moves caster and effect as one, so what paintVanish draws at e.x and e.y stays on the caster. It
// reads e.attacker unchecked, so callers test bothPresent first.
void placeCaster(Effect_Skill& e, int32_t x, int32_t y) {
    e.attacker->x = x;
    e.attacker->y = y;
    e.x = x;
    e.y = y;
}

// Saves the caster's place before moving it; in the other order the returning strike would have no
// home to go back to. With target x 200 and dirX 1 the caster lands at 170.
void jumpBesideTarget(Effect_Skill& e) {
    e.xBegin = e.attacker->x;
    e.yBegin = e.attacker->y;
    placeCaster(e, e.targetObject->x - 30 * e.dirX, e.targetObject->y);
}

// Jumps on tick 2, strikes on V.hitTick and, in the returning form, goes home on tick 11. Both
// moves fall inside hidden spells, so the caster is not seen to jump.
template <Vanish V>
void vanishStrike(Effect_Skill& e) {
    const int32_t t = e.tick;
    // Set afresh on each tick, so the line that hides the caster also shows it again, on ticks 4
    // and 13.
    if (casterPresent(e)) e.attacker->hidden = t <= 3 || (V.returns && t >= 9 && t <= 12);
    if (t == 2 && bothPresent(e)) {
        jumpBesideTarget(e);
        if (!V.returns) endAtFor(e, 30, 0, e.x, e.y - e.attacker->hone / 2 - 10, 140);
    }
    if (t == V.hitTick && targetPresent(e)) {
        const MainObject& f = *e.targetObject;
        endAt(e, 123, V.returns ? 1 : 0, f.x + pm(15), f.y + pm(15) - f.hone / 2 - (V.returns ? 10 : 15));
        knock(e, 2);
    }
    if (V.returns && t == 11 && bothPresent(e)) placeCaster(e, e.xBegin, e.yBegin);
    endBy(e, EndRule::E3);
}

void paintVanish(Effect_Skill& e, mGraphics& g) {
    if (casterPresent(e) && e.attacker->hidden) draw(e, 1, 0, e.x, e.y, e.dir, 33, g);
}

// --- the riding charge (32) ---

constexpr int32_t kTrail = 0;
constexpr int32_t kImpact = 1;

void markAt(Effect_Skill& e, int32_t x, int32_t y, int32_t kind) {
    if (auto p = addParticle(e.vecPoint, x, y)) p->type = kind;
}

// Its creator sets it riding to the target point by the end tick.
void rideAtTarget(Effect_Skill& e) { headFor(e, e.timeLive); }

// Whenever it ends, the rider's splash steps on again.
void releaseRider(Effect_Skill& e) {
    setCasterSplash(e, Plash::kStep);
    giveCasterBack(e);
}

// Until the end tick the caster is pinned to the effect, which does the travelling that
// rideAtTarget set up. With a life of 12 the last pinning is on tick 11, and the landing work runs
// once on tick 12.
void updateKrummet_1(Effect_Skill& e) {
    if (e.tick < e.timeLive) {
        if (casterPresent(e)) {
            e.attacker->x = e.x;
            e.attacker->y = e.y;
            e.attacker->dy = 4;
        }
        if (e.tick % 2 == 1) markAt(e, e.x, e.y, kTrail);
    }
    // Stands before the impact mark is added, so that mark is not aged on the tick it appears.
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame > 3; });
    if (e.tick == e.timeLive) {
        setCasterSplash(e, Plash::kStep);
        e.vx = 0;
        e.vy = 0;
        if (casterPresent(e)) e.attacker->dy = 0;
        markAt(e, e.toX, e.toY - 24, kImpact);
    }
    endBy(e, EndRule::E1);
}

void paintKrummet_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) {
        if (p->type == kImpact) {
            draw(e, 2, p->frame / 2, p->x, p->y, e.dir, 33, g);
        } else {
            draw(e, 1, 0, p->x, p->y, e.dir, 33, g);
        }
    }
}

// --- the dash strike (209, 242) ---

constexpr int32_t kTopSpeed = 20;

// The dash's pose of a tick, -1 past its frame table.
int32_t dashPose(const Effect_Skill& e) {
    // kDashPoses covers ticks 0 to 16. Past it the answer is -1, which paints no pose and leaves
    // no flash.
    if (e.tick < 0 || e.tick >= static_cast<int32_t>(e.frameSequence.size())) return -1;
    return e.frameSequence[static_cast<size_t>(e.tick)];
}

void update_Baskov_1(Effect_Skill& e) {
    const int32_t t = e.tick;
    // During the wind-up the effect is set back three times to 24 behind the saved caster point;
    // after tick 6 nothing pulls it back and vx builds up.
    if (t == 2 || t == 4 || t == 6) e.x = e.xBegin - 24 * e.dirX;
    // Either way it faces, the dash stops speeding up at its top speed.
    if (t > 6 && std::abs(e.vx) <= kTopSpeed) e.vx += 2 * e.dirX;
    if (t == 6) e.addSound(39);
    if (t == 8 && casterPresent(e)) {
        knock(e, 2);
        endAtFor(e, 132, e.frame, e.x + 10 * e.dirX, centreY(*e.attacker) - 5, 0);
    }
    // A flash starts with type 1 and drops to 0 at frame 2, so paintBaskov_1 shows cell 7, then
    // cell 6.
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        if (p.frame == 2) p.type = 0;
        return p.frame >= p.life;
    });
    // Pose 2 comes on ticks 7, 9, 11, 13 and 15, so up to five flashes are left along the path.
    if (t < e.timeLive && dashPose(e) == 2) {
        if (auto p = addParticle(e.vecPoint, e.x, e.y)) {
            p->life = 4;
            p->type = 1;
        }
    }
    endBy(e, EndRule::E1);
}

template <bool AfterImage>
void paintBaskov_1(Effect_Skill& e, mGraphics& g) {
    if (AfterImage && casterPresent(e) && e.tick < 11) {
        MainObject& c = *e.attacker;
        c.paintBody(g, c.x + 120 * e.dirX, c.y, c.frame, c.face == 0 ? 2 : 0, true);
    }
    for (const auto& p : e.vecPoint.list) drawGrid(e, 1, p->type + 6, p->x, p->y, 0, 3, g);
    const int32_t pose = dashPose(e);
    if (e.tick < e.timeLive && pose >= 0) drawGrid(e, 1, pose + 6, e.x, e.y, e.dir, 3, g);
}

// --- the vanish and pounce (167) ---

constexpr std::array<bool, 4> kRiseWeapon{false, false, true, true};
constexpr std::array<int32_t, 4> kRiseLift{-20, -10, 10, 20};

void riseOrHide(Effect_Skill& e) {
    if (!casterPresent(e)) return;
    MainObject& c = *e.attacker;
    const int32_t t = e.tick;
    // These four ticks index the two four-entry tables, so bounds and table sizes must change
    // together. The weapon comes back on tick 32.
    if (t >= 30 && t <= 33) {
        c.hidden = false;
        c.showWeapon = kRiseWeapon[static_cast<size_t>(t - 30)];
        c.dy = kRiseLift[static_cast<size_t>(t - 30)];
    }
    if (t >= 2 && t <= 29) c.hidden = true;
}

void pounce(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    if (auto p = addParticle(e.vecPoint, o->x, o->y)) p->life = 12;
    if (auto p = addParticle(e.vecPoint2, o->x, o->y + 10)) p->life = 20;
    e.setAva(2, o);
}

void updateQuenby_1(Effect_Skill& e) {
    riseOrHide(e);
    // Pounces can fall on ticks 10, 15, 20, 25, 30 and 35, so six fit into the life of 36; more
    // targets would need a longer one.
    if (e.tick >= 10 && e.tick % 5 == 0 && e.resultIndex < e.targetList.size()) {
        e.addSound(15);
        serveNext(e, [&](const auto& o) { pounce(e, o); });
        e.addVir(3, 5, 10, false);
    }
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    // The type climbs to 2 over the first frames, rests there and falls at the end: with a life of
    // 20, frame 18 gives 2, frame 19 gives 1, and at 20 the point goes.
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        if (p.frame < 3) p.type = p.frame;
        if (p.frame > p.life - 3) p.type = p.life - p.frame;
        return p.frame >= p.life;
    });
    if (!atEndTick(e)) return;
    if (casterPresent(e)) e.attacker->hidden = false;
    e.removeEff();
}

void paintQuenby_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint2.list) draw(e, 3, p->type, p->x, p->y, 0, 33, g);
    for (const auto& p : e.vecPoint.list) drawGrid(e, 4, p->frame / 3, p->x, p->y, 0, 33, g);
    const int32_t t = e.tick;
    // Tick 4 divides the height by 1 and tick 5 by 2; letting tick 3 in would divide by zero.
    if (t == 4 || t == 5) {
        drawPart(e, 5, 0, 0, frameWidth(e, 5), frameHeight(e, 5) / (t - 3), 0, e.xBegin, e.yBegin, 33, g);
    }
    if (t > 4) draw(e, 3, t <= e.timeLive - 4 ? 3 : e.timeLive - t, e.xBegin, e.yBegin, 0, 33, g);
    if (t < 8) draw(e, 2, t / 2, e.xBegin, e.yBegin, 0, 33, g);
}

constexpr Strip kShade{120, 50, 60};
constexpr Strip kDust{121, 50, 40};
constexpr Strip kHole{122, 60, 30};
constexpr Strip kClaw{123, 50, 50};
constexpr Strip kOpening{124, 60, 60};

// The order of the strips is what the paint methods count by: strip 1 is kShade and strip 5 is
// kOpening.
Row chargeRow(Step update, Paint paint, int32_t timeLive, Step release = giveCasterBack) {
    Row r = stripRow(update, paint, {kShade, kDust, kHole, kClaw, kOpening}, timeLive);
    r.release = release;
    return r;
}

// The dash's poses by tick: gathering, then a flash (2) every other tick.
const std::vector<int32_t> kDashPoses{0, 0, 1, 1, 0, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3};

// The life of 16 and the 17 poses belong together. update_Baskov_1 measures from xBegin, hence
// saveCasterPoint.
Row dashRow(Paint paint) {
    Row r = chargeRow(update_Baskov_1, paint, 16);
    r.values.frameSequence = kDashPoses;
    r.values.saveCasterPoint = true;
    return r;
}

}  // namespace

void registerChargeStrikes(SkillTable& t) {
    t.add({199}, chargeRow(vanishStrike<Vanish{7, true}>, paintVanish, 14));
    t.add({203}, chargeRow(vanishStrike<Vanish{14, false}>, paintVanish, 16));
    Row ride = chargeRow(updateKrummet_1, paintKrummet_1, 12, releaseRider);
    ride.values.prepare = rideAtTarget;
    t.add({32}, ride);
    t.add({209}, dashRow(paintBaskov_1<false>));
    t.add({242}, dashRow(paintBaskov_1<true>));
    Row pounceRow = chargeRow(updateQuenby_1, paintQuenby_1, 36);
    pounceRow.values.saveCasterPoint = true;
    t.add({167}, pounceRow);
}

}  // namespace skillfx
