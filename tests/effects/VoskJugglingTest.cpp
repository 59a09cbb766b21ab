// The Vosk juggling combos: strikes from alternating sides, the target's
// heights, the blade particles, the dash back and what every end restores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Plays the juggling combos from cast to end and checks the strikes, the heights of both fighters
// and the state handed back to the caster. Whole runs are compared as ordered traces of tick, end
// effect and subtype, closed by the end tick. Other tests stop at a chosen tick with runTo to read
// positions, or cut the combo short through abandon() or a vanished target.
class VoskJuggling : public SkillHarness {};

// The first three strikes come six ticks apart, such as 20, 26 and 32, and the effect ends within
// the same update as its final blow, so both carry one tick.
TEST_F(VoskJuggling, EachTypeStrikesOnItsTicksAndEndsOnItsBlow) {
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {87, {"20:10/0", "20:16/1", "26:10/0", "26:16/2", "32:19/0", "32:16/1", "41:19/0", "41:26/0", "end:41"}},
        {184, {"20:10/0", "20:16/-1", "26:10/0", "26:16/-2", "32:19/0", "32:16/-1", "41:19/0", "41:26/2", "end:41"}},
        {216,
         {"20:10/0", "20:16/-1", "20:136/0", "26:10/0", "26:16/-2", "32:19/0", "32:16/-1", "41:19/0", "41:26/3",
          "end:41"}},
        {161, {"10:10/0", "10:16/1", "16:10/0", "16:16/2", "22:19/0", "22:16/1", "22:19/0", "26:26/0", "26:108/3", "end:26"}},
        {282, {"10:10/0", "16:10/0", "22:19/0", "31:19/0", "31:26/4", "end:31"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
        EXPECT_EQ(attacker->forcedVy, 0) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
    }
}

TEST_F(VoskJuggling, TheStrikesAlternateSidesOfTheTargetPoint) {
    auto e = make(87);
    // The target point is read before the first update, so all three offsets are measured from one
    // fixed value.
    const int32_t pointX = e->toX;
    std::vector<int32_t> sides;
    for (int32_t tick : {20, 26, 32}) {
        runTo(*e, tick);
        sides.push_back(attacker->x - pointX);
    }
    EXPECT_EQ(sides, (std::vector<int32_t>{-20, 30, -20}));
    EXPECT_EQ(attacker->face, MainObject::kFaceRight);
}

TEST_F(VoskJuggling, LevelSixHeightsFollowTheLaterRuleWhereWindowsOverlap) {
    auto e = make(282);
    std::map<int32_t, std::pair<int32_t, int32_t>> heights;
    for (int32_t tick : {20, 22, 23}) {
        runTo(*e, tick);
        heights[tick] = {target->dy, attacker->dy};
    }
    // In each sample the caster hangs 5 below the target, and both drop by 20 between ticks 22 and
    // 23.
    EXPECT_EQ(heights[20], std::make_pair(30, 25));
    EXPECT_EQ(heights[22], std::make_pair(40, 35));
    EXPECT_EQ(heights[23], std::make_pair(20, 15));
}

TEST_F(VoskJuggling, TheDashBackHeadsForTheStartPointAndStopsThere) {
    auto e = make(87);
    // The effect's starting point is kept now, because it is the goal the dash is checked against
    // 38 ticks later.
    const int32_t startX = e->x;
    runTo(*e, 38);
    EXPECT_EQ(attacker->toX, startX);
    EXPECT_EQ(target->dy, 0);
    EXPECT_EQ(attacker->dy, 0);
    // Facing left again after the third turn: moving left, back to the start.
    EXPECT_LT(attacker->forcedVx, 0);
    // Abandoning in mid-dash has to clear the forced speed and also point toX at the caster's
    // present place, or it would still have the start point as its goal.
    e->abandon();
    EXPECT_EQ(attacker->forcedVx, 0);
    EXPECT_EQ(attacker->forcedVy, 0);
    EXPECT_EQ(attacker->toX, attacker->x);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(VoskJuggling, BladeParticlesGoInRowsOrColumnsAndLiveFourTicks) {
    auto e = make(282);
    e->setDir(MainObject::kFaceLeft);
    e->createSkillVosk2(0, 100, 50, 2);
    e->createSkillVosk2(1, 100, 50, 2);
    e->createSkillVosk2(7, 100, 50, 2);
    // Kinds 0 and 1 add two particles each, which leaves none for kind 7. The row is spaced 15 to
    // the left and moves vertically, while the column is spaced 15 downwards and moves sideways.
    ASSERT_EQ(e->vecPoint.size(), 4);
    const auto at = [&](int i) { return *e->vecPoint.elementAt(i); };
    EXPECT_EQ(std::make_pair(at(0).x, at(1).x), std::make_pair(100, 85));
    EXPECT_EQ(at(0).vy, -7);
    EXPECT_EQ(std::make_pair(at(2).y, at(3).y), std::make_pair(50, 65));
    EXPECT_EQ(at(2).vx, -5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(i).life, 4);
}

TEST_F(VoskJuggling, ACasterHiddenWhenTheTargetLeavesIsShownAgain) {
    auto e = make(87);
    runTo(*e, 14);
    ASSERT_TRUE(attacker->hidden);
    // The target is taken away while the caster is hidden, so the very next update must both end
    // the effect and show the caster.
    target->removed = true;
    runTo(*e, 15);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_FALSE(attacker->hidden);
}

}  // namespace
