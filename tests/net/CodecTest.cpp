/*
 * Checks the byte layer under the messages: how numbers and texts are written, and how they are
 * read back. A parameterised table runs each number through the writer and the reader separately,
 * against the same expected bytes. The remaining tests cover what a table row cannot show: where a
 * failed read leaves the position, how the write buffer grows, which texts are refused, and
 * whether a message holds a reader or a writer.
 */
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <functional>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/myReader.h"
#include "net/myWriter.h"

namespace {
using Bytes = std::vector<int8_t>;

// Takes ints so that bytes can be given as 0x80 or 0xFF; the cast turns 0xFF into the signed -1
// that the buffers hold.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<int8_t>(v));
    return out;
}

// A writer that has written nothing returns no array at all, which counts as empty here.
Bytes written(const myWriter& w) { return w.getData().value_or(Bytes{}); }

// One row: what a write produces on the wire, and what a read of those bytes
// gives back (the sign and byte-order cases side by side).
struct WireCase {
    const char* name;
    std::function<void(myWriter&)> write;
    Bytes wire;
    std::function<int64_t(myReader&)> read;
    int64_t readBack;
};

// GoogleTest finds this by the argument's namespace and shows the row's name in failures, instead
// of a dump of the struct's bytes.
void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class WireTable : public BaseTestWithParam<WireCase> {};

TEST_P(WireTable, WritesTheWireFormAndReadsItBack) {
    const WireCase& c = GetParam();
    myWriter w;
    c.write(w);
    EXPECT_EQ(written(w), c.wire);
    // Reads the expected bytes, not the writer's output, so that matching mistakes in writer and
    // reader cannot cancel out.
    myReader r(c.wire);
    EXPECT_EQ(c.read(r), c.readBack);
    // Nothing may be left over: the read has to use exactly the width that was written.
    EXPECT_EQ(r.available(), 0);
}

// The readers widen to int64_t with their sign, so one expected type serves bytes, shorts and
// ints.
auto sbyte = [](myReader& r) -> int64_t { return r.readSByte(); };
auto i16 = [](myReader& r) -> int64_t { return r.readShort(); };
auto i32 = [](myReader& r) -> int64_t { return r.readInt(); };

