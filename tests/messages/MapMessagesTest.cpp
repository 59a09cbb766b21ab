// The map-change messages on payloads built here: 0 with and without map
// data and cut short, the gate rules, 35 from the cache, 21, 23, -47, 30,
// -70, -72, 67, a change held back by a sea route, and the template answer.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "PaintedScreen.h"
#include "effects/EffectAuto.h"
#include "effects/Effect_Map.h"
#include "effects/MainEffectAuto.h"
#include "hud/Hotkey.h"
#include "hud/HudTestSupport.h"
#include "hud/Interface_Game.h"
#include "maps/DataMap.h"
#include "maps/ItemMap.h"
#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "maps/MsgArea.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/PngWriter.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/Point.h"
#include "world/Skill_Info.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sentExceptPictures;
using hudtest::shade;

namespace {

// The position as the message carries it, in map pixels. The gate the map lists can sit 10 px
// higher: North's 150 becomes 140.
struct Gate {
    std::string name;
    int x, y;
};

// Message 0 field by field; the defaults make a 20 x 15 map.
struct MapChange {
    int mapId = 3;
    int zone = 2, view = 0, x = 48, y = 72;
    bool hasData = true;
    int mapType = 0;
    int width = 20, height = 15, tileset = 0;
    // Every this many tiles one is blocked; 0: all free.
    int blockEvery = 7;
    std::optional<int> tileLength{};  // the tile block's length field, when not its size
    std::vector<int8_t> items = Payload().s(0).s(0);
    std::vector<Gate> gates{{"North", 240, 150}};
    int bgType = 4, bgParam = 300;
    int weather = -1, density = 0, entry = 1;
    std::vector<std::pair<int, int>> spots{};
    std::string name = "Harbour";

