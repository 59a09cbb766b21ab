#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "net/myReader.h"

// The checks every handler makes before it trusts a count or a length that
// the server sent. A count of 0 or less means no entries: nothing is read or
// allocated for it and the handler goes on with the rest of its message. A
// count, or a block length, that cannot fit in the bytes left, and a
// negative block length, refuse the message before anything is allocated.
class MessageLimits {
public:
    class Refused : public std::runtime_error {
    public:
        Refused() : std::runtime_error("message refused") {}
    };

    // `value` entries of at least `bytesEach` bytes each must fit in what is
    // left of `r`; gives `value`, or 0 for a value of 0 or less.
    static int32_t count(int32_t value, const myReader& r, int32_t bytesEach);
    static int32_t readByteCount(myReader& r, int32_t bytesEach) { return count(r.readSByte(), r, bytesEach); }
    static int32_t readShortCount(myReader& r, int32_t bytesEach) { return count(r.readShort(), r, bytesEach); }
    // The next `length` bytes; refused when negative or more than are left.
    static std::vector<int8_t> readBlock(myReader& r, int32_t length);
    // Every byte from the read position to the end.
    static std::vector<int8_t> readRest(myReader& r) { return readBlock(r, r.available()); }
};
