// One caster's three looks: columns striking every target and then the
// ground round the first, rings of sparks ending in one strike on every
// target, and a beam that grows in front of the caster.
#include <algorithm>
#include <array>
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- the column strike (195): columns keep tenths of a pixel ---

constexpr int32_t kTenth = 10;
// Equal to the frame height of kColumn, so the stacked pieces meet without a gap; change both
// together.
constexpr int32_t kPiece = 73;

// Takes its place in tenths of a pixel, so callers multiply by kTenth first.
void column(Effect_Skill& e, int32_t x, int32_t y, int32_t life) {
    auto p = addParticle(e.vecPoint, x, y);
    if (!p) return;
    p->vx = pm(30);
    p->vy = pm(30);
    p->life = life;
}

void strikeColumn(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    column(e, o->x * kTenth, o->y * kTenth + 40, rnd(6) + 15);
    endAt(e, 10, 0, o->x, raisedCentreY(*o));
    e.setAva(2, o);
}

void update_Elvane_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    const int32_t t = e.tick;
    // With a life of 20 the rounds fall on ticks 12, 14, 16 and 18. A round in which serveAll
    // served nobody puts one column at random on the ground round the first target instead.
    if (t >= 12 && t < e.timeLive && t % 2 == 0) {
        const bool served = serveAll(e, [&](const auto& o) { strikeColumn(e, o); });
        if (!served && targetPresent(e)) {
            const MainObject& f = *e.targetObject;
            column(e, (f.x + pm(100)) * kTenth, (f.y + pm(80)) * kTenth, rnd(6) + 10);
        }
    }
    endBy(e, EndRule::E1);
}

void paintElvane_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) {
        const int32_t x = p->x / kTenth;
        const int32_t y = p->y / kTenth;
        // Four pieces stacked upwards from the foot, 292 pixels in all. The mirroring is drawn at
        // random for every piece on every paint, which makes the column flicker.
        for (int32_t j = 0; j < 4; ++j) drawExact(e, 1, 0, x, y - kPiece - kPiece * j, rnd(2) * 2, 0, g);
        draw(e, 2, p->frame / 2, x + 15, y + 4, rnd(2) * 2, 33, g);
    }
}

// --- the spark rings (196) ---

struct Ring {
    int32_t tick;
    int32_t points;
    // Degrees between sparks: 8 * 45 and 12 * 30 close the circle, while 16 * 22 = 352 leaves the
    // last gap a little wider.
    int32_t step;
    int32_t rx;
    int32_t ry;
};
constexpr std::array<Ring, 5> kRings{{
    {0, 8, 45, 30, 25},
    {3, 12, 30, 40, 30},
    {9, 8, 45, 30, 25},
    {12, 12, 30, 40, 30},
    {15, 16, 22, 55, 35},
}};

void ringAround(Effect_Skill& e, const Ring& r) {
    for (int32_t j = 0; j < r.points; ++j) {
        const int32_t a = j * r.step;
        // Multiplying before dividing by 1000 keeps the whole-number cosine from being cut down to
        // 0 too early.
        addParticle(e.vecPoint, e.x + CRes::getcos(a) * r.rx / 1000, e.y + CRes::getsin(a) * r.ry / 1000);
    }
}

void flash(Effect_Skill& e, int32_t kind) {
    auto p = addParticle(e.vecPoint2, e.x, e.y);
    if (!p) return;
    p->life = 4;
    p->type = kind;
}

void update_Elvane_2(Effect_Skill& e) {
    if (endBy(e, EndRule::E3)) return;
    // Ageing comes before the new rings and flashes, so these are painted from their first frame;
    // a spark lasts three.
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame > 2; });
    upkeep(e.vecPoint2, [](Point& p) { return ++p.frame >= p.life; });
    for (const Ring& r : kRings) {
        if (r.tick == e.tick) ringAround(e, r);
    }
    if (e.tick == 15) flash(e, 0);
    if (e.tick == 18) flash(e, 1);
    if (e.tick == 22) {
        knockAll(e, 2);
        endAt(e, 121, 0, e.x, e.y);
    }
}

void paintElvane_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->frame, p->x, p->y, e.dir, 3, g);
    for (const auto& p : e.vecPoint2.list) {
        // Kind 1 is one 50 by 100 half drawn twice, the second mirrored, which makes a 100 by 100
        // flash centred on the point.
        if (p->type == 1) {
            draw(e, 2, p->frame / 2, p->x - 50, p->y - 50, 0, 0, g);
            draw(e, 2, p->frame / 2, p->x, p->y - 50, 2, 0, g);
        } else {
            draw(e, 3, p->frame, p->x, p->y, e.dir, 3, g);
        }
    }
}

// --- the growing beam (197) ---

constexpr int32_t kBeamHeight = 27;
constexpr int32_t kBeamWidest = 76;

void update_Elvane_3(Effect_Skill& e) {
    if (e.tick == 4) {
        e.vx = 8 * e.dirX;
        eachResult(e, [&](const std::shared_ptr<MainObject>& o) {
            e.setAva(2, o);
            GameScreen::addEffectEnd(42, 0, o->x, o->y, e.dir, o);
        });
    }
    endBy(e, EndRule::E3);
}

// Grows 15 every second tick: 30, 45, 60, 75, then 76 instead of 90 on tick 8. The cap is also the
// frame width of kBeam, so drawPart never asks for more than the picture holds.
int32_t beamWidth(int32_t tick) { return std::min(30 + tick / 2 * 15, kBeamWidest); }

void paintElvane_3(Effect_Skill& e, mGraphics& g) {
    const int32_t w = beamWidth(e.tick);
    // Facing left, the left edge moves back by the width, so the beam grows away from the caster
    // on either side.
    drawPart(e, 1, 0, 0, w, kBeamHeight, e.dir, e.dir == 0 ? e.x - w : e.x, e.y - 13, 0, g);
}

constexpr Strip kColumn{111, 40, 73};
constexpr Strip kFoot{112, 50, 30};
constexpr Strip kRingSpark{113, 12, 12};
constexpr Strip kHalfFlash{114, 50, 100};
constexpr Strip kFlash{115, 40, 40};
constexpr Strip kBeam{116, kBeamWidest, kBeamHeight};

}  // namespace

void registerColumnsAndBeam(SkillTable& t) {
    t.add({195}, stripRow(update_Elvane_1, paintElvane_1, {kColumn, kFoot, Strip{}, Strip{}, Strip{}}, 20));
    t.add({196}, stripRow(update_Elvane_2, paintElvane_2, {kRingSpark, kHalfFlash, kFlash, Strip{}, Strip{}}, 24));
    t.add({197}, stripRow(update_Elvane_3, paintElvane_3, {kBeam, Strip{}, Strip{}, Strip{}, Strip{}}, 12));
}

}  // namespace skillfx
