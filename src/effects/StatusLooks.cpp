// The status kinds' rows and the routines of the kinds that move particles
// or draw by rules of their own. Particles keep their type in `type`, their
// life in `life`, their picture in `value` and their age in `frame`.
#include "effects/StatusLooks.h"

#include <algorithm>
#include <array>

#include "effects/Effect_Spec.h"
#include "effects/GridSheet.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace {
using Lift = StatusLook::Lift;

constexpr int32_t kCentre = 3;
constexpr int32_t kBottomCentre = 33;
constexpr int32_t kMirror = 2;

int32_t counter() { return GameCanvas::canvasFrameCounter; }
int32_t frames(const Effect_Spec& e) { return std::max(1, e.frameImage->frameCount); }

Point particle(int32_t x, int32_t y) { return Point(x, y); }

// Moves every particle by `step`, dropping in place those it says are over.
template <class Step>
void walk(std::vector<Point>& points, Step step) {
    // kept never runs ahead of the point being read, so survivors slide down in order: when the
    // middle of three is over, the third moves to slot 1 and the list shrinks to two. The step
    // must not add to the same list, as growth could invalidate the loop's iterators.
    size_t kept = 0;
    for (Point& p : points) {
        if (step(p)) points[kept++] = p;
    }
    points.resize(kept);
}

// --- a strip drawn as it stands ---

void plain(Effect_Spec& e, mGraphics& g, const MainObject& o) {
    // The row is used untested, so e.kind must be a kind of kLooks, and its frameDiv must not be
    // 0.
    const StatusLook* row = statuslooks::find(e.kind);
    // step also drives the bobbing, by 0, 1 or 2 times bob. Kind -2 has frameDiv 3 and bob 2, so
    // counter 7 gives step 2 and draws the strip 4 pixels higher.
    const int32_t step = counter() / row->frameDiv;
    const int32_t transform = row->byFacing ? o.face : 0;
    e.frameImage->drawFrame(step % frames(e), o.x + e.xOffset, o.y + e.ylech - row->bob * (step % 3), transform,
                            row->anchor, g);
}

// --- kind 1: the stun keeps the facing it began with ---

void stunSetUp(Effect_Spec&, MainObject& o) { o.heldFacing = o.dir; }

// --- kind 2: a drop of blood ---

void dripSetUp(Effect_Spec& e, MainObject&) {
    e.xOffset = CRes::random_Am_0(8);
    e.vy = 2;
}

void drip(Effect_Spec& e, const MainObject& o) {
    constexpr int32_t kFallFrom = 6;
    constexpr int32_t kLongestWait = 15;
    e.countDrip += 1;
    // From timeLive on, the drop restarts with a chance of 1 in 20 a tick, at the latest on the
    // sixteenth count beyond it. Place, life and count are reset together; without the new ylech
    // the next drop would begin where the last one had fallen to.
    if (e.countDrip >= e.timeLive && (CRes::random(20) == 0 || e.countDrip > e.timeLive + kLongestWait)) {
        e.xOffset = CRes::random_Am_0(8);
        e.ylech = statuslooks::find(e.kind)->lift - o.hone;
        e.timeLive = CRes::random(8, 14);
        e.countDrip = 0;
    }
    // The drop hangs through counts 0 to 5 and then falls by vy, 2 pixels a tick.
    if (e.countDrip >= kFallFrom) e.ylech += e.vy;
}

void paintDrip(Effect_Spec& e, mGraphics& g, const MainObject& o) {
    if (e.countDrip > e.timeLive) return;
    // Counts 0 and 1 show frame 0, 2 and 3 show frame 1, and later ones, the fall included, stay
    // on frame 2.
    e.frameImage->drawFrame(std::min(e.countDrip / 2, 2), o.x + e.xOffset, o.y + e.ylech, 0, kCentre, g);
}

// --- kinds 3 and 4: a ring falling to the feet, front and back halves ---

void ringSetUp(Effect_Spec& e, MainObject&) {
    if (e.kind == 3) {
        e.createGiamTanCong();
    } else {
        e.createGiamPhongThu();
    }
}

