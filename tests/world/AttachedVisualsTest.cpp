// What is drawn around a character's body: buffs and status effects in
// their layers, the full-set glow, the data effects that replace the body,
// the darkness effects side by side and the full-set look effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "world/CharacterFixture.h"

using namespace chartest;

namespace {

class AttachedVisuals : public CharacterTest {
protected:
    AttachedVisuals() {
        // A 4 x 4 red body piece at (72, 50) for a character at (80, 80).
        putPicture(kPieces, 1, flat(4, 4, kRed));
        putPart(30, mPart::kBody, {{0, 1}});
        hero->body = 30;
    }

    std::shared_ptr<MainObject> hero = character(80, 80);
};

// What a visual saw of the body when it was drawn: each entry names the
// visual and whether the body was on the canvas already.
std::vector<std::string> seen;
CharacterTest* canvasUnderTest = nullptr;

const char* bodyState() { return canvasUnderTest->pixelAt(73, 51) == kRed ? "after" : "before"; }

class SeeingBuff : public MainBuff {
public:
    SeeingBuff(std::string label, int8_t layerValue) : MainBuff(1, 0, 60000), label_(std::move(label)) {
        layer = layerValue;
    }
    void paint(mGraphics&, int32_t, int32_t) override { seen.push_back(label_ + " " + bodyState()); }
    void paintLastSpec(mGraphics&, int32_t, int32_t, const MainObject&) override {
        seen.push_back(label_ + " front " + bodyState());
    }

private:
    std::string label_;
};

class SeeingSpec : public Effect_Spec {
public:
    SeeingSpec(std::string label, int32_t layerValue) : Effect_Spec(nullptr, 3, 100), label_(std::move(label)) {
        layer = layerValue;
    }
    void paint(mGraphics&) override { seen.push_back(label_ + " " + bodyState()); }
    void paintFrist(mGraphics&) override { seen.push_back(label_ + " back " + bodyState()); }

private:
    std::string label_;
};

// A buff of layer -1 is drawn before the body and its front layer after it;
// any other buff wholly after. Status effects likewise, their back parts
// all before the body.
TEST_F(AttachedVisuals, BuffsAndStatusEffectsAreDrawnInTheirLayers) {
    canvasUnderTest = this;
    hero->buffs.addElement(std::make_shared<SeeingBuff>("behind", int8_t{-1}));
    hero->buffs.addElement(std::make_shared<SeeingBuff>("front", int8_t{0}));
    hero->effSpecs.addElement(std::make_shared<SeeingSpec>("spec behind", -1));
    hero->effSpecs.addElement(std::make_shared<SeeingSpec>("spec front", 2));
    seen.clear();
    hero->paintCharAllPart(g, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"behind before", "spec behind before", "spec behind back before",
                                              "spec front back before", "front after", "behind front after",
                                              "front front after", "spec front after"}));
}

// A data effect of kind 2 takes the body's place in the world; the preview
// still draws the body, between the effects' bottom and top parts.
class SeeingData : public DataSkillEff {
public:
    explicit SeeingData(int8_t kindValue) : DataSkillEff(5, -1, kindValue, 0) {}
    void paintTopEff(mGraphics&, int32_t, int32_t, int32_t height) override {
        seen.push_back("top " + std::to_string(height) + " " + bodyState());
    }
    void paintBottomEff(mGraphics&, int32_t, int32_t, int32_t height) override {
        seen.push_back("bottom " + std::to_string(height) + " " + bodyState());
    }
};

TEST_F(AttachedVisuals, ADataEffectOfKindTwoHidesTheBodyOnlyInTheWorld) {
    canvasUnderTest = this;
    hero->dataEffs.addElement(std::make_shared<SeeingData>(DataSkillEff::kReplacesBody));
    seen.clear();
    hero->paintCharAllPart(g, 0);
    EXPECT_FALSE(painted(73, 51));
    EXPECT_TRUE(seen.empty());
    hero->paintCharShow(g, 80, 80, 0, false);
    EXPECT_TRUE(painted(73, 51));
    EXPECT_EQ(seen, (std::vector<std::string>{"bottom 52 before", "top 52 after"}));
    reset();
    hero->dataEffs.removeAllElements();
    hero->dataEffs.addElement(std::make_shared<SeeingData>(1));
    hero->paintCharAllPart(g, 0);
    EXPECT_TRUE(painted(73, 51));
}

