/*
 * Pins how a resource name becomes a readable stream, and that an absent resource differs from an
 * empty one, which opens but throws on its first read.
 */
#include <gtest/gtest.h>

#include "platform/DataInputStream.h"
#include "support/TempDir.h"

TEST(DataInputStream, ReadsPackagedDataFromTheStart) {
    TempDir dir;
    // The explicit length of 7 is needed because the data contains a zero byte.
    TempDir::write("Resources/data/table.bytes", std::string("\x01\x02\xFF\x00\x02hi", 7));
    std::optional<DataInputStream> stream = DataInputStream::__getResourceAsStream("data/table");
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->r.readShort(), 0x0102);
    EXPECT_EQ(stream->r.readSByte(), -1);
    EXPECT_EQ(stream->r.readStringUTF(), "hi");
}

TEST(DataInputStream, AnAbsentResourceIsNoStreamAtAll) {
    TempDir dir;
    EXPECT_FALSE(DataInputStream::__getResourceAsStream("data/none").has_value());
}

TEST(DataInputStream, AStreamOverNoBytesFailsItsFirstRead) {
    DataInputStream stream(std::vector<int8_t>{});
    EXPECT_THROW(stream.r.readSByte(), ReaderEofError);
}
