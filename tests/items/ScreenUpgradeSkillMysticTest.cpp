// The mystic-skill upgrade screen: which skills it lists, how far its list
// scrolls, the two requests, the result that asks for the skill again, and
// its names drawn in the font their running text is measured in.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "../messages/PaintedText.h"
#include "UpgradeTestSupport.h"
#include "items/ScreenUpgradeSkillMystic.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "world/Skill_Info.h"

using msgtest::Ink;
using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
std::shared_ptr<Skill_Info> skill(int16_t id, int8_t type, int16_t level, const std::string& name = "Chém") {
    return std::make_shared<Skill_Info>(id, id, 1, type, 0, name, 0, 100, level);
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
// The effects of the back layer go under the slots (after the message
// icon), and the last pass paints every effect again over everything: slot
// 0's frame is not drawn yet at the first paint of a back effect and is at
// the second; an effect in front is painted once.
TEST_F(Mystic, BackEffectsGoUnderTheSlotsAndTheLastPassPaintsEveryEffect) {
    attackSkills(1);
    msgtest::PaintedScreen picture(240, 220);
    ScreenUpgradeSkillMystic screen;
    screen.begin();
    const auto [sx, sy] = screen.slotPositions[0];
    std::vector<uint32_t> slotEdge;
    auto back = std::make_shared<NotedEffect>(-1, [&] { slotEdge.push_back(picture.at(sx, sy + screen.cellSize / 2)); });
    auto front = std::make_shared<NotedEffect>(0);
    screen.effectList.add(front);
    screen.effectList.add(back);
    mGraphics g;
    screen.paint(g);
    ASSERT_EQ(slotEdge.size(), 2u);
    EXPECT_NE(slotEdge[0], slotEdge[1]) << "under the slot frame first, then over it";
    EXPECT_EQ(slotEdge[1], picture.at(sx, sy + screen.cellSize / 2));
    EXPECT_EQ(front->paints, 1);
}

// The selected row's long name runs inside its box (44 px in, the list's
// width less 44): nothing of it shows between the box and the list's edge.
TEST_F(Mystic, TheSelectedNameIsClippedToItsRunningBox) {
    mFont::loadmFont();
    Player::vecSkill.addElement(skill(100, Skill_Info::kAttack, 1, "Chiêu thức rất dài của đại dương xanh thẳm"));
    msgtest::PaintedScreen picture(240, 220);
    ScreenUpgradeSkillMystic screen;
    screen.begin();
    screen.selectedCell = 0;
    screen.getItemCurNew();
    ASSERT_TRUE(screen.skillNameScroll.scrolling);
    ASSERT_EQ(screen.skillNameScroll.boxWidth, 101);
    mGraphics g;
    screen.paint(g);
    const int32_t rowTop = screen.y + 25;
    const uint32_t bar = picture.at(screen.x + 10, rowTop + 8);
    int32_t inBox = 0;
    for (int32_t y = rowTop + 4; y < rowTop + 15; ++y) {
        for (int32_t x = screen.x + 50; x < screen.x + 140; ++x) inBox += picture.at(x, y) != bar;
        for (int32_t x = screen.x + 146; x < screen.x + 149; ++x)
            EXPECT_EQ(picture.at(x, y), bar) << "name ink past its box at " << x - screen.x << ", " << y - rowTop;
    }
    EXPECT_GT(inBox, 0) << "the name is drawn in its box";
}

// The rows' names in the white font, not the small one; the selected
// row's running name measured in a font of that face and size, so that it
// runs as far as its own end.
TEST_F(Mystic, NamesAreDrawnInTheFontTheirRunningTextIsMeasuredIn) {
    mFont::loadmFont();
    const std::string shortName = "Chém gió", longName = "Chiêu thức rất dài của đại dương xanh thẳm";
    Player::vecSkill.addElement(skill(100, Skill_Info::kAttack, 1, shortName));
    Player::vecSkill.addElement(skill(101, Skill_Info::kAttack, 1, longName));
    msgtest::PaintedScreen picture(240, 220);
    const int expected = msgtest::widthDrawnIn(picture, mFont::fontWhite, shortName, Ink::kWhite);
    ASSERT_NE(expected, msgtest::widthDrawnIn(picture, mFont::smallWhite, shortName, Ink::kWhite));
    ScreenUpgradeSkillMystic screen;
    screen.begin();
    screen.selectedCell = 1;
    screen.getItemCurNew();
    mGraphics g;
    screen.paint(g);
    // Row 0 from 25 below the screen's top; its name 44 in, a line above
    // its level.
    EXPECT_NEAR(msgtest::inkIn(picture, screen.x + 40, screen.y + 25, 100, 15, Ink::kWhite).width(), expected, 1)
        << "the row's name";
    const int32_t box = screen.skillNameScroll.boxWidth;
    EXPECT_EQ(screen.skillNameScroll.overflow, mFont::fontWhite->getWidthExactOf(longName) - box + 20)
        << "the running name's range in the face and size it is drawn in";
}
}  // namespace
