/*
 * Builds the layout of a map's background from a type, a ground value and the current map.
 * setBackGround works out the ground line first, then takes one of three paths: the flat reduced
 * look, the fallback for a type outside the table, or a table row that applyRow copies into the
 * instance. A row's extra function runs at the end of that copy and fills or overrides what the
 * row cannot express. Layer tops and the cloud band are then derived from the copied heights, and
 * clouds come last. Layer heights, widths, divisors and tops are parallel lists matched by index.
 */
#include "maps/MapBackGround.h"

#include <algorithm>
#include <climits>

#include "maps/MapBackGroundTables.h"
#include "maps/MapBackGroundWorld.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

using World = MapBackGroundWorld;

namespace {
// Marks a row that leaves the instance's sky offset as it is; no row uses this value as a real
// offset.
constexpr int32_t kKeep = INT32_MIN;
// A row's sky picture that keeps the instance's; nullptr clears it.
const char* const kKeepSky = "=";

// These two flat colours serve both the reduced look and a type without a table row.
constexpr int32_t kReducedSky = 0x8EC3FF;
constexpr int32_t kReducedLower = 0x42A2F7;
// Serves as both the height and the width of the single plain layer.
constexpr int32_t kPlainLayer = 96;
constexpr int32_t kPlainDivisor = 8;
constexpr int32_t kReducedGroundLimit = 280;
constexpr int32_t kCloudRows = 3;
// Equals the width of the nearest layer in the rows that grow grass, so clumps and picture repeat
// at the same step.
constexpr int32_t kGrassWidth = 125;
constexpr int32_t kRowSpacing = 190;
constexpr int32_t kCreatureColumn = 120;

bool iceTileset() { return World::tileset() == 11 || World::tileset() == 14; }

// The built-in remainder takes the sign of a, so b is added and the remainder taken again. With a
// = -3 and b = 4 the steps give -3, 1, 1; for a positive b the result lies in 0 to b - 1.
int32_t floorMod(int32_t a, int32_t b) { return ((a % b) + b) % b; }

using Extra = void (*)(MapBackGround&);

// The two strips are static, so they are created once and then shared by all instances and later
// maps.
void windmills(MapBackGround&) {
    if (!MapBackGround::bigWindmill) {
        MapBackGround::bigWindmill = std::make_shared<FrameImage>(MapBackGround::picture("chong"), 50, 50);
    }
    if (!MapBackGround::smallWindmill) {
        MapBackGround::smallWindmill = std::make_shared<FrameImage>(MapBackGround::picture("chongnho"), 24, 24);
    }
}

// Replaces the instance's default wave periods with random ones; the turn period is always a
// multiple of ten.
void restlessWave(MapBackGround& bg) {
    bg.waveStepPeriod = CRes::random(5, 10);
    bg.waveTurnPeriod = CRes::random(12, 21) * 10;
}

void hillProps(MapBackGround& bg) { bg.props = bgtables::kHillProps; }

void boatProps(MapBackGround& bg) {
    bg.props = bgtables::kBoatProps;
    // Only this map asks for the strip, and the null check keeps the shared one from being created
    // twice.
    if (World::mapId() == 191 && !MapBackGround::waterStrip) {
        MapBackGround::waterStrip = std::make_shared<FrameImage>(MapBackGround::picture("waves"), 3);
    }
}

void coastProps(MapBackGround& bg) { bg.props = bgtables::kCoastProps; }

// Plants clumps from the right end of the map leftwards, one every 125 pixels. It reads groundY,
// so the ground line must be set before the row is applied.
void grass(MapBackGround& bg) {
    const int32_t width = World::mapPixelWidth();
    const int32_t screen = GameCanvas::canvasWidth;
    const int32_t column = screen >= 480 ? 34 : screen >= 320 ? 24 : 0;
    const int32_t limitX = width - screen;
    // The inclusive bound adds clumps past the left edge. For a map 1000 wide and a screen 480
    // wide, l runs from 0 to 9, and the clump origins go from 1000 + 20 + 34 = 1054 down to -71.
    for (int32_t l = 0; l <= width / kGrassWidth + 1; ++l) {
        const auto& clump = bgtables::kGrassClumps[size_t(CRes::random(4))];
        for (const auto& [dx, dy] : clump) {
            MapBackGround::Tuft tuft;
            tuft.x = width / kGrassWidth * kGrassWidth - kGrassWidth * l + dx + limitX % kGrassWidth + column;
            // The table's dy counts upwards from the ground line, hence the subtraction.
            tuft.y = bg.groundY - dy;
            tuft.baseRow = CRes::random(6) * 2;
            bg.tufts.push_back(tuft);
        }
    }
}

// Only x is given; the boat's other fields start at their zero defaults.
void sailingBoat(MapBackGround& bg) {
    bg.splash = std::make_shared<FrameImage>(144, 37, 55);
    MapBackGround::BgPoint boat;
    boat.x = 140;
    bg.movingBoat = boat;
}

// Lays out evenly spaced marks whose picture alternates and of which one in four is hidden,
// shifted by the map id so that neighbouring maps differ. For map 7 with hiddenAt 1, n runs 7, 8,
// 9, 10: the types are 1, 0, 1, 0 and the third mark is hidden, since 9 mod 4 is 1.
std::vector<MapBackGround::BgPoint> placementRow(int32_t count, int32_t start, int32_t hiddenAt) {
    const int32_t mapId = World::mapId();
    // The minimum of two is applied before the conversion to size_t, so a negative count from a
    // narrow map cannot become a huge size.
    std::vector<MapBackGround::BgPoint> row(size_t(std::max(2, count)));
    for (size_t l = 0; l < row.size(); ++l) {
        const int32_t n = int32_t(l) + mapId;
        row[l].x = kRowSpacing * int32_t(l) + start;
        row[l].type = floorMod(n, 2);
        row[l].flag = floorMod(n, 4) == hiddenAt;
    }
    return row;
}

void nightHarbour(MapBackGround& bg) {
    bg.nightSea = true;
    const int32_t width = World::mapPixelWidth();
    // The count takes in each mark that starts within the map. At width 960 the front row gets 990
    // / 190 + 1 = 6 marks, from -30 to 920, and the back row 870 / 190 + 1 = 5, from 90 to 850.
    // The hidden remainders 1 and 3 differ, so no index is hidden in both rows.
    bg.frontRow = placementRow((width + 30) / kRowSpacing + 1, -30, 1);
    bg.backRow = placementRow((width - 90) / kRowSpacing + 1, 90, 3);
}

void iceProps(MapBackGround& bg) {
    bg.props = bgtables::kIceFarProps;
    bg.nearProps = bgtables::kIceNearProps;
    bg.iceFloor = MapBackGround::picture("b121");
}

// Replaces the old creatures with a new random set, working from the left of the map in blocks of
// 120 pixels.
void creatures(MapBackGround& bg) {
    bg.creatures.clear();
    const int32_t width = World::mapPixelWidth();
    for (int32_t l = 0; l <= width / kCreatureColumn; ++l) {
        for (const int16_t offset : bgtables::kCreatureColumns) {
            // Reaching the cap ends the whole fill, so on a very wide map the blocks furthest
            // right stay empty.
            if (bg.creatures.size() >= MapBackGround::kMaxCreatures) return;
            // Leaves out about one place in five, so the line looks uneven.
            if (CRes::random(5) == 0) continue;
            MapBackGround::Creature creature;
            creature.x = int16_t(CRes::random_Am_0(3) + offset + kCreatureColumn * l);
            creature.yOffset = int16_t(CRes::random(3));
            creature.column = int16_t(CRes::random(6));
            // Creatures in the left half are mirrored, so the two halves face opposite ways.
            creature.transform = creature.x < width / 2 ? 2 : 0;
            bg.creatures.push_back(creature);
        }
    }
}

// A row holds a single extra, so a type that needs both effects gets this combined one.
void wavingCreatures(MapBackGround& bg) {
    restlessWave(bg);
    creatures(bg);
}

void nightTowers(MapBackGround& bg) {
    const int32_t mapId = World::mapId();
    // Overrides the colours applyRow has just copied, for this range of maps only; other maps keep
    // the row's.
    if (mapId >= 167 && mapId <= 176) bg.skyColor = bg.lowerColor = 0x0C131B;
}

// Type 63 draws one picture per map on every layer.
void mapOwnPicture(MapBackGround& bg) {
    // The type's row has no layers or pictures, so both are filled here, before setBackGround
    // places the layers.
    const int32_t mapId = World::mapId();
    const int32_t colour = bgtables::mapColour(mapId);
    bg.skyColor = bg.lowerColor = colour;
    if (mapId == 197) {
        // Heights add up from the ground line, so the two tops lie 95 and 235 pixels above it.
        bg.layerHeights = {95, 140};
        bg.layerWidths = {99, 99};
        bg.layerDivisors = {1, 1};
    } else {
        bg.layerHeights = {60};
        bg.layerWidths = {mapId == 198 ? 124 : 25};
        bg.layerDivisors = {1};
    }
    // The picture number is the map id less two: map 197 uses "b195".
    const auto own = MapBackGround::picture("b" + std::to_string(mapId - 2));
    // Each layer slot shares the one loaded picture, which keeps the rule that layer i uses
    // picture i.
    bg.pictures.assign(bg.layerHeights.size(), own);
}
}  // namespace

