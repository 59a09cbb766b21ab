// What NPCs, other players and drops ask of the server, across the wire to
// the scripted game server and byte-exact in its log: talking to a shop
// NPC (the position, then the shop), the focused zone NPC's player-count
// request every 100 frames, another player's details asked for again while
// they do not arrive, an NPC menu's event choice, and asking for a drop.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <utility>
#include <vector>

#include "support/NetTestSupport.h"
#include "world/Item_Drop.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/WorldSupport.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using worldtest::scenarioFile;

namespace {

using Expected = std::vector<std::pair<int, std::string>>;

void expectFrames(const ScriptedServer& server, const Expected& expected) {
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= expected.size() + 1; }));
    nettest::pumpFor(100);
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i + 1].command, expected[i].first) << i;
        EXPECT_EQ(frames[i + 1].payload, expected[i].second) << i;
        EXPECT_TRUE(frames[i + 1].keyed) << i;
    }
}

class NpcDropRequests : public GameTest {};

TEST_F(NpcDropRequests, ShopZoneEventAndDropRequestsReachTheServer) {
    nettest::becomeMainThread();
    worldtest::resetWorld();
    ScriptedServer server(scenarioFile("world_npc_drops.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    GameScreen::player = worldtest::ownPlayerAt(0x0011, 0x0120, 0x00C8);
    auto shop = std::make_shared<NPC>("Tammet", "Talk", int16_t(0x0203), 300, 200, 0, 0, 0);
    shop->npcKind = 5;
    shop->setFireObject(2);

    auto zone = std::make_shared<NPC>("Khu", "", int16_t(0x0304), 400, 200, 0, 0, 0);
    zone->npcKind = NPC::kZoneKind;
    GameScreen::focusObject = zone;
    for (int frame = 1; frame <= 250; ++frame) {
        GameCanvas::canvasFrameCounter = frame;
        zone->update();
    }

    auto other = std::make_shared<Other_Player>(int16_t(0x0405), MainObject::kPlayer, "", 300, 150);
    other->infoAsked = GameCanvas::clockMs;
    const int64_t start = GameCanvas::clockMs;
    for (int second = 1; second <= 23; ++second) {
        GameCanvas::clockMs = start + second * 1000;
        GameCanvas::canvasFrameCounter = second * 20;
        other->getInfo();
    }

    shop->commandPointer(4, -1);
    auto drop = std::make_shared<Item_Drop>(int16_t(0x0506), int8_t(7), "Ore", 200, 200, int16_t(3), int8_t(0));
    drop->setTouchPoint();

    expectFrames(server, {{1, "012000c8"},
                          {-19, "0203"},
                          {-70, ""},
                          {-70, ""},
                          {-5, "0405"},
                          {-5, "0405"},
                          {41, "020302"},
                          {12, "050607"}});
    Session_ME::gI().close();
}

}  // namespace
