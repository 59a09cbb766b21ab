// Floating numbers and texts: the sideways spread, the rise, slow-down,
// stand and drop of digit numbers, the count-up of large gains, the text
// kinds, and where the number, its second number and its icon are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/DigitFonts.h"
#include "effects/EffectNum.h"
#include "messages/FrameImage.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"

using effecttest::EffectHarness;

namespace {

class FloatingNumber : public EffectHarness {
protected:
    FloatingNumber() : EffectHarness(240, 200) { EffectNum::numberCount = 0; }

    static EffectNum number(int32_t value, int32_t style, int32_t aux = 0) {
        EffectNum e;
        e.createEffNum(value, aux, 100, 100, style);
        return e;
    }

    // The y step of each update until the number finishes.
    static std::vector<int32_t> steps(EffectNum& e) {
        std::vector<int32_t> dy;
        while (!e.wantDestroy) {
            const int32_t before = e.y;
            e.update();
            dy.push_back(e.y - before);
        }
        return dy;
    }
};

// Counts 1 to 9: one number in three rises straight, the others go left or
// right by the count; the slow-down starts after 6, 7 or 8 updates in turn.
TEST_F(FloatingNumber, SuccessiveNumbersSpreadSideways) {
    const int32_t vx[] = {3, -3, 0, -3, -3, 0, -3, 3, 0};
    const int32_t slow[] = {6, 6, 7, 7, 7, 8, 8, 8, 6};
    for (int i = 0; i < 9; ++i) {
        const EffectNum e = number(10, 13);
        EXPECT_EQ(e.vx, vx[i]) << "count " << i + 1;
        EXPECT_EQ(e.slowStart, slow[i]) << "count " << i + 1;
        EXPECT_TRUE(e.vy == -7 || e.vy == -8);
        EXPECT_TRUE(e.timeLive >= 26 && e.timeLive <= 29);
    }
    EXPECT_EQ(EffectNum::numberCount, 9);
}

// -8 with a slow-down from update 6: 8 up until then, 4, 2, stand, and 3
// down in each of the last five updates.
TEST_F(FloatingNumber, ADigitNumberRisesSlowsStandsAndDrops) {
    EffectNum e = number(-40, 13);
    e.vy = -8;
    e.vx = 0;
    e.slowStart = 6;
    e.timeLive = 26;
    std::vector<int32_t> expected(26, 0);
    for (int i = 0; i < 6; ++i) expected[size_t(i)] = -8;
    expected[6] = -4;
    expected[7] = -2;
    for (int i = 21; i < 26; ++i) expected[size_t(i)] = 3;
    EXPECT_EQ(steps(e), expected);
}

TEST_F(FloatingNumber, AStyle16NumberNeverFalls) {
    EffectNum e = number(999999, 16);
    EXPECT_FALSE(e.countingUp);
    EXPECT_EQ(e.shownValue, 999999);
    EXPECT_TRUE(e.timeLive >= 26 && e.timeLive <= 29);
    for (int32_t dy : steps(e)) EXPECT_LE(dy, 0);
}

// 2,000,000 shows 500,000 first and climbs by 150,000 and up to 900 more a
// step, stops exactly at the value, is drawn in style 23 from then, and
// drifts up a pixel an update six updates later.
TEST_F(FloatingNumber, ALargeGainCountsUpThenDrifts) {
    effecttest::putNumberFonts();
    EffectNum e = number(2000000, 16);
    EXPECT_TRUE(e.countingUp);
    EXPECT_EQ(e.shownValue, 500000);
    EXPECT_EQ(e.countStep, 150000);
    EXPECT_EQ(e.layer, 1);
    EXPECT_TRUE(e.timeLive >= 46 && e.timeLive <= 49);
    int64_t previous = e.shownValue;
    int updates = 0;
    while (!e.countedUp()) {
        e.update();
        updates += 1;
        const int64_t step = e.shownValue - previous;
        if (e.shownValue < 2000000) {
            EXPECT_TRUE(step >= 150000 && step <= 150900) << step;
        }
        previous = e.shownValue;
    }
    EXPECT_EQ(e.shownValue, 2000000);
    EXPECT_EQ(updates, 10);
    // Drawn in the big font: seven 22-pixel digits, the last at x + 42.
    e.paint(g);
    e.paint(g);
    EXPECT_EQ(frameAt(e.x + 42, e.y), 4);
    for (int i = 0; i < 5; ++i) e.update();
    EXPECT_NE(e.vy, -1);
    e.update();
    EXPECT_EQ(e.holdTicks, 6);
    const int32_t y = e.y;
    e.update();
    e.update();
    EXPECT_EQ(e.y, y - 2);
    EXPECT_EQ(e.shownValue, 2000000);
}

TEST_F(FloatingNumber, ACountUpStepIsCapped) {
    EXPECT_EQ(number(5000000, 16).countStep, 300000);
    EXPECT_EQ(number(1000000, 25).countStep, 50000);
    EffectNum climbing = number(2147483647, 25);
    EXPECT_EQ(climbing.countStep, 300000);
    for (int i = 0; i < 8000 && !climbing.countedUp(); ++i) climbing.update();
    EXPECT_EQ(climbing.shownValue, 2147483647);
}

struct KindRow {
    int32_t kind;
    int32_t vy;
    int32_t lifeFrom;
    int32_t lifeTo;
    mFont* (*font)();
};

TEST_F(FloatingNumber, TextKindsTakeTheirFontSpeedAndLife) {
    mFont::loadmFont();
    const KindRow rows[] = {
        {1, -2, 16, 16, [] { return mFont::fontYellow.get(); }},
        {5, -2, 20, 20, [] { return mFont::smallWhite.get(); }},
        {8, -2, 20, 20, [] { return AvMain::setTextColor(8); }},
        {10, -1, 25, 34, [] { return mFont::fontWhite.get(); }},
        {24, -2, 16, 16, [] { return mFont::fontPurple.get(); }},
        {-6, -2, 20, 20, [] { return AvMain::setTextColorName(6); }},
        {3, -2, 20, 20, [] { return mFont::fontWhite.get(); }},
    };
    for (const KindRow& row : rows) {
        for (int i = 0; i < 8; ++i) {
            EffectNum e;
            e.createEffNum("+5", 50, 50, row.kind);
            EXPECT_EQ(e.style, row.kind);
            EXPECT_EQ(e.vx, 0);
            EXPECT_EQ(e.vy, row.vy) << row.kind;
            EXPECT_TRUE(e.timeLive >= row.lifeFrom && e.timeLive <= row.lifeTo) << row.kind;
            ASSERT_TRUE(e.font) << row.kind;
            EXPECT_EQ(e.font(e.style), row.font()) << row.kind;
        }
    }
    EXPECT_EQ(EffectNum::numberCount, 0) << "texts do not move the spread";
}

TEST_F(FloatingNumber, AKind10TextRisesAPixelAnUpdateAndKeepsItsSpeed) {
    EffectNum e;
    e.createEffNum("x", 50, 50, 10);
    const std::vector<int32_t> dy = steps(e);
    EXPECT_TRUE(dy.size() >= 25 && dy.size() <= 34);
    for (int32_t step : dy) EXPECT_EQ(step, -1);
}

// The second number stands small at (x + 12, y + 12) in style 19, only
// when it is above 0.
TEST_F(FloatingNumber, TheSecondNumberIsDrawnOnlyAboveZero) {
    effecttest::putNumberFonts();
    EffectNum without = number(5, 13, 0);
    without.paint(g);
    without.paint(g);
    EXPECT_EQ(frameAt(112, 112), -1);
    EffectNum with = number(5, 13, 7);
    with.paint(g);
    with.paint(g);
    EXPECT_EQ(frameAt(100, 100), 5);
    EXPECT_EQ(frameAt(112, 112), 7);
}

// The icon stands centred at x less half the text's width, 5 lower; the
// number moves half an icon width right.
TEST_F(FloatingNumber, AnIconPushesTheNumberHalfItsWidthRight) {
    effecttest::putNumberFonts();
    EffectNum e = number(5, 13);
    e.frameImage = std::make_shared<FrameImage>(effecttest::numberedStrip(10, 10, 3), 10, 10);
    e.frame = 2;
    e.paint(g);
    e.paint(g);
    EXPECT_EQ(frameAt(105, 97), 5);
    EXPECT_EQ(frameAt(97, 108), 2);
}

}  // namespace
