// Strikes on the ground round the targets: bolts that fall from high at the
// side onto every target and burst into sparks, and the earthquake that
// opens two cracks fixed on the screen and throws impacts at every target.
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- the diagonal bolts (170, 238) ---
// A bolt flies `life` ticks to its end point (`stage`, `side`), stays
// `size` ticks more, shows `colour` pixels above the ground once landed;
// `value` is its animation frame, `type` its picture column, `flag` its
// burst. Sparks keep tenths of a pixel.

constexpr int32_t kLandedShows = 8;

void bolt(Effect_Skill& e, const MainObject& o, int32_t spreadX, int32_t spreadY, bool burst, bool twoLooks) {
    const int32_t fromX = o.x + (e.dir == 2 ? -300 : 300);
    auto b = launch(e, e.vecPoint, fromX, o.y - 400, o.x + pm(spreadX), o.y + pm(spreadY));
    if (!b) return;
    b->size = rnd(14) + 16;
    b->colour = rnd(15) + 10;
    b->value = rnd(frameCount(e, 1));
    b->flag = burst ? 1 : 0;
    b->type = twoLooks && chance(2) ? 1 : 0;
}

template <bool TwoLooks>
void boltsOnTarget(Effect_Skill& e, const MainObject& o) {
    const int32_t n = rnd(2) + 1;
    for (int32_t k = 0; k < n; ++k) bolt(e, o, 20, 10, k == 0, TwoLooks);
}

void landBolt(Effect_Skill& e, Point& b) {
    b.vx = 0;
    b.vy = 0;
    b.x = b.stage;
    b.y = b.side;
    if (rnd(3) == 0 || b.flag != 0) {
        if (auto s = addParticle(e.vecPoint2, b.x * 10, b.y * 10)) {
            s->vx = pm(30);
            s->vy = pm(30);
            s->life = rnd(6) + 14;
            s->type = b.type;
        }
        endAt(e, 59, 0, b.x, b.y);
    }
    endAt(e, 63, 0, b.x, b.y);
}

template <bool TwoLooks>
void updateSet_2(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t >= 10 && t <= 20) {
        if (t == 12 || t == 15 || t == 18) e.addSound(17);
        const bool served = serveNext(e, [&](const auto& o) { boltsOnTarget<TwoLooks>(e, *o); });
        if (!served && targetPresent(e)) {
            const int32_t n = rnd(4) / 3 + 1;
            for (int32_t k = 0; k < n; ++k) bolt(e, *e.targetObject, 160, 80, false, TwoLooks);
        }
    }
    const int32_t rows = framesPerColumn(e, 1);
    upkeep(e.vecPoint, [&](Point& b) {
        b.update();
        if (b.frame == b.life) landBolt(e, b);
        if (b.frame % 2 == 0) b.value = (b.value + 1) % rows;
        return b.frame >= b.life + b.size;
    });
    upkeep(e.vecPoint2, [&](Point& s) {
        s.update();
        const int32_t x = s.x / 10;
        const int32_t y = s.y / 10;
        const int32_t tile = tileAt(x, y);
        if (s.frame % 8 == 0 && (tile == 0 || tile == 2)) endAt(e, 63, 0, x, y);
        return s.frame >= s.life;
    });
    endBy(e, EndRule::E2);
}

void paintSet_2(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= 20 && casterPresent(e)) {
        const MainObject& c = *e.attacker;
        draw(e, 5, rnd(frameCount(e, 5)), c.x, centreY(c) + 3, 0, 3, g);
    }
    const int32_t transform = e.dir == 2 ? 2 : 0;
    const int32_t rows = framesPerColumn(e, 1);
    const int32_t w = frameWidth(e, 1);
    const int32_t h = frameHeight(e, 1);
    for (const auto& b : e.vecPoint.list) {
        if (b->frame % 5 == 2) continue;
        if (b->frame < b->life) {
            drawGrid(e, 1, b->type * rows + b->value, b->x, b->y, transform, 3, g);
        } else if (b->frame < b->life + kLandedShows) {
            drawPart(e, 1, b->type * w, b->value * h, w, b->colour, transform, b->x, b->y, 33, g);
        }
    }
    for (const auto& s : e.vecPoint2.list) paintSparkColumn(e, *s, 4, 3, g);
}

