// The Dreven kicks: what each type makes on which tick, the kick waves at
// several targets, the caster's moves in the dashes and side-switching
// combos, the launched target's heights and what any end gives back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Plays the kick skills against a caster at x 60 and a target at x 140 and checks them tick by
// tick. Most tests build an effect, run it to a tick or to its end, then compare the trace of made
// effects or the state left on caster and target. Caster and target are shared by all effects in a
// test, so loops over several cases call SetUp before each one. Whatever a skill changes on them,
// such as hiding, draw offset, height or push, has to be undone by the time it ends.
class DrevenSkills : public SkillHarness {
protected:
    // Two more monsters beyond the target, 30 and 60 pixels further.
    std::shared_ptr<Effect_Skill> threeTargets(int32_t type) {
        onStage(kTargetId + 1, 170, 150);
        onStage(kTargetId + 2, 200, 150);
        return std::make_shared<Effect_Skill>(type, 1, attacker, resultsOn({kTargetId, kTargetId + 1, kTargetId + 2}));
    }

    // Kinds of the waves in flight after each call up to `last`.
    std::map<int32_t, std::vector<int32_t>> wavesMade(Effect_Skill& e, int32_t last) {
        std::map<int32_t, std::vector<int32_t>> made;
        // The list size after the previous call marks where new waves begin. If the list did not
        // grow, the inner loop starts at its end and reads nothing, so a wave made on the tick
        // another leaves would not show.
        size_t before = 0;
        for (int32_t i = 0; i <= last && !e.wantDestroy; ++i) {
            frame();
            e.update();
            const auto& list = e.vecPoint.list;
            // New waves are appended; those that left went from the front.
            for (size_t k = list.size() > before ? before : list.size(); k < list.size(); ++k) {
                // A wave made in this call already stands at frame 1 when the call returns, as its
                // first step belongs to the same tick.
                if (list[k]->frame == 1) made[i].push_back(list[k]->type);
            }
            before = list.size();
        }
        return made;
    }
};

TEST_F(DrevenSkills, EachTypeMakesItsEndEffectsOnItsTicks) {
    // Entries read tick:type/sub and keep the order of making within a tick, so swapping two
    // effects on one tick fails the test.
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {47, {"1:30/0", "8:37/0", "end:12"}},
        {48, {"1:30/0", "8:37/1", "end:12"}},
        {14, {"0:1/0", "0:93/2", "4:1/0", "4:93/2", "8:1/0", "8:93/2", "12:1/0", "12:93/2", "16:1/0", "16:93/2",
              "end:17"}},
        {44, {"0:1/0",  "0:93/2",  "0:1/0",  "0:35/0",  "4:1/0",  "4:93/2",  "4:1/0",  "4:35/0",  "8:1/0",
              "8:93/2", "8:1/0",   "8:35/0", "12:1/0",  "12:93/2", "12:1/0", "12:35/0", "16:1/0", "16:93/2",
              "16:1/0", "16:35/0", "end:17"}},
        // One wave from (60, 130) to (140, 130) at 12 a tick: 6 ticks.
        {49, {"9:1/0", "9:93/2", "end:14"}},
        {50, {"9:35/0", "9:93/2", "end:14"}},
        {136, {"6:1/0", "6:93/2", "9:1/0", "9:93/2", "end:18"}},
        {137, {"4:36/0", "4:1/0", "6:36/0", "6:1/0", "14:36/0", "14:1/0", "16:36/0", "16:1/0", "end:22"}},
        {138, {"4:36/0", "4:4/0", "6:36/0", "6:4/0", "14:36/0", "14:4/0", "16:36/0", "16:4/0", "end:22"}},
        {124, {"7:36/0", "7:25/0", "10:36/0", "10:25/0", "10:108/7", "13:36/0", "13:25/0", "end:16"}},
        {186, {"7:36/0", "7:25/4", "10:36/0", "10:25/4", "10:108/7", "10:119/1", "13:36/0", "13:25/4", "end:16"}},
        {218, {"7:36/1", "7:25/0", "10:36/0", "10:25/0", "10:108/7", "10:119/4", "13:36/1", "13:25/0", "end:16"}},
        {158, {"12:36/0", "12:25/0", "17:36/0", "17:25/0", "23:30/0", "40:36/0", "40:35/0", "end:50"}},
        {177,
         {"12:19/0", "12:108/1", "12:25/0", "17:19/0", "17:108/1", "17:25/0", "23:30/0", "40:19/0", "40:108/1",
          "end:50"}},
        {162, {"12:36/0", "12:25/0", "17:36/0", "17:25/0", "22:36/0", "22:25/0", "27:36/0", "27:25/0", "32:36/0",
               "32:25/0", "37:36/0", "37:25/0", "end:44"}},
        {125, {"2:108/7", "2:36/0", "2:25/0", "7:36/0", "7:25/0", "12:108/7", "12:36/0", "12:25/0", "17:36/0",
               "17:25/0", "22:108/7", "22:36/0", "22:25/0", "end:24"}},
        {187, {"2:108/7",  "2:36/0",  "2:25/4",  "2:119/2",  "7:108/7",  "7:36/0",  "7:25/4",  "7:119/2",
               "12:108/7", "12:36/0", "12:25/4", "12:119/2", "17:108/7", "17:36/0", "17:25/4", "17:119/2",
               "22:108/7", "22:36/0", "22:25/4", "22:119/2", "end:24"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->drawOffsetX, 0) << c.type;
        EXPECT_EQ(target->forcedVx, 0) << c.type;
        // One entry is expected however often a type strikes: 14 makes its pair on five ticks and
        // still leaves one.
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
    }
}

