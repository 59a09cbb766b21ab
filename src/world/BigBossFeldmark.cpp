/*
 * Runs the scripted duel of two giant bosses from constants chosen by kind. Each update steps the
 * effects and the bob, then hands the tick count of the current action to one handler, which moves
 * x or y; attack and hit return to idle by themselves, a defeat stays. An attack reaches the other
 * boss through the list in GameScreen, ordering its hit and adding fire and a damage number there.
 * Actions must be started through setActionBigBoss, because the handlers rely on the count it
 * resets.
 */
#include "world/BigBossFeldmark.h"

#include <algorithm>
#include <array>
#include <utility>

#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "hud/Interface_Game.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kCentreAlign = 2;
constexpr int32_t kFireEffect = 100;
constexpr int32_t kNumberKind = 2;
constexpr int32_t kStartY = -40;
constexpr int32_t kIdleReturnPeriod = 100;

// The values of the two bosses, by whether the kind is Talmo's.
struct BossValues {
    const char* name;
    int32_t lungeStep;
    int32_t recoilStep;
    int32_t restY;
    int32_t infoOffset;
    // Start x from half the screen width.
    int32_t startDx;
    // First frame of the marker in the interface strip.
    int32_t markerFrame;
};
constexpr BossValues kKavro{"Kavro", 16, -2, 40, 42, -200, 12};
constexpr BossValues kTalmoValues{"Talmo", -16, 2, 35, 70, 0, 15};

const BossValues& valuesOf(int32_t kind) { return kind == BigBossFeldmark::kTalmo ? kTalmoValues : kKavro; }

// Where a boss's fire lands on the other, facing that way.
struct FirePoint {
    int32_t dx;
    int32_t y;
};
struct FireSide {
    int32_t dir;
    std::array<FirePoint, 2> points;
};
constexpr FireSide kTalmoFire{0, {{{-50, 40}, {-65, 45}}}};
constexpr FireSide kKavroFire{2, {{{100, 60}, {115, 66}}}};

int32_t tick() { return GameCanvas::canvasFrameCounter; }
}  // namespace

BigBossFeldmark::BigBossFeldmark(int32_t bossKind) : kind(bossKind) {
    const BossValues& values = valuesOf(kind);
    name = values.name;
    lungeStep = values.lungeStep;
    recoilStep = values.recoilStep;
    restY = values.restY;
    infoOffset = values.infoOffset;
    startX = x = GameCanvas::canvasWidth / 2 + values.startDx;
    y = kStartY;
}

void BigBossFeldmark::update() {
    updateEffects();
    updateBob();
    const int32_t ticks = actionTicks;
    actionTicks += 1;
    switch (action) {
        case kAttack: return updateAttack(ticks);
        case kHit: return updateHit(ticks);
        case kDefeated: return updateFall();
        default:
            if (tick() % kIdleReturnPeriod == 0) x = startX;
            return;
    }
}

void BigBossFeldmark::updateEffects() {
    effects.update();
}

// At offset 0 or 4 the step is 0, and each period has a random chance of starting the next move.
// Only the first climb goes in steps of 1; later steps are 4 or -4, so one period covers the whole
// way. A defeated boss bobs at half the rate.
void BigBossFeldmark::updateBob() {
    if (tick() % (action == kDefeated ? 10 : 5) != 0) return;
    bobOffset += bobStep;
    if (bobStep > 0) {
        if (bobOffset > 3) bobStep = 0;
    } else if (bobStep < 0) {
        if (bobOffset < 1) bobStep = 0;
    } else if (CRes::random(2) == 0) {
        bobStep = bobOffset > 0 ? -4 : 4;
    }
}

// Ticks 0 to 4 lunge, 5 to 7 hold, 8 to 11 go back and tick 12 ends the attack. For Kavro that is
// 5 * 16 = 80 pixels out and 64 back, so the reset to startX covers the last 16.
void BigBossFeldmark::updateAttack(int32_t ticks) {
    if (ticks <= 4) {
        x += lungeStep;
        if (ticks != 2) return;
        for (const auto& other : GameScreen::vecBigBoss.list) {
            if (!other || other.get() == this || other->kind == kind) continue;
            // The other boss ignores this order while it attacks or once it is defeated, but the
            // fire and the number are added to it all the same.
            other->setActionBigBoss(kHit);
            addEffFire(*other);
        }
        return;
    }
    if (ticks <= 7) return;
    if (ticks <= 11) {
        x -= lungeStep;
        return;
    }
    action = kIdle;
    x = startX;
}

void BigBossFeldmark::updateHit(int32_t ticks) {
    if (ticks <= 2) {
        x += recoilStep;
    } else if (ticks <= 5) {
        x -= recoilStep;
    } else {
        action = kIdle;
        x = startX;
    }
}

// The speed grows before the move, so the first step is 12. From y -40 Kavro passes -28, -14, 2
// and 20 and reaches 40 on the fifth update; Talmo's fifth step is cut to 35.
void BigBossFeldmark::updateFall() {
    if (y >= restY) return;
    fallSpeed += 2;
    y = std::min(y + fallSpeed, restY);
}

void BigBossFeldmark::setActionBigBoss(int32_t newAction) {
    if (action == kDefeated) return;
    if (newAction == kDefeated) {
        action = kDefeated;
        actionTicks = 0;
        fallSpeed = 10;
        return;
    }
    if (action == kAttack) return;
    if (action == kHit) x = startX;
    action = newAction;
    actionTicks = 0;
}

// The points count from the middle of the screen, not from the target's x, so a recoil does not
// shift them. On a screen 320 wide Kavro's fires land at x 260 and 275.
void BigBossFeldmark::addEffFire(BigBossFeldmark& target) const {
    const int32_t half = GameCanvas::canvasWidth / 2;
    const FireSide& side = kind == kTalmo ? kTalmoFire : kKavroFire;
    for (const FirePoint& point : side.points) {
        target.addEffect(std::make_shared<Effect_End>(kFireEffect, 0, half + point.dx, point.y, side.dir, nullptr));
    }
    auto number = std::make_shared<EffectNum>();
    number->createEffNum("-" + std::to_string(damage), half + 100, 60, kNumberKind);
    target.addEffect(std::move(number));
}

void BigBossFeldmark::addEffect(std::shared_ptr<MainEffect> effect) {
    effects.add(std::move(effect));
}

void BigBossFeldmark::paintINFO(mGraphics& g) {
    const int32_t boxX = GameCanvas::canvasWidth - kInfoWidth - 2;
    const int32_t boxY = infoOffset + GameScreen::hudTopOffset;
    AvMain::paintnenFocusSmall(g, boxX, boxY - 1, kInfoWidth, 26);
    const int32_t nameWidth = mFont::fontWhite ? mFont::fontWhite->getWidthExactOf(name) : 0;
    if (const auto& strip = AvMainImages::iconmenu) {
        const int32_t frame = (tick() / 3) % 3 + valuesOf(kind).markerFrame;
        strip->drawFrame(frame, float(boxX + 27 - nameWidth / 2 - 4), float(boxY + 6), 0, kCentre, g);
    }
    AvMain::Font3dWhite(g, name, boxX + 33, boxY, kCentreAlign);
    Interface_Game::PaintHPMP(g, 1, value1, max1, boxX + 5, boxY + 13, 10, 4, 44, -1, false, 0, false, 0);
    Interface_Game::PaintHPMP(g, 2, value2, max2, boxX + 5, boxY + 18, 10, 4, 44, -1, false, 0, false, 0);
}
