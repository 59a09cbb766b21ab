#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/MainEffect.h"
#include "world/Point.h"

class MainObject;
class mGraphics;
struct StatusLook;

// A status visual on an object (stun, bleeding, poison, darkness ...) that
// lasts a number of tenths of a second of the canvas clock. Its look comes
// from its kind's row (StatusLooks.h); the owner paints `paintFrist` and the
// behind-layer `paint` before its body and the other `paint`s after it.
class Effect_Spec : public MainEffect {
public:
    static constexpr int16_t kDarkness = 15;

    std::weak_ptr<MainObject> owner;
    // The status code.
    int16_t kind = 0;
    // Added to the drawing x.
    int32_t xOffset = 0;
    // Tenths of a second it lasts, and the clock when it began.
    int32_t time = 0;
    // Particles, relative to the owner's feet.
    std::vector<Point> vecPoint;
    // Kind 11: sideways offsets and frames by tick (negative: not drawn).
    std::array<int32_t, 12> tableSpread{};
    std::array<int32_t, 12> tableSpreadFrame{};
    // Kind 12: frames by particle age, and the swaying source of the trail.
    std::array<int32_t, 4> tableFrame{};
    Point pointMove;
    // Vertical offset from the owner's feet (negative is up).
    int32_t ylech = 0;
    // Kind 2: frames since the current drop started.
    int32_t countDrip = 0;

    Effect_Spec(std::shared_ptr<MainObject> owner, int16_t kind, int32_t tenths);

    // One frame of its look; finished once its time has elapsed.
    void update() override;
    // Tenths of a second left (negative once over), as a 16-bit value.
    int16_t getTimeEff() const;
    // The front part of the look, and the part behind the body.
    void paint(mGraphics& g) override;
    virtual void paintFrist(mGraphics& g);
    void paintDien_Giat(mGraphics& g, const MainObject& carrier);
    void createGiamTanCong();
    void createGiamPhongThu();

private:
    const StatusLook* look = nullptr;

    int64_t tenthsElapsed() const;
};
