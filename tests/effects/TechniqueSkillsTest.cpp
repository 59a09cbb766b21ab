// The techniques: what each type makes on which tick, only the head blade
// or slash marking its arrival, the doors' vanish and step out, the sparks
// and the falling shapes that come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"

using effecttest::SkillHarness;

namespace {

using Trace = std::vector<std::string>;

class TechniqueSkills : public SkillHarness {};

TEST_F(TechniqueSkills, EachTypeMakesItsEndEffectsOnItsTicks) {
    const struct {
        int32_t type;
        bool low;
        Trace expected;
    } cases[] = {
        // Three blades of 6 ticks, flying from ticks 4, 8 and 12; only the
        // first, still at the head when the others arrive, marks it.
        {266, false, {"9:19/0", "9:108/8", "32:1/0", "end:32"}},
        {267, false, {"4:35/0", "4:108/5", "4:35/0", "4:108/5", "8:1/0", "end:8"}},
        {268, false, {"6:80/0", "20:80/0", "23:123/2", "end:26"}},
        {269, false,
         {"4:80/0", "8:80/0", "12:80/0", "16:80/0", "20:80/0", "23:123/2", "24:80/0", "25:80/0", "end:28"}},
        // Slashes of 3 ticks from tick 2; the last lingers 25 ticks.
        {276, false, {"4:123/3", "4:108/3", "31:1/0", "end:31"}},
        {277, false, {"4:19/0", "4:108/7", "33:1/0", "end:33"}},
        {278, false, {"5:19/0", "end:24"}},
        {279, false, {"5:19/0", "end:24"}},
        {274, true, {"end:16"}},
        {275, true, {"end:16"}},
    };
    for (const auto& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.low;
        auto e = make(c.type);
        EXPECT_EQ(traceEnds(*e), c.expected) << c.type;
        // Low graphics shows no numbers of others' hits.
        EXPECT_EQ(numberStyles().size(), c.low ? 0u : 1u) << c.type;
        EXPECT_FALSE(attacker->hidden) << c.type;
    }
}

TEST_F(TechniqueSkills, TheDoorsHideTheCasterAndStepItOutBesideTheTargetFacingBack) {
    const struct {
        int32_t type;
        int32_t hiddenFrom;
        int32_t outTick;
    } cases[] = {{268, 6, 20}, {269, 4, 25}};
    for (const auto& c : cases) {
        SetUp();
        auto e = make(c.type);
        runTo(*e, c.hiddenFrom - 1);
        EXPECT_FALSE(attacker->hidden) << c.type;
        runTo(*e, c.hiddenFrom);
        EXPECT_TRUE(attacker->hidden) << c.type;
        runTo(*e, c.outTick - 1);
        EXPECT_EQ(attacker->x, 60) << c.type;
        runTo(*e, c.outTick);
        EXPECT_FALSE(attacker->hidden) << c.type;
        EXPECT_EQ(attacker->x, 180) << c.type;
        EXPECT_EQ(attacker->face, MainObject::kFaceLeft) << c.type;
    }
}

TEST_F(TechniqueSkills, ADoorThatEndsBeforeTheCasterStepsOutShowsItAgain) {
    auto e = make(268);
    e->timeLive = 15;
    EXPECT_EQ(traceEnds(*e), (Trace{"6:80/0", "end:15"}));
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->x, 60);
}

TEST_F(TechniqueSkills, SixDoorsOpenAroundTheTargetEachBeforeTheCasterPassesIt) {
    auto e = make(269);
    runTo(*e, 24);
    ASSERT_EQ(e->vecPoint.size(), 6);
    const std::vector<std::pair<int32_t, int32_t>> doors{{60, 130}, {230, 70}, {50, 70}, {230, 190}, {50, 190},
                                                         {180, 130}};
    for (int32_t i = 0; i < 6; ++i) {
        const auto& d = e->vecPoint.elementAt(i);
        EXPECT_EQ(std::make_pair(d->x, d->y), doors[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(TechniqueSkills, APassThroughADoorThatIsNotThereIsSkippedAndTheCasterStillStepsOut) {
    auto e = make(269);
    runTo(*e, 7);
    e->vecPoint.removeAllElements();
    // From tick 8 on the door asked for is always past the doors left; calls
    // are counted from tick 8, and the tick-4 pass shows as the first entry.
    const Trace got = traceEnds(*e);
    EXPECT_EQ(got, (Trace{"0:80/0", "15:123/2", "17:80/0", "end:20"}));
    EXPECT_FALSE(attacker->hidden);
    EXPECT_EQ(attacker->x, 180);
}

TEST_F(TechniqueSkills, SparksBurstOnTheTargetAndKeepTheEffectUntilTheLastOne) {
    for (int32_t type : {274, 275}) {
        SetUp();
        auto e = make(type);
        const Trace got = traceEnds(*e);
        int32_t bursts = 0;
        for (const auto& s : got) {
            const std::string what = s.substr(s.find(':') + 1);
            bursts += what == "71/0" || what == "38/1" || what == "38/3";
            if (type == 274) {
                EXPECT_TRUE(what == "71/0" || what == "108/4" || s.rfind("end:", 0) == 0) << s;
            }
        }
        // Two sparks a tick on ticks 0 to 15.
        EXPECT_EQ(bursts, 32) << type;
        EXPECT_GT(std::stoi(got.back().substr(4)), 16) << type;
    }
}

TEST_F(TechniqueSkills, FallingShapesComeBackOnTopUpToTheirCountAndSplash) {
    for (int32_t type : {278, 279}) {
        SetUp();
        auto e = make(type);
        ASSERT_EQ(e->vecPoint.size(), 8);
        bool splashed = false;
        for (int32_t tick = 0; tick <= 20; ++tick) {
            runTo(*e, tick);
            splashed = splashed || e->vecPoint2.size() > 0;
            for (const auto& s : e->vecPoint2.list) EXPECT_LT(s->frame, 3) << type;
        }
        EXPECT_TRUE(splashed) << type;
        EXPECT_EQ(e->vecPoint.size(), e->maxParticle) << type;
        const int32_t spread = type == 279 ? 60 : 40;
        for (const auto& p : e->vecPoint.list) {
            EXPECT_LT(std::abs(p->x), spread) << type;
            EXPECT_LE(p->y, 39 + 11) << type;
            EXPECT_LT(p->type, type == 279 ? 6 : 3) << type;
        }
    }
}

TEST_F(TechniqueSkills, TheDoorOpensWhereTheCasterStoodAndBlinksWithTheCanvas) {
    effecttest::putStrip(0, 30, 30, 2);
    auto e = make(268);
    for (int32_t tick : {2, 3}) {
        paintedAt(*e, tick);
        EXPECT_EQ(frameAt(60, 133), static_cast<int32_t>(GameCanvas::canvasFrameCounter % 2)) << tick;
    }
    paintedAt(*e, 12);
    EXPECT_TRUE(blank());
}

}  // namespace
