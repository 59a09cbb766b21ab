/*
 * Pins the frame timing arithmetic: at 30 fps a frame lasts 1000 / 30 = 33 ms, so 10 ms spent
 * leaves 23 to sleep, and an overlong frame gives 0. Painting falls on counters that are multiples
 * of 16.
 */
#include <gtest/gtest.h>

#include "platform/FrameSchedule.h"

TEST(FrameSchedule, SleepsWhatIsLeftOfTheFrameAndNeverCatchesUp) {
    struct Case {
        int fps;
        long long spent;
        int sleep;
    } cases[] = {
        {30, 40, 0}, {30, 10, 23}, {30, 33, 0}, {30, 0, 33}, {60, 0, 16}, {60, 15, 1}, {60, 16, 0},
        {60, 500, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameSchedule::sleepAfterFrameMs(c.fps, c.spent), c.sleep)
            << c.fps << " fps, " << c.spent << " ms spent";
    }
}

TEST(FrameSchedule, PaintsTheFirstDrawAndThenEverySixteenth) {
    std::vector<int> painted;
    for (int counter = 0; counter < 50; ++counter) {
        if (FrameSchedule::isPaintFrame(counter)) painted.push_back(counter);
    }
    EXPECT_EQ(painted, (std::vector<int>{0, 16, 32, 48}));
}
