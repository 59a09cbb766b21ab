// End effects bound to an object: bolts and slashes from their owner,
// strikes that home on their target, marks that stay above or on it.
#include <cstdlib>

#include "effects/Effect_End.h"
#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// --- set-up ---
void followOwner(Effect_End& e) { e.followed = e.attachObject.get(); }

// Direction 0 is left, so the effect starts 20 pixels on the side it faces. followOwner has to run
// first, since the height comes from the followed object; without one y stays as given.
void besideOwner(Effect_End& e) {
    followOwner(e);
    e.x += e.dir == 0 ? -20 : 20;
    if (const auto f = e.followed.get()) e.y = centreY(*f);
}

// The sub-type passed in is overwritten with 14 or 16, which is also the number of the first
// strip. The update adds strip subType + 1 at tick 2, so 14 pairs with 15 and 16 with 17.
void slashPair11(Effect_End& e) {
    e.subType = static_cast<int8_t>(rnd(2) * 2 + 14);
    e.pointSheets = {e.subType == 14 ? sheetOf(S(14, 55, 55)) : sheetOf(S(16, 55, 55, 40, 40))};
    if (Point* p = addPoint(e.vecPoint, e.x, e.y)) p->life = 6;
    spawn(e, 93, 0, e.x, e.y);
}

// Aims at the target's centre as it stands now; without a target the toX and toY already set are
// used. The point isn't taken again in flight, so a target that walks off doesn't bend the path.
void homing13(Effect_End& e) {
    if (const auto t = e.target()) {
        e.toX = t->x;
        e.toY = centreY(*t);
    }
    const int32_t sub = e.subType;
    // The tests overlap on purpose and later lines overwrite earlier ones, so their order matters.
    // Sub-type 2 ends with strips 44, 69 and 27, while 5 ends with 318, 410 and 27.
    if (sub <= 2) e.frameImage = sheetOf(S(44, 25, 15));
    if (sub >= 1) e.frameImage2 = sheetOf(S(69, 14, 48));
    if (sub >= 2) e.frameImage3 = sheetOf(S(27, 24, 32));
    if (sub == 3) e.frameImage = sheetOf(S(275, 35, 25));
    if (sub >= 4) e.frameImage = sheetOf(S(318, 35, 25));
    if (sub == 5) e.frameImage2 = sheetOf(N(410, 3));
    // Out-of-range sub-types get no trail picture; homing13Paint checks for that sheet before it
    // draws the trail.
    if (sub < 0 || sub > 5) e.frameImage2.reset();
    e.speed = 12;
    // Needs the aim point and the speed set above. The table row gives a life of 0, so the flight
    // time that homing13Step counts to has to come from this call.
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    // Must come after the sheets are chosen, because the random first frame is limited by the
    // frame count of sheet 0.
    e.startFrame = rnd(count(e, 0));
}

// The sign picks the strip and the absolute value the row: -1 is row 1 of strip 301, 1 is row 1 of
// strip 300. wave16Paint relies on the same split.
void wave16(Effect_End& e) {
    e.frameImage = e.subType >= 0 ? sheetOf(G(300, 80, 25, 3)) : sheetOf(G(301, 80, 32, 3));
}

// Aims at the feet, unlike homing13, though the hit in homing27Step is shown at the centre.
void homing27(Effect_End& e) {
    if (const auto t = e.target()) {
        e.toX = t->x;
        e.toY = t->y;
    }
    e.speed = 12;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
}

// Keeps the starting point apart from x and y, which the dash moves, so the paint can leave the
// launch picture behind.
void anchorHere(Effect_End& e) {
    e.x2 = e.x;
    e.y2 = e.y;
}

// Only sub-type 1 loads the trail sheet. dash37Step lays trail points for that sub-type alone, so
// the others have nothing to paint from it.
void dash37(Effect_End& e) {
    anchorHere(e);
    if (e.subType == 1) {
        e.frameImage2 = sheetOf(S(103, 35, 19, 35, 19));
        e.frameImage3 = sheetOf(S(18, 20, 21));
        return;
    }
    e.frameImage2 = sheetOf(S(102, 35, 19));
}

// Without a target the last position stays, so a mark whose target has gone remains where it was.
void placeAbove(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = aboveY(*t);
    }
}

