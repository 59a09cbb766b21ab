#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"

class InfoMemList;
class MainTextChat;

// A crew record attached to a player: for the own crew also its members,
// chat and log, which the crew window's tabs show without copying. The
// crew damage ranking and the island-owning crew reuse the record.
class MainClan {
public:
    using Members = mVector<std::shared_ptr<InfoMemList>>;
    using Lines = mVector<std::shared_ptr<MainTextChat>>;

    // Role value that draws no role badge.
    static constexpr int8_t kNoRole = 10;
    static constexpr int32_t kAttributeCount = 5;
    // The member list stops growing here, whatever the server sends.
    static constexpr int32_t kMaxMembers = 500;

    // Crew-data-loaded flag values.
    static constexpr int8_t kNotLoaded = -1;  // 255 on the wire
    static constexpr int8_t kAsked = 0;
    static constexpr int8_t kLoaded = 1;

    // The own player's crew position (0 captain, 1 vice-captain, 2
    // navigator; kNoRole none); master-disciple messages write it too.
    static inline int8_t myPosition = kNoRole;
    // Whether the crew command is waiting for the crew information.
    static inline int8_t dataLoaded = kNotLoaded;
    // What the crew or the master-disciple group adds to the player's first
    // five attributes (-52 and -108 action 15); the character info tab
    // shows it in the rows' "+N" with the character sheet's own bonus.
    // Leaving either group, or a new login, clears it.
    static inline std::array<int16_t, kAttributeCount> attributeBonuses{};

    std::string name;
    std::string captain;
    std::string announcement;
    Members members;
    Lines chat;
    Lines log;
    std::array<int16_t, kAttributeCount> attributes{};
    int32_t level = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    // Crew experience; the HUD's damage ranking keeps the damage here.
    int32_t experience = 0;
    int32_t experienceNeeded = 0;
    int32_t rank = 0;
    int8_t role = 0;
    int32_t potentialPoints = 0;
    int32_t attributeMaximum = 20;
    int32_t ruby = 0;
    int32_t xu = 0;
    int32_t activity = 0;
    int16_t id = -1;
    // The crew flag icon; -1 none.
    int16_t iconId = -1;
    // 2: the crew may be reborn.
    int8_t state = 0;
    int8_t rebirths = 0;
    // 0 none; n: row n - 1 of the crew-icon effect strip behind the icon.
    int8_t iconEffect = 0;
    // 0 and 1 give the crew icon an upgrade glow; -1 none.
    int8_t kind = -1;

    MainClan() = default;
    MainClan(int16_t id, int16_t iconId, int8_t role) : role(role), id(id), iconId(iconId) {}
    MainClan(int16_t id, std::string name) : name(std::move(name)), id(id) {}

    // Captain, vice-captain or navigator: the crew's officer actions.
    static bool isPhongChuc() { return myPosition >= 0 && myPosition <= 2; }
    // After a player reset or leaving the crew.
    static void resetOwnState() {
        myPosition = kNoRole;
        dataLoaded = kNotLoaded;
        attributeBonuses = {};
    }
};
