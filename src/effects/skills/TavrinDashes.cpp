// The Tavrin class's dash punches: the caster rushes in under a forced
// move and strikes; the later forms first vanish, jump past the target,
// turn and dash back through it. The caster moves only here, locally.
#include <algorithm>
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Pointer equality with the local player, and a missing caster never counts as its own. Dashes of
// other characters therefore leave this player's keyboard alone.
bool ownCaster(const Effect_Skill& e) { return e.attacker && e.attacker == GameScreen::player; }

// The flag is a static of Player, shared by the whole game, so every lock here needs an unlock
// later; the dash steps do it once the run is over and releaseDash does it again at the end.
void lockKeys(const Effect_Skill& e, bool locked) {
    if (ownCaster(e)) Player::canMoveByKey = !locked;
}

// Any end gives the caster back its keys, its body and its own pace.
void releaseDash(Effect_Skill& e) {
    lockKeys(e, false);
    // lockKeys tests for a missing caster itself, the two writes below do not.
    if (!e.attacker) return;
    e.attacker->forcedVx = 0;
    e.attacker->hidden = false;
}

// Reads the caster without a test, as fist does, so callers must first have found it present.
int32_t fistX(const Effect_Skill& e) { return e.attacker->x + ahead(e, 20); }
// Half the body height above the feet and 2 down again: with hone 40 and y 100 this gives 82.
int32_t fistY(const MainObject& a) { return a.y - a.hone / 2 + 2; }
void fist(Effect_Skill& e) { endAt(e, 0, 0, fistX(e), fistY(*e.attacker)); }

// A tick modulo 2 is 0 or 1, so this value never matches and the dash drops no points.
constexpr int32_t kNoTrail = -1;

// The dash of this tick at `pace` times the caster's speed; a trail point
// falls behind it on the ticks of `trailParity` (0 even, 1 odd).
void dash(Effect_Skill& e, int32_t pace, int32_t trailParity) {
    MainObject& a = *e.attacker;
    // Set anew on each dash tick and not cleared here; the update steps must zero it once the dash
    // ticks are over, or the caster would run on.
    a.forcedVx = a.speed * ahead(e, pace);
    // Half a step back from the caster: with a forced speed of 12 the point lies 6 behind it.
    if (e.tick % 2 == trailParity) addParticle(e.vecPoint, a.x - a.forcedVx / 2, a.y);
}

// A trail point shows three frames of two ticks.
void ageTrail(Effect_Skill& e) {
    auto& trail = e.vecPoint.list;
    for (auto it = trail.begin(); it != trail.end();) {
        (*it)->frame += 1;
        // The count halved is the image, so 5 still gives 2 and stays while 6 gives 3 and goes.
        // erase already returns the next point, hence no step forward in that case.
        it = (*it)->frame / 2 > 2 ? trail.erase(it) : it + 1;
    }
}

// The jump past the target: 220 ahead, then facing back.
void jumpAndTurn(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    // The order matters: the jump must use the old facing, the effect's x then takes the landing
    // point for the paint step, and only after that do effect and caster turn round.
    a.x += ahead(e, 220);
    e.x = a.x;
    e.changeDir();
    a.face = e.dir;
}

// Writes the flag on every call, so the first tick past `to` also shows the body again. It only
// ever locks the keys; unlocking is left to the end of the dash back, since the caster is still
// under forced movement when it reappears.
void hideWithin(Effect_Skill& e, int32_t from, int32_t to) {
    const bool hidden = e.tick >= from && e.tick <= to;
    e.attacker->hidden = hidden;
    if (hidden) lockKeys(e, true);
}

// Played before jumpAndTurn, while the caster still stands at its starting place, because fist
// reads the caster's current position.
void opening(Effect_Skill& e) {
    MainEffect::setDy(-10, e.targetObject);
    fist(e);
    e.addSound(3);
}

// True means the effect has already been removed and the caller must return at once. False also
// promises a present caster, which is why the steps that follow use e.attacker untested.
bool endedOrAlone(Effect_Skill& e) {
    if (e.tick < e.timeLive && present(e.attacker)) return false;
    e.removeEff();
    return true;
}

// --- the dash punch (type 34) and the second skill at level 2 (type 35) ---

void dashPunch(Effect_Skill& e) {
    if (endedOrAlone(e)) return;
    // Runs up to tick 6, stands from tick 7, and strikes on that same tick. A life of 10 leaves a
    // short rest after the blow.
    if (e.tick <= 6) {
        dash(e, 3, kNoTrail);
    } else {
        e.attacker->forcedVx = 0;
    }
    if (e.tick != 7) return;
    knock(e, 1);
    if (present(e.targetObject)) {
        const MainObject& t = *e.targetObject;
        // A random height within the lower three quarters of the target: hone 40 gives 40 / 4 * 3
        // = 30, so at most 30 above its feet.
        endAt(e, 1, 0, t.x + endfx::pm(15), t.y - endfx::rnd(0, t.hone / 4 * 3));
        e.addSound(3);
        endAt(e, 93, 0, t.x + endfx::pm(15), t.y - endfx::rnd(0, t.hone / 4 * 3));
    }
    fist(e);
}

