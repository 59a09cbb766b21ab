// End effects whose set-up is a builder of its own (particles, throws,
// rocks, rings, capture balls): the builder slot is called from the set-up,
// and the update and paint rows work on what it made.
#include <cstdlib>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// Stop marker for a rock's frame counter: rocks() writes it into a point that landed on a tile
// that is not free, and the erase later in the same call drops it. Real frame values must stay
// below it.
constexpr int32_t kRockStop = 100;

template <Builder B>
void built(Effect_End& e) {
    build(B, e);
}

template <Builder B>
void builtUnlessLow(Effect_End& e) {
    if (lowGraphics()) e.removeEff();
    build(B, e);
}

// Switches the effect to hundredths of a pixel, so x = 250 becomes 25000. Code that paints or
// spawns from such an effect has to divide by 100 again. The speed of 100 is what throw6 adds to
// vy on each tick, one pixel per tick of extra fall. The scaling comes first, so the builder
// already works in the new unit.
void hundredths(Effect_End& e) {
    e.x *= 100;
    e.y *= 100;
    e.speed = 100;
    build(Builder::Bungmerang, e);
}

// Subtype 1 adds an overlay sheet, 2 also swaps the main sheet, and 3 adds a trail sheet on top of
// both; other subtypes keep the sheet of the table row. The random life is set before
// hundredths(), because that call runs the builder.
void debris6(Effect_End& e) {
    if (e.subType == 2 || e.subType == 3) e.frameImage = sheetOf(G(299, 26, 26, 2));
    if (e.subType >= 1 && e.subType <= 3) e.frameImage2 = sheetOf(S(27, 24, 24));
    if (e.subType == 3) e.frameImage3 = sheetOf(G(326, 26, 26, 3));
    e.timeLive = rnd(12, 20);
    hundredths(e);
}

void shard87(Effect_End& e) {
    e.timeLive = rnd(6, 12);
    hundredths(e);
}

// The speed is set before create_Speed, which gets the offset to the destination. reflected23Step
// then moves the effect by vx and vy up to and including tick timeLive.
void reflected23(Effect_End& e) {
    e.speed = 14;
    build(Builder::PhanDamage, e);
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
}

// This effect is timed by the clock and not by ticks: hook69Step ends it once 3000 ms have passed
// since timeBegin. The duration is written after the builder has run, so it replaces whatever the
// builder put there.
void hook69(Effect_End& e) {
    e.timeBegin = GameCanvas::clockMs;
    build(Builder::Hook4Two, e);
    e.timeDuration = 3000;
}

// hook70Step moves the target at tick 30, so the life has to be longer than that; 40 leaves ten
// ticks afterwards. A shorter life could end the effect before the move.
void hook70(Effect_End& e) {
    e.timeLive = 40;
    build(Builder::Hook4Five, e);
}

void arc164(Effect_End& e) {
    build(Builder::IceArc, e);
    e.layer = -1;
}

// --- update ---
void fallAll(Effect_End& e) { moveToLife(e.vecPoint, 0); }

// vy grows after update(), so the first update of a point still runs with the speed its builder
// gave it.
void gravity(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.update();
        p.vy += 1;
    }
}

// Shared by types 6 and 87, whose positions are in hundredths of a pixel. Only type 6 with subtype
// 3 leaves a trail: a point is dropped every third tick and removed when its frame reaches the row
// count of sheet 2. With four rows, a point added at tick 12 is gone at tick 16. Low graphics adds
// no trail points.
void throw6(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.vy += e.speed;
    const bool trail = e.typeEffect == 6 && e.subType == 3;
    if (trail) {
        const int32_t limit = rows(e, 2);
        for (Point& p : e.vecPoint) p.frame += 1;
        std::erase_if(e.vecPoint, [limit](const Point& p) { return p.frame >= limit; });
        if (e.tick < e.timeLive && e.tick % 3 == 0 && !lowGraphics()) addPoint(e.vecPoint, e.x, e.y);
    }
    // With a trail the effect outlives timeLive until the last trail point has gone; otherwise the
    // trail would vanish all at once. No points are added after timeLive, so the wait is bounded.
    if (e.tick >= e.timeLive && (!trail || e.vecPoint.empty())) e.removeEff();
}

// Flies in hundredths of a pixel, with speed added to vy on each tick. At timeLive it leaves a
// follow-up effect at its place, type 92 for subtypes below 21 and type 4 for the rest; the
// division turns the position back into pixels.
void fail128(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.vy += e.speed;
    if (e.tick < e.timeLive) return;
    spawn(e, e.subType < 21 ? 92 : 4, 0, e.x / 100, e.y / 100);
    e.removeEff();
}

// Runs in stages while running is set: it drifts through tick 5, rests, then from tick 10 is
// steered towards the target. Every second tick adds three trail points. Once running is cleared
// no points are added, the trail fades, and only when it is empty does the effect remove itself
// and spawn type 91 in its place.
void orb22(Effect_End& e) {
    if (e.running) {
        if (e.tick % 2 == 0) {
            for (int32_t i = 0; i < 3; ++i) {
                if (Point* p = addPoint(e.vecPoint, e.x + pm(4), e.y + pm(4))) p->frame = rnd(3);
            }
        }
        if (e.tick < 6) {
            e.x += e.vx;
            e.y += e.vy;
        }
        if (e.tick == 5) e.vx = e.vy = 0;
        // Life and speed are replaced before the second builder runs, so that it sees the values
        // of the homing stage. Steering starts in this same tick, on the line below, and therefore
        // after the builder.
        if (e.tick == 10) {
            e.timeLive = 60;
            e.speed = 10000;
            e.tickPerFrame = 2;
            build(Builder::SetInfoHutMpHp, e);
        }
        if (e.tick >= 10) e.updateAngleNormal(e.target(), 0);
    } else if (e.vecPoint.empty()) {
        e.removeEff();
        spawn(e, 91, 0, e.x, e.y);
        return;
    }
    for (Point& p : e.vecPoint) p.y += 2;
    age(e.vecPoint, 5);
}

