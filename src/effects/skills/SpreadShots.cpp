// Haldor's three attacks: a spread of shots at every target and round
// them, one shot that bursts into fragments at the first target, and a line
// of blasts marching away. Each draws the boss's pose recoiling by `x2`.
//
// Shots and fragments are made by `launch`; a spread shot keeps its
// direction index in `value`.
#include <cstddef>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

constexpr int32_t kSpreadSize = 8;
constexpr int32_t kSpreadOverrun = 10;
constexpr int32_t kFragmentOverrun = 8;

bool between(const Effect_Skill& e, int32_t from, int32_t to) { return e.tick >= from && e.tick <= to; }

// A shot that lands on the tick it reaches its aim point, then flies on
// for `overrun` ticks before it goes.
template <typename Land>
void flyOn(mVector<std::shared_ptr<Point>>& list, int32_t overrun, Land land) {
    upkeep(list, [&](Point& shot) {
        shot.update();
        if (shot.frame == shot.life) land(shot);
        return shot.frame > shot.life + overrun;
    });
}

void hitWhereItLands(Effect_Skill& e, const Point& shot) {
    if (!present(shot.attached)) return;
    endAt(e, 1, 0, shot.x + pm(5), shot.y + pm(5));
    e.setAva(0, shot.attached);
}

// --- the spread (109) ---

// Each shot leaves from a little behind the origin and above or below it,
// aimed from there at an object's centre or, without one, sprayed ahead.
void spreadShot(Effect_Skill& e, const std::shared_ptr<MainObject>& aim, bool carries) {
    e.x -= e.dirX * rnd(10);
    e.y += pm(25);
    const int32_t dx = aim ? aim->x - e.x : e.dirX * (120 + pm(30));
    const int32_t dy = aim ? centreY(*aim) - e.y : pm(50);
    if (auto shot = launch(e, e.vecPoint, e.x, e.y, e.x + dx, e.y + dy)) {
        shot->value = e.setFrameAngle(CRes::angle(dx, dy));
        if (carries) shot->attached = aim;
    }
    endAt(e, 3, 0, e.x, e.y);
    e.x = e.xBegin;
    e.y = e.yBegin;
}

// Two shots at each target; the first carries it.
void aimedPair(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    spreadShot(e, o, true);
    spreadShot(e, o, false);
}

void updateHaldor_1(Effect_Skill& e) {
    if (e.tick == 2) {
        e.x += e.xBegin;
        e.xBegin = e.x;
        e.yBegin = e.y;
    }
    if (e.tick == 10) {
        e.addSound(32);
        eachResult(e, [&](const std::shared_ptr<MainObject>& o) { aimedPair(e, o); });
        const int32_t aimed = e.vecPoint.size();
        for (int32_t added = 0; added < kSpreadSize - (aimed + added); ++added) {
            spreadShot(e, nullptr, false);
        }
    }
    flyOn(e.vecPoint, kSpreadOverrun, [&](const Point& shot) { hitWhereItLands(e, shot); });
    if (atEndTick(e) && e.vecPoint.size() == 0) endGivingBack(e);
}

// --- the burst (110) ---

void fragment(Effect_Skill& e, int32_t toX, int32_t toY, const std::shared_ptr<MainObject>& o) {
    e.speed = 8 + rnd(5);
    if (auto f = launch(e, e.vecPoint2, e.x, e.y, toX, toY)) f->attached = o;
}

// The shot bursts where it arrives: a fragment at every target, then
// random ones while fewer than eight fly.
void burst(Effect_Skill& e, const Point& shot) {
    e.x = shot.x;
    e.y = shot.y;
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) { fragment(e, o->x, centreY(*o), o); });
    endAt(e, 57, 0, e.x, e.y);
    if (e.vecPoint2.size() >= kSpreadSize) return;
    for (int32_t added = 0; added < kSpreadSize - e.vecPoint.size(); ++added) {
        fragment(e, e.x + pm(120), e.y + pm(50), nullptr);
    }
}

void updateHaldor_2(Effect_Skill& e) {
    if (e.tick == 2) e.homeX += e.xBegin;
    if (e.tick == 10) {
        e.addSound(32);
        if (targetPresent(e)) {
            e.addVir(3, 5, 9, false);
            const MainObject& t = *e.targetObject;
            launch(e, e.vecPoint, e.x, e.y, t.x, centreY(t));
            endAt(e, 12, 1, e.x, e.y);
        }
    }
    upkeep(e.vecPoint, [&](Point& shot) {
        shot.update();
        if (!shotArrived(shot)) return false;
        burst(e, shot);
        return true;
    });
    flyOn(e.vecPoint2, kFragmentOverrun, [&](const Point& f) { hitWhereItLands(e, f); });
    if (atEndTick(e) && e.vecPoint.size() == 0 && e.vecPoint2.size() == 0) endGivingBack(e);
}

