// Lava bursts, the spike field, the earthquake's crack fans over a loaded
// map and the elliptic rings, traced tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/SkillHarness.h"
#include "maps/LoadMap.h"
#include "maps/MapFixture.h"
#include "ui/GameCanvas.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Drives ground skill effects one update at a time on the harness stage and compares what they
// leave behind: end effects in GameScreen::vecEffect and points in the effect's own lists. Ticks
// count from 0, so a run of 12 updates covers ticks 0 to 11 and the next step is tick 12. Tests
// that need ground call loadGround before they make the effect. The loaded map and
// LoadMap::tileset are static state, so TearDown resets both to keep one test's ground out of the
// next.
class GroundSkills : public SkillHarness {
protected:
    void TearDown() override {
        GameCanvas::loadMap.reset();
        LoadMap::tileset = -1;
    }

    void step(Effect_Skill& e) {
        frame();
        e.update();
    }

    // A free map of 20 x 12 tiles (tileset 0: id 1 free, id 25 blocked)
    // with the listed tiles blocked.
    static void loadGround(const std::vector<std::pair<int, int>>& blocked) {
        ObjectData::tileLimits = {10, 20, 30, 40};
        LoadMap::tileset = -1;
        std::vector<int> ids(20 * 12, 1);
        // Ids are stored row by row, 20 to a row, so tile (1, 5) is entry 5 * 20 + 1 = 101.
        // Columns must stay below 20 and rows below 12, as the index is not checked.
        for (const auto& [col, row] : blocked) ids[static_cast<size_t>(row * 20 + col)] = 25;
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        ASSERT_TRUE(GameCanvas::loadMap->loadmap(maptest::tileBlock(20, 12, 0, ids)));
    }

    // New cracks are found by position: whatever lies at or past the size noted earlier. This
    // needs appending at the end and no removal in between, since a removal would shift new cracks
    // below that mark.
    static std::vector<std::shared_ptr<Point>> cracksMadeOn(Effect_Skill& e, int32_t before) {
        std::vector<std::shared_ptr<Point>> made;
        for (int i = before; i < e.vecPoint2.size(); ++i) made.push_back(e.vecPoint2.elementAt(i));
        return made;
    }
};

TEST_F(GroundSkills, LavaHitsThreeResultsInOrderThenEruptsAtRandom) {
    auto second = onStage(kTargetId + 1, 100, 150);
    auto third = onStage(kTargetId + 2, 170, 150);
    Effect_Skill::Results results = hitOnTarget();
    for (const auto& o : {second, third}) results.addElement(std::make_shared<Object_Effect_Skill>(o->id, o->category));
    auto e = std::make_shared<Effect_Skill>(240, 1, attacker, results);
    std::vector<std::pair<int32_t, int32_t>> bursts;  // (tick, x)
    for (int32_t t = 0; t <= 30; ++t) {
        // Noted before the step, so the inner loop sees just the end effects added on tick t.
        const int32_t before = GameScreen::vecEffect.size();
        step(*e);
        for (int32_t i = before; i < GameScreen::vecEffect.size(); ++i) {
            const auto end = GameScreen::vecEffect.elementAt(i);
            if (end->typeEffect == 113) bursts.emplace_back(t, end->x);
        }
    }
    ASSERT_GE(bursts.size(), 3u);
    EXPECT_EQ(bursts[0], std::make_pair(12, 140));
    EXPECT_EQ(bursts[1], std::make_pair(15, 100));
    EXPECT_EQ(bursts[2], std::make_pair(18, 170));
    // Past the three results the places are random, so bounds are checked instead of exact values:
    // ticks 21, 24, 27 and so on, with x strictly between -20 and 300.
    for (size_t i = 3; i < bursts.size(); ++i) {
        EXPECT_GE(bursts[i].first, 21);
        EXPECT_EQ(bursts[i].first % 3, 0);
        EXPECT_LT(std::abs(bursts[i].second - 140), 160);
    }
}

TEST_F(GroundSkills, AGoneLavaResultStillUsesUpItsBurstTick) {
    Effect_Skill::Results results = hitOnTarget();
    results.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::kMonster));
    auto e = std::make_shared<Effect_Skill>(172, 1, attacker, results);
    // Id 99 was never put on the stage. Sixteen updates cover ticks 0 to 15, enough for bursts due
    // on 12 and 15, so the index reaches 2 even though the second result has nobody to hit.
    run(*e, 16, false);
    EXPECT_EQ(e->resultIndex, 2);
}

