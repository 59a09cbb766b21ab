// The split screen on a 240 x 220 touch canvas: the mode table, the slot
// checks and requests of the main commands, Put by mode with the extra-item
// toggles, the amount choice of mode 4, the screen menu and the extra cell.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "../platform/PngWriter.h"
#include "UpgradeTestSupport.h"
#include "items/SplitScreen.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
class Split : public GameTest {
protected:
    void SetUp() override {
        canvas();
        // Some commands open a menu and fill `GameCanvas::menu`, so one has to exist before they
        // run.
        GameCanvas::menu = std::make_unique<Menu>();
    }
    // The amount dialog lives in `overlayDialog`, apart from `currentDialog`, so both are reset
    // along with the menu, the screen instance and the bag.
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        GameCanvas::overlayDialog.reset();
        GameCanvas::menu.reset();
        SplitScreen::clearInstance();
        Player::vecInventory.removeAllElements();
    }
    static SplitScreen& open(int8_t mode) { return SplitScreen::replace(mode); }
    // Selects bag cell i as a tap would.
    static void select(SplitScreen& s, int32_t i) {
        s.selectedCell = i;
        // Works from `selectedCell`, so the cell has to be set first.
        s.getItemCurNew();
    }
    // The stack size matters where amounts are capped or the whole stack is put in.
    static std::shared_ptr<Potion> stack(int16_t id, int16_t quantity) {
        auto p = potion(id);
        p->quantity = quantity;
        return p;
    }
};

// Mode 42 is unknown and falls back to the title, command, slots and lock kind of mode 0. Modes 2
// and 19 share title and command but differ in lock kind, while 2 and 15 differ in the command id
// as well.
TEST_F(Split, EachModeHasItsTitleMainCommandSlotsAndLockKind) {
    const struct {
        int8_t mode;
        const char* title;
        const char* caption;
        int32_t mainId;
        int32_t slots;
        int8_t lock;
    } cases[] = {
        {0, "Tách vật phẩm", "Phá hủy", 1, 2, 0},      {1, "Khảm vật phẩm", "Khảm", 2, 2, 2},
        {2, "Đục lỗ vật phẩm", "Đục lỗ", 3, 2, 4},     {3, "Lấy đá khảm", "Tách đá", 4, 2, 2},
        {4, "Ghép đá khảm", "Ghép đá", 5, 2, 1},       {7, "Chuyển Cường Hóa", "Chuyển hóa", 7, 2, 3},
        {8, "Cường hóa Huyền bí", "Nâng cấp", 12, 2, 0}, {10, "Hoàn Mỹ", "Hoàn mỹ", 13, 2, 2},
        {11, "Kích Dòng Ẩn", "Kích", 14, 2, 2},         {12, "Cộng Chế Tác", "Đập", 15, 1, 3},
        {13, "Đá Siêu Cấp", "Đập", 18, 2, 1},          {14, "Ghép trang bị", "Ghép đồ", 19, 2, 0},
        {15, "Đục lỗ vật phẩm", "Đục lỗ", 20, 2, 5},   {19, "Đục lỗ vật phẩm", "Đục lỗ", 3, 2, 5},
        {21, "Khảm vật phẩm", "Khảm", 22, 1, 1},        {42, "Tách vật phẩm", "Phá hủy", 1, 2, 0},
    };
    for (const auto& c : cases) {
        SplitScreen& s = open(c.mode);
        EXPECT_EQ(s.title, c.title) << int(c.mode);
        EXPECT_EQ(s.actionCommand->caption, c.caption) << int(c.mode);
        EXPECT_EQ(s.actionCommand->id, c.mainId) << int(c.mode);
        EXPECT_EQ(ScreenUpgrade::slotCount(), c.slots) << int(c.mode);
        EXPECT_EQ(s.lockFilter, c.lock) << int(c.mode);
        // The extra shop command is missing in modes 19 and 21 and present in each other mode of
        // the table.
        EXPECT_EQ(s.getCmdShopMore() == nullptr, c.mode == 19 || c.mode == 21) << int(c.mode);
    }
}