// --- the march (111) ---

constexpr int32_t kMarchStep = 30;
constexpr int32_t kMarchStart = 40;

void updateHaldor_3(Effect_Skill& e) {
    if (e.tick == 18) {
        e.addSound(15);
        endAt(e, 57, 0, e.x + e.dirX * 45, e.y + 12);
    }
    if (e.tick == 20 || e.tick == 26) e.addSound(14);
    if (between(e, 19, 27) && e.tick % 2 == 1) {
        const int32_t d = ((e.tick - 18) / 2 + 1) * kMarchStep;
        const int32_t px = e.x + e.dirX * (d + kMarchStart);
        endAt(e, 58, 0, px, e.y + 30);
        endAt(e, 59, 0, px, e.y + 30);
        e.addVir(2, 5, 9, false);
    }
    if (atEndTick(e)) endGivingBack(e);
}

// --- the boss's pose ---

// The pose's x: the recoil of the shot, twice over once it has fired.
int32_t recoiled(const Effect_Skill& e, int32_t x) {
    if (between(e, 10, 12) || between(e, 19, 20)) return x + e.x2;
    return e.tick >= 21 ? x + 2 * e.x2 : x;
}

// Frame tick / 2 opening, `hold` while it aims, then closing back to 0.
int32_t poseFrame(int32_t tick, int32_t hold) {
    if (tick <= 3) return tick / 2;
    if (tick <= 16) return hold;
    return 22 - tick;
}

void paintPose(Effect_Skill& e, mGraphics& g, int32_t x, int32_t frame) {
    if (e.tick < e.timeLive && frame >= 0) draw(e, 1, frame, recoiled(e, x), e.y, e.dir, 3, g);
}

void paintHaldor_1(Effect_Skill& e, mGraphics& g) {
    paintPose(e, g, e.x, poseFrame(e.tick, 2));
    for (const auto& shot : e.vecPoint.list) {
        if (shot->value < 0 || static_cast<size_t>(shot->value) >= e.frameByDirection.size()) continue;
        const auto d = static_cast<size_t>(shot->value);
        draw(e, 2, e.frameByDirection[d], shot->x, shot->y, e.transformByDirection[d], 3, g);
    }
}

void paintHaldor_2(Effect_Skill& e, mGraphics& g) {
    const int32_t f = poseFrame(e.tick, 3);
    paintPose(e, g, e.homeX, f == 2 && e.tick > 16 ? 3 : f);
    for (const auto& shot : e.vecPoint.list) draw(e, 2, 0, shot->x, shot->y, e.dir, 3, g);
    for (const auto& f2 : e.vecPoint2.list) draw(e, 3, f2->frame, f2->x, f2->y, e.dir, 3, g);
}

// Only rows the table has are drawn.
void paintHaldor_3(Effect_Skill& e, mGraphics& g) {
    if (!between(e, 11, 17)) return;
    const int32_t k = e.tick > 12 ? 1 : 0;
    if (static_cast<size_t>(k) >= e.offsetTable3.size()) return;
    const auto& [dx, dy] = e.offsetTable3[static_cast<size_t>(k)];
    draw(e, 1, k, e.x + dx, e.y + dy, e.dir, 3, g);
}

// The spread starts a little before the boss; both shots kick it back.
void prepareSpread(Effect_Skill& e) {
    e.xBegin = e.dirX * 15;
    e.x2 = -e.dirX * 4;
}

void prepareBurst(Effect_Skill& e) { e.x2 = -e.dirX * 4; }

constexpr Strip kPose{0, 60, 60};
constexpr Strip kShot{1, 20, 20};
constexpr Strip kFragment{2, 16, 16};

Row haldorRow(Step update, Paint paint, int32_t timeLive, int32_t speed, Step prepare) {
    Row r = stripRow(update, paint, {kPose, kShot, kFragment, Strip{}, Strip{}}, timeLive, prepare);
    r.values.speed = speed;
    return r;
}

}  // namespace

void registerSpreadShots(SkillTable& t) {
    t.add({109}, haldorRow(updateHaldor_1, paintHaldor_1, 23, 14, prepareSpread));
    t.add({110}, with(haldorRow(updateHaldor_2, paintHaldor_2, 23, 12, prepareBurst),
                      [](Values& v) { v.saveCasterHome = true; }));
    t.add({111}, with(haldorRow(updateHaldor_3, paintHaldor_3, 28, 1, nullptr),
                      [](Values& v) { v.offsetTable3 = {{-10, -6}, {-16, -10}}; }));
}

}  // namespace skillfx
