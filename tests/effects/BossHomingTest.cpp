// The homing orb's step and the orb (type -1) it drives.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Exercises the steering of the homing orb one step at a time, then the whole orb through to its
// end, and finally checks the table rows the boss types start from. The step tests place an orb
// with orbAt and call updateAngleXP directly, so nothing but the steering runs. The later orb
// tests go through run, which adds the burst and the fading trail. An arrival shows as tick being
// set to timeLive, which is how the step tells the rest of the effect to finish.
class BossHoming : public SkillHarness {
protected:
    // An orb of life 40 at (x, y) heading `angle`, the target centred at
    // (140, 130).
    std::shared_ptr<Effect_Skill> orbAt(int32_t x, int32_t y, int32_t angle) {
        auto e = make(-1);
        e->x = x;
        e->y = y;
        e->angleXP = angle;
        // Set by hand because the step tests skip update; arrival is then the jump from 0 to
        // timeLive.
        e->tick = 0;
        return e;
    }
};

// Three ways a target can be lost: either of its two removed flags, or no object at all. Each must
// count as an arrival.
enum class Gone { No, Removed, RemovedAlt, Missing };

struct StepCase {
    const char* name;
    int32_t x, y, angle;
    Gone gone;
    // Steps already taken; starting at the orb's life of 40 makes the next step one too many.
    int32_t countHoming;
    bool arrives;
    int32_t heading;  // after the step, when it does not arrive
};

TEST_F(BossHoming, OneStepArrivesTurnsOrHoldsItsHeading) {
    // The target's centre is (140, 130).
    const StepCase cases[] = {
        {"within 15 on both axes", 155, 115, 0, Gone::No, 0, true, 0},
        {"16 off on one axis", 156, 130, 180, Gone::No, 0, false, 180},
        {"steps past its life", 0, 130, 0, Gone::No, 40, true, 0},
        {"target removed", 0, 130, 0, Gone::Removed, 0, true, 0},
        {"target's other removed flag", 0, 130, 0, Gone::RemovedAlt, 0, true, 0},
        {"target missing", 0, 130, 0, Gone::Missing, 0, true, 0},
        {"far, exactly 180 behind turns by -15", 340, 130, 0, Gone::No, 0, false, 345},
        {"far, -181 turns by +15", 0, 130, 181, Gone::No, 0, false, 196},
        {"far, 90 off turns toward", 140, 330, 180, Gone::No, 0, false, 195},
        {"near, 90 off keeps its heading", 140, 180, 180, Gone::No, 0, false, 180},
        {"near, behind keeps its heading", 180, 130, 0, Gone::No, 0, false, 0},
        {"near, 14 off takes the aim", 100, 130, 14, Gone::No, 0, false, 0},
        {"far, -340 turns the short way, by +15", 0, 130, 340, Gone::No, 0, false, 355},
        {"near, -340 counts as behind and holds", 100, 130, 340, Gone::No, 0, false, 340},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = orbAt(c.x, c.y, c.angle);
        e->countHoming = c.countHoming;
        if (c.gone == Gone::Removed) target->removed = true;
        if (c.gone == Gone::RemovedAlt) target->removedAlt = true;
        if (c.gone == Gone::Missing) e->targetObject = nullptr;
        e->updateAngleXP();
        // One trail point is left where the orb stood before the step, on arriving steps as well.
        ASSERT_EQ(e->vecPoint.size(), 1) << c.name;
        EXPECT_EQ(e->vecPoint.elementAt(0)->x, c.x) << c.name;
        EXPECT_EQ(e->vecPoint.elementAt(0)->y, c.y) << c.name;
        EXPECT_EQ(e->tick == e->timeLive, c.arrives) << c.name;
        if (c.arrives) {
            // The arriving step leaves the orb in place with no speed built up.
            EXPECT_EQ(e->x, c.x) << c.name;
            EXPECT_EQ(e->speedHoming, 0) << c.name;
        } else {
            EXPECT_EQ(e->angleXP, c.heading) << c.name;
        }
    }
}

