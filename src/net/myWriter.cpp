/*
 * Encodes integers and text big-endian into a growing buffer, in the layout myReader decodes. Each
 * write reserves room through checkLenght before it calls put, which does no bounds check.
 */
#include "net/myWriter.h"

#include <limits>

#include "platform/Utf8Text.h"

void myWriter::writeByte(int32_t value) {
    checkLenght(1);
    put(static_cast<uint8_t>(value));
}

void myWriter::writeShort(int32_t value) {
    checkLenght(2);
    put(static_cast<uint8_t>(value >> 8));
    put(static_cast<uint8_t>(value));
}

void myWriter::writeInt(int32_t value) {
    checkLenght(4);
    for (int shift = 24; shift >= 0; shift -= 8) put(static_cast<uint8_t>(value >> shift));
}

void myWriter::writeUTF(const std::string& text) {
    const std::string bytes = Utf8Text::sanitize(text);
    // Measured on the sanitized bytes, since those are what the count describes.
    if (bytes.size() > static_cast<size_t>(kMaxTextBytes)) throw TextTooLongError();
    const auto n = static_cast<int32_t>(bytes.size());
    writeShort(n);
    checkLenght(n);
    for (char c : bytes) put(static_cast<uint8_t>(c));
}

std::optional<std::vector<int8_t>> myWriter::getData() const {
    if (position == 0) return std::nullopt;
    // Leaves out the unused capacity beyond position.
    return std::vector<int8_t>(buffer.begin(), buffer.begin() + position);
}

void myWriter::checkLenght(int32_t n) {
    if (static_cast<int64_t>(position) + n <= capacity) return;
    // Summed in 64 bits so that it cannot wrap. At position 2047 with capacity 2048, writeShort
    // grows the buffer to 2048 + 2 + 1024 = 3074.
    const int64_t grown = static_cast<int64_t>(capacity) + n + kGrowthSlack;
    if (grown > std::numeric_limits<int32_t>::max()) throw std::length_error("writer full");
    capacity = static_cast<int32_t>(grown);
    buffer.resize(static_cast<size_t>(capacity));
}
