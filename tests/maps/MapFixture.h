#pragma once
// A fresh current map and the class-wide map state reset, with helpers that
// build tile and item blocks as the server sends them.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "maps/ItemMap.h"
#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "net/Session_ME.h"
#include "support/BotSupport.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace maptest {

using Bytes = std::vector<int8_t>;

// A tile block: width, height, tileset, then the ids row by row.
inline Bytes tileBlock(int width, int height, int tileset, const std::vector<int>& ids) {
    Bytes block{int8_t(width), int8_t(height), int8_t(tileset)};
    for (int id : ids) block.push_back(int8_t(id));
    return block;
}

// A block of one tile id everywhere.
inline Bytes plainBlock(int width, int height, int tileset, int id) {
    return tileBlock(width, height, tileset, std::vector<int>(size_t(width * height), id));
}

// A template of the table, stored under its id.
inline std::shared_ptr<ItemMap> storeTemplate(int16_t id, int16_t imageId, int8_t layer,
                                              std::vector<std::pair<int8_t, int8_t>> cells = {}) {
    auto item = std::make_shared<ItemMap>();
    item->templateId = id;
    item->imageId = imageId;
    item->layer = layer;
    item->blockedCells = std::move(cells);
    item->loaded = true;
    ObjectData::itemMapTemplates.put(std::to_string(id), item);
    return item;
}

class MapTest : public GameTest {
protected:
    void SetUp() override {
        quietBot();
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::lowGraphics = false;
        // Tileset 0: free below 10, second kind 10..19, blocked from 20.
        ObjectData::tileLimits = {10, 20, 30, 40};
        LoadMap::tileset = -1;
        LoadMap::mapType = 0;
        LoadMap::clearItems();
        LoadMap::pendingTemplates = 0;
        ObjectData::itemMapTemplates = {};
        GameCanvas::loadMap = std::make_shared<LoadMap>();
    }
    void TearDown() override {
        GameCanvas::loadMap.reset();
        GameScreen::vecObject.removeAllElements();
        GameScreen::player.reset();
    }
    LoadMap& map() { return *GameCanvas::loadMap; }
    // A map of `id` everywhere on tileset 0.
    void plainMap(int width, int height, int id = 1) { ASSERT_TRUE(map().loadmap(plainBlock(width, height, 0, id))); }
    int tileAt(int column, int row) { return map().getTile(column * 24 + 5, row * 24 + 5); }
};

}  // namespace maptest