// Sheds three trail points per tick while it travels. The impact is spawned once, at the
// destination and not at the current position, so it does not depend on where the steps ended. The
// remaining points then sink and age until the list is empty.
void reflected23Step(Effect_End& e) {
    if (e.tick <= e.timeLive) {
        for (int32_t i = 0; i < 3; ++i) {
            if (Point* p = addPoint(e.vecPoint, e.x + pm(4), e.y + pm(4))) p->value = rnd(3);
        }
        e.x += e.vx;
        e.y += e.vy;
    }
    if (e.tick == e.timeLive) spawn(e, 1, 0, e.toX, e.toY);
    for (Point& p : e.vecPoint) p.y += 2;
    age(e.vecPoint, 3);
}

void columnParticles(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.update();
        if (p.type == 1) p.vy = e.vy;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
}

// Adds up to four sparks. Falling ones start 72 to 43 pixels above y and move down 2 to 5 per
// tick; rising ones start up to 29 pixels above y + dy and move up at the same speeds. A null from
// addPoint ends the batch.
void columnSparks(Effect_End& e, int32_t dy, bool down) {
    for (int32_t i = 0; i < 4; ++i) {
        Point* p = addPoint(e.vecPoint, e.x + pm(20), down ? e.y + rnd(30) - 72 : e.y - rnd(30) + dy);
        if (!p) return;
        p->vy = down ? rnd(4) + 2 : -2 - rnd(4);
        p->type = 0;
        p->value = rnd(count(e, 1));
        p->life = rnd(12, 20);
    }
}

// Sparks rise at ticks 2, 5 and 8, and the column point appears at tick 6. The speed of -25 is set
// at tick 8, after y was moved, and columnParticles hands it to the column after that point's
// update. So effect and column both start to rise at tick 9 and stay together.
void vanish31(Effect_End& e) {
    e.y += e.vy;
    if (e.tick == 6) {
        if (Point* p = addPoint(e.vecPoint, e.x, e.y)) {
            p->type = 1;
            p->life = 10;
        }
    }
    if (e.tick == 8) e.vy = -25;
    columnParticles(e);
    if (e.tick < 10 && e.tick % 3 == 2) columnSparks(e, 10, false);
}

// Falls with the builder's vy until tick 4, stops at tick 5 and sticks to the target from tick 6.
// Following the target earlier would overwrite the fall. Sparks come on each of the ticks below 3,
// then at 5, 8, 11 and so on until timeLive.
void appear32(Effect_End& e) {
    const auto t = e.target();
    if (t && e.tick > 5) {
        e.x = t->x;
        e.y = t->y;
    }
    if (e.tick < e.timeLive && (e.tick % 3 == 2 || e.tick < 3)) columnSparks(e, 0, true);
    if (e.tick == 5) e.vy = 0;
    e.y += e.vy;
    columnParticles(e);
}

// The hit is tied to the one tick equal to timeLive, so it cannot repeat on later ticks. Type 50
// is placed at the target's centre height and is skipped when the target is gone.
void shot49(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    if (e.tick != e.timeLive) return;
    const auto t = e.target();
    if (t) spawn(e, 50, 0, t->x, centreY(*t));
    e.setAva(2, t);
}

// Rings of ground-shock particles around the effect (type 54).
void ring54(Effect_End& e, int32_t n, int32_t stepDeg, int32_t rx, int32_t ry, bool copy, bool everySecondRock) {
    // Points sit on an ellipse; getcos and getsin are scaled by 1000, hence the division. With n =
    // 12 and stepDeg = 30 the ring closes exactly, while 32 steps of 11 degrees cover 352, which
    // leaves a slightly wider last gap.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t a = i * stepDeg;
        Point* p = addPoint(e.vecPoint, e.x + CRes::getcos(a) * rx / 1000, e.y + CRes::getsin(a) * ry / 1000);
        // Copies and rocks are made only for points on a free tile. The ring point itself stays in
        // vecPoint either way.
        if (!p || !copy || !freeTile(p->x, p->y)) continue;
        const Point copyOf = *p;
        if (e.vecPoint2.size() < kMaxParticles) e.vecPoint2.push_back(copyOf);
        if (!everySecondRock || i % 2 == 1) spawn(e, 110, 0, copyOf.x, copyOf.y);
    }
}

