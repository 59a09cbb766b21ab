// Quest records: lookup, kind labels, requirements, the stand-in quest-item
// names, and the count of the own player's kills and pick-ups toward the
// running quests.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MainQuest.h"
#include "messages/CatalogyMonster.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

namespace {

using DataQuest = MainQuest::DataQuest;

constexpr int16_t kCrab = 40;
constexpr int16_t kShark = 41;
constexpr int16_t kPearl = 3;
constexpr int16_t kCrabObject = 7;

struct Need {
    int8_t kind;
    int16_t target;
    int16_t needed;
    int16_t have;
};

struct QuestRow {
    int8_t kind;
    int8_t state;
    std::vector<Need> needs;
};

std::shared_ptr<MainQuest> makeQuest(int16_t id, const QuestRow& row) {
    auto quest = std::make_shared<MainQuest>(id);
    quest->questKind = row.kind;
    quest->questState = row.state;
    for (const Need& n : row.needs) {
        DataQuest need;
        need.requirementKind = n.kind;
        need.targetId = n.target;
        need.needed = n.needed;
        need.have = n.have;
        quest->requirements.push_back(need);
    }
    return quest;
}

void listQuests(const std::vector<QuestRow>& rows) {
    Player::vecQuest.removeAllElements();
    int16_t id = 1;
    for (const QuestRow& row : rows) Player::vecQuest.addElement(makeQuest(id++, row));
}

// The `have` of every requirement, quest by quest.
std::vector<std::vector<int>> progress() {
    std::vector<std::vector<int>> out;
    for (const auto& quest : Player::vecQuest.list) {
        out.emplace_back();
        for (const DataQuest& need : quest->requirements) out.back().push_back(need.have);
    }
    return out;
}

class Quests : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        worldtest::resetWorld();
        Player::vecQuest.removeAllElements();
        auto crab = std::make_shared<MainMonster>(kCrabObject, 300, 200);
        crab->catalogyId = kCrab;
        GameScreen::addObject(crab);
        standInNames = ObjectData::questItemNames;
    }
    // The name table is process-wide: a test that fills it leaves the
    // stand-ins for the next one.
    void TearDown() override { ObjectData::questItemNames = standInNames; }

private:
    std::vector<std::string> standInNames;
};

constexpr int8_t kMain = MainQuest::kMain;
constexpr int8_t kSide = MainQuest::kSide;
constexpr int8_t kRepeat = MainQuest::kRepeatable;
constexpr int8_t kRun = MainQuest::kRunning;
constexpr Need kKillCrab{DataQuest::kKill, kCrab, 5, 0};
constexpr Need kCollectPearl{DataQuest::kCollect, kPearl, 5, 0};

TEST_F(Quests, AKillCountsForTheLastRunningQuestUnlessASideQuestComesFirst) {
    const struct {
        const char* what;
        std::vector<QuestRow> quests;
        std::vector<std::vector<int>> after;
    } cases[] = {
        {"two main quests: the later", {{kMain, kRun, {kKillCrab}}, {kMain, kRun, {kKillCrab}}}, {{0}, {1}}},
        {"a side quest first ends the search", {{kSide, kRun, {kKillCrab}}, {kMain, kRun, {kKillCrab}}}, {{1}, {0}}},
        {"a side quest later is the last anyway", {{kMain, kRun, {kKillCrab}}, {kSide, kRun, {kKillCrab}}},
         {{0}, {1}}},
        {"a quest not running does not count", {{kMain, kRun, {kKillCrab}}, {kMain, 2, {kKillCrab}}}, {{1}, {0}}},
        {"a goal reached is passed over",
         {{kMain, kRun, {kKillCrab}}, {kMain, kRun, {{DataQuest::kKill, kCrab, 5, 5}}}}, {{1}, {5}}},
        {"only the first open requirement of the quest",
         {{kMain, kRun, {{DataQuest::kKill, kShark, 5, 0}, kKillCrab, kKillCrab}}}, {{0, 1, 0}}},
        {"a collect requirement of the same id is no kill", {{kMain, kRun, {{DataQuest::kCollect, kCrab, 5, 0}}}},
         {{0}}},
    };
    for (const auto& c : cases) {
        listQuests(c.quests);
        MainQuest::updateDataQuestKillMon(kCrabObject);
        EXPECT_EQ(progress(), c.after) << c.what;
    }
}

