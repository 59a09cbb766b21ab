// The character info tab: the amounts the add-point dialog offers, one
// point sent at once, the refusals, the request of a chosen amount, the
// name of a row beyond the five base attributes, and a tap on a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "effects/MainBuff.h"
#include "items/TabInfo.h"
#include "messages/MainClan.h"
#include "world/GameScreen.h"

using namespace charwin;

namespace {

// Six attribute rows are loaded, one more than the tab has names of its own for. Their base points
// are 0, 10, 79, 80, 40 and 50, and the tests choose a row for the room it has left. The tab is
// the window's third, at index 2.
class Info : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        if (HasFatalFailure()) return;
        std::vector<Main_Attribute> rows;
        for (int i = 0; i < 6; ++i) {
            Main_Attribute row;
            row.name = "Hàng " + std::to_string(i);
            row.basePoints = int16_t(10 * i);
            rows.push_back(row);
        }
        // These two rows stand on either side of the limit: 79 leaves room for one more point and
        // 80 for none.
        rows[2].basePoints = 79;
        rows[3].basePoints = 80;
        TabInfo::updateTabAttri(rows);
        info = std::dynamic_pointer_cast<TabInfo>(GameCanvas::tabScreen->tabs.elementAt(2));
        ASSERT_TRUE(info);
    }
    std::vector<std::string> offered() const {
        std::vector<std::string> captions;
        const MsgDialog* box = GameCanvas::currentDialog.get();
        // Having no dialog and having a dialog without amounts both give an empty list, so a
        // caller who needs to tell them apart must look at the dialog itself.
        if (!box) return captions;
        // The id alone does not settle it, because the box is a command target too and may use the
        // same number. Commands aimed at the box itself are left out, as are empty places in the
        // list.
        for (const auto& c : box->commands.list)
            if (c && c->id == TabInfo::kAddChosen && c->target != box) captions.push_back(c->caption);
        return captions;
    }
    std::shared_ptr<TabInfo> info;
};

TEST_F(Info, AddPointOffersAmountsCappedByPointsAndRoom) {
    // The last amount is the smallest of the points held, the room in the row and 10, and an
    // amount is not offered twice. So 5 points give +5, 2 points stop at +2, and 40 points give +1
    // on the row at 79 but +10 on the row at 0. A single point is sent without asking.
    const struct {
        int32_t points, row;
        std::vector<std::string> buttons;
        std::vector<std::string> sent;
        const char* box;
    } cases[] = {
        {5, 1, {"+1", "+2", "+5"}, {}, ""},
        {2, 1, {"+1", "+2"}, {}, ""},
        {40, 2, {"+1"}, {}, ""},
        {40, 0, {"+1", "+2", "+10"}, {}, ""},
        {1, 1, {}, {"-16:010001"}, ""},
        {0, 1, {}, {}, "Bạn không còn điểm tiềm năng?"},
        {9, 3, {}, {}, ""},
    };
    for (const auto& c : cases) {
        // The dialog of the case before would otherwise still be read by offered(), for instance
        // in the full row, which opens none.
        GameCanvas::end_Dialog();
        Player::potentialPoints = c.points;
        info->selectedIndex = c.row;
        info->commandPointer(TabInfo::kAddPoint, -1);
        EXPECT_EQ(offered(), c.buttons) << c.points << " points, row " << c.row;
        EXPECT_EQ(sentNow(), c.sent) << c.points << " points, row " << c.row;
        // An empty text means that the message is not compared, not that there must be none.
        if (*c.box) {
            EXPECT_EQ(boxText(), c.box);
        }
    }
}

