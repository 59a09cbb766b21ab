#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/MainClan.h"

// A master-disciple record attached to a player beside its crew record.
class MainSudo {
public:
    // The own player's role in the group: 0 none, 1 master, 2 disciple.
    static inline int8_t myPosition = 0;
    // The group's members and information rows as the last messages gave
    // them, and the own master-disciple experience.
    struct InfoRow {
        std::string text;
        int32_t number = 0;
    };
    using InfoRows = std::vector<InfoRow>;
    static inline MainClan::Members groupMembers;
    static inline InfoRows infoRows;
    static inline int32_t experience = 0;

    int8_t position = 0;
    int32_t attributeMaximum = 20;
    MainClan::Members members;
    MainClan::Lines chat;
    MainClan::Lines log;
    std::array<int16_t, MainClan::kAttributeCount> attributes{};
    int16_t groupId = -1;
    // Stored as the server sends them; nothing reads them yet.
    int16_t secondValue = -1;
    std::string text;
    int16_t value = 0;

    MainSudo(int16_t groupId, int8_t position) : position(position), groupId(groupId) {}
};
