#pragma once
#include <array>
#include <cstdint>

// Twenty key-code constants. The canvas works with its own game key indexes;
// the desktop build only remaps entries 12 to 15 once at start.
class Key {
public:
    static inline std::array<int32_t, 20> codes{0, 1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

    static void mapKeyPC() {
        for (int32_t entry = 12; entry <= 15; ++entry) codes[static_cast<size_t>(entry)] = entry + 3;
    }
};
