// The plain boss strikes traced tick by tick: when each lunge pushes its
// caster, which end effects land on which tick, and when each one ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"

using effecttest::SkillHarness;

namespace {

struct Trace {
    // (tick, end-effect type) in order of appearance.
    std::vector<std::pair<int32_t, int32_t>> ends;
    // The caster's forced move after each update.
    std::vector<int32_t> pushes;
    // It stays -1 if no update ran at all; otherwise it is the tick on which the effect asked to
    // be removed, or the last one allowed by the limit.
    int32_t lastTick = -1;
};

class PlainStrikes : public SkillHarness {
protected:
    // Types that end effects 11 and 52 place themselves as they start.
    static bool madeByEndEffect(int32_t type) { return type == 93 || type == 63; }

    std::shared_ptr<Effect_Skill> make(int32_t type, int32_t endTick, int32_t dir = MainObject::kFaceRight) {
        auto e = SkillHarness::make(type);
        // The end tick and both speeds replace what the skill table gave. With 6 for vx and 4 for
        // vxHoming, a recorded push also tells which of the two speeds a lunge used.
        e->timeLive = endTick;
        e->setDir(dir);
        e->vx = 6;
        e->vxHoming = 4;
        return e;
    }

    Trace trace(Effect_Skill& e, int32_t limit = 60) {
        Trace out;
        // Counting starts at the first entry of spawned(), so effects left by an earlier trace
        // would be taken as new. A test that checks ends has to start each trace from a fresh
        // world.
        size_t seen = 0;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            e.paint(g);
            const auto types = spawned();
            for (; seen < types.size(); ++seen) {
                // Skipped types still move the index on, so they are not looked at again on the
                // next tick.
                if (!madeByEndEffect(types[seen])) out.ends.emplace_back(i, types[seen]);
            }
            // One push is recorded for each update, which makes the position in the list the tick
            // number.
            out.pushes.push_back(attacker->forcedVx);
            out.lastTick = i;
        }
        return out;
    }

    // Where the end effects of a type were placed, relative to the caster.
    std::vector<std::pair<int32_t, int32_t>> offsetsOf(int32_t type) const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& fx : GameScreen::vecEffect.list) {
            // Offsets are taken from where the caster stands now, so they hold only if it has not
            // moved since the effects were placed.
            if (fx && fx->typeEffect == type) out.emplace_back(fx->x - attacker->x, fx->y - attacker->y);
        }
        return out;
    }
};

using Ends = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(PlainStrikes, EachStrikeLandsItsEndEffectsOnItsTicksAndEnds) {
    struct Case {
        int32_t type;
        int32_t endTick;
        Ends ends;
        int32_t lastTick;
    };
    // Each row gives the type, its end tick, the end effects as (tick, type) and the tick of
    // removal. Type 131 with end tick 11, for instance, lands 35 and 72 together on ticks 1, 5 and
    // 10 and is gone on 11.
    const Case cases[] = {
        {81, 5, {{5, 1}}, 5},
        {143, 5, {{5, 11}}, 5},
        {149, 5, {{5, 8}}, 5},
        {82, 6, {{6, 1}}, 6},
        {144, 6, {{6, 11}}, 6},
        // A short lunge strikes on its end tick and still runs back to tick 4.
        {144, 2, {{2, 11}}, 4},
        {88, 3, {{3, 16}, {3, 16}, {3, 16}, {3, 10}}, 3},
        {89, 3, {{3, 16}, {3, 16}, {3, 16}, {3, 10}}, 3},
        {77, 9, {{7, 89}, {9, 52}, {9, 8}}, 9},
        // An end tick of 0 strikes at once and never reaches the drop.
        {77, 0, {{0, 52}, {0, 8}}, 0},
        {81, 0, {{0, 1}}, 0},
        {131, 11, {{1, 35}, {1, 72}, {5, 35}, {5, 72}, {10, 35}, {10, 72}}, 11},
        {132, 0, {}, 0},
    };
    for (const auto& c : cases) {
        // This clears the world between rows; without it the trace would begin with the effects of
        // the row before.
        SetUp();
        auto e = make(c.type, c.endTick);
        const Trace t = trace(*e);
        const auto what = std::to_string(c.type) + " ending at " + std::to_string(c.endTick);
        EXPECT_EQ(t.ends, c.ends) << what;
        EXPECT_EQ(t.lastTick, c.lastTick) << what;
        EXPECT_TRUE(e->wantDestroy) << what;
    }
}

