/*
 * Bounds a count or a block length by the bytes left in the reader, and throws Refused when it
 * doesn't fit.
 */
#include "messages/MessageLimits.h"

int32_t MessageLimits::count(int32_t value, const myReader& r, int32_t bytesEach) {
    if (value <= 0) return 0;
    // Widened to 64 bits so a large count can't overflow the product and pass.
    if (static_cast<int64_t>(value) * bytesEach > r.available()) throw Refused();
    return value;
}

std::vector<int8_t> MessageLimits::readBlock(myReader& r, int32_t length) {
    if (length < 0 || length > r.available()) throw Refused();
    const auto begin = r.buffer.begin() + r.position;
    std::vector<int8_t> block(begin, begin + length);
    r.position += length;
    return block;
}
