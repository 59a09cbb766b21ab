// The generic skill-effect kinds, and every registered type run to its end
// on the stage in the cases that break effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"
#include "world/MainSkill.h"

using effecttest::SkillHarness;

namespace {

// Runs skill effects on the harness stage and checks when they end, what they spawn and what they
// paint. The caster starts at (60, 150) and the target at (140, 150), which the expected points
// rest on. trace() records spawned end effects with the update they came on, and frames() paints
// after each update and reads one pixel position. An effect can be run to its end only once, so a
// second measurement needs a freshly made one.
class GenericKinds : public SkillHarness {
protected:
    // Runs until it ends; the ticks at which each end effect appeared.
    std::vector<std::pair<int32_t, int32_t>> trace(Effect_Skill& e, int32_t limit) {
        // Each pair holds the update, counted from 0, and the end-effect type. For a newly made
        // effect that count equals its tick.
        std::vector<std::pair<int32_t, int32_t>> out;
        size_t seen = 0;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            const auto types = spawned();
            // seen marks how much of the world list was already reported. This works because the
            // list only grows during a trace; several spawns of one update keep their order.
            for (; seen < types.size(); ++seen) out.emplace_back(i, types[seen]);
        }
        return out;
    }

    // The frame seen at (px, py) after each update, until it ends.
    std::vector<int32_t> frames(Effect_Skill& e, int32_t px, int32_t py) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < 100; ++i) {
            frame();
            e.update();
            // The update that ends the effect is not painted, so the last entry belongs to its
            // last live tick.
            if (e.wantDestroy) break;
            // Clears the previous picture; otherwise a blank tick would read the frame painted
            // before it instead of -1.
            reset();
            e.paint(g);
            out.push_back(frameAt(px, py));
        }
        return out;
    }

    // The two strips every generic kind draws with, numbered.
    static void numberedStrips() {
        // Strip 0 has eight frames of 40 by 40 and strip 1 has four of 20 by 20.
        effecttest::putStrip(0, 40, 40, 8);
        effecttest::putStrip(1, 20, 20, 4);
    }
};

// TargetGone and AttackerDead strike in the middle of the run, while NoResults and LowGraphics
// hold from construction on.
enum class Break { None, TargetGone, AttackerDead, NoResults, LowGraphics };

TEST_F(GenericKinds, EveryRegisteredTypeEndsInsideItsBoundsAndAppliesItsResultsOnce) {
    const Break breaks[] = {Break::None, Break::TargetGone, Break::AttackerDead, Break::NoResults, Break::LowGraphics};
    for (int32_t type : skillfx::skillTable().types()) {
        for (Break b : breaks) {
            SetUp();
            // Seeding with the type makes each run repeatable, whichever types or cases came
            // before it.
            CRes::seed(type);
            GameCanvas::lowGraphics = b == Break::LowGraphics;
            Effect_Skill e(type, 1, attacker, b == Break::NoResults ? Effect_Skill::Results{} : hitOnTarget());
            int32_t ticks = 0;
            while (!e.wantDestroy && ticks < 400) {
                frame();
                // Five updates have passed by then, so the effect is under way when its target or
                // caster drops out.
                if (ticks == 5 && b == Break::TargetGone) target->removed = true;
                if (ticks == 5 && b == Break::AttackerDead) attacker->action = MainObject::kDead;
                e.update();
                // This also paints once after the update that ended the effect, so paint has to
                // cope with an ended one.
                e.paint(g);
                ticks += 1;
                // An assertion that stops the test, since a runaway list would only grow further.
                ASSERT_LE(GameScreen::vecEffect.size(), GameScreen::kMaxEffects + 1) << type;
            }
            const auto what = std::to_string(type) + " case " + std::to_string(static_cast<int>(b));
            EXPECT_TRUE(e.wantDestroy) << what;
            EXPECT_EQ(e.vecPoint.size(), 0) << what;
            // One target gives at most one number, so a second one would mean that the results
            // were applied twice.
            EXPECT_LE(numberStyles().size(), 1u) << what;
            EXPECT_LE(target->hp, 100) << what;
            GameCanvas::lowGraphics = false;
        }
    }
}

TEST_F(GenericKinds, AVanishEndsOnItsEndTickAndShowsTheAttackerAgain) {
    auto e = make(17);
    e->timeLive = 12;
    attacker->hidden = true;
    // Ticks 0 to 12 make 13 updates.
    EXPECT_EQ(run(*e, 100), 13);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(GenericKinds, ADoubleBurstMarksTicksTwoAndEightAndEndsAfterItsLife) {
    auto e = make(99);
    // Tick 8 carries the second mark, so the effect must still act on the tick equal to its life.
    e->timeLive = 8;
    const auto marks = trace(*e, 100);
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {8, 3}}));
    EXPECT_EQ(e->wantDestroy, true);
    EXPECT_EQ(numberStyles(), std::vector<int32_t>{14});
}

