// The zone dialog's layout by entry count, its keys and what choosing sends;
// and the per-map cache's bound.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "maps/DataMap.h"
#include "maps/MsgArea.h"
#include "messages/MessageTestSupport.h"
#include "platform/DrawingFixture.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"

using msgtest::Sent;
using msgtest::sent;

namespace {

// Checks the zone dialog on a 240 by 220 canvas, from its layout to the message a choice sends,
// and the cache of map data. Keys are set on GameCanvas and take effect when updatekey runs, while
// choosing goes straight through commandPointer, which closes the dialog. A second fixture paints
// into a picture and compares pixels. The cache tests work on DataMap's static store, which they
// clear first.
class ZoneDialog : public GameTest {
protected:
    void SetUp() override {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::canvasHalfHeight = 110;
        GameCanvas::currentDialog.reset();
    }
    // Opens a dialog whose entries all have state 1 and makes it the current one, as choosing must
    // clear that. The returned pointer shares ownership, so a test can still use the dialog after
    // the canvas has let go of it.
    std::shared_ptr<MsgArea> open(int entries, int8_t mode = MsgArea::kZones) {
        auto dialog = std::make_shared<MsgArea>();
        dialog->setinfoChangeArea(std::vector<int8_t>(size_t(entries), 1), mode);
        GameCanvas::currentDialog = dialog;
        return dialog;
    }
    // Clears the held keys first, so that an earlier press, such as the 4 before the 8, does not
    // count again.
    static void press(int key) {
        GameCanvas::clearKeyHold();
        GameCanvas::setKey(key);
    }
};

TEST_F(ZoneDialog, LayoutFollowsTheNumberOfEntries) {
    struct Case {
        // Cells are 30 px: 12 entries in 5 columns make 3 rows, 90 high and 150 wide. 30 entries
        // need 6 rows, 180 px, but the height stops at 140 and the other 40 become scroll. Few
        // columns still give a width of 120.
        int entries, columns, width, height, strip, scroll;
    } cases[] = {{3, 3, 120, 30, 100, 0}, {12, 5, 150, 90, 120, 0}, {30, 5, 150, 140, 120, 40}, {1, 1, 120, 30, 100, 0}};
    for (const Case& c : cases) {
        const auto dialog = open(c.entries);
        EXPECT_EQ(dialog->columns, c.columns) << c.entries;
        EXPECT_EQ(dialog->width, c.width) << c.entries;
        EXPECT_EQ(dialog->height, c.height) << c.entries;
        EXPECT_EQ(dialog->titleStripWidth, c.strip) << c.entries;
        EXPECT_EQ(dialog->list.maxOffset, c.scroll) << c.entries;
        // The box is centred on the canvas: a width of 150 puts its left edge at 120 - 75 = 45.
        EXPECT_EQ(dialog->x, 120 - c.width / 2) << c.entries;
    }
}

TEST_F(ZoneDialog, LeftOnTheFirstEntrySelectsTheLast) {
    const auto dialog = open(7);
    ASSERT_EQ(dialog->selected, 0);
    press(4);
    dialog->updatekey();
    EXPECT_EQ(dialog->selected, 6);
    // Seven entries stand in five columns, so down from entry 6 would lead to 11, past the end,
    // and the selection returns to 0.
    press(8);
    dialog->updatekey();
    EXPECT_EQ(dialog->selected, 0) << "down past the last row wraps to the first entry";
}

TEST_F(ZoneDialog, ChoosingSendsTheZoneOrTheMarketPage) {
    auto zones = open(4);
    zones->selected = 2;
    zones->commandPointer(MsgArea::kSelect, -1);
    EXPECT_FALSE(GameCanvas::currentDialog);
    auto pages = open(4, MsgArea::kMarketPages);
    pages->selected = 3;
    pages->commandPointer(MsgArea::kSelect, -1);
    auto none = open(4);
    // With -1 there is no entry to send; the dialog must close and leave the list below at two
    // messages.
    none->selected = -1;
    none->commandPointer(MsgArea::kSelect, -1);
    EXPECT_FALSE(GameCanvas::currentDialog) << "no selection only closes";
    // The chosen index travels in both messages: 0002 for zone 2, and 0003 within the longer
    // market payload.
    EXPECT_EQ(sent(), (std::vector<Sent>{{23, "0002"}, {44, "01ff0003000001"}}));
}

class ZoneDialogPaint : public DrawingTest {
protected:
    ZoneDialogPaint() : DrawingTest(240, 220) {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::canvasHalfHeight = 110;
        mFont::loadmFont();
    }
    // Collects the pixels row by row, so two equal results mean the same colours at the same
    // places.
    std::vector<uint32_t> region(int x, int y, int w, int h) {
        std::vector<uint32_t> out;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) out.push_back(at(i, j));
        }
        return out;
    }
};