TEST_F(BossHoming, TheSpeedBuildsUpThreeTimesThenStaysAndTheOrbMovesByIt) {
    auto e = orbAt(-4000, 130, 0);
    std::vector<int32_t> speeds;
    for (int i = 0; i < 5; ++i) {
        e->updateAngleXP();
        speeds.push_back(e->speedHoming);
    }
    // Each of the first three steps adds 3096, and 9288 is the ceiling. At heading 0 all of it
    // goes into vxXP.
    EXPECT_EQ(speeds, (std::vector<int32_t>{3096, 6192, 9288, 9288, 9288}));
    EXPECT_EQ(e->vxXP, 9288);
    EXPECT_EQ(e->vyXP, 0);
    EXPECT_EQ(e->countHoming, 5);
    // A share of the 4140-pixel gap plus the speed: 7, 10, then 13 a tick.
    EXPECT_EQ(e->x, -4000 + 7 + 10 + 13 + 13 + 13);
}

TEST_F(BossHoming, TheOrbBurstsWhereItArrivesAndLingersUntilItsTrailFades) {
    auto e = make(-1);
    // 10 and 5 pixels from the centre, already inside the arrival box.
    e->x = 150;
    e->y = 125;
    const int32_t ticks = run(*e, 60);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(ticks, 9);  // arrives on its first tick, the trail point lives 8 more
    ASSERT_EQ(GameScreen::vecEffect.size(), 1);
}

TEST_F(BossHoming, AnOrbWhoseTargetGoesEndsWithoutSteeringFurther) {
    auto e = make(-1);
    run(*e, 3);
    target->removed = true;
    const int32_t x = e->x;
    run(*e, 1);
    EXPECT_EQ(e->tick, e->timeLive);
    EXPECT_EQ(e->x, x);
    // What remains is only the trail fading, whose points last 8 ticks, so far fewer than the 60
    // allowed are needed.
    EXPECT_LE(run(*e, 60), 10);
    EXPECT_TRUE(e->wantDestroy);
}

}  // namespace

namespace {

// Uses the plain game fixture, since these checks only read the skill table and build no effect.
class BossRows : public GameTest {};

// What the boss types start with: each life reaches past its last scripted
// tick, and the tables the routines read are there.
TEST_F(BossRows, EachTypeOutlivesItsLastScriptedTickAndCarriesItsTables) {
    // Types that share a row share the same last scripted tick.
    const struct {
        std::vector<int32_t> types;
        int32_t lastTick;
    } scripts[] = {
        {{2, 228, 259, 260, 261}, 30}, {{3, 229, 262, 263, 264, 402}, 26}, {{4, 230}, 24},
        {{5, 231}, 18},                {{6, 232}, 24},                     {{10, 234}, 26},
        {{13, 258}, 18},               {{18}, 8},                          {{20}, 16},
        {{25, 235}, 15},               {{26, 236}, 20},                    {{40}, 8},
        {{74}, 3},                     {{168}, 12},                        {{173}, 2},
        {{174}, 10},                   {{178}, 34},                        {{172, 240}, 21},
        {{175}, 2},                    {{211, 244}, 30},
    };
    const auto& table = skillfx::skillTable();
    size_t seen = 0;
    for (const auto& s : scripts) {
        for (int32_t type : s.types) {
            const auto* row = table.find(type);
            // Stops before the row is read when a type has no entry in the table.
            ASSERT_NE(row, nullptr) << type;
            EXPECT_GT(row->values.timeLive, s.lastTick) << type;
            seen += 1;
        }
    }
    // The scripts above hold 38 types, so adding or dropping one there means changing this total
    // too.
    EXPECT_EQ(seen + 2, 40u);  // with 23 (its hit tick) and 10030 (five calls)
    EXPECT_GT(table.find(23)->values.timeHit, 0);
    EXPECT_EQ(table.find(231)->values.offsetTable3.size(), 3u);
    EXPECT_GT(table.find(4)->values.frameSequence.size(), 0u);
    EXPECT_EQ(table.find(260)->values.subTypeBase, 1);
    // The hook is compared by address, so another function with the same effect would fail here.
    for (int32_t type : {2, 228, 10, 234, 13, 258, 25, 235, 174}) EXPECT_EQ(table.find(type)->release, &skillfx::giveCasterBack) << type;
    EXPECT_NE(table.find(40)->values.prepare, nullptr);
    EXPECT_NE(table.find(402)->values.prepare, nullptr);
}

}  // namespace
