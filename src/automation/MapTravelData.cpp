/*
 * Reads the travel files into the tables that the way search and the travel moves use.
 * LoadLinkMapBase fills them in one pass: the raw waypoint lines, the map lists, then the link
 * table parsed from the same waypoint file. A file that cannot be read leaves its table empty and
 * raises no error.
 */
#include "automation/MapTravelData.h"

#include <string_view>

#include "platform/ParseInt.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
std::optional<std::string> readFile(const std::string& path) {
    return TextFile::read(path, MapTravelData::kMaxFileBytes);
}

// Lines end at "\r\n", "\n" or "\r"; a final line end starts no new line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // A "\r\n" counts as one end: in "a\r\nb" end is 1 and the rest starts at 3. At the text's
        // last character compare sees just that one, so a lone "\r" is stepped over singly.
        const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Appends the blank-separated tokens as numbers, up to the first that is
// not one; false when there was such a token.
bool appendNumbers(std::string_view text, std::vector<int32_t>& values) {
    for (const std::string& token : TextFile::split(text, ' ')) {
        const auto value = parseInt32(token);
        if (!value) return false;
        values.push_back(*value);
    }
    return true;
}

void loadList(const char* windowsPath, std::vector<int32_t>& list) {
    list.clear();
    if (const auto text = readFile(Paths::local(windowsPath))) appendNumbers(*text, list);
}
}  // namespace

MapTravelData& MapTravelData::Instance() {
    static MapTravelData instance;
    return instance;
}

void MapTravelData::LoadLinkMapBase() {
    // The table exists even if the file cannot be read, so Update stops asking for a load and
    // searches simply find no way.
    links.emplace();
    const auto text = readFile(Paths::local(kWaypointFile));
    waypointLines = text ? splitLines(*text) : std::vector<std::string>{};
    LoadLinkMapLang();
    LoadLinkMapTrain();
    LoadLinkMapsAutoWaypointFromFile(Paths::local(kWaypointFile));
    loadRequested = false;
}

void MapTravelData::LoadLinkMapLang() {
    // File order matters here: Vitri's index into this list is sent as the village menu entry.
    loadList(kVillageFile, villageMaps);
    loadList(kBeforeVillageFile, beforeVillageMaps);
}

void MapTravelData::LoadLinkMapTrain() { loadList(kZoneTrainFile, zoneTrainMaps); }

void MapTravelData::LoadLinkMapsAutoWaypointFromFile(const std::string& path) {
    if (!links) links.emplace();
    // Remembered answers came from the old neighbours and would outlive the links added below.
    links->answers.clear();
    const auto text = readFile(path);
    if (!text) return;
    for (const std::string& raw : splitLines(*text)) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::vector<int32_t> chain;
        // The first token that is no number ends the loading; links from earlier lines stay.
        if (!appendNumbers(line, chain)) return;
        // Links run both ways: for "1 5 9", 5 gets 1, then 9. This order decides between equally
        // short ways.
        for (size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) links->neighbours[chain[i]].push_back(chain[i - 1]);
            if (i + 1 < chain.size()) links->neighbours[chain[i]].push_back(chain[i + 1]);
        }
    }
}
