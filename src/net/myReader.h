#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by every read that runs out of bytes. Handlers and loaders catch it
// and keep their defaults for the fields they could not read.
class ReaderEofError : public std::runtime_error {
public:
    ReaderEofError() : std::runtime_error(" loi doc sbyte eof ") {}
};

// Big-endian read cursor over signed bytes: server messages, records and
// packaged data all share this layout.
class myReader {
public:
    std::vector<int8_t> buffer;
    bool hasBuffer = false;
    int32_t position = 0;

    // A reader without a buffer: every read gives 0 or the empty text.
    myReader() = default;
    explicit myReader(std::vector<int8_t> data) : buffer(std::move(data)), hasBuffer(true) {}

    int8_t readSByte();
    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    // A 16-bit byte count, then that many UTF-8 bytes.
    std::string readStringUTF();
    // Fills all of `array`; returns its length, or 0 without a buffer.
    int32_t read(std::vector<int8_t>& array);

    // Bytes left to read; optional trailing fields are read only when some are.
    int32_t available() const;

private:
    uint64_t readBigEndian(int bytes);
    [[noreturn]] void failAtEnd();
};
