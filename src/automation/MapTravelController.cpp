#include "automation/MapTravelController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "automation/BotClock.h"
#include "automation/MapTravelAlgorithm.h"
#include "automation/MapTravelData.h"
#include "automation/Vantrel.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/ParseInt.h"
#include "platform/T.h"
#include "platform/TextFile.h"
#include "platform/Utf8Text.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr std::string_view kSkippedNames[] = {"Biển Thiên Sứ", "Đảo Pelm"};
// The NPCs that move players between maps by their menus.
constexpr const char* kTeleportNpc = "dịch chuyển";
constexpr const char* kQuestNpc = "nhiệm vụ";
// Menu kinds of the teleport NPC: the quest NPC's list, the teleport
// list, the list of villages.
constexpr int8_t kQuestMenu = 0;
constexpr int8_t kTeleportMenu = 1;
constexpr int8_t kVillageMenu = 2;
// The server's dialog after a teleport menu entry, confirmed with row 0.
constexpr int16_t kTeleportDialog = -30;
// Map exits: the row every exit stands on, and the maps with exits of
// their own.
constexpr int32_t kExitY = 288;
constexpr int32_t kIslandMap = 113;
constexpr int32_t kIslandTarget = 189;
constexpr int32_t kIslandExitX = 1200;
constexpr int32_t kLeftExitMap = 108;
// However long a travel, the maps it remembers standing on.
constexpr size_t kMaxVisitedMaps = 64;

bool skipped(const std::string& name) {
    if (name.empty()) return true;
    for (std::string_view skip : kSkippedNames) {
        if (name == skip) return true;
    }
    return false;
}

int32_t currentMap() { return GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1; }

template <class T>
bool listed(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

MapTravelController::Tokens tokensOf(const std::string& line) { return TextFile::split(line, ' '); }

// The start village of a line is its second token. A line without one, or
// with one that is not a number where a number is needed, is a failure of
// the move.
const std::string& startToken(const MapTravelController::Tokens& tokens) {
    if (tokens.size() < 2) throw std::invalid_argument("waypoint line without a start village");
    return tokens[1];
}

int32_t startOf(const MapTravelController::Tokens& tokens) {
    const auto start = parseInt32(startToken(tokens));
    if (!start) throw std::invalid_argument("waypoint start is not a map: " + tokens[1]);
    return *start;
}

// Asks the teleport or quest NPC in view for a menu entry and confirms the
// server's dialog. The server can grant nothing from an NPC that is not
// there or from a menu row that does not exist: without an NPC, or with a
// menu or entry the files cannot give, the move fails and sends nothing.
void ask(int8_t menu, int32_t entry) {
    const int16_t npc = MapTravelController::IDdichchuyen();
    if (npc == 0) throw std::runtime_error("no teleport in view");
    if (menu < 0 || entry < 0 || entry > std::numeric_limits<int8_t>::max()) {
        throw std::runtime_error("no menu entry leads on");
    }
    GlobalService::gI().Dynamic_Menu(npc, menu, static_cast<int8_t>(entry));
    GlobalService::gI().Choice_Dialog_server(kTeleportDialog, 0);
    MapTravelController::requestTime = BotClock::nowMs();
}

// One waypoint line's move through the NPC menus; false when the line does
// not apply.
bool askOnLine(const MapTravelController::Tokens& tokens, int32_t target, int32_t start, int32_t current) {
    using C = MapTravelController;
    int32_t entry = -1;
    int8_t menu = -1;
    if (C::FindNpc(kTeleportNpc)) {
        entry = C::CheckArr(tokens, std::to_string(target)) - (listed(MapTravelData::zoneTrainMaps, start) ? 0 : 1);
        menu = kTeleportMenu;
    }
    if (C::FindNpc(kQuestNpc)) {
        entry = C::CheckArr(tokens, std::to_string(target)) - 1;
        menu = kQuestMenu;
    }
    const int32_t currentStart = C::MapLangStart(current);
    if (startToken(tokens) == std::to_string(start) && (currentStart == start || !C::isHome())) {
        if (currentStart != start) {
            ask(menu, 0);
        } else if (entry == -1) {
            ask(0, 0);
        } else {
            ask(menu, entry);
        }
        return true;
    }
    if (currentStart != start && C::checkMapLang(current) && C::isHome()) {
        Vantrel::say(std::to_string(start));
        ask(kVillageMenu, C::Vitri(start));
        return true;
    }
    return false;
}
}  // namespace

void MapTravelController::Update() {
    if (IsWaiting()) return;
    MapTravelData& data = MapTravelData::Instance();
    if (!travelWay) {
        if (!data.links) {
            data.loadRequested = true;
            return;
        }
        travelWay = MapTravelAlgorithm::FindWay(travelTarget, {currentMap()});
        if (!travelWay) {
            Vantrel::say(T::noWayText);
            tellOnce(currentMap(), travelTarget, "finds no way");
            return;
        }
    }
    if (currentMap() == travelTarget) {
        FinishMapTravel();
        return;
    }
    NextMap(travelTarget);
    Wait(kMovePauseMs);
}

