// The tile block: tile types by the tileset's limits, refused blocks, the
// lookups on the grid and the cells that items and NPCs block.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "ui/LoadImageStatic.h"

using maptest::MapTest;
using maptest::plainBlock;
using maptest::tileBlock;

namespace {

TEST_F(MapTest, TileTypesFollowTheTilesetsLimits) {
    // Tileset 1: limits 30 and 40.
    struct Row {
        int id;
        int type;
    } rows[] = {{0, 1}, {1, 0}, {29, 0}, {30, 2}, {39, 2}, {40, 1}, {127, 1}, {-1, 0}, {-128, 0}};
    // Tileset 1 uses the second pair of tileLimits. Id 0 and ids from 40 on are blocked (1), 30 to
    // 39 are the second kind (2), and the rest are free (0), negative ids included.
    std::vector<int> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    ASSERT_TRUE(map().loadmap(tileBlock(int(ids.size()), 1, 1, ids)));
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(tileAt(int(i), 0), rows[i].type) << "id " << rows[i].id;
    EXPECT_EQ(map().firstLimit, 30);
    EXPECT_EQ(map().secondLimit, 40);
    EXPECT_EQ(map().pixelWidth(), int(ids.size()) * 24);
    // 9 * 24 - 240 = -24: a map narrower than the screen gives a negative limit.
    EXPECT_EQ(map().cameraLimitX, int(ids.size()) * 24 - 240);
}

TEST_F(MapTest, OutsideTheMapEverythingIsBlocked) {
    plainMap(4, 3);
    struct Point2 {
        int x, y, type;
    } points[] = {{0, 0, 0}, {95, 71, 0}, {96, 0, 1}, {0, 72, 1}, {-1, 5, 1}, {5, -1, 1}, {-24, -24, 1}};
    // The map is 96 × 72 pixels, so (95, 71) is the last point inside. Negative points need their
    // own check: -1 / 24 is 0 in C++ and would pass for column 0.
    for (const auto& p : points) EXPECT_EQ(map().getTile(p.x, p.y), p.type) << p.x << "," << p.y;
    EXPECT_EQ(map().getIndex(30, 50), 2 * 4 + 1);
}

TEST_F(MapTest, ABlockThatCannotBeAMapChangesNothing) {
    plainMap(5, 4);
    const auto before = map().tileTypes;
    struct Case {
        const char* what;
        maptest::Bytes block;
    } cases[] = {
        {"no header", {5, 4}},
        {"width 0", plainBlock(0, 4, 0, 1)},
        {"negative height", {3, -2, 0, 1, 1, 1}},
        {"fewer tiles than its size", maptest::Bytes{3, 3, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a tileset without its limits", plainBlock(2, 2, 2, 1)},
        {"a negative tileset", plainBlock(2, 2, -1, 1)},
    };
    // A block must be checked in full before anything is stored, since size, tiles and tileset all
    // have to stay as they were.
    for (const Case& c : cases) {
        EXPECT_FALSE(map().loadmap(c.block)) << c.what;
        EXPECT_EQ(map().mapW, 5) << c.what;
        EXPECT_EQ(map().tileTypes, before) << c.what;
        EXPECT_EQ(LoadMap::tileset, 0) << c.what;
    }
}

TEST_F(MapTest, TheSameTilesetKeepsItsLimitsAndTheBoatPictures) {
    LoadMap::tileset = 11;
    LoadMap::isMapSky = true;
    map().firstLimit = 7;
    map().secondLimit = 9;
    // Thirty values are the pairs for tilesets 0 to 14. Tileset 11 is already current, so 7 and 9
    // stay and id 8 becomes type 2; the change to 3 reads 50 from the table.
    ObjectData::tileLimits.assign(30, 50);
    ASSERT_TRUE(map().loadmap(plainBlock(2, 2, 11, 8)));
    EXPECT_EQ(map().firstLimit, 7);
    EXPECT_EQ(tileAt(0, 0), 2);
    ASSERT_TRUE(map().loadmap(plainBlock(2, 2, 3, 8)));
    EXPECT_EQ(map().firstLimit, 50);
    EXPECT_FALSE(LoadMap::isMapSky);
    ASSERT_TRUE(map().loadmap(plainBlock(2, 2, 14, 8)));
    EXPECT_TRUE(LoadMap::isMapSky);
}

TEST_F(MapTest, ANewTilesetAsksForItsPictureOnce) {
    auto& shared = ObjectData::tableOf(ObjectData::kSharedBase);
    shared.clear();
    plainMap(2, 2);
    EXPECT_TRUE(shared.contains("20")) << "tileset 0";
    // Emptying the table makes a new request visible: tileset 0 is filed under 20, tileset 1 under
    // 21.
    shared.clear();
    plainMap(3, 3);
    EXPECT_FALSE(map().loadmap(plainBlock(2, 2, 2, 1))) << "tileset 2 has no limits";
    EXPECT_TRUE(shared.empty()) << "the same tileset, and a refused one, ask for nothing";
    ASSERT_TRUE(map().loadmap(plainBlock(2, 2, 1, 1)));
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared.contains("21"));
}

TEST_F(MapTest, BlockedCellsOutsideTheMapAreIgnored) {
    plainMap(4, 4);
    // Column and row must be tested separately: (5, 0) would be index 5, a tile of row 1 on this
    // map 4 wide, and (-1, 3) index 11 in row 2. The offsets that land inside are (0, 3), (1, 3)
    // and (3, 0).
    map().Block_TileMap_Item(0, 3, {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {5, -3}, {3, -3}});
    EXPECT_EQ(tileAt(0, 3), 1);
    EXPECT_EQ(tileAt(1, 3), 1);
    EXPECT_EQ(tileAt(3, 0), 1);
    int blocked = 0;
    for (int type : map().tileTypes) blocked += type == 1;
    EXPECT_EQ(blocked, 3);
}

TEST_F(MapTest, AnNpcBlocksWholeTilesOfItsFootprint) {
    plainMap(10, 10);
    // Samples from (x - w / 2 + 13, y - h / 2 + 13) = (109, 121), 24 px apart.
    map().setBlockNPC(120, 120, 48, 24);
    EXPECT_EQ(tileAt(4, 5), 1);
    EXPECT_EQ(tileAt(5, 5), 1);
    EXPECT_EQ(tileAt(6, 5), 0);
    EXPECT_EQ(tileAt(4, 4), 0);
    // 23 / 24 gives no column, whatever the height.
    map().setBlockNPC(24, 24, 23, 60);
    int blocked = 0;
    for (int type : map().tileTypes) blocked += type == 1;
    EXPECT_EQ(blocked, 2) << "a footprint narrower than a tile blocks nothing";
    // Samples start at 0 - 48 + 13 = -35 and go on at -11, 13 and 37, so tile (0, 0) is reached by
    // the third.
    map().setBlockNPC(0, 0, 96, 96);
    EXPECT_EQ(tileAt(0, 0), 1) << "samples outside the map are skipped";
}

TEST_F(MapTest, MapNamesAndVillages) {
    EXPECT_EQ(LoadMap::getNameMap(0), "aa");
    EXPECT_EQ(LoadMap::getNameMap(5), "ff");
    // The names end at id 5; an id past them or below 0 gives an empty name.
    EXPECT_EQ(LoadMap::getNameMap(6), "");
    EXPECT_EQ(LoadMap::getNameMap(-1), "");
    EXPECT_FALSE(map().mapLang());
    ObjectData::villageMapIds = {1, 9};
    map().mapID = 9;
    EXPECT_TRUE(map().mapLang());
}

}  // namespace
