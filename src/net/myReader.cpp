/*
 * Decodes big-endian integers and counted text from a byte buffer, advancing position as it goes.
 * The wider integer reads are built on readSByte, so its rules for a missing buffer and for
 * running out apply to them too.
 */
#include "net/myReader.h"

#include "platform/Utf8Text.h"

int8_t myReader::readSByte() {
    if (!hasBuffer) return 0;
    if (position < static_cast<int32_t>(buffer.size())) return buffer[position++];
    failAtEnd();
}

int16_t myReader::readShort() { return static_cast<int16_t>(readBigEndian(2)); }

int32_t myReader::readInt() { return static_cast<int32_t>(readBigEndian(4)); }

int64_t myReader::readLong() { return static_cast<int64_t>(readBigEndian(8)); }

std::string myReader::readStringUTF() {
    const int16_t count = readShort();
    if (count == 0) return {};
    // A negative count or one longer than what is left cannot be honoured;
    // checking first keeps a bad count from allocating anything.
    if (count < 0 || count > available()) failAtEnd();
    const auto begin = buffer.begin() + position;
    std::string bytes(begin, begin + count);
    position += count;
    return Utf8Text::sanitize(bytes);
}

int32_t myReader::read(std::vector<int8_t>& array) {
    if (!hasBuffer) return 0;
    // A short buffer throws part-way, with the leading elements already overwritten.
    for (int8_t& b : array) b = readSByte();
    return static_cast<int32_t>(array.size());
}

int32_t myReader::available() const {
    if (!hasBuffer) return 0;
    return static_cast<int32_t>(buffer.size()) - position;
}

uint64_t myReader::readBigEndian(int bytes) {
    uint64_t value = 0;
    // The cast stops a negative byte from sign-extending over the bits already gathered: 01 FF
    // gives 511, not -1.
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<uint8_t>(readSByte());
    return value;
}

void myReader::failAtEnd() {
    // Moving to the end makes later byte reads fail too, instead of resuming inside a field.
    position = static_cast<int32_t>(buffer.size());
    throw ReaderEofError();
}
