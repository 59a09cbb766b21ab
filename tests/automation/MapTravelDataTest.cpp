// Reading the travel files: the chains of linked maps and the three lists.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "automation/MapTravelData.h"
#include "support/TempDir.h"

namespace {
using Neighbours = std::unordered_map<int32_t, std::vector<int32_t>>;
const char* const kWaypoints = "TextData/AutoLinkMapsWaypoint.txt";

// Needs a living TempDir in the caller. The load also reads the three map lists, which come out
// empty unless the caller wrote their files. The data is one shared instance, so a reference from
// an earlier call sees the new load.
MapTravelData& loadWith(const std::string& waypoints) {
    TempDir::write(kWaypoints, waypoints);
    MapTravelData& data = MapTravelData::Instance();
    data.LoadLinkMapBase();
    return data;
}

struct ChainCase {
    const char* name;
    std::string file;
    Neighbours links;
    std::vector<std::string> lines;
};

// Failure messages then show the case name instead of the raw bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class Chains : public GameTestWithParam<ChainCase> {};

TEST_P(Chains, LinkConsecutiveMapsBothWays) {
    TempDir dir;
    const ChainCase& c = GetParam();
    MapTravelData& data = loadWith(c.file);
    ASSERT_TRUE(data.links);
    // The order of the maps does not matter here, but the order and repeats inside each neighbour
    // list do. A map without neighbours must have no entry at all, as in AMapAlone.
    EXPECT_EQ(data.links->neighbours, c.links);
    EXPECT_EQ(MapTravelData::waypointLines, c.lines);
}

// A bad line ends the linking for the rest of the file: after "3  4", whose double blank holds an
// empty token, "5 6" links nothing, though all lines are still kept as text. The byte order mark
// is a separate literal because the "1" after it would be read as part of the last hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, Chains,
    testing::Values(
        ChainCase{"OneChain", "1 2 3\n", {{1, {2}}, {2, {1, 3}}, {3, {2}}}, {"1 2 3"}},
        ChainCase{"CommentsAndBlankLinesLinkNothing",
                  "# 4 5\n\n1 2\n   \n",
                  {{1, {2}}, {2, {1}}},
                  {"# 4 5", "", "1 2", "   "}},
        ChainCase{"TheSamePairTwice", "1 2\n2 1\n", {{1, {2, 2}}, {2, {1, 1}}}, {"1 2", "2 1"}},
        ChainCase{"TwoBlanksInARowStopTheLinking",
                  "1 2\n3  4\n5 6\n",
                  {{1, {2}}, {2, {1}}},
                  {"1 2", "3  4", "5 6"}},
        ChainCase{"ATokenThatIsNoNumberStopsTheLinking", "1 2\n3 x\n5 6", {{1, {2}}, {2, {1}}}, {"1 2", "3 x", "5 6"}},
        ChainCase{"LinesAreTrimmed", "  1 2 \t\n", {{1, {2}}, {2, {1}}}, {"  1 2 \t"}},
        ChainCase{"ByteOrderMarkAndEveryLineEnd",
                  "\xEF\xBB\xBF" "1 2\r\n3 4\r5 6\n",
                  {{1, {2}}, {2, {1}}, {3, {4}}, {4, {3}}, {5, {6}}, {6, {5}}},
                  {"1 2", "3 4", "5 6"}},
        ChainCase{"AMapAlone", "7\n", {}, {"7"}},
        ChainCase{"AMapLinkedToItself", "5 5\n", {{5, {5, 5}}}, {"5 5"}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

class MapLists : public GameTest {};

TEST_F(MapLists, ReadUpToTheFirstTokenThatIsNoNumber) {
    // No value means the file is missing, an empty string that it exists without content. The last
    // row is one byte over kMaxFileBytes; were it read, the list would hold 1.
    struct Row {
        std::optional<std::string> file;
        std::vector<int32_t> maps;
    } rows[] = {
        {"1 2 3\n", {1, 2, 3}},
        {"-5 +7", {-5, 7}},
        {"1 x 3", {1}},
        {"1  2", {1}},
        {"1 2\n3 4", {1}},  // "2\n3" is one token
        {"", {}},
        {std::nullopt, {}},
        {std::string(MapTravelData::kMaxFileBytes, ' '), {}},
        {"1" + std::string(MapTravelData::kMaxFileBytes, ' '), {}},  // too big: not read
    };
    for (const Row& row : rows) {
        // A fresh folder for each row, so the row without files does not find those of the row
        // before.
        TempDir dir;
        for (const char* name : {"ListMapLang.txt", "ListMapTruocLang.txt", "ListMapHaveZoneTrain.txt"}) {
            if (row.file) TempDir::write(std::string("TextData/") + name, *row.file);
        }
        loadWith("");
        EXPECT_EQ(MapTravelData::villageMaps, row.maps);
        EXPECT_EQ(MapTravelData::beforeVillageMaps, row.maps);
        EXPECT_EQ(MapTravelData::zoneTrainMaps, row.maps);
    }
}

TEST_F(MapLists, EachLoadReplacesTheLast) {
    TempDir dir;
    TempDir::write("TextData/ListMapLang.txt", "1 2");
    TempDir::write("TextData/ListMapTruocLang.txt", "3");
    TempDir::write("TextData/ListMapHaveZoneTrain.txt", "4");
    MapTravelData& data = loadWith("1 2\n");
    // Set by hand so that the check at the end shows the load clearing it.
    data.loadRequested = true;
    // The list must become empty when its file is gone, not keep the 3 from the first load.
    std::filesystem::remove("TextData/ListMapTruocLang.txt");
    TempDir::write("TextData/ListMapLang.txt", "9");
    loadWith("8 9\n");
    EXPECT_EQ(MapTravelData::villageMaps, std::vector<int32_t>{9});
    EXPECT_TRUE(MapTravelData::beforeVillageMaps.empty());
    EXPECT_EQ(MapTravelData::zoneTrainMaps, std::vector<int32_t>{4});
    EXPECT_EQ(data.links->neighbours, (Neighbours{{8, {9}}, {9, {8}}}));
    EXPECT_EQ(MapTravelData::waypointLines, std::vector<std::string>{"8 9"});
    EXPECT_FALSE(data.loadRequested);
}

TEST_F(MapLists, WithoutFilesTheTableIsEmptyButThere) {
    TempDir dir;
    MapTravelData& data = MapTravelData::Instance();
    data.LoadLinkMapBase();
    // An empty table still differs from no table: the optional holds a value, which tells that a
    // load took place.
    ASSERT_TRUE(data.links);
    EXPECT_TRUE(data.links->neighbours.empty());
    EXPECT_TRUE(MapTravelData::waypointLines.empty());
}

}  // namespace
