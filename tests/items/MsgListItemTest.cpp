// The item pick list: at most five rows that scroll, its place kept on the
// screen, taps that pick, equip or close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterWindowSupport.h"
#include "items/MsgListItem.h"

using namespace charwin;

namespace {

class PickList : public Window {
protected:
    // Opens a list of count pieces with the ids 1 to count beside an anchor 28 px in size; side 1
    // places it to the right and 0 to the left. It is made the current dialog so that taps reach
    // it.
    std::shared_ptr<MsgListItem> open(int count, int32_t anchorX, int32_t anchorY, int32_t side) {
        MsgListItem::Items items;
        for (int i = 0; i < count; ++i) items.addElement(equipment(int16_t(i + 1), 0));
        auto list = std::make_shared<MsgListItem>();
        list->setinfoListItem(items, anchorX, anchorY, 28, side);
        GameCanvas::currentDialog = list;
        return list;
    }
};

TEST_F(PickList, SevenItemsShowFiveRowsAndScroll) {
    // Rows are 28 px high: five make the height of 140, seven make 196, and the difference of 56
    // is the scroll range. The list starts at 100 + 28 + 2 = 130.
    const auto list = open(7, 100, 120, 1);
    EXPECT_EQ(list->height, 140);
    EXPECT_EQ(list->dragScroll.maxOffset, 56);
    EXPECT_EQ(list->x, 130) << "right of the anchor";
    EXPECT_EQ(list->selectIndex, 0);
    EXPECT_EQ(list->infoItem, list->listItems.elementAt(0));
}

TEST_F(PickList, PlacesAreKeptOnTheScreen) {
    // Three rows are 84 px high and are centred on the anchor, so anchor 120 gives 120 - 42 = 78.
    // Anchor 10 would give -32 and is held at 2; anchor 240 would give 198 and is pulled up to
    // 139.
    const struct {
        int32_t anchorY, side, x, y;
    } cases[] = {
        {10, 1, 130, 2},                                             // near the top it starts at 2
        {240, 0, 68, 250 - 25 - 84 - 2},                             // pulled up above the command row
        {120, 0, 68, 120 - 42},
    };
    for (const auto& c : cases) {
        const auto list = open(3, 100, c.anchorY, c.side);
        EXPECT_EQ(list->x, c.x) << c.anchorY;
        EXPECT_EQ(list->y, c.y) << c.anchorY;
        // The info box beside the list must keep 8 px from both edges of the canvas.
        EXPECT_GE(list->infoBoxX, 8);
        EXPECT_LE(list->infoBoxX + list->infoItem->infoWidth, GameCanvas::canvasWidth - 8);
    }
}

TEST_F(PickList, ATapPicksThenEquipsAndATapOutsideCloses) {
    const auto list = open(3, 100, 120, 1);
    const int32_t x = list->x + 10;
    // An offset of 28 + 10 falls inside the second row, while the first is the one picked on
    // opening.
    liststest::tap(x, list->y + 28 + 10);
    EXPECT_EQ(list->selectIndex, 1);
    EXPECT_TRUE(sentNow().empty()) << "another row is only picked";
    liststest::tap(x, list->y + 28 + 10);
    EXPECT_EQ(sentNow(), std::vector<std::string>{"-22:000203"});
    EXPECT_FALSE(GameCanvas::currentDialog);

    // Equipping closed the first list, so a new one is needed. sentNow() gives only what was sent
    // since its last call.
    open(3, 100, 120, 1);
    liststest::tap(5, 5);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(PickList, NoItemsShowNothing) {
    const auto list = open(0, 100, 120, 1);
    EXPECT_EQ(list->height, 0);
    // Equip can be called without any row to act on, and must then send nothing.
    list->commandPointer(MsgListItem::kEquip, -1);
    EXPECT_TRUE(sentNow().empty());
}

}  // namespace
