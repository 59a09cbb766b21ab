// The automatic pick-up dialog driven by keys and taps from the overlay
// slot; each case ends with Done and the setting slot 2 it sends.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "AutoDialogDriver.h"
#include "automation/MsgAutoGetItem.h"
#include "ui/GameCanvas.h"

using namespace autotest;

namespace {
// On the 300 x 250 canvas the box is 210 wide at (45, 40): option icons
// centred at x 130, 156, 182, 208 (26 apart), rows centred at y 88 (items),
// 116 (potions), 144 (gold).
constexpr int kItemsY = 88, kPotionsY = 116, kGoldY = 144;
constexpr int kIcon[] = {130, 156, 182, 208};

struct Case {
    const char* name;
    std::array<int32_t, 3> stored;  // pickUpChoice when the dialog opens
    std::vector<Input> inputs;
    std::string hint;
    // Slot 2 after Done: on, item, potion, gold.
    std::string record;
    int canvasWidth = 300;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PickUpDialog : public GameTestWithParam<Case> {};

TEST_P(PickUpDialog, DoneSendsWhatTheRowsShow) {
    const Case& c = GetParam();
    layOut(c.canvasWidth, 250);
    MsgAutoGetItem::autoPickUpOn = false;
    MsgAutoGetItem::pickUpChoice = c.stored;
    const auto dialog = open(&MsgAutoGetItem::setinfoAuto_Get_Item);
    give(c.inputs);
    EXPECT_EQ(dialog->helpText, c.hint);
    give(key(kFire));
    EXPECT_EQ(settingsSent(), std::vector<std::string>{"0102" "0004" + c.record});
    EXPECT_TRUE(MsgAutoGetItem::autoPickUpOn);
    EXPECT_FALSE(GameCanvas::overlayDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickUpDialog,
    ::testing::Values(
        Case{"untouched", {1, 2, 1}, {}, "", "01" "010201"},
        Case{"rightPicksTheNextItemOption", {0, 0, 0}, {key(kRight)}, "Nhặt vật phẩm tím trở lên", "01" "010000"},
        Case{"itemRowStopsAtItsFourthOption", {0, 0, 0}, times(5, key(kRight)), "Không nhặt vật phẩm",
             "01" "030000"},
        Case{"leftFromTheFirstOptionStays", {0, 0, 0}, {key(kLeft)}, "Nhặt tất cả vật phẩm", "01" "000000"},
        Case{"potionRowStopsAtItsFourthOption", {0, 0, 0}, keys({kDown}) + times(5, key(kRight)),
             "không nhặt dược phẩm", "01" "000300"},
        Case{"goldRowHasTwoOptions", {0, 0, 0}, keys({kDown, kDown}) + times(3, key(kRight)), "Không nhặt vàng",
             "01" "000001"},
        Case{"downStopsAtGold", {0, 0, 1}, keys({kDown, kDown, kDown, kLeft}), "Nhặt tất cả vàng", "01" "000000"},
        Case{"storedChoicesOutOfRangeShowClamped", {7, -1, 4}, {}, "", "01" "030001"},
        Case{"tapOnAnItemIcon", {0, 0, 0}, {tap(kIcon[2], kItemsY)}, "Nhặt vật phẩm cam trở lên", "01" "020000"},
        Case{"tapOnAPotionIcon", {0, 0, 0}, {tap(kIcon[1] + 9, kPotionsY - 9)}, "Chỉ nhặt dược phẩm máu",
             "01" "000100"},
        Case{"tapOnTheSecondGoldIcon", {0, 0, 0}, {tap(kIcon[1], kGoldY)}, "Không nhặt vàng", "01" "000001"},
        // The gold row has no third icon.
        Case{"tapWhereGoldHasNoIcon", {0, 0, 0}, {tap(kIcon[2], kGoldY)}, "", "01" "000000"},
        Case{"tapBetweenIcons", {0, 0, 0}, {tap(kIcon[0] + 13, kItemsY)}, "", "01" "000000"},
        Case{"tapOnTheLabel", {2, 0, 0}, {tap(80, kItemsY)}, "", "01" "020000"},
        // Narrower than 210 the icons stand 20 apart: a 200-wide box at (0, 40)
        // with icons from x 85.
        Case{"narrowScreenIconsAreCloser", {0, 0, 0}, {tap(130, kItemsY)}, "Nhặt vật phẩm cam trở lên",
             "01" "020000", 200}));

}  // namespace
