// The second boss group's shared rules: the four end rules and the two
// ways of serving fire results.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <iterator>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/Point.h"

using effecttest::SkillHarness;
using skillfx::EndRule;

namespace {

// Checks the helpers that skill scripts share, then the table rows those scripts run on. The
// helper tests mostly build an effect of type -1 and set its tick, lists or caster by hand, so
// that a single call to endBy, serveAll, serveNext or giveCasterBack decides the outcome. One test
// plays real types and kills the caster midway to see its pose restored. The last part needs no
// stage, as it only compares values read from the skill table.
class SkillSteps : public SkillHarness {};

// E1 ends from timeLive on once the first list is empty, whatever the second holds; E2 waits for
// both lists. E3 ends at timeLive and E4 one tick later, both with particles still out. With
// timeLive 10 and two particles in each list, E3 ends at 10 and E4 at 11.
TEST_F(SkillSteps, EachEndRuleEndsExactlyWhenItsTickAndListsSaySo) {
    const struct {
        EndRule rule;
        int32_t tick;  // timeLive is 10
        int32_t first;
        int32_t second;
        bool ends;
    } cases[] = {
        {EndRule::E1, 9, 0, 0, false},  {EndRule::E1, 10, 0, 0, true},  {EndRule::E1, 10, 1, 0, false},
        {EndRule::E1, 10, 0, 3, true},  {EndRule::E1, 30, 0, 0, true},  {EndRule::E2, 10, 0, 0, true},
        {EndRule::E2, 10, 0, 1, false}, {EndRule::E2, 10, 1, 0, false}, {EndRule::E2, 9, 0, 0, false},
        {EndRule::E3, 9, 0, 0, false},  {EndRule::E3, 10, 2, 2, true},  {EndRule::E4, 10, 0, 0, false},
        {EndRule::E4, 11, 2, 2, true},
    };
    for (const auto& c : cases) {
        SetUp();
        auto e = make(-1);
        e->timeLive = 10;
        e->tick = c.tick;
        for (int i = 0; i < c.first; ++i) skillfx::addParticle(e->vecPoint, 0, 0);
        for (int i = 0; i < c.second; ++i) skillfx::addParticle(e->vecPoint2, 0, 0);
        const auto what = std::to_string(static_cast<int>(c.rule)) + " at " + std::to_string(c.tick);
        EXPECT_EQ(skillfx::endBy(*e, c.rule), c.ends) << what;
        // The returned value and the flag must agree, since a caller may stop on the first while
        // the effect's owner looks at the second.
        EXPECT_EQ(e->wantDestroy, c.ends) << what;
    }
}

// A result whose id matches no object moves resultIndex on without calling the action. If it did
// not, serveNext would stay on it and never reach the results behind it.
TEST_F(SkillSteps, AResultWithoutAnObjectStillCountsAsServedEitherWay) {
    auto second = onStage(kTargetId + 1, 100, 150);
    // Target, a result on no object, the second object.
    const auto results = resultsOn({kTargetId, 99, static_cast<int16_t>(kTargetId + 1)});
    const struct {
        bool allAtOnce;
        std::vector<int32_t> indexAfterEachCall;
        std::vector<int16_t> served;
    } cases[] = {
        {true, {3, 3}, {kTargetId, static_cast<int16_t>(kTargetId + 1)}},
        {false, {1, 2, 3, 3}, {kTargetId, static_cast<int16_t>(kTargetId + 1)}},
    };
    for (const auto& c : cases) {
        Effect_Skill e(-1, 1, attacker, results);
        std::vector<int16_t> served;
        std::vector<int32_t> indexes;
        std::vector<bool> anyLeft;
        const auto act = [&](const std::shared_ptr<MainObject>& o) { served.push_back(o->id); };
        for (size_t call = 0; call < c.indexAfterEachCall.size(); ++call) {
            anyLeft.push_back(c.allAtOnce ? skillfx::serveAll(e, act) : skillfx::serveNext(e, act));
            indexes.push_back(e.resultIndex);
        }
        EXPECT_EQ(indexes, c.indexAfterEachCall) << c.allAtOnce;
        EXPECT_EQ(served, c.served) << c.allAtOnce;
        // Nothing is left for the last call.
        EXPECT_FALSE(anyLeft.back()) << c.allAtOnce;
        EXPECT_TRUE(anyLeft.front()) << c.allAtOnce;
    }
}

TEST_F(SkillSteps, TheCasterComesBackWholeFromAnyEnd) {
    auto e = make(-1);
    attacker->hidden = true;
    attacker->showLeg = false;
    attacker->showWeapon = false;
    // A lifted caster has to come down as well: dy must return to 0, not just the visibility
    // flags.
    attacker->dy = 120;
    skillfx::giveCasterBack(*e);
    EXPECT_FALSE(attacker->hidden);
    EXPECT_TRUE(attacker->showLeg);
    EXPECT_TRUE(attacker->showWeapon);
    EXPECT_EQ(attacker->dy, 0);
}

TEST_F(SkillSteps, EveryTypeThatPosesItsCasterGivesItBackWhenCutShort) {
    for (int32_t type : {245, 251, 248, 255, 249, 252, 199, 203, 32, 209, 242, 167, 179, 241}) {
        // Three cut points catch a caster at different stages of its pose, as these types change
        // it on different ticks.
        for (int32_t cutAt : {8, 13, 31}) {
            SetUp();
            auto e = make(type);
            run(*e, cutAt, false);
            // An effect that finished before the cut has nothing left to interrupt, so this pair
            // is skipped.
            if (e->wantDestroy) continue;
            attacker->showWeapon = false;  // as a pounce leaves it while it rises
            attacker->action = MainObject::kDead;
            // A single update has to notice the death, end the effect and restore the caster,
            // because a finished effect gets no further update here.
            run(*e, 1, false);
            const auto what = std::to_string(type) + " cut at " + std::to_string(cutAt);
            EXPECT_TRUE(e->wantDestroy) << what;
            EXPECT_FALSE(attacker->hidden) << what;
            EXPECT_TRUE(attacker->showLeg) << what;
            EXPECT_TRUE(attacker->showWeapon) << what;
            EXPECT_EQ(attacker->dy, 0) << what;
        }
    }
}

}  // namespace

