// Blocks that drop onto every target, stick in the ground and crumble, and
// two shots at the first target with a sparkling trail. The second type of
// each pair adds side blocks or brighter sparks.
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- the block fall (246, 253) ---
// A block: `type` its phase, `side` how deep it sinks, `stage` the ticks it
// stays stuck, `life` its impact tick and `attached` the target it falls on.

enum Phase { kFalling = 0, kStuck = 1, kCrumbling = 2, kCrumbled = 3 };

// A block that lands on (x, y) when its counter reaches `life`.
std::shared_ptr<Point> dropBlock(Effect_Skill& e, int32_t x, int32_t y, int32_t vy, int32_t sink, int32_t life) {
    auto b = addParticle(e.vecPoint, x, y - vy * life);
    if (!b) return nullptr;
    b->vy = vy;
    b->side = sink;
    b->life = life;
    b->type = kFalling;
    return b;
}

void land(Effect_Skill& e, Point& b) {
    b.type = kStuck;
    b.vy = 0;
    b.stage = rnd(8) + 16;
    endAt(e, 133, 1, b.x, b.y);
    endAt(e, 59, 0, b.x, b.y + 5);
    if (present(b.attached)) e.setAva(1, b.attached);
}

// True once the block has crumbled away.
bool stepBlock(Effect_Skill& e, Point& b) {
    b.update();
    if (b.type == kFalling && b.frame == b.life) {
        land(e, b);
    } else if (b.type == kStuck && b.frame == b.life + b.stage) {
        b.type = kCrumbling;
        b.frame = 0;
    } else if (b.type == kCrumbling && b.frame == 4) {
        b.type = kCrumbled;
        b.frame = 0;
    } else if (b.type == kCrumbled && b.frame == 2) {
        return true;
    }
    return false;
}

template <bool SideBlocks>
void blocksOnTargets(Effect_Skill& e) {
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        const auto o = resultObject(e, i);
        if (!o) continue;
        const int32_t vy = rnd(10) + 30;
        const int32_t sink = rnd(12) + 14;
        const int32_t landY = o->y + rnd(5);
        if (SideBlocks) {
            for (int32_t j = 0; j < 2; ++j) dropBlock(e, o->x + 50 * j - 25, landY, rnd(10) + 30, sink + 10, i + j + 5);
        }
        if (auto b = dropBlock(e, o->x, landY, vy, sink, i + 4)) b->attached = o;
    }
}

// Random blocks round the first target, only on free ground of the first kind.
void blocksAround(Effect_Skill& e) {
    const MainObject& t = *e.targetObject;
    const int32_t n = rnd(1, 3);
    for (int32_t j = 0; j < n; ++j) {
        const int32_t vy = rnd(10) + 30;
        const int32_t sink = rnd(12) + 14;
        const int32_t x = t.x + pm(100);
        const int32_t y = t.y + pm(80);
        if (tileAt(x, y) != 0) continue;
        dropBlock(e, x, y + rnd(5), vy, sink, e.targetList.size() + j + 4);
    }
}

template <bool SideBlocks>
void blockFall(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& b) { return stepBlock(e, b); });
    if (e.tick == 12) {
        e.addSound(14);
        blocksOnTargets<SideBlocks>(e);
        if (!e.checkNullObject(Effect_Skill::kEitherGone)) blocksAround(e);
    }
    endBy(e, EndRule::E1);
}

void paintBlockFall(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (t >= 10 && t <= e.timeLive - 4 && t % 3 != 2) draw(e, 2, t / 2, e.x, e.y + 3, e.dir, 3, g);
    const int32_t w = frameWidth(e, 1);
    const int32_t h = frameHeight(e, 1);
    for (const auto& b : e.vecPoint.list) {
        if (b->type == kFalling) {
            drawExact(e, 1, 0, b->x, b->y, 0, 3, g);
        } else if (b->type == kStuck) {
            drawPart(e, 1, 0, 0, w, h - b->side, 0, b->x, b->y, 33, g);
        } else {
            drawPart(e, 1, 0, (b->type - 1) * h, w, h - b->side, 0, b->x, b->y, 33, g);
        }
    }
}

// --- the twin shots (247, 254) ---
// Shots keep tenths of a pixel; `type` is the way a shot faces. Sparks stay
// where they were shed.

