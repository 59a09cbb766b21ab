// A character part across the wire, against the scripted game server: the
// painter asks for a part it does not know once, byte-exact, and draws it
// once the server's part message has arrived.
#include <gtest/gtest.h>

#include <string>

#include "messages/ReadMessenge.h"
#include "support/NetTestSupport.h"
#include "world/CharacterFixture.h"
#include "world/WorldSupport.h"

using namespace chartest;
using nettest::pumpUntil;
using nettest::ScriptedServer;
using worldtest::scenarioFile;

namespace {

class PartRequests : public CharacterTest {};

TEST_F(PartRequests, AnUnknownPartIsAskedForOnceAndDrawnWhenItArrives) {
    nettest::becomeMainThread();
    ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    ScriptedServer server(scenarioFile("world_part_requests.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    // The face piece of frame 0 sits at (x - 9, y - 44) plus the piece's own
    // offset (1, 2) that the part message brings.
    putPicture(kPieces, 101, flat(4, 4, kYellow));
    auto o = character(80, 80);
    o->facePart = 0x0123;
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_FALSE(painted(72, 38));
    ASSERT_TRUE(pumpUntil([] {
        const auto part = CharPartInfo::partCache.get("291");
        return part && part->arrived();
    }));
    for (int paint = 0; paint < 5; ++paint) o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(72, 38), kYellow);
    EXPECT_FALSE(painted(71, 38));

    nettest::pumpFor(100);
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].command, -82);
    EXPECT_EQ(frames[1].payload, "0123");
    EXPECT_TRUE(frames[1].keyed);
    Session_ME::gI().close();
}

}  // namespace
