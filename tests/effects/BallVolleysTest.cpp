// The ball volleys, traced tick by tick: who gets a ball when, what a ball
// does on arrival, and how each type ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "platform/T.h"
#include "platform/T_E.h"
#include "ui/PopupChat.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

class BallVolleys : public SkillHarness {
protected:
    // Targets with ids from kTargetId, the first on stage already; `missing`
    // more results name no object.
    Effect_Skill::Results targets(int32_t n, int32_t missing = 0) {
        Effect_Skill::Results results;
        for (int32_t i = 0; i < n; ++i) {
            const auto id = static_cast<int16_t>(kTargetId + i);
            if (i > 0) onStage(id, 100 + 10 * i, 150);
            results.addElement(std::make_shared<Object_Effect_Skill>(id, MainObject::kMonster));
        }
        for (int32_t i = 0; i < missing; ++i)
            results.addElement(std::make_shared<Object_Effect_Skill>(90 + i, MainObject::kMonster));
        return results;
    }

    // Balls made on each tick: (with an object, without); `flown` is how
    // many ticks a ball has flown by the end of the tick it was made on.
    static std::map<int32_t, std::pair<int32_t, int32_t>> ballsByTick(Effect_Skill& e, int32_t limit,
                                                                      int32_t flown = 0) {
        std::map<int32_t, std::pair<int32_t, int32_t>> made;
        for (int32_t t = 0; t < limit && !e.wantDestroy; ++t) {
            frame();
            e.update();
            for (const auto& b : e.vecPoint.list) {
                if (b->frame != flown) continue;
                auto& [aimed, random] = made[t];
                (b->attached ? aimed : random) += 1;
            }
        }
        return made;
    }
};

using Made = std::map<int32_t, std::pair<int32_t, int32_t>>;

TEST_F(BallVolleys, VolleysServeEveryTargetThenFillUpToFive) {
    const struct {
        int32_t type;
        int32_t targets;
        int32_t missing;
        Made made;
        int32_t flown = 0;
    } cases[] = {
        {198, 1, 0, Made{{8, {1, 4}}}},
        {198, 6, 0, Made{{8, {6, 0}}}},
        // A result without an object takes a place of the five.
        {198, 1, 2, Made{{8, {1, 2}}}},
        {201, 2, 0, Made{{10, {2, 3}}}},
        {202, 2, 0, Made{{11, {2, 3}}}},
        {200, 2, 0, Made{{10, {2, 0}}, {12, {0, 1}}, {14, {0, 1}}, {16, {0, 1}}, {18, {0, 1}}}},
        // The binding shots leave before the balls move.
        {54, 2, 1, Made{{1, {2, 0}}, {10, {2, 0}}}, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Effect_Skill e(c.type, 1, attacker, targets(c.targets, c.missing));
        EXPECT_EQ(ballsByTick(e, 20, c.flown), c.made) << c.type << " with " << c.targets;
    }
}

TEST_F(BallVolleys, OneAfterAnotherEveryThirdTickThenAhead) {
    // Target, second, a result without object; then balls ahead.
    Effect_Skill e(39, 1, attacker, targets(2, 1));
    e.timeLive = 21;
    Made made;
    for (int32_t t = 0; t <= 21; ++t) {
        frame();
        e.update();
        // A ball leaves before the volley moves, so it has flown one tick.
        for (const auto& b : e.vecPoint.list) {
            if (b->frame == 1) (b->attached ? made[t].first : made[t].second) += 1;
        }
    }
    EXPECT_EQ(made, (Made{{9, {1, 0}}, {12, {1, 0}}, {18, {0, 1}}, {21, {0, 1}}}));
}

TEST_F(BallVolleys, AClingingBallRidesItsTargetAndBurstsSixTicksAfterArriving) {
    auto e = make(202);
    runTo(*e, 11);
    // Only the target's ball is watched; the others burst where they land.
    std::shared_ptr<Point> aimed;
    for (const auto& b : e->vecPoint.list) {
        if (b->attached) aimed = b;
    }
    ASSERT_TRUE(aimed);
    e->vecPoint.removeAllElements();
    e->vecPoint.addElement(aimed);
    const int32_t steps = aimed->life;
    for (int32_t flown = 1; flown <= steps + 6; ++flown) {
        const int32_t before = GameScreen::vecEffect.size();
        target->x += 3;
        frame();
        e->update();
        const bool burst = GameScreen::vecEffect.size() > before;
        EXPECT_EQ(burst, flown == steps + 6) << flown;
        if (flown > steps && flown < steps + 6) {
            EXPECT_EQ(aimed->x, target->x) << flown;
            EXPECT_EQ(aimed->y, 130) << flown;
        }
    }
}

TEST_F(BallVolleys, TheShotSetsItsLifeOnTickNine) {
    const struct {
        int32_t targets;
        bool targetThere;
        int32_t endsOn;  // -1: its life plus the flight
    } cases[] = {{3, true, 25}, {1, true, -1}, {1, false, 11}};
    for (const auto& c : cases) {
        SetUp();
        Effect_Skill e(45, 1, attacker, targets(c.targets));
        runTo(e, 8);
        if (!c.targetThere) target->removed = true;
        frame();
        e.update();
        int32_t expected = c.endsOn;
        if (expected < 0) {
            ASSERT_EQ(e.vecPoint.size(), 1);
            expected = e.vecPoint.elementAt(0)->life + 15;
            EXPECT_EQ(e.toX, target->x - 10);
        }
        EXPECT_EQ(e.timeLive, expected) << c.targets;
        int32_t lastTick = e.tick;
        while (!e.wantDestroy && lastTick < 200) {
            frame();
            e.update();
            lastTick += 1;
        }
        EXPECT_EQ(lastTick, expected) << c.targets;
    }
}

TEST_F(BallVolleys, TheBindingShotLaughsAndMarksItsTargets) {
    T::loadT();
    auto e = make(54);
    runTo(*e, 5);
    EXPECT_FALSE(attacker->chatBubble);
    frame();
    e->update();  // tick 6: the laugh, and the first shot binds
    ASSERT_TRUE(attacker->chatBubble);
    EXPECT_EQ(attacker->chatBubble->lines, std::vector<std::string>{"Ha ha"});
    T_E::loadT_E();
    EXPECT_EQ(T::hahaText, "Ha ha");
    int32_t marked = static_cast<int32_t>(e->vecPoint2.size());
    while (!e->wantDestroy && e->tick < 200) {
        frame();
        e->update();
        // A mark is made before the marks move.
        for (const auto& m : e->vecPoint2.list) marked += m->frame == 1 && m->attached == target ? 1 : 0;
    }
    EXPECT_EQ(marked, 2);  // one from each of its two shots
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(BallVolleys, TheTwinTrailsSteerToTheTargetAndEndOnceTheirTrailHasFaded) {
    auto e = make(250);
    ASSERT_EQ(e->vecPoint.size(), 2);
    const auto trace = traceEnds(*e);
    int32_t bursts = 0;
    for (const auto& entry : trace) bursts += entry.find(":25/4") != std::string::npos ? 1 : 0;
    EXPECT_EQ(bursts, 2);
    EXPECT_TRUE(e->wantDestroy);
    EXPECT_EQ(e->vecPoint2.size(), 0);
}

}  // namespace
