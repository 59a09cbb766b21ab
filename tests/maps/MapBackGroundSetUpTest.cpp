// Building a background's layout by type: ground line, layer tops, colours,
// pictures, clouds and the extras; the reduced set-up of low graphics.
#include <algorithm>
#include <cstdlib>

#include "BackGroundFixture.h"
#include "messages/FrameImage.h"

namespace {
// Every picture the chosen types name gets a width of its own, so a loaded
// picture tells which file it came from; a missing file is 1 wide.
const std::vector<std::string> kNames = {
    "sky0", "sky4", "b00", "b01", "login1", "login3", "b03", "b80", "b81", "b82", "b83", "b84", "b85", "boateff",
    "b90", "b91", "b92", "b93", "b94", "b95", "b110", "b111", "b112", "b113", "b114", "b121", "b160", "b161",
    "b162", "b163", "b164", "b165", "b151", "b23", "b72", "b180", "b188", "b195", "sky6"};

// The width is the name's index plus 2, so sky0 is 2 wide, sky4 is 3 and b00 is 4; starting at 2
// keeps listed pictures apart from the 1-wide placeholder. An unlisted name gets the size of the
// list plus 2, which nameOf turns into "-".
int widthFor(const std::string& name) {
    return int(std::find(kNames.begin(), kNames.end(), name) - kNames.begin()) + 2;
}

// A set-up and what it must build.
struct Built {
    int8_t type;
    int16_t value;
    // The map's height less the value, so value 10 gives 480 - 10 = 470; type 35 counts from 700
    // instead in the full set-up.
    int ground;
    std::vector<int> tops;
    int32_t sky, lower;
    std::vector<std::string> pictures;
};

// Registers the pictures of distinct widths before each test, since GoogleTest makes a new fixture
// object per test, and compares set-ups with their expected layouts.
class SetUpTest : public BackGroundTest {
protected:
    SetUpTest() {
        for (const std::string& name : kNames) picture(name, widthFor(name), 2, 0xFF102030u);
    }
    // The file a picture came from, by width; "-" for an empty slot or a
    // missing file.
    static std::string nameOf(const std::shared_ptr<mImage>& p) {
        const int width = widthOf(p);
        return width >= 2 && width - 2 < int(kNames.size()) ? kNames[size_t(width - 2)] : "-";
    }
    static std::vector<std::string> names(const MapBackGround& bg) {
        std::vector<std::string> out;
        for (const auto& p : bg.pictures) out.push_back(nameOf(p));
        return out;
    }
    // A fresh background set up as asked, checked against what it must build.
    static MapBackGround built(const Built& want) {
        // Map size, tileset and graphics flags are globals that must be set before this call. The
        // checks use EXPECT, so one wrong field does not hide the others.
        MapBackGround bg;
        bg.setBackGround(want.type, want.value);
        EXPECT_EQ(bg.groundY, want.ground);
        EXPECT_EQ(bg.layerTops, want.tops);
        EXPECT_EQ(bg.skyColor, want.sky);
        EXPECT_EQ(bg.lowerColor, want.lower);
        EXPECT_EQ(names(bg), want.pictures);
        return bg;
    }
};

struct Layout {
    Built set;
    const char* skyPicture;  // "" none
    size_t cloudsPerRow;     // 0: no cloud rows
};

// A 50 × 20 tile map: 1200 × 480 pixels.
const Layout kLayouts[] = {
    {{0, 0, 480, {410, 424, 369}, 0x9DD2FF, 0x00A9E0, {"b00", "b01", "login1"}}, "sky0", 5},
    {{1, 10, 470, {446, 374}, 0x9DD2FF, 0x00A9E0, {"b03", "login1"}}, "sky0", 5},
    {{17, 0, 480, {418}, 0x9DD2FF, 0x8EC3FF, {"b80", "b81", "b82", "b83", "b84", "b85", "boateff", "-"}}, "sky0", 5},
    {{18, 0, 480, {417, 429}, 0x467078, 0x4B7077, {"b90", "b91", "b92", "b93", "b94", "b95"}}, "sky4", 5},
    {{20, 5, 475, {340}, 0xA2C9ED, 0xD2DDE8, {"b110", "b111", "b112", "b113", "b114"}}, "sky6", 5},
    // The ground of type 35 hangs from 700 whatever the map's height.
    {{35, 100, 600, {576, 504}, 0x467078, 0x00A9E0, {"b03", "login1"}}, "sky4", 0},
    {{37, 0, 480, {410}, 0xF2FAFA, 0x97DFFC, {"b160", "b161", "b162", "b163", "b164", "b165", "b151"}}, "", 5},
    {{40, 0, 480, {384}, 0x9DD2FF, 0x42A2F7, {"login1", "b23", "b72"}}, "sky0", 5},
    {{43, 0, 480, {465, 450, 435}, 0x555E3E, 0x555E3E, {"b180", "-", "-", "-", "-", "-", "-", "-", "b188"}}, "", 0},
    {{62, 0, 480, {465, 450, 435}, 0x555E3E, 0x555E3E, {"b180", "-", "-", "-", "-", "-", "-", "-", "b188"}}, "", 0},
    // Outside the table: one plain layer and no clouds.
    {{34, 0, 480, {384}, 0x8EC3FF, 0x42A2F7, {"login1"}}, "", 0},
    {{-1, 0, 480, {384}, 0x8EC3FF, 0x42A2F7, {"login1"}}, "", 0},
};
}  // namespace