TEST_F(PlainStrikes, ALungeGoesOutOnTheFirstTwoTicksAndBackUntilItsBlow) {
    auto e = make(81, 5);
    // By tick: 6 forward on 0 and 1, 6 back on 2, 3 and 4, and 0 on tick 5, when the blow lands
    // and the lunge ends.
    EXPECT_EQ(trace(*e).pushes, (std::vector<int32_t>{6, 6, -6, -6, -6, 0}));
}

TEST_F(PlainStrikes, AShortHomingLungeClearsOnItsBlowThenFinishesItsPatternToTickFour) {
    auto e = make(82, 1);
    // The blow on tick 1 puts a 0 where the second forward push would be. The way back still runs
    // on ticks 2 and 3, and tick 4 clears the push and ends the effect.
    EXPECT_EQ(trace(*e).pushes, (std::vector<int32_t>{4, 0, -4, -4, 0}));
    auto full = make(82, 7);
    // With a late blow the same pattern is whole: two ticks out, three back, then no push while
    // the effect waits for tick 7. The first lunge's effects may stay in the world, as only pushes
    // are compared.
    EXPECT_EQ(trace(*full).pushes, (std::vector<int32_t>{4, 4, -4, -4, -4, 0, 0, 0}));
}

TEST_F(PlainStrikes, TheSecondRakesMiddleMarkStandsFartherOutFacingRight) {
    auto right = make(89, 0, MainObject::kFaceRight);
    trace(*right);
    // Half the caster's hone, negative because y grows downward.
    const int32_t up = -attacker->hone / 2;
    // The two sides are not mirror images. The marks stand 20, 15 and 10 px out facing right but
    // 20, 13 and 5 facing left, while the heights are the same.
    EXPECT_EQ(offsetsOf(16), (Ends{{20, up - 10}, {15, up - 7}, {10, up - 4}}));
    // The marks of the first strike must be gone, or offsetsOf would return six instead of three.
    SetUp();
    auto left = make(89, 0, MainObject::kFaceLeft);
    trace(*left);
    EXPECT_EQ(offsetsOf(16), (Ends{{-20, up - 10}, {-13, up - 7}, {-5, up - 4}}));
}

TEST_F(PlainStrikes, TheSlamFallsSixPixelsATickFromTickSeven) {
    // An end tick of 12 keeps the effect alive through all ten updates.
    auto e = make(77, 12);
    std::vector<int32_t> ys;
    for (int32_t i = 0; i < 10; ++i) {
        frame();
        e->update();
        ys.push_back(e->y);
    }
    const int32_t y0 = ys[0];
    // The position on tick 7 is still the starting one; the first 6 px show on tick 8 and 12 px on
    // tick 9.
    EXPECT_EQ(ys, (std::vector<int32_t>{y0, y0, y0, y0, y0, y0, y0, y0, y0 + 6, y0 + 12}));
}

TEST_F(PlainStrikes, AnyEndGivesTheCasterBackOnTheGround) {
    for (int32_t type : {81, 82, 88, 77, 131}) {
        SetUp();
        // An end tick of 3 comes before type 77's drop on tick 7 and type 131's later blows on 5
        // and 10, so the caster must be given back even when a script is cut short.
        auto e = make(type, 3);
        // Hidden and lifted by hand, so the check does not depend on whether a strike does this
        // itself.
        attacker->hidden = true;
        attacker->dy = 30;
        trace(*e);
        EXPECT_FALSE(attacker->hidden) << type;
        EXPECT_EQ(attacker->dy, 0) << type;
        EXPECT_EQ(attacker->forcedVx, 0) << type;
    }
}

