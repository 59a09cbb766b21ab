// The fire bosses: a leap out of sight while flames rain on the target, and
// flame rings bursting from the caster or from given centre points.
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// Ring flames keep thousandths of a pixel.
constexpr int32_t kMilli = 1000;
// Stored in a flame's type: outer flames shed embers when shedding is on, start on a random frame
// and use strip 1, while inner ones use strip 2 and are skipped when paintFlames gets innerToo as
// false.
constexpr int32_t kFlameKindInner = 0;
constexpr int32_t kFlameKindOuter = 1;

void shakeAnyCast(Effect_Skill& e) { e.addVir(1, 6, 12, false); }

// Run just before removeEff, so a caster hidden during the effect does not stay invisible after
// it.
void showCaster(Effect_Skill& e) {
    if (casterPresent(e)) e.attacker->hidden = false;
}

// --- the leap: up out of sight, flames rain, back down ---

struct Leap {
    // Height gained a tick while rising (ticks 7 to 12).
    int32_t rise;
    // The second form: flames drop trails, the landing picks its impact,
    // the caster's part 1 goes off while it is up.
    bool secondForm;
};

// Types 228 and 259 are both registered with base 0, so the type test is what separates them: 228
// gives 0, while 259, 260 and 261 give 1, 2 and 3.
int32_t impactSub(const Effect_Skill& e) { return e.typeEffect == 228 ? 0 : e.subTypeBase + 1; }

void landFlame(Effect_Skill& e, const Point& p, const Leap& leap) {
    if (chance(2)) e.addSound(5);
    if (!leap.secondForm || chance(2)) {
        endAt(e, 2, 0, p.x, p.y);
    } else {
        endAt(e, 141, impactSub(e), p.x, p.y);
    }
    // This roll is separate from the one that picked the impact, so either impact may come with or
    // without the extra pair.
    if (!chance(leap.secondForm ? 2 : 4)) return;
    endAt(e, 110, 1, p.x, p.y);
    endAt(e, 63, 0, p.x, p.y + 5);
}

void rainFlames(Effect_Skill& e) {
    const int32_t n = rnd(2, 4);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t vy = 25 + rnd(10);
        const int32_t x = e.toX + CRes::random_Am(0, 50);
        // Starts the flame three steps above its landing height. With vy 30 and no scatter it
        // begins 85 above toY, and three updates of 30 bring it to 5 below, just as its life of 3
        // runs out.
        const int32_t y = e.toY + CRes::random_Am(0, 20) - 3 * vy + 5;
        auto p = addParticle(e.vecPoint, x, y);
        // One refused particle ends the whole batch, not just this flame.
        if (!p) return;
        p->vy = vy;
        // In the leap, type is a fixed frame of strip 1, so a flame keeps one look for its whole
        // fall; frame is left free to count its age against life.
        p->type = rnd(frameCount(e, 1));
        p->life = 3;
    }
}

void poseLeapingCaster(Effect_Skill& e, const Leap& leap) {
    if (!casterPresent(e)) return;
    MainObject& c = *e.attacker;
    const int32_t t = e.tick;
    // Six steps of rise: at tick 12 dy is 180 for a rise of 30 and 240 for a rise of 40.
    if (t >= 7 && t <= 12) c.dy = leap.rise * (t - 6);
    if (t >= 14 && t <= 26) c.hidden = true;
    if (leap.secondForm && t >= 4 && t <= 26) c.showLeg = false;
    if (t == 27) {
        c.dy = 80;
        c.hidden = false;
        c.showLeg = true;
    }
    // Carries on down from the 80 set at tick 27 in steps of 20: 60, 40, then 20 at tick 30.
    if (t >= 28 && t <= 30) c.dy = 620 - 20 * t;
}