TEST_F(GenericKinds, AClawMarksThreeTimesOnTheTargetAndNear) {
    auto e = make(24);
    const auto marks = trace(*e, 100);
    // The same pair, 1 then 4, comes every five ticks.
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {2, 4}, {7, 1}, {7, 4}, {12, 1}, {12, 4}}));
    EXPECT_TRUE(attacker->showLeg);
}

TEST_F(GenericKinds, ATimedKindEndsByTheClockWhateverItsTick) {
    auto skill = std::make_shared<MainSkill>(1, 10020);
    skill->duration = 3000;
    // The end is measured from startTime, so it must hold the current clock when the effect
    // begins.
    skill->startTime = GameCanvas::clockMs;
    Effect_Skill e(skill, attacker, 0, 0, {});
    int32_t ticks = 0;
    int64_t endedAfter = 0;
    while (!e.wantDestroy && ticks < 1000) {
        frame();
        e.update();
        ticks += 1;
        endedAfter = GameCanvas::clockMs - skill->startTime;
    }
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_GE(endedAfter, 3000);
    // The end is noticed by an update, so it may come late by a few frames but not by more than
    // five.
    EXPECT_LT(endedAfter, 3000 + 5 * kFrameMs + 1);
}

TEST_F(GenericKinds, AHomingShotWithoutTargetEndsAtOnceAndWithOneReachesIt) {
    Effect_Skill::Results gone;
    // The result names id 99, which is not on the stage, so the shot has nothing to home in on and
    // ends in its first update.
    gone.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::kMonster));
    Effect_Skill lost(0, 1, attacker, gone);
    EXPECT_EQ(run(lost, 100), 1);
    auto shot = make(0);
    const int32_t ticks = run(*shot, 100);
    EXPECT_GT(ticks, 1);
    EXPECT_NEAR(shot->x, target->x, 8);
    EXPECT_EQ(numberStyles(), std::vector<int32_t>{14});
}

TEST_F(GenericKinds, RowsGiveProjectilesASpeedAndOutliveTheirLastScriptedTick) {
    // The last tick each script names; its life must reach past it, or the
    // step on that tick never runs (a kind that ends the tick after its
    // life may name its last tick).
    struct Last {
        int32_t type;
        int32_t tick;
        bool endsAfterLife;
    };
    const Last lastTicks[] = {{24, 12, false},  {80, 12, false},  {73, 5, false},   {78, 5, false},
                              {79, 6, false},   {99, 8, true},    {128, 8, false},  {129, 14, false},
                              {130, 14, false}, {70, 4, false},   {219, 24, false}, {291, 25, false},
                              {292, 25, false}, {280, 15, false}};
    for (const Last& last : lastTicks) {
        const auto* row = skillfx::skillTable().find(last.type);
        // Stops the test when the type has no row, since the row is dereferenced next.
        ASSERT_NE(row, nullptr) << last.type;
        // Type 24 names tick 12 and needs a life of at least 13. Type 99 names tick 8 but ends
        // after its life, so 8 is enough.
        EXPECT_GT(row->values.timeLive + (last.endsAfterLife ? 1 : 0), last.tick) << last.type;
    }
    for (int32_t type : skillfx::skillTable().types()) EXPECT_GE(skillfx::skillTable().find(type)->values.speed, 1) << type;
    // The flurries draw a pose a tick up to their end.
    for (int32_t type : {219, 291, 292}) {
        const auto& v = skillfx::skillTable().find(type)->values;
        // Ticks 0 to timeLive are timeLive + 1 draws, so the sequence must be longer than the life
        // by at least one.
        EXPECT_GT(v.frameSequence.size(), static_cast<size_t>(v.timeLive)) << type;
        EXPECT_TRUE(v.saveCasterPoint) << type;
    }
}

TEST_F(GenericKinds, AThrownShotLeavesTheHandOnTickFourAndFliesToTheTarget) {
    auto e = make(70);
    while (e->tick < 4) {
        frame();
        e->update();
    }
    // From the caster's centre (60, 130), 20 ahead and 10 up.
    EXPECT_EQ(e->x, 80);
    EXPECT_EQ(e->y, 120);
    EXPECT_GT(e->vx, 0);
    // The flight begins on tick 4, so a life of 4 or less would leave it no time.
    EXPECT_GT(e->timeLive, 4);
    const auto marks = trace(*e, 100);
    EXPECT_TRUE(e->wantDestroy);
    ASSERT_EQ(marks.size(), 1u);
    // Only the type is compared: trace() counts from its own start, and this effect had already
    // run to tick 4.
    EXPECT_EQ(marks.front().second, 4);
    EXPECT_NEAR(e->x, target->x, 12);
    EXPECT_EQ(numberStyles(), std::vector<int32_t>{14});
}

