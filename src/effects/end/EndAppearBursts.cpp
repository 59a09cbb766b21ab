// Appear, teleport, get-up, revive and upgrade-success bursts: the light
// beam with its specks, dust puffs, rings that run up and down a character
// and the shower of sparks of a successful upgrade.
#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// How far above the arrival point the beam starts, and its fall a tick.
constexpr int32_t kBeamDrop = 150;
constexpr int32_t kBeamSpeed = 30;
constexpr int32_t kReviveMs = 1000;

void beamSheets(Effect_End& e) {
    e.timeLive = 15;
    e.frameImage = sheetOf(G(66, 15, 55, 1));
    e.frameImage2 = sheetOf(G(67, 3, 25, 1));
}

void charTeleport(Effect_End& e) {
    beamSheets(e);
    // Specks (kind 0) rising 2 to 5 pixels a tick.
    constexpr Scatter kSpecks{20, 0,      zero(), upRnd(4, 2), rndOf(8, 12), framesOf(1),
                              false, zero(), zero(), zero(),      upRnd(30, -10)};
    scatter(e, 10, e.x, e.y, kSpecks);
}

void charTeleportNew(Effect_End& e) {
    beamSheets(e);
    e.y -= kBeamDrop;
    e.vy = kBeamSpeed;
    Point* beam = addPoint(e.vecPoint, e.x, e.y);
    if (!beam) return;
    beam->vy = kBeamSpeed;
    beam->type = 1;
    beam->life = 10;
}

void getUp(Effect_End& e) {
    e.frameImage = sheetOf(S(199, 30, 16));
    e.timeLive = 10;
    for (int32_t i = 0; i < 4; ++i) {
        Point* p = addPoint(e.vecPoint, e.x + pm(10), e.y + pm(5));
        if (!p) return;
        p->vx = 4 * (i % 2) + pm(2) - 2;
        p->vy = pm(3) - 1;
        p->value = rnd(2);
        p->life = rnd(4) + 6;
    }
}

// Rings at heights 0 to -29 above the target's feet, 3 to 7 pixels a tick
// up or down.
void rings(Effect_End& e, int32_t n) {
    e.frameImage = sheetOf(S(179, 54, 25));
    constexpr Scatter kRings{0, 0, zero(), pmRange(3, 8), zero(), rndOf(3, 3), false, zero(), zero(), zero(),
                             upRnd(30, 0)};
    scatter(e, n, 0, 0, kRings);
}

void revice(Effect_End& e) {
    e.timeBegin = GameCanvas::clockMs;
    e.frameImage2 = sheetOf(S(121, 32, 32));
    e.timeDuration = kReviveMs;
    rings(e, 3);
}

// The pull rings: the effect moves onto the target and keeps where it
// was as the point the target is pulled back to.
void createHook_4(Effect_End& e, int32_t n) {
    rings(e, n);
    e.toX = e.x;
    e.toY = e.y;
    const auto t = e.target();
    if (!t) return;
    e.x = t->x;
    e.y = t->y;
}
void hookTwo(Effect_End& e) { createHook_4(e, 2); }
void hookFive(Effect_End& e) { createHook_4(e, 5); }

void upgradeThanhCong(Effect_End& e) {
    e.frameImage = sheetOf(S(51, 9, 9));
    e.frameImage2 = sheetOf(S(52, 5, 5));
    // Look 0 is a large spark, 1 and 2 small ones.
    constexpr Scatter kSparks{6, 6, pmRange(1, 6), pmRange(1, 6), rndOf(10, 20), rndOf(3)};
    scatter(e, rnd(25, 40), e.x, e.y, kSparks);
}

}  // namespace

void registerAppearBursts(BuilderSlots& slots) {
    put(slots, Builder::CharTeleport, charTeleport);
    put(slots, Builder::CharTeleportNew, charTeleportNew);
    put(slots, Builder::GetUp, getUp);
    put(slots, Builder::Revice, revice);
    put(slots, Builder::Hook4Two, hookTwo);
    put(slots, Builder::Hook4Five, hookFive);
    put(slots, Builder::UpgradeThanhCong, upgradeThanhCong);
}

}  // namespace endfx
