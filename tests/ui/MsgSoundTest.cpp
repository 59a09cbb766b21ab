// The sound settings dialog driven frame by frame without drawing: the two
// switches by key and by tap, the record its Done command writes, and what
// confirming does to the music.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "support/TempDir.h"
#include "UiFakes.h"
#include "account/LoginScreen.h"
#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/MsgSound.h"

namespace {
// Game keys: 4 left, 2 up, 6 right, 8 down, 5 fire.
constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8, kFire = 5;

// Box at x 100, y 55 on the 300 x 250 test canvas: the music row's tap box
// is (110, 91, 80, 28), the effects row's is 28 lower.
struct Tap {
    int x, y;
};
// Inside the music row: x 150 lies in 110 to 190 and y 100 in 91 to 119.
constexpr Tap kMusicRow{150, 100};
// The effects row spans y 119 to 147, so 130 falls in it and not in the row above.
constexpr Tap kEffectsRow{150, 130};
// Same height as the music row, but x 105 is 5 px short of its tap box while still inside the
// dialog, so only the x check can reject it.
constexpr Tap kLeftOfRows{105, 100};

// Tests that need a particular starting state set mSound before calling this. The returned pointer
// keeps the box alive after Done has removed it from GameCanvas, so a frame helper can still
// finish with it.
std::shared_ptr<MsgSound> openBox() {
    auto box = std::make_shared<MsgSound>();
    box->setinfoSound();
    MsgDialog::show(box);
    return box;
}

// One frame with these keys held.
void frameWithKeys(MsgSound& box, const std::vector<int>& keys) {
    // Every key is set before the single update, so a list of two keys means both are down in the
    // same frame.
    for (int key : keys) GameCanvas::setKey(key);
    box.update();
    // Without this the keys would still be held in the next frame, and a sequence such as right,
    // then left would no longer be two separate presses.
    GameCanvas::clearAll();
}

void frameWithTap(MsgSound& box, Tap tap) {
    uitest::tapAt(tap.x, tap.y);
    box.update();
    GameCanvas::clearAll();
}

class SoundDialog : public GameTest {
protected:
    void SetUp() override {
        // The canvas is laid out before any box opens, because the tap points above hold only for
        // that canvas size.
        uitest::layOutCanvas();
        T::loadT();
        mFont::loadmFont();
        mSound::init(7, 54);
    }
    TempDir dir;
};

// --- the switches ---

struct ToggleCase {
    const char* name;
    // Key frames run before the taps, whatever the order in which a case lists its expectations.
    std::vector<std::vector<int>> keyFrames;  // keys held in each frame
    std::vector<Tap> taps;                    // then one tap a frame
    bool musicOn;
    bool soundOn;
    // 0 is the music row, 1 the effects row. Keys move it; a tap switches its row without moving
    // it, so tapEffectsRow still expects 0.
    int selectedRow;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class SoundToggles : public SoundDialog, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundToggles, SwitchesFollowKeysAndTaps) {
    const ToggleCase& c = GetParam();
    const auto box = openBox();
    for (const auto& keys : c.keyFrames) frameWithKeys(*box, keys);
    for (const Tap tap : c.taps) frameWithTap(*box, tap);
    EXPECT_EQ(mSound::musicOn, c.musicOn);
    EXPECT_EQ(mSound::soundOn, c.soundOn);
    EXPECT_EQ(box->selectedCommand, c.selectedRow);
    EXPECT_EQ(GameCanvas::currentDialog.get(), box.get()) << "switching must not close the dialog";
}

// Both switches start on, so a false marks an odd number of toggles. In upStopsAtMusic, the right
// key after up turns music off, which shows the selection stayed on row 0 instead of wrapping to
// effects.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundToggles,
    ::testing::Values(ToggleCase{"rightTogglesMusic", {{kRight}}, {}, false, true, 0},
                      ToggleCase{"leftTogglesMusic", {{kLeft}}, {}, false, true, 0},
                      ToggleCase{"twiceRestores", {{kRight}, {kLeft}}, {}, true, true, 0},
                      ToggleCase{"downThenRightTogglesEffects", {{kDown}, {kRight}}, {}, true, false, 1},
                      ToggleCase{"downStopsAtEffects", {{kDown}, {kDown}, {kDown}}, {}, true, true, 1},
                      ToggleCase{"upStopsAtMusic", {{kUp}, {kRight}}, {}, false, true, 0},
                      ToggleCase{"downUpBackToMusic", {{kDown}, {kUp}, {kLeft}}, {}, false, true, 0},
                      // One action a frame: the move wins, the toggle is dropped.
                      ToggleCase{"downAndRightOnlyMove", {{kDown, kRight}}, {}, true, true, 1},
                      ToggleCase{"tapMusicRow", {}, {kMusicRow}, false, true, 0},
                      ToggleCase{"tapEffectsRow", {}, {kEffectsRow}, true, false, 0},
                      ToggleCase{"tapBothRows", {}, {kMusicRow, kEffectsRow}, false, false, 0},
                      ToggleCase{"tapBesideRows", {}, {kLeftOfRows}, true, true, 0}));

// Calls update directly because frameWithTap clears the input after each frame. Here the tap is
// left in place for the second update; if it counted again, music would be back on.
TEST_F(SoundDialog, OneTapTogglesOnceEvenOverSeveralFrames) {
    const auto box = openBox();
    uitest::tapAt(kMusicRow.x, kMusicRow.y);
    box->update();
    box->update();
    EXPECT_FALSE(mSound::musicOn);
}

