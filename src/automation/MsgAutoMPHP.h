#pragma once
#include <cstdint>

// Settings of the automatic potion dialog. Only the settings exist so far;
// the dialog joins them with the UI framework.
class MsgAutoMPHP {
public:
    // Drink below these percentages (0 to 90 in steps of 10).
    static inline int32_t autoHpPercent = 30;
    static inline int32_t autoMpPercent = 30;
    // 0 smaller potions first, 1 bigger potions first.
    static inline int32_t autoPotionPriority = 0;
    static inline bool autoPotionOn = true;
};