constexpr int32_t kTenth = 10;
// A shot flies on past its target for this many ticks.
constexpr int32_t kFliesOn = 10;
constexpr int32_t kBrightSpark = 5;

template <bool Bright>
void shedSparks(Effect_Skill& e, const Point& s) {
    const int32_t n = rnd(1, 4);
    for (int32_t i = 0; i < n; ++i) {
        auto p = addParticle(e.vecPoint2, s.x / kTenth + pm(4) - s.vx / kTenth, s.y / kTenth + pm(4) - s.vy / kTenth);
        if (!p) return;
        p->life = Bright && i == 0 && chance(3) ? kBrightSpark : 4;
    }
}

template <bool Bright>
void arrive(Effect_Skill& e, const Point& s) {
    if (!targetPresent(e)) return;
    knock(e, 1);
    endAt(e, 8, 0, s.x / kTenth, s.y / kTenth);
    if (Bright) endAt(e, 108, 1, s.x / kTenth, s.y / kTenth + pm(10));
}

void fireShot(Effect_Skill& e) {
    const MainObject& t = *e.targetObject;
    auto s = launch(e, e.vecPoint, e.x * kTenth, e.y * kTenth, t.x * kTenth, centreY(t) * kTenth);
    if (s) s->type = t.x > e.x ? 2 : 0;
}

template <bool Bright>
void twinShots(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) { return ++p.frame >= p.life; });
    upkeep(e.vecPoint, [&](Point& s) {
        s.update();
        if (s.frame >= s.life + kFliesOn) return true;
        shedSparks<Bright>(e, s);
        if (s.frame == s.life) arrive<Bright>(e, s);
        return false;
    });
    if (e.tick == 10 || e.tick == 15) {
        e.addSound(18);
        if (targetPresent(e)) fireShot(e);
    }
    endBy(e, EndRule::E1);
}

void castPose(Effect_Skill& e, mGraphics& g) {
    if (!casterPresent(e)) return;
    const MainObject& c = *e.attacker;
    draw(e, 3, 0, e.x - 10 * e.dirX, c.y - c.hone + 10, e.dir, 3, g);
}

template <bool Bright>
void paintTwinShots(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (t >= 5 && t <= 7) {
        drawPart(e, 1, 0, 0, frameWidth(e, 1) / 4 * (t - 4), frameHeight(e, 1), e.dir, e.x, e.y, 3, g);
        castPose(e, g);
    }
    if (t == 7 || t == 8 || t == 14 || t == 15) {
        draw(e, 1, t / 2, e.x - 14 * e.dirX, e.y, e.dir, 3, g);
        castPose(e, g);
    }
    for (const auto& s : e.vecPoint.list) {
        const int32_t x = s->x / kTenth;
        const int32_t y = s->y / kTenth;
        if (Bright && chance(2)) draw(e, 4, rnd(5), x + pm(5) + 5 * e.dirX, y - 8, s->type, 3, g);
        draw(e, 1, s->frame / 2, x, y, s->type, 3, g);
        if (Bright && chance(2)) draw(e, 4, rnd(5), x + pm(5) + 20 * e.dirX, y - 8, s->type, 3, g);
    }
    for (const auto& p : e.vecPoint2.list) draw(e, p->life == kBrightSpark ? 4 : 2, p->frame, p->x, p->y, 0, 3, g);
}

constexpr Strip kBlock{105, 40, 60};
constexpr Strip kGlow{106, 50, 50};
constexpr Strip kShot{107, 40, 20};
constexpr Strip kSpark{108, 12, 12};
constexpr Strip kCastPose{109, 30, 30};
constexpr Strip kBrightSparks{110, 16, 16};

Row blockRow(Step update) { return stripRow(update, paintBlockFall, {kBlock, kGlow, Strip{}, Strip{}, Strip{}}, 22); }

Row shotRow(Step update, Paint paint) {
    Row r = stripRow(update, paint, {kShot, kSpark, kCastPose, kBrightSparks, Strip{}}, 16);
    r.values.speed = 120;  // tenths of a pixel a tick
    return r;
}

}  // namespace

void registerBlocksAndTwinShots(SkillTable& t) {
    t.add({246}, blockRow(blockFall<false>));
    t.add({253}, blockRow(blockFall<true>));
    t.add({247}, shotRow(twinShots<false>, paintTwinShots<false>));
    t.add({254}, shotRow(twinShots<true>, paintTwinShots<true>));
}

}  // namespace skillfx
