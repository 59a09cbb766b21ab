#pragma once
#include <cstdint>

class mGraphics;

// The new-player tutorial. So far the step the quest message box advances
// and what the HUD's tutorial layer walks: a step's layer and whether it
// stops the steps after it.
class MainHelp {
public:
    static constexpr int8_t kHudLayer = 0;
    static constexpr int8_t kWorldLayer = 1;

    int32_t step = 0;
    int32_t kind = 0;
    int8_t layer = kHudLayer;
    // A painted blocking step hides the steps after it.
    bool blocking = true;

    MainHelp() = default;
    MainHelp(int32_t step, int32_t kind) : step(step), kind(kind) {}
    virtual ~MainHelp() = default;

    // Shows the tutorial step of the current tutorial index. Seam: the
    // tutorial joins with the HUD.
    static void setNextHelp(bool /*flag*/) {}
    // Seam: the step's box, text and pointing hand come with the tutorial.
    virtual void paint(mGraphics& /*g*/) {}
};
