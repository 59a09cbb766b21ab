// The badge wheel: a spin's 258 frames, the result at frame 36 of the
// reveal (a badge floating up, or the effects of an empty spin picked by
// the world), the HUD notice held back until then, and its spin request.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventTestSupport.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "events/HuyHieuClanScreen.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "ui/UiFakes.h"
#include "ui/iCommand.h"

namespace {
using msgtest::Sent;

// Steps the wheel's state machine one frame at a time with UpdateStepQuaySo, after startBadgeSpin
// has given it a badge or null for an empty spin. Results are read from the effects added to the
// wheel's own list at the reveal, so tests note the list's size just before that frame. The world
// index and the HUD flag are shared statics, which SetUp and TearDown put back.
class BadgeWheel : public eventtest::EventDialogTest {
protected:
    void SetUp() override {
        EventDialogTest::SetUp();
        GameCanvas::worldIndex = 0;
        // Starts off so that a test can see the wheel turn it on at the result.
        Interface_Game::thirdLaneOn = false;
        auto badge = std::make_shared<Potion>(int8_t(4), int16_t(15), int16_t(6), false);
        wheel = std::make_shared<HuyHieuClanScreen>(badge);
    }
    void TearDown() override {
        GameCanvas::worldIndex = 0;
        Interface_Game::thirdLaneOn = true;
        EventDialogTest::TearDown();
    }
    static std::shared_ptr<MainItem> badge(int16_t icon) {
        return std::make_shared<MainItem>(int8_t(107), int16_t(-1), icon, std::string(), int8_t(0));
    }
    // The types of the wheel's effects added since `from`.
    std::vector<int> effectTypes(size_t from) const {
        std::vector<int> types;
        for (size_t i = from; i < wheel->effectList.list.size(); ++i) {
            const auto& effect = wheel->effectList.list[i];
            // EffectNum is reported as -1 to tell the floating badge apart from effects known by
            // their type number.
            types.push_back(std::dynamic_pointer_cast<EffectNum>(effect) ? -1 : effect->typeEffect);
        }
        return types;
    }
    std::shared_ptr<HuyHieuClanScreen> wheel;
};

TEST_F(BadgeWheel, ASpinLasts258FramesAndShowsItsBadgeAtFrame36OfTheReveal) {
    wheel->startBadgeSpin(badge(30));
    EXPECT_TRUE(wheel->hasPrize);
    std::vector<int> states;
    size_t effectsBefore = 0;
    for (int i = 1; i <= 258; ++i) {
        // The reveal state is first seen at frame 158, so its frame 36 is 158 + 36 = 194. The size
        // is taken before that step to leave out older effects.
        if (i == 194) effectsBefore = wheel->effectList.list.size();
        wheel->UpdateStepQuaySo();
        states.push_back(wheel->state);
        if (i == 193) {
            EXPECT_FALSE(Interface_Game::thirdLaneOn) << "held back until the result";
        }
    }
    const struct {
        int frame, state;
    } marks[] = {{32, 1}, {33, 2}, {52, 2}, {53, 3}, {157, 3}, {158, 4}, {257, 4}, {258, 0}};
    // The list starts at frame 1, hence the minus one. The states last 32, 20, 105 and 100 frames,
    // and frame 258 is idle again.
    for (const auto& m : marks) EXPECT_EQ(states[size_t(m.frame - 1)], m.state) << "frame " << m.frame;
    EXPECT_TRUE(Interface_Game::thirdLaneOn);
    EXPECT_FALSE(wheel->hasPrize);
    EXPECT_EQ(effectTypes(effectsBefore), (std::vector<int>{53, -1})) << "a burst and the badge floating up";
}

TEST_F(BadgeWheel, AnEmptySpinPlaysTheNothingWonEffectsOfTheWorldsLanguage) {
    for (const int world : {0, 1}) {
        GameCanvas::worldIndex = world;
        wheel->startBadgeSpin(nullptr);
        // Stops one frame short of the result at frame 194. Both worlds use the same wheel, so
        // each spin is run on to idle before the next begins.
        for (int i = 0; i < 193; ++i) wheel->UpdateStepQuaySo();
        const size_t before = wheel->effectList.list.size();
        wheel->UpdateStepQuaySo();
        ASSERT_EQ(effectTypes(before), (std::vector<int>{79, 77})) << "world " << world;
        // The first effect added is the one of type 79, whose subtype follows the world: 1 in
        // world 0 and 3 in world 1.
        const auto nothing = std::dynamic_pointer_cast<Effect_End>(wheel->effectList.list[before]);
        ASSERT_TRUE(nothing);
        EXPECT_EQ(nothing->subType, world == 1 ? 3 : 1) << "world " << world;
        while (wheel->state != LuckyScreen::kIdle) wheel->UpdateStepQuaySo();
    }
}

TEST_F(BadgeWheel, TheSpinButtonSpendsTheBadgeItemAndTapsWaitForRest) {
    wheel->Show(nullptr);
    uitest::tapAt(wheel->cmdSpin1->x, wheel->cmdSpin1->y);
    wheel->updatePointer();
    // The closing 000f is 15, the second number of the badge potion built in SetUp.
    EXPECT_EQ(requests(), (std::vector<Sent>{{-95, "0301000f"}}));
    wheel->startBadgeSpin(nullptr);
    uitest::tapAt(wheel->cmdSpin1->x, wheel->cmdSpin1->y);
    wheel->updatePointer();
    EXPECT_EQ(requests().size(), 1u) << "no tap works during a spin";
}
}  // namespace
