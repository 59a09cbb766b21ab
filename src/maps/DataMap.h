#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/MyHashTable.h"
#include "net/mVector.h"

class Point;

// The map data that came with a map change (message 0), kept per map id so
// that a later change to the same map (message 35) needs no resend: the
// tile and item blocks, every gate of the message, the name and the
// background. The cache keeps the newest kMaxMaps maps.
class DataMap {
public:
    static constexpr size_t kMaxMaps = 256;

    std::optional<std::vector<int8_t>> itemData;
    std::optional<std::vector<int8_t>> tileData;
    // Shared with the live gate list, so a gate moved there stays moved here.
    mVector<std::shared_ptr<Point>> gates;
    std::string mapName;
    int16_t bgParam = 0;
    int8_t bgType = 0;

    // The map's entry, or none.
    static std::shared_ptr<DataMap> find(int32_t mapId);
    // Makes `data` the map's entry, replacing an older one; beyond kMaxMaps
    // maps the one stored longest ago goes.
    static void store(int32_t mapId, std::shared_ptr<DataMap> data);
    static size_t size() { return order.size(); }
    static void clear();

private:
    static inline MyHashTable<std::string, std::shared_ptr<DataMap>> dataMapCache;
    // Map ids, oldest first.
    static inline std::deque<int32_t> order;
};
