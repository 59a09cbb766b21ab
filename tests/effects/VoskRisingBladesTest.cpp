// The Vosk rising-blade combos: slashes by tick, the target's lift and
// hold, the caster's slide, the blades, and the caster grounded at the end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Checks the rising-blade combos through full traces of their slashes and through stops at single
// ticks that read lift, slide and blade flight. The caster and target share the air for part of
// the combo but end differently: the caster is grounded, while the target keeps the height of the
// hold. That grounding is checked for a full run and for a target that leaves halfway.
class VoskRisingBlades : public SkillHarness {};

TEST_F(VoskRisingBlades, EachTypeSlashesOnItsTicksAndEndsWithTheCasterGrounded) {
    // Builds the trace four types share: on ticks 8 and 12 a 10/0, a 108/2 and then the type's own
    // side effect, if it has one. Order matters, because traces are compared entry by entry.
    auto shortForm = [](const std::string& side) {
        Trace t;
        for (const char* tick : {"8:", "12:"}) {
            t.push_back(std::string(tick) + "10/0");
            t.push_back(std::string(tick) + "108/2");
            if (!side.empty()) t.push_back(tick + side);
        }
        t.push_back("end:16");
        return t;
    };
    Trace l6 = shortForm("");
    // Type 281 has no side effect, but opens with 170/0 on tick 1, ahead of the slashes.
    l6.insert(l6.begin(), "1:170/0");
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {157,
         {"5:10/0", "5:16/1", "10:10/0", "10:16/2", "12:30/0", "22:19/0", "22:16/1", "37:10/0", "37:16/1", "42:10/0",
          "42:16/2", "47:19/0", "47:16/1", "end:49"}},
        {86, shortForm("16/1")},
        {183, shortForm("16/-1")},
        {215, shortForm("135/0")},
        {281, l6},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_EQ(attacker->dy, 0) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
        // The target is left hanging where the hold put it.
        EXPECT_EQ(target->dy, 45) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
    }
}

TEST_F(VoskRisingBlades, TheNewFormLiftsTheTarget42ThenHoldsBothInTheAir) {
    auto e = make(157);
    runTo(*e, 20);
    // The lift is measured from the height at tick 20, since it adds 42 to whatever the target
    // already has. The hold then sets fixed heights, 45 for the target and 40 for the caster.
    const int32_t start = target->dy;
    runTo(*e, 24);
    // Facing right: four ticks bring it 10 short of the target.
    EXPECT_EQ(attacker->forcedVx, (target->x - 10 - attacker->x) / 4);
    runTo(*e, 26);
    EXPECT_EQ(target->dy, start + 42);
    runTo(*e, 27);
    EXPECT_EQ(target->dy, 45);
    EXPECT_EQ(attacker->dy, 40);
    EXPECT_EQ(attacker->y, target->y);
    EXPECT_EQ(attacker->forcedVx, 0);
}

TEST_F(VoskRisingBlades, AShortBladeStopsAtTheTargetsFeetOnTheUpdateAfterItsFlight) {
    // Close enough for a flight of one step.
    target->x = attacker->x + 5;
    // The effect is made only after the target has moved, so the flight is worked out from the gap
    // of 5 and the blade's life is 1.
    auto e = make(86);
    runTo(*e, 1);
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto blade = e->vecPoint.elementAt(0);
    EXPECT_EQ(blade->life, 1);
    runTo(*e, 3);
    EXPECT_EQ(blade->frame, 2);
    EXPECT_EQ(blade->x, target->x);
    EXPECT_EQ(blade->y, target->y);
    EXPECT_EQ(blade->vx, 0);
    EXPECT_EQ(blade->vy, 0);
}

TEST_F(VoskRisingBlades, ATargetThatLeavesEndsTheComboAndGroundsTheCaster) {
    auto e = make(86);
    runTo(*e, 9);
    // Tick 9 lies between the two slashes, with the caster 40 up, so the zero after the next
    // update comes from the early end.
    ASSERT_EQ(attacker->dy, 40);
    target->removed = true;
    runTo(*e, 10);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(attacker->dy, 0);
}

}  // namespace