void dashTrail(Effect_Skill& e) {
    if (endedOrAlone(e)) return;
    if (e.tick <= 5) {
        // Odd parity drops points on ticks 1, 3 and 5.
        dash(e, 3, 1);
    } else {
        e.attacker->forcedVx = 0;
    }
    // Stands ahead of the early return so that the trail goes on fading on the ticks without a
    // blow.
    ageTrail(e);
    if (e.tick != 6) return;
    e.addSound(3);
    knock(e, 2);
    if (present(e.targetObject)) endAt(e, 8, 0, e.targetObject->x, e.targetObject->y - e.attacker->hone / 2);
    fist(e);
}

// --- the new form (type 160) ---

void dashBack(Effect_Skill& e) {
    if (endedOrAlone(e)) return;
    hideWithin(e, 12, 20);
    // Falls inside the hidden span of ticks 12 to 20, so the leap itself is never seen.
    if (e.tick == 16) jumpAndTurn(e);
    if (e.tick == 12) opening(e);
    // Three ticks after the last dash tick, 26, when the forced speed is already zero and the
    // caster stands at its final place.
    if (e.tick == 29) {
        shake(e, 5, 5, 10);
        knock(e, 2);
        if (present(e.targetObject)) endAt(e, 8, 0, e.targetObject->x, centreY(*e.targetObject));
        fist(e);
        e.addSound(3);
    }
    // The first trail point falls on tick 22, so there is nothing to move or age before this.
    if (e.tick < 21) return;
    if (e.tick <= 26) {
        dash(e, 4, 0);
    } else {
        // The keys come back from tick 27, before the blow, rather than at the end of the effect.
        lockKeys(e, false);
        e.attacker->forcedVx = 0;
    }
    ageTrail(e);
}

// --- the short forms (types 84, 181, 213, 272) ---

struct ShortForm {
    int32_t type;
    int32_t burst;      // sub-type of 108 on the blow
    int32_t wave;       // sub-type of 119 on the blow, -1 none
    bool floorMarks;
    bool livesOnMarks;  // runs past its life while marks remain
    bool afterglow;     // 173/0 on tick 22
};

// For example type 213 lands 108/5 on the target and 119/3 by the fist, and leaves floor marks;
// type 84 has no wave and no marks.
constexpr ShortForm kShortForms[] = {
    {84, 5, -1, false, false, false},
    {181, 5, 0, false, false, false},
    {213, 5, 3, true, true, false},
    {272, 3, 4, true, false, true},
};

// A type without a row falls back to the first one, that of type 84, so the reference returned is
// valid for every input.
const ShortForm& shortForm(int32_t type) {
    const auto* f = std::find_if(std::begin(kShortForms), std::end(kShortForms),
                                 [type](const ShortForm& s) { return s.type == type; });
    return f == std::end(kShortForms) ? kShortForms[0] : *f;
}

// The target may be gone and is tested, but the caster is read untested by fist and the wave, so
// this relies on the check at the top of shortDash.
void shortBlow(Effect_Skill& e, const ShortForm& f) {
    shake(e, 5, 5, 10);
    knock(e, 2);
    if (present(e.targetObject)) {
        const MainObject& t = *e.targetObject;
        endAt(e, 8, 0, t.x, centreY(t));
        endAt(e, 108, f.burst, t.x, centreY(t));
    }
    fist(e);
    if (f.wave >= 0) endAt(e, 119, f.wave, e.attacker->x + ahead(e, 10), fistY(*e.attacker));
    e.addSound(3);
}

void ageMarks(Effect_Skill& e) {
    auto& marks = e.vecPoint2.list;
    for (auto it = marks.begin(); it != marks.end();) {
        (*it)->frame += 1;
        // A mark stays for counts up to 4 and goes on 5. Its image is kept in `value`, so ageing
        // does not change how it looks.
        it = (*it)->frame > 4 ? marks.erase(it) : it + 1;
    }
}

void shortDash(Effect_Skill& e) {
    const ShortForm& f = shortForm(e.typeEffect);
    const bool running = e.tick < e.timeLive || (f.livesOnMarks && e.vecPoint2.size() > 0);
    // Remaining marks can prolong the effect, but losing the caster ends it at once, since
    // everything below reads it.
    if (!running || !present(e.attacker)) {
        e.removeEff();
        return;
    }
    // The same plan as dashBack on a shorter clock: opening on 3, hidden 4 to 11, jump on 7, dash
    // 12 to 17, blow on 20.
    hideWithin(e, 4, 11);
    if (e.tick == 7) jumpAndTurn(e);
    if (e.tick == 3) opening(e);
    if (e.tick == 20) shortBlow(e, f);
    if (e.tick == 22 && f.afterglow) endAt(e, 173, 0, e.attacker->x + ahead(e, 10), fistY(*e.attacker));
    if (e.tick < 12) return;
    MainObject& a = *e.attacker;
    if (e.tick <= 17) {
        dash(e, 4, 0);
        endAt(e, 109, 0, a.x, a.y + 5);
        if (f.floorMarks) {
            // The image grows with the run: ticks 12 and 13 give 0, 14 and 15 give 1, 16 and 17
            // give 2. The cap holds it to the strip's last frame, so a strip of two frames shows 1
            // at the end.
            if (auto m = addParticle(e.vecPoint2, a.x, a.y + 2)) m->value = std::min((e.tick - 12) / 2, frameCount(e, 4) - 1);
        }
    } else {
        lockKeys(e, false);
        a.forcedVx = 0;
    }
    ageTrail(e);
    if (f.floorMarks) ageMarks(e);
}

