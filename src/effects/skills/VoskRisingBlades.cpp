// The Vosk class's rising-blade combos: a blade grows out of the ground
// under the target, the target is lifted and held in the air, the caster
// slides in and rises beside it, and slashes land on fixed ticks.
#include <algorithm>
#include <cstdint>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

constexpr int32_t kCasterHold = 40;
constexpr int32_t kTargetHold = 45;

bool running(const Effect_Skill& e) { return e.tick < e.timeLive && present(e.attacker) && present(e.targetObject); }

// The caster back on the ground at any end; the target stays where it hangs.
void ground(Effect_Skill& e) {
    if (!e.attacker) return;
    e.attacker->forcedVx = 0;
    e.attacker->dy = 0;
    if (e.typeEffect == 281) e.attacker->hidden = false;
}

// Ticks s to s + 5 raise the target by 12, 10, 8, 6, 4, 2.
void lift(Effect_Skill& e, int32_t s) {
    if (e.tick == s) e.liftStep = 12;
    if (e.tick < s || e.tick > s + 5) return;
    e.targetObject->dy += e.liftStep;
    e.liftStep -= 2;
}

void hold(Effect_Skill& e) {
    e.liftStep = 0;
    knock(e, -1);
    MainObject& a = *e.attacker;
    a.y = e.targetObject->y;
    a.forcedVx = 0;
    a.dy = kCasterHold;
    e.targetObject->dy = kTargetHold;
}

// Four ticks bring the caster 10 short of the target on its own side.
void slide(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    a.forcedVx = (e.targetObject->x + behind(e, 10) - a.x) / 4;
}

void slash(Effect_Skill& e) {
    e.addSound(7);
    shake(e, 5, 5, 10);
}

// Beside the raised caster, `down` below its centre.
void besideCaster(Effect_Skill& e, int32_t type, int32_t sub, int32_t ahead_, int32_t down) {
    const MainObject& a = *e.attacker;
    endAt(e, type, sub, a.x + ahead(e, ahead_), raisedCentreY(a) + down);
}

void onTarget(Effect_Skill& e, int32_t type) { endAt(e, type, 0, e.targetObject->x, raisedCentreY(*e.targetObject)); }

// A blade flies for its steps, stops at the target's feet (then rises by
// `rise` a tick) and goes `linger` ticks after.
void moveBlades(Effect_Skill& e, int32_t rise, int32_t linger, bool toFeet) {
    auto& blades = e.vecPoint.list;
    for (auto it = blades.begin(); it != blades.end();) {
        Point& b = **it;
        b.update();
        if (b.frame == b.life + 1) {
            b.vx = 0;
            b.vy = rise;
            if (toFeet) {
                b.x = e.targetObject->x;
                b.y = e.targetObject->y;
            }
        }
        it = b.frame > b.life + linger ? blades.erase(it) : it + 1;
    }
}

void bladeToTarget(Effect_Skill& e) {
    launch(e, e.vecPoint, e.x, e.y, e.targetObject->x, e.targetObject->y);
}

// --- the new form (type 157) ---

void risingNew(Effect_Skill& e) {
    if (!running(e)) {
        e.removeEff();
        return;
    }
    const int32_t t = e.tick;
    moveBlades(e, 0, 10, true);
    lift(e, 21);
    if (t >= 22 && t <= 26) knock(e, -1);
    if (t == 24) slide(e);
    if (t >= 27) hold(e);
    if (t == 5 || t == 37) {
        slash(e);
        if (t == 5) knock(e, 0);
        onTarget(e, 10);
        besideCaster(e, 16, 1, 20, -5);
    }
    if (t == 10 || t == 42) {
        e.addSound(7);
        if (t == 10) knock(e, 0);
        onTarget(e, 10);
        besideCaster(e, 16, 2, 30, 5);
    }
    if (t == 47) {
        e.addSound(7);
        onTarget(e, 19);
        besideCaster(e, 16, 1, 20, -5);
    }
    if (t == 12) endAtFor(e, 30, 0, e.attacker->x, centreY(*e.attacker), 300);
    if (t == 22) {
        e.addSound(8);
        slash(e);
        knock(e, 0);
        onTarget(e, 19);
        endAt(e, 16, 1, e.x + ahead(e, 20), raisedCentreY(*e.attacker) - 5);
        bladeToTarget(e);
    }
}

// --- the short forms (types 86, 183, 215) and level 6 (type 281) ---

struct ShortCombo {
    int32_t type;
    int32_t rise;
    int32_t linger;
    bool slide;
    int32_t sideType;  // beside the caster on each slash, 0 none
    int32_t sideSub;
    int32_t sideDown;
};

constexpr ShortCombo kShortCombos[] = {
    {86, 0, 5, true, 16, 1, -5},
    {183, -4, 7, true, 16, -1, -5},
    {215, -4, 7, true, 135, 0, 0},
    {281, -4, 7, false, 0, 0, 0},
};

const ShortCombo& shortCombo(int32_t type) {
    const auto* c = std::find_if(std::begin(kShortCombos), std::end(kShortCombos),
                                 [type](const ShortCombo& s) { return s.type == type; });
    return c == std::end(kShortCombos) ? kShortCombos[0] : *c;
}

void risingShort(Effect_Skill& e) {
    if (!running(e)) {
        e.removeEff();
        return;
    }
    const ShortCombo& c = shortCombo(e.typeEffect);
    const bool fromFeet = e.typeEffect == 281;
    const int32_t t = e.tick;
    moveBlades(e, c.rise, c.linger, !fromFeet);
    if (t < 15) {
        lift(e, 1);
        if (t >= 2 && t <= 6) knock(e, -1);
        if (t == 4 && c.slide) slide(e);
        if (t >= 7) hold(e);
    }
    if (t == 8 || t == 12) {
        slash(e);
        knock(e, 1);
        onTarget(e, 10);
        besideCaster(e, 108, 2, 20, -5);
        if (c.sideType != 0) besideCaster(e, c.sideType, c.sideSub, 20, c.sideDown);
    }
    if (t != 1) return;
    if (!fromFeet) {
        bladeToTarget(e);
        return;
    }
    if (auto b = launch(e, e.vecPoint, e.x, e.y, e.x, e.targetObject->y)) {
        b->x = e.targetObject->x;
        b->y = e.targetObject->y;
    }
    endAt(e, 170, 0, e.attacker->x + behind(e, 5), e.attacker->y + 22);
}

// A blade grows out of the ground: a third of its frame a tick.
void paintBlades(Effect_Skill& e, mGraphics& g) {
    if (!e.frameImage) return;
    const auto image = e.frameImage->getImageFrame();
    if (!image) return;
    const int32_t fw = e.frameImage->frameWidth;
    const int32_t fh = e.frameImage->frameHeight;
    for (const auto& b : e.vecPoint.list) {
        const int32_t v = std::min(b->frame * fh / 3 + fh / 3, fh);
        const int32_t top = fh * (b->frame % frameCount(e, 1) + 1) - v;
        g.drawRegion(image, 0, top, fw, v, 0, b->x, b->y, 33);
    }
}

Row bladeRow(Step update, int32_t timeLive) {
    Row r{update, paintBlades, {}, ground};
    r.values.strips = {Strip{0, 40, 60}};
    r.values.timeLive = timeLive;
    r.values.speed = 12;
    return r;
}

}  // namespace

void registerVoskRisingBlades(SkillTable& t) {
    t.add({157}, bladeRow(risingNew, 49));
    t.add({86, 183, 215, 281}, bladeRow(risingShort, 16));
}

}  // namespace skillfx
