// Another player's character sheet: its geometry, the key and tap rules of
// the ten cells (the lower two count only while they hold pieces), the
// detail box after ten still frames kept inside the screen, the level line
// at the level cap, the badges taken once from the world's player of that
// name, and accepting the pending duel from the sheet.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "items/MainItem.h"
#include "social/MsgOtherCharInfo.h"
#include "ui/iCommand.h"
#include "world/Other_Player.h"

using msgtest::Sent;
using msgtest::sent;
using socialtest::Social;

namespace {

// The tests build a player called "Lan", open a MsgOtherCharInfo over it as the current dialog,
// and read the sheet's public fields. Worn pieces live in the player's map, so a test chooses
// which cells are filled by naming slots. Taps and frames are driven by calling the sheet's own
// methods, without the canvas loop in between. World players, pending duels and badges must be in
// place before the sheet is made or first updated, because it looks them up then.
class Sheet : public Social {
protected:
    // A player "Lan" wearing pieces in the slots given.
    static std::shared_ptr<MainObject> lan(std::vector<int32_t> slots) {
        auto player = std::make_shared<Other_Player>(0, MainObject::kPlayer, "Lan", 0, 0);
        player->name = "Lan";
        for (const int32_t slot : slots) {
            // The item id carries the slot, 100 + slot, so a test can tell which piece was
            // selected: slot 9 gives id 109.
            auto piece = std::make_shared<MainItem>(3, int16_t(100 + slot), int16_t(1), int16_t(1), int8_t(0),
                                                    int8_t(0));
            // The map is keyed by the slot number as decimal text, which is the key form itemAt
            // looks for.
            player->wornItems.put(std::to_string(slot), piece);
        }
        return player;
    }
    static std::shared_ptr<MsgOtherCharInfo> open(std::shared_ptr<MainObject> player) {
        auto sheet = std::make_shared<MsgOtherCharInfo>(std::move(player));
        GameCanvas::currentDialog = sheet;
        return sheet;
    }
    static void tapAt(MsgOtherCharInfo& sheet, int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        // The tap flag and position are set by hand and handled at once, so no press, release or
        // canvas update takes part.
        GameCanvas::pointerTap = true;
        sheet.updatePointer();
    }
    static void tapCell(MsgOtherCharInfo& sheet, int32_t cell) {
        const auto [cx, cy] = sheet.cells[size_t(cell)];
        // Ten pixels in from the cell's corner lies inside it: cell 2 at (53, 89) is tapped at
        // (63, 99).
        tapAt(sheet, cx + 10, cy + 10);
    }
};

TEST_F(Sheet, CellsSitAroundTheFigure) {
    const auto sheet = open(lan({}));
    EXPECT_EQ(sheet->height, 140);
    EXPECT_EQ(sheet->x, 40);
    EXPECT_EQ(sheet->y, 40);
    // Even cells stand on the left and odd ones on the right, in rows 27 pixels apart from y 62 to
    // 143. Cells 8 and 9 break the pattern: they lie between the columns at y 149.
    const std::array<std::array<int32_t, 2>, 10> cells{{{53, 62}, {161, 62}, {53, 89}, {161, 89}, {53, 116},
                                                        {161, 116}, {53, 143}, {161, 143}, {86, 149}, {128, 149}}};
    EXPECT_EQ(sheet->cells, cells);
}

TEST_F(Sheet, ATallFigureMakesTheSheetTaller) {
    auto tall = lan({});
    // Hone 80 asks for 28 extra pixels, but the height grows only from 140 to 153. The other 15
    // fit into room the sheet already has.
    tall->hone = 80;
    const auto sheet = open(tall);
    EXPECT_EQ(sheet->extraHeight, 28);
    EXPECT_EQ(sheet->height, 153);
    tall->hone = 60;
    EXPECT_EQ(open(tall)->height, 140) << "eight more pixels still fit";
}

struct KeyCase {
    const char* name;
    std::vector<int32_t> worn;
    // A start of -1 means that no cell is selected yet.
    int32_t from;
    int32_t direction;
    // An empty value means the key has no target at all, which differs from -1, the target that
    // clears the selection.
    std::optional<int32_t> to;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SheetKeys : public Sheet, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SheetKeys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    // keyTarget takes the start cell as an argument, so no cell has to be selected first.
    EXPECT_EQ(open(lan(c.worn))->keyTarget(c.from, c.direction), c.to);
}

constexpr int32_t L = MsgOtherCharInfo::kLeft, U = MsgOtherCharInfo::kUp, R = MsgOtherCharInfo::kRight,
                  D = MsgOtherCharInfo::kDown;

// Left and right step by one, up and down by two, and leaving either end sideways gives -1.
// Stepping down into the lower pair needs a piece: from 6 the target is 8, with only slot 9 worn
// it becomes 9, and with neither there is no target. From 7 with only slot 8 worn, the empty 9
// gives way to 8.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetKeys,
    ::testing::Values(KeyCase{"AnyDirectionStartsOnCellZero", {}, -1, D, 0},
                      KeyCase{"RightMovesByOne", {}, 2, R, 3},
                      KeyCase{"LeftOffTheFirstCellClears", {}, 0, L, -1},
                      KeyCase{"UpFromTheTopRowStays", {}, 1, U, 1},
                      KeyCase{"UpMovesByTwo", {}, 5, U, 3},
                      KeyCase{"DownOntoAnEmptyPairStays", {}, 6, D, std::nullopt},
                      KeyCase{"DownOntoAnEmptyEightJumpsToNine", {9}, 6, D, 9},
                      KeyCase{"DownOntoEight", {8}, 6, D, 8},
                      KeyCase{"DownOntoAnEmptyNineJumpsToEight", {8}, 7, D, 8},
                      KeyCase{"DownFromTheLowerPairStays", {8, 9}, 8, D, 8},
                      KeyCase{"UpFromNine", {8, 9}, 9, U, 7},
                      KeyCase{"RightOffNineClears", {8, 9}, 9, R, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 9 does hold a piece here, yet its tap clears the selection because slot 8 is empty. The
// keys follow another rule and can reach 9 in that state.
TEST_F(Sheet, ATapOnCellNineWithSlotEightEmptyClearsTheSelection) {
    const auto sheet = open(lan({2, 9}));
    tapCell(*sheet, 2);
    // Cell 2 has to be selected first, otherwise the -1 below could simply be the starting value.
    ASSERT_EQ(sheet->selectedCell, 2);
    ASSERT_TRUE(sheet->selectedItem);
    tapCell(*sheet, 9);
    EXPECT_EQ(sheet->selectedCell, -1);
    EXPECT_FALSE(sheet->selectedItem);
}

TEST_F(Sheet, TapsPickTheLowerCellsWhileTheyHoldPieces) {
    const auto sheet = open(lan({8, 9}));
    tapCell(*sheet, 9);
    EXPECT_EQ(sheet->selectedCell, 9);
    EXPECT_EQ(sheet->selectedItem->itemId, 109);
    // The sheet begins at (40, 40), so (5, 5) is outside every cell.
    tapAt(*sheet, 5, 5);
    EXPECT_EQ(sheet->selectedCell, -1) << "a press beside every cell clears";
}

TEST_F(Sheet, TheDetailBoxShowsAfterTenStillFrames) {
    const auto sheet = open(lan({0}));
    tapCell(*sheet, 0);
    // Nine updates must leave the box hidden and the tenth must show it, which pins the limit from
    // both sides.
    for (int32_t i = 0; i < 9; ++i) sheet->update();
    EXPECT_FALSE(sheet->infoShown);
    sheet->update();
    EXPECT_TRUE(sheet->infoShown);
    EXPECT_EQ(sheet->infoX, 8) << "its centre would leave the screen at the left";
    // Cell 0 starts at y 62, so the box is placed at 89, just where the next row begins.
    EXPECT_EQ(sheet->infoY, sheet->cells[0][1] + 27);
}

TEST_F(Sheet, ADetailBoxNearTheRightEdgeEndsEightPixelsBeforeIt) {
    const auto sheet = open(lan({1}));
    const auto piece = sheet->itemAt(1);
    // Called directly with x 230, close to the right edge of the 240 pixel screen, so the box has
    // to be pushed back to end at 232.
    sheet->setPosInfo(piece.get(), 230, 100);
    EXPECT_EQ(sheet->infoX + piece->infoWidth, 240 - 8);
    // A null piece is accepted too. Both axes are limited here: x becomes 240 - 100 - 8 = 132 and
    // y becomes 220 - 25 - 40 - 8 = 147.
    sheet->setPosInfo(nullptr, 230, 210);
    EXPECT_EQ(sheet->infoX, 240 - 100 - 8);
    EXPECT_EQ(sheet->infoY, 220 - 25 - 40 - 8) << "above the soft keys";
}

TEST_F(Sheet, OnlyTheDecimalKeysOfTheTenCellsAreRead) {
    auto player = lan({0, 9});
    // Entries really exist under "10" and "-1", so a plain lookup by text would find them. itemAt
    // has to check the range 0 to 9 itself.
    player->wornItems.put("10", std::make_shared<MainItem>());
    player->wornItems.put("-1", std::make_shared<MainItem>());
    const auto sheet = open(player);
    EXPECT_TRUE(sheet->itemAt(9));
    EXPECT_FALSE(sheet->itemAt(10));
    EXPECT_FALSE(sheet->itemAt(-1));
}

TEST_F(Sheet, AtTheLevelCapTheMasteryLevelShows) {
    auto player = lan({});
    player->level = 57;
    player->exp = 123;
    EXPECT_EQ(open(player)->levelShown(), (std::pair<int32_t, int32_t>{57, 123}));
    auto worldLan = worldtest::object(9, 0);
    worldLan->name = "Lan";
    worldLan->maxLevelPoint = 14;
    GameScreen::addObject(worldLan);
    player->level = 100;
    const auto sheet = open(player);
    // The world player is looked up in update, so levelShown gives the mastery level 14 only after
    // a frame. The experience, 123, still comes from the sheet's own player.
    sheet->update();
    EXPECT_EQ(sheet->levelShown(), (std::pair<int32_t, int32_t>{14, 123}));
}

TEST_F(Sheet, BadgesComeOnceFromTheWorldPlayerOfThatExactName) {
    auto gone = worldtest::object(9, 0);
    gone->name = "Lan";
    gone->badgeA = 4;
    // Each candidate has its own badge number, so the result shows which one was used: 4 is a
    // removed player, 5 differs in letter case, and 2 is the right one.
    gone->removed = true;
    GameScreen::addObject(gone);
    auto other = worldtest::object(10, 0);
    other->name = "lan";
    other->badgeA = 5;
    GameScreen::addObject(other);
    auto here = worldtest::object(11, 0);
    here->name = "Lan";
    here->badgeA = 2;
    here->badgeB = 3;
    GameScreen::addObject(here);
    const auto sheet = open(lan({}));
    sheet->update();
    EXPECT_EQ(sheet->player->badgeA, 2);
    EXPECT_EQ(sheet->player->badgeB, 3);
    EXPECT_EQ(sheet->badgeHeight, 30);
    EXPECT_EQ(sheet->extraHeight, 30);
    // The world player changes after the first lookup, and a second update must not copy the new
    // value.
    here->badgeA = 7;
    sheet->update();
    EXPECT_EQ(sheet->player->badgeA, 2) << "looked up once";
}

TEST_F(Sheet, ASheetOfAnotherPlayerThanTheChallengerOnlyCloses) {
    InfoMemList::setTypeEvent(7, 3, "Minh", T::duelInviteText, 50, 1);
    // The pending duel is set before the sheet is opened because the sheet decides on its accept
    // button while it is being made.
    MsgOtherCharInfo::pendingDuel = rows()[0];
    const auto sheet = open(lan({}));
    EXPECT_FALSE(sheet->cmdAccept);
    ASSERT_EQ(sheet->commands.size(), 1);
    EXPECT_EQ(sheet->commands.elementAt(0), sheet->cmdClose);
}

TEST_F(Sheet, AcceptingTheDuelFromTheSheetRemovesItsRowAndKeepsTheSheet) {
    InfoMemList::setTypeEvent(300, 3, "Lan", T::duelInviteText, 50, 1);
    MsgOtherCharInfo::pendingDuel = rows()[0];
    const auto sheet = open(lan({}));
    ASSERT_TRUE(sheet->cmdAccept);
    EXPECT_EQ(sheet->leftCommand, sheet->cmdAccept);
    sheet->cmdAccept->perform();
    // The event id 300 travels as a two-byte big-endian number, 0x012c, between the bytes 01 and
    // 00.
    EXPECT_EQ(sent(), (std::vector<Sent>{{-35, "01012c00"}}));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(GameCanvas::currentDialog.dialog(), sheet);
    EXPECT_FALSE(sheet->closing);
}

TEST_F(Sheet, ClosingClearsThePendingDuel) {
    InfoMemList::setTypeEvent(300, 3, "Lan", T::duelInviteText, 50, 1);
    MsgOtherCharInfo::pendingDuel = rows()[0];
    const auto sheet = open(lan({}));
    sheet->cmdClose->perform();
    // pendingDuel is static and outlives the sheet. Left set, it would give the next sheet of
    // "Lan" an accept button again.
    EXPECT_FALSE(MsgOtherCharInfo::pendingDuel);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(rows().size(), 1u) << "the invitation stays in the inbox";
}

// A null player is allowed. The three calls have no expectations of their own: the test holds as
// long as none of them touches the missing player.
TEST_F(Sheet, WithoutAPlayerTheSheetIsEmpty) {
    const auto sheet = open(nullptr);
    EXPECT_EQ(sheet->commands.size(), 0);
    sheet->update();
    sheet->updatekey();
    sheet->updatePointer();
}

}  // namespace
