// The skill tab: rows and section headers, taps on headers, the hotkey
// menu's columns, the sea-map check, and a skill put on a hotkey.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "CharacterWindowSupport.h"
#include "hud/Hotkey.h"
#include "items/TabSkill.h"
#include "maps/LoadMap.h"
#include "platform/mGraphics.h"
#include "ui/MainScreen.h"
#include "world/MainSkill.h"
#include "world/Skill_Info.h"

using namespace charwin;

namespace {

class Skills : public Window {
protected:
    void SetUp() override {
        // The size is set before Window::SetUp so that the window is laid out for it. It equals
        // the 320 by 320 screens the picture tests paint on.
        canvasWidth = 320;
        canvasHeight = 320;
        Window::SetUp();
        // A failed assertion inside Window::SetUp only leaves that function, so without this check
        // the lines below would go on with a window that may not exist.
        if (HasFatalFailure()) return;
        Player::vecSkill.removeAllElements();
        LoadMap::mapType = 0;
        skills = std::dynamic_pointer_cast<TabSkill>(GameCanvas::tabScreen->tabs.elementAt(3));
        ASSERT_TRUE(skills);
    }
    void TearDown() override {
        Player::vecSkill.removeAllElements();
        Window::TearDown();
    }
    // Adds the skill at the end of Player::vecSkill, and its index there is the one the tab uses.
    // Level -1 stands for a skill not learned, while level 0 already counts as learned.
    static std::shared_ptr<Skill_Info> skill(int16_t id, int8_t type, int16_t level) {
        auto s = std::make_shared<Skill_Info>(0, id, int16_t(id + 1), type, 0, "Chiêu " + std::to_string(id), 0, 0,
                                              level);
        Player::vecSkill.addElement(s);
        return s;
    }
    // Tests fill the skill list before this call, since the group counts and the first selection
    // are read right after it.
    void open() {
        GameCanvas::tabScreen->tabIndex = 3;
        GameCanvas::tabScreen->setTabSelect();
        skills->beginFocus();
    }
    // The picked skill's info box shown beside its row.
    void showInfo() {
        // setPosInfo works out infoX and infoY, which the picture test reads to paint the box a
        // second time in the same place.
        MainScreen::setTypeTab(1);
        skills->setPosInfo();
        skills->infoShown = true;
    }
    void tapRow(int32_t row) const {
        liststest::tap(skills->contentX + 40, skills->contentY + row * skills->rowHeight + skills->rowHeight / 2);
    }
    std::shared_ptr<TabSkill> skills;
};

// Two active skills put the second header on row 3, and four ranked ones put the third on row 6.
// Skill 2 is thus moved down by two headers to row 4, and skill 4 by three to row 7. Of the two
// passive skills only the one at level 0 counts as learned.
TEST_F(Skills, RowsLeaveRoomForTheThreeHeaders) {
    skill(1, Skill_Info::kAttack, 1);
    skill(2, Skill_Info::kSupport, 1);
    skill(3, Skill_Info::kPassive, 0);
    skill(4, Skill_Info::kPassive, -1);
    skill(5, Skill_Info::kClassSkill, 2);
    open();
    EXPECT_EQ(std::vector<int>({TabSkill::activeCount, TabSkill::rankedCount, TabSkill::passiveLearned}),
              std::vector<int>({2, 4, 1}));
    const struct {
        int32_t row, skill;
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, -1}, {4, 2}, {5, 3}, {6, -1}, {7, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(TabSkill::skillOfRow(c.row), c.skill) << "row " << c.row;
        if (c.skill >= 0) {
            EXPECT_EQ(TabSkill::rowOfSkill(c.skill), c.row);
        }
    }
}

// Row 0 is the first header and row 1 the second, though no active skill lies between them. The
// first passive skill therefore starts at row 2.
TEST_F(Skills, WithoutActiveSkillsTheSecondHeaderRowStaysEmpty) {
    skill(3, Skill_Info::kPassive, 0);
    open();
    EXPECT_EQ(TabSkill::skillOfRow(1), -1);
    EXPECT_EQ(TabSkill::skillOfRow(2), 0);
}

TEST_F(Skills, TapsOnHeadersAndUnlearnedSkillsPickNothing) {
    skill(1, Skill_Info::kAttack, 1);
    skill(2, Skill_Info::kAttack, -1);
    skill(3, Skill_Info::kPassive, 1);
    open();
    ASSERT_EQ(skills->selectedIndex, 0);
    tapRow(3);
    EXPECT_EQ(skills->selectedIndex, 0) << "the passive header";
    tapRow(4);
    EXPECT_EQ(skills->selectedIndex, 2);
    EXPECT_EQ(skills->selectedSkill, Player::vecSkill.elementAt(2));
    // Row 2 is the unlearned skill at index 1. The selection does move there, but no skill is
    // picked and so no command is offered.
    tapRow(2);
    EXPECT_EQ(skills->selectedIndex, 1);
    EXPECT_FALSE(skills->selectedSkill) << "an unlearned skill is not picked";
    EXPECT_EQ(skills->commandRow.size(), 0);
}

TEST_F(Skills, TheHotKeyMenuOffersEveryColumnButTheBasicAttack) {
    skill(1, Skill_Info::kSupport, 2);
    open();
    ASSERT_EQ(skills->commandRow.size(), 1);
    EXPECT_EQ(skills->commandRow.elementAt(0)->caption, "Phím tắt");
    skills->commandPointer(TabSkill::kHotKey, -1);
    ASSERT_TRUE(GameCanvas::menu->showing);
    std::vector<int> columns;
    for (const auto& row : GameCanvas::menu->items->list) columns.push_back(row->subId);
    // Column 2 belongs to the basic attack and is left out. Captions count from 1, so the third
    // row, column 3, reads 4.
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(GameCanvas::menu->items->elementAt(2)->caption, "Phím  4");
    // The hotkey slots have to exist before a skill can be put on one.
    Player::makeHotKeys();
    skills->commandPointer(TabSkill::kHotKeyColumn, 3);
    const Hotkey* slot = Player::hotKeyAt(3);
    ASSERT_TRUE(slot && slot->skill);
    EXPECT_EQ(slot->skill->skillId, 1);
    EXPECT_EQ(slot->skill->isBuff, 1);
    // The menu does not offer column 2, so the command is sent directly to show that it is refused
    // there as well.
    skills->commandPointer(TabSkill::kHotKeyColumn, 2);
    EXPECT_FALSE(Player::hotKeyAt(2)->skill) << "column 2 is never taken";
}

TEST_F(Skills, SkillsOfTheOtherElementAreRefusedWithTheSeaMessage) {
    const struct {
        int8_t mapType, skillType;
        bool refused;
    } cases[] = {
        {LoadMap::kSeaMap, Skill_Info::kAttack, true},
        {0, Skill_Info::kSeaAttack, true},
        {LoadMap::kSeaMap, Skill_Info::kSeaAttack, false},
        {0, Skill_Info::kAttack, false},
    };
    for (const auto& c : cases) {
        // The dialog and the menu are closed before each case, so what is found afterwards comes
        // from this case's command alone.
        GameCanvas::end_Dialog();
        GameCanvas::menu->showing = false;
        Player::vecSkill.removeAllElements();
        skill(1, c.skillType, 1);
        LoadMap::mapType = c.mapType;
        open();
        skills->commandPointer(TabSkill::kHotKey, -1);
        EXPECT_EQ(boxText(), c.refused ? T::seaSkillOnlyNotice : "") << int(c.mapType) << " " << int(c.skillType);
        EXPECT_EQ(GameCanvas::menu->showing, !c.refused);
    }
}

// The info box names the skill "Name Lv.N" for attack and sea-attack skills
// only: the tab's picture equals one whose box is painted again over it in
// the mode expected for the type.
TEST_F(Skills, TheInfoBoxShowsTheLevelOnlyForAttackSkills) {
    const struct {
        int8_t type;
        bool level;
    } cases[] = {{Skill_Info::kAttack, true},
                 {Skill_Info::kSeaAttack, true},
                 {Skill_Info::kSupport, false},
                 {Skill_Info::kPassive, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Player::vecSkill.removeAllElements();
        skill(1, c.type, 7);
        open();
        showInfo();
        ASSERT_TRUE(skills->selectedSkill);
        mGraphics g;
        msgtest::PaintedScreen tab(320, 320);
        skills->paint(g);
        // The second screen gets the same picture and then the box once more in the expected mode.
        // If the tab had used the other mode, the name with or without its level would leave
        // differing pixels.
        msgtest::PaintedScreen repainted(320, 320);
        skills->paint(g);
        // Returns the drawing origin to the canvas before the box is painted at infoX and infoY.
        GameCanvas::resetTrans(g);
        MainTab::paintInfoEveryWhere(g, skills->selectedSkill.get(), nullptr, skills->infoX, skills->infoY,
                                     skills->defaultInfoWidth, skills->defaultInfoHeight, c.level,
                                     GameScreen::player.get(), 0);
        int32_t differing = 0;
        for (int32_t y = 0; y < 320; ++y)
            for (int32_t x = 0; x < 320; ++x) differing += tab.at(x, y) != repainted.at(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The picked skill's long name runs as its marquee: once the marquee has
// moved, the name's pixels inside the box change, and nothing of it shows
// left of the box.
TEST_F(Skills, APickedLongNameRunsInsideItsBox) {
    Player::vecSkill.removeAllElements();
    auto longName = skill(1, Skill_Info::kAttack, 3);
    longName->name = "Chiêu thức rất dài của đại dương xanh thẳm không bờ";
    open();
    // The marquee is given the name directly, and the assertion below makes sure the text is too
    // wide for its box; a name that fits would never move.
    skills->nameMarquee.setdata(longName->name, mFont::fontWhite);
    ASSERT_EQ(skills->selectedSkill, longName);
    ASSERT_TRUE(skills->nameMarquee.scrolling);
    MainScreen::setTypeTab(1);
    // The info box stays hidden so that it cannot cover the row being compared.
    skills->infoShown = false;
    const int32_t tx = skills->contentX + skills->margin + skills->rowHeight + skills->margin;
    const int32_t top = skills->contentY + TabSkill::rowOfSkill(0) * skills->rowHeight;
    // Collects the pixels of 14 lines within the skill's row, from one x up to but not including
    // the other, so two screens can be compared as plain vectors.
    const auto band = [&](msgtest::PaintedScreen& screen, int32_t from, int32_t to) {
        std::vector<uint32_t> out;
        for (int32_t y = top + 2; y < top + 16; ++y)
            for (int32_t x = from; x < to; ++x) out.push_back(screen.at(x, y));
        return out;
    };
    mGraphics g;
    msgtest::PaintedScreen still(320, 320);
    skills->paint(g);
    for (int i = 0; i < 30; ++i) skills->nameMarquee.update2();
    ASSERT_GT(skills->nameMarquee.offset, 10);
    msgtest::PaintedScreen moved(320, 320);
    skills->paint(g);
    const int32_t boxEnd = tx + skills->nameMarquee.boxWidth;
    EXPECT_NE(band(still, tx, boxEnd), band(moved, tx, boxEnd)) << "the name moved";
    // The strip is as wide as the distance the name has moved, which is where its start would show
    // if it were not clipped. It is compared with the unmoved picture because the row's own
    // background is there in both.
    EXPECT_EQ(band(still, tx - skills->nameMarquee.offset, tx), band(moved, tx - skills->nameMarquee.offset, tx))
        << "nothing of the name left of its box";
}

}  // namespace
