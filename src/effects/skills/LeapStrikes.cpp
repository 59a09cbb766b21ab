// Boss strikes whose look is the caster itself: it leaps, vanishes,
// teleports beside its target or lunges, while hits land as end effects on
// fixed ticks.
//
// Particles here use the general fields of `Point` as: `frame` its age
// (its update counts it), `life` the age it dies at, `type` its kind,
// `side` its transform and `value` its frame number.
#include <cstdlib>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Both ends count, so between(e, 3, 11) holds for nine ticks.
bool between(const Effect_Skill& e, int32_t from, int32_t to) { return e.tick >= from && e.tick <= to; }
bool faceLeft(const Effect_Skill& e) { return e.dir == MainObject::kFaceLeft; }
int32_t coin() { return CRes::random(2) == 1 ? 2 : 0; }

void hitNearTarget(Effect_Skill& e, int32_t spread) {
    endAt(e, 1, 0, e.toX + endfx::pm(spread), e.toY + endfx::pm(spread));
}

// 1/0 on the target's body at the target point's x.
void hitOnBody(Effect_Skill& e) {
    if (!targetPresent(e)) return;
    const MainObject& t = *e.targetObject;
    endAt(e, 1, 0, e.toX + endfx::pm(5), t.y - t.hone / 2 + endfx::pm(5));
}

void hitAtCentre(Effect_Skill& e, const MainObject& o) {
    endAt(e, 1, 0, o.x + endfx::pm(5), o.y - o.hone / 2 + endfx::pm(5));
}

// Needs a caster that exists; the callers test casterPresent first.
void moveCaster(Effect_Skill& e, int32_t px, int32_t py) {
    e.attacker->x = px;
    e.attacker->y = py;
}

void addGastParticle(Effect_Skill& e, int32_t px, int32_t py, int32_t life, int32_t kind, int32_t transform) {
    const auto p = addParticle(e.vecPoint, px, py);
    if (!p) return;
    p->life = life;
    p->type = kind;
    p->side = transform;
}

// The index moves on only when nothing was removed, since a removal shifts the next particle into
// the same place. update advances frame, so a particle goes in the pass that brings it up to life.
void ageParticles(Effect_Skill& e) {
    for (int32_t i = 0; i < e.vecPoint.size();) {
        const auto p = e.vecPoint.elementAt(i);
        p->update();
        if (p->frame >= p->life) {
            e.vecPoint.removeElementAt(i);
            continue;
        }
        i += 1;
    }
}

// --- 93, 94 ---

