#pragma once
// Shared pieces of the world tests: a clean world and objects that record
// what the world frame hands them.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "effects/skills/Object_Effect_Skill.h"
#include "maps/LoadMap.h"
#include "maps/MainItemMap.h"
#include "support/BotSupport.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace worldtest {

// A scenario file of the scripted game server, as text.
inline std::string scenarioFile(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/server/scenarios/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty world on a 40 × 30 tile map, the camera at its corner, a 240 ×
// 220 screen, nothing queued.
inline void resetWorld() {
    quietBot();
    GameScreen::vecObject.removeAllElements();
    GameScreen::vecMove.removeAllElements();
    GameScreen::vecFire.removeAllElements();
    GameScreen::vecBoat.removeAllElements();
    GameScreen::vecEffect.removeAllElements();
    GameScreen::vecEffectNum.removeAllElements();
    GameScreen::player.reset();
    GameScreen::focusObject.reset();
    Player::canMoveByKey = true;
    for (auto& layer : LoadMap::itemLayers) layer.removeAllElements();
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::lowEffect = false;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 40;
    GameCanvas::loadMap->mapH = 30;
    GameCanvas::loadMap->tileTypes.assign(40 * 30, 0);
    LoadMap::mapType = 0;
    LoadMap::tiledMap = true;
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain = Camera();
    GameScreen::cameraMain.setAll(40 * 24 - 240, 30 * 24 - 220, 0, 0);
}

// An object of kind T standing at (x, y), its details arrived.
template <class T = MainObject>
std::shared_ptr<T> standing(int16_t id, int8_t category, int32_t x, int32_t y) {
    auto o = std::make_shared<T>();
    o->id = id;
    o->category = category;
    o->x = o->toX = x;
    o->y = o->toY = y;
    o->infoReady = true;
    return o;
}

inline std::shared_ptr<MainObject> object(int16_t id, int8_t category, int32_t x = 100, int32_t y = 100) {
    return standing(id, category, x, y);
}

// The own player standing at (x, y).
inline std::shared_ptr<Player> ownPlayerAt(int16_t id, int32_t x = 100, int32_t y = 100) {
    return standing<Player>(id, MainObject::kPlayer, x, y);
}

// Keeps the fire results handed to it and counts its updates.
class Recorder : public MainObject {
public:
    struct Fire {
        int16_t skillId;
        std::vector<Object_Effect_Skill> targets;
    };
    std::vector<Fire> fires;
    int updates = 0;

    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override {
        Fire fire{skill->skillId, {}};
        for (const auto& t : targets.list) fire.targets.push_back(*t);
        fires.push_back(std::move(fire));
    }
    void update() override {
        updates += 1;
        MainObject::update();
    }
};

inline std::shared_ptr<Recorder> recorder(int16_t id, int8_t category, int32_t x = 100, int32_t y = 100) {
    return standing<Recorder>(id, category, x, y);
}

}  // namespace worldtest
