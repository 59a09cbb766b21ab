/*
 * Turns the pointer state of each frame into a scroll offset with a drag, a fling and a soft
 * landing. targetOffset stays inside 0 to maxOffset, while shownOffset may run past the ends
 * during a drag. The pointer step writes both offsets and, at release, sets a fling speed or a
 * resting target; moveCamera then does the movement, and does nothing while a drag lasts.
 */
#include "ui/ListNew.h"

#include <algorithm>
#include <cstdlib>

#include "ui/GameCanvas.h"

ListNew::ListNew(int32_t x, int32_t y, int32_t w, int32_t h, int32_t itemW, int32_t itemH, int32_t max)
    : boxX(x), boxY(y), boxWidth(w), boxHeight(h), itemWidth(itemW), itemHeight(itemH) {
    setMaxOffset(max);
}

void ListNew::setMaxOffset(int32_t value) { maxOffset = std::max(value, 0); }

void ListNew::update_Pos_UP_DOWN() { dragStep(GameCanvas::pointerY); }

void ListNew::updatePos_LEFT_RIGHT() { dragStep(GameCanvas::pointerX); }

void ListNew::dragStep(int32_t coordinate) {
    if (GameCanvas::pointerDown) {
        if (!dragging && GameCanvas::isPointer(boxX, boxY, boxWidth, boxHeight)) {
            // Equal samples make the first delta zero, so the list doesn't jump on press.
            samples.fill(coordinate);
            pressPos = coordinate;
            dragging = true;
            wasFlinging = flingSpeed != 0;
            flingSpeed = 0;
        } else if (dragging) {
            frameCount += 1;
            if (frameCount > 5 && pressPos == coordinate && !wasFlinging) pressPos = kNoTap;
            const int32_t delta = coordinate - samples[0];
            if (delta != 0 && selectedIndex != -1) selectedIndex = -1;
            samples[2] = samples[1];
            samples[1] = samples[0];
            samples[0] = coordinate;
            targetOffset = std::clamp(targetOffset - delta, 0, maxOffset);
            // Half speed beyond the ends.
            shownOffset -= shownOffset >= 0 && shownOffset <= maxOffset ? delta : delta / 2;
        }
    }
    // The release belongs to the list that had the drag.
    if (GameCanvas::pointerUpThisFrame && dragging) release(coordinate);
}

void ListNew::release(int32_t coordinate) {
    // Consumed here, so code that checks the flag later in the frame doesn't see this release.
    GameCanvas::pointerUpThisFrame = false;
    const bool tap = std::abs(coordinate - samples[0]) < 20 && std::abs(coordinate - pressPos) < 20 &&
                     !wasFlinging && GameCanvas::pointerTap;
    if (tap) {
        flingSpeed = 0;
        targetOffset = shownOffset;
        pressPos = kNoTap;
    } else if (selectedIndex == -1 && !wasFlinging) {
        if (shownOffset < 0) {
            targetOffset = 0;
        } else if (shownOffset > maxOffset) {
            targetOffset = maxOffset;
        } else {
            const int32_t movement = coordinate - samples[2];
            // The offset runs against the pointer: moving 15 down gives -1000, 10 pixels per frame
            // toward the start.
            flingSpeed = movement > 10 ? -kFlingStart : movement < -10 ? kFlingStart : 0;
        }
    }
    dragging = false;
    frameCount = 0;
}

void ListNew::moveCamera() {
    if (flingSpeed != 0 && !dragging) {
        targetOffset += flingSpeed / 100;
        if (targetOffset < 0) {
            targetOffset = 0;
        } else if (targetOffset > maxOffset) {
            targetOffset = maxOffset;
        } else {
            shownOffset = targetOffset;
        }
        flingSpeed = flingSpeed * 9 / 10;
        if (flingSpeed > -100 && flingSpeed < 100) flingSpeed = 0;
    }
    if (shownOffset != targetOffset && !dragging) {
        // A quarter of the distance, in sixteenths. For 10 pixels: 40, so move 2 and carry 8.
        easeStep = (targetOffset - shownOffset) * 4;
        subPixel += easeStep;
        shownOffset += subPixel >> 4;
        // Keeps the remainder at 0 to 15, also for negative steps.
        subPixel &= 15;
    }
}
