// The mystic-skill upgrade screen: which skills it lists, how far its list
// scrolls, the two requests, and the result that asks for the skill again.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <vector>

#include "UpgradeTestSupport.h"
#include "items/ScreenUpgradeSkillMystic.h"
#include "world/Skill_Info.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
std::shared_ptr<Skill_Info> skill(int16_t id, int8_t type, int16_t level) {
    return std::make_shared<Skill_Info>(id, id, 1, type, 0, "Chém", 0, 100, level);
}

class Mystic : public GameTest {
protected:
    void SetUp() override { canvas(); }
    void TearDown() override {
        Player::vecSkill.removeAllElements();
        GameCanvas::currentDialog.reset();
    }
    static void attackSkills(int count) {
        for (int i = 0; i < count; ++i) Player::vecSkill.addElement(skill(int16_t(100 + i), Skill_Info::kAttack, 1));
    }
};

TEST_F(Mystic, ListsTheLearnedAttackSkills) {
    Player::vecSkill.addElement(skill(1, Skill_Info::kAttack, 0));
    Player::vecSkill.addElement(skill(2, Skill_Info::kAttack, -1));
    Player::vecSkill.addElement(skill(3, Skill_Info::kSupport, 4));
    Player::vecSkill.addElement(skill(4, Skill_Info::kAttack, 7));
    ScreenUpgradeSkillMystic screen;
    std::vector<int16_t> ids;
    for (const auto& s : screen.skillList.list) ids.push_back(s->itemId);
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 4}));
    EXPECT_EQ(screen.skillScroll.maxOffset, 0) << "a short list does not scroll";
}

TEST_F(Mystic, TenSkillsScrollAndTheFifthRowIsBroughtIntoView) {
    attackSkills(10);
    ScreenUpgradeSkillMystic screen;
    EXPECT_EQ(screen.skillScroll.maxOffset, 200);
    screen.selectedCell = 3;
    GameCanvas::holdKeys[8] = true;
    screen.updatekey();
    GameCanvas::holdKeys[8] = false;
    EXPECT_EQ(screen.selectedCell, 4);
    EXPECT_EQ(screen.skillScroll.targetOffset, 78);
}

TEST_F(Mystic, PutAndUpgradeSendTheirRequests) {
    attackSkills(2);
    ScreenUpgradeSkillMystic screen;
    screen.begin();
    screen.commandPointer(ScreenUpgradeSkillMystic::kPut, -1);
    screen.commandPointer(ScreenUpgradeSkillMystic::kUpgrade, -1);
    EXPECT_TRUE(sent().empty()) << "no row, nothing in slot 0";
    screen.selectedCell = 1;
    screen.commandPointer(ScreenUpgradeSkillMystic::kPut, -1);
    ScreenUpgrade::setSlot(0, std::make_shared<MainItem>(MainItem::kSkillImage, 101, 1, 1, 0, 0));
    screen.commandPointer(ScreenUpgradeSkillMystic::kUpgrade, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{45, "090065680000"}, {45, "0c0065680000"}}));
}

TEST_F(Mystic, AResultShowsTheNewLevelAndAsksForTheSkillAgain) {
    attackSkills(1);
    ScreenUpgradeSkillMystic screen;
    screen.begin();
    ScreenUpgrade::setSlot(0, std::make_shared<MainItem>(MainItem::kSkillImage, 100, 1, 1, 0, 0));
    Player::vecSkill.list[0] = skill(100, Skill_Info::kAttack, 1);
    Player::vecSkill.list[0]->mysticLevel = 3;
    Player::vecSkill.list[0]->mysticBonus = 12;
    screen.resultText = "Thành công";
    screen.resultStep = 1;
    for (int i = 0; i < 100 && screen.resultStep != ScreenUpgrade::kIdle; ++i) screen.update();
    EXPECT_EQ(boxText(), "Thành công");
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<Sent>{{45, "090064680001"}}));
    EXPECT_EQ(screen.skillList.list[0]->mysticLevel, 3);
    EXPECT_EQ(screen.skillList.list[0]->mysticBonus, 12);
    EXPECT_FALSE(ScreenUpgrade::slotItem(0));
}
}  // namespace
