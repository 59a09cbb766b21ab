// The upgrade screen on a 240 x 220 touch canvas: where its slots stand,
// which bag cells its lock filters cover, the requests its commands send,
// the count dialog, the material and level-drop rules, and the bag taps.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "UpgradeTestSupport.h"
#include "messages/MainDataUpgrade.h"
#include "messages/ObjectData.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
using Points = std::vector<std::array<int32_t, 2>>;

// The dialog, the open screen and the bag are static and outlive a test, so TearDown() empties
// them. The slots are static too, but a new ScreenUpgrade starts an empty set. setSlot() therefore
// has to come after open(), and the cases of a loop do not see each other's slots.
class Upgrade : public GameTest {
protected:
    void SetUp() override { canvas(); }
    void TearDown() override {
        GameCanvas::currentDialog.reset();
        ScreenUpgrade::upgradeScreen.reset();
        Player::vecInventory.removeAllElements();
    }
    // The screen of a mode, as the server opens it.
    static std::shared_ptr<ScreenUpgrade> open(int8_t mode, int8_t subMode = -1) {
        auto screen = std::make_shared<ScreenUpgrade>(mode, subMode);
        ScreenUpgrade::setUpgradeScreen(screen);
        return screen;
    }
    // A tap released at (x, y).
    static void tap(ScreenUpgrade& screen, int32_t x, int32_t y) {
        // The tap goes straight to this screen's updatePointer(), without a press and a release
        // through the canvas. pointerTap is true for that one call only, so a later update does
        // not take the same tap again.
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerTap = true;
        screen.updatePointer();
        GameCanvas::pointerTap = false;
    }
    // The centre of bag cell i.
    static std::array<int32_t, 2> cell(const ScreenUpgrade& s, int32_t i) {
        // Cells are counted along the rows: with 4 columns, cell 5 is column 1 of row 1. No scroll
        // offset is added, so the point is right only while the bag stands at its top.
        return {s.gridX + (i % s.columns) * s.cellSize + s.cellSize / 2,
                s.gridY + (i / s.columns) * s.cellSize + s.cellSize / 2};
    }
};

TEST_F(Upgrade, SlotsStandOnTheCircleOrTheGridOfTheirMode) {
    // In modes 5, 15, 18 and 22 slot 0 is the centre and the others stand about 29 px from it: in
    // mode 5, 91 - 29 = 62 above and 171 + 29 = 200 to the right. Modes 15 and 22 share the same
    // six points but go round in opposite directions, so the order counts. In mode 20 the last
    // slot is at (197, 96), with as many slots before it as the sub-mode says.
    const struct {
        int8_t mode, subMode;
        Points slots;
    } cases[] = {
        {5, -1, {{171, 91}, {171, 62}, {200, 91}, {171, 120}, {142, 91}}},
        {15, -1, {{171, 98}, {171, 69}, {199, 89}, {188, 122}, {154, 122}, {143, 89}}},
        {18, -1, {{171, 98}, {142, 98}, {157, 123}, {185, 123}, {200, 98}, {185, 73}, {157, 73}}},
        {22, -1, {{171, 98}, {171, 69}, {143, 89}, {154, 122}, {188, 122}, {199, 89}}},
        {20, 1, {{133, 96}, {197, 96}}},
        {20, 3, {{133, 61}, {133, 96}, {133, 131}, {197, 96}}},
        {20, 4, {{133, 61}, {133, 96}, {133, 131}, {168, 61}, {197, 96}}},
    };
    for (const auto& c : cases) {
        ScreenUpgrade screen(c.mode, c.subMode);
        Points got(screen.slotPositions.begin(), screen.slotPositions.end());
        EXPECT_EQ(got, c.slots) << "mode " << int(c.mode) << " sub-mode " << int(c.subMode);
        EXPECT_EQ(ScreenUpgrade::slotCount(), int32_t(c.slots.size())) << "a new, empty set of slots";
    }
    const ScreenUpgrade five(5, -1);
    EXPECT_EQ(std::vector<int32_t>({five.gridX, five.gridY, five.gridWidth, five.gridHeight, five.columns}),
              std::vector<int32_t>({19, 48, 112, 135, 4}));
}