// Sub-types 2 and 3 replace the strip from the table. The effect that follows in above39 opens
// with the same strip for each, so the look carries over.
void mark39(Effect_End& e) {
    placeAbove(e);
    if (e.subType == 3) e.frameImage = sheetOf(S(25, 80, 40));
    if (e.subType == 2) e.frameImage = sheetOf(S(328, 38, 27));
}

void mark40(Effect_End& e) {
    placeAbove(e);
    if (e.subType != 2) return;
    e.frameImage = sheetOf(S(328, 38, 27));
    e.frameImage2 = sheetOf(S(329, 56, 31));
}

void onTarget55(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = t->y;
    }
}

// The flag set here is cleared by teleport56 when the effect ends; both ends must stay paired or
// the target keeps its marker.
void marker56(Effect_End& e) {
    const auto t = e.target();
    if (alive(t)) t->effectMarker = true;
}

// Sets only y, measured from the feet. For a target 40 high at y 200, type 150 gets 160, 151 gets
// 180 and 152 gets 204.
void targetY(Effect_End& e, int32_t dy, bool height, bool half) {
    const auto t = e.target();
    if (!t) return;
    e.y = t->y + dy - (height ? t->hone : 0) - (half ? t->hone / 2 : 0);
}
void beam149(Effect_End& e) { targetY(e, 0, false, false); }
void bubble150(Effect_End& e) { targetY(e, 0, true, false); }
void flash151(Effect_End& e) { targetY(e, 0, false, true); }
void mark152(Effect_End& e) { targetY(e, 4, false, false); }
void rise156(Effect_End& e) {
    targetY(e, 0, true, false);
    // The climb is summed in y2 because rise156Step sets y from the target again each tick and
    // would wipe it out.
    e.y2 = 0;
}

// --- update ---
int32_t ownerTop(const MainObject& o) { return o.y - o.dy - (o.hone / 3) * 2 + 10; }

// Moves the bolts in flight first, then fires new ones, so a new bolt is painted at its start
// before it moves. An arrived bolt leaves its burst at its own target point and is erased, with
// the iterator taken from erase.
void bolts7(Effect_End& e) {
    for (auto it = e.vecFocus.begin(); it != e.vecFocus.end();) {
        it->update_Vx_Vy();
        if (it->frame < it->steps) {
            ++it;
            continue;
        }
        spawnLogin(e, 1, 0, it->targetX, it->targetY);
        it = e.vecFocus.erase(it);
    }
    if (e.tick != 10 && e.tick != 13 && e.tick != 16 && e.tick != 19) return;
    // The facing is asked again at each shot, so an owner that turns changes the side of the next
    // bolt; dir serves when the owner is gone.
    const auto f = e.followed.get();
    const bool left = f ? f->face == 0 : e.dir == 0;
    e.toX = left ? e.x - 140 : e.x + 140;
    e.toY = e.y;
    e.setAngle();
    Point_Focus bolt;
    // Passing the bolt puts the course into it instead of the effect, so each bolt keeps its own
    // path and step count.
    e.create_Speed(e.toX - e.x, e.toY - e.y, &bolt);
    bolt.phase = e.setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
    // At the particle limit the bolt is dropped, but the flash at the start point still shows.
    if (e.vecFocus.size() < kMaxParticles) e.vecFocus.push_back(bolt);
    spawnLogin(e, 3, 0, e.x, e.y);
}

// Each table row fires once, on its exact tick. dx is mirrored for the left: at tick 10 with dir 0
// the wave of row 2 appears 30 pixels left and 5 below the owner's centre. The height is read anew
// each tick, x is not.
void slashes15(Effect_End& e) {
    static constexpr struct {
        int32_t tick, sub, dx, dy;
    } kSlashes[] = {{5, 1, 20, -5}, {10, 2, 30, 5}, {15, 1, 20, -5}};
    const auto f = e.followed.get();
    const int32_t y0 = f ? centreY(*f) : e.y;
    for (const auto& s : kSlashes) {
        if (e.tick == s.tick) spawnLogin(e, 16, s.sub, e.x + (e.dir == 0 ? -s.dx : s.dx), y0 + s.dy);
    }
}

