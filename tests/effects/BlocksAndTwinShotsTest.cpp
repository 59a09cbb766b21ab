// The block fall over a loaded map and the twin shots, traced tick by tick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "effects/BossBHarness.h"
#include "ui/GameCanvas.h"
#include "world/Point.h"

using effecttest::BossBHarness;

namespace {

// Follows falling blocks and paired shots from their launch to their landing or hit. The block
// tests load a map of a single tile id first, because the ground decides whether random blocks
// join those aimed at targets, and then read landing ticks out of a trace. The shot tests step the
// effect by hand and compare each shot's expected arrival with the hits that appear on the stage.
class BlocksAndTwinShots : public BossBHarness {
protected:
    // The first target is already on stage, so only the other two are placed here.
    Effect_Skill::Results threeTargets() {
        onStage(kTargetId + 1, 100, 150);
        onStage(kTargetId + 2, 170, 150);
        return resultsOn({kTargetId, static_cast<int16_t>(kTargetId + 1), static_cast<int16_t>(kTargetId + 2)});
    }
};

TEST_F(BlocksAndTwinShots, ThreeTargetBlocksLandOnSixteenToEighteenThenTheRandomOnes) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SetUp();
        loadGround(1);
        // Seeded right before the effect is built, so each seed's random blocks come out the same
        // on every run.
        CRes::seed(seed);
        Effect_Skill e(246, 1, attacker, threeTargets());
        const auto landings = ticksOf(traceEnds(e), "133/1");
        // Stops the test before begin() + 4 below could run past the end of a shorter list.
        ASSERT_GE(landings.size(), 4u) << seed;
        EXPECT_EQ(std::vector<int32_t>(landings.begin(), landings.begin() + 4), (std::vector<int32_t>{16, 17, 18, 19}))
            << seed;
        EXPECT_LE(landings.size(), 5u) << seed;
        if (landings.size() == 5) {
            EXPECT_EQ(landings[4], 20) << seed;
        }
        EXPECT_TRUE(e.wantDestroy) << seed;
    }
}

TEST_F(BlocksAndTwinShots, RandomBlocksFallOnlyOnFreeGroundOfTheFirstKind) {
    const struct {
        int tileId;  // -1: no map at all
        bool random;
    } cases[] = {{1, true}, {15, false}, {25, false}, {-1, false}};
    for (const auto& c : cases) {
        SetUp();
        if (c.tileId >= 0) {
            loadGround(c.tileId);
        } else {
            GameCanvas::loadMap.reset();
        }
        auto e = make(246);
        runTo(*e, 12);
        // Tick 12 comes before the first landing on 16, so the target's own block is still in the
        // list and anything beyond one is a random block.
        EXPECT_EQ(e->vecPoint.size() > 1, c.random) << c.tileId;
        TearDown();
    }
}

TEST_F(BlocksAndTwinShots, SideBlocksLandOneAndTwoTicksAfterTheirTargetBlock) {
    loadGround(25);  // no random blocks
    auto e = make(253);
    EXPECT_EQ(ticksOf(traceEnds(*e), "133/1"), (std::vector<int32_t>{16, 17, 18}));
}

TEST_F(BlocksAndTwinShots, EachShotHitsOnceOnArrivalAndFadesTenTicksLater) {
    // Far targets too: their distance in tenths squares past 32 bits.
    for (int32_t targetX : {140, 5000, 20000}) {
        SetUp();
        target->x = targetX;
        // At 20000 pixels the gap is near 200000 tenths, whose square is about 4 x 10^10; even
        // 5000 pixels gives about 2.4 x 10^9, already over the signed limit.
        auto e = make(247);
        std::vector<int32_t> arrivals;
        std::vector<int32_t> hits;
        int32_t shots = 0;
        for (int32_t t = 0; t < 1000 && !e->wantDestroy; ++t) {
            // Effects added past this size were made by this tick's update, which dates each hit.
            const int32_t before = GameScreen::vecEffect.size();
            frame();
            e->update();
            for (int32_t i = before; i < GameScreen::vecEffect.size(); ++i) {
                if (GameScreen::vecEffect.elementAt(i)->typeEffect == 8) hits.push_back(t);
            }
            for (const auto& s : e->vecPoint.list) {
                if (s->frame == 0) {
                    shots += 1;
                    // A shot seen at frame 0 on tick t reaches frame == life on tick t + life.
                    // Comparing whole lists later also catches a missing or repeated hit.
                    arrivals.push_back(t + s->life);
                }
                if (s->frame == s->life) {
                    EXPECT_NEAR(s->x / 10, targetX, 40) << targetX;
                }
            }
        }
        EXPECT_EQ(shots, 2) << targetX;
        EXPECT_EQ(hits, arrivals) << targetX;
        EXPECT_TRUE(e->wantDestroy) << targetX;
        EXPECT_EQ(e->tick, -1);
    }
}

TEST_F(BlocksAndTwinShots, NoShotLeavesWithoutAFirstTarget) {
    auto e = make(254);
    target->removed = true;
    runTo(*e, 16);
    EXPECT_EQ(e->vecPoint.size(), 0);
}

}  // namespace
