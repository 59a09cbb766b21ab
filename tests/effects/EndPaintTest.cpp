// Drawing end effects, read back from numbered strips: which frame shows at
// which tick, where, and which types draw only in the shifted form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/end/EndSteps.h"

using effecttest::EffectHarness;
using effecttest::putStrip;
using effecttest::stripColour;
using endfx::sheetOf;

namespace {

// A colour drawn through the canvas, within its rounding.
bool near(uint32_t seen, uint32_t rgb) {
    // Alpha is left out, since the expected colours are plain RGB; each colour channel may differ
    // by 2.
    for (int shift : {0, 8, 16}) {
        const int a = int((seen >> shift) & 0xFF);
        const int b = int((rgb >> shift) & 0xFF);
        if (std::abs(a - b) > 2) return false;
    }
    return true;
}

class EndPaint : public EffectHarness {
protected:
    // The frame seen at (px, py) after each of `ticks` updates.
    std::vector<int32_t> trace(Effect_End& e, int32_t ticks, int32_t px, int32_t py) {
        std::vector<int32_t> frames;
        for (int32_t i = 0; i < ticks; ++i) {
            // Painting comes before the update, so the first entry shows the effect as it was on
            // entry, and the state after the last update is not drawn. A second trace of the same
            // effect carries on from there.
            reset();
            e.paint(g);
            frames.push_back(frameAt(px, py));
            e.update();
        }
        return frames;
    }
};

TEST_F(EndPaint, ATimedMarkerHoldsThenFadesBack) {
    putStrip(39, 53, 28, 3);
    Effect_End marker(17, 5, 100, 100, 0, nullptr);
    // Frames 0 and 1 lead in, frame 2 holds for six ticks, then frame 1 returns.
    EXPECT_EQ(trace(marker, 11, 100, 100), (std::vector<int32_t>{0, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1}));
}

TEST_F(EndPaint, AnImpactDrawsItsTableFrameAndThePreviousMirrored) {
    putStrip(70, 52, 60, 4);
    Effect_End impact(26, 0, 100, 100, 0, nullptr);
    EXPECT_EQ(trace(impact, 1, 110, 90), (std::vector<int32_t>{0}));
    impact.update();
    reset();
    impact.paint(g);
    EXPECT_EQ(frameAt(100, 90), 1) << "tick 1: the table's frame 1 over the mirrored frame 0";
    // The row just below the point stays empty, so the picture's bottom edge rests on it.
    EXPECT_EQ(colourAt(100, 101), kBackground) << "standing on the point";
}

TEST_F(EndPaint, BannersBlinkAtTheirFirstOddTicks) {
    std::vector<bool> shown;
    Effect_End banner(79, 0, 100, 100, 0, nullptr);
    // The banner gets a numbered sheet by hand, so the test does not depend on its real picture
    // being loaded.
    banner.frameImage = std::make_shared<FrameImage>(effecttest::numberedStrip(20, 10, 2), 20, 10);
    for (int i = 0; i < 8; ++i) {
        reset();
        banner.paint(g);
        shown.push_back(colourAt(100, banner.y) != kBackground);
        banner.update();
    }
    // The banner is missing on the second, fourth and sixth paint and stays visible after that.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, true}));
}

TEST_F(EndPaint, AWhiteFlashChangesColourEverySecondTickAndHoldsItsLast) {
    Effect_End flash(121, 0, 0, 0, 0, nullptr);
    // Three tints last two ticks each, white holds from tick 6 to 10, then black and white
    // alternate.
    const uint32_t expected[] = {0xE9E4E4, 0xE9E4E4, 0xF5F0F0, 0xF5F0F0, 0xFCF8F8, 0xFCF8F8, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000};
    for (int i = 0; i < 14; ++i) {
        reset();
        flash.paint(g);
        EXPECT_TRUE(near(colourAt(5, 5), expected[i])) << "tick " << i;
        flash.update();
    }
}

TEST_F(EndPaint, ATeleportFlashPlaysForwardAtTheTargetThenBackAtItsPoint) {
    putStrip(8, 40, 47, 3);
    onStage(2, 150, 150);
    // The effect's own point is x 60 and its target, found by id 2, stands at x 150, so each trace
    // watches a different place.
    Effect_End flash(56, 0, 60, 150, 2, MainObject::kMonster, 0, nullptr, 0);
    EXPECT_EQ(trace(flash, 3, 150, 140), (std::vector<int32_t>{0, 1, 2}));
    // Its life of 4 ends it after the first backward frame.
    EXPECT_EQ(trace(flash, 2, 60, 140), (std::vector<int32_t>{2, -1}));
    EXPECT_TRUE(flash.wantDestroy);
}

TEST_F(EndPaint, TheHeartBannerUnrollsFifteenPixelsATick) {
    // The picture is one flat colour and 110 high, taller than the banner ever opens here, so the
    // visible height comes from the unrolling alone.
    chartest::putPicture(effecttest::kEffects, 393, chartest::flat(110, 110, 0xFF00FF00u));
    Effect_End heart(162, 0, 100, 100, 0, nullptr);
    for (int i = 0; i < 22; ++i) heart.update();
    reset();
    heart.paint(g);
    // The bottom edge stays at y 124 and the banner opens upward: at 60 px, y 65 is covered and y
    // 63 is not.
    EXPECT_NE(colourAt(100, 124 - 59), kBackground);
    EXPECT_EQ(colourAt(100, 124 - 61), kBackground) << "60 px high at tick 22";
    for (int i = 0; i < 5; ++i) heart.update();
    reset();
    heart.paint(g);
    EXPECT_NE(colourAt(100, 124 - 89), kBackground);
    // Five more ticks at 15 px would make 135, so the unrolling must have stopped at 90.
    EXPECT_EQ(colourAt(100, 124 - 91), kBackground) << "90 px from tick 25";
}

TEST_F(EndPaint, OnlyFourTypesDrawShiftedAndThoseOnlyShifted) {
    putStrip(144, 37, 55, 2);
    // Type 95 passes this sweep too, because a new one has no particle to draw; it is tested with
    // one below.
    for (int32_t type = 0; type <= 178; ++type) {
        Effect_End e(type, 0, 100, 100, 0, nullptr);
        reset();
        e.paint(g, 10, 10);
        if (type != 100) {
            EXPECT_EQ(colourAt(110, 110), kBackground) << type;
        }
    }
    Effect_End flash(100, 0, 50, 50, 0, nullptr);
    flash.paint(g);
    EXPECT_EQ(colourAt(50, 50), kBackground);
    flash.paint(g, 10, 20);
    // The shift is added to the effect's point: (50, 50) and (10, 20) give (60, 70).
    EXPECT_EQ(colourAt(60, 70), stripColour(0));
    Effect_End fountain(95, 0, 50, 50, 0, nullptr);
    reset();
    // The particle is placed by hand. Its (5, 5) and the shift of 20 give (25, 25), and the probe
    // reads one pixel below.
    fountain.vecPoint = {Point(5, 5)};
    fountain.vecPoint[0].type = 3;
    fountain.paint(g, 20, 20);
    EXPECT_TRUE(near(colourAt(25, 26), 0xE50808u));
}

TEST_F(EndPaint, AnAppearingColumnPlaysItsMainSheetBackwards) {
    effecttest::putStrip(66, 20, 30, 4);
    Effect_End column(32, 0, 100, 100, 0, nullptr);
    column.frameImage = sheetOf(endfx::G(66, 20, 30, 4));
    Point p(100, 100);
    p.type = 1;
    std::vector<int32_t> frames;
    for (int32_t f : {0, 2, 4, 6}) {
        p.frame = f;
        // The list takes a copy of the particle, so its frame must be set before this line.
        column.vecPoint = {p};
        reset();
        column.paint(g);
        frames.push_back(frameAt(100, 90));
    }
    // Each sheet frame lasts two particle frames and the order is reversed: particle frame 4 shows
    // 3 - 4 / 2 = 1.
    EXPECT_EQ(frames, (std::vector<int32_t>{3, 2, 1, 0}));
}

TEST_F(EndPaint, AnEffectWithoutParticlesDrawsOnlyItsSheets) {
    putStrip(12, 15, 15, 3);
    Effect_End bolts(7, 0, 100, 100, 0, nullptr);
    // Painted straight after construction; an empty particle list must be drawn as nothing and not
    // be indexed.
    bolts.paint(g);
    EXPECT_EQ(colourAt(80, 100), kBackground);
}

}  // namespace