TEST_F(DrevenSkills, KickWavesFlyAtThreeTargetsThenSpareWavesThatHitNothing) {
    for (bool low : {false, true}) {
        SetUp();
        GameCanvas::lowGraphics = low;
        auto e = threeTargets(12);
        const auto made = wavesMade(*e, 19);
        std::map<int32_t, std::vector<int32_t>> expected{{6, {1}}, {9, {1}}, {12, {1}}};
        // The two waves of kind 0 are made only in full graphics; the hits checked further down
        // are the same either way.
        if (!low) {
            expected[15] = {0};
            expected[18] = {0};
        }
        EXPECT_EQ(made, expected) << low;
        // Distances 80, 110 and 140 at 12 a tick: 6, 9 and 11 ticks.
        SetUp();
        // Set again after SetUp, so that the flag holds whatever SetUp does to it.
        GameCanvas::lowGraphics = low;
        // A new effect is needed because wavesMade has already run the first one to tick 19.
        e = threeTargets(12);
        Trace hits;
        for (const auto& s : traceEnds(*e)) {
            if (s.find(":35/0") != std::string::npos || s.find(":108/") != std::string::npos) hits.push_back(s);
        }
        // The tick that makes a wave counts as its first of flight: made on 6 and flying 6 ticks
        // it lands on 11, made on 9 with 9 ticks on 17, made on 12 with 11 ticks on 22.
        EXPECT_EQ(hits, (Trace{"11:35/0", "11:108/7", "17:35/0", "17:108/7", "22:35/0", "22:108/7"})) << low;
        EXPECT_TRUE(e->wantDestroy) << low;
        EXPECT_EQ(attacker->drawOffsetX, 0) << low;
    }
}

TEST_F(DrevenSkills, TheGroundFlashStandsWhereTheCasterStoodAndTheBodyShakesAPixel) {
    auto e = make(12);
    EXPECT_EQ(e->xBegin, 60);
    EXPECT_EQ(e->yBegin, 150);
    bool shaken = false;
    for (int32_t i = 0; i < 14; ++i) {
        frame();
        e->update();
        EXPECT_LE(std::abs(attacker->drawOffsetX), 1);
        EXPECT_EQ(e->x2, attacker->drawOffsetX);
        // The offset may be 0 on a given tick, so one shaken tick out of the fourteen is enough.
        shaken = shaken || attacker->drawOffsetX != 0;
    }
    EXPECT_TRUE(shaken);
}

