#pragma once
#include <cstdint>

// Engine key numbers to the key codes the canvas receives.
class MyKeyMap {
public:
    // 0 for a key that is not in the table.
    static int32_t map(int32_t engineKey);
};
