// The Vosk dash slash reports the own player's path to the scripted game
// server step by step; another caster's dash sends nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "support/NetTestSupport.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {

class DashReport : public effecttest::SkillHarness {
protected:
    // A dash slash from (x0, y0) to (x1, y1), run to its end.
    void dash(const std::shared_ptr<MainObject>& caster, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        Effect_Skill e(155, 1, caster, hitOnTarget());
        ASSERT_TRUE(e.frameImage);
        e.x = x0;
        e.y = y0;
        e.toX = x1;
        // The reported end lies half a frame below the target point.
        e.toY = y1 - e.frameImage->frameHeight / 2;
        run(e, 100);
        ASSERT_TRUE(e.wantDestroy);
    }

    static std::string point(int32_t x, int32_t y) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%04x%04x", static_cast<unsigned>(x), static_cast<unsigned>(y));
        return hex;
    }
};

TEST_F(DashReport, TheOwnPlayersDashIsReportedInStepsAndAnotherCastersIsNot) {
    nettest::becomeMainThread();
    ScriptedServer server(worldtest::scenarioFile("own_player_requests.json"));
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([] { return Session_ME::gI().keyReady(); }));

    const auto other = attacker;
    ownPlayerAttacks();
    std::vector<std::string> expected = {point(122, 195), point(144, 190), point(145, 190)};
    dash(attacker, 100, 200, 145, 190);
    EXPECT_EQ(attacker->x, 145);
    EXPECT_EQ(attacker->y, 190);
    // 100 pixels: five steps of 20, then the end point again.
    dash(attacker, 100, 200, 200, 200);
    for (int32_t k = 1; k <= 5; ++k) expected.push_back(point(100 + 20 * k, 200));
    expected.push_back(point(200, 200));
    // 4000 pixels: at most 100 steps, 40 pixels apart.
    dash(attacker, 100, 200, 4100, 200);
    for (int32_t k = 1; k <= 100; ++k) expected.push_back(point(100 + 40 * k, 200));
    expected.push_back(point(4100, 200));
    // Another player's dash: its position comes from the server.
    const int32_t otherX = other->x;
    dash(other, 100, 200, 145, 190);
    EXPECT_EQ(other->x, otherX);

    ASSERT_TRUE(pumpUntil([&] { return server.frames().size() >= expected.size() + 1; }));
    nettest::pumpFor(100);
    auto frames = server.frames();
    std::erase_if(frames, [](const auto& f) { return f.command == -51; });
    ASSERT_EQ(frames.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frames[i + 1].command, 1) << i;
        EXPECT_EQ(frames[i + 1].payload, expected[i]) << i;
    }
    Session_ME::gI().close();
}

}  // namespace
