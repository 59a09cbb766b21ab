// Value bars at their fill edges, the mastery bar, and the number texts.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <limits>
#include <string>

#include "HudTestSupport.h"
#include "hud/Interface_Game.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

namespace {
using I = Interface_Game;

using hudtest::shade;

// Paints bars onto a small surface and reads single pixels on either side of the expected fill
// edge, then checks the width arithmetic and the number texts without drawing. The bar() helper
// fixes the geometry, so a 100-px bar covers x 10 to 109 and one pixel stands for one percent.
// Plain RGB constants go through shade() before they are compared, while pixels from test pictures
// are compared as they are.
constexpr int32_t kNoText = 9;
constexpr uint32_t kHpBackground = 0x532E20;
constexpr uint32_t kHpFill = 0xD00020;

class Bars : public DrawingTest {
protected:
    // The frame counter drives the blinking of low boss bars, so it starts from a fixed 0.
    Bars() : DrawingTest(128, 24) {
        GameCanvas::canvasWidth = 128;
        GameCanvas::canvasHeight = 24;
        GameCanvas::canvasFrameCounter = 0;
        g.setClip(0, 0, 128, 24);
    }
    // A 100-px bar of `kind` at (10, 5), 8 high, without text.
    void bar(int8_t kind, int32_t value, int32_t max, bool flipped = false, int32_t trail = 0, int32_t layer = 0) {
        I::PaintHPMP(g, kind, value, max, 10, 5, 0, 8, 100, kNoText, flipped, trail, false, layer);
    }
    mGraphics g;
};

TEST_F(Bars, OneOfABillionStillShowsOnePixel) {
    // 1 * 100 / 1000000000 is 0 in whole numbers; a value above zero is raised to one pixel, so it
    // does not look empty.
    bar(1, 1, 1000000000);
    EXPECT_EQ(at(10, 8), shade(kHpFill));
    EXPECT_EQ(at(11, 8), shade(kHpBackground));
    EXPECT_EQ(at(109, 8), shade(kHpBackground));
}

TEST_F(Bars, AValueAboveTheMaximumFillsTheWholeWidthAndNoMore) {
    // The plain ratio would give 200 px; pixel 110, the first beyond the bar, must stay untouched.
    bar(1, 2000, 1000);
    EXPECT_EQ(at(109, 8), shade(kHpFill));
    EXPECT_EQ(at(110, 8), kBackground);
}

TEST_F(Bars, AFlippedBarFillsFromTheRightExceptNegativeKinds) {
    bar(1, 1, 1000000000, true);
    EXPECT_EQ(at(109, 8), shade(kHpFill));
    EXPECT_EQ(at(108, 8), shade(kHpBackground));
    reset();
    // Kind -1 has the colours of kind 1 but ignores the flipped flag, so its one pixel stays at
    // the left end.
    bar(-1, 1, 1000000000, true);
    EXPECT_EQ(at(10, 8), shade(kHpFill));
    EXPECT_EQ(at(109, 8), shade(kHpBackground));
}

TEST_F(Bars, WithoutAMaximumOrValueOnlyTheBackgroundIsDrawn) {
    // A zero or negative maximum must neither divide by zero nor produce a fill, and the one-pixel
    // minimum must not apply to values of zero or below.
    for (const auto& [value, max] : {std::pair{5, 0}, {0, 100}, {-5, 100}, {5, -100}}) {
        reset();
        bar(1, value, max);
        EXPECT_EQ(at(10, 8), shade(kHpBackground)) << value << "/" << max;
        EXPECT_EQ(at(60, 8), shade(kHpBackground)) << value << "/" << max;
    }
}

TEST_F(Bars, TheTrailStandsInBlackBehindTheFill) {
    // Value 30 fills x 10 to 39 and the trail of 60 reaches x 69, so the samples at 35, 50 and 80
    // each lie in a different part.
    bar(1, 30, 100, false, 60);
    EXPECT_EQ(at(35, 8), shade(kHpFill));
    EXPECT_EQ(at(50, 8), 0xFF000000u);
    EXPECT_EQ(at(80, 8), shade(kHpBackground));
}

TEST_F(Bars, BossBarsTakeTheirColoursFromTheLayerRow) {
    struct Case {
        // Layer 25 takes row 2 and 99 takes row 9. 125 would be row 12 and -15 a negative row, so
        // both fall back to the colours of row 0.
        int32_t layer;
        uint32_t fill, background;
    };
    // Row = layer / 10; a row outside 0..9 is row 0.
    const Case cases[] = {{25, 0xB40476, 0x510235}, {125, 0xD00020, 0x502A26}, {99, 0x3805C8, 0x140248},
                          {-15, 0xD00020, 0x502A26}};
    for (const Case& c : cases) {
        reset();
        bar(104, 50, 100, false, 0, c.layer);
        EXPECT_EQ(at(20, 8), shade(c.fill)) << c.layer;
        EXPECT_EQ(at(100, 8), shade(c.background)) << c.layer;
    }
}

TEST_F(Bars, ALowBossBarBlinksOnTwoFramesOfFive) {
    // Frame 1 shows the blink colour and frame 3 the normal fill of the same layer row, with the
    // value at 5 of 100 both times.
    GameCanvas::canvasFrameCounter = 1;
    bar(104, 5, 100, false, 0, 25);
    EXPECT_EQ(at(10, 8), shade(0xCF95BB));
    reset();
    GameCanvas::canvasFrameCounter = 3;
    bar(104, 5, 100, false, 0, 25);
    EXPECT_EQ(at(10, 8), shade(0xB40476));
}

class BarFill : public GameTest {};

TEST_F(BarFill, WidthInSixtyFourBits) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    // The largest int32 times 100 overflows 32 bits, so the product has to be formed in 64. One
    // below the maximum gives 99, because the division rounds down.
    EXPECT_EQ(I::fillWidth(big, big, 100), 100);
    EXPECT_EQ(I::fillWidth(big - 1, big, 100), 99);
    EXPECT_EQ(I::fillWidth(1500000, 3000000, 80), 40);
    // The ratio is 0 here too, yet a value above zero gets one pixel; only a value of 0 or less
    // may give an empty bar.
    EXPECT_EQ(I::fillWidth(1, big, 100), 1);
    EXPECT_EQ(I::fillWidth(0, big, 100), 0);
}

