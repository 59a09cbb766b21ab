// Casters that vanish and strike: the blink strike beside the target, the
// sky dive from above it, and phantom slashes on every target. The second
// type of each pair lifts or trails more.
#include <array>
#include <cstdint>
#include <vector>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "platform/mSound.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::rnd;

// A blink or dive reaches only a target nearer than this.
constexpr int32_t kReach = 260;
constexpr int32_t kDiveHeight = 400;
constexpr float kSoundVolume = 0.7f;

bool hitTick(int32_t t) { return t == 9 || t == 12 || t == 15 || t == 18; }

void strikeMark(const Effect_Skill& e, const MainObject& o) { endAt(e, 10, 0, o.x, raisedCentreY(o)); }

void hide(Effect_Skill& e, bool hidden) {
    if (casterPresent(e)) e.attacker->hidden = hidden;
}

// --- the blink strike (245, 251) ---

void afterImage(Effect_Skill& e, int32_t x) {
    const MainObject& c = *e.attacker;
    auto p = addParticle(e.vecPoint, x, centreY(c));
    if (!p) return;
    p->life = 6;
    p->side = c.face;
}

// Measured exactly: the quick root is one short at times, which would let
// a target just out of reach pull the caster.
bool within(const MainObject& a, const MainObject& b, int32_t reach) {
    return CRes::exactDistance(int64_t{b.x} - a.x, int64_t{b.y} - a.y) < reach;
}

template <bool Lifts>
void blinkStrike(Effect_Skill& e) {
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame >= p.life; });
    const int32_t t = e.tick;
    const bool both = !e.checkNullObject(Effect_Skill::kEitherGone);
    if (t == 6 && casterPresent(e)) {
        e.attacker->hidden = true;
        afterImage(e, e.attacker->x + 30 * e.dirX);
    }
    if (t == 7 && both && within(*e.attacker, *e.targetObject, kReach)) {
        e.attacker->x = e.targetObject->x - 30 * e.dirX;
        e.attacker->y = e.targetObject->y;
        afterImage(e, e.attacker->x - 30 * e.dirX);
    }
    if (t == 8) hide(e, false);
    if (Lifts && t >= 8 && t <= 20 && both) {
        e.attacker->dy = (t - 8) / 3 * 12;
        e.targetObject->dy = e.attacker->dy;
    }
    if (hitTick(t) && targetPresent(e)) {
        e.addSound(7);
        strikeMark(e, *e.targetObject);
        if (t == 9 || t == 15) knock(e, 1);
    }
    endBy(e, EndRule::E1);
}

// A swing row by index; false outside the table.
bool swingRow(const Effect_Skill& e, int32_t i, std::array<int32_t, 3>& row) {
    if (i < 0 || i >= static_cast<int32_t>(e.rowTable.size())) return false;
    row = e.rowTable[static_cast<size_t>(i)];
    return true;
}

void paintBlink(Effect_Skill& e, mGraphics& g) {
    std::array<int32_t, 3> row{};
    if (casterPresent(e) && e.tick >= 8 && e.tick <= 19 && swingRow(e, e.tick - 8, row)) {
        const MainObject& c = *e.attacker;
        drawGrid(e, 1, row[0], c.x + e.dirX * (row[1] + 20), centreY(c) - row[2] - c.dy, c.face, 3, g);
    }
    for (const auto& p : e.vecPoint.list) draw(e, 2, p->frame / 2, p->x, p->y, p->side, 3, g);
}

// --- the sky dive (248, 255) ---

template <bool Trails>
void skyDive(Effect_Skill& e) {
    if (!casterPresent(e)) {
        endBy(e, EndRule::E4);
        return;
    }
    MainObject& c = *e.attacker;
    const int32_t t = e.tick;
    if (t == 6 || t == 11) c.hidden = true;
    if (t == 7) c.hidden = false;
    if (t == 12) {
        e.addSound(51);
        if (targetPresent(e) && within(c, *e.targetObject, kReach)) {
            c.x = e.targetObject->x;
            c.y = e.targetObject->y + 5;
            c.dy = kDiveHeight;
        }
    }
    if (t == 14) {
        c.hidden = false;
        c.dy = kDiveHeight;
    }
    if (t >= 15 && t <= 19) {
        if (Trails) {
            endAt(e, 108, 5, c.x, c.y - c.dy);
            endAt(e, 108, 5, c.x, c.y - c.dy + 40);
        }
        if (c.dy >= 0) c.dy -= 80;
    }
    if (t == 19) {
        e.addSound(5);
        c.dy = 0;
        knock(e, 1);
        endAt(e, 148, 0, c.x, c.y);
        if (Trails) endAt(e, 54, 12, c.x, c.y);
        endAt(e, 45, 0, c.x, c.y + 25);
    }
    endBy(e, EndRule::E4);
}

