// The equipment tab: where its ten cells stand on two window sizes, the
// key moves, which bag pieces fit a cell, the pick list it opens, and the
// presets with their marks and their settings slot.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "items/MsgListItem.h"
#include "items/TabEquip.h"
#include "items/Uniform.h"

using namespace charwin;

namespace {

using Cells = std::array<std::array<int32_t, 2>, TabEquip::slotCount>;

// The equipment tab is taken from the open window, where it stands at index 1; tests that press
// keys or tap select that same index first. The player's class is fixed at 2, which the fitting
// test relies on. The presets are static and are therefore emptied before and after.
class Equip : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        // A fatal failure in the base set-up returns from that function only. Without this check
        // the code would go on to index the tabs of a window that may not exist.
        if (HasFatalFailure()) return;
        Player::vecUniform.removeAllElements();
        equip = std::dynamic_pointer_cast<TabEquip>(GameCanvas::tabScreen->tabs.elementAt(1));
        ASSERT_TRUE(equip);
        GameScreen::player->classId = 2;
    }
    void TearDown() override {
        Player::vecUniform.removeAllElements();
        Window::TearDown();
    }
    // Worn pieces are kept under the slot number written as text, so slot 9 is "9", and a second
    // call for a slot replaces its piece. The piece is a new object, separate from a bag piece
    // with the same id, so presets and marks have to match by id.
    static std::shared_ptr<Item> wear(int32_t slot, int16_t id) {
        auto piece = equipment(id, int8_t(slot));
        GameScreen::player->wornItems.put(std::to_string(slot), piece);
        return piece;
    }
    std::shared_ptr<TabEquip> equip;
};

class LargeEquip : public Equip {
protected:
    void SetUp() override {
        // The size has to be set before the base set-up, because the cells are placed while the
        // window is being built there.
        canvasWidth = 320;
        canvasHeight = 320;
        Equip::SetUp();
    }
};

TEST_F(Equip, CellsStandInTwoColumnsWithTwoLowerCellsBetween) {
    // Even cells form the left column and odd ones the right, with rows one cell side apart: 83,
    // 106, 129, 152. The lower pair is 5 inside the columns, as 87 + 23 + 5 = 115 and 186 + 23 + 5
    // = 214, and 5 above the last row, at 147.
    EXPECT_EQ(equip->cellSide, 23);
    EXPECT_EQ(TabEquip::slotPositions, (Cells{{{87, 83}, {214, 83}, {87, 106}, {214, 106}, {87, 129}, {214, 129},
                                               {87, 152}, {214, 152}, {115, 147}, {186, 147}}}));
}

TEST_F(LargeEquip, CellsStandInTwoColumnsWithTwoLowerCellsBetween) {
    // The same rule holds with a gap of 7: 79 + 31 + 7 = 117, 196 + 31 + 7 = 234, and 183 - 7 =
    // 176. The positions are static, so opening a window of another size has to write them afresh.
    EXPECT_EQ(equip->cellSide, 31) << "an even side is lowered by one";
    EXPECT_EQ(TabEquip::slotPositions, (Cells{{{79, 90}, {234, 90}, {79, 121}, {234, 121}, {79, 152}, {234, 152},
                                               {79, 183}, {234, 183}, {117, 176}, {196, 176}}}));
}

TEST_F(Equip, KeyMoves) {
    constexpr int32_t kLeft = 0, kUp = 1, kRight = 2, kDown = 3;
    // A target of -1 means the move leaves the cells to the left. Right from a right-hand cell
    // goes on to the next row, as 3 to 4, and a move with nowhere to go returns the cell it came
    // from. Worn pieces play no part here; skipping empty lower cells is left to the key handling.
    const struct {
        int32_t from, direction, to;
    } cases[] = {
        {0, kLeft, -1}, {1, kLeft, 0}, {8, kLeft, 6}, {9, kLeft, 8}, {9, kRight, 7}, {3, kRight, 4},
        {0, kUp, 0},    {3, kUp, 1},   {6, kDown, 8}, {7, kDown, 9}, {8, kDown, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TabEquip::keyTarget(c.from, c.direction), c.to) << c.from << " by " << c.direction;
    }
}

