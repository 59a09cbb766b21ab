#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "maps/MainItemMap.h"
#include "net/mVector.h"
#include "world/Point.h"

class mGraphics;

// A player's ship on sea maps, on the character list and in the voyages:
// hull, two sail parts, a front part and a sail-state part, the owner's
// crew flag, and a short-lived wake of foam and spray. It stands a hull
// offset ahead of its owner, who moves it every frame; 40 updates after its
// last move it settles on the shared sea line. It carries its owner's id.
class Boat : public MainItemMap {
public:
    static constexpr int32_t kHullOffset = 12;
    static constexpr int32_t kWakeFrames = 40;
    static constexpr int32_t kDepthOffset = -50;

    // Hull, first sail, second sail, front part.
    std::array<int16_t, 4> partIds{0, 1, 2, 3};
    // The sail-state part drawn is 100 + state (103 for -1).
    int8_t sailState = 2;
    // The owner's crew icon, -1 none.
    int16_t clanIcon = -1;
    bool drawFlag = true;
    // Wake particles: kind in type, transform in side, frame divisor in
    // size, layer in stage (-1 behind the hull, 0 in front).
    mVector<std::shared_ptr<Point>> wake;
    int32_t wakeTimer = kWakeFrames;
    bool newParticles = true;
    int32_t flagFrame = 0;
    int32_t flagFrameTime = 0;
    // The collision box or the touch box, whichever was computed last.
    int32_t boxX = 0;
    int32_t boxY = 0;
    int32_t boxW = 0;
    int32_t boxH = 0;

    Boat(int16_t ownerId, int32_t x, int32_t y, int32_t heightOffset, int32_t facing);

    // The owner's crew icon, unless the character list is showing.
    void setIconClan();
    // Moves the ship with its owner and restarts the wake timer.
    void updateXY(int32_t x, int32_t y, int32_t heightOffset, int32_t facing);
    // Settles on the sea line once the wake timer has run out.
    void update() override;
    // The wake's step and the wake timer; run by the riding owner.
    void updateBoat();
    void addEffSea(int32_t x, int32_t y, int32_t kind, int32_t transform, int32_t vx);
    // New particles go behind the hull.
    void setLevelPaint();
    void boatSetVaCham(int32_t dx, int32_t dy);
    void boatSetTouch();
    bool isInScreen() override;
    // Never bobs by itself: the owner moves it.
    void updateDySea() override {}

    void paint(mGraphics& g) override;
    void paintFrist(mGraphics& g);
    void paintBuom(mGraphics& g, int16_t icon);
    void paintLastInMap(mGraphics& g);
    // Mode 0 with the wake and the front particles, 1 with the other wake.
    void paintLast(mGraphics& g, int32_t mode);
    void paintEff(mGraphics& g, int32_t mode);
    // The picture under monsters shown on another player's ship.
    void paintHang(mGraphics& g);

private:
    bool facingRight() const { return dir == kRight; }
    int32_t transform() const { return facingRight() ? 2 : 0; }
    void paintParticles(mGraphics& g, bool front);
    void paintFlag(mGraphics& g, int16_t icon);
};
