// Start of the game: the canvas is made, chooses the text set, and either
// waits for the picture download or builds the long-lived screens and shows
// the login screen.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "support/TempDir.h"
#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "platform/T.h"
#include "platform/mSound.h"
#include "platform/unity/Screen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "world/Player.h"

namespace {
// A record file as the record store keeps it.
void writeRecord(const std::string& name, const std::string& bytes) { TempDir::write("data/x1" + name, bytes); }

// The record starts with a two-byte big-endian length, 0x00 0x05, followed by the five characters
// it counts. The explicit size 2 is needed because the literal begins with a NUL; without it the
// string would be built empty and the prefix lost.
const std::string kVersionRecord = std::string("\x00\x05", 2) + "1.2.4";

class GameStart : public GameTest {};

// No record is written at all here, so initGame finds no stored version. The TempDir is declared
// before the midlet and is therefore destroyed after it, which keeps the data directory in place
// for as long as the game object lives.
TEST_F(GameStart, WithoutTheDownloadVersionTheDownloadComesFirst) {
    TempDir dir;
    GameMidlet midlet;
    midlet.initGame();
    EXPECT_EQ(GameCanvas::instance, midlet.canvas.get());
    EXPECT_NE(GameCanvas::updateImageScreen, nullptr);
    EXPECT_EQ(GameCanvas::currentScreenKind, GameCanvas::ScreenKind::UpdateImage);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::updateImageScreen.get());
    // A null first-login screen is the sign that start-up stopped at the download and did not go
    // on to build the login side. The next test relies on this same check alone.
    EXPECT_EQ(GameCanvas::fristLoginScreen, nullptr);
    EXPECT_EQ(MsgDialog::extraHeight, 0);
}

TEST_F(GameStart, AnOlderDownloadVersionIsDownloadedAgain) {
    TempDir dir;
    // Same length prefix and layout as kVersionRecord, with only the last digit different. The
    // record is well formed, so what turns it down is the version value and not a parsing failure.
    writeRecord("Main_Load_Image_Android_OK", std::string("\x00\x05", 2) + "1.2.3");
    GameMidlet midlet;
    midlet.initGame();
    EXPECT_EQ(GameCanvas::fristLoginScreen, nullptr);
}

// The first-login screen is made and the automatic login shows the login
// screen at once.
TEST_F(GameStart, WithTheDownloadDoneTheLoginScreenIsShown) {
    TempDir dir;
    writeRecord("Main_Load_Image_Android_OK", kVersionRecord);
    // The size has to be in place before initGame, because the canvas measures itself while it is
    // made: 320 comes back as canvasWidth and 210 / 2 = 105 as canvasHalfHeight.
    UnityEngine::Screen::width = 320;
    UnityEngine::Screen::height = 210;
    GameMidlet midlet;
    midlet.initGame();
    ASSERT_NE(GameCanvas::fristLoginScreen, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen.get());
    EXPECT_NE(GameCanvas::gameScreen, nullptr);
    EXPECT_NE(GameCanvas::loginScreen, nullptr);
    ASSERT_NE(GameCanvas::tabScreen, nullptr);
    EXPECT_EQ(GameCanvas::tabScreen->tabs.size(), 5);
    EXPECT_EQ(MsgDialog::extraHeight, 15);
    EXPECT_EQ(GameCanvas::canvasWidth, 320);
    EXPECT_EQ(GameCanvas::canvasHalfHeight, 105);
    EXPECT_TRUE(GameCanvas::shortTouchScreen);
    EXPECT_EQ(GameCanvas::softKeyWidth, 40);
    ASSERT_NE(GameCanvas::activeMenu, nullptr);
    EXPECT_FALSE(GameCanvas::activeMenu->showing);
    // The ASSERT forms stop the test before a missing page, row or slot is dereferenced. Two pages
    // of five give ten Hotkey objects, so an unused slot is an existing object with neither item
    // nor skill, not a null pointer.
    ASSERT_EQ(Player::hotKeys.size(), 2u) << "two hot-key pages";
    for (const auto& row : Player::hotKeys) {
        ASSERT_EQ(row.size(), 5u);
        for (const auto& key : row) {
            ASSERT_NE(key, nullptr);
            EXPECT_FALSE(key->item || key->skill) << "every slot starts empty";
        }
    }
}

