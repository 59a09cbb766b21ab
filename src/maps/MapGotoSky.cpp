/*
 * Runs the sky voyage: setPos builds the scene and puts the ship at its foot, update advances it
 * by a tick and paintEff draws it. The player's voyageState steers it: 0 follows the rise path, 1
 * drifts and takes answers, 2 throws the ship off and 3 follows the summit path. The decorations
 * live in static lists that fillScene seeds at random; updateEff moves, recycles or erases them
 * and spawn adds new ones. setPos has to run first, since the column, the waypoints and the
 * starting ticks depend on the scene size and the strips it sets.
 */
#include "maps/MapGotoSky.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "maps/LoadMapScreen.h"
#include "maps/MapBackGround.h"
#include "maps/MapOff_Vormask.h"
#include "maps/OfflinePrompt.h"
#include "maps/OfflineStrip.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/PaintPieces.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using S = MapGotoSky;
namespace strip = offlinestrip;

constexpr int32_t kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kTile = 24;
constexpr int32_t kSparkWidth = 36;
constexpr int32_t kSparkHeight = 32;
// Negative is up. At 8 pixels a tick a wall tile climbs its own height of 24 in three ticks.
constexpr int32_t kRiseSpeed = -8;
constexpr int32_t kStartSpeed = 2;
constexpr int32_t kFlightSpeed = 4;
constexpr int32_t kWaypointReach = 10;
constexpr int32_t kDriftReach = 5;
constexpr int32_t kSeaFrames = 7;
constexpr int32_t kAirFill = 0x42A2F7;
constexpr int32_t kSummitFill = 0xD9F7FF;
constexpr int32_t kColumnFill = 0x54C6FD;

int32_t screenW() { return GameCanvas::canvasWidth; }
int32_t screenH() { return GameCanvas::canvasHeight; }
// The y of the column's upper edge; with the values from setPos it is 580 - 504 = 76. Rising
// pieces are recycled or erased above it.
int32_t top() { return S::skyColumn.bottom - S::skyColumn.height; }
Player* own() { return GameScreen::player.get(); }

// A full list drops the new point silently, so callers can't count on it being stored.
void add(std::vector<SkyPoint>& list, const SkyPoint& p) {
    if (list.size() < S::kMaxPoints) list.push_back(p);
}

SkyPoint at(int32_t x, int32_t y) {
    SkyPoint p;
    p.x = x;
    p.y = y;
    return p;
}

// Ticks of a looping strip stay within its loop, so that they never grow.
void tickLoop(SkyPoint& p, const std::shared_ptr<mImage>& picture, int32_t frameHeight) {
    // A frame lasts two ticks, so a strip of n frames loops after 2 * n. Without the test a frame
    // count of zero would divide by zero.
    p.tick += 1;
    const int32_t n = strip::frames(picture, frameHeight);
    if (n > 0) p.tick %= 2 * n;
}

int32_t randomTransform() { return CRes::random(5) != 0 ? 2 : 0; }

// The reach is a square around the point and its border doesn't count: with a reach of 10 a
// distance of 9 on both axes passes, a distance of 10 on either one fails.
bool near(const Player& player, int32_t x, int32_t y, int32_t reach) {
    return std::abs(player.x - x) < reach && std::abs(player.y - y) < reach;
}

// Stacks wall tiles from the column's bottom upwards, a left and a right one per row. A height of
// 504 gives rows 0 to 21, 44 points in all, well under the cap.
void fillWalls(int32_t nW) {
    const auto& c = S::skyColumn;
    for (int32_t i = 0; i <= c.height / kTile; ++i) {
        const int32_t y = c.bottom - kTile * i - kTile;
        for (const auto& [x, transform] : {std::pair{c.x + 1, 2}, std::pair{c.x + c.width - 1, 0}}) {
            SkyPoint p = at(x, y);
            p.layer = transform;
            // A random start in the two-tick-per-frame loop keeps the tiles from flickering in
            // step; max keeps the bound positive when the strip has no frames.
            p.tick = CRes::random(std::max(1, 2 * nW));
            p.vy = kRiseSpeed;
            add(S::sideWalls, p);
        }
    }
}

