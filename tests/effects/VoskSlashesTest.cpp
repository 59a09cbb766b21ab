// The Vosk plain slashes: end effects by tick, the caster's hiding and
// charge, and what every end gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/Plash.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Checks the plain slashes as whole traces and then the ways they move or hide their caster. The
// charge works through forced speeds set on the caster, which the effect must clear at an obstacle
// or at its end. Hiding and the fire stance are likewise undone when the effect ends, including
// through abandon(). The last test leaves effects out and checks the forced move on the object
// itself.
class VoskSlashes : public SkillHarness {};

TEST_F(VoskSlashes, EachTypeMakesItsEndEffectsOnItsTicksAndEnds) {
    // Types 15 and 38 share this trace: strikes on ticks 5, 10 and 15, with the end two ticks
    // after the last.
    const Trace triple = {"5:10/0", "5:93/0", "5:16/1", "10:10/0", "10:93/0", "10:16/2",
                          "15:19/0", "15:93/0", "15:16/1", "end:17"};
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {154, {"10:86/0", "10:9/0", "end:10"}},
        {155, {"12:9/0", "12:86/0", "end:12"}},
        {15, triple},
        {38, triple},
        {29, {"10:26/0", "10:93/0", "end:10"}},
        {41, {"1:16/0", "2:26/1", "4:16/1", "5:26/1", "end:7"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
        EXPECT_EQ(attacker->forcedVy, 0) << c.type;
    }
}

TEST_F(VoskSlashes, AnotherCastersDashSlashMovesOnlyTheEffectsPoint) {
    auto e = make(155);
    const int32_t casterX = attacker->x;
    // The loop follows the effect's own tick, and by 4 the effect's point has reached the target
    // while the caster has not moved.
    while (e->tick < 4) {
        frame();
        e->update();
    }
    EXPECT_EQ(e->x, e->toX);
    EXPECT_EQ(e->y, e->toY);
    EXPECT_EQ(attacker->x, casterX);
    // Its end burst appears ahead of and above the target point.
    const Trace got = traceEnds(*e);
    ASSERT_FALSE(GameScreen::vecEffect.list.empty());
    EXPECT_EQ(GameScreen::vecEffect.list.back()->x, e->toX + 10);
}

TEST_F(VoskSlashes, TheHiddenSlashHidesTheCasterInItsFireStanceUntilItsEnd) {
    auto e = make(154);
    frame();
    e->update();
    EXPECT_TRUE(attacker->hidden);
    EXPECT_EQ(attacker->action, MainObject::kFire);
    // Abandoning after a single update shows that the early end also restores both the visibility
    // and the stance.
    e->abandon();
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->action, MainObject::kStand);
}

TEST_F(VoskSlashes, TheChargePushesTheCasterUntilABlockedTileAndStepsItsSplashAtTheEnd) {
    auto e = make(29);
    // The speed is fixed by hand so that the tile the next step reaches is known to be the one at
    // x + 6.
    e->vx = 6;
    e->vy = 0;
    attacker->splash = std::make_shared<Plash>();
    attacker->splash->playMode = 1;
    frame();
    e->update();
    EXPECT_EQ(attacker->forcedVx, 6);
    // The tile the next step would reach is blocked.
    const auto& map = GameCanvas::loadMap;
    // The first update pushed at 6 because the way was free. The second looks one step ahead,
    // finds this tile blocked and clears both speeds before the caster enters it.
    map->tileTypes[static_cast<size_t>(map->getIndex(attacker->x + 6, attacker->y))] = LoadMap::kBlocked;
    frame();
    e->update();
    EXPECT_EQ(attacker->forcedVx, 0);
    EXPECT_EQ(attacker->forcedVy, 0);
    traceEnds(*e);
    EXPECT_EQ(attacker->splash->playMode, Plash::kStep);
}

TEST_F(VoskSlashes, AForcedMoveMovesTheObjectOnceOnBothAxes) {
    attacker->action = MainObject::kStand;
    const int32_t x0 = attacker->x;
    const int32_t y0 = attacker->y;
    attacker->forcedVx = 6;
    attacker->forcedVy = -4;
    attacker->updateForcedMove();
    // The second call must change nothing, because the first uses the speeds up: x ends at x0 + 6,
    // not x0 + 12.
    attacker->updateForcedMove();
    EXPECT_EQ(attacker->x, x0 + 6);
    EXPECT_EQ(attacker->y, y0 - 4);
}

}  // namespace
