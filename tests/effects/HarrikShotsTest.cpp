// The Harrik shots: what each type makes on which tick, the sea shotgun's
// pellets, the leaps aside and home, and the muzzle rows of the barrage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class HarrikShots : public SkillHarness {
protected:
    // The entries of a trace that name one end effect.
    static Trace only(const Trace& trace, const std::string& effect) {
        Trace out;
        for (const auto& s : trace) {
            if (s.substr(s.find(':') + 1) == effect || s.rfind("end:", 0) == 0) out.push_back(s);
        }
        return out;
    }
};

TEST_F(HarrikShots, EachTypeMakesItsEndEffectsOnItsTicks) {
    const struct {
        int32_t type;
        std::string filter;  // empty: the whole trace
        Trace expected;
    } cases[] = {
        // Shots of 80 pixels at 12 a tick fly 6 ticks, from the tick after.
        {7, "", {"10:3/0", "10:93/2", "13:3/0", "13:93/2", "15:3/0", "15:93/2", "16:1/0", "19:1/0", "21:1/0",
                 "end:21"}},
        {141, "3/0", {"4:3/0", "9:3/0", "14:3/0", "19:3/0", "end:23"}},
        // The second shot of a pair starts 10 higher and may fly a tick longer.
        {141, "81/0", {"8:81/0", "13:81/0", "14:81/0", "18:81/0", "23:81/0", "23:81/0", "end:23"}},
        // The last fan's pellets fly 16 ticks from tick 19.
        {142, "", {"6:3/0", "9:3/0", "10:108/1", "12:3/0", "15:3/0", "18:3/0", "end:34"}},
        {57, "", {"3:3/0", "8:1/0", "8:93/1", "10:1/0", "10:93/1", "end:10"}},
        // End effect 12 brings its own 36/0, knock-back 1 its 47/1.
        {64, "", {"1:5/0", "8:1/0", "8:36/0", "8:12/1", "8:93/2", "end:8"}},
        {66, "", {"1:5/0", "8:1/0", "8:47/1", "8:4/2", "8:93/2", "end:8"}},
        {58, "", {"3:1/0", "9:1/0", "9:35/0", "end:10"}},
        {126, "", {"3:1/0", "7:1/0", "7:35/0", "10:1/0", "13:1/0", "15:1/0", "15:108/5", "15:35/0", "18:1/0",
                   "18:35/0", "end:19"}},
        {192, "35/0", {"7:35/0", "15:35/0", "18:35/0", "end:19"}},
        {192, "108/7", {"7:108/7", "15:108/7", "18:108/7", "end:19"}},
        {159, "35/0", {"7:35/0", "15:35/0", "18:35/0", "24:35/0", "end:25"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        const Trace got = traceEnds(*e);
        EXPECT_EQ(c.filter.empty() ? got : only(got, c.filter), c.expected) << c.type << " " << c.filter;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
    }
}

TEST_F(HarrikShots, PelletsFlySixteenTicksInTenthsOfAPixelWhateverTheSpeed) {
    const struct {
        int32_t speed;
        int32_t tenthsPerTick;  // along the facing, before the ±6 spread
    } cases[] = {{8, 80}, {3, 30}, {0, 0}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(142);
        e->speed = c.speed;
        runTo(*e, 6);
        ASSERT_GE(e->vecPoint.size(), 6) << c.speed;
        ASSERT_LE(e->vecPoint.size(), 8) << c.speed;
        const int32_t n = e->vecPoint.size();
        for (int32_t i = 0; i < n; ++i) {
            const auto& p = e->vecPoint.elementAt(i);
            EXPECT_EQ(p->x, 600) << c.speed;
            EXPECT_EQ(p->y, 1300) << c.speed;
            EXPECT_NEAR(p->vx, c.tenthsPerTick, 6) << c.speed;
            EXPECT_EQ(p->vy, -13 * n / 2 + 13 * i) << c.speed;
            EXPECT_EQ(p->life, 16) << c.speed;
            EXPECT_EQ(p->flag, MainObject::kFaceRight) << c.speed;
        }
        // Sixteen ticks after the fan it is gone; fifteen after, still there.
        const auto first = e->vecPoint.elementAt(0);
        runTo(*e, 21);
        EXPECT_EQ(first->frame, 15) << c.speed;
        EXPECT_EQ(first->x, 600 + 15 * first->vx) << c.speed;
    }
}

TEST_F(HarrikShots, TheSeaVolleysTurnTheCasterToTheTargetPointOnEachVolley) {
    target->x = 20;
    auto e = make(141);
    runTo(*e, 4);
    EXPECT_EQ(e->dir, MainObject::kFaceLeft);
    EXPECT_EQ(attacker->face, MainObject::kFaceLeft);
    target->x = 200;
    runTo(*e, 9);
    EXPECT_EQ(attacker->face, MainObject::kFaceRight);
}

TEST_F(HarrikShots, TheLeapHidesTheCasterMovesItAsideAndBringsItHome) {
    auto e = make(126);
    runTo(*e, 3);
    // The tick-3 shot leaves from where the caster stood before the leap.
    ASSERT_EQ(e->vecPoint.size(), 1);
    EXPECT_EQ(e->vecPoint.elementAt(0)->x, 90);
    runTo(*e, 5);
    EXPECT_TRUE(attacker->hidden);
    runTo(*e, 7);
    EXPECT_EQ(attacker->x, 50);
    EXPECT_EQ(std::abs(attacker->y - 150), 20);
    EXPECT_EQ(e->x, 80);
    runTo(*e, 9);
    EXPECT_FALSE(attacker->hidden);
    runTo(*e, 14);
    EXPECT_TRUE(attacker->hidden);
    runTo(*e, 15);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(std::make_pair(attacker->x, attacker->y), std::make_pair(60, 150));
}

TEST_F(HarrikShots, TheBarrageFiresOneShotPerMuzzleRowAndNoneBeyondTheRows) {
    const struct {
        size_t rows;
        std::vector<int32_t> shotTicks;
    } cases[] = {{7, {4, 6, 8, 10, 12, 14}}, {3, {4, 6}}, {1, {}}, {0, {}}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(224);
        e->rowTable.resize(c.rows);
        // Each shot leaves a flash at its muzzle.
        std::vector<int32_t> fired;
        for (const auto& s : only(traceEnds(*e), "1/0")) {
            if (s.rfind("end:", 0) != 0) fired.push_back(std::stoi(s.substr(0, s.find(':'))));
        }
        EXPECT_EQ(fired, c.shotTicks) << c.rows;
        EXPECT_TRUE(e->wantDestroy) << c.rows;
        EXPECT_FALSE(attacker->hidden) << c.rows;
    }
}

TEST_F(HarrikShots, TheStrongBarrageShotsLandWithTheirOwnSubType) {
    auto e = make(224);
    const Trace got = traceEnds(*e);
    int32_t strong = 0;
    int32_t plain = 0;
    for (const auto& s : got) {
        strong += s.find(":25/3") != std::string::npos;
        plain += s.find(":25/4") != std::string::npos;
    }
    EXPECT_EQ(strong, 2);
    EXPECT_EQ(plain, 4);
}

TEST_F(HarrikShots, TheHiddenCasterShowsAtTheMuzzleRowOfTheTick) {
    effecttest::putStrip(1, 40, 40, 4);
    auto e = make(224);
    paintedAt(*e, 2);
    // Row 0 is (0, -20): frame 1 standing on (60, 110).
    EXPECT_EQ(frameAt(60, 100), 1);
    EXPECT_EQ(frameAt(60, 115), -1);
}

}  // namespace