TEST_F(GameStart, TheStoredWorldChoosesTheTextSet) {
    TempDir dir;
    // A single raw byte with no length prefix, unlike the version record. The value 1 becomes
    // worldIndex and selects the English captions.
    writeRecord("Main_IPWORLD", std::string("\x01", 1));
    GameMidlet midlet;
    midlet.initGame();
    EXPECT_EQ(GameCanvas::worldIndex, 1);
    EXPECT_EQ(T::closeCaption, "Close");
}

TEST_F(GameStart, AnEmptyWorldRecordMeansTheFirstWorld) {
    TempDir dir;
    // The record exists but holds zero bytes, which differs from having no record. Reading its
    // first byte must not be attempted; the index falls back to 0 and the Vietnamese captions are
    // used.
    writeRecord("Main_IPWORLD", "");
    GameMidlet midlet;
    midlet.initGame();
    EXPECT_EQ(GameCanvas::worldIndex, 0);
    EXPECT_EQ(T::closeCaption, "Đóng");
}

class StoredSettings : public GameTest {};

TEST_F(StoredSettings, ApplyEachRecordThatIsThere) {
    TempDir dir;
    writeRecord("SUB_OFFBG", std::string("\x02", 1));
    writeRecord("Main_isQty", std::string("\x00", 1));
    // One byte per switch, music first and sound second, so 01 00 means music on and sound off.
    // The explicit size keeps the trailing NUL in the string.
    writeRecord("MAIN_SOUND", std::string("\x01\x00", 2));
    writeRecord("SUB_TAITHO", std::string("\x01", 1));
    writeRecord("SUB_SSITEM", std::string("\x03", 1));
    writeRecord("SUB_TYPETOUCH", std::string("\x02", 1));
    // Nonzero beforehand, so the 0 expected at the end has to be written by loadRMSGAME and cannot
    // be a leftover initial value.
    GameCanvas::chatFilterSetting = 9;
    GameCanvas::loadRMSGAME();
    EXPECT_TRUE(GameCanvas::backgroundOff);
    EXPECT_FALSE(TField::qwertyInput);
    EXPECT_TRUE(mSound::musicOn);
    EXPECT_FALSE(mSound::soundOn);
    EXPECT_TRUE(GameCanvas::notchLayout);
    EXPECT_EQ(GameCanvas::itemShowSetting, 3);
    EXPECT_EQ(Interface_Game::layoutType, 2);
    EXPECT_EQ(GameCanvas::chatFilterSetting, 0);
}

TEST_F(StoredSettings, MissingOrShortRecordsLeaveTheDefaults) {
    TempDir dir;
    // One byte where two are expected. Its value is 0, yet music stays on, so a short record is
    // ignored as a whole and not applied as far as it reaches.
    writeRecord("MAIN_SOUND", std::string("\x00", 1));
    writeRecord("SUB_OFFBG", "");
    GameCanvas::loadRMSGAME();
    EXPECT_TRUE(mSound::musicOn);
    EXPECT_TRUE(mSound::soundOn);
    EXPECT_FALSE(GameCanvas::backgroundOff);
    EXPECT_TRUE(TField::qwertyInput);
    // Tap-to-move unless the record says otherwise.
    EXPECT_EQ(Interface_Game::layoutType, 1);
}
}  // namespace

class DayNight : public GameTest {};

// Day and night follow the player's own clock; the server's UTC+7 hour is
// for the times the game shows. With the local zone twelve hours away from
// UTC+7 (UTC-5), the two always disagree.
TEST_F(DayNight, FollowsTheLocalHourNotTheServersZone) {
    // POSIX zone strings count hours west of UTC as positive, so XXX5 is UTC-5. The tzset call
    // makes the C library take up the changed variable.
    setenv("TZ", "XXX5", 1);
    tzset();
    const int serverHour = GameCanvas::getHourTime();
    // Hours 6 to 17 are day (0) and the rest night (1). That is exactly twelve hours, so a
    // twelve-hour shift turns one into the other at any time: server hour 8 gives 0 while the
    // local hour is 20, which is night.
    const int8_t byServerHour = serverHour >= 6 && serverHour <= 17 ? 0 : 1;
    EXPECT_NE(GameCanvas::get_Day_Night(), byServerHour);
}
