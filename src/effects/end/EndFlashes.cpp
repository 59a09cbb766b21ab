// Flashes, sparks and banners: a sheet or two played at a point, most of
// them gliding by the common rule. Types that differ only in numbers share
// a row.
#include "effects/Effect_End.h"
#include "effects/end/EndSteps.h"
#include "effects/end/EndTables.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// --- set-up routines ---
void pickImpact10(Effect_End& e) { e.frameImage = sheetOf(S(15 + rnd(3), 55, 55, 40, 40)); }

// Sub-type 0 keeps the sheet from the setup row. Positive ones swap it and add an effect of type
// 47 whose sub-type counts from 0, so sub-type 1 here spawns 47 with 0.
void impact4(Effect_End& e) {
    if (e.subType <= 0) return;
    e.frameImage = sheetOf(S(107, 50, 54, 38, 41));
    spawn(e, 47, e.subType - 1, e.x, e.y);
}

void impact12(Effect_End& e) {
    if (e.subType != 1) return;
    e.frameImage = sheetOf(S(106, 28, 28));
    spawn(e, 36, 0, e.x, e.y);
}

// Type 17 has no life of its own: whoever spawns it passes the life as the sub-type, as pulse88
// and pulse142 do with rnd(20, 30). marker17 then adds six ticks for the closing frames.
void lifeBySub(Effect_End& e) { e.timeLive = e.subType; }

void paired19(Effect_End& e) {
    if (e.subType == 0) {
        e.frameImage = sheetOf(S(14, 55, 55));
        e.frameImage2 = sheetOf(S(15, 55, 55, 40, 40));
    } else if (e.subType == 1) {
        e.frameImage = sheetOf(S(16, 55, 55, 40, 40));
        e.frameImage2 = sheetOf(S(17, 55, 55, 40, 40));
    }
}

// startFrame holds an orientation here, not a frame: transform20 passes it to draw where other
// paints pass e.dir. Drawing it once at set-up keeps the picture from turning between ticks.
void randomTransform(Effect_End& e) { e.startFrame = rnd(8); }

void strike25(Effect_End& e) {
    if (e.subType == 4) {
        e.frameImage = sheetOf(S(281, 29, 50));
    } else {
        e.frameImage = sheetOf(S(68, 28, 44));
        if (e.subType >= 1 && e.subType <= 3) e.frameImage2 = sheetOf(S(69, 14, 48));
        if (e.subType == 2 || e.subType == 3) e.frameImage3 = sheetOf(S(27, 24, 32));
    }
    // x2 places the second sheet 5 pixels to one side by direction; strike25Paint shows it there
    // for the first four ticks only.
    e.x2 = e.dir == 0 ? e.x + 5 : e.x - 5;
    if (e.subType == 3) e.timeLive = 4;
}

void impact26(Effect_End& e) {
    constexpr int32_t kIds[] = {278, 279, 420};
    // The sub-type range guards the array index: 2, 3 and 4 map to entries 0, 1 and 2. Other
    // sub-types keep the row's sheet.
    if (e.subType >= 2 && e.subType <= 4) e.frameImage = sheetOf(S(kIds[e.subType - 2], 70, 70));
    if (e.subType == 1) {
        // The life is one more than the list length because table26 draws a mirrored copy one tick
        // late: three frames end at tick 2, their copy at tick 3. The default row keeps the same
        // relation, with five frames and a life of 6.
        e.timeLive = 4;
        e.arrFrame = {0, 2, 0};
    }
}

void debris36(Effect_End& e) {
    e.frameImage = sheetOf(S(e.subType == 1 ? 283 : 78, 22, 28));
    e.vx = pm(2);
    e.timeLive = rnd(7, 12);
}

void burst38(Effect_End& e) {
    if (e.subType == 1) e.frameImage = sheetOf(S(104, 30, 30));
    if (e.subType == 2) e.frameImage = sheetOf(S(243, 36, 36));
}

void flash64(Effect_End& e) {
    if (e.subType == 1) e.frameImage = sheetOf(S(279, 70, 70));
    if (e.subType == 2) e.frameImage = sheetOf(S(420, 70, 70));
}

void rocks68(Effect_End& e) { spawn(e, 59, 0, e.x, e.y - 10); }

void flash90(Effect_End& e) {
    if (e.subType == 1) e.frameImage = sheetOf(S(195, 40, 27, 40, 27));
}

