// The loading sequence on a fake clock: its waits, the settle frames, the
// set-up and its requests, the time-out of a change that never completes,
// the entry walks, the tutorial start, and the low-graphics paint.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "MapFixture.h"
#include "account/CreateChar_Screen.h"
#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "maps/LoadMapScreen.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "maps/MsgArea.h"
#include "messages/MainClan.h"
#include "messages/FrameImage.h"
#include "messages/MessageTestSupport.h"
#include "messages/SaveImageRMS.h"
#include "platform/DrawingFixture.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "support/TempDir.h"
#include "ui/LoadImageStatic.h"

using maptest::MapTest;
using msgtest::Sent;
using msgtest::sent;

namespace {

// The waits are measured in milliseconds from the start of the load, so tests write their times as
// offsets from this value.
constexpr int64_t kStart = 1'000'000;

// A player that records the sea voyage it is sent on.
class Sailor : public Player {
public:
    // One entry per call, as {state, x, y}.
    std::vector<std::array<int32_t, 3>> voyages;
    // The base class is not called, so the voyage is noted but not begun and the player stays
    // where the test put him.
    void setActionSea(int32_t state, int32_t x, int32_t y) override { voyages.push_back({state, x, y}); }
};

// Most tests here follow one path: change() opens the loading screen and reports the map's data as
// arrived, then framesToWorld() runs updates until the set-up has made the in-game screen current.
// Tests of what Show() does by itself stop before that, and tests of the waits move the clock by
// hand.
class Loading : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        GameCanvas::clockMs = kStart;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        ObjectData::tablesReady = true;
        map().mapID = 12;
        // The test keeps its own pointer of the derived type to read the voyages; GameScreen holds
        // the same object.
        player = std::make_shared<Sailor>();
        player->x = player->toX = 240;
        player->y = player->toY = 120;
        GameScreen::player = player;
    }
    void TearDown() override {
        GameCanvas::gameScreen.reset();
        // This may still be the address of the screen just destroyed, so it must not outlive it.
        GameCanvas::currentScreen = nullptr;
        MapTest::TearDown();
    }
    LoadMapScreen& screen() { return LoadMapScreen::gI(); }
    // Show, then the map's data has arrived.
    void change() {
        // Show() comes first because it begins a new load; the data then arrives while the loading
        // screen is up, as it would in the game.
        screen().Show();
        screen().changeMapId = map().mapID;
        LoadMap::mapDataReady = true;
    }
    // Frames until the in-game screen is current (at most `limit`).
    int framesToWorld(int limit = 100) {
        // Counts from 1, so the result is the number of the update that made the switch. The
        // in-game screen itself is not updated here. A load that is still waiting at the limit
        // gives -1.
        for (int frame = 1; frame <= limit; ++frame) {
            screen().update();
            if (GameCanvas::currentScreen == GameCanvas::gameScreen.get()) return frame;
        }
        return -1;
    }
    // Keeps the requests 0, -70 and 34, in the order sent, and leaves out whatever else a load
    // sends.
    std::vector<Sent> mapRequests() {
        std::vector<Sent> out;
        for (const Sent& s : sent())
            if (s.command == 0 || s.command == -70 || s.command == 34) out.push_back(s);
        return out;
    }

    TempDir dir;
    std::shared_ptr<Sailor> player;
};

TEST_F(Loading, WaitsForTheDataThenSettlesElevenFramesThenSetsUpOnce) {
    plainMap(40, 20);
    screen().Show();
    EXPECT_EQ(GameCanvas::currentScreenKind.load(), ScreenKind::LoadMap);
    // The two waits are tried one after the other, first without the map's data and then without
    // the tables. Neither stretch of 30 updates may count towards the settle frames, or the 12
    // below would come out smaller.
    for (int i = 0; i < 30; ++i) screen().update();
    ObjectData::tablesReady = false;
    LoadMap::mapDataReady = true;
    for (int i = 0; i < 30; ++i) screen().update();
    EXPECT_NE(GameCanvas::currentScreen, GameCanvas::gameScreen.get()) << "waits for the monster table too";
    ObjectData::tablesReady = true;
    EXPECT_EQ(framesToWorld(), 12) << "11 settle frames, then the set-up";
    EXPECT_EQ(GameCanvas::currentScreenKind.load(), ScreenKind::Game);
    // Map 12 is 000c as a 16-bit number, followed by one zero byte.
    EXPECT_EQ(mapRequests(), (std::vector<Sent>{{0, "000c00"}, {-70, ""}}));
    for (int i = 0; i < 5; ++i) GameCanvas::gameScreen->update();
    EXPECT_EQ(mapRequests().size(), 2u) << "request 0 and -70 once per load";
}

