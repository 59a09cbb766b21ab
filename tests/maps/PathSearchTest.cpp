// The path search: its documented cases, and the same results as the plain
// whole-grid scan of PathReference.h on seeded random maps up to 127 x 127.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "MapFixture.h"
#include "PathReference.h"
#include "platform/CRes.h"
#include "world/Boat.h"

using maptest::MapTest;
using maptest::tileBlock;
using Path = LoadMap::Path;

namespace {

// Runs LoadMap's path search on small drawn maps with known answers, then on seeded random maps
// where the slow reference search must give an identical result. A search has three outcomes that
// tests must keep apart: no value when there is nothing to walk, a path from the walker to the
// destination, or a failure, which is a list of zeros longer than the limit. Entries pack column x
// 256 + row. The search reads the loaded tiles, the map type and the ships in the world, so those
// are set up first.
class PathSearch : public MapTest {
protected:
    // '#' blocked, anything else free.
    void drawMap(const std::vector<std::string>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            for (char c : row) ids.push_back(c == '#' ? 0 : 1);
        // The width is taken from the first row, so all rows of a drawing must be equally long.
        ASSERT_TRUE(map().loadmap(tileBlock(int(rows[0].size()), int(rows.size()), 0, ids)));
    }
    // The destination comes first and the walker's tile second. Without a walker object the search
    // is for someone on foot.
    std::optional<Path> search(int dc, int dr, int wc, int wr, int limit, const MainObject* walker = nullptr,
                               bool ignoreShips = false) {
        return map().updateFindRoad(dc, dr, wc, wr, limit, walker, ignoreShips);
    }
    static bool isFailure(const std::optional<Path>& path, size_t length) {
        // Zeros alone prove little, since 0 is also the packed tile (0, 0). The length is what
        // marks a failure.
        return path && path->size() == length && std::all_of(path->begin(), path->end(), [](int16_t v) { return v == 0; });
    }
    // Consecutive entries side by side, from the walker to the destination,
    // over free tiles.
    void expectWalk(const Path& path, int dc, int dr, int wc, int wr) {
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), wc * 256 + wr);
        EXPECT_EQ(path.back(), dc * 256 + dr);
        for (size_t i = 1; i < path.size(); ++i) {
            const int a = path[i - 1], b = path[i];
            // Column and row differences must add up to 1, which rules out diagonal steps, jumps
            // and repeated tiles.
            EXPECT_EQ(std::abs(a / 256 - b / 256) + std::abs(a % 256 - b % 256), 1) << "step " << i;
            EXPECT_NE(tileAt(b / 256, b % 256), 1) << "step " << i;
        }
    }
};

TEST_F(PathSearch, NoResultForTouchingTilesOrADestinationOutside) {
    plainMap(10, 10);
    EXPECT_FALSE(search(4, 4, 4, 4, 20));
    EXPECT_FALSE(search(4, 4, 5, 4, 20));
    EXPECT_FALSE(search(-1, 4, 5, 4, 20));
    EXPECT_FALSE(search(10, 4, 5, 4, 20));
    // Touching tiles are 24 px apart and need no path. A diagonal is about 33 px, so it gets one:
    // two steps, three entries.
    const auto diagonal = search(4, 4, 5, 5, 20);
    ASSERT_TRUE(diagonal);
    EXPECT_EQ(diagonal->size(), 3u);
    expectWalk(*diagonal, 4, 4, 5, 5);
}

TEST_F(PathSearch, FindsAWalkAroundAWall) {
    drawMap({
        "..........",
        "..........",
        "..#######.",
        "..........",
        "..........",
    });
    // The wall leaves only columns 0, 1 and 9 open, so the walk must leave column 5 and come back.
    // Its exact length is left open.
    const auto path = search(5, 0, 5, 4, 100);
    ASSERT_TRUE(path && path->size() <= 100u);
    expectWalk(*path, 5, 0, 5, 4);
    for (int16_t entry : *path) EXPECT_EQ(entry / 256 * 256 + entry % 256, entry) << "packs column x 256 + row";
}

