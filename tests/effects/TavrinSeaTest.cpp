// The Tavrin sea shots: pairs that land on the target, the air shot, the
// caster's lift and the end once every shot has landed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Fires the sea shots at the harness target and follows them by the end effects they leave on
// landing, by the points in vecPoint while in flight, and by the caster's height dy. A shot in
// flight keeps the effect alive past its timeLive, so the first test sets short lives and expects
// the end on the tick of the last landing.
class TavrinSea : public SkillHarness {};

TEST_F(TavrinSea, ShotsLandOnTheTargetWithTheirEndEffectsAndTheEffectWaitsForThem) {
    const struct {
        int32_t type;
        int32_t timeLive;  // shots of the last pair still in flight then
        int32_t shots;
        std::vector<std::string> landing;
    } cases[] = {
        {133, 12, 4, {"93/0", "8/0"}},
        {134, 16, 5, {"8/0", "108/4"}},
        {135, 16, 5, {"8/0", "108/4"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        e->timeLive = c.timeLive;
        const Trace got = traceEnds(*e);
        ASSERT_FALSE(got.empty());
        int32_t landed = 0;
        int32_t lastLanding = -1;
        for (const auto& s : got) {
            const auto colon = s.find(':');
            // Only the first landing effect is counted, once per shot; counting both would double
            // the number. The part before the colon is the tick.
            if (s.substr(colon + 1) == c.landing[0]) {
                landed += 1;
                lastLanding = std::stoi(s.substr(0, colon));
            }
        }
        EXPECT_EQ(landed, c.shots) << c.type;
        // It ends on the call its last shot lands.
        EXPECT_EQ(got.back(), "end:" + std::to_string(lastLanding)) << c.type;
        EXPECT_NEAR(GameScreen::vecEffect.list.back()->x, target->x, 12) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        EXPECT_EQ(attacker->dy, 0) << c.type;
    }
}

TEST_F(TavrinSea, APairFliesAsOneWithTwoFramePhases) {
    auto e = make(133);
    while (e->tick < 3) {
        frame();
        e->update();
    }
    ASSERT_EQ(e->vecPoint.size(), 2);
    const auto a = e->vecPoint.elementAt(0);
    const auto b = e->vecPoint.elementAt(1);
    // Position, velocity and remaining life are compared in one go; the frame phase is left out
    // because it is what sets the two apart.
    EXPECT_EQ(std::tie(a->x, a->y, a->vx, a->vy, a->life), std::tie(b->x, b->y, b->vx, b->vy, b->life));
    EXPECT_GT(a->vx, 0);
}

TEST_F(TavrinSea, TheSecondSkillLiftsTheCasterToThirtyTwoAndLandsItByTwenty) {
    auto e = make(134);
    std::map<int32_t, int32_t> height;
    for (int32_t i = 0; i < 100 && !e->wantDestroy; ++i) {
        frame();
        e->update();
        height[i] = attacker->dy;
    }
    EXPECT_EQ(height[9], 0);
    // The lift moves 8 a tick: four steps from tick 10 reach 32 on tick 13, and four steps down
    // from tick 17 reach 0 on tick 20.
    EXPECT_EQ(height[10], 8);
    EXPECT_EQ(height[13], 32);
    EXPECT_EQ(height[16], 32);
    EXPECT_EQ(height[17], 24);
    EXPECT_EQ(height[20], 0);
}

TEST_F(TavrinSea, AnEndInTheAirLandsTheCaster) {
    auto e = make(134);
    while (e->tick < 14) {
        frame();
        e->update();
    }
    ASSERT_EQ(attacker->dy, 32);
    // The caster dies at full height, and the single update that follows must both end the effect
    // and put it back on the ground.
    attacker->action = MainObject::kDead;
    frame();
    e->update();
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(attacker->dy, 0);
}

TEST_F(TavrinSea, WithoutATargetNoShotIsFired) {
    target->removed = true;
    auto e = make(134);
    const Trace got = traceEnds(*e);
    // A shot that landed would add its own entries, so a lone end entry shows that none did.
    EXPECT_EQ(got, (Trace{"end:22"}));
}

}  // namespace
