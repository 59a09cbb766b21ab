// The Tavrin class's sea shots: pairs of shots from the effect's point to
// the first target, a flash beside the caster; the second skill also lifts
// the caster and fires once more from the air.
#include <cstdint>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// A shot's `value` is its animation start, `flag` marks the heavy ones.
void firePair(Effect_Skill& e, bool heavy) {
    if (!present(e.targetObject)) return;
    const MainObject& t = *e.targetObject;
    // Both shots get the same start and goal; the random animation start and the jitter in the
    // paint step keep them from looking like one.
    for (int i = 0; i < 2; ++i) {
        // launch may yield nothing, in which case that shot is skipped.
        if (auto shot = launch(e, e.vecPoint, e.x, e.y, t.x, centreY(t))) {
            shot->value = CRes::random(3);
            shot->flag = heavy ? 1 : 0;
        }
    }
}

// Moves every shot; a landed one makes `arrive` at its point and goes.
template <typename Arrive, typename Flying>
void flyShots(Effect_Skill& e, Arrive arrive, Flying flying) {
    auto& shots = e.vecPoint.list;
    for (auto it = shots.begin(); it != shots.end();) {
        Point& s = **it;
        // Moves first and tests after, so a shot lands in the tick in which its count reaches its
        // life.
        s.update();
        if (s.frame < s.life) {
            flying(s);
            ++it;
            continue;
        }
        // `s` refers into the list, so the arrival must be handled before the erase. Neither
        // callback may add to or remove from this list while the loop runs; seaTwo's writes to
        // vecPoint2 instead.
        arrive(s);
        it = shots.erase(it);
    }
}

void seaOne(Effect_Skill& e) {
    flyShots(
        e,
        [&e](const Point& s) {
            endAt(e, 93, 0, s.x, s.y);
            endAt(e, 8, 0, s.x, s.y);
        },
        [](const Point&) {});
    // Fired after flyShots, so a new shot stays at its start until the next tick.
    if (e.tick == 3 || e.tick == 11) {
        e.addSound(11);
        firePair(e, false);
    }
    // The life may run out with shots still in the air; the effect then waits until the last has
    // landed.
    if (e.tick >= e.timeLive && e.vecPoint.size() == 0) e.removeEff();
}

// Up to 32 over ticks 10 to 13, held to 16, down by 20.
void lift(Effect_Skill& e) {
    if (!present(e.attacker)) return;
    const int32_t t = e.tick;
    // A reference into the caster, written only within the three spans, so on other ticks its
    // height is left as it is.
    int32_t& h = e.attacker->dy;
    // Ticks 10, 11, 12, 13 give 8, 16, 24, 32, and the way down on 17 to 20 gives 24, 16, 8, 0, so
    // both ramps meet the held 32 without a jump.
    if (t >= 10 && t <= 13) h = 8 * t - 72;
    if (t >= 14 && t <= 16) h = 32;
    if (t >= 17 && t <= 20) h = 160 - 8 * t;
}

void seaTwo(Effect_Skill& e) {
    // Only type 135 fires heavy pairs and leaves a trail; the shot from the air on tick 15 is
    // marked heavy for both types.
    const bool heavy = e.typeEffect == 135;
    flyShots(
        e,
        [&e](const Point& s) {
            endAt(e, 8, 0, s.x, s.y);
            endAt(e, 108, 4, s.x, s.y);
        },
        [&e, heavy](const Point& s) {
            if (heavy) addParticle(e.vecPoint2, s.x, s.y);
        });
    auto& trail = e.vecPoint2.list;
    for (auto it = trail.begin(); it != trail.end();) {
        (*it)->frame += 1;
        it = (*it)->frame > 3 ? trail.erase(it) : it + 1;
    }
    // Must come before the shot on tick 15, which reads the height set here.
    lift(e);
    if (e.tick == 3 || e.tick == 6) {
        e.addSound(11);
        firePair(e, heavy);
    }
    if (e.tick == 12) e.addSound(6);
    if (e.tick == 15 && present(e.attacker) && present(e.targetObject)) {
        const MainObject& t = *e.targetObject;
        // On tick 15 the lift is 32, so the shot starts 32 above the effect's point, level with
        // the raised caster.
        if (auto shot = launch(e, e.vecPoint, e.x, e.y - e.attacker->dy, t.x, centreY(t))) {
            shot->value = CRes::random(4);
            shot->flag = 1;
        }
    }
    if (e.tick < e.timeLive || e.vecPoint.size() > 0) return;
    if (present(e.attacker)) e.attacker->dy = 0;
    e.removeEff();
}