void fillPlatformsAndSparks() {
    const auto& c = S::skyColumn;
    for (int32_t i = 0; i < screenH() / 60; ++i) {
        // The first platform sits exactly at the foot. The others are spaced 80 apart with up to
        // 40 of jitter, so that they don't overlap as they rise at one shared speed.
        SkyPoint p = at(c.x + 12, c.bottom - 15 - (i == 0 ? 0 : CRes::random(40) + 80 * i));
        p.vy = kRiseSpeed;
        add(S::platforms, p);
    }
    for (int32_t i = 0; i < screenH() / 60; ++i) {
        SkyPoint p = at(c.x - 24 + CRes::random(c.width + 48), c.bottom - 15 - CRes::random(std::max(1, c.height)));
        p.vy = -(7 + CRes::random(5));
        add(S::sparks, p);
    }
}

void fillTiles(int32_t nS) {
    const auto& c = S::skyColumn;
    // Dividing and multiplying again snaps to the 24-pixel grid: a bottom of 580 becomes 576, and
    // the column's x of 140 becomes 120 below.
    const int32_t y0 = c.bottom / kTile * kTile;
    for (int32_t i = 0; i <= c.width / kTile + 4; ++i) {
        const int32_t x = kTile * i + c.x / kTile * kTile - 48;
        std::vector<int32_t> rows{y0, y0 + kTile};
        // Two full rows run under the column; the extra row below and the partial one above give
        // the patch of sea a ragged outline.
        if (i >= 1 && i <= 10) rows.push_back(y0 + 2 * kTile);
        if (i == 1 || i == 2 || (i >= 7 && i <= 10)) rows.push_back(y0 - kTile);
        for (int32_t y : rows) {
            SkyPoint p = at(x, y);
            // The bound reaches past the last frame on purpose of the idle state: a tick of 2 * nS
            // or more starts the tile hidden, waiting for updateEff to restart it.
            p.tick = CRes::random(2 * nS + 2);
            p.layer = randomTransform();
            add(S::baseTiles, p);
        }
    }
    for (int32_t i = 0; i <= S::sceneWidth / kTile; ++i) {
        for (int32_t j = 0; j <= 160 / kTile; ++j) {
            // Covers the lowest 160 pixels of the scene. For 480 by 700 that is 21 columns of 7
            // tiles, 147 points; a much wider scene would run into kMaxPoints and lose its right
            // side.
            SkyPoint p = at(kTile * i, S::sceneHeight - 160 + kTile * j);
            p.tick = CRes::random(14);
            p.kind = CRes::random(6);
            p.layer = CRes::random(5);
            add(S::bottomSea, p);
        }
    }
}

void fillSummit() {
    struct Row {
        int32_t count, step, y, kind;
    };
    // Count times step spans the scene's width of 480, for example 11 * 45 = 495. The kind picks
    // the summit image and also whether paintEff draws it behind or in front of the ship.
    for (const Row& row : {Row{11, 45, 100, 0}, Row{6, 86, 89, 1}, Row{7, 70, 80, 2}}) {
        for (int32_t i = 0; i < row.count; ++i) {
            SkyPoint p = at(row.step * i, row.y);
            p.kind = row.kind;
            add(S::summitItems, p);
        }
    }
}

// The puffs' frame: up over three ticks, held, down again, then none.
int32_t puffFrame(int32_t tick) {
    if (tick >= 1 && tick <= 3) return tick;
    if (tick >= 4 && tick <= 6) return 3;
    // Counts back down: tick 7 gives frame 2, tick 8 gives 1 and tick 9 gives 0.
    if (tick >= 7 && tick <= 9) return 9 - tick;
    return 0;
}
}  // namespace

