#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MainImage;
class MainObject;
class mGraphics;

// A fighter as the match and watch overlays show it.
struct HudFighter {
    int32_t hp = 0;
    int32_t maxHp = 0;
    // Hit points still shown behind the bar after a hit.
    int32_t hpTrail = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    int32_t level = 0;
    int32_t masteryLevel = 0;
    int8_t pkMode = -1;
    // 0 none, 1 the left column, 2 the right column of watch mode.
    int8_t watchSide = 0;
    int32_t watchRow = 0;
    std::shared_ptr<MainObject> object;
};

// What the HUD reads of the world, the current map and the own player, in
// one place. Values whose owners do not carry them yet are kept here as
// plain fields (marked "Seam"); they go when their owner lands.
struct HudWorld {
    // Seam: the own player's level (message -10 sets it).
    static inline int32_t playerLevel = 0;
    // Seam: the game screen's event-notice switch.
    static inline bool eventNoticeOn = true;
    // Seam: the game screen's hide-skills countdown (60 after a map change
    // without data; the world frame counts it down) and its elite-lock
    // switch (1 on every map load, cleared by the server).
    static inline int32_t hideSkillsCountdown = 0;
    static inline int8_t eliteLock = 1;
    // Seam: the three counters of the own player on the event score panel.
    static inline std::array<int32_t, 3> scoreCounters{};

    static int32_t topOffset();
    static bool playerExists();
    static bool mapLoaded();
    static int32_t mapId();
    // The current map's type (10 arena) and zone.
    static int8_t mapType();
    static int8_t zone();
    static bool menuShowing();

    // What the match and watch overlays show of a world object.
    static HudFighter fighterOf(const std::shared_ptr<MainObject>& object);
    // The world objects standing in a watch column.
    static std::vector<HudFighter> watchFighters();
    // The fighter's head portrait (facing 2 mirrored).
    static void paintHead(mGraphics& g, const HudFighter& fighter, int32_t x, int32_t y, int32_t facing);
    // A crew icon of the picture cache (category 7000); null for id -1.
    static std::shared_ptr<MainImage> crewIcon(int16_t iconId);
};