TEST_F(Upgrade, LockFiltersCoverWhatTheScreenCannotUse) {
    // The filters go by id as well as by kind: filter 4 lets potion 339 through and covers 340,
    // while filter 5 covers 339 and lets 457 through. Equipment passes filters 3 and 4 but not 1.
    const struct {
        int8_t filter;
        std::shared_ptr<MainItem> item;
        bool uncovered;
    } cases[] = {
        {0, potion(1), true},           {4, potion(339), true},         {4, potion(340), false},
        {4, equipment(9), true},        {4, potion(323), true},         {5, potion(457), true},
        {5, potion(339), false},        {1, potion(493), true},         {1, equipment(9), false},
        {2, potion(325), true},         {3, potion(50), false},         {3, equipment(9), true},
        {1, material(4, 2), false},
    };
    ScreenUpgrade screen(5, -1);
    for (const auto& c : cases) {
        screen.lockFilter = c.filter;
        EXPECT_EQ(screen.passesLockFilter(*c.item), c.uncovered)
            << "filter " << int(c.filter) << " kind " << int(c.item->typeObject) << " id " << c.item->itemId;
    }
    EXPECT_EQ(ScreenUpgrade(22, -1).lockFilter, 1) << "the fashion screen's own filter";
}

TEST_F(Upgrade, CommandsSendTheirRequestBytes) {
    const auto item = equipment(0x1F5);
    const auto luck = material(9, MainMaterial::kFullRateStone);
    const auto stone = material(10, MainMaterial::kInsurance);
    const auto special = material(11, MainMaterial::kUpgradeMaterial);
    // A put request has an action byte (04 item, 05 luck, 06 stone, 0e special), the id in two
    // bytes, then 01 to put or 00 to take out, which is subId. Equipment sends 00 there even with
    // subId 1. Modes 15 and 18 add one more byte. Their insurance stones appear here with subId 0
    // only, because putting them asks for a count first.
    const struct {
        int8_t mode;
        std::shared_ptr<MainItem> focus;
        int32_t id, subId;
        Sent request;
    } cases[] = {
        {5, item, 0, 1, {-48, "0401f500"}},
        {5, luck, 0, 1, {-48, "05000901"}},
        {5, luck, 0, 0, {-48, "05000900"}},
        {5, stone, 0, 1, {-48, "06000a01"}},
        {5, nullptr, 2, -1, {-48, "08000000"}},
        {15, item, 4, 1, {66, "0401f50000"}},
        {15, luck, 4, 1, {66, "0500090101"}},
        {15, stone, 4, 0, {66, "06000a0000"}},
        {15, special, 4, 1, {66, "0e000b0101"}},
        {15, special, 4, 0, {66, "0e000b0001"}},
        {18, item, 11, 1, {-94, "0401f50000"}},
        {18, luck, 11, 0, {-94, "0500090000"}},
        {18, stone, 11, 0, {-94, "06000a0000"}},
        {18, special, 11, 1, {-94, "0e000b0101"}},
    };
    for (const auto& c : cases) {
        auto screen = open(c.mode);
        screen->focusItem = c.focus;
        // sent() keeps growing through the whole test, so each case looks only at what is added
        // after this count.
        const size_t before = sent().size();
        screen->commandPointer(c.id, c.subId);
        const auto all = sent();
        ASSERT_EQ(all.size(), before + 1) << "mode " << int(c.mode) << " id " << c.id;
        EXPECT_EQ(all.back(), c.request) << "mode " << int(c.mode) << " id " << c.id << "/" << c.subId;
    }
}

TEST_F(Upgrade, UpgradeSendsSlotZeroOrSaysItIsEmpty) {
    const struct {
        int8_t mode;
        int32_t id;
        Sent request;
    } cases[] = {{5, 1, {-48, "0101f500"}}, {15, 5, {66, "0101f50000"}}, {18, 12, {-94, "0101f50000"}}};
    for (const auto& c : cases) {
        auto screen = open(c.mode);
        // Drops the box of the case before, so that boxText() can find only the one this case
        // opens.
        GameCanvas::currentDialog.reset();
        const size_t before = sent().size();
        screen->commandPointer(c.id, -1);
        EXPECT_EQ(sent().size(), before) << "nothing without an item in slot 0";
        EXPECT_EQ(boxText(), T::noUpgradeItemText);
        ScreenUpgrade::setSlot(0, equipment(0x1F5));
        screen->commandPointer(c.id, -1);
        EXPECT_EQ(sent().back(), c.request);
    }
}

TEST_F(Upgrade, CombineSendsTheProductSlot) {
    // Sub-mode 2 has two slots for materials and a third, index 2, for the product. Slots 0 and 1
    // stay empty here, and the request still goes out, with id 12 as 000c and kind 07.
    auto screen = open(ScreenUpgrade::kCombine, 2);
    screen->commandPointer(ScreenUpgrade::kUpgradeGrid, -1);
    EXPECT_TRUE(sent().empty()) << "no product in the last slot";
    ScreenUpgrade::setSlot(2, material(12, 7));
    screen->commandPointer(ScreenUpgrade::kUpgradeGrid, -1);
    EXPECT_EQ(sent(), (std::vector<Sent>{{45, "14000c070000"}}));
    EXPECT_EQ(screen->actionCommand->caption, T::combineCaption);
}

