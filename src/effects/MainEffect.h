#pragma once
#include <cstdint>

class mGraphics;

// Base of the timed effects. So far what the message boxes and the world's
// effect lists use of it: a position, one update and one paint a frame, the
// flag that takes it out of its owner's list, and the flag that keeps a
// finished effect's slot from being reused.
class MainEffect {
public:
    virtual ~MainEffect() = default;

    int32_t x = 0;
    int32_t y = 0;
    bool isRemove = false;
    bool holdSlot = false;

    virtual void update() {}
    virtual void paint(mGraphics& /*g*/) {}
};
