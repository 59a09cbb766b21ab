// Boss shots that fly: a blade that flies to the target and back while
// its caster holds its pose, a shot drawn as a three-coloured beam from a
// point before the caster, and two fans of shots, one per target, the
// second leaving a short trail.
//
// Shots are made by `launch`; their `value` is the phase (95: 1 out, 2 back;
// 97: the strip). Trail particles keep their frame number in `value`.
#include <cstdlib>
#include <utility>

#include "effects/end/EndSteps.h"
#include "effects/skills/Plash.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/mGraphics.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

constexpr int32_t kOut = 1;
constexpr int32_t kBack = 2;

bool between(const Effect_Skill& e, int32_t from, int32_t to) { return e.tick >= from && e.tick <= to; }

void endWhenFlown(Effect_Skill& e) {
    if (atEndTick(e) && e.vecPoint.size() == 0) endGivingBack(e);
}

void hitOnCentre(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    if (present(o)) endAt(e, 1, 0, o->x + pm(5), centreY(*o) + pm(5));
}

// One shot per fire result, aimed at its centre and carrying its object.
template <typename Mark>
void fan(Effect_Skill& e, Mark mark) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) {
        if (auto shot = launch(e, e.vecPoint, e.x, e.y, o->x, centreY(*o))) {
            shot->attached = o;
            mark(*shot);
        }
    });
}

// --- the returning blade (95) ---

void throwBlade(Effect_Skill& e, int32_t phase) {
    if (auto shot = launch(e, e.vecPoint, e.x, e.y, e.toX, e.toY)) shot->value = phase;
}

// The blade strikes the target point and the effect turns round: it flies
// back from there to where it started.
void turnBack(Effect_Skill& e) {
    e.addSound(7);
    endAtTargetPoint(e, 1, 0);
    knock(e, 1);
    std::swap(e.x, e.toX);
    std::swap(e.y, e.toY);
}

void updateFarrow_1(Effect_Skill& e) {
    if (e.tick == 2) {
        e.addSound(19);
        setCasterSplash(e, Plash::kHold);
        throwBlade(e, kOut);
    }
    bool returning = false;
    upkeep(e.vecPoint, [&](Point& shot) {
        shot.update();
        if (!shotArrived(shot)) return false;
        returning = returning || shot.value == kOut;
        return true;
    });
    if (returning) {
        turnBack(e);
        throwBlade(e, kBack);
    }
    endWhenFlown(e);
}

void stepSplash(Effect_Skill& e) { setCasterSplash(e, Plash::kStep); }

void paintFarrow_1(Effect_Skill& e, mGraphics& g) {
    if (between(e, 0, 1)) draw(e, 1, e.tick, e.x, e.y + 3, e.dir, 3, g);
    for (const auto& shot : e.vecPoint.list) draw(e, 1, shot->value, shot->x, shot->y, e.dir, 3, g);
}

// --- the beam shot (96) ---

constexpr int32_t kBeamReach = 260;

void updateFarrow_2(Effect_Skill& e) {
    if (e.tick == 18) endAtFor(e, 30, 0, e.xBegin, e.yBegin, 300);
    if (e.tick == 28) {
        e.addSound(15);
        e.addVir(2, 6, 9, false);
        if (auto shot = launch(e, e.vecPoint, e.x, e.y, e.x + e.dirX * kBeamReach, e.y)) shot->y = e.yBegin;
    }
    if (atEndTick(e) && e.vecPoint.size() == 0) {
        endGivingBack(e);
        return;
    }
    upkeep(e.vecPoint, [](Point& shot) {
        shot.update();
        return shotArrived(shot);
    });
    if (e.tick < 29) return;
    e.addSound(19);
    if (e.tick % 2 != 0 || e.resultIndex >= e.targetList.size()) return;
    if (const auto o = nextSwept(e); present(o)) {
        e.setAva(1, o);
        endAt(e, 48, 1, o->x, centreY(*o));
    }
}

// The beam's root: a little before the caster, at its centre.
void aimFarrow_2(Effect_Skill& e) {
    if (!casterPresent(e)) return;
    e.xBegin = e.attacker->x + aheadOf(*e.attacker, 20);
    e.yBegin = centreY(*e.attacker);
}

struct Bar {
    int32_t colour, top, height;
};
constexpr Bar kBeamBars[] = {{0xF37A18, -7, 14}, {0xF3EB0B, -6, 12}, {0xFDFDFD, -4, 8}};

