// One press of the fire key (Return) on each tab of the character window
// performs exactly one command: the tab's centre soft key, which is also
// its keyboard-enter command (the bag's first action, "Thay đổi",
// "Cộng Điểm", the skill's first action, "Hiển thị").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "items/MainQuest.h"
#include "ui/CommandRecorder.h"
#include "world/Skill_Info.h"

using namespace charwin;
using uitest::Aimed;
using uitest::Recorder;

namespace {

constexpr int kFire = -5;

enum Tab : int32_t { kBag = 0, kEquipment = 1, kInformation = 2, kSkills = 3, kQuests = 4 };

class EnterKeyTabs : public Window {
protected:
    void TearDown() override {
        Player::vecSkill.removeAllElements();
        Player::vecQuest.removeAllElements();
        Window::TearDown();
    }
    // The tab current and holding the keys.
    static MainTab& open(int32_t index) {
        TabScreen& window = *GameCanvas::tabScreen;
        window.tabIndex = index;
        window.setTabSelect();
        window.currentTab->beginFocus();
        window.tabFocus = 1;
        return *window.currentTab;
    }
};

struct TabCase {
    const char* name;
    int32_t tab;
    // Gives the tab something to act on once it is open.
    std::function<void(MainTab&)> prepare;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class OnePressOnATab : public EnterKeyTabs, public ::testing::WithParamInterface<TabCase> {};

TEST_P(OnePressOnATab, PerformsTheTabsOwnCommandOnce) {
    MainTab& tab = open(GetParam().tab);
    GetParam().prepare(tab);
    const auto& expected = tab.centerCommand ? tab.centerCommand : tab.keyboardEnterCommand;
    ASSERT_TRUE(expected) << "the tab offers a command";
    const int32_t expectedId = expected->id;
    TabScreen& window = *GameCanvas::tabScreen;
    Recorder recorder;
    {
        Aimed aimed(recorder);
        aimed.slotsOf(window);
        aimed.slotsOf(tab);
        GameCanvas::keyPressed(kFire);
        window.updatekey();
        GameCanvas::mapKeyRelease(kFire);
        window.updatekey();
    }
    EXPECT_EQ(recorder.ids, std::vector<int32_t>{expectedId});
}

INSTANTIATE_TEST_SUITE_P(
    CharacterWindow, OnePressOnATab,
    ::testing::Values(
        TabCase{"Bag", kBag,
                [](MainTab& tab) {
                    Player::vecInventory.addElement(equipment(3, 2));
                    auto& bag = dynamic_cast<MainTabShop&>(tab);
                    bag.cursor = 0;
                    bag.getItemCurNew();
                }},
        TabCase{"Equipment", kEquipment,
                [](MainTab& tab) {
                    GameScreen::player->wornItems.put("0", equipment(7, 0));
                    tab.beginFocus();
                }},
        // Right turns to the potential page.
        TabCase{"Potential", kInformation, [](MainTab&) { liststest::key(liststest::kRight); }},
        TabCase{"Skills", kSkills,
                [](MainTab& tab) {
                    Player::vecSkill.addElement(
                        std::make_shared<Skill_Info>(0, 1, 2, Skill_Info::kAttack, 0, "Chiêu", 0, 0, 1));
                    tab.beginFocus();
                    liststest::key(liststest::kDown);
                }},
        TabCase{"Quests", kQuests,
                [](MainTab& tab) {
                    auto quest = std::make_shared<MainQuest>(1);
                    quest->questState = MainQuest::kRunning;
                    quest->questKind = MainQuest::kSide;
                    quest->name = "Một";
                    Player::vecQuest.addElement(quest);
                    tab.beginFocus();
                    liststest::key(liststest::kDown);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