// Full-set glow strips: pictures 371 + k, three 10-pixel frames each, of
// widths that let each layer show a ring around the one drawn over it.
void putGlows() {
    const uint32_t colours[] = {kBlue, kGreen, kYellow, kCyan, kMagenta, kOrange, kWhite, kGrey, kBlue, kGreen};
    for (int k = 0; k < 10; ++k) {
        const int w = 10 + 4 * (k % 5);
        putPicture(kEffects, 371 + k, bands(w, 10, {colours[k], colours[k], colours[k]}));
    }
}

// Levels 1..4 draw their own strip behind and in front; the first paint
// makes the strips and draws none of them.
TEST_F(AttachedVisuals, TheFullSetGlowIsDrawnFromTheSecondPaint) {
    putGlows();
    hero->fullSetEffect = 2;
    hero->paintEffFullSet(g, 40, 100);
    hero->paintEffFullSet_Last(g, 80, 100);
    EXPECT_FALSE(painted(40, 95));
    EXPECT_FALSE(painted(80, 95));
    hero->paintEffFullSet(g, 40, 100);
    hero->paintEffFullSet_Last(g, 80, 100);
    EXPECT_EQ(at(40, 95), kGreen);         // picture 372, bottom-centred at (40, 100)
    EXPECT_EQ(at(40 - 7, 95), kGreen);     // 14 wide
    EXPECT_FALSE(painted(40 - 8, 95));
    EXPECT_EQ(at(80, 95), kWhite);         // picture 377
    EXPECT_FALSE(painted(80, 89));         // one frame of 10 rows
    // Beyond level 5 nothing is drawn.
    reset();
    hero->fullSetEffect = 6;
    for (int paint = 0; paint < 2; ++paint) {
        hero->paintEffFullSet(g, 40, 100);
        hero->paintEffFullSet_Last(g, 80, 100);
    }
    EXPECT_FALSE(painted(40, 95));
    EXPECT_FALSE(painted(80, 95));
}

// Level 5 draws pictures 375, 374 and 373 behind, in that order, each left
// out of one paint in ten at random, and 380 in front.
TEST_F(AttachedVisuals, LevelFiveDrawsThreeGlowLayersBehindInOrder) {
    putGlows();
    hero->fullSetEffect = 5;
    hero->paintEffFullSet(g, 40, 100);
    hero->paintEffFullSet_Last(g, 80, 100);
    EXPECT_FALSE(painted(40, 95));
    int inner373 = 0;
    int ring374 = 0;
    constexpr int kPaints = 60;
    for (int paint = 0; paint < kPaints; ++paint) {
        reset();
        hero->paintEffFullSet(g, 40, 100);
        hero->paintEffFullSet_Last(g, 80, 100);
        // 375 is 26 wide, 374 22, 373 18: the outer ring is 375's or empty.
        const uint32_t outer = at(40 - 12, 95);
        ASSERT_TRUE(outer == kMagenta || outer == kBackground) << paint;
        inner373 += at(40, 95) == kYellow;
        ring374 += at(40 - 10, 95) == kCyan;
        ASSERT_EQ(at(80, 95), kGreen);  // picture 380 (slot 9)
    }
    // Drawn in the other order, 375 would cover the others nine paints in ten.
    EXPECT_GE(inner373, kPaints * 7 / 10);
    EXPECT_GE(ring374, kPaints * 7 / 10);
}

