#pragma once
// The own player on the small test world: a fresh player on a 40 × 30 tile
// map of free tiles, a game screen for its soft keys, and helpers that
// press keys, add status effects and read the requests it leaves.
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_Spec.h"
#include "messages/MessageTestSupport.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"
#include "world/Start_Skill.h"
#include "world/WorldSupport.h"

namespace playertest {

// The player at (x, y) in a clean world, with the game screen current.
inline std::shared_ptr<Player> enterWorld(int32_t x = 240, int32_t y = 240) {
    worldtest::resetWorld();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::currentScreen = GameCanvas::gameScreen.get();
    GameCanvas::clockMs = 1'000'000;
    GameCanvas::canvasFrameCounter = 1;
    GameCanvas::holdKeys.fill(false);
    GameCanvas::pressedKeys.fill(false);
    auto me = worldtest::ownPlayerAt(1, x, y);
    // Reported where it stands, no fire stance waiting to run out.
    me->lastReportX = x;
    me->lastReportY = y;
    me->fireIdle = -1;
    Player::moneyShown = Player::moneyStep = 0;
    GameScreen::player = me;
    GameScreen::vecObject.addElement(me);
    return me;
}

// An object standing at (x, y) in the world list.
inline std::shared_ptr<MainObject> add(int16_t id, int8_t category, int32_t x, int32_t y) {
    auto o = worldtest::object(id, category, x, y);
    GameScreen::vecObject.addElement(o);
    return o;
}

// Blocks the tile (column, row) of the current map.
inline void block(int32_t column, int32_t row) {
    LoadMap& map = *GameCanvas::loadMap;
    map.tileTypes[size_t(row * map.mapW + column)] = LoadMap::kBlocked;
}

inline void addStatus(const std::shared_ptr<MainObject>& object, int16_t code) {
    object->effSpecs.addElement(std::make_shared<Effect_Spec>(object, code, 100));
}

// A learned skill in the player's list at the next cooldown key.
inline std::shared_ptr<Skill_Info> learn(int16_t id, int8_t type, int16_t manaCost, int32_t cooldown,
                                         int8_t maxTargets = 1, int8_t targetKind = 3) {
    auto skill = std::make_shared<Skill_Info>(id, id, id, type, targetKind, "Skill", 10, 100, 1);
    skill->manaCost = manaCost;
    skill->cooldown = cooldown;
    skill->maxTargets = maxTargets;
    skill->delayKey = int16_t(Player::vecSkill.size());
    Player::vecSkill.addElement(skill);
    return skill;
}

// One world frame of the player: its keys, then its update.
inline void frame(Player& me) {
    GameCanvas::canvasFrameCounter += 1;
    me.updateKey();
    me.update();
}

inline std::vector<msgtest::Sent> sentOf(int command) {
    std::vector<msgtest::Sent> out;
    for (const auto& s : msgtest::sent()) {
        if (s.command == command) out.push_back(s);
    }
    return out;
}

inline std::string hex16(int value) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 15];
    return out;
}

}  // namespace playertest