TEST_F(Loading, APictureQueueOverTwentyWaitsAtMostSixteenSeconds) {
    plainMap(40, 20);
    for (const int queued : {20, 21}) {
        change();
        for (int i = 0; i < queued; ++i) SaveImageRMS::queueImage(int16_t(i), {1});
        // The age of the load is 15,999 ms, one short of 16 seconds. In the second round Show()
        // has already seen this later clock, so the start is put back by hand.
        GameCanvas::clockMs = kStart + 15'999;
        screen().startTime = kStart;
        const int frames = framesToWorld(40);
        if (queued == 20) {
            EXPECT_EQ(frames, 12) << "twenty pictures are no reason to wait";
            continue;
        }
        EXPECT_EQ(frames, -1) << "still under 16 whole seconds";
        GameCanvas::clockMs = kStart + 16'000;
        // The 40 updates spent waiting were not settle frames: once the time is up, the full
        // eleven and the set-up still follow.
        EXPECT_EQ(framesToWorld(), 12);
    }
}

TEST_F(Loading, ANewShowRestartsTheSettleFrames) {
    plainMap(40, 20);
    change();
    // Eight of the eleven settle frames pass before the second Show(). If they still counted, the
    // set-up would come on the fourth update instead of the twelfth.
    for (int i = 0; i < 8; ++i) screen().update();
    change();
    EXPECT_EQ(framesToWorld(), 12);
}

TEST_F(Loading, AChangeWithoutDataAsksAgainThenGivesUp) {
    screen().Show();
    // 77 is 0x4d, which returns as 004d in the repeated request.
    screen().changeMapId = 77;
    GameCanvas::deferredDisconnect = false;
    GameCanvas::clockMs = kStart + 29'999;
    screen().update();
    EXPECT_TRUE(mapRequests().empty());
    GameCanvas::clockMs = kStart + 30'000;
    // Two updates at the same moment, to show that the request goes out once and not on every
    // update after 30 seconds.
    screen().update();
    screen().update();
    EXPECT_EQ(mapRequests(), (std::vector<Sent>{{34, "004d"}}));
    EXPECT_FALSE(GameCanvas::deferredDisconnect.load());
    GameCanvas::clockMs = kStart + 60'000;
    screen().update();
    // At 60 seconds the screen raises a flag and sends nothing more.
    EXPECT_TRUE(GameCanvas::deferredDisconnect.load()) << "the lost-connection handling runs";
    EXPECT_EQ(mapRequests().size(), 1u);
}

TEST_F(Loading, TheSetUpResetsThePlayerAndPlacesTheItems) {
    plainMap(40, 20);
    maptest::storeTemplate(1, 40, 3, {{0, 0}});
    change();
    // Item data that came early is kept on the screen until the set-up. The template has the
    // single cell (0, 0), so an item at column 2, row 3 marks exactly that tile.
    screen().pendingItemData = msgtest::Payload().s(1).s(1).s(2).s(3).s(0);
    screen().pendingZone = 4;
    player->action = MainObject::kMove;
    player->onSea = 1;
    player->toX = 300;
    player->autoMove = LoadMap::Path{1, 2};
    // An empty slot and an object already marked as removed: the set-up has to get past both and
    // leave neither in the list.
    GameScreen::vecObject.addElement(nullptr);
    auto gone = std::make_shared<MainObject>();
    gone->removed = true;
    GameScreen::vecObject.addElement(gone);
    ASSERT_EQ(framesToWorld(), 12);
    EXPECT_EQ(LoadMap::itemLayers[3].size(), 1);
    EXPECT_EQ(tileAt(2, 3), 1);
    EXPECT_EQ(player->action, MainObject::kStand);
    EXPECT_EQ(player->onSea, 0);
    // The target returns to the player's own x, so he does not walk on towards a point of the old
    // map.
    EXPECT_EQ(player->toX, 240);
    EXPECT_FALSE(player->autoMove);
    EXPECT_EQ(GameScreen::vecObject.size(), 0);
    EXPECT_EQ(LoadMap::currentZone, 4);
}