// --- the earthquake (210, 243) ---
// From tick 15 (`x`, `y`) and (`xBegin`, `yBegin`) are the two cracks'
// places on the screen, not on the map.

void placeCracks(Effect_Skill& e) {
    const auto& own = GameScreen::player;
    if (!casterPresent(e) || !own) return;
    const MainObject& c = *e.attacker;
    e.x = endfx::screenW() / 2 + pm(10) + (c.x - own->x) + 30;
    e.y = endfx::screenH() / 2 + pm(10) + (c.y - own->y) / 2;
    e.xBegin = e.x + pm(10) - 90;
    e.yBegin = e.y + pm(10);
}

// Every unserved result at once; the second form's impacts turn to their
// second look for good once one draw has said so.
template <bool SecondLook>
void quakeAll(Effect_Skill& e) {
    bool second = false;
    for (; e.resultIndex < e.targetList.size(); ++e.resultIndex) {
        if (SecondLook && rnd(2) == 0) second = true;
        const auto o = resultObject(e, e.resultIndex);
        if (!o) continue;
        e.setAva(2, o);
        endAt(e, 134, second ? 1 : 0, o->x, o->y);
    }
}

template <bool SecondLook>
void update_Dong_Dat_1(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t >= 2 && t <= 22) e.addVir(2, 5, 12, true);
    if (t == 15 && casterPresent(e)) {
        e.addSound(40);
        e.addSound(41);
    }
    if (t == 15) placeCracks(e);
    if (t == 22 && casterPresent(e)) {
        MainObject& c = *e.attacker;
        endAt(e, 133, 0, c.x, c.y);
        if (SecondLook) endAt(e, 113, 2, c.x, c.y);
        c.y += 3;
    }
    if (t >= 22 && t <= 32 && t % 2 == 0) {
        if (e.resultIndex < e.targetList.size()) {
            quakeAll<SecondLook>(e);
        } else if (casterPresent(e)) {
            const MainObject& c = *e.attacker;
            const int32_t sub = SecondLook && chance(2) ? 1 : 0;
            endAt(e, 134, sub, c.x + CRes::random_Am(110, 140), c.y + CRes::random_Am(10, 40));
        }
    }
    endBy(e, EndRule::E1);
}

int32_t crackDivisor(int32_t tick) { return tick <= 23 ? 3 : tick <= 26 ? 2 : 1; }

void paintCrack(const Effect_Skill& e, int32_t strip, int32_t k, int32_t x, int32_t y, mGraphics& g) {
    const int32_t w = frameWidth(e, strip);
    const int32_t shown = w / k;
    drawPart(e, strip, w / 2 - shown / 2, 0, shown, frameHeight(e, strip), 0, endfx::cameraX() + x,
             endfx::cameraY() + y, 3, g);
}

void paint_Dong_Dat_1(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= 20) return;
    const int32_t k = crackDivisor(e.tick);
    paintCrack(e, 1, k, e.x, e.y, g);
    paintCrack(e, 2, k, e.xBegin, e.yBegin, g);
}

constexpr Strip kFallingBolt{136, 30, 60};
constexpr Strip kSparkPiece{137, 20, 73};
constexpr Strip kSparkFoot{138, 30, 30};
constexpr Strip kCastGlow{139, 60, 60};
constexpr Strip kCrack{140, 180, 40};
constexpr Strip kSecondCrack{141, 120, 30};

Row boltsRow(Step update) {
    Row r = stripRow(update, paintSet_2, {kFallingBolt, Strip{}, kSparkPiece, kSparkFoot, kCastGlow}, 21);
    r.values.speed = 40;
    return r;
}

Row quakeRow(Step update) {
    return stripRow(update, paint_Dong_Dat_1, {kCrack, kSecondCrack, Strip{}, Strip{}, Strip{}}, 34);
}

}  // namespace

void registerQuakeAndBolts(SkillTable& t) {
    t.add({170}, boltsRow(updateSet_2<false>));
    t.add({238}, boltsRow(updateSet_2<true>));
    t.add({210}, quakeRow(update_Dong_Dat_1<false>));
    t.add({243}, quakeRow(update_Dong_Dat_1<true>));
}

}  // namespace skillfx
