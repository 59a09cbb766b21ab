#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "items/MainItem.h"
#include "items/Uniform.h"
#include "net/mVector.h"
#include "platform/SaveRms.h"
#include "world/Skill_Info.h"

class InfoMemList;
class MainClan;
class MainQuest;

// Class-wide state of the players that the connection layer touches.
class Player {
public:
    // 5: a reconnection is pending; 6: the server forbade automatic
    // reconnection; other values are steps of the automatic reconnection.
    static inline int8_t autoReconnectStep = 0;

    // --- what the character drawing reads of the own player (begin) ---
    // Ghost mode: the own player's eyes stay shut.
    static inline int8_t isGhost = 0;
    // Players the own player may attack in PK mode 1: their names are drawn
    // in the PK colour.
    static inline std::vector<int16_t> pkTargetIds;
    // --- what the character drawing reads of the own player (end) ---

    // --- the own player's lists that the data messages fill (begin) ---
    static inline mVector<std::shared_ptr<Skill_Info>> vecSkill;
    // Drawn on the tab list while some skill is still to be learned.
    static inline bool newSkillHint = false;
    // How many passive skills the player may have learned.
    static inline int8_t passiveSkillSlots = 0;
    // The hot-key rows, the bag, the equipment presets and the automatic
    // material setting: the settings slots the server keeps read and write them.
    static inline SaveRms::HotKeyRows hotKeys;
    static inline mVector<std::shared_ptr<MainItem>> vecInventory;
    static inline mVector<std::shared_ptr<Uniform>> vecUniform;
    static inline int8_t autoMaterial = 0;

    static SaveRms::PlayerSlots settingsSlots() {
        return {hotKeys, vecSkill, vecInventory, vecUniform, autoMaterial};
    }
    // Refills the buff row of the hot keys. Seam: the hot-key rows are the
    // world's.
    static void setHotKeyBuff() {}
    // --- the own player's lists that the data messages fill (end) ---

    // The quest waiting to be talked about and the id remembered for it
    // (-1 none); a message box command starts that quest's talk.
    static inline std::shared_ptr<MainQuest> pendingQuest;
    static inline int16_t pendingQuestId = -1;

    // --- what the quick menu and the tab screens show (begin) ---
    // The party members; the quick menu offers the party only while there
    // are some.
    static inline mVector<std::shared_ptr<InfoMemList>> vecPartyMember;
    // The local player's crew; none outside a crew.
    static inline std::shared_ptr<MainClan> myClan;
    // The currency box: Xu, Ruby, then the third to fifth amounts.
    static inline int64_t xu = 0;
    static inline int32_t ruby = 0;
    static inline int32_t thirdCurrency = 0;
    static inline int32_t fourthAmount = 0;
    static inline int32_t fifthAmount = 0;
    // Xu and Ruby of the character an other-character view shows; none
    // while no such view is filled.
    struct ViewedAmounts {
        int64_t xu = 0;
        int32_t ruby = 0;
    };
    static inline std::optional<ViewedAmounts> viewedCharacter;
    // Unspent potential points (a marker on the character-info tab).
    static inline int32_t potentialPoints = 0;
    // Set when the quest list arrives (a marker on the quest tab).
    static inline bool newQuestHint = false;
    // --- what the quick menu and the tab screens show (end) ---

    // The own player's quests.
    static inline mVector<std::shared_ptr<MainQuest>> vecQuest;
    // The y of the sea line: the last ship placed from the map's ship list.
    static inline int32_t seaLaneY = 0;
    // The automatic attack's mode: 0 or below off. Seam: set with the own
    // player's auto play.
    static inline int8_t autoFireMode = 0;
};