template <Leap L>
void leap(Effect_Skill& e) {
    // Older trails are stepped before the flames below shed new ones, so a new trail is not aged
    // on the tick it appears.
    if (L.secondForm) {
        const int32_t trailFrames = frameCount(e, 3);
        upkeep(e.vecPoint2, [&](Point& p) {
            p.frame += 1;
            p.y += p.vy;
            return p.frame >= trailFrames;
        });
    }
    upkeep(e.vecPoint, [&](Point& p) {
        if (L.secondForm) {
            // Trails go into the second list, so the list being walked here does not change under
            // the walk. This runs before the flame moves, so the trail marks where it was.
            if (auto trail = addParticle(e.vecPoint2, p.x, p.y - 30)) trail->vy = -4;
        }
        p.update();
        if (p.frame < p.life) return false;
        landFlame(e, p, L);
        return true;
    });
    const int32_t t = e.tick;
    poseLeapingCaster(e, L);
    // Aims again while the caster is out of sight and before the first rain at tick 17; later
    // moves of the target are not followed. If either side is gone, the earlier aim stands.
    if (t == 14 && !e.checkNullObject(Effect_Skill::kEitherGone)) {
        e.toX = e.targetObject->x;
        e.toY = e.targetObject->y;
    }
    if (t >= 16 && t <= 25 && t % 5 == 0) e.addSound(15);
    // Five batches, at ticks 17, 19, 21, 23 and 25. The last lands at tick 28, inside the row's
    // life of 31, which matters because the end does not wait for flames still in the air.
    if (t >= 17 && t <= 25 && t % 2 == 1) rainFlames(e);
    if (t == 19 || t == 25) {
        knock(e, 0);
        shakeAnyCast(e);
    }
    if (!atEndTick(e)) return;
    showCaster(e);
    e.removeEff();
}

void update_Vey_1(Effect_Skill& e) { leap<Leap{30, false}>(e); }
void update_Vey_1_L2(Effect_Skill& e) { leap<Leap{40, true}>(e); }

void drawGrid(FrameImage* s, int32_t n, int32_t x, int32_t y, int32_t anchor, mGraphics& g) {
    if (s) s->drawFrameNew(n, static_cast<float>(x), static_cast<float>(y), 0, anchor, g);
}

void paintVey_1(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const auto p = e.vecPoint.elementAt(i);
        drawGrid(e.frameImage.get(), p->type, p->x, p->y, 33, g);
    }
}

void paintVey_1_L2(Effect_Skill& e, mGraphics& g) {
    // Trails are painted first so that the flames cover them.
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const auto p = e.vecPoint2.elementAt(i);
        drawShifted(e, 3, p->frame, p->x, p->y, 0, 3, g);
    }
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const auto p = e.vecPoint.elementAt(i);
        drawShifted(e, 1, p->type, p->x, p->y, 0, 33, g);
    }
    if (!casterPresent(e) || e.tick < 4 || e.tick > 12) return;
    const MainObject& c = *e.attacker;
    // Subtracting dy keeps this strip level with the caster through the rise; it stops at tick 12,
    // before the caster is hidden at 14.
    drawShifted(e, 2, e.tick % frameCount(e, 2), c.x - 20 * e.dirX, c.y - c.dy - 15, c.face, 3, g);
}

// --- flame rings ---

void addFlame(Effect_Skill& e, int32_t cx, int32_t cy, int32_t angle, int32_t life, int32_t kind) {
    // Scaling the centre by kMilli lets small velocities add up without rounding. With speed 5 a
    // cosine of 1000 gives vx 5000, which is five pixels a tick once painting divides it back.
    auto p = addParticle(e.vecPoint, cx * kMilli, cy * kMilli);
    if (!p) return;
    p->vx = CRes::getcos(angle) * e.speed;
    // The integer halving comes first: speed 5 becomes 2, so the ring travels 2 pixels down for
    // each 5 across and looks flattened.
    p->vy = e.speed / 2 * CRes::getsin(angle);
    p->life = life;
    p->type = kind;
    // A random start keeps neighbouring outer flames from flickering in step.
    if (kind == kFlameKindOuter) p->value = rnd(frameCount(e, 1));
}

void ringAt(Effect_Skill& e, int32_t cx, int32_t cy, int32_t count, int32_t firstAngle, int32_t step, int32_t life,
            int32_t kind) {
    for (int32_t i = 0; i < count; ++i) addFlame(e, cx, cy, firstAngle + i * step, life, kind);
}

