#pragma once

// Pacing and paint schedule of the frame loop, kept as plain functions so the
// rules can be checked without a window.
class FrameSchedule {
public:
    static constexpr int kPaintInterval = 16;

    // Milliseconds one frame may take at the given rate (integer division).
    static int frameTimeMs(int targetFrameRate);
    // How long to sleep after a frame that took `spentMs`; 0 when late. A slow
    // frame is never made up for.
    static int sleepAfterFrameMs(int targetFrameRate, long long spentMs);
    // The game is painted in full when the draw counter is a multiple of the
    // interval; the other frames show the stored picture.
    static bool isPaintFrame(int paintFrameCounter, int paintInterval = kPaintInterval);
};
