/*
 * Answers a background's questions about the world by reading the static state of the screen, the
 * canvas and the map loader at the moment of each call, so nothing is cached here. The map, the
 * weather object and the player may be absent, and their queries then give a neutral value. The
 * one call that writes is shakeScreen.
 */
#include "maps/MapBackGroundWorld.h"

#include "effects/Effect_Map.h"
#include "maps/LoadMap.h"
#include "maps/MapGotoShrine.h"
#include "ui/MotherCanvas.h"
#include "world/GameScreen.h"

int32_t MapBackGroundWorld::cameraX() { return GameScreen::cameraMain.x; }

int32_t MapBackGroundWorld::cameraY() { return GameScreen::cameraMain.y; }

int32_t MapBackGroundWorld::mapId() { return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapID : 0; }

int32_t MapBackGroundWorld::mapPixelWidth() {
    return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapW * LoadMap::kTileSize : 0;
}

int32_t MapBackGroundWorld::mapPixelHeight() {
    return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapH * LoadMap::kTileSize : 0;
}

int32_t MapBackGroundWorld::tileset() { return LoadMap::tileset; }

bool MapBackGroundWorld::hasWeather() { return GameScreen::weatherEffect != nullptr; }

int32_t MapBackGroundWorld::weatherKind() {
    // -1 stands for no weather and matches none of the kinds 1, 8 and 9 that the backgrounds test
    // for.
    return GameScreen::weatherEffect ? GameScreen::weatherEffect->kind : -1;
}

bool MapBackGroundWorld::playerX(int32_t& x) {
    // Without a player `x` keeps the caller's value.
    if (!GameScreen::player) return false;
    x = GameScreen::player->x;
    return true;
}

int32_t MapBackGroundWorld::shakeX() { return GameScreen::shakeX; }

int32_t MapBackGroundWorld::shakeY() { return GameScreen::shakeY; }

void MapBackGroundWorld::shakeScreen(int32_t frames) { LoadMap::shakeCountdown = frames; }

int32_t MapBackGroundWorld::voyageSpeed() {
    const bool axeVoyage = !LoadMap::tiledMap && LoadMap::mapType == LoadMap::kAxeVoyageMap;
    return axeVoyage ? MapGotoShrine::scrollSpeed : 0;
}
