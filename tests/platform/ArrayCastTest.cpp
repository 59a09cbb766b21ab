/*
 * Checks that casting byte vectors between signed and unsigned keeps the bits, so 128 becomes -128
 * and 255 becomes -1.
 */
#include <gtest/gtest.h>

#include "platform/ArrayCast.h"

TEST(ArrayCast, KeepsEveryBitPatternBothWays) {
    const std::vector<uint8_t> unsignedBytes = {0, 1, 127, 128, 255};
    const std::vector<int8_t> signedBytes = {0, 1, 127, -128, -1};
    EXPECT_EQ(ArrayCast::cast(unsignedBytes), signedBytes);
    EXPECT_EQ(ArrayCast::cast(signedBytes), unsignedBytes);
    EXPECT_TRUE(ArrayCast::cast(std::vector<uint8_t>{}).empty());
}
