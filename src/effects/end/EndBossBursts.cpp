// Boss markers, capture throws and tower sparks: debris and bubbles at a
// fixed place near the top of the screen, bubbles at a point, a marker on a
// monster, the boss flash's frame script, the capture ball's throw and its
// bounces, and the sparks rising on an arena tower.
#include <algorithm>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

constexpr int32_t kScreenTop = 40;
constexpr int32_t kThrowPose = 33;
constexpr int32_t kArcStep = 3;
constexpr int32_t kTowerSparks = 20;
constexpr int32_t kTowerSparksLow = 10;

// Bubbles rising 5 or 6 pixels a tick, gone after 8 to 10 ticks.
constexpr Scatter bubbles(int32_t rx) { return Scatter{rx, 10, zero(), upRnd(2, 5), rndOf(3, 8)}; }

// Screen pixels: left of the centre for sub-type 0, right of it else.
void nearTheTop(Effect_End& e) {
    e.x = screenW() / 2 + (e.subType == 0 ? -60 : 100);
    e.y = kScreenTop;
}

void littleDamBoss(Effect_End& e) {
    nearTheTop(e);
    e.timeLive = rnd(16, 22);
    e.frameImage = sheetOf(S(139, 10, 10));
    scatter(e, rnd(5, 9), e.x, e.y, kFallingDebris);
}

void littleHpBoss(Effect_End& e) {
    nearTheTop(e);
    e.frameImage = sheetOf(S(204, 7, 7));
    e.timeLive = 12;
    scatter(e, 6, e.x, e.y, bubbles(30));
}

void mossel(Effect_End& e) {
    e.frameImage = sheetOf(S(204, 7, 7));
    e.timeLive = 12;
    scatter(e, 4, e.x, e.y, bubbles(20));
}

void tessaline(Effect_End& e) {
    e.frameImage = sheetOf(S(207, 14, 14));
    e.frameImage2 = sheetOf(S(78, 22, 28));
    e.timeLive = 30;
    const auto t = e.target();
    if (!t) return;
    e.x = t->x + (e.subType == 0 ? 6 : -6);
    e.y = centreY(*t) + 14;
}

void kd3_1(Effect_End& e) {
    e.frameImage = sheetOf(S(210, 63, 75, 44, 52));
    e.arrFrame = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0};
    e.timeLive = static_cast<int32_t>(e.arrFrame.size());
}

// The ball's look; the remainder keeps the sub-type's sign.
int32_t ballLook(const Effect_End& e) { return e.subType % 10; }

// A bouncing ball in hundredths of a pixel, falling by `speed` a tick.
void bouncingBall(Effect_End& e, int32_t vxMin, int32_t vxMax, int32_t vyMin, int32_t vyMax) {
    e.frameImage = sheetOf(N(302, 16));
    e.x *= 100;
    e.y *= 100;
    e.vx = pmr(vxMin, vxMax);
    e.vy = -rnd(vyMin, vyMax);
    e.speed = 50;
    e.frame = ballLook(e);
}

void captureOk(Effect_End& e) {
    bouncingBall(e, 100, 300, 600, 700);
    e.frameImage2 = sheetOf(S(192, 25, 25));
    e.frameImage3 = sheetOf(S(303, 49, 25));
    e.timeLive = 40;
}

void captureFail(Effect_End& e) {
    e.timeLive = rnd(10, 16);
    bouncingBall(e, 200, 500, 400, 600);
}

// The arc rises by 3 a tick to half the flight, then falls, never below 0.
std::vector<int32_t> arcOf(int32_t life) {
    std::vector<int32_t> heights(static_cast<size_t>(std::max(1, life)));
    heights[0] = kArcStep;
    for (size_t i = 1; i < heights.size(); ++i) {
        const bool rising = int32_t(i) <= life / 2;
        heights[i] = rising ? heights[i - 1] + kArcStep : std::max(0, heights[i - 1] - kArcStep);
    }
    return heights;
}

// The thrower is the owner; without one the ball leaves from its own point.
void captureBegin(Effect_End& e) {
    e.frameImage = sheetOf(N(302, 16));
    e.timeLive = 40;
    e.speed = 8;
    e.frame = ballLook(e);
    const auto t = e.target();
    if (!t) return;
    const auto owner = e.owner();
    if (owner) {
        e.y = centreY(*owner) + 6;
        owner->frame = kThrowPose;
    }
    const bool left = t->x < (owner ? owner->x : e.x);
    e.dir = left ? 0 : 2;
    if (owner) owner->face = e.dir;
    e.x += left ? -10 : 10;
    e.create_Speed(t->x - e.x, t->y - e.y - 10, nullptr);
    if (e.timeLive <= 0) e.timeLive = 1;
    e.arrHeight = arcOf(e.timeLive);
}

void teamBattleTruTren(Effect_End& e) {
    e.frameImage = sheetOf(G(307, 4, 5, 6));
    e.lineCount = lowGraphics() ? kTowerSparksLow : kTowerSparks;
    // Relative to the tower.
    constexpr Scatter kSparks{15, 0, zero(), fixed(-4), zero(), rndOf(12), false, zero(), zero(), zero(),
                              upRnd(40, -10)};
    scatter(e, e.lineCount, 0, 0, kSparks);
}

}  // namespace

void registerBossBursts(BuilderSlots& slots) {
    put(slots, Builder::LittleDamBoss, littleDamBoss);
    put(slots, Builder::LittleHpBoss, littleHpBoss);
    put(slots, Builder::Mossel, mossel);
    put(slots, Builder::Tessaline, tessaline);
    put(slots, Builder::Kd3_1, kd3_1);
    put(slots, Builder::CaptureOk, captureOk);
    put(slots, Builder::CaptureFail, captureFail);
    put(slots, Builder::CaptureBegin, captureBegin);
    put(slots, Builder::TeamBattleTruTren, teamBattleTruTren);
}

}  // namespace endfx
