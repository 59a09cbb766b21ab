// The boss streams and repeated hits traced tick by tick: which shot is
// fired on which tick and at whom, what lands where, and when each ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class ProjectileStreams : public SkillHarness {
protected:
    // Per firing tick, the id each new shot is aimed at (-1 for none).
    std::map<int32_t, std::vector<int32_t>> shotsFired(Effect_Skill& e, mVector<std::shared_ptr<Point>>& shots) {
        std::map<int32_t, std::vector<int32_t>> out;
        for (int32_t i = 0; i < 80 && !e.wantDestroy; ++i) {
            frame();
            e.update();
            for (const auto& s : shots.list) {
                if (s->frame == 1) out[e.tick].push_back(s->attached ? s->attached->id : -1);
            }
        }
        return out;
    }
};

TEST_F(ProjectileStreams, EachAttackLandsOnItsTicksAndEndsByItsRule) {
    struct Case {
        int32_t type;
        int32_t endTick;
        Trace trace;
    };
    // The target stands 80 pixels ahead, 79 by the game's square root: 6
    // ticks at 12 a tick, 4 at 16.
    const Case cases[] = {
        {114, 19, {"15:61/0", "19:61/0", "23:61/0", "end:23"}},
        {112, 10, {"0:1/0", "3:1/0", "6:1/0", "9:1/0", "end:10"}},
        {270, 0, {"0:1/0", "end:0"}},
        {113, 12, {"11:60/0", "end:12"}},
        {150, 12, {"11:60/1", "end:12"}},
        {151, 12, {"11:34/0", "11:87/0", "end:12"}},
        {153, 12, {"11:34/0", "11:87/2", "end:12"}},
        // Too short to launch four ticks before its end.
        {113, 3, {"end:3"}},
        // Streams with an end tick of 12 or less fire nothing.
        {106, 12, {"end:12"}},
        {115, 12, {"end:12"}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = endingAt(c.type, c.endTick);
        EXPECT_EQ(traceEnds(*e), c.trace) << c.type << " ending at " << c.endTick;
    }
}

TEST_F(ProjectileStreams, TheStreamServesEachTargetInTurnThenSpraysRoundTheFirst) {
    onStage(kThirdId, 170, 150);
    auto e = endingAt(106, 30, resultsOn({kTargetId, kGoneId, kThirdId}));
    const auto fired = shotsFired(*e, e->vecPoint2);
    // The gone result uses up tick 16 without a shot.
    const std::map<int32_t, std::vector<int32_t>> expected{{12, {kTargetId}}, {20, {kThirdId}}, {24, {-1}}, {28, {-1}}};
    EXPECT_EQ(fired, expected);
    EXPECT_TRUE(e->wantDestroy);
}

TEST_F(ProjectileStreams, TheStreamsSpraysLandRoundTheFirstTarget) {
    auto e = endingAt(106, 30);
    std::vector<std::shared_ptr<Point>> sprays;
    for (int32_t i = 0; i < 80 && !e->wantDestroy; ++i) {
        frame();
        e->update();
        for (const auto& s : e->vecPoint2.list) {
            if (s->frame == 1 && !s->attached) sprays.push_back(s);
        }
    }
    ASSERT_EQ(sprays.size(), 4u);
    for (const auto& s : sprays) {
        EXPECT_LE(std::abs(s->stage - target->x), 29);
        EXPECT_LE(std::abs(s->side - (target->y - target->hone / 2)), 29);
    }
}

TEST_F(ProjectileStreams, TheSecondShotStreamAimsOnlyOnEveryEighthTick) {
    auto e = endingAt(115, 30, resultsOn({kTargetId, kGoneId}));
    const auto fired = shotsFired(*e, e->vecPoint);
    // Tick 16 serves the target; tick 24 uses up the gone result.
    const std::map<int32_t, std::vector<int32_t>> expected{
        {12, {-1, -1}}, {16, {kTargetId}}, {20, {-1, -1}}, {28, {-1, -1}}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ProjectileStreams, AttacksOnTheFirstTargetHoldFireWhileItIsGone) {
    for (int32_t type : {114, 113}) {
        SetUp();
        auto e = endingAt(type, 19);
        target->removed = true;
        EXPECT_EQ(traceEnds(*e), (Trace{"end:19"})) << type;
    }
}

TEST_F(ProjectileStreams, TheLateShotsVariantPicksItsRowOfFrames) {
    effecttest::putStrip(0, 40, 40, 9);
    auto e = endingAt(152, 12);
    runTo(*e, 9);
    ASSERT_EQ(e->vecPoint.size(), 1);
    const auto shot = e->vecPoint.elementAt(0);
    reset();
    e->paint(g);
    // Variant 1, tick 9: frame 1 x 3 + (9 / 2) mod 2 = 3.
    EXPECT_EQ(frameAt(shot->x, shot->y), 3);
}

}  // namespace
