// The digit fonts on numbered grids: where each digit, separator, minus sign
// and badge of a style stands, and that a style's first draw only loads.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "effects/DigitFonts.h"
#include "effects/NumberDam.h"
#include "messages/FrameImage.h"

using effecttest::EffectHarness;

namespace {
constexpr int32_t kX = 100;
constexpr int32_t kY = 60;

// A frame whose centre pixel stands dx from the number's x.
struct Seen {
    int32_t dx;
    int32_t frame;
};

struct LayoutRow {
    const char* name;
    int32_t style;
    int64_t value;
    std::vector<Seen> seen;
};
// GoogleTest finds this overload by argument lookup and prints the row's name on a failure;
// without it the parameter would be shown as raw bytes.
void PrintTo(const LayoutRow& row, std::ostream* os) { *os << row.name; }

class DigitFont : public EffectHarness {
protected:
    // The font pictures are put in place before any test body runs, because a style's first draw
    // is the call that loads them.
    DigitFont() : EffectHarness(240, 120) { effecttest::putNumberFonts(); }

    // Paints twice (the first call loads) and reads the frames back.
    std::vector<Seen> drawn(int32_t style, int64_t value, const std::vector<Seen>& where) {
        NumberDam::paintSmall(g, value, kX, kY, style);
        NumberDam::paintSmall(g, value, kX, kY, style);
        std::vector<Seen> found;
        // The result keeps the order of the places asked for, which lets the caller compare both
        // lists by index. A frame of -1 means that no digit stands there.
        for (const Seen& s : where) found.push_back({s.dx, frameAt(kX + s.dx, kY)});
        return found;
    }
};

class DigitLayout : public DigitFont, public ::testing::WithParamInterface<LayoutRow> {};

// Rows list a number from its last digit leftward. For -125 in style 13 the 5 stands at x + 13,
// the 2 at x + 5 and the 1 at x - 3, 8 apart, with the minus sign as frame 11 at x - 13. In style
// 23 digits stand 15 apart, and 17 where a new group of three begins, as from 12 to -5.
TEST_P(DigitLayout, PutsEachDigitInItsPlace) {
    const LayoutRow& row = GetParam();
    const std::vector<Seen> found = drawn(row.style, row.value, row.seen);
    for (size_t i = 0; i < row.seen.size(); ++i) {
        EXPECT_EQ(found[i].frame, row.seen[i].frame) << row.name << " at x + " << row.seen[i].dx;
    }
}

// Style 23's frames are shifted by 4 colours in the fixture.
INSTANTIATE_TEST_SUITE_P(
    Styles, DigitLayout,
    ::testing::Values(LayoutRow{"zero", 13, 0, {{0, 0}, {8, -1}, {-8, -1}}},
                      LayoutRow{"minus_125", 13, -125, {{13, 5}, {5, 2}, {-3, 1}, {-13, 11}}},
                      LayoutRow{"style_23_groups_of_three", 23, 1234567,
                                {{42, 11}, {27, 10}, {12, 9}, {-5, 8}, {-20, 7}, {-35, 6}, {-52, 5}}},
                      LayoutRow{"style_16_badge", 16, 5, {{16, 5}, {-14, 0}}},
                      LayoutRow{"style_25_uses_20s_digits", 25, 7, {{16, 7}, {-40, 0}}},
                      LayoutRow{"beyond_32_bits", 14, 3000000000LL, {{36, 0}, {-36, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DigitFont, TheFirstDrawOfAStyleOnlyLoadsItsFont) {
    EXPECT_FALSE(NumberDam::getFraNum(13));
    NumberDam::paintSmall(g, 4, kX, kY, 13);
    EXPECT_EQ(frameAt(kX, kY), -1);
    ASSERT_TRUE(NumberDam::getFraNum(13));
    NumberDam::paintSmall(g, 4, kX, kY, 13);
    EXPECT_EQ(frameAt(kX, kY), 4);
}

TEST_F(DigitFont, StylesWithoutDigitsDrawNothingEveryTime) {
    // Each style is drawn twice, since a first draw shows nothing even for a style that has
    // digits. The surface is not cleared between styles, so the one colour check at the end covers
    // them all.
    for (int32_t style : {17, 24, 0, 99}) {
        NumberDam::paintSmall(g, 8, kX, kY, style);
        NumberDam::paintSmall(g, 8, kX, kY, style);
        EXPECT_FALSE(NumberDam::getFraNum(style)) << style;
    }
    EXPECT_EQ(colourAt(kX, kY), kBackground);
}

TEST_F(DigitFont, Style16And23LoadTogetherAndStyle25ItsOwnBadge) {
    NumberDam::loadImg(23);
    EXPECT_TRUE(NumberDam::fraNum23 && NumberDam::fraNum16 && NumberDam::fraTail16);
    // This has to be asked before loadImg(25), which loads the same font for its own digits.
    EXPECT_FALSE(NumberDam::fraNum20);
    NumberDam::loadImg(25);
    EXPECT_TRUE(NumberDam::fraNum20 && NumberDam::fraTail25);
    EXPECT_EQ(NumberDam::getFraNum(25), NumberDam::fraNum20);
}

TEST_F(DigitFont, TheBigTextIsOnePictureWhateverTheValue) {
    NumberDam::paintStringBig(g, 123, kX, kY, 17);
    NumberDam::paintStringBig(g, 123, kX, kY, 17);
    // Frame 0 at both 23 px left and 23 px right of the middle shows one wide picture, not digits
    // side by side.
    EXPECT_EQ(frameAt(kX - 23, kY), 0);
    EXPECT_EQ(frameAt(kX + 23, kY), 0);
    // The surface keeps what was painted, so it is wiped before the next style is judged by its
    // background.
    reset();
    NumberDam::paintStringBig(g, 123, kX, kY, 16);
    EXPECT_EQ(colourAt(kX, kY), kBackground);
}

// The bounty digits stand 8 apart with a separator after every third digit
// from the right, never before the first.
TEST_F(DigitFont, TheWantedAmountIsAHundredfoldWithItsSeparator) {
    NumberDam::fraNumWanted = std::make_shared<FrameImage>(effecttest::digitGrid(7, 11), 7, 11, 5);
    NumberDam::paintSmallWanted(g, 12, kX, kY);
    // The value 12 is shown as 1200. By the spacing the 2 is centred on x - 1 and is read at x +
    // 1, still within its 7 px width. Frame 10 is the separator, and the -1 at x - 20 shows that
    // none is put before the first digit.
    const std::vector<std::pair<int32_t, int32_t>> places{{15, 0}, {7, 0}, {1, 2}, {-5, 10}, {-12, 1}, {-20, -1}};
    for (const auto& [dx, frame] : places) EXPECT_EQ(frameAt(kX + dx, kY), frame) << "x + " << dx;
    reset();
    // The poster shows the value itself, so 12 is just two digits, 4 px to either side of x.
    NumberDam::paintSmallWantedPoster(g, 12, kX, kY);
    EXPECT_EQ(frameAt(kX + 4, kY), 2);
    EXPECT_EQ(frameAt(kX - 4, kY), 1);
}

TEST_F(DigitFont, AWantedAmountBeyond32BitsDoesNotWrap) {
    NumberDam::fraNumWanted = std::make_shared<FrameImage>(effecttest::digitGrid(7, 11), 7, 11, 5);
    // 30,000,000 × 100 = 3,000,000,000: ten digits, the first a 3.
    NumberDam::paintSmallWanted(g, 30000000, kX, kY);
    // The last digit is centred at 9 + 40 - 4 = 45, the 9 being room for three separators. Nine
    // steps of 8 and three separators of 3 lead back to -36, the place of the tenth digit.
    const int32_t first = 9 / 3 * 3 + 4 * 10 - 4 - 9 * 8 - 3 * 3;
    EXPECT_EQ(frameAt(kX + first, kY), 3);
    // A hundredfold of this value cannot fit in 64 bits, so the test asks only that nothing is
    // thrown, not which digits appear.
    EXPECT_NO_THROW(NumberDam::paintSmallWanted(g, std::numeric_limits<int64_t>::max(), kX, kY));
    EXPECT_NO_THROW(NumberDam::paintSmall(g, std::numeric_limits<int64_t>::min(), kX, kY, 13));
}

class DigitCount : public GameTest {};

TEST_F(DigitCount, CountsDecimalDigitsUpToEleven) {
    // The count stops at 11: the largest 64-bit value has 19 digits and still gives 11. For -5 the
    // answer is 1, so the sign is not counted.
    const std::vector<std::pair<int64_t, int32_t>> cases{
        {0, 1}, {9, 1}, {10, 2}, {999999999, 9}, {1000000000, 10}, {9999999999LL, 10}, {10000000000LL, 11},
        {std::numeric_limits<int64_t>::max(), 11}, {-5, 1}};
    for (const auto& [value, digits] : cases) EXPECT_EQ(NumberDam::checkLenght(value), digits) << value;
}

}  // namespace