// Flames go when their life is out; outer ones shed embers as they fly.
void moveFlames(Effect_Skill& e, bool shedding) {
    const bool shedTick = shedding && e.tick % 4 == 0;
    upkeep(e.vecPoint, [&](Point& p) {
        p.update();
        if (shedTick && p.type == kFlameKindOuter) {
            // Embers are kept in whole pixels, so the flame's thousandths are divided out here.
            if (auto ember = addParticle(e.vecPoint2, p.x / kMilli, p.y / kMilli)) {
                ember->type = 1;
                ember->frame = rnd(3);
                // Adding the starting frame to the life cancels its head start: an ember starting
                // at 2 with a roll of 1 gets life 11 and still lasts nine updates.
                ember->life = 8 + rnd(2) + ember->frame;
            }
        }
        if (p.frame < p.life) return false;
        e.addSound(15);
        return true;
    });
}

void moveEmbers(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        // Two kinds share this list: type 0 sparks go at frame 10, where 10 / 2 first passes 4,
        // and type 1 embers go at their own life.
        return p.type == 0 ? p.frame / 2 > 4 : p.frame >= p.life;
    });
}

void riseSpark(Effect_Skill& e) {
    auto p = addParticle(e.vecPoint2, e.x + pm(10), e.y - rnd(20) - 10);
    if (!p) return;
    p->vx = pm(3);
    p->vy = -rnd(3, 7);
}

struct Rings {
    // The first two fields are flame counts that also divide 360, so neither may be zero.
    int32_t inner;
    int32_t second;
    bool third;
};

template <Rings R>
void update_Vey_2(Effect_Skill& e) {
    // Embers move before the flames do, so one shed this tick is not aged until the next.
    moveEmbers(e);
    moveFlames(e, true);
    const int32_t t = e.tick;
    if (t >= 0 && t <= 10 && chance(2)) riseSpark(e);
    if (t == 15) {
        e.addSound(15);
        ringAt(e, e.x, e.y, R.inner, 0, 360 / R.inner, 7, kFlameKindInner);
    }
    if (t == 20) {
        e.addSound(15);
        shakeOwnCast(e);
        // The division truncates: 16 flames step by 22 and span 330 degrees, leaving a gap of 30
        // back to the first, while 20 flames step by 18 and close evenly.
        ringAt(e, e.x, e.y, R.second, 15, 360 / R.second, 12, kFlameKindOuter);
    }
    if (R.third && t == 23) {
        e.addSound(15);
        shakeOwnCast(e);
        ringAt(e, e.x, e.y, 24, 30, 15, 16, kFlameKindOuter);
    }
    if (t == 26) knockAll(e, 1);
    // The lists must drain as well: the third ring starts at tick 23 with life 16, so it flies
    // until tick 39, well past the row's life of 27.
    if (!atEndTick(e) || e.vecPoint.size() > 0 || e.vecPoint2.size() > 0) return;
    showCaster(e);
    e.removeEff();
}

// The rings run on around the centres, one angle carried across them.
void ringsAroundCentres(Effect_Skill& e, int32_t count, int32_t firstAngle, int32_t step, int32_t life,
                        int32_t kind) {
    int32_t angle = firstAngle;
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const auto c = e.vecPoint2.elementAt(i);
        for (int32_t k = 0; k < count; ++k) {
            addFlame(e, c->x, c->y, angle, life, kind);
            // The angle is not reset between centres. Sixteen flames stepping by 22 from 0 leave
            // it at 352, where the next centre starts; the modulo keeps it below 360 plus one
            // step.
            angle = angle % 360 + step;
        }
    }
}

void update_Blackhole(Effect_Skill& e) {
    // Shedding is off because vecPoint2 holds the centres here: an ember added to it would become
    // a centre for the next ring. For the same reason the end below waits for vecPoint alone.
    moveFlames(e, false);
    if (e.tick == 7) {
        e.addSound(15);
        ringsAroundCentres(e, 16, 0, 22, 7, kFlameKindInner);
    }
    if (e.tick == 12) {
        e.addSound(15);
        shakeOwnCast(e);
        ringsAroundCentres(e, 20, 15, 18, 12, kFlameKindOuter);
    }
    if (e.tick == 26) knockAll(e, 1);
    if (!atEndTick(e) || e.vecPoint.size() > 0) return;
    showCaster(e);
    e.removeEff();
}

