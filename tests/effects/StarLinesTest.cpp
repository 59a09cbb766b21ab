// Star-line bursts: pairs of streaks by sector, their colours, lengths,
// speeds and looks, and the repeats that reuse the stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "effects/BuilderCases.h"
#include "platform/CRes.h"

using namespace effecttest;

namespace {

// Draws bursts many times over and works backwards from the finished lines, since the values
// behind them are random. decode recovers the angle, speed, distance and length of a line, the
// tests gather these in Seen objects, and expectSpan compares them with a Span. Entries 2k and 2k
// + 1 of vecLine make up pair k, an order the pair checks depend on. The last test follows a
// single burst instead, calling frame() before each update().
class StarLines : public EffectHarness {};

// A streak read back: its angle H, speed G, inner distance e and length E
// (outer end at (e + E) x (sin H, cos H) short of the centre).
struct Streak {
    int32_t angle, speed, inner, length;
};

// Tries whole-number angles, speeds, distances and lengths until they reproduce the line exactly,
// and returns the first fit. The velocity is compared first because it rules out most angles
// before the inner loops run. Speed starts at 1, since 0 would match a still line at every angle.
// A value beyond the loops, such as a speed of 12, yields nullopt, so callers check before
// reading.
std::optional<Streak> decode(const StarLine& l, const Effect_End& e) {
    for (int32_t h = 0; h < 360; ++h) {
        const int32_t s = CRes::getsin(h);
        const int32_t c = CRes::getcos(h);
        for (int32_t g = 1; g < 12; ++g) {
            if (l.vx != g * s || l.vy != g * c) continue;
            for (int32_t in = 0; in < 80; ++in) {
                if (e.x2 - l.x2 != in * s || e.y2 - l.y2 != in * c) continue;
                for (int32_t len = 0; len < 30; ++len) {
                    if (l.x2 - l.x1 == len * s && l.y2 - l.y1 == len * c) return Streak{h, g, in, len};
                }
            }
        }
    }
    return std::nullopt;
}

TEST_F(StarLines, EachTypeIsBuiltAsItsRow) {
    const BuildCase cases[] = {
        {"gathering burst", 30, 0, false, {-1, -1, -1}, {8, 8}, {4, 5}},
        {"buff burst", 85, 1, false, {51, 52, -1}, {8, 8}, {4, 5}},
        {"gift burst", 144, 2, false, {-1, -1, -1}, {16, 16}, {4, 5}, -1},
        {"small burst", 145, 0, false, {-1, -1, -1}, {8, 8}, {4, 5}, -1},
    };
    for (const BuildCase& c : cases) checkBuilds(c, nullptr, 100);
}

// The pairs share out a half circle, and each angle keeps clear of its sector's edges. With 4
// pairs a sector is 45 degrees, so the last begins at 135 and 5 to 39 becomes 140 to 174. With 8
// pairs it is 22 in whole degrees, so the last begins at 154 and 5 to 16 becomes 159 to 170.
struct Ring {
    int32_t type, pairs;
    Span firstSector, lastSector, speed, inner, length;
};

TEST_F(StarLines, PairsLieInTheirSectorsOppositeEachOtherAndRushInward) {
    const Ring rings[] = {
        {30, 4, {5, 39}, {140, 174}, {5, 7}, {13, 22}, {10, 19}},
        {144, 8, {5, 16}, {159, 170}, {7, 9}, {50, 69}, {15, 19}},
        {145, 4, {5, 39}, {140, 174}, {5, 7}, {13, 22}, {10, 14}},
    };
    for (const Ring& r : rings) {
        Seen first, last, speed, inner, length, turn;
        for (int run = 0; run < 300; ++run) {
            Effect_End e(r.type, 0, 100, 80, 1000, 0, nullptr);
            ASSERT_EQ(e.x2, 100000);
            ASSERT_EQ(e.y2, 80000);
            for (int32_t k = 0; k < r.pairs; ++k) {
                const StarLine& one = e.vecLine[size_t(2 * k)];
                const StarLine& two = e.vecLine[size_t(2 * k + 1)];
                const auto a = decode(one, e);
                const auto b = decode(two, e);
                ASSERT_TRUE(a && b) << r.type << " pair " << k;
                if (k == 0) first.add(a->angle);
                if (k == r.pairs - 1) last.add(a->angle);
                speed.add(a->speed);
                inner.add(a->inner);
                length.add(a->length);
                EXPECT_EQ(b->speed, a->speed);
                EXPECT_EQ(b->inner, a->inner);
                EXPECT_EQ(b->length, a->length);
                EXPECT_EQ(two.doubled, one.doubled);
                // No wrap at 360 is needed: the first angle is at most 174, so the partner reaches
                // 174 + 180 + 4 = 358 at the furthest. Only the size of the turn goes into the
                // span, so either side counts alike.
                const int32_t off = b->angle - (a->angle + 180);
                turn.add(std::abs(off));
                EXPECT_NE(off, 0);
            }
        }
        const std::string name = "type " + std::to_string(r.type);
        expectSpan(first, r.firstSector, name + " first sector");
        expectSpan(last, r.lastSector, name + " last sector");
        expectSpan(speed, r.speed, name + " speed");
        expectSpan(inner, r.inner, name + " inner distance");
        expectSpan(length, r.length, name + " length");
        expectSpan(turn, {2, 4}, name + " partner's turn");
    }
}

TEST_F(StarLines, ColoursComeByPairFromThePaletteOfTheSubType) {
    const struct {
        int32_t sub;
        size_t palette;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {127, 0}};
    for (const auto& c : cases) {
        const auto& palette = Effect_End::colorStarLine[c.palette];
        int white = 0;
        int all = 0;
        for (int run = 0; run < 200; ++run) {
            Effect_End e(30, c.sub, 50, 50, 1000, 0, nullptr);
            ASSERT_EQ(e.arrColor.size(), 4u);
            for (int32_t colour : e.arrColor) {
                ASSERT_NE(std::find(palette.begin(), palette.end(), colour), palette.end()) << c.sub;
                white += colour == 0xFFFFFF ? 1 : 0;
                all += 1;
            }
        }
        // rnd(2) != 0, or entry 2 of three: two thirds white.
        EXPECT_NEAR(double(white) / all, 2.0 / 3.0, 0.06) << c.sub;
    }
}

TEST_F(StarLines, OnlyTheBuffBurstDrawsLooksAndEachStreakItsOwn) {
    Seen buff, plain;
    int differ = 0;
    for (int run = 0; run < 200; ++run) {
        Effect_End sparks(85, 0, 50, 50, 1000, 0, nullptr);
        Effect_End lines(30, 0, 50, 50, 1000, 0, nullptr);
        for (const StarLine& l : sparks.vecLine) buff.add(l.look);
        for (const StarLine& l : lines.vecLine) plain.add(l.look);
        differ += sparks.vecLine[0].look != sparks.vecLine[1].look ? 1 : 0;
    }
    expectSpan(buff, {0, 9}, "buff looks");
    expectSpan(plain, {0, 0}, "plain looks");
    // Two separate draws from ten looks differ nine times in ten, about 180 of 200 runs; a shared
    // look would give 0.
    EXPECT_GT(differ, 100) << "the partner draws a look of its own";
}

TEST_F(StarLines, ABurstRepeatsWithItsStoredValuesWhileItsTimeLasts) {
    Effect_End e(144, 1, 60, 70, 2000, 0, nullptr);
    int bursts = 0;
    int32_t lastTick = 0;
    while (!e.wantDestroy && bursts < 50) {
        frame();
        e.update();
        // tick drops back when the burst starts again, which is how a repeat is recognised.
        if (e.tick < lastTick && !e.wantDestroy) {
            bursts += 1;
            ASSERT_EQ(e.vecLine.size(), 16u);
            for (size_t k = 0; k < 16; k += 2) {
                const auto a = decode(e.vecLine[k], e);
                ASSERT_TRUE(a);
                // 50 and 7 are the low ends of the spans for type 144 above, so a repeat has to
                // stay in the same range.
                EXPECT_GE(a->inner, 50);
                EXPECT_GE(a->speed, 7);
            }
        }
        lastTick = e.tick;
    }
    EXPECT_GT(bursts, 3);
    EXPECT_TRUE(e.wantDestroy);
}

}  // namespace