TEST_F(Split, SlotsStandByTheLayoutOfTheirMode) {
    SplitScreen& two = open(0);
    // A sixth of the room right of the grid is the unit, and the two slots stand four units apart.
    // A panel of 290 with a grid of 140 gives (290 - 30 - 140) / 6 = 20, so 80 pixels between the
    // slots.
    const int32_t gap = (two.width - 30 - two.gridWidth) / 6;
    const int32_t sx = two.x + two.gridWidth + gap + 4;
    // Subtracting half a cell centres the slot on the middle of the panel's height.
    const int32_t sy = two.y + two.height / 2 - two.cellSize / 2;
    EXPECT_EQ(two.slotPositions, (std::vector<std::array<int32_t, 2>>{{sx, sy}, {sx + 4 * gap, sy}}));
    // Mode 19 sets its slots almost one cell lower, which leaves room for its extra cell above
    // them.
    EXPECT_EQ(open(19).slotPositions[0][1], sy + two.cellSize - 5);
    // With a single slot, mode 12 starts it at half of the room right of the grid, not at the
    // first sixth.
    EXPECT_EQ(open(12).slotPositions[0][0], two.x + two.gridWidth + (two.width - 30 - two.gridWidth) / 2);
}

// The slots are checked before anything is sent. With slot 0 filled, modes 1, 10 and 13 go on to
// complain about the missing stone, so the text depends on which slot is empty.
TEST_F(Split, MainCommandsRefuseEmptySlotsWithTheirText) {
    const struct {
        int8_t mode;
        int32_t id;
        bool fillFirst;
        const char* text;
    } cases[] = {
        {0, 1, false, "Bạn chưa bỏ vật phẩm muốn nâng cấp vào."},
        {1, 2, false, "Bạn chưa bỏ vật phẩm vào."},
        {1, 2, true, "Bạn chưa bỏ đá muốn khảm vào."},
        {2, 3, false, "Bạn chưa bỏ vật phẩm vào."},
        {10, 13, true, "Bạn chưa bỏ đá tinh luyện vào."},
        {13, 18, true, "Cần có đủ đá muốn đập siêu cấp và đá nguyên liệu để thực hiện thao tác này."},
        {14, 19, false, "Cần có đủ đá muốn đập siêu cấp và đá nguyên liệu để thực hiện thao tác này."},
        {12, 15, false, "Bạn chưa bỏ vật phẩm vào."},
    };
    for (const auto& c : cases) {
        SplitScreen& s = open(c.mode);
        if (c.fillFirst) ScreenUpgrade::setSlot(0, equipment(501));
        // Modes 13 and 14 follow each other with the same text, so without the reset a missing box
        // in the second would go unnoticed.
        GameCanvas::currentDialog.reset();
        s.commandPointer(c.id, -1);
        EXPECT_EQ(boxText(), c.text) << int(c.mode);
    }
    // One check after the loop is enough, since the log keeps what any of the refusals would have
    // sent.
    EXPECT_TRUE(sent().empty());
    // The transfer and the mystic upgrade say nothing.
    open(7).commandPointer(SplitScreen::kTransferLevel, -1);
    // Both slots are empty here too, yet these two commands just do nothing.
    open(8).commandPointer(SplitScreen::kMystic, -1);
    EXPECT_TRUE(sent().empty());
}

