#pragma once
#include <cstdint>

class InfoMemList;
class mGraphics;

// The invitation inbox. So far the summary box the HUD shows at the top of
// the world screen for the latest invitation.
class MainEvent {
public:
    static constexpr int32_t kShortWidth = 120;
    static constexpr int32_t kShortHeight = 40;

    // The 120 x 40 box centred on x, its top at y: the sender and the text.
    static void paintShort(mGraphics& g, int32_t x, int32_t y, const InfoMemList& notice);
};