void MapGotoSky::LoadImage() {
    auto load = [](const std::string& name) { return mImage::createImage("/bg/" + name + ".png"); };
    wallStrip = load("eff_sky0");
    platformStrip = load("eff_sky1");
    sparkStrip = load("eff_sky2");
    footStrip = load("eff_sky3");
    puffStrip = load("eff_sky4");
    sea1Strip = load("sea1");
    sea2Strip = load("sea2");
    for (size_t k = 0; k < cloudImages.size(); ++k) {
        cloudImages[k] = load("cloud" + std::to_string(k));
        summitImages[k] = load("goto" + std::to_string(k));
    }
}

void MapGotoSky::buildWaypoints(const Waypoint* first, const Waypoint* last) {
    waypoints.clear();
    for (const Waypoint* w = first; w != last; ++w) waypoints.push_back({w->x, sceneHeight - 30 - w->y});
}

// Makes a puff below the column's foot. At 7 pixels a tick it rises from bottom + 40 and is erased
// on its tenth update, just after puffFrame has run through ticks 1 to 9.
SkyPoint MapGotoSky::puff(bool spawned) {
    const auto& c = skyColumn;
    SkyPoint p = at(c.x - 24 + CRes::random(c.width + 48), c.bottom + 40);
    p.vy = -7;
    // Splits the foot into thirds. For a width of 170, u is 68: offsets under 68 use kind 1 and
    // drift right, those over 136 use kind 1 with transform 2 and drift either way, and the middle
    // keeps kind 0 and drifts left.
    const int32_t u = (c.width + 36) / 3;
    const int32_t rel = p.x - c.x;
    if (rel < u) {
        p.kind = 1;
        p.vx = spawned ? 1 : 2;
    } else if (rel > 2 * u) {
        p.kind = 1;
        p.layer = 2;
        p.vx = CRes::random(2) == 0 ? 1 : -1;
    } else {
        p.vx = spawned ? -1 : -2;
    }
    return p;
}

// Needs skyColumn, the scene size and the loaded strips, because positions and random start ticks
// are derived from them. Clearing first keeps a second voyage from adding to the old lists.
void MapGotoSky::fillScene() {
    for (auto* list : {&sideWalls, &platforms, &sparks, &puffs, &baseTiles, &bottomSea, &clouds, &summitItems}) {
        list->clear();
    }
    fillWalls(strip::frames(wallStrip, kTile));
    fillPlatformsAndSparks();
    for (int32_t i = 0; i < 12; ++i) add(puffs, puff(false));
    fillTiles(strip::frames(sea1Strip, kTile));
    fillSummit();
    buildWaypoints(risePath.data(), risePath.data() + risePath.size());
}

void MapGotoSky::setPos() {
    sceneHeight = 700;
    sceneWidth = 480;
    skyColumn = {140, sceneHeight - 120, 170, 504};
    MapOff_Vormask::promptY = OfflinePrompt::rowY();
    LoadImage();
    fillScene();
    LoadMapScreen::gI().pendingItemData.reset();
    waypointIndex = 0;
    Camera& camera = GameScreen::cameraMain;
    camera.x = camera.y = 0;
    if (Player* player = own()) {
        // The ship starts slowly; followWaypoints raises the speed once the first waypoint is
        // reached.
        player->speed = player->speedSea = kStartSpeed;
        player->x = player->toX = 50;
        player->y = player->toY = sceneHeight - 30;
        player->dir = MainObject::kRight;
        player->face = MainObject::kFaceRight;
        player->boardOwnShip();
        // Replaces the target set just above with the first waypoint, so it has to follow both
        // fillScene and the reset of waypointIndex.
        SetPosNextMove();
        camera.setAll(sceneWidth - screenW(), sceneHeight - screenH(), player->x - screenW() / 2,
                      player->y - screenH() / 2);
    }
    flightStarted = cameraFrozen = false;
    skyTicks = cloudRate = 0;
    MapOff_Vormask::promptLimit = 0;
    MapOff_Vormask::promptStart = 0;
}

