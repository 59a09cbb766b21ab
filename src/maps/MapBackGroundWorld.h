#pragma once
#include <cstdint>

// What a background reads and moves of the world around it: the camera, the
// current map, the world screen's weather object, the own player, the screen
// shake and the axe voyage's speed.

class MapBackGroundWorld {
public:
    static int32_t cameraX();
    static int32_t cameraY();
    // The canvas's current map; 0 without one.
    static int32_t mapId();
    static int32_t mapPixelWidth();
    static int32_t mapPixelHeight();
    static int32_t tileset();
    static bool hasWeather();
    static int32_t weatherKind();
    // The own player's x; false without a player.
    static bool playerX(int32_t& x);
    static int32_t shakeX();
    static int32_t shakeY();
    static void shakeScreen(int32_t frames);
    // Pixels the axe voyage moves per paint; 0 on any other map.
    static int32_t voyageSpeed();
};
