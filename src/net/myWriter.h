#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by writeUTF for a text whose UTF-8 form does not fit the 16-bit
// count that a reader can take back (32767 bytes); nothing is written then.
class TextTooLongError : public std::length_error {
public:
    TextTooLongError() : std::length_error("text longer than 32767 UTF-8 bytes") {}
};

// Growable big-endian byte buffer for requests and records.
class myWriter {
public:
    static constexpr int32_t kStartCapacity = 2048;
    static constexpr int32_t kGrowthSlack = 1024;
    static constexpr int32_t kMaxTextBytes = 32767;

    std::vector<int8_t> buffer = std::vector<int8_t>(kStartCapacity);
    int32_t position = 0;
    int32_t capacity = kStartCapacity;

    // The low 8 bits of `value`.
    void writeByte(int32_t value);
    // The low 16 bits of `value`, high byte first.
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    void writeUTF(const std::string& text);
    // The bytes written so far; none when nothing was written.
    std::optional<std::vector<int8_t>> getData() const;
    // Makes room for `n` more bytes.
    void checkLenght(int32_t n);

private:
    void put(uint8_t b) { buffer[position++] = static_cast<int8_t>(b); }
};