TEST_F(GenericKinds, SparksStillFlyingAtTheEndTickKeepTheEffectUntilTheLastOneDies) {
    auto e = make(164);
    // The last spark, thrown on tick 9, lives at least 6 ticks.
    e->timeLive = 14;
    size_t mostSparks = 0;
    bool aliveAtEndTick = false;
    int32_t endedOn = -1;
    for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
        frame();
        e->update();
        e->paint(g);
        // A spark thrown on tick 9 lives to 9 + 6 = 15 at the least, one past the end tick of 14,
        // so the list cannot be empty here.
        if (e->tick == e->timeLive) aliveAtEndTick = e->vecPoint.size() > 0;
        mostSparks = std::max(mostSparks, static_cast<size_t>(e->vecPoint.size()));
        if (e->wantDestroy) endedOn = i;
    }
    EXPECT_TRUE(aliveAtEndTick);
    EXPECT_GT(endedOn, e->timeLive);
    EXPECT_GE(mostSparks, 2u);
    // Each spark lives 6 to 8 ticks; one is thrown every third tick.
    EXPECT_LE(mostSparks, 3u);
    const auto types = spawned();
    EXPECT_TRUE(std::all_of(types.begin(), types.end(), [](int32_t t) { return t == 108; }));
}

TEST_F(GenericKinds, ALeapingFlurryMovesOntoANearTargetAndTurnsOnItsFourTicks) {
    for (const int32_t targetX : {160, 260}) {
        SetUp();
        target->x = targetX;
        auto e = make(292);
        std::vector<int32_t> turns;
        std::vector<int32_t> attackerX;
        // The facing given by construction is the first value compared, which is how a turn on
        // tick 0 gets noticed.
        int32_t lastDir = e->dir;
        for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
            frame();
            e->update();
            // An ended effect has no valid tick, so it must not reach the list of turns.
            if (e->wantDestroy) break;
            if (e->dir != lastDir) turns.push_back(e->tick);
            lastDir = e->dir;
            // The place is read on tick 0 only, since the leap has to happen at once.
            if (e->tick == 0) attackerX.push_back(attacker->x);
        }
        EXPECT_EQ(turns, (std::vector<int32_t>{0, 8, 15, 25})) << targetX;
        // 100 pixels away it stands on the target; 200 away it stays.
        EXPECT_EQ(attackerX, std::vector<int32_t>{targetX == 160 ? 160 : 60}) << targetX;
        EXPECT_FALSE(attacker->hidden) << targetX;
        EXPECT_TRUE(e->wantDestroy) << targetX;
    }
}

TEST_F(GenericKinds, AFlurryStrikesFourTimesAndReturnsTheCasterToItsStart) {
    auto e = make(219);
    std::vector<int32_t> blows;
    bool hiddenMidway = false;
    for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
        frame();
        // The size before the update separates the marks it adds from older ones, so each blow is
        // noted on its own tick.
        const size_t before = spawned().size();
        e->update();
        e->paint(g);
        const auto types = spawned();
        if (std::count(types.begin() + static_cast<std::ptrdiff_t>(before), types.end(), 25) > 0) blows.push_back(i);
        // Tick 12 lies between the second and third blow.
        if (e->tick == 12) hiddenMidway = attacker->hidden;
    }
    EXPECT_EQ(blows, (std::vector<int32_t>{6, 11, 15, 20}));
    EXPECT_TRUE(hiddenMidway);
    EXPECT_FALSE(attacker->hidden);
    // The caster moves during the flurry, so its starting point has to be restored when it ends.
    EXPECT_EQ(attacker->x, 60);
    EXPECT_EQ(attacker->y, 150);
}

TEST_F(GenericKinds, AFlurryWhoseTargetGoesEndsAtOnceAndShowsTheCaster) {
    for (int32_t type : {219, 291, 292}) {
        SetUp();
        auto e = make(type);
        // Eight updates, ticks 0 to 7, bring the flurry to a point where the caster is hidden.
        run(*e, 8);
        ASSERT_FALSE(e->wantDestroy) << type;
        EXPECT_TRUE(attacker->hidden) << type;
        target->removed = true;
        // A single update must notice the missing target, end the effect and show the caster
        // again.
        EXPECT_EQ(run(*e, 100), 1) << type;
        EXPECT_FALSE(attacker->hidden) << type;
    }
}

