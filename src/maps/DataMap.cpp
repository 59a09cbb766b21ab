/*
 * Keeps the table of map data and the list of map ids in step, so that the oldest entry can be
 * dropped.
 */
#include "maps/DataMap.h"

#include <algorithm>

std::shared_ptr<DataMap> DataMap::find(int32_t mapId) { return dataMapCache.get(std::to_string(mapId)); }

void DataMap::store(int32_t mapId, std::shared_ptr<DataMap> data) {
    const std::string key = std::to_string(mapId);
    dataMapCache.remove(key);
    // A map stored again becomes the newest; a second listing of its id would later evict the
    // fresh data.
    order.erase(std::remove(order.begin(), order.end(), mapId), order.end());
    dataMapCache.put(key, std::move(data));
    order.push_back(mapId);
    while (order.size() > kMaxMaps) {
        dataMapCache.remove(std::to_string(order.front()));
        order.pop_front();
    }
}

void DataMap::clear() {
    dataMapCache = {};
    order.clear();
}
