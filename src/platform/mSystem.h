#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Wall clock, the two-dimensional array maker, and print calls that
// deliberately write nothing: the client's only console output is its start
// banner.
class mSystem {
public:
    // Milliseconds since 1970-01-01 00:00:00 UTC by the wall clock, or by
    // the replacement clock while one is set (tests on a fixed clock).
    static int64_t currentTimeMillis();
    static inline int64_t (*replacementClock)() = nullptr;
    static std::vector<std::vector<int32_t>> new_M_Int(int32_t a, int32_t b);

    static void println(std::string_view) {}
    static void outz(std::string_view) {}
    static void outloi(std::string_view) {}
};
