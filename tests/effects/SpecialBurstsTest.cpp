// The remaining special skills on a held clock: energy drawn from nearby
// objects in turn, bursts at the skill's points, stepping marks, running
// particles and the circle strike.
#include <gtest/gtest.h>

#include <vector>

#include "effects/Effect_End.h"
#include "effects/SkillHarness.h"
#include "world/MainSkill.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Drives special skills by calling update directly and reads the results from two places: the end
// effects left in GameScreen::vecEffect and the particles held by the skill itself. Most checks go
// through the helper that lists the x of one effect type in list order, so they cover order and
// number as well as position. Ranges are tested with one object exactly on the limit and another
// one pixel beyond it.
class SpecialBursts : public SkillHarness {
protected:
    // The x of every end effect of a type, in order.
    static std::vector<int32_t> xsOf(int32_t type) {
        std::vector<int32_t> out;
        for (const auto& fx : GameScreen::vecEffect.list) {
            if (fx && fx->typeEffect == type) out.push_back(fx->x);
        }
        return out;
    }

    std::shared_ptr<MainObject> player(int16_t id, int32_t x, int32_t y) {
        auto o = worldtest::object(id, MainObject::kPlayer, x, y);
        o->hone = 40;
        o->hp = 100;
        GameScreen::vecObject.addElement(o);
        return o;
    }
};

TEST_F(SpecialBursts, NearbyObjectsSendTheirEnergyInTurnFromWithinTwoHundredTwenty) {
    onStage(20, attacker->x + 220, attacker->y);
    // One pixel too far, so this object must stay out of the turn. The other two alternate: even
    // entries come from the target, odd ones from the object at 220.
    onStage(21, attacker->x, attacker->y + 221);
    auto e = special(10005, 30000);
    for (int32_t t = 0; t < 300 && !e->wantDestroy; ++t) e->update();
    const auto sources = xsOf(22);
    ASSERT_GE(sources.size(), 6u);
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(sources[i], i % 2 == 0 ? target->x : attacker->x + 220) << i;
    }
}

TEST_F(SpecialBursts, TheSearchStartsOverWhenTheListShrankBelowIt) {
    auto e = special(10005, 30000);
    // An index of 40 lies past the end of the object list, so the search has to return to the
    // front to find the target. The loop stops at the first energy effect, which is why one entry
    // is expected.
    e->resultIndex = 40;
    for (int32_t t = 0; t < 100 && xsOf(22).empty(); ++t) e->update();
    EXPECT_EQ(xsOf(22), std::vector<int32_t>{target->x});
}

TEST_F(SpecialBursts, TheCircleStrikeReachesPlayersUpToSixtyPixelsAway) {
    player(30, attacker->x + 60, attacker->y);
    player(31, attacker->x, attacker->y - 61);
    // The offset (-36, 48) is exactly 60 away in a straight line, since 1296 + 2304 = 3600, so
    // this player is struck while the one at 61 is not.
    player(32, attacker->x - 36, attacker->y + 48);
    auto e = special(10023, 0);
    e->update();
    e->update();
    EXPECT_EQ(xsOf(3), (std::vector<int32_t>{attacker->x + 60, attacker->x - 36}));
    for (int32_t t = 0; t < 10 && !e->wantDestroy; ++t) e->update();
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(SpecialBursts, RunningParticlesStartOnTickTwentyFourNotTwelve) {
    auto e = special(10018, 30000);
    std::vector<int32_t> firstAt;
    for (int32_t t = 0; t < 40; ++t) {
        e->update();
        if (firstAt.empty() && e->vecPoint.size() > 0) firstAt.push_back(t);
    }
    EXPECT_EQ(firstAt, std::vector<int32_t>{24});
}

TEST_F(SpecialBursts, EachSteppingParticleLeavesFiveMarksFortyPixelsApart) {
    auto e = special(10008, 30000);
    std::vector<int32_t> firstRow;
    for (int32_t t = 0; t <= 33; ++t) {
        e->update();
        if (t == 20) {
            EXPECT_EQ(e->vecPoint.size(), 4);
        }
        for (const auto& p : e->vecPoint2.list) {
            // A frame of 0 picks out marks made on this update, and the height of 30 above the
            // caster picks out one particle's row.
            if (p->frame == 0 && p->y == attacker->y - 30) firstRow.push_back(p->x);
        }
    }
    EXPECT_EQ(e->vecPoint.size(), 0);
    const int32_t x0 = attacker->x + 20;
    EXPECT_EQ(firstRow, (std::vector<int32_t>{x0, x0 + 40, x0 + 80, x0 + 120, x0 + 160}));
}

TEST_F(SpecialBursts, EachPointBurstsOnTheFirstTickAndLivesEightTicks) {
    auto e = special(10007, 30000, 2);
    e->update();
    EXPECT_EQ(xsOf(63), (std::vector<int32_t>{100, 130}));
    int32_t ticks = 1;
    while (!e->wantDestroy && ticks < 30) {
        e->update();
        ticks += 1;
    }
    EXPECT_EQ(ticks, 8);
    SetUp();
    auto none = special(10007, 30000, 0);
    ticks = 0;
    while (!none->wantDestroy && ticks < 30) {
        none->update();
        ticks += 1;
    }
    // With no points to burst at, the effect runs out its timeLive. Counting updates from 0, the
    // last is number timeLive, which makes one more in total.
    EXPECT_EQ(ticks, none->timeLive + 1);
}

TEST_F(SpecialBursts, ColumnsStepFortyPixelsForwardEverySixTicks) {
    auto e = special(10009, 30000);
    for (int32_t t = 0; t < 40 && !e->wantDestroy; ++t) e->update();
    const auto xs = xsOf(52);
    ASSERT_EQ(xs.size(), 20u);
    // The 20 effects are five columns of four, and this reads the first of each. The division
    // drops the remainder: for c = 1, 9 / 6 gives 1 and an offset of 60; for c = 4, 27 / 6 gives 4
    // and 180.
    for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(xs[c * 4], e->x + 20 + 40 * ((6 * c + 3) / 6)) << c;
}

}  // namespace