TEST_F(Quests, AKillOfNoKnownMonsterCountsNothing) {
    listQuests({{kMain, kRun, {kKillCrab}}});
    MainQuest::updateDataQuestKillMon(99);
    auto npc = std::make_shared<MainObject>();
    npc->id = 8;
    npc->category = MainObject::kNpc;
    GameScreen::addObject(npc);
    MainQuest::updateDataQuestKillMon(8);
    EXPECT_EQ(progress(), (std::vector<std::vector<int>>{{0}}));
}

TEST_F(Quests, APickUpCountsForTheLastRunningQuestOfNoLaterKind) {
    const struct {
        const char* what;
        std::vector<QuestRow> quests;
        std::vector<std::vector<int>> after;
    } cases[] = {
        {"two main quests: the later", {{kMain, kRun, {kCollectPearl}}, {kMain, kRun, {kCollectPearl}}},
         {{0}, {1}}},
        {"a side quest after a main one is passed over",
         {{kMain, kRun, {kCollectPearl}}, {kSide, kRun, {kCollectPearl}}}, {{1}, {0}}},
        {"a side quest first ends the search", {{kSide, kRun, {kCollectPearl}}, {kMain, kRun, {kCollectPearl}}},
         {{1}, {0}}},
        {"a main quest after a repeatable one", {{kRepeat, kRun, {kCollectPearl}}, {kMain, kRun, {kCollectPearl}}},
         {{0}, {1}}},
        {"a kill requirement of the same id is no pick-up", {{kMain, kRun, {{DataQuest::kKill, kPearl, 5, 0}}}},
         {{0}}},
        {"a goal reached is passed over",
         {{kMain, kRun, {kCollectPearl}}, {kMain, kRun, {{DataQuest::kCollect, kPearl, 2, 2}}}}, {{1}, {2}}},
    };
    for (const auto& c : cases) {
        listQuests(c.quests);
        MainQuest::updateDataQuestGetPotion(kPearl);
        EXPECT_EQ(progress(), c.after) << c.what;
    }
}

TEST_F(Quests, ARequirementKeepsItsProgressAtMostItsGoalAndNamesItsTarget) {
    auto crab = std::make_shared<CatalogyMonster>();
    crab->name = "Cua";
    crab->loaded = true;
    ObjectData::monsterTemplates.put(std::to_string(kCrab), crab);
    ObjectData::questItemNames = {"Ngọc trai", "Vỏ sò"};
    const struct {
        int8_t kind;
        int16_t target, needed, have;
        bool accepted;
        const char* name;
        int16_t kept;
    } cases[] = {
        {DataQuest::kKill, kCrab, 10, 12, true, "Cua", 10},
        {DataQuest::kCollect, 1, 10, 3, true, "Vỏ sò", 3},
        {DataQuest::kCollect, 2, 10, 3, false, "", 3},
        {DataQuest::kCollect, -1, 10, 3, false, "", 3},
        {0, 1, 10, 3, true, "", 3},
    };
    for (const auto& c : cases) {
        DataQuest need;
        need.requirementKind = c.kind;
        EXPECT_EQ(need.SetDataQuest(c.target, c.needed, c.have), c.accepted) << int(c.kind) << " " << c.target;
        EXPECT_EQ(need.targetName, c.name);
        EXPECT_EQ(need.have, c.kept);
        EXPECT_EQ(need.needed, c.needed);
    }
}

TEST_F(Quests, TheQuestItemNamesStandInUntilTheTableArrives) {
    EXPECT_EQ(ObjectData::questItemNames,
              (std::vector<std::string>{"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "jj"}));
}

TEST_F(Quests, KindLabelsAndLookupById) {
    const std::pair<int8_t, const char*> labels[] = {
        {0, " (chính)"}, {1, " (phụ)"}, {2, " (lặp)"}, {3, " (băng)"}, {7, " (phụ)"}};
    for (const auto& [kind, label] : labels) {
        MainQuest quest;
        quest.questKind = kind;
        EXPECT_EQ(quest.getMainSub(), label) << int(kind);
    }
    listQuests({{kMain, kRun, {}}, {kSide, kRun, {}}});
    auto twin = makeQuest(2, {kRepeat, kRun, {}});
    Player::vecQuest.addElement(twin);
    EXPECT_EQ(MainQuest::getQuest(2), Player::vecQuest.elementAt(1));
    EXPECT_EQ(MainQuest::getQuest(3), nullptr);
}

}  // namespace
