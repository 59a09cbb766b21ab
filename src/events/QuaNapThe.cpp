/*
 * Draws a row of reward icons and slides it to and fro when it does not fit its window. initAnim
 * has to run once the rewards are in, since it sets the travel that update steps through and paint
 * subtracts from the icons' x.
 */
#include "events/QuaNapThe.h"

#include <algorithm>

#include "items/ItemQuaNT.h"
#include "platform/mGraphics.h"

QuaNapThe::QuaNapThe(int32_t rowMilestone, int8_t rowState, int16_t count)
    : milestone(rowMilestone), itemCount(count), state(rowState) {}

int32_t QuaNapThe::shownCount() const { return std::clamp<int32_t>(itemCount, 0, items.size()); }

void QuaNapThe::initAnim() {
    // The last slot has no gap after it: four rewards give 32 * 4 - 3 = 125, so maxOffset is 32,
    // while three give exactly 93 and stand still.
    const int32_t stripWidth = (cellSize + kSlotGap) * shownCount() - kSlotGap;
    offset = 0;
    frameCount = 0;
    backward = false;
    paused = false;
    maxOffset = std::max(0, stripWidth - windowWidth);
    scrolling = maxOffset > 0;
}

void QuaNapThe::update() {
    if (!scrolling || !canScroll()) {
        offset = 0;
        frameCount = 0;
        paused = false;
        return;
    }
    frameCount += 1;
    if (paused) {
        if (frameCount <= resumeAt) return;
        paused = false;
    }
    if (frameCount < kStartFrame) return;
    offset += backward ? -step : step;
    if (offset >= 0 && offset <= maxOffset) return;
    offset = std::clamp(offset, 0, maxOffset);
    backward = !backward;
    paused = true;
    // The wait test uses <=, so movement resumes on frame resumeAt + 1.
    resumeAt = frameCount + pauseFrames;
}

void QuaNapThe::paint(mGraphics& g, int32_t x, int32_t y) {
    const int32_t slot = cellSize + kSlotGap;
    const bool moving = scrolling && shownCount() > kShownRewards;
    const int32_t count = moving ? shownCount() : std::min(shownCount(), kShownRewards);
    for (int32_t i = 0; i < count; ++i) {
        const auto item = items.elementAt(i);
        if (item) item->paint(g, x - (moving ? offset : 0) + i * slot + cellSize / 2, y + cellSize / 2, cellSize);
    }
}
