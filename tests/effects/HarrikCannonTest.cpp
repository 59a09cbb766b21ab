// The Harrik cannonball and charge: the flight set on tick 10, the burst on
// the end tick and the explosion chains after it, the charge's strikes by
// its end tick, and the dash sprite without frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class HarrikCannon : public SkillHarness {};

TEST_F(HarrikCannon, EachTypeBurstsOrStrikesOnItsTicks) {
    const struct {
        int32_t type;
        int32_t timeLive;  // 0: the row's
        bool low;
        Trace expected;
    } cases[] = {
        // (60, 130) to 30 over the head of (140, 150): (80, -50), 9 ticks at 10.
        {67, 0, false, {"10:5/0", "19:48/0", "19:1/0", "19:93/2", "end:19"}},
        {68, 0, false, {"10:5/0", "19:48/1", "19:1/0", "19:1/0", "19:93/2", "end:19"}},
        {69, 0, false, {"19:48/0", "19:48/0", "19:48/2", "19:93/2", "end:19"}},
        {194, 0, false, {"19:120/0", "19:120/0", "19:120/0", "19:120/0", "19:48/2", "19:93/2", "end:19"}},
        // 50 over the head: (80, -70), 10 ticks; then pairs on 21 to 27.
        {226, 0, false, {"20:120/0", "20:93/2", "21:120/1", "21:120/1", "23:120/1", "23:120/1", "25:120/2",
                         "25:120/2", "27:120/1", "27:120/1", "end:27"}},
        {226, 0, true, {"20:120/0", "20:93/2", "end:27"}},
        // The strike's knock-back 2 makes its own 47/1.
        {127, 0, false, {"15:57/0", "18:47/1", "18:4/2", "18:108/7", "end:28"}},
        {193, 16, false, {"6:47/1", "6:4/2", "6:108/7", "15:57/0", "end:16"}},
        {302, 16, false, {"0:47/1", "0:4/2", "0:108/7", "6:47/1", "6:4/2", "6:108/7", "15:168/2", "end:16"}},
        {302, 12, false, {"2:47/1", "2:4/2", "2:108/7", "end:12"}},
    };
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.low;
        auto e = make(c.type);
        if (c.timeLive > 0) e->timeLive = c.timeLive;
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type << " " << c.timeLive << " " << c.low;
        // Low graphics shows no numbers of others' hits.
        EXPECT_EQ(numberStyles().size(), c.low ? 0u : 1u) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
    }
}

TEST_F(HarrikCannon, TheBallFliesToItsPointAndGetsTenMoreTicks) {
    auto e = make(67);
    runTo(*e, 10);
    EXPECT_EQ(e->timeLive, 19);
    EXPECT_GT(e->vx, 0);
    EXPECT_LT(e->vy, 0);
    // 8 and -5 a tick from tick 11: it bursts at (132, 85).
    runTo(*e, 19);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(GameScreen::vecEffect.list.front()->x, 60);
    EXPECT_NEAR(e->x, 140, 10);
    EXPECT_NEAR(e->y, 80, 10);
}

TEST_F(HarrikCannon, WithoutItsTargetOnTickTenTheBallBurstsInPlaceOnItsOldEndTick) {
    auto e = make(67);
    runTo(*e, 5);
    target->removed = true;
    // Calls counted from tick 6: the burst on tick 12, where it started.
    EXPECT_EQ(traceEnds(*e), (Trace{"6:48/0", "end:6"}));
    EXPECT_EQ(std::make_pair(e->x, e->y), std::make_pair(60, 130));
}

TEST_F(HarrikCannon, TheThreeBallsOfLevelSixSpreadEightyEachSide) {
    auto e = make(303);
    runTo(*e, 10);
    ASSERT_TRUE(e->pointSide1);
    ASSERT_TRUE(e->pointSide2);
    EXPECT_EQ(e->speed, 14);
    EXPECT_GT(e->pointSide1->vx, e->vx);
    EXPECT_LT(e->pointSide2->vx, e->vx);
    const Trace got = traceEnds(*e);
    ASSERT_FALSE(got.empty());
    // Calls counted from tick 11: the burst on tick 20, the last pair on 27.
    EXPECT_EQ(got.front(), "9:168/1");
    EXPECT_EQ(got.back(), "end:16");
}

TEST_F(HarrikCannon, TheChargeDashesSidewaysAtTwelveAndItsSpriteDrawsNothingWithoutFrames) {
    auto e = make(127);
    e->frameSequence.clear();
    runTo(*e, 15);
    EXPECT_EQ(e->vx, 12);
    EXPECT_EQ(e->dir, MainObject::kFaceRight);
    EXPECT_EQ(run(*e, 100), 13);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(HarrikCannon, LevelSixHidesTheCasterAndSteersItsHomingSpriteOnlyWhenThereIsOne) {
    auto e = make(302);
    ASSERT_EQ(e->vecPoint.size(), 1);
    runTo(*e, 3);
    EXPECT_TRUE(attacker->hidden);
    e->vecPoint.removeAllElements();
    runTo(*e, 14);
    EXPECT_TRUE(attacker->hidden);
    runTo(*e, 15);
    EXPECT_FALSE(attacker->hidden);
    attacker->action = MainObject::kDead;
    e->tick = 5;
    attacker->hidden = true;
    frame();
    e->update();
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(HarrikCannon, TheDashSpriteTakesItsFrameFromTheTableAndNothingWithoutOne) {
    effecttest::putStrip(1, 60, 40, 3);
    auto e = make(127);
    paintedAt(*e, 18);
    // Table {0, 1, 2, 1} at (18 / 2) mod 4.
    EXPECT_EQ(frameAt(e->x, e->y), 1);
    e->frameSequence.clear();
    reset();
    e->paint(g);
    EXPECT_TRUE(blank());
}

}  // namespace
