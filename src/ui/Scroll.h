#pragma once
#include <cstdint>

class mGraphics;

// The thin scroll bar beside a list: a 3-px track outline and a thumb that
// shrinks toward the end the list is pulled past.
class Scroll {
public:
    // Length of the thumb; the canvas sets 16 on small screens.
    static inline int32_t scrollThumbHeight = 24;
    static constexpr int32_t kMaxOverscroll = 12;

    int32_t x = 0;
    // Top of the track.
    int32_t y = 0;
    int32_t trackHeight = 0;
    int32_t colour = 0;
    int32_t thumbPos = 0;
    // The largest thumbPos.
    int32_t trackRange = 0;
    // Pixels the thumb is shortened by at an end; negative at the top.
    int32_t overscroll = 0;

    // Places the bar; the thumb can travel the track less its own length.
    void setInfo(int32_t x, int32_t y, int32_t trackHeight, int32_t colour);
    // Places the thumb for offset pos of total; nothing for total 0 or less.
    void setYScrool(int32_t pos, int32_t total);
    void sethEff();
    void paint(mGraphics& g) const;
};
