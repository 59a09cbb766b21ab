// The data-version answer (-6): tables whose version is unchanged are read
// back from their records, the others are asked for, the picture records
// follow the picture version, and the login goes on by the current screen.
#include <gtest/gtest.h>
#include "support/GameTest.h"
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "MessageTestSupport.h"
#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "automation/Vantrel.h"
#include "items/Potion.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "support/NetTestSupport.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "world/GameScreen.h"

using msgtest::Bytes;
using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {

// The ten versions in the answer's order: monsters, potions, attributes,
// (character parts), map names, quest items, (map items), pictures,
// upgrades, crew items.
struct Versions {
    // The 1s match the version that receiveAllTables stores, so an untouched Versions means that
    // nothing has changed. The two zeros keep their place in the answer, but no test here expects
    // a table request for them.
    int16_t monsters = 1, potions = 1, attributes = 1, parts = 0, mapNames = 1, questItems = 1, mapItems = 0,
            pictures = 1, upgrades = 1, crewItems = 1;
    // The values carry no labels, so their position alone tells the handler which table a version
    // belongs to. A new field has to go in at the place where the handler reads it.
    Bytes payload() const {
        return Payload().s(monsters).s(potions).s(attributes).s(parts).s(mapNames).s(questItems).s(mapItems)
            .s(pictures).s(upgrades).s(crewItems);
    }
};

// One row with id 9, then the version as the last value. The 77 after the name is what the test
// reads back as infoId.
Bytes potionTable(int16_t version) {
    return Payload().s(1).s(9).s(109).utf("Bình").s(77).i(1).s(1).b(0).b(1).s(1).s(1).s(0).utf("Dùng").s(version);
}
// Same row as in potionTable, except that a text stands where the potion has its number 77. It
// comes back as infoText.
Bytes crewTable(int16_t version) {
    return Payload().s(1).s(9).s(109).utf("Cờ").utf("Mô tả").i(1).s(1).b(0).b(1).s(1).s(1).s(0).utf("Dùng").s(version);
}

// A typical test fills the records with receiveAllTables, forgets the memory with restart,
// dispatches one -6 answer and then looks at the requests sent and the tables read back.
class DataVersion : public GameTest {
protected:
    void SetUp() override {
        // Points the user data folder into the test's temporary folder, so that a test neither
        // sees nor changes the real one.
        setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1);
        T::loadT();
        GameCanvas::readMessenge = &handler;
        GameCanvas::lowGraphics = false;
        // No login goes on unless a test shows a login screen.
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        GameCanvas::gameScreen->Show();
    }
    // Goes through the global dispatcher, as a message from the server does. The handler has
    // finished when this returns, so a test can check the results at once.
    void dispatch(int8_t command, const Bytes& payload) {
        Message message = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(message);
    }
    // Every stored table received once with version 1, as the server sends
    // them after a first start.
    void receiveAllTables() {
        // The first value of a -7 message is the table's kind and the last is its version. The
        // kinds 15, 28, 2, 6, 7, 12 and 29 return in the requests as the hex bytes 0f, 1c, 02, 06,
        // 07, 0c and 1d.
        dispatch(-7, Payload().b(15).s(1).s(40).utf("Cua").s(1).s(1).i(10).b(0).b(0).b(0).s(5).s(1));
        dispatch(-7, Payload().b(28).raw(potionTable(1)));
        dispatch(-7, Payload().b(2).s(1).utf("Công").b(0).b(0).s(1));
        dispatch(-7, Payload().b(6).s(1).utf("Làng").s(1));
        dispatch(-7, Payload().b(7).s(1).utf("Ngọc").s(1));
        dispatch(-7, Payload().b(12).b(1).b(0).s(0).b(0).i(0).i(0).s(0).s(0).b(0).s(1));
        dispatch(-7, Payload().b(29).raw(crewTable(1)));
    }
    // What a new start has: the records, and nothing in memory.
    static void restart() {
        // Without this clearing, the tables left by receiveAllTables would still be in memory, and
        // a test could not tell them from tables read back from the records.
        ObjectData::monsterTemplates = {};
        ObjectData::potionTemplates = {};
        ObjectData::crewItemTemplates = {};
        ObjectData::attributeNames.clear();
        ObjectData::mapNames.clear();
        ObjectData::questItemNames.clear();
        ObjectData::upgradeLevels.clear();
        // Both flags are static and may still be true from earlier messages. They start false so
        // that a later true comes from the answer under test.
        ObjectData::tablesReady = false;
        LoginScreen::dataChecked = false;
        // Only there to be passed to the load; its value is not used afterwards.
        int32_t serverIndex = 0;
        SaveRms::loadBeginGame(serverIndex, 4);
        ObjectData::loadVersions();
    }
    // Keeps the order of sending, so comparing the result also checks the order of the requests.
    // Each entry is the hex payload, for example "1c" for kind 28.
    static std::vector<std::string> askedKinds() {
        std::vector<std::string> kinds;
        for (const Sent& request : sent()) {
            if (request.command == -7) kinds.push_back(request.payload);
        }
        return kinds;
    }

    TempDir dir;
    ReadMessenge handler;
};

