// Hit and impact bursts: armour-piercing debris, the reflected bolt, the
// focus marker, the drained orb and its homing start, thrown pieces, spark
// bursts, fireworks, splashes with debris and the expanding ice ring.
#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "platform/CRes.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

constexpr int32_t kHomingSpeed = 4096;
constexpr int32_t kIceRing = 16;

// On low graphics the effect is removed before any sheet or particle is set up. A true result
// means the builder must return at once.
bool finishedWhenLow(Effect_End& e) {
    if (!lowGraphics()) return false;
    e.removeEff();
    return true;
}

void xuyenGiap(Effect_End& e) {
    if (finishedWhenLow(e)) return;
    e.tickPerFrame = 2;
    e.frameImage = sheetOf(S(48, 12, 11));
    e.frameImage2 = sheetOf(S(30, 38, 38));
    e.timeLive = rnd(12, 16);
    scatter(e, rnd(3, 7), e.x, e.y, kFallingDebris);
}

void phanDamage(Effect_End& e) {
    e.frameImage3 = sheetOf(S(50, 48, 48, 32, 32));
    e.tickPerFrame = 2;
    e.frameImage = sheetOf(S(0, 14, 14));
    e.frameImage2 = sheetOf(S(52, 5, 5));
    e.x2 = e.x;
    e.y2 = e.y;
}

// Without a target nothing is set. A sub type other than 0 or 1 only takes over the target's x.
void focustouch(Effect_End& e) {
    const auto t = e.target();
    if (!t) return;
    e.x = t->x;
    if (e.subType == 0) {
        e.frameImage = sheetOf(S(55, 32, 30));
        e.timeLive = 6;
        e.tickPerFrame = 1;
        e.y = centreY(*t);
    } else if (e.subType == 1) {
        e.frameImage = sheetOf(S(56, 28, 15));
        e.timeLive = 8;
        e.tickPerFrame = 2;
        e.y = t->y - t->hone - 8;
    }
}

// The sub type only picks the pair of sheets; the launch is shared: 2 to 6 sideways, leftwards
// when dir is 0, and 6 to 9 upwards.
void hutMpHp(Effect_End& e) {
    if (e.subType == 0) {
        e.frameImage = sheetOf(S(51, 9, 9));
        e.frameImage2 = sheetOf(S(52, 5, 5));
    } else if (e.subType == 1) {
        e.frameImage = sheetOf(S(53, 9, 9));
        e.frameImage2 = sheetOf(S(54, 5, 5));
    }
    e.vx = rnd(2, 7);
    if (e.dir == 0) e.vx = -e.vx;
    e.vy = -rnd(6, 10);
    e.timeLive = 30;
}

// The drained orb turns for home: heading back along its facing.
void setInfoHutMPHP(Effect_End& e) {
    e.angle = e.dir == 0 ? 180 : 0;
    e.speedHoming = kHomingSpeed;
    e.vx = 0;
    e.vy = 0;
    e.countHoming = 0;
    // The shift by 10 turns 4096 into a factor of 4 on the table's cosine. At both 0 and 180
    // degrees the sine is 0, so the orb sets off level.
    e.vxHoming = (kHomingSpeed * CRes::getcos(e.angle)) >> 10;
    e.vyHoming = (kHomingSpeed * CRes::getsin(e.angle)) >> 10;
}

void endBungmerang(Effect_End& e) {
    if (e.subType == 1) {
        e.vx = pmr(200, 500);
        e.vy = -rnd(750, 1100);
        return;
    }
    e.vx = pmr(150, 400);
    e.vy = -rnd(700, 1000);
}

// A sub type outside 1 to 3 takes the default sheet.
Sheet sparkSheet(int32_t sub) {
    switch (sub) {
        case 3:
            return N(109, 4);
        case 2:
            return S(110, 5, 5);
        case 1:
            return S(52, 5, 5);
        default:
            return S(54, 5, 5);
    }
}

void effectSkill1(Effect_End& e) {
    if (finishedWhenLow(e)) return;
    // The sheet goes in before the scatter, because framesOf(0) draws from sheet 0's frame count
    // while the sparks are being made.
    e.frameImage = sheetOf(sparkSheet(e.subType));
    // rndOf(3, -6) gives -6 to -4, so each spark starts upwards; its life is 10 to 13.
    constexpr Scatter kSparks{5, 5, pmRange(1, 5), rndOf(3, -6), rndOf(4, 10), framesOf(0)};
    scatter(e, rnd(4, 7), e.x, e.y, kSparks);
}

void firework(Effect_End& e) {
    static constexpr Sheet kVariants[] = {N(108, 5), N(50, 3), N(113, 5)};
    // The bound matches the three variants and has to change with them, since the draw is used
    // directly as the index.
    e.frame = rnd(3);
    e.frameImage = sheetOf(kVariants[e.frame]);
    e.timeLive = 10;
}

void brumel2(Effect_End& e) {
    e.timeLive = rnd(10, 14);
    int32_t c = rnd(5, 9);
    if (e.subType == 1) {
        // Both values are drawn again for this smaller splash: 3 to 6 pieces and a life of 6 to 9,
        // in place of 5 to 8 and 10 to 13.
        c = rnd(3, 7);
        e.timeLive = rnd(6, 10);
        e.frameImage2 = sheetOf(S(79, 25, 25));
        e.frameImage = sheetOf(S(142, 10, 10));
    } else if (e.subType == 2) {
        e.frameImage2 = sheetOf(S(87, 35, 35, 28, 28));
        e.frameImage = sheetOf(S(214, 8, 8));
    } else {
        e.frameImage2 = sheetOf(S(141, 50, 54, 36, 39));
        e.frameImage = sheetOf(S(142, 10, 10));
    }
    // The alternating vx sends even pieces left and odd ones right at 1 to 3, which splits the
    // splash evenly between the sides.
    constexpr Scatter kSplash{20, 20, rndOf(3, 1), pmRange(1, 4), zero(), framesOf(0), true};
    scatter(e, c, e.x, e.y, kSplash);
}

// Sixteen pieces flying out on an ellipse twice as wide as tall, in
// thousandths of a pixel.
void iceArc(Effect_End& e) {
    e.timeLive = 25;
    e.speed = 5;
    for (int32_t i = 0; i < kIceRing; ++i) {
        Point* p = addPoint(e.vecPoint, e.x * 1000, e.y * 1000);
        if (!p) return;
        // Steps of 22.5 degrees in whole numbers: piece 1 gets 22, piece 3 gets 67 and piece 15
        // gets 337, so the ring closes without a second piece at 0.
        const int32_t a = i * 225 / 10;
        p->vx = CRes::getcos(a) * 2 * e.speed;
        p->vy = CRes::getsin(a) * e.speed;
    }
}

}  // namespace

void registerHitBursts(BuilderSlots& slots) {
    put(slots, Builder::XuyenGiap, xuyenGiap);
    put(slots, Builder::PhanDamage, phanDamage);
    put(slots, Builder::Focustouch, focustouch);
    put(slots, Builder::HutMpHp, hutMpHp);
    put(slots, Builder::SetInfoHutMpHp, setInfoHutMPHP);
    put(slots, Builder::Bungmerang, endBungmerang);
    put(slots, Builder::EffectSkill1, effectSkill1);
    put(slots, Builder::Firework, firework);
    put(slots, Builder::Brumel2, brumel2);
    put(slots, Builder::IceArc, iceArc);
}

}  // namespace endfx
