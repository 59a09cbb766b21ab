// The upgrade glow on the pixel harness: the band of each level, nothing
// for level 0, the two trail heads over one cycle, the longer trail and
// cycling outline from level 11.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>

#include "effects/EffectHarness.h"
#include "effects/Effect_UpLv_Item.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "messages/MainClan.h"
#include "ui/LoadImageStatic.h"

using effecttest::EffectHarness;

namespace {

// The point handed to the painter is the middle of the glow: size 10 around 50 spans 45 to 55.
constexpr int32_t kX = 50;
constexpr int32_t kY = 50;
constexpr int32_t kSize = 10;
// The glow's top-left corner for (kX, kY) and size 10.
constexpr int kLeft = kX - kSize / 2;
constexpr int kTop = kY - kSize / 2;

// Palette colours carry no alpha, but near() compares that channel too, so full opacity is added
// here.
uint32_t argb(int32_t rgb) { return 0xFF000000u | uint32_t(rgb); }

// The canvas may round a channel by one.
::testing::AssertionResult near(uint32_t got, uint32_t want) {
    // Alpha is compared along with the three colours. A channel may be off by 2; a difference of 3
    // fails.
    for (int shift : {0, 8, 16, 24}) {
        const int a = int((got >> shift) & 0xFF);
        const int b = int((want >> shift) & 0xFF);
        if (std::abs(a - b) > 2) return ::testing::AssertionFailure() << std::hex << got << " is not " << want;
    }
    return ::testing::AssertionSuccess();
}

class UpgradeGlow : public EffectHarness {
protected:
    void paintAt(Effect_UpLv_Item& glow, int32_t frameCounter, int32_t level, bool outline = false) {
        reset();
        // The animation is driven by this global counter, so setting it picks the exact frame to
        // inspect.
        GameCanvas::canvasFrameCounter = frameCounter;
        glow.paintUpgradeEffect(kX, kY, level, kSize, g, 0, outline);
    }
    // Both corners are inclusive, and a single pixel off the background colour makes the answer
    // false.
    bool blank(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (at(x, y) != kBackground) return false;
            }
        }
        return true;
    }
};

// getValueUpgrade is static and draws nothing, so its test needs no pixel harness.
class UpgradeBand : public GameTest {};

TEST_F(UpgradeBand, EachLevelHasItsBand) {
    // Bands climb with the level up to 10, which gives 4, then start over: 11 is back at 1 and 14
    // at 4. Levels from 15 on stay at 5, and those below 3, negatives included, give 0.
    const int32_t cases[][2] = {{-3, 0}, {0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3},
                                {10, 4}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {99, 5}};
    for (const auto& c : cases) EXPECT_EQ(Effect_UpLv_Item::getValueUpgrade(c[0]), c[1]) << c[0];
}

TEST_F(UpgradeGlow, LevelZeroOrANegativeLevelOrSizeDrawsNothing) {
    Effect_UpLv_Item glow;
    for (int32_t level : {0, -1}) {
        for (int32_t counter : {0, 7, 13}) {
            // The outline is requested as well, so neither the trails nor the outline may appear;
            // the search reaches 2 px beyond the glow.
            paintAt(glow, counter, level, true);
            EXPECT_TRUE(blank(kLeft - 2, kTop - 2, kLeft + kSize + 2, kTop + kSize + 2)) << level << " " << counter;
        }
    }
    reset();
    glow.paintUpgradeEffect(kX, kY, 5, 0, g, 0, true);
    glow.paintUpgradeEffect(kX, kY, 5, -4, g, 0, true);
    EXPECT_TRUE(blank(kX - 4, kY - 4, kX + 4, kY + 4));
}

