#include "maps/LoadMap.h"

#include "messages/ObjectData.h"

std::string LoadMap::getNameMap(int16_t mapId) {
    if (mapId < 0 || static_cast<size_t>(mapId) >= ObjectData::mapNames.size()) return {};
    return ObjectData::mapNames[static_cast<size_t>(mapId)];
}
