// Pillars raised where the effect stands: the lava pillar with its
// converging and widening spirals, the blue pillar with its four-way burst,
// and the black hole whose dark pillar rains homing orbs on its targets.
#include <algorithm>
#include <array>
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

constexpr int32_t kShake = 105;

// --- the pillar: six bars, the inner three flickering ---

enum Look { kLava = 0, kBlue = 1, kDark = 2 };

struct Bar {
    int32_t left;
    int32_t width;
    bool flickers;
    std::array<int32_t, 3> colours;
};
constexpr std::array<Bar, 6> kBars{{
    {-16, 32, false, {0xFF2A00, 0x0637E1, 0x17181C}},
    {-14, 28, false, {0xFF8400, 0x007CEF, 0x1D1E20}},
    {-12, 24, false, {0xFFD100, 0xB1EEFC, 0x6B6F70}},
    {-10, 20, true, {0xFF8400, 0x007CEF, 0x26282B}},
    {-8, 16, true, {0xFFD100, 0xB1EEFC, 0x919495}},
    {-6, 12, true, {0xFFFF7D, 0xFBFEFE, 0xFBFEFE}},
}};

void paintPillar(mGraphics& g, int32_t x, int32_t top, int32_t height, Look look) {
    const int32_t k = GameCanvas::canvasFrameCounter % 2 * 2;
    for (const Bar& b : kBars) {
        const int32_t shift = b.flickers ? k : 0;
        g.setColor(b.colours[static_cast<size_t>(look)]);
        g.fillRect(x + b.left + shift, top, b.width - 2 * shift, height);
    }
}

// The blue and dark pillars stand 360 high, lowered by what is left of
// their descent.
void paintStandingPillar(const Effect_Skill& e, mGraphics& g, Look look) {
    paintPillar(g, e.x, e.y - 350 - e.yBegin, 360, look);
}

// --- the four-way burst (tenths of a pixel, second list) ---

// Particle i starts at (dx, dy) off the effect; each velocity part is
// sign × (rnd(20) + base), r drawn anew for each.
struct BurstRow {
    int32_t dx;
    int32_t dy;
    int32_t signX, baseX;
    int32_t signY, baseY;
};
constexpr std::array<BurstRow, 4> kBurst{{
    {-80, 0, 1, 30, 1, 30},
    {0, -40, -1, 40, 1, 20},
    {0, 40, 1, 40, -1, 25},
    {80, 0, -1, 30, -1, 30},
}};

// `oddKind` gives kind 1 to the particles with odd i, else to those with even i.
void fourWayBurst(Effect_Skill& e, bool twoKinds, bool oddKind) {
    for (int32_t i = 0; i < 4; ++i) {
        const BurstRow& b = kBurst[static_cast<size_t>(i)];
        auto p = addParticle(e.vecPoint2, (e.x + b.dx) * 10, (e.y + b.dy) * 10);
        if (!p) return;
        p->vx = b.signX * (rnd(20) + b.baseX);
        p->vy = b.signY * (rnd(20) + b.baseY);
        p->life = 22;
        p->type = twoKinds && (i % 2 == 1) == oddKind ? 1 : 0;
    }
}

bool freeGround(int32_t x, int32_t y) {
    const int32_t tile = tileAt(x, y);
    return tile == 0 || tile == 2;
}

void puff(Effect_Skill& e) { addParticle(e.vecPoint, e.x + pm(20), e.y + pm(10) + 5); }

void lowerPillar(Effect_Skill& e) { e.yBegin = std::max(0, e.yBegin - 120); }

// --- the lava pillar (171, 239): particles in thousandths ---
// A lava particle: `type` its kind (0 converging, 1 widening), `value` its
// parity, `stage` its place in its group of four, `flag` set once dead.

constexpr int32_t kMilli = 1000;
constexpr int32_t kConverging = 0;
constexpr int32_t kWidening = 1;
constexpr int32_t kLavaTallest = 480;

void lavaGroup(Effect_Skill& e, const std::array<int32_t, 4>& angles, int32_t reach, int32_t kind, int32_t parity) {
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t a = angles[static_cast<size_t>(i)];
        auto p = addParticle(e.vecPoint, e.x * kMilli + reach * CRes::getcos(a) * e.speed,
                             e.y * kMilli + reach * CRes::getsin(a) * (e.speed - 4));
        if (!p) return;
        p->type = kind;
        p->value = parity;
        p->stage = i;
    }
}

