// The column strike, the spark rings and the growing beam, traced tick by
// tick; the beam's width read back from the picture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Runs skill effects 195, 196 and 197 one frame and one update at a time, with ticks counted from
// 0. What they make is read from trace entries of the form tick:type/sub, and new points from
// those still at frame 0 after an update. The beam is measured by painting it after each update
// and counting the pixels on a row that follows its y.
class ColumnsAndBeam : public SkillHarness {
protected:
    static int32_t count(const std::vector<std::string>& trace, const std::string& what) {
        int32_t n = 0;
        for (const auto& entry : trace) n += entry.substr(entry.find(':') + 1) == what ? 1 : 0;
        return n;
    }
    // The run of drawn pixels on row y.
    int32_t drawnWidth(int y) {
        int32_t n = 0;
        for (int x = 0; x < pixels().width(); ++x) n += at(x, y) != kBackground ? 1 : 0;
        return n;
    }
};

TEST_F(ColumnsAndBeam, TheColumnStrikeHitsEveryTargetOnceOnTickTwelveUnlessItEndsThere) {
    // Life 12 ends on the very tick of the strike, so nothing is hit; life 13 is just long enough
    // to let it through.
    const struct {
        int32_t timeLive;
        int32_t hits;
        std::string end;
    } cases[] = {{12, 0, "end:12"}, {13, 2, ""}, {20, 2, ""}};
    for (const auto& c : cases) {
        SetUp();
        onStage(kTargetId + 1, 100, 150);
        Effect_Skill e(195, 1, attacker, resultsOn({kTargetId, 99, static_cast<int16_t>(kTargetId + 1)}));
        e.timeLive = c.timeLive;
        const auto trace = traceEnds(e);
        EXPECT_EQ(count(trace, "10/0"), c.hits) << c.timeLive;
        if (!c.end.empty()) {
            EXPECT_EQ(trace.back(), c.end);
        }
        EXPECT_TRUE(e.wantDestroy) << c.timeLive;
        // All three results are used up although only two give a hit: id 99 adds none, yet the
        // index still moves past it.
        EXPECT_EQ(e.resultIndex, c.hits > 0 ? 3 : 0) << c.timeLive;
    }
}

TEST_F(ColumnsAndBeam, AfterTheHitTheColumnStrikeRaisesOneRandomColumnEachEvenTick) {
    auto e = make(195);
    std::map<int32_t, int32_t> made;
    for (int32_t t = 0; t < 20; ++t) {
        frame();
        e->update();
        for (const auto& p : e->vecPoint.list) {
            // Ticks without a new point get no key, so comparing the maps also shows that the odd
            // ticks and those before 12 make none.
            if (p->frame == 0) made[t] += 1;
        }
    }
    EXPECT_EQ(made, (std::map<int32_t, int32_t>{{12, 1}, {14, 1}, {16, 1}, {18, 1}}));
}

TEST_F(ColumnsAndBeam, SparkRingsWithLifeTenEndBeforeTheirHit) {
    auto e = make(196);
    e->timeLive = 10;
    std::map<int32_t, int32_t> ringPoints;
    std::vector<std::string> trace;
    for (int32_t t = 0; t < 30 && !e->wantDestroy; ++t) {
        frame();
        e->update();
        for (const auto& p : e->vecPoint.list) {
            if (p->frame == 0) ringPoints[t] += 1;
        }
        if (e->wantDestroy) trace.push_back("end:" + std::to_string(t));
    }
    EXPECT_EQ(ringPoints, (std::map<int32_t, int32_t>{{0, 8}, {3, 12}, {9, 8}}));
    EXPECT_EQ(trace, std::vector<std::string>{"end:10"});
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);  // never struck
}

TEST_F(ColumnsAndBeam, SparkRingsStrikeOnTickTwentyTwo) {
    auto e = make(196);
    const auto trace = traceEnds(*e);
    EXPECT_EQ(count(trace, "121/0"), 1);
    EXPECT_EQ(trace.front(), "22:121/0");
    EXPECT_EQ(trace.back(), "end:24");
}

TEST_F(ColumnsAndBeam, TheBeamWidensByFifteenEveryTwoTicksUpToSeventySix) {
    effecttest::putStrip(116, 76, 27, 1);
    auto e = make(197);
    std::vector<int32_t> widths;
    for (int32_t t = 0; t <= 9; ++t) {
        frame();
        e->update();
        // Clears the previous tick's beam, whose pixels would otherwise be counted too.
        reset();
        e->paint(g);
        widths.push_back(drawnWidth(e->y - 5));
    }
    // From 30 the width reaches 75 on tick 6; another 15 would give 90, so tick 8 stops at 76, the
    // width of the strip.
    EXPECT_EQ(widths, (std::vector<int32_t>{30, 30, 45, 45, 60, 60, 75, 75, 76, 76}));
    EXPECT_EQ(e->vx, 8);  // travelling since tick 4
}

}  // namespace
