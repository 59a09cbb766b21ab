// The quest records: lookup, kind labels, requirements and the local count
// of kills and pick-ups toward the running quests.
#include "items/MainQuest.h"

#include "messages/CatalogyMonster.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {
using DataQuest = MainQuest::DataQuest;

// The first requirement of the quest of that kind and target still short
// of its goal; none when there is none.
DataQuest* openRequirement(MainQuest& quest, int8_t kind, int16_t targetId) {
    for (DataQuest& need : quest.requirements) {
        if (need.requirementKind == kind && need.targetId == targetId && need.have < need.needed) return &need;
    }
    return nullptr;
}

// Counts one kill or pick-up toward the last running quest, in list order,
// that still needs this target; consider(taken so far, candidate) may pass
// a candidate over, and a side quest that qualifies ends the search.
template <class Consider>
void countToward(int8_t kind, int16_t targetId, Consider consider) {
    const MainQuest* takenQuest = nullptr;
    DataQuest* taken = nullptr;
    for (const auto& quest : Player::vecQuest.list) {
        if (!quest || quest->questState != MainQuest::kRunning || !consider(takenQuest, *quest)) continue;
        DataQuest* need = openRequirement(*quest, kind, targetId);
        if (!need) continue;
        takenQuest = quest.get();
        taken = need;
        if (quest->questKind == MainQuest::kSide) break;
    }
    if (taken) taken->have = static_cast<int16_t>(taken->have + 1);
}
}  // namespace

bool MainQuest::DataQuest::SetDataQuest(int16_t target, int16_t goal, int16_t done) {
    targetId = target;
    needed = goal;
    have = done > goal ? goal : done;
    if (requirementKind == kKill) {
        targetName = MainMonster::getCatalogyMonster(target)->name;
        return true;
    }
    if (requirementKind != kCollect) return true;
    const auto& names = ObjectData::questItemNames;
    if (target < 0 || static_cast<size_t>(target) >= names.size()) return false;
    targetName = names[static_cast<size_t>(target)];
    return true;
}

std::shared_ptr<MainQuest> MainQuest::getQuest(int16_t id) {
    for (const auto& quest : Player::vecQuest.list) {
        if (quest && quest->questId == id) return quest;
    }
    return nullptr;
}

std::string MainQuest::getMainSub() const {
    switch (questKind) {
        case kMain: return T::mainQuestLabel;
        case kRepeatable: return T::repeatQuestLabel;
        case kCrew: return T::crewQuestLabel;
        default: return T::sideQuestLabel;
    }
}

void MainQuest::updateDataQuestKillMon(int16_t monsterId) {
    const auto monster = std::dynamic_pointer_cast<MainMonster>(MainObject::get_Object(monsterId, MainObject::kMonster));
    if (!monster) return;
    // The last running quest that needs this monster counts it.
    countToward(DataQuest::kKill, static_cast<int16_t>(monster->catalogyId),
                [](const MainQuest*, const MainQuest&) { return true; });
}

void MainQuest::updateDataQuestGetPotion(int16_t itemId) {
    // A quest of a later kind than the one taken so far is passed over.
    countToward(DataQuest::kCollect, itemId, [](const MainQuest* taken, const MainQuest& quest) {
        return !taken || quest.questKind <= taken->questKind;
    });
}
