/*
 * Turns a frame rate into a time budget and the sleep left from it, and selects the full-paint
 * frames.
 */
#include "platform/FrameSchedule.h"

int FrameSchedule::frameTimeMs(int targetFrameRate) {
    // A rate of 60 gives 16; zero or less gives no budget, hence no sleep.
    return targetFrameRate > 0 ? 1000 / targetFrameRate : 0;
}

int FrameSchedule::sleepAfterFrameMs(int targetFrameRate, long long spentMs) {
    const int frameTime = frameTimeMs(targetFrameRate);
    return spentMs < frameTime ? static_cast<int>(frameTime - spentMs) : 0;
}

bool FrameSchedule::isPaintFrame(int paintFrameCounter, int paintInterval) {
    return paintFrameCounter % paintInterval == 0;
}
