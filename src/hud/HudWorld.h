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
// one place; each value is read where its owner keeps it.
struct HudWorld {
    // The own player's level; 0 before the player exists.
    static int32_t playerLevel();
    // The game screen's event-notice switch.
    static bool eventNoticeOn();
    // The game screen's hide-skills countdown: the skill buttons are hidden
    // while it is above 0.
    static int32_t hideSkillsCountdown();
    // The game screen's elite-lock switch.
    static int8_t eliteLock();
    // The own player's three counters (A, B, C) the event score panel shows.
    static std::array<int32_t, 3> scoreCounters();
    // The game screen's score-panel switch.
    static bool scorePanelOn();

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
