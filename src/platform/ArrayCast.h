#pragma once
#include <cstdint>
#include <vector>

// Records and packaged data are signed bytes in memory and plain bytes on
// disk; the bit patterns are the same both ways.
class ArrayCast {
public:
    static std::vector<int8_t> cast(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> cast(const std::vector<int8_t>& bytes);
};