namespace {

class BossEffectsBRows : public GameTest {};

// A script step placed after the effect's life would not be reached, so timeLive must be greater
// than the last tick named. Type 245 names tick 18 and needs at least 19; type 248 may live one
// tick longer, so 19 is enough for its tick 19.
TEST_F(BossEffectsBRows, EveryTypeOutlivesItsLastScriptedTick) {
    // The last tick each script names; a type that ends the tick after its
    // life may name its last tick.
    struct Last {
        int32_t type;
        int32_t tick;
        bool endsAfterLife;
    };
    const Last lastTicks[] = {
        {245, 18, false}, {251, 20, false}, {248, 19, true},  {255, 19, true},  {249, 20, false},
        {252, 20, false}, {246, 12, false}, {253, 12, false}, {247, 15, false}, {254, 15, false},
        {195, 12, false}, {196, 22, false}, {197, 4, false},  {198, 8, false},  {200, 20, false},
        {201, 10, false}, {202, 11, false}, {39, 9, false},   {45, 9, false},   {54, 10, false},
        {250, 0, false},  {199, 11, false}, {203, 14, false}, {32, 0, false},   {209, 8, false},
        {242, 10, false}, {167, 33, false}, {179, 25, false}, {241, 25, false}, {204, 10, false},
        {205, 20, false}, {206, 0, false},  {207, 0, false},  {208, 0, false},  {171, 19, false},
        {239, 19, false}, {169, 17, false}, {237, 17, false}, {10028, 16, false}, {170, 20, false},
        {238, 20, false}, {210, 32, false}, {243, 32, false},
    };
    // Guards the list itself: a row dropped by mistake would otherwise just go unchecked.
    EXPECT_EQ(std::size(lastTicks), 43u);
    for (const Last& last : lastTicks) {
        const auto* row = skillfx::skillTable().find(last.type);
        // Stops the test before a missing row is dereferenced. The types looked up further down
        // are all in this list too, so they need no check of their own.
        ASSERT_NE(row, nullptr) << last.type;
        EXPECT_GT(row->values.timeLive + (last.endsAfterLife ? 1 : 0), last.tick) << last.type;
    }
    // The hit must fall strictly inside the life, neither on tick 0 nor on the end tick.
    for (int32_t type : {206, 207}) {
        const auto& v = skillfx::skillTable().find(type)->values;
        EXPECT_LT(v.timeHit, v.timeLive) << type;
        EXPECT_GT(v.timeHit, 0) << type;
    }
    for (int32_t type : {209, 242}) {
        const auto& v = skillfx::skillTable().find(type)->values;
        // Strictly more entries than timeLive keeps an index from 0 up to and including timeLive
        // in range: a life of 10 needs 11 entries.
        EXPECT_GT(v.frameSequence.size(), static_cast<size_t>(v.timeLive)) << type;
    }
    for (int32_t type : {209, 242, 167}) EXPECT_TRUE(skillfx::skillTable().find(type)->values.saveCasterPoint) << type;
    for (int32_t type : {245, 251, 249, 252}) {
        EXPECT_EQ(skillfx::skillTable().find(type)->values.rowTable.size(), 12u) << type;
    }
    for (int32_t type : {169, 237, 10028}) EXPECT_GT(skillfx::skillTable().find(type)->values.yBegin, 0) << type;
}

}  // namespace