// --- drawing ---

void paintTrail(Effect_Skill& e, mGraphics& g) {
    // Halving the count must agree with the limit in ageTrail, which keeps the image within 0 to
    // 2.
    for (const auto& p : e.vecPoint.list) draw(e, 2, p->frame / 2, p->x, p->y, e.dir, 33, g);
}

// Needs a caster; `lift` raises the fist along with a caster that is off the ground.
void paintFistFrame(Effect_Skill& e, mGraphics& g, int32_t lift) {
    const MainObject& a = *e.attacker;
    draw(e, 1, 2, a.x + ahead(e, 16), a.y - a.hone / 2 - lift + 2, e.dir, 3, g);
}

void paintDashPunch(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    const MainObject& a = *e.attacker;
    // dashPunch leaves no trail points, so the first two trail images are drawn straight from the
    // tick: one at the effect's point, the next where the caster has got to.
    if (e.tick == 0) draw(e, 2, 0, e.x, e.y + a.hone / 2, e.dir, 33, g);
    if (e.tick == 1) draw(e, 2, 1, a.x, a.y, e.dir, 33, g);
    if (e.tick >= 7) paintFistFrame(e, g, 0);
}

void paintDashTrail(Effect_Skill& e, mGraphics& g) {
    if (e.attacker) {
        if (e.tick == 0) draw(e, 2, 0, e.x, e.y + e.attacker->hone / 2, e.dir, 33, g);
        if (e.tick >= 5) paintFistFrame(e, g, 0);
    }
    paintTrail(e, g);
}

void paintTavrin_New2(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (e.attacker) {
        if (t == 1) draw(e, 2, 0, e.x, e.y + e.attacker->hone / 2, e.dir, 33, g);
        if ((t >= 9 && t <= 11) || (t >= 26 && t <= 32)) paintFistFrame(e, g, 0);
    }
    // Ticks 12 to 15 show images 0, 0, 1, 1 at the old place. The jump on tick 16 rewrites e.x, so
    // the next line draws the return at the landing point.
    if (t >= 12 && t <= 15) draw(e, 2, (t - 12) / 2, e.x, e.y, e.dir, 3, g);
    if (t >= 17 && t <= 20) draw(e, 3, (t - 17) / 2, e.x, e.y, e.dir, 3, g);
    paintTrail(e, g);
}

void paintTavrin_New2_SHORT(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (e.attacker && (t == 2 || t == 3 || (t >= 17 && t <= 21))) paintFistFrame(e, g, e.attacker->dy);
    // The same pair of pictures as in the longer form, split here by the jump on tick 7.
    if (t >= 3 && t <= 6) draw(e, 2, (t - 3) / 2, e.x, e.y, e.dir, 3, g);
    if (t >= 8 && t <= 11) draw(e, 3, (t - 8) / 2, e.x, e.y, e.dir, 3, g);
    paintTrail(e, g);
    for (const auto& m : e.vecPoint2.list) draw(e, 4, m->value, m->x, m->y, e.dir, 33, g);
}

// The strips are drawn by their place in the row counted from 1: kRush stands second and is drawn
// as 2.
constexpr Strip kFist{0, 40, 40};
constexpr Strip kRush{1, 20, 20};
constexpr Strip kReturn{2, 40, 40};
constexpr Strip kFloor{3, 40, 20};

// Gives each dash releaseDash as its closing step, so keys, speed and body are restored however it
// ends. The fourth strip is filled only for forms that leave floor marks.
Row dashRow(Step update, Paint paint, int32_t timeLive, bool floor = false) {
    Row r{update, paint, {}, releaseDash};
    r.values.strips = {kFist, kRush, kReturn, floor ? kFloor : Strip{}};
    r.values.timeLive = timeLive;
    return r;
}

}  // namespace

// Each life must outlast the last tick its update step acts on: 10 against the blow on 7, 33
// against 29, and 24 against the afterglow on 22.
void registerTavrinDashes(SkillTable& t) {
    t.add({34}, dashRow(dashPunch, paintDashPunch, 10));
    t.add({35}, dashRow(dashTrail, paintDashTrail, 10));
    t.add({160}, dashRow(dashBack, paintTavrin_New2, 33));
    t.add({84, 181}, dashRow(shortDash, paintTavrin_New2_SHORT, 24));
    t.add({213, 272}, dashRow(shortDash, paintTavrin_New2_SHORT, 24, true));
}

}  // namespace skillfx
