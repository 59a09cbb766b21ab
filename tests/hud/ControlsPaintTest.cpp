// The HUD's controls and panels as drawn: button frames pressed and at
// rest, the page slide's frames, combo cells, the experience bar, the
// badge, the auto-attack frames, the currency strip's slide and the badge
// hop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HudTestSupport.h"
#include "hud/Interface_Game.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"
#include "world/DelaySkill.h"
#include "world/PlayerSupport.h"

namespace {
using I = Interface_Game;
using hudtest::shade;

// Picture pixels come out of at() exactly as given, so these two are compared directly, while
// plain fills have to go through shade() first.
constexpr uint32_t kTop = 0xFF20C040u;
constexpr uint32_t kBottom = 0xFFC02040u;

// A picture of two stacked halves: the resting and the pressed look.
std::shared_ptr<mImage> twoLooks(int width, int half) {
    // Pixels are stored row by row, so the lower half begins at index width * half. For
    // twoLooks(50, 50) that is 5000 pixels, with the pressed look from index 2500 on.
    std::vector<uint32_t> argb(size_t(width * half * 2), kTop);
    std::fill(argb.begin() + width * half, argb.end(), kBottom);
    return DrawingTest::picture(width, half * 2, argb);
}

// The HUD keeps its state in statics that outlive a test, so the constructor puts back each one
// these tests depend on. A test then changes only what it is about.
class ControlsPaint : public DrawingTest {
protected:
    ControlsPaint() : DrawingTest(240, 220) {
        me = playertest::enterWorld(240, 240);
        GameCanvas::touchMode = true;
        GameCanvas::lowGraphics = true;
        I::layoutType = I::kTapLayout;
        I::slideStep = 0;
        I::slideFrames = 5;
        I::pressTimer = 0;
        // At rest no code is held and the press timer is 0. The tests that want the pressed look
        // set both together.
        I::pressedCode = -1;
        // All buttons are parked far outside the 240 x 220 canvas. A test moves in just the one it
        // samples, so no other button can cover its pixel.
        I::skillButtonPos.fill({-500, -500});
        I::offPagePos.fill({-500, -500});
        I::topButtonPos.fill({-500, -500});
        I::fireImages = {twoLooks(50, 50)};
        GameScreen::hideSkillsCountdown = 0;
        Player::hotKeys.clear();
        Player::hotKeyRow = 0;
        me->hp = me->maxHp = 100;
        g.setClip(0, 0, 240, 220);
    }
    std::shared_ptr<Player> me;
    mGraphics g;
};

TEST_F(ControlsPaint, ASkillButtonShowsItsPressedLookWhileItsCodeIsHeld) {
    I::skillButtonPos[0] = {60, 60};
    I::paintInGame(g);
    EXPECT_EQ(at(60, 60), kTop);
    reset();
    // A press is a pair: the code of the button and a timer that is still running. Skill button 0
    // answers to the first entry of skillKeyNumbers.
    I::pressedCode = I::skillKeyNumbers[0];
    I::pressTimer = 1;
    I::paintInGame(g);
    EXPECT_EQ(at(60, 60), kBottom);
    // A 50-px frame centred on x = 60 covers 35 to 84, so 84 is its last column and 85 the first
    // one outside.
    EXPECT_EQ(at(84, 60), kBottom);
    EXPECT_EQ(at(85, 60), kBackground) << "a 50-px frame centred on the button";
    reset();
    // The press from the step above is left in place, so the empty pixel comes from the dead state
    // and not from a released button.
    me->action = MainObject::kDead;
    I::paintInGame(g);
    EXPECT_EQ(at(60, 60), kBackground) << "no skill buttons while dead";
}

TEST_F(ControlsPaint, TheSkillButtonsHideWhileTheCountdownRuns) {
    I::skillButtonPos[0] = {60, 60};
    // The fixture sets this countdown to 0, which is what lets the other tests see their skill
    // buttons.
    GameScreen::hideSkillsCountdown = 5;
    I::paintInGame(g);
    EXPECT_EQ(at(60, 60), kBackground);
}

TEST_F(ControlsPaint, TheSlideShowsFourFramesThenThePageFlips) {
    I::skillButtonPos[0] = {100, 100};
    // The off-page place mirrors the button in the bottom edge: 2 * 220 - 100 = 340. The whole way
    // is 240 px, and slideFrames = 5 makes that 48 px a frame.
    I::offPagePos[0] = {100, 340};
    I::selectPointer(2);
    ASSERT_EQ(I::slideStep, 1);
    // Each step moves the buttons 40 % of the 120 px to the bottom edge.
    const std::vector<int32_t> outgoing{148, 196, 244, 292};
    for (int frame = 0; frame < 4; ++frame) {
        // Checked before each paint, the row is still the old one going into the fourth. The flip
        // therefore happens inside the fourth paint, once its frame is drawn.
        EXPECT_EQ(Player::hotKeyRow, 0) << frame;
        reset();
        I::paintInGame(g);
        // The incoming button climbs through 292, 244, 196 and 148. A fifth step would land on
        // 100, which is the resting place the new page takes after the flip.
        const int32_t incoming = 340 - 48 * (frame + 1);
        // Centres at 220 or more lie below the canvas and have no pixel to sample. The outgoing
        // button is checked in frames 0 and 1, the incoming one in frames 2 and 3.
        if (outgoing[size_t(frame)] < 220) {
            EXPECT_EQ(at(100, outgoing[size_t(frame)]), kTop) << frame;
        }
        if (incoming < 220) {
            EXPECT_EQ(at(100, incoming), kTop) << frame;
        }
    }
    EXPECT_EQ(I::slideStep, 0);
    EXPECT_EQ(Player::hotKeyRow, 1);
    reset();
    I::paintInGame(g);
    EXPECT_EQ(at(100, 100), kTop) << "the new page stands in place";
}

TEST_F(ControlsPaint, ACornerButtonDrawsItsHalfByItsPress) {
    // Corner button 1 takes its picture from index 1, so index 0 can stay null while button 0 is
    // parked off the canvas.
    I::otherImages = {nullptr, twoLooks(30, 20)};
    I::topButtonPos[1] = {10, 10};
    I::topButtonSize[1] = {30, 20};
    I::paintInGame(g);
    EXPECT_EQ(at(25, 20), kTop);
    reset();
    // Corner buttons share the press state with the skill buttons and are told apart by code,
    // which is kCornerCode plus the button's index.
    I::pressedCode = I::kCornerCode + 1;
    I::pressTimer = 2;
    I::paintInGame(g);
    EXPECT_EQ(at(25, 20), kBottom);
    // The button covers rows 10 to 29. Had the whole 40-px picture been drawn instead of one half,
    // row 31 would show a colour.
    EXPECT_EQ(at(25, 31), kBackground);
}

TEST_F(ControlsPaint, ComboCellsStandAroundTheComboCentre) {
    I::comboX = 120;
    // Cells are 17 px apart. Four of them start 26 px left of the centre, at 94, 111, 128 and 145;
    // three start 17 px left, at 103, 120 and 137, with the middle one on the centre.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(I::comboCellX(i, 4), 120 + 17 * i - 26) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(I::comboCellX(i, 3), 120 + 17 * i - 17) << i;
    // The intro fills the cell it has reached in white.
    Player::comboSkills = {1, 2, 3, 4};
    I::comboActive = true;
    I::comboCountdown = 30;
    // Painting moves the intro on by itself: this call whitens the cell with index 2 and leaves
    // the value at 3. An extra paint before the checks would change what they see.
    I::comboValue = 2;
    I::comboY = 50;
    I::paintComboSkill(g);
    EXPECT_EQ(at(I::comboCellX(2, 4), 50), shade(0xFFFFFF));
    EXPECT_EQ(at(I::comboCellX(3, 4), 50), kBackground);
    EXPECT_EQ(I::comboValue, 3);
}

TEST_F(ControlsPaint, TheLevelLineAndTheExperienceBarShowTenthsOfAPercent) {
    EXPECT_EQ(I::levelLineText(12, 999), "12 + 99,9%");
    EXPECT_EQ(I::levelLineText(7, 5), "7 + 0,5%");
    // The bar is 65 px for 1000 tenths and rounds down: 999 * 65 / 1000 = 64.9 gives 64, so it
    // looks full only at a whole level. Values past either end are held to 0 and 65.
    EXPECT_EQ(I::expFillWidth(999), 64);
    EXPECT_EQ(I::expFillWidth(1000), 65);
    EXPECT_EQ(I::expFillWidth(5000), 65);
    EXPECT_EQ(I::expFillWidth(-3), 0);
    me->level = 12;
    me->exp = 999;
    // Without the frame the panel stands 19 px left: the bar from x = 68.
    I::paintInfoPlayer(g, 69, 40, false, nullptr);
    // With 999 tenths 64 columns are filled, so offset 63 is the last one in the fill colour and
    // offset 64 shows the empty bar.
    EXPECT_EQ(at(68 + 63, 40 + 29), shade(0x359F2E));
    EXPECT_EQ(at(68 + 64, 40 + 29), shade(0x133213));
    // Offset 13 is a fifth of the 65 px. It lies well inside the filled part, so the tick has to
    // be drawn after the fill.
    EXPECT_EQ(at(68 + 13, 40 + 29), shade(0xFFFFFF)) << "a tick";
}

TEST_F(ControlsPaint, TheBadgeCountsToNineThenShowsNinePlus) {
    EXPECT_EQ(I::badgeText(9), "9");
    EXPECT_EQ(I::badgeText(10), "9+");
    EXPECT_EQ(I::badgeText(12), "9+");
}

TEST_F(ControlsPaint, TheAutoAttackButtonAlternatesItsTwoFramesWhileOn) {
    // Three 18-px frames stacked: off, then the two looks of on.
    std::vector<uint32_t> argb(18 * 54, 0xFF0000FFu);
    // Each frame is 18 * 18 = 324 pixels, so the second starts at index 324 and the third at 648.
    // What is left of the first fill is the blue off frame.
    std::fill(argb.begin() + 18 * 18, argb.begin() + 18 * 36, kTop);
    std::fill(argb.begin() + 18 * 36, argb.end(), kBottom);
    AvMainImages::other_10 = std::make_shared<FrameImage>(DrawingTest::picture(18, 54, argb), 18, 18);
    I::autoButtonX = 100;
    I::autoButtonY = 100;
    // paintNumMess also draws the message icon; moving it off the canvas leaves the auto-attack
    // button alone at the sampled pixel.
    I::messageIconX = I::messageIconY = -500;
    I::autoAttackOn = true;
    std::vector<uint32_t> seen;
    for (int counter = 0; counter < 12; ++counter) {
        GameCanvas::canvasFrameCounter = counter;
        reset();
        I::paintNumMess(g, 0, 0);
        seen.push_back(at(108, 108));
    }
    // The two looks do not share the cycle evenly: counters 0 to 6 show the first and 7 to 11 the
    // second.
    EXPECT_EQ(std::count(seen.begin(), seen.begin() + 7, kTop), 7);
    EXPECT_EQ(std::count(seen.begin() + 7, seen.end(), kBottom), 5);
    I::autoAttackOn = false;
    reset();
    I::paintNumMess(g, 0, 0);
    EXPECT_EQ(at(108, 108), 0xFF0000FFu);
}

TEST_F(ControlsPaint, TheCurrencyStripSlidesInByFiveAndOutByThree) {
    I::moneyStripSlide = I::kMoneyStripHidden;
    I::moneyStripHold = 3;
    std::vector<int32_t> slides;
    for (int i = 0; i < 6; ++i) {
        I::updateEffShowMoney();
        slides.push_back(I::moneyStripSlide);
    }
    // A hold of 3 buys three steps in, ending at -10. From the fourth update on the strip goes
    // back by 3 each time.
    EXPECT_EQ(slides, (std::vector<int32_t>{-20, -15, -10, -13, -16, -19}));
    // Two more steps, -22 and -25, bring the strip to its hidden place. The other eight updates
    // must leave it there.
    for (int i = 0; i < 10; ++i) I::updateEffShowMoney();
    EXPECT_EQ(I::moneyStripSlide, I::kMoneyStripHidden);
    // Five steps are enough to reach 0, so the rest of the hold checks that the strip stops there
    // instead of sliding on.
    I::moneyStripHold = 20;
    for (int i = 0; i < 20; ++i) I::updateEffShowMoney();
    EXPECT_EQ(I::moneyStripSlide, 0);
}

TEST_F(ControlsPaint, ExpiredEffectsTakeNoSlotAndPotionsLightTheirBar) {
    I::vecBuffCurrent.clear();
    auto expired = std::make_shared<MainItem>(int8_t(9), int16_t(0), int16_t(1));
    expired->cooldownId = 1801;
    auto potion = std::make_shared<MainItem>(int8_t(4), int16_t(0), int16_t(2));
    potion->cooldownId = 501;
    // This kind of potion lights the HP bar and leaves the MP bar dark.
    potion->potionKind = 1;
    DelaySkill::getDelay(501).delayRemain = 1000;
    DelaySkill::getDelay(501).delayTotal = 2000;
    I::vecBuffCurrent = {expired, potion};
    I::paintVecBuffCurrent(g);
    EXPECT_TRUE(I::hpShine);
    EXPECT_FALSE(I::mpShine);
    // The shine is worked out anew at each paint from the time remaining, so it goes out with the
    // next paint once the cooldown is 0.
    DelaySkill::getDelay(501).delayRemain = 0;
    I::paintVecBuffCurrent(g);
    EXPECT_FALSE(I::hpShine);
}

TEST_F(ControlsPaint, TheBadgeHopRisesFallsAndLands) {
    NumberMess badge;
    badge.offsetY = -3;
    badge.speedY = -2;
    badge.isJump = true;
    std::vector<int32_t> offsets;
    for (int i = 0; i < 6; ++i) {
        badge.update();
        offsets.push_back(badge.offsetY);
    }
    // Each update moves by the speed and then adds 1 to it. From -3 with speed -2 the moves are
    // -2, -1, 0, 1, 2 and 3, which ends exactly on 0.
    EXPECT_EQ(offsets, (std::vector<int32_t>{-5, -6, -6, -5, -3, 0}));
    // An offset below the resting line is forced by hand to show that an update brings it back to
    // 0 or higher.
    badge.offsetY = 4;
    badge.update();
    EXPECT_LE(badge.offsetY, 0) << "a landed hop ends";
}

}  // namespace
