// Ticks of end effects: when each rule ends, how the glide settles, and
// what the special rules spawn and change.
#include <gtest/gtest.h>

#include <memory>

#include "effects/EffectHarness.h"
#include "effects/end/EndSteps.h"
#include "platform/T.h"
#include "platform/T_E.h"
#include "world/Player.h"

using effecttest::EffectHarness;

namespace {

// Drives Effect_End through update, one tick at a time or by runToEnd, which returns the number of
// ticks it ran before the end or the limit. Afterwards the tests read position, particles and the
// side effects, which are spread over the world list, the login list, the target object and static
// flags of the player and screen. Since those outlive a single effect, loops clear them between
// cases.
class EndUpdate : public EffectHarness {};

struct EndCase {
    const char* name;
    int32_t type, sub;
    // Ticks up to the end, except for two markers: -1 stands for one more than the effect's own
    // life and -2 for exactly that life.
    int32_t ticks;
};

TEST_F(EndUpdate, EachRuleEndsAtItsTick) {
    const EndCase cases[] = {
        {"timed flash", 1, 0, 4},
        {"marker lingers six ticks", 17, 10, 16},
        {"debris one past its life", 36, 0, -1},
        {"mark one past its life", 39, 0, 9},
        {"three-layer mark one past", 40, 0, 7},
        {"sequence of sixteen", 166, 0, 16},
        {"nothing to show without its look", 165, 0, 1},
        {"no set-up ends at once", 43, 0, 1},
        {"outside the types", 200, 0, 1},
        {"star lines without time make one burst", 30, 0, -2},
    };
    for (const EndCase& c : cases) {
        Effect_End e(c.type, c.sub, 50, 50, 0, nullptr);
        // Read before the run, so a rule that alters timeLive on the way cannot shift the
        // expectation.
        const int32_t life = e.timeLive;
        const int32_t ticks = runToEnd(e, 500);
        const int32_t expected = c.ticks == -1 ? life + 1 : (c.ticks == -2 ? life : c.ticks);
        EXPECT_EQ(ticks, expected) << c.name;
        EXPECT_EQ(e.tick, -1) << c.name;
    }
}

TEST_F(EndUpdate, StrikeSparksTrailOnEvenTicksAndAgeOut) {
    Effect_End sparks(25, 2, 50, 50, 0, nullptr);
    // The same type with sub-type 0 serves as the contrast: it must throw no sparks at all.
    Effect_End plain(25, 0, 50, 50, 0, nullptr);
    std::vector<size_t> counts;
    for (int i = 0; i < 5; ++i) {
        sparks.update();
        plain.update();
        counts.push_back(sparks.vecPoint.size());
        EXPECT_TRUE(plain.vecPoint.empty());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 1, 1})) << "each lives three ticks";
    // Five updates have already run, so the sixth reaches the life of 6.
    EXPECT_EQ(runToEnd(sparks, 10), 1) << "drained at its life of 6";
}

TEST_F(EndUpdate, TheFountainNeverEndsByItself) {
    Effect_End fountain(95, 0, 50, 50, 0, nullptr);
    // The result equals the limit, which means that the run was stopped from outside.
    EXPECT_EQ(runToEnd(fountain, 3000), 3000);
    EXPECT_FALSE(fountain.wantDestroy);
    for (const Point& p : fountain.vecPoint) EXPECT_GE(p.y, p.stage - 61);
}

TEST_F(EndUpdate, AGlideSnapsToItsPointAndSinks) {
    Effect_End still(0, 0, 50, 50, 0, nullptr);
    still.update();
    EXPECT_EQ(still.x, 50);
    EXPECT_EQ(still.y, 50);
    Effect_End moving(0, 0, 50, 50, 0, nullptr);
    // In the point form the start is also the target, so once there is any speed the glide has
    // already arrived: x is put back to 50 each tick and y begins to sink.
    moving.vx = 4;
    moving.timeLive = 10;
    // The sinking is 5 px a tick and stops 20 px below the start: 50 + 4 * 5 = 70.
    const int32_t ys[] = {55, 60, 65, 70, 70, 70};
    for (int32_t expected : ys) {
        moving.update();
        EXPECT_EQ(moving.x, 50);
        EXPECT_EQ(moving.y, expected);
    }
}

TEST_F(EndUpdate, ACaptureFailureSpawnsByItsSubType) {
    const struct {
        int32_t sub, spawn;
    } cases[] = {{20, 92}, {21, 4}};
    for (const auto& c : cases) {
        // Without this the second case would also see the effect spawned by the first.
        GameScreen::vecEffect.clear();
        Effect_End ball(128, c.sub, 50, 50, 0, nullptr);
        ball.timeLive = 3;
        runToEnd(ball, 10);
        EXPECT_EQ(spawned(), std::vector<int32_t>{c.spawn}) << c.sub;
    }
}

