// The automatic potion dialog driven by keys, taps and drags from the
// overlay slot; each case ends with Done and the setting slot 1 it sends.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <ostream>
#include <string>
#include <vector>

#include "AutoDialogDriver.h"
#include "automation/MsgAutoMPHP.h"
#include "ui/GameCanvas.h"

using namespace autotest;

namespace {
// On the 300 x 250 canvas the box is at (70, 40): the HP bar's row spans
// y 75..102 and the MP bar's 103..130, both bars x 110..199; the priority
// row spans y 131..158 with its tap box x 140..199 (first icon left of 170).
// Done is centred at (150, 177).
constexpr int kHpY = 85, kMpY = 113, kPriorityY = 141;
// Taps and drags are written as offsets from this x, so a case reads directly as a percentage:
// offset 44 gives (44 + 5) / 9 = 5 in integer division, hence 50 %.
constexpr int kBarLeft = 110;

// One row of the table: the state before opening, the input, and what must be shown and sent.
struct Case {
    const char* name;
    // These may lie outside what the dialog can show: 95, -5 and 7 come out as 90, 0 and 1 in the
    // record.
    int hp, mp, priority;  // the settings when the dialog opens
    // Played before Done, so they must leave the dialog open; the test body presses Done itself.
    std::vector<Input> inputs;
    // Stays empty when no input reaches a control. A key that cannot move the value further still
    // sets it, as left at 0 % does.
    std::string hint;
    // Slot 1 after Done: on, MP %, HP %, priority.
    std::string record;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// The instantiation passes no name generator, so the tests are only numbered and this name is what
// identifies a failing row.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PotionDialog : public GameTestWithParam<Case> {
protected:
    void SetUp() override {
        layOut(300, 250);
        // Starts off so that the last check of each case proves Done switched it on.
        MsgAutoMPHP::autoPotionOn = false;
    }
};

TEST_P(PotionDialog, DoneSendsWhatTheRowsShow) {
    const Case& c = GetParam();
    MsgAutoMPHP::autoHpPercent = c.hp;
    MsgAutoMPHP::autoMpPercent = c.mp;
    MsgAutoMPHP::autoPotionPriority = c.priority;
    // The settings have to be in place by now, because the open dialog works on its own values and
    // not on the settings.
    const auto dialog = open(&MsgAutoMPHP::setinfoAuto_MP_HP);
    give(c.inputs);
    EXPECT_EQ(dialog->helpText, c.hint);
    EXPECT_TRUE(settingsSent().empty()) << "nothing is sent before Done";
    // The cases leave the selection on different rows, so this also checks that the fire key means
    // Done from each of them.
    give(key(kFire));
    // Comparing the whole list also rules out a second message. The record is hex with MP before
    // HP: MP 40 and HP 30 at priority 0 give 01 28 1e 00.
    EXPECT_EQ(settingsSent(), std::vector<std::string>{"0101" "0004" + c.record});
    EXPECT_FALSE(GameCanvas::overlayDialog);
    EXPECT_TRUE(MsgAutoMPHP::autoPotionOn);
}

// Only one value differs from the stored ones in most rows, so a swap of the MP and HP bytes shows
// up. The pairs around a limit belong together: offsets 3 and 4 give 8 / 9 = 0 and 9 / 9 = 1, that
// is 0 % and 10 %.
INSTANTIATE_TEST_SUITE_P(
    Table, PotionDialog,
    ::testing::Values(
        Case{"untouched", 30, 30, 0, {}, "", "01" "1e1e00"},
        Case{"nineRightsFromZeroGive90", 0, 30, 0, times(9, key(kRight)), "Dùng khi máu dưới 90%", "01" "1e5a00"},
        Case{"aTenthRightStaysAt90", 0, 30, 0, times(10, key(kRight)), "Dùng khi máu dưới 90%", "01" "1e5a00"},
        Case{"leftFromZeroStaysAtZero", 0, 30, 0, {key(kLeft)}, "Dùng khi máu dưới 0%", "01" "1e0000"},
        Case{"downMovesTheMpBar", 30, 30, 0, keys({kDown, kRight}), "Dùng khi năng lượng dưới 40%",
             "01" "281e00"},
        Case{"upStopsAtTheFirstRow", 30, 30, 0, keys({kUp, kLeft}), "Dùng khi máu dưới 20%", "01" "1e1400"},
        Case{"priorityFlipsEitherWay", 30, 30, 0, keys({kDown, kDown, kLeft}), "Ưu tiên dùng dược phẩm lớn",
             "01" "1e1e01"},
        Case{"priorityFlipsBack", 30, 30, 1, keys({kDown, kDown, kRight}), "Ưu tiên dùng dược phẩm nhỏ",
             "01" "1e1e00"},
        Case{"downStopsAtPriority", 30, 30, 0, keys({kDown, kDown, kDown, kRight}), "Ưu tiên dùng dược phẩm lớn",
             "01" "1e1e01"},
        Case{"storedValuesOutOfRangeShowClamped", 95, -5, 7, {}, "", "01" "005a01"},
        // (pointer x - 110 + 5) / 9 * 10, within 0..90.
        Case{"tapOnTheBarsLeftEnd", 60, 30, 0, {tap(kBarLeft, kHpY)}, "Dùng khi máu dưới 0%", "01" "1e0000"},
        Case{"tapInTheBar", 30, 30, 0, {tap(kBarLeft + 44, kHpY)}, "Dùng khi máu dưới 50%", "01" "1e3200"},
        Case{"tapJustBelowTheNextStep", 30, 30, 0, {tap(kBarLeft + 3, kHpY)}, "Dùng khi máu dưới 0%",
             "01" "1e0000"},
        Case{"tapOnTheNextStep", 30, 30, 0, {tap(kBarLeft + 4, kHpY)}, "Dùng khi máu dưới 10%", "01" "1e0a00"},
        Case{"dragPastTheRightEnd", 30, 30, 0, {drag(kBarLeft + 10, kHpY, 290, kHpY)}, "Dùng khi máu dưới 90%",
             "01" "1e5a00"},
        Case{"dragPastTheLeftEnd", 30, 60, 0, {drag(kBarLeft + 50, kMpY, 5, kMpY)}, "Dùng khi năng lượng dưới 0%",
             "01" "001e00"},
        Case{"dragOffTheRowKeepsFollowing", 30, 30, 0, {drag(kBarLeft + 50, kMpY, kBarLeft + 70, 10)},
             "Dùng khi năng lượng dưới 80%", "01" "501e00"},
        Case{"pressBesideTheBarDoesNotDrag", 30, 30, 0, {drag(kBarLeft - 5, kHpY, kBarLeft + 80, kHpY)}, "",
             "01" "1e1e00"},
        Case{"tapOnTheFirstPriorityIcon", 30, 30, 1, {tap(155, kPriorityY)}, "Ưu tiên dùng dược phẩm nhỏ",
             "01" "1e1e00"},
        Case{"tapOnTheSecondPriorityIcon", 30, 30, 0, {tap(170, kPriorityY)}, "Ưu tiên dùng dược phẩm lớn",
             "01" "1e1e01"},
        Case{"tapBesideThePriorityIcons", 30, 30, 1, {tap(120, kPriorityY)}, "", "01" "1e1e01"}));

class PotionDialogBar : public GameTest {};

// Steps through press and drag by hand, with an update after each, to see the value between the
// events; the table only sees the end result.
TEST_F(PotionDialogBar, FollowsTheFingerWhileItIsDown) {
    layOut(300, 250);
    const auto dialog = open(&MsgAutoMPHP::setinfoAuto_MP_HP);
    GameCanvas::onPointerPressed(kBarLeft + 20, kHpY);
    GameCanvas::update();
    EXPECT_EQ(dialog->hpPercent, 20);
    // Offset 67 gives 72 / 9 = 8, so 80 %, with the pointer still down.
    GameCanvas::onPointerDragged(kBarLeft + 67, kHpY);
    GameCanvas::update();
    EXPECT_EQ(dialog->hpPercent, 80);
    // The test never sets this value, so it relies on the setting being 30 at the start.
    EXPECT_EQ(MsgAutoMPHP::autoHpPercent, 30) << "the setting changes only on Done";
}

class PotionDialogDone : public GameTest {};

TEST_F(PotionDialogDone, ATapOnDoneSendsAndCloses) {
    layOut(300, 250);
    open(&MsgAutoMPHP::setinfoAuto_MP_HP);
    // The key raises HP from the initial 30 to 40, which is the 28 in the record; the tap then
    // takes the pointer's way to Done instead of the fire key's.
    give({key(kRight), tap(150, 177)});
    EXPECT_EQ(settingsSent(), std::vector<std::string>{"0101" "0004" "01" "1e2800"});
    EXPECT_EQ(MsgAutoMPHP::autoHpPercent, 40);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

class PotionDialogHint : public GameTest {};

TEST_F(PotionDialogHint, ShowsForAHundredFramesAsWideAsItsText) {
    layOut(300, 250);
    const auto dialog = open(&MsgAutoMPHP::setinfoAuto_MP_HP);
    give(key(kRight));
    const std::string hint = "Dùng khi máu dưới 40%";
    EXPECT_EQ(dialog->helpText, hint);
    // Here the field holds a width, whatever its name says: the hint's text width plus 6.
    EXPECT_EQ(dialog->helpColour, mFont::smallWhite->getWidthExactOf(hint) + 6) << "the hint box's width";
    // Runs 99 updates, after which the hint must still stand; the single update below is the
    // hundredth and clears it.
    for (int frame = 1; frame < 100; ++frame) GameCanvas::update();
    EXPECT_EQ(dialog->helpText, hint);
    GameCanvas::update();
    EXPECT_EQ(dialog->helpText, "");
}
}  // namespace
