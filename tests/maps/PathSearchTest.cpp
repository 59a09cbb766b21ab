// The path search: its documented cases, and the same results as a plain
// version that scans the whole grid every round (kept here as the
// reference) on seeded random maps up to 127 x 127.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "MapFixture.h"
#include "platform/CRes.h"
#include "world/Boat.h"

using maptest::MapTest;
using maptest::tileBlock;
using Path = LoadMap::Path;

namespace {

// The search as first described: every round marks the neighbours, then
// scans every cell in column order for a cheaper frontier cell.
std::optional<Path> referenceSearch(const std::vector<int32_t>& types, int w, int h, int dc, int dr, int wc, int wr,
                                    int limit, bool riding) {
    const int ddx = 24 * (dc - wc), ddy = 24 * (dr - wr);
    if (CRes::sqrt(ddx * ddx + ddy * ddy) <= 24) return std::nullopt;
    if (dc < 0 || dr < 0 || dc >= w || dr >= h) return std::nullopt;
    std::vector<std::vector<int8_t>> g(size_t(w), std::vector<int8_t>(size_t(h), 0));
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) g[size_t(c)][size_t(r)] = !riding && types[size_t(r * w + c)] == 1 ? -1 : 0;
    const auto inside = [&](int c, int r) { return c >= 0 && r >= 0 && c < w && r < h; };
    const auto hcost = [&](int c, int r) { return std::abs(c - wc) + std::abs(r - wr); };
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const auto cont = [&](int c, int r) {
        for (const auto& s : steps)
            if (inside(c + s[0], r + s[1]) && g[size_t(c + s[0])][size_t(r + s[1])] == 0) return true;
        return false;
    };
    const auto fail = [](int n) { return Path(size_t(std::max(0, n)), 0); };
    g[size_t(dc)][size_t(dr)] = 1;
    int u = 2, budget = 1000, cc = dc, cr = dr;
    while (true) {
        int bc = 1000, br = 1000, bv = u;
        bool found = false;
        for (const auto& s : steps) {
            const int nc = cc + s[0], nr = cr + s[1];
            if (!inside(nc, nr) || g[size_t(nc)][size_t(nr)] != 0) continue;
            g[size_t(nc)][size_t(nr)] = int8_t(u);
            if (!found || hcost(nc, nr) < hcost(bc, br)) bc = nc, br = nr;
            found = true;
        }
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r) {
                const int v = g[size_t(c)][size_t(r)];
                if (v > 1 && cont(c, r) && v + hcost(c, r) < bv + hcost(bc, br)) bc = c, br = r, bv = v, found = true;
            }
        if (bc == wc && br == wr) {
            const int n = g[size_t(wc)][size_t(wr)];
            if (n >= 127 || n < 2) return fail(limit + 1);
            Path path(size_t(n), 0);
            path[0] = int16_t(wc * 256 + wr);
            int c = wc, r = wr;
            for (int i = 1; i < n; ++i) {
                bool moved = false;
                for (const auto& s : steps) {
                    if (inside(c + s[0], r + s[1]) && g[size_t(c + s[0])][size_t(r + s[1])] == g[size_t(c)][size_t(r)] - 1) {
                        c += s[0], r += s[1], moved = true;
                        break;
                    }
                }
                if (!moved) return fail(limit + 1);
                if (c == dc && r == dr) {
                    path[size_t(n - 1)] = int16_t(dc * 256 + dr);
                    return path;
                }
                path[size_t(i)] = int16_t(c * 256 + r);
            }
            return fail(limit + 1);
        }
        if (!found) return fail(limit + 1);
        u = bv + 1;
        if (u > limit) return fail(u);
        if (--budget == 0) return fail(limit + 1);
        cc = bc, cr = br;
    }
}

class PathSearch : public MapTest {
protected:
    // '#' blocked, anything else free.
    void drawMap(const std::vector<std::string>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            for (char c : row) ids.push_back(c == '#' ? 0 : 1);
        ASSERT_TRUE(map().loadmap(tileBlock(int(rows[0].size()), int(rows.size()), 0, ids)));
    }
    std::optional<Path> search(int dc, int dr, int wc, int wr, int limit, const MainObject* walker = nullptr,
                               bool ignoreShips = false) {
        return map().updateFindRoad(dc, dr, wc, wr, limit, walker, ignoreShips);
    }
    static bool isFailure(const std::optional<Path>& path, size_t length) {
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
    other->boat = std::make_shared<Boat>(5, 120, 36, 0, MainObject::kRight);
    GameScreen::vecObject.addElement(other);
    EXPECT_TRUE(isFailure(search(0, 1, 9, 1, 20), 21u));
    const auto through = search(0, 1, 9, 1, 20, nullptr, true);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->size(), 10u);
}

TEST_F(PathSearch, SameResultsAsTheWholeGridScan) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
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
            const auto slow = referenceSearch(map().tileTypes, w, h, dc, dr, wc, wr, limit, riding);
            ASSERT_EQ(fast.has_value(), slow.has_value()) << w << "x" << h << " round " << round;
            if (fast) ASSERT_EQ(*fast, *slow) << w << "x" << h << " (" << dc << "," << dr << ")<-(" << wc << "," << wr
                                              << ") limit " << limit;
        }
    }
}

TEST_F(PathSearch, AnAllBlockedMapEndsAtOnce) {
    ASSERT_TRUE(map().loadmap(maptest::plainBlock(127, 127, 0, 0)));
    const auto path = search(0, 0, 126, 126, 200);
    EXPECT_TRUE(isFailure(path, 201u));
    EXPECT_EQ(*path, *referenceSearch(map().tileTypes, 127, 127, 0, 0, 126, 126, 200, false));
}

TEST_F(PathSearch, AnOpenMapNeedsNoMoreThanItsBudget) {
    plainMap(127, 127);
    const auto path = search(0, 0, 126, 126, 200);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, *referenceSearch(map().tileTypes, 127, 127, 0, 0, 126, 126, 200, false));
}

}  // namespace
