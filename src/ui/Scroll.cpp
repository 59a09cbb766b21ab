/*
 * Works out and draws the thumb of a list's scroll bar. setInfo must run first, because setYScrool
 * scales the offset by the travel it stores; paint then draws from the stored numbers.
 */
#include "ui/Scroll.h"

#include <algorithm>
#include <cstdlib>

#include "platform/mGraphics.h"

void Scroll::setInfo(int32_t atX, int32_t atY, int32_t height, int32_t rgb) {
    x = atX;
    y = atY;
    trackHeight = height;
    colour = rgb;
    trackRange = std::max(0, height - scrollThumbHeight);
}

void Scroll::setYScrool(int32_t pos, int32_t total) {
    if (total <= 0) return;
    // 64 bits: a long list times the track must not overflow.
    const int64_t place = int64_t(pos) * trackRange / total;
    // With a 124-px track and a 24-px thumb, trackRange is 100, so offset 50 of 200 puts the thumb
    // at 25; a place of 136 pins it at 100 with overscroll 36 / 18 = 2.
    if (place >= 0 && place <= trackRange) {
        thumbPos = int32_t(place);
        overscroll = 0;
        return;
    }
    overscroll = int32_t(std::clamp<int64_t>((place > trackRange ? place - trackRange : place) / 18, -kMaxOverscroll,
                                             kMaxOverscroll));
    thumbPos = place > trackRange ? trackRange : 0;
    sethEff();
}

void Scroll::sethEff() { overscroll = std::clamp(overscroll, -kMaxOverscroll, kMaxOverscroll); }

void Scroll::paint(mGraphics& g) const {
    g.setColor(colour);
    g.fillRect(x - 2, y - 1, 3, 1);
    g.fillRect(x - 3, y, 1, trackHeight - 1);
    g.fillRect(x + 1, y, 1, trackHeight - 1);
    g.fillRect(x - 2, y + trackHeight - 1, 3, 1);
    if (overscroll > 0) {
        // The start moves down as the length shrinks, so the bottom edge stays fixed.
        g.fillRect(x - 2, y + thumbPos + overscroll, 3, scrollThumbHeight - overscroll);
        return;
    }
    g.fillRect(x - 2, y + thumbPos, 3, scrollThumbHeight - std::abs(overscroll));
}
