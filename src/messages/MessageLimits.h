#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "net/myReader.h"

// The checks every handler makes before it trusts a count or a length that
// the server sent: a negative value, or one that cannot fit in the bytes
// left, refuses the message before anything is allocated for it.
class MessageLimits {
public:
    class Refused : public std::runtime_error {
    public:
        Refused() : std::runtime_error("message refused") {}
    };

    // `value` entries of at least `bytesEach` bytes each must fit in what is
    // left of `r`; gives `value`.
    static int32_t count(int32_t value, const myReader& r, int32_t bytesEach);
    static int32_t readByteCount(myReader& r, int32_t bytesEach) { return count(r.readSByte(), r, bytesEach); }
    static int32_t readShortCount(myReader& r, int32_t bytesEach) { return count(r.readShort(), r, bytesEach); }
    // The next `length` bytes; refused when negative or more than are left.
    static std::vector<int8_t> readBlock(myReader& r, int32_t length);
    // Every byte from the read position to the end.
    static std::vector<int8_t> readRest(myReader& r) { return readBlock(r, r.available()); }
};