// Needs the row's sheet already loaded, since the frame count sets the life and the frame size
// sets the position. The factor 2 matches the row's two ticks per frame, so the sheet plays
// through once.
void placedByFrame109(Effect_End& e) {
    if (lowGraphics()) e.removeEff();
    const FrameImage& s = *e.frameImage;
    e.timeLive = 2 * s.frameCount;
    // Moves the point up by a frame, and left by one for direction 2, because corner109 draws with
    // anchor 0 instead of the 3 or 33 used by the other paints.
    e.y -= s.frameHeight;
    if (e.dir == 2) e.x -= s.frameWidth;
}

// grid123 multiplies the sub-type by the sheet's row count to find its block of frames, so
// anything above 3 shares the last block.
void capSub123(Effect_End& e) { e.subType = static_cast<int8_t>(std::min<int32_t>(e.subType, 3)); }

void banner133(Effect_End& e) {
    if (e.subType == 1) e.frameImage = sheetOf(S(314, 96, 39));
}

void slash132(Effect_End& e) {
    e.timeLive = e.subType != 0 ? 16 : 4;
    e.vx = facing(e, e.subType != 0 ? 16 : 6);
}

void beam139(Effect_End& e) {
    if (e.subType == 1) {
        e.frameImage = sheetOf(G(407, 52, 199, 1));
        e.arrFrame = {0, 0, -1, 1, -1, 0, 0, -1, 1, 1};
    }
    // Must come after the list is chosen, as the life is the list's length: 9 ticks by default, 10
    // for sub-type 1. Entries of -1 count as ticks but paint nothing.
    e.timeLive = static_cast<int32_t>(e.arrFrame.size());
}

// The offset is stored on the FrameImage object, not on the effect, so anything else that draws
// through the same object sees it as well.
void column141(Effect_End& e) { e.frameImage->columnOffset = static_cast<uint8_t>(e.subType); }

// The life follows the list in use, 11 ticks by default and 15 for sub-type 1. The random number
// handed to spawn is the type 17 marker's sub-type, which lifeBySub turns into its life.
void pulse142(Effect_End& e) {
    if (e.subType == 1) e.arrFrame = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4};
    e.timeLive = static_cast<int32_t>(e.arrFrame.size());
    spawn(e, 17, rnd(20, 30), e.x, e.y);
}

void pulse88(Effect_End& e) { spawn(e, 17, rnd(20, 30), e.x, e.y); }

void icon143(Effect_End& e) {
    // Each sub-type up to 11 has its own single-frame sheet, 338 for 0 through 349 for 11. Higher
    // ones are removed before a sheet is looked up.
    if (e.subType > 11) {
        e.removeEff();
        return;
    }
    e.frameImage = sheetOf(N(338 + e.subType, 1));
    e.timeLive = 30;
    // The start speed is always upward, and rise143 wears it down by 1 a tick. From -9 the icon
    // climbs 9 + 8 + ... + 1 = 45 pixels in nine ticks, then hangs still for the rest of its life.
    e.vy = pm(3) - 9;
}

void ember117(Effect_End& e) {
    e.frame = rnd(3) == 0 ? 1 : 0;
    e.timeLive = rnd(16, 30);
}

void embers116(Effect_End& e) {
    if (e.subType == 1) e.layer = -1;
}

// --- update steps ---
void fall(Effect_End& e) { e.y += e.vy; }
void slide(Effect_End& e) { e.x += e.vx; }
void slow135(Effect_End& e) {
    e.x += e.vx;
    // Integer halving rounds toward zero, so the glide dies out in either direction: a speed of 20
    // moves 20, 10, 5 and then 2 pixels.
    e.vx /= 2;
}
void rise143(Effect_End& e) {
    e.y += e.vy;
    if (e.vy < 0) e.vy += 1;
}
void pulse88Step(Effect_End& e) {
    e.y += e.vy;
    int32_t v = 0;
    // The list first holds 4 at index 16, so the pulse stands still until then. The speed is set
    // after this tick's move, so it starts to shift by 3 on the next tick, and the zero test makes
    // the switch happen once.
    if (e.vy == 0 && at(e.arrFrame, e.tick, v) && v == 4) e.vy = 3;
}
void move36(Effect_End& e) {
    if (e.tick > e.timeLive) return;
    e.x += e.vx;
    e.y += e.vy;
}
void slash132Step(Effect_End& e) {
    e.x += e.vx;
    if (e.subType == 1 && e.vx < 21) {
        e.vx -= 2;
        if (e.dir == 2) e.vx += 2;
    }
}
// Adds a spark on even ticks while the effect lives, then only ages the ones left. The effect goes
// when its life is over and the list is empty, so the last sparks finish instead of vanishing with
// it.
void sparkle38(Effect_End& e) {
    if (e.tick < e.timeLive && e.tick % 2 == 0) {
        if (Point* p = addPoint(e.vecPoint, e.x + pm(20), e.y + pm(20))) {
            // Picks one of two colour blocks for type 138; particles138 turns the value into a
            // jump of four frames. Type 38 shares this step but its paint ignores the value.
            if (e.typeEffect == 138) p->value = rnd(2);
        }
    }
    age(e.vecPoint, 5);
    if (e.tick > e.timeLive && e.vecPoint.empty()) e.removeEff();
}
void sparks25(Effect_End& e) {
    const bool trail = e.subType == 2 || e.subType == 3;
    if (trail && e.tick < e.timeLive && e.tick % 2 == 0) addPoint(e.vecPoint, e.x + pm(15), e.y + pm(20));
}
// Holds frame 0 until the last six ticks, then steps up to 3. With a life of 40, ticks 35 and 36
// give 1, ticks 37 and 38 give 2, and tick 39 gives 3.
void fade112(Effect_End& e) { e.frame = e.tick < e.timeLive - 6 ? 0 : 3 - (e.timeLive - e.tick) / 2; }
void marker17(Effect_End& e) {
    // The six ticks match the closing frames in marker17Paint, three ticks each for frames 2 and
    // 1. Change both together.
    if (e.tick >= e.timeLive + 6) e.removeEff();
}

