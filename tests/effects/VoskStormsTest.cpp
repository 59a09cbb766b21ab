// The Vosk sword storms: marks on every target, one blade or marker a
// target every third tick, the caster's glide and return home, the final
// burst on what the markers and blades hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Runs the sword storms and checks their marks and final bursts, how blades are dealt out to the
// targets and how the caster returns to its place. The effect walks its result list with
// resultIndex, taking one entry every third tick, and keeps what it launches in vecPoint until the
// burst. Tests that stop midway read these two directly, while the table compares whole traces.
class VoskStorms : public SkillHarness {};

TEST_F(VoskStorms, EachTypeMarksAndBurstsOnItsTicks) {
    const struct {
        int32_t type;
        bool lowGraphics;
        Trace expected;
    } cases[] = {
        // End effect 11 brings its own 93/0 and plays as 11/16.
        {121, false, {"15:24/0", "23:93/0", "23:11/16", "end:25"}},
        {122, false, {"15:24/0", "end:40"}},
        {123, false, {"20:108/1", "20:24/0", "30:64/0", "end:30"}},
        {185, false, {"20:108/1", "20:24/0", "30:64/1", "end:30"}},
        {217, false, {"10:137/0", "20:108/1", "20:24/0", "30:64/0", "end:30"}},
        {217, true, {"20:108/1", "20:24/0", "30:64/0", "end:30"}},
        {283, false, {"10:137/1", "20:108/1", "30:64/2", "end:30"}},
    };
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.lowGraphics;
        auto e = make(c.type);
        // The colon in the suffix matched below ties it to type 62 alone, so an entry such as
        // 10:162/0 would stay.
        Trace got = traceEnds(*e);
        // The debris end effect 137 throws.
        std::erase_if(got, [](const std::string& s) { return s.ends_with(":62/0"); });
        EXPECT_EQ(got, c.expected) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
        // The number check is skipped for the low graphics row, whose trace also lacks the 137/0
        // of tick 10.
        if (!c.lowGraphics) {
            EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        }
    }
}

TEST_F(VoskStorms, BladesLeaveEveryThirdTickOneATargetAndAGoneTargetUsesUpItsTick) {
    for (int16_t id : {9, 10, 11}) onStage(id, 120 + 10 * id, 150);
    // Id 99 is in the results but not on the stage. It still takes its turn on tick 24, so the
    // blades for 9, 10 and 11 wait for 27, 30 and 33.
    Effect_Skill e(122, 1, attacker, resultsOn({kTargetId, 99, 9, 10, 11}));
    std::vector<int32_t> launched;
    int32_t seen = 0;
    while (!e.wantDestroy && e.tick < 35) {
        frame();
        e.update();
        // Each step of resultIndex is logged with the current tick, so two entries taken in one
        // update would show as a repeated tick.
        for (; seen < e.resultIndex; ++seen) launched.push_back(e.tick);
    }
    EXPECT_EQ(launched, (std::vector<int32_t>{21, 24, 27, 30, 33}));
    // Five results but four present targets, so the missing one may not leave a blade behind.
    EXPECT_LE(e.vecPoint.size(), 4);
}

TEST_F(VoskStorms, LevelSixKeepsItsTargetsBouncingUntilTheFinalBurst) {
    auto e = make(283);
    runTo(*e, 20);
    ASSERT_EQ(e->vecPoint.size(), 1);
    // The loop stops at 29 because the burst comes on tick 30. Until then the height must stay
    // from 20 up to, but not including, 30.
    for (int32_t tick = 21; tick < 30; ++tick) {
        runTo(*e, tick);
        EXPECT_GE(target->dy, 20) << tick;
        EXPECT_LT(target->dy, 30) << tick;
    }
}

TEST_F(VoskStorms, TheStormPutsTheCasterBackWhereItStoodAtTheCast) {
    // Home is noted before the cast. The 40 added later by hand must be gone by tick 24, which
    // shows that the effect restores the place itself.
    const int32_t homeX = attacker->x;
    const int32_t homeY = attacker->y;
    auto e = make(123);
    runTo(*e, 12);
    EXPECT_TRUE(attacker->hidden);
    // The world moves the caster by its forced glide meanwhile.
    attacker->x += 40;
    runTo(*e, 24);
    EXPECT_EQ(attacker->x, homeX);
    EXPECT_EQ(attacker->y, homeY);
    EXPECT_EQ(attacker->face, MainObject::kFaceLeft);
    EXPECT_EQ(e->x, homeX - 15);
    e->abandon();
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(VoskStorms, TheSecondLevelsStripStandsAtTheCastersFeetNotTheMapCorner) {
    auto e = make(122);
    // Both values are read before any update, so they must be set while the effect is being made.
    EXPECT_EQ(e->xBegin, attacker->x);
    EXPECT_EQ(e->yBegin, attacker->y);
}

}  // namespace