// On a large body the glow behind is drawn 6 pixels higher, with the bottom
// 8 rows of its frame repeated at the feet; the front glow is not lifted.
TEST_F(AttachedVisuals, OnALargeBodyTheGlowBehindIsLifted) {
    putPicture(kEffects, 371, bands(10, 10, {kRed, kGreen, kBlue}));
    putPicture(kEffects, 376, bands(10, 10, {kRed, kGreen, kBlue}));
    hero->fullSetEffect = 1;
    hero->lechYHead = -6;
    GameCanvas::canvasFrameCounter = 0;  // frame 0 both
    hero->paintEffFullSet(g, 40, 100);
    hero->paintEffFullSet_Last(g, 80, 100);
    reset();
    hero->paintEffFullSet(g, 40, 100);
    hero->paintEffFullSet_Last(g, 80, 100);
    EXPECT_EQ(at(40, 99), kRed);   // the foot rows
    EXPECT_EQ(at(40, 84), kRed);   // the frame from y 84 to 93
    EXPECT_FALSE(painted(40, 83));
    EXPECT_EQ(at(80, 90), kRed);   // in front: from y 90
    EXPECT_FALSE(painted(80, 89));
}

// The darkness effects are placed side by side in list order; the others
// keep their offsets. Adding and finishing places them again.
TEST_F(AttachedVisuals, DarknessEffectsStandSideBySide) {
    auto spec = [&](int16_t kind, int32_t tenths) {
        auto effect = std::make_shared<Effect_Spec>(hero, kind, tenths);
        effect->xOffset = 99;
        hero->effSpecs.addElement(effect);
        return effect;
    };
    auto other = spec(3, 100);
    auto first = spec(Effect_Spec::kDarkness, 10);
    hero->SetXlechEffectBongToi();
    EXPECT_EQ(first->xOffset, 0);
    auto second = spec(Effect_Spec::kDarkness, 100);
    hero->SetXlechEffectBongToi();
    EXPECT_EQ(std::vector<int32_t>({other->xOffset, first->xOffset, second->xOffset}),
              (std::vector<int32_t>{99, -7, 7}));
    // The first one ends: the second stands alone again.
    GameCanvas::clockMs += 2000;
    hero->updateEffSpec();
    EXPECT_EQ(hero->effSpecs.size(), 2);
    EXPECT_EQ(second->xOffset, 0);
    EXPECT_EQ(other->xOffset, 99);
}

// A full-set look body gives off one standing effect every 11 to 35 frames
// and a moving effect on every even frame.
TEST_F(AttachedVisuals, TheFullSetLookEffectsFollowTheAction) {
    hero->setWearing({-1, -1, -1, 810, -1, -1});
    ASSERT_EQ(hero->fashionFlag, 1);
    // An effect lasts until the next step: what the list holds after a step
    // was added by it.
    std::vector<int32_t> standingAt;
    for (int frame = 0; frame < 2000; ++frame) {
        hero->updateEffFashion();
        ASSERT_LE(hero->fashionEffs.size(), 1);
        if (hero->fashionEffs.size() == 0) continue;
        auto effect = std::dynamic_pointer_cast<Effect_End>(hero->fashionEffs.elementAt(0));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->typeEffect, 161);
        standingAt.push_back(frame);
    }
    ASSERT_GT(standingAt.size(), 50u);
    for (size_t i = 1; i < standingAt.size(); ++i) {
        const int32_t gap = standingAt[i] - standingAt[i - 1];
        EXPECT_GE(gap, 11);
        EXPECT_LE(gap, 35);
    }
    hero->action = MainObject::kMove;
    std::vector<int32_t> movingAt;
    for (int frame = 1; frame <= 10; ++frame) {
        GameCanvas::canvasFrameCounter = frame;
        hero->updateEffFashion();
        if (hero->fashionEffs.size() == 0) continue;
        auto effect = std::dynamic_pointer_cast<Effect_End>(hero->fashionEffs.elementAt(0));
        EXPECT_EQ(effect->typeEffect, 160);
        movingAt.push_back(frame);
    }
    EXPECT_EQ(movingAt, (std::vector<int32_t>{2, 4, 6, 8, 10}));
}

}  // namespace