TEST_F(DataVersion, UnchangedVersionsReadEveryTableBackAndAskForNone) {
    receiveAllTables();
    restart();
    dispatch(-6, Versions{}.payload());
    EXPECT_TRUE(askedKinds().empty());
    // Memory was emptied by restart and nothing was asked for, so these values can only come from
    // the records.
    EXPECT_EQ(ObjectData::monsterTemplates.get("40")->name, "Cua");
    EXPECT_TRUE(ObjectData::tablesReady);
    EXPECT_EQ(ObjectData::potionTemplates.get("9")->infoId, 77);
    EXPECT_EQ(ObjectData::crewItemTemplates.get("9")->infoText, "Mô tả");
    EXPECT_EQ(ObjectData::attributeNames.size(), 1u);
    EXPECT_EQ(ObjectData::mapNames, std::vector<std::string>{"Làng"});
    EXPECT_EQ(ObjectData::questItemNames, std::vector<std::string>{"Ngọc"});
    EXPECT_EQ(ObjectData::upgradeLevels.size(), 1u);
    EXPECT_TRUE(LoginScreen::dataChecked);
}

TEST_F(DataVersion, FirstStartAsksForEveryComparedTableAndKeepsThePictureVersion) {
    // An old picture record without a kept picture version. The answer has to store the version
    // but must leave this record alone, as there is no older version to compare with.
    Rms::saveRMS("data", Bytes{1});
    restart();
    dispatch(-6, Versions{}.payload());
    // Seven requests for ten versions, in the answer's order: character parts, map items and
    // pictures lead to none.
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"0f", "1c", "02", "06", "07", "0c", "1d"}));
    EXPECT_EQ(SaveRms::loadVer("VerdataImageSave"), 1);
    EXPECT_TRUE(Rms::loadRMS("data").has_value());
    // The tables are only asked for, not received, so they are not ready. The data check is done
    // all the same, because the login does not wait for them.
    EXPECT_FALSE(ObjectData::tablesReady);
    EXPECT_TRUE(LoginScreen::dataChecked);
}

TEST_F(DataVersion, OnlyTheTablesWhoseVersionChangedAreAskedFor) {
    receiveAllTables();
    restart();
    Versions changed;
    // The records hold version 1 for both tables, so 2 and 5 differ while the other versions still
    // match.
    changed.mapNames = 2;
    changed.crewItems = 5;
    dispatch(-6, changed.payload());
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"06", "1d"}));
    // The outdated record is not read back while the new table is on its way; the unchanged quest
    // items are.
    EXPECT_TRUE(ObjectData::mapNames.empty());
    EXPECT_EQ(ObjectData::questItemNames.size(), 1u);
}

TEST_F(DataVersion, ADamagedRecordIsAskedForAgainAndTheLoginStillGoesOn) {
    receiveAllTables();
    // Five names are announced but only one follows, so reading runs off the end. The name that
    // could be read must not stay in the table.
    Rms::saveRMS("MAIN_dataNameMap", Payload().s(5).utf("Cắt"));
    Rms::deleteRecord("MAIN_dataNamePotionquest");
    restart();
    dispatch(-6, Versions{}.payload());
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"06", "07"}));
    EXPECT_TRUE(ObjectData::mapNames.empty());
    EXPECT_TRUE(LoginScreen::dataChecked);
}

// A FIFO where a stored table should be would stall the frame loop if it
// were opened for reading like a file: it counts as a missing record, the
// table is asked for again and the login goes on.
TEST_F(DataVersion, AFifoInARecordsPlaceIsAskedForAgainWithoutBlocking) {
    receiveAllTables();
    std::filesystem::remove("data/x1MAIN_dataNameMap");
    // mkfifo fails on a path that exists, hence the removal before it. The assertion matters:
    // without a FIFO this would only repeat the missing record case and pass.
    ASSERT_EQ(mkfifo("data/x1MAIN_dataNameMap", 0600), 0);
    restart();
    dispatch(-6, Versions{}.payload());
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"06"}));
    EXPECT_TRUE(LoginScreen::dataChecked);
}

