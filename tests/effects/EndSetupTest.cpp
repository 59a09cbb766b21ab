// Setting up end effects: the four forms, and the rows of the set-up table
// (sheets, life, step, layer, velocity, tables) for each shape of row.
#include <gtest/gtest.h>

#include <memory>

#include "effects/EffectHarness.h"
#include "maps/LoadMap.h"

using effecttest::EffectHarness;

namespace {

// Builds Effect_End objects through four constructor forms and reads the fields that set-up leaves
// behind, without running an update. The effects take stage objects and static settings such as
// LoadMap::mapType and GameCanvas::lowGraphics into account while they are constructed, so a test
// must set those first and construct second. Effects that a constructor spawns land in the world
// list and are read back through spawned() in the order they were added.
class EndSetup : public EffectHarness {};

TEST_F(EndSetup, TheObjectFormFacesItsObjectOrEndsWithoutIt) {
    // Nothing with id 99 stands on the stage, so the constructor itself ends the effect: the tick
    // is -1 before any update.
    Effect_End missing(0, 0, 10, 10, 99, MainObject::kMonster, 2, nullptr, 0);
    EXPECT_TRUE(missing.wantDestroy);
    EXPECT_EQ(missing.tick, -1);
    EXPECT_FALSE(missing.frameImage) << "no set-up ran";
    onStage(2, 100, 60);
    const struct {
        int32_t x;
        int8_t dir;
    } cases[] = {{50, 2}, {100, 0}, {150, 0}};
    for (const auto& c : cases) {
        // The dir passed in is the opposite of the one expected, so a constructor that merely kept
        // its argument would fail. From x 50 the target at 100 lies to the right and gives 2; a
        // tie at 100 counts as 0, like 150.
        Effect_End on(0, 0, c.x, 60, 2, MainObject::kMonster, c.dir == 2 ? 0 : 2, nullptr, 30);
        EXPECT_EQ(on.dir, c.dir) << c.x;
        EXPECT_EQ(on.toX, 100);
        EXPECT_EQ(on.duration, 30);
        EXPECT_EQ(on.startTime, GameCanvas::clockMs);
    }
}

TEST_F(EndSetup, PointFormsKeepTheirStartAsTargetPoint) {
    Effect_End point(1, 0, 10, 20, 0, nullptr);
    Effect_End timed(1, 0, 10, 20, 500, 0, nullptr);
    for (const Effect_End* e : {&point, &timed}) {
        EXPECT_EQ(e->toX, 10);
        EXPECT_EQ(e->toY, 20);
        // Five frames held for three ticks each.
        EXPECT_EQ(e->frameSequence, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    }
    EXPECT_EQ(timed.duration, 500);
}

struct RowCase {
    const char* name;
    int32_t type, sub;
    // Image ids of frameImage and frameImage2, with -1 for an empty one.
    int32_t mainId, secondId;
    int32_t life, step, layer;
};

TEST_F(EndSetup, RowsGiveSheetsLifeStepAndLayer) {
    const RowCase cases[] = {
        {"plain flash", 0, 0, 3, -1, 6, 2, 0},
        {"two sheets", 2, 0, 195, 32, 5, 1, 0},
        {"sub-type swaps the sheet", 4, 0, 19, -1, 5, 1, 0},
        {"marker lives its sub-type", 17, 9, 39, -1, 9, 1, -1},
        {"paired flash, other sub-type has none", 19, 4, -1, -1, 8, 2, 0},
        {"sub-type 3 strikes are short", 25, 3, 68, 69, 4, 2, 0},
        {"large flash drawn behind", 45, 0, 168, -1, 8, 2, -1},
        {"banner by sub-type", 133, 1, 314, -1, 30, 1, -1},
        {"count strip", 170, 0, 414, -1, 16, 1, -1},
        {"no set-up", 43, 0, -1, -1, 0, 1, 0},
        {"outside the types", 179, 0, -1, -1, 0, 1, 0},
        {"built by its builder", 31, 0, 66, 67, 15, 1, 0},
    };
    for (const RowCase& c : cases) {
        // Position, facing and owner are the same for each row, so differences come from type and
        // sub-type alone.
        Effect_End e(c.type, c.sub, 50, 50, 0, nullptr);
        EXPECT_EQ(e.frameImage ? e.frameImage->imageId : -1, c.mainId) << c.name;
        EXPECT_EQ(e.frameImage2 ? e.frameImage2->imageId : -1, c.secondId) << c.name;
        EXPECT_EQ(e.timeLive, c.life) << c.name;
        EXPECT_EQ(e.tickPerFrame, c.step) << c.name;
        EXPECT_EQ(e.layer, c.layer) << c.name;
    }
}

TEST_F(EndSetup, VelocityFollowsTheFacing) {
    const struct {
        int32_t type;
        int8_t dir;
        int32_t vx;
    } cases[] = {{72, 2, 3}, {72, 0, -3}, {135, 2, 20}, {135, 0, -20}, {16, 0, -4}};
    for (const auto& c : cases) {
        Effect_End e(c.type, 0, 50, 50, c.dir, nullptr);
        // An int8_t would be streamed as a character; the cast prints the facing as a number.
        EXPECT_EQ(e.vx, c.vx) << c.type << " facing " << int(c.dir);
    }
}

TEST_F(EndSetup, ATravellingShotLivesAnOddNumberOfTicks) {
    // Both shots cover 200 px with facing 0, so the sign of vx can only come from the order of
    // start and target point.
    Effect_End right(62, 0, 100, 50, 300, 50, 0, nullptr);
    EXPECT_EQ(right.timeLive, 41);
    EXPECT_EQ(right.vx, 10);
    Effect_End left(62, 0, 300, 50, 100, 50, 0, nullptr);
    EXPECT_EQ(left.vx, -10);
    // The sheet is chosen during construction, so the map type has to change before the next shot
    // is built.
    LoadMap::mapType = 2;
    Effect_End onMapTwo(62, 0, 100, 50, 300, 50, 0, nullptr);
    EXPECT_EQ(onMapTwo.frameImage->imageId, 154);
}

TEST_F(EndSetup, SubTypesAndTablesThatTheSetUpChooses) {
    // Sub-type 0 is replaced by 14 or 16, and the choice may differ between rounds. Twenty rounds
    // give a stray third value a chance to show.
    for (int i = 0; i < 20; ++i) {
        Effect_End slash(11, 0, 0, 0, 0, nullptr);
        EXPECT_TRUE(slash.subType == 14 || slash.subType == 16);
    }
    Effect_End icon(143, 12, 0, 0, 0, nullptr);
    EXPECT_TRUE(icon.wantDestroy);
    EXPECT_FALSE(icon.frameImage);
    Effect_End impact(26, 1, 0, 0, 0, nullptr);
    EXPECT_EQ(impact.timeLive, 4);
    EXPECT_EQ(impact.arrFrame, (std::vector<int32_t>{0, 2, 0}));
    Effect_End plain(26, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(plain.timeLive, 6);
    EXPECT_EQ(plain.arrFrame, (std::vector<int32_t>{0, 1, 2, 0, 3}));
    Effect_End capped(123, 9, 0, 0, 0, nullptr);
    EXPECT_EQ(capped.subType, 3);
}

TEST_F(EndSetup, LevelUpBannersShareOneSheet) {
    Effect_End a(79, 0, 0, 0, 0, nullptr);
    Effect_End b(79, 1, 0, 0, 0, nullptr);
    EXPECT_EQ(a.frameImage, b.frameImage);
    EXPECT_EQ(a.vy, -3);
    EXPECT_EQ(b.vy, -2);
    EXPECT_EQ(b.frame, 1);
}

TEST_F(EndSetup, LowGraphicsEndsTheDecorationsAtOnce) {
    GameCanvas::lowGraphics = true;
    for (int32_t type : {108, 109, 110, 115}) {
        Effect_End e(type, 0, 0, 0, 0, nullptr);
        EXPECT_TRUE(e.wantDestroy) << type;
    }
    // The decorations read the flag when built, so type 109 needs it off again to survive.
    GameCanvas::lowGraphics = false;
    Effect_End shown(109, 0, 0, 0, 0, nullptr);
    EXPECT_FALSE(shown.wantDestroy);
}

TEST_F(EndSetup, SpawnsGoToTheWorldList) {
    Effect_End smoke(52, 0, 10, 10, 0, nullptr);
    Effect_End rocks(68, 0, 10, 10, 0, nullptr);
    // Smoke adds 63 and rocks add 59, which makes element 1 below the child of the rocks.
    EXPECT_EQ(spawned(), (std::vector<int32_t>{63, 59}));
    EXPECT_EQ(GameScreen::vecEffect.elementAt(1)->y, 0) << "the rocks fall from 10 px higher";
}

TEST_F(EndSetup, MarksSitAboveTheirTarget) {
    auto target = onStage(2, 120, 100, 40);
    Effect_End mark(39, 3, 0, 0, 2, MainObject::kMonster, 0, nullptr, 0);
    EXPECT_EQ(mark.x, 120);
    // The target's y of 100, less the 40 given to onStage, less a gap of 20, is 40. The 0, 0
    // passed as position is not used.
    EXPECT_EQ(mark.y, 100 - 40 - 20);
    EXPECT_EQ(mark.frameImage->imageId, 25);
    Effect_End flash(56, 0, 0, 0, 2, MainObject::kMonster, 0, nullptr, 0);
    // The mark is set by construction alone.
    EXPECT_TRUE(target->effectMarker);
}

}  // namespace