void updateFennick_1(Effect_Skill& e) {
    if (atEndTick(e) || !casterPresent(e)) {
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    // Worked out afresh each tick: hidden on 3 to 11 and 26 to 30, seen beside the target in
    // between. Both moves, on ticks 8 and 30, fall inside the hidden spans, so the caster is not
    // seen jumping.
    a.hidden = between(e, 3, 11) || between(e, 26, 30);
    // A caster facing left appears 20 to the right of the target point and one facing right 20 to
    // the left: with toX 100, at 120 or 80.
    if (e.tick == 8) moveCaster(e, faceLeft(e) ? e.toX + 20 : e.toX - 20, e.toY);
    if (e.tick == 12 || e.tick == 16) e.addSound(7);
    if (e.tick == 12 || e.tick == 20) endAt(e, 1, 0, e.toX + endfx::pm(10), e.toY - 5 + endfx::pm(10));
    if (e.tick == 20) knock(e, 0);
    if (e.tick == 30) moveCaster(e, e.x, e.y);
}

void updateFennick_2(Effect_Skill& e) {
    if (e.tick == 2) e.addSound(7);
    if (e.tick == 2 || e.tick == 6) {
        hitNearTarget(e, 10);
        knock(e, 0);
    }
    if (atEndTick(e)) endGivingBack(e);
}

// --- 22, 98 ---

int32_t tiblonHeight(int32_t tick) {
    // Rises 70 a tick to 280 on tick 4, hangs at 330 up to tick 10, then falls 110 a tick: 220,
    // 110 and 0 on ticks 11 to 13.
    if (tick <= 4) return 70 * tick;
    if (tick <= 10) return 330;
    return 1430 - 110 * tick;
}

void updateTiblon_2(Effect_Skill& e) {
    if (atEndTick(e) || !casterPresent(e)) {
        if (casterPresent(e)) e.attacker->toX = e.x;
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    if (e.tick == 1) e.addSound(3);
    if (e.tick <= 13) a.dy = tiblonHeight(e.tick);
    // The move happens on the last tick at full height, so the fall from tick 11 comes straight
    // down on the target point.
    if (e.tick == 10) moveCaster(e, e.toX, e.toY);
    if (e.tick != 13) return;
    e.addSound(15);
    e.addVir(3, 5, 9, false);
    a.dy = 0;
    hitOnBody(e);
    endAtTargetPoint(e, 9, 0);
    knock(e, 2);
    if (e.typeEffect == 22) endAt(e, 45, 0, e.toX, e.toY + 20);
}

// --- 100, 101 ---

void updateSholvak_2(Effect_Skill& e) {
    if (e.tick > e.timeLive || !casterPresent(e)) {
        if (casterPresent(e)) e.attacker->toX = e.x;
        knock(e, 0);
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    if (e.tick == 1) e.addSound(3);
    if (e.tick <= 4) {
        // Climbs 40 a tick to 160 while drifting at vx; tick 5 then stops the drift and puts the
        // caster, hidden, at the target point's x at height 100, ready to come down on tick 6.
        a.dy = 40 * e.tick;
        a.forcedVx = e.vx;
    }
    if (between(e, 5, 7)) a.hidden = true;
    if (e.tick == 5) {
        a.x = e.toX;
        a.forcedVx = 0;
        a.dy = 100;
    }
    if (e.tick != 6) return;
    e.addSound(14);
    e.addVir(2, 5, 9, false);
    a.dy = 0;
    knock(e, 1);
    hitOnBody(e);
    if (targetPresent(e)) endAt(e, 90, 0, e.toX, e.targetObject->y + 10);
}

// Two hops: 0, 10, 20, 30, 20, 10 on ticks 0 to 5, and 5, 10, 15, 20, 15, 10, 5, 0 on ticks 18 to
// 25.
int32_t sholvakHeight(int32_t tick) {
    if (tick <= 2) return 10 * tick;
    if (tick <= 5) return (6 - tick) * 10;
    if (tick >= 18 && tick <= 21) return 5 * tick - 85;
    if (tick >= 22 && tick <= 25) return 125 - 5 * tick;
    return 0;
}

void updateSholvak_3(Effect_Skill& e) {
    if (e.tick > e.timeLive || !casterPresent(e)) {
        if (casterPresent(e)) e.attacker->toX = e.x;
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    const bool hop = between(e, 0, 5) || between(e, 18, 25);
    if (hop) {
        a.dy = sholvakHeight(e.tick);
        a.forcedVx = e.vx;
    }
    // The first hop stops at height 10 on tick 5 with its drift still set, so both are cleared
    // here before the hits.
    if (e.tick == 6) {
        a.dy = 0;
        a.forcedVx = 0;
    }
    if (e.tick == 8 || e.tick == 13) {
        e.addSound(7);
        hitOnBody(e);
    }
    if (e.tick != 17) return;
    // Turning on tick 17, after the second hit, makes the hop that starts on tick 18 carry the
    // caster the other way.
    a.face = a.face == MainObject::kFaceLeft ? MainObject::kFaceRight : MainObject::kFaceLeft;
    e.vx = a.face == MainObject::kFaceRight ? 20 : -20;
    knock(e, 0);
}

// --- 103, 104 ---

void updateGast_1(Effect_Skill& e) {
    const bool caster = casterPresent(e);
    const bool target = targetPresent(e);
    if (e.tick == 2) {
        // Puts the effect 14 short of the target point; tick 5 moves it by 14 along dirX, onto
        // that point's x.
        e.x = faceLeft(e) ? e.toX + 14 : e.toX - 14;
        if (caster) {
            e.y = e.toY - e.attacker->hone / 2;
            moveCaster(e, e.x, e.toY);
        }
    }
    if (e.tick == 4 && caster) e.attacker->hidden = false;
    if (e.tick == 5) {
        e.x += e.dirX * 14;
        for (int32_t i = 0; i < 3; ++i) {
            addGastParticle(e, e.x + e.dirX * 7 * i, e.y, 5, 2, 0);
            // addGastParticle returns nothing, so the new particle is fetched back as the last of
            // the list to give it a speed.
            if (const auto p = e.vecPoint.elementAt(e.vecPoint.size() - 1)) p->vy = -10;
        }
    }
    // Both rise from 0 on tick 6, the caster to 40 and the target to 48 on tick 10, then hang at
    // 50 and 60 from tick 11 to 14 while the caster drifts back against dirX.
    if (between(e, 6, 10)) {
        if (caster) e.attacker->dy = 10 * e.tick - 60;
        if (target) e.targetObject->dy = 12 * e.tick - 72;
    }
    if (between(e, 11, 14)) {
        if (caster) {
            e.attacker->dy = 50;
            e.attacker->forcedVx = -5 * e.dirX;
        }
        if (target) e.targetObject->dy = 60;
    }
    if (e.tick == 8) {
        e.addSound(7);
        knock(e, 0);
    }
    ageParticles(e);
    if (e.tick == 13) {
        e.addSound(7);
        knock(e, 1);
        // The caster hangs at 50 on tick 13, and subtracting that starts the particles level with
        // its raised body rather than at its standing height.
        const int32_t lift = caster ? e.attacker->dy : 0;
        for (int32_t i = 0; i < 3; ++i) {
            addGastParticle(e, e.x, e.y - lift + 7 * i, 4, 0, 0);
            if (const auto p = e.vecPoint.elementAt(e.vecPoint.size() - 1)) p->vx = -3 * e.dirX;
        }
    }
    // The particles of tick 13 outlive the end tick 14, so the last addVir and the end wait until
    // the list is empty.
    if (!atEndTick(e) || e.vecPoint.size() > 0) return;
    e.addVir(3, 5, 9, false);
    endGivingBack(e);
}

// A burst of n particles round the target for the flicker of type 104.
void createSkillGast(Effect_Skill& e, int32_t kind, int32_t px, int32_t py, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const int32_t transform = coin();
        if (kind == 0) {
            addGastParticle(e, px + e.dirX * 7 * i, py, 5, 2, transform);
            if (const auto p = e.vecPoint.elementAt(e.vecPoint.size() - 1)) p->vy = -7;
            continue;
        }
        const bool side = kind == 1;
        // Kind 0 was handled above with type 2; kind 1 gives type 3, moving at -5, and kinds 2 and
        // 3 give types 0 and 1, moving against dirX. So kind 3 yields type 1 with life 4.
        addGastParticle(e, px, py + 7 * i, side ? 5 : 4, side ? 3 : kind - 2, transform);
        if (const auto p = e.vecPoint.elementAt(e.vecPoint.size() - 1)) p->vx = side ? -5 : -3 * e.dirX;
    }
}

constexpr int32_t kFlash = 4;

void updateGast_2(Effect_Skill& e) {
    if ((atEndTick(e) && e.vecPoint.size() == 0) || !casterPresent(e)) {
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    if (e.tick == 10 || e.tick == 24) e.addSound(10);
    if (e.tick == 18 || e.tick == 32) e.addSound(7);
    if (e.tick == 0 || e.tick == 4) a.x = e.x + 3;
    if (e.tick == 2 || e.tick == 8) a.x = e.x - 3;
    if (e.tick >= 9 && e.tick < e.timeLive) {
        if (e.tick == 10 || e.tick % 4 == 0) {
            const int32_t kind = e.tick == 10 ? 0 : CRes::random(4);
            createSkillGast(e, kind, e.toX + endfx::pm(30), e.toY + endfx::pm(30) - 10, CRes::random(2, 5));
            knock(e, 0);
        }
        // A hidden caster has a 1 in 5 chance per tick to show, a visible one 1 in 3 to vanish.
        // The move is made on vanishing, so the caster is next seen at the new place.
        if (a.hidden) {
            if (CRes::random(5) == 0) a.hidden = false;
        } else if (CRes::random(3) == 0) {
            a.hidden = true;
            moveCaster(e, e.toX + endfx::pm(30), e.toY + endfx::pm(30));
        }
        if (CRes::random(5) == 0) {
            const int32_t transform = coin();
            addGastParticle(e, e.toX + endfx::pm(30), e.toY + endfx::pm(30), 3, kFlash, transform);
            e.addVir(3, 5, 9, false);
        }
    }
    // Two ticks before the end a flash marks the saved spot where the caster will reappear on tick
    // 36. The row sets saveCasterPoint for this.
    if (e.timeLive == e.tick + 2) addGastParticle(e, e.xBegin, e.yBegin, 2, kFlash, e.dir);
    if (e.tick == e.timeLive) {
        a.hidden = false;
        moveCaster(e, e.xBegin, e.yBegin);
    }
    ageParticles(e);
}

// --- 116, 117 ---

void wendrelBlow(Effect_Skill& e, int32_t lift) {
    if (!targetPresent(e)) return;
    const MainObject& t = *e.targetObject;
    e.addVir(2, 5, 9, false);
    // Since y grows downwards, a positive lift lowers the effect: hone 60 and lift 10 give 30
    // above the feet. The division comes first, so two thirds of hone 50 count as 32.
    endAt(e, 25, 0, t.x, t.y - (t.hone / 3) * 2 + lift);
}

void updateWendrel_1(Effect_Skill& e) {
    if (e.tick == 12 || e.tick == 27) {
        e.addSound(13);
        wendrelBlow(e, 10);
        knock(e, 0);
    }
    if (e.tick == 15) endAtFor(e, 30, 0, e.x, e.y, 300);
    if (atEndTick(e) && e.vecPoint.size() == 0) endGivingBack(e);
}

void landWendrel(Effect_Skill& e, int32_t lift) {
    MainObject& a = *e.attacker;
    wendrelBlow(e, lift);
    a.dy = 0;
    a.forcedVx = 0;
    knock(e, 1);
}

void updateWendrel_2(Effect_Skill& e) {
    if (atEndTick(e) || !casterPresent(e)) {
        endGivingBack(e);
        return;
    }
    MainObject& a = *e.attacker;
    if (between(e, 10, 15)) {
        // Heights 0, 10, 20, 30, 20, 10 on ticks 10 to 15; landWendrel brings the last 10 down to
        // 0 on tick 16.
        a.dy = e.tick <= 12 ? 10 * e.tick - 100 : 160 - 10 * e.tick;
        a.forcedVx = e.vx;
    }
    if (e.tick == 16) landWendrel(e, 10);
    if (e.tick == 18) endAtFor(e, 30, 0, e.x, e.y + 10, 200);
    if (e.tick == 26) {
        e.addSound(5);
        landWendrel(e, 5);
    }
}

// --- 108 ---

void updateYurn_2(Effect_Skill& e) {
    const bool caster = casterPresent(e);
    if (e.tick == 1 || e.tick == 8) e.addSound(10);
    for (int32_t i = 0; i < e.vecPoint.size(); ++i) {
        const auto p = e.vecPoint.elementAt(i);
        // side is the divisor in paintYurn_2: going from 1 to 2 halves the pace of the blade
        // frames.
        if (e.tick == 4) p->side = 2;
        // The blades are gathered 20 behind the caster and sent off at vx, the speed the caster is
        // also driven at from this tick on, so they travel together.
        if (e.tick == 12) {
            p->x = !caster ? e.x : (faceLeft(e) ? e.attacker->x + 20 : e.attacker->x - 20);
            p->y = (caster ? e.attacker->y : e.y) - 28 + 4 * i;
            p->vx = e.vx;
        }
        p->update();
    }
    const auto first = e.vecPoint.elementAt(0);
    // The first blade stands for all three: every fourth tick it hits if it is within 29 across of
    // the target; height is not compared.
    if (first && e.tick % 4 == 0 && targetPresent(e) && std::abs(first->x - e.targetObject->x) <= 29) {
        hitAtCentre(e, *e.targetObject);
        knock(e, 0);
    }
    if (atEndTick(e)) {
        if (caster) e.attacker->showLeg = true;
        endGivingBack(e);
        return;
    }
    if (e.tick >= 12 && caster) e.attacker->forcedVx = e.vx;
}

// The swinging blades of 108, by the caster's side, each a frame apart.
void prepareYurn(Effect_Skill& e) {
    if (!e.attacker) return;
    for (int32_t i = 0; i < 3; ++i) {
        const auto p = addParticle(e.vecPoint, e.attacker->x, e.attacker->y - 28 + 4 * i);
        if (!p) return;
        p->value = i;
        p->side = 1;
    }
}

// --- drawing ---

int32_t mirrored(const Effect_Skill& e) { return faceLeft(e) ? 2 : 0; }

// Frames run 0 to 2 on ticks 3 to 5, back from 2 to 0 on 9 to 11, and 0 to 1 on 27 and 28; -1
// means nothing to draw.
void paintFennick_1(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e)) return;
    int32_t f = -1;
    if (between(e, 3, 5)) f = e.tick - 3;
    if (between(e, 9, 11)) f = 11 - e.tick;
    if (between(e, 27, 28)) f = e.tick - 27;
    if (f >= 0) draw(e, 1, f, e.attacker->x, e.attacker->y - 10, e.dir, 33, g);
}

void paintFennick_2(Effect_Skill& e, mGraphics& g) {
    if (between(e, 0, 3)) draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 33, g);
    if (between(e, 4, 7)) draw(e, 1, (e.tick - 4) / 2, e.x, e.y, mirrored(e), 33, g);
}

void paintTiblon_2(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e)) return;
    const MainObject& a = *e.attacker;
    if (between(e, 0, 4)) draw(e, 2, e.tick, a.x, a.y - a.dy, 0, 33, g);
    if (between(e, 10, 14)) draw(e, 1, e.tick, a.x, a.y - a.dy, 0, 33, g);
}

