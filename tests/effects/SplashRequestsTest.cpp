// Skill splashes across the wire, against the scripted game server: each
// skill list asks for the pose sequence of every splash id it names that
// is neither cached nor asked for yet, once, byte-exact in the server's log,
// and the server's reply is what later casters play.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "effects/skills/Plash.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "support/NetTestSupport.h"
#include "world/PlayerSupport.h"

using msgtest::Payload;
using msgtest::skillRecord;
using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {

constexpr int kGetTemplate = 48;

// -7 kind 3: the own player's skills, one per effect type.
std::string skillList(const std::vector<int>& effectTypes) {
    Payload p;
    p.b(3).b(static_cast<int>(effectTypes.size()));
    int id = 12;
    for (int type : effectTypes) p.raw(skillRecord(id++, 1, 1, type).bytes());
    return msgtest::hex(p.bytes());
}

std::string action(int command, const std::string& payload) {
    return "{\"command\": " + std::to_string(command) + ", \"payload\": \"" + payload + "\"}";
}

std::vector<std::string> splashRequests(const ScriptedServer& server) {
    std::vector<std::string> out;
    for (const auto& f : server.frames()) {
        if (f.command == kGetTemplate) out.push_back(f.payload);
    }
    return out;
}

class SplashRequests : public GameTest {};

TEST_F(SplashRequests, EachNewSplashIdIsAskedForOnceAndTheReplyIsKept) {
    nettest::becomeMainThread();
    playertest::enterWorld(0x0140, 0x00C8);
    Plash::hashPlash = decltype(Plash::hashPlash){};
    Plash::forgetRequests();
    // Effect types 155 (splash 3), 164 and 227 (both splash 35), 219 (180);
    // then 155 again (cached by then), 164 (asked) and 70 (splash 67).
    const std::string first = skillList({155, 164, 227, 219});
    const std::string second = skillList({155, 164, 70});
    const std::string reply = msgtest::hex(Payload().b(97).s(3).b(3).b(8).b(9).b(21).bytes());
    ScriptedServer server("{\"key\": [5, 9, 44], \"after_key\": [" + action(-7, first) +
                          "], \"steps\": [{\"when\": 48, \"when_payload\": \"610003\", \"times\": 1, \"send\": [" +
                          action(kGetTemplate, reply) + ", " + action(-7, second) + "]}]}");
    ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    const std::vector<std::string> expected{"610003", "610023", "6100b4", "610043"};
    ASSERT_TRUE(pumpUntil([&] { return splashRequests(server).size() >= expected.size(); }));
    nettest::pumpFor(200);
    EXPECT_EQ(splashRequests(server), expected);
    const auto kept = Plash::hashPlash.get("3");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->frames, (std::vector<int16_t>{8, 9, 21}));
    Session_ME::gI().close();
    GameCanvas::readMessenge = nullptr;
}

}  // namespace