void homing13Step(Effect_End& e) {
    if (e.tick < e.timeLive) {
        // The trail point is laid before the move, so it marks the spot just left.
        if (e.subType > 0) addPoint(e.vecPoint, e.x, e.y);
        e.x += e.vx;
        e.y += e.vy;
    }
    const auto t = e.target();
    // Equality makes the hit happen once, on the arrival tick; with the target gone by then
    // nothing is spawned.
    if (e.tick == e.timeLive && t) {
        e.setAva(1, t);
        spawn(e, 25, e.subType == 5 ? 4 : 0, e.toX, e.toY);
        spawn(e, 93, e.subType == 5 ? 3 : 0, e.x, e.y);
    }
}

void homing27Step(Effect_End& e) {
    const auto t = e.target();
    if (e.tick == e.timeLive) {
        e.setAva(1, t);
        if (t) {
            // The tick equals the flight length here, so flights of three ticks or more get look 1
            // and shorter ones look 0.
            spawn(e, 19, e.tick >= 3 ? 1 : 0, t->x, centreY(*t));
            spawn(e, 93, 0, t->x, centreY(*t));
            if (e.subType == 2) spawn(e, 108, 6, t->x, centreY(*t));
        }
    }
    if (e.tick >= e.timeLive) return;
    // Sub-type 2 leaves two parallel trails, 16 pixels above and below the path.
    if (e.subType == 2) {
        addPoint(e.vecPoint, e.x, e.y - 16);
        addPoint(e.vecPoint, e.x, e.y + 16);
    }
    e.x += e.vx;
    e.y += e.vy;
}

void rising28(Effect_End& e) {
    e.y += e.vy;
    const bool over = e.tick >= e.timeLive;
    // Fires at ticks 3, 9 and 15, up to 20 pixels to either side, before the position is taken
    // from the target again below.
    if (e.tick % 6 == 3 && e.tick < 16) spawn(e, 50, 0, e.x + pm(20), e.y);
    const auto t = e.target();
    if (alive(t)) {
        e.x = t->x;
        e.y = centreY(*t);
    }
    if (over) e.removeEff();
}

// Types 29 and 37: a dash to the target that hits on arrival.
void dash(Effect_End& e, bool trail, void (*hit)(Effect_End&)) {
    // Tested before the aiming step below, which replaces timeLive at tick 1; the value compared
    // here is the arrival tick from then on.
    if (e.tick == e.timeLive) hit(e);
    if (e.tick < e.timeLive && e.tick > 0) {
        if (trail) addPoint(e.vecPoint, e.x, e.y);
        e.x += e.vx;
        e.y += e.vy;
    }
    // Aiming waits until tick 1 and refreshes only the height; toX stays as it was given.
    if (e.tick != 1) return;
    if (const auto t = e.target()) e.toY = centreY(*t);
    e.speed = 14;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    // Makes up for the ticks before the first aimed move. A flight of 5 steps gives 7: it moves on
    // ticks 2 to 6 and hits on tick 7.
    e.timeLive += 2;
}
void hit29(Effect_End& e) {
    e.setAva(1, e.target());
    spawn(e, 25, 0, e.toX, e.toY);
}
void hit37(Effect_End& e) {
    e.setAva(1, e.target());
    if (e.subType == 1) {
        spawn(e, 25, 1, e.toX, e.toY);
    } else {
        spawn(e, 8, 0, e.toX, e.toY);
    }
    spawn(e, 93, 2, e.toX, e.toY);
}
void dash29(Effect_End& e) { dash(e, true, hit29); }
void dash37Step(Effect_End& e) { dash(e, e.subType == 1, hit37); }

// Reads the owner's place at each spawn, so the bursts follow an owner who walks; without an owner
// nothing is spawned.
void emitter33(Effect_End& e) {
    const auto o = e.owner();
    if (!o || e.tick % 5 != 0) return;
    spawnLogin(e, 25, 2, o->x + (e.dir == 0 ? -28 : 28), ownerTop(*o));
}

void emitter44(Effect_End& e) {
    const auto f = e.followed.get();
    if (!f || e.tick % 4 != 0) return;
    spawnLogin(e, 35, 0, f->x + (e.dir == 0 ? -25 : 25), ownerTop(*f));
}

