#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"

class ItemQuaNT;
class mGraphics;

// The reward cell of a milestone row: the milestone, the row's state and
// its rewards, drawn as a strip of 29-px slots in a three-slot window. A
// strip wider than the window runs back and forth while its row is the
// selected, fully visible one: it starts after 10 frames and waits 20 at
// each end.
class QuaNapThe {
public:
    static constexpr int8_t kViewOnly = 0;
    static constexpr int8_t kClaimable = 1;
    static constexpr int8_t kClaimed = 2;
    static constexpr int32_t kSlotGap = 3;
    static constexpr int32_t kShownRewards = 3;
    // The marquee moves from this frame count on.
    static constexpr int32_t kStartFrame = 11;

    mVector<std::shared_ptr<ItemQuaNT>> items;
    int32_t milestone = 0;
    // The stacking list's running amount.
    int32_t amount = 0;
    int32_t offset = 0;
    int32_t frameCount = 0;
    int32_t step = 1;
    int32_t maxOffset = 0;
    int32_t cellSize = 29;
    int32_t windowWidth = 93;
    int32_t pauseFrames = 20;
    int32_t resumeAt = 0;
    int16_t itemCount = 0;
    int8_t state = kViewOnly;
    bool scrolling = false;
    bool backward = false;
    bool paused = false;

    QuaNapThe(int32_t milestone, int8_t state, int16_t itemCount);

    // The strip's width against the window, once the rewards are in.
    void initAnim();
    // The strip is wider than its window.
    bool canScroll() const { return maxOffset > 0; }
    void update();
    void paint(mGraphics& g, int32_t x, int32_t y);

private:
    // Rewards to draw: the count on the wire, at most those received.
    int32_t shownCount() const;
};