TEST_F(Loading, EntryWalksFromTheNearSideEdge) {
    plainMap(84, 20);  // 2016 px wide
    // A player who walks in is first moved to the edge, column 0 or the last column at 2016 - 24 =
    // 1992, and autoMove leads him back. When no path is found he is put on his own tile instead:
    // 60 / 24 = 2, so x = 48.
    struct Case {
        const char* what;
        int x;
        int wall;  // a blocked column, or -1
        int endX;
        bool walks;
    } cases[] = {
        {"not near an edge", 150, -1, 150, false},
        {"near the left edge", 60, -1, 0, true},
        {"near the right edge", 1950, -1, 2016 - 24, true},
        {"a path that fails leaves it at home", 60, 1, 48, false},
    };
    for (const Case& c : cases) {
        // A fresh map for each case, so that a wall does not carry over to the next one.
        plainMap(84, 20);
        if (c.wall >= 0) {
            std::vector<std::pair<int8_t, int8_t>> cells;
            // The cells are offsets from the column given below. One for each of the 20 rows
            // closes the whole height and leaves no way round.
            for (int row = 0; row < 20; ++row) cells.push_back({0, int8_t(row)});
            map().Block_TileMap_Item(c.wall, 0, cells);
        }
        LoadMap::entryMode = 2;
        player->x = c.x;
        change();
        ASSERT_EQ(framesToWorld(), 12) << c.what;
        EXPECT_EQ(player->x, c.endX) << c.what;
        EXPECT_EQ(player->autoMove.has_value(), c.walks) << c.what;
    }
}

TEST_F(Loading, SomeMapsShowNoEntry) {
    plainMap(40, 20);
    LoadMap::entryMode = 1;
    for (const int id : {157, 158}) {
        // Emptied each round, so that the count below belongs to this map's entry alone.
        GameScreen::vecEffect.removeAllElements();
        map().mapID = id;
        change();
        ASSERT_EQ(framesToWorld(), 12);
        EXPECT_EQ(GameScreen::vecEffect.size(), id == 157 ? 0 : 1) << id;
    }
}

// The walk-in spot is the player's last, so that its next walk goes
// elsewhere; without a list from the server the three preset tiles.
TEST_F(Loading, TheTrainingMapWalksToOneOfItsSpots) {
    plainMap(40, 20);
    LoadMap::mapType = LoadMap::kTrainingMap;
    // A copy, because the loop overwrites the list and needs the presets again for its second
    // round.
    const auto preset = MainObject::trainStartTiles;
    ASSERT_EQ(preset, (std::vector<MainObject::TrainTile>{{5, 10}, {18, 9}, {24, 12}}));
    for (const auto& spots : {std::vector<MainObject::TrainTile>{{30, 4}, {12, 3}}, preset}) {
        MainObject::trainStartTiles = spots;
        change();
        ASSERT_EQ(framesToWorld(), 12);
        ASSERT_TRUE(player->autoMove);
        // The last spot is an index into the list in force; at() makes an index outside that list
        // fail the test.
        const auto& spot = spots.at(size_t(Player::lastTrainSpot));
        // A path cell is column * 256 + row, so the spot {30, 4} is 7684.
        EXPECT_EQ(player->autoMove->back(), spot[0] * 256 + spot[1]);
    }
    MainObject::trainStartTiles.clear();
    // The walk of the round before must go, or the check below would find it.
    player->autoMove.reset();
    change();
    ASSERT_EQ(framesToWorld(), 12);
    EXPECT_FALSE(player->autoMove) << "no spot, no walk";
}