// In the -67 requests the first byte is the mode and the second the action, followed by id, kind,
// amount and extra id. Mode 2 gives 02, 07, 01f5 (501), 03, 0001, ffff, where ffff stands for no
// extra item. Modes 1, 10, 11, 13 and 14 send zeros in place of the item.
TEST_F(Split, MainCommandsSendTheirRequests) {
    const struct {
        int8_t mode;
        int32_t id;
        // In mode 2 the extra item changes the action and leaves the tail at ffff: 339 turns 07
        // into 21 and 323 turns it into 22. In modes 15 and 19 the action stays 07 and the extra
        // id goes into the tail, so 457 ends the request as 01c9.
        bool extra;
        int16_t extraId;
        Sent request;
    } cases[] = {
        {0, 1, false, 0, {-50, "000101f5030001"}},
        {1, 2, false, 0, {-67, "01040000000000ffff"}},
        {2, 3, false, 0, {-67, "020701f5030001ffff"}},
        {2, 3, true, 339, {-67, "022101f5030001ffff"}},
        {2, 3, true, 323, {-67, "022201f5030001ffff"}},
        {19, 3, true, 457, {-67, "130701f503000101c9"}},
        {3, 4, false, 0, {-67, "030601f5030001ffff"}},
        {4, 5, false, 0, {-67, "040501f5030001ffff"}},
        {7, 7, false, 0, {-77, "0201f501f6"}},
        {8, 12, false, 0, {45, "1101f5030001"}},
        {10, 13, false, 0, {-67, "0a140000000000ffff"}},
        {11, 14, false, 0, {-67, "0b160000000000ffff"}},
        {13, 18, false, 0, {-67, "0d1a0000000000ffff"}},
        {14, 19, false, 0, {-67, "0e1f0000000000ffff"}},
        {15, 20, false, 0, {-67, "0f0701f5030001ffff"}},
        {15, 20, true, 3, {-67, "0f0701f50300010003"}},
        {21, 22, false, 0, {79, "0201f5"}},
    };
    // The log is not emptied between cases, so the expected list grows with it. Comparing both in
    // full also catches a command that sends twice.
    std::vector<Sent> expected;
    for (const auto& c : cases) {
        SplitScreen& s = open(c.mode);
        ScreenUpgrade::setSlot(0, equipment(501));
        // The second item matters to the transfer, which sends both ids as 01f5 and 01f6.
        ScreenUpgrade::setSlot(1, equipment(502));
        if (c.extra) s.extraItem = potion(c.extraId);
        s.commandPointer(c.id, -1);
        expected.push_back(c.request);
        // Requests for pictures are left out, as they are not what the command is tested for.
        EXPECT_EQ(msgtest::sentExceptPictures(), expected) << int(c.mode) << "/" << c.id;
    }
}

