#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The link graph of the maps: each map's neighbours in the order the
// waypoint file gives them, and the answers the way search gave on it.
// It is replaced or dropped whole, so no answer outlives its links.
class MapLinks {
public:
    std::unordered_map<int32_t, std::vector<int32_t>> neighbours;

    struct Answer {
        std::optional<std::vector<int32_t>> way;
        int64_t searchedAtMs = 0;
    };
    // By (start, target); kept by MapTravelAlgorithm.
    mutable std::map<std::pair<int32_t, int32_t>, Answer> answers;
};

// What map travel knows of the world's maps, from four files of the
// resource folder "TextData": the village maps, the maps in front of a
// village, the maps with a training zone, and chains of linked maps.
class MapTravelData {
public:
    // Nothing read from these files is bigger; a bigger file is not one.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    static constexpr const char* kVillageFile = "TextData\\ListMapLang.txt";
    static constexpr const char* kBeforeVillageFile = "TextData\\ListMapTruocLang.txt";
    static constexpr const char* kZoneTrainFile = "TextData\\ListMapHaveZoneTrain.txt";
    static constexpr const char* kWaypointFile = "TextData\\AutoLinkMapsWaypoint.txt";
    // The four files; a bot cannot travel without them.
    static constexpr const char* kFiles[] = {kVillageFile, kBeforeVillageFile, kZoneTrainFile, kWaypointFile};

    static inline std::vector<int32_t> villageMaps;
    static inline std::vector<int32_t> beforeVillageMaps;
    static inline std::vector<int32_t> zoneTrainMaps;
    // Every line of the waypoint file as read, comments and blank lines
    // included.
    static inline std::vector<std::string> waypointLines;

    static MapTravelData& Instance();

    // None until loaded; dropped when a travel ends.
    std::optional<MapLinks> links;
    // The controller needs links; the next travel step loads them.
    bool loadRequested = false;

    // A fresh link table, the four lists and the links, all read again.
    void LoadLinkMapBase();
    static void LoadLinkMapTrain();
    static void LoadLinkMapLang();
    // Links consecutive maps of every chain line both ways. A line whose
    // tokens are not all numbers (two blanks in a row make an empty one)
    // ends the reading there; the lines before it stay linked.
    void LoadLinkMapsAutoWaypointFromFile(const std::string& path);
};
