#pragma once
// The world the bot hunts in, for the routine tests: the own player, super
// bosses and NPCs in the world list, skills on the hot keys, and the
// requests the routines leave in the send queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "AutomationSupport.h"
#include "automation/MapTravelController.h"
#include "automation/Vantrel.h"
#include "hud/Hotkey.h"
#include "messages/MessageTestSupport.h"
#include "net/Session_ME.h"
#include "support/TempDir.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace autotest {

// A tiled map 60 × 20 tiles (1440 px wide) as the current map.
inline void standOnTiled(int32_t mapId, int8_t zone = 0) {
    standOn(mapId, zone);
    GameCanvas::loadMap->mapW = 60;
    GameCanvas::loadMap->mapH = 20;
    GameCanvas::loadMap->tileTypes.assign(60 * 20, 0);
}

// The own player, alive with mana to spare, at (x, y).
inline std::shared_ptr<Player> ownPlayer(int16_t id = 0x21, int32_t x = 100, int32_t y = 200) {
    auto player = std::make_shared<Player>();
    player->id = id;
    player->category = MainObject::kPlayer;
    player->x = player->toX = x;
    player->y = player->toY = y;
    player->hp = player->maxHp = 1000;
    player->mp = player->maxMp = 1000;
    player->infoReady = true;
    GameScreen::player = player;
    return player;
}

// A monster in the world list.
inline std::shared_ptr<MainMonster> monster(int16_t id, const std::string& name, int32_t hp, int32_t x = 400,
                                            int32_t y = 200, int32_t maxHp = 100000) {
    auto m = std::make_shared<MainMonster>(id, x, y);
    m->name = name;
    m->hp = hp;
    m->maxHp = maxHp;
    m->infoReady = true;
    GameScreen::vecObject.addElement(m);
    return m;
}

// An NPC in the world list.
inline std::shared_ptr<MainObject> npc(int16_t id, const std::string& name) {
    auto o = std::make_shared<MainObject>();
    o->id = id;
    o->category = MainObject::kNpc;
    o->name = name;
    GameScreen::vecObject.addElement(o);
    return o;
}

// A learnt skill put on a key of the current hot-key row. `group` 1 is the
// flag of the skills kept for the boss.
inline void skillOnKey(int32_t slot, int16_t skillId, int8_t type = Skill_Info::kAttack, int8_t group = 0) {
    auto skill = std::make_shared<Skill_Info>(skillId, skillId, 0, type, 3, "skill", 0, 100, 1);
    skill->group = group;
    skill->delayKey = skillId;
    skill->maxTargets = 1;
    Player::vecSkill.addElement(skill);
    Player::makeHotKeys();
    Player::hotKeyAt(slot)->setSkill(std::make_shared<MainSkill>(skillId, 0), 0);
}

// Request 2 of a skill at one monster: skill id, category 1, one target.
inline std::string fire(int16_t skill, int16_t target) {
    return msgtest::hex(msgtest::Payload().s(skill).b(1).b(1).s(target));
}

// The requests queued since the mark was set.
class Requests {
public:
    Requests() : from_(Session_ME::gI().sendQueueSize()) {}
    std::vector<msgtest::Sent> since() const {
        auto all = msgtest::sent();
        return {all.begin() + static_cast<long>(from_), all.end()};
    }
    // Only those of one command, as payloads.
    std::vector<std::string> of(int command) const {
        std::vector<std::string> out;
        for (const auto& request : since()) {
            if (request.command == command) out.push_back(request.payload);
        }
        return out;
    }
    void mark() { from_ = Session_ME::gI().sendQueueSize(); }

private:
    size_t from_;
};

// A bot in a temporary data folder on a fake clock, its timed groups all
// due, with its own player and a mark on the send queue.
class BotTest : public GameTest {
protected:
    void SetUp() override {
        Vantrel::lastSecondTick = Vantrel::lastHalfSecondTick = Vantrel::lastZoneCheckTick = Vantrel::kNever;
        Vantrel::lastReviveTime = Vantrel::lastBossFireTime = Vantrel::lastBossSkillTime = Vantrel::kNever;
        Vantrel::antiIdlePending = false;
        Vantrel::bossSkillPending = false;
        Vantrel::bossMapBefore = -1;
        Vantrel::givenUpTravels.clear();
        MapTravelController::travelActive = false;
        player = ownPlayer();
    }
    // The bot step at a time of the fake clock.
    void frameAt(int64_t ms) {
        FakeClock::now = ms;
        Vantrel::update();
    }
    TempDir dir;
    FakeClock clock;
    Requests requests;
    std::shared_ptr<Player> player;
};

}  // namespace autotest
