#pragma once
#include <cstdint>
#include <string>

// The tile map of the current map (tiles of 24 pixels). So far only what the
// drawing layer and the picture loader read.
class LoadMap {
public:
    static constexpr int32_t kTileSize = 24;

    int32_t mapID = 0;
    int32_t mapW = 0;  // width in tiles
    int32_t mapH = 0;  // height in tiles
    // Set while the loaded map is a sky map (kind 11 or 14); the boat and
    // sea pictures follow it.
    static inline bool isMapSky = false;
    // The name of a map by id from the map table; empty for an unknown id.
    static std::string getNameMap(int16_t mapId);
};
