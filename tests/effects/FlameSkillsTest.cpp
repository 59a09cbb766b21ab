// The flame leap and the flame rings, traced tick by tick.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/SkillHarness.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Steps skill effects with frame() followed by update(), the pair that makes one tick, and
// compares what each tick leaves behind: new flames, the caster's height and visibility, and
// spawned end effects. The first update brings an effect to tick 0, so n + 1 updates are needed to
// stand on tick n, and an ended effect has tick -1. For that reason loops look at wantDestroy
// before they use the tick.
class FlameSkills : public SkillHarness {
protected:
    // New ring flames of each kind by the tick they were made on.
    std::map<int32_t, std::vector<int32_t>> ringsByTick(Effect_Skill& e, int32_t limit) {
        std::map<int32_t, std::vector<int32_t>> made;
        for (int32_t i = 0; i < limit && !e.wantDestroy; ++i) {
            frame();
            e.update();
            std::vector<int32_t> kinds(2, 0);
            for (int k = 0; k < e.vecPoint.size(); ++k) {
                const auto p = e.vecPoint.elementAt(k);
                // A flame still on frame 0 was made by this update, so each is counted once. Its
                // type is the index into kinds, which has room for 0 and 1.
                if (p->frame == 0) kinds[static_cast<size_t>(p->type)] += 1;
            }
            // Ticks without new flames are left out, so comparing whole maps also proves that no
            // other tick made any.
            if (kinds[0] + kinds[1] > 0) made[e.tick] = kinds;
        }
        return made;
    }

    static std::vector<int32_t> subsOf(int32_t type) {
        std::vector<int32_t> subs;
        for (const auto& effect : GameScreen::vecEffect.list) {
            const auto end = std::dynamic_pointer_cast<Effect_End>(effect);
            // The list may hold other effects, so entries that are not an Effect_End of this type
            // are passed over.
            if (end && end->typeEffect == type) subs.push_back(end->subType);
        }
        return subs;
    }
};