TEST_F(DataVersion, ANewPictureVersionDropsTheOldCacheRecordsOnlyWhenOneWasKept) {
    const std::vector<std::string> oldRecords{"data", "dataVersion", "map", "mapVersion",
                                              "skill", "killVersion", "item", "itemVersion"};
    for (const auto& name : oldRecords) Rms::saveRMS(name, Bytes{1});
    // The kept version that makes the difference to a first start: 3 against 3 keeps the records,
    // 3 against 4 drops them.
    SaveRms::saveVer(3, "VerdataImageSave");
    restart();
    Versions same;
    same.pictures = 3;
    dispatch(-6, same.payload());
    for (const auto& name : oldRecords) EXPECT_TRUE(Rms::loadRMS(name).has_value()) << name;

    Versions newer;
    newer.pictures = 4;
    dispatch(-6, newer.payload());
    for (const auto& name : oldRecords) EXPECT_FALSE(Rms::loadRMS(name).has_value()) << name;
    // The new version has to reach both the record and the copy in memory.
    EXPECT_EQ(SaveRms::loadVer("VerdataImageSave"), 4);
    EXPECT_EQ(SaveRms::verImageSave, 4);
}

TEST_F(DataVersion, LowGraphicsSkipsMonstersAndPotionsAndMarksTheTablesReady) {
    // Has to be set before the answer is handled; SetUp switches it off again for the next test.
    GameCanvas::lowGraphics = true;
    restart();
    dispatch(-6, Versions{}.payload());
    EXPECT_TRUE(ObjectData::tablesReady);
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"02", "06", "07", "0c", "1d"}));
}

TEST_F(DataVersion, AnAnswerCutShortKeepsWhatItDidButStopsTheLogin) {
    restart();
    // The dialog is opened first so that the test can see it is still there after the broken
    // answer.
    GameCanvas::Start_Waiting_DiaLog("Đang kiểm tra", false);
    // Losing two bytes removes just the crew item version, so the six requests before it are
    // already out and only "1d" is absent.
    dispatch(-6, Payload().raw(Versions{}.payload()).cut(2));
    EXPECT_EQ(askedKinds(), (std::vector<std::string>{"0f", "1c", "02", "06", "07", "0c"}));
    EXPECT_FALSE(LoginScreen::dataChecked);
    EXPECT_TRUE(GameCanvas::currentDialog);
}

TEST_F(DataVersion, OnTheLoginScreenTheLoginRequestFollowsWithTheAutomationAccount) {
    // A free port on this machine, so that the login does not reach a real server.
    GameCanvas::ipOverride = "127.0.0.1-" + std::to_string(nettest::freePort());
    Vantrel::userName = "captain";
    Vantrel::password = "pw";
    GameCanvas::loginScreen = std::make_unique<LoginScreen>();
    GameCanvas::loginScreen->Show();
    restart();
    dispatch(-6, Versions{}.payload());
    const auto requests = sent();
    ASSERT_FALSE(requests.empty());
    // The login comes last because the table requests of this first start are sent before it.
    EXPECT_EQ(requests.back().command, -2);
    // rfind with position 0 succeeds only at the start of the string, so this checks the prefix
    // and leaves the rest of the payload open. The leading 00 is 01 for quick play.
    EXPECT_EQ(requests.back().payload.rfind("00" + msgtest::hex(Payload().utf("captain").utf("pw")), 0), 0u);
    // The session is shared by the whole process, so a connection left open would reach into the
    // next test.
    Session_ME::gI().close();
}

TEST_F(DataVersion, OnTheFirstLoginScreenQuickPlayFollows) {
    GameCanvas::ipOverride = "127.0.0.1-" + std::to_string(nettest::freePort());
    // The name has to come back in the login request, with an empty password. The server index is
    // expected to be 1 afterwards.
    Rms::saveRMS("MAIN_frist_login", Payload().utf("guest7").b(1));
    GameCanvas::fristLoginScreen = std::make_unique<FristLoginScreen>();
    GameCanvas::fristLoginScreen->Show();
    restart();
    dispatch(-6, Versions{}.payload());
    const auto requests = sent();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().command, -2);
    EXPECT_EQ(requests.back().payload.rfind("01" + msgtest::hex(Payload().utf("guest7").utf("")), 0), 0u);
    EXPECT_EQ(GameCanvas::serverIndex, 1);
    Session_ME::gI().close();
}

// SetUp leaves the game screen current, so the answer completes the data check without sending a
// login.
TEST_F(DataVersion, OnAnyOtherScreenNoLoginStarts) {
    restart();
    dispatch(-6, Versions{}.payload());
    for (const Sent& request : sent()) EXPECT_NE(request.command, -2);
    EXPECT_TRUE(LoginScreen::dataChecked);
}

}  // namespace