TEST_F(Equip, MovingOntoAnEmptyLowerCellTriesTheOtherThenStays) {
    // Selecting the tab and giving it the focus has to come first, so that the simulated key
    // reaches this tab.
    GameCanvas::tabScreen->tabIndex = 1;
    GameCanvas::tabScreen->setTabSelect();
    equip->beginFocus();
    equip->selectedIndex = 6;
    liststest::key(liststest::kDown);
    EXPECT_EQ(equip->selectedIndex, 6) << "both lower cells empty";
    const auto ring = wear(9, 90);
    // The table alone would lead from 6 to 8. As 8 is empty the move goes on to 9, which now holds
    // a piece. The piece was put on after the first key press, so what is worn is read at the time
    // of the move.
    liststest::key(liststest::kDown);
    EXPECT_EQ(equip->selectedIndex, 9);
    EXPECT_EQ(equip->selectedWorn, ring);
}

TEST_F(Equip, FittingPiecesMatchTheSlotAndTheClass) {
    const auto any = equipment(1, 2);
    const auto own = equipment(2, 2);
    own->classRequire = 2;
    const auto other = equipment(3, 2);
    other->classRequire = 3;
    const auto negative = equipment(4, 2);
    negative->classRequire = -1;
    // Five of the six entries are pieces, and the last of those belongs to slot 3. For slot 2 the
    // player of class 2 gets 1 and 2: piece 3 asks for class 3, piece 4 has the requirement -1,
    // and the potion is no equipment.
    fillBag(any, potion(20, 1), own, other, negative, equipment(5, 3));
    equip->selectedIndex = 2;
    // With no worn piece selected, the cell's own number decides which slot is searched.
    equip->selectedWorn.reset();
    auto ids = [&] {
        std::vector<int> out;
        for (const auto& item : equip->getListItem().list) out.push_back(item->itemId);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    equip->selectedWorn = wear(2, 77);
    // The cell stays 2 but its piece now says slot 3, so the list turns to piece 5.
    equip->selectedWorn->equipSlot = 3;
    EXPECT_EQ(ids(), std::vector<int>{5}) << "the worn piece's own slot decides";
    equip->selectedIndex = 9;
    equip->selectedWorn.reset();
    EXPECT_TRUE(ids().empty());
}

TEST_F(Equip, ChangeOpensThePickListOrSaysNothingFits) {
    equip->selectedIndex = 0;
    equip->commandPointer(TabEquip::kChange, -1);
    EXPECT_EQ(boxText(), "Không có trang bị tương tự trong hành trang.");
    GameCanvas::end_Dialog();
    fillBag(equipment(1, 1), equipment(2, 1));
    equip->selectedIndex = 1;
    equip->commandPointer(TabEquip::kChange, -1);
    const auto list = std::dynamic_pointer_cast<MsgListItem>(GameCanvas::currentDialog.dialog());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->listItems.size(), 2);
    EXPECT_EQ(list->rightSide, 0) << "a right-column cell lists to its left";
    EXPECT_LT(list->x, TabEquip::slotPositions[1][0]);
    // No row was chosen, so this wears the first piece listed, id 1, sent as 0001.
    list->commandPointer(MsgListItem::kEquip, -1);
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-22:000103"});
}

