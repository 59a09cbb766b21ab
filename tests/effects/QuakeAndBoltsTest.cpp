// The diagonal bolts and the earthquake, traced tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Plays effect types 170, 243 and 210 on the staged attacker and target, and checks what each
// update leaves behind. Bolts are read from the effect's own vecPoint, where frame 1 marks a bolt
// made on this tick; quake impacts are found by how far the shared GameScreen::vecEffect has
// grown. Seeds or tolerances absorb the random picks. Tests that loop over seeds or players call
// SetUp on each pass, because the world they fill is global.
class QuakeAndBolts : public SkillHarness {
protected:
    // The sub-types of end effect 134 made on each tick.
    static std::map<int32_t, std::vector<int32_t>> impacts(Effect_Skill& e, int32_t limit) {
        // Keyed by the count of update calls from 0; a tick without such an effect gets no key at
        // all.
        std::map<int32_t, std::vector<int32_t>> made;
        for (int32_t t = 0; t < limit && !e.wantDestroy; ++t) {
            // Taken before the update so the loop below sees only what this call appended. This
            // relies on the update adding at the end of the list.
            const int32_t before = GameScreen::vecEffect.size();
            frame();
            e.update();
            for (int32_t i = before; i < GameScreen::vecEffect.size(); ++i) {
                const auto end = GameScreen::vecEffect.elementAt(i);
                if (end->typeEffect == 134) made[t].push_back(end->subType);
            }
        }
        return made;
    }
};

TEST_F(QuakeAndBolts, BoltsFallOnEachTargetInTurnThenNearTheFirst) {
    for (uint32_t seed : {3u, 9u}) {
        SetUp();
        CRes::seed(seed);
        onStage(kTargetId + 1, 400, 150);
        Effect_Skill e(170, 1, attacker, resultsOn({kTargetId, static_cast<int16_t>(kTargetId + 1)}));
        // Per tick: bolts made, and whether all of them aim within reach of x.
        std::map<int32_t, int32_t> made;
        // Goes one tick past the last expected bolt, so a bolt on tick 21 would add a twelfth key
        // and fail the count.
        for (int32_t t = 0; t <= 21; ++t) {
            frame();
            e.update();
            for (const auto& b : e.vecPoint.list) {
                if (b->frame != 1) continue;
                made[t] += 1;
                // Tick 10 serves the first result at x 140 and tick 11 the second at 400; later
                // bolts scatter round 140 again, within a wider reach.
                const int32_t aimX = t == 11 ? 400 : 140;
                const int32_t reach = t <= 11 ? 20 : 160;
                EXPECT_LT(std::abs(b->stage - aimX), reach) << t;
            }
        }
        EXPECT_EQ(made.size(), 11u) << seed;  // ticks 10 to 20
        for (const auto& [t, n] : made) {
            EXPECT_GE(t, 10);
            EXPECT_LE(t, 20);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 2);
        }
        run(e, 200);
        EXPECT_TRUE(e.wantDestroy) << seed;
    }
}

TEST_F(QuakeAndBolts, ALandedBoltShowsForEightTicksAtMost) {
    effecttest::putStrip(136, 30, 60, 1);
    auto e = make(170);
    runTo(*e, 10);
    ASSERT_GE(e->vecPoint.size(), 1);
    const auto bolt = e->vecPoint.elementAt(0);
    // With a single bolt left in the list, the pixels found near it can't come from its
    // neighbours.
    e->vecPoint.removeAllElements();
    e->vecPoint.addElement(bolt);
    bolt->size = 20;
    target->removed = true;  // no bolts near it after
    std::vector<int32_t> shownAfterLanding;
    // With size 20 this watches up to 19 ticks after landing, well beyond the eight allowed.
    while (bolt->frame < bolt->life + bolt->size - 1) {
        frame();
        e->update();
        if (bolt->frame < bolt->life) continue;
        reset();
        e->paint(g);
        if (drawnNear(bolt->x, bolt->y - 5, 3)) shownAfterLanding.push_back(bolt->frame - bolt->life);
    }
    for (int32_t after : shownAfterLanding) {
        EXPECT_LT(after, 8);
        EXPECT_NE((bolt->life + after) % 5, 2);
    }
    // Eight ticks in a row hold one or two with remainder 2 by 5, so six or seven should show.
    EXPECT_GE(shownAfterLanding.size(), 5u);
}

TEST_F(QuakeAndBolts, TheSecondQuakesImpactsKeepTheirSecondLookOnceOneHasIt) {
    bool mixed = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SetUp();
        onStage(kTargetId + 1, 100, 150);
        onStage(kTargetId + 2, 170, 150);
        CRes::seed(seed);
        Effect_Skill e(243, 1, attacker,
                       resultsOn({kTargetId, static_cast<int16_t>(kTargetId + 1), static_cast<int16_t>(kTargetId + 2)}));
        const auto made = impacts(e, 23);
        ASSERT_EQ(made.count(22), 1u) << seed;
        const auto& subs = made.at(22);
        ASSERT_EQ(subs.size(), 3u) << seed;
        // Sorted means no 0 follows a 1: 0, 0, 1 passes and 0, 1, 0 fails.
        EXPECT_TRUE(std::is_sorted(subs.begin(), subs.end())) << seed;
        // All-equal looks also count as sorted, so at least one seed must switch partway for the
        // check to mean anything.
        mixed = mixed || (subs.front() == 0 && subs.back() == 1);
    }
    EXPECT_TRUE(mixed);
}

TEST_F(QuakeAndBolts, TheFirstQuakesImpactsHitEveryTargetThenLandRoundTheCaster) {
    auto e = make(210);
    const auto made = impacts(*e, 40);
    EXPECT_EQ(made, (std::map<int32_t, std::vector<int32_t>>{
                        {22, {0}}, {24, {0}}, {26, {0}}, {28, {0}}, {30, {0}}, {32, {0}}}));
    // The attacker was staged at y 150, so the quake leaves it 3 lower.
    EXPECT_EQ(attacker->y, 153);
}

TEST_F(QuakeAndBolts, TheCracksStandOnTheScreenBesideTheOwnPlayerFromTickFifteen) {
    for (bool ownPlayer : {true, false}) {
        SetUp();
        GameCanvas::canvasWidth = 200;
        GameCanvas::canvasHeight = 220;
        if (ownPlayer) {
            auto own = worldtest::ownPlayerAt(kAttackerId + 100, 100, 150);
            GameScreen::player = own;
        }
        auto e = make(210);
        runTo(*e, 15);
        if (ownPlayer) {
            // Half the 200-pixel screen, 40 left of the player, 30 more.
            EXPECT_NEAR(e->x, 100 - 40 + 30, 9);
            EXPECT_NEAR(e->y, 110, 9);
            EXPECT_NEAR(e->xBegin, e->x - 90, 9);
            EXPECT_NEAR(e->yBegin, e->y, 9);
        } else {
            // Without an own player the cracks stand at the caster's x, 20 above its y of 150,
            // with no random shift.
            EXPECT_EQ(e->x, 60);
            EXPECT_EQ(e->y, 130);
        }
    }
}

}  // namespace
