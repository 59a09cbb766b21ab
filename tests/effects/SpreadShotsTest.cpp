// Haldor's spread, burst and march: how many shots and fragments each
// makes and at whom, where the marching blasts stand, and the pose rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Counts and places the shots, fragments and blasts of three skill types. The fixture builds an
// effect from a list of results, optionally with the target on the caster's left, and sorts its
// shots by whether they carry a result and whether they end at the target. Tests then either stop
// at a tick to inspect the points or compare a trace of the end effects, whose entries start with
// the tick and the effect type and whose last entry is the end.
class SpreadShots : public SkillHarness {
protected:
    std::shared_ptr<Effect_Skill> make(int32_t type, Effect_Skill::Results results,
                                       int32_t dir = MainObject::kFaceRight) {
        // The direction isn't handed on to the harness; facing left comes from moving the target
        // to the caster's left, which must happen before the effect is built.
        if (dir == MainObject::kFaceLeft) target->x = attacker->x - 80;
        return SkillHarness::make(type, std::move(results));
    }

    struct Count {
        int32_t carrying = 0;
        int32_t aimedAtTarget = 0;
        int32_t total = 0;
    };
    Count count(const mVector<std::shared_ptr<Point>>& shots) const {
        Count c;
        for (const auto& s : shots.list) {
            c.total += 1;
            if (s->attached) c.carrying += 1;
            // stage and side hold the shot's destination, and the aim is the middle of the
            // target's body: with y 150 and hone 40 that is 130.
            if (s->stage == target->x && s->side == target->y - target->hone / 2) c.aimedAtTarget += 1;
        }
        return c;
    }
};

TEST_F(SpreadShots, TheSpreadAimsTwoShotsAtEachTargetAndFillsUpWithRandomOnes) {
    struct Case {
        Effect_Skill::Results results;
        int32_t carrying, aimed, total;
    };
    // With one target present, two shots are aimed, one of them carrying the result, and three
    // random ones make five. With a result whose object is gone, four random shots remain.
    const Case cases[] = {
        {hitOnTarget(), 1, 2, 5},
        {resultsOn({kGoneId}), 0, 0, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(109, c.results);
        runTo(*e, 10);
        const Count n = count(e->vecPoint);
        EXPECT_EQ(n.carrying, c.carrying);
        EXPECT_EQ(n.aimedAtTarget, c.aimed);
        EXPECT_EQ(n.total, c.total);
    }
}

TEST_F(SpreadShots, TheSpreadHitsOnceOnItsCarriedShotsArrivalAndNotAfterItsTargetGoes) {
    auto e = make(109, hitOnTarget());
    const Trace t = traceEnds(*e);
    EXPECT_EQ(std::count(t.begin(), t.end(), "10:3/0"), 5);
    // Five effects of type 3 appear with the shots on tick 10, but a single hit of type 1 follows,
    // because one shot of the pair carries the result.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.ends_with(":1/0"); }), 1);
    EXPECT_TRUE(t.back().starts_with("end:"));
    SetUp();
    auto late = make(109, hitOnTarget());
    runTo(*late, 10);
    // The shots are already in flight here, so the target has to be looked at again on arrival and
    // not just when firing.
    target->removed = true;
    const Trace after = traceEnds(*late);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const std::string& s) { return s.ends_with(":1/0"); }), 0);
    EXPECT_TRUE(late->wantDestroy);
}