TEST_F(Loading, ArrivalBySeaFollowsTheRouteFromThePreviousMap) {
    plainMap(40, 20);
    map().previousMapId = 5;
    // A route begins with the map reached and the map left, then gives the state and the position.
    // The first leads here from map 6 and does not fit. The other two both come from map 5, and
    // the earlier one is taken.
    ObjectData::seaRoutes = {{{12, 6, 1, 10, 20, 0}}, {{12, 5, 2, 30, 40, 0}}, {{12, 5, 3, 50, 60, 0}}};
    change();
    ASSERT_EQ(framesToWorld(), 12);
    EXPECT_EQ(player->voyages, (std::vector<std::array<int32_t, 3>>{{2, 30, 40}}));
}

// A step that has a text is shown and stored on the server (settings record
// 8); the sixth step, past the six texts, is reached but neither.
TEST_F(Loading, TheVillageGuideAdvancesForYoungPlayers) {
    T::villageHints = {"a", "b", "c", "d", "e", "f"};
    // Each village map serves one step: map 9 takes step 0 to 1, map 17 step 1 to 2, and so on.
    // The pairs 19 and 20, 39 and 40 show that the level must be below the limit, and map 33 at
    // step 4 that a step already passed is not repeated.
    struct Case {
        int map, level, step, next;
        const char* stored;
    } cases[] = {{9, 19, 0, 1, "0108000101"},  {9, 20, 0, 0, nullptr},  {17, 29, 1, 2, "0108000102"},
                 {25, 39, 2, 3, "0108000103"}, {25, 40, 2, 2, nullptr}, {33, 49, 3, 4, "0108000104"},
                 {41, 10, 4, 5, "0108000105"}, {49, 10, 5, 6, nullptr}, {33, 10, 4, 4, nullptr},
                 {9, 50, 0, 0, nullptr},       {60, 10, 0, 0, nullptr}};
    for (const Case& c : cases) {
        map().mapID = c.map;
        player->level = c.level;
        GameScreen::villageGuideStep = c.step;
        GameCanvas::currentDialog.reset();
        // Sent messages pile up over the cases, so only those after this point are compared. The
        // last byte of a stored record is the new step.
        const size_t before = sent().size();
        LoadMapScreen::CheckHuongDanVaoLang();
        EXPECT_EQ(GameScreen::villageGuideStep, c.next) << "map " << c.map << " level " << c.level;
        const std::vector<Sent> all = sent();
        const std::vector<Sent> requests(all.begin() + long(before), all.end());
        if (c.stored) {
            EXPECT_EQ(requests, (std::vector<Sent>{{-33, c.stored}})) << "map " << c.map;
            EXPECT_TRUE(GameCanvas::currentDialog) << "map " << c.map;
        } else {
            EXPECT_TRUE(requests.empty()) << "map " << c.map << " level " << c.level;
            EXPECT_FALSE(GameCanvas::currentDialog) << "map " << c.map << " level " << c.level;
        }
    }
}

