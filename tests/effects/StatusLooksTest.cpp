// Status visuals on an object, on the fixed clock and read back from
// numbered strips: when each kind ends, what it sets up, which pass draws
// which part, and the traces of the drop, the ring, the spread copies and
// the swaying trail.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/Effect_Spec.h"
#include "effects/EffectNum.h"
#include "platform/T.h"
#include "world/GameScreen.h"

using effecttest::EffectHarness;
using effecttest::putStrip;

namespace {

constexpr int32_t kX = 100;
constexpr int32_t kFeet = 150;
constexpr int32_t kHeight = 40;

class StatusLooks : public EffectHarness {
protected:
    StatusLooks() {
        T::loadT();
        GameScreen::vecEffectNum.list.clear();
        owner = onStage(1, kX, kFeet, kHeight);
    }

    std::vector<std::string> risenTexts() {
        std::vector<std::string> texts;
        for (const auto& e : GameScreen::vecEffectNum.list) {
            if (const auto number = std::dynamic_pointer_cast<EffectNum>(e)) texts.push_back(number->text);
        }
        return texts;
    }

    std::shared_ptr<MainObject> owner;
};

// Every kind the server may send, named or not, lasts its 30 tenths on the
// game clock, keeps its particles bounded and paints both passes; only the
// named kinds 0 and 8 raise a text.
TEST_F(StatusLooks, EveryKindEndsByItsTimeAndStaysBounded) {
    struct SetUp {
        int16_t kind;
        size_t fewest;
        size_t most;
    };
    const std::vector<SetUp> particlesAtStart{{3, 1, 1}, {4, 1, 1}, {5, 2, 2}, {6, 3, 3}, {7, 2, 4}};
    for (int16_t kind = -3; kind <= 19; ++kind) {
        GameScreen::vecEffectNum.list.clear();
        GameCanvas::canvasFrameCounter = 0;
        const int64_t start = GameCanvas::clockMs;
        Effect_Spec status(owner, kind, 30);
        size_t fewest = 0;
        size_t most = 0;
        for (const SetUp& s : particlesAtStart) {
            if (s.kind == kind) std::tie(fewest, most) = std::pair{s.fewest, s.most};
        }
        EXPECT_GE(status.vecPoint.size(), fewest) << kind;
        EXPECT_LE(status.vecPoint.size(), most) << kind;
        EXPECT_EQ(status.getTimeEff(), 30) << kind;
        int32_t ticks = 0;
        size_t biggest = 0;
        int64_t clockBefore = start;
        while (!status.wantDestroy && ticks < 400) {
            clockBefore = GameCanvas::clockMs;
            frame();
            status.update();
            status.paintFrist(g);
            status.paint(g);
            biggest = std::max(biggest, status.vecPoint.size());
            ticks += 1;
            if (ticks == 50) {
                EXPECT_EQ(status.getTimeEff(), 30 - 16) << kind;
            }
        }
        EXPECT_TRUE(status.wantDestroy) << kind;
        EXPECT_GE(GameCanvas::clockMs - start, 3000) << kind;
        EXPECT_LT(clockBefore - start, 3000) << kind << ": it ended late";
        EXPECT_LE(biggest, 16u) << kind;
        const bool named = kind == 0 || kind == 8;
        EXPECT_EQ(risenTexts().empty(), !named) << kind;
    }
}

TEST_F(StatusLooks, AShorterStatusNeverReplacesALongerOne) {
    struct Case {
        int32_t added;
        bool replaces;
    };
    for (const Case c : {Case{20, false}, Case{35, true}, Case{40, true}}) {
        owner->effSpecs.removeAllElements();
        owner->addEffSpec(1, 40);
        const auto running = owner->effSpecs.elementAt(0);
        GameCanvas::clockMs += 500;
        ASSERT_EQ(running->getTimeEff(), 35);
        owner->addEffSpec(1, c.added);
        ASSERT_EQ(owner->effSpecs.size(), 1);
        EXPECT_EQ(owner->effSpecs.elementAt(0) != running, c.replaces) << c.added;
    }
}

TEST_F(StatusLooks, ANameRisesEveryTwentyFramesAndRootsAreDrawnBehind) {
    putStrip(170, 32, 24, 2);
    Effect_Spec rooted(owner, 8, 100);
    EXPECT_EQ(rooted.layer, -1);
    for (int32_t i = 0; i < 40; ++i) {
        frame();
        rooted.update();
    }
    EXPECT_EQ(risenTexts(), (std::vector<std::string>{"Trói chân", "Trói chân"}));
    rooted.paint(g);
    EXPECT_FALSE(drawnNear(kX, kFeet, 10)) << "the picture is the back pass's";
    rooted.paintFrist(g);
    EXPECT_EQ(frameAt(kX, kFeet), (GameCanvas::canvasFrameCounter / 4) % 2);
}

// Without its owner a status draws nothing and still ends by its time; a
// duration of 0 ends it at once.
TEST_F(StatusLooks, AnOrphanOrEmptyStatusDrawsNothingAndEnds) {
    putStrip(158, 25, 12, 2);
    auto gone = onStage(2, kX, kFeet, kHeight);
    Effect_Spec stun(gone, 1, 10);
    GameScreen::vecObject.removeAllElements();
    gone.reset();
    owner.reset();
    stun.update();
    stun.paint(g);
    EXPECT_FALSE(drawnNear(kX, kFeet + 3 - kHeight, 10));
    GameCanvas::clockMs += 1000;
    stun.update();
    EXPECT_TRUE(stun.wantDestroy);
    Effect_Spec none(nullptr, 3, 0);
    none.update();
    EXPECT_TRUE(none.wantDestroy);
}

// With the random source giving no early start, the first drop shows after
// the sixteenth update; a new one never waits longer than its gap + 16.
TEST_F(StatusLooks, TheDropStartsByTheSixteenthUpdateAndFalls) {
    putStrip(162, 10, 20, 3);
    bool sawSixteen = false;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        CRes::seed(seed);
        Effect_Spec bleeding(owner, 2, 1000);
        int32_t firstShown = 0;
        int32_t sinceStart = 0;
        for (int32_t update = 1; update <= 200; ++update) {
            bleeding.update();
            sinceStart = bleeding.countDrip == 0 ? 0 : sinceStart + 1;
            ASSERT_LE(sinceStart, 13 + 16) << "seed " << seed;
            if (firstShown == 0 && bleeding.countDrip <= bleeding.timeLive) {
                firstShown = update;
                EXPECT_EQ(bleeding.ylech, 35 - kHeight);
                reset();
                bleeding.paint(g);
                EXPECT_EQ(frameAt(kX + bleeding.xOffset, kFeet + 35 - kHeight), 0);
            }
        }
        ASSERT_GT(firstShown, 0);
        EXPECT_LE(firstShown, 16);
        sawSixteen = sawSixteen || firstShown == 16;
    }
    EXPECT_TRUE(sawSixteen);
}