void MapGotoSky::setTypeMovevorMask(int32_t type) {
    Player* player = own();
    if (!player) return;
    player->voyageState = type;
    if (type == 2) {
        // Left and up: the failed ship is first thrown into the air. Nothing in updateActionPlayer
        // steers it in this state.
        player->vx = -8;
        player->vy = -12;
        cameraFrozen = true;
    }
    if (type == 3) {
        // The index must go back to 0 before the shorter summit path is used, as after the rise it
        // stands at 5, past the end of both paths.
        waypointIndex = 0;
        buildWaypoints(summitPath.data(), summitPath.data() + summitPath.size());
        SetPosNextMove();
    }
}

// An index outside the list leaves the old target in place, which is how the ship keeps its last
// goal when a path is finished.
void MapGotoSky::SetPosNextMove() {
    Player* player = own();
    if (!player || waypointIndex < 0 || waypointIndex >= int32_t(waypoints.size())) return;
    player->toX = waypoints[size_t(waypointIndex)].x;
    player->toY = waypoints[size_t(waypointIndex)].y;
    player->isMoveToPoint = true;
}

void MapGotoSky::update() {
    skyTicks = std::min(skyTicks + 1, kSkyTicksCap);
    // These tests for equality work because skyTicks grows by one per update. spawn draws from 30
    // - cloudRate, so clouds go from about one in 30 ticks to one in 10; the rate must stay below
    // 30.
    if (skyTicks == 2000) cloudRate = 10;
    if (skyTicks == 2500) cloudRate = 15;
    if (skyTicks == 3500) cloudRate = 20;
    updateEff();
    updateActionPlayer();
    Player* player = own();
    // voyageState is read after updateActionPlayer, so answers are accepted in the same tick in
    // which the ship arrives at the waiting place.
    if (player && player->voyageState == 1) updateKeyAudition();
    if (player) player->updateMapGotoSky();
    GameScreen::cameraMain.UpdateCameraGameScreen();
    OfflinePrompt::countDownPad();
}

void MapGotoSky::updateKeyAudition() { OfflinePrompt::answerKey(OfflinePrompt::kVoyageAnswer); }

void MapGotoSky::updateEff() {
    const auto& c = skyColumn;
    for (auto& p : sideWalls) {
        p.y += p.vy;
        tickLoop(p, wallStrip, kTile);
        if (p.y < top()) p.y = c.bottom - kTile;
    }
    for (auto& p : platforms) {
        p.y += p.vy;
        p.tick += 1;
        // Platforms with flag 0 wrap to the foot before the erase below, so just the ones from
        // spawn, with flag 1, are removed at the top.
        if (p.y < top() && p.flag == 0) p.y = c.bottom - 15;
    }
    std::erase_if(platforms, [](const SkyPoint& p) { return p.y < top(); });
    // Two passes double both the climb and the animation: a spark with a vy of -7 rises 14 pixels
    // per update.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& p : sparks) {
            p.y += p.vy;
            tickLoop(p, sparkStrip, kSparkHeight);
        }
    }
    std::erase_if(sparks, [](const SkyPoint& p) { return p.y < top(); });
    for (auto& p : puffs) {
        p.y += p.vy;
        p.x += p.vx;
        p.tick += 1;
        p.frame = puffFrame(p.tick);
    }
    std::erase_if(puffs, [&](const SkyPoint& p) { return p.y < c.bottom - kTile; });
    const int32_t nS = strip::frames(sea1Strip, kTile);
    for (auto& p : baseTiles) {
        p.tick += 1;
        // A tile plays its strip once, then stays hidden until a random draw restarts it, so the
        // sea glitters unevenly.
        if (p.tick / 2 < nS || CRes::random(4) != 0) continue;
        p.tick = 0;
        p.layer = randomTransform();
    }
    for (auto& p : bottomSea) {
        p.tick += 1;
        if (p.tick / 2 < nS || CRes::random(10) != 0) continue;
        p.tick = 0;
        p.kind = CRes::random(6);
        p.layer = CRes::random(5);
    }
    const Camera& camera = GameScreen::cameraMain;
    for (auto& p : clouds) p.update();
    std::erase_if(clouds, [&](const SkyPoint& p) { return p.x < camera.x - 50 || p.y > camera.y + screenH() + 15; });
    // New points come last, so they are first painted where they were created.
    spawn();
}

