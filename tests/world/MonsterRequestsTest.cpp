// Monster requests across the wire, against the scripted game server: a
// missing template asked for once and again after 21 seconds, details
// asked for again every 6 seconds, and a hot key used on a monster, all
// byte-exact in the server's log.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <utility>
#include <vector>

#include "support/NetTestSupport.h"
#include "world/MainSkill.h"
#include "world/MonsterSupport.h"
#include "world/Skill_Info.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using worldtest::scenarioFile;

namespace {

class MonsterRequests : public GameTest {};

TEST_F(MonsterRequests, TemplatesAndDetailsReachTheServer) {
    nettest::becomeMainThread();
    montest::resetMonsterWorld();
    ScriptedServer server(scenarioFile("world_monsters.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    GameScreen screen;
    montest::ownPlayer(300, 200, 0x0011);
    // A monster of template 0x33 is announced: none is made, the template
    // is asked for; again 20 s later nothing, 21 s later once more.
    EXPECT_EQ(MainMonster::createMonster(0x0105, 320, 200, 0x0033), nullptr);
    GameCanvas::clockMs += 20000;
    EXPECT_EQ(MainMonster::createMonster(0x0105, 320, 200, 0x0033), nullptr);
    // An unknown monster moves: made at once, its details asked for, then
    // again on the first 20th frame 6 s later.
    GameScreen::addMove({0x0107, 330, 200, MainObject::kMonster, false});
    GameCanvas::canvasFrameCounter = 19;
    screen.update();
    GameCanvas::clockMs += 5999;
    GameCanvas::canvasFrameCounter = 39;
    screen.update();
    GameCanvas::clockMs += 1;
    GameCanvas::canvasFrameCounter = 59;
    screen.update();
    GameCanvas::canvasFrameCounter = 60;
    screen.update();
    GameCanvas::clockMs += 1000;
    EXPECT_EQ(MainMonster::createMonster(0x0105, 320, 200, 0x0033), nullptr);

    // The hot key of column 2 holds attack skill 0x21; used on the focused
    // monster it fires at it (request 2: skill, category, count, ids).
    Player::vecSkill.removeAllElements();
    auto skill = std::make_shared<Skill_Info>();
    skill->itemId = 0x21;
    skill->skillType = Skill_Info::kAttack;
    skill->maxTargets = 1;
    skill->delayKey = 3;
    skill->effectType = 5;
    Player::vecSkill.addElement(skill);
    Player::setHotKey(2, std::make_shared<MainSkill>(int16_t{0x21}, int16_t{5}), nullptr);
    const auto monster = MainObject::get_Object(0x0107, MainObject::kMonster);
    ASSERT_TRUE(monster);
    GameScreen::focusObject = monster;
    monster->setFireObject(2);

    const std::vector<std::pair<int, std::string>> expected = {
        {48, "010033"}, {4, "0107"}, {4, "0107"}, {48, "010033"}, {2, "002101010107"}};
    // The monsters' requests, in order; the own player's position report
    // and the hot-key save are not this test's.
    const auto monsterFrames = [&] {
        std::vector<nettest::ServerFrame> kept;
        for (const auto& f : server.frames()) {
            if (f.command == 48 || f.command == 4 || f.command == 2) kept.push_back(f);
        }
        return kept;
    };
    ASSERT_TRUE(pumpUntil([&] { return monsterFrames().size() >= expected.size(); }));
    nettest::pumpFor(100);
    const auto frames = monsterFrames();
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i].command, expected[i].first) << i;
        EXPECT_EQ(frames[i].payload, expected[i].second) << i;
        EXPECT_TRUE(frames[i].keyed) << i;
    }
    Session_ME::gI().close();
}

}  // namespace