// The HUD through a map load: at Show the nearby targets (objects of the
// map left) go and, in low graphics, the logo this screen never draws; at
// the set-up no button stays pressed, a tap-to-move order of the old map
// is dropped before it can walk the new one, and the three-quarter height
// is laid out again.
TEST_F(Loading, TheLoadingStepsResetTheHud) {
    using I = Interface_Game;
    plainMap(40, 20);
    auto other = std::make_shared<MainObject>();
    I::nearTargets = {other};
    I::nearTargetTimer = I::kNearShow;
    I::pressedCode = 5;
    I::pressTimer = 3;
    // An order with its countdown still running is the risky state: a few frames later it would
    // send the player along a path of the old map.
    I::pendingPath = LoadMap::Path{1, 2, 3};
    I::moveOrderCountdown = 2;
    // Zero cannot be mistaken for a computed height, so the value checked at the end must come
    // from the set-up.
    GameCanvas::canvasThreeQuarterHeight = 0;
    AvMainImages::logo = std::make_shared<mImage>();
    GameCanvas::lowGraphics = false;
    change();
    EXPECT_TRUE(I::nearTargets.empty());
    EXPECT_TRUE(AvMainImages::logo) << "drawn while loading outside low graphics";
    GameCanvas::lowGraphics = true;
    change();
    EXPECT_FALSE(AvMainImages::logo);
    // Two Show() calls have run by now, yet the press is still there.
    EXPECT_EQ(I::pressedCode, 5) << "the set-up clears the HUD's press";
    ASSERT_EQ(framesToWorld(), 12);
    EXPECT_EQ(I::pressedCode, -1);
    EXPECT_EQ(I::pressTimer, 0);
    EXPECT_FALSE(I::pendingPath);
    EXPECT_EQ(I::moveOrderCountdown, 0);
    EXPECT_EQ(I::nearTargetTimer, 0);
    EXPECT_EQ(GameCanvas::canvasThreeQuarterHeight, 165);
}

// The event-map flag follows the map the change leaves: set on 988 to 995,
// cleared on 997, 999, 1000 and 1001, kept on every other map.
TEST_F(Loading, TheEventMapFlagFollowsTheMapLeft) {
    // The cases sit on both sides of each limit: 987 and 996 around the range that sets the flag,
    // 998 between two maps that clear it. Map 996 appears with both values, since one alone could
    // not tell "kept" from "set" or "cleared".
    struct Case {
        int mapId;
        int8_t before, after;
    } cases[] = {{988, 0, 1},  {990, 0, 1},  {995, 0, 1},   {987, 1, 1},   {996, 1, 1}, {996, 0, 0},
                 {997, 1, 0},  {998, 1, 1},  {999, 1, 0},   {1000, 1, 0},  {1001, 1, 0}, {1002, 1, 1}};
    for (const Case& c : cases) {
        Interface_Game::eventMapFlag = c.before;
        // Show() runs before the new map's data, so the current id is still that of the map being
        // left.
        map().mapID = c.mapId;
        screen().Show();
        EXPECT_EQ(Interface_Game::eventMapFlag, c.after) << c.mapId;
    }
}

// Every map load sets the elite lock to 1 and drops the island's owner
// crew of the map left, before the map's data has come.
TEST_F(Loading, EveryMapLoadSetsTheEliteLockAndDropsTheIslandCrew) {
    GameScreen::eliteLock = 0;
    GameScreen::islandCrew = std::make_shared<MainClan>(3, 14, 0);
    screen().Show();
    EXPECT_EQ(GameScreen::eliteLock, 1);
    EXPECT_FALSE(GameScreen::islandCrew);
    plainMap(40, 20);
    // Put back to 0, so that the second load has to set the lock again by itself.
    GameScreen::eliteLock = 0;
    change();
    ASSERT_GT(framesToWorld(), 0);
    EXPECT_EQ(GameScreen::eliteLock, 1) << "the set-up keeps it";
}

// The data message's kind 22 hides the other players' names or shows the
// score panel for one map only.
TEST_F(Loading, EveryMapLoadShowsAllNamesAgainAndHidesTheScorePanel) {
    GameScreen::showAllNames = false;
    GameScreen::arenaNames = true;
    screen().Show();
    EXPECT_TRUE(GameScreen::showAllNames);
    EXPECT_FALSE(GameScreen::arenaNames);
}

TEST_F(Loading, AMapChangeDropsTheCachedScreensAndTheFlightFlag) {
    // Builds the instance, so that there is something to drop. The check below reads the pointer
    // directly, because another gI() would build it again.
    CreateChar_Screen::gI();
    MapGotoSky::flightStarted = true;
    screen().Show();
    EXPECT_FALSE(CreateChar_Screen::instance) << "built anew when next opened";
    EXPECT_FALSE(MapGotoSky::flightStarted);
}