// --- paint ---
void plain(Effect_End& e, mGraphics& g) { draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 3, g); }
void standing(Effect_End& e, mGraphics& g) { draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 33, g); }

void double2(Effect_End& e, mGraphics& g) {
    // The first sheet shows frames 0 and 1 for two ticks each, 5 pixels higher, while the second
    // advances every tick and is drawn over it.
    if (e.tick < 4) draw(e, 0, e.tick / 2, e.x, e.y - 5, 0, 3, g);
    draw(e, 1, e.tick, e.x, e.y, 0, 33, g);
}
void fall14(Effect_End& e, mGraphics& g) {
    if (e.tick <= 3) draw(e, 0, e.tick / e.tickPerFrame, e.x, e.y, 0, 33, g);
}
void marker17Paint(Effect_End& e, mGraphics& g) {
    // Opens with frames 0, 1, 2, holds 2 through the life, then closes in reverse. With a life of
    // 20, ticks 20 to 22 show 2 and ticks 23 to 25 show 1; at 26 the effect is removed.
    const int32_t n = e.tick < e.timeLive ? std::min(e.tick, 2) : 2 - (e.tick - e.timeLive) / 3;
    draw(e, 0, n, e.x, e.y, 0, 3, g);
}
void paired19Paint(Effect_End& e, mGraphics& g) {
    if (e.tick < 6) draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 3, g);
    if (e.tick >= 2) draw(e, 1, (e.tick - 2 / e.tickPerFrame) % count(e, 1), e.x, e.y, e.dir, 3, g);
}
void transform20(Effect_End& e, mGraphics& g) { draw(e, 0, cycle(e, 0), e.x, e.y, e.startFrame, 3, g); }
void strike25Paint(Effect_End& e, mGraphics& g) {
    draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 3, g);
    if (e.subType >= 1 && e.subType <= 3 && e.tick < 4) draw(e, 1, e.tick % count(e, 1), e.x2, e.y, e.dir, 3, g);
    if (e.subType != 2) return;
    for (const Point& p : e.vecPoint) draw(e, 2, p.frame % count(e, 2), p.x, p.y, e.dir, 3, g);
}
void table26(Effect_End& e, mGraphics& g) {
    const int32_t length = static_cast<int32_t>(e.arrFrame.size());
    int32_t v = 0;
    if (at(e.arrFrame, e.tick, v)) draw(e, 0, v, e.x, e.y, e.dir, 33, g);
    // A mirrored copy trails one tick behind the main frame. The bound lets it run one tick past
    // the end of the list, so the last frame gets its copy too.
    if (e.tick >= 1 && e.tick <= length && at(e.arrFrame, e.tick - 1, v)) {
        draw(e, 0, v, e.x, e.y, e.dir == 0 ? 2 : 0, 33, g);
    }
}
void particles38(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, p.frame % count(e, 0), p.x, p.y, e.dir, 3, g);
}
void flash64Paint(Effect_End& e, mGraphics& g) {
    const int32_t n = e.tick / e.tickPerFrame;
    // Both orientations are drawn at the same point, so one sheet gives a symmetrical flash.
    draw(e, 0, n, e.x, e.y, 0, 3, g);
    draw(e, 0, n, e.x, e.y, 2, 3, g);
}
void sub72(Effect_End& e, mGraphics& g) { draw(e, 0, std::abs(int32_t(e.subType)), e.x, e.y, e.dir, 3, g); }
void death82(Effect_End& e, mGraphics& g) {
    // The second sheet starts from its fourth frame: at two ticks per frame, ticks 0 and 1 show 3,
    // and ticks 2 and 3 show 4. The modulo wraps it if the sheet is shorter.
    draw(e, 1, (e.tick / e.tickPerFrame + 3) % count(e, 1), e.x, e.y, e.dir, 33, g);
    if (e.tick <= 3) draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 33, g);
}
void region88(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    FrameImage* s = e.sheet(0);
    if (!s || !at(e.arrFrame, e.tick, v)) return;
    const auto picture = s->getImageFrame();
    if (!picture) return;
    // Cuts the frame straight from the sheet's picture: list values are columns laid side by side,
    // so value 2 starts at twice the frame width.
    g.drawRegion(picture, v * s->frameWidth, 0, s->frameWidth, s->frameHeight, 0, e.x, e.y, 33);
}
void table91(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    if (at(e.arrFrame, e.tick, v)) draw(e, 0, v, e.x, e.y, e.dir, 3, g);
}
void half106(Effect_End& e, mGraphics& g) { draw(e, 0, (e.tick / 2) % count(e, 0), e.x, e.y, 0, 33, g); }
void corner109(Effect_End& e, mGraphics& g) { draw(e, 0, cycle(e, 0), e.x, e.y, e.dir, 0, g); }
// Each sub-type owns four consecutive frames, matching the 0 to 3 of fade112: sub-type 2 at fade
// frame 1 draws 9.
void fade112Paint(Effect_End& e, mGraphics& g) { grid(e, 0, e.frame + 4 * e.subType, e.x, e.y, e.dir, 3, g); }
void particles116(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) draw(e, 0, p.frame % count(e, 0), p.x, p.y, 0, 3, g);
}
void ember117Paint(Effect_End& e, mGraphics& g) {
    // Only the last two ticks differ from frame 0 in principle: one tick before the end shows
    // frame 1, and the final tick returns to 0.
    const bool last = e.tick == e.timeLive - 1 || e.tick == e.timeLive;
    draw(e, 0, last ? e.timeLive - e.tick : 0, e.x, e.y, 0, 3, g);
}
void flash121(Effect_End& e, mGraphics& g) {
    // arrFrame holds colours here, not frames. Each lasts two ticks and the last one stays, so
    // tick 7 uses index 3 and everything from tick 8 uses index 4.
    e.frame = std::min<int32_t>(e.tick / 2, static_cast<int32_t>(e.arrFrame.size()) - 1);
    // From tick 10 the odd ticks paint nothing, which makes the final white flicker.
    if (e.tick >= 10 && e.tick % 2 == 1) return;
    int32_t colour = 0;
    if (!at(e.arrFrame, e.frame, colour)) return;
    g.setColor(colour);
    // The fill starts at the camera position, not at 0, so that it covers the visible screen
    // wherever the camera has scrolled.
    g.fillRect(cameraX(), cameraY(), screenW(), screenH());
}
void grid122(Effect_End& e, mGraphics& g) { grid(e, 0, e.tick / e.tickPerFrame, e.x, e.y, e.dir, 3, g); }
void grid123(Effect_End& e, mGraphics& g) {
    grid(e, 0, e.subType * rows(e, 0) + e.tick / e.tickPerFrame, e.x, e.y, e.dir, 3, g);
}
void slow124(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    if (!at(e.arrFrame, e.tick, v)) return;
    // A 5 in the list is not a frame but a marker for the wide shape built below; other values are
    // drawn as ordinary frames.
    if (v != 5) {
        grid(e, 0, v, e.x, e.y, 0, 3, g);
        return;
    }
    FrameImage* s = e.sheet(0);
    const auto picture = s ? s->getImageFrame() : nullptr;
    if (!picture) return;
    // Stretches a 49 pixel wide frame to 60: the pieces take source columns 0 to 29 and 19 to 48,
    // which overlap, and are placed 30 pixels apart so their edges meet.
    g.drawRegion(picture, 0, 0, 30, 21, 0, e.x - 15, e.y, 3);
    g.drawRegion(picture, 19, 0, 30, 21, 0, e.x + 15, e.y, 3);
}
void shake125(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    if (!at(e.arrFrame, e.tick, v)) return;
    const bool shakes = (e.tick >= 0 && e.tick <= 2) || (e.tick >= 11 && e.tick <= 13);
    // The jitter is drawn afresh on each paint and never written to e.x, so the picture returns to
    // its exact place when the shaking stops.
    grid(e, 0, v, shakes ? e.x + pm(3) : e.x, e.y, 0, 33, g);
}
void timedMark131(Effect_End& e, mGraphics& g) {
    const auto t = e.target();
    // Reads the target's position on every paint, so the mark follows it, and draws nothing while
    // there is none. The + 3 comes after the modulo, so frames 0 to 2 are not used.
    if (t) grid(e, 0, (e.tick / 2) % rows(e, 0) + 3, t->x, t->y + 4, 0, 33, g);
}
void slash132Paint(Effect_End& e, mGraphics& g) {
    if (e.subType == 1) {
        // Sub-type 1 flickers at random among the first three frames of the second block.
        grid(e, 0, rows(e, 0) + rnd(3), e.x, e.y, 0, 3, g);
        return;
    }
    // For sub-type 0 the frames run backwards, from 3 at tick 0 to 0 at tick 3, which fills its
    // life of 4.
    grid(e, 0, e.subType * rows(e, 0) + 3 - e.tick, e.x, e.y, 0, 3, g);
}
// True for the first two ticks and the closing ones, when a banner shows frame 0 instead of 1.
// With a life of 30 the closing part starts at tick 28.
bool bannerEdge(const Effect_End& e) { return e.tick <= 1 || e.tick > e.timeLive - 3; }
void banner133Paint(Effect_End& e, mGraphics& g) { draw(e, 0, bannerEdge(e) ? 0 : 1, e.x, e.y, 0, 3, g); }
void banner134(Effect_End& e, mGraphics& g) {
    if (bannerEdge(e)) {
        draw(e, 0, 0, e.x, e.y, 0, 3, g);
        return;
    }
    draw(e, 0, 1, e.x, e.y, 0, 3, g);
    grid(e, 1, e.subType * rows(e, 1) + rnd(3), e.x - 38, e.y - 40, 0, 0, g);
}
void lists136(Effect_End& e, mGraphics& g) {
    if (e.tick < 0 || e.tick >= static_cast<int32_t>(e.frameLists.size())) return;
    // One tick can stack several frames, drawn in list order with later ones on top; an empty list
    // leaves a blank tick.
    for (int32_t k : e.frameLists[static_cast<size_t>(e.tick)]) grid(e, 0, k, e.x, e.y, 0, 3, g);
}
void particles138(Effect_End& e, mGraphics& g) {
    for (const Point& p : e.vecPoint) grid(e, 0, p.frame % count(e, 0) + 4 * p.value, p.x, p.y, e.dir, 3, g);
}
void beam139Paint(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    if (at(e.arrFrame, e.tick, v) && v >= 0) grid(e, 0, v, e.x, e.y, 0, 33, g);
}
void column141Paint(Effect_End& e, mGraphics& g) {
    // Each of the four frames lasts two ticks, filling the row's life of 8. The first two go
    // through a different draw call from the last two.
    const int32_t n = (e.tick / e.tickPerFrame) % 4;
    FrameImage* s = e.sheet(0);
    if (!s) return;
    if (n >= 2) {
        s->drawFrameNew(n, float(e.x), float(e.y), e.dir, 33, g);
        return;
    }
    s->drawFrameNew_BeginSuper(n, float(e.x), float(e.y), e.dir, 33, g);
}
void region142(Effect_End& e, mGraphics& g) {
    int32_t v = 0;
    FrameImage* s = e.sheet(0);
    if (!s || !at(e.arrFrame, e.tick, v)) return;
    const auto picture = s->getImageFrame();
    if (!picture) return;
    const int32_t w = s->frameWidth;
    const int32_t h = s->frameHeight;
    if (v == 4) {
        // Value 4 draws only the lower half of its column. Starting at h - h / 2 keeps an odd
        // height inside the picture: a height of 71 takes 35 rows from 36.
        g.drawRegion(picture, 4 * w, h - h / 2, w, h / 2, 0, e.x, e.y, 33);
        return;
    }
    g.drawRegion(picture, v * w, 0, w, h, 0, e.x, e.y, 33);
}
void still148(Effect_End& e, mGraphics& g) { grid(e, 0, 0, e.x, e.y, 0, 3, g); }
void smoke157Paint(Effect_End& e, mGraphics& g) {
    // Loops frames 0 to 2, two ticks each, then from tick 10 moves on without looping: 3 at ticks
    // 10 and 11, 4 at ticks 12 and 13, 5 after that.
    const int32_t n = e.tick >= 10 ? (e.tick - 10) / 2 + 3 : (e.tick / 2) % 3;
    grid(e, 0, n, e.x, e.y, e.dir, 33, g);
}
void firstFrames169(Effect_End& e, mGraphics& g) {
    if (e.tick <= 9) draw(e, 0, e.tick / 2, e.x, e.y, e.dir, 3, g);
}
void grid172(Effect_End& e, mGraphics& g) { grid(e, 0, e.tick / 3, e.x, e.y, 0, 33, g); }
void half173(Effect_End& e, mGraphics& g) { draw(e, 0, e.tick / 2, e.x, e.y, e.dir, 3, g); }
void onOwner174(Effect_End& e, mGraphics& g) {
    // Uses the owner's current position, not e.x and e.y, so the effect moves with it and
    // disappears from view if the owner is gone.
    if (const auto o = e.owner()) draw(e, 0, (e.tick / 2) % count(e, 0), o->x, o->y, 0, 33, g);
}
void byTick176(Effect_End& e, mGraphics& g) { draw(e, 0, e.tick, e.x, e.y, e.dir, 3, g); }