// Once its time is over the mark hands on to type 175 for sub-type 3, else to 40, with the same
// sub-type. With a target the successor is bound to it, otherwise it appears at the last position.
void above39(Effect_End& e) {
    placeAbove(e);
    if (e.tick <= e.timeLive) return;
    const int32_t type = e.subType == 3 ? 175 : 40;
    const auto t = e.target();
    if (!t) {
        spawn(e, type, e.subType, e.x, e.y);
        return;
    }
    spawnOn(e, type, e.subType, *t);
    spawnDir(e, 108, 8, t->x, centreY(*t), 0);
}

// Shared by types 40 and 175, which differ only in how many ground effects they spawn. These
// appear once, at tick 4, and are left out on low graphics or when the tile below isn't free.
void above40(Effect_End& e) {
    placeAbove(e);
    if (e.tick != 4) return;
    if (const auto t = e.target()) spawn(e, 38, 0, t->x, centreY(*t));
    if (lowGraphics() || !freeTile(e.x, e.y + 85)) return;
    if (e.typeEffect == 175) {
        spawn(e, 63, 0, e.x, e.y + 75);
        spawn(e, 110, 0, e.x, e.y + 75);
        return;
    }
    spawn(e, 63, 0, e.x - 10, e.y + 75);
    spawn(e, 110, 0, e.x, e.y + 75);
    spawn(e, 63, 0, e.x + 10, e.y + 75);
}

void flash41(Effect_End& e) {
    const auto t = e.target();
    if (e.subType != 1 || e.tick != 1 || !t) return;
    placeAbove(e);
    spawnOn(e, 39, 0, *t);
}

void follow55(Effect_End& e) { onTarget55(e); }

void teleport56(Effect_End& e) {
    const auto t = e.target();
    // The target jumps on the tick where the paint switches from the old place to the new one. Its
    // toX and toY are set too, so no earlier goal is left over.
    if (e.tick == 3 && alive(t)) {
        t->x = e.x;
        t->y = e.y;
        t->toX = e.x;
        t->toY = e.y;
    }
    if (e.tick < e.timeLive) return;
    // Cleared for a target that has died meanwhile as well, hence no alive test here.
    if (t) t->effectMarker = false;
    e.removeEff();
}

void beside102(Effect_End& e) {
    const auto t = e.target();
    if (!t) return;
    e.x = t->x + (e.subType == 0 ? 6 : -6);
    e.y = centreY(*t) + 14;
}

// Acts only on a dead target; changing the action makes later ticks skip it.
void revive106(Effect_End& e) {
    const auto t = e.target();
    if (!t || t->action != kDead) return;
    t->action = MainObject::kFire;
    t->frame = 10;
}

void focus24(Effect_End& e) {
    const auto t = e.target();
    if (!t) return;
    e.x = t->x;
    e.y = e.subType == 1 ? t->y - t->hone - 8 : centreY(*t);
}

// Types 130, 131, 150, 152 and 156: over after their time or without target.
bool timeUp(const Effect_End& e, int32_t unitMs) {
    // Whole units count: with 1000 ms and a duration of 3, 2999 ms gives 2 and goes on, 3000 ms
    // ends it. rise156Step passes 100, so there the duration is in tenths of a second.
    return !e.target() || (GameCanvas::clockMs - e.startTime) / unitMs >= e.duration;
}
void seconds(Effect_End& e) {
    if (timeUp(e, 1000)) e.removeEff();
}
void bubble150Step(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = t->y - t->hone;
    }
    seconds(e);
}
void rise156Step(Effect_End& e) {
    if (const auto t = e.target()) {
        e.x = t->x;
        e.y = t->y - t->hone;
    }
    // The speed loses 1 a tick until it is 0. From -6 the climb is 6 + 5 + 4 + 3 + 2 + 1 = 21
    // pixels, and then the picture hangs there.
    e.y2 += e.vy;
    if (e.vy < 0) e.vy += 1;
    if (timeUp(e, 100)) e.removeEff();
}