TEST_F(FlameSkills, EachRingTypeMakesItsFlameCountsOnItsTicks) {
    using Made = std::map<int32_t, std::vector<int32_t>>;
    // For type 3, {15, {12, 0}} means twelve flames of type 0 and none of type 1 on tick 15;
    // sixteen of type 1 follow on tick 20.
    const struct {
        int32_t type;
        Made made;
    } cases[] = {
        {3, Made{{15, {12, 0}}, {20, {0, 16}}}},
        {229, Made{{15, {16, 0}}, {20, {0, 20}}, {23, {0, 24}}}},
        {262, Made{{15, {16, 0}}, {20, {0, 20}}, {23, {0, 24}}}},
        {264, Made{{15, {16, 0}}, {20, {0, 20}}, {23, {0, 24}}}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        EXPECT_EQ(ringsByTick(*e, 200), c.made) << c.type;
    }
}

TEST_F(FlameSkills, ARingBurstOutlivesItsEndTickUntilBothListsAreEmpty) {
    auto e = make(229);
    bool busyAtEndTick = false;
    int32_t lastTick = -1;
    while (!e->wantDestroy && lastTick < 200) {
        frame();
        e->update();
        // Leaving here keeps lastTick at the last live tick, since the end sets the tick to -1.
        if (e->wantDestroy) break;
        lastTick = e->tick;
        if (e->tick == e->timeLive) busyAtEndTick = e->vecPoint.size() > 0 || e->vecPoint2.size() > 0;
    }
    EXPECT_TRUE(busyAtEndTick);
    // The third ring lives 16 ticks from tick 23; its last embers 8 more.
    EXPECT_GE(lastTick, 23 + 16 - 1);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(FlameSkills, TheLeapLiftsHidesAndLandsTheCasterByTick) {
    // The caster's height after the ticks listed.
    const struct {
        int32_t type;
        // Type 2 rises 30 px a tick from tick 7 to 12, 6 * 30 = 180; type 228 rises 40, which
        // makes 240. Both are at 80 on tick 27 and come down 20 a tick.
        std::map<int32_t, int32_t> heights;
    } cases[] = {
        {2, {{6, 0}, {7, 30}, {12, 180}, {13, 180}, {27, 80}, {28, 60}, {30, 20}}},
        {228, {{6, 0}, {7, 40}, {12, 240}, {26, 240}, {27, 80}, {29, 40}, {30, 20}}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        for (int32_t t = 0; t <= 30; ++t) {
            frame();
            e->update();
            ASSERT_EQ(e->tick, t);
            // The caster is hidden from tick 14 to 26. For type 228 the legs vanish earlier, on
            // tick 4, and return on the same tick 27.
            const bool up = t >= 14 && t <= 26;
            EXPECT_EQ(attacker->hidden, up) << c.type << " tick " << t;
            if (c.type == 228) {
                EXPECT_EQ(attacker->showLeg, t < 4 || t > 26) << "tick " << t;
            }
            const auto h = c.heights.find(t);
            if (h != c.heights.end()) {
                EXPECT_EQ(attacker->dy, h->second) << c.type << " tick " << t;
            }
        }
        frame();
        e->update();
        EXPECT_TRUE(e->wantDestroy) << c.type;
        EXPECT_FALSE(attacker->hidden);
    }
}

TEST_F(FlameSkills, TheLeapEndsOnItsEndTickWithFlamesStillFalling) {
    auto e = make(2);
    e->timeLive = 26;
    bool flamesBefore = false;
    while (!e->wantDestroy && e->tick < 100) {
        frame();
        // Read before the update, because the one that ends the effect also empties the list.
        flamesBefore = e->vecPoint.size() > 0;
        e->update();
    }
    EXPECT_EQ(e->tick, -1);  // ended
    EXPECT_TRUE(flamesBefore);
    EXPECT_EQ(e->vecPoint.size(), 0);
    EXPECT_FALSE(attacker->hidden);
}

TEST_F(FlameSkills, FlamesFallRoundTheTargetsFeetAsTheyStoodOnTickFourteen) {
    auto e = make(2);
    // Fifteen updates run ticks 0 to 14, and the last of them fixes the point where the flames
    // will fall.
    run(*e, 15, false);
    EXPECT_EQ(e->toX, 140);
    EXPECT_EQ(e->toY, 150);
    // Moved far off after the point was fixed: flames that followed the target would fail the
    // distance check.
    target->x = 400;
    int32_t fallen = 0;
    for (int32_t t = 15; t <= 28; ++t) {
        frame();
        e->update();
        for (int i = 0; i < e->vecPoint.size(); ++i) {
            const auto p = e->vecPoint.elementAt(i);
            // Flames made on earlier ticks are skipped, so each is checked and counted once.
            if (p->frame != 0) continue;
            fallen += 1;
            EXPECT_LT(std::abs(p->x - 140), 50);
            // It lands after three ticks, five pixels below the scattered point.
            EXPECT_LT(std::abs(p->y + 3 * p->vy - 5 - 150), 20);
        }
    }
    EXPECT_GE(fallen, 10);  // 2 or 3 on each of the five odd ticks
}

TEST_F(FlameSkills, ALeapCutShortGivesTheCasterBackWholeAndOnTheGround) {
    // Tick 10 cuts the leap while the caster is rising, tick 20 while it is hidden.
    for (int32_t cutAt : {10, 20}) {
        SetUp();
        auto e = make(259);
        run(*e, cutAt + 1, false);
        ASSERT_TRUE(attacker->dy > 0 || attacker->hidden) << cutAt;
        // A push is set by hand, so the check below shows that the end clears it.
        attacker->forcedVx = 3;
        attacker->action = MainObject::kDead;
        run(*e, 1, false);
        EXPECT_TRUE(e->wantDestroy) << cutAt;
        EXPECT_FALSE(attacker->hidden) << cutAt;
        EXPECT_TRUE(attacker->showLeg) << cutAt;
        EXPECT_EQ(attacker->dy, 0) << cutAt;
        EXPECT_EQ(attacker->forcedVx, 0) << cutAt;
    }
}

TEST_F(FlameSkills, TheSecondFormsLandingTakesItsImpactAfterTheTypesBase) {
    const struct {
        int32_t type;
        int32_t sub;
    } cases[] = {{228, 0}, {259, 1}, {260, 2}, {261, 3}};
    for (const auto& c : cases) {
        SetUp();
        // A fixed seed makes the random choices the same on each run.
        CRes::seed(7);
        auto e = make(c.type);
        run(*e, 60, false);
        const auto subs = subsOf(141);
        // Without this an empty list would pass the loop below unchecked.
        EXPECT_FALSE(subs.empty()) << c.type;
        for (int32_t s : subs) EXPECT_EQ(s, c.sub) << c.type;
    }
}

TEST_F(FlameSkills, RingsAroundCentresBurstAtTheTargetPointOrNowhere) {
    auto e = make(402);
    // The single centre sits at the target's x, 20 px above its feet at 150.
    ASSERT_EQ(e->vecPoint2.size(), 1);
    EXPECT_EQ(e->vecPoint2.elementAt(0)->x, 140);
    EXPECT_EQ(e->vecPoint2.elementAt(0)->y, 130);
    using Made = std::map<int32_t, std::vector<int32_t>>;
    EXPECT_EQ(ringsByTick(*e, 200), (Made{{7, {16, 0}}, {12, {0, 20}}}));

    SetUp();
    auto empty = make(402);
    // With no centre left there is nothing to burst. Ticks 0 to timeLive still run, which makes
    // timeLive + 1 updates.
    empty->vecPoint2.removeAllElements();
    const int32_t ticks = run(*empty, 200);
    EXPECT_EQ(ticks, empty->timeLive + 1);  // its end tick, flameless
}

}  // namespace