TEST_F(Split, ASocketCommandWithAForeignExtraItemSendsNothingOutsideMode19) {
    SplitScreen& s = open(2);
    ScreenUpgrade::setSlot(0, equipment(501));
    // Item 457 is accepted in mode 19 but means nothing to mode 2. The command then sends nothing
    // at all, instead of going ahead without the extra item.
    s.extraItem = potion(457);
    s.commandPointer(SplitScreen::kPunch, -1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Split, PutFollowsTheMode) {
    // The cell numbers in the table follow this order: cell 0 is the equipment and cell 1 is
    // potion 323.
    fillBag(equipment(501), potion(323), potion(339), potion(11));
    const struct {
        int8_t mode;
        int32_t cell;
        Sent request;
    } cases[] = {
        {0, 0, {-50, "000001f5030001"}},      {2, 0, {-67, "020101f5030001ffff"}},
        {7, 0, {-77, "0101f5"}},              {8, 0, {45, "0e01f5030001"}},
        {1, 1, {-67, "01010143040001ffff"}}, {15, 0, {-67, "0f0101f5030001ffff"}},
    };
    std::vector<Sent> expected;
    for (const auto& c : cases) {
        SplitScreen& s = open(c.mode);
        select(s, c.cell);
        // Goes through the command object, so its id and sub id are tested together with the
        // handler. In mode 1, cell 1 sends 0143 (323) with kind 04.
        s.putCmd->perform();
        expected.push_back(c.request);
        EXPECT_EQ(sent(), expected) << int(c.mode);
    }
}

// Drill items are chosen on the client alone: a first Put sets `extraItem`, a second Put of the
// same item clears it, and no request goes out for either. Potion 11 in cell 2 is no drill item
// and changes nothing.
TEST_F(Split, PutInMode2TogglesTheDrillItemAndIgnoresOthers) {
    fillBag(potion(323), potion(339), potion(11));
    SplitScreen& s = open(2);
    select(s, 0);
    s.commandPointer(SplitScreen::kPut, 1);
    // Must stop the test when the item is missing, since the next line reads through the pointer.
    ASSERT_TRUE(s.extraItem);
    EXPECT_EQ(s.extraItem->itemId, 323);
    s.commandPointer(SplitScreen::kPut, 1);
    EXPECT_FALSE(s.extraItem);
    select(s, 2);
    s.commandPointer(SplitScreen::kPut, 1);
    EXPECT_FALSE(s.extraItem);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Split, PutInMode19TakesOnlyTheCharmStoneAndMode21FillsSlotZeroQuietly) {
    fillBag(potion(323), potion(457));
    SplitScreen& charm = open(19);
    select(charm, 0);
    charm.commandPointer(SplitScreen::kPut, 1);
    // Item 323, which mode 2 accepts, is turned down here; mode 19 wants 457.
    EXPECT_FALSE(charm.extraItem);
    select(charm, 1);
    charm.commandPointer(SplitScreen::kPut, 1);
    ASSERT_TRUE(charm.extraItem);
    // The journey screen's grid lists its stones, not the bag.
    SplitScreen& journey = open(21);
    // The addresses are compared, so `bag()` has to return the list itself. Stones added to
    // `journeyStones` then appear in the grid without copying.
    EXPECT_EQ(&journey.bag(), &journey.journeyStones);
    journey.journeyStones.addElement(potion(323));
    journey.journeyStones.addElement(potion(457));
    // Cell 1 now counts in the journey's list, where it holds 457, and Put moves that stone to
    // slot 0 without asking the server.
    select(journey, 1);
    journey.commandPointer(SplitScreen::kPut, 1);
    ASSERT_TRUE(ScreenUpgrade::slotItem(0));
    EXPECT_EQ(ScreenUpgrade::slotItem(0)->itemId, 457);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Split, Mode4AmountsAreCappedByTheStackAndForgiveBadText) {
    fillBag(stack(47, 20));
    SplitScreen& s = open(4);
    select(s, 0);
    // In this mode Put sends nothing yet; it first opens a box that asks for the amount.
    s.putCmd->perform();
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(boxText(), "Nhập số lượng.");
    const struct {
        const char* text;
        int16_t sentAmount;
    } cases[] = {{"0", 0}, {"-3", 1}, {"abc", 1}, {"", 1}, {"999", 20}, {"99999999999", 1}};
    std::vector<Sent> expected;
    char payload[32];
    for (const auto& c : cases) {
        // The dialog is opened anew for each text, as confirming uses it up; the order is open,
        // type, confirm.
        s.commandPointer(SplitScreen::kAmount, -1);
        ASSERT_TRUE(s.amountDialog && s.amountDialog->field);
        // The amount dialog lies over the question box, so it is found in `overlayDialog` and not
        // in `currentDialog`.
        EXPECT_EQ(GameCanvas::overlayDialog, s.amountDialog);
        s.amountDialog->field->text = c.text;
        s.commandPointer(SplitScreen::kAmountOk, 0);
        // The amount is printed as four hex digits, so 20 becomes 0014 after the id 002f (47). The
        // text has 18 characters and its end mark, well inside the buffer. Amounts must not be
        // negative here, because the cast would widen them to eight digits.
        std::snprintf(payload, sizeof payload, "0401002f04%04xffff", unsigned(c.sentAmount));
        expected.push_back({-67, payload});
        EXPECT_EQ(sent(), expected) << c.text;
    }
    // Skips the dialog and sends the whole stack, 20 as 0014.
    s.commandPointer(SplitScreen::kAll, -1);
    expected.push_back({-67, "0401002f040014ffff"});
    EXPECT_EQ(sent(), expected);
}

TEST_F(Split, AnAmountForAnItemNoLongerInTheBagSendsNothing) {
    fillBag(stack(47, 20));
    SplitScreen& s = open(4);
    select(s, 0);
    // The item is still selected but has left the bag. The request depends on finding it there, so
    // a choice made too late sends nothing.
    Player::vecInventory.removeAllElements();
    s.commandPointer(SplitScreen::kAll, -1);
    EXPECT_TRUE(sent().empty());
}

// Mode 0 lists all five entries and the others drop the one that leads to themselves: 9 is gone in
// mode 1, 10 in modes 2 and 15, 12 in mode 4 and 13 in mode 3. The remaining entries keep their
// order.
TEST_F(Split, TheScreenMenuListsTheSocketingEntryOnceOutsideTheSocketModes) {
    const struct {
        int8_t mode;
        std::vector<int32_t> subIds;
    } cases[] = {
        {0, {9, 12, 10, 13, 11}}, {1, {12, 10, 13, 11}}, {2, {9, 12, 13, 11}},
        {15, {9, 12, 13, 11}},    {4, {9, 10, 13, 11}},  {3, {9, 12, 10, 11}},
    };
    for (const auto& c : cases) {
        open(c.mode).commandPointer(SplitScreen::kScreenMenu, -1);
        std::vector<int32_t> subIds;
        // Sub ids are collected in row order, so a changed order fails as well as a missing or
        // doubled row.
        for (const auto& row : GameCanvas::menu->items->list) subIds.push_back(row->subId);
        EXPECT_EQ(subIds, c.subIds) << int(c.mode);
    }
    // The chosen entry's sub id is the first byte of the request: 10 is sent as 0a.
    open(0).commandPointer(SplitScreen::kMenuEntry, 10);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "0a000000"}}));
}