void paintSholvak_2(Effect_Skill& e, mGraphics& g) {
    if (casterPresent(e) && between(e, 5, 11)) draw(e, 1, 0, e.attacker->x, e.attacker->y, e.dir, 33, g);
}

void paintSholvak_3(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e) || !between(e, 6, 15)) return;
    const MainObject& a = *e.attacker;
    // Tick 6 gives frame 0, tick 9 gives 3 and tick 10 starts again at 0; top climbs 2 with each
    // frame, so the pictures rise and drop back.
    const int32_t f = (e.tick - 2) % 4;
    const int32_t top = a.y - a.hone / 2 - 2 * f;
    draw(e, 1, f, a.x + e.xBegin, top + 5, e.dir, 3, g);
    draw(e, 1, f, a.x + e.xBegin, top - 15, e.dir == MainObject::kFaceRight ? 3 : 1, 3, g);
}

void paintGastParticles(Effect_Skill& e, mGraphics& g, bool ownTransform) {
    for (const auto& p : e.vecPoint.list) {
        if (p->type == kFlash) {
            draw(e, 2, 0, p->x, p->y, e.dir, 33, g);
            continue;
        }
        const int32_t transform = p->type == 2 ? 5 : (ownTransform ? p->side : e.dir);
        draw(e, 1, p->type == 3 && ownTransform ? 2 : p->type, p->x, p->y, transform, 3, g);
    }
}