void ring(Effect_Spec& e, const MainObject&) {
    constexpr int32_t kFramesAtFeet = 5;
    // New rings are counted here and made after the walk, so that vecPoint cannot grow while it is
    // being walked.
    int32_t starts = 0;
    walk(e.vecPoint, [&](Point& p) {
        // A ring's value counts its ticks at the feet, y 0. At 2 it calls for the next ring; at 5
        // it has had its last tick and the next walk drops it. The new ring thus starts while the
        // old one still lies there.
        if (p.value >= kFramesAtFeet) return false;
        p.update();
        if (p.y < 0) return true;
        p.y = 0;
        p.value += 1;
        if (p.value == 2) starts += 1;
        return true;
    });
    for (int32_t i = 0; i < starts; ++i) e.createGiamTanCong();
}

void paintRingHalf(Effect_Spec& e, mGraphics& g, const MainObject& o, int32_t half) {
    // Frames come in pairs, the back half even and the front half odd. Counter 7 with 4 frames
    // gives 3, rounded down to pair 2, so the back pass draws 2 and the front pass 3.
    const int32_t pair = ((counter() / 2) % frames(e)) / 2 * 2;
    const int32_t shift = half == 1 ? e.frameImage->frameHeight / 2 : -e.frameImage->frameHeight / 2;
    for (const Point& p : e.vecPoint) {
        e.frameImage->drawFrame(pair + half, o.x + p.x, o.y + p.y + shift, 0, kCentre, g);
    }
}

void ringFront(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintRingHalf(e, g, o, 1); }
void ringBack(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintRingHalf(e, g, o, 0); }

// --- kind 5: two stars ---

void starsSetUp(Effect_Spec& e, MainObject&) {
    Point left = particle(-5, e.ylech);
    Point right = particle(5, e.ylech);
    // Sets the right star two frames ahead of the left one in paintStars.
    right.value = 2;
    e.vecPoint = {left, right};
}

void paintStars(Effect_Spec& e, mGraphics& g, const MainObject& o) {
    for (const Point& p : e.vecPoint) {
        e.frameImage->drawFrame((counter() / 6 + p.value) % frames(e), o.x + p.x, o.y + p.y, 0, kCentre, g);
    }
}

// --- kind 6: sparks ---

Point spark(int32_t spreadX, int32_t upTo, int32_t transforms) {
    Point p = particle(CRes::random_Am_0(spreadX), CRes::random(upTo));
    p.value = CRes::random(3);
    p.type = transforms > 0 ? CRes::random(transforms) : 0;
    return p;
}

void sparksSetUp(Effect_Spec& e, MainObject& o) {
    for (int32_t i = 0; i < 3; ++i) e.vecPoint.push_back(spark(20, o.hone + 10, 0));
}

void sparks(Effect_Spec& e, const MainObject& o) {
    constexpr int32_t kSparkAge = 3;
    if (CRes::random(3) != 0) {
        for (int32_t i = 0; i < 2; ++i) e.vecPoint.push_back(spark(15, o.hone + 1, 8));
    }
    // Sparks are not moved, so their age is counted here instead of through update; new ones
    // already age in the tick they are made.
    walk(e.vecPoint, [](Point& p) {
        p.frame += 1;
        return p.frame <= kSparkAge;
    });
}

void paintSparks(Effect_Spec& e, mGraphics& g, const MainObject& o) { e.paintDien_Giat(g, o); }

// --- kind 7: flames, some behind the body ---

Point flame(const Effect_Spec& e) {
    Point p = particle(CRes::random_Am_0(10), e.ylech + CRes::random_Am_0(15));
    // Life is 6 to 9. Value is 0, 3 or 6, the first of three neighbouring frames: value 3 at age 5
    // draws 3 + 2 = 5.
    p.life = CRes::random(4) + 6;
    p.value = CRes::random(3) * 3;
    return p;
}

void flamesSetUp(Effect_Spec& e, MainObject&) {
    const int32_t n = CRes::random(2, 5);
    for (int32_t i = 0; i < n; ++i) {
        Point p = flame(e);
        // Type 0, about one flame in three, is painted behind the body; the other types go in
        // front.
        p.type = CRes::random(3);
        e.vecPoint.push_back(p);
    }
}