TEST_F(SetUpTest, BuildsTheLayoutOfEachType) {
    for (const Layout& want : kLayouts) {
        SCOPED_TRACE(int(want.set.type));
        const MapBackGround bg = built(want.set);
        // A null sky picture is matched with the empty name, while a picture whose file is missing
        // would give "-", so the two cases stay apart.
        EXPECT_EQ(bg.skyPicture ? nameOf(bg.skyPicture) : "", want.skyPicture);
        EXPECT_EQ(bg.verticalShift, 0);
        if (want.cloudsPerRow == 0) {
            EXPECT_TRUE(bg.cloudRows.empty());
            continue;
        }
        // Stops on a wrong count, because the loop below indexes three rows. Five clouds fit one
        // plus one per whole 250 pixels of width: 1200 / 250 = 4, plus 1.
        ASSERT_EQ(bg.cloudRows.size(), 3u);
        for (size_t r = 0; r < 3; ++r) EXPECT_EQ(bg.cloudRows[r].size(), want.cloudsPerRow);
    }
}

TEST_F(SetUpTest, CloudsDriftInThreeRowsAcrossTheMapInHundredths) {
    MapBackGround bg;
    bg.setBackGround(1, 0);  // sky height 74, adjustment -15
    // This is 391, which puts the lines of the three rows at y 331, 366 and 391.
    EXPECT_EQ(bg.cloudBandY, 480 - 15 - 74);
    // Hundredths of a pixel per updateCloud call, leftward: 0.6 pixel in row 0 down to 0.06 in row
    // 2.
    const int speeds[] = {-60, -12, -6};
    for (size_t r = 0; r < 3; ++r) {
        for (const auto& cloud : bg.cloudRows[r]) {
            EXPECT_GE(cloud.x, 0);
            EXPECT_LT(cloud.x, 1200 * 100);
            // Only x is in hundredths, y is in whole pixels; a cloud starts on a whole pixel,
            // hence the remainder of 0.
            EXPECT_EQ(cloud.x % 100, 0);
            const int rowY = bg.cloudBandY + 30 * int(r) + (r == 1 ? 5 : 0) - 60;
            EXPECT_NE(cloud.y, rowY);
            EXPECT_LE(std::abs(cloud.y - rowY), 9);
            EXPECT_EQ(cloud.vx, speeds[r]);
            EXPECT_EQ(cloud.type, int(r));
        }
    }
}

TEST_F(SetUpTest, AMapWiderThan250PixelsGetsASecondCloudPerRow) {
    for (const auto& [tiles, clouds] : {std::pair{10, 1u}, std::pair{11, 2u}}) {  // 240 and 264 pixels
        map(1, tiles, 20);
        MapBackGround bg;
        bg.setBackGround(6, 0);
        for (const auto& row : bg.cloudRows) EXPECT_EQ(row.size(), clouds) << tiles;
    }
}