TEST_F(PathSearch, FailuresAreLongerThanTheLimit) {
    drawMap({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    EXPECT_TRUE(isFailure(search(2, 2, 0, 0, 20), 21u)) << "an enclosed destination";
    EXPECT_TRUE(isFailure(search(0, 0, 2, 2, 20), 21u)) << "a walker on a blocked tile is never reached";
    plainMap(40, 3);
    // The walker is 39 steps away with a limit of 20. The length only has to exceed the limit,
    // since callers need no more to see the failure.
    const auto tooFar = search(0, 1, 39, 1, 20);
    ASSERT_TRUE(tooFar);
    EXPECT_GT(tooFar->size(), 20u);
    EXPECT_TRUE(isFailure(tooFar, tooFar->size()));
}

TEST_F(PathSearch, ARiderCrossesEveryTile) {
    drawMap({
        "#####",
        "#####",
        "#####",
    });
    MainObject rider;
    rider.onSea = 1;
    const auto path = search(0, 0, 4, 2, 20, &rider);
    ASSERT_TRUE(path);
    // Four columns and two rows make six steps, so seven entries is the shortest possible walk.
    EXPECT_EQ(path->size(), 7u);
    EXPECT_TRUE(isFailure(search(0, 0, 4, 2, 20), 21u)) << "on foot the same tiles are walls";
}

TEST_F(PathSearch, AnotherShipBlocksTheFirstSearchOnASeaMap) {
    drawMap({
        "##########",
        "..........",
        "##########",
    });
    LoadMap::mapType = LoadMap::kSeaMap;
    auto other = std::make_shared<MainObject>();
    other->id = 5;
    // With 24 px tiles, x = 120 and y = 36 fall in column 5, row 1, in the middle of the only open
    // row.
    other->boat = std::make_shared<Boat>(5, 120, 36, 0, MainObject::kRight);
    GameScreen::vecObject.addElement(other);
    EXPECT_TRUE(isFailure(search(0, 1, 9, 1, 20), 21u));
    // The last argument leaves ships out of the grid, and the same corridor then gives nine steps,
    // ten entries.
    const auto through = search(0, 1, 9, 1, 20, nullptr, true);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->size(), 10u);
}

TEST_F(PathSearch, SameResultsAsTheWholeGridScan) {
    // A fixed seed repeats the same maps on every run, so a failing round can be reproduced.
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        // Sides run from 2 to 127. The largest packed entry is 126 x 256 + 126 = 32382, which
        // still fits an int16_t.
        const int w = 2 + int(random() % 126), h = 2 + int(random() % 126);
        const int density = int(random() % 45);
        std::vector<int> ids(size_t(w * h));
        for (int& id : ids) id = int(random() % 100) < density ? 0 : 1;
        ASSERT_TRUE(map().loadmap(tileBlock(w, h, 0, ids)));
        for (int query = 0; query < 8; ++query) {
            const int dc = int(random() % w), dr = int(random() % h);
            const int wc = int(random() % w), wr = int(random() % h);
            const int limits[] = {20, 100, 200};
            const int limit = limits[random() % 3];
            const bool riding = random() % 10 == 0;
            MainObject walker;
            walker.onSea = riding ? 1 : 0;
            const auto fast = search(dc, dr, wc, wr, limit, &walker);
            // The reference gets its grid from the tile types just loaded, so both searches see
            // the same walls.
            const auto slow = pathref::search(pathref::grid(map().tileTypes, w, h, riding), w, h, dc, dr, wc, wr, limit);
            // Presence is compared first, because the paths may only be read when both exist.
            ASSERT_EQ(fast.has_value(), slow.has_value()) << w << "x" << h << " round " << round;
            if (fast) {
                ASSERT_EQ(*fast, *slow) << w << "x" << h << " (" << dc << "," << dr << ")<-(" << wc << "," << wr
                                        << ") limit " << limit;
            }
        }
    }
}

TEST_F(PathSearch, ShipsOnASeaMapGiveTheSameResultsToo) {
    plainMap(60, 40);
    LoadMap::mapType = LoadMap::kSeaMap;
    std::mt19937 random(77);
    for (int16_t id = 1; id <= 40; ++id) {
        auto owner = std::make_shared<MainObject>();
        owner->id = id;
        // 1440 by 960 px is exactly 60 by 40 tiles, so every ship's position lies on the map.
        owner->boat = std::make_shared<Boat>(id, int(random() % 1440), int(random() % 960), 0,
                                             random() % 2 ? MainObject::kLeft : MainObject::kRight);
        GameScreen::vecObject.addElement(owner);
    }
    for (int query = 0; query < 30; ++query) {
        const int dc = int(random() % 60), dr = int(random() % 40), wc = int(random() % 60), wr = int(random() % 40);
        map().prepareSearch(nullptr, false);
        // The reference takes the prepared grid by value, so its marks stay in its own copy and
        // cannot disturb the real search.
        const auto slow = pathref::search(map().searchGrid, 60, 40, dc, dr, wc, wr, 100);
        const auto fast = search(dc, dr, wc, wr, 100);
        ASSERT_EQ(fast, slow) << "(" << dc << "," << dr << ")<-(" << wc << "," << wr << ")";
    }
}

TEST_F(PathSearch, AnAllBlockedMapEndsAtOnce) {
    ASSERT_TRUE(map().loadmap(maptest::plainBlock(127, 127, 0, 0)));
    const auto path = search(0, 0, 126, 126, 200);
    // The destination has no free neighbour, so the search ends in its first round with limit + 1
    // zeros.
    EXPECT_TRUE(isFailure(path, 201u));
    EXPECT_EQ(*path, *pathref::search(pathref::grid(map().tileTypes, 127, 127, false), 127, 127, 0, 0, 126, 126, 200));
}

TEST_F(PathSearch, AnOpenMapNeedsNoMoreThanItsBudget) {
    plainMap(127, 127);
    // The corners are 252 steps apart, beyond the limit of 200, so this too ends in a failure. The
    // comparison makes sure both searches give up with the same length.
    const auto path = search(0, 0, 126, 126, 200);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, *pathref::search(pathref::grid(map().tileTypes, 127, 127, false), 127, 127, 0, 0, 126, 126, 200));
}

}  // namespace