void MapGotoSky::spawn() {
    const auto& c = skyColumn;
    if (CRes::random(20) == 0) {
        SkyPoint p = at(c.x + 18, c.bottom - 15);
        p.flag = 1;
        p.vy = -(6 + CRes::random(4));
        add(platforms, p);
    }
    // A spark starts within 18 pixels of neither wall, and max keeps the bound positive for a
    // narrow column.
    if (CRes::random(5) == 0) {
        SkyPoint p = at(c.x + 18 + CRes::random(std::max(1, c.width - 36)), c.bottom - CRes::random(10) - 15);
        p.vy = -(7 + CRes::random(5));
        add(sparks, p);
    }
    if (CRes::random(3) == 0) {
        for (int32_t n = 2 + CRes::random(2); n > 0; --n) add(puffs, puff(true));
    }
    if (skyTicks > 1000 && CRes::random(30 - cloudRate) == 0) {
        const Camera& camera = GameScreen::cameraMain;
        SkyPoint p = at(camera.x + CRes::random(std::max(1, screenW())) + 10, camera.y - 10);
        p.vx = CRes::random(2) == 0 ? 0 : -1;
        p.vy = 2;
        p.kind = CRes::random(3);
        p.layer = CRes::random(4);
        add(clouds, p);
    }
}

void MapGotoSky::followWaypoints(bool rising) {
    Player* player = own();
    if (!player || waypointIndex >= int32_t(waypoints.size())) return;
    const Waypoint& w = waypoints[size_t(waypointIndex)];
    // Until the ship is close enough nothing changes, so the target set by SetPosNextMove stays
    // valid over many ticks.
    if (!near(*player, w.x, w.y, kWaypointReach)) return;
    waypointIndex += 1;
    if (waypointIndex < int32_t(waypoints.size())) {
        SetPosNextMove();
        if (rising && waypointIndex == 1) {
            flightStarted = true;
            player->speed = player->speedSea = kFlightSpeed;
        }
    } else if (rising) {
        // The end of the rise path stops the ship and opens the waiting state. The summit path has
        // no such step: its index just stays at the end.
        player->vx = player->vy = 0;
        player->voyageState = 1;
    }
}

void MapGotoSky::updateActionPlayer() {
    Player* player = own();
    if (!player) return;
    switch (player->voyageState) {
        case 0: return followWaypoints(true);
        case 1:
            if (near(*player, player->toX, player->toY, kDriftReach) && CRes::random(25) == 0) {
                // Only x is redrawn, so the ship wanders sideways at the height of the last
                // waypoint. For a column at 140 with a width of 170 the targets start at 160 and
                // span 94 pixels.
                player->toX = skyColumn.x + 20 + CRes::random(std::max(1, skyColumn.width - 76));
            }
            return;
        case 3: {
            followWaypoints(false);
            Camera& camera = GameScreen::cameraMain;
            // With a scene height of 700 the limit is 85, equal to kSummitCameraY, so the camera
            // is pinned without a jump. Changing one of the two numbers calls for changing the
            // other.
            if (camera.targetY <= sceneHeight - 615) {
                camera.targetY = kSummitCameraY;
                cameraFrozen = true;
            }
            return;
        }
        default: return;
    }
}

