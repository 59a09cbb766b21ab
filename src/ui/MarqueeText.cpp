/*
 * Decides in setdata whether a line must scroll, then moves its offset one frame per update or
 * update2 call. boxWidth has to be set before setdata, which compares the text's width with it.
 */
#include "ui/MarqueeText.h"

#include <utility>

#include "platform/mFont.h"

int32_t MarqueeText::setdata(const std::string& newText, std::shared_ptr<mFont> newFont) {
    text = newText;
    font = std::move(newFont);
    offset = 0;
    count = 0;
    direction = false;
    const int32_t width = font ? font->getWidthExactOf(text) : 0;
    scrolling = width > boxWidth;
    if (!scrolling) return width;
    overflow = width - boxWidth + 20;
    return overflow;
}

int32_t MarqueeText::update() {
    if (scrolling) {
        count += 1;
        if (count > 10) offset += step;
        if (offset < overflow) return offset;
    }
    offset = 0;
    count = 0;
    return 0;
}

int32_t MarqueeText::update2() {
    if (!scrolling) {
        offset = 0;
        count = 0;
        return 0;
    }
    count += 1;
    if (count > 10) offset += direction ? -step : step;
    // With overflow 50 and step 2 the line turns at 52, and on the way back at -12.
    if (offset < -10 || offset > overflow) direction = !direction;
    return offset;
}
