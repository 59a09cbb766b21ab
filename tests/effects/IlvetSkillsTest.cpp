// The Ilvet bolts, orbs, strikes and sea skills: what each type makes on
// which tick, when each routine ends, the spare orbs, and the costume part
// the sea skills hide while they cast.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class IlvetSkills : public SkillHarness {
protected:
    static int32_t count(const Trace& trace, const std::string& effect) {
        int32_t n = 0;
        for (const auto& s : trace) n += s.substr(s.find(':') + 1) == effect;
        return n;
    }
};

TEST_F(IlvetSkills, EachTypeMakesItsEndEffectsOnItsTicks) {
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        // The bolt comes with the effect: 80 pixels at 10 a tick (7 steps by
        // the rounded root) from tick 2.
        {9, {"8:3/0", "8:6/0", "8:93/1", "end:8"}},
        {53, {"8:38/1", "8:6/1", "8:93/1", "end:8"}},
        {163, {"8:42/0", "8:6/1", "8:93/1", "end:8"}},
        // Bolts of tick 12 and 22 land a tick after their 7 and 8 steps.
        {63, {"19:42/0", "19:6/1", "19:108/8", "30:54/2", "30:42/0", "30:6/1", "30:108/8", "end:30"}},
        {190, {"19:42/0", "19:6/2", "19:108/8", "30:108/3", "30:54/8", "30:42/0", "30:6/2", "30:108/8", "end:30"}},
        {222,
         {"19:139/0", "19:42/0", "19:6/3", "19:108/8", "30:108/3", "30:54/8", "30:42/0", "30:6/3", "30:108/8",
          "end:30"}},
        {312,
         {"19:139/1", "19:42/0", "19:6/3", "19:108/8", "30:108/3", "30:54/8", "30:42/0", "30:6/3", "30:108/8",
          "end:30"}},
        // An orb from 20 in front of the caster: 60 pixels, 5 steps; the end
        // comes only once the tick is past the end tick.
        {31, {"10:38/0", "10:93/1", "end:16"}},
        {55, {"10:41/0", "10:93/1", "end:16"}},
        // Over the head: (60, -40), 7 ticks from tick 12.
        {56, {"18:39/0", "18:93/1", "end:22"}},
        {191, {"18:39/1", "18:93/1", "end:22"}},
        {16, {"5:3/0", "5:93/1", "10:3/0", "10:93/1", "15:3/0", "15:93/1", "20:3/0", "20:93/1", "end:21"}},
        {51, {"5:1/0", "5:93/1", "10:1/0", "10:93/1", "15:1/0", "15:93/1", "20:1/0", "20:93/1", "end:21"}},
        {52, {"5:38/1", "10:38/1", "10:108/3", "15:38/1", "20:38/1", "end:21"}},
        {189,
         {"5:38/1", "6:38/2", "9:38/2", "10:38/1", "10:108/3", "12:38/2", "15:38/1", "15:38/2", "18:38/2", "20:38/1",
          "end:21"}},
        // A shot of 8 ticks at the target's feet, then the finish.
        {11, {"17:8/0", "17:93/1", "end:17"}},
        {139, {"21:41/0", "21:8/0", "end:21"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        EXPECT_TRUE(attacker->showLeg) << c.type;
    }
}

TEST_F(IlvetSkills, ABoltEffectWithoutABoltOnTickTwoEndsThere) {
    auto e = make(9);
    e->vecPoint.removeAllElements();
    EXPECT_EQ(traceEnds(*e), (Trace{"end:2"}));
}

TEST_F(IlvetSkills, OrbsWaitForTheTickAfterTheEndTick) {
    auto e = make(31);
    e->timeLive = 10;
    // The orb lands on tick 10, the end tick: the end comes one tick later.
    EXPECT_EQ(traceEnds(*e), (Trace{"10:38/0", "10:93/1", "end:11"}));
}

TEST_F(IlvetSkills, OnlyTheLastOrbTypeThrowsSpareOrbsAndNotInLowGraphics) {
    const struct {
        int32_t type;
        bool low;
        int32_t orbs;
    } cases[] = {{223, false, 4}, {223, true, 1}, {191, false, 1}};
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.low;
        auto e = make(c.type);
        const Trace got = traceEnds(*e);
        EXPECT_EQ(count(got, "93/1"), c.orbs) << c.type << " " << c.low;
        EXPECT_EQ(count(got, "39/" + std::to_string(c.type == 223 ? 2 : 1)), c.orbs) << c.type;
        // Low graphics shows no numbers of others' hits.
        EXPECT_EQ(numberStyles().size(), c.low ? 0u : 1u) << c.type;
    }
}

