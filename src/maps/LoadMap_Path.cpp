// Path search over the map's tiles: a best-first search from the destination
// toward the walker, with step values kept in a signed-byte grid.
//
// Each round marks the current cell's free neighbours and then takes the
// cheapest frontier cell (step value + Manhattan distance to the walker);
// the best newly marked neighbour wins ties, and among older cells the
// first in column order does. The frontier is kept in a heap keyed by cost
// and that order instead of being found by scanning the whole grid: a cell
// joins it when marked and is dropped once none of its neighbours is free,
// which can never change back.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "world/Boat.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kIterations = 1000;
constexpr int32_t kLongestPath = 127;
// A candidate no frontier cell loses to.
constexpr int32_t kNoCell = 1000;
// Failure arrays are at most this long whatever limit a caller passes.
constexpr int64_t kLongestFailure = 1 << 16;
constexpr int8_t kWall = -1;
constexpr int8_t kDestination = 1;

struct Step {
    int32_t dc;
    int32_t dr;
};
// Right, left, down, up.
constexpr Step kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

LoadMap::Path failure(int64_t length) {
    const int64_t n = std::clamp<int64_t>(length, 0, kLongestFailure);
    return LoadMap::Path(size_t(n), 0);
}

int16_t pack(int32_t column, int32_t row) { return int16_t(column * 256 + row); }

// The search's view of the grid.
struct Grid {
    std::vector<int8_t>& cells;
    int32_t width;
    int32_t height;

    bool inside(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < width && r < height; }
    int32_t index(int32_t c, int32_t r) const { return c * height + r; }
    int8_t& at(int32_t c, int32_t r) { return cells[size_t(index(c, r))]; }
};

struct Candidate {
    int32_t column = kNoCell;
    int32_t row = kNoCell;
    int32_t value = 0;
};

// The walk from the walker (its cell holds G) down the step values to the
// destination; a failure when the values do not lead there.
LoadMap::Path buildPath(Grid& grid, int32_t dc, int32_t dr, int32_t wc, int32_t wr, int32_t limit) {
    if (!grid.inside(wc, wr)) return failure(int64_t(limit) + 1);
    const int32_t length = grid.at(wc, wr);
    if (length >= kLongestPath || length < 2) return failure(int64_t(limit) + 1);
    LoadMap::Path path(size_t(length), 0);
    path[0] = pack(wc, wr);
    int32_t c = wc;
    int32_t r = wr;
    for (int32_t next = 1; next < length; ++next) {
        const int32_t wanted = grid.at(c, r) - 1;
        bool moved = false;
        for (const Step& step : kSteps) {
            const int32_t nc = c + step.dc;
            const int32_t nr = r + step.dr;
            if (!grid.inside(nc, nr) || grid.at(nc, nr) != wanted) continue;
            c = nc;
            r = nr;
            moved = true;
            break;
        }
        if (!moved) break;
        if (c == dc && r == dr) {
            path[size_t(length - 1)] = pack(dc, dr);
            return path;
        }
        path[size_t(next)] = pack(c, r);
    }
    return failure(int64_t(limit) + 1);
}
}  // namespace

bool LoadMap::setContinue(int32_t column, int32_t row, const std::vector<int8_t>& grid) const {
    for (const Step& step : kSteps) {
        const int32_t c = column + step.dc;
        const int32_t r = row + step.dr;
        if (c < 0 || r < 0 || c >= mapW || r >= mapH) continue;
        const size_t index = size_t(c * mapH + r);
        if (index < grid.size() && grid[index] == 0) return true;
    }
    return false;
}

void LoadMap::setBlockPlayer(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w < 0 || h < 0 || searchGrid.size() != size_t(mapW) * size_t(mapH)) return;
    const auto samples = [](int32_t extent) {
        std::vector<int32_t> points;
        for (int32_t i = 0; i <= extent; i += kTileSize) points.push_back(i);
        if (extent % kTileSize != 0) points.push_back(extent);
        return points;
    };
    const int32_t left = x - w / 2;
    const int32_t top = y - h / 2;
    for (int32_t i : samples(w)) {
        for (int32_t n : samples(h)) {
            const int32_t px = left + i;
            const int32_t py = top + n;
            if (px < 0 || py < 0 || px >= pixelWidth() || py >= pixelHeight()) continue;
            searchGrid[size_t((px / kTileSize) * mapH + py / kTileSize)] = kWall;
        }
    }
}

