// The map-change messages: the change with map data (0), from the per-map
// cache (35), the zone change (21), and the map-wide values around them
// (zone list, weather, gate check, zone population, offline-map events,
// fight-map title).
#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "automation/MsgAutoFire.h"
#include "effects/Effect_Map.h"
#include "hud/Interface_Game.h"
#include "maps/DataMap.h"
#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "maps/MapBackGround.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "maps/MsgArea.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Point.h"

namespace {
// Smallest wire sizes, so that counts are checked before anything is made.
constexpr int32_t kGateBytes = 6;
constexpr int32_t kSpotBytes = 2;
constexpr int32_t kPictureLengthBytes = 4;
// At most this many prompt pictures of at most kMaxPictureBytes each.
constexpr int32_t kMaxPictures = 32;
constexpr int32_t kMaxPictureBytes = 1 << 20;

constexpr int8_t kArenaType = 1;
constexpr int32_t kArenaMaps[] = {58, 59, 109, 119, 120, 121, 123};
constexpr int32_t kArenaIntroFrames = 60;
constexpr int32_t kNoGateMaps[] = {157, 159, 161};
constexpr int32_t kLandSpeed = 7;
constexpr int32_t kShipLandSpeed = 4;
constexpr int32_t kShipSeaSpeed = 3;
constexpr int32_t kSeaBob = 4;
constexpr int8_t kMapOkCommand = 30;

struct PlayerFields {
    int8_t zone = 0;
    int8_t viewMode = 0;
    int16_t x = 0;
    int16_t y = 0;
    int32_t maxHp = 0;
    int32_t hp = 0;
    int32_t maxMp = 0;
    int32_t mp = 0;
};

PlayerFields readPlayerFields(myReader& r) {
    PlayerFields f;
    f.zone = r.readSByte();
    f.viewMode = r.readSByte();
    f.x = r.readShort();
    f.y = r.readShort();
    f.maxHp = r.readInt();
    f.hp = r.readInt();
    f.maxMp = r.readInt();
    f.mp = r.readInt();
    return f;
}

// The zone and the player's position and vitals; the walking path goes.
void applyPlayerFields(const PlayerFields& f) {
    LoadMapScreen::gI().pendingZone = f.zone;
    const auto& player = GameScreen::player;
    if (!player) return;
    player->x = player->toX = f.x;
    player->y = player->toY = f.y;
    player->autoMove.reset();
    player->maxHp = f.maxHp;
    player->hp = f.hp;
    player->maxMp = f.maxMp;
    player->mp = f.mp;
}

bool listed(const int32_t* first, const int32_t* last, int32_t id) { return std::find(first, last, id) != last; }

// What the map left behind leaves with it: the training walk of a training
// map, and the sea hot keys of a sea map, which give way to the land hot
// keys the server last sent.
void leaveMapType() {
    if (LoadMap::mapType == LoadMap::kTrainingMap && GameScreen::player) {
        GameScreen::player->trainWalkStarted = false;
    }
    if (LoadMap::mapType == LoadMap::kSeaMap) SaveRms::loadHotKey(SaveRms::lastHotKeyData, Player::settingsSlots());
}

// Reads the map type; on the arena maps the camera first shows the others.
void readMapType(myReader& r, int32_t mapId) {
    leaveMapType();
    LoadMap::mapType = r.readSByte();
    if (LoadMap::mapType == kArenaType && listed(std::begin(kArenaMaps), std::end(kArenaMaps), mapId)) {
        GameScreen::watchCountdown = kArenaIntroFrames;
    }
}

// A byte block of an int length; no bytes for a length of 0 or less.
std::vector<int8_t> readLengthBlock(myReader& r) {
    const int32_t length = r.readInt();
    if (length <= 0) return {};
    return MessageLimits::readBlock(r, length);
}

// Which gates of a map change the player may walk to (y moved up 10 px
// unless the gate stands near an edge); the others stay only in the cache.
bool gateShown(int32_t mapId, const LoadMap& map, Point& gate) {
    static constexpr int32_t kTopGateMaps[] = {158, 160, 162, 164, 166};
    static constexpr int32_t kHiddenGateMaps[] = {157, 159, 161, 163, 165};
    static constexpr int32_t kEdge = 115;
    static constexpr int32_t kLift = 10;
    static constexpr int32_t kHighGateTop = 72;
    const int32_t width = map.pixelWidth();
    const int32_t height = map.pixelHeight();
    if (listed(std::begin(kTopGateMaps), std::end(kTopGateMaps), mapId) && gate.y < height - kEdge) {
        gate.y -= kLift;
        return true;
    }
    if (listed(std::begin(kHiddenGateMaps), std::end(kHiddenGateMaps), mapId)) return false;
    const bool highGateMap = (mapId >= 167 && mapId <= 176) || mapId == 190;
    if (highGateMap && gate.y <= kHighGateTop) return false;
    const bool nearEdge = gate.x < kEdge || gate.x > width - kEdge || gate.y > height - kEdge || mapId == 191;
    if (!nearEdge) gate.y -= kLift;
    return true;
}

void readGates(myReader& r, int32_t mapId, const LoadMap& map, DataMap& data) {
    const int32_t count = MessageLimits::readByteCount(r, kGateBytes);
    LoadMap::gateList.removeAllElements();
    data.gates.removeAllElements();
    for (int32_t i = 0; i < count; ++i) {
        auto gate = std::make_shared<Point>();
        gate->name = r.readStringUTF();
        gate->x = r.readShort();
        gate->y = r.readShort();
        data.gates.addElement(gate);
        if (gateShown(mapId, map, *gate)) LoadMap::gateList.addElement(gate);
    }
}

// A change without map data starts the offline map of its type.
void startOfflineMap() {
    LoadMap::hasMapData = false;
    LoadMap::tiledMap = false;
    switch (LoadMap::mapType) {
        case LoadMap::kClimbMap: ReadMessenge::LoadVormask(false); break;
        case LoadMap::kSkyVoyageMap: MapGotoSky::setPos(); break;
        case LoadMap::kAxeVoyageMap: MapGotoShrine::setPos(); break;
        default: break;
    }
}

// The weather of a change or of message -47: none below kind 0 and in low
// graphics.
void setWeatherEffect(int8_t kind, int8_t density) {
    if (kind < 0 || GameCanvas::lowGraphics) {
        GameScreen::weatherEffect.reset();
        return;
    }
    GameScreen::weatherEffect = std::make_shared<Effect_Map>(kind, density);
}

// Fields 16 to 19: weather, entry mode and the training block.
void readWeatherEntryTraining(myReader& r) {
    const int8_t kind = r.readSByte();
    setWeatherEffect(kind, r.readSByte());
    LoadMap::entryMode = r.readSByte();
    if (LoadMap::mapType != LoadMap::kTrainingMap) return;
    GlobalService::gI().Get_Xp_Map_Train(0);
    Player::autoFireMode = MsgAutoFire::autoFireChoice;
    const int32_t count = MessageLimits::readByteCount(r, kSpotBytes);
    std::vector<MainObject::TrainTile> spots;
    for (int32_t i = 0; i < count; ++i) {
        const int8_t column = r.readSByte();
        spots.push_back({column, r.readSByte()});
    }
    MainObject::trainStartTiles = std::move(spots);
    LoadMap::trainingText = r.readStringUTF();
}

// After the fields: a sea map puts the player on a bobbing ship; a map
// with tiles (not the climb, nor with `keepVoyageShip` the sky voyage)
// takes it off.
void setPlayerShip(bool keepVoyageShip) {
    const auto& player = GameScreen::player;
    if (LoadMap::mapType == LoadMap::kSeaMap) {
        if (player) {
            player->boat = std::make_shared<Boat>(player->id, player->x, player->y, 0, player->face);
            player->speed = kShipLandSpeed;
            player->speedSea = kShipSeaSpeed;
            player->dySeaSpeed = kSeaBob;
        }
        if (!GameCanvas::lowGraphics) GameScreen::seaEffect = std::make_shared<Effect_Map>(Effect_Map::kSea, 0);
        return;
    }
    const bool voyage = LoadMap::mapType == LoadMap::kClimbMap ||
                        (keepVoyageShip && LoadMap::mapType == LoadMap::kSkyVoyageMap);
    if (!LoadMap::hasMapData || voyage) return;
    if (player) {
        player->boat.reset();
        player->speed = player->speedSea = kLandSpeed;
    }
    GameScreen::seaEffect.reset();
}

// The loading screen shows and the old map's objects go.
void beginChange(int32_t mapId) {
    LoadMapScreen& screen = LoadMapScreen::gI();
    screen.Show();
    screen.changeMapId = mapId;
    if (GameCanvas::gameScreen) GameCanvas::gameScreen->RemoveLoadMap();
}

// A sea route from the map left to this one holds the change back while
// the player sails it.
bool sailsFirst(int32_t mapId) {
    const auto& map = GameCanvas::loadMap;
    const auto& player = GameScreen::player;
    if (!map || !player || player->action == MainObject::kDead) return false;
    for (const auto& route : ObjectData::seaRoutes) {
        if (route[1] != mapId || route[0] != map->previousMapId) continue;
        player->setActionSea(int8_t(route[2] - 1), route[3], route[4]);
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<mImage>> readPictures(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kPictureLengthBytes);
    if (count > kMaxPictures) throw MessageLimits::Refused();
    std::vector<std::shared_ptr<mImage>> pictures;
    for (int32_t i = 0; i < count; ++i) {
        // A length of 0 or less has no bytes: a picture that draws nothing.
        const int32_t length = std::max(0, r.readInt());
        if (length > kMaxPictureBytes) throw MessageLimits::Refused();
        pictures.push_back(mImage::createImage(MessageLimits::readBlock(r, length)));
    }
    return pictures;
}

// Keeps a change until the voyage ends; a later held change replaces it.
void hold(ReadMessenge& handler, const Message& m, int16_t mapId, bool withoutData) {
    handler.pendingMapId = mapId;
    handler.pendingMapMessage = std::make_shared<Message>(m);
    handler.pendingMapWithoutData = withoutData;
    handler.pendingMapSince = GameCanvas::clockMs;
}

void notice(const std::string& text) { Interface_Game::addInfoPlayerNormal(text, Interface_Game::noticeFont()); }

// The prompt set's time limit, counted from now.
void readPromptTail(myReader& r) {
    MapOff_Vormask::promptLimit = r.readInt();
    MapOff_Vormask::promptStart = GameCanvas::clockMs;
    Player::promptAnswered = -1;
    MapOff_Vormask::timeoutWait = 0;
}

// A verdict: the prompts close with a notice.
void closePrompts(const std::string& text) {
    ReadMessenge::keyImages.reset();
    notice(text);
    Player::promptAnswered = -1;
}

// A prompt set opens: its pictures are read whole before anything changes.
void openPrompts(myReader& r, void (*start)()) {
    auto pictures = readPictures(r);
    start();
    ReadMessenge::keyImages = std::move(pictures);
    readPromptTail(r);
}

void setVoyageState(int32_t state) {
    if (GameScreen::player) GameScreen::player->voyageState = state;
}

// The offline maps' events by action; other actions change nothing.
struct OfflineEvent {
    int8_t action;
    void (*apply)(myReader&);
};
const OfflineEvent kOfflineEvents[] = {
    {0, [](myReader& r) { openPrompts(r, [] { MapOff_Vormask::setTypeMovevorMask(0); }); }},
    {1,
     [](myReader&) {
         closePrompts(T::climbFailedText);
         MapOff_Vormask::setTypeMovevorMask(1);
     }},
    {2,
     [](myReader&) {
         closePrompts(T::climbPassedText);
         MapOff_Vormask::setTypeMovevorMask(2);
     }},
    {3, [](myReader& r) { openPrompts(r, [] { setVoyageState(1); }); }},
    {4,
     [](myReader&) {
         closePrompts(T::voyageFailedText);
         MapGotoSky::setTypeMovevorMask(2);
     }},
    {5,
     [](myReader&) {
         closePrompts(T::voyagePassedText);
         if (LoadMap::mapType == LoadMap::kSkyVoyageMap) MapGotoSky::setTypeMovevorMask(3);
         if (LoadMap::mapType == LoadMap::kAxeVoyageMap) setVoyageState(3);
     }},
};
}  // namespace

void ReadMessenge::ChangeMap(Message& m) {
    if (!m.reader || !GameCanvas::loadMap) return;
    myReader& r = *m.reader;
    LoadMap& map = *GameCanvas::loadMap;
    try {
        map.previousMapId = map.mapID;
        const int16_t mapId = r.readShort();
        if (sailsFirst(mapId)) return hold(*this, m, mapId, false);
        readChangeMapNew(m, mapId);
    } catch (const std::exception&) {
        GlobalService::gI().changeMapOk();
    }
}

void ReadMessenge::readChangeMapNew(Message& m, int16_t mapId) {
    if (!m.reader || !GameCanvas::loadMap) return;
    myReader& r = *m.reader;
    LoadMap& map = *GameCanvas::loadMap;
    try {
        beginChange(mapId);
        auto data = std::make_shared<DataMap>();
        map.mapID = mapId;
        Interface_Game::mapNameText.clear();
        const PlayerFields fields = readPlayerFields(r);
        applyPlayerFields(fields);
        const bool hasData = r.readSByte() == 1;
        readMapType(r, mapId);
        if (hasData) {
            std::vector<int8_t> tiles = readLengthBlock(r);
            if (!map.loadmap(tiles)) throw MessageLimits::Refused();
            LoadMap::hasMapData = true;
            LoadMap::tiledMap = true;
            data->tileData = std::move(tiles);
            std::vector<int8_t> items = readLengthBlock(r);
            data->itemData = items;
            LoadMapScreen::gI().pendingItemData = std::move(items);
            readGates(r, mapId, map, *data);
        } else {
            startOfflineMap();
        }
        LoadMap::bgType = data->bgType = r.readSByte();
        LoadMap::bgParam = data->bgParam = r.readShort();
        LoadMap::mapDataReady = true;
        if (hasData && GameCanvas::gameScreen) GameCanvas::gameScreen->setTypeViewPlayer(fields.viewMode);
        readWeatherEntryTraining(r);
        Interface_Game::mapNameText = data->mapName = r.readStringUTF();
        DataMap::store(mapId, std::move(data));
        setPlayerShip(true);
    } catch (const std::exception&) {
        // The server is told at once; what was read stays.
        GlobalService::gI().changeMapOk();
    }
}

void ReadMessenge::ChangeMapNonData(Message& m) {
    if (!m.reader || !GameCanvas::loadMap) return;
    LoadMap& map = *GameCanvas::loadMap;
    try {
        map.previousMapId = map.mapID;
        const int16_t mapId = m.reader->readShort();
        if (sailsFirst(mapId)) return hold(*this, m, mapId, true);
        readChangeMapNonData(m, mapId);
    } catch (const std::exception&) {
        // What was read stays.
    }
}

void ReadMessenge::readChangeMapNonData(Message& m, int16_t mapId) {
    if (!m.reader || !GameCanvas::loadMap) return;
    myReader& r = *m.reader;
    LoadMap& map = *GameCanvas::loadMap;
    try {
        beginChange(mapId);
        const std::shared_ptr<DataMap> data = DataMap::find(mapId);
        if (!data) {
            GlobalService::gI().NextMap(mapId);
            return;
        }
        GameScreen::hideSkillsCountdown = GameScreen::kHideSkillsFrames;
        map.mapID = mapId;
        Interface_Game::mapNameText.clear();
        const PlayerFields fields = readPlayerFields(r);
        applyPlayerFields(fields);
        const bool hasData = r.readSByte() == 1;
        readMapType(r, mapId);
        if (hasData) {
            if (!data->tileData || !map.loadmap(*data->tileData)) throw MessageLimits::Refused();
            LoadMap::hasMapData = true;
            LoadMap::tiledMap = true;
            LoadMapScreen::gI().pendingItemData = data->itemData;
            LoadMap::gateList.removeAllElements();
            if (!listed(std::begin(kNoGateMaps), std::end(kNoGateMaps), mapId)) {
                for (const auto& gate : data->gates.list) LoadMap::gateList.addElement(gate);
            }
        } else {
            startOfflineMap();
        }
        LoadMap::bgType = data->bgType;
        LoadMap::bgParam = data->bgParam;
        LoadMap::mapDataReady = true;
        if (hasData && GameCanvas::gameScreen) GameCanvas::gameScreen->setTypeViewPlayer(fields.viewMode);
        readWeatherEntryTraining(r);
        Interface_Game::mapNameText = data->mapName;
        setPlayerShip(false);
    } catch (const std::exception&) {
        // What was read stays; the loading screen's time-out takes over.
    }
}

void ReadMessenge::resumeHeldChange() {
    if (!pendingMapMessage) return;
    const std::shared_ptr<Message> held = std::move(pendingMapMessage);
    pendingMapMessage.reset();
    if (pendingMapWithoutData) return readChangeMapNonData(*held, pendingMapId);
    readChangeMapNew(*held, pendingMapId);
}

void ReadMessenge::checkHeldChange() {
    if (!pendingMapMessage) return;
    const auto& player = GameScreen::player;
    const bool sailing = player && player->action != MainObject::kDead;
    if (!sailing || GameCanvas::clockMs - pendingMapSince >= kHeldChangeMs) resumeHeldChange();
}

void ReadMessenge::ChangeArea(Message& m) {
    guarded(m, [](myReader& r) {
        if (!GameCanvas::loadMap) return;
        LoadMap& map = *GameCanvas::loadMap;
        LoadMap::entryMode = 0;
        // The same map's items are placed again: the block outlives Show.
        LoadMapScreen& screen = LoadMapScreen::gI();
        std::optional<std::vector<int8_t>> items = std::move(screen.pendingItemData);
        beginChange(map.mapID);
        screen.pendingItemData = std::move(items);
        map.previousMapId = map.mapID;
        const PlayerFields fields = readPlayerFields(r);
        applyPlayerFields(fields);
        LoadMap::bgType = r.readSByte();
        LoadMap::bgParam = r.readShort();
        LoadMap::mapDataReady = true;
        if (GameCanvas::gameScreen) GameCanvas::gameScreen->setTypeViewPlayer(fields.viewMode);
    });
}

void ReadMessenge::AreaStatus(Message& m) {
    guarded(m, [](myReader& r) {
        const int32_t count = MessageLimits::readByteCount(r, 1);
        std::vector<int8_t> states;
        for (int32_t i = 0; i < count; ++i) states.push_back(r.readSByte());
        // An empty list shows nothing.
        if (states.empty()) return;
        auto dialog = std::make_shared<MsgArea>();
        dialog->setinfoChangeArea(std::move(states), MsgArea::kZones);
        GameCanvas::currentDialog = std::move(dialog);
    });
}

void ReadMessenge::setWeather(Message& m) {
    guarded(m, [](myReader& r) {
        if (GameCanvas::lowGraphics || LoadMap::darkWeatherShown) return;
        const int8_t kind = r.readSByte();
        setWeatherEffect(kind, r.readSByte());
        if (kind < 0) return;
        if (kind == Effect_Map::kDarkSky) LoadMap::darkWeatherShown = true;
        MapBackGround::applyWeather(kind);
    });
}

void ReadMessenge::Ok_Change_Map_Link(Message& m) {
    guarded(m, [](myReader&) {
        const auto& player = GameScreen::player;
        if (Player::autoFireMode > 0 || (player && player->action != MainObject::kStand)) return;
        GlobalService::gI().sendEmpty(kMapOkCommand);
    });
}

void ReadMessenge::updateNumPlayerMap(Message& m) {
    guarded(m, [](myReader& r) {
        LoadMap::zoneBarValue = r.readSByte();
        LoadMap::zonePlayerCount = r.readSByte();
    });
}

void ReadMessenge::Cliff_Climb(Message& m) {
    guarded(m, [](myReader& r) {
        const int8_t action = r.readSByte();
        for (const OfflineEvent& event : kOfflineEvents) {
            if (event.action == action) return event.apply(r);
        }
    });
}

void ReadMessenge::title_Map_Fight(Message& m) {
    guarded(m, [](myReader& r) { Interface_Game::fightMapTitle = r.readSByte(); });
}