// Rings start at ticks 3, 6 and 10, each wider than the one before. Subtype 12 gets just the
// first, subtype 11 all three, the rest the first two. Which ring leaves copies in vecPoint2 also
// depends on the subtype: the second for 1, the first for 12, the first and third for 11.
void rings54(Effect_End& e) {
    if (e.tick >= e.timeLive) {
        e.removeEff();
        return;
    }
    const int32_t sub = e.subType;
    if (e.tick == 3) ring54(e, 12, 30, 75, 45, sub == 11 || sub == 12, false);
    if (e.tick == 6 && sub != 12) ring54(e, 24, 15, 85, 55, sub == 1, true);
    if (e.tick == 10 && sub == 11) ring54(e, 32, 11, 115, 80, true, true);
    age(e.vecPoint, 2);
    for (Point& p : e.vecPoint2) p.frame += 1;
    int32_t removed = 0;
    for (auto it = e.vecPoint2.begin(); it != e.vecPoint2.end();) {
        if (it->frame <= 7) {
            ++it;
            continue;
        }
        // Every second copy removed in this tick turns into type 63. A ring's copies share the
        // same age and leave together: those made at tick 3 count 1 in that tick and 8 at tick 10,
        // so twelve of them give six effects.
        if (removed++ % 2 == 0) spawn(e, 63, 0, it->x, it->y);
        it = e.vecPoint2.erase(it);
    }
}

// p.size is the frame at which a rock lands. Until then vy grows; on landing it stops, and it is
// dropped if the tile is not free. On a free tile it lies there until p.life. For type 110,
// variants 2 and 3 have an even chance of being flagged to break, which restarts value at 0
// because breaking110 then reads another sheet.
void rocks(Effect_End& e) {
    if (e.tick == 10) e.layer = -1;
    for (Point& p : e.vecPoint) {
        p.update();
        if (p.frame < p.size) p.vy += 1;
        if (p.frame != p.size) continue;
        p.vx = p.vy = 0;
        const bool free = freeTile(p.x, p.y);
        if (!free) p.frame = kRockStop;
        if (free && e.typeEffect == 110 && (p.value == 2 || p.value == 3) && rnd(2) == 0) {
            p.flag = 1;
            p.value = 0;
        }
    }
    for (Point& p : e.vecPoint) {
        // Moves a flagged rock on to its next breaking picture just before its end. With life 20,
        // frame 19 gives 2 - 1 = 1; at frame 20 the point is erased below.
        if (p.flag != 0 && p.frame > p.life - 2) p.value = std::min(2, 2 - (p.life - p.frame));
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= kRockStop || p.frame >= p.life; });
    // Type 59 ends on time even if rocks are still lying. The other types wait for the list to
    // empty, with tick 80 as the upper limit.
    if (e.typeEffect == 59) {
        if (e.tick >= e.timeLive) e.removeEff();
        return;
    }
    if ((e.tick >= e.timeLive && e.vecPoint.empty()) || e.tick >= 80) e.removeEff();
}

void moveAll(Effect_End& e) {
    for (Point& p : e.vecPoint) p.update();
}

// y is an offset from the target, swinging between about -29 and 0. The sign of vy is part of the
// test, so a point that overshot is not turned twice: at -28 with vy -4 it goes to -32, flips to
// +4 and returns to -28, and the next tick carries on downwards.
void bounce(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        if ((p.vy > 0 && p.y >= 0) || (p.vy < 0 && p.y < -29)) p.vy = -p.vy;
        p.y += p.vy;
    }
}

void hook69Step(Effect_End& e) {
    bounce(e);
    if (GameCanvas::clockMs - e.timeBegin >= e.timeDuration) e.removeEff();
}

// The target is moved to toX, toY on tick 30 alone, so it is not held there afterwards. Without a
// target that tick does nothing but the bounce.
void hook70Step(Effect_End& e) {
    bounce(e);
    const auto t = e.target();
    if (e.tick != 30 || !t) return;
    t->x = e.toX;
    t->y = e.toY;
}

// After its life a point plays out in stages: with life 10 it shows value 2 at frames 12 and 13,
// value 3 at 14 and 15, and is erased at 16. The effect itself ends only when the points are gone
// and timeLive has passed.
void dust84(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.update();
        const int32_t past = p.frame - p.life;
        if (past >= 2) p.value = 2;
        if (past >= 4) p.value = 3;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame - p.life >= 6; });
    if (e.vecPoint.empty() && e.tick >= e.timeLive) e.removeEff();
}

void sparks93(Effect_End& e) {
    moveToLife(e.vecPoint, 1);
    if (e.tick >= 1 && e.vecPoint.empty()) e.removeEff();
}

void clearBolts(Effect_End& e) {
    e.vecFocus.clear();
    e.removeEff();
}

// Each bolt flies with its own speed until its frame reaches steps, then sticks to the target's
// centre. A missing or dead target matters only once a bolt has arrived; the effect then ends
// without an impact. Otherwise, when duration in milliseconds is over, each bolt leaves three type
// 4 effects around its position.
void bolts96(Effect_End& e) {
    const auto t = e.target();
    for (Point_Focus& b : e.vecFocus) {
        b.frame += 1;
        if (b.frame < b.steps) {
            b.x += b.vx;
            b.y += b.vy;
            continue;
        }
        if (!t || t->action == kDead || MainObject::returnAction(t.get())) {
            clearBolts(e);
            // clearBolts has emptied the list this loop is walking, so the method has to leave at
            // once.
            return;
        }
        b.vx = b.vy = 0;
        b.x = t->x;
        b.y = centreY(*t);
    }
    if (GameCanvas::clockMs - e.startTime < e.duration) return;
    for (const Point_Focus& b : e.vecFocus) {
        spawn(e, 4, 0, b.x - 20, b.y - 20);
        spawn(e, 4, 0, b.x, b.y);
        spawn(e, 4, 0, b.x + 20, b.y - 20);
    }
    clearBolts(e);
}