void touchGround(Effect_Skill& e, Point& p) {
    const int32_t x = p.x / kMilli;
    const int32_t y = p.y / kMilli;
    if (p.value == 0) {
        if (!freeGround(x, y)) {
            p.flag = 1;
        } else {
            endAt(e, 63, p.type == kConverging ? 0 : 3, x, y);
        }
    }
    if (chance(6)) endAt(e, 110, p.type, x, y);
}

template <bool Turns>
void updateNamThach_1(Effect_Skill& e) {
    const int32_t frames = frameCount(e, 1);
    upkeep(e.vecPoint, [&](Point& p) {
        p.frame += 1;
        if (p.frame == 1) touchGround(e, p);
        return p.flag != 0 || p.frame / 2 >= frames;
    });
    const int32_t t = e.tick;
    if (t >= 0 && t <= 6) {
        const int32_t c = Turns ? 10 * t : 0;
        lavaGroup(e, {c + 35, c + 145, c + 215, c + 325}, 6 - t, kConverging, t % 2);
        if (t % 4 == 2) e.addSound(4);
    }
    if (t >= 7 && t <= 19) {
        if (t == 7 && targetPresent(e)) {
            knock(e, 2);
            e.addSound(43);
        }
        endAt(e, 108, 7, e.x, e.y - rnd(240));
        if (chance(3)) endAt(e, 110, 1, e.x, e.y);
        e.yBegin = std::min(e.yBegin + 60, kLavaTallest);
        if (t % 2 == 1) {
            const int32_t c = Turns ? (t - 7) / 2 * 5 : 0;
            e.countSpiral += 1;
            lavaGroup(e, {c, c + 90, c + 180, c + 270}, (t - 5) / 2, kWidening, e.countSpiral % 2);
        }
    }
    if (t == e.timeLive - 5) {
        knock(e, 2);
        endAt(e, 112, 1, e.x, e.y);
    }
    if (endBy(e, EndRule::E3)) return;
    if (t % 4 == 0) {
        LoadMap::shakeCountdown = kShake;
        endAt(e, 59, 0, e.x + pm(15), e.y + pm(5) + 5);
    }
}

bool behindPillar(const Point& p) { return p.type == kConverging ? p.stage >= 2 : p.stage == 3; }

void paintLava(Effect_Skill& e, mGraphics& g, bool behind) {
    for (int i = e.vecPoint.size() - 1; i >= 0; --i) {
        const Point& p = *e.vecPoint.elementAt(i);
        if (behindPillar(p) != behind) continue;
        draw(e, p.type == kConverging ? 1 : 2, p.frame / 2, p.x / kMilli, p.y / kMilli, 0, 33, g);
    }
}

void paintNamThach_1(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (t < 20 && casterPresent(e) && (t <= 8 || t >= 13)) {
        const MainObject& c = *e.attacker;
        draw(e, 4, t / 2, c.x, c.y + c.dy, e.dir, 33, g);
    }
    paintLava(e, g, true);
    if (t > 6 && t < e.timeLive) {
        draw(e, 3, GameCanvas::canvasFrameCounter / 3, e.x, e.y - 3, 0, 3, g);
        paintPillar(g, e.x, e.y - e.yBegin, e.yBegin, kLava);
    }
    paintLava(e, g, false);
}

// --- the blue pillar (169, 237) and the black hole (10028) ---

template <bool TwoBursts>
void updateSet_1(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t == 10 || (TwoBursts && t == 16)) {
        fourWayBurst(e, TwoBursts, t == 10);
        e.addSound(38);
    }
    if (t == e.timeLive - 5) {
        knock(e, 2);
        endAt(e, 112, 0, e.x, e.y + 10);
    }
    if (endBy(e, EndRule::E1)) return;
    const int32_t puffFrames = 2 * frameCount(e, 3);
    upkeep(e.vecPoint, [&](Point& p) { return ++p.frame >= puffFrames; });
    upkeep(e.vecPoint2, [&](Point& p) {
        p.update();
        if (p.frame % 5 == 0 && freeGround(p.x / 10, p.y / 10)) endAt(e, 63, 0, p.x / 10, p.y / 10);
        return p.frame >= p.life;
    });
    if (t == 16) e.addSound(37);
    if (t < 17) return;
    if (e.yBegin > 0) lowerPillar(e);
    if (e.yBegin != 0 || t >= e.timeLive) return;
    endAt(e, 108, 6, e.x, e.y - rnd(240));
    if (chance(2)) puff(e);
    if (t % 4 == 0) {
        LoadMap::shakeCountdown = kShake;
        endAt(e, 110, 0, e.x + pm(15), e.y + pm(5) + 5);
    }
}

