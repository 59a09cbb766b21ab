// Key derivation, the XOR stream and the receive framing, over bytes in
// memory.
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <cstring>
#include <memory>
#include <vector>

#include "net/Session_ME.h"

namespace {
using Bytes = std::vector<uint8_t>;
using Collector = Session_ME::MessageCollector;

// A collector over `stream`, recording what it delivers and the keys it gets.
struct MemoryCollector {
    explicit MemoryCollector(Bytes bytes)
        : stream(std::move(bytes)),
          collector(
              [this](uint8_t* data, size_t size) {
                  // offset never passes the stream size, so this subtraction cannot wrap. A
                  // refused read leaves offset where it was, and the tests rely on that when they
                  // compare it with the stream size.
                  if (stream.size() - offset < size) return false;
                  if (size) std::memcpy(data, stream.data() + offset, size);
                  offset += size;
                  return true;
              },
              [this](std::shared_ptr<Message> m) { delivered.push_back(std::move(m)); },
              [this](const std::vector<int8_t>& key) { keys.push_back(key); }) {}

    Bytes stream;
    size_t offset = 0;
    std::vector<std::shared_ptr<Message>> delivered;
    std::vector<std::vector<int8_t>> keys;
    // Declared last so that the members its callbacks reach through `this` exist before it and are
    // destroyed after it.
    Collector collector;
};

Bytes keyFrame(Bytes raw) {
    // For the key 5A 3C 81 this gives E5 00 04 03 5A 3C 81: the command, a two-byte length that
    // counts the size byte as well, the size, then the key. Only the low length byte is filled, so
    // raw can hold at most 254 bytes.
    raw.insert(raw.begin(), {0xE5, 0x00, static_cast<uint8_t>(raw.size() + 1), static_cast<uint8_t>(raw.size())});
    return raw;
}

// XOR undoes itself, so the same call encrypts and decrypts. The key must not be empty, because
// the index is taken modulo its size.
Bytes xorWith(Bytes plain, const std::vector<int8_t>& key, size_t index = 0) {
    for (uint8_t& b : plain) {
        b ^= static_cast<uint8_t>(key[index]);
        index = (index + 1) % key.size();
    }
    return plain;
}

class KeyExchange : public BaseTest {};

TEST_F(KeyExchange, ThreeByteKeyIsTheRunningXorAndTheFirstRequestUsesItFromTheStart) {
    const uint8_t a = 0x5A, b = 0x3C, c = 0x81;
    MemoryCollector in(keyFrame({a, b, c}));
    in.collector.run();
    ASSERT_EQ(in.keys.size(), 1u);
    // Each key byte is XORed with the finished byte before it: 5A, then 5A ^ 3C = 66, then 66 ^ 81
    // = E7.
    const std::vector<int8_t> expected = {static_cast<int8_t>(a), static_cast<int8_t>(a ^ b),
                                          static_cast<int8_t>(a ^ b ^ c)};
    EXPECT_EQ(in.keys[0], expected);
    EXPECT_TRUE(in.delivered.empty());

    Session_ME::KeyState send{expected, 0};
    const auto frame = Session_ME::frameRequest(Message(-6), &send);
    ASSERT_TRUE(frame);
    // Command -6 is 0xFA, and FA ^ 5A = A0. The two length bytes are zero, so the second and third
    // key bytes show through unchanged.
    EXPECT_EQ(*frame, (Bytes{static_cast<uint8_t>(0xFA ^ a), static_cast<uint8_t>(a ^ b),
                             static_cast<uint8_t>(a ^ b ^ c)}));
    // Three bytes went out under a three-byte key, so the index has wrapped round to the start.
    EXPECT_EQ(send.index, 0u);
}

TEST_F(KeyExchange, BeforeTheKeyTheOpeningRequestIsPlain) {
    const auto frame = Session_ME::frameRequest(Message(-27), nullptr);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (Bytes{0xE5, 0x00, 0x00}));
}

TEST_F(KeyExchange, RequestFrameCarriesTheWriterBytes) {
    Message message(12);
    message.writer->writeInt(0x01020304);
    const auto frame = Session_ME::frameRequest(message, nullptr);
    EXPECT_EQ(*frame, (Bytes{12, 0x00, 0x04, 1, 2, 3, 4}));
}