// From the root to each shot: b pixels on the root's side, however short.
void paintBeams(Effect_Skill& e, mGraphics& g, int32_t b) {
    for (const auto& shot : e.vecPoint.list) {
        const int32_t length = std::abs(shot->x - e.xBegin);
        const int32_t left = e.dir == MainObject::kFaceRight ? e.xBegin - b : e.xBegin - length;
        for (const Bar& bar : kBeamBars) {
            g.setColor(bar.colour);
            g.fillRect(left, e.yBegin + bar.top, length + b, bar.height);
        }
        draw(e, 4, 0, shot->x, shot->y, e.dir, 3, g);
    }
}

int32_t casterPoseFrame(int32_t tick) {
    if (tick < 16) return 2;
    return tick <= 17 ? 1 : 0;
}

// The flash of strip 1 over its cast window: frames 1 and 2 in turn, else 0.
int32_t flashFrame(int32_t tick, int32_t from, int32_t to) {
    return tick >= from && tick <= to ? tick / 2 % 2 + 1 : 0;
}

void paintFarrow_2(Effect_Skill& e, mGraphics& g) {
    const int32_t b = e.tick < 28 ? 0 : (e.tick == 28 ? 5 : 10);
    const int32_t a = e.tick == 28 ? -6 : 0;
    paintBeams(e, g, b);
    if (between(e, 9, 41)) {
        const int32_t px = e.dir == MainObject::kFaceRight ? e.x - b : e.x + b;
        draw(e, 2, casterPoseFrame(e.tick), px, e.y + a + 38, e.dir, 33, g);
    }
    if (between(e, 18, 20)) draw(e, 3, e.tick, e.xBegin, e.yBegin, e.dir, 3, g);
    if (between(e, 0, 11)) draw(e, 1, flashFrame(e.tick, 2, 9), e.x, e.y, e.dir, 17, g);
    if (e.tick >= 41) draw(e, 1, flashFrame(e.tick, 41, 46), e.x, e.y, e.dir, 17, g);
}

// --- the fans (97, 102) ---

void updateTiblon_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& shot) {
        shot.update();
        if (!shotArrived(shot)) return false;
        hitOnCentre(e, shot.attached);
        return true;
    });
    if (e.tick == 2) {
        e.addSound(18);
        fan(e, [](Point& shot) { shot.value = rnd(2); });
    }
    endWhenFlown(e);
}

void updatePlimsot_1(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& shot) {
        if (auto trail = addParticle(e.vecPoint2, shot.x, shot.y)) trail->value = rnd(frameCount(e, 2));
        shot.update();
        if (!shotArrived(shot)) return false;
        hitOnCentre(e, shot.attached);
        return true;
    });
    upkeep(e.vecPoint2, [](Point& trail) {
        trail.update();
        return trail.frame >= 2;
    });
    if (e.tick == 2) {
        e.addSound(18);
        fan(e, [](Point&) {});
    }
    endWhenFlown(e);
}

void paintCastFlash(Effect_Skill& e, mGraphics& g) {
    if (between(e, 0, 3)) draw(e, 3, e.tick, e.x, e.y, e.dir, 3, g);
}

void paintTiblon_1(Effect_Skill& e, mGraphics& g) {
    paintCastFlash(e, g);
    for (const auto& shot : e.vecPoint.list) draw(e, shot->value == 1 ? 2 : 1, e.tick, shot->x, shot->y, e.dir, 3, g);
}

void paintPlimsot_1(Effect_Skill& e, mGraphics& g) {
    paintCastFlash(e, g);
    for (const auto& shot : e.vecPoint.list) draw(e, 1, shot->frame, shot->x, shot->y, e.dir, 3, g);
    for (const auto& trail : e.vecPoint2.list) {
        draw(e, 2, trail->frame + trail->value, trail->x, trail->y, e.dir, 3, g);
    }
}

constexpr Strip kShot{0, 40, 40};
constexpr Strip kTrail{1, 20, 20};
constexpr Strip kCast{2, 40, 40};
constexpr Strip kHead{3, 30, 30};

Row shotRow(Step update, Paint paint, int32_t timeLive, int32_t speed) {
    Row r = stripRow(update, paint, {kShot, kTrail, kCast, kHead, Strip{}}, timeLive);
    r.values.speed = speed;
    return r;
}

}  // namespace

void registerReturningShots(SkillTable& t) {
    Row blade = shotRow(updateFarrow_1, paintFarrow_1, 3, 12);
    blade.release = stepSplash;
    t.add({95}, blade);
    t.add({96}, with(shotRow(updateFarrow_2, paintFarrow_2, 48, 20), [](Values& v) { v.prepare = aimFarrow_2; }));
    t.add({97}, shotRow(updateTiblon_1, paintTiblon_1, 3, 14));
    t.add({102}, shotRow(updatePlimsot_1, paintPlimsot_1, 3, 14));
}

}  // namespace skillfx
