// The item block: placement by layer, reduced drawing, placeholders for
// templates that have not arrived and their late placement, the sparkle
// rule; and item painting on pixels.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "messages/MessageTestSupport.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"

using maptest::MapTest;
using maptest::storeTemplate;

namespace {

// An item block: the entries (template, column, row), then decorations.
maptest::Bytes itemBlock(const std::vector<std::array<int, 3>>& entries, int decorations = 0) {
    // s writes two bytes and b one, so an item takes six bytes after the two-byte count.
    msgtest::Payload p;
    p.s(int(entries.size()));
    for (const auto& e : entries) p.s(e[0]).s(e[1]).s(e[2]);
    p.s(decorations);
    // One decoration is two strings, each with its length in front: "ab" and "1;2".
    for (int i = 0; i < decorations; ++i) p.b(2).b('a').b('b').b(3).b('1').b(';').b('2');
    return p;
}

int layerSize(int layer) { return LoadMap::itemLayers[size_t(layer)].size(); }

class MapItems : public MapTest {
protected:
    void SetUp() override {
        // The base set-up makes the map and the limits that plainMap needs. Tile id 1 is below the
        // first limit of 10 and thus free, so later blocked tiles come from items.
        MapTest::SetUp();
        plainMap(20, 15);
    }
    int blockedTiles() {
        int n = 0;
        for (int type : map().tileTypes) n += type == 1;
        return n;
    }
};

TEST_F(MapItems, ItemsJoinTheirLayerAndBlockTheirCells) {
    storeTemplate(1, 40, 3, {{0, 0}, {1, 0}});
    storeTemplate(2, 41, 0);
    storeTemplate(3, 42, 6, {{0, 1}});
    storeTemplate(4, 43, -1, {{0, 0}});
    // Cells are offsets from the item's own tile: template 1 at (2, 3) blocks (2, 3) and (3, 3),
    // template 3 at (7, 7) blocks (7, 8), template 4 its own tile, four in all. Blocking does not
    // depend on joining a layer list.
    map().load_ItemMap(itemBlock({{1, 2, 3}, {2, 5, 5}, {3, 7, 7}, {4, 9, 9}}, 2));
    EXPECT_EQ(layerSize(3), 1);
    EXPECT_EQ(layerSize(0), 1);
    EXPECT_EQ(LoadMap::pendingItems.size(), 0) << "a loaded template of layer -1 waits for nothing";
    int listed = 0;
    for (int layer = 0; layer < LoadMap::kLayerCount; ++layer) listed += layerSize(layer);
    EXPECT_EQ(listed, 2) << "layer 6 and a loaded layer -1 join no list";
    EXPECT_EQ(tileAt(2, 3), 1);
    EXPECT_EQ(tileAt(3, 3), 1);
    EXPECT_EQ(tileAt(7, 8), 1);
    EXPECT_EQ(tileAt(9, 9), 1);
    EXPECT_EQ(blockedTiles(), 4);
    const auto item = std::dynamic_pointer_cast<ItemMap>(LoadMap::itemLayers[3].elementAt(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->x, 48);
    EXPECT_EQ(item->y, 72);
    EXPECT_EQ(item->depthY, 72);
    EXPECT_EQ(item->imageId, 40);
    EXPECT_TRUE(msgtest::sentExceptPictures().empty());
}

TEST_F(MapItems, ReducedDrawingKeepsBlockingLayerTwoAndWaitingItems) {
    GameCanvas::lowGraphics = true;
    storeTemplate(1, 40, 0);
    storeTemplate(2, 41, 2);
    storeTemplate(3, 42, 0, {{0, 0}});
    // The decorations are not read: the bytes after the items do not matter.
    auto block = itemBlock({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {9, 4, 4}});
    block.push_back(77);
    // Template 1 is dropped, as it is neither in layer 2 nor blocks a cell. Template 3 stays for
    // its cell and is the one item in layer 0. Template 9 is unknown, so its item waits.
    map().load_ItemMap(block);
    EXPECT_EQ(layerSize(0), 1);
    EXPECT_EQ(layerSize(2), 1);
    EXPECT_EQ(LoadMap::pendingItems.size(), 1);
}

TEST_F(MapItems, AMissingTemplateIsAskedForOnceAndItsItemsArePlacedWhenItArrives) {
    map().load_ItemMap(itemBlock({{7, 5, 5}, {7, 10, 9}}));
    // Two items share the missing template 7, but one request goes out; its last two bytes are the
    // id.
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<msgtest::Sent>{{48, "620007"}}));
    EXPECT_EQ(LoadMap::pendingTemplates, 1001);
    EXPECT_EQ(LoadMap::pendingItems.size(), 2);
    EXPECT_EQ(blockedTiles(), 0) << "a placeholder blocks nothing";
    map().checkSetItemMap();
    EXPECT_EQ(LoadMap::pendingItems.size(), 2) << "still waiting";
    storeTemplate(7, 312, 3, {{0, 0}});
    map().checkSetItemMap();
    EXPECT_EQ(LoadMap::pendingItems.size(), 0);
    ASSERT_EQ(layerSize(3), 2);
    EXPECT_EQ(tileAt(5, 5), 1);
    EXPECT_EQ(tileAt(10, 9), 1);
    EXPECT_EQ(msgtest::sentExceptPictures().size(), 1u);
}