TEST_F(PlainStrikes, TheThirdGroupsRowsOutliveTheirLastScriptedTick) {
    struct Last {
        int32_t type;
        int32_t tick;
        // Set for rows whose effect still runs a tick when its age equals timeLive.
        bool endsAfterLife;
    };
    const Last lastTicks[] = {{81, 1, false},     {143, 1, false},    {149, 2, false},    {82, 4, false},
                              {144, 4, false},    {77, 7, false},     {131, 10, false},   {132, 10, false},
                              {93, 30, false},    {94, 6, false},     {22, 13, false},    {98, 13, false},
                              {100, 6, true},     {101, 25, true},    {103, 13, false},   {104, 32, false},
                              {116, 27, false},   {117, 26, false},   {108, 12, false},   {10002, 18, false},
                              {10004, 14, false}, {10015, 30, false}, {10009, 27, false}, {10023, 1, false},
                              {95, 2, false},     {96, 46, false},    {97, 2, false},     {102, 2, false},
                              {106, 28, false},   {114, 18, false},   {115, 28, false},   {112, 9, false},
                              {270, 9, false},    {113, 4, false},    {150, 4, false},    {151, 4, false},
                              {152, 4, false},    {153, 4, false},    {109, 22, false},   {110, 22, false},
                              {111, 27, false},   {118, 6, false},    {119, 22, false},   {120, 22, false}};
    for (const Last& last : lastTicks) {
        const auto* row = skillfx::skillTable().find(last.type);
        ASSERT_NE(row, nullptr) << last.type;
        // A row without the flag needs a timeLive above its last scripted tick, so type 81 with
        // tick 1 needs at least 2. With the flag an equal value is enough: type 100 may have 6.
        // Lowering a timeLive in the table below this would cut off the script's last step.
        EXPECT_GT(row->values.timeLive + (last.endsAfterLife ? 1 : 0), last.tick) << last.type;
    }
}

TEST_F(PlainStrikes, TheShotRowsGiveWhatTheirRoutinesReadButNeverSet) {
    for (int32_t type : {95, 96, 97, 102, 106, 113, 114, 115, 109, 110, 119, 150, 151, 152, 153}) {
        const auto* row = skillfx::skillTable().find(type);
        // A missing row ends the test here, before the pointer is used.
        ASSERT_NE(row, nullptr) << type;
        EXPECT_GE(row->values.speed, 1) << type;
    }
    for (int32_t variant = 0; variant < 3; ++variant) {
        // Types 151 to 153 carry frames 0 to 2 in order. The loop above has already shown that
        // these rows exist.
        EXPECT_EQ(skillfx::skillTable().find(151 + variant)->values.frame, variant);
    }
    EXPECT_EQ(skillfx::skillTable().find(111)->values.offsetTable3.size(), 2u);
    EXPECT_EQ(skillfx::skillTable().find(120)->values.offsetTable3.size(), 5u);
    // The burst's pose stands on the boss, the beam's root just before it.
    auto burst = SkillHarness::make(110);
    EXPECT_EQ(burst->homeX, attacker->x);
    // The base make is named in full, because the fixture's own make would overwrite the end tick
    // and the speeds.
    auto beam = SkillHarness::make(96);
    EXPECT_EQ(beam->xBegin, attacker->x + 20);
    EXPECT_EQ(beam->yBegin, attacker->y - attacker->hone / 2);
    // What the stream's charge and the area blow draw is there from the start.
    EXPECT_GT(SkillHarness::make(106)->vecPoint.size(), 0);
    EXPECT_EQ(SkillHarness::make(118)->vecPoint.size(), 1);
}

}  // namespace