TEST_F(Split, SetSetItemShowsTheExtraCellByMode) {
    SplitScreen& socket = open(2);
    socket.extraItem = potion(323);
    auto few = equipment(501);
    // Three sockets are too few for the extra cell, so `setSetItem()` also drops an extra item
    // chosen earlier. Four are enough.
    few->socketCount = 3;
    ScreenUpgrade::setSlot(0, few);
    socket.setSetItem();
    EXPECT_FALSE(socket.extraReady);
    EXPECT_FALSE(socket.extraItem);
    EXPECT_FALSE(socket.extraCell());
    few->socketCount = 4;
    // The screen does not watch the item, so `setSetItem()` has to run again after the count
    // changes.
    socket.setSetItem();
    ASSERT_TRUE(socket.extraCell());
    // The cell stands straight above slot 0, one cell and three pixels higher.
    EXPECT_EQ(*socket.extraCell(), (std::array<int32_t, 2>{socket.slotPositions[0][0],
                                                            socket.slotPositions[0][1] - socket.cellSize - 3}));
    SplitScreen& rune = open(15);
    // In mode 15 the cell stays away until slot 0 is filled and `setSetItem()` has run.
    EXPECT_FALSE(rune.extraCell());
    ScreenUpgrade::setSlot(0, equipment(501));
    rune.setSetItem();
    EXPECT_TRUE(rune.extraReady);
    SplitScreen& charm = open(19);
    // Mode 19 shows its cell without a call to `setSetItem()`, and places it two cells less five
    // pixels above slot 0.
    ASSERT_TRUE(charm.extraCell());
    EXPECT_EQ((*charm.extraCell())[1], charm.slotPositions[0][1] - 2 * charm.cellSize + 5);
}
TEST_F(Split, SuperStonesAreChosenFromAMenuThatSendsTheChoiceAsTheAction) {
    fillBag(potion(44));
    SplitScreen& s = open(SplitScreen::kSuperStone);
    select(s, 0);
    s.putCmd->perform();
    std::vector<int32_t> subIds;
    for (const auto& row : GameCanvas::menu->items->list) subIds.push_back(row->subId);
    EXPECT_EQ(subIds, (std::vector<int32_t>{28, 29}));
    // Picking the second row sends its sub id 29 as the action, 1d, together with the stone 44 as
    // 002c. Until a row is picked, Put itself sends nothing.
    GameCanvas::menu->items->list.at(1)->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-67, "0d1d002c040000ffff"}}));
}