TEST_F(MapItems, SparklesBlinkOnEveryFourthItem) {
    storeTemplate(1, 312, 3);
    storeTemplate(2, 40, 3);
    // The position in the block decides, with other items counted in: positions 0 and 4 blink (1),
    // 1, 3 and 5 do not (0), and template 2 at position 2 is no sparkle (-1).
    map().load_ItemMap(itemBlock({{1, 0, 0}, {1, 1, 0}, {2, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 0}}));
    std::vector<int> modes;
    for (const auto& item : LoadMap::itemLayers[3].list) modes.push_back(std::dynamic_pointer_cast<ItemMap>(item)->sparkleMode);
    EXPECT_EQ(modes, (std::vector<int>{1, 0, -1, 0, 1, 0}));
}

// Items whose template arrives late still blink by their position in the
// block, not by their place among the waiting items.
TEST_F(MapItems, LateSparklesBlinkByTheirPositionInTheBlock) {
    storeTemplate(2, 40, 3);
    // Template 1 is missing, so the items at positions 1, 4 and 5 wait. Counted among themselves
    // they would be 0, 1 and 2 and the first would blink; by position it is the one at 4. Column
    // equals position here, which lets x / 24 identify them.
    map().load_ItemMap(itemBlock({{2, 0, 0}, {1, 1, 0}, {2, 2, 0}, {2, 3, 0}, {1, 4, 0}, {1, 5, 0}}));
    ASSERT_EQ(LoadMap::pendingItems.size(), 3);
    storeTemplate(1, 312, 3);
    map().checkSetItemMap();
    std::vector<std::pair<int, int>> modes;
    for (const auto& item : LoadMap::itemLayers[3].list) {
        const auto placed = std::dynamic_pointer_cast<ItemMap>(item);
        if (placed->imageId == 312) modes.push_back({placed->x / 24, placed->sparkleMode});
    }
    EXPECT_EQ(modes, (std::vector<std::pair<int, int>>{{1, 0}, {4, 1}, {5, 0}}));
}

TEST_F(MapItems, ACutBlockKeepsWhatWasPlaced) {
    storeTemplate(1, 40, 3);
    auto block = itemBlock({{1, 1, 1}, {1, 2, 2}, {1, 3, 3}});
    // What is left is the two-byte count, one whole item and half of another. Three items need 18
    // bytes and 9 are there, so even the whole one is not placed.
    block.resize(2 + 6 + 3);
    map().load_ItemMap(block);
    EXPECT_EQ(layerSize(3), 0) << "a count beyond the bytes left reads nothing";
    // Two items, then 40 decorations of which one is there.
    msgtest::Payload p;
    p.s(2).s(1).s(1).s(1).s(1).s(2).s(2).s(40).b(1).b('a').b(1).b('b');
    map().load_ItemMap(p);
    EXPECT_EQ(layerSize(3), 2) << "what was placed before the cut stays";
}