void MapGotoSky::paintBack(mGraphics& g) {
    g.setColor(kAirFill);
    g.fillRect(0, sceneHeight - 200, sceneWidth, 200);
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->paint(g);
    for (const auto& p : bottomSea) {
        const int32_t b = p.tick / 2;
        if (b >= kSeaFrames) continue;
        const int32_t transform = p.layer != 0 ? 0 : 2;
        // Kind 0 uses the first sea strip and the other kinds the second, which starts three
        // frames ahead and wraps through cycle.
        if (p.kind != 0) {
            strip::draw(g, sea2Strip, kTile, kTile, strip::cycle(sea2Strip, kTile, b + 3), transform, p.x, p.y, kTopLeft);
        } else {
            strip::draw(g, sea1Strip, kTile, kTile, b, transform, p.x, p.y, kTopLeft);
        }
    }
    const int32_t nS = strip::frames(sea1Strip, kTile);
    for (const auto& p : baseTiles) {
        if (p.tick / 2 < nS) strip::draw(g, sea1Strip, kTile, kTile, p.tick / 2, p.layer, p.x, p.y, kTopLeft);
    }
    for (const auto& p : clouds) {
        // Clouds with layer 0 are left out here, because paintEff draws them over the ship.
        if (p.layer != 0) pieces::image(g, cloudImages[size_t(p.kind % 3)], p.x, p.y, kCentre);
    }
}

void MapGotoSky::paintColumn(mGraphics& g) {
    const auto& c = skyColumn;
    g.setColor(kColumnFill);
    // The fill stops 24 pixels above the bottom, exactly where the row of foot tiles begins.
    g.fillRect(c.x + 3, top(), c.width - 6, c.height - 24);
    const int32_t blink = (GameCanvas::canvasFrameCounter / 2) % 2;
    for (int32_t i = 0; i < int32_t(footFrames.size()); ++i) {
        // The foot strip holds pairs of frames at 0, 2 and 4; blink adds 0 or 1 and changes every
        // two canvas frames.
        strip::draw(g, footStrip, kTile, kTile, footFrames[size_t(i)] + blink, 0, c.x + kTile * i + 1, c.bottom - kTile,
                    kTopLeft);
    }
    for (const auto& p : sideWalls) {
        strip::draw(g, wallStrip, kTile, kTile, strip::cycle(wallStrip, kTile, p.tick / 2), p.layer, p.x, p.y, kCentre);
    }
    for (const auto& p : platforms) {
        for (int32_t i = 0; i < int32_t(platformFrames.size()); ++i) {
            strip::draw(g, platformStrip, kTile, kTile, platformFrames[size_t(i)], 0, p.x + kTile * i, p.y, kCentre);
        }
    }
    for (const auto& p : sparks) {
        strip::draw(g, sparkStrip, kSparkWidth, kSparkHeight, strip::cycle(sparkStrip, kSparkHeight, p.tick / 2), 0,
                    p.x, p.y, kCentre);
    }
    for (const auto& p : puffs) {
        // Each kind owns four frames in a row, so frame 2 of kind 1 is strip frame 6.
        strip::draw(g, puffStrip, kTile, kTile, p.frame + 4 * p.kind, p.layer, p.x, p.y, kCentre);
    }
}

void MapGotoSky::paintEff(mGraphics& g) {
    Player* player = own();
    const bool summit = player && player->voyageState == 3;
    paintBack(g);
    if (summit) {
        g.setColor(kSummitFill);
        // For a scene height of 700 the band covers y 60 to 100 and meets the kind 0 items, which
        // start at 100.
        g.fillRect(GameScreen::cameraMain.x, sceneHeight - 640, screenW(), 40);
        for (const auto& p : summitItems) {
            if (p.kind == 0) pieces::image(g, summitImages[0], p.x, p.y, kTopLeft);
        }
    }
    paintColumn(g);
    if (player) player->paintGotoSky(g);
    for (const auto& p : clouds) {
        if (p.layer == 0) pieces::image(g, cloudImages[size_t(p.kind % 3)], p.x, p.y, kCentre);
    }
    if (summit) {
        for (const auto& p : summitItems) {
            if (p.kind != 0) pieces::image(g, summitImages[size_t(p.kind % 3)], p.x, p.y, kTopLeft);
        }
    }
    // The prompt and the pad are placed on the screen rather than in the scene, so the translation
    // has to be reset before them.
    GameCanvas::resetTrans(g);
    paintAudition(g);
    OfflinePrompt::paintPad(g);
}

void MapGotoSky::paintAudition(mGraphics& g) { OfflinePrompt::paint(g, MapOff_Vormask::promptY); }