TEST_F(IlvetSkills, TheFanThrowsElevenOrbsAndBurstsOnEveryTargetAtTheEnd) {
    onStage(kTargetId + 1, 170, 150);
    Effect_Skill e(313, 1, attacker, resultsOn({kTargetId, kTargetId + 1}));
    const Trace got = traceEnds(e);
    EXPECT_EQ(count(got, "93/1"), 11);
    EXPECT_EQ(count(got, "39/3"), 1);
    EXPECT_EQ(count(got, "39/2"), 10);
    ASSERT_GE(got.size(), 9u);
    const std::string last = got.back();
    EXPECT_GT(std::stoi(last.substr(4)), 20);
    // Each target: 42/0, 41/0, 8/0 and 108/8 on the call that ends it.
    const Trace finish(got.end() - 9, got.end() - 1);
    for (const auto& s : finish) EXPECT_EQ(s.substr(0, s.find(':')), last.substr(4)) << s;
    EXPECT_EQ(count(finish, "108/8"), 2);
}

TEST_F(IlvetSkills, TheSeaSkillsHideTheCostumePartWhileTheyCastAndShowItAgain) {
    for (int32_t type : {139, 140}) {
        SetUp();
        auto e = make(type);
        std::map<int32_t, bool> shown;
        for (int32_t i = 0; i < 18; ++i) {
            frame();
            e->update();
            shown[i] = attacker->showLeg;
        }
        EXPECT_TRUE(shown[1]) << type;
        EXPECT_FALSE(shown[2]) << type;
        EXPECT_FALSE(shown[16]) << type;
        EXPECT_TRUE(shown[17]) << type;
        // And an end while it is hidden shows it too.
        SetUp();
        e = make(type);
        runTo(*e, 8);
        ASSERT_FALSE(attacker->showLeg);
        attacker->action = MainObject::kDead;
        frame();
        e->update();
        EXPECT_TRUE(attacker->showLeg) << type;
    }
}

TEST_F(IlvetSkills, TheStormRainsOnItsWindowAndFinishesAtItsEndTick) {
    auto e = make(140);
    EXPECT_EQ(e->x2, 60);
    EXPECT_EQ(e->y2, 150);
    EXPECT_EQ(e->frameImages.size(), 3u);
    const Trace got = traceEnds(*e);
    for (const auto& s : got) {
        if (s.find(":90/1") == std::string::npos) continue;
        const int32_t tick = std::stoi(s.substr(0, s.find(':')));
        EXPECT_GE(tick, 24) << s;
        EXPECT_LE(tick, 34) << s;
    }
    EXPECT_GT(count(got, "90/1"), 0);
    const Trace tail(got.end() - 4, got.end());
    EXPECT_EQ(tail, (Trace{"39:41/0", "39:8/0", "39:108/8", "end:39"}));
}

TEST_F(IlvetSkills, StrikesWithSparklesMakeNoSparklesInLowGraphicsButStillStrike) {
    for (bool low : {false, true}) {
        SetUp();
        GameCanvas::lowGraphics = low;
        auto e = make(221);
        runTo(*e, 6);
        EXPECT_EQ(e->vecPoint.size() > 0, !low);
        SetUp();
        GameCanvas::lowGraphics = low;
        e = make(221);
        const Trace got = traceEnds(*e);
        int32_t strikes = 0;
        for (const auto& s : got) strikes += s.find(":38/1") != std::string::npos || s.find(":38/3") != std::string::npos;
        // Ticks 5, 10, 15 and 20.
        EXPECT_EQ(strikes, 4) << low;
    }
}

TEST_F(IlvetSkills, TheCloudStandsOverTheTargetWithItsFrameOfTheTick) {
    effecttest::putStrip(5, 60, 40, 3);
    auto e = make(140);
    const struct {
        int32_t tick;
        int32_t frame;
    } cases[] = {{22, 0}, {25, 1}, {33, 2}, {37, 0}};
    for (const auto& c : cases) {
        paintedAt(*e, c.tick);
        // Standing on (140, 90), over the rain that starts at y 80.
        EXPECT_EQ(frameAt(140, 60), c.frame) << c.tick;
        EXPECT_EQ(frameAt(140, 95), -1) << c.tick;
    }
}

}  // namespace
