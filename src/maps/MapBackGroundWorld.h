#pragma once
#include <cstdint>

// What a background reads and moves of the world around it: the camera, the
// current map, the world screen's weather object, the own player, the screen
// shake and the axe voyage's speed.
//
// Seam: the camera, the map's tileset, the weather object, the shake and the
// voyage have no owner yet, so these read the stand-in values below; each
// accessor is the one line to point at the real owner when it lands.
//
// The stand-in values.
struct MapBackGroundStandIn {
    int32_t cameraX = 0;
    int32_t cameraY = 0;
    int32_t tileset = 0;
    // The weather object's kind; -1 when there is none.
    int32_t weatherKind = -1;
    int32_t shakeX = 0;
    int32_t shakeY = 0;
    // Frames the world screen shakes; set by the type-17 boat.
    int32_t shakeCounter = 0;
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