// Too large values lose their high bits: 0x18000 keeps 0x8000, which reads back as -32768. The
// last argument names each test after its row, so row names must be unique and valid in a test
// name.
INSTANTIATE_TEST_SUITE_P(
    Codec, WireTable,
    ::testing::Values(
        WireCase{"byte255", [](myWriter& w) { w.writeByte(255); }, bytes({0xFF}), sbyte, -1},
        WireCase{"byteLow8Bits", [](myWriter& w) { w.writeByte(0x1234); }, bytes({0x34}), sbyte, 0x34},
        WireCase{"short65535", [](myWriter& w) { w.writeShort(65535); }, bytes({0xFF, 0xFF}), i16, -1},
        WireCase{"shortHighFirst", [](myWriter& w) { w.writeShort(0x0102); }, bytes({0x01, 0x02}), i16, 258},
        WireCase{"shortNegative", [](myWriter& w) { w.writeShort(int16_t{-2}); }, bytes({0xFF, 0xFE}), i16, -2},
        WireCase{"shortLow16Bits", [](myWriter& w) { w.writeShort(0x18000); }, bytes({0x80, 0x00}), i16,
                 -32768},
        WireCase{"intMin", [](myWriter& w) { w.writeInt(INT32_MIN); }, bytes({0x80, 0, 0, 0}), i32, INT32_MIN},
        WireCase{"intHighFirst", [](myWriter& w) { w.writeInt(0x01020304); }, bytes({1, 2, 3, 4}), i32,
                 0x01020304},
        WireCase{"intMinusOne", [](myWriter& w) { w.writeInt(-1); }, bytes({0xFF, 0xFF, 0xFF, 0xFF}), i32, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class myReaderTest : public BaseTest {};

TEST_F(myReaderTest, LongIsBigEndianAndSigned) {
    myReader minusOne(Bytes(8, -1));
    EXPECT_EQ(minusOne.readLong(), -1);
    myReader ordered(bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}));
    EXPECT_EQ(ordered.readLong(), 0x0102030405060708LL);
}

TEST_F(myReaderTest, ReadPastTheEndFailsAndLeavesPositionAtTheLength) {
    myReader r(bytes({1, 2, 3}));
    try {
        r.readInt();
        FAIL() << "no error";
    } catch (const ReaderEofError& e) {
        EXPECT_STREQ(e.what(), " loi doc sbyte eof ");
    }
    // The three bytes present are used up before the fourth is missed, and the failed read does
    // not move back to its start.
    EXPECT_EQ(r.position, 3);
}

TEST_F(myReaderTest, WithoutABufferEveryReadIsZeroOrEmpty) {
    // No buffer at all is a different case from an empty one: reads give zero, where the empty
    // buffer of the next test throws.
    myReader r;
    EXPECT_EQ(r.readSByte(), 0);
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_EQ(r.readLong(), 0);
    EXPECT_EQ(r.readStringUTF(), "");
    Bytes array(4, 9);
    EXPECT_EQ(r.read(array), 0);
    EXPECT_EQ(array, Bytes(4, 9));
    EXPECT_EQ(r.position, 0);
}

TEST_F(myReaderTest, AnEmptyBufferFailsAtTheFirstRead) {
    myReader r(Bytes{});
    EXPECT_THROW(r.readSByte(), ReaderEofError);
}

TEST_F(myReaderTest, ReadFillsTheWholeArray) {
    myReader r(bytes({5, 6, 7}));
    Bytes two(2);
    EXPECT_EQ(r.read(two), 2);
    EXPECT_EQ(two, bytes({5, 6}));
    Bytes tooMany(2);
    // One byte is left for an array of two. The read throws instead of returning a short count,
    // and that last byte is used up.
    EXPECT_THROW(r.read(tooMany), ReaderEofError);
    EXPECT_EQ(r.position, 3);
}

TEST_F(myReaderTest, TextCountsThatCannotBeHonouredFail) {
    // A negative count (written for a text of 32768 bytes or more) and a count
    // longer than the bytes left both fail without reading a text.
    for (const Bytes& wire : {bytes({0x80, 0x00, 'a'}), bytes({0x00, 0x05, 'a', 'b'})}) {
        myReader r(wire);
        EXPECT_THROW(r.readStringUTF(), ReaderEofError);
        EXPECT_EQ(r.position, static_cast<int32_t>(wire.size()));
    }
}

TEST_F(myReaderTest, MalformedUtf8BecomesTheReplacementCharacter) {
    myReader r(bytes({0x00, 0x03, 'a', 0xC3, 'b'}));
    // 0xC3 opens a two-byte character, but 'b' cannot continue it, so just the 0xC3 is replaced
    // and 'b' is kept. The literal is split because 'b' would otherwise be read as another hex
    // digit of \xBD.
    EXPECT_EQ(r.readStringUTF(), "a\xEF\xBF\xBD" "b");
}

class myWriterTest : public BaseTest {};

TEST_F(myWriterTest, NothingWrittenGivesNoArray) {
    myWriter w;
    EXPECT_FALSE(w.getData().has_value());
    EXPECT_EQ(w.capacity, 2048);
}

TEST_F(myWriterTest, AFullBufferGrowsByTheNeedPlus1024) {
    myWriter w;
    for (int i = 0; i < 2048; ++i) w.writeByte(i);
    EXPECT_EQ(w.capacity, 2048);
    w.writeByte(1);
    // 2048 + 1 needed + 1024 = 3073. The growth comes with the byte that no longer fits, not when
    // the buffer becomes full.
    EXPECT_EQ(w.capacity, 3073);
    EXPECT_EQ(w.getData()->size(), 2049u);
    EXPECT_EQ((*w.getData())[2047], static_cast<int8_t>(2047 & 0xFF));
}

TEST_F(myWriterTest, TextsRoundTripWithTheirByteCount) {
    const std::string vietnamese = "Mất kết nối";
    myWriter w;
    w.writeUTF("");
    w.writeUTF(vietnamese);
    Bytes wire = written(w);
    ASSERT_GE(wire.size(), 4u);
    EXPECT_EQ(wire[0], 0);
    EXPECT_EQ(wire[1], 0);
    // The empty text takes two zero bytes, so this is the low byte of the second count. It counts
    // UTF-8 bytes, which are more than the letters.
    EXPECT_EQ(wire[3], static_cast<int8_t>(vietnamese.size()));
    myReader r(wire);
    EXPECT_EQ(r.readStringUTF(), "");
    EXPECT_EQ(r.readStringUTF(), vietnamese);
}

TEST_F(myWriterTest, TextLongerThanAReaderCanTakeIsRefusedAndWritesNothing) {
    myWriter w;
    w.writeByte(7);
    // 40000 does not fit the signed 16-bit count, whose largest value is 32767. The length is
    // checked before the count is written, so the 7 stays alone and the writer can still be used.
    EXPECT_THROW(w.writeUTF(std::string(40000, 'x')), TextTooLongError);
    EXPECT_EQ(written(w), bytes({7}));
    w.writeUTF(std::string(32767, 'x'));
    myReader r(written(w));
    r.readSByte();
    EXPECT_EQ(r.readStringUTF().size(), 32767u);
}

class MessageTest : public BaseTest {};

TEST_F(MessageTest, RequestHasAWriterAndReceivedMessageAReaderAtTheStart) {
    Message request(-27);
    EXPECT_EQ(request.command, -27);
    ASSERT_TRUE(request.writer.has_value());
    EXPECT_FALSE(request.reader.has_value());
    Message received(76, bytes({0, 0, 0, 9}));
    ASSERT_TRUE(received.reader.has_value());
    EXPECT_FALSE(received.writer.has_value());
    EXPECT_EQ(received.reader->readInt(), 9);
    EXPECT_FALSE(received.oldFireLayout);
}
}  // namespace
