// The own player's requests across the wire, against the scripted game
// server: a position report, an attack, a buff, the automatic revive, a
// ghost-mode hot key, the character tabs and a chest transfer, byte-exact
// in the server's log.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <utility>
#include <vector>

#include "items/MainItem.h"
#include "support/NetTestSupport.h"
#include "world/PlayerSupport.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {

class PlayerRequests : public GameTest {};

TEST_F(PlayerRequests, TheOwnPlayersRequestsReachTheServer) {
    nettest::becomeMainThread();
    auto me = playertest::enterWorld(0x0140, 0x00C8);
    ScriptedServer server(worldtest::scenarioFile("own_player_requests.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    // A walk of 50 pixels.
    me->x += 50;
    me->updatePlayer();
    // Skill 12 at monsters 5 and 300.
    auto focus = worldtest::object(5, MainObject::kMonster, 0x0150, 0x00C8);
    GameScreen::vecObject.addElement(focus);
    GameScreen::vecObject.addElement(worldtest::object(300, MainObject::kMonster, 0x0160, 0x00C8));
    GameScreen::focusObject = focus;
    me->mp = 100;
    ASSERT_TRUE(me->beginPlayerFire(playertest::learn(12, 1, 10, 1000, 2)));
    // A buff on itself.
    ASSERT_TRUE(me->beginPlayerFire(playertest::learn(20, 2, 0, 1000, 1, 1)));
    // Dead, reviving by itself: the 101st frame asks.
    me->hp = 0;
    Player::isAutoRevive = true;
    for (int i = 0; i < 101; ++i) me->updatePlayer();
    Player::isAutoRevive = false;
    // Ghost mode, hot key column 3.
    Player::isGhost = 1;
    me->setActionHotKey(3);
    Player::isGhost = 0;
    // A tab key.
    me->actionPC(11);
    // A gem potion into the chest.
    auto gem = std::make_shared<MainItem>(int8_t(4), int16_t(0), int16_t(45));
    gem->quantity = 2;
    Player::vecInventory.addElement(gem);
    Player::SetDiamondToChest();

    const std::vector<std::pair<int, std::string>> expected = {
        {1, "017200c8"}, {2, "000c010200050" "12c"}, {20, "001400010001"}, {-71, "01"},
        {-55, "03"},     {-45, ""},                  {-32, "01002d0400000002"}};
    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= expected.size() + 1; }));
    nettest::pumpFor(100);
    // Without the picture requests (-51) of the effects the actions show.
    auto frames = server.frames();
    std::erase_if(frames, [](const auto& f) { return f.command == -51; });
    ASSERT_EQ(frames.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i + 1].command, expected[i].first) << i;
        EXPECT_EQ(frames[i + 1].payload, expected[i].second) << i;
        EXPECT_TRUE(frames[i + 1].keyed) << i;
    }
    Session_ME::gI().close();
}

}  // namespace