TEST_F(GenericKinds, ADroppingBoltMarksTheCasterOnTickTenAndTheTargetOnFifteen) {
    auto e = make(280);
    const auto marks = trace(*e, 100);
    // Type 119 appears for the caster and 178 for the target, five ticks apart.
    EXPECT_EQ(marks, (std::vector<std::pair<int32_t, int32_t>>{{10, 119}, {15, 178}}));
    // From past the target it is put back on the target's x, 5 px lower.
    SetUp();
    attacker->x = 200;
    auto past = make(280);
    run(*past, 100);
    EXPECT_EQ(past->x, 140);
    EXPECT_EQ(past->y, 130 + 5);
}

TEST_F(GenericKinds, AChargePushesTheCasterOnlyWhileItLasts) {
    auto e = make(10019);
    const int32_t startX = attacker->x;
    for (int32_t i = 0; i < 3; ++i) {
        frame();
        e->update();
        // The effect's update sets the push and this call carries it out, 15 px at a time, so both
        // are needed for the caster to move.
        attacker->updatevXEffAva();
    }
    EXPECT_EQ(attacker->x, startX + 3 * 15);
    // Dead, the caster ends the effect and the last push is not renewed.
    attacker->action = MainObject::kDead;
    e->update();
    EXPECT_TRUE(e->wantDestroy);
    // Alive again, so that a push still left over could show itself in the two calls below.
    attacker->action = MainObject::kStand;
    attacker->updatevXEffAva();
    attacker->updatevXEffAva();
    EXPECT_EQ(attacker->x, startX + 3 * 15);
}

TEST_F(GenericKinds, AChargeRunToItsEndLeavesTheCasterStill) {
    auto e = make(10019);
    int32_t ticks = 0;
    while (!e->wantDestroy && ticks < 100) {
        frame();
        e->update();
        attacker->updatevXEffAva();
        ticks += 1;
    }
    EXPECT_EQ(ticks, 13);
    const int32_t stopped = attacker->x;
    // The thirteenth update ends the charge and clears the push, so only twelve moves count: 60 +
    // 180 = 240.
    EXPECT_EQ(stopped, 60 + 12 * 15);
    attacker->updatevXEffAva();
    EXPECT_EQ(attacker->x, stopped);
}

TEST_F(GenericKinds, TargetMarksOpenOverTheirFirstFramesThenBlinkTheLast) {
    numberedStrips();
    auto opening = make(59);
    // Read at the target's centre. Frames 0 to 2 open for two ticks each, then frame 3 blinks: two
    // ticks off, two on, two off.
    EXPECT_EQ(frames(*opening, 140, 130), (std::vector<int32_t>{0, 0, 1, 1, 2, 2, -1, -1, 3, 3, -1, -1}));
    auto slower = make(60);
    // Type 60 uses frames 4 to 7 and holds its opening ones for three ticks; the blink has time
    // only for two ticks of frame 7 and one blank.
    EXPECT_EQ(frames(*slower, 140, 130), (std::vector<int32_t>{4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, -1}));
    auto lost = make(59);
    target->removed = true;
    lost->update();
    // Wiped before painting, so that blank() judges this paint call alone.
    reset();
    lost->paint(g);
    EXPECT_TRUE(blank());
}

TEST_F(GenericKinds, ATwinBurstRisesInTwoPlacesForEightTicks) {
    numberedStrips();
    // Four frames shown twice, one a tick, then a blank. Both heights must show the same cycle.
    const std::vector<int32_t> cycle{0, 1, 2, 3, 0, 1, 2, 3, -1};
    auto lower = make(99);
    EXPECT_EQ(frames(*lower, 60, 145), cycle);
    auto upper = make(99);
    EXPECT_EQ(frames(*upper, 60, 100), cycle);
}

TEST_F(GenericKinds, ABlowShowsTheCastersSpotForItsFirstTwoTicks) {
    numberedStrips();
    auto spot = make(75);
    // 155 lies at the caster's feet, where the spot is gone after two ticks. The blow at 120 stays
    // on frame 0 for all eight.
    EXPECT_EQ(frames(*spot, 60, 155), (std::vector<int32_t>{0, 0, -1, -1, -1, -1, -1, -1}));
    auto blow = make(75);
    EXPECT_EQ(frames(*blow, 60, 120), std::vector<int32_t>(8, 0));
}

TEST_F(GenericKinds, TheQuakeMarksTheTargetAndTheSlamItsOwnPoint) {
    auto quake = make(65);
    // All three marks fall on the same tick, so the order of the pairs is the order of spawning.
    EXPECT_EQ(trace(*quake, 100), (std::vector<std::pair<int32_t, int32_t>>{{8, 35}, {8, 21}, {8, 107}}));
    SetUp();
    auto slam = make(107);
    EXPECT_EQ(trace(*slam, 100), (std::vector<std::pair<int32_t, int32_t>>{{8, 35}}));
    // The slam's mark is placed at the effect's own x and not looked up from the target.
    EXPECT_EQ(GameScreen::vecEffect.elementAt(0)->x, slam->x);
}

}  // namespace