// The last three ticks of a flame play its strip's closing frames.
int32_t flameFrame(const Effect_Skill& e, const Point& p, int32_t strip, int32_t running) {
    // Counts back from the strip's end: with six frames and life 12, ages 9, 10 and 11 give frames
    // 3, 4 and 5. A flame is removed on reaching its life, so the index stays below the frame
    // count.
    if (p.frame >= p.life - 3) return frameCount(e, strip) + p.frame - p.life;
    return running;
}

void paintFlames(Effect_Skill& e, mGraphics& g, bool innerToo) {
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& p = *e.vecPoint.elementAt(i);
        const int32_t x = p.x / kMilli;
        const int32_t y = p.y / kMilli;
        if (p.type == kFlameKindOuter) {
            drawShifted(e, 1, flameFrame(e, p, 1, (p.frame + p.value) % 3), x, y, 0, 3, g);
        } else if (innerToo) {
            drawShifted(e, 2, flameFrame(e, p, 2, p.frame % 2), x, y, 0, 3, g);
        }
    }
}

void paintVey_2(Effect_Skill& e, mGraphics& g) {
    paintFlames(e, g, true);
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        if (p.type == 0) {
            drawShifted(e, 2, p.frame % frameCount(e, 2), p.x, p.y, 0, 3, g);
        } else {
            drawShifted(e, 3, p.frame / 2 % 3, p.x, p.y, 0, 33, g);
        }
    }
    const int32_t t = e.tick;
    // The tick windows do not overlap: strip 1 stands at the caster's spot before and after this
    // one.
    if (t >= 13 && t <= 23) drawShifted(e, 4, t / 2 % 3, e.x, e.y + 8, 0, 33, g);
    if ((t >= 8 && t <= 12) || (t >= 24 && t <= 28)) drawShifted(e, 1, t % 5, e.x, e.y + 3, 0, 33, g);
}

// Inner flames still fly here and sound as they expire, but they are not drawn.
void paintBlackhole(Effect_Skill& e, mGraphics& g) { paintFlames(e, g, false); }

// A 402 effect bursts around the point it is aimed at.
void centreOnTarget(Effect_Skill& e) { addParticle(e.vecPoint2, e.toX, e.toY); }

constexpr Strip kFlame{20, 40, 40};
constexpr Strip kSpark{21, 20, 20};
constexpr Strip kTrail{22, 20, 30};
constexpr Strip kCasterGlow{23, 50, 50};

Row flameRow(Step update, Paint paint, int32_t timeLive) {
    Row r = stripRow(update, paint, {kFlame, kSpark, kTrail, kCasterGlow, Strip{}}, timeLive);
    r.values.speed = 5;
    return r;
}

Row leapRow(Step update, Paint paint, int8_t subTypeBase) {
    Row r = flameRow(update, paint, 31);
    r.values.subTypeBase = subTypeBase;
    // The leap alters the caster's dy, hidden and showLeg, so its rows also name a release step;
    // the ring rows have none.
    r.release = giveCasterBack;
    return r;
}

}  // namespace

void registerFlameSkills(SkillTable& t) {
    t.add({2}, leapRow(update_Vey_1, paintVey_1, 0));
    t.add({228}, leapRow(update_Vey_1_L2, paintVey_1_L2, 0));
    // Each form's impact is the sub-type after its base.
    t.add({259}, leapRow(update_Vey_1_L2, paintVey_1_L2, 0));
    t.add({260}, leapRow(update_Vey_1_L2, paintVey_1_L2, 1));
    t.add({261}, leapRow(update_Vey_1_L2, paintVey_1_L2, 2));
    t.add({3}, flameRow(update_Vey_2<Rings{12, 16, false}>, paintVey_2, 27));
    t.add({229, 262, 263, 264}, flameRow(update_Vey_2<Rings{16, 20, true}>, paintVey_2, 27));
    Row centres = flameRow(update_Blackhole, paintBlackhole, 27);
    // Fills vecPoint2 ahead of tick 7; with no centre in it, both rings would come out empty.
    centres.values.prepare = centreOnTarget;
    t.add({402}, centres);
}

}  // namespace skillfx
