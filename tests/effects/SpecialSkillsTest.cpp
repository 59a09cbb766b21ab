// The special skills, each built from a skill record the way the server's
// special-skill message builds it, run on a clock the test holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"
#include "world/MainSkill.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Checks how special skills move their caster, place end effects and finish. The fixture builds
// each skill with a single aim point, and its tick helper updates the effect before it moves the
// clock, so tests can let time pass or hold it still and count updates alone. End effects are read
// back from the shared GameScreen::vecEffect, which is why tests that loop over cases call SetUp
// before each one.
class SpecialSkills : public SkillHarness {
protected:
    // The aim differs from the caster's starting x of 60, so a move to the target point shows up
    // in the checks.
    static constexpr int32_t kAimX = 120;
    static constexpr int32_t kAimY = 140;

    // This hides the base class's function of the same name, so a test that wants another number
    // of points has to call SkillHarness::special by its full name.
    std::shared_ptr<Effect_Skill> special(int32_t type, int32_t duration) {
        return SkillHarness::special(type, duration, 1, {kAimX, kAimY});
    }

    // One update with the clock held, then `ms` more on it.
    static void tickOn(Effect_Skill& e, int64_t ms = 0) {
        e.update();
        GameCanvas::clockMs += ms;
    }

    // The end effects of a type placed so far.
    static std::vector<std::shared_ptr<Effect_End>> ends(int32_t type) {
        std::vector<std::shared_ptr<Effect_End>> out;
        for (const auto& fx : GameScreen::vecEffect.list) {
            // The list also holds skill effects, which have a typeEffect of their own. The cast
            // yields null for them and for empty entries, so a number alone can't cause a match.
            auto end = std::dynamic_pointer_cast<Effect_End>(fx);
            if (end && end->typeEffect == type) out.push_back(end);
        }
        return out;
    }
};

TEST_F(SpecialSkills, TimedSkillsEndOnTheClockWhateverTheirTick) {
    for (int32_t type : {10001, 10003, 10010, 10011, 10013, 10024}) {
        SetUp();
        auto instant = special(type, 0);
        tickOn(*instant);
        EXPECT_TRUE(instant->wantDestroy) << type << " with no duration";
        auto timed = special(type, 1000);
        int32_t ticks = 0;
        while (!timed->wantDestroy && ticks < 100) {
            tickOn(*timed, 100);
            ticks += 1;
        }
        // The tenth update sees 900 ms gone, the eleventh 1000.
        EXPECT_EQ(ticks, 11) << type;
        EXPECT_EQ(timed->targetList.size(), 0) << type;
        EXPECT_EQ(attacker->hp, 100) << type;
    }
}

TEST_F(SpecialSkills, EverySpecialTypeAsTheMessageBuildsItEndsAndGivesItsCasterBack) {
    for (int32_t type : skillfx::skillTable().types()) {
        // The types come from the skill table, so a special type added there is tested here
        // without a change to this loop.
        if (type < skillfx::SkillTable::kFirstSpecial) continue;
        SetUp();
        auto e = SkillHarness::special(type, 1000, 3, {kAimX, kAimY});
        int32_t ticks = 0;
        while (!e->wantDestroy && ticks < 400) {
            frame();
            tickOn(*e, 100);
            // Painting after each update also runs the drawing code in the states in between and
            // on the update that ends the effect.
            e->paint(g);
            ticks += 1;
        }
        EXPECT_TRUE(e->wantDestroy) << type;
        EXPECT_EQ(e->vecPoint.size(), 0) << type;
        EXPECT_FALSE(attacker->hidden) << type;
        EXPECT_EQ(attacker->dy, 0) << type;
        EXPECT_EQ(attacker->forcedVx, 0) << type;
        EXPECT_EQ(attacker->hp, 100) << type;
    }
}

TEST_F(SpecialSkills, TheLeapRisesOutOfSightLandsOnTheTargetPointAndStrikes) {
    auto e = special(10002, 5000);
    std::vector<int32_t> heights;
    std::vector<bool> hidden;
    for (int32_t t = 0; t < 22; ++t) {
        tickOn(*e);
        heights.push_back(attacker->dy);
        hidden.push_back(attacker->hidden);
        if (t == 12) {
            EXPECT_EQ(attacker->x, 60);
        }
        if (t == 13) {
            EXPECT_EQ(attacker->x, kAimX);
        }
    }
    // The height grows by 40 an update up to 200, then jumps to 480, where the caster is hidden on
    // updates 6 to 12. The move to the aim's x happens between updates 12 and 13, before the
    // caster is seen again; it then drops 120 an update and lands on 17.
    const std::vector<int32_t> rise{0, 40, 80, 120, 160, 200, 480, 480, 480, 480, 480, 480, 480};
    EXPECT_EQ(std::vector<int32_t>(heights.begin(), heights.begin() + 13), rise);
    EXPECT_EQ(std::vector<int32_t>(heights.begin() + 13, heights.begin() + 18),
              (std::vector<int32_t>{480, 360, 240, 120, 0}));
    for (int32_t t = 0; t < 22; ++t) EXPECT_EQ(hidden[t], t >= 6 && t <= 12) << t;
    EXPECT_EQ(attacker->y, kAimY);
    EXPECT_EQ(ends(65).size(), 1u);
    EXPECT_EQ(ends(59).size(), 2u);
    tickOn(*e);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(SpecialSkills, ALeapCutShortStillGivesTheCasterBackOnTheGround) {
    auto e = special(10002, 5000);
    // Ending on update 10 cuts the leap while the caster is hidden at height 480, so the cleanup
    // has to restore both visibility and height.
    e->timeLive = 10;
    for (int32_t t = 0; t <= 10; ++t) tickOn(*e);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->dy, 0);
    EXPECT_EQ(attacker->forcedVx, 0);
}