TEST_F(GroundSkills, ASpikeRisesStandsAndSinks) {
    const int32_t life = 10;
    std::vector<int32_t> frames;
    for (int32_t c = 1; c < life; ++c) {
        auto e = make(175);
        // Drops the spikes the effect made for itself, leaving the planted one as the sole spike
        // under test.
        e->vecPoint.removeAllElements();
        auto p = std::make_shared<Point>(0, 0);
        p->life = life;
        p->frame = c - 1;
        e->vecPoint.addElement(p);
        step(*e);
        frames.push_back(p->type);
    }
    // Starting frame 0 gives picture 0, frames 1 and 2 give 1, frames 3 to 7 give 2, and frame 8
    // sinks back to 1.
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 1, 2, 2, 2, 2, 2, 1}));
}

TEST_F(GroundSkills, TheQuakesFansFollowTheirTableAndSkipBlockedGround) {
    // The effect stands at (60, 130). Tick 12's left fan: radius 30 at
    // 230, 205, 180, 155; those at 180 (30, 130) and 155 (33, 142) fall on
    // the blocked tile (1, 5).
    loadGround({{1, 5}});
    auto e = make(211);
    run(*e, 12, false);
    const int32_t before = e->vecPoint2.size();
    step(*e);
    const auto made = cracksMadeOn(*e, before);
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const auto& p : made) at.emplace_back(p->x, p->y);
    // Sine and cosine are scaled by 1000, and the integer division cuts toward zero. Multiplying
    // by the radius first keeps the precision: angle 180 at radius 30 gives (30, 130).
    const auto pos = [](int32_t a, int32_t r) {
        return std::make_pair(60 + r * CRes::getcos(a) / 1000, 130 + r * CRes::getsin(a) / 1000);
    };
    EXPECT_EQ(at, (std::vector<std::pair<int32_t, int32_t>>{pos(230, 30), pos(205, 30)}));
    // Even cracks make 110 (crack 2 was dropped), every crack made 63.
    const auto types = spawned();
    EXPECT_EQ(std::count(types.begin(), types.end(), 110), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), 63), 2);

    // Tick 14's right fan: radius 45 at 310, 335, 0, 25.
    const int32_t before14 = e->vecPoint2.size();
    step(*e);
    step(*e);
    std::vector<std::pair<int32_t, int32_t>> right;
    for (const auto& p : cracksMadeOn(*e, before14)) {
        // Two steps were taken, ticks 13 and 14, and both may have added cracks. Frame 0 picks
        // those made on the last step, which have not been advanced yet.
        if (p->frame == 0) right.emplace_back(p->x, p->y);
    }
    EXPECT_EQ(right, (std::vector<std::pair<int32_t, int32_t>>{pos(310, 45), pos(335, 45), pos(0, 45), pos(25, 45)}));
}

TEST_F(GroundSkills, FarFansFallOutsideTheMapAndAreDropped) {
    loadGround({});
    auto e = make(211);
    int32_t most = 0;
    // The cap of 100 ticks keeps an effect that never ends from hanging the test; the wantDestroy
    // check after the loop then reports it.
    while (!e->wantDestroy && e->tick < 100) {
        step(*e);
        for (int i = 0; i < e->vecPoint2.size(); ++i) {
            const auto p = e->vecPoint2.elementAt(i);
            EXPECT_GE(p->x, 0);
            EXPECT_GE(p->y, 0);
        }
        most = std::max(most, e->vecPoint2.size());
    }
    EXPECT_TRUE(e->wantDestroy);
    // Without this, an effect that made no cracks would pass, as the position checks would never
    // run.
    EXPECT_GT(most, 0);
}

TEST_F(GroundSkills, OpeningCracksWaitSixTicksThenEruptAfresh) {
    loadGround({});
    for (int32_t type : {211, 244}) {
        auto e = make(type);
        run(*e, 13, false);
        ASSERT_GT(e->vecPoint2.size(), 0);
        // Thirteen updates end with tick 12, the first fan's tick. Holding the shared pointer
        // keeps this crack readable even if the effect drops it from its list.
        const auto crack = e->vecPoint2.elementAt(0);
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < 8; ++i) {
            kinds.push_back(crack->type);
            step(*e);
        }
        if (type == 211) {
            EXPECT_EQ(kinds, (std::vector<int32_t>(8, 0)));
        } else {
            // Each kind is read before its step. The sixth step turns the crack from 1 to 0 and
            // starts its frames over, so the two steps left bring the frame to 2.
            EXPECT_EQ(kinds, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 0, 0}));
            EXPECT_EQ(crack->frame, 2);
        }
    }
}

TEST_F(GroundSkills, TheEllipticRingsEndOnTheirFifthCallWhateverTheirLife) {
    for (int32_t life : {0, 3, 400}) {
        // Set up anew for each life, because the count of 24 below is for one effect and must not
        // include rings from the pass before.
        SetUp();
        auto e = make(10030);
        e->timeLive = life;
        EXPECT_EQ(run(*e, 50, false), 5) << life;
        const auto types = spawned();
        EXPECT_EQ(std::count(types.begin(), types.end(), 166), 24) << life;
        EXPECT_EQ(e->radius, 40);
    }
}

}  // namespace