void LoadMap::prepareSearch(const MainObject* walker, bool ignoreShips) {
    searchGrid.resize(size_t(mapW) * size_t(mapH));
    const bool riding = walker && walker->onSea != 0;
    for (int32_t c = 0; c < mapW; ++c) {
        for (int32_t r = 0; r < mapH; ++r) {
            const size_t tile = size_t(r * mapW + c);
            const bool blocked = tile < tileTypes.size() && tileTypes[tile] == kBlocked;
            searchGrid[size_t(c * mapH + r)] = !riding && blocked ? kWall : 0;
        }
    }
    if (mapType != kSeaMap || ignoreShips) return;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object || object.get() == walker || !object->boat || object->boat->id != object->id) continue;
        Boat& ship = *object->boat;
        ship.boatSetTouch();
        setBlockPlayer(ship.boxX, ship.boxY, ship.boxW, ship.boxH);
    }
}

std::optional<LoadMap::Path> LoadMap::updateFindRoad(int32_t destColumn, int32_t destRow, int32_t walkerColumn,
                                                     int32_t walkerRow, int32_t limit, const MainObject* walker,
                                                     bool ignoreShips) {
    const int64_t dx = int64_t(kTileSize) * (destColumn - walkerColumn);
    const int64_t dy = int64_t(kTileSize) * (destRow - walkerRow);
    const int64_t squares = std::min<int64_t>(dx * dx + dy * dy, INT32_MAX);
    if (CRes::sqrt(int32_t(squares)) <= kTileSize) return std::nullopt;
    if (destColumn < 0 || destRow < 0 || destColumn >= mapW || destRow >= mapH) return std::nullopt;
    prepareSearch(walker, ignoreShips);

    Grid grid{searchGrid, mapW, mapH};
    const auto distance = [&](int32_t c, int32_t r) {
        return std::abs(c - walkerColumn) + std::abs(r - walkerRow);
    };
    // (cost, index in column order), cheapest and earliest on top.
    using Entry = std::pair<int32_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;

    grid.at(destColumn, destRow) = kDestination;
    int32_t u = 2;
    int32_t c = destColumn;
    int32_t r = destRow;
    for (int32_t iteration = 1;; ++iteration) {
        bool marked = false;
        Candidate best;
        for (const Step& step : kSteps) {
            const int32_t nc = c + step.dc;
            const int32_t nr = r + step.dr;
            if (!grid.inside(nc, nr) || grid.at(nc, nr) != 0) continue;
            const int8_t stored = int8_t(u);
            grid.at(nc, nr) = stored;
            if (stored > 1) frontier.emplace(stored + distance(nc, nr), grid.index(nc, nr));
            if (!marked || distance(nc, nr) < distance(best.column, best.row)) best = {nc, nr, u};
            marked = true;
        }
        Candidate candidate = marked ? best : Candidate{kNoCell, kNoCell, u};
        bool found = marked;
        while (!frontier.empty()) {
            const int32_t index = frontier.top().second;
            if (setContinue(index / mapH, index % mapH, searchGrid)) break;
            frontier.pop();
        }
        if (!frontier.empty() &&
            frontier.top().first < candidate.value + distance(candidate.column, candidate.row)) {
            const int32_t index = frontier.top().second;
            candidate = {index / mapH, index % mapH, searchGrid[size_t(index)]};
            found = true;
        }
        if (candidate.column == walkerColumn && candidate.row == walkerRow) {
            return buildPath(grid, destColumn, destRow, walkerColumn, walkerRow, limit);
        }
        if (!found) return failure(int64_t(limit) + 1);
        u = candidate.value + 1;
        if (u > limit) return failure(u);
        if (iteration >= kIterations) return failure(int64_t(limit) + 1);
        c = candidate.column;
        r = candidate.row;
    }
}