// The hit is spawned at timeLive, but the effect keeps moving and painting for five more ticks
// before it goes.
void dash97(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    const auto t = e.target();
    if (e.tick == e.timeLive && t) spawn(e, 35, 0, t->x, centreY(*t));
    if (e.tick >= e.timeLive + 5) e.removeEff();
}

// Emits two batches, at ticks 3 and 6. The erase uses > and not >=, so a point is still painted
// with its frame equal to its life.
void risers101(Effect_End& e) {
    if (e.tick == 3 || e.tick == 6) {
        const int32_t n = rnd(4, 7);
        for (int32_t i = 0; i < n; ++i) {
            Point* p = addPoint(e.vecPoint, e.x + pm(20), e.y + pm(10));
            if (!p) break;
            p->life = rnd(8, 11);
            p->vy = -rnd(5, 7);
        }
    }
    for (Point& p : e.vecPoint) p.update();
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame > p.life; });
}

void layer103(Effect_End& e) {
    if (e.tick == 15) e.layer = -1;
}

// Gravity acts only on even frames of a point, so it speeds up half as fast as one handled by
// gravity().
void falling108(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        if (p.frame % 2 == 0) p.vy += 1;
        p.update();
    }
}

// Every third tick leaves a point that drifts sideways at 6 pixels per tick. Its life is the
// length of arrFrame, because steps119Paint uses the point's frame as the index into that table.
void steps119(Effect_End& e) {
    moveToLife(e.vecPoint);
    if (e.tick % 3 != 0 || e.tick >= e.timeLive) return;
    if (Point* p = addPoint(e.vecPoint, e.x, e.y)) {
        p->vx = e.dir != 0 ? 6 : -6;
        p->life = static_cast<int32_t>(e.arrFrame.size());
    }
}

// Flies up in hundredths of a pixel until vy is no longer negative, that is, to the top of the
// arc. With vy -300 and speed 100 it rises 300 + 200 + 100, six pixels, and stops in the third
// tick. Mode 1 then takes over, and type 85 is spawned at the pixel position.
void phase0Throw(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.vy += e.speed;
    if (e.vy < 0) return;
    e.vx = e.vy = 0;
    e.speed = 6;
    e.mode = 1;
    e.frame = 0;
    GameScreen::addEffectEnd(85, 0, e.x / 100, e.y / 100, 500, e.dir, e.owner());
}

// A sequence driven by mode: 0 throws, 1 counts frame up to 8 and sends a point from the owner to
// the stopped ball, 2 waits for that point to finish, and 3 starts another that rises 4 pixels for
// each of 8 steps. Finished points are erased before the mode is checked, which is what lets mode
// 2 move on. timeLive ends the effect in whatever mode it is.
void capture126(Effect_End& e) {
    for (Point_Focus& b : e.vecFocus) b.update_Vx_Vy();
    std::erase_if(e.vecFocus, [](const Point_Focus& b) { return b.frame >= b.steps; });
    const int32_t px = e.x / 100;
    const int32_t py = e.y / 100;
    if (e.mode == 0) {
        phase0Throw(e);
    } else if (e.mode == 1) {
        e.frame += 1;
        if (e.frame >= 8) {
            e.mode = 2;
            const auto o = e.owner();
            // Without an owner the point starts at the ball itself, so its path has no length.
            e.x2 = o ? o->x : px;
            e.y2 = o ? o->y - 15 : py;
            Point_Focus b;
            e.create_Speed(px - e.x2, py - e.y2, &b, e.x2, e.y2, px, py);
            b.phase = 0;
            e.vecFocus.push_back(b);
        }
    } else if (e.mode == 2 && e.vecFocus.empty()) {
        e.mode = 3;
        Point_Focus b(px, py);
        b.phase = 1;
        b.steps = 8;
        b.vy = -4;
        e.vecFocus.push_back(b);
        spawn(e, 108, 7, px - 4, py);
        spawn(e, 108, 7, px + 4, py);
    }
    if (e.tick >= e.timeLive) e.removeEff();
}

void speakTo(const std::shared_ptr<MainObject>& t, int32_t sub) {
    if (!t) return;
    t->pendingChat = sub < 10 ? T::woofWoof : T::gruuu;
}

// Holds the owner in the throwing pose for ticks 1 to 3 and decides the outcome at timeLive. Below
// 20, last digits 4, 5, 6, 8 and 9 make the target speak; everything else spawns type 126 below 10
// or type 128 from 10 up. So 3 gives 126, 13 gives 128, 4 and 14 give speech, and 24 gives 128. x
// and y are whole pixels here and are passed on undivided.
void throw127(Effect_End& e) {
    const auto o = e.owner();
    if (o && e.tick >= 1 && e.tick <= 3) {
        o->frame = 33;
        o->face = e.dir;
    }
    e.x += e.vx;
    e.y += e.vy;
    if (e.tick < e.timeLive) return;
    const int32_t digit = e.subType % 10;
    const bool barks = e.subType < 20 && (digit == 4 || digit == 5 || digit == 6 || digit == 8 || digit == 9);
    const auto t = e.target();
    if (barks) {
        speakTo(t, e.subType);
    } else {
        GameScreen::addEffectEnd(e.subType < 10 ? 126 : 128, e.subType, e.x, e.y, 0, t);
    }
    e.removeEff();
}