void smoke157(Effect_End& e) {
    e.vx = rnd(3);
    if (e.dir == 0) e.vx = -e.vx;
    // Spreads puffs made at different moments: the frame counter lifts them by 0 to 18 pixels in
    // steps of 2.
    e.y -= (GameCanvas::canvasFrameCounter % 10) * 2;
    // Starting at a random tick keeps puffs from animating in step; it also shortens the life by
    // the same number of ticks.
    e.tick = rnd(4);
}

}  // namespace

// The three tables are filled independently by type number, so a type need not appear in all of
// them: 116 has a setup and a paint row here, 46 only an update row.
void registerFlashes(Tables& t) {
    t.setup[0] = {{S(3, 30, 50)}, 6, 2};
    t.setup[1] = {{S(6, 38, 38)}, 4};
    t.setup[2] = {{S(195, 40, 27, 40, 27), S(32, 45, 45, 34, 34)}, 5};
    t.setup[3] = {{S(18, 20, 21)}, 4};
    t.setup[4] = {{S(19, 50, 54, 35, 38)}, 5, 1, 0, 0, 0, {}, -1, impact4};
    t.setup[5] = {{S(21, 20, 21)}, 4};
    t.setup[8] = {{S(30, 38, 38)}, 6, 2};
    t.setupFor({9, 89}, {{S(34, 62, 64, 45, 46)}, 6, 2});
    t.setup[10] = {{}, 6, 2, 0, 0, 0, {}, -1, pickImpact10};
    t.setup[12] = {{S(36, 28, 28)}, 6, 2, 0, 0, 0, {}, -1, impact12};
    t.setup[14] = {{S(42, 53, 48)}, 4, 2, 0, 0, 4};
    // The 0 is a placeholder life that lifeBySub overwrites. Rows 36, 109, 117, 132, 139, 142 and
    // 143 leave their life to the routine in the same way.
    t.setup[17] = {{S(39, 53, 28)}, 0, 1, -1, 0, 0, {}, -1, lifeBySub};
    t.setup[18] = {{S(33, 62, 42, 40, 27)}, 10, 2, 0, 0, -2};
    t.setup[19] = {{}, 8, 2, 0, 0, 0, {}, -1, paired19};
    t.setup[20] = {{S(49, 70, 70, 50, 50)}, 6, 2, 0, 0, 0, {}, -1, randomTransform};
    t.setup[25] = {{}, 6, 2, 0, 0, 0, {}, -1, strike25};
    t.setup[26] = {{S(70, 52, 60, 36, 41)}, 6, 1, 0, 0, 0, {0, 1, 2, 0, 3}, -1, impact26};
    t.setup[34] = {{S(104, 30, 30)}, 6, 2};
    t.setup[35] = {{S(89, 28, 44)}, 6, 2};
    t.setup[36] = {{}, 0, 1, 0, 0, -3, {}, -1, debris36};
    t.setup[38] = {{S(82, 30, 30)}, 5, 1, 0, 0, 0, {}, -1, burst38};
    t.setup[41] = {{S(93, 64, 48, 41, 31)}, 4};
    t.setup[42] = {{S(98, 78, 70, 56, 50)}, 4};
    t.setup[45] = {{S(168, 112, 69, 89, 55)}, 8, 2, -1};
    t.setup[52] = {{S(118, 62, 64, 47, 48)}, 8, 2, 0, 0, 0, {}, 63};
    t.setup[53] = {{S(121, 32, 32)}, 12, 2};
    t.setup[57] = {{S(107, 50, 54, 38, 41)}, 10, 2};
    t.setup[58] = {{S(138, 62, 64, 47, 48)}, 8, 2, 0, 0, 0, {}, 63};
    t.setup[61] = {{S(143, 38, 38)}, 4};
    t.setup[64] = {{S(169, 52, 60, 40, 46)}, 4, 1, 0, 0, 0, {}, -1, flash64};
    t.setup[65] = {{S(171, 153, 84, 100, 54)}, 8, 2, -1};
    t.setup[68] = {{S(177, 48, 56, 40, 47)}, 8, 2, 0, 0, 0, {}, -1, rocks68};
    t.setup[71] = {{S(190, 30, 30)}, 6, 2};
    t.setup[72] = {{S(191, 60, 17)}, 3, 2, 0, 3};
    t.setup[77] = {{S(85, 34, 34, 28, 28)}, 12, 2};
    t.setup[80] = {{S(11, 40, 50)}, 4, 2};
    t.setup[81] = {{S(106, 28, 28)}, 6, 2};
    t.setup[82] = {{S(198, 40, 40), S(85, 34, 34, 28, 28)}, 6, 2};
    t.setup[86] = {{S(84, 64, 40)}, 6, 2};
    // The list has 21 entries to match the life of 21, and pulse88Step relies on the value 4 in it
    // to start moving, so edits here also change the motion.
    t.setup[88] = {{S(46, 70, 100, 49, 70)}, 21, 1, 0, 0, 0,
                   {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4}, -1, pulse88};
    t.setup[90] = {{S(26, 40, 20)}, 4, 2, 0, 0, 0, {}, -1, flash90};
    t.setup[91] = {{S(121, 32, 32)}, 4, 1, 0, 0, 0, {4, 3, 2, 0}};
    t.setup[92] = {{S(85, 34, 34, 28, 28)}, 4, 1, 0, 0, 0, {4, 4, 5, 5}};
    t.setupFor({100, 118}, {{S(144, 37, 55)}, 6, 3});
    t.setup[106] = {{S(101, 40, 47)}, 10};
    t.setup[109] = {{S(223, 19, 15)}, 0, 2, 0, 0, 0, {}, -1, placedByFrame109};
    t.setup[112] = {{G(246, 49, 21, 35, 15, 4)}, 40, 1, -1};
    t.setup[114] = {{S(259, 30, 14)}, 4, 2, 0, 3};
    t.setup[116] = {{S(268, 24, 32)}, 20, 1, 0, 0, 0, {}, -1, embers116};
    t.setup[117] = {{S(269, 24, 10)}, 0, 1, -1, 0, 0, {}, -1, ember117};
    t.setup[121] = {{}, 16, 1, 0, 0, 0, {0xE9E4E4, 0xF5F0F0, 0xFCF8F8, 0xFFFFFF, 0xFFFFFF}};
    t.setup[122] = {{G(289, 60, 60, 3)}, 10, 2};
    t.setup[123] = {{G(290, 60, 60, 4)}, 8, 2, 0, 0, 0, {}, -1, capSub123};
    t.setup[124] = {{G(246, 49, 21, 4)}, 28, 1, -1, 0, 0,
                    {3, 1, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 1, 2, 3}};
    t.setup[125] = {{G(294, 57, 57, 3)}, 18, 1, 0, 0, 0, {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0}};
    t.setup[131] = {{G(306, 38, 22, 3)}};
    t.setup[132] = {{G(309, 78, 70, 4)}, 0, 1, 0, 0, 0, {}, -1, slash132};
    t.setup[133] = {{S(312, 121, 77)}, 30, 1, -1, 0, 0, {}, -1, banner133};
    t.setup[134] = {{S(314, 96, 39), G(315, 77, 54, 3)}, 30, 1, -1};
    t.setup[135] = {{S(320, 62, 44)}, 4, 2, 0, 20};
    // The 20 lists correspond to the life of 20, one for each tick; lists136 paints nothing past
    // the last.
    t.setup[136] = {{G(321, 52, 70, 3)}, 20, 1, 0, 0, 0, {}, -1, [](Effect_End& e) {
                        e.frameLists = {{0}, {3}, {}, {}, {}, {1}, {4}, {}, {}, {}, {2}, {5}, {},
                                        {3, 2, 1}, {0, 2, 4}, {3, 5, 4}, {}, {3, 2, 1}, {0, 2, 4}, {3, 5, 4}};
                    }};
    t.setup[138] = {{G(243, 36, 36, 4)}, 5};
    t.setup[139] = {{G(327, 38, 198, 1)}, 0, 1, 0, 0, 0, {0, 0, -1, 1, -1, 2, 2, -1, 3}, -1, beam139};
    t.setup[141] = {{G(335, 80, 80, 2)}, 8, 2, 0, 0, 0, {}, -1, column141};
    t.setup[142] = {{S(46, 70, 100, 49, 70)}, 0, 1, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4}, -1, pulse142};
    t.setup[143] = {{}, 0, 1, 0, 0, 0, {}, -1, icon143};
    t.setup[148] = {{S(312, 121, 77)}, 20, 1, -1};
    t.setup[157] = {{G(382, 58, 80, 3)}, 15, 1, -1, 0, 0, {}, -1, smoke157};
    t.setup[170] = {{N(414, 8)}, 16, 1, -1};
    t.setup[171] = {{N(408, 4)}, 8, 2};
    t.setup[172] = {{N(402, 4)}, 12};
    t.setup[173] = {{N(403, 2)}, 4};
    t.setup[174] = {{N(411, 3)}, 12};
    t.setup[176] = {{N(71, 5)}, 5};

    // Types without a step of their own share this row.
    const UpdateRow glideRow{nullptr, End::Timed, -1, true};
    t.updateFor({0,  1,  2,  3,  4,  5,  8,  9,  10, 12,  19,  20,  26,  34,  42,  45,  46,  52,  53,
                 57, 58, 61, 63, 64, 65, 66, 68, 71, 77,  80,  81,  82,  86,  89,  90,  91,  92,  100,
                 109, 118, 121, 122, 123, 124, 125, 133, 134, 136, 139, 141, 148, 149, 151, 159, 170, 171, 178},
                glideRow);
    t.updateFor({14, 18, 79, 177}, {fall});
    t.updateFor({16, 72, 114, 157}, {slide});
    t.update[17] = {marker17, End::Own};
    t.update[25] = {sparks25, End::Drained, 2};
    t.update[35] = {nullptr, End::Drained};
    t.update[36] = {move36, End::After};
    // sparkle38 calls removeEff itself, as marker17 does for type 17, because the end depends on
    // more than the life running out.
    t.updateFor({38, 138}, {sparkle38, End::Own});
    t.update[88] = {pulse88Step};
    t.update[112] = {fade112};
    t.update[132] = {slash132Step};
    t.update[135] = {slow135};
    t.update[143] = {rise143};

    t.paintFor({0, 1, 3, 4, 5, 8, 10, 12, 18, 24, 28, 34, 35, 36, 41, 42, 53, 55, 57, 61, 71, 77, 80, 81, 86, 89, 90,
                114, 118, 135, 143, 150, 171},
               {plain});
    t.paintFor({9, 45, 52, 58, 65, 68, 170}, {standing});
    t.paint[2] = {double2};
    t.paint[14] = {fall14};
    t.paint[17] = {marker17Paint};
    t.paint[19] = {paired19Paint};
    t.paint[20] = {transform20};
    t.paint[25] = {strike25Paint};
    t.paint[26] = {table26};
    t.paint[38] = {particles38};
    t.paint[64] = {flash64Paint};
    t.paint[72] = {sub72};
    t.paint[82] = {death82};
    t.paint[88] = {region88};
    t.paintFor({91, 92}, {table91});
    t.paint[106] = {half106};
    t.paint[109] = {corner109};
    t.paint[112] = {fade112Paint};
    t.paint[116] = {particles116};
    t.paint[117] = {ember117Paint};
    t.paint[121] = {flash121};
    t.paint[122] = {grid122};
    t.paint[123] = {grid123};
    t.paint[124] = {slow124};
    t.paint[125] = {shake125};
    t.paint[131] = {timedMark131};
    t.paint[132] = {slash132Paint};
    t.paint[133] = {banner133Paint};
    t.paint[134] = {banner134};
    t.paint[136] = {lists136};
    t.paint[138] = {particles138};
    t.paint[139] = {beam139Paint};
    t.paint[141] = {column141Paint};
    t.paint[142] = {region142};
    t.paint[148] = {still148};
    t.paint[157] = {smoke157Paint};
    t.paint[169] = {firstFrames169};
    t.paint[172] = {grid172};
    t.paint[173] = {half173};
    t.paint[174] = {onOwner174};
    t.paint[176] = {byTick176};
}

}  // namespace endfx