TEST_F(KeyExchange, MalformedKeyMessagesLeaveTheKeyUnset) {
    // In order: a key size of zero, a size byte of 0xFF with one byte after it, a size of 5 with
    // one byte after it, and a payload too short to hold even the size.
    for (const Bytes& frame : {Bytes{0xE5, 0x00, 0x01, 0x00}, Bytes{0xE5, 0x00, 0x02, 0xFF, 0x07},
                               Bytes{0xE5, 0x00, 0x02, 0x05, 0x07}, Bytes{0xE5, 0x00, 0x00}}) {
        MemoryCollector in(frame);
        in.collector.run();
        EXPECT_TRUE(in.keys.empty());
        EXPECT_FALSE(in.collector.keyReady());
    }
}

// One received frame after (or without) a key: which length form it has.
struct ReceiveCase {
    const char* name;
    bool keyed;
    Bytes header;  // plain command and length; the payload follows as zeros
    int command;
    size_t payloadSize;
};

void PrintTo(const ReceiveCase& c, std::ostream* os) { *os << c.name; }

class ReceiveFraming : public BaseTestWithParam<ReceiveCase> {};

TEST_P(ReceiveFraming, CutsTheFrameByItsLengthForm) {
    const ReceiveCase& c = GetParam();
    // The running XOR of the raw key 11 22 33 7F sent below: 11 ^ 22 = 33, 33 ^ 33 = 00, 00 ^ 7F =
    // 7F. The two must change together.
    const std::vector<int8_t> key = {0x11, 0x33, 0x00, 0x7F};
    Bytes stream;
    if (c.keyed) stream = keyFrame({0x11, 0x22, 0x33, 0x7F});
    Bytes frame = c.header;
    frame.resize(frame.size() + c.payloadSize);
    // The key frame itself travels plain. Encryption starts at key index 0 with the next command
    // byte and runs on through length and payload.
    const Bytes body = c.keyed ? xorWith(frame, key) : frame;
    stream.insert(stream.end(), body.begin(), body.end());
    MemoryCollector in(stream);
    in.collector.run();
    ASSERT_EQ(in.delivered.size(), 1u);
    EXPECT_EQ(in.delivered[0]->command, c.command);
    EXPECT_EQ(in.delivered[0]->reader->available(), static_cast<int32_t>(c.payloadSize));
    // A wrong length form would leave bytes over or run past the end, so the final position is
    // checked too.
    EXPECT_EQ(in.offset, stream.size());
}

// Command 76 has a four-byte length only once a key is set. Command -39 has four bytes either way
// but changes byte order: 0, 0, 1, 0 is 256 with a key, and 3, 0, 0, 0 is 3 without. The length 80
// 00 must give 32768, not a negative number.
INSTANTIATE_TEST_SUITE_P(
    Framing, ReceiveFraming,
    ::testing::Values(ReceiveCase{"keyed76FourByteLength", true, {76, 0, 0, 0, 2}, 76, 2},
                      ReceiveCase{"unkeyed76TwoByteLength", false, {76, 0, 2}, 76, 2},
                      ReceiveCase{"keyedMinus39FourByteBigEndian", true, {0xD9, 0, 0, 1, 0}, -39, 256},
                      ReceiveCase{"unkeyedMinus39FourByteLittleEndian", false, {0xD9, 3, 0, 0, 0}, -39, 3},
                      ReceiveCase{"keyedTwoByteLengthIsUnsigned", true, {18, 0x80, 0x00}, 18, 0x8000},
                      ReceiveCase{"emptyPayload", true, {5, 0, 0}, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiveFraming, FramesArriveInOrderAndATruncatedOneIsDropped) {
    // Three frames: command 1 with one byte, command 2 with none, and command 3 announcing five
    // bytes with only two present.
    Bytes stream = {1, 0, 1, 0xAA, 2, 0, 0, 3, 0, 5, 1, 2};
    MemoryCollector in(stream);
    in.collector.run();
    ASSERT_EQ(in.delivered.size(), 2u);
    EXPECT_EQ(in.delivered[0]->command, 1);
    EXPECT_EQ(in.delivered[1]->command, 2);
}
}  // namespace
