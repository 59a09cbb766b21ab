#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MaxLevelAttribute.h"
#include "items/Uniform.h"
#include "net/mVector.h"
#include "platform/SaveRms.h"
#include "world/Skill_Info.h"

class InfoMemList;
class MainClan;
class MainQuest;

// A counter of the equipment tab and the HUD strip: its value and maximum.
struct PlayerCounter {
    int32_t value = 0;
    int32_t max = 0;
};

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

    // --- the own player's items, currencies and character sheet (begin) ---
    // The bag is vecInventory. The chest and the group chest, as the server
    // keeps them (messages -12, -32 and the crew messages).
    static inline mVector<std::shared_ptr<MainItem>> vecChest;
    static inline mVector<std::shared_ptr<MainItem>> vecGroupChest;
    static inline int16_t bagCapacity = 0;
    static inline int16_t chestCapacity = 0;
    // Set when the bag is full; cleared once it holds fewer than its capacity.
    static inline bool bagFull = false;
    static inline int64_t chestXu = 0;
    static inline int32_t chestRuby = 0;
    // The Xu the currency strip shows while it counts toward xu.
    static inline int64_t shownXu = 0;
    // The three counters of the equipment tab and the HUD strip: counter A
    // (16-bit), B and C (8-bit).
    using Counter = PlayerCounter;
    static inline Counter counterA;
    static inline Counter counterB;
    static inline Counter counterC;
    // The HP and MP potions the automatic potion use has chosen.
    static inline std::shared_ptr<MainItem> autoHpPotion;
    static inline std::shared_ptr<MainItem> autoMpPotion;

    // Character sheet (message -10). Mastery level and experience (tenths of
    // a percent) are shown instead of level and experience at level 100.
    static inline int32_t masteryLevel = 0;
    static inline int32_t masteryExp = 0;
    static inline int32_t bountyValue = 0;
    // The sheet's sixteenth byte: kept, never read.
    static inline int8_t sheetFlag = 0;
    static inline int16_t skillPoints = 0;
    static inline int8_t skillTabMax = 0;
    // Two bytes per skill, for the skill tab.
    static inline std::vector<int8_t> skillListA;
    static inline std::vector<int8_t> skillListB;
    // The stats the info tab lists, in message order.
    static inline mVector<std::shared_ptr<MainInfoItem>> vecStats;
    // The values of the stats the equipment tab shows, by option id.
    static constexpr std::array<int8_t, 7> kTrackedStats{0, 2, 3, 4, 10, 11, 14};
    static inline std::array<int32_t, 7> trackedValues{};
    // Beside "Att", "Magic", "Def", "Cri", "Cri.D", "Eva".
    static inline std::array<std::string, 6> statTexts;
    // Per mille: the cooldown reduction's base and its current value, and
    // the mana a skill costs on top of its own.
    static inline int16_t reduceDelayBase = 0;
    static inline int32_t reduceDelay = 0;
    static inline int16_t mpCostPlus = 0;
    // The fashion item worn (message -75).
    static inline int16_t wornSkinId = -1;
    // Mastery points and rows (message 49).
    static inline int16_t masteryPoints = 0;
    static inline mVector<std::shared_ptr<MaxLevelAttribute>> vecMaxLevel;

    // Recomputes the cooldown reduction from its base. Seam: the party's
    // bonus joins it with the party.
    static void SetGiamCountDown();
    // Starts the cooldown of a key for ms milliseconds (less the reduction
    // unless raw).
    static void setDelaySkill(int32_t key, int32_t ms, bool raw, bool fromSkill);
    // --- the own player's items, currencies and character sheet (end) ---
    // The y of the sea line: the last ship placed from the map's ship list.
    static inline int32_t seaLaneY = 0;
    // The automatic attack's mode: 0 or below off. Seam: set with the own
    // player's auto play.
    static inline int8_t autoFireMode = 0;
};
