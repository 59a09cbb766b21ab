#pragma once
#include <cstdint>

// What a background reads and moves of the world around it: the camera, the
// current map, the world screen's weather object, the own player, the screen
// shake and the axe voyage's speed.
//
// Seam: the axe voyage has no owner yet, so its speed reads the stand-in
// value below; the accessor is the one line to point at it when it lands.
struct MapBackGroundStandIn {
    // Pixels the axe voyage moves per paint.
    int32_t voyageSpeed = 0;
};

class MapBackGroundWorld {
public:
    static inline MapBackGroundStandIn standIn;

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
    static int32_t voyageSpeed();
};
