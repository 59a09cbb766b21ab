// The shell wheel: where its sixteen slots stand, how the marker walks past
// received slots, the spin's states from the server's target to the slot
// marked received, and the spin buttons' requests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "effects/EffectNum.h"
#include "events/QuayOcSenScreen.h"
#include "items/MainItem.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"

namespace {
using msgtest::Sent;

class ShellWheel : public eventtest::WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        wheel = std::make_shared<QuayOcSenScreen>();
    }
    // Prizes worth 1, 2, 3 ... with these received flags.
    void fill(const std::vector<int8_t>& flags) {
        LuckyScreen::prizeList = {};
        for (size_t i = 0; i < flags.size(); ++i) {
            LuckyScreen::prizeList.addElement(
                std::make_shared<MainItem>(int8_t(4), int16_t(i), int16_t(i), int32_t(i + 1)));
        }
        wheel->SetmNhan(flags);
        wheel->setPosPotion();
    }
    // Frames until the spin is back at rest, at most `limit`; the states
    // passed through, each once per run of frames.
    std::vector<int> spinToRest(int limit = 600) {
        std::vector<int> states;
        for (int i = 0; i < limit; ++i) {
            wheel->UpdateStepQuaySo();
            if (states.empty() || states.back() != wheel->state) states.push_back(wheel->state);
            if (wheel->state == LuckyScreen::kIdle) break;
        }
        return states;
    }
    std::shared_ptr<QuayOcSenScreen> wheel;
};

// Offsets from the wheel's centre: sixteen slots at i × 360 / 16 degrees,
// then the inner ring.
TEST_F(ShellWheel, SixteenSlotsStandOnTheOuterRingThenTheInnerRing) {
    fill(std::vector<int8_t>(17, 0));
    ASSERT_EQ(wheel->prizePlaces.size(), 17u);
    expectOffsets(*wheel, {
                              {0, 67, 0},
                              {1, 62, 25},
                              {3, 26, 62},
                              {4, 0, 67},
                              {8, -67, 0},
                              {11, -26, -62},
                              {12, 0, -67},
                              {15, 62, -26},
                              {16, 1, -32},
                          });
}

TEST_F(ShellWheel, TheMarkerSkipsReceivedSlotsBothWaysAndStopsOnTheTarget) {
    fill({0, 1, 1, 0, 0, 1});
    const struct {
        bool forward;
        int from;
        int target;
        int to;
    } cases[] = {
        {true, 0, -1, 3},  // past slots 1 and 2
        {true, 4, -1, 0},  // past 5, round to 0
        {false, 3, -1, 0}, // back past 2 and 1
        {false, 0, -1, 4}, // back past 5
        {true, 0, 2, 2},   // a received target still stops the marker
    };
    for (const auto& c : cases) {
        wheel->stepForward = c.forward;
        wheel->reelIndex = c.from;
        wheel->targetSlot = int8_t(c.target);
        EXPECT_TRUE(wheel->IncreaseIndexShowPotion()) << c.from;
        EXPECT_EQ(wheel->reelIndex, c.to) << "from " << c.from << (c.forward ? " forward" : " back");
    }
}

// With every slot received one round brings the marker back where it was.
TEST_F(ShellWheel, WithEverySlotReceivedTheWalkEndsAfterOneRound) {
    fill({1, 1, 1, 1});
    wheel->reelIndex = 2;
    EXPECT_FALSE(wheel->IncreaseIndexShowPotion());
    EXPECT_EQ(wheel->reelIndex, 2);
    LuckyScreen::prizeList = {};
    EXPECT_FALSE(wheel->IncreaseIndexShowPotion()) << "an empty wheel has nowhere to go";
}

TEST_F(ShellWheel, TheSlotsLeftAreCountedAgainOnEveryRefill) {
    fill({0, 0, 1});
    EXPECT_EQ(wheel->remaining, 2);
    fill({0, 1, 1});
    EXPECT_EQ(wheel->remaining, 1) << "recounted, not added";
    EXPECT_EQ(wheel->receivedFlag(7), 0) << "a slot without a flag is not received";
    EXPECT_EQ(wheel->receivedFlag(-1), 0);
}

