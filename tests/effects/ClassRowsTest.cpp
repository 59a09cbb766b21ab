// The rows of the Dreven, Harrik and Ilvet types and the techniques: every
// one of the 75 is registered, lives past the last tick its script names,
// flies at a speed, and starts with what its routine reads but never makes.
#include <gtest/gtest.h>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"

using effecttest::SkillHarness;

namespace {

// The 75 types and the last tick each script names.
const struct {
    int32_t type;
    int32_t lastTick;
} kLastTicks[] = {
    {47, 8},   {48, 8},   {12, 18},  {188, 18}, {220, 18}, {293, 18}, {14, 16},  {44, 16},  {49, 12},
    {50, 12},  {136, 15}, {137, 19}, {138, 19}, {158, 48}, {177, 48}, {124, 13}, {186, 13}, {218, 13},
    {162, 42}, {125, 22}, {187, 22}, {7, 15},   {141, 19}, {142, 18}, {57, 8},   {64, 3},   {66, 3},
    {58, 3},   {159, 20}, {126, 15}, {192, 15}, {224, 15}, {301, 15}, {67, 10},  {68, 10},  {69, 10},
    {194, 10}, {226, 10}, {303, 10}, {127, 18}, {193, 18}, {225, 16}, {302, 22}, {9, 2},    {53, 2},
    {163, 2},  {63, 22},  {190, 22}, {222, 22}, {312, 22}, {31, 12},  {55, 12},  {56, 18},  {191, 18},
    {223, 18}, {313, 19}, {16, 20},  {51, 20},  {52, 20},  {189, 18}, {221, 20}, {311, 20}, {11, 10},
    {139, 17}, {140, 38}, {266, 12}, {267, 4},  {268, 25}, {269, 25}, {274, 1},  {275, 1},  {276, 4},
    {277, 6},  {278, 5},  {279, 5},
};

class ClassRows : public SkillHarness {};

TEST_F(ClassRows, EveryTypeOutlivesItsLastScriptedTickAndFliesAtASpeed) {
    EXPECT_EQ(std::size(kLastTicks), 75u);
    for (const auto& last : kLastTicks) {
        const auto* row = skillfx::skillTable().find(last.type);
        ASSERT_NE(row, nullptr) << last.type;
        EXPECT_GT(row->values.timeLive, last.lastTick) << last.type;
        EXPECT_GE(row->values.speed, 1) << last.type;
        EXPECT_NE(row->release, nullptr) << last.type;
    }
}

TEST_F(ClassRows, EachTypeStartsWithWhatItsRoutineReadsButNeverMakes) {
    // Bolts, blades, strikes, falling shapes and the homing sprite, each
    // already on its way.
    const struct {
        int32_t type;
        int32_t made;
    } flights[] = {{9, 1}, {53, 1}, {163, 1}, {266, 3}, {267, 2}, {278, 8}, {279, 8}, {302, 1}};
    for (const auto& f : flights) {
        SetUp();
        auto e = make(f.type);
        ASSERT_EQ(e->vecPoint.size(), f.made) << f.type;
        if (f.type < 278) {
            EXPECT_GT(e->vecPoint.elementAt(0)->life, 0) << f.type;
        }
    }
    for (int32_t type : {278, 279}) {
        auto e = make(type);
        EXPECT_GT(e->maxParticle, 0) << type;
        EXPECT_LT(e->maxParticle, e->vecPoint.size()) << type;
    }
    for (int32_t type : {224, 301}) EXPECT_GT(make(type)->rowTable.size(), 1u) << type;
    EXPECT_GT(make(301)->vecPoint2.size(), 0);
    for (int32_t type : {127, 193, 225, 302}) EXPECT_FALSE(make(type)->frameSequence.empty()) << type;
    const auto storm = make(140);
    ASSERT_EQ(storm->frameImages.size(), 3u);
    for (const auto& strip : storm->frameImages) EXPECT_TRUE(strip);
}

TEST_F(ClassRows, PointsNoRoutineSetsStartWhereTheCasterStood) {
    // The casting sprites of the sea skills.
    for (int32_t type : {11, 139, 140}) {
        const auto e = make(type);
        EXPECT_EQ(std::make_pair(e->x2, e->y2), std::make_pair(60, 150)) << type;
    }
    // The kick waves' ground flash and the orbs' casting point.
    for (int32_t type : {12, 220, 31, 313}) EXPECT_EQ(make(type)->xBegin, 60) << type;
    // Where a leap or a dash comes home to.
    for (int32_t type : {126, 159, 224, 136, 162}) {
        const auto e = make(type);
        EXPECT_EQ(std::make_pair(e->homeX, e->homeY), std::make_pair(60, 150)) << type;
    }
}

TEST_F(ClassRows, ASplashOfAnyOfTheseTypesWithoutCasterOrTargetRunsOutHarmlessly) {
    for (const auto& entry : kLastTicks) {
        const int32_t type = entry.type;
        SetUp();
        auto skill = std::make_shared<MainSkill>(5, static_cast<int16_t>(type));
        mVector<std::shared_ptr<Point>> points;
        points.addElement(std::make_shared<Point>(100, 140));
        Effect_Skill e(skill, nullptr, 60, 130, points);
        ASSERT_EQ(e.typeEffect, type);
        run(e, 120);
        EXPECT_EQ(numberStyles().size(), 0u) << type;
    }
}

}  // namespace