// --- Done ---

TEST_F(SoundDialog, DoneWritesMusicThenEffectsAndCloses) {
    // Only effects are switched off, so the two bytes differ and a record written in the wrong
    // order would not match {1, 0}.
    const auto box = openBox();
    frameWithTap(*box, kEffectsRow);
    frameWithKeys(*box, {kFire});
    EXPECT_EQ(Rms::loadRMS(MsgSound::kRecord), std::optional<Rms::Bytes>(Rms::Bytes{1, 0}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(SoundDialog, NothingIsWrittenUntilDone) {
    const auto box = openBox();
    frameWithTap(*box, kMusicRow);
    // The close command goes straight to the handler, after a toggle, so there is a change that
    // could have been saved.
    box->commandPointer(MsgDialog::kCmdClose, -1);
    EXPECT_FALSE(Rms::loadRMS(MsgSound::kRecord));
    EXPECT_TRUE(GameCanvas::currentDialog) << "only Done acts";
}

struct ConfirmCase {
    const char* name;
    bool musicAtOpen;
    bool toggleMusic;
    bool playingAfter;
    int currentMusicAfter;
    Rms::Bytes record;
};
void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

// The cases cover the four combinations of music at opening and toggled or not.
class SoundConfirm : public SoundDialog, public ::testing::WithParamInterface<ConfirmCase> {};

// Before opening, the map track (5 for map 0) is the current one but not
// playing, so a restart shows even though the track did not change.
// The map whose track the sound dialog brings back.
void setMapId(int32_t id) {
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapID = id;
}

TEST_P(SoundConfirm, MusicFollowsTheSwitchOnDone) {
    const ConfirmCase& c = GetParam();
    setMapId(0);
    // The switch, track and player state are set before the box opens, since the outcome depends
    // on how music stood at that moment.
    mSound::musicOn = c.musicAtOpen;
    mSound::currentMusic = 5;
    mSound::backgroundPlayer->isPlaying = c.musicAtOpen;
    const auto box = openBox();
    if (c.toggleMusic) frameWithKeys(*box, {kRight});
    frameWithKeys(*box, {kFire});
    EXPECT_EQ(mSound::backgroundPlayer->isPlaying, c.playingAfter);
    EXPECT_EQ(mSound::currentMusic, c.currentMusicAfter);
    EXPECT_EQ(Rms::loadRMS(MsgSound::kRecord), std::optional<Rms::Bytes>(c.record));
}

// The second record byte stays 1 because no case touches effects. For offToOnRestartsCurrentTrack,
// music starts off and silent, right turns it on, and Done leaves track 5 playing with {1, 1}
// stored.
INSTANTIATE_TEST_SUITE_P(Table, SoundConfirm,
                         ::testing::Values(ConfirmCase{"onToOffStops", true, true, false, 5, {0, 1}},
                                           ConfirmCase{"offToOnRestartsCurrentTrack", false, true, true, 5, {1, 1}},
                                           ConfirmCase{"onStaysOnUntouched", true, false, true, 5, {1, 1}},
                                           ConfirmCase{"offStaysOff", false, false, false, 5, {0, 1}}));

TEST_F(SoundDialog, SwitchingMusicOnPlaysTheMapsTrack) {
    // Map 69 has track 1 in the table below, unlike the 5 used for map 0, so the expected track
    // must come from the map.
    setMapId(69);
    mSound::musicOn = false;
    const auto box = openBox();
    frameWithKeys(*box, {kLeft});
    frameWithKeys(*box, {kFire});
    EXPECT_EQ(mSound::currentMusic, 1);
    EXPECT_TRUE(mSound::backgroundPlayer->isPlaying);
}

TEST_F(SoundDialog, LoginMenuEntryOpensTheDialogWithTheCurrentSwitches) {
    mSound::musicOn = false;
    LoginScreen screen;
    screen.commandPointer(LoginScreen::kSound, -1);
    auto* box = dynamic_cast<MsgSound*>(GameCanvas::currentDialog.get());
    // Stops the test here if no dialog opened or it is of another type, before the pointer is
    // used.
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->musicOnAtOpen);
    EXPECT_EQ(box->commands.size(), 1);
    EXPECT_EQ(box->keyboardEnterCommand, box->commands.elementAt(0));
    EXPECT_EQ(box->keyboardEnterCommand->id, MsgSound::kCmdDone);
}

struct TrackCase {
    int mapId;
    int track;
};
void PrintTo(const TrackCase& c, std::ostream* os) { *os << "map" << c.mapId; }

class MapTracks : public GameTestWithParam<TrackCase> {};

TEST_P(MapTracks, EachMapHasItsTrack) { EXPECT_EQ(LoadMapScreen::musicTrack(GetParam().mapId), GetParam().track); }

// Several maps share a track, and the id -1 gets 4, as maps 2 and 82 do. The rows for maps 0 and
// 69 back the track numbers used in the Done tests.
INSTANTIATE_TEST_SUITE_P(Table, MapTracks,
                         ::testing::Values(TrackCase{0, 5}, TrackCase{36, 5}, TrackCase{81, 5}, TrackCase{107, 2},
                                           TrackCase{64, 6}, TrackCase{90, 6}, TrackCase{113, 0}, TrackCase{69, 1},
                                           TrackCase{2, 4}, TrackCase{82, 4}, TrackCase{-1, 4}));
}  // namespace