TEST_F(SpecialSkills, TheRingsGrowByEightTwelveAndSixteenAsWideEllipses) {
    auto e = special(10004, 5000);
    std::vector<size_t> counts;
    for (int32_t t = 0; t < 15; ++t) {
        tickOn(*e);
        counts.push_back(ends(66).size());
    }
    EXPECT_EQ(counts[1], 0u);
    EXPECT_EQ(counts[2], 8u);
    EXPECT_EQ(counts[7], 8u);
    EXPECT_EQ(counts[8], 20u);
    // The totals add up ring by ring: 8, then 8 + 12 = 20, then 20 + 16 = 36. Hence index 8 is the
    // first effect of the second ring and index 20 the first of the third.
    EXPECT_EQ(counts[14], 36u);
    // The third ring starts at 45 degrees: as far right of the centre as below it, scaled by its radii.
    const auto first = ends(66)[20];
    // The sine and cosine come in thousandths, so at 45 degrees the offsets are about 70 pixels
    // across and 45 down.
    EXPECT_EQ(first->x - e->x, CRes::getcos(45) * 100 / 1000);
    EXPECT_EQ(first->y - e->y, CRes::getsin(45) * 65 / 1000);
    const auto widest = ends(66)[8];
    EXPECT_EQ(widest->x - e->x, CRes::getcos(22) * 65 / 1000);
}

TEST_F(SpecialSkills, TheAuraLastsTheSkillsRestWithinWhatAnEndEffectHolds) {
    struct Case {
        // lateBy is how far the effect's start lies behind the clock, in milliseconds; a negative
        // value puts the start ahead of it.
        int32_t duration;
        int64_t lateBy;
        int32_t length;
    };
    // On a held clock the aura made on tick 5 gets the duration less what
    // was late and 200 ms; a start ahead of the clock would overflow.
    const Case cases[] = {{3000, 0, 2800}, {3000, 2900, 0}, {100, 0, 0}, {32767, 0, 32567}, {30000, -10000, 32767}};
    for (const auto& c : cases) {
        SetUp();
        auto e = special(10010, c.duration);
        e->timeBegin = GameCanvas::clockMs - c.lateBy;
        for (int32_t t = 0; t <= 5 && !e->wantDestroy; ++t) tickOn(*e);
        const auto auras = ends(30);
        ASSERT_EQ(auras.size(), 1u) << c.duration;
        // The length is held between 0 and 32767: 3000 - 2900 - 200 is -100 and gives 0, while
        // 30000 + 10000 - 200 is 39800 and gives 32767.
        EXPECT_EQ(auras[0]->duration, c.length) << c.duration;
    }
}

TEST_F(SpecialSkills, TheFallingPointLandsOnTheTargetAndItsTrailDiesAfterEightTicks) {
    auto e = special(10012, 5000);
    const int32_t endTick = e->timeLive;
    int32_t last = -1;
    for (int32_t t = 0; t < 60 && !e->wantDestroy; ++t) {
        tickOn(*e);
        if (t == endTick) {
            // xBegin is kept in thousandths of a pixel but yBegin in whole pixels, so only x is
            // divided.
            EXPECT_EQ(e->xBegin / 1000, kAimX);
            EXPECT_EQ(e->yBegin, kAimY);
            EXPECT_EQ(static_cast<int32_t>(e->vecPoint.size()), 6);
        }
        last = t;
    }
    // Landing doesn't end the effect: it goes on for six more updates while the trail left in
    // vecPoint runs out.
    EXPECT_EQ(last, endTick + 6);
    EXPECT_EQ(ends(68).size(), 1u);
}

TEST_F(SpecialSkills, TheBobsStayBesideTheCasterWhichMovesToTheTargetOnTickThirty) {
    auto e = special(10015, 5000);
    for (int32_t t = 0; t < 36; ++t) {
        tickOn(*e);
        for (const auto& p : e->vecPoint.list) {
            // These heights are offsets from the caster, not map positions, so the same limits
            // hold before and after the caster moves on update 30.
            EXPECT_LE(p->y, 2) << t;
            EXPECT_GE(p->y, -32) << t;
        }
        if (t == 29) {
            EXPECT_EQ(attacker->x, 60);
        }
        if (t == 30) {
            EXPECT_EQ(attacker->x, kAimX);
        }
    }
    tickOn(*e);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(SpecialSkills, TheTwinSparksOfTheFirstVaultStepTheirFrames) {
    auto e = special(10001, 30000);
    // The clock is held, so the sparks' frames depend on the 22 updates alone and the duration
    // can't end the effect first.
    for (int32_t t = 0; t <= 21; ++t) tickOn(*e);
    ASSERT_EQ(e->vecPoint.size(), 2);
    EXPECT_EQ(e->vecPoint.elementAt(0)->value, 0);
    EXPECT_EQ(e->vecPoint.elementAt(1)->value, 6);
}

}  // namespace