TEST_F(Info, AChosenAmountIsSentForTheRowAndClosesTheDialog) {
    Player::potentialPoints = 5;
    info->selectedIndex = 1;
    info->commandPointer(TabInfo::kAddPoint, -1);
    // Row 1 was loaded as "Hàng 1", yet the question uses the tab's own name for it, as it does
    // for the first five rows.
    EXPECT_EQ(boxText(), "Bạn muốn cộng bao nhiêu điểm tiềm năng vào Phòng thủ?");
    const MsgDialog* box = GameCanvas::currentDialog.get();
    ASSERT_TRUE(box);
    for (const auto& c : box->commands.list) {
        if (c && c->caption == "+2") {
            c->perform();
            // Performing the command closes the dialog whose list is being walked, so the loop
            // must not take another step.
            break;
        }
    }
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-16:010002"});
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(Info, ARowBeyondTheFiveIsNamedByTheServer) {
    EXPECT_EQ(TabInfo::attributeName(0), "Sức Mạnh");
    EXPECT_EQ(TabInfo::attributeName(5), "Hàng 5");
    // There is no row 6, and asking for it gives an empty name instead of reading past the end.
    EXPECT_EQ(TabInfo::attributeName(6), "");
}

TEST_F(Info, ATapOnAPotentialRowPicksItAndAsks) {
    Player::potentialPoints = 3;
    GameCanvas::tabScreen->tabIndex = 2;
    GameCanvas::tabScreen->setTabSelect();
    info->beginFocus();
    info->updateChangeTabInfo();
    ASSERT_EQ(info->page, 1);
    // The height is that of the middle of row 1: past the margin and one and a half text lines of
    // heading, then one whole row for row 0 and half of the next. The amounts offered below
    // confirm that a single tap both picks the row and asks.
    const int32_t rowY =
        info->contentY + info->margin + 3 * GameCanvas::textLineHeight / 2 + info->rowHeight + info->rowHeight / 2;
    liststest::tap(info->contentX + 20, rowY);
    EXPECT_EQ(info->selectedIndex, 1);
    EXPECT_EQ(offered(), (std::vector<std::string>{"+1", "+2", "+3"}));
}

// The buff lines are those the buff message gave the own player's running
// buffs; a finished buff adds nothing.
TEST_F(Info, StatBonusesCountOnlyWithASetRecord) {
    auto buff = std::make_shared<MainBuff>(int16_t(1002), int16_t(0), 5000);
    buff->attributes = {MainInfoItem(3, 7, -1)};
    auto ended = std::make_shared<MainBuff>(int16_t(1002), int16_t(0), 5000);
    ended->attributes = {MainInfoItem(3, 100, -1), MainInfoItem(4, 100, -1)};
    ended->isRemove = true;
    // The ended buff stands first and carries 100, so a sum that failed to skip it would show at
    // once in both attributes.
    GameScreen::player->buffs.addElement(ended);
    GameScreen::player->buffs.addElement(buff);
    EXPECT_EQ(TabInfo::bonusOf(3), 0) << "buffs alone show nothing";
    // Attribute 3 takes 5 from the first set, passing over its second line of 50, and 7 from the
    // running buff, which makes 12. Attribute 4 takes 9 from the second set and nothing from the
    // ended buff.
    TabInfo::setBonuses = {{MainInfoItem(3, 5, -1), MainInfoItem(3, 50, -1)}, {MainInfoItem(4, 9, -1)}};
    EXPECT_EQ(TabInfo::bonusOf(3), 12) << "the first matching line of each";
    EXPECT_EQ(TabInfo::bonusOf(4), 9);
    // The sets are static, so they are emptied here to keep them out of the tests that follow.
    TabInfo::setBonuses.clear();
}

// A potential row's "+N" adds what the crew or the master-disciple group
// gives the first five attributes to the character sheet's own bonus; a
// sixth row has only its own.
TEST_F(Info, APotentialRowShowsItsOwnBonusPlusTheGroups) {
    std::vector<Main_Attribute> rows(6);
    for (int i = 0; i < 6; ++i) rows[size_t(i)].bonusPoints = int16_t(i);
    TabInfo::updateTabAttri(rows);
    // Row i has a bonus of i, which gives 0 + 10, 1 + 0, 2 - 3 and 3 + 20. The sum is returned as
    // it is, even when negative, so hiding values below 1 is left to the drawing. Row 5 has no
    // group entry and row 6 does not exist, which gives 0.
    MainClan::attributeBonuses = {10, 0, -3, 20, 0};
    EXPECT_EQ(TabInfo::rowBonus(0), 10);
    EXPECT_EQ(TabInfo::rowBonus(1), 1);
    EXPECT_EQ(TabInfo::rowBonus(2), -1) << "a sum below 1 shows nothing";
    EXPECT_EQ(TabInfo::rowBonus(3), 23);
    EXPECT_EQ(TabInfo::rowBonus(5), 5);
    EXPECT_EQ(TabInfo::rowBonus(6), 0);
    // This shows that row 3 falls back to its own 3, and it also resets the static for later
    // tests.
    MainClan::attributeBonuses = {};
    EXPECT_EQ(TabInfo::rowBonus(3), 3);
}

}  // namespace
