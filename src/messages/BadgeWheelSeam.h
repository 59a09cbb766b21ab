#pragma once
#include <cstdint>
#include <memory>

class MainItem;
class Potion;

// Seam: what the badge wheel's message (-95 action 3) hands to the badge
// wheel screen, kept here until that screen lands and takes these fields
// over. The wheel also owns the HUD's notice switch around a spin, so the
// message leaves that switch alone until then.
struct BadgeWheelSeam {
    // The badge potion spent per spin; none while no wheel was opened.
    static inline std::shared_ptr<Potion> badgeItem;
    // The badge of the last spin that won one, and whether it waits to show.
    static inline std::shared_ptr<MainItem> prizeBadge;
    static inline bool hasPrize = false;
    // 1 while a spin runs, and its tick.
    static inline int32_t state = 0;
    static inline int32_t tick = 0;
};