TEST_F(UpgradeGlow, TheTrailHeadsRunFromTheTopLeftToTheBottomRightEveryTwentyFrames) {
    Effect_UpLv_Item glow;
    // Level 4 lies in band 1, and entry 0 of a band is the colour of the head.
    const uint32_t head = argb(glow.colorUpLv[1][0]);
    for (int32_t counter = 0; counter < 60; ++counter) {
        paintAt(glow, counter, 4);
        const int32_t f = counter % 20;
        // The first six frames of each cycle are not compared; frames 6 to 19 are.
        if (f < 6) continue;
        // One head takes the top edge and then the right one, the other the left edge and then the
        // bottom. At frame 13 they stand at (10, 3) and (3, 10) from the corner.
        const int firstX = f < 10 ? f : 10;
        const int firstY = f < 10 ? 0 : f - 10;
        const int secondX = f < 10 ? 0 : f - 10;
        const int secondY = f < 10 ? f : 10;
        EXPECT_TRUE(near(at(kLeft + firstX, kTop + firstY), head)) << "first head at frame " << counter;
        EXPECT_TRUE(near(at(kLeft + secondX, kTop + secondY), head)) << "second head at frame " << counter;
    }
}

TEST_F(UpgradeGlow, TwoPaintersKeepTheirOwnPhase) {
    Effect_UpLv_Item a;
    Effect_UpLv_Item b;
    // At frame 25 the second trail's head has run past its half cycle.
    paintAt(a, 25, 4);
    // The phase is stored in the glow object. If the two objects shared it, painting a would move
    // b's offset from 0 as well.
    EXPECT_EQ(a.offsetUpLv, 2 * kSize);
    EXPECT_EQ(b.offsetUpLv, 0);
}

TEST_F(UpgradeGlow, FromLevelElevenTheTrailIsLongerAndTheOutlineCycles) {
    Effect_UpLv_Item ten;
    paintAt(ten, 7, 10);
    EXPECT_TRUE(near(at(kLeft + 7, kTop + 1), argb(ten.colorUpLv[4][0]))) << "red head";
    // The head is at 7 and each following square lies 1 px behind, so the sixth is at 7 - 5 = 2.
    // The corner at 0 stays empty.
    EXPECT_TRUE(near(at(kLeft + 2, kTop), argb(ten.colorUpLv[4][5]))) << "the sixth and last square";
    EXPECT_EQ(at(kLeft, kTop), kBackground);
    Effect_UpLv_Item eleven;
    paintAt(eleven, 7, 11);
    EXPECT_TRUE(near(at(kLeft + 7, kTop + 1), argb(eleven.colorUpLv[1][0]))) << "green head";
    // Eight squares reach back to 7 - 7 = 0. The last one still uses entry 5, the same tail colour
    // as the shorter trail.
    EXPECT_TRUE(near(at(kLeft, kTop), argb(eleven.colorUpLv[1][5]))) << "the eighth square";

    // Levels 9 and 3 keep the outline of their own band. For level 11 it depends on the frame:
    // band 0 at frame 31, band 3 at frame 21.
    const struct {
        int32_t level, counter, band;
    } outlines[] = {{11, 31, 0}, {11, 21, 3}, {15, 24, 4}, {9, 24, 3}, {3, 31, 1}};
    for (const auto& c : outlines) {
        Effect_UpLv_Item glow;
        paintAt(glow, c.counter, c.level, true);
        EXPECT_TRUE(near(at(kLeft + 5, kTop), argb(glow.colorUpLv[size_t(c.band)][6])))
            << "level " << c.level << " frame " << c.counter;
    }
}

// The icon painters that call the glow, at frame 7 (the trails then run
// along the first 7 pixels of the top and the left edge only).
class GlowingIcons : public EffectHarness {
protected:
    GlowingIcons() {
        GameCanvas::canvasFrameCounter = kGlowFrame;
        // These shared glows keep their phase between paints, so each test starts with fresh ones
        // and does not inherit another test's offset.
        MainItemImages::cellGlow = Effect_UpLv_Item();
        MainItemImages::listGlow = Effect_UpLv_Item();
        MainItemImages::crewGlow = Effect_UpLv_Item();
    }
    static constexpr int32_t kGlowFrame = 7;
    // Entry 6 of a band is the outline colour, apart from the trail colours before it.
    static uint32_t outline(int32_t band) { return argb(Effect_UpLv_Item().colorUpLv[size_t(band)][6]); }
};

