#pragma once
#include <cstdint>

class mGraphics;

// The upgrade glow around an icon. So far only its entry point: the glow's
// pictures come with the upgrade effects, and until then it draws nothing.
class Effect_UpLv_Item {
public:
    // The glow of an icon centred on (x, y) whose square is `size` wide,
    // moved up and left by `inset`; nothing for a level of 0 or less.
    static void paintUpgradeEffect(int32_t /*x*/, int32_t /*y*/, int32_t /*level*/, int32_t /*size*/,
                                   mGraphics& /*g*/, int32_t /*inset*/, bool /*withOutline*/) {}
};
