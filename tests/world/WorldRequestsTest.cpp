// The world frame's requests across the wire, against the scripted game
// server: details of objects first met in a move, and the players-in-map
// check of the cache sweep, byte-exact in the server's log.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "support/NetTestSupport.h"
#include "world/WorldSupport.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using worldtest::scenarioFile;

namespace {

class WorldRequests : public GameTest {};

// Known player 0x0011 plus moves for three unknown ids must yield one detail request per id and a
// single players check.
TEST_F(WorldRequests, UnknownObjectsAndThePlayersCheckReachTheServer) {
    nettest::becomeMainThread();
    worldtest::resetWorld();
    ScriptedServer server(scenarioFile("world_frame_requests.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    // The requests are expected keyed, so none may be queued before the session key is ready.
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    GameScreen screen;
    GameScreen::vecObject.addElement(worldtest::object(0x0011, MainObject::kPlayer));
    GameScreen::addMove({0x0105, 300, 200, MainObject::kMonster, false});
    GameScreen::addMove({0x0207, 310, 200, MainObject::kPlayer, false});
    GameScreen::addMove({0x0309, 320, 200, MainObject::kNpc, false});
    // A second move for 0x0105 must not ask for its details again.
    GameScreen::addMove({0x0105, 330, 200, MainObject::kMonster, false});
    // The counter rises before each update, so the three updates see 2099, 2100 and 2101.
    GameCanvas::canvasFrameCounter = 2098;
    for (int frame = 0; frame < 3; ++frame) {
        GameCanvas::canvasFrameCounter += 1;
        screen.update();
    }

    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= 5; }));
    // The wait above stops at five frames; pumping on lets a surplus one arrive and fail the exact
    // count.
    nettest::pumpFor(100);
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 5u);
    // Payloads are hex: 00110207 lists both players, including the one met through a move, but
    // neither monster nor NPC.
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "0105"}, {-5, "0207"}, {-5, "0309"}, {46, "00110207"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Index 0 holds the frame sent ahead of these requests, hence the offset of one.
        EXPECT_EQ(frames[i + 1].command, expected[i].first) << i;
        EXPECT_EQ(frames[i + 1].payload, expected[i].second) << i;
        EXPECT_TRUE(frames[i + 1].keyed) << i;
    }
    Session_ME::gI().close();
}

}  // namespace