TEST_F(GlowingIcons, ItemCellsAndListsGlowFourPixelsInsideTheirCell) {
    // With colorFromUpgrade set, level 19 gives band 3 in a cell but band 1 in a list, so the two
    // painters must be checked separately.
    const struct {
        int32_t level;
        bool fromUpgrade, list;
        int32_t band;
    } cases[] = {{10, false, false, 4}, {19, true, false, 3}, {3, false, true, 1}, {19, true, true, 1}};
    for (const auto& c : cases) {
        reset();
        MainItem item(3, 1, 1, 1, 0, int8_t(c.level));
        item.colorFromUpgrade = c.fromUpgrade;
        // A cell of 24 centred on (50, 50): a glow 20 wide, moved 1 up and left.
        if (c.list) {
            item.paintEffSub(g, 50, 50, 24, 1);
        } else {
            item.paintEff_LvUp(g, 50, 50, 24, 1);
        }
        // The glow is 24 - 4 = 20 wide and centred on 49, so its corner is at 39. The probe 15 px
        // further right is clear of the trails, which leaves the outline.
        EXPECT_TRUE(near(at(50 - 11 + 15, 50 - 11), outline(c.band))) << c.level << (c.list ? " list" : " cell");
    }
    reset();
    // An item of level 0 must leave the same pixel untouched in both painters.
    MainItem plain(3, 1, 1, 1, 0, 0);
    plain.paintEff_LvUp(g, 50, 50, 24, 1);
    plain.paintEffSub(g, 50, 50, 24, 1);
    EXPECT_EQ(at(50 - 11 + 15, 50 - 11), kBackground);
}

TEST_F(GlowingIcons, ACrewIconGlowsAroundItsWidthWithItsOutline) {
    const std::vector<uint32_t> grey(20 * 40, 0xFF606060u);
    chartest::putPicture(Potion::kCrewIcons, 44, picture(20, 40, grey));
    const struct {
        // The clan's kind picks the outline: 0 takes band 4 and 1 takes band 0. Kind 2, tested at
        // the end, gets no glow.
        int8_t kind;
        int32_t band;
    } cases[] = {{0, 4}, {1, 0}};
    for (const auto& c : cases) {
        reset();
        MainObject crewman;
        crewman.clan = std::make_shared<MainClan>(1, 44, 0);
        crewman.clan->kind = c.kind;
        crewman.paintIconClan(g, 100, 100);
        // Two square frames 20 wide: a glow of 22 centred on (99, 100).
        EXPECT_TRUE(near(at(99 - 11 + 17, 100 - 11), outline(c.band))) << int(c.kind);
        // A glow sized by the full height of 40 would have its top edge at 100 - 21 = 79, which is
        // the pixel checked here.
        EXPECT_EQ(at(99, 100 - 21), kBackground) << "not as tall as the picture";
    }
    reset();
    MainObject none;
    none.clan = std::make_shared<MainClan>(1, 44, 0);
    none.clan->kind = 2;
    none.paintIconClan(g, 100, 100);
    EXPECT_EQ(at(99 - 11 + 17, 100 - 11), kBackground);
}

// A narrow crew icon glows at 15; a wider one at its width plus 2.
TEST_F(GlowingIcons, ANarrowCrewIconGlowsAtFifteen) {
    const struct {
        int32_t width, glow;
    } cases[] = {{12, 15}, {14, 15}, {15, 15}, {16, 18}};
    for (const auto& c : cases) {
        reset();
        // The same picture id is refilled in each round, so the size has to be read from the
        // current picture.
        chartest::putPicture(Potion::kCrewIcons, 45, picture(c.width, 2 * c.width,
                                                             std::vector<uint32_t>(size_t(2 * c.width * c.width),
                                                                                   0xFF606060u)));
        MainObject crewman;
        crewman.clan = std::make_shared<MainClan>(1, 45, 0);
        crewman.clan->kind = 0;
        crewman.paintIconClan(g, 100, 100);
        // The outline's top edge, right of where the trails run at frame 7.
        const int32_t left = 99 - c.glow / 2;
        const int32_t top = 100 - c.glow / 2;
        EXPECT_TRUE(near(at(left + 10, top), outline(4))) << c.width;
        // For width 15 a glow of 17 would start one pixel higher, so this empty row tells the two
        // sizes apart.
        EXPECT_EQ(at(left + 10, top - 1), kBackground) << c.width;
    }
}

}  // namespace
