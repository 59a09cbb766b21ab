// Feeds arbitrary map data through the map model and the map-change
// messages: tile and item blocks (with their decorations outside low
// graphics), decoration templates, the bodies of messages 0, 35, 21, 23 and
// -72, then path searches on whatever map resulted, the loading screen's
// set-up over it and the world paint of its items.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/EffectAuto.h"
#include "maps/ItemMap.h"
#include "maps/LoadMap.h"
#include "maps/LoadMapScreen.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    ObjectData::tablesReady = true;
    // Limit pairs for the first 60 tilesets.
    ObjectData::tileLimits.clear();
    for (int t = 0; t < 60; ++t) {
        ObjectData::tileLimits.push_back(int8_t(t % 40));
        ObjectData::tileLimits.push_back(int8_t(40 + t));
    }
}

void storeTemplates() {
    ObjectData::itemMapTemplates = {};
    const int8_t layers[] = {0, 2, 3, 6, -1};
    for (int16_t id = 0; id < 5; ++id) {
        auto item = std::make_shared<ItemMap>();
        item->templateId = id;
        item->imageId = id == 1 ? ItemMap::kSparklePicture : int16_t(id + 100);
        item->layer = layers[id];
        item->blockedCells = {{0, 0}, {int8_t(id - 2), 1}, {-3, int8_t(id)}};
        item->loaded = true;
        ObjectData::itemMapTemplates.put(std::to_string(id), item);
    }
}

void handle(int8_t command, std::vector<int8_t> payload) {
    Message m(command, std::move(payload));
    ReadMessenge& handler = *GameCanvas::readMessenge;
    switch (command) {
        case 0: return handler.ChangeMap(m);
        case 35: return handler.ChangeMapNonData(m);
        case 21: return handler.ChangeArea(m);
        case 23: return handler.AreaStatus(m);
        default: return handler.Cliff_Climb(m);
    }
}

void search(const std::vector<int8_t>& p) {
    if (p.size() < 6) return;
    LoadMap& map = *GameCanvas::loadMap;
    const int limits[] = {20, 80, 100, 200};
    MainObject walker;
    walker.onSea = int8_t(p[5] & 1);
    LoadMap::mapType = (p[5] & 2) != 0 ? LoadMap::kSeaMap : int8_t(0);
    map.updateFindRoad(p[0], p[1], p[2], p[3], limits[uint8_t(p[4]) % 4], &walker, (p[5] & 4) != 0);
}
}  // namespace

// Input: records of a control byte, a two-byte length and that many bytes.
// The control picks what the bytes are: 0 a tile block, 1 an item block,
// 2 to 6 the bodies of messages 0, 35, 21, 23 and -72, 7 a path search
// (destination, walker, limit, flags), 8 a decoration template message.
// An input of odd length runs in low graphics, where decorations are not
// read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    storeTemplates();
    GameCanvas::lowGraphics = (size & 1) != 0;
    GameScreen::vecObject.removeAllElements();
    LoadMap& map = *GameCanvas::loadMap;
    constexpr int8_t kCommands[] = {0, 35, 21, 23, -72};
    size_t offset = 0;
    while (offset + 3 <= size) {
        const uint8_t control = data[offset] % 9;
        const size_t length = (size_t(data[offset + 1]) << 8) | data[offset + 2];
        offset += 3;
        const size_t take = std::min(length, size - offset);
        std::vector<int8_t> bytes(data + offset, data + offset + take);
        offset += take;
        if (control == 0) {
            map.loadmap(bytes);
        } else if (control == 1) {
            map.load_ItemMap(bytes);
        } else if (control == 7) {
            search(bytes);
        } else if (control == 8) {
            EffectAuto::readData(bytes, 0);
        } else {
            handle(kCommands[control - 2], std::move(bytes));
        }
    }
    for (int frame = 0; frame < 14; ++frame) LoadMapScreen::gI().update();
    map.checkSetItemMap();
    mGraphics g;
    for (const auto& item : LoadMap::itemLayers[LoadMap::kObjectLayer].list) {
        if (item) item->paint(g);
    }
    return 0;
}
