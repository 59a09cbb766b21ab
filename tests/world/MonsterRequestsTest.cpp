// Monster requests across the wire, against the scripted game server: a
// missing template asked for once and again after 21 seconds, details
// asked for again every 6 seconds, byte-exact in the server's log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/NetTestSupport.h"
#include "world/MonsterSupport.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using worldtest::scenarioFile;

namespace {

TEST(MonsterRequests, TemplatesAndDetailsReachTheServer) {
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
    // again on the first 20th frame 6 s later; meanwhile the own player
    // reports where it stands.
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

    const std::vector<std::pair<int, std::string>> expected = {
        {48, "010033"}, {4, "0107"}, {1, "012c00c8"}, {4, "0107"}, {48, "010033"}};
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= expected.size() + 1; }));
    nettest::pumpFor(100);
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i + 1].command, expected[i].first) << i;
        EXPECT_EQ(frames[i + 1].payload, expected[i].second) << i;
        EXPECT_TRUE(frames[i + 1].keyed) << i;
    }
    Session_ME::gI().close();
}

}  // namespace
