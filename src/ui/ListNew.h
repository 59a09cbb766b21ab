#pragma once
#include <array>
#include <cstdint>

// The drag-and-fling scrolling of a list or text area, driven once per frame
// by the canvas pointer state: the owner calls update_Pos_UP_DOWN (or
// updatePos_LEFT_RIGHT) from its updatePointer and moveCamera from its
// update, and draws its rows shifted by shownOffset. A press held still for
// more than 5 frames, or a press that stopped a fling, is never a tap.
class ListNew {
public:
    // The pointer coordinate along the axis in the last three frames of a
    // drag, the newest first.
    std::array<int32_t, 3> samples{};
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    // Sizes the owner keeps for its own hit tests (a row height ...).
    int32_t itemWidth = 0, itemHeight = 0;
    // The owner's pending selection; -1 once a drag moves.
    int32_t selectedIndex = -1;
    int32_t targetOffset = 0;
    int32_t shownOffset = 0;
    // Content size minus box size; never below 0.
    int32_t maxOffset = 0;
    int32_t frameCount = 0;
    // -1000: this press can no longer be a tap.
    int32_t pressPos = 0;
    // Hundredths of a pixel per frame.
    int32_t flingSpeed = 0;
    int32_t easeStep = 0;
    // Sixteenths of a pixel.
    int32_t subPixel = 0;
    bool dragging = false;
    bool wasFlinging = false;

    static constexpr int32_t kNoTap = -1000;
    static constexpr int32_t kFlingStart = 1000;

    ListNew() = default;
    ListNew(int32_t x, int32_t y, int32_t w, int32_t h, int32_t itemW, int32_t itemH, int32_t maxOffset);

    void setMaxOffset(int32_t value);
    // One frame of vertical (pointer y) or horizontal (pointer x) dragging.
    void update_Pos_UP_DOWN();
    void updatePos_LEFT_RIGHT();
    // One frame of fling and easing toward targetOffset.
    void moveCamera();

private:
    void dragStep(int32_t coordinate);
    void release(int32_t coordinate);
};
