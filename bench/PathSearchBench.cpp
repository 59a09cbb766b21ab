// Time per path search on 127 x 127 maps, beside the whole-grid scan it
// replaces (tests/maps/PathReference.h): a walker walled in (the search
// fails once the reachable area is used up), a serpentine maze, a map that
// is all blocked, and a sea map with 40 ships; each with the callers' step
// limits 20, 100 and 200.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "../tests/maps/PathReference.h"
#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"

namespace {
constexpr int kSize = 127;

// The values travel as the benchmark's first argument and are cast back, so the order here fixes
// the scene numbers in the report.
enum Scene { kWalledIn, kMaze, kAllBlocked, kShips };

struct Query {
    int dc, dr, wc, wr;
};

// Tile ids: 1 free, 0 blocked (tileset 0 has the limits 1 and 2).
std::vector<int8_t> tiles(Scene scene) {
    // Tiles are stored row by row: column 3 of row 2 is at 2 * 127 + 3 = 257.
    std::vector<int8_t> ids(size_t(kSize * kSize), 1);
    const auto set = [&](int c, int r, int8_t id) { ids[size_t(r * kSize + c)] = id; };
    switch (scene) {
        case kWalledIn:
            // Four walls close a ring that leaves 9 × 9 = 81 free tiles inside, around (105, 105).
            for (int i = 100; i <= 110; ++i) set(i, 100, 0), set(i, 110, 0), set(100, i, 0), set(110, i, 0);
            break;
        case kMaze:
            for (int r = 2; r < kSize; r += 2)
                for (int c = 0; c < kSize; ++c)
                    if (c != ((r / 2) % 2 == 0 ? kSize - 1 : 0)) set(c, r, 0);
            // Each even row from 2 on is a wall with one gap, at alternating ends: row 2 opens at
            // column 0, row 4 at column 126. A path must cross the whole width between two walls.
            break;
        case kAllBlocked:
            ids.assign(ids.size(), 0);
            break;
        case kShips:
            break;
    }
    return ids;
}

Query query(Scene scene) {
    switch (scene) {
        case kWalledIn: return {10, 10, 105, 105};
        case kMaze: return {0, 0, 60, 12};
        case kAllBlocked: return {0, 0, 126, 126};
        case kShips: return {5, 60, 120, 60};
    }
    return {};
}

// Sets the shared game state anew for each run, so no ships or map type of an earlier scene carry
// over.
void setUp(Scene scene) {
    GameCanvas::canvasWidth = 480;
    GameCanvas::canvasHeight = 360;
    ObjectData::tileLimits = {1, 2};
    LoadMap::tileset = -1;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    // The block starts with three bytes, two sizes and a 0, before the tiles. 127 is the largest
    // size an int8_t holds; 128 would turn negative.
    std::vector<int8_t> block{int8_t(kSize), int8_t(kSize), 0};
    const auto ids = tiles(scene);
    block.insert(block.end(), ids.begin(), ids.end());
    GameCanvas::loadMap->loadmap(block);
    GameScreen::vecObject.removeAllElements();
    LoadMap::mapType = scene == kShips ? LoadMap::kSeaMap : int8_t(0);
    if (scene != kShips) return;
    // The fixed seed puts the ships at the same places in every run of one build, so both
    // benchmarks search the same sea.
    std::mt19937 random(40);
    for (int16_t id = 1; id <= 40; ++id) {
        auto owner = std::make_shared<MainObject>();
        owner->id = id;
        // Positions are in pixels, 24 to a tile, from 0 to 3047 on both axes.
        owner->boat = std::make_shared<Boat>(id, int(random() % (kSize * 24)), int(random() % (kSize * 24)), 0,
                                             MainObject::kRight);
        GameScreen::vecObject.addElement(owner);
    }
}

void BM_Search(benchmark::State& state) {
    const auto scene = Scene(state.range(0));
    const int limit = int(state.range(1));
    setUp(scene);
    const Query q = query(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameCanvas::loadMap->updateFindRoad(q.dc, q.dr, q.wc, q.wr, limit, nullptr, false));
    }
}

void BM_WholeGridScan(benchmark::State& state) {
    const auto scene = Scene(state.range(0));
    const int limit = int(state.range(1));
    setUp(scene);
    const Query q = query(scene);
    LoadMap& map = *GameCanvas::loadMap;
    for (auto _ : state) {
        // The search below reads searchGrid, so the preparation is repeated and timed with each
        // scan.
        map.prepareSearch(nullptr, false);
        benchmark::DoNotOptimize(pathref::search(map.searchGrid, kSize, kSize, q.dc, q.dr, q.wc, q.wr, limit));
    }
}

void scenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scene", "limit"});
    // Four scenes by three limits give 12 runs for each benchmark, named like scene:1/limit:100.
    for (int scene : {kWalledIn, kMaze, kAllBlocked, kShips})
        for (int limit : {20, 100, 200}) b->Args({scene, limit});
    b->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_Search)->Apply(scenes);
// Both benchmarks take the same argument list, so their rows can be compared pair by pair.
BENCHMARK(BM_WholeGridScan)->Apply(scenes);
