// The Tavrin dash punches: their hits by tick, the caster's dash, hiding,
// jump and key lock, and that every end gives the caster back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

// Plays each dash punch on the harness stage and checks both what it makes and what it borrows
// from the caster: position, facing, visibility, forced speed and, for the own player, the keys.
// traceEnds runs a cast to its end and lists the end effects, while runTo stops at a chosen tick
// so that the state halfway can be read. Tests that loop over cases call SetUp() again, which
// gives each case a fresh stage and caster.
class TavrinDashes : public SkillHarness {
protected:
    std::shared_ptr<Effect_Skill> cast(int32_t type) {
        attacker->speed = 5;
        return make(type);
    }
};

TEST_F(TavrinDashes, EachTypeHitsOnItsTicksAndEnds) {
    // Entries read tick:type/sub, so the dash leaves one end effect of type 109 on each tick from
    // 12 to 17.
    const Trace dashes = {"12:109/0", "13:109/0", "14:109/0", "15:109/0", "16:109/0", "17:109/0"};
    // Puts the shared dash entries between the opening and the closing blow, so the rows for 84,
    // 181, 213 and 272 show just where the types differ.
    auto withDashes = [&](Trace head, Trace tail) {
        head.insert(head.end(), dashes.begin(), dashes.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        int32_t type;
        Trace expected;
    } cases[] = {
        {34, {"7:1/0", "7:93/0", "7:0/0", "end:10"}},
        {35, {"6:8/0", "6:0/0", "end:10"}},
        {160, {"12:0/0", "29:8/0", "29:0/0", "end:33"}},
        {84, withDashes({"3:0/0"}, {"20:8/0", "20:108/5", "20:0/0", "end:24"})},
        {181, withDashes({"3:0/0"}, {"20:8/0", "20:108/5", "20:0/0", "20:119/0", "end:24"})},
        {213, withDashes({"3:0/0"}, {"20:8/0", "20:108/5", "20:0/0", "20:119/3", "end:24"})},
        {272, withDashes({"3:0/0"}, {"20:8/0", "20:108/3", "20:0/0", "20:119/4", "22:173/0", "end:24"})},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = cast(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
    }
}

TEST_F(TavrinDashes, TheNewFormHidesJumpsPastTurnsAndDashesBack) {
    // The key lock is applied for the own player's casts, so the checks on canMoveByKey need the
    // attacker to be that player.
    ownPlayerAttacks();
    attacker->speed = 5;
    auto e = make(160);
    const int32_t startX = attacker->x;
    runTo(*e, 11);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_TRUE(Player::canMoveByKey);
    runTo(*e, 12);
    EXPECT_TRUE(attacker->hidden);
    EXPECT_FALSE(Player::canMoveByKey);
    runTo(*e, 16);
    // The jump carries the caster 220 to the right while hidden. It now faces left, which is why
    // the dash back has a speed of -20.
    EXPECT_EQ(attacker->x, startX + 220);
    EXPECT_EQ(e->x, attacker->x);
    EXPECT_EQ(attacker->face, MainObject::kFaceLeft);
    runTo(*e, 21);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->forcedVx, -20);
    EXPECT_FALSE(Player::canMoveByKey);
    runTo(*e, 26);
    EXPECT_EQ(attacker->forcedVx, -20);
    runTo(*e, 27);
    EXPECT_EQ(attacker->forcedVx, 0);
    EXPECT_TRUE(Player::canMoveByKey);
    const size_t before = GameScreen::vecEffect.size();
    runTo(*e, 29);
    // These are the two end effects of tick 29 in the trace for type 160, 8/0 and then 0/0, so the
    // last in the list is the fist.
    ASSERT_EQ(GameScreen::vecEffect.size(), before + 2);
    // The fist now faces back the way the caster came.
    EXPECT_EQ(GameScreen::vecEffect.list.back()->x, attacker->x - 20);
}

TEST_F(TavrinDashes, AnotherCastersDashNeverTouchesTheKeyLock) {
    // Both starting values are tried, because a stray write of either true or false would go
    // unnoticed if the lock already had that value.
    for (bool lock : {true, false}) {
        SetUp();
        Player::canMoveByKey = lock;
        auto e = cast(160);
        traceEnds(*e);
        EXPECT_EQ(Player::canMoveByKey, lock);
    }
}

TEST_F(TavrinDashes, AnEarlyEndGivesTheOwnPlayerItsKeysBodyAndPaceBack) {
    enum class End { Abandoned, CasterDies, ShortLife };
    const struct {
        int32_t type;
        int32_t tick;
        End how;
    } cases[] = {
        {160, 14, End::Abandoned}, {160, 23, End::CasterDies}, {84, 6, End::Abandoned},
        {213, 13, End::CasterDies}, {272, 14, End::ShortLife}, {34, 3, End::Abandoned},
    };
    for (const auto& c : cases) {
        SetUp();
        ownPlayerAttacks();
        attacker->speed = 5;
        auto e = make(c.type);
        if (c.how == End::ShortLife) e->timeLive = c.tick + 1;
        runTo(*e, c.tick);
        // Makes sure the effect is holding something at this tick; otherwise the checks after the
        // end would pass without anything having been given back.
        const bool held = !Player::canMoveByKey || attacker->hidden || attacker->forcedVx != 0;
        EXPECT_TRUE(held) << c.type;
        if (c.how == End::Abandoned) e->abandon();
        if (c.how == End::CasterDies) attacker->action = MainObject::kDead;
        // A death or a spent life is noticed during an update, so a few more ticks are run.
        // abandon() has to give everything back at once and gets none.
        if (c.how != End::Abandoned) runTo(*e, c.tick + 3);
        EXPECT_TRUE(Player::canMoveByKey) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->forcedVx, 0) << c.type;
    }
}

TEST_F(TavrinDashes, FloorMarksKeepType213AliveAndStayInsideTheirStrip) {
    // A short life: 213 runs on while its marks fade, 272 does not.
    for (const auto& [type, endTick] : {std::pair{213, 22}, std::pair{272, 15}}) {
        SetUp();
        auto e = cast(type);
        e->timeLive = 15;
        EXPECT_EQ(traceEnds(*e).back(), "end:" + std::to_string(endTick)) << type;
    }
    // Strip 4 missing (one frame), then with two frames.
    for (const auto& [frames, highest] : {std::pair{0, 0}, std::pair{2, 1}}) {
        SetUp();
        if (frames > 0) effecttest::putStrip(3, 40, 20, frames);
        auto e = cast(213);
        // Starting at -1 tells a run without marks from one whose marks stay on frame 0. With two
        // frames the highest index must be 1, so the marks have to advance yet never pass the end.
        int32_t most = -1;
        while (!e->wantDestroy && e->tick < 30) {
            frame();
            e->update();
            e->paint(g);
            for (const auto& m : e->vecPoint2.list) most = std::max(most, m->value);
        }
        EXPECT_EQ(most, highest) << frames;
    }
}

}  // namespace
