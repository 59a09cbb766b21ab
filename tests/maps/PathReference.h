#pragma once
// The path search as first described, kept as the reference the real one
// must match: every round marks the current cell's free neighbours, then
// scans every cell in column order for a cheaper frontier cell.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/CRes.h"

namespace pathref {

using Path = std::vector<int16_t>;

// `start`: the prepared grid, column by column (index column x h + row),
// -1 blocked and 0 free.
inline std::optional<Path> search(std::vector<int8_t> start, int w, int h, int dc, int dr, int wc, int wr,
                                  int limit) {
    const int ddx = 24 * (dc - wc), ddy = 24 * (dr - wr);
    if (CRes::sqrt(ddx * ddx + ddy * ddy) <= 24) return std::nullopt;
    if (dc < 0 || dr < 0 || dc >= w || dr >= h) return std::nullopt;
    const auto at = [&](int c, int r) -> int8_t& { return start[size_t(c * h + r)]; };
    const auto inside = [&](int c, int r) { return c >= 0 && r >= 0 && c < w && r < h; };
    const auto hcost = [&](int c, int r) { return std::abs(c - wc) + std::abs(r - wr); };
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const auto cont = [&](int c, int r) {
        for (const auto& s : steps)
            if (inside(c + s[0], r + s[1]) && at(c + s[0], r + s[1]) == 0) return true;
        return false;
    };
    const auto fail = [](int n) { return Path(size_t(std::max(0, n)), 0); };
    at(dc, dr) = 1;
    int u = 2, budget = 1000, cc = dc, cr = dr;
    while (true) {
        int bc = 1000, br = 1000, bv = u;
        bool found = false;
        for (const auto& s : steps) {
            const int nc = cc + s[0], nr = cr + s[1];
            if (!inside(nc, nr) || at(nc, nr) != 0) continue;
            at(nc, nr) = int8_t(u);
            if (!found || hcost(nc, nr) < hcost(bc, br)) bc = nc, br = nr;
            found = true;
        }
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r) {
                const int v = at(c, r);
                if (v > 1 && cont(c, r) && v + hcost(c, r) < bv + hcost(bc, br)) bc = c, br = r, bv = v, found = true;
            }
        if (bc == wc && br == wr) {
            const int n = at(wc, wr);
            if (n >= 127 || n < 2) return fail(limit + 1);
            Path path(size_t(n), 0);
            path[0] = int16_t(wc * 256 + wr);
            int c = wc, r = wr;
            for (int i = 1; i < n; ++i) {
                bool moved = false;
                for (const auto& s : steps) {
                    if (inside(c + s[0], r + s[1]) && at(c + s[0], r + s[1]) == at(c, r) - 1) {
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

// The prepared grid of a tile map (types row by row), as the search fills
// it for a walker on foot or riding a ship.
inline std::vector<int8_t> grid(const std::vector<int32_t>& types, int w, int h, bool riding) {
    std::vector<int8_t> cells(size_t(w * h), 0);
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) cells[size_t(c * h + r)] = !riding && types[size_t(r * w + c)] == 1 ? -1 : 0;
    return cells;
}

}  // namespace pathref
