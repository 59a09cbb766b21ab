// The axe voyage, frame by frame: the side changes and their axes, the
// final axe, the strip's repeat and a long run; and its paint without the
// tileset picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "maps/BackGroundFixture.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/OfflineMapFixture.h"
#include "platform/CRes.h"
#include "world/Boat.h"

namespace {
using offlinetest::reports;
using S = MapGotoShrine;

// A test sets the state it needs, runs frames with frame() and then reads the player and the
// static members of S. Those statics outlive a test, which is why each voyage starts over through
// setPos().
class AxeVoyage : public offlinetest::OfflineMapTest {
protected:
    void SetUp() override {
        OfflineMapTest::SetUp();
        // The axes fall at random: one sequence, so that a run can be
        // repeated.
        CRes::seed(7);
        LoadMap::mapType = LoadMap::kAxeVoyageMap;
        S::setPos();
        // State 0 is the one before the prompts open. The first frame() turns it into 1, so
        // several tests spend one frame before they arrange their own situation.
        player->voyageState = 0;
    }
};

TEST_F(AxeVoyage, TheShipStartsInTheMiddleAndTheFirstFrameOpensThePrompts) {
    EXPECT_EQ(player->x, offlinetest::kScreenW / 2);
    EXPECT_EQ(player->y, offlinetest::kScreenH / 6 * 4);
    ASSERT_TRUE(player->boat);
    // The layout is read as column + row * 45: columns 0 and 43 of row 6, then column 0 of row 7.
    // Column 43 gives 23 + 46 % 3 = 24, and row 7 gives 9 + 8 % 3 = 11.
    EXPECT_EQ(S::stripLayout[size_t(6 * 45)], 23 + 2);
    EXPECT_EQ(S::stripLayout[size_t(43 + 6 * 45)], 23 + (43 + 3) % 3);
    EXPECT_EQ(S::stripLayout[size_t(7 * 45)], 9 + (7 + 1) % 3);
    EXPECT_EQ(S::stripLayout.back(), 19);
    frame();
    EXPECT_EQ(player->voyageState, 1);
}

TEST_F(AxeVoyage, ASideChangeNeedsTheShipAtItsTargetAndNoAxePending) {
    frame();
    int changes = 0;
    int axesSeen = 0;
    for (int n = 0; n < 3000; ++n) {
        // These are read before the frame, because the frame that changes the side also sets the
        // new target.
        const bool wasPending = S::axePending;
        const bool wasRight = S::onRightSide;
        const bool arrived = std::abs(player->x - player->toX) < 4 && std::abs(player->y - player->toY) < 4;
        frame();
        if (S::onRightSide != wasRight) {
            ++changes;
            EXPECT_FALSE(wasPending) << n;
            EXPECT_TRUE(arrived) << n;
            EXPECT_EQ(player->toX, S::startX + (S::onRightSide ? S::dodgeOffset : -S::dodgeOffset));
        }
        // An axe thrown this frame has swung once; counting by the list's
        // size would miss one thrown in the frame an old one leaves.
        axesSeen += int(std::count_if(S::axes.begin(), S::axes.end(),
                                      [](const auto& axe) { return !axe.final && axe.angle == S::kAxeSweep; }));
    }
    EXPECT_GT(changes, 5);
    // One less than the changes, as the last change may still have its axe to come when the loop
    // ends.
    EXPECT_GE(axesSeen, changes - 1);
}

TEST_F(AxeVoyage, TheFinalAxeFallsOnThe16thFrameStopsAtTheShipAndKnocksThePlayerOff) {
    frame();
    // Nothing of the first frame may be left over, so that the one axe found below must be the
    // final one.
    S::axes.clear();
    S::axePending = false;
    MapGotoSky::setTypeMovevorMask(2);
    frames(15);
    EXPECT_TRUE(S::axes.empty());
    frame();
    ASSERT_EQ(S::axes.size(), 1u);
    EXPECT_TRUE(S::axes[0].final);
    EXPECT_EQ(S::axes[0].offX, -(offlinetest::kScreenW / 2));
    // Waits for the stop itself rather than a fixed count; the limit of 200 makes a missing stop
    // fail instead of hang.
    for (int i = 0; i < 200 && !S::voyageStopped; ++i) frame();
    ASSERT_TRUE(S::voyageStopped);
    EXPECT_EQ(S::scrollSpeed, 0);
    EXPECT_GE(S::axes[0].y, S::startY);
    const int angle = S::axes[0].angle;
    const int x = player->x;
    const int scroll = S::scrollX;
    frames(100);
    ASSERT_EQ(S::axes.size(), 1u) << "the final axe stays";
    EXPECT_EQ(S::axes[0].angle, angle);
    EXPECT_EQ(player->x, x - 4 * 100);
    EXPECT_EQ(player->vy, 10);
    EXPECT_EQ(S::scrollX, scroll) << "the strip stands still";
}

TEST_F(AxeVoyage, APassSpeedsTheShipOffToTheRight) {
    frame();
    player->voyageState = 3;
    player->vx = 0;
    const int x = player->x;
    frames(10);
    EXPECT_EQ(player->vx, 4);
    // The ten frames add 0, 1, 2 and 3 px, then 4 px six times, 30 px in all: the first frame
    // moves nothing, as the speed was 0 when it began.
    EXPECT_EQ(player->x, x + 1 + 2 + 3 + 4 * 6);
}

TEST_F(AxeVoyage, OnANarrowScreenTheStripRepeatsEveryVisibleColumnsPlus2AndScrollsByOneRemainder) {
    // A column is 24 px wide. A screen of 240 px, for example, would repeat after 240 / 24 + 1 + 2
    // = 13 columns, or 312 px. The repeat has to stay below the layout's 45 columns for this test
    // to mean anything.
    const int e = offlinetest::kScreenW / 24 + 1 + 2;
    ASSERT_LT(e, 45);
    EXPECT_EQ(S::repeatColumns(), e);
    // The reference scroll is never wrapped, so any jump in the wrapped one shows as a difference.
    int64_t endless = 0;
    for (int n = 0; n < 5000; ++n) {
        frame();
        endless -= S::scrollSpeed;
        ASSERT_GT(S::scrollX, -24 * e);
        for (int column : {0, 5, e - 1}) {
            // Whole repeats are added until the column is no longer fully off the left edge. With
            // 13 columns, a column at -30 comes back at -30 + 312 = 282.
            int64_t x = 24 * column + endless;
            while (x <= -24) x += 24 * e;
            ASSERT_EQ(S::columnX(column), x) << n << " column " << column;
        }
    }
}

TEST_F(AxeVoyage, ArrowsAreAnsweredOnlyWhileThePromptsAreOpen) {
    frame();
    offlinetest::holdDirection(3);
    frame();
    EXPECT_EQ(reports(), (std::vector<std::string>{"0303"}));
    player->voyageState = 3;
    offlinetest::holdDirection(3);
    frame();
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(AxeVoyage, ALongVoyageWithRandomVerdictsStaysBounded) {
    for (int n = 0; n < 20000; ++n) {
        if (n % 400 == 0) {
            const int verdict = CRes::random(3);
            if (verdict == 1) MapGotoSky::setTypeMovevorMask(2);
            if (verdict == 2) player->voyageState = 3;
        }
        // A verdict ends the normal course of a voyage, so a new one begins every 2500 frames; at
        // such a frame it overrides a verdict given just above.
        if (n % 2500 == 0) {
            S::setPos();
            player->voyageState = 0;
        }
        if (n % 7 == 0) offlinetest::holdDirection(CRes::random(4));
        frame();
        if (GameCanvas::canvasFrameCounter >= GameCanvas::kFrameCounterWrap) GameCanvas::canvasFrameCounter = 0;
        ASSERT_LE(S::axes.size(), S::kMaxAxes);
        ASSERT_GT(S::scrollX, -24 * S::repeatColumns());
        for (const auto& axe : S::axes) ASSERT_LT(axe.angle, 360);
        if (player->boat) {
            ASSERT_LT(player->boat->wake.size(), 200u);
        }
    }
}

class AxeVoyagePaint : public BackGroundTest {
protected:
    // The base constructor has set up a tiled map by now, so the voyage's type and the untiled
    // mode must be set here, before setPos(). The base destructor puts both back.
    AxeVoyagePaint() {
        LoadMap::mapType = LoadMap::kAxeVoyageMap;
        LoadMap::tiledMap = false;
        S::setPos();
        S::tilesetImage.reset();
    }
};

TEST_F(AxeVoyagePaint, WithoutTheTilesetPictureTheScreenIsFilledWhileTheSceneRuns) {
    mGraphics g;
    S::paint(g);
    // shade() rounds each channel down: 0xEB = 235 becomes 235 * 255 / 256 = 234, so the colour on
    // the canvas is 0xFFEAAC53. This point and the far corner stand for the whole screen.
    EXPECT_EQ(at(5, 5), shade(0xEBAD54));
    EXPECT_EQ(at(kW - 1, kH - 1), shade(0xEBAD54));
}

}  // namespace
