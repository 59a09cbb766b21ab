// The giant bosses: their values by kind, the attack's lunge and hit, the
// recoil, the defeated fall, the order rules, and their bounded effects.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>

#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "ui/GameCanvas.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"

namespace {

class BigBoss : public GameTest {
protected:
    BigBoss() {
        GameCanvas::canvasWidth = 240;
        // Off the idle return and the bobbing frames.
        GameCanvas::canvasFrameCounter = 1;
        GameScreen::vecBigBoss.removeAllElements();
    }
    ~BigBoss() override { GameScreen::vecBigBoss.removeAllElements(); }

    static std::shared_ptr<BigBossFeldmark> boss(int32_t kind) {
        auto b = std::make_shared<BigBossFeldmark>(kind);
        GameScreen::vecBigBoss.addElement(b);
        return b;
    }
};

TEST_F(BigBoss, TheTwoBossesTakeTheirValuesByKind) {
    const BigBossFeldmark talmo(1);
    const BigBossFeldmark kavro(0);
    const BigBossFeldmark other(5);
    EXPECT_EQ(talmo.name, "Talmo");
    EXPECT_EQ(kavro.name, "Kavro");
    EXPECT_EQ(other.name, "Kavro");
    EXPECT_EQ(talmo.x, 120);
    EXPECT_EQ(kavro.x, -80);
    EXPECT_EQ(talmo.y, -40);
    EXPECT_EQ(talmo.restY, 35);
    EXPECT_EQ(kavro.restY, 40);
    EXPECT_EQ(talmo.infoOffset, 70);
    EXPECT_EQ(kavro.infoOffset, 42);
    EXPECT_EQ(talmo.lungeStep, -16);
    EXPECT_EQ(kavro.lungeStep, 16);
    EXPECT_EQ(talmo.recoilStep, 2);
    EXPECT_EQ(kavro.recoilStep, -2);
    EXPECT_EQ(talmo.max1, 20);
    EXPECT_EQ(talmo.value2, 10);
}

// Talmo lunges 80 pixels left, waits, comes most of the way back and is at
// its start x again on the 13th update; alone it hits nobody.
TEST_F(BigBoss, TalmoLungesAndIsBackOnThe13thUpdate) {
    auto talmo = boss(1);
    talmo->setActionBigBoss(BigBossFeldmark::kAttack);
    const int expected[] = {104, 88, 72, 56, 40, 40, 40, 40, 56, 72, 88, 104, 120};
    for (int i = 0; i < 13; ++i) {
        talmo->update();
        EXPECT_EQ(talmo->x, expected[i]) << "update " << i + 1;
    }
    EXPECT_EQ(talmo->action, BigBossFeldmark::kIdle);
    EXPECT_EQ(talmo->effects.size(), 0);
}

// At its third update the attacker hits every boss of another kind: that
// one recoils and carries the fire and the damage number.
TEST_F(BigBoss, TheAttackHitsTheOtherKindAtTick2) {
    auto talmo = boss(1);
    auto kavro = boss(0);
    auto twin = boss(1);
    talmo->damage = 35;
    talmo->setActionBigBoss(BigBossFeldmark::kAttack);
    talmo->update();
    talmo->update();
    EXPECT_EQ(kavro->action, BigBossFeldmark::kIdle);
    talmo->update();
    EXPECT_EQ(kavro->action, BigBossFeldmark::kHit);
    EXPECT_EQ(twin->action, BigBossFeldmark::kIdle) << "the same kind is not hit";
    ASSERT_EQ(kavro->effects.size(), 3);
    const auto fire = std::dynamic_pointer_cast<Effect_End>(kavro->effects.elementAt(0));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->typeEffect, 100);
    EXPECT_EQ(fire->dir, 0);
    EXPECT_EQ(fire->x, 70);
    EXPECT_EQ(fire->y, 40);
    const auto number = std::dynamic_pointer_cast<EffectNum>(kavro->effects.elementAt(2));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, "-35");
    EXPECT_EQ(number->x, 220);

    const int recoil[] = {-82, -84, -86, -84, -82, -80, -80};
    for (int i = 0; i < 7; ++i) {
        kavro->update();
        EXPECT_EQ(kavro->x, recoil[i]) << i;
    }
    EXPECT_EQ(kavro->action, BigBossFeldmark::kIdle);
    EXPECT_EQ(kavro->effects.size(), 1) << "the end effects finished, the number stays";
}