// A village map drops the climb's pictures (the next climb loads them);
// another map keeps them.
TEST_F(Loading, AVillageMapDropsTheClimbsPictures) {
    ObjectData::villageMapIds = {7};
    for (const auto& [mapId, kept] : {std::pair{8, true}, std::pair{7, false}}) {
        // Refilled each round; one slot is enough to tell whether the pictures were dropped.
        MapOff_Vormask::climbImages[0] = std::make_shared<mImage>();
        map().mapID = mapId;
        screen().Show();
        EXPECT_EQ(MapOff_Vormask::climbImages[0] != nullptr, kept) << mapId;
    }
    // The list is static and would otherwise make map 7 a village in later tests.
    ObjectData::villageMapIds.clear();
}

// The first map after a login starts the tutorial at the saved index; map 1
// at index 14 shows the quest-tab step again on every load.
TEST_F(Loading, TheFirstMapAfterALoginStartsTheTutorial) {
    T::loadT();
    plainMap(40, 20);
    using Steps = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        bool afterLogin;
        int index;
        int mapId;
        Steps steps;
    } cases[] = {
        {"first map, saved index 3", true, 3, 12, {{3, 0}}},
        {"a later map adds nothing", false, 3, 12, {}},
        {"a skipped tutorial", true, -1, 12, {}},
        {"map 1 at the quest-tab step, first map", true, 14, 1, {{14, 0}}},
        {"map 1 at the quest-tab step, a later map", false, 14, 1, {{14, 0}}},
        {"another map at the quest-tab step", true, 14, 2, {}},
    };
    for (const Case& c : cases) {
        // Clears the steps of the case before. The flag is set after it, so that the case's own
        // value holds: false stands for the first map after a login.
        MainHelp::dropList();
        MainHelp::listMade = !c.afterLogin;
        GameScreen::indexHelp = c.index;
        map().mapID = c.mapId;
        change();
        ASSERT_EQ(framesToWorld(), 12) << c.what;
        Steps steps;
        for (const auto& step : GameScreen::vecHelp.list) steps.emplace_back(step->step, step->sub);
        EXPECT_EQ(steps, c.steps) << c.what;
        // The flag ends up true even when no step was added, so the next map no longer counts as
        // the first.
        EXPECT_TRUE(MainHelp::listMade) << c.what;
    }
}

class LoadingPaint : public DrawingTest {
protected:
    LoadingPaint() : DrawingTest(64, 48) {
        GameCanvas::canvasWidth = 64;
        GameCanvas::canvasHeight = 48;
        GameCanvas::lowGraphics = true;
    }
};

TEST_F(LoadingPaint, LowGraphicsPaintsBlackWithItsSpinnerInTheCorner) {
    // White first, so that the black found below must have been painted.
    canvas().clear(0xFFFFFFFFu);
    // The picture is 8 by 16, two frames of 8 by 8 on top of each other. Both have the same
    // colour, so the result does not depend on the frame shown.
    AvMainImages::loadimg = std::make_shared<FrameImage>(picture(8, 16, std::vector<uint32_t>(128, 0xFF30E030u)), 8, 8);
    mGraphics g;
    LoadMapScreen::gI().paint(g);
    EXPECT_EQ(at(10, 10), 0xFF000000u);
    // The spinner covers x 56 to 63 and y 40 to 47, flush with the corner of the 64 by 48 canvas;
    // x = 55 is the first column outside it.
    EXPECT_EQ(at(63, 47), 0xFF30E030u);
    EXPECT_EQ(at(56, 40), 0xFF30E030u);
    EXPECT_EQ(at(55, 40), 0xFF000000u);
}

// musicTrack() needs no map or player, so the plain game fixture is enough.
class LoadingMusic : public GameTest {};

TEST_F(LoadingMusic, AMapWithoutItsOwnTrackPlaysTrackFour) {
    EXPECT_EQ(LoadMapScreen::musicTrack(200), 4);
    EXPECT_EQ(LoadMapScreen::musicTrack(69), 1);
}

}  // namespace