// --- paint ---
void bolts7Paint(Effect_End& e, mGraphics& g) {
    for (const Point_Focus& f : e.vecFocus) {
        // The phase indexes both direction tables, so anything outside 0 to 23 is skipped.
        if (f.phase < 0 || f.phase >= 24) continue;
        const auto i = static_cast<size_t>(f.phase);
        draw(e, 0, e.frameByDirection[i], f.x, f.y, e.transformByDirection[i], 3, g);
    }
}
void own11(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) {
        // The colour field holds an index into pointSheets here, not a colour.
        if (p.colour < 0 || p.colour >= static_cast<int32_t>(e.pointSheets.size())) continue;
        FrameImage& s = *e.pointSheets[static_cast<size_t>(p.colour)];
        s.drawFrame((p.frame / e.tickPerFrame) % std::max(1, s.frameCount), float(p.x), float(p.y), 0, 3, g);
    }
}
void homing13Paint(Effect_End& e, mGraphics& g) {
    if (e.sheet(1)) {
        for (const Point& p : e.vecPoint) draw(e, 1, p.frame % count(e, 1), p.x, p.y, e.dir, 3, g);
    }
    // Placed after the trail, so the trail can still fade once the head has arrived.
    if (e.tick > e.timeLive) return;
    draw(e, 0, (e.tick / e.tickPerFrame + e.startFrame) % count(e, 0), e.x, e.y, e.dir, 3, g);
    if (e.sheet(2)) draw(e, 2, e.tick % count(e, 2), e.x, e.y, e.dir, 3, g);
}
void wave16Paint(Effect_End& e, mGraphics& g) {
    // Cells count down the columns: column 2 of a three-row sheet with sub-type -1 gives 2 * 3 + 1
    // = 7.
    grid(e, 0, e.skinColumn * rows(e, 0) + std::abs(int32_t(e.subType)), e.x, e.y, e.dir, 3, g);
}
void homing27Paint(Effect_End& e, mGraphics& g) {
    // The sub-type caps the frame: 0 stays on the first picture, 2 runs 0, 0, 1, 1 and then holds
    // 2.
    if (e.tick <= e.timeLive) draw(e, 0, std::min<int32_t>(e.tick / 2, e.subType), e.x, e.y, e.dir, 3, g);
    if (e.subType != 2) return;
    for (const Point& p : e.vecPoint) draw(e, 1, p.frame % count(e, 1), p.x, p.y, e.dir, 3, g);
}
void trail(const Effect_End& e, int32_t sheet, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, sheet, p.frame % count(e, sheet), p.x, p.y, e.dir, 3, g);
}
// The launch picture stays at the starting point for ticks 0 to 3. The body shows from tick 2,
// when the aimed flight begins.
void dash29Paint(Effect_End& e, mGraphics& g) {
    if (e.tick <= 3) draw(e, 0, e.tick / 2, e.x2, e.y2, e.dir, 3, g);
    if (e.tick > 1 && e.tick < e.timeLive) draw(e, 1, 0, e.x, e.y, e.dir, 3, g);
    trail(e, 2, g);
}
void dash37Paint(Effect_End& e, mGraphics& g) {
    trail(e, 2, g);
    if (e.tick >= 0 && e.tick < 6) draw(e, 0, e.tick / 2, e.x2, e.y2, e.dir, 3, g);
    if (e.tick >= 2 && e.tick < e.timeLive) draw(e, 1, std::min(e.tick / 2, 2), e.x, e.y, e.dir, 3, g);
}
void flicker39(Effect_End& e, mGraphics& g) {
    // Opens with frames 0, 1 and 2, then flickers at random between 2 and 3.
    draw(e, 0, e.tick <= 2 ? e.tick : 2 + rnd(2), e.x, e.y, e.dir, 3, g);
}
void mark40Paint(Effect_End& e, mGraphics& g) {
    const bool even = e.tick % 2 == 0;
    if (even) draw(e, 1, 0, e.x, e.y + 12, e.dir, 3, g);
    draw(e, 0, 3, e.x, e.y, e.dir, 3, g);
    if (!even) return;
    // The piece drops 14 pixels a tick and is seen on even ticks only: 40 below the mark at tick
    // 2, 68 at tick 4.
    const int32_t py = e.y + 14 * e.tick + 12;
    if (e.subType == 1 || e.subType == 2) {
        grid(e, 2, 0, e.x - 12, py, e.dir, 33, g);
        grid(e, 2, e.subType == 2 ? 1 : 0, e.x + 12, py, e.dir, 33, g);
        return;
    }
    grid(e, 2, 0, e.x, py, e.dir, 33, g);
}
void mark175Paint(Effect_End& e, mGraphics& g) {
    draw(e, 3, (e.tick / 2) % count(e, 3), e.x, e.y + 83, rnd(2) * 2, 33, g);
    draw(e, 2, 0, e.x, e.y, rnd(2) * 2, 17, g);
    if (e.tick % 2 == 0) draw(e, 1, 0, e.x, e.y + 12, e.dir, 3, g);
    draw(e, 0, 3, e.x, e.y, e.dir, 3, g);
}
void pair51(Effect_End& e, mGraphics& g) {
    if (e.tick < e.timeLive) draw(e, 1, e.tick % count(e, 1), e.x, e.y, e.dir, 3, g);
    draw(e, 0, rnd(count(e, 0)), e.x, e.y, e.dir, 3, g);
}
void teleport56Paint(Effect_End& e, mGraphics& g) {
    // Frames 0 to 2 play at the old place, then run backwards at the new one: tick 3 shows frame
    // 2, tick 4 frame 1.
    if (e.tick < 3) {
        draw(e, 0, e.tick, e.toX, e.toY, e.dir, 33, g);
        return;
    }
    draw(e, 0, 5 - e.tick, e.x, e.y, e.dir, 33, g);
}
void beside102Paint(Effect_End& e, mGraphics& g) {
    if (e.tick < 10) {
        draw(e, 0, (e.tick / 2) % count(e, 0), e.x, e.y, 0, 3, g);
    } else if (e.tick <= 25) {
        // Sheet 1 loops frames 0 to 2 up to tick 25, then alternates between 3 and 4.
        draw(e, 1, (e.tick / 2) % 3, e.x, e.y, 0, 3, g);
    } else {
        draw(e, 1, (e.tick / 2) % 2 + 3, e.x, e.y, 0, 3, g);
    }
}
void beam149Paint(Effect_End& e, mGraphics& g) { grid(e, 0, cycle(e, 0), e.x, e.y, e.dir, 33, g); }
void flash151Paint(Effect_End& e, mGraphics& g) {
    grid(e, 0, e.subType * rows(e, 0) + (e.tick / e.tickPerFrame) % rows(e, 0), e.x, e.y, e.dir, 3, g);
}
void mark152Paint(Effect_End& e, mGraphics& g) {
    if (e.arrFrame.empty()) return;
    // A frame of -1 draws nothing. The 14 entries in the table leave ticks 0 and 1 blank, show
    // frame 0 on 2 to 5 and frame 1 on 6 to 13, then repeat.
    const int32_t v = e.arrFrame[static_cast<size_t>(e.tick % static_cast<int32_t>(e.arrFrame.size()))];
    if (v >= 0) draw(e, 0, v, e.x, e.y, e.dir, 33, g);
}
void world156(Effect_End& e, mGraphics& g) { draw(e, 0, GameCanvas::worldIndex, e.x, e.y + e.y2, e.dir, 33, g); }

}  // namespace

