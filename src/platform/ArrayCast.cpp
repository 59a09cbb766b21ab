/*
 * Converts byte by byte through the vector range constructor, so 200 unsigned becomes -56 signed
 * and back.
 */
#include "platform/ArrayCast.h"

std::vector<int8_t> ArrayCast::cast(const std::vector<uint8_t>& bytes) {
    return std::vector<int8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> ArrayCast::cast(const std::vector<int8_t>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