// The closing step for the second skill: it puts the caster down even when the effect ends in the
// middle of the lift.
void landCaster(Effect_Skill& e) {
    if (e.attacker) e.attacker->dy = 0;
}

// The flash beside the caster, mirrored against the effect.
void flash(Effect_Skill& e, int32_t n, int32_t y, mGraphics& g) {
    draw(e, 2, n, e.x + 17 * e.dirX, y, e.dir == 2 ? 0 : 2, 3, g);
}

// The frame counts from the start of the span: 2 to 4 shows frames 0, 1, 2.
void flashIn(Effect_Skill& e, int32_t from, int32_t to, int32_t y, mGraphics& g) {
    if (e.tick >= from && e.tick <= to) flash(e, e.tick - from, y, g);
}

void paintSeaOne(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.vecPoint.list) {
        // The jitter is added only while drawing, so the path of the shot is not disturbed.
        draw(e, 1, s->value + s->frame / 2, s->x + CRes::random_Am_0(3), s->y + CRes::random_Am_0(3), e.dir, 3, g);
    }
    // Each flash opens one tick before its pair is fired, on 3 and 11.
    flashIn(e, 2, 4, e.y, g);
    flashIn(e, 10, 12, e.y, g);
}

void paintSeaTwo(Effect_Skill& e, mGraphics& g) {
    if (e.frameImage4) {
        // Counts 1, 2 and 3 draw frames 1, 2 and 2.
        for (const auto& p : e.vecPoint2.list) draw(e, 4, p->frame / 2 + 1, p->x, p->y, 0, 3, g);
    }
    for (const auto& s : e.vecPoint.list) {
        const int32_t sx = s->x + CRes::random_Am_0(5);
        const int32_t sy = s->y + CRes::random_Am_0(5);
        // Heavy shots keep the one grid image chosen at launch, light ones step on every two
        // ticks.
        if (s->flag) {
            drawGrid(e, 3, s->value, sx, sy, e.dir, 3, g);
        } else {
            draw(e, 1, s->value + s->frame / 2, sx, sy, e.dir, 3, g);
        }
    }
    flashIn(e, 2, 4, e.y, g);
    flashIn(e, 5, 7, e.y, g);
    // Drawn at the caster's current height, so this flash climbs with it through ticks 10 to 13.
    if (present(e.attacker)) flashIn(e, 10, 13, e.y - e.attacker->dy, g);
}

constexpr Strip kShot{0, 30, 30};
constexpr Strip kFlash{1, 40, 40};
constexpr Strip kHeavyShot{2, 40, 40};
constexpr Strip kTrail{3, 20, 20};

}  // namespace

void registerTavrinSea(SkillTable& t) {
    Row one{seaOne, paintSeaOne, {}};
    one.values.strips = {kShot, kFlash};
    one.values.timeLive = 14;
    one.values.speed = 12;
    t.add({133}, one);
    // Only this row needs landCaster, because seaOne never lifts the caster. Its life of 22 runs
    // past the end of the descent on tick 20.
    Row two{seaTwo, paintSeaTwo, {}, landCaster};
    two.values.strips = {kShot, kFlash, kHeavyShot, kTrail};
    two.values.timeLive = 22;
    two.values.speed = 12;
    t.add({134, 135}, two);
}

}  // namespace skillfx