// A number stands centred on its button, its line starting half a text
// line (7 px) below the button's top, 4 below the cell's.
TEST_F(ZoneDialogPaint, NumbersStandHalfALineBelowTheirButtonsTop) {
    MsgArea dialog;
    dialog.setinfoChangeArea(std::vector<int8_t>(7, 2), MsgArea::kZones);
    mGraphics g;
    dialog.paint(g);
    // Seven entries: five columns, two rows in a box at (45, 75); entry 7
    // has the cell (75, 105) and its button (79, 109).
    const std::vector<uint32_t> painted = region(79, 109, 24, 24);
    // The same button painted anew over the dialog, then its number where
    // it belongs.
    mGraphics plain;
    // Covers the number the dialog drew, which leaves the bare button for comparison and a clean
    // base for the number drawn next.
    AvMain::paintRectButton(plain, 79, 109, 24, 24, 0);
    const std::vector<uint32_t> button = region(79, 109, 24, 24);
    // 79 + 12 is the middle of the 24 px button, and 105 + 4 + 7 = 116 is where the text line
    // starts.
    AvMain::FontBorderColor(plain, "7", 79 + 12, 105 + 4 + 7, 2, MsgArea::stateColour(2), 7);
    EXPECT_NE(painted, button) << "the number is drawn";
    EXPECT_EQ(painted, region(79, 109, 24, 24));
}

class ZoneColours : public GameTest {};

TEST_F(ZoneColours, NumbersAreColouredByState) {
    EXPECT_EQ(MsgArea::stateColour(1), 3);
    EXPECT_EQ(MsgArea::stateColour(2), 6);
    EXPECT_EQ(MsgArea::stateColour(3), 2);
    // States without a colour of their own, negative ones included, fall back to 1.
    EXPECT_EQ(MsgArea::stateColour(0), 1);
    EXPECT_EQ(MsgArea::stateColour(-5), 1);
}

class MapCache : public GameTest {};

TEST_F(MapCache, KeepsTheNewestMapsAndReplacesAnEntry) {
    DataMap::clear();
    // Stores three maps more than fit, so ids 0, 1 and 2 are pushed out and 3 is the oldest one
    // left.
    for (int id = 0; id < int(DataMap::kMaxMaps) + 3; ++id) {
        auto data = std::make_shared<DataMap>();
        data->mapName = "map " + std::to_string(id);
        DataMap::store(id, data);
    }
    EXPECT_EQ(DataMap::size(), DataMap::kMaxMaps);
    EXPECT_FALSE(DataMap::find(2));
    ASSERT_TRUE(DataMap::find(3));
    // Storing again makes the map the newest.
    DataMap::store(3, std::make_shared<DataMap>());
    // One more map pushes out the oldest. Map 3 was stored again just before, so map 4 goes in its
    // place.
    DataMap::store(1000, std::make_shared<DataMap>());
    EXPECT_TRUE(DataMap::find(3));
    EXPECT_FALSE(DataMap::find(4));
    EXPECT_EQ(DataMap::find(3)->mapName, "");
}

}  // namespace
