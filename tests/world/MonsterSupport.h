#pragma once
// Shared pieces of the monster and pet tests: templates as the server
// sends them, monsters of a look type in a clean world, the own player,
// and the requests queued since a mark.
#include <memory>
#include <string>
#include <vector>

#include "messages/CatalogyMonster.h"
#include "messages/ObjectData.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "ui/GameCanvas.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

namespace montest {

// A loaded template of a look type and kind, put into the template table.
inline std::shared_ptr<CatalogyMonster> putTemplate(int32_t id, int8_t type, int16_t imageId = 40, int8_t kind = 0) {
    auto t = std::make_shared<CatalogyMonster>();
    t->id = id;
    t->name = "Cua";
    t->level = 7;
    t->maxHp = 500;
    t->height = 50;
    t->type = type;
    t->kind = kind;
    t->imageId = imageId;
    t->loaded = true;
    ObjectData::monsterTemplates.put(std::to_string(id), t);
    return t;
}

// A clean world on a 40 × 30 tile map (camera at its far corner, 240 × 220
// screen), an empty template table and a frame counter that runs no
// periodic step.
inline void resetMonsterWorld() {
    worldtest::resetWorld();
    ObjectData::monsterTemplates = {};
    GameCanvas::canvasFrameCounter = 1;
    GameCanvas::clockMs = 1000000;
    GameCanvas::lowGraphics = false;
}

// A walking monster of a look type at (x, y), in the world.
inline std::shared_ptr<MonsterWalk> walker(int16_t id, int32_t x, int32_t y, int8_t type = 0, int32_t templateId = 40,
                                           int16_t imageId = 40) {
    auto m = std::make_shared<MonsterWalk>(id, x, y, putTemplate(templateId, type, imageId));
    m->hp = m->maxHp;
    GameScreen::vecObject.addElement(m);
    return m;
}

// The own player at (x, y), in the world.
inline std::shared_ptr<Player> ownPlayer(int32_t x, int32_t y, int16_t id = 1) {
    auto p = worldtest::ownPlayerAt(id, x, y);
    p->hp = p->maxHp = 100;
    GameScreen::player = p;
    GameScreen::vecObject.addElement(p);
    return p;
}

// The commands of the requests queued after the first `from`.
inline std::vector<int> requestsSince(size_t from) {
    std::vector<int> commands;
    const auto queue = Session_ME::gI().pendingRequests();
    for (size_t i = from; i < queue.size(); ++i) commands.push_back(queue[i]->command);
    return commands;
}

}  // namespace montest