TEST_F(Upgrade, CountedStonesAskForTheCountFirst) {
    // The count is the last byte of the request. "abc" and "-3" count as 1, while 0 is sent as it
    // is. 127, or 7f, is the most a signed byte holds; 200 brings a box and no request.
    const struct {
        std::string text;
        std::vector<Sent> requests;
    } cases[] = {
        {"abc", {{66, "06000a0101"}}}, {"-3", {{66, "06000a0101"}}}, {"0", {{66, "06000a0100"}}},
        {"127", {{66, "06000a017f"}}}, {"200", {}},
    };
    for (const auto& c : cases) {
        auto screen = open(ScreenUpgrade::kSuper);
        screen->focusItem = material(10, MainMaterial::kInsurance);
        const size_t before = sent().size();
        screen->commandPointer(ScreenUpgrade::kPutSuper, 1);
        ASSERT_TRUE(screen->countDialog) << "the count dialog opens";
        EXPECT_EQ(sent().size(), before) << "nothing before the count";
        screen->countDialog->field->setText(c.text);
        screen->countDialog->okCommand->perform();
        const auto all = sent();
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.requests) << "typed " << c.text;
        if (c.requests.empty()) {
            EXPECT_EQ(boxText(), T::amountTooLargeText) << "a larger count is refused";
        }
    }
}

TEST_F(Upgrade, InsuredLuckAndStonesSendTheirCount) {
    auto screen = open(ScreenUpgrade::kInsured);
    // On this screen luck stones are counted as well. A put works on the item in focus, so the
    // focus has to change before the second command.
    screen->focusItem = material(9, MainMaterial::kHalfRateStone);
    screen->commandPointer(ScreenUpgrade::kPutInsured, 1);
    screen->countDialog->field->setText("4");
    screen->countDialog->okCommand->perform();
    screen->focusItem = material(10, MainMaterial::kInsurance);
    screen->commandPointer(ScreenUpgrade::kPutInsured, 1);
    screen->countDialog->field->setText("2");
    screen->countDialog->okCommand->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-94, "0500090104"}, {-94, "06000a0102"}}));
}

TEST_F(Upgrade, MaterialSlotsFollowTheUpgradeTable) {
    itemtest::materialTemplate(5, 7);
    itemtest::materialTemplate(6, 7);
    auto level = std::make_shared<MainDataUpgrade>();
    // Material 5 for colour 2 items, then material 6 (12 of them) for any.
    level->materials = {{5, 3, 2}, {6, 12, -1}};
    // With a single entry, level 0 is the only level in the table. A row of materials holds the
    // id, the count needed and the item colour, where -1 stands for any.
    ObjectData::upgradeLevels = {level};
    auto screen = open(ScreenUpgrade::kEnhance);
    fillBag(material(6, 7, 12));
    ScreenUpgrade::setSlot(0, equipment(1, 0, 1));
    // A leftover, to show that setDataUpgrade() also clears a material slot it does not fill.
    ScreenUpgrade::setSlot(4, material(30, 7));
    ASSERT_TRUE(screen->setDataUpgrade());
    // Rows that do not apply are skipped without leaving a gap. For a colour 1 item the second row
    // lands in slot 3, the first one for materials; for colour 2 both rows apply and material 6
    // moves on to slot 4.
    const auto third = ScreenUpgrade::slotItem(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->itemId, 6);
    EXPECT_EQ(third->quantity, 12);
    EXPECT_EQ(third->color, 5) << "the bag holds enough";
    EXPECT_FALSE(ScreenUpgrade::slotItem(4)) << "the colour-2 row takes no slot";

    Player::vecInventory.list.front()->quantity = 11;
    ScreenUpgrade::setSlot(0, equipment(1, 0, 2));
    ASSERT_TRUE(screen->setDataUpgrade());
    EXPECT_EQ(ScreenUpgrade::slotItem(3)->itemId, 5);
    EXPECT_EQ(ScreenUpgrade::slotItem(3)->color, 6) << "none of material 5 in the bag";
    EXPECT_EQ(ScreenUpgrade::slotItem(4)->color, 6) << "eleven of twelve";

    ScreenUpgrade::setSlot(0, equipment(1, 1));
    EXPECT_FALSE(screen->setDataUpgrade()) << "a level outside the table";
    EXPECT_TRUE(ScreenUpgrade::slotItem(0)) << "slot 0 stays";
}

