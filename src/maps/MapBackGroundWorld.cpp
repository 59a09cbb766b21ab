#include "maps/MapBackGroundWorld.h"

#include "maps/LoadMap.h"
#include "ui/MotherCanvas.h"
#include "world/GameScreen.h"

int32_t MapBackGroundWorld::cameraX() { return standIn.cameraX; }

int32_t MapBackGroundWorld::cameraY() { return standIn.cameraY; }

int32_t MapBackGroundWorld::mapId() { return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapID : 0; }

int32_t MapBackGroundWorld::mapPixelWidth() {
    return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapW * LoadMap::kTileSize : 0;
}

int32_t MapBackGroundWorld::mapPixelHeight() {
    return MotherCanvas::loadMap ? MotherCanvas::loadMap->mapH * LoadMap::kTileSize : 0;
}

int32_t MapBackGroundWorld::tileset() { return standIn.tileset; }

bool MapBackGroundWorld::hasWeather() { return standIn.weatherKind >= 0; }

int32_t MapBackGroundWorld::weatherKind() { return standIn.weatherKind; }

bool MapBackGroundWorld::playerX(int32_t& x) {
    if (!GameScreen::player) return false;
    x = GameScreen::player->x;
    return true;
}

int32_t MapBackGroundWorld::shakeX() { return standIn.shakeX; }

int32_t MapBackGroundWorld::shakeY() { return standIn.shakeY; }

void MapBackGroundWorld::shakeScreen(int32_t frames) { standIn.shakeCounter = frames; }

int32_t MapBackGroundWorld::voyageSpeed() { return standIn.voyageSpeed; }
