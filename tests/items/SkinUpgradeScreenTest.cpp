// The fashion upgrade screen: the rate it works out, the luck query, the
// put and take-out requests, the two grids under the keys, and the end of a
// result, which asks for the fashion item again.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "items/ItemFashion.h"
#include "items/SkinUpgradeScreen.h"
#include "ui/iCommand.h"

using msgtest::Sent;
using msgtest::sent;
using namespace upgradetest;

namespace {
// The rate tests need control over `ratePoints`, so it is written after construction; `level`
// reaches the item through the constructor and defaults to 0.
std::shared_ptr<MainItem> slotted(int8_t kind, int16_t id, int8_t points, int8_t level = 0) {
    auto item = std::make_shared<MainItem>(kind, id, 1, 1, 0, level);
    item->ratePoints = points;
    return item;
}

// The constructor takes an `int8_t` id, so the full 16-bit id is stored afterwards in `itemId`. An
// id above 127 would otherwise arrive narrowed.
std::shared_ptr<MainItem> fashion(int16_t id) {
    auto item = std::make_shared<ItemFashion>(int8_t(id), "Áo", "", 3, std::vector<int16_t>{});
    item->itemId = id;
    return item;
}

// The list copies the shared pointers, so a test that keeps an item still sees the same object the
// screen holds.
SkinUpgradeScreen::Items items(std::initializer_list<std::shared_ptr<MainItem>> list) {
    SkinUpgradeScreen::Items out;
    for (const auto& item : list) out.addElement(item);
    return out;
}

class Skin : public GameTest {
protected:
    void SetUp() override { canvas(); }
    // The dialog is static, so a box left open here would still be there for the next test's
    // `boxText()`.
    void TearDown() override { GameCanvas::currentDialog.reset(); }
    // Six skins (two rows of four) and three stones.
    static SkinUpgradeScreen make() {
        return SkinUpgradeScreen(ScreenUpgrade::kFashion, -1,
                                 items({fashion(1), fashion(2), fashion(3), fashion(4), fashion(5), fashion(6)}),
                                 items({potion(30), potion(31), material(17, 7)}));
    }
    // The key is held for exactly one `updatekey()` and then released, so each call is one step
    // and no key stays down for the next one.
    static void press(SkinUpgradeScreen& screen, int key) {
        GameCanvas::holdKeys[size_t(key)] = true;
        screen.updatekey();
        GameCanvas::holdKeys[size_t(key)] = false;
    }
};

// The first two cases both put 30 + 10 + 15 = 55 points against level 3 and differ only in the
// material's id: 9 gives 43, 17 gives 26. So the id matters as well as the points. At level 20, 40
// points end at 0, not below it.
TEST_F(Skin, TheRateComesFromTheSlotsAndTheLevel) {
    const struct {
        int8_t level;
        std::vector<std::shared_ptr<MainItem>> others;
        int32_t rate;
    } cases[] = {
        {3, {slotted(7, 9, 30), slotted(4, 30, 10), slotted(4, 31, 15)}, 43},
        {3, {slotted(7, 17, 30), slotted(4, 30, 10), slotted(4, 31, 15)}, 26},
        {20, {slotted(7, 9, 40)}, 0},
    };
    auto screen = make();
    for (const auto& c : cases) {
        // The slots are static and outlive a case. Without the clearing, the stones in slots 2 and
        // 3 of the second case would still count in the third, which fills only slot 1.
        ScreenUpgrade::clearSlots();
        ScreenUpgrade::setSlot(0, slotted(105, 1, 0, c.level));
        // Slot 0 is reserved for the item being upgraded, so the other items start one slot later.
        for (size_t i = 0; i < c.others.size(); ++i) ScreenUpgrade::setSlot(int32_t(i) + 1, c.others[i]);
        // The call is made for its side effect of working out the rate again; three zero prices
        // leave the stored prices as they were.
        screen.setInfo_money(0, 0, 0);
        EXPECT_EQ(ScreenUpgrade::shownRatePercent, c.rate) << "level " << int(c.level);
    }
    // Points in slot 1 count for nothing while slot 0 is empty: the rate is 0, although the same
    // item helps in the first case above.
    ScreenUpgrade::clearSlots();
    ScreenUpgrade::setSlot(1, slotted(7, 9, 30));
    screen.setInfo_money(0, 0, 0);
    EXPECT_EQ(ScreenUpgrade::shownRatePercent, 0) << "nothing to upgrade yet";
}

TEST_F(Skin, PricesChangeOnlyWhenOneIsGiven) {
    auto screen = make();
    screen.setInfo_money(1000, 5, 7);
    // Three zeros mean that no price was given. If they were stored, the 1000, 5 and 7 of the call
    // before would be lost.
    screen.setInfo_money(0, 0, 0);
    EXPECT_EQ(std::vector<int32_t>({ScreenUpgrade::costXu, ScreenUpgrade::costRuby, ScreenUpgrade::costThird}),
              std::vector<int32_t>({1000, 5, 7}));
}

// Luck needs slots 2 to 5 filled. With three items the value is reset and nothing is sent; the
// fourth triggers the request, which carries the ids 32 to 35 as 0020 to 0023.
TEST_F(Skin, FourLuckItemsAskForTheLuckValue) {
    auto screen = make();
    ScreenUpgrade::setSlot(0, slotted(105, 1, 0));
    for (int i = 2; i <= 4; ++i) ScreenUpgrade::setSlot(i, slotted(4, int16_t(30 + i), 5));
    // A stale value is planted so that the 0 below proves a reset, not just an untouched field.
    screen.luckValue = 9;
    screen.SetValueMayMan();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen.luckValue, 0) << "three luck items give no luck";
    ScreenUpgrade::setSlot(5, slotted(4, 35, 5));
    screen.SetValueMayMan();
    EXPECT_EQ(sent(), (std::vector<Sent>{{81, "06000104" "0020" "0021" "0022" "0023"}}));
}