void MapTravelController::NextMap(int32_t target) {
    // A line that cannot be read ends the move; the player shows why.
    try {
        const int32_t current = currentMap();
        const int32_t start = MapLangStart(target);
        if (start == kIslandMap && target == kIslandTarget && current == kIslandMap) {
            return Vantrel::putPlayerAt(kIslandExitX, kExitY);
        }
        const bool leftExit = (target != kLeftExitMap && current == kLeftExitMap) || current == kIslandTarget ||
                              (istruoclang(target) && current == start);
        if (leftExit) return Vantrel::putPlayerAt(0, kExitY);
        if (istruoclang(current) && !istruoclang(target)) {
            const int32_t width = GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0;
            return Vantrel::putPlayerAt(width, kExitY);
        }
        for (const std::string& line : MapTravelData::waypointLines) {
            if (askOnLine(tokensOf(line), target, start, current)) return;
        }
    } catch (const std::exception& failure) {
        Vantrel::say(failure.what());
    }
}

bool MapTravelController::hasWayTo(int32_t target) {
    const int32_t current = currentMap();
    if (current == target) return true;
    MapTravelData& data = MapTravelData::Instance();
    if (!data.links) data.LoadLinkMapBase();
    return MapTravelAlgorithm::FindWay(target, {current}).has_value();
}

void MapTravelController::TravelTo(int32_t target) {
    if (!travelActive || target != travelTarget) {
        visitedMaps.assign(1, currentMap());
        newMapTime = requestTime = BotClock::nowMs();
    }
    travelTarget = target;
    travelActive = true;
}

bool MapTravelController::Stalled() {
    if (!travelActive) return false;
    const int64_t now = BotClock::nowMs();
    // Waiting for a way is not going nowhere; the count starts once there
    // is one.
    if (!travelWay) {
        newMapTime = requestTime = now;
        return false;
    }
    const int32_t map = currentMap();
    if (!listed(visitedMaps, map)) {
        if (visitedMaps.size() >= kMaxVisitedMaps) visitedMaps.erase(visitedMaps.begin());
        visitedMaps.push_back(map);
        newMapTime = now;
    }
    return now - newMapTime >= kNoNewMapMs || now - std::max(newMapTime, requestTime) >= kSilentMs;
}

void MapTravelController::tellOnce(int32_t from, int32_t target, const char* what) {
    const std::pair pair{from, target};
    if (toldPairs.size() >= kMaxToldPairs || listed(toldPairs, pair)) return;
    toldPairs.push_back(pair);
    std::fprintf(stderr, "travel from map %d to map %d %s\n", from, target, what);
}

void MapTravelController::FinishMapTravel() {
    travelActive = false;
    waiting = false;
    MapTravelData::Instance().links.reset();
    travelWay.reset();
    visitedMaps.clear();
}

void MapTravelController::Wait(int64_t milliseconds) {
    waiting = true;
    waitStart = BotClock::nowMs();
    waitDuration = milliseconds;
}

bool MapTravelController::IsWaiting() {
    if (waiting && BotClock::nowMs() - waitStart >= waitDuration) waiting = false;
    return waiting;
}

int32_t MapTravelController::CheckArr(const Tokens& tokens, const std::string& text) {
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == text) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t MapTravelController::MapLangStart(int32_t map) {
    const std::string text = std::to_string(map);
    for (const std::string& line : MapTravelData::waypointLines) {
        const Tokens tokens = tokensOf(line);
        if (CheckArr(tokens, text) >= 0) return startOf(tokens);
    }
    return -1;
}

bool MapTravelController::checkMapLang(int32_t map) {
    const std::string text = std::to_string(map);
    return std::any_of(MapTravelData::waypointLines.begin(), MapTravelData::waypointLines.end(),
                       [&](const std::string& line) { return CheckArr(tokensOf(line), text) >= 0; });
}

bool MapTravelController::istruoclang(int32_t map) { return listed(MapTravelData::beforeVillageMaps, map); }

bool MapTravelController::isHome() { return listed(MapTravelData::villageMaps, currentMap()); }

int32_t MapTravelController::Vitri(int32_t map) {
    const auto& villages = MapTravelData::villageMaps;
    const auto found = std::find(villages.begin(), villages.end(), map);
    return found == villages.end() ? -1 : static_cast<int32_t>(found - villages.begin());
}

namespace {
bool npcNamed(const MainObject& object, std::string_view part) {
    return object.category == MainObject::kNpc && Utf8Text::toLower(object.name).find(part) != std::string::npos;
}
}  // namespace

bool MapTravelController::FindNpc(const std::string& text) {
    const auto& objects = GameScreen::vecObject.list;
    return std::any_of(objects.begin(), objects.end(),
                       [&](const auto& object) { return object && npcNamed(*object, text); });
}

int16_t MapTravelController::IDdichchuyen() {
    for (const auto& object : GameScreen::vecObject.list) {
        if (object && (npcNamed(*object, kTeleportNpc) || npcNamed(*object, kQuestNpc))) return object->id;
    }
    return 0;
}

int32_t MapTravelController::getIDMap(const std::string& text) {
    const auto& names = ObjectData::mapNames;
    for (size_t id = 0; id < names.size(); ++id) {
        if (!skipped(names[id]) && text.find(names[id]) != std::string::npos) return static_cast<int32_t>(id);
    }
    return -1;
}