TEST_F(Equip, PresetsStoreInPlaceOrAppendAndMarkTheirPieces) {
    const auto sword = equipment(11, 0);
    const auto hat = equipment(12, 1);
    const auto spare = equipment(13, 1);
    fillBag(sword, hat, spare);
    wear(0, 11);
    // Index 1 is stored before index 0 on purpose: the list keeps the order of storing, so index 0
    // ends up at position 1. Code that needs a given preset must look at its index and not at its
    // place in the list.
    equip->commandPointer(TabEquip::kStorePreset, 1);
    ASSERT_EQ(Player::vecUniform.size(), 1);
    EXPECT_EQ(Player::vecUniform.elementAt(0)->itemIds, (std::vector<int16_t>{11, -1, -1, -1, -1, -1, -1, -1}));
    wear(1, 12);
    equip->commandPointer(TabEquip::kStorePreset, 0);
    ASSERT_EQ(Player::vecUniform.size(), 2) << "a new index is appended";
    EXPECT_EQ(Player::vecUniform.elementAt(1)->index, 0);
    // Storing a preset also makes it the applied one and takes the flag from the other.
    EXPECT_TRUE(Player::vecUniform.elementAt(1)->applied);
    EXPECT_FALSE(Player::vecUniform.elementAt(0)->applied);
    // This replaces piece 12 in slot 1, so storing index 0 again drops the hat from the preset.
    wear(1, 13);
    equip->commandPointer(TabEquip::kStorePreset, 0);
    ASSERT_EQ(Player::vecUniform.size(), 2) << "the same index is overwritten in place";
    EXPECT_EQ(Player::vecUniform.elementAt(1)->itemIds[1], 13);
    // At this point index 1 holds 11 and index 0 holds 11 and 13. The sword is in both, the hat in
    // neither, and the spare in index 0 alone, which gives it mark 0.
    EXPECT_EQ(std::vector<int>({sword->markFrame, hat->markFrame, spare->markFrame}),
              std::vector<int>({Uniform::kBothMark, Uniform::kNoMark, 0}));
    const auto saved = sentNow();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().rfind("-33:", 0), 0u);
    // The text before the bytes is four characters long and a byte takes two, so position 6 is the
    // second byte.
    EXPECT_EQ(saved.back().substr(6, 2), "06") << "settings slot 6";

    equip->commandPointer(TabEquip::kClearPresets, -1);
    EXPECT_EQ(Player::vecUniform.size(), 0);
    EXPECT_EQ(std::vector<int>({sword->markFrame, hat->markFrame, spare->markFrame}),
              std::vector<int>(3, Uniform::kNoMark));
}

TEST_F(Equip, WearingAPresetSkipsEmptySlotsAndPiecesNoLongerInTheBag) {
    fillBag(equipment(11, 0), equipment(13, 2));
    Uniform preset;
    preset.index = 0;
    // The entry -1 is an empty slot and 99 is not in the bag; both are passed over without
    // stopping the rest. Pieces 11 and 13 follow in slot order as 000b and 000d.
    preset.itemIds = {11, -1, 13, 99, -1, -1, -1, -1};
    preset.getUniform();
    EXPECT_TRUE(preset.applied);
    EXPECT_EQ(sentNow(), (std::vector<std::string>{"-22:000b03", "-22:000d03"}));
}

TEST_F(Equip, PresetMenuOffersBothPresetsThenClear) {
    equip->commandPointer(TabEquip::kPresetMenu, -1);
    ASSERT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->title, "Xét nhanh");
    std::vector<std::string> rows;
    // The captions are compared in order, since the two presets have to come before the row that
    // clears them.
    for (const auto& row : GameCanvas::menu->items->list) rows.push_back(row->caption);
    EXPECT_EQ(rows, (std::vector<std::string>{"Bộ trang bị vàng", "Bộ trang bị đỏ", "Xóa ghi nhớ"}));
}

TEST_F(Equip, ATapOnAnEmptyLowerCellIsIgnoredAndASecondTapOpensTheList) {
    GameCanvas::tabScreen->tabIndex = 1;
    GameCanvas::tabScreen->setTabSelect();
    equip->beginFocus();
    const auto lower = TabEquip::slotPositions[8];
    // Five pixels in from the corner is well inside a cell of side 23. Nothing is worn in cell 8,
    // so the selection stays at 0.
    liststest::tap(lower[0] + 5, lower[1] + 5);
    EXPECT_EQ(equip->selectedIndex, 0);
    // A piece for slot 3 is needed, or the second tap would bring up the message that nothing fits
    // instead of the list. Cell 3 is empty too, yet it can be selected: the refusal applies to the
    // lower cells.
    fillBag(equipment(1, 3));
    const auto cell = TabEquip::slotPositions[3];
    liststest::tap(cell[0] + 5, cell[1] + 5);
    EXPECT_EQ(equip->selectedIndex, 3);
    EXPECT_FALSE(GameCanvas::currentDialog);
    liststest::tap(cell[0] + 5, cell[1] + 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<MsgListItem>(GameCanvas::currentDialog.dialog()));
}

}  // namespace