TEST_F(EndUpdate, ACaptureThrowBarksOrBecomesItsResult) {
    // The expected chat lines are those of T_E. Texts are static, so T::loadT at the end replaces
    // them for later tests.
    T_E::loadT_E();
    auto target = onStage(2, 80, 80);
    const struct {
        int32_t sub;
        const char* chat;
        // -1 means that nothing is spawned, as for the two sub-types that chat.
        int32_t spawn;
    } cases[] = {{4, "woof woof woof", -1}, {14, "Gruuu..u ..u ...", -1}, {3, "", 126}, {13, "", 128}, {24, "", 128}};
    for (const auto& c : cases) {
        GameScreen::vecEffect.clear();
        target->pendingChat.clear();
        Effect_End ball(127, c.sub, 50, 50, 2, MainObject::kMonster, 0, nullptr, 0);
        runToEnd(ball, 5);
        EXPECT_EQ(target->pendingChat, c.chat) << c.sub;
        EXPECT_EQ(spawned(), c.spawn < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.spawn}) << c.sub;
    }
    T::loadT();
}

TEST_F(EndUpdate, ALungeSpeedsUpToTheSameMagnitudeEitherWay) {
    for (int8_t dir : {0, 2}) {
        Effect_End lunge(147, 0, 500, 50, dir, nullptr);
        int32_t fastest = 0;
        for (int i = 0; i < 19; ++i) {
            lunge.update();
            // The highest speed along the way is kept as a magnitude, because one of the two
            // facings moves with negative vx.
            fastest = std::max(fastest, std::abs(lunge.vx));
        }
        EXPECT_EQ(fastest, 22) << int(dir);
    }
}

TEST_F(EndUpdate, TwinBoltsFlyFromTheirOwnerIntoTheLoginList) {
    auto owner = onStage(2, 100, 100, 40);
    owner->face = 2;
    Effect_End bolts(7, 0, 100, 100, 2, owner);
    // The start is moved 20 px ahead of the owner, who faces 2, and 20 px up from the point passed
    // in.
    EXPECT_EQ(bolts.x, 120);
    EXPECT_EQ(bolts.y, 80);
    runToEnd(bolts, 100);
    EXPECT_TRUE(bolts.wantDestroy);
    int sparks = 0;
    int hits = 0;
    for (const auto& e : LoginScreen::vecEffect.list) {
        // Each comparison adds 0 or 1, so both kinds are counted in one pass.
        sparks += e->typeEffect == 3;
        hits += e->typeEffect == 1;
    }
    EXPECT_EQ(sparks, 4);
    EXPECT_EQ(hits, 4);
}

TEST_F(EndUpdate, ATeleportFlashMovesItsTargetAndClearsItsMark) {
    auto target = onStage(2, 100, 100);
    Effect_End flash(56, 0, 30, 40, 2, MainObject::kMonster, 0, nullptr, 0);
    // Three ticks are enough to move the target to the flash's own point (30, 40), while the mark
    // stays until the flash ends.
    for (int i = 0; i < 3; ++i) flash.update();
    EXPECT_EQ(target->x, 30);
    EXPECT_EQ(target->toY, 40);
    EXPECT_TRUE(target->effectMarker);
    runToEnd(flash, 5);
    EXPECT_FALSE(target->effectMarker);
}

TEST_F(EndUpdate, AHeartCaptureOfThePlayerHandsControlBack) {
    auto player = worldtest::ownPlayerAt(1, 100, 100);
    player->hone = 40;
    GameScreen::player = player;
    // The object form finds its target on the stage, so the own player must be in the object list
    // as well as in GameScreen::player.
    GameScreen::vecObject.addElement(player);
    Player::canControl = true;
    Effect_End heart(162, 0, 100, 100, 1, MainObject::kPlayer, 0, nullptr, 0);
    // Control is taken by construction and comes back only when the 190 ticks are over.
    EXPECT_FALSE(Player::canControl);
    EXPECT_TRUE(GameScreen::specialPaint);
    EXPECT_EQ(runToEnd(heart, 300), 190);
    EXPECT_TRUE(Player::canControl);
    EXPECT_FALSE(GameScreen::specialPaint);
}

TEST_F(EndUpdate, TimedMarksEndWithTheirTargetOrTheirSeconds) {
    auto target = onStage(2, 100, 100);
    Effect_End bubble(150, 0, 0, 0, 2, MainObject::kMonster, 0, nullptr, 2);
    // The last argument counts seconds here. Integer division accepts an end from 2000 ms up to
    // just under 3000 ms.
    EXPECT_EQ(runToEnd(bubble, 1000) * kFrameMs / 1000, 2);
    Effect_End mark(152, 0, 0, 0, 2, MainObject::kMonster, 0, nullptr, 100);
    mark.update();
    // Only the effect's own reference is dropped. With 100 seconds to go, time cannot be what ends
    // it on the next tick.
    mark.targetObject.reset();
    mark.update();
    EXPECT_TRUE(mark.wantDestroy);
}

TEST_F(EndUpdate, TheRainOfABindStaysInsideItsBound) {
    auto target = onStage(2, 100, 100);
    Effect_End bind(153, 0, 0, 0, 2, MainObject::kMonster, 0, nullptr, 0);
    size_t most = 0;
    while (!bind.wantDestroy && bind.tick < 1000) {
        bind.update();
        most = std::max(most, bind.vecPoint.size());
    }
    EXPECT_TRUE(bind.wantDestroy);
    // Rules out that the bound holds merely because no particle was ever made.
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, endfx::kMaxParticles);
}

}  // namespace
