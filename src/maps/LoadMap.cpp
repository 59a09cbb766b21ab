#include "maps/LoadMap.h"

#include <algorithm>

#include "messages/ObjectData.h"

int32_t LoadMap::getTile(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return 1;
    const size_t row = static_cast<size_t>(y / kTileSize);
    const size_t index = row * static_cast<size_t>(mapW) + static_cast<size_t>(x / kTileSize);
    return index < tileTypes.size() ? tileTypes[index] : 1;
}

bool LoadMap::mapLang() const {
    const auto& villages = ObjectData::villageMapIds;
    return std::find(villages.begin(), villages.end(), mapID) != villages.end();
}

std::string LoadMap::getNameMap(int16_t mapId) {
    if (mapId < 0 || static_cast<size_t>(mapId) >= ObjectData::mapNames.size()) return {};
    return ObjectData::mapNames[static_cast<size_t>(mapId)];
}
