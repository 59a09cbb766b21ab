// The Tavrin punch volleys: which end effects each type makes on which
// tick, when it ends, and the sweep over its fire results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"

using effecttest::SkillHarness;

namespace {

// "tick:type/sub" for every end effect made, then "end:tick".
using Trace = std::vector<std::string>;

class TavrinVolleys : public SkillHarness {
protected:
    Trace trace(Effect_Skill& e) { return traceEnds(e); }
};

struct Case {
    int32_t type;
    int32_t timeLive;  // 0 keeps the row's
    bool lowGraphics;
    Trace expected;
};

TEST_F(TavrinVolleys, EachTypeMakesItsEndEffectsOnItsTicksAndEndsByItsRule) {
    const Trace jab4 = {"4:8/0", "4:25/2"};
    const Case cases[] = {
        // One fist a result: the single result is used up on tick 0.
        {1, 0, false, {"0:13/0", "end:15"}},
        // The last afterimage, added on tick 8, goes on tick 10; the first
        // call that finds none ends it.
        {37, 9, false, {"0:13/2", "end:11"}},
        {21, 0, false, {"0:25/0", "0:93/0", "5:25/0", "5:93/0", "10:25/0", "10:93/0", "15:25/0", "15:93/0", "end:16"}},
        {33,
         0,
         false,
         {"0:8/0", "0:25/2", "0:93/0", "5:8/0", "5:25/2", "5:93/0", "10:8/0", "10:25/2", "10:93/0", "15:8/0", "15:25/2",
          "15:93/0", "end:16"}},
        {176,
         0,
         false,
         {"0:114/0", "0:10/0", "5:114/0", "5:10/0", "10:114/0", "10:10/0", "15:114/0", "15:10/0", "16:10/0", "end:16"}},
        {156,
         0,
         false,
         {"0:8/0", "0:25/2", "5:8/0", "5:25/2", "10:8/0", "10:25/2", "15:8/0", "15:25/2", "20:171/0", "32:8/0", "32:54/2",
          "end:34"}},
        {83, 0, false, {jab4[0], jab4[1], "5:30/0", "15:8/0", "15:108/0", "15:25/2", "15:54/0", "end:17"}},
        {180,
         0,
         false,
         {jab4[0], jab4[1], "5:30/0", "13:8/0", "13:108/0", "13:25/2", "13:54/7", "17:8/0", "17:108/0", "17:25/2",
          "17:54/6", "end:19"}},
        {212,
         0,
         false,
         {jab4[0], jab4[1], "5:30/0", "13:8/0", "13:108/0", "13:25/2", "13:54/7", "17:8/0", "17:108/0", "17:25/2",
          "17:54/9"}},
        {271, 0, false, {"1:171/0", "10:8/0", "10:108/5", "10:54/5", "10:119/3", "14:54/6"}},
        // Without sparks nothing holds it past its life.
        {212, 0, true, {"end:19"}},
        {271, 0, true, {"end:16"}},
    };
    for (const Case& c : cases) {
        SetUp();
        GameCanvas::lowGraphics = c.lowGraphics;
        auto e = make(c.type);
        if (c.timeLive > 0) e->timeLive = c.timeLive;
        Trace got = trace(*e);
        // The sparks hold these past their life for a random while, and low
        // graphics plays plainer end effects: only what the case names.
        if (c.type == 212 || c.type == 271) {
            const bool endOnly = c.lowGraphics;
            if (endOnly) got.erase(got.begin(), got.end() - 1);
            if (!endOnly) got.pop_back();
        }
        EXPECT_EQ(got, c.expected) << c.type << (c.lowGraphics ? " low" : "");
        if (!c.lowGraphics) {
            EXPECT_EQ(numberStyles().size(), 1u) << c.type;
        }
    }
}

TEST_F(TavrinVolleys, SparksKeepTheEffectPastItsLifeUntilTheLastOneDies) {
    for (int32_t type : {212, 271}) {
        SetUp();
        auto e = make(type);
        size_t most = 0;
        int32_t ended = -1;
        for (int32_t i = 0; i < 100 && ended < 0; ++i) {
            frame();
            e->update();
            most = std::max(most, static_cast<size_t>(e->vecPoint2.size()));
            if (e->wantDestroy) ended = i;
        }
        EXPECT_GT(most, 0u) << type;
        // A spark lives 10 to 13 ticks; none is added from the end tick on.
        EXPECT_GT(ended, e->timeLive) << type;
        EXPECT_LE(ended, skillfx::skillTable().find(type)->values.timeLive + 13) << type;
    }
}

TEST_F(TavrinVolleys, TheVolleySweepsOneResultEveryThirdTickAndAGoneObjectUsesUpItsTick) {
    auto second = onStage(kTargetId + 1, 150, 160);
    // The target, an object that has left, the second target.
    Effect_Skill e(1, 1, attacker, resultsOn({kTargetId, 99, static_cast<int16_t>(kTargetId + 1)}));
    const Trace got = trace(e);
    EXPECT_EQ(got, (Trace{"0:13/0", "6:13/0", "end:15"}));
    const auto& list = GameScreen::vecEffect.list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->x, attacker->x + 12);
}

TEST_F(TavrinVolleys, TheFirstSkillPlacesItsFistByTheCastersFacingNotTheEffects) {
    auto e = make(21);
    // Aimed right, but the caster has turned round since.
    attacker->face = MainObject::kFaceLeft;
    frame();
    e->update();
    const auto& list = GameScreen::vecEffect.list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->x, attacker->x - 28);
    // The hand height: feet less two thirds of the body, plus 10.
    EXPECT_EQ(list[0]->y, attacker->y - attacker->hone / 3 * 2 + 10);
}

TEST_F(TavrinVolleys, AVolleyWithoutATargetStrikesNothingAndStillEnds) {
    Effect_Skill e(1, 1, attacker, resultsOn({99}));
    EXPECT_EQ(trace(e), (Trace{"end:15"}));
}

}  // namespace
