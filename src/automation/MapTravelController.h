#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Takes the bot from the current map to a target map, one move per step
// with a pause after each move. The bot step sets the target and switches
// travel on; arrival switches it off.
class MapTravelController {
public:
    static inline bool travelActive = false;
    static inline int32_t travelTarget = 0;
    // The way found for this travel; only whether there is one matters.
    static inline std::optional<std::vector<int32_t>> travelWay;
    static inline bool waiting = false;
    static inline int64_t waitStart = 0;
    static inline int64_t waitDuration = 0;

    // One controller step. Seam: the moves act on the player and the NPCs
    // and come with the world half of the travel.
    static void Update() {}

    // The id of the first map whose name occurs in the text, as written;
    // -1 when none does. Two names that occur inside other names are not
    // taken.
    static int32_t getIDMap(const std::string& text);
};