class MasteryBar : public Bars {};

TEST_F(MasteryBar, EmptyForAMaximumOfZeroOrBelow) {
    I::masteryTiles = picture(10, 48, std::vector<uint32_t>(480, 0xFF00FF00u));
    for (int32_t max : {0, -7}) {
        reset();
        I::paintHP_Thong_Thao(g, 10, 5, 50, 30, max, false);
        // x 9 lies just left of the bar, so this shows that the border is still painted when the
        // maximum is unusable.
        EXPECT_EQ(at(9, 10), shade(0xB09479)) << max;
    }
}

TEST_F(MasteryBar, FilledTilesStopAtTheValue) {
    // Frame 0 empty (blue), frame 1 filled (green), frames 2 and 3 the
    // highlighted pair.
    std::vector<uint32_t> tiles;
    // Each colour fills 120 pixels, one frame of 10 x 12, which makes a strip of four frames 48
    // high.
    for (uint32_t colour : {0xFF0000FFu, 0xFF00FF00u, 0xFFFFFF00u, 0xFFFF0000u}) tiles.insert(tiles.end(), 120, colour);
    I::masteryTiles = picture(10, 48, tiles);
    // 25 of 100 on 50 px is 12.5, cut to 12: x 10 to 21 is filled and x 22 to 59 empty. The tiles
    // are 10 wide, so the second one has to be cut at the value.
    I::paintHP_Thong_Thao(g, 10, 5, 50, 25, 100, false);
    EXPECT_EQ(at(10, 16), 0xFF00FF00u);
    EXPECT_EQ(at(21, 16), 0xFF00FF00u);  // 12 px of 50
    EXPECT_EQ(at(22, 16), 0xFF0000FFu);
    EXPECT_EQ(at(59, 16), 0xFF0000FFu);
    EXPECT_EQ(at(60, 16), shade(0xB09479));
    reset();
    // With the highlight on, frame 3 is used for the filled part and frame 2 for the empty one.
    I::paintHP_Thong_Thao(g, 10, 5, 50, 25, 100, true);
    EXPECT_EQ(at(10, 16), 0xFFFF0000u);
    EXPECT_EQ(at(30, 16), 0xFFFFFF00u);
}

TEST_F(Bars, LoadingBarFillsInProportion) {
    I::PaintLoadData(g, 50, 100, 10, -10, 100, 12, 99);
    // The inner bar runs from x - 3 at y + 15.
    EXPECT_EQ(at(7, 10), shade(0x9DC540));
    // Half of 100 px from x 7 ends at x 56.
    EXPECT_EQ(at(56, 10), shade(0x9DC540));
    EXPECT_EQ(at(58, 10), shade(0x2E3233));
}

struct TextCase {
    // 64 bits wide because ConvertNumToStr takes large numbers; the functions on 32-bit values
    // cast it at the call.
    int64_t n;
    const char* text;
};

class BarTexts : public GameTest {};

TEST_F(BarTexts, TheMaximumAndValueOfABar) {
    // Thousands begin at 100000 and millions only above 1000000, so exactly a million is still
    // 1000k. Digits are cut, not rounded: 999999 gives 999k.
    const TextCase maxima[] = {{1000000, "1000k"}, {1000001, "1,0M"}, {1234567, "1,2M"}, {999999, "999k"},
                               {100000, "100k"},   {99999, "99999"},  {1000000000, "1,0B"}, {1500000000, "1,5B"},
                               {-5, "-5"}};
    for (const TextCase& c : maxima) EXPECT_EQ(I::barMaxText(int32_t(c.n)), c.text) << c.n;
    // A bar's value stays in thousands at 2000000, where a maximum just over a million already
    // changes to the M form.
    const TextCase values[] = {{100000, "100k"}, {99999, "99999"}, {2000000, "2000k"}, {0, "0"}};
    for (const TextCase& c : values) EXPECT_EQ(I::barValueText(int32_t(c.n)), c.text) << c.n;
}

class NumberTexts : public GameTest {};

TEST_F(NumberTexts, ShortNumbersHaveTwoDecimalsForMillions) {
    // Here the short form begins at 1000, and a million is already 1,00M, unlike in the bar texts.
    // 999999999 becomes 999,99M because the decimals are cut, and billions keep one decimal.
    const TextCase cases[] = {{999, "999"},         {1000, "1k"},         {999999, "999k"},
                              {1234567, "1,23M"},   {1000000, "1,00M"},   {1000001, "1,00M"},
                              {1500000000, "1,5B"}, {999999999, "999,99M"}, {-12, "-12"}};
    for (const TextCase& c : cases) EXPECT_EQ(I::ConvertNumToStr(c.n), c.text) << c.n;
}

TEST_F(NumberTexts, TimesAsHoursMinutesSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Negative times count as zero, and the hours grow past two
    // digits instead of wrapping.
    const TextCase cases[] = {{3725, "01:02:05"}, {-1, "00:00:00"}, {0, "00:00:00"},
                              {360000, "100:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}};
    for (const TextCase& c : cases) EXPECT_EQ(I::ConvertTimeToStr(int32_t(c.n)), c.text) << c.n;
}
}  // namespace
