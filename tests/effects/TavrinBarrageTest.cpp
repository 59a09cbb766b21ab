// The Tavrin fist barrage: copies by tick, one aimed volley a result from
// tick 18, misses after, and level 5's hover.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

// Runs a barrage tick by tick and sorts the fists it adds to the shared effect list by tick and
// sub-type. The first test reads that table to tell aimed volleys from misses, while the other two
// watch the caster's height and the copies kept in vecPoint2. A second object stands on the stage
// so that a cast can have two results that still exist, with a missing one between them.
class TavrinBarrage : public SkillHarness {
protected:
    // Fists made on each tick, by sub-type.
    std::map<int32_t, std::map<int32_t, int32_t>> fists(Effect_Skill& e, int32_t& endTick) {
        std::map<int32_t, std::map<int32_t, int32_t>> out;
        // A cursor into the effect list, so each fist is counted once, on the tick that added it.
        // This relies on nothing being taken out of the list during the run.
        size_t seen = 0;
        endTick = -1;
        for (int32_t i = 0; i < 200 && !e.wantDestroy; ++i) {
            frame();
            e.update();
            e.paint(g);
            const auto& list = GameScreen::vecEffect.list;
            for (; seen < list.size(); ++seen) {
                if (list[seen] && list[seen]->typeEffect == 13) out[i][list[seen]->subType] += 1;
            }
            if (e.wantDestroy) endTick = i;
        }
        return out;
    }
    std::shared_ptr<MainObject> second;
    void SetUp() override {
        SkillHarness::SetUp();
        second = onStage(kTargetId + 1, 150, 170);
    }
};

TEST_F(TavrinBarrage, EachResultGetsOneVolleyFromEveryBodyThenMissesTillTheEnd) {
    const struct {
        int32_t type;
        bool lowGraphics;
        int32_t bodies;  // the caster and its copies
        int32_t volleySub;
        int32_t missSub;  // -1: no misses
    } cases[] = {
        {85, false, 4, 2, 0},  {182, false, 4, 3, 3}, {214, false, 4, 4, 4},
        {273, false, 6, 5, 5}, {214, true, 4, 4, -1},
    };
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.lowGraphics;
        // The three results take ticks 18, 21 and 24 in turn. No object has the id 99, so its tick
        // passes without a fist, and the second target is still served on 24 rather than moved up.
        Effect_Skill e(c.type, 1, attacker, resultsOn({kTargetId, 99, static_cast<int16_t>(kTargetId + 1)}));
        e.timeLive = 33;
        int32_t ended = 0;
        const auto made = fists(e, ended);
        const std::string what = std::to_string(c.type) + (c.lowGraphics ? " low" : "");
        EXPECT_EQ(ended, 33) << what;
        EXPECT_EQ(e.vecPoint2.size(), 0) << what;
        // The result whose object left uses up tick 21.
        EXPECT_EQ(made.count(21), 0u) << what;
        ASSERT_TRUE(made.count(18) && made.count(24)) << what;
        EXPECT_EQ(made.at(18), (std::map<int32_t, int32_t>{{c.volleySub, c.bodies}})) << what;
        EXPECT_EQ(made.at(24), (std::map<int32_t, int32_t>{{c.volleySub, c.bodies}})) << what;
        int32_t misses = 0;
        for (const auto& [tick, subs] : made) {
            EXPECT_GE(tick, 18) << what;
            if (tick <= 24) continue;
            EXPECT_EQ(tick % 3, 0) << what;
            for (const auto& [sub, n] : subs) {
                EXPECT_EQ(sub, c.missSub) << what;
                // A miss tick may bring fewer fists than there are bodies, so only the upper bound
                // is checked here and the sum is tested afterwards.
                EXPECT_LE(n, c.bodies) << what;
                misses += n;
            }
        }
        if (c.missSub < 0) {
            EXPECT_EQ(misses, 0) << what;
        }
        if (c.missSub >= 0) {
            EXPECT_GT(misses, 0) << what;
        }
    }
}

TEST_F(TavrinBarrage, LevelFiveHoversAtSixtyAndSettlesOverItsLastThreeTicks) {
    auto e = make(214);
    e->timeLive = 30;
    std::map<int32_t, int32_t> height;
    for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
        frame();
        e->update();
        height[i] = attacker->dy;
    }
    EXPECT_EQ(height[3], 62);
    EXPECT_EQ(height[4], 60);
    EXPECT_EQ(height[26], 60);
    // With a life of 30 the descent takes ticks 27 to 29. The height falls to a third each time in
    // whole numbers, 60 to 20 and 20 to 6, and the last tick sets 0 where a third would leave 2.
    EXPECT_EQ(height[27], 20);
    EXPECT_EQ(height[28], 6);
    EXPECT_EQ(height[29], 0);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(TavrinBarrage, CopiesStandWhereTheyRoseAndAnEarlyEndLandsTheCaster) {
    auto e = make(273);
    while (e->tick < 15) {
        frame();
        e->update();
    }
    // Type 273 has six bodies in the table above: the caster and these five copies.
    ASSERT_EQ(e->vecPoint2.size(), 5);
    // Facing right: the first copy 40 behind the hovering caster's feet.
    const auto first = e->vecPoint2.elementAt(0);
    EXPECT_EQ(first->x, attacker->x - 40);
    EXPECT_LT(first->y, attacker->y);
    EXPECT_NE(attacker->dy, 0);
    // The caster is still in the air here, so abandon() itself has to bring it down; no further
    // update follows.
    e->abandon();
    EXPECT_EQ(attacker->dy, 0);
    EXPECT_EQ(attacker->forcedVx, 0);
}

}  // namespace