TEST_F(ShellWheel, ASpinWalksToTheTargetShowsThePrizeAndMarksTheSlotReceived) {
    fill({0, 0, 0, 0, 0});
    wheel->SetIndexQuaySo(3);
    EXPECT_EQ(wheel->remaining, 4);
    EXPECT_EQ(wheel->state, LuckyScreen::kStart);
    wheel->SetIndexQuaySo(3);
    EXPECT_EQ(wheel->remaining, 4) << "the same target again changes nothing";

    std::vector<int> states;
    bool floated = false;
    int reelAtShow = -1;
    for (int i = 0; i < 600 && (states.empty() || wheel->state != LuckyScreen::kIdle); ++i) {
        const int before = wheel->state;
        wheel->UpdateStepQuaySo();
        if (states.empty() || states.back() != wheel->state) states.push_back(wheel->state);
        if (before == QuayOcSenScreen::kWalk && wheel->state == QuayOcSenScreen::kPrizeShown) {
            reelAtShow = wheel->reelIndex;
        }
        for (const auto& effect : wheel->effectList.list) {
            const auto number = std::dynamic_pointer_cast<EffectNum>(effect);
            floated = floated || (number && number->text == " x 4");
        }
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(reelAtShow, 3);
    EXPECT_TRUE(floated) << "the prize floats up with its value";
    EXPECT_EQ(wheel->receivedFlags, (std::vector<int8_t>{0, 0, 0, 1, 0}));
    EXPECT_NE(wheel->reelIndex, 3) << "slots remain: the marker moves off the won slot";
}

// The last slot needs no build-up: the first frame jumps to the walk at
// tick 20, and the marker then moves every 6 frames to the target.
TEST_F(ShellWheel, WithOneSlotLeftTheSpinJumpsStraightToTheWalk) {
    fill({1, 1, 0, 1});
    wheel->stepForward = true;
    wheel->SetIndexQuaySo(2);
    EXPECT_EQ(wheel->remaining, 0);
    wheel->UpdateStepQuaySo();
    EXPECT_EQ(wheel->state, QuayOcSenScreen::kWalk);
    EXPECT_EQ(wheel->tick, 20);
    std::vector<int> moveTicks;
    while (wheel->state == QuayOcSenScreen::kWalk) {
        const int before = wheel->reelIndex;
        const int tick = wheel->tick + 1;
        wheel->UpdateStepQuaySo();
        if (wheel->reelIndex != before) moveTicks.push_back(tick);
    }
    EXPECT_EQ(moveTicks, (std::vector<int>{24}));
    EXPECT_EQ(wheel->state, QuayOcSenScreen::kPrizeShown);
    EXPECT_EQ(wheel->reelIndex, 2);
    spinToRest();
    EXPECT_EQ(wheel->receivedFlags, (std::vector<int8_t>{1, 1, 1, 1}));
}

TEST_F(ShellWheel, ATargetOutsideThePrizesEndsTheSpinAtRest) {
    for (const int8_t target : {int8_t(4), int8_t(-2), int8_t(100)}) {
        fill({0, 0, 0, 0});
        wheel->targetSlot = -1;
        wheel->SetIndexQuaySo(target);
        const auto states = spinToRest();
        EXPECT_EQ(states.back(), LuckyScreen::kIdle) << int(target);
        EXPECT_EQ(wheel->receivedFlags, (std::vector<int8_t>{0, 0, 0, 0})) << int(target);
    }
}

TEST_F(ShellWheel, EachSpinButtonAsksWithItsOwnByteAndTurnsTheMarkerAround) {
    wheel->Show(nullptr);
    EXPECT_FALSE(wheel->stepForward);
    uitest::tapAt(wheel->cmdSpin4->x, wheel->cmdSpin4->y);
    wheel->updatePointer();
    EXPECT_TRUE(wheel->stepForward);
    EXPECT_EQ(wheel->spinOption, 4);
    uitest::tapAt(wheel->cmdSpin1->x, wheel->cmdSpin1->y);
    wheel->updatePointer();
    EXPECT_FALSE(wheel->stepForward);
    EXPECT_EQ(wheel->spinOption, 3);
    EXPECT_EQ(requests(), (std::vector<Sent>{{77, "04"}, {77, "03"}}));
}
}  // namespace