void paintGast_1(Effect_Skill& e, mGraphics& g) {
    if (between(e, 0, 3)) draw(e, 2, 0, e.x, e.y, e.dir, 33, g);
    paintGastParticles(e, g, false);
}

void paintGast_2(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 8 && e.tick % 2 == 1) draw(e, 2, 0, e.x, e.y, e.dir, 33, g);
    paintGastParticles(e, g, true);
}

// Its frame advances every `side` ticks; a blade with no pace is not drawn.
void paintYurn_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) {
        if (p->side != 0) draw(e, 1, p->value + e.tick / p->side, p->x, p->y, e.dir, 3, g);
    }
}

void paintWendrel_1(Effect_Skill& e, mGraphics& g) {
    int32_t f = -1;
    if (between(e, 11, 16)) f = (e.tick - 11) / 3;
    if (between(e, 26, 31)) f = (e.tick - 26) / 3;
    if (f >= 0) draw(e, 1, f, e.x + e.xBegin, e.y, e.dir, 3, g);
}

void paintWendrel_2(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e)) return;
    const MainObject& a = *e.attacker;
    if (between(e, 15, 20)) draw(e, 1, (e.tick - 11) / 3, a.x + e.xBegin, a.y + e.yBegin, e.dir, 3, g);
    if (between(e, 25, 30)) draw(e, 1, (e.tick - 25) / 3, a.x + e.xBegin, a.y + e.yBegin + 10, e.dir, 3, g);
}

}  // namespace

// A life must outlast the ticks its update method waits for: updateFennick_1 brings the caster
// back on tick 30 of 34, and the second hop of updateSholvak_3 ends on tick 25 of 27.
void registerLeapStrikes(SkillTable& t) {
    t.add({93}, stripRow(updateFennick_1, paintFennick_1, 34));
    t.add({94}, stripRow(updateFennick_2, paintFennick_2, 10));
    t.add({22, 98}, stripRow(updateTiblon_2, paintTiblon_2, 16));
    t.add({100}, stripRow(updateSholvak_2, paintSholvak_2, 12));
    t.add({101}, stripRow(updateSholvak_3, paintSholvak_3, 27));
    t.add({103}, stripRow(updateGast_1, paintGast_1, 14));
    t.add({104}, with(stripRow(updateGast_2, paintGast_2, 36), [](Values& v) { v.saveCasterPoint = true; }));
    t.add({116}, stripRow(updateWendrel_1, paintWendrel_1, 32));
    t.add({117}, with(stripRow(updateWendrel_2, paintWendrel_2, 32), [](Values& v) { v.yBegin = -20; }));
    t.add({108}, stripRow(updateYurn_2, paintYurn_2, 24, prepareYurn));
}

}  // namespace skillfx
