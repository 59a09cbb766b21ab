// The lava pillar, the blue pillar and the black hole over a loaded map:
// their scripts by tick, their bars read back as pixels, and the black
// hole's orbs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "effects/BossBHarness.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Point.h"

using effecttest::BossBHarness;

namespace {

class Pillars : public BossBHarness {
protected:
    // The skill effects of type -1 in the world list.
    static int32_t orbs() {
        int32_t n = 0;
        // Empty entries in the list are passed over, and effects of other types, such as end
        // effects, are not counted.
        for (const auto& effect : GameScreen::vecEffect.list) n += effect && effect->typeEffect == -1 ? 1 : 0;
        return n;
    }

    // The screen's colour at (x, y) is rgb, give or take the surface's
    // rounding.
    bool shows(int x, int y, uint32_t rgb) {
        const uint32_t c = colourAt(x, y);
        // Each 8-bit channel is compared on its own, so a rounding step in one cannot look like a
        // large difference in another.
        for (int shift : {0, 8, 16}) {
            const int got = static_cast<int>((c >> shift) & 0xFF);
            const int want = static_cast<int>((rgb >> shift) & 0xFF);
            if (std::abs(got - want) > 2) return false;
        }
        return true;
    }

    Effect_Skill::Results twoHits() {
        // The second target goes on stage before its record is made, so both results name an
        // object that is in the world. Call this once a test, as each call adds the object again.
        onStage(kTargetId + 1, 100, 150);
        auto results = hitOnTarget();
        auto second = std::make_shared<Object_Effect_Skill>(kTargetId + 1, MainObject::kMonster);
        second->damage = 20;
        second->hpNew = 80;
        results.addElement(second);
        return results;
    }
};

TEST_F(Pillars, TheLavaPillarStrikesFiveBeforeItsEndAndEndsOnItWhateverRemains) {
    loadGround(1);
    auto e = make(171);
    ASSERT_EQ(e->timeLive, 20);
    std::map<int32_t, int32_t> heights;
    bool particlesAtEnd = false;
    std::vector<std::string> trace;
    // This index lives across ticks, so each new effect is noted once, on the tick it first
    // appears. It relies on new effects going to the back of the list.
    size_t seen = 0;
    for (int32_t t = 0; t < 40 && !e->wantDestroy; ++t) {
        frame();
        // Read before the update, so after the loop it tells whether particles were left as the
        // final tick began.
        particlesAtEnd = e->vecPoint.size() > 0;
        e->update();
        heights[t] = e->yBegin;
        for (; seen < GameScreen::vecEffect.list.size(); ++seen) {
            const auto& end = GameScreen::vecEffect.list[seen];
            trace.push_back(std::to_string(t) + ":" + std::to_string(end->typeEffect) + "/" +
                            std::to_string(end->subType));
        }
        if (e->wantDestroy) trace.push_back("end:" + std::to_string(t));
    }
    // The strike falls on 20 - 5 = 15. The height grows by 60 a tick from tick 7, which makes 7 *
    // 60 = 420 on tick 13 and 480 on tick 14, where it stays.
    EXPECT_EQ(ticksOf(trace, "112/1"), std::vector<int32_t>{15});
    EXPECT_EQ(trace.back(), "end:20");
    EXPECT_TRUE(particlesAtEnd);
    EXPECT_EQ(heights[6], 0);
    EXPECT_EQ(heights[7], 60);
    EXPECT_EQ(heights[13], 420);
    EXPECT_EQ(heights[14], 480);
    EXPECT_EQ(heights[19], 480);
}

TEST_F(Pillars, LavaOnBlockedGroundLeavesNoMark) {
    const struct {
        int tileId;
        bool marks;
    } cases[] = {{1, true}, {15, true}, {25, false}};
    for (const auto& c : cases) {
        // Called by hand to give each tile a fresh world. The framework also runs SetUp and
        // TearDown around the whole body, so both have to bear being called again.
        SetUp();
        loadGround(c.tileId);
        auto e = make(239);
        const auto trace = traceEnds(*e);
        // Either of the two mark types is enough for free ground; blocked ground must show
        // neither.
        EXPECT_EQ(ticksOf(trace, "63/0").empty() && ticksOf(trace, "63/3").empty(), !c.marks) << c.tileId;
        TearDown();
    }
}

TEST_F(Pillars, BurstParticlesMarkFreeGroundEveryFiveTicksOfTheirFlight) {
    for (int tileId : {1, 25}) {
        SetUp();
        loadGround(tileId);
        auto e = make(169);
        const auto marks = ticksOf(traceEnds(*e), "63/0");
        EXPECT_EQ(marks.empty(), tileId == 25) << tileId;
        // Made and moved once on tick 10, so five ticks old on 14.
        for (int32_t t : marks) {
            // A particle's age on tick t is t - 9, so the first mark can come on tick 14 at age 5
            // and the next on tick 19 at age 10.
            EXPECT_EQ((t - 9) % 5, 0) << t;
        }
        TearDown();
    }
}

TEST_F(Pillars, TheBluePillarComesDownThenStandsWithItsOwnColours) {
    auto e = make(169);
    std::map<int32_t, int32_t> lift;
    for (int32_t t = 0; t <= 18; ++t) {
        frame();
        e->update();
        lift[t] = e->yBegin;
    }
    // The pillar comes down 120 px a tick and touches the ground on tick 18, the last one run
    // here.
    EXPECT_EQ(lift[16], 240);
    EXPECT_EQ(lift[17], 120);
    EXPECT_EQ(lift[18], 0);
    // frame() moves this counter on, so it is set back to a known value before the colours are
    // read.
    GameCanvas::canvasFrameCounter = 0;
    reset();
    e->paint(g);
    // The bars stand 360 high on the effect's point, 350 above it.
    EXPECT_TRUE(shows(e->x - 15, e->y - 100, 0x0637E1));
    EXPECT_TRUE(shows(e->x, e->y - 100, 0xFBFEFE));
    // Two pixels further out than the outer bar's sample there is only background, which fixes the
    // bar's edge.
    EXPECT_EQ(colourAt(e->x - 17, e->y - 100), kBackground);
}

TEST_F(Pillars, TheLavaPillarsInnerBarsFlickerWithTheGameTick) {
    auto e = make(171);
    // Tick 18 lies between full height on tick 14 and the end on tick 20. No update runs between
    // the two paints, so only the counter can change the picture.
    runTo(*e, 18);
    for (int32_t counter : {0, 1}) {
        GameCanvas::canvasFrameCounter = counter;
        reset();
        e->paint(g);
        EXPECT_TRUE(shows(e->x - 15, e->y - 40, 0xFF2A00)) << counter;
        EXPECT_TRUE(shows(e->x, e->y - 40, 0xFFFF7D)) << counter;
        // Bar 4 starts at x - 10 on even ticks and x - 8 on odd ones.
        EXPECT_TRUE(shows(e->x - 9, e->y - 40, counter == 0 ? 0xFF8400 : 0xFFD100)) << counter;
    }
}

TEST_F(Pillars, TheBlackHoleRainsTwoOrbsATargetEveryTwentyGameTicksAndHitsOnce) {
    GameCanvas::canvasFrameCounter = 7;
    Effect_Skill e(10028, 1, attacker, twoHits());
    std::map<int32_t, int32_t> rained;  // game tick: orbs made
    // The limit of 200 only keeps a black hole that does not end from hanging the test.
    while (!e.wantDestroy && e.tick < 200) {
        const int32_t before = orbs();
        frame();
        e.update();
        if (orbs() > before) rained[GameCanvas::canvasFrameCounter] = orbs() - before;
    }
    // Orbs come when the game's counter is a multiple of 20, not by the effect's own age: from 7
    // the first such tick is the thirteenth. Two targets with two orbs each make 4.
    EXPECT_EQ(rained, (std::map<int32_t, int32_t>{{20, 4}, {40, 4}, {60, 4}}));
    // Every orb runs to its end too: each result still shows one number.
    for (const auto& effect : GameScreen::vecEffect.list) {
        auto orb = std::dynamic_pointer_cast<Effect_Skill>(effect);
        if (!orb || orb->typeEffect != -1) continue;
        // The orbs carry this mark from the start, so running them to their end adds no numbers to
        // the two already shown, one for each result.
        EXPECT_TRUE(orb->resultApplied);
        run(*orb, 200, false);
    }
    EXPECT_EQ(numberStyles().size(), 2u);
}

TEST_F(Pillars, TheBlackHolesOrbsTakeRoomInTheWorldList) {
    GameCanvas::canvasFrameCounter = 19;
    // The bound is inclusive, so one effect more than kMaxEffects is added and the list has no
    // room. The fillers are of type 1 and do not count as orbs.
    for (int32_t i = 0; i <= GameScreen::kMaxEffects; ++i) GameScreen::addEffectEnd(1, 0, 0, 0, 0, nullptr);
    ASSERT_FALSE(GameScreen::checkAddEff());
    Effect_Skill e(10028, 1, attacker, twoHits());
    frame();
    e.update();
    // This proves that the update fell on a raining tick, so the missing orbs are due to the full
    // list and not to the timing.
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 20);
    EXPECT_EQ(orbs(), 0);
}

}  // namespace
