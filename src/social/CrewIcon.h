#pragma once
#include <cstdint>

class mGraphics;

// A crew icon drawn centred on a point; an icon of several square frames
// steps to its next frame after 3 frame ticks (15 on its last frame).
// Nothing is drawn while the picture is not loaded.
class CrewIcon {
public:
    int32_t frame = 0;
    int32_t frameTime = 0;

    void paint(mGraphics& g, int16_t iconId, int32_t x, int32_t y);
    // The icon's width, 0 while it is not loaded.
    static int32_t widthOf(int16_t iconId);
    static bool loaded(int16_t iconId);

private:
    void step(int32_t frames);
};
