// The blink strike, the sky dive and the phantom slashes, traced tick by
// tick.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/BossBHarness.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::BossBHarness;

namespace {

// Drives blink, dive and phantom skill effects one update at a time and checks where caster and
// target stand, how high they hang and which end effects appear. Some tests first advance the
// effect by hand or with runTo, then let traceEnds play the rest. Such a trace counts from its own
// first update, so its ticks lag the effect's by the updates already made.
class VanishStrikes : public BossBHarness {
protected:
    // back() is undefined on an empty vector, so an empty trace is answered separately and shows
    // up as a failed comparison.
    static std::string endOf(const std::vector<std::string>& trace) { return trace.empty() ? "" : trace.back(); }
};

TEST_F(VanishStrikes, TheBlinkMovesTheCasterOnlyToATargetNearerThan260) {
    // The caster starts at 60: 319 is 259 away, so it lands 30 short on 289, while 320 is exactly
    // 260 away and leaves it at 60.
    const struct {
        int32_t targetX;
        int32_t casterXAfter;
        int32_t afterImages;
    } cases[] = {{140, 110, 2}, {319, 289, 2}, {320, 60, 1}};
    for (const auto& c : cases) {
        // Without a fresh stage the caster would start the next row at 110, where the first row
        // left it, and the distances would be wrong.
        SetUp();
        target->x = c.targetX;
        auto e = make(245);
        int32_t images = 0;
        std::vector<std::string> trace;
        for (int32_t t = 0; t <= 7; ++t) {
            frame();
            e->update();
            // A point counts on each update that finds it at frame 0, so the sum equals the
            // after-images only if each moves on by the next update.
            for (const auto& p : e->vecPoint.list) images += p->frame == 0 ? 1 : 0;
        }
        EXPECT_EQ(attacker->x, c.casterXAfter) << c.targetX;
        EXPECT_EQ(images, c.afterImages) << c.targetX;
        EXPECT_TRUE(attacker->hidden);
        trace = traceEnds(*e);
        // The four hits land on the first target wherever the caster stands.
        EXPECT_EQ(ticksOf(trace, "10/0"), (std::vector<int32_t>{1, 4, 7, 10})) << c.targetX;  // ticks 9 .. 18
        EXPECT_FALSE(attacker->hidden);
    }
}

TEST_F(VanishStrikes, TheLiftingBlinkRaisesCasterAndTargetInStepsOfThreeTicks) {
    auto e = make(251);
    std::map<int32_t, int32_t> lifts;
    for (int32_t t = 0; t <= 20; ++t) {
        frame();
        e->update();
        lifts[t] = attacker->dy;
        // The knock-backs of ticks 9 and 15 throw the target on their own.
        if (t != 9 && t != 15) {
            EXPECT_EQ(target->dy, attacker->dy) << t;
        }
    }
    EXPECT_EQ(lifts[7], 0);
    EXPECT_EQ(lifts[10], 0);
    // The lift grows by 12 every three ticks, as from 36 on tick 17 to 48 on tick 20.
    EXPECT_EQ(lifts[11], 12);
    EXPECT_EQ(lifts[17], 36);
    EXPECT_EQ(lifts[20], 48);
    run(*e, 100);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(attacker->dy, 0);  // given back at the end
}

TEST_F(VanishStrikes, TheSkyDiveHitsOnNineteenAndEndsTheTickAfterItsLife) {
    auto e = make(248);
    e->timeLive = 19;
    std::map<int32_t, int32_t> heights;
    std::vector<std::string> trace;
    for (int32_t t = 0; t <= 20 && !e->wantDestroy; ++t) {
        frame();
        e->update();
        heights[t] = attacker->dy;
    }
    EXPECT_TRUE(e->wantDestroy);
    // The fall is 80 a tick: 400 on tick 14, 320 on 15, 80 on 18 and the ground on 19.
    EXPECT_EQ(heights[14], 400);
    EXPECT_EQ(heights[15], 320);
    EXPECT_EQ(heights[18], 80);
    EXPECT_EQ(heights[19], 0);
    EXPECT_EQ(heights.size(), 21u);  // ended on tick 20
    EXPECT_EQ(attacker->x, 140);     // above the target
    EXPECT_EQ(attacker->y, 155);
}

TEST_F(VanishStrikes, ASkyDiveWithoutItsTargetDivesWhereTheCasterStands) {
    auto e = make(255);
    // Twelve updates, ticks 0 to 11, are spent before the trace starts, so its entry 7 is tick 19.
    runTo(*e, 11);
    target->removed = true;
    const auto trace = traceEnds(*e);
    EXPECT_EQ(attacker->x, 60);
    EXPECT_EQ(ticksOf(trace, "148/0"), std::vector<int32_t>{7});  // tick 19
    EXPECT_EQ(ticksOf(trace, "54/12"), std::vector<int32_t>{7});
    EXPECT_EQ(ticksOf(trace, "108/5").size(), 10u);  // two a tick on 15 .. 19
    EXPECT_EQ(endOf(trace), "end:8");                // tick 20
}

TEST_F(VanishStrikes, PhantomsOfTwelveRowsCutEachTargetOnTheirTicksOneFourSevenTen) {
    onStage(kTargetId + 1, 100, 150);
    Effect_Skill e(249, 1, attacker, resultsOn({kTargetId, static_cast<int16_t>(kTargetId + 1)}));
    ASSERT_EQ(e.rowTable.size(), 12u);
    const auto trace = traceEnds(e);
    // The phantoms' own ticks 1, 4, 7 and 10 run 8 behind the effect's, giving 9, 12, 15 and 18,
    // each listed twice for the two targets.
    EXPECT_EQ(ticksOf(trace, "10/0"), (std::vector<int32_t>{9, 9, 12, 12, 15, 15, 18, 18}));
    EXPECT_EQ(endOf(trace), "end:21");
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(VanishStrikes, WithoutSwingRowsNoPhantomIsMade) {
    auto e = make(252);
    // The rows must go before tick 8, by which the phantoms would have been made.
    e->rowTable.clear();
    runTo(*e, 8);
    EXPECT_EQ(e->vecPoint.size(), 0);
    const auto trace = traceEnds(*e);
    EXPECT_TRUE(ticksOf(trace, "10/0").empty());
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(VanishStrikes, ALiftingPhantomRaisesItsTargetWhileItCuts) {
    auto e = make(252);
    runTo(*e, 8);
    std::vector<int32_t> lifts;
    for (int32_t t = 9; t <= 19; ++t) {
        frame();
        e->update();
        // The knock-backs of ticks 9 and 15 throw the target on their own.
        if (t != 9 && t != 15) lifts.push_back(target->dy);
    }
    // With 9 and 15 left out the samples are ticks 10 to 14 and 16 to 19, so the lift steps up by
    // tick 12, 16 and 18.
    EXPECT_EQ(lifts, (std::vector<int32_t>{0, 0, 12, 12, 12, 24, 24, 36, 36}));
}

}  // namespace
