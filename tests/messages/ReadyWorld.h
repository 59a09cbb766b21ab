#pragma once
// A small world that is ready for the world messages, for the fuzz
// targets: a map of free tiles, the own player (id 1), another player (2),
// a monster (3) with a loaded template (40), an NPC (4) and a drop (5).
// Everything the previous input left in the world is cleared first.
#include <memory>

#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainMonster.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace fuzzworld {

inline void readyWorld() {
    static bool once = false;
    if (!once) {
        once = true;
        CRes::loadSinCos();
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        auto walker = std::make_shared<CatalogyMonster>();
        walker->id = 40;
        walker->name = "m";
        walker->maxHp = 100;
        walker->loaded = true;
        ObjectData::monsterTemplates.put("40", walker);
    }
    GameScreen::vecObject.removeAllElements();
    GameScreen::vecMove.removeAllElements();
    GameScreen::vecFire.removeAllElements();
    GameScreen::vecEffect.removeAllElements();
    GameScreen::vecEffectNum.removeAllElements();
    while (GameScreen::vecBoat.size() > 0) GameScreen::removeBoatVec_And_mItem(GameScreen::vecBoat.elementAt(0));
    GameScreen::focusObject.reset();
    GameScreen::viewTarget.reset();
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 15;
    GameCanvas::loadMap->tileTypes.assign(20 * 15, 0);
    LoadMap::mapDataReady = true;
    auto player = std::make_shared<Player>();
    player->id = 1;
    player->infoReady = true;
    GameScreen::player = player;
    GameScreen::addObject(player);
    auto other = std::make_shared<Other_Player>(int16_t(2), MainObject::kPlayer, "o", 100, 100);
    other->infoReady = true;
    GameScreen::addObject(other);
    GameScreen::addObject(MainMonster::createMonster(3, 120, 120, 40));
    GameScreen::addObject(std::make_shared<NPC>("n", "c", int16_t(4), 200, 150, int8_t(24), int8_t(24), uint8_t(0)));
    GameScreen::addObject(std::make_shared<Item_Drop>(int16_t(5), int8_t(4), "d", 150, 150, int16_t(1), int8_t(0)));
}

}  // namespace fuzzworld
