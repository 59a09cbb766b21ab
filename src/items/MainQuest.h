#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A quest record of the own player. So far what the quest message box
// shows; the quest list, its dialogue and its requests join with the items
// subsystem.
class MainQuest {
public:
    // One requirement: kill so many monsters (kind 1) or collect so many
    // quest items (kind 2).
    struct DataQuest {
        std::string targetName;
        int16_t needed = 0;
        int16_t have = 0;
        int8_t requirementKind = 0;
    };

    std::string name;
    // The NPC that gives the quest.
    std::string npcName;
    std::vector<DataQuest> requirements;
    // The NPCs that give the quest and take it back when finished; the
    // giver takes it back when the receiver is kNoReceiver.
    static constexpr int32_t kNoReceiver = -32000;
    int32_t giverId = 0;
    int32_t receiverId = kNoReceiver;
    int16_t questId = 0;
    // Running quests: the map where the goal lies.
    int16_t targetMapId = 0;
    // 0 main, 1 side, 2 repeatable, 3 crew.
    int8_t questKind = 0;
    // The two state bytes of the record: the quest's state and whether it
    // is under way (non-zero).
    int8_t questState = 0;
    int8_t runningState = 0;

    explicit MainQuest(int16_t id = 0) : questId(id) {}

    // The kind caption shown after a new quest's title. Seam: the captions
    // come with the quest records.
    std::string getMainSub() const { return {}; }
    // Starts the talk about a quest. Seam: the quest dialogue joins with
    // the items subsystem.
    static void beginQuest(int16_t /*questId*/) {}
    // Starts the talk about a quest with an NPC. Seam: as above.
    static void beginQuest(const std::shared_ptr<MainQuest>& /*quest*/, int16_t /*npcId*/) {}
    // The own player picked up a quest item of that image id. Seam: the
    // quest records count it toward their goals.
    static void updateDataQuestGetPotion(int16_t /*imageId*/) {}
    // Counts a monster kill for the running quests. Seam: the quest counts
    // join with the quest list.
    static void updateDataQuestKillMon(int16_t /*monsterId*/) {}
};
