// The Vosk sea slashes: auras, sparks and flying slashes by tick, the hit
// mark at the end, and the third skill's lift.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Plays the sea slashes to their end and checks the order of their end effects, the caster's
// height and the points the effects start from. In each trace the spark pair comes one tick before
// its slash, and the hit mark falls on the closing tick 19.
class VoskSea : public SkillHarness {};

TEST_F(VoskSea, EachTypePlaysItsAurasSparksAndSlashesThenTheHitMark) {
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {42, {"1:30/0", "11:16/0", "11:16/1", "12:27/0", "19:1/0", "end:19"}},
        {43, {"4:16/0", "4:16/1", "5:27/1", "7:30/0", "16:16/0", "16:16/1", "17:27/1", "19:1/0", "end:19"}},
        {19, {"4:30/0", "5:16/0", "5:16/1", "6:27/2", "10:30/0", "11:16/0", "11:16/1", "12:27/2", "19:1/0", "end:19"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
    }
}

TEST_F(VoskSea, TheThirdSkillRisesTo56AndAnEarlyEndLeavesTheCasterOnTheGround) {
    auto e = make(19);
    std::map<int32_t, int32_t> height;
    // One update is made per pass, so i is the effect's tick and the heights can be looked up by
    // it.
    for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
        frame();
        e->update();
        height[i] = attacker->dy;
    }
    EXPECT_EQ(height[4], 56);
    EXPECT_EQ(height[13], 56);
    // The descent fits 14 a tick from 13 on: 56 less 28 on tick 15, and nothing left on 17.
    EXPECT_EQ(height[15], 28);
    EXPECT_EQ(height[17], 0);
    SetUp();
    auto early = make(19);
    // Tick 10 comes before the descent, so the end itself must put the caster down.
    early->timeLive = 10;
    EXPECT_EQ(traceEnds(*early).back(), "end:10");
    EXPECT_EQ(attacker->dy, 0);
}

TEST_F(VoskSea, SparksStandAtTheEffectsPointAndTheSlashLeavesFromTheCaster) {
    auto e = make(42);
    // Shifting the effect by 7 tells its point from the caster's. The map keys are type times 10
    // plus subtype, so spark 16/0 is 160 and slash 27/0 is 270.
    e->x = attacker->x + 7;
    traceEnds(*e);
    std::map<int32_t, int32_t> xOf;
    for (const auto& made : GameScreen::vecEffect.list) xOf[made->typeEffect * 10 + made->subType] = made->x;
    EXPECT_EQ(xOf[160], attacker->x + 7);
    EXPECT_EQ(xOf[270], attacker->x + 18);
}

}  // namespace
