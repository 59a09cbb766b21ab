#pragma once
#include <cstdint>

class MainBuff;
class mGraphics;

// The looks of the buff types, one row a type or range of types: the strip,
// frame pace and layer, and the routines that set it up, move it and draw
// it behind (`paint`) and in front of the body (`paintLastSpec`). A type
// without a row shows nothing.
struct BuffLook {
    using SetUp = void (*)(MainBuff&);
    using Step = void (*)(MainBuff&);
    using Draw = void (*)(MainBuff&, mGraphics&, int32_t x, int32_t y);

    int16_t firstType;
    int16_t lastType;
    int32_t stripId;
    // Frame size; a width of 0 takes it from the picture and `frames`.
    int32_t frameWidth;
    int32_t frameHeight;
    int32_t frames;
    int8_t frameDiv;
    int8_t layer;
    // Rings: the back and the front slice heights and offsets; the timed
    // windows: the first and last counter value of 24 and the frame base.
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    SetUp setUp;
    Step step;
    Draw paint;
    Draw paintLast;
};

namespace bufflooks {
const BuffLook* find(int32_t type);
}  // namespace bufflooks