// The fixed description of one layout, which applyRow copies into an instance. The header only
// declares it, so fields can change here without touching the header.
struct MapBackGround::Row {
    struct Layer {
        int32_t height, width, divisor;
    };
    // Types that share a layout are listed in one row.
    std::vector<int8_t> types;
    int32_t skyHeight;
    const char* sky;
    int32_t skyOffset;
    int32_t skyColor;
    int32_t lowerColor;
    std::vector<Layer> layers;
    // By index; nullptr leaves the slot empty.
    std::vector<const char*> pictures;
    // Added to the cloud band's y, so a negative value raises the clouds.
    int32_t cloudAdjust = 0;
    bool clearsClouds = false;
    Extra extra = nullptr;
};

namespace {
using Row = MapBackGround::Row;

// One row per layout; a type missing here is outside the table.
const std::vector<Row>& typeTable() {
    // Built on the first call and kept for the rest of the program, so the row pointers handed out
    // by rowOf stay valid.
    static const std::vector<Row> table = {
        {{0}, 100, "sky0", 75, 0x9DD2FF, 0x00A9E0, {{70, 264, 4}, {-14, 264, 6}, {55, 96, 20}},
         {"b00", "b01", "login1"}, 0, false, windmills},
        {{1, 16}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15},
        {{35}, 74, "sky4", 105, 0x467078, 0x00A9E0, {{24, 96, 2}, {72, 96, 4}}, {"b03", "login1"}, -15},
        {{2, 45}, 80, "sky1", 55, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22", "b23"}},
        {{3}, 85, "sky1", 75, 0x7ECCE7, 0x6EB9DB, {{64, 234, 4}, {-23, 32, 8}, {40, 209, 20}},
         {"b10", "b11", "b21"}},
        {{4}, 80, "sky1", 75, 0x7ECCE7, 0x42A2F7, {{72, 219, 4}, {-5, 209, 12}}, {"b20", "b21", "b22"}},
        {{5}, 70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21"}},
        {{6}, 96, "sky0", 35, 0x9DD2FF, 0x8EC3FF, {{96, 96, 20}}, {"login1"}},
        {{7}, 35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n"}, -40},
        {{26}, 35, kKeepSky, 80, 0x284655, 0x284655, {{35, 168, 16}}, {"b40", "b40_n"}, -40},
        {{47}, 35, "sky2", 80, 0x78DCED, 0x79D5FF, {{35, 168, 16}}, {"b40", "b40_n", "b23"}, -40},
        {{8}, 96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", nullptr, nullptr, "b23"}, 0, false,
         restlessWave},
        {{9}, 96, "sky0", 105, 0x9DD2FF, 0x068FAA, {{24, 96, 6}, {24, 24, 12}, {48, 96, 12}},
         {"b03", "sea0", "login1"}},
        {{10}, 74, kKeepSky, kKeep, 0x8EC3FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1"}},
        {{11}, 107, "sky3", 45, 0x89C7FA, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20},
        {{27}, 107, kKeepSky, 45, 0x364A5E, 0x00A9E0, {{107, 240, 4}}, {"b60", "b60_n"}, -20},
        {{12}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "nui1", "nui2"},
         0, false, hillProps},
        {{13}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "boatnear", "boatfar"}, 0, false, boatProps},
        {{14}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui1", "nui2", "boatnear", "boatfar"}, 0, false, coastProps},
        {{24}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui3", "nui4", "boatnear", "boatfar"}, 0, false, coastProps},
        {{25}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}},
         {"b03", "login1", "nui5", "nui6", "boatnear", "boatfar"}, 0, false, coastProps},
        {{15}, 80, "sky6", 80, 0x78DCED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b70", "b21", "b71"}, 0, false,
         grass},
        {{60}, 80, "sky6", 80, 0x78DCED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b70", "b21", "b71"}},
        {{41}, 80, "sky6", 80, 0xA2C9ED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b73", nullptr, "b74"}, 0, true,
         grass},
        {{61}, 80, "sky6", 80, 0xA2C9ED, 0x068FAA, {{57, 125, 1}, {30, 209, 12}}, {"b73", nullptr, "b74"}, 0, true},
        {{17}, 110, "sky0", 80, 0x9DD2FF, 0x8EC3FF, {{62, 48, 1}},
         {"b80", "b81", "b82", "b83", "b84", "b85", "boateff", nullptr}, 0, false, sailingBoat},
        {{18}, 150, "sky4", 70, 0x467078, 0x4B7077, {{63, 247, 1}, {-12, 91, 2}},
         {"b90", "b91", "b92", "b93", "b94", "b95"}, 0, true, nightHarbour},
        {{19}, 95, "sky5", 55, 0x84DDF9, 0x79D5FF, {{52, 168, 8}, {-12, 168, 24}}, {"b100", "b101", "b102", "b103"}},
        {{23}, 95, "sky5", 55, 0x84DDF9, 0x79D5FF, {{52, 168, 8}, {-12, 168, 24}},
         {"b100", "b101", "b102", "b103", "b23"}},
        {{20}, 120, "sky6", 50, 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}}, {"b110", "b111", "b112", "b113", "b114"}, -20,
         false, iceProps},
        {{21}, 120, "sky6", 110, 0xA2C9ED, 0xD5E5F6, {{43, 124, 1}, {40, 124, 8}}, {"b120", "b121"}, -20},
        {{22}, 120, "sky6", 65, 0xA2C9ED, 0xD2DDE8, {{135, 143, 12}},
         {"b110", "b111", "b112", "b113", "b114", "b115"}, -20, false, iceProps},
        {{28}, 70, "sky7", 40, 0x0091E0, 0x0091E0, {{66, 126, 2}}, {"b131", "b23"}, 0, true},
        {{29}, 80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 2}, {20, 190, 8}}, {"b132", "b133"}, -20, true},
        {{30, 32}, 80, "sky8", 70, 0x00B7F4, 0xFFFDAD, {{0, 240, 4}, {20, 190, 12}}, {"b132", "b133", "b135"}, -20,
         true},
        {{31}, 70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133"}, 0, true},
        {{33}, 80, kKeepSky, kKeep, 0xBCB8D1, 0xBCB8D1, {{20, 82, 1}, {10, 45, 1}}, {"b140", "b141"}, -20, true,
         nightTowers},
        {{36}, 80, "sky9", 75, 0x97DFFC, 0x97DFFC, {{70, 168, 4}, {-47, 72, 3}}, {"b151", "b150"}, -5},
        {{37}, 80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{70, 168, 4}},
         {"b160", "b161", "b162", "b163", "b164", "b165", "b151"}, -5},
        {{38}, 80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 2}}, {"b160", "b161", "b162", "b163", "b164", "b165"},
         -5},
        {{39}, 80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 4}},
         {"b160", "b161", "b162", "b163", "b164", "b165", "b170", "b171", "b151", "b172"}, -5},
        {{40}, 96, "sky0", 35, 0x9DD2FF, 0x42A2F7, {{96, 96, 20}}, {"login1", "b23", "b72"}, 0, false,
         wavingCreatures},
        {{42}, 70, "sky7", 75, 0x0091E0, 0xFFFCB0, {{20, 126, 2}, {20, 190, 8}}, {"b131", "b133", "b72"}, 0, true,
         creatures},
        {{43, 62}, 70, nullptr, 75, 0x555E3E, 0x555E3E, {{15, 211, 1}, {15, 211, 3}, {15, 211, 12}},
         {"b180", "b181", "b182", "b183", "b184", "b185", "b186", "b187", "b188"}, 0, true},
        {{44}, 100, "sky9", 130, 0x97DFFC, 0x97DFFC, {{24, 168, 2}, {20, 212, 5}, {40, 250, 8}},
         {"b190", "b191", "b192", "b170", "b171", "b172"}, 0, true},
        {{46}, 80, nullptr, 75, 0xF2FAFA, 0x97DFFC, {{0, 168, 4}}, {"b163", "b164"}},
        {{51}, 74, "sky0", 105, 0x9DD2FF, 0x00A9E0, {{24, 96, 4}, {72, 96, 12}}, {"b03", "login1", "b23"}},
        {{53}, 85, "sky1", 65, 0x7ECCE7, 0x6EB9DB, {{64, 234, 4}, {-30, 32, 8}, {40, 209, 20}},
         {"b10", "b11", "b21", "b23"}},
        {{55}, 70, "sky1", 55, 0x7ECCE7, 0x6EB9DB, {{60, 237, 6}, {10, 209, 20}}, {"b50", "b21", "b23"}},
        {{63}, 80, kKeepSky, kKeep, 0, 0, {}, {}, -20, true, mapOwnPicture},
    };
    return table;
}