void flames(Effect_Spec& e, const MainObject&) {
    constexpr size_t kMostFlames = 4;
    // The limit is tested before a burst and not within it, so a list of three may grow past four.
    if (CRes::random(3) == 0 && e.vecPoint.size() < kMostFlames) {
        const int32_t n = CRes::random(1, 4);
        for (int32_t i = 0; i < n; ++i) {
            Point p = flame(e);
            p.vy = -CRes::random(2);
            p.type = CRes::random(3);
            e.vecPoint.push_back(p);
        }
    }
    walk(e.vecPoint, [](Point& p) {
        // The age compared with life has to advance inside update, as nothing here adds to it.
        p.update();
        return p.frame <= p.life;
    });
}

void paintFlames(Effect_Spec& e, mGraphics& g, const MainObject& o, bool behind) {
    for (const Point& p : e.vecPoint) {
        if ((p.type == 0) != behind) continue;
        e.frameImage->drawFrame(p.value + (p.frame / 2) % 3, o.x + p.x, o.y + p.y, 0, kCentre, g);
    }
}

void flamesFront(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintFlames(e, g, o, false); }
void flamesBack(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintFlames(e, g, o, true); }

// --- kind 11: two copies spreading sideways ---

void spreadSetUp(Effect_Spec& e, MainObject&) {
    // One entry lasts one tick of a 12-tick round: eight ticks spread from 0 to 12 pixels, then
    // four at -1 draw nothing. Both tables are read with the same index, so they must stay equally
    // long.
    e.tableSpread = {0, 0, 2, 2, 6, 6, 12, 12, -1, -1, -1, -1};
    e.tableSpreadFrame = {0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0};
}

void spread(Effect_Spec& e, const MainObject&) { e.tick += 1; }

void paintSpread(Effect_Spec& e, mGraphics& g, const MainObject& o) {
    const size_t at = static_cast<size_t>(e.tick % 12);
    // Tick 17 reads entry 5: offset 6 and frame 1, drawn 6 pixels to the left and, mirrored, 6 to
    // the right.
    const int32_t offset = e.tableSpread[at];
    if (offset < 0) return;
    const int32_t n = e.tableSpreadFrame[at];
    e.frameImage->drawFrame(n, o.x - offset, o.y, 0, kBottomCentre, g);
    e.frameImage->drawFrame(n, o.x + offset, o.y, kMirror, kBottomCentre, g);
}

// --- kind 12: a rising trail from a swaying source ---

void trailSetUp(Effect_Spec& e, MainObject&) {
    constexpr int32_t kTrailImage = 220;
    constexpr int32_t kCell = 9;
    constexpr int32_t kRows = 4;
    e.pointMove = Point(0, 0);
    // vx is in whole pixels, but y is in tenths, since paintTrail divides it by 10: a vy of -15
    // climbs 1.5 pixels a tick.
    e.pointMove.vx = -4;
    e.pointMove.vy = -15;
    // The row of kind 12 has -1 in place of a strip; the sheet is made here and must exist before
    // paintTrail uses it.
    e.frameImage = makeGridSheet(kTrailImage, kCell, kCell, kRows);
    e.tableFrame = {4, 7, 5, 7};
}

void trail(Effect_Spec& e, const MainObject&) {
    constexpr int32_t kTrailAge = 7;
    constexpr int32_t kSway = 16;
    constexpr int32_t kTop = -500;
    walk(e.vecPoint, [](Point& p) {
        p.update();
        return p.frame <= kTrailAge;
    });
    Point& source = e.pointMove;
    source.update();
    // The turn follows the step over the edge, so the source reaches -20 before it heads right.
    // Past -500, which is 50 pixels up, it starts again from 0.
    if (source.x < -kSway) source.vx = 4;
    if (source.x > kSway) source.vx = -4;
    if (source.y < kTop) source.y = 0;
    // Added after the walk, so a new particle is first drawn where the source stands. Its vy of 0
    // or more lets it sink while the source climbs on.
    Point p = particle(source.x, source.y);
    p.vy = CRes::random(30);
    p.frame = 1;
    e.vecPoint.push_back(p);
}