    // The part that messages 0 and 35 share, 26 bytes long: 8 up to the position, 16 for the four
    // numbers, then the data flag and the map type. Of the four numbers the second is the hp, 900,
    // and the fourth the mp, 400.
    Payload head() const {
        Payload p;
        p.s(mapId).b(zone).b(view).s(x).s(y).i(1000).i(900).i(500).i(400).b(hasData ? 1 : 0).b(mapType);
        return p;
    }
    // Takes the payload by value and returns the extended copy, so the same code can end a full
    // change and a cached one. The spots and the training text are written for a training map
    // alone, as the reader expects them there and nowhere else.
    Payload tail(Payload p) const {
        p.b(weather).b(density).b(entry);
        if (mapType == LoadMap::kTrainingMap) {
            p.b(int(spots.size()));
            for (const auto& [c, r] : spots) p.b(c).b(r);
            p.utf("train");
        }
        return p;
    }
    Payload build() const {
        Payload p = head();
        if (hasData) {
            Payload tiles;
            tiles.b(width).b(height).b(tileset);
            // Blocked tiles are counted along the whole map, not per row. On a map 20 wide, row 0
            // has them in columns 0, 7 and 14, and row 1 starts at tile 20, so its first is tile
            // 21 in column 1. Testing blockEvery first keeps 0 out of the division.
            for (int i = 0; i < width * height; ++i) tiles.b(blockEvery > 0 && i % blockEvery == 0 ? 0 : 1);
            // The length covers the three header bytes and the tiles, 3 + 20 * 15 = 303 by
            // default. tileLength replaces just this number, so a test can announce a size that
            // the block does not have.
            p.i(tileLength.value_or(int(tiles.bytes().size()))).raw(tiles);
            p.i(int(items.size())).raw(items);
            p.b(int(gates.size()));
            for (const Gate& g : gates) p.utf(g.name).s(g.x).s(g.y);
        }
        // The background is sent even when the change has no data; tiles, items and gates are what
        // the flag leaves out. cached() has neither background nor name, as both come from the
        // cache there.
        p.b(bgType).s(bgParam);
        return tail(p).utf(name);
    }
    // Message 35 for the same map.
    Payload cached() const { return tail(head()); }
};

class MapMessages : public GameTest {
protected:
    void SetUp() override {
        mFont::loadmFont();
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::lowGraphics = true;
        GameCanvas::readMessenge = &handler;
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        // Limits for tilesets 0 and 1 alone, which is why a change naming tileset 9 is refused.
        ObjectData::tileLimits = {1, 2};
        ObjectData::seaRoutes.clear();
        // The cache, the tileset and the flags below are static and outlive a test, so they are
        // put back to a known state before the player is made.
        DataMap::clear();
        LoadMap::tileset = -1;
        LoadMap::mapDataReady = false;
        LoadMap::darkWeatherShown = false;
        player = std::make_shared<Player>();
        player->id = 9;
        GameScreen::player = player;
        GameScreen::hideSkillsCountdown = 0;
    }
    // These statics would otherwise keep pointing at this test's handler, world and player after
    // it has ended.
    void TearDown() override {
        GameCanvas::readMessenge = nullptr;
        GameCanvas::gameScreen.reset();
        GameCanvas::loadMap.reset();
        GameScreen::player.reset();
        GameScreen::pvpMatch = false;
    }
    // Takes an int so that tests can write commands such as -47 directly, then narrows it to the
    // signed byte used on the wire.
    void send(int command, const std::vector<int8_t>& payload) {
        auto m = msgtest::received(int8_t(command), payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    LoadMap& map() { return *GameCanvas::loadMap; }
    // Runs the loading screen until the in-game screen is current.
    void loadToTheWorld() {
        // The limit of 40 frames turns a load that does not finish into a failure at the check
        // below instead of an endless loop. That ASSERT leaves this helper, not the test that
        // called it.
        for (int frame = 0; frame < 40 && GameCanvas::currentScreen != GameCanvas::gameScreen.get(); ++frame) {
            LoadMapScreen::gI().update();
        }
        ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    }
    std::vector<int> gateYs() {
        std::vector<int> ys;
        for (const auto& gate : LoadMap::gateList.list) ys.push_back(gate->y);
        return ys;
    }

    TempDir dir;
    ReadMessenge handler;
    std::shared_ptr<Player> player;
};

TEST_F(MapMessages, AChangeWithDataReadsEveryFieldInOrder) {
    map().mapID = 1;
    MapChange change;
    // An item block with one item, template 5 on tile (2, 2), and no decoration lines. The handler
    // keeps the block as raw bytes; the loading screen places it later.
    change.items = Payload().s(1).s(5).s(2).s(2).s(0);
    send(0, change.build());
    EXPECT_EQ(map().mapID, 3);
    EXPECT_EQ(map().previousMapId, 1);
    EXPECT_EQ(LoadMapScreen::gI().pendingZone, 2);
    EXPECT_EQ(player->x, 48);
    EXPECT_EQ(player->toY, 72);
    EXPECT_EQ(player->hp, 900);
    EXPECT_EQ(player->mp, 400);
    EXPECT_EQ(map().mapW, 20);
    EXPECT_EQ(map().mapH, 15);
    EXPECT_TRUE(LoadMap::hasMapData);
    EXPECT_TRUE(LoadMap::tiledMap);
    EXPECT_EQ(LoadMapScreen::gI().pendingItemData, change.items);
    // North is sent at y 150 and lies inside the map, so it is listed 10 px higher.
    EXPECT_EQ(gateYs(), (std::vector<int>{140}));
    EXPECT_EQ(LoadMap::gateList.elementAt(0)->name, "North");
    EXPECT_EQ(LoadMap::bgType, 4);
    EXPECT_EQ(LoadMap::bgParam, 300);
    EXPECT_TRUE(LoadMap::mapDataReady);
    EXPECT_EQ(LoadMap::entryMode, 1);
    EXPECT_FALSE(GameScreen::weatherEffect);
    EXPECT_EQ(Interface_Game::mapNameText, "Harbour");
    EXPECT_EQ(GameCanvas::currentScreenKind.load(), ScreenKind::LoadMap);
    const auto cachedMap = DataMap::find(3);
    ASSERT_TRUE(cachedMap);
    EXPECT_EQ(cachedMap->mapName, "Harbour");
    EXPECT_EQ(cachedMap->itemData, change.items);
    // Three header bytes and 20 * 15 tiles: the cached block includes its header.
    EXPECT_EQ(cachedMap->tileData->size(), 303u);
    EXPECT_EQ(cachedMap->gates.size(), 1);
    EXPECT_TRUE(sentExceptPictures().empty()) << "the loading screen confirms, not the handler";
}

TEST_F(MapMessages, AChangeWithoutDataStartsItsOfflineMapAndIsStillCached) {
    struct Case {
        int mapType;
        bool climb, sky, shrine;
    } cases[] = {{5, true, false, false}, {8, false, true, false}, {12, false, false, true}, {0, false, false, false}};
    for (const Case& c : cases) {
        // Each of the three marks is set to a value that its offline map's start would change, so
        // a map started by an earlier case cannot pass for this one.
        player->climbState = 7;
        MapGotoSky::sceneWidth = 0;
        MapGotoShrine::stripLayout = {};
        MapChange change;
        change.hasData = false;
        change.mapType = c.mapType;
        // Gives each case its own cache entry: maps 45, 48, 52 and 40.
        change.mapId = 40 + c.mapType;
        send(0, change.build());
        EXPECT_FALSE(LoadMap::tiledMap) << c.mapType;
        EXPECT_FALSE(LoadMap::hasMapData) << c.mapType;
        EXPECT_EQ(player->climbState == 0, c.climb) << c.mapType;
        EXPECT_EQ(MapGotoSky::sceneWidth == 480, c.sky) << c.mapType;
        EXPECT_EQ(MapGotoShrine::stripLayout.back() == 19, c.shrine) << c.mapType;
        EXPECT_EQ(LoadMap::bgParam, 300) << c.mapType;
        EXPECT_EQ(Interface_Game::mapNameText, "Harbour") << c.mapType;
        const auto cachedMap = DataMap::find(change.mapId);
        ASSERT_TRUE(cachedMap) << c.mapType;
        EXPECT_FALSE(cachedMap->tileData) << c.mapType;
    }
}

TEST_F(MapMessages, AChangeCutShortConfirmsAtOnceAndKeepsWhatItRead) {
    // A complete map 20 tiles wide goes first. A width of 20 after a cut change then means the old
    // map was kept, and 12 means the new tile block was taken.
    send(0, MapChange{}.build());
    ASSERT_EQ(map().mapW, 20);
    MapChange longer;
    longer.mapId = 4;
    longer.width = 12;
    const std::vector<int8_t> full = longer.build();
    // From the end: the name, weather and entry, background, and 3 bytes of
    // the gate.
    const size_t intoTheGate = longer.name.size() + 2 + 3 + 3 + 3;
    // For "Harbour" intoTheGate is 7 + 2 + 3 + 3 + 3 = 18 bytes, which takes the gate's y and half
    // of its x. A cut after 40 bytes falls in the tile block: that starts at byte 30, behind the
    // 26-byte head and the 4-byte length, so its header and 7 tiles remain.
    struct Case {
        const char* what;
        std::vector<int8_t> payload;
        int widthAfter;
    } cases[] = {
        {"after the position", std::vector<int8_t>(full.begin(), full.begin() + 10), 20},
        {"inside the tile block", std::vector<int8_t>(full.begin(), full.begin() + 40), 20},
        {"a tile block longer than the message", MapChange{.mapId = 4, .tileLength = 5000}.build(), 20},
        {"a negative tile length", MapChange{.mapId = 4, .tileLength = -1}.build(), 20},
        {"a tile block of width 0", MapChange{.mapId = 4, .width = 0}.build(), 20},
        {"a tileset without limits", MapChange{.mapId = 4, .tileset = 9}.build(), 20},
        {"inside the gates, after a good tile block", std::vector<int8_t>(full.begin(), full.end() - long(intoTheGate)),
         12},
    };
    for (const Case& c : cases) {
        // The queue grows from case to case, so the comparison starts at what was there before
        // this message.
        const size_t before = sentExceptPictures().size();
        send(0, c.payload);
        const auto requests = sentExceptPictures();
        // The request is command 0 with the map id 4 as 0004 and a closing 00.
        EXPECT_EQ(std::vector<Sent>(requests.begin() + long(before), requests.end()),
                  (std::vector<Sent>{{0, "000400"}}))
            << c.what;
        // The complete change above had raised this flag, so a change has to lower it before it
        // reads its blocks.
        EXPECT_FALSE(LoadMap::mapDataReady) << c.what;
        EXPECT_EQ(map().mapW, c.widthAfter) << c.what;
        EXPECT_EQ(map().mapID, 4) << c.what;
    }
}

// The new map id is set before the blocks are read and stays, like every
// value read before a failure; the old map's tiles, gates and cache stay
// whole, and the loading screen's time-out asks for the new map.
TEST_F(MapMessages, ARefusedTileBlockLeavesTheOldMapWhole) {
    GameCanvas::clockMs = 1'000'000;
    send(0, MapChange{}.build());
    const auto tiles = map().tileTypes;
    const auto gates = gateYs();
    // The new width is given as well, so a block that was taken in before its tileset was checked
    // would show up in mapW.
    send(0, MapChange{.mapId = 4, .width = 12, .tileset = 9}.build());
    EXPECT_EQ(sentExceptPictures(), (std::vector<Sent>{{0, "000400"}}));
    EXPECT_EQ(map().mapID, 4);
    EXPECT_EQ(map().previousMapId, 3);
    EXPECT_EQ(map().mapW, 20);
    EXPECT_EQ(map().tileTypes, tiles);
    EXPECT_EQ(LoadMap::tileset, 0);
    EXPECT_EQ(gateYs(), gates);
    EXPECT_TRUE(LoadMap::hasMapData);
    EXPECT_FALSE(DataMap::find(4));
    EXPECT_FALSE(LoadMap::mapDataReady);
    EXPECT_EQ(GameCanvas::currentScreenKind.load(), ScreenKind::LoadMap);
    // Moves the clock forward by exactly the waiting time, so one update is enough for the loading
    // screen to ask with command 34.
    GameCanvas::clockMs += LoadMapScreen::kAskAgainMs;
    LoadMapScreen::gI().update();
    EXPECT_EQ(sentExceptPictures().back(), (Sent{34, "0004"}));
}

// Data-ready rises with the background fields; the cache entry is replaced
// only once the name has been read.
TEST_F(MapMessages, DataReadyRisesAtTheBackgroundAndTheCacheWaitsForTheName) {
    send(0, MapChange{.name = "Old"}.build());
    const auto old = DataMap::find(3);
    const MapChange change;
    const Payload full = change.build();
    const size_t tail = 3 + 2 + change.name.size();  // weather, density, entry, name
    // The tail is 3 + 2 + 7 = 12 bytes. Cutting 12 leaves the background complete, while cutting
    // 13 takes the last byte of bgParam, and the flag stays down.
    struct Case {
        const char* what;
        size_t cut;
        bool ready;
    } cases[] = {{"cut after the background", tail, true}, {"cut inside the background", tail + 1, false}};
    for (const Case& c : cases) {
        LoadMap::mapDataReady = false;
        const size_t before = sentExceptPictures().size();
        send(0, full.cut(c.cut));
        EXPECT_EQ(LoadMap::mapDataReady, c.ready) << c.what;
        EXPECT_EQ(sentExceptPictures().size(), before + 1) << c.what << ": request 0 at once";
        EXPECT_EQ(DataMap::find(3), old) << c.what;
        EXPECT_EQ(DataMap::find(3)->mapName, "Old") << c.what;
    }
    send(0, full);
    EXPECT_EQ(DataMap::find(3)->mapName, "Harbour");
}

TEST_F(MapMessages, ACachedMapWithoutTilesCannotServeAChangeWithData) {
    // Leaves map 50 in the cache with no tiles. The next change puts a map with tiles on screen,
    // so there is something that a bad use of the cache would damage.
    send(0, MapChange{.mapId = 50, .hasData = false}.build());
    send(0, MapChange{}.build());
    const auto tiles = map().tileTypes;
    const size_t before = sentExceptPictures().size();
    LoadMap::mapDataReady = false;
    // The message says the map has data, but the cached entry has none to offer, so it cannot
    // stand in for it.
    send(35, MapChange{.mapId = 50}.cached());
    EXPECT_FALSE(LoadMap::mapDataReady);
    EXPECT_EQ(sentExceptPictures().size(), before) << "no answer; the loading screen's time-out takes over";
    EXPECT_EQ(map().tileTypes, tiles);
    EXPECT_EQ(map().mapW, 20);
    EXPECT_EQ(LoadMapScreen::gI().changeMapId, 50);
}

// The map is 40 by 30 tiles, 960 by 720 px at 24 px a tile. A gate inside is raised by 10, while
// gates near the left, right or bottom edge keep their y. Some maps differ: 191 keeps the y inside
// too, 158 raises a gate at the right edge, 163 lists none, and 170 drops a gate at y 72 but lists
// one at 73 as 63.
TEST_F(MapMessages, GateRules) {
    struct Case {
        int mapId;
        Gate gate;
        std::vector<int> ys;
    } cases[] = {
        {3, {"left edge", 100, 500}, {500}},
        {3, {"inside", 480, 300}, {290}},
        {3, {"bottom", 480, 650}, {650}},
        {3, {"right edge", 860, 300}, {300}},
        {191, {"map 191", 480, 300}, {300}},
        {158, {"top gate", 860, 300}, {290}},
        {158, {"low gate", 480, 650}, {650}},
        {163, {"hidden", 480, 300}, {}},
        {170, {"high", 480, 72}, {}},
        {170, {"under the high line", 480, 73}, {63}},
    };
    for (const Case& c : cases) {
        MapChange change;
        change.mapId = c.mapId;
        change.width = 40;
        change.height = 30;
        change.gates = {c.gate};
        send(0, change.build());
        EXPECT_EQ(gateYs(), c.ys) << c.gate.name;
        // The cache holds the gate as sent even when the rules keep it off the map.
        EXPECT_EQ(DataMap::find(c.mapId)->gates.size(), 1) << c.gate.name;
    }
}

TEST_F(MapMessages, TheCacheServesALaterChangeToTheSameMap) {
    MapChange change;
    change.mapId = 163;
    change.gates = {{"a", 100, 50}, {"b", 200, 60}};
    // The extra 7 at the end makes this block different from the default one, so it can be
    // recognised when it comes back from the cache.
    change.items = Payload().s(0).s(0).s(7);
    send(0, change.build());
    EXPECT_TRUE(gateYs().empty());
    // A small map in between replaces the tiles, gates and background, so what is seen after
    // message 35 has to come from the cache.
    send(0, MapChange{.mapId = 5, .width = 4, .height = 4}.build());
    ASSERT_EQ(map().mapW, 4);
    // Item block and name are overwritten too, since the small map's values would hide whether the
    // cache restored them.
    LoadMapScreen::gI().pendingItemData.reset();
    Interface_Game::mapNameText = "other";
    MapChange again = change;
    // Zone and entry differ from the cached visit. Message 35 brings both itself, so the new 6 and
    // 2 have to win.
    again.zone = 6;
    again.entry = 2;
    send(35, again.cached());
    EXPECT_TRUE(LoadMap::mapDataReady);
    EXPECT_EQ(map().mapID, 163);
    EXPECT_EQ(map().previousMapId, 5);
    EXPECT_EQ(map().mapW, 20);
    EXPECT_EQ(LoadMapScreen::gI().pendingItemData, change.items);
    EXPECT_EQ(gateYs(), (std::vector<int>{50, 60})) << "the cache's gates, without the rules";
    EXPECT_EQ(LoadMap::bgParam, 300);
    EXPECT_EQ(LoadMap::entryMode, 2);
    EXPECT_EQ(LoadMapScreen::gI().pendingZone, 6);
    EXPECT_EQ(Interface_Game::mapNameText, "Harbour");
    EXPECT_TRUE(sentExceptPictures().empty());

    again.mapId = 157;
    // Map 157 has to be cached by a change with data first; without an entry, message 35 would
    // just ask for the map.
    send(0, MapChange{.mapId = 157}.build());
    send(35, again.cached());
    EXPECT_TRUE(gateYs().empty()) << "map 157 shows no gate from the cache either";
}

// The match timer of -73 kind 5 (on a screen wide enough for its panel)
// turns the match layout on; leaving the match's map, and a new login, turn
// it off.
TEST_F(MapMessages, TheMatchLayoutEndsWithItsMapAndAtALogin) {
    GameCanvas::canvasWidth = 300;
    const msgtest::Bytes matchTimer = Payload().s(60).b(1).b(0).b(2);
    send(-73, Payload().b(5).raw(matchTimer));
    ASSERT_TRUE(GameScreen::pvpMatch);
    send(0, MapChange{}.build());
    EXPECT_FALSE(GameScreen::pvpMatch) << "the next map change";

    // The map change has turned the layout off, so it is turned on once more to try the second way
    // of ending it.
    send(-73, Payload().b(5).raw(matchTimer));
    ASSERT_TRUE(GameScreen::pvpMatch);
    GameScreen::player = ReadMessenge::createOwnPlayer();
    ReadMessenge::resetPlayer();
    EXPECT_FALSE(GameScreen::pvpMatch) << "a new login";
}

TEST_F(MapMessages, AnUnknownMapIsAskedForAndNothingElseIsRead) {
    map().mapID = 2;
    send(35, MapChange{.mapId = 88}.cached());
    // 0058 is map 88, asked for with command 34.
    EXPECT_EQ(sentExceptPictures(), (std::vector<Sent>{{34, "0058"}}));
    EXPECT_FALSE(LoadMap::mapDataReady);
    // A change with data sets the map id before it reads its blocks. Here the id stays, because
    // there is no cached map to change to.
    EXPECT_EQ(map().mapID, 2);
    EXPECT_EQ(LoadMapScreen::gI().changeMapId, 88) << "the loading screen's time-out asks for the same map";
}

// Only a change the cache serves (35) hides the skill buttons for 60
// frames; a change with its data, a zone change and a map the cache lacks
// leave them shown.
TEST_F(MapMessages, AChangeFromTheCacheHidesTheSkillButtons) {
    const MapChange change;
    // Zone 5, view 0, the position, four numbers for hp and mp, then the background. There is no
    // map id in it, as the map stays the same.
    const Payload zoneChange = Payload().b(5).b(0).s(96).s(120).i(10).i(9).i(8).i(7).b(6).s(-1);
    // The order of the rows matters: the last one is served from the cache entry for map 3 that
    // the first one made.
    struct Case {
        const char* what;
        int command;
        std::vector<int8_t> payload;
        int32_t countdown;
    } cases[] = {{"with data", 0, change.build(), 0},
                 {"zone change", 21, zoneChange, 0},
                 {"not cached", 35, MapChange{.mapId = 88}.cached(), 0},
                 {"from the cache", 35, change.cached(), GameScreen::kHideSkillsFrames}};
    for (const Case& c : cases) {
        GameScreen::hideSkillsCountdown = 0;
        send(c.command, c.payload);
        EXPECT_EQ(GameScreen::hideSkillsCountdown, c.countdown) << c.what;
    }
    EXPECT_EQ(GameScreen::kHideSkillsFrames, 60);
}

TEST_F(MapMessages, AZoneChangeKeepsTheMap) {
    MapChange change;
    change.items = Payload().s(1).s(5).s(2).s(2).s(0);
    send(0, change.build());
    const auto tiles = map().tileTypes;
    LoadMap::mapDataReady = false;
    send(21, Payload().b(5).b(0).s(96).s(120).i(10).i(9).i(8).i(7).b(6).s(-1));
    EXPECT_EQ(LoadMapScreen::gI().pendingItemData, change.items) << "the items are placed again";
    EXPECT_TRUE(LoadMap::mapDataReady);
    // The first change had entry 1. Message 21 carries no entry, so the mode has to be set back to
    // 0.
    EXPECT_EQ(LoadMap::entryMode, 0);
    EXPECT_EQ(map().previousMapId, 3);
    EXPECT_EQ(LoadMapScreen::gI().pendingZone, 5);
    EXPECT_EQ(player->x, 96);
    // The second of the four numbers is the current hp, as in message 0.
    EXPECT_EQ(player->hp, 9);
    EXPECT_EQ(LoadMap::bgType, 6);
    EXPECT_EQ(LoadMap::bgParam, -1);
    EXPECT_EQ(map().tileTypes, tiles);
    EXPECT_EQ(gateYs(), (std::vector<int>{140}));
}

TEST_F(MapMessages, AZoneChangePlacesTheMapsItemsAgain) {
    ObjectData::tablesReady = true;
    auto tree = std::make_shared<ItemMap>();
    tree->templateId = 1;
    tree->imageId = 40;
    tree->layer = 3;
    tree->blockedCells = {{0, 0}};
    // Marked as loaded so that the item can be placed at once, without a template request to a
    // server that is not there.
    tree->loaded = true;
    ObjectData::itemMapTemplates.put("1", tree);
    MapChange change;
    // One item of template 1 on column 2, row 3, hence x = 2 * 24 = 48. The layer comes from the
    // template, not from the message.
    change.items = Payload().s(1).s(1).s(2).s(3).s(0);
    send(0, change.build());
    loadToTheWorld();
    ASSERT_EQ(LoadMap::itemLayers[3].size(), 1);
    // Empties the layers, so the item found after the zone change was placed anew.
    LoadMap::clearItems();
    send(21, Payload().b(5).b(0).s(96).s(120).i(10).i(9).i(8).i(7).b(6).s(-1));
    loadToTheWorld();
    ASSERT_EQ(LoadMap::itemLayers[3].size(), 1);
    EXPECT_EQ(LoadMap::itemLayers[3].elementAt(0)->x, 48);
    EXPECT_EQ(LoadMap::currentZone, 5);
}

TEST_F(MapMessages, TheZoneListOpensTheZoneDialog) {
    send(23, Payload().b(3).b(1).b(2).b(0));
    const auto dialog = std::dynamic_pointer_cast<MsgArea>(GameCanvas::currentDialog.dialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->states, (std::vector<int8_t>{1, 2, 0}));
    EXPECT_EQ(dialog->mode, MsgArea::kZones);
    // The last payload announces nine zones but has bytes for two. The dialog is closed before
    // each send, since one left open would be mistaken for a new one.
    for (const auto& payload : {Payload().b(0), Payload().b(-3).b(1), Payload().b(9).b(1).b(1)}) {
        GameCanvas::currentDialog.reset();
        send(23, payload);
        EXPECT_FALSE(GameCanvas::currentDialog) << "an empty, negative or cut list shows nothing";
    }
}

TEST_F(MapMessages, Weather) {
    send(-47, Payload().b(1).b(3));
    EXPECT_FALSE(GameScreen::weatherEffect) << "ignored in low graphics";
    GameCanvas::lowGraphics = false;
    send(-47, Payload().b(1).b(3));
    ASSERT_TRUE(GameScreen::weatherEffect);
    EXPECT_EQ(GameScreen::weatherEffect->kind, 1);
    EXPECT_EQ(GameScreen::weatherEffect->density, 3);
    // Kind -1 ends the weather. In this test it also clears the way for the dark sky, kind 9,
    // whose flag then holds off kind 8.
    send(-47, Payload().b(-1).b(0));
    EXPECT_FALSE(GameScreen::weatherEffect);
    send(-47, Payload().b(9).b(0));
    EXPECT_TRUE(LoadMap::darkWeatherShown);
    send(-47, Payload().b(8).b(0));
    EXPECT_EQ(GameScreen::weatherEffect->kind, 9) << "after the dark sky, weather waits for the next map";
    // Showing the loading screen is what a map change does first, and it lets weather in again.
    LoadMapScreen::gI().Show();
    send(-47, Payload().b(8).b(0));
    EXPECT_EQ(GameScreen::weatherEffect->kind, 8);
}

TEST_F(MapMessages, TheGateCheckIsAnsweredOnlyWhileIdle) {
    Player::autoFireMode = 0;
    send(30, {});
    Player::autoFireMode = 1;
    send(30, {});
    // Auto fire goes back to 0 so that the third request is left unanswered because of the
    // movement alone. The one answer in the queue belongs to the first request.
    Player::autoFireMode = 0;
    player->action = MainObject::kMove;
    send(30, {});
    EXPECT_EQ(sentExceptPictures(), (std::vector<Sent>{{30, ""}}));
}

TEST_F(MapMessages, PopulationAndFightTitle) {
    send(-70, Payload().b(3).b(17));
    EXPECT_EQ(LoadMap::zoneBarValue, 3);
    EXPECT_EQ(LoadMap::zonePlayerCount, 17);
    send(67, Payload().b(4));
    EXPECT_EQ(Interface_Game::fightMapTitle, 4);
    LoadMapScreen::gI().Show();
    EXPECT_EQ(Interface_Game::fightMapTitle, 0);
}

TEST_F(MapMessages, OfflineMapEventsAndTheirPictureLimits) {
    GameCanvas::clockMs = 5000;
    // Action 0 has two pictures, of three bytes and one byte, each behind its length, and then the
    // limit of 7000. The start time is taken from the clock when the message is read.
    send(-72, Payload().b(0).b(2).i(3).b(1).b(2).b(3).i(1).b(9).i(7000));
    ASSERT_TRUE(ReadMessenge::keyImages);
    EXPECT_EQ(ReadMessenge::keyImages->size(), 2u);
    EXPECT_EQ(MapOff_Vormask::promptLimit, 7000);
    EXPECT_EQ(MapOff_Vormask::promptStart, 5000);
    EXPECT_EQ(player->climbState, 0);
    struct Case {
        const char* what;
        Payload payload;
    } refused[] = {
        {"33 pictures", [] {
             // All 33 pictures are complete and the limit follows them, so the number of pictures
             // is the one thing that can get the message refused.
             Payload p;
             p.b(0).b(33);
             for (int i = 0; i < 33; ++i) p.i(1).b(7);
             return p.i(100);
         }()},
        {"a length past the message", Payload().b(0).b(1).i(50).b(1).i(100)},
        {"a length over 1 MiB", Payload().b(0).b(1).i((1 << 20) + 1)},
        {"an unknown action", Payload().b(6).b(1)},
    };
    for (const Case& c : refused) {
        // The mark 1 occurs in none of the payloads as a limit, so a refused message that still
        // set the limit would be noticed. The two pictures of the first message have to stay as
        // well.
        MapOff_Vormask::promptLimit = 1;
        send(-72, c.payload);
        EXPECT_EQ(ReadMessenge::keyImages->size(), 2u) << c.what;
        EXPECT_EQ(MapOff_Vormask::promptLimit, 1) << c.what;
    }
    // Both entries still count as pictures, so the list has two, and the limit is read right
    // behind the two lengths.
    send(-72, Payload().b(0).b(2).i(-4).i(0).i(800));
    EXPECT_EQ(ReadMessenge::keyImages->size(), 2u) << "lengths of 0 or less read no bytes";
    EXPECT_EQ(MapOff_Vormask::promptLimit, 800);
    send(-72, Payload().b(0).b(-2).i(900));
    EXPECT_TRUE(ReadMessenge::keyImages && ReadMessenge::keyImages->empty()) << "no pictures for a negative count";
    EXPECT_EQ(MapOff_Vormask::promptLimit, 900);
    send(-72, Payload().b(1));
    EXPECT_FALSE(ReadMessenge::keyImages);
    EXPECT_EQ(player->climbState, 1);
    send(-72, Payload().b(3).b(0).i(100));
    EXPECT_EQ(player->voyageState, 1);
    // Actions 5 and 4 are tried on the axe voyage map. Action 4 also sets the player moving up and
    // to the left.
    LoadMap::mapType = LoadMap::kAxeVoyageMap;
    send(-72, Payload().b(5));
    EXPECT_EQ(player->voyageState, 3);
    send(-72, Payload().b(4));
    EXPECT_EQ(player->voyageState, 2);
    EXPECT_EQ(player->vx, -8);
    EXPECT_EQ(player->vy, -12);
}

// The spots replace the list that every later walk on the map picks from,
// not only the loading screen's first.
TEST_F(MapMessages, ATrainingMapAsksForItsExperienceAndKeepsItsSpots) {
    MapChange change;
    change.mapType = LoadMap::kTrainingMap;
    // With no blocked tiles both spots can be reached, so each of them can be the end of a walk.
    change.blockEvery = 0;
    change.spots = {{5, 6}, {7, 8}};
    send(0, change.build());
    EXPECT_EQ(sentExceptPictures(), (std::vector<Sent>{{9, "00"}}));
    EXPECT_EQ(MainObject::trainStartTiles, (std::vector<MainObject::TrainTile>{{5, 6}, {7, 8}}));
    EXPECT_EQ(LoadMap::trainingText, "train");
    EXPECT_EQ(Interface_Game::mapNameText, "Harbour");
    std::set<int> ends;
    // Walks are started over and over until both spots have been an end. The limit of 200 makes
    // the loop stop if one of them does not come up.
    for (int walk = 0; walk < 200 && ends.size() < 2; ++walk) {
        GameCanvas::canvasFrameCounter = 75;
        player->trainWalkStarted = false;
        player->updateMapTrain();
        // A path step holds column and row in one number, column * 256 + row: spot (5, 6) is 1286
        // and (7, 8) is 1800.
        if (player->autoMove && !player->autoMove->empty()) ends.insert(player->autoMove->back());
    }
    EXPECT_EQ(ends, (std::set<int>{5 * 256 + 6, 7 * 256 + 8}));
}

TEST_F(MapMessages, ASeaMapPutsThePlayerOnAShip) {
    GameCanvas::lowGraphics = false;
    // Starts from 0, so the 4 found below was set by the map change itself, without a frame having
    // run.
    player->dySeaSpeed = 0;
    send(0, MapChange{.mapType = LoadMap::kSeaMap}.build());
    ASSERT_TRUE(player->boat);
    EXPECT_EQ(player->speed, 4);
    EXPECT_EQ(player->speedSea, 3);
    EXPECT_EQ(player->dySeaSpeed, 4) << "the ship bobs at once";
    ASSERT_TRUE(GameScreen::seaEffect);
    // The ordinary map undoes the whole sea state: the ship goes, the sea effect ends and the
    // speed rises from 4 to 7.
    send(0, MapChange{.mapId = 6}.build());
    EXPECT_FALSE(player->boat);
    EXPECT_EQ(player->speed, 7);
    EXPECT_FALSE(GameScreen::seaEffect);
}

// A change with tiles takes the ship away, except on the climb and, when
// the change carries its data, on the sky voyage.
TEST_F(MapMessages, TheClimbAndTheSkyVoyageWithItsDataKeepTheShip) {
    const struct {
        int command;
        int mapType;
        bool kept;
    } cases[] = {
        {0, LoadMap::kClimbMap, true},      {0, LoadMap::kSkyVoyageMap, true},  {0, 0, false},
        {35, LoadMap::kClimbMap, true},     {35, LoadMap::kSkyVoyageMap, false}, {35, 0, false},
    };
    for (const auto& c : cases) {
        MapChange change;
        change.mapType = c.mapType;
        // Sent with its data first, so that message 35 finds the map in the cache. The ship is put
        // on afterwards, because this change could take it away before the case begins.
        send(0, change.build());
        player->boat = std::make_shared<Boat>(player->id, 0, 0, 0, 0);
        // A mark that neither change sets: 2 afterwards means the ship was left alone, 7 means it
        // was taken away.
        player->speed = 2;
        send(c.command, c.command == 0 ? change.build() : change.cached());
        EXPECT_EQ(bool(player->boat), c.kept) << c.command << " on type " << c.mapType;
        EXPECT_EQ(player->speed, c.kept ? 2 : 7) << c.command << " on type " << c.mapType;
    }
}

TEST_F(MapMessages, ASeaRouteHoldsTheChangeAtMostFifteenSeconds) {
    map().mapID = 20;
    // A route from map 20 to map 3, the default target. The change is held because the player
    // stands on 20 and the message leads to 3.
    ObjectData::seaRoutes = {{{20, 3, 2, 100, 200, 0}}};
    GameCanvas::clockMs = 10'000;
    send(0, MapChange{}.build());
    EXPECT_EQ(map().mapID, 20) << "held while the player sails";
    EXPECT_EQ(handler.pendingMapId, 3);
    handler.checkHeldChange();
    EXPECT_FALSE(LoadMap::mapDataReady);
    // The change came at 10,000 ms. At 24,999 it has been held for 14,999 ms and stays held; at
    // 25,000 the fifteen seconds are full and it goes through.
    GameCanvas::clockMs = 24'999;
    handler.checkHeldChange();
    EXPECT_EQ(map().mapID, 20);
    GameCanvas::clockMs = 25'000;
    handler.checkHeldChange();
    EXPECT_EQ(map().mapID, 3);
    EXPECT_TRUE(LoadMap::mapDataReady);
    EXPECT_EQ(Interface_Game::mapNameText, "Harbour");

    map().mapID = 20;
    // Puts the player back on map 20 with the same route, so being dead is the one difference from
    // the held change.
    player->action = MainObject::kDead;
    send(0, MapChange{}.build());
    EXPECT_EQ(map().mapID, 3) << "a player who cannot sail changes at once";
}

TEST_F(MapMessages, TheTemplateAnswerStartsThePlacementCountdown) {
    LoadMap::pendingTemplates = 1002;
    send(48, Payload().b(98).s(7).s(40).b(3).s(0).s(0).b(1).b(0).b(0));
    EXPECT_EQ(LoadMap::pendingTemplates, 1001);
    EXPECT_EQ(LoadMap::templateCountdown, 30);
    EXPECT_TRUE(ObjectData::itemMapTemplates.get("7")->loaded);
    LoadMap::pendingTemplates = 0;
    // The template is still sent, but the counter stays at 0 instead of falling to -1.
    send(48, Payload().b(98).s(8).s(40).b(3).s(0).s(0).b(0));
    EXPECT_EQ(LoadMap::pendingTemplates, 0) << "an answer nobody waits for counts nothing";
}


// One NPC of the NPC list (16), drawn from picture 18.
Payload npc(int id, int kind) {
    Payload p;
    // The id also spreads the NPCs out: id 1 stands at x 100 and id 2 at x 140.
    p.s(id).utf("Vimsy").utf("Talk").utf("").s(60 + 40 * id).s(120).b(kind).b(-1).b(24).b(24);
    return p.b(0).b(18).b(1);
}

// The focus panel of an NPC shows what the messages told of the map: a
// guide (kind 0) the map's name from the names table in lines of 70 px,
// the zone NPC (kind 99) the zone's population from message -70.
TEST_F(MapMessages, TheFocusPanelShowsTheMapsNameAndTheZonesPopulation) {
    T::loadT();
    ObjectData::tablesReady = true;
    Interface_Game::focusPanelX = 60;
    // Request kind 6 is the table of map names. The long name is the fourth, index 3, and so
    // belongs to map 3, the default change's map. That change calls itself "Harbour", which tells
    // the two sources of a name apart.
    send(-7, Payload().b(6).s(4).utf("a").utf("b").utf("c").utf("Rặng San Hô Phía Nam Xa Xôi").s(1));
    send(0, MapChange{}.build());
    loadToTheWorld();
    send(16, Payload().b(2).raw(npc(1, 0)).raw(npc(2, 99)));
    send(-70, Payload().b(9).b(10));
    const auto guide = MainObject::get_Object(1, MainObject::kNpc);
    const auto zoneNpc = MainObject::get_Object(2, MainObject::kNpc);
    ASSERT_TRUE(guide && zoneNpc);

    msgtest::PaintedScreen screen(240, 220);
    mGraphics g;
    GameScreen::focusObject = guide;
    Interface_Game::paintInfoFocus(g);
    // Two lines, the second 12 px below the first, from x 58 + 17.
    const int top = GameScreen::hudTopOffset + 4;
    const int lineStep = GameCanvas::textLineHeight - 3;
    // Counts painted pixels in a box the size of one line. More than 10 is enough to show that
    // text was drawn there, without tying the test to the font's exact shapes.
    EXPECT_GT(screen.ink(75, top - 3, 70, lineStep), 10) << "the name's first line";
    EXPECT_GT(screen.ink(75, top - 3 + lineStep, 70, lineStep), 10) << "the name's second line";

    screen.clear();
    GameScreen::focusObject = zoneNpc;
    Interface_Game::paintInfoFocus(g);
    // The bar, 44 px wide, below the zone's title: 9 of 10 filled.
    const int left = 240 - zoneNpc->nameBoxW / 2 - 22;
    const int barY = top + 14 + 1;
    EXPECT_EQ(screen.at(left + 1, barY + 2), hudtest::shade(0xD00020));
    EXPECT_EQ(screen.at(left + 38, barY + 2), hudtest::shade(0xD00020));
    EXPECT_EQ(screen.at(left + 42, barY + 2), hudtest::shade(0x502A26));
    GameScreen::focusObject.reset();
}

// The hot keys as the server keeps them (-33 slot 0): the land skill on
// key 2 and a second land skill on key 3 of the first row.
Payload landHotKeys() {
    // A used key takes three bytes, the kind 1 and the skill id, and a free key the single byte
    // -1. With two keys used this makes 2 * 3 + 10 = 16 bytes, announced in front as a length.
    Payload keys;
    for (int key = 0; key < 12; ++key) {
        if (key == 2 || key == 3) {
            keys.b(1).s(key == 2 ? 1 : 12);
        } else {
            keys.b(-1);
        }
    }
    return Payload().b(0).s(int(keys.bytes().size())).raw(keys);
}

// Gives -1 both for an empty key and for one that holds something other than a skill.
int16_t skillOnKey(size_t key) {
    const auto& slot = Player::hotKeys[0][key];
    return slot && slot->skill ? slot->skill->skillId : -1;
}

// A sea map puts the sea skill in place of the land skills; the next land
// map brings back the hot keys the server last sent, without a new login.
// A training map's walk ends with the map.
TEST_F(MapMessages, LeavingASeaMapBringsTheLandHotKeysBack) {
    ObjectData::tablesReady = true;
    Player::vecSkill.removeAllElements();
    // Two land skills and one sea skill are known. On the sea, key 2 has to change from 1 to 9 and
    // key 3 has to become empty, as there is no second sea skill to put there.
    Player::vecSkill.addElement(std::make_shared<Skill_Info>(1, 1, 1, Skill_Info::kAttack, 3, "Chém", 0, 0, 1));
    Player::vecSkill.addElement(std::make_shared<Skill_Info>(12, 12, 12, Skill_Info::kAttack, 3, "Xoáy", 0, 0, 1));
    Player::vecSkill.addElement(std::make_shared<Skill_Info>(9, 9, 9, Skill_Info::kSeaAttack, 3, "Pháo", 0, 0, 1));
    send(-33, landHotKeys());
    ASSERT_EQ(skillOnKey(2), 1);
    ASSERT_EQ(skillOnKey(3), 12);
    MapChange sea;
    sea.mapType = LoadMap::kSeaMap;
    send(0, sea.build());
    loadToTheWorld();
    EXPECT_EQ(skillOnKey(2), 9) << "the sea skill on the sea";
    EXPECT_EQ(skillOnKey(3), -1);
    MapChange land;
    land.mapId = 4;
    send(0, land.build());
    loadToTheWorld();
    EXPECT_EQ(skillOnKey(2), 1);
    EXPECT_EQ(skillOnKey(3), 12);

    MapChange training;
    training.mapType = LoadMap::kTrainingMap;
    training.spots = {{5, 5}};
    send(0, training.build());
    loadToTheWorld();
    // Set by hand after loading, so that the next map change has a walk to end.
    player->trainWalkStarted = true;
    send(0, land.build());
    EXPECT_FALSE(player->trainWalkStarted);
    EXPECT_EQ(skillOnKey(2), 1) << "only a sea map gives its keys back";
}

// A walk of the old map still under way at the change (a long path half
// walked, or a point the server set) gives way to the walk in from the
// edge: the player walks in to the tile it was placed on.
TEST_F(MapMessages, AWalkCutByAMapChangeStillWalksInFromTheEdge) {
    ObjectData::tablesReady = true;
    struct Case {
        const char* what;
        bool serverPoint;
    } cases[] = {{"a path half walked", false}, {"a point set by the server", true}};
    GameScreen::addObject(player);
    // A map of free tiles with the player on row 1.
    const auto openMap = [](int mapId, int width, int x, int entry) {
        MapChange change;
        change.mapId = mapId;
        change.width = width;
        change.blockEvery = 0;
        change.x = x;
        change.y = 36;
        change.entry = entry;
        return change.build();
    };
    for (const Case& c : cases) {
        send(0, openMap(3, 40, 300, 0));
        loadToTheWorld();
        player->followPath(player->findPath(35, 1, 100));
        for (int frame = 0; frame < 30; ++frame) GameCanvas::gameScreen->update();
        // Makes sure the old walk is really under way; with a path not yet begun the map change
        // would have nothing to cut.
        ASSERT_GT(player->pathIndex, 5) << c.what;
        if (c.serverPoint) {
            player->toX = player->x + 200;
            player->isMoveToPoint = true;
        }
        // The new map places the player at x 60, which is column 2, but it has to start at x 0 and
        // walk there.
        send(0, openMap(4, 80, 60, 2));
        loadToTheWorld();
        ASSERT_EQ(player->x, 0) << c.what << ": it comes in at the edge";
        for (int frame = 0; frame < 40; ++frame) GameCanvas::gameScreen->update();
        EXPECT_EQ(player->x / 24, 2) << c.what;
        EXPECT_EQ(player->y, 36) << c.what;
        EXPECT_FALSE(player->autoMove) << c.what << ": the walk in has ended";
    }
}

// A canvas the world paints on, read back pixel by pixel.
class Screen {
public:
    // The bitmap is declared before the canvas because the canvas draws into it and must be built
    // after it. The world paints through a global pointer, so a later Screen takes over from an
    // earlier one. Unpainted pixels read as opaque black.
    Screen() : pixels_(240, 220), canvas_(pixels_) {
        canvas_.clear(0xFF000000u);
        UnityEngine::GUI::canvas = &canvas_;
    }
    ~Screen() { UnityEngine::GUI::canvas = nullptr; }
    uint32_t at(int x, int y) {
        // Drawing still waiting in the canvas is written to the bitmap before the pixel is read,
        // and the colour is turned back from premultiplied alpha so it can be compared with plain
        // values.
        canvas_.flush();
        return gfx::unpremultiply(pixels_.pixel(x, y));
    }

private:
    gfx::Bitmap pixels_;
    gfx::Canvas canvas_;
};

// A decoration template (-44): a 4 x 4 magenta picture, one piece of it,
// one frame placing the piece at (1, 2), the sequence [0].
Payload decorationTemplate(int16_t id) {
    const std::vector<uint8_t> png = encodePng(4, 4, std::vector<uint32_t>(16, 0xFFFF00FFu));
    Payload data;
    // One piece with id 7, cut from (0, 0) at 4 by 4 pixels. The frame on the next line refers to
    // it by that id and sets it at (1, 2).
    data.b(1).b(7).b(0).b(0).b(4).b(4);
    data.s(1).b(1).s(1).s(2).b(7);
    data.s(1).s(0);
    data.b(0).b(0);
    // The data block has its length in front, and the picture takes up the rest of the message
    // without one.
    return Payload().s(id).s(int(data.bytes().size())).raw(data).raw(msgtest::Bytes(png.begin(), png.end()));
}

// An item block of no items and one decoration line.
Payload decorationBlock(const std::string& line) {
    Payload block;
    // The name "x" and the line each have a one-byte length, unlike the two bytes that utf()
    // writes.
    block.s(0).s(1).b(1).b('x').b(int(line.size()));
    for (char ch : line) block.b(ch);
    return block;
}

// The decoration of the item block joins layer 3 and is drawn among the
// objects with its template's frame, at its tile plus its offset, as soon
// as the template it asked for is in.
TEST_F(MapMessages, AMapDecorationIsDrawnOnLayerThree) {
    ObjectData::tablesReady = true;
    GameCanvas::lowGraphics = false;
    MapChange change;
    change.blockEvery = 0;
    change.entry = 0;
    change.x = 120;
    change.y = 120;
    // Map item 5 of template 77 on tile (4, 3), drawn 2 right and 1 down.
    change.items = decorationBlock("5;77;4;3;2;1;0;0");
    send(0, change.build());
    loadToTheWorld();
    ASSERT_EQ(LoadMap::itemLayers[3].size(), 1);
    const auto decoration = std::dynamic_pointer_cast<EffectAuto>(LoadMap::itemLayers[3].elementAt(0));
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->id, 5);
    EXPECT_EQ(decoration->templateId, 77);
    // The template arrives after the map has loaded, so the decoration already in the layer has to
    // pick it up without being placed again.
    send(-44, decorationTemplate(77));
    GameCanvas::gameScreen->update();
    Screen screen;
    mGraphics g;
    GameCanvas::gameScreen->paint(g);
    // The piece lands at (96 + 2 + 1, 72 + 1 + 2) on the map.
    const int left = 99 - GameScreen::cameraMain.x;
    const int top = 75 - GameScreen::cameraMain.y;
    EXPECT_EQ(screen.at(left, top), 0xFFFF00FFu);
    EXPECT_EQ(screen.at(left + 3, top + 3), 0xFFFF00FFu);
    EXPECT_EQ(screen.at(left + 4, top), shade(GameScreen::kMapFill)) << "the piece is 4 pixels wide";
    EXPECT_EQ(screen.at(left - 1, top), shade(GameScreen::kMapFill));
}

// Templates by the record or the server: a record is read back without a
// request, a missing one asks once and draws nothing meanwhile; a template
// that cannot be parsed keeps nothing.
TEST_F(MapMessages, DecorationTemplatesComeFromTheRecordOrTheServerOnce) {
    MainEffectAuto::templateCache = {};
    // The record holds the same bytes as the server's message, id included, so both ways can go
    // through the same parser.
    Rms::saveRMS("SUB_dataeffauto30", decorationTemplate(30));
    const auto fromRecord = EffectAuto::fromLine("1;30;0;0;0;0;0;0");
    ASSERT_TRUE(fromRecord);
    ASSERT_TRUE(fromRecord->templateEff);
    EXPECT_TRUE(fromRecord->templateEff->imgEffAuto);
    EXPECT_TRUE(sentExceptPictures().empty());
    // The first line for template 31 sends the request, 001f. The second finds the placeholder it
    // left and sends nothing. Spaces around a number and a plus sign in front are accepted.
    const auto first = EffectAuto::fromLine("2;31;0;0;0;0;0;0");
    const auto second = EffectAuto::fromLine(" 3 ; 31 ;1;1;-4;+4;9;9");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->dx, -4);
    EXPECT_EQ(sentExceptPictures(), (std::vector<Sent>{{-44, "001f"}})) << "asked once";
    EXPECT_FALSE(first->templateEff->imgEffAuto) << "a placeholder draws nothing";
    // One field short, a letter for a number, an id that does not fit in 16 bits, and an offset
    // far too large.
    for (const char* bad : {"1;2;3;4;5;6;7", "1;2;3;x;5;6;7;8", "70000;2;3;4;5;6;7;8", "1;2;3;4;99999999;6;7;8"}) {
        EXPECT_FALSE(EffectAuto::fromLine(bad)) << bad;
    }
    // The row that is kept has to come last: once it has stored its record, the check that a bad
    // row stores none could no longer hold.
    struct Case {
        const char* what;
        Payload data;
        bool kept;
    } cases[] = {
        {"negative frame count", Payload().b(0).s(-1), false},
        {"negative part count", Payload().b(0).s(1).b(-1), false},
        {"negative sequence", Payload().b(0).s(0).s(-2), false},
        {"ends after the frames", Payload().b(0).s(0), true},
    };
    EffectAuto::loadTemEff(40);
    for (const Case& c : cases) {
        const Payload message = Payload().s(40).s(int(c.data.bytes().size())).raw(c.data);
        EXPECT_EQ(EffectAuto::readData(message, EffectAuto::kFromServer) != nullptr, c.kept) << c.what;
        EXPECT_EQ(Rms::loadRMS("SUB_dataeffauto40").has_value(), c.kept) << c.what;
    }
    EXPECT_FALSE(MainEffectAuto::templateCache.get("40")->arrSequence) << "no sequence: nothing to draw";
    // Pieces reach 254 pixels at most: a wider picture is not kept.
    for (const int width : {256, 257}) {
        const std::vector<uint8_t> png = encodePng(width, 1, std::vector<uint32_t>(size_t(width), 0xFFFFFFFFu));
        const Payload message = Payload().s(41).s(2).b(0).b(0).raw(msgtest::Bytes(png.begin(), png.end()));
        const auto wide = EffectAuto::readData(message, 0);
        ASSERT_TRUE(wide) << width;
        // At 257 pixels the template itself is still returned; just its picture is left out.
        EXPECT_EQ(wide->imgEffAuto != nullptr, width == 256) << width;
    }
}

// On a training map the progress message 9 fills the framed bar at the top
// centre (100 px wide at half width - 50, 12 high at an eighth of the
// height + 15); other maps have no bar.
TEST_F(MapMessages, TheTrainingMapPaintsItsProgressBar) {
    ObjectData::tablesReady = true;
    mFont::loadmFont();
    GameCanvas::canvasHalfWidth = 120;
    MapChange training;
    training.mapType = LoadMap::kTrainingMap;
    training.spots = {{5, 5}};
    send(0, training.build());
    loadToTheWorld();
    // 25 of 100 fills 25 of the bar's 100 px. The bar starts at 120 - 50 = 70, so columns 70 to 94
    // are filled and 95 is the first empty one. Its top is at 220 / 8 + 15 = 42, which puts row 50
    // inside it.
    send(9, Payload().i(25).i(100));
    Screen screen;
    mGraphics g;
    GameCanvas::gameScreen->paint(g);
    const uint32_t filled = shade(0x9DC540), empty = shade(0x2E3233), frame = shade(0x4C5355);
    EXPECT_EQ(screen.at(70, 50), filled);
    EXPECT_EQ(screen.at(94, 50), filled) << "a quarter of 100 px";
    EXPECT_EQ(screen.at(95, 50), empty);
    EXPECT_EQ(screen.at(168, 50), empty);
    EXPECT_EQ(screen.at(68, 50), frame);

    MapChange plain;
    plain.mapId = 4;
    send(0, plain.build());
    loadToTheWorld();
    // A fresh canvas, so the bar painted on the first one cannot be what is read here.
    Screen after;
    GameCanvas::gameScreen->paint(g);
    EXPECT_NE(after.at(70, 50), filled);
    EXPECT_NE(after.at(95, 50), empty);
}

}  // namespace
