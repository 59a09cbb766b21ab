// The special skills the server sends: a leap high out of sight onto the
// target point, rings of particles, an aura for the rest of the skill's
// time, animations at the skill's points, a point falling with a trail,
// and bobbing particles on the caster.
//
// Particles use the general fields of `Point` as: `frame` its age (or a
// skill point's tick count), `value` its frame number, `type` the strip it
// is drawn from.
#include <algorithm>
#include <array>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Both ends count, so a span of 6 to 12 covers seven ticks.
bool between(const Effect_Skill& e, int32_t from, int32_t to) { return e.tick >= from && e.tick <= to; }

// --- 10001 ---

void addAt(Effect_Skill& e, int32_t px, int32_t py, int32_t frameNumber) {
    // addParticle can return nothing; the frame number is then dropped and the skill runs on
    // without that particle.
    if (const auto p = addParticle(e.vecPoint, px, py)) p->value = frameNumber;
}

// Builds the target's animation from two particles on the same point, one showing frame 0 from
// tick 15 and one showing frame 2 from tick 17. Their ages are kept here for paintVault_1, which
// turns them into a flicker.
void update_Vault1(Effect_Skill& e) {
    if (e.tick == 15) addAt(e, e.toX, e.toY, 0);
    if (pastDuration(e)) {
        endGivingBack(e);
        return;
    }
    if (e.tick == 17) addAt(e, e.toX, e.toY, 2);
    for (const auto& p : e.vecPoint.list) {
        // The tick 17 particle goes from 2 to 4 on tick 19 and to 6 on tick 21. The one at 0
        // matches neither value and keeps its frame.
        if ((e.tick == 19 || e.tick == 21) && (p->value == 2 || p->value == 4)) p->value += 2;
        // Ages stay at 0 until tick 26, which holds the flicker back; after that the painted frame
        // switches between `value` and `value + 1` every three ticks of age.
        if (e.tick > 25) p->frame += 1;
    }
}

void paintVault_1(Effect_Skill& e, mGraphics& g) {
    if (e.attacker) {
        // Before tick 21 the caster loops over the first three frames only; from then on the loop
        // covers the whole strip, at two ticks a frame.
        const int32_t n = e.tick < 21 ? 3 : frameCount(e, 1);
        draw(e, 1, (e.tick / 2) % n, e.attacker->x, e.attacker->y, e.dir, 3, g);
    }
    for (const auto& p : e.vecPoint.list) paintQuad(e, 2, p->value + (p->frame / 3) % 2, p->x, p->y, g);
}

// --- 10002 ---