class ItemPaint : public DrawingTest {
protected:
    ItemPaint() : DrawingTest(64, 64) {
        GameCanvas::canvasWidth = 64;
        GameCanvas::canvasHeight = 64;
        // With the camera reset, map pixels are screen pixels. The camera and gateLookOn are
        // class-wide, so values set by another test could carry over.
        GameScreen::cameraMain = Camera();
        ObjectData::gateLookOn = false;
    }
    static std::shared_ptr<ItemMap> item(int16_t imageId, int x, int y) {
        auto template_ = std::make_shared<ItemMap>();
        template_->imageId = imageId;
        // An item on tile (1, 1) is drawn from (24 + 4, 24 - 2) = (28, 22); a 6 × 5 picture then
        // covers columns 28 to 33 and rows 22 to 26.
        template_->dx = 4;
        template_->dy = -2;
        template_->layer = 3;
        template_->loaded = true;
        return ItemMap::placed(*template_, x, y, 1);
    }
    static void serverPicture(int id, uint32_t colour) {
        auto entry = ObjectData::getImageAll(id, ObjectData::tableOf(0), 0);
        entry->image = picture(6, 5, std::vector<uint32_t>(30, colour));
    }
    void paint(ItemMap& it) {
        mGraphics g;
        it.paint(g);
    }
};

TEST_F(ItemPaint, DrawsItsPictureAtItsOffsetOnceItHasArrived) {
    auto it = item(40, 1, 1);
    it->isInScreen();
    EXPECT_EQ(it->w, 0) << "no picture yet: no size";
    paint(*it);
    EXPECT_EQ(at(28, 22), kBackground);
    serverPicture(40, 0xFF20C040u);
    // w and hone are taken from the picture by isInScreen, so it is called again now that there is
    // one.
    EXPECT_TRUE(it->isInScreen());
    EXPECT_EQ(it->w, 6);
    EXPECT_EQ(it->hone, 5);
    paint(*it);
    EXPECT_EQ(at(28, 22), 0xFF20C040u);
    EXPECT_EQ(at(33, 26), 0xFF20C040u);
    EXPECT_EQ(at(27, 22), kBackground);
    EXPECT_EQ(at(34, 27), kBackground);
}

TEST_F(ItemPaint, GatePicturesUseTheLocalGateUnlessTheServerSaysOtherwise) {
    serverPicture(259, 0xFFC02020u);
    auto gate = item(259, 1, 1);
    paint(*gate);
    EXPECT_EQ(at(30, 24), kBackground) << "the local gate picture (missing here) instead";
    // The same item changes its look because the flag is read when painting.
    ObjectData::gateLookOn = true;
    paint(*gate);
    EXPECT_EQ(at(30, 24), 0xFFC02020u);
}

TEST_F(ItemPaint, ABlinkingSparkleShowsUntil140ThenOnlyAt190And195) {
    auto entry = ObjectData::getImageAll(391, ObjectData::tableOf(24000), 24000);
    entry->image = picture(28, 13, std::vector<uint32_t>(28 * 13, 0xFFFFFF00u));
    auto template_ = std::make_shared<ItemMap>();
    template_->imageId = 312;
    template_->loaded = true;
    // Position 0 is a multiple of four, which makes this sparkle a blinking one.
    auto it = ItemMap::placed(*template_, 0, 0, 0);
    ASSERT_EQ(it->sparkleMode, ItemMap::kBlinkingSparkle);
    mGraphics g;
    it->paintFrist(g);  // makes the strip
    std::vector<int> shown;
    // 400 frames cover two cycles of 200. Clearing before painting keeps an earlier frame's
    // sparkle from being counted.
    for (int frame = 0; frame < 400; ++frame) {
        GameCanvas::canvasFrameCounter = frame;
        reset();
        it->paintFrist(g);
        if (at(11, 14) != kBackground) shown.push_back(frame);
    }
    std::vector<int> expected;
    for (int cycle : {0, 200}) {
        for (int f = 0; f <= 140; ++f) expected.push_back(cycle + f);
        expected.push_back(cycle + 190);
        expected.push_back(cycle + 195);
    }
    EXPECT_EQ(shown, expected);
}

}  // namespace
