// The Tavrin class's fist barrage: copies of the caster's body rise beside
// it and, from tick 18, the caster and every copy throw a fist volley at
// each fire result in turn, then wild misses until the end.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// A copy of the caster made on `tick`, `ahead` along the facing and `down`
// below the caster's (raised) feet.
struct Copy {
    int32_t tick;
    // Negative values lie behind the caster, and a negative `down` lies above its feet.
    int32_t ahead;
    int32_t down;
};

struct Barrage {
    int32_t type;
    int32_t volleySub;
    int32_t missSub;
    bool hovers;  // level 5: rises to 60 and makes no misses in low graphics
    std::vector<Copy> copies;
};

// Built on first use and kept for the whole run, so the references barrageOf hands out stay valid.
const std::vector<Barrage>& barrages() {
    static const std::vector<Barrage> table = {
        {85, 2, 0, false, {{5, -30, 0}, {10, 10, -35}, {15, 10, 35}}},
        {182, 3, 3, false, {{5, -30, 0}, {10, 10, -35}, {15, 10, 35}}},
        {214, 4, 4, true, {{5, -40, 0}, {10, -15, -45}, {15, -15, 45}}},
        {273, 5, 5, true, {{5, -40, 0}, {10, -15, -45}, {10, -15, 45}, {15, -40, -90}, {15, -40, 90}}},
    };
    return table;
}

const Barrage& barrageOf(int32_t type) {
    const auto& table = barrages();
    const auto it = std::find_if(table.begin(), table.end(), [type](const Barrage& b) { return b.type == type; });
    // An unlisted type falls back to the first row, so callers get a usable entry without
    // checking.
    return it == table.end() ? table.front() : *it;
}

constexpr int32_t kHover = 60;

int32_t copyFistX(const Effect_Skill& e, const Point& c) { return c.x + ahead(e, 12) + ahead(e, 20); }
// Reads the caster without a check; barrage and paintTavrin_New3 both test it before this height
// is needed.
int32_t copyFistY(const Effect_Skill& e, const Point& c) { return c.y - e.attacker->hone / 2; }

void aimedVolley(Effect_Skill& e, const Barrage& b, const MainObject& o) {
    const MainObject& a = *e.attacker;
    endAimedAt(e, 13, b.volleySub, a.x + ahead(e, 12), handY(a), o);
    for (const auto& c : e.vecPoint2.list) endAimedAt(e, 13, b.volleySub, copyFistX(e, *c), copyFistY(e, *c), o);
}

void missFrom(const Effect_Skill& e, int32_t sub, int32_t fx, int32_t fy, int32_t toY) {
    // Two calls in three throw nothing, so caster and copies miss at random instead of in unison.
    if (CRes::random(3) != 0) return;
    GameScreen::addEffectEnd_ToX_ToY(13, sub, fx, fy, fx + 120 * e.dirX + CRes::random_Am_0(20),
                                     toY + CRes::random_Am_0(80), e.dir, e.attachObject.get());
}

void missVolley(Effect_Skill& e, const Barrage& b) {
    if (b.hovers && GameCanvas::lowGraphics) return;
    const MainObject& a = *e.attacker;
    const int32_t fx = a.x + ahead(e, 12);
    missFrom(e, b.missSub, fx, handY(a), handY(a) - a.hone / 2);
    for (const auto& c : e.vecPoint2.list) {
        missFrom(e, b.missSub, copyFistX(e, *c), copyFistY(e, *c), copyFistY(e, *c));
    }
}

void volleyOrShake(Effect_Skill& e, const Barrage& b) {
    if (e.tick < 18) return;
    if (e.tick % 3 == 0) {
        // Results come first and misses fill the volleys left over. With two results taken one per
        // call, ticks 18 and 21 are aimed and 24, 27 and 30 are misses. If nextSwept yields
        // nobody, that volley is skipped and not turned into a miss.
        if (e.resultIndex < e.targetList.size()) {
            if (const auto o = nextSwept(e)) aimedVolley(e, b, *o);
        } else {
            missVolley(e, b);
        }
    }
    // Called on each tick from 18 on, not just on volley ticks.
    shake(e, 15, 5, 10);
}

// Level 5 rises for four ticks, hovers, and settles over its last three.
void hover(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    if (e.tick <= 3) {
        a.forcedVx = -7 * e.dirX;
        // Ticks 0 to 3 add 20, 17, 14 and 11, or 62 together; the next branch then fixes the
        // height at 60.
        a.dy += 20 - 3 * e.tick;
    } else if (e.tick < e.timeLive - 3) {
        a.dy = kHover;
        a.forcedVx = 0;
    } else {
        // With 33 ticks the height goes 60, 20, 6, 0 from tick 30, landing just before the end.
        a.dy = a.dy < 11 ? 0 : a.dy / 3;
    }
}

void barrage(Effect_Skill& e) {
    if (e.tick >= e.timeLive || !present(e.attacker)) {
        e.removeEff();
        return;
    }
    const Barrage& b = barrageOf(e.typeEffect);
    // Hovering must come before `feetY` is read, so that a new copy is placed at this tick's
    // height.
    if (b.hovers) hover(e);
    const MainObject& a = *e.attacker;
    const int32_t feetY = b.hovers ? a.y - a.dy : a.y;
    for (const Copy& c : b.copies) {
        // A copy keeps the spot it was given here, even if the caster moves or settles later.
        if (c.tick == e.tick) addParticle(e.vecPoint2, a.x + ahead(e, c.ahead), feetY + c.down);
    }
    if (e.tick == 22 || e.tick == 25) e.addSound(4);
    volleyOrShake(e, b);
    // Copies age on the tick they are made, so the painter first sees them at age 1.
    for (const auto& c : e.vecPoint2.list) c->frame += 1;
}

// The forced speed and height are stored on the caster and would outlast the effect if it ended in
// mid-hover, so both are cleared here. Types that don't hover leave them alone.
void releaseHover(Effect_Skill& e) {
    if (!e.attacker || !barrageOf(e.typeEffect).hovers) return;
    e.attacker->forcedVx = 0;
    e.attacker->dy = 0;
}

void paintTavrin_New3(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    MainObject& a = *e.attacker;
    const int32_t fist = e.tick / e.tickPerFrame;
    for (const auto& c : e.vecPoint2.list) {
        if (c->frame < 3) {
            // The rising strip plays backwards: age 1 shows frame 1 and age 2 shows frame 0, then
            // the body takes over.
            draw(e, 3, 2 - c->frame, c->x, c->y, e.dir, 33, g);
        } else {
            // Uses the caster's current frame and facing, so the copies mirror its pose.
            a.paintBody(g, c->x, c->y, a.frame, a.face, true);
        }
        if (e.tick >= 21) draw(e, 1, fist, c->x + ahead(e, 20), c->y - a.hone / 2, e.dir, 3, g);
    }
    if (e.tick >= 21) draw(e, 1, fist, e.x, e.y, e.dir, 3, g);
}

}  // namespace

void registerTavrinBarrage(SkillTable& t) {
    Row r{barrage, paintTavrin_New3, {}, releaseHover};
    // The second strip is left empty because the painter draws only from numbers 1, the fists, and
    // 3, the rising copies.
    r.values.strips = {Strip{0, 40, 40}, Strip{}, Strip{2, 40, 60}};
    // Five volleys from tick 18, the last on 30.
    r.values.timeLive = 33;
    t.add({85, 182, 214, 273}, r);
}

}  // namespace skillfx