// Points are offsets from the target, added on paint. Five are added every tenth tick, climb 4
// pixels per tick and go once y is below -59: one starting at 10 is removed after 18 moves, at
// -62. Duration counts seconds here, unlike the milliseconds in bolts96.
void towers130(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.x += p.vx;
        p.y += p.vy;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.y < -59; });
    if (e.tick % 10 == 0) {
        for (int32_t i = 0; i < 5; ++i) {
            Point* p = addPoint(e.vecPoint, pm(15), 10 - rnd(40));
            if (!p) break;
            p->type = rnd(3) + 1;
            p->vy = -4;
            p->value = rnd(12);
        }
    }
    if (!e.target() || (GameCanvas::clockMs - e.startTime) / 1000 >= e.duration) e.removeEff();
}

void fan137(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        p.x += e.vx;
        p.frame += 1;
    }
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
}

// On each tick a point has a one in three chance of jumping to a new place near the effect, so the
// group flickers instead of moving as one.
void jitter140(Effect_End& e) {
    for (Point& p : e.vecPoint) {
        if (rnd(3) != 0) continue;
        p.x = e.x + pm(3);
        p.y = e.y + pm(3);
    }
}

void arc164Step(Effect_End& e) {
    e.frame2 = (e.frame2 + 1) % 3;
    for (Point& p : e.vecPoint) {
        if (p.frame == 0) {
            if (e.tick >= e.timeLive) continue;
            p.x += p.vx;
            p.y += p.vy;
            p.frame = 1;
            continue;
        }
        p.frame += 1;
    }
    // Frames 1 to 10 are kept, two ticks for each step from 0 to 4. At frame 11, (11 - 1) / 2 is 5
    // and the point goes.
    std::erase_if(e.vecPoint, [](const Point& p) { return p.frame > 0 && (p.frame - 1) / 2 > 4; });
    if (e.vecPoint.empty()) e.removeEff();
}

// --- paint ---
void each(const Effect_End& e, int32_t sheet, int32_t dx, int32_t dy, int32_t transform, int32_t anchor,
          mGraphics& g, int32_t (*frameOf)(const Point&, const Effect_End&)) {
    for (const Point& p : e.vecPoint) draw(e, sheet, frameOf(p, e), dx + p.x, dy + p.y, transform, anchor, g);
}
int32_t variantOf(const Point& p, const Effect_End&) { return p.value; }
int32_t frameOfPoint(const Point& p, const Effect_End&) { return p.frame; }