// Scans the rows in order and returns the first that lists the type, or nullptr, which sends
// setBackGround to its fallback.
const Row* rowOf(int8_t type) {
    for (const Row& row : typeTable()) {
        if (std::find(row.types.begin(), row.types.end(), type) != row.types.end()) return &row;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<mImage> MapBackGround::picture(const std::string& name) {
    return mImage::createImage("/bg/" + name + ".png");
}

bool MapBackGround::reduced() { return GameCanvas::isLowGraOrWP_PvP() || GameCanvas::backgroundOff; }

// Gives nullptr both for an index out of range and for a slot left empty, so callers need just one
// check.
std::shared_ptr<mImage> MapBackGround::pictureAt(int32_t index) const {
    if (index < 0 || size_t(index) >= pictures.size()) return nullptr;
    return pictures[size_t(index)];
}

void MapBackGround::setBackGround(int8_t type, int16_t value) {
    bolts.clear();
    tufts.clear();
    windy = false;
    movingBoat.reset();
    typeBg = type;
    // Type 35 measures from a fixed 700 instead of the map's height: a value of 100 puts its
    // ground line at 600 on any map.
    groundY = (type == 35 ? 700 : World::mapPixelHeight()) - value;
    verticalShift = 0;
    nightSea = false;
    nightCloudPictures.clear();
    if (reduced()) {
        reducedSetUp(type, value);
        return;
    }
    // Pictures and layer sizes are not loaded again for an unchanged type; the steps after this
    // block still run, because the map's size and the ground value may differ.
    if (type != previousType) {
        const Row* row = rowOf(type);
        if (!row) {
            // The fallback sets its own layer tops and empties the clouds, so the placement steps
            // below must not run after it.
            outsideTable();
            return;
        }
        applyRow(*row);
    }
    // Must come before makeClouds, whose row heights start from this value. For type 1 with the
    // ground line at 600 it is 600 - 15 - 74 = 511.
    cloudBandY = groundY + cloudAdjust - skyHeight;
    placeLayers();
    cloudRows.clear();
    // These three types keep the list just emptied and so show no clouds.
    if (type != 35 && type != 43 && type != 62) makeClouds();
    previousType = type;
}

// The bot's path on every map: flat colours and at most one layer.
void MapBackGround::reducedSetUp(int8_t type, int16_t value) {
    // Limits how far the ground line can rise: a value of 300 counts as 280. The limit is measured
    // from the map's height even for type 35.
    if (value > kReducedGroundLimit) groundY = World::mapPixelHeight() - kReducedGroundLimit;
    skyColor = kReducedSky;
    lowerColor = kReducedLower;
    cloudRows.clear();
    // These tilesets get one flat colour and no layers, whatever the type; all the layer lists are
    // emptied together so that they stay the same length.
    if (iceTileset()) {
        skyColor = lowerColor = 0xF2FAFA;
        layerHeights.clear();
        layerWidths.clear();
        layerDivisors.clear();
        layerTops.clear();
        pictures.clear();
        return;
    }
    int32_t height = kPlainLayer;
    int32_t width = kPlainLayer;
    int32_t divisor = kPlainDivisor;
    const char* name = "login1";
    if (type == 18) {
        name = "login3";
        skyColor = 0x5E7B86;
        lowerColor = 0x2570AF;
        // The reduced path does not run a row's extra, so the night flag of type 18 is set here as
        // well.
        nightSea = true;
    } else if (type == 20 || type == 21 || type == 41) {
        name = "b121";
        skyColor = lowerColor = 0xD5E5F6;
        width = 124;
        divisor = 1;
        height = type == 21 ? 45 : 55;
    }
    layerHeights = {height};
    layerWidths = {width};
    layerDivisors = {divisor};
    // The only layer sits directly on the ground line, so its top is computed here without
    // placeLayers.
    layerTops = {groundY - height};
    pictures = {picture(name)};
}

void MapBackGround::applyRow(const Row& row) {
    skyHeight = row.skyHeight;
    // Compares addresses, not text: a row must name kKeepSky itself, since another "=" literal may
    // have a different address.
    if (row.sky != kKeepSky) skyPicture = row.sky ? picture(row.sky) : nullptr;
    if (row.skyOffset != kKeep) skyOffset = row.skyOffset;
    skyColor = row.skyColor;
    lowerColor = row.lowerColor;
    layerHeights.clear();
    layerWidths.clear();
    layerDivisors.clear();
    for (const Row::Layer& layer : row.layers) {
        layerHeights.push_back(layer.height);
        layerWidths.push_back(layer.width);
        layerDivisors.push_back(layer.divisor);
    }
    pictures.clear();
    for (const char* name : row.pictures) {
        // A null name still adds an empty slot, so later indexes hold: in type 8's row "b23" stays
        // at index 3.
        std::shared_ptr<mImage> loaded = name ? picture(name) : nullptr;
        // Props are drawn as whole regions of their stored size.
        if (loaded) loaded->setWH();
        pictures.push_back(std::move(loaded));
    }
    cloudAdjust = row.cloudAdjust;
    // The emptied set is loaded again by the next paint that needs it.
    if (row.clearsClouds) cloudPictures.clear();
    // Runs last because extras may replace the colours, layers and pictures set above.
    if (row.extra) row.extra(*this);
}

void MapBackGround::outsideTable() {
    skyColor = kReducedSky;
    lowerColor = kReducedLower;
    layerHeights = {kPlainLayer};
    layerWidths = {kPlainLayer};
    layerDivisors = {kPlainDivisor};
    layerTops = {groundY - kPlainLayer};
    pictures = {picture("login1")};
    cloudRows.clear();
}

// Stacks the layers upwards from the ground line, each top measured from the one before. A
// negative height lowers the next top: type 0's 70, -14 and 55 give tops 70, 56 and 111 above the
// ground.
void MapBackGround::placeLayers() {
    layerTops.clear();
    int32_t top = groundY;
    for (const int32_t height : layerHeights) {
        top -= height;
        layerTops.push_back(top);
    }
}

// Without the random part, rows 0, 1 and 2 lie at -60, -25 and 0 from the cloud band, so row 0 is
// the highest.
int32_t MapBackGround::cloudRowY(int32_t row) const {
    return cloudBandY + CRes::random_Am_0(10) + 30 * row + (row == 1 ? 5 : 0) - 60;
}

void MapBackGround::makeClouds() {
    const int32_t width = World::mapPixelWidth();
    for (int32_t r = 0; r < kCloudRows; ++r) {
        // One cloud for each full 250 pixels of map width plus one, so even a narrow map has one
        // per row.
        std::vector<BgPoint> row(size_t(width / 250 + 1));
        for (BgPoint& cloud : row) {
            // Positions are kept in hundredths of a pixel, which lets slow clouds move by less
            // than a pixel at a time.
            cloud.x = CRes::random(width) * 100;
            cloud.y = cloudRowY(r);
            // Integer division gives -60, -12 and -6 for the three rows, so higher rows drift left
            // faster.
            cloud.vx = -60 / (4 * r + 1);
            cloud.type = r;
        }
        cloudRows.push_back(std::move(row));
    }
}
