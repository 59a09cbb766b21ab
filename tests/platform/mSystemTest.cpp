/*
 * Checks the millisecond clock against the system clock, and the sizes and zero filling of the
 * rows made by new_M_Int.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/mSystem.h"

TEST(mSystem, CurrentTimeFollowsTheWallClockInMilliseconds) {
    using namespace std::chrono;
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t now = mSystem::currentTimeMillis();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The reading is bracketed by two others; equality is allowed since all three may fall in the
    // same millisecond.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(mSystem, MakesZeroFilledRows) {
    EXPECT_TRUE(mSystem::new_M_Int(0, 5).empty());
    EXPECT_EQ(mSystem::new_M_Int(2, 0), (std::vector<std::vector<int32_t>>{{}, {}}));
    EXPECT_EQ(mSystem::new_M_Int(2, 3), (std::vector<std::vector<int32_t>>{{0, 0, 0}, {0, 0, 0}}));
    // A negative row count gives no rows; converted to an unsigned size it would ask for a huge
    // vector.
    EXPECT_TRUE(mSystem::new_M_Int(-1, 3).empty());
}
