#pragma once
#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"

class MainObject;
class mGraphics;

// A status visual on an object (stun, poison, darkness ...) that lasts a
// number of tenths of a second of the canvas clock. So far its time and its
// place in the owner's list; its pictures come with the status visuals.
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

    Effect_Spec(std::shared_ptr<MainObject> owner, int16_t kind, int32_t tenths);

    // Finished once its time has elapsed.
    void update() override;
    // Tenths of a second left (negative once over), as a 16-bit value.
    int16_t getTimeEff() const;
    // The status visual on its owner and its back part. Seam: both draw
    // nothing until the status visuals come.
    void paint(mGraphics& /*g*/) override {}
    virtual void paintFrist(mGraphics& /*g*/) {}

private:
    int64_t tenthsElapsed() const;
};