void updateVault2(Effect_Skill& e) {
    // This comes first because the steps below dereference the caster.
    if (atEndTick(e) || !casterPresent(e)) {
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    // The leap changes only the height `dy`, not the ground position: 40 on tick 1, 200 on tick 5,
    // then straight to 480 once hidden.
    if (e.tick <= 5) a.dy = 40 * e.tick;
    if (between(e, 6, 12)) {
        a.dy = 480;
        a.hidden = true;
    }
    // `dy` is still 480 here, so the caster reappears high above the target point and the change
    // of place isn't seen on the ground.
    if (e.tick == 13) {
        a.hidden = false;
        a.x = e.toX;
        a.y = e.toY;
    }
    // Gives 360, 240, 120 and 0 on ticks 14 to 17, a fall of 120 a tick.
    if (between(e, 14, 17)) a.dy = 2040 - 120 * e.tick;
    if (e.tick >= 18) a.dy = 0;
    // The shake and the end effects below belong to the landing and must run once, though `dy` is
    // held at 0 until the end.
    if (e.tick != 18) return;
    e.addVir(2, 6, 9, false);
    endAt(e, 65, 0, a.x, a.y + 22);
    for (int32_t i = 0; i < 2; ++i) endAt(e, 59, 0, a.x + endfx::pm(10), a.y);
}

void paintVault2(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    const MainObject& a = *e.attacker;
    // The rise is drawn over the effect's own point and the descent over the caster, which stands
    // on the target point from tick 13.
    if (between(e, 0, 5)) draw(e, 1, e.tick, e.x, e.y - a.dy, e.dir, 33, g);
    if (between(e, 13, 18)) draw(e, 2, e.tick, a.x, a.y - a.dy, e.dir, 33, g);
}

// --- 10003 ---

void paintAegis_1(Effect_Skill& e, mGraphics& g) {
    // Up to tick 40 two frames alternate every four ticks; later the whole strip runs at two ticks
    // a frame. The row's update only handles the end, so the pace is set here.
    const bool late = e.tick > 40;
    e.tickPerFrame = late ? 2 : 4;
    const int32_t n = late ? frameCount(e, 1) : 2;
    if (e.attacker) {
        draw(e, 1, (e.tick / e.tickPerFrame) % n, e.attacker->x, endfx::centreY(*e.attacker), e.dir, 3, g);
    }
}

// --- 10004 ---

struct Ring {
    int32_t tick;
    int32_t count;
    int32_t firstAngle;
    int32_t step;
    int32_t rx;
    int32_t ry;
};
// Eight steps of 45 and twelve of 30 close a full circle. Sixteen of 22 span 330 degrees from
// first to last, leaving a slightly wider gap of 30.
constexpr std::array<Ring, 3> kRings{{{2, 8, 0, 45, 43, 23}, {8, 12, 22, 30, 65, 40}, {14, 16, 45, 22, 100, 65}}};

void addRing(Effect_Skill& e, const Ring& r) {
    for (int32_t i = 0; i < r.count; ++i) {
        // The last particle of the third ring is at 45 + 15 * 22 = 375, which wraps to 15.
        const int32_t a = (r.firstAngle + i * r.step) % 360;
        // The cosine and sine are scaled by 1000, so the radius is multiplied in before dividing
        // to keep the fraction. Unequal radii flatten the ring into an ellipse.
        const int32_t px = e.x + CRes::getcos(a) * r.rx / 1000;
        const int32_t py = e.y + CRes::getsin(a) * r.ry / 1000;
        // Without a particle the rest of the ring is given up, so no end effect appears alone.
        if (!addParticle(e.vecPoint, px, py)) return;
        endAt(e, 66, 0, px, py);
    }
}

// Each particle ages one tick; it goes once older than `maxAge`.
void ageAndDrop(Effect_Skill& e, int32_t maxAge) {
    for (int32_t i = 0; i < e.vecPoint.size();) {
        const auto p = e.vecPoint.elementAt(i);
        p->frame += 1;
        if (p->frame > maxAge) {
            // Removal moves the next particle into this index, so `i` must not advance.
            e.vecPoint.removeElementAt(i);
            continue;
        }
        i += 1;
    }
}

void updateAegis2(Effect_Skill& e) {
    for (const Ring& r : kRings) {
        if (e.tick == r.tick) addRing(e, r);
    }
    if (e.tick == 14) e.addVir(2, 6, 11, false);
    // Running after the rings are added, this makes a new particle age 1 on its first tick and
    // drops it at 8. The ring of tick 14 is gone on tick 21, before the row's end at 24.
    ageAndDrop(e, 7);
    if (atEndTick(e)) endGivingBack(e);
}

void paintAegis2(Effect_Skill& e, mGraphics& g) {
    if (between(e, 0, 3)) draw(e, 2, e.tick / 2, e.x, e.y, e.dir, 3, g);
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->frame / 2, p->x, p->y, e.dir, 33, g);
}

// --- 10010, 10013, 10011, 10024 ---

void updateArcane1(Effect_Skill& e) {
    auraOnCaster(e);
    endByDuration(e);
}

void updateArcane2(Effect_Skill& e) { stepPointsFrom(e, 11); }

void paintOnCaster(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    // The shared canvas counter drives the frame instead of the effect's tick, so auras with the
    // same pace stay in step. The floor of 1 prevents a division by zero.
    const int32_t f = GameCanvas::canvasFrameCounter / std::max<int32_t>(e.tickPerFrame, 1);
    draw(e, 1, f, e.attacker->x, endfx::centreY(*e.attacker), e.dir, 3, g);
}


void paintArcane24(Effect_Skill& e, mGraphics& g) {
    paintOnCaster(e, g);
    paintPoints(e, g);
}

// --- 10012 ---

constexpr int32_t kFall = 1;

