// The login road up to the login request, against the scripted game server:
// the start-up login connects to the server of the account's server index,
// asks for the data tables and checks the data versions before any login;
// once the versions are known the login goes out at once.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "automation/Vantrel.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "support/NetTestSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;

namespace {
std::string hexUtf(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out{digits[text.size() >> 12 & 15], digits[text.size() >> 8 & 15], digits[text.size() >> 4 & 15],
                    digits[text.size() & 15]};
    for (unsigned char c : text) out += {digits[c >> 4], digits[c & 15]};
    return out;
}

class LoginRoad : public GameTest {
protected:
    void SetUp() override {
        nettest::becomeMainThread();
        TempDir::write("Data/client.ini", "server.0.0=127.0.0.1:" + std::to_string(nettest::freePort()) +
                                              "\nserver.0.3=127.0.0.1:" + std::to_string(server.port()) + "\n");
        Vantrel::serverIndex = 3;
        Vantrel::characterSlot = 2;
        Vantrel::userName = "thuyen-truong";
        Vantrel::password = "mật khẩu";
    }
    void TearDown() override { Session_ME::gI().close(); }

    // The frames after the key request.
    std::vector<nettest::ServerFrame> requests(size_t count) {
        EXPECT_TRUE(pumpUntil([&] { return server.frames().size() >= count + 1; }));
        auto frames = server.frames();
        if (frames.empty()) return {};
        return {frames.begin() + 1, frames.end()};
    }

    TempDir dir;
    ScriptedServer server{"{}"};
};

TEST_F(LoginRoad, TheStartUpLoginChecksTheDataVersionsBeforeAnyLogin) {
    FristLoginScreen::setBeginGame();
    EXPECT_EQ(GameCanvas::serverIndex, 3);
    EXPECT_EQ(ListChar_Screen::selectedCharSlot, 2);

    const auto frames = requests(11);
    ASSERT_EQ(frames.size(), 11u);
    const std::vector<std::string> kinds{"04", "0a", "08", "15", "1e", "1a", "0b", "0d", "13", "11"};
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(frames[i].command, -7) << i;
        EXPECT_EQ(frames[i].payload, kinds[i]) << i;
    }
    EXPECT_EQ(frames[10].command, -6);
    EXPECT_EQ(frames[10].payload, "");
    nettest::pumpFor(200);
    EXPECT_EQ(server.frames().size(), 12u);
}

// Tables received earlier in the process are not asked for again.
TEST_F(LoginRoad, HeldTablesAreNotAskedForAgain) {
    ObjectData::serverTimeOffset = 25000;
    ObjectData::materialsLoaded = true;
    GameCanvas::serverIndex = 3;
    LoginScreen::doLogin(true, 0, "thuyen-truong", "mật khẩu");

    const auto frames = requests(9);
    std::vector<std::string> kinds;
    for (const auto& frame : frames) kinds.push_back(frame.payload);
    EXPECT_EQ(kinds, (std::vector<std::string>{"04", "0a", "08", "15", "1e", "1a", "0d", "13", ""}));
}

TEST_F(LoginRoad, OnceTheVersionsAreKnownTheLoginGoesOutAtOnce) {
    LoginScreen::dataChecked = true;
    ListChar_Screen::selectedCharSlot = -1;
    GameCanvas::serverIndex = 3;
    LoginScreen::doLogin(false, 0, "thuyen-truong", "mật khẩu");

    const auto frames = requests(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, -2);
    EXPECT_EQ(frames[0].payload, "00" + hexUtf("thuyen-truong") + hexUtf("mật khẩu") + "01" + hexUtf("1.2.4") + "02" +
                                     "ff" + "0000" + hexUtf(GlobalService::kClientIdentity));
    // The walk back after a reconnection waits for the login.
    EXPECT_EQ(Player::autoReconnectStep, 3);
}
}  // namespace

namespace {
std::string scenarioFile(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/server/scenarios/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StartUpLogin : public GameTest {};

// The start-up login shows the login screen before it asks, so the server's
// version answer goes on with the bot's account, not with quick play from
// the first-login screen that the game start made current.
TEST_F(StartUpLogin, TheVersionAnswerLogsInWithTheBotsAccount) {
    TempDir dir;
    nettest::becomeMainThread();
    ScriptedServer server(scenarioFile("login_road_tables_and_characters.json"));
    TempDir::write("Data/client.ini", "server.0.1=127.0.0.1:" + std::to_string(server.port()) + "\n");
    Vantrel::serverIndex = 1;
    Vantrel::characterSlot = 0;
    Vantrel::userName = "thuyen-truong";
    Vantrel::password = "mật khẩu";
    GameCanvas::loginScreen = std::make_unique<LoginScreen>();
    GameCanvas::fristLoginScreen = std::make_unique<FristLoginScreen>();
    GameCanvas::fristLoginScreen->Show();

    FristLoginScreen::setBeginGame();
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen.get());
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& frame : server.frames()) {
            if (frame.command == -2) return true;
        }
        return false;
    }));
    for (const auto& frame : server.frames()) {
        if (frame.command != -2) continue;
        EXPECT_EQ(frame.payload.rfind("00" + hexUtf("thuyen-truong") + hexUtf("mật khẩu"), 0), 0u)
            << "an account login with the bot's account";
    }
    Session_ME::gI().close();
}
}  // namespace
