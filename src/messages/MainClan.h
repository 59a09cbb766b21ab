#pragma once
#include <cstdint>
#include <string>

// A crew record attached to a player. So far what the character list sets.
class MainClan {
public:
    // Role value that draws no role badge.
    static constexpr int8_t kNoRole = 10;

    std::string name;
    int8_t role = 0;
    int16_t id = -1;
    // The crew flag icon; -1 none.
    int16_t iconId = -1;
    // Shown by the crew message box.
    std::string captain;
    int32_t level = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    int32_t rank = 0;
    // 0 and 1 give the crew icon an upgrade glow; -1 none.
    int8_t kind = -1;
    // Crew experience; the HUD's damage ranking keeps the damage here.
    int32_t experience = 0;

    MainClan() = default;
    MainClan(int16_t id, int16_t iconId, int8_t role) : role(role), id(id), iconId(iconId) {}
};