void paintTrail(Effect_Spec& e, mGraphics& g, const MainObject& o, bool behind) {
    // The whole trail is drawn behind the body while the source moves right and in front while it
    // moves left, so it seems to circle the body.
    if ((e.pointMove.vx > 0) != behind) return;
    for (const Point& p : e.vecPoint) {
        // Ages 1, 2 to 3, 4 to 5 and 6 to 7 read entries 0 to 3, which are frames 4, 7, 5 and 7;
        // the bounds keep other ages inside the table.
        const size_t at = std::min<size_t>(static_cast<size_t>(std::max(0, p.frame / 2)), e.tableFrame.size() - 1);
        e.frameImage->drawFrameNew(e.tableFrame[at], o.x + p.x, o.y + p.y / 10, 0, kCentre, g);
    }
}

void trailFront(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintTrail(e, g, o, false); }
void trailBack(Effect_Spec& e, mGraphics& g, const MainObject& o) { paintTrail(e, g, o, true); }

// kind, strip, w, h, frames, lift rule, lift, behind, name, frameDiv, bob, facing, anchor, set-up, step, front, back
const std::array<StatusLook, 17> kLooks{{
    {-2, 156, 26, 50, 0, Lift::Above, 20, true, false, 3, 2, true, kCentre, nullptr, nullptr, plain, nullptr},
    {-1, 155, 21, 28, 0, Lift::Above, 12, true, false, 3, 1, true, kCentre, nullptr, nullptr, plain, nullptr},
    {0, -1, 0, 0, 0, Lift::None, 0, false, true, 1, 0, false, kCentre, nullptr, nullptr, nullptr, nullptr},
    {1, 158, 25, 12, 0, Lift::Above, 3, false, false, 4, 0, false, kCentre, stunSetUp, nullptr, plain, nullptr},
    {2, 162, 10, 20, 0, Lift::Above, 35, false, false, 1, 0, false, kCentre, dripSetUp, drip, paintDrip, nullptr},
    {3, 159, 45, 12, 0, Lift::Above, 5, false, false, 1, 0, false, kCentre, ringSetUp, ring, ringFront, ringBack},
    {4, 161, 35, 13, 0, Lift::Above, 10, false, false, 1, 0, false, kCentre, ringSetUp, ring, ringFront, ringBack},
    {5, 157, 10, 10, 0, Lift::Above, 3, false, false, 1, 0, false, kCentre, starsSetUp, nullptr, paintStars, nullptr},
    {6, 122, 16, 12, 0, Lift::None, 0, false, false, 1, 0, false, kCentre, sparksSetUp, sparks, paintSparks, nullptr},
    {7, 160, 9, 14, 0, Lift::HalfBody, 0, false, false, 1, 0, false, kCentre, flamesSetUp, flames, flamesFront,
     flamesBack},
    {8, 170, 32, 24, 0, Lift::None, 0, true, true, 4, 0, false, kCentre, nullptr, nullptr, nullptr, plain},
    {9, 163, 28, 31, 0, Lift::None, 0, false, false, 4, 0, false, kBottomCentre, nullptr, nullptr, plain, nullptr},
    {10, 164, 19, 19, 0, Lift::Above, 0, false, false, 4, 0, false, kCentre, nullptr, nullptr, plain, nullptr},
    {11, 350, 25, 44, 0, Lift::None, 0, false, false, 1, 0, false, kCentre, spreadSetUp, spread, paintSpread,
     nullptr},
    {12, -1, 0, 0, 0, Lift::None, 0, false, false, 1, 0, false, kCentre, trailSetUp, trail, trailFront, trailBack},
    {15, 398, 19, 19, 0, Lift::Above, 1, false, false, 4, 0, false, kCentre, nullptr, nullptr, plain, nullptr},
    {18, 400, 0, 0, 3, Lift::Above, 0, false, false, 2, 0, false, kCentre, nullptr, nullptr, plain, nullptr},
}};
}  // namespace

namespace statuslooks {
const StatusLook* find(int32_t kind) {
    const auto row = std::find_if(kLooks.begin(), kLooks.end(), [&](const StatusLook& r) { return r.kind == kind; });
    // A kind without a row, such as 13, gives null. A found pointer stays valid, because kLooks is
    // constant and lives as long as the program.
    return row == kLooks.end() ? nullptr : &*row;
}
}  // namespace statuslooks