void paintDive(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e)) return;
    const MainObject& c = *e.attacker;
    const int32_t t = e.tick;
    if (t == 5 || t == 6 || t == 10 || t == 11 || t == 14) draw(e, 2, 0, c.x, c.y - c.dy, 0, 33, g);
    if (t >= 15 && t <= 19) draw(e, 1, t / 2, c.x, c.y - c.dy, 0, 33, g);
}

// --- the phantom slashes (249, 252) ---
// A phantom: `side` its transform, `value` its sign, `type` its phase into
// the swing rows, `stage` its lift and `attached` the target it cuts.

void makePhantom(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    const int32_t transform = rnd(2) * 2;
    const int32_t sign = transform == 2 ? 1 : -1;
    auto p = addParticle(e.vecPoint, o->x - sign * 30, centreY(*o));
    if (!p) return;
    p->side = transform;
    p->value = sign;
    p->life = static_cast<int32_t>(e.rowTable.size());
    p->type = rnd(4) * 3;
    p->attached = o;
}

template <bool Lifts>
void phantomSlashes(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& p) {
        p.frame += 1;
        const auto& o = p.attached;
        if (Lifts) {
            p.stage = (p.frame - 1) / 3 * 12;
            if (present(o)) o->dy = p.stage;
        }
        if (present(o) && (p.frame - 1) % 3 == 0 && p.frame <= 10) {
            strikeMark(e, *o);
            if (p.frame == 1 || p.frame == 7) e.setAva(1, o);
        }
        return p.frame >= p.life;
    });
    const int32_t t = e.tick;
    if (t == 7) hide(e, true);
    // Without swing rows a phantom would have nothing to swing.
    if (t == 8 && !e.rowTable.empty()) eachResult(e, [&](const auto& o) { makePhantom(e, o); });
    if (hitTick(t) && targetPresent(e)) {
        e.addSound(7);
        if (chance(2)) mSound::playSound(9, kSoundVolume);
    }
    if (t == 20) hide(e, false);
    endBy(e, EndRule::E1);
}

void paintPhantoms(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (casterPresent(e) && (t == 6 || t == 8 || t == 19 || t == 21))
        draw(e, 3, 0, e.attacker->x, e.attacker->y, 0, 33, g);
    const int32_t rows = static_cast<int32_t>(e.rowTable.size());
    if (rows == 0) return;
    for (const auto& p : e.vecPoint.list) {
        std::array<int32_t, 3> row{};
        if (!swingRow(e, (p->frame + p->type) % rows, row)) continue;
        drawGrid(e, 2, p->frame, p->x, p->y - p->stage, p->side, 3, g);
        drawGrid(e, 1, row[0], p->x + p->value * (row[1] + 20), p->y - row[2] - p->stage, p->side, 3, g);
    }
}

// The swing: frame, then its reach and rise off the body.
const std::vector<std::array<int32_t, 3>> kSwing{{0, 0, 0},  {1, 4, 2},  {2, 8, 4},   {3, 12, 6},
                                                 {4, 14, 4}, {5, 16, 2}, {6, 16, 0},  {7, 14, -2},
                                                 {8, 12, -4}, {9, 8, -2}, {10, 4, 0}, {11, 0, 0}};

constexpr Strip kSlash{100, 60, 60};
constexpr Strip kAfterImage{101, 40, 60};
constexpr Strip kSmoke{102, 50, 50};

Row vanishRow(Step update, Paint paint, int32_t timeLive) {
    Row r = stripRow(update, paint, {kSlash, kAfterImage, kSmoke, Strip{}, Strip{}}, timeLive);
    r.values.rowTable = kSwing;
    r.release = giveCasterBack;
    return r;
}

}  // namespace

void registerVanishStrikes(SkillTable& t) {
    // The lifting blink runs its lift to tick 20.
    t.add({245}, vanishRow(blinkStrike<false>, paintBlink, 21));
    t.add({251}, vanishRow(blinkStrike<true>, paintBlink, 21));
    t.add({248}, vanishRow(skyDive<false>, paintDive, 19));
    t.add({255}, vanishRow(skyDive<true>, paintDive, 19));
    t.add({249}, vanishRow(phantomSlashes<false>, paintPhantoms, 21));
    t.add({252}, vanishRow(phantomSlashes<true>, paintPhantoms, 21));
}

}  // namespace skillfx
