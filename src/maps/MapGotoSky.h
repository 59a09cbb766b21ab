#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/Point.h"

class mGraphics;
class mImage;

// A point of the sky voyage's scene: besides position, velocity and frame,
// a tick, a kind and a layer (the transform for walls, tiles and puffs).
struct SkyPoint : Point {
    int32_t tick = 0;
    int32_t kind = 0;
    int32_t layer = 0;
};

// The sky voyage (map type 8), an offline scripted map larger than the
// screen: the party's ship rises along a path of waypoints inside a bright
// column to a waiting place, where the server's prompts are answered; a pass
// takes it on to the summit, a failure flings it off to fall.
class MapGotoSky {
public:
    struct Column {
        int32_t x, bottom, width, height;
    };
    struct Waypoint {
        int32_t x, y;
    };
    static constexpr std::array<Waypoint, 5> risePath{{{180, 90}, {220, 120}, {200, 190}, {244, 270}, {184, 320}}};
    static constexpr std::array<Waypoint, 2> summitPath{{{244, 420}, {184, 600}}};
    static constexpr std::array<int32_t, 7> footFrames{0, 2, 2, 2, 2, 2, 4};
    static constexpr std::array<int32_t, 7> platformFrames{0, 1, 1, 1, 1, 1, 2};
    // The camera stops following at this target y once past the summit.
    static constexpr int32_t kSummitCameraY = 85;
    // Only the thresholds of the tick matter; it stops counting past them.
    static constexpr int32_t kSkyTicksCap = 1 << 20;
    // The decorations leave by themselves; this only bounds them.
    static constexpr size_t kMaxPoints = 256;

    static inline int32_t sceneWidth = 0;
    static inline int32_t sceneHeight = 0;
    static inline Column skyColumn{};
    static inline int32_t waypointIndex = 0;
    static inline std::vector<Waypoint> waypoints;
    // The first waypoint was reached; cleared when a map starts loading.
    static inline bool flightStarted = false;
    static inline bool cameraFrozen = false;
    static inline int32_t skyTicks = 0;
    static inline int32_t cloudRate = 0;
    static inline std::vector<SkyPoint> sideWalls, platforms, sparks, puffs, baseTiles, bottomSea, clouds,
        summitItems;
    // Strips: walls, platforms, sparks, column foot, puffs, the two seas.
    static inline std::shared_ptr<mImage> wallStrip, platformStrip, sparkStrip, footStrip, puffStrip, sea1Strip,
        sea2Strip;
    static inline std::array<std::shared_ptr<mImage>, 3> cloudImages{}, summitImages{};

    static void setPos();
    // The server's verdicts and the loading screen: 2 failure, 3 pass.
    static void setTypeMovevorMask(int32_t type);
    // The player heads for the waypoint being approached.
    static void SetPosNextMove();
    static void update();
    static void paintEff(mGraphics& g);
    static void paintAudition(mGraphics& g);
    static void updateKeyAudition();
    static void LoadImage();
    static void updateEff();
    static void updateActionPlayer();

private:
    static void buildWaypoints(const Waypoint* first, const Waypoint* last);
    static void fillScene();
    static SkyPoint puff(bool spawned);
    static void spawn();
    static void followWaypoints(bool rising);
    static void paintBack(mGraphics& g);
    static void paintColumn(mGraphics& g);
};