TEST_F(Split, TheJourneyCommandFollowsSlotZeroAndSpentStonesLeaveItsList) {
    SplitScreen& s = open(SplitScreen::kJourneyInlay);
    s.journeyStones.addElement(potion(44));
    s.journeyStones.addElement(potion(45));
    s.journeyStones.addElement(potion(44));
    ScreenUpgrade::setSlot(0, potion(44));
    // The command does not follow the slot by itself: `ChangeCmd()` has to run after slot 0
    // changes. A filled slot gives the separate command, an empty one the inlay command.
    s.ChangeCmd();
    EXPECT_EQ(s.actionCommand->caption, "Tách đá");
    EXPECT_EQ(s.actionCommand->id, SplitScreen::kJourneySeparate);
    // The request carries just the action 03 and the id of the stone in slot 0, 44 as 002c.
    s.actionCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{79, "03002c"}}));
    ScreenUpgrade::setSlot(0, nullptr);
    s.ChangeCmd();
    EXPECT_EQ(s.actionCommand->id, SplitScreen::kJourneyInlayStone);
    // Removes one stone for one that was spent. Of 44, 45, 44 the first goes and 45, 44 remain, so
    // the second stone of the same id is not lost.
    s.XoaDa(44);
    ASSERT_EQ(s.journeyStones.size(), 2);
    EXPECT_EQ(s.journeyStones.elementAt(0)->itemId, 45);
}
// Mode 21 draws the journey's picture standing above slot 0 (its bottom a
// sixth of a cell above the slot), the journey's name at the grid's top over
// slot 0, and the description of the stone in slot 0 below the slot.
TEST_F(Split, TheJourneyScreenShowsItsPictureNameAndTheStoneInSlotZero) {
    // The name and the description are drawn as text, so the fonts must be loaded before painting.
    mFont::loadmFont();
    constexpr uint32_t kRed = 0xFFCC2211u;
    const std::vector<uint8_t> raw = encodePng(20, 12, std::vector<uint32_t>(20 * 12, kRed));
    auto& pictures = ObjectData::tableOf(ObjectData::kSharedBase);
    // The table is keyed by the picture's id as text, so a `journeyImageId` of 9 finds this one
    // without a request to the server.
    pictures["9"] = std::make_shared<MainImage>(mImage::createImage(std::vector<int8_t>(raw.begin(), raw.end())));
    SplitScreen& s = open(SplitScreen::kJourneyInlay);
    s.journeyStones.addElement(potion(45));
    auto stone = potion(44);
    ScreenUpgrade::setSlot(0, stone);
    const auto [sx, sy] = s.slotPositions[0];
    const int32_t c = s.cellSize;
    // The picture and both texts are centred on the middle of slot 0, so the pixel checks are
    // measured from here.
    const int32_t cx = sx + c / 2;
    const int32_t bottom = sy - c / 6;
    // Clears the screen, sets picture, name and description, and paints. `stone` is the same
    // object that lies in slot 0, so changing its text is enough for the screen to show it.
    const auto paint = [&](msgtest::PaintedScreen& screen, int16_t picture, const std::string& name,
                           const std::string& description) {
        screen.clear();
        s.journeyImageId = picture;
        s.journeyText = name;
        stone->infoText = description;
        mGraphics g;
        s.paint(g);
    };
    // Copies a rectangle of pixels row by row, so that two paintings can be compared after the
    // first has been cleared.
    const auto band = [](msgtest::PaintedScreen& screen, int32_t x, int32_t y, int32_t w, int32_t h) {
        std::vector<uint32_t> out;
        for (int32_t py = y; py < y + h; ++py)
            for (int32_t px = x; px < x + w; ++px) out.push_back(screen.at(px, py));
        return out;
    };
    msgtest::PaintedScreen shown(240, 220);
    paint(shown, 9, "Biển Xanh", "Tăng sức mạnh");
    // The 20 x 12 picture covers the rows from `bottom` - 12 to `bottom` - 1, and `cx` - 9 is
    // still inside its left half of ten pixels. The rows just below and just above must not be
    // red, which fixes both its place and its height.
    EXPECT_EQ(shown.at(cx, bottom - 1), kRed);
    EXPECT_EQ(shown.at(cx - 9, bottom - 12), kRed);
    EXPECT_NE(shown.at(cx, bottom), kRed);
    EXPECT_NE(shown.at(cx, bottom - 13), kRed);
    // Both bands are saved before the next painting wipes them.
    const auto nameBand = band(shown, cx - 25, s.gridY, 50, 14);
    const auto textBand = band(shown, cx - 25, sy + c + 2, 50, 14);
    // The picture id -1 and two empty texts give the same screen without the three things under
    // test.
    paint(shown, -1, "", "");
    EXPECT_NE(shown.at(cx, bottom - 1), kRed);
    // The comparison shows that something was drawn in the band, not which letters it was.
    EXPECT_NE(band(shown, cx - 25, s.gridY, 50, 14), nameBand) << "the journey's name";
    EXPECT_NE(band(shown, cx - 25, sy + c + 2, 50, 14), textBand) << "the stone's description";
    // The picture table is shared and `TearDown()` does not empty it, so the entry is removed
    // here.
    pictures.erase("9");
}
}  // namespace