void paintBurst(Effect_Skill& e, mGraphics& g, int32_t firstPlace) {
    for (int i = firstPlace; i < e.vecPoint2.size(); i += 2) paintSparkColumn(e, *e.vecPoint2.elementAt(i), 2, 1, g);
}

void paintBase(Effect_Skill& e, mGraphics& g, Look look) {
    if (e.tick <= 16) return;
    if (e.yBegin == 0) drawGrid(e, 4, GameCanvas::canvasFrameCounter / 3, e.x, e.y + 7, 0, 3, g);
    paintStandingPillar(e, g, look);
}

void paintSet_1(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= 20 && casterPresent(e)) {
        const MainObject& c = *e.attacker;
        draw(e, 5, rnd(frameCount(e, 5)), c.x, centreY(c) + 3, 0, 3, g);
    }
    paintBurst(e, g, 1);
    paintBase(e, g, kBlue);
    for (const auto& p : e.vecPoint.list) draw(e, 3, p->frame / 2, p->x, p->y, 0, 3, g);
    paintBurst(e, g, 0);
}

// Two homing orbs a fire result. The black hole applies every result once
// at its own end, so the orbs carry none of their own, and they take room
// in the world list like any effect.
void rainOrbs(Effect_Skill& e) {
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        const auto o = resultObject(e, i);
        if (!o) continue;
        for (int32_t k = 0; k < 2; ++k) {
            if (!GameScreen::checkAddEff()) return;
            const int32_t px = e.x + Effect_Skill::kValueTable[static_cast<size_t>(rnd(6))];
            const int32_t py = e.y + CRes::random_Am(-10, 10) - 200;
            Effect_Skill::Results one;
            one.addElement(std::make_shared<Object_Effect_Skill>(o->id, o->category));
            auto orb = std::make_shared<Effect_Skill>(-1, 0, e.attacker, one, px, py);
            orb->resultApplied = true;
            GameScreen::addEffectSkill(orb);
        }
    }
}

constexpr int32_t kOrbEvery = 20;

void updateHoDen(Effect_Skill& e) {
    if (GameCanvas::canvasFrameCounter % kOrbEvery == 0) rainOrbs(e);
    const int32_t t = e.tick;
    if (t == 16 && e.countHole <= 1) {
        e.countHole += 1;
        endAt(e, 164, 0, e.x, e.y);
    }
    if (t == 10 || t == 16) fourWayBurst(e, true, t == 10);
    if (endBy(e, EndRule::E1)) return;
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame > 5; });
    if (t <= 16) return;
    if (e.yBegin > 0) lowerPillar(e);
    if (e.yBegin != 0 || t >= e.timeLive) return;
    if (chance(2)) puff(e);
    if (t % 4 == 0) LoadMap::shakeCountdown = kShake;
}

void paintHoDen(Effect_Skill& e, mGraphics& g) { paintBase(e, g, kDark); }

constexpr Strip kLavaBlob{130, 20, 20};
constexpr Strip kLavaSpark{131, 20, 20};
constexpr Strip kGlowRing{132, 60, 30};
constexpr Strip kCasterFire{133, 50, 60};
constexpr Strip kPuff{134, 20, 20};
constexpr Strip kAura{135, 60, 60};

Row lavaRow(Step update) {
    Row r = stripRow(update, paintNamThach_1, {kLavaBlob, kLavaSpark, kGlowRing, kCasterFire, Strip{}}, 20);
    r.values.speed = 8;
    return r;
}

// The standing pillars come down from 240 above their place.
Row standingRow(Step update, Paint paint, int32_t timeLive) {
    Row r = stripRow(update, paint, {kLavaSpark, kLavaBlob, kPuff, kGlowRing, kAura}, timeLive);
    r.values.yBegin = 240;
    return r;
}

}  // namespace

void registerPillars(SkillTable& t) {
    t.add({171}, lavaRow(updateNamThach_1<false>));
    t.add({239}, lavaRow(updateNamThach_1<true>));
    t.add({169}, standingRow(updateSet_1<false>, paintSet_1, 26));
    t.add({237}, standingRow(updateSet_1<true>, paintSet_1, 26));
    // Rains two orbs a target every 20 game ticks for its 60 ticks.
    t.add({10028}, standingRow(updateHoDen, paintHoDen, 60));
}

}  // namespace skillfx
