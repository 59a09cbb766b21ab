#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/mVector.h"

class MainItemMap;

// The tile map of the current map (tiles of 24 pixels). So far what the
// drawing layer, the picture loader and the world frame read: the map's
// size and tile types, its kind, the placed items of the six layers and the
// switches the map loading sets.
class LoadMap {
public:
    static constexpr int32_t kTileSize = 24;
    static constexpr int32_t kLayerCount = 6;
    // The layer drawn among the world objects.
    static constexpr int32_t kObjectLayer = 3;
    static constexpr int32_t kPendingTemplatesBase = 1000;

    int32_t mapID = 0;
    int32_t mapW = 0;  // width in tiles
    int32_t mapH = 0;  // height in tiles
    // Passability per tile, row by row: 0 free, 1 blocked, 2 free of a
    // second kind.
    std::vector<int32_t> tileTypes;
    // Set while the loaded map is a sky map (kind 11 or 14); the boat and
    // sea pictures follow it.
    static inline bool isMapSky = false;
    // The kind of the current map (3 training, 4 sea, 5 climb, 7 giant
    // bosses, 8 sky voyage, 10 arena, 12 axe voyage).
    static inline int8_t mapType = 0;
    // False while an offline scripted map runs instead of a tiled one.
    static inline bool tiledMap = true;
    // A map-change message has been read; the combat queue waits for it.
    static inline bool mapDataReady = false;
    // Frames the world view still shakes (above 100: vertically only).
    static inline int32_t shakeCountdown = 0;
    static inline int8_t currentZone = 0;
    // Placed map items by layer; ships and decorations join layer 3.
    static inline std::array<mVector<std::shared_ptr<MainItemMap>>, kLayerCount> itemLayers;
    // Outstanding template requests (kPendingTemplatesBase + n while any),
    // and the frames of the template answer's placement countdown.
    static inline int32_t pendingTemplates = 0;
    static inline int32_t templateCountdown = 0;

    int32_t pixelWidth() const { return mapW * kTileSize; }
    int32_t pixelHeight() const { return mapH * kTileSize; }
    // The tile type at a pixel position; 1 anywhere outside the map.
    int32_t getTile(int32_t x, int32_t y) const;
    // The current map is one of the village maps.
    bool mapLang() const;
    // Places the items whose template has arrived. Seam: the map items
    // come with the map loading.
    void checkSetItemMap() {}
    // The name of a map by id from the map table; empty for an unknown id.
    static std::string getNameMap(int16_t mapId);
};