TEST_F(SpreadShots, TheBurstAddsSevenRandomFragmentsWhileFewerThanEightAreAimed) {
    struct Case {
        int32_t targets;
        int32_t carrying, total;
    };
    // One target gives 1 + 7 = 8 fragments, while 8 and 9 targets get no random ones, so the total
    // equals the targets.
    for (const Case& c : {Case{1, 1, 8}, Case{8, 8, 8}, Case{9, 9, 9}}) {
        SetUp();
        std::vector<int16_t> ids{kTargetId};
        for (int16_t i = 1; i < c.targets; ++i) ids.push_back(onStage(static_cast<int16_t>(20 + i), 140 + i, 150)->id);
        Effect_Skill::Results results;
        for (int16_t id : ids) results.addElement(std::make_shared<Object_Effect_Skill>(id, MainObject::kMonster));
        auto e = make(110, results);
        // Stepping one tick at a time stops the run on the tick the fragments appear, before they
        // can land and leave the list. The guard ends the loop if none come.
        int32_t guard = 0;
        while (e->vecPoint2.size() == 0 && !e->wantDestroy && guard++ < 60) runTo(*e, e->tick + 1);
        EXPECT_EQ(e->vecPoint.size(), 0) << c.targets;
        const Count n = count(e->vecPoint2);
        EXPECT_EQ(n.carrying, c.carrying) << c.targets;
        EXPECT_EQ(n.total, c.total) << c.targets;
    }
}

TEST_F(SpreadShots, TheBurstWithoutItsTargetNeverFiresAndEndsOnItsEndTick) {
    auto e = make(110, hitOnTarget());
    target->removed = true;
    EXPECT_EQ(traceEnds(*e), (Trace{"end:" + std::to_string(e->timeLive)}));
}

TEST_F(SpreadShots, TheMarchingBlastsStandThirtyPixelsApartFromSeventyInFront) {
    for (int32_t dir : {MainObject::kFaceRight, MainObject::kFaceLeft}) {
        SetUp();
        auto e = make(111, hitOnTarget(), dir);
        const int32_t x0 = e->x;
        const int32_t y0 = e->y;
        // Facing left mirrors the x offsets alone; the blasts stay 30 below the starting point
        // either way.
        const int32_t sign = dir == MainObject::kFaceRight ? 1 : -1;
        run(*e, 60);
        std::vector<std::pair<int32_t, int32_t>> blasts;
        for (const auto& fx : GameScreen::vecEffect.list) {
            if (fx && fx->typeEffect == 58) blasts.emplace_back(fx->x - x0, fx->y - y0);
        }
        const std::vector<std::pair<int32_t, int32_t>> expected{
            {70 * sign, 30}, {100 * sign, 30}, {130 * sign, 30}, {160 * sign, 30}, {190 * sign, 30}};
        EXPECT_EQ(blasts, expected) << dir;
    }
}

TEST_F(SpreadShots, TheMarchRunsItsScriptAndEndsAtItsEndTick) {
    auto e = make(111, hitOnTarget());
    Trace expected{"18:57/0"};
    // Each blast of type 58 starts an end effect 63 of its own.
    for (int32_t t : {19, 21, 23, 25, 27}) {
        // The 63 is listed ahead of the 58 that starts it, so this order matters to the
        // comparison. Blasts come every second tick from 19 to 27, and the effect ends one tick
        // after the last.
        expected.push_back(std::to_string(t) + ":63/0");
        expected.push_back(std::to_string(t) + ":58/0");
        expected.push_back(std::to_string(t) + ":59/0");
    }
    expected.push_back("end:28");
    EXPECT_EQ(traceEnds(*e), expected);
}

TEST_F(SpreadShots, TheMarchsPoseRowsThatAreMissingAreNotDrawn) {
    effecttest::putStrip(0, 60, 60, 4);
    auto e = make(111, hitOnTarget());
    // One row is left in the table, which covers ticks 11 and 12. The later ticks ask for rows
    // that no longer exist and must draw nothing instead of reading past the end.
    e->offsetTable3 = {{0, 0}};
    std::vector<bool> drawn;
    for (int32_t t = 0; t <= 17; ++t) {
        runTo(*e, t);
        // The drawing is cleared before each paint, so blank() reports on this tick and not on
        // what an earlier one left behind.
        reset();
        e->paint(g);
        drawn.push_back(!blank());
    }
    for (int32_t t = 0; t <= 17; ++t) EXPECT_EQ(drawn[t], t >= 11 && t <= 12) << t;
}

}  // namespace