TEST_F(Upgrade, LevelDropFollowsStonesInsuranceAndLevel) {
    // In mode 18 the drop is the base less the insurance and is not held at zero: 40 - 50 gives
    // -10. With the special material, 40 - 10 ends at 10 instead of 30, and level 0 gives 0
    // despite its base. In mode 15 at level 3, six stones bring 80 down to 0, while level 10 gives
    // 0 without stones.
    const struct {
        int8_t mode;
        int8_t level;
        int16_t stones;
        bool special;
        int32_t base, insurance;
        int32_t percent;
    } cases[] = {
        {15, 3, 3, true, 0, 0, 15}, {15, 3, 6, false, 0, 0, 0},  {15, 3, 0, false, 0, 0, 80},
        {15, 10, 0, false, 0, 0, 0}, {18, 0, 0, false, 40, 0, 0}, {18, 4, 0, true, 40, 10, 10},
        {18, 4, 0, false, 40, 50, -10},
    };
    for (const auto& c : cases) {
        auto screen = open(c.mode);
        ScreenUpgrade::setSlot(0, equipment(1, c.level));
        if (c.stones > 0) ScreenUpgrade::setSlot(2, material(10, 3, c.stones));
        if (c.special) ScreenUpgrade::setSlot(3, material(11, 7));
        // Both values have to be set before setRotCap(), which works from them and the slots and
        // leaves its result in the static levelDropPercent.
        screen->baseLevelDrop = c.base;
        screen->insuranceValue = c.insurance;
        screen->setRotCap();
        EXPECT_EQ(ScreenUpgrade::levelDropPercent, c.percent)
            << "mode " << int(c.mode) << " level " << int(c.level) << " stones " << c.stones;
    }
}

TEST_F(Upgrade, ADoubleTapOnABagItemPutsIt) {
    auto screen = open(ScreenUpgrade::kEnhance);
    fillBag(equipment(0x1F5), potion(457), potion(12));
    const auto first = cell(*screen, 0);
    tap(*screen, first[0], first[1]);
    EXPECT_EQ(screen->selectedCell, 0);
    EXPECT_TRUE(sent().empty()) << "the first tap selects";
    // Cell 0 is selected by now, and a second tap on the same cell sends the put.
    tap(*screen, first[0], first[1]);
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "0401f500"}}));
    for (int i : {1, 2}) {
        const auto c = cell(*screen, i);
        tap(*screen, c[0], c[1]);
        tap(*screen, c[0], c[1]);
    }
    EXPECT_EQ(sent().size(), 1u) << "potions send nothing on the enhance screen";
}

TEST_F(Upgrade, ATapBelowTheBagLeavesOnlyTheScreenCommands) {
    auto screen = open(ScreenUpgrade::kEnhance);
    fillBag(equipment(1));
    const auto first = cell(*screen, 0);
    // An item is selected first, so that the -1 below shows a selection being taken away. Cell 5
    // lies past the bag's only item.
    tap(*screen, first[0], first[1]);
    const auto below = cell(*screen, 5);
    tap(*screen, below[0], below[1]);
    EXPECT_EQ(screen->selectedCell, -1);
    EXPECT_EQ(itemtest::captions(screen->commandList),
              (std::vector<std::string>{"", T::upgradeCaption, T::shopCaption}));
}

TEST_F(Upgrade, AStoneInASlotIsOfferedForTakingOut) {
    auto screen = open(ScreenUpgrade::kEnhance);
    const auto luck = material(9, MainMaterial::kFullRateStone);
    fillBag(luck);
    screen->selectedCell = 0;
    screen->getItemCurNew();
    EXPECT_EQ(screen->putCmd->caption, T::putCaption);
    // A separate object with the same kind and id as the stone in the bag, so the match cannot
    // rest on the pointer. getItemCurNew() then runs again to choose the caption anew.
    ScreenUpgrade::setSlot(1, std::make_shared<MainItem>(MainItem::kMaterialKind, 9, 1, 1, 0, 0));
    screen->getItemCurNew();
    EXPECT_EQ(screen->putCmd->caption, T::getCaption);
    screen->putCmd->perform();
    EXPECT_EQ(sent(), (std::vector<Sent>{{-48, "05000900"}}));
}

TEST_F(Upgrade, CloseGoesBackToTheScreenBehind) {
    auto screen = open(ScreenUpgrade::kEnhance);
    // Made directly and not with open(), which would put it in the place of the upgrade screen
    // under test. Close goes to whatever Show() was given.
    ScreenUpgrade behind(ScreenUpgrade::kSuper, -1);
    screen->Show(&behind);
    screen->commandPointer(ScreenUpgrade::kClose, -1);
    EXPECT_EQ(GameCanvas::currentScreen, &behind);
}
}  // namespace
