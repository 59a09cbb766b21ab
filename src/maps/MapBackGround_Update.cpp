// The per-frame animation of a map background.
#include <algorithm>

#include "maps/MapBackGround.h"
#include "maps/MapBackGroundWorld.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"

using World = MapBackGroundWorld;

namespace {
// A sway starts at tick 0 and ends when the tick exceeds this, so it is cleared on the 16th
// update.
constexpr int32_t kSwayFrames = 15;
constexpr int32_t kTuftMargin = 25;
constexpr int32_t kBoatShake = 8;
}  // namespace

// Bolts advance for every type. In reduced mode types 40 and 42 return before updateShift(), so
// verticalShift keeps its last value there.
void MapBackGround::update() {
    updateBolts();
    const bool reducedNow = reduced();
    if (typeBg == 8 || typeBg == 40) {
        if (typeBg == 40 && reducedNow) return;
        updateWave();
    }
    if (typeBg == 15 || typeBg == 41) updateGrass();
    if (typeBg == 17) updateMovingBoat();
    if (typeBg == 40 || typeBg == 42) {
        if (reducedNow) return;
        updateCreatures();
    }
    updateShift();
}

// waveOffset climbs to kMaxWave or sinks to 0 one unit per step, then waits at that end until the
// turn. The periods are tested before the remainder because either may be zero.
void MapBackGround::updateWave() {
    const int32_t tick = GameCanvas::canvasFrameCounter;
    const bool step = waveStepPeriod > 0 && tick % waveStepPeriod == 0;
    bool next = false;
    if (waveFalling) {
        if (waveOffset > 0 && step) waveOffset -= 1;
    } else {
        if (waveOffset < kMaxWave && step) waveOffset += 1;
        next = true;
    }
    // The turn falls on multiples of the global frame counter, so a new period rarely runs in
    // full: drawn as 150 at tick 240, it already turns at 300.
    if (waveTurnPeriod > 0 && tick % waveTurnPeriod == 0) {
        waveFalling = next;
        waveStepPeriod = CRes::random(5, 10);
        waveTurnPeriod = CRes::random(12, 21) * 10;
    }
}

void MapBackGround::updateGrass() {
    const int32_t cx = World::cameraX();
    for (Tuft& tuft : tufts) {
        // Tufts outside the screen and its margin are frozen, keeping their tick and sway until
        // they scroll back in.
        if (tuft.x <= cx - kTuftMargin || tuft.x >= cx + GameCanvas::canvasWidth + kTuftMargin) continue;
        tuft.tick += 1;
        if (tuft.sway != 0) {
            if (tuft.tick > kSwayFrames) tuft.sway = tuft.tick = 0;
        } else if (windy ? CRes::random(5) != 0 : CRes::random(30) == 0) {
            tuft.sway = 1;
            tuft.tick = 0;
        }
    }
    // Redrawn after the loop, so all tufts of one frame see the same wind and a change shows on
    // the next frame.
    windy = windy ? CRes::random(2) != 0 : CRes::random(100) == 0;
}

// Type 17: a boat sails in, bumps the quay (the screen shakes), rests, sails
// off and after a while comes again.
void MapBackGround::updateMovingBoat() {
    if (!movingBoat) return;
    BgPoint& boat = *movingBoat;
    boat.frame += 1;
    // Moving before the switch means a speed set at one frame acts from the next: frames 11 to 20
    // make ten steps of (-6, -4), shifting the boat by (-60, -40).
    boat.x += boat.vx;
    boat.y += boat.vy;
    switch (boat.frame) {
        case 10:
            boat.vx = -6;
            boat.vy = -4;
            break;
        case 20:
            boat.vx = boat.vy = 0;
            World::shakeScreen(kBoatShake);
            break;
        case 100:
            boat.vx = 5;
            boat.vy = 3;
            break;
        case 116: boat.vx = boat.vy = 0; break;
        default: break;
    }
    if (boat.frame >= 161 && CRes::random(40) == 0) {
        boat = BgPoint{};
        boat.x = 140;
    }
}

// State 0 rests, state 1 covers ticks 0 to 3 and state 2 ticks 4 to 7. Facing changes only on
// returning to rest, and stays as it was without a player.
void MapBackGround::updateCreatures() {
    int32_t playerX = 0;
    const bool hasPlayer = World::playerX(playerX);
    for (Creature& creature : creatures) {
        if (creature.state == 0) {
            if (CRes::random(32) != 0) continue;
            creature.state = 1;
            creature.tick = 0;
            continue;
        }
        creature.tick += 1;
        if (creature.tick == 4) creature.state = 2;
        if (creature.tick == 8) {
            creature.state = 0;
            if (hasPlayer) creature.transform = creature.x < playerX ? 2 : 0;
        }
    }
}

void MapBackGround::updateShift() {
    const int8_t t = typeBg;
    const bool flat = t == 15 || t == 41 || t == 60 || t == 61 || t == 28 || t == 31 || t == 33 || t == 42 ||
                      t == 43 || t == 63 || ((t == 20 || t == 21 || t == 22) && GameCanvas::isLowGraOrWP_PvP());
    const int32_t cy = World::cameraY();
    // The clamp stops a camera above the map from giving a negative shift; cy = 120 gives 20, or
    // 10 for type 6.
    verticalShift = flat ? 0 : std::max(0, t == 6 ? cy / 12 : cy / 6);
}

void MapBackGround::updateCloud() {
    if (reduced()) return;
    const int32_t width = World::mapPixelWidth();
    for (size_t r = 0; r < cloudRows.size(); ++r) {
        const int32_t row = int32_t(r);
        for (BgPoint& cloud : cloudRows[r]) {
            // Cloud x is in hundredths of a pixel. Higher rows drift slower through integer
            // division: -60, -12 and -6 for rows 0, 1 and 2.
            cloud.x += cloud.vx;
            if (cloud.x / 100 >= -80) continue;
            cloud.x = (width + CRes::random_Am_0(125)) * 100;
            cloud.y = cloudRowY(row);
            cloud.vx = -60 / (4 * row + 1);
            cloud.type = row;
        }
    }
}