// Low graphics and a switched-off background both lead to the reduced set-up. Its ground is the
// map's height less the value, with the value capped at 280: 300 gives 480 - 280 = 200, while 250
// is under the cap and gives 230. The login1 layer's top lies 96 above the ground, so at 104 and
// 134. The sky maps have no layer, so their width and divisor of 0 are not compared.
TEST_F(SetUpTest, ReducedSetUpIsOnePlainLayerWithoutClouds) {
    struct Case {
        const char* what;
        bool lowGraphics, backgroundOff;
        int tileset;
        Built set;
        int width, divisor;
        bool nightSea;
    } cases[] = {
        {"low graphics", true, false, 0, {0, 0, 480, {384}, 0x8EC3FF, 0x42A2F7, {"login1"}}, 96, 8, false},
        {"background off", false, true, 0, {12, 0, 480, {384}, 0x8EC3FF, 0x42A2F7, {"login1"}}, 96, 8, false},
        // A value above 280 hangs the ground 280 above the map's bottom.
        {"deep value", true, false, 0, {0, 300, 200, {104}, 0x8EC3FF, 0x42A2F7, {"login1"}}, 96, 8, false},
        {"deep value on 35", true, false, 0, {35, 281, 200, {104}, 0x8EC3FF, 0x42A2F7, {"login1"}}, 96, 8, false},
        {"shallow value", true, false, 0, {0, 250, 230, {134}, 0x8EC3FF, 0x42A2F7, {"login1"}}, 96, 8, false},
        {"night harbour", true, false, 0, {18, 0, 480, {384}, 0x5E7B86, 0x2570AF, {"login3"}}, 96, 8, true},
        {"ice shore", true, false, 0, {21, 0, 480, {435}, 0xD5E5F6, 0xD5E5F6, {"b121"}}, 124, 1, false},
        {"ice field", true, false, 0, {20, 0, 480, {425}, 0xD5E5F6, 0xD5E5F6, {"b121"}}, 124, 1, false},
        {"grass on ice", true, false, 0, {41, 0, 480, {425}, 0xD5E5F6, 0xD5E5F6, {"b121"}}, 124, 1, false},
        {"sky map", true, false, 11, {0, 0, 480, {}, 0xF2FAFA, 0xF2FAFA, {}}, 0, 0, false},
        {"sky map 14", true, false, 14, {18, 0, 480, {}, 0xF2FAFA, 0xF2FAFA, {}}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCanvas::lowGraphics = c.lowGraphics;
        GameCanvas::backgroundOff = c.backgroundOff;
        LoadMap::tileset = c.tileset;
        const MapBackGround bg = built(c.set);
        if (!c.set.tops.empty()) {
            // The fixture's login1 is only 6 wide, yet the layer must be 96: the tiling width
            // comes from the layout, not from the loaded picture.
            EXPECT_EQ(bg.layerWidths, std::vector<int>{c.width});
            EXPECT_EQ(bg.layerDivisors, std::vector<int>{c.divisor});
        }
        EXPECT_EQ(bg.nightSea, c.nightSea);
        EXPECT_TRUE(bg.cloudRows.empty());
        // The reduced set-up records no type, so asking for the same type in full later builds its
        // layout instead of keeping the single plain layer.
        EXPECT_EQ(bg.previousType, MapBackGround::kNoType);
    }
}

TEST_F(SetUpTest, TheFullSetUpUsesADeepValueUnchanged) {
    MapBackGround bg;
    bg.setBackGround(6, 300);
    // 480 - 300 = 180, without the cap of 280 that the reduced set-up applies; the layer's top is
    // 96 higher, at 84.
    EXPECT_EQ(bg.groundY, 180);
    EXPECT_EQ(bg.layerTops, std::vector<int>{84});
}

TEST_F(SetUpTest, TheSameTypeAgainKeepsTheLayoutOnANewGround) {
    MapBackGround bg;
    bg.setBackGround(12, 0);
    const auto pictures = bg.pictures;
    const auto skyPicture = bg.skyPicture;
    bg.skyColor = 0x123456;  // as the weather leaves it
    // The ground moves to 480 - 40 = 440 and the tops move with it, staying 24 and 96 above: 416
    // and 344.
    bg.setBackGround(12, 40);
    // Shared pointers compare by address, so these must be the very same picture objects. The odd
    // sky colour works alike: a rebuild would put the type's own colour back.
    EXPECT_EQ(bg.pictures, pictures);
    EXPECT_EQ(bg.skyPicture, skyPicture);
    EXPECT_EQ(bg.skyColor, 0x123456);
    EXPECT_EQ(bg.layerTops, (std::vector<int>{416, 344}));
    EXPECT_EQ(bg.cloudRows.size(), 3u);

    bg.setBackGround(6, 0);
    EXPECT_EQ(bg.skyColor, 0x9DD2FF);
    EXPECT_EQ(names(bg), std::vector<std::string>{"login1"});
}

TEST_F(SetUpTest, TypeMinusOneOnAFreshInstanceIsOutsideTheTable) {
    // Its previous type reads as none, which no type equals: the plain
    // layer is built rather than an empty layout kept.
    MapBackGround bg;
    bg.setBackGround(-1, 0);
    EXPECT_EQ(bg.layerTops, std::vector<int>{384});
    EXPECT_EQ(bg.previousType, MapBackGround::kNoType);
    bg.setBackGround(0, 0);
    EXPECT_EQ(bg.previousType, 0);
}

TEST_F(SetUpTest, TypeOutsideTheTableKeepsTheSkyPictureOfTheInstance) {
    MapBackGround bg;
    bg.setBackGround(1, 0);
    const auto sky = bg.skyPicture;
    bg.setBackGround(50, 0);
    EXPECT_EQ(bg.skyPicture, sky);
    EXPECT_TRUE(bg.cloudRows.empty());
    // Type 50 is not recorded, so this still holds the last type taken from the table.
    EXPECT_EQ(bg.previousType, 1);
}

TEST_F(SetUpTest, NightHarbourPlacesItsRowsByMap) {
    map(5, 50, 20);
    MapBackGround bg;
    bg.setBackGround(18, 0);
    EXPECT_TRUE(bg.nightSea);
    ASSERT_EQ(bg.frontRow.size(), 7u);  // (1200 + 30) / 190 + 1
    ASSERT_EQ(bg.backRow.size(), 6u);   // (1200 - 90) / 190 + 1
    for (size_t l = 0; l < bg.frontRow.size(); ++l) {
        EXPECT_EQ(bg.frontRow[l].x, 190 * int(l) - 30);
        // The types alternate along the row, beginning with 1: (0 + 5) % 2 = 1, then (1 + 5) % 2 =
        // 0.
        EXPECT_EQ(bg.frontRow[l].type, int(l + 5) % 2);
        EXPECT_EQ(bg.frontRow[l].flag, l == 0 || l == 4) << l;
    }
    for (size_t m = 0; m < bg.backRow.size(); ++m) {
        EXPECT_EQ(bg.backRow[m].x, 190 * int(m) + 90);
        EXPECT_EQ(bg.backRow[m].flag, m == 2) << m;
    }
    // A narrow map still has two of each.
    map(5, 2, 20);
    // At 48 pixels the formulas above would give (48 + 30) / 190 + 1 = 1 and (48 - 90) / 190 + 1 =
    // 1, so the minimum of two decides.
    MapBackGround narrow;
    narrow.setBackGround(18, 0);
    EXPECT_EQ(narrow.frontRow.size(), 2u);
    EXPECT_EQ(narrow.backRow.size(), 2u);
}

TEST_F(SetUpTest, CreaturesStopAt99OnTheWidestMap) {
    map(1, 127, 20);  // 3048 pixels: 26 columns of 8 places
    MapBackGround bg;
    bg.setBackGround(40, 0);
    ASSERT_EQ(bg.creatures.size(), MapBackGround::kMaxCreatures);
    for (const auto& c : bg.creatures) {
        // Creatures left of the map's middle, x 1524, get transform 2 and the others 0, so both
        // halves face inward.
        EXPECT_EQ(c.transform, c.x < 3048 / 2 ? 2 : 0);
        EXPECT_GE(c.yOffset, 0);
        EXPECT_LE(c.yOffset, 2);
        EXPECT_GE(c.column, 0);
        EXPECT_LE(c.column, 5);
        EXPECT_EQ(c.state, 0);
    }
    EXPECT_GE(bg.waveStepPeriod, 5);
    EXPECT_LT(bg.waveStepPeriod, 10);
}

TEST_F(SetUpTest, ExtrasOfTheirTypes) {
    MapBackGround boat;
    boat.setBackGround(17, 0);
    ASSERT_TRUE(boat.movingBoat);
    EXPECT_EQ(boat.movingBoat->x, 140);
    ASSERT_TRUE(boat.splash);
    EXPECT_EQ(boat.splash->imageId, 144);

    MapBackGround ice;
    ice.setBackGround(22, 0);
    EXPECT_EQ(widthOf(ice.iceFloor), widthFor("b121"));
    EXPECT_EQ(ice.props.size(), 5u);
    // Guards index 12 below, whose place works out as x 140 + 130 = 270 and y 27 + 6 = 33.
    ASSERT_EQ(ice.nearProps.size(), 13u);
    EXPECT_EQ(ice.nearProps[12].x, 140 + 65 * 2);
    EXPECT_EQ(ice.nearProps[12].y, 27 + 3 * 2);

    // Props are drawn as whole regions: their size is stored.
    MapBackGround slope;
    slope.setBackGround(37, 0);
    EXPECT_EQ(slope.pictures[0]->width, widthFor("b160"));
    EXPECT_EQ(slope.pictures[0]->height, 2);

    MapBackGround mills;
    mills.setBackGround(0, 0);
    // The windmills are static members, so they outlive this background and are shared with later
    // ones. A test that wants its own windmill pictures has to reset them before set-up.
    EXPECT_TRUE(MapBackGround::bigWindmill);
    EXPECT_TRUE(MapBackGround::smallWindmill);
}

TEST_F(SetUpTest, GrassTuftsFollowTheClumpsFromTheMapsRightEdge) {
    MapBackGround bg;
    bg.setBackGround(15, 0);
    // 11 clumps of 4 to 6 tufts, laid from x = 1125 leftward 125 apart; the
    // camera limit 1000 adds 0, a 200-pixel screen no column offset.
    EXPECT_GE(bg.tufts.size(), 11u * 4);
    EXPECT_LE(bg.tufts.size(), 11u * 6);
    for (const auto& tuft : bg.tufts) {
        // The leftmost clump lies at 1125 - 1250 = -125, partly off the map, and its tufts start
        // 23 further right, at -102.
        EXPECT_GE(tuft.x, 1125 - 125 * 10 + 23);
        EXPECT_LE(tuft.x, 1125 + 80);
        EXPECT_GE(tuft.y, 480 - 17);
        EXPECT_LE(tuft.y, 480 + 3);
        EXPECT_EQ(tuft.baseRow % 2, 0);
        EXPECT_LE(tuft.baseRow, 10);
    }
    MapBackGround fields;
    fields.setBackGround(60, 0);
    EXPECT_TRUE(fields.tufts.empty());
}

TEST_F(SetUpTest, MapOwnPictureOfType63) {
    // Type 63 takes its pictures, tops and colours from the map id, so the map must be chosen
    // before setBackGround. Map 197 uses one picture for two layers, 140 apart in height.
    map(197, 50, 20);
    MapBackGround bg;
    bg.setBackGround(63, 0);
    EXPECT_EQ(bg.skyColor, 0xE7EFBD);
    EXPECT_EQ(bg.lowerColor, 0xE7EFBD);
    EXPECT_EQ(bg.layerTops, (std::vector<int>{385, 245}));
    EXPECT_EQ(names(bg), (std::vector<std::string>{"b195", "b195"}));
    EXPECT_TRUE(bg.cloudRows.size() == 3);

    map(198, 50, 20);
    MapBackGround other;
    other.setBackGround(63, 0);
    // The 124 comes from the layout: kNames lists no b196, the picture this map uses.
    EXPECT_EQ(other.layerWidths, std::vector<int>{124});
    EXPECT_EQ(other.skyColor, 0x414365);
}