// Fills the rows by effect type. The order of the sheets in a set-up row is the index the paint
// routines pass to draw and grid, so reordering them changes the pictures.
void registerBound(Tables& t) {
    t.setup[7] = {{S(12, 15, 15)}, 20, 1, 0, 0, 0, {}, -1, [](Effect_End& e) {
                      besideOwner(e);
                      e.speed = 24;
                  }};
    t.setup[11] = {{}, 6, 2, 0, 0, 0, {}, -1, slashPair11};
    t.setup[13] = {{}, 0, 1, 0, 0, 0, {}, -1, homing13};
    t.setup[15] = {{}, 15, 1, 0, 0, 0, {}, -1, followOwner};
    t.setup[16] = {{}, 3, 2, 0, 4, 0, {}, -1, wave16};
    t.setup[27] = {{S(72, 32, 60), S(27, 24, 32)}, 0, 2, 0, 0, 0, {}, -1, homing27};
    t.setup[28] = {{S(9, 63, 21)}, 24, 1, 0, 0, -3, {}, 50};
    t.setup[29] = {{S(74, 60, 74), S(75, 82, 25), S(18, 20, 21)}, 20, 1, 0, 0, 0, {}, -1, anchorHere};
    t.setup[33] = {{}, 8, 1, 0, 0, 0, {}, -1, followOwner};
    t.setup[37] = {{S(69, 14, 48)}, 20, 1, 0, 0, 0, {}, -1, dash37};
    t.setup[39] = {{S(95, 32, 27)}, 8, 1, 0, 0, 0, {}, -1, mark39};
    t.setup[40] = {{S(95, 32, 27), S(97, 56, 31), G(96, 28, 79, 1)}, 6, 1, 0, 0, 0, {}, -1, mark40};
    t.setup[44] = {{}, 9, 1, 0, 0, 0, {}, -1, followOwner};
    t.setup[51] = {{S(27, 24, 24), S(23, 24, 24)}, 16, 1, 0, 0, 0, {}, -1, besideOwner};
    t.setup[55] = {{S(100, 15, 20)}, 10, 2, 0, 0, 0, {}, -1, onTarget55};
    t.setup[56] = {{S(8, 40, 47, 40, 47)}, 4, 1, 0, 0, 0, {}, -1, marker56};
    t.setup[149] = {{G(327, 38, 198, 1)}, 4, 1, 0, 0, 0, {}, -1, beam149};
    t.setup[150] = {{S(367, 35, 14)}, 1000, 2, 0, 0, 0, {}, -1, bubble150};
    t.setup[151] = {{G(87, 35, 35, 5)}, 5, 1, 0, 0, 0, {}, -1, flash151};
    t.setup[152] = {{S(368, 56, 92)}, 1000, 1, 0, 0, 0, {-1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, -1, mark152};
    t.setup[156] = {{S(381, 64, 35)}, 1000, 1, 0, 0, -6, {}, -1, rise156};
    t.setup[175] = {{S(25, 80, 40), S(329, 56, 31), S(238, 30, 73), N(195, 2)}, 15, 1, 0, 0, 0, {}, -1, placeAbove};

    t.update[7] = {bolts7, End::Drained};
    t.update[11] = {[](Effect_End& e) {
                        // Points age before the second slash is added, so that one starts at frame
                        // 0 and shows its full life of 6.
                        for (Point& p : e.vecPoint) p.frame += 1;
                        std::erase_if(e.vecPoint, [](const Point& p) { return p.frame >= p.life; });
                        if (e.tick != 2) return;
                        e.pointSheets.push_back(sheetOf(S(e.subType + 1, 55, 55)));
                        if (Point* p = addPoint(e.vecPoint, e.x, e.y)) {
                            p->life = 6;
                            // Points at the sheet just pushed, so own11 paints this slash from the
                            // second strip.
                            p->colour = static_cast<int32_t>(e.pointSheets.size()) - 1;
                        }
                    },
                    End::Drained};
    t.update[13] = {homing13Step, End::Drained, 2};
    t.update[15] = {slashes15};
    t.update[24] = {focus24};
    t.update[27] = {homing27Step, End::Drained, 2};
    t.update[28] = {rising28, End::Own};
    t.update[29] = {dash29, End::Drained, 3};
    t.update[33] = {emitter33};
    t.update[37] = {dash37Step, End::Drained, 3};
    t.update[39] = {above39, End::After};
    t.updateFor({40, 175}, {above40, End::After});
    t.update[41] = {flash41, End::After};
    t.update[44] = {emitter44};
    t.update[51] = {nullptr};
    t.update[55] = {follow55};
    t.update[56] = {teleport56, End::Own};
    t.update[102] = {beside102};
    t.update[106] = {revive106};
    t.updateFor({131, 152}, {seconds, End::Own});
    t.update[150] = {bubble150Step, End::Own};
    t.update[156] = {rise156Step, End::Own};

    t.paint[7] = {bolts7Paint};
    t.paint[11] = {own11};
    t.paint[13] = {homing13Paint};
    t.paint[16] = {wave16Paint};
    t.paint[27] = {homing27Paint};
    t.paint[29] = {dash29Paint};
    t.paint[37] = {dash37Paint};
    t.paint[39] = {flicker39};
    t.paint[40] = {mark40Paint};
    t.paint[175] = {mark175Paint};
    t.paint[51] = {pair51};
    t.paint[56] = {teleport56Paint};
    t.paint[102] = {beside102Paint};
    t.paint[149] = {beam149Paint};
    t.paint[151] = {flash151Paint};
    t.paint[152] = {mark152Paint};
    t.paint[156] = {world156};
}

}  // namespace endfx