// Speed grows before the position moves, an order launchArcane3 counts on when it works out the
// starting speed.
void updatearcane3(Effect_Skill& e) {
    e.vyHoming += e.x2;
    e.xBegin += e.vxHoming;
    e.yBegin += e.vyHoming;
    if (e.tick == e.timeLive) {
        // `xBegin` is in thousandths of a pixel and `yBegin` in whole pixels. Setting both here
        // removes what the integer divisions at launch rounded away.
        e.xBegin = e.toX * 1000;
        e.yBegin = e.toY;
        endAt(e, 68, 0, e.toX, e.toY + 10);
    }
    if (e.tick < e.timeLive) {
        if (const auto p = addParticle(e.vecPoint, e.xBegin / 1000, e.yBegin)) p->type = CRes::random(3) != 0 ? 3 : 2;
    }
    ageAndDrop(e, 7);
    // The trail outlives the fall: with 16 ticks, the last particle is added on tick 15 and
    // dropped on tick 22, which ends the skill.
    if (e.tick >= e.timeLive && e.vecPoint.size() == 0) endGivingBack(e);
}

// A throw from the effect's point that comes down on the target point on
// the end tick.
void launchArcane3(Effect_Skill& e) {
    const int32_t ticks = std::max(e.timeLive, 1);
    e.x2 = kFall;
    e.xBegin = e.x * 1000;
    e.yBegin = e.y;
    e.vxHoming = (e.toX - e.x) * 1000 / ticks;
    // The growing speed adds 1 + 2 + ... + ticks to the drop, so that sum is taken off first. Over
    // 16 ticks it is 136, and a throw between equal heights starts at -136 / 16, cut to -8,
    // meaning upwards.
    e.vyHoming = (e.toY - e.y - kFall * ticks * (ticks + 1) / 2) / ticks;
    e.frameImage3 = FrameImage::onFirstDraw(2, 20, 20);
}

void paintarcane3(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= e.timeLive) draw(e, 1, 1, e.xBegin / 1000, e.yBegin, e.dir, 3, g);
    for (const auto& p : e.vecPoint.list) draw(e, p->type, p->frame / 2, p->x, p->y, e.dir, 3, g);
}

// --- 10015 ---

void updateHook3(Effect_Skill& e) {
    for (const auto& p : e.vecPoint.list) {
        // The turn is made before the move, so a particle past either limit heads back on the same
        // tick. The one starting at 0 with speed 2 therefore goes up at once, and turns again at
        // -30.
        if ((p->vy > 0 && p->y >= 0) || (p->vy < 0 && p->y < -29)) p->vy = -p->vy;
        p->y += p->vy;
    }
    if (e.tick == 30 && casterPresent(e)) {
        e.attacker->x = e.toX;
        e.attacker->y = e.toY;
    }
    if (atEndTick(e)) endGivingBack(e);
}

// Four bobs at different heights and senses, one frame each.
void prepareHook3(Effect_Skill& e) {
    for (int32_t i = 0; i < 4; ++i) {
        const auto p = addParticle(e.vecPoint, 0, -7 * i);
        if (!p) return;
        p->vy = i % 2 == 0 ? 2 : -2;
        p->value = i;
    }
}

void paintHook3(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->value, e.attacker->x, e.attacker->y + p->y, e.dir, 33, g);
}

}  // namespace

void registerSpecialSkills(SkillTable& t) {
    // The number after the painter is the length in ticks for updates that test the end tick or
    // `timeLive`; the others pass 0.
    t.add({10001}, stripRow(update_Vault1, paintVault_1, 0));
    t.add({10002}, stripRow(updateVault2, paintVault2, 22));
    t.add({10003}, stripRow(endByDuration, paintAegis_1, 0));
    t.add({10004}, stripRow(updateAegis2, paintAegis2, 24));
    t.add({10010, 10013}, stripRow(updateArcane1, paintOnCaster, 0));
    t.add({10011}, stripRow(updateArcane2, paintPoints, 0));
    t.add({10024}, stripRow(updateArcane2, paintArcane24, 0));
    t.add({10012}, stripRow(updatearcane3, paintarcane3, 16, launchArcane3));
    t.add({10015}, stripRow(updateHook3, paintHook3, 36, prepareHook3));
}

}  // namespace skillfx
