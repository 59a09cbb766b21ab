// The ice fall and the ice lance, traced tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/SkillHarness.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Steps the ice skills one tick at a time and inspects the points they hold between ticks. Types 4
// and 230 drop icicles, types 5 and 231 throw the lance. A step is frame() followed by update(),
// and runTo brings an effect to the moment a test wants to watch or alter. Tests with several
// cases call SetUp again, so that no case inherits the caster, target or stage effects of the one
// before.
class IceSkills : public SkillHarness {
protected:
    // Runs the effect to the start of tick `t` (ticks 0 .. t - 1 done).
    void runTo(Effect_Skill& e, int32_t t) {
        // The tick field holds the last tick that ran, so runTo(e, 21) stops with it at 20. An
        // effect that ends sooner stops the loop early.
        while (e.tick + 1 < t && !e.wantDestroy) {
            frame();
            e.update();
        }
    }

    static std::vector<std::shared_ptr<Point>> icicles(const Effect_Skill& e) {
        std::vector<std::shared_ptr<Point>> out;
        for (int i = 0; i < e.vecPoint.size(); ++i) out.push_back(e.vecPoint.elementAt(i));
        return out;
    }

    static bool holds(const Effect_Skill& e, const std::shared_ptr<Point>& p) {
        // Compares pointers, not contents, so another icicle with equal values does not count as
        // this one.
        for (int i = 0; i < e.vecPoint.size(); ++i) {
            if (e.vecPoint.elementAt(i) == p) return true;
        }
        return false;
    }

    static std::vector<int32_t> spikeSubs() {
        std::vector<int32_t> subs;
        for (const auto& effect : GameScreen::vecEffect.list) {
            // The stage list holds other kinds of effect too; the cast gives null for those and
            // they are skipped. Order and duplicates are kept, since the expected lists depend on
            // both.
            const auto end = std::dynamic_pointer_cast<Effect_End>(effect);
            if (end && end->typeEffect == 142) subs.push_back(end->subType);
        }
        return subs;
    }
};

TEST_F(IceSkills, TheTargetsIcicleLandsOnTickTwentyFourAndShattersAfterItsStay) {
    auto e = make(4);
    runTo(*e, 21);
    // Shares ownership of the icicle, so its position can still be read after the effect has
    // dropped it.
    std::shared_ptr<Point> onTarget;
    for (const auto& p : icicles(*e)) {
        // Picks the icicle over the target that has no wait. With 4 ticks of life left after tick
        // 20, it comes down on 24.
        if (p->x == target->x && p->value == 0 && p->life == 4) onTarget = p;
    }
    ASSERT_NE(onTarget, nullptr);
    int32_t landed = -1;
    int32_t shattered = -1;
    while (!e->wantDestroy && shattered < 0) {
        frame();
        e->update();
        // Type 1 marks an icicle that has landed and is stuck.
        if (landed < 0 && onTarget->type == 1) landed = e->tick;
        if (shattered < 0 && !holds(*e, onTarget)) shattered = e->tick;
    }
    EXPECT_EQ(landed, 24);
    // It lands where the target stands and stays 10 or 11 ticks.
    EXPECT_GE(onTarget->y, target->y - 1);
    EXPECT_LE(onTarget->y, target->y + 4);
    // Landing on 24 plus a stay of 10 or 11 ticks gives 34 or 35.
    EXPECT_TRUE(shattered == 34 || shattered == 35) << shattered;
}

TEST_F(IceSkills, AStuckIcicleShowsOnlyOnceItsWaitIsOver) {
    // The icicle is held after updates 1 to life - 1 and shows from the update that equals its
    // delay. Life 11 with delay 9 shows after updates 9 and 10, so 2; life 10 with delay 12 is
    // gone before it could show.
    const struct {
        int32_t delay, life, shown;
    } cases[] = {{12, 10, 0}, {9, 10, 1}, {9, 11, 2}, {0, 10, 9}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(4);
        runTo(*e, 40);
        auto p = std::make_shared<Point>(100, 150);
        p->type = 1;
        p->value = c.delay;
        p->life = c.life;
        e->vecPoint.addElement(p);
        int32_t shown = 0;
        // The limit of 40 is well above the longest life, so an icicle that never leaves fails the
        // check below instead of looping forever.
        for (int32_t i = 0; i < 40 && holds(*e, p); ++i) {
            frame();
            e->update();
            // Asks again whether it is held, because the update just run may have removed it.
            if (holds(*e, p) && p->frame >= p->value) shown += 1;
        }
        EXPECT_FALSE(holds(*e, p)) << c.delay << "/" << c.life;
        EXPECT_EQ(shown, c.shown) << c.delay << "/" << c.life;
    }
}

