#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/AvMain.h"

class MainObject;

// A quest of the own player as the server keeps it: its giver and
// receiver NPCs, its texts, kind and state and, while it runs, what is
// still to be killed or collected. The record also talks itself through
// with its NPC: one dialogue line at a time in the shared menu's quest
// talk box, each with one command that comes back to the record, the last
// one sending the accept or hand-in request. Kills and pick-ups of the own
// player count toward the running quests here until the server resends
// them. Main thread only.
class MainQuest : public AvMain, public std::enable_shared_from_this<MainQuest> {
public:
    // One requirement: kill so many monsters (kind 1) or collect so many
    // quest items (kind 2); other kinds carry no target.
    struct DataQuest {
        static constexpr int8_t kKill = 1;
        static constexpr int8_t kCollect = 2;

        std::string targetName;
        // The monster template or the quest item.
        int16_t targetId = 0;
        int16_t needed = 0;
        int16_t have = 0;
        int8_t requirementKind = 0;

        // Stores the target and the counts (have never above needed) and
        // names the target by the kind set before. False for a quest item
        // outside the quest-item names: the record cannot be trusted.
        bool SetDataQuest(int16_t targetId, int16_t needed, int16_t have);
    };

    static constexpr int32_t kNoReceiver = -32000;
    // Kinds.
    static constexpr int8_t kMain = 0;
    static constexpr int8_t kSide = 1;
    static constexpr int8_t kRepeatable = 2;
    static constexpr int8_t kCrew = 3;
    // States.
    static constexpr int8_t kAvailable = 0;
    static constexpr int8_t kRunning = 1;
    static constexpr int8_t kFinished = 2;
    // Commands of the talk.
    static constexpr int32_t kNextLine = 0;
    static constexpr int32_t kLeaveTalk = 1;
    static constexpr int32_t kAccept = 2;
    static constexpr int32_t kRestartTalk = 3;
    static constexpr int32_t kHandIn = 4;
    // Actions of the quest request.
    static constexpr int8_t kAcceptAction = 1;
    static constexpr int8_t kHandInAction = 4;

    std::string name;
    // Available and finished quests: the dialogue, lines separated by ">",
    // each starting with its speaker ("0" the player, else the NPC).
    std::string talkText;
    // What the NPC says over its head about a running quest (at the giver)
    // or a finished one (at a receiver other than the giver).
    std::string hintText;
    // talkText (or the level message) split at ">", made on first use.
    std::optional<std::vector<std::string>> dialogueLines;
    std::string goalText;
    // The NPC to go to.
    std::string npcName;
    std::vector<DataQuest> requirements;
    int32_t giverId = 0;
    // kNoReceiver: the giver takes it back.
    int32_t receiverId = kNoReceiver;
    // The next dialogue line.
    int32_t dialogueStep = 0;
    int16_t questId = 0;
    // Running quests: the map where the goal lies.
    int16_t targetMapId = 0;
    // Available quests: the level the player needs.
    int16_t levelNeed = 0;
    int8_t questKind = kMain;
    // The two state bytes of the record: the state, and the byte the server
    // sends with it, non-zero while the quest is under way.
    int8_t questState = kAvailable;
    int8_t runningState = 0;

    explicit MainQuest(int16_t id = 0) : questId(id) {}

    // The first quest of the player's list with that id; none when absent.
    static std::shared_ptr<MainQuest> getQuest(int16_t id);
    // The kind label shown after a title: " (chính)", " (lặp)", " (băng)",
    // or " (phụ)" for any other kind.
    std::string getMainSub() const;

    // Starts the talk about the listed quest with that id from its first
    // line (a message box's command); nothing for an id not listed.
    static void beginQuest(int16_t questId);
    // The NPC's quest menu: the giver talks an available or finished quest
    // through and shows the hint of a running one; another NPC shows the
    // hint of a finished quest it takes back.
    static void beginQuest(const std::shared_ptr<MainQuest>& quest, int16_t npcId);
    // A monster of that object id died by the own player's hand.
    static void updateDataQuestKillMon(int16_t monsterId);
    // The own player picked up the quest item of that id.
    static void updateDataQuestGetPotion(int16_t itemId);

    // Shows the dialogue line at dialogueStep and moves past it.
    void nextStep();
    // The command under a line: go on while lines follow, then hand in or
    // accept.
    std::shared_ptr<iCommand> setCmd();
    // The quest dialog's command: receive an available quest, return a
    // finished one; none otherwise.
    std::shared_ptr<iCommand> setCmdDialog();
    void commandPointer(int32_t id, int32_t subId) override;

private:
    const std::vector<std::string>& lines();
    // The giver's level message replaces the talk of a main quest the
    // player is too young for.
    bool levelLocked() const;
    // While the talk box still types its text, the text completes and the
    // command stops there.
    static bool completeTyping();
    void talk();
    void leaveTalk();
    void accept();
    void restartTalk();
    void handIn();

    // Whether dialogueLines holds the level message.
    bool linesLevelLocked = false;
};
