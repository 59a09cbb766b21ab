#pragma once
#include <cstdint>

// The new-player tutorial. So far the step the quest message box advances.
class MainHelp {
public:
    int32_t step = 0;
    int32_t kind = 0;

    MainHelp() = default;
    MainHelp(int32_t step, int32_t kind) : step(step), kind(kind) {}

    // Shows the tutorial step of the current tutorial index. Seam: the
    // tutorial joins with the HUD.
    static void setNextHelp(bool /*flag*/) {}
};