TEST_F(IceSkills, IciclesMadeByTickAndForm) {
    // New icicles on each tick, counted by the wait they start with.
    const struct {
        int32_t type;
        bool resultOnStage;
        int32_t early;   // delay 10, ticks 16 to 19
        int32_t onTick20;
    } cases[] = {{4, true, 0, 6}, {230, true, 4, 6}, {4, false, 0, 5}};
    for (const auto& c : cases) {
        SetUp();
        Effect_Skill::Results results = hitOnTarget();
        // Points the hit at an id that is not on the stage. The target's own icicle is then
        // missing, which leaves 5 on tick 20 instead of 6.
        if (!c.resultOnStage) results.elementAt(0)->objId = 99;
        auto e = std::make_shared<Effect_Skill>(c.type, 1, attacker, results);
        int32_t early = 0;
        int32_t onTick20 = 0;
        size_t before = 0;
        for (int32_t t = 0; t <= 20; ++t) {
            before = static_cast<size_t>(e->vecPoint.size());
            frame();
            e->update();
            // This is net growth, so it equals the new icicles only while none is removed on the
            // same tick.
            const int32_t made = e->vecPoint.size() - static_cast<int32_t>(before);
            if (t >= 16 && t <= 19) early += made;
            if (t == 20) onTick20 = made;
        }
        EXPECT_EQ(early, c.early) << c.type;
        EXPECT_EQ(onTick20, c.onTick20) << c.type;
    }
}

TEST_F(IceSkills, TheSecondFormsIciclesTrailEvenWhileStuck) {
    auto e = make(230);
    runTo(*e, 40);
    auto p = std::make_shared<Point>(100, 150);
    p->type = 1;
    p->life = 8;
    e->vecPoint.addElement(p);
    frame();
    e->update();
    bool trailed = false;
    for (int i = 0; i < e->vecPoint2.size(); ++i) {
        const auto t = e->vecPoint2.elementAt(i);
        // The trail point sits 25 pixels above the icicle, 150 - 25 = 125, and moves upward.
        trailed = trailed || (t->x == 100 && t->y == 125 && t->vy == -4 && t->life == 6);
    }
    EXPECT_TRUE(trailed);
}

TEST_F(IceSkills, TheLancesSpikesFollowTheCastersDistanceToTheTarget) {
    // For type 231 the first spike has sub-type 1 only when the target is present and under 60
    // pixels away. At 60, or with the target gone even at 30, it is 0. Type 5 makes no spikes.
    const struct {
        int32_t type;
        int32_t distance;
        bool targetGone;
        std::vector<int32_t> subs;
    } cases[] = {
        {231, 59, false, {1, 1}}, {231, 60, false, {0, 1}}, {231, 30, true, {0, 1}},
        {231, 200, false, {0, 1}}, {5, 40, false, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        target->x = attacker->x + c.distance;
        auto e = make(c.type);
        runTo(*e, 19);
        ASSERT_NE(e->pointSide1, nullptr) << c.distance;
        // Removed only after tick 18 has run, so the effect was built and started with its target
        // present.
        if (c.targetGone) target->removed = true;
        run(*e, 200, false);
        EXPECT_TRUE(e->wantDestroy);
        EXPECT_EQ(spikeSubs(), c.subs) << c.type << " at " << c.distance;
        const auto types = spawned();
        EXPECT_EQ(std::count(types.begin(), types.end(), 88), 1) << c.distance;
    }
}

TEST_F(IceSkills, TheLancePoseDrawsOnlyTheStepsItsOffsetTableHas) {
    effecttest::putStrip(30, 20, 60, 2);
    effecttest::putStrip(31, 50, 50, 3);
    for (size_t rows : {size_t{3}, size_t{1}}) {
        SetUp();
        auto e = make(5);
        e->offsetTable3.resize(rows);
        std::vector<bool> drawn;
        for (int32_t t = 0; t <= 20; ++t) {
            frame();
            e->update();
            e->vecPoint2.removeAllElements();  // the sparks are not the pose
            // Clears the canvas after the update, so that only this tick's paint is judged.
            reset();
            e->paint(g);
            drawn.push_back(!blank());
        }
        for (int32_t t = 0; t <= 20; ++t) {
            // The first offset row serves ticks 10 to 15. Later ticks need further rows, so with
            // one row the pose stops after 15.
            const bool pose = t >= 10 && (rows == 3 || t <= 15);
            EXPECT_EQ(drawn[static_cast<size_t>(t)], pose) << rows << " rows, tick " << t;
        }
    }
}

}  // namespace