// The sheet holds r pictures for each skin column, so with r = 4, column 2 and step 5 the index is
// 8 + 1 = 9. The trail is painted first and lies under the piece.
void debris6Paint(Effect_End& e, mGraphics& g) {
    const int32_t r = rows(e, 0);
    if (e.subType == 3) {
        for (const Point& p : e.vecPoint) grid(e, 2, e.skinColumn * r + p.frame % r, p.x / 100, p.y / 100, 0, 3, g);
    }
    grid(e, 0, e.skinColumn * r + (e.tick / e.tickPerFrame) % r, e.x / 100, e.y / 100, e.dir, 3, g);
    if (e.sheet(1)) draw(e, 1, rnd(count(e, 1)), e.x / 100, e.y / 100, e.dir, 3, g);
}
void pierce21(Effect_End& e, mGraphics& g) {
    each(e, 0, 0, 0, 0, 3, g, variantOf);
    if (e.tick <= 5) draw(e, 1, cycle(e, 1), e.x, e.y, e.dir, 3, g);
}
void orb22Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 1, (p.frame / e.tickPerFrame) % count(e, 1), p.x, p.y, e.dir, 3, g);
    if (e.running) draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 3, g);
}
void reflected23Paint(Effect_End& e, mGraphics& g) {
    const int32_t n = e.tick / e.tickPerFrame + e.startFrame;
    if (e.tick < 6) draw(e, 2, n % count(e, 2), e.x2, e.y2, e.dir, 3, g);
    if (e.tick <= e.timeLive) draw(e, 0, n % count(e, 0), e.x, e.y, e.dir, 3, g);
    for (const Point& p : e.vecPoint) draw(e, 1, (p.frame / e.tickPerFrame) % count(e, 1), p.x, p.y, e.dir, 3, g);
}
// Paints the column points from sheet 0 and the sparks from sheet 1. Backwards counts down from
// the last picture: with four pictures, frame 2 gives n = 1 and shows picture 2. That needs a
// loaded sheet with frames, hence the early return.
void column(Effect_End& e, mGraphics& g, bool backwards) {
    const FrameImage* main = e.sheet(0);
    if (backwards && (!main || main->frameCount <= 0)) return;
    for (const Point& p : e.vecPoint) {
        if (p.type == 1) {
            const int32_t n = (p.frame / 2) % count(e, 0);
            grid(e, 0, backwards ? count(e, 0) - 1 - n : n, p.x, p.y, 0, 33, g);
        } else if (p.type == 0) {
            grid(e, 1, (p.value + p.frame / 2) % count(e, 1), p.x, p.y, 0, 3, g);
        }
    }
}
void column31(Effect_End& e, mGraphics& g) { column(e, g, false); }
void column32(Effect_End& e, mGraphics& g) { column(e, g, true); }
void beam46(Effect_End& e, mGraphics& g) {
    if (e.tick != 2 && e.tick != 5) draw(e, 0, 0, e.x, e.y, e.dir, 33, g);
    if (e.tick >= 2 && e.tick <= 7) draw(e, 1, (e.tick - 2) / 3, e.x, e.y + 5, e.dir, 33, g);
}
void flames47(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, (p.frame / e.tickPerFrame) % count(e, 0), p.x, p.y, 0, 3, g);
}
void sparks48(Effect_End& e, mGraphics& g) {
    if (e.tick < 10) draw(e, 0, e.tick / 2, e.x, e.y, e.dir, 3, g);
    for (const Point& p : e.vecPoint) draw(e, p.value < 2 ? 1 : 2, (p.frame / 2) % count(e, 1), p.x, p.y, 0, 3, g);
}
void shot49Paint(Effect_End& e, mGraphics& g) {
    if (e.frame < 0 || e.frame >= 24) return;
    const auto i = static_cast<size_t>(e.frame);
    draw(e, 0, e.frameByDirection[i], e.x, e.y, e.transformByDirection[i], 3, g);
}
// Subtype chooses the picture. Subtypes 4 to 7 animate within the group given by e.frame, while 8
// and 9 alternate two neighbouring groups by point index: for subtype 8 with r = 3, point 1 at
// frame 4 gives 3 * 3 + 1 = 10.
void rings54Paint(Effect_End& e, mGraphics& g) {
    const int32_t r = rows(e, 0);
    for (size_t k = 0; k < e.vecPoint.size(); ++k) {
        const Point& p = e.vecPoint[k];
        const int32_t i = static_cast<int32_t>(k);
        switch (e.subType) {
            case 1:
            case 3:
            case 10:
            case 11:
            case 12:
                draw(e, 0, 3, p.x, p.y, e.dir, 3, g);
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                grid(e, 0, e.frame * r + p.frame % r, p.x, p.y, e.dir, 3, g);
                break;
            case 8:
                grid(e, 0, (i % 2 + 2) * r + p.frame % r, p.x, p.y, e.dir, 3, g);
                break;
            case 9:
                grid(e, 0, (i % 2 + e.frame) * r + p.frame % r, p.x, p.y, e.dir, 3, g);
                break;
            default:
                draw(e, 0, p.frame % count(e, 0), p.x, p.y, e.dir, 3, g);
        }
    }
    if (!e.sheet(1)) return;
    for (const Point& p : e.vecPoint2) draw(e, 1, (p.frame / 2) % count(e, 1), p.x, p.y, e.dir, 33, g);
}
void variants(Effect_End& e, mGraphics& g) { each(e, 0, 0, 0, 0, 3, g, variantOf); }
void shower60(Effect_End& e, mGraphics& g) {
    each(e, 0, 0, 0, 0, 3, g, variantOf);
    if (e.subType == 2 ? e.tick < count(e, 1) : e.tick <= 5) draw(e, 1, cycle(e, 1), e.x, e.y, e.dir, 3, g);
}
void hook69Paint(Effect_End& e, mGraphics& g) {
    const auto t = e.target();
    if (!t) return;
    for (const Point& p : e.vecPoint) draw(e, 0, p.value, t->x, t->y + p.y, e.dir, 33, g);
}
void success76(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        const int32_t s = p.value != 0 ? 1 : 0;
        draw(e, s, p.frame % count(e, s), p.x, p.y, 0, 3, g);
    }
}
void revive83(Effect_End& e, mGraphics& g) {
    const auto t = e.target();
    if (!t) return;
    if (e.tick < 6) draw(e, 1, e.tick, t->x, centreY(*t), e.dir, 3, g);
    for (const Point& p : e.vecPoint) draw(e, 0, p.value, t->x, t->y + p.y, e.dir, 33, g);
}
void dust84Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, p.value, p.x, p.y, p.type, 3, g);
}
void shard87Paint(Effect_End& e, mGraphics& g) { draw(e, 0, 3 * e.subType + 2, e.x / 100, e.y / 100, e.dir, 3, g); }
void bolts96Paint(Effect_End& e, mGraphics& g) {
    for (const Point_Focus& b : e.vecFocus) draw(e, 0, (e.tick / 3) % 3, b.x, b.y, 0, 3, g);
}
void dash97Paint(Effect_End& e, mGraphics& g) { draw(e, e.tick % 2 == 0 ? 0 : 1, 0, e.x, e.y, e.dir, 33, g); }
// The points are added to the target's position, so the x and y they were built from act as
// offsets and not as map positions. Nothing is painted without a target.
void risers101Paint(Effect_End& e, mGraphics& g) {
    const auto t = e.target();
    if (t) each(e, 0, t->x, t->y, 0, 3, g, frameOfPoint);
}
void table103(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    if (at(e.arrFrame, e.tick, v)) draw(e, 0, v, e.x, e.y, e.dir, 33, g);
}
// The camera's x is added so the points keep their place on the screen horizontally; y is used as
// it stands.
void hp104(Effect_End& e, mGraphics& g) { each(e, 0, cameraX(), 0, 0, 3, g, frameOfPoint); }
void dam105(Effect_End& e, mGraphics& g) { each(e, 0, cameraX(), 0, 0, 3, g, variantOf); }
// Each subtype owns four pictures in a row, so subtype 7, which capture126 spawns, starts at 28.
// p.type chooses the sheet.
void falling108Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) grid(e, p.type != 0 ? 1 : 0, p.value + 4 * e.subType, p.x, p.y, 0, 3, g);
}
// A flagged rock uses the breaking sheet with three pictures per subtype, the others the sheet
// with four. For subtype 2 and value 1 that is picture 7 or 9, which is why rocks() resets value
// when it sets the flag.
void breaking110(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        if (p.flag != 0) {
            grid(e, 1, p.value + 3 * e.subType, p.x, p.y, 0, 3, g);
        } else {
            grid(e, 0, p.value + 4 * e.subType, p.x, p.y, 0, 3, g);
        }
    }
}
void rocks115(Effect_End& e, mGraphics& g) {
    draw(e, 1, 0, e.x, e.y, 0, 33, g);
    each(e, 0, 0, 0, 0, 3, g, variantOf);
}
void steps119Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        int32_t v = 0;
        if (at(e.arrFrame, p.frame, v)) grid(e, 0, v, p.x, p.y, 0, 3, g);
    }
}
void sparks120(Effect_End& e, mGraphics& g) {
    if (e.tick < 10) draw(e, 0, e.tick / 2, e.x, e.y, e.dir, 3, g);
    for (const Point& p : e.vecPoint) {
        const int32_t s = p.value < 2 ? 1 : 2;
        const int32_t r = rows(e, s);
        grid(e, s, p.side * r + (p.frame / 2) % r, p.x, p.y, 0, 3, g);
    }
}
void capture126Paint(Effect_End& e, mGraphics& g) {
    const bool open = e.mode == 1 || e.mode == 2;
    draw(e, 0, 2 * e.frame + (open ? 1 : 0), e.x / 100, e.y / 100, e.dir, 3, g);
    if (e.frame == 1) draw(e, 1, 0, e.x2, e.y2, e.dir, 3, g);
    for (const Point_Focus& b : e.vecFocus) {
        if (b.phase == 0) draw(e, 1, (b.frame / 2) % count(e, 1), b.x, b.y, e.dir, 3, g);
        if (b.phase == 1) draw(e, 2, 0, b.x, b.y, e.dir, 3, g);
    }
}
// The height table lifts the picture above y; offset starts at 0 for ticks the table does not
// cover. Last digits 4, 5, 6, 8 and 9 switch between two pictures every three ticks, the same
// digits that throw127 tests for speech.
void throw127Paint(Effect_End& e, mGraphics& g) {
    int32_t offset = 0;
    at(e.arrHeight, e.tick, offset);
    const int32_t rest = e.subType % 10;
    const int32_t n = (rest <= 3 || rest == 7) ? 2 * e.frame : 2 * e.frame + (e.tick / 3) % 2;
    grid(e, 0, n, e.x, e.y - offset, 0, 3, g);
}
void fail128Paint(Effect_End& e, mGraphics& g) { draw(e, 0, 2 * e.frame, e.x / 100, e.y / 100, e.dir, 3, g); }
void towers130Paint(Effect_End& e, mGraphics& g) {
    const auto t = e.target();
    if (!t) return;
    for (const Point& p : e.vecPoint) grid(e, 0, p.value, t->x + p.x, t->y + p.y, 0, 33, g);
}
void fan137Paint(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, (p.frame / 4) % count(e, 0), p.x, p.y, e.dir, 33, g);
}
// Starting at point 0 or 1 at random and wrapping round changes which picture lies on top.
// Pictures 0 to 2 are drawn at random until the last ticks, which show 3. Points with value 1 are
// painted only for type 140; the other type skips them and shifts the rest by direction.
void jitter140Paint(Effect_End& e, mGraphics& g) {
    const size_t n = e.vecPoint.size();
    if (n == 0) return;
    const bool ownType = e.typeEffect == 140;
    const size_t first = static_cast<size_t>(rnd(2)) % n;
    for (size_t k = 0; k < n; ++k) {
        const Point& p = e.vecPoint[(first + k) % n];
        e.frame = e.tick > e.timeLive - 2 ? 3 : rnd(3);
        if (p.value == 1) {
            if (ownType) grid(e, 0, e.frame, p.x, p.y, 0, 33, g);
            continue;
        }
        int32_t dx = 0;
        int32_t dy = 0;
        if (!ownType) {
            dx = e.dir == 0 ? 10 : (e.dir == 2 ? -10 : 0);
            dy = 10;
        }
        grid(e, 1, e.frame, p.x + dx, p.y + dy, 0, 33, g);
    }
}

}  // namespace

