#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Takes the bot from the current map to a target map, one move per step
// with a pause after each move. The bot step sets the target and switches
// travel on; arrival switches it off. A move either puts the own player at
// a map exit or asks the teleport NPC of the map for a menu entry and
// confirms the server's dialog; the moves follow the waypoint lines and the
// village lists of MapTravelData.
class MapTravelController {
public:
    static constexpr int64_t kMovePauseMs = 1000;
    // A travel with a way is given up when it reaches no map it has not
    // stood on for kNoNewMapMs however much it asks, or for kSilentMs while
    // it sends no request either.
    static constexpr int64_t kNoNewMapMs = 60000;
    static constexpr int64_t kSilentMs = 20000;

    static inline bool travelActive = false;
    static inline int32_t travelTarget = 0;
    // The way found for this travel; only whether there is one matters.
    static inline std::optional<std::vector<int32_t>> travelWay;
    static inline bool waiting = false;
    static inline int64_t waitStart = 0;
    static inline int64_t waitDuration = 0;
    // The maps this travel has stood on, when it last reached one of them
    // for the first time (or started), and when a move last sent a request.
    static inline std::vector<int32_t> visitedMaps;
    static inline int64_t newMapTime = 0;
    static inline int64_t requestTime = 0;

    // One controller step: waits out a pause, asks for the travel data,
    // looks for a way, ends the travel on arrival or makes one move.
    static void Update();
    // One move towards the target map.
    static void NextMap(int32_t target);
    static void FinishMapTravel();
    // Switches travel on towards the target; a travel that was off or went
    // elsewhere starts its count of time without progress.
    static void TravelTo(int32_t target);
    // The travel under way has a way but goes nowhere: no map it has not
    // stood on for a minute, or neither such a map nor a request for 20 s.
    // A travel that finds no way never stalls: it waits for one.
    static bool Stalled();
    // The travel files lead from the current map to the target (the link
    // table is loaded for it when there is none).
    static bool hasWayTo(int32_t target);
    // Says once on standard error, for each pair of maps, that the travel
    // from one to the other finds no way or was given up.
    static void tellOnce(int32_t from, int32_t target, const char* what);
    // The pairs told so far; at most kMaxToldPairs, then nothing more.
    static constexpr size_t kMaxToldPairs = 256;
    static inline std::vector<std::pair<int32_t, int32_t>> toldPairs;
    static void Wait(int64_t milliseconds);
    // Ends the pause itself once its time has passed.
    static bool IsWaiting();

    // --- lookups on the waypoint lines and the map lists ---
    using Tokens = std::vector<std::string>;
    // The index of the first token equal to the text, the last token not
    // counted; -1 when none is.
    static int32_t CheckArr(const Tokens& tokens, const std::string& text);
    // The start village (second token) of the first line that leads to the
    // map; -1 when no line does.
    static int32_t MapLangStart(int32_t map);
    static bool checkMapLang(int32_t map);
    // The map lies in front of a village.
    static bool istruoclang(int32_t map);
    // The current map is a village of the travel data.
    static bool isHome();
    // The index of the map in the village list; -1 when absent.
    static int32_t Vitri(int32_t map);
    // Some NPC in view has a name holding the text (lower-cased).
    static bool FindNpc(const std::string& text);
    // The first teleport or quest NPC in view; 0 when none is.
    static int16_t IDdichchuyen();

    // The id of the first map whose name occurs in the text, as written;
    // -1 when none does. Two names that occur inside other names are not
    // taken.
    static int32_t getIDMap(const std::string& text);
};
