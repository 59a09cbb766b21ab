// The login road against the scripted game server (tests/server), whose
// scenarios play the server's side from the protocol: the data-version
// answer, the data tables, the character list and a refused login.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "MessageTestSupport.h"
#include "account/CreateChar_Screen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "automation/Vantrel.h"
#include "items/Potion.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/NetTestSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"

using nettest::pumpUntil;
using nettest::ScriptedServer;
using nettest::ServerFrame;

namespace {

// TEST_SOURCE_DIR is a macro set by the build, so the file is found whatever directory the tests
// run from. A misspelt name gives an empty string, not an error here.
std::string scenario(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/server/scenarios/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a text in the form the recorded frames use: a two-byte length and the bytes, all in hex.
// "captain" gives 0007 followed by fourteen hex digits.
std::string hexText(const std::string& text) {
    return msgtest::hex(msgtest::Payload().utf(text));
}

// Frames of one connection, in arrival order.
std::vector<ServerFrame> framesOf(const ScriptedServer& server, int conn) {
    std::vector<ServerFrame> out;
    for (const auto& frame : server.frames()) {
        if (frame.conn == conn) out.push_back(frame);
    }
    return out;
}

// Finds the first frame of a command whose hex payload begins with payloadStart; the empty default
// accepts any payload. It returns -1 when there is none, so a comparison such as "greater than
// check" also fails for a frame that was not sent.
int indexOfFrame(const std::vector<ServerFrame>& frames, int command, const std::string& payloadStart = "") {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].command == command && frames[i].payload.rfind(payloadStart, 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

class LoginRoadScenario : public GameTest {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1);
        nettest::becomeMainThread();
        T::loadT();
        Vantrel::userName = "captain";
        Vantrel::password = "s3cret-pass";
        GameCanvas::loginScreen = std::make_unique<LoginScreen>();
        // The fields get the same account that is passed to doLogin(), because the character list
        // stores what is typed in them.
        GameCanvas::loginScreen->tfUser->setText(Vantrel::userName);
        GameCanvas::loginScreen->tfPass->setText(Vantrel::password);
    }
    // The session is a singleton, so a connection left open would carry over into the next test.
    void TearDown() override { Session_ME::gI().close(); }

    // From the login screen up to the character list (or creation).
    void login(const ScriptedServer& server) {
        // The scripted server's port is known only at run time and is joined to the host with a
        // dash. The override has to be in place before doLogin() connects.
        GameCanvas::ipOverride = "127.0.0.1-" + std::to_string(server.port());
        GameCanvas::loginScreen->Show();
        LoginScreen::doLogin(true, 0, Vantrel::userName, Vantrel::password);
    }

    // The login runs over a real connection, so the screen change has to be waited for while the
    // client's messages are pumped. The result is false when the screen did not come up.
    bool reached(MainScreen* screen) {
        return pumpUntil([&] { return GameCanvas::currentScreen == screen; });
    }

    TempDir dir;
};

TEST_F(LoginRoadScenario, FirstStartAsksForTheTablesStoresThemAndListsTheCharacters) {
    ScriptedServer server(scenario("login_road_tables_and_characters.json"));
    login(server);
    ASSERT_TRUE(reached(&ListChar_Screen::gI()));

    ASSERT_EQ(ListChar_Screen::vecChar.size(), 2);
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(0)->name, "Thuyền Trưởng");
    EXPECT_EQ(ListChar_Screen::vecChar.elementAt(1)->deleteMinutes, 90);
    EXPECT_EQ(ObjectData::attributeNames.size(), 2u);
    EXPECT_EQ(ObjectData::mapNames, (std::vector<std::string>{"Làng Chài", "Biển Xanh"}));
    EXPECT_EQ(ObjectData::crewItemTemplates.get("1")->name, "Cờ hải tặc");
    EXPECT_EQ(ObjectData::tileLimits, (std::vector<int8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(Rms::loadRMS("MAIN_dataAttri").has_value());
    EXPECT_EQ(SaveRms::loadVer("VerdataPotionClan"), 8);

    const auto frames = framesOf(server, 0);
    const int check = indexOfFrame(frames, -6);
    const int login = indexOfFrame(frames, -2);
    // With check at 0 or more, this also proves that the login frame was found, since a missing
    // one would be -1.
    ASSERT_GE(check, 0);
    ASSERT_GT(login, check);
    // The tables the answer found changed are asked for between the two.
    for (const char* kind : {"02", "06", "07", "0c", "1d"}) {
        const int asked = indexOfFrame(frames, -7, kind);
        EXPECT_GT(asked, check) << kind;
        EXPECT_LT(asked, login) << kind;
    }
    // Only the start of the login payload is compared: a 00 byte, the account and the password.
    // What follows them is left open.
    EXPECT_EQ(frames[login].payload.rfind("00" + hexText("captain") + hexText("s3cret-pass"), 0), 0u);
    // The typed account is remembered for the next start.
    int32_t serverIndex = 0;
    EXPECT_EQ(SaveRms::loadUserPass(serverIndex, 4)->account, "captain");
}

TEST_F(LoginRoadScenario, NextStartReadsUnchangedTablesBackInsteadOfAskingAgain) {
    ScriptedServer server(scenario("login_road_tables_and_characters.json"));
    login(server);
    ASSERT_TRUE(reached(&ListChar_Screen::gI()));
    // Closing the session makes the next login a second connection, whose frames the server lists
    // under number 1.
    Session_ME::gI().close();

    // A new start: nothing in memory but what the records hold.
    ObjectData::attributeNames.clear();
    ObjectData::mapNames.clear();
    ObjectData::questItemNames.clear();
    ObjectData::upgradeLevels.clear();
    ObjectData::crewItemTemplates = {};
    SaveRms::verAttri = SaveRms::verNameMap = SaveRms::verNamePotionquest = SaveRms::verUpgradeSave = -1;
    ObjectData::verPotionClan = -1;
    LoginScreen::dataChecked = false;
    int32_t serverIndex = 0;
    // The versions were set to -1 above and have to come back from the records before the login.
    // With -1 they would not match the server's, and the tables would be asked for again.
    SaveRms::loadBeginGame(serverIndex, 4);
    ObjectData::loadVersions();

    login(server);
    // Table requests go out before the login frame, so once -2 has arrived on this connection any
    // such request would be among the frames too.
    ASSERT_TRUE(pumpUntil([&] { return indexOfFrame(framesOf(server, 1), -2) >= 0; }));
    ASSERT_TRUE(reached(&ListChar_Screen::gI()));

    const auto frames = framesOf(server, 1);
    for (const char* kind : {"02", "06", "07", "0c", "1d"}) EXPECT_EQ(indexOfFrame(frames, -7, kind), -1) << kind;
    EXPECT_EQ(ObjectData::attributeNames.size(), 2u);
    EXPECT_EQ(ObjectData::mapNames.size(), 2u);
    // The tables were emptied above and no request was sent, so these contents can only have come
    // from the records.
    EXPECT_EQ(ObjectData::questItemNames, std::vector<std::string>{"Ngọc trai"});
    ASSERT_EQ(ObjectData::upgradeLevels.size(), 1u);
    EXPECT_EQ(ObjectData::upgradeLevels[0]->materials, (std::vector<std::array<int16_t, 3>>{{5, 10, -1}}));
    EXPECT_EQ(ObjectData::crewItemTemplates.get("1")->infoText, "Cờ của băng");
}

TEST_F(LoginRoadScenario, AnAccountWithoutCharactersGoesToCharacterCreation) {
    ScriptedServer server(scenario("login_road_no_characters.json"));
    login(server);
    ASSERT_TRUE(reached(&CreateChar_Screen::gI()));
    EXPECT_EQ(ListChar_Screen::vecChar.size(), 0);
}

TEST_F(LoginRoadScenario, RefusedLoginShowsTheServersReasonWhenTheConnectionEnds) {
    ScriptedServer server(scenario("login_road_refused.json"));
    login(server);
    const std::string reason = "Tài khoản đang đăng nhập ở nơi khác.";
    // The dialog is tested before its text because the condition is polled from the start, when
    // there may be no dialog yet.
    ASSERT_TRUE(pumpUntil([&] { return GameCanvas::currentDialog && GameCanvas::currentDialog->text == reason; }));
    const auto frames = framesOf(server, 0);
    EXPECT_GT(indexOfFrame(frames, -84), indexOfFrame(frames, -2));
    EXPECT_NE(GameCanvas::currentScreen, &ListChar_Screen::gI());
}

}  // namespace