// Ties each type number to its set-up, update and paint rows. The three must agree on units and on
// the meaning of point fields, so a type moved to another step needs a matching builder and
// painter.
void registerBuilt(Tables& t) {
    t.setup[6] = {{G(298, 24, 24, 6)}, 0, 1, 0, 0, 0, {}, -1, debris6};
    t.setup[87] = {{S(80, 30, 15)}, 0, 2, 0, 0, 0, {}, -1, shard87};
    t.setup[21] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::XuyenGiap>};
    t.setup[22] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::HutMpHp>};
    t.setup[23] = {{}, 0, 1, 0, 0, 0, {}, -1, reflected23};
    t.setup[24] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Focustouch>};
    t.setup[31] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::CharTeleport>};
    t.setup[32] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::CharTeleportNew>};
    t.setupFor({46, 159}, {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::ClassIlvet>});
    t.setup[47] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Dreven6>};
    t.setup[48] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Harrik9>};
    t.setup[49] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Harrik10>};
    t.setup[50] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Harrik11>};
    t.setup[54] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::EndTaS1Final>};
    t.setupFor({59, 107}, {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Rock>});
    t.setup[60] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Brumel2>};
    t.setup[69] = {{}, 0, 1, 0, 0, 0, {}, -1, hook69};
    t.setup[70] = {{}, 0, 1, 0, 0, 0, {}, -1, hook70};
    t.setup[76] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::UpgradeThanhCong>};
    t.setup[83] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Revice>};
    t.setup[84] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::GetUp>};
    t.setup[93] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::EffectSkill1>};
    t.setup[96] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::ClassHarrik>};
    t.setup[97] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::ClassVosk>};
    t.setup[101] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Mossel>};
    t.setup[102] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Tessaline>};
    t.setup[103] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Kd3_1>};
    t.setup[104] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::LittleHpBoss>};
    t.setup[105] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::LittleDamBoss>};
    t.setup[108] = {{}, 0, 1, 0, 0, 0, {}, -1, builtUnlessLow<Builder::Partical>};
    t.setupFor({110, 115}, {{}, 0, 1, 0, 0, 0, {}, -1, builtUnlessLow<Builder::Rock>});
    t.setup[119] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::EndTaS1L4>};
    t.setup[120] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::HarrikS3Lv4>};
    t.setup[126] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::CaptureOk>};
    t.setup[127] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::CaptureBegin>};
    t.setup[128] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::CaptureFail>};
    t.setup[130] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::TeamBattleTruTren>};
    t.setup[137] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::VoskS3>};
    t.setupFor({140, 167}, {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::HkS2L5>});
    t.setup[164] = {{}, 0, 1, 0, 0, 0, {}, -1, arc164};
    t.setup[168] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::HarrikS3Lv6>};
    t.setup[169] = {{}, 0, 1, 0, 0, 0, {}, -1, built<Builder::Firework>};

    // In the rows marked End::Own the step calls removeEff itself; the steps of the other rows
    // never do. Changing a step's way of ending therefore means changing its mark as well. Types 6
    // and 87 can share throw6 because both are set up through hundredths().
    t.updateFor({6, 87}, {throw6, End::Own});
    t.update[128] = {fail128, End::Own};
    t.updateFor({21, 105, 48, 50, 120, 168}, {gravity});
    t.update[22] = {orb22, End::Own};
    t.update[23] = {reflected23Step, End::Drained};
    t.update[31] = {vanish31, End::Drained};
    t.update[32] = {appear32, End::Drained};
    t.updateFor({47, 76}, {fallAll, End::Emptied});
    t.update[49] = {shot49};
    t.update[54] = {rings54, End::Own};
    t.updateFor({59, 110, 115}, {rocks, End::Own});
    t.updateFor({60, 107, 146}, {moveAll});
    t.update[69] = {hook69Step, End::Own};
    t.update[70] = {hook70Step};
    // Type 83 borrows the clock-timed step of type 69 but not its set-up, so the 3000 ms written
    // in hook69 do not apply to it.
    t.update[83] = {hook69Step, End::Own};
    t.update[84] = {dust84, End::Own};
    t.update[93] = {sparks93, End::Own};
    t.update[96] = {bolts96, End::Own};
    t.update[97] = {dash97, End::Own};
    t.updateFor({101, 104}, {risers101, End::Drained});
    t.update[103] = {layer103};
    t.update[108] = {falling108};
    t.update[119] = {steps119, End::Drained};
    t.update[126] = {capture126, End::Own};
    t.update[127] = {throw127, End::Own};
    t.update[130] = {towers130, End::Own};
    t.update[137] = {fan137};
    t.updateFor({140, 167}, {jitter140});
    t.update[164] = {arc164Step, End::Own};

    t.paint[6] = {debris6Paint};
    t.paint[21] = {pierce21};
    t.paint[22] = {orb22Paint};
    t.paint[23] = {reflected23Paint};
    t.paint[31] = {column31};
    t.paint[32] = {column32};
    t.paintFor({46, 159}, {beam46});
    t.paint[47] = {flames47};
    t.paintFor({48, 50}, {sparks48});
    t.paint[49] = {shot49Paint};
    t.paint[54] = {rings54Paint};
    t.paintFor({59, 107, 93}, {variants});
    t.paint[60] = {shower60};
    t.paintFor({69, 70}, {hook69Paint});
    t.paint[76] = {success76};
    t.paint[83] = {revive83};
    t.paint[84] = {dust84Paint};
    t.paint[87] = {shard87Paint};
    t.paint[96] = {bolts96Paint};
    t.paint[97] = {dash97Paint};
    t.paint[101] = {risers101Paint};
    t.paint[103] = {table103};
    t.paint[104] = {hp104};
    t.paint[105] = {dam105};
    t.paint[108] = {falling108Paint};
    t.paint[110] = {breaking110};
    t.paint[115] = {rocks115};
    t.paint[119] = {steps119Paint};
    t.paintFor({120, 168}, {sparks120});
    t.paint[126] = {capture126Paint};
    t.paint[127] = {throw127Paint};
    t.paint[128] = {fail128Paint};
    t.paint[130] = {towers130Paint};
    t.paint[137] = {fan137Paint};
    t.paintFor({140, 167}, {jitter140Paint});
}

}  // namespace endfx