// The ring falls to the feet, stays five frames there and hands over to a
// new one on its second; its back half is drawn above it, the front below.
TEST_F(StatusLooks, TheRingFallsAndSplitsRoundTheBody) {
    putStrip(159, 45, 12, 4);
    Effect_Spec lowered(owner, 3, 1000);
    std::vector<size_t> counts;
    for (int32_t i = 0; i < 24; ++i) {
        lowered.update();
        counts.push_back(lowered.vecPoint.size());
    }
    const std::vector<size_t> expected{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(lowered.vecPoint[0].y, -35 + 2 * 5) << "the second ring falls from the start";
    const Point& first = lowered.vecPoint[0];
    GameCanvas::canvasFrameCounter = 4;  // frames 2 and 3 of the strip
    reset();
    lowered.paintFrist(g);
    EXPECT_EQ(frameAt(kX + first.x, kFeet + first.y - 6), 2);
    EXPECT_EQ(colourAt(kX + first.x, kFeet + first.y + 6), kBackground);
    reset();
    lowered.paint(g);
    EXPECT_EQ(frameAt(kX + first.x, kFeet + first.y + 6), 3);
    EXPECT_EQ(colourAt(kX + first.x, kFeet + first.y - 6), kBackground);
}

TEST_F(StatusLooks, TheSpreadCopiesRestForFourTicksOfTwelve) {
    putStrip(350, 25, 44, 3);
    Effect_Spec spread(owner, 11, 1000);
    std::vector<int32_t> left;
    std::vector<int32_t> right;
    for (int32_t i = 0; i < 24; ++i) {
        reset();
        spread.paint(g);
        left.push_back(frameAt(kX - 12, kFeet - 20));
        right.push_back(frameAt(kX + 12, kFeet - 20));
        spread.update();
    }
    const std::vector<int32_t> cycle{0, 0, 1, 1, 1, 1, 2, 2, -1, -1, -1, -1};
    std::vector<int32_t> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(left, twice);
    EXPECT_EQ(right, twice);
}

// The trail is in front while its source sways left and behind while it
// sways right.
TEST_F(StatusLooks, TheTrailChangesSidesWithItsSway) {
    chartest::putPicture(effecttest::kEffects, 220, chartest::bands(18, 9, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                                                              0xFFFFFF00u}));
    Effect_Spec trail(owner, 12, 1000);
    std::vector<int32_t> fronts;
    std::vector<int32_t> backs;
    for (int32_t i = 0; i < 12; ++i) {
        trail.update();
        reset();
        trail.paint(g);
        const bool front = drawnNear(kX, kFeet - 4, 30);
        reset();
        trail.paintFrist(g);
        const bool back = drawnNear(kX, kFeet - 4, 30);
        EXPECT_NE(front, back) << "update " << i;
        EXPECT_EQ(front, trail.pointMove.vx < 0) << "update " << i;
        fronts.push_back(front);
        backs.push_back(back);
        EXPECT_LE(trail.vecPoint.size(), 8u);
    }
    EXPECT_EQ(fronts, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