TEST_F(BigBoss, KavroHitsWithFireFacingRight) {
    auto kavro = boss(0);
    auto talmo = boss(1);
    kavro->addEffFire(*talmo);
    const auto fire = std::dynamic_pointer_cast<Effect_End>(talmo->effects.elementAt(1));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->dir, 2);
    EXPECT_EQ(fire->x, 235);
    EXPECT_EQ(fire->y, 66);
}

TEST_F(BigBoss, ADefeatedKavroFallsToItsRestAndStays) {
    auto kavro = boss(0);
    kavro->setActionBigBoss(BigBossFeldmark::kDefeated);
    const int fall[] = {-28, -14, 2, 20, 40, 40};
    for (int y : fall) {
        kavro->update();
        EXPECT_EQ(kavro->y, y);
    }
}

// Orders: an attacking boss ignores them, a recoiling one snaps back to its
// start first, a defeated one takes nothing more; the defeat comes from any
// action.
TEST_F(BigBoss, OrdersFollowTheRules) {
    struct Case {
        int32_t from;
        int32_t order;
        int32_t action;
        bool atStart;
    };
    const Case cases[] = {
        {BigBossFeldmark::kIdle, BigBossFeldmark::kAttack, BigBossFeldmark::kAttack, true},
        {BigBossFeldmark::kAttack, BigBossFeldmark::kAttack, BigBossFeldmark::kAttack, false},
        {BigBossFeldmark::kAttack, BigBossFeldmark::kHit, BigBossFeldmark::kAttack, false},
        {BigBossFeldmark::kHit, BigBossFeldmark::kAttack, BigBossFeldmark::kAttack, true},
        {BigBossFeldmark::kAttack, BigBossFeldmark::kDefeated, BigBossFeldmark::kDefeated, false},
        {BigBossFeldmark::kDefeated, BigBossFeldmark::kAttack, BigBossFeldmark::kDefeated, false},
        {BigBossFeldmark::kDefeated, BigBossFeldmark::kHit, BigBossFeldmark::kDefeated, false},
    };
    for (const Case& c : cases) {
        BigBossFeldmark b(1);
        b.setActionBigBoss(c.from);
        b.update();
        b.update();
        const int32_t xBefore = b.x;
        b.setActionBigBoss(c.order);
        EXPECT_EQ(b.action, c.action) << c.from << " -> " << c.order;
        EXPECT_EQ(b.x, c.atStart ? b.startX : xBefore) << c.from << " -> " << c.order;
        if (c.action != c.from) {
            EXPECT_EQ(b.actionTicks, 0);
        }
    }
}

TEST_F(BigBoss, ABossKeepsAtMost16EffectsDroppingTheOldest) {
    BigBossFeldmark b(0);
    for (int i = 0; i < 20; ++i) {
        auto number = std::make_shared<EffectNum>();
        number->createEffNum(std::to_string(i), 0, 0, 2);
        b.addEffect(number);
    }
    ASSERT_EQ(b.effects.size(), BigBossFeldmark::kMaxEffects);
    EXPECT_EQ(std::static_pointer_cast<EffectNum>(b.effects.elementAt(0))->text, "4");
}

// The boss floats by its bob step on every 5th frame, turning at the top
// and bottom of a small range.
TEST_F(BigBoss, TheBossFloatsWithinASmallRange) {
    BigBossFeldmark b(1);
    for (int f = 1; f <= 2000; ++f) {
        GameCanvas::canvasFrameCounter = f;
        b.update();
        EXPECT_GE(b.bobOffset, -4);
        EXPECT_LE(b.bobOffset, 8);
    }
}

}  // namespace