TEST_F(DrevenSkills, TheSideSwitchingCombosPutTheCasterBesideTheTargetTurnHideAndBringItHome) {
    const struct {
        int32_t type;
        std::map<int32_t, std::vector<int32_t>> at;  // tick: x, facing, hidden
    } cases[] = {
        {162,
         {{9, {60, 2, 0}},
          {10, {110, 2, 1}},
          {11, {110, 2, 1}},
          {12, {110, 2, 0}},
          {20, {170, 0, 1}},
          {30, {110, 2, 1}},
          {42, {60, 0, 1}},
          {43, {60, 0, 0}}}},
        {125, {{1, {170, 0, 0}}, {10, {110, 2, 1}}, {20, {170, 0, 1}}, {21, {170, 0, 1}}, {22, {60, 2, 1}},
               {23, {60, 2, 0}}}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        for (const auto& [tick, want] : c.at) {
            runTo(*e, tick);
            // x 110 and 170 are 30 pixels to either side of the target; facing 2 goes with the
            // left side and 0 with the right, so the caster looks at it. The ticks come in rising
            // order from the map, so one effect can be run on from each to the next.
            EXPECT_EQ((std::vector<int32_t>{attacker->x, attacker->face, attacker->hidden ? 1 : 0}), want)
                << c.type << " tick " << tick;
        }
        EXPECT_EQ(attacker->y, 150) << c.type;
    }
}

TEST_F(DrevenSkills, TheSeaDashesGoToTheTargetAndComeBackToTheCastersFeet) {
    auto one = make(136);
    runTo(*one, 2);
    EXPECT_EQ(std::make_pair(attacker->x, attacker->y), std::make_pair(120, 150));
    EXPECT_TRUE(attacker->hidden);
    // The caster is visible again before the first stamp on tick 6.
    runTo(*one, 5);
    EXPECT_FALSE(attacker->hidden);
    runTo(*one, 12);
    EXPECT_EQ(std::make_pair(attacker->x, attacker->y), std::make_pair(60, 150));

    SetUp();
    auto two = make(137);
    runTo(*two, 12);
    EXPECT_EQ(attacker->x, 160);
    EXPECT_EQ(attacker->face, MainObject::kFaceLeft);
    runTo(*two, 19);
    EXPECT_EQ(std::make_pair(attacker->x, attacker->y), std::make_pair(60, 150));
    EXPECT_EQ(attacker->face, MainObject::kFaceRight);
}

TEST_F(DrevenSkills, TheLaunchComboLiftsHoldsAndDropsTheTargetWhilePushingItAway) {
    auto e = make(158);
    std::map<int32_t, int32_t> height;
    std::map<int32_t, int32_t> push;
    for (int32_t i = 0; i < 49; ++i) {
        frame();
        e->update();
        height[i] = target->dy;
        push[i] = target->forcedVx;
        if (i == 30) {
            EXPECT_EQ(attacker->dy, 105);
        }
    }
    // The steps up shrink by 5 each tick, 35, 30, 25, 20, 15 and 10, to a peak of 135; then the
    // target drops to 105 and is held there, level with the caster on tick 30.
    const std::vector<int32_t> rising{0, 35, 65, 90, 110, 125, 135, 105};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(height[20 + i], rising[static_cast<size_t>(i)]) << 20 + i;
    EXPECT_EQ(height[40], 105);
    // From 105 it rises 5 once more, then falls by 15, 20, 25 and 30; the last 20 bring it to the
    // ground.
    const std::vector<int32_t> falling{110, 95, 75, 50, 20, 0};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(height[41 + i], falling[static_cast<size_t>(i)]) << 41 + i;
    // Turned round on tick 23: the push goes left.
    EXPECT_EQ(push[41], -15);
    EXPECT_EQ(push[48], 0);
}

TEST_F(DrevenSkills, AnyEndGivesBackTheShakeTheHidingTheHeightAndThePush) {
    // The stops fall in the middle of a move: 162 is hidden on tick 10, and 158 has its target at
    // 35 on tick 21 and at 75 on tick 43.
    const struct {
        int32_t type;
        int32_t stopAt;
    } cases[] = {{49, 6}, {12, 8}, {158, 43}, {158, 21}, {162, 10}, {136, 3}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        runTo(*e, c.stopAt);
        // The shake may happen to be 0 here, so an offset is forced to give the end something to
        // clear.
        attacker->drawOffsetX = 1;
        // The caster's death makes the very next update end the effect, well before its usual
        // tick.
        attacker->action = MainObject::kDead;
        frame();
        e->update();
        EXPECT_TRUE(e->wantDestroy) << c.type;
        EXPECT_EQ(attacker->drawOffsetX, 0) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->dy, 0) << c.type;
        EXPECT_EQ(target->forcedVx, 0) << c.type;
    }
}

TEST_F(DrevenSkills, StampsStopWithoutTheirTargetButTheEffectStillEndsOnItsTick) {
    target->removed = true;
    auto e = make(44);
    // With its target present, type 44 makes twenty effects before this same end.
    EXPECT_EQ(traceEnds(*e), (Trace{"end:17"}));
}

TEST_F(DrevenSkills, TheWavesDrawTheShakenBodyAndTheGroundFlashWhereTheCasterStood) {
    effecttest::putStrip(0, 40, 40, 4);
    effecttest::putStrip(1, 30, 30, 4);
    auto e = make(12);
    paintedAt(*e, 6);
    // Body frame 2 round (60, 130), flash frame 3 standing on (60, 155).
    EXPECT_EQ(frameAt(60, 115), 2);
    EXPECT_EQ(frameAt(60, 150), 3);
    EXPECT_EQ(frameAt(60, 125), 3);
    EXPECT_EQ(frameAt(60, 124), 2);
}

}  // namespace