TEST_F(Skin, PutAndTakeOutSendWhereTheItemGoes) {
    auto screen = make();
    // Sub id 1 puts the focus item in, 0 takes it out. A request holds the kind, the id, the slot
    // and the sub id: material 17 of kind 7 gives 07, 0011, 01, 01. Potion 30 goes in at slot 3
    // because slot 2 is taken, and comes out of slot 2. Potion 31 is in no slot, so taking it out
    // sends nothing.
    const struct {
        std::shared_ptr<MainItem> focus;
        int32_t subId;
        // A material is refused with a text while slot 0 is empty; the fashion item itself needs
        // no such partner.
        bool skinInSlotZero;
        std::vector<Sent> requests;
        std::string box;
    } cases[] = {
        {fashion(2), 1, false, {{81, "0169000200" "01"}}, ""},
        {material(17, 7), 1, false, {}, T::noUpgradeItemText},
        {material(17, 7), 1, true, {{81, "0107001101" "01"}}, ""},
        {potion(30), 1, true, {{81, "010400" "1e" "03" "01"}}, ""},
        {potion(30), 0, true, {{81, "010400" "1e" "02" "00"}}, ""},
        {potion(31), 0, true, {}, ""},
    };
    for (const auto& c : cases) {
        ScreenUpgrade::clearSlots();
        if (c.skinInSlotZero) ScreenUpgrade::setSlot(0, slotted(105, 1, 0));
        ScreenUpgrade::setSlot(2, slotted(4, 30, 5));
        // The refused case leaves a box open, and the cases after it expect none.
        GameCanvas::currentDialog.reset();
        screen.focusItem = c.focus;
        // The log of sent messages grows over the cases, so its length is noted and only the tail
        // is compared.
        const size_t before = sent().size();
        screen.commandPointer(ScreenUpgrade::kPutFashion, c.subId);
        const auto all = sent();
        EXPECT_EQ(std::vector<Sent>(all.begin() + long(before), all.end()), c.requests)
            << "kind " << int(c.focus->typeObject) << " id " << c.focus->itemId << " sub " << c.subId;
        EXPECT_EQ(boxText(), c.box);
    }
}

// The payload holds the action, the number of filled slots, then id and kind for each. Slot 2 is
// empty and simply skipped, so the count is 3 and potion 30 (001e04) directly follows material 17
// (001107).
TEST_F(Skin, AcceptSendsEveryFilledSlot) {
    auto screen = make();
    ScreenUpgrade::setSlot(0, slotted(105, 1, 0));
    ScreenUpgrade::setSlot(1, slotted(7, 17, 0));
    ScreenUpgrade::setSlot(3, slotted(4, 30, 0));
    screen.commandPointer(SkinUpgradeScreen::kAccept, 0);
    EXPECT_EQ(sent(), (std::vector<Sent>{{81, "0203" "000169" "001107" "001e04"}}));
}

// Cells 0 to 3 form the first skin row, 4 and 5 the second. The grid without the cursor has index
// -1. Going up from stone 2 lands on skin 5, the last one, since the short second row has no cell
// in that column.
TEST_F(Skin, KeysWalkBothGridsAsOne) {
    auto screen = make();
    constexpr int kLeft = 4, kUp = 2, kRight = 6, kDown = 8;
    EXPECT_EQ(screen.selectedCell, 0) << "the first skin at the start";
    press(screen, kDown);
    EXPECT_EQ(screen.selectedCell, 4);
    press(screen, kDown);
    EXPECT_EQ(std::pair(screen.selectedCell, screen.stoneIndex), std::pair(-1, 0)) << "from the last skin row";
    press(screen, kRight);
    press(screen, kRight);
    press(screen, kRight);
    EXPECT_EQ(screen.stoneIndex, 2) << "not past the last stone";
    press(screen, kUp);
    EXPECT_EQ(std::pair(screen.selectedCell, screen.stoneIndex), std::pair(5, -1)) << "up to the last skin";
    press(screen, kLeft);
    EXPECT_EQ(screen.selectedCell, 4);
    // Cells count from 0 but the ids made above start at 1, so cell 4 holds id 5.
    EXPECT_EQ(screen.focusItem->itemId, 5);
    EXPECT_EQ(screen.putCmd->caption, T::putCaption);
}

TEST_F(Skin, TheEndOfAResultAsksForTheFashionItemAgain) {
    auto screen = make();
    ScreenUpgrade::setSlot(0, slotted(105, 1, 0));
    ScreenUpgrade::setSlot(1, slotted(7, 9, 30));
    screen.resultText = "Thành công";
    // Setting the step by hand starts the result sequence without a server answer.
    screen.resultStep = ScreenUpgrade::kSucceeded;
    int resultFrame = 0;
    // The limit turns a sequence that never reaches idle into a failed check instead of an endless
    // loop.
    for (int frame = 1; frame <= 300 && screen.resultStep != ScreenUpgrade::kIdle; ++frame) {
        screen.update();
        // Keeps the first frame that shows an effect of type 79; 0 means not seen yet.
        if (resultFrame == 0 && !flights(screen, 79).empty()) resultFrame = frame;
    }
    EXPECT_EQ(resultFrame, 55) << "one material: the result phase at frame 55";
    EXPECT_EQ(boxText(), "Thành công");
    // The request has the same form as a put of skin 1. It goes out although slot 0 ends up empty,
    // so the item is asked for anew and not kept locally.
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<Sent>{{81, "0169000100" "01"}}));
    EXPECT_FALSE(ScreenUpgrade::slotItem(0));
}
}  // namespace
