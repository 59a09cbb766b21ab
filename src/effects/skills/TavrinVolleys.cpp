// The Tavrin class's punch volleys: the early volley that fires one fist a
// target, and the first skill's forms, jabs ending on a heavy blow.
#include <cstdint>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// What the blow of the later forms leaves out.
struct Blow {
    // Sub-type of effect 108 on the target, read only when withBurst is set.
    int32_t burst = 0;
    // Sub-type of effect 54 beside the caster's hand; this one is always shown while the caster is
    // present.
    int32_t spark = 0;
    bool withBurst = true;
    bool withFist = true;
};

// Reads the caster untested; blow and jab call it only after finding the caster present.
int32_t fistX(const Effect_Skill& e) { return e.attacker->x + ahead(e, 28); }

void blow(Effect_Skill& e, const Blow& b) {
    e.addSound(5);
    shake(e, 5, 5, 10);
    knock(e, 2);
    // Target and caster are handled apart: the marks on the target need only a caster that still
    // exists, since its height is read, while the fist effects need one that is present.
    if (present(e.targetObject) && e.attacker) {
        // The mark sits at half the caster's height above the target's feet, so it matches the
        // level of the punch and not the size of the target.
        const int32_t ty = e.targetObject->y - e.attacker->hone / 2;
        endAt(e, 8, 0, e.targetObject->x, ty);
        if (b.withBurst) endAt(e, 108, b.burst, e.targetObject->x, ty);
    }
    if (!present(e.attacker)) return;
    if (b.withFist) endAt(e, 25, 2, fistX(e), handY(*e.attacker));
    endAt(e, 54, b.spark, fistX(e), handY(*e.attacker));
}

void jab(Effect_Skill& e) {
    e.addSound(2);
    // As in blow, the target's part needs the caster's height and the fist's part its presence, so
    // either half can play alone.
    if (present(e.targetObject) && e.attacker) {
        MainEffect::setDy(-6, e.targetObject);
        hurtIfMonster(*e.targetObject);
        endAt(e, 8, 0, e.targetObject->x, e.targetObject->y - e.attacker->hone / 2);
    }
    if (present(e.attacker)) endAt(e, 25, 2, fistX(e), handY(*e.attacker));
}

// The glow behind the caster as it winds up.
void windUp(Effect_Skill& e, int32_t type, int32_t time) {
    e.addSound(6);
    endAtFor(e, type, 0, e.x + behind(e, 15), e.y, time);
}

// Sparks rise from the caster's feet while it lives (none in low graphics).
void risingSparks(Effect_Skill& e) {
    auto& sparks = e.vecPoint2.list;
    for (auto it = sparks.begin(); it != sparks.end();) {
        (*it)->update();
        it = (*it)->frame >= (*it)->life ? sparks.erase(it) : it + 1;
    }
    // Stops new sparks only. The loop above goes on after the life is over, which lets the list
    // empty so that the callers can end.
    if (e.tick >= e.timeLive || e.tick % 3 != 0 || GameCanvas::lowGraphics) return;
    auto p = addParticle(e.vecPoint2, e.x + CRes::random_Am_0(15), e.y + CRes::random_Am_0(5) + 15);
    if (!p) return;
    p->vx = CRes::random_Am_0(2);
    // Negative is up the screen, so each spark rises.
    p->vy = -CRes::random(1, 4);
    p->life = CRes::random(10, 14);
}

// --- the volley (types 1, 37) ---

void volley(Effect_Skill& e) {
    // One call to nextSwept every third tick, so the fists go out one target at a time. This
    // stands ahead of the end test, so tick 15 can still fire.
    if (e.tick % 3 == 0 && e.targetObject) {
        const auto o = nextSwept(e);
        if (o && present(e.attacker)) {
            endAimedAt(e, 13, e.typeEffect == 37 ? 2 : 0, e.attacker->x + ahead(e, 12), handY(*e.attacker), *o);
        }
    }
    // Past its life the effect adds no afterimages and waits for those left. Type 1 never makes
    // any, so it ends here at once.
    if (e.tick >= e.timeLive) {
        if (e.vecPoint.size() == 0) {
            e.removeEff();
            return;
        }
    } else if (e.typeEffect == 37 && e.tick % 2 == 0) {
        addParticle(e.vecPoint, e.x + CRes::random_Am_0(15), e.y + CRes::random_Am_0(20));
    }
    // An afterimage shows for three ticks.
    auto& images = e.vecPoint.list;
    for (auto it = images.begin(); it != images.end();) {
        (*it)->frame += 1;
        it = (*it)->frame > 2 ? images.erase(it) : it + 1;
    }
}

void paintVolley(Effect_Skill& e, mGraphics& g) {
    draw(e, 1, e.tick / e.tickPerFrame, e.x, e.y, e.dir, 3, g);
    for (const auto& p : e.vecPoint.list) draw(e, 2, p->frame, p->x, p->y, e.dir, 3, g);
}

// --- the first skill (types 21, 33, 176) ---

void firstSkill(Effect_Skill& e) {
    const auto& t = e.targetObject;
    // Strikes on every fifth tick, 5, 10 and 15 among them within the life of 16; a target without
    // height is passed over.
    if (e.tick % 5 == 0 && t && t->hone > 0) {
        // Serves twice: as the strength passed to knock and as the sub-type of the fist effect 25
        // below.
        const int32_t k = e.typeEffect == 33 ? 2 : 0;
        if (e.typeEffect == 33 && present(t)) endAt(e, 8, 0, t->x, centreY(*t));
        knock(e, k);
        if (present(e.attacker)) {
            const MainObject& a = *e.attacker;
            // Measured by the caster's own facing, not by that of the effect.
            const int32_t fist = a.x + aheadOf(a, 28);
            e.addSound(2);
            if (e.typeEffect == 176) {
                GameScreen::addEffectEnd(114, 0, fist - 8 * e.dirX, a.y - a.dy - a.hone / 3 * 2 + 5, a.face,
                                         e.attachObject.get());
                endAt(e, 10, 0, t->x, raisedCentreY(*t));
            } else {
                endAt(e, 25, k, fist, handY(a));
                endAt(e, 93, 0, fist, handY(a));
            }
        }
    }
    if (e.tick < e.timeLive) return;
    // Type 176 closes with one more mark on the target, outside the five-tick rhythm.
    if (e.typeEffect == 176 && present(e.attacker) && t) endAt(e, 10, 0, t->x, raisedCentreY(*t));
    e.removeEff();
}

// --- the first skill's new form (type 156) ---

void firstSkillNew(Effect_Skill& e) {
    // Jabs up to tick 15, the wind-up on 20 and the blow on 32. That blow has burst and fist
    // switched off, which leaves 8/0 on the target and 54/2 at the hand.
    if (e.tick <= 15 && e.tick % 5 == 0) jab(e);
    if (e.tick == 20) windUp(e, 171, 450);
    if (e.tick == 32) blow(e, {0, 2, false, false});
    if (e.tick >= e.timeLive) e.removeEff();
}

// --- the short forms (types 83, 180, 212): a jab, then one or two blows ---

struct ShortBlows {
    int32_t first;
    int32_t firstSpark;
    int32_t second;
    int32_t secondSpark;
};

// Type 83 strikes once, on tick 15; its second tick of -1 is never reached. Types 180 and 212
// strike on 13 and 17 and differ only in the second spark, 6 against 9.
ShortBlows shortBlows(int32_t type) {
    if (type == 83) return {15, 0, -1, 0};
    return {13, 7, 17, type == 212 ? 9 : 6};
}

void firstSkillShort(Effect_Skill& e) {
    const bool sparks = e.typeEffect == 212;
    if (sparks) risingSparks(e);
    if (e.tick == 4) jab(e);
    if (e.tick == 5) windUp(e, 30, 150);
    const ShortBlows b = shortBlows(e.typeEffect);
    // The two values fill burst and spark; the switches left out keep their default of true.
    if (e.tick == b.first) blow(e, {0, b.firstSpark});
    if (e.tick == b.second) blow(e, {0, b.secondSpark});
    // Only type 212 makes sparks, and it stays until the last one has gone out.
    if (e.tick >= e.timeLive && (!sparks || e.vecPoint2.size() == 0)) e.removeEff();
}

// --- the first skill at level 6 (type 271) ---

void firstSkillL6(Effect_Skill& e) {
    // Tested before risingSparks runs, so the effect goes on the tick after its last spark has
    // died.
    if (e.tick >= e.timeLive && e.vecPoint2.size() == 0) {
        e.removeEff();
        return;
    }
    if (e.tick == 1) windUp(e, 171, 450);
    if (e.tick == 10) {
        blow(e, {5, 5, true, false});
        if (e.attacker) endAt(e, 119, 3, e.attacker->x + 20 * e.dirX, e.attacker->y - e.attacker->hone / 2 + 2);
    }
    if (e.tick == 14 && present(e.attacker)) endAt(e, 54, 6, fistX(e), handY(*e.attacker));
    risingSparks(e);
}

constexpr Strip kFist{0, 40, 40};
constexpr Strip kAfterimage{1, 20, 20};

// Forms with a null paint step draw nothing themselves and show only through the end effects they
// spawn.
Row volleyRow(Step update, Paint paint, int32_t timeLive) {
    Row r{update, paint, {}};
    r.values.strips = {kFist, kAfterimage};
    r.values.timeLive = timeLive;
    return r;
}

}  // namespace

void registerTavrinVolleys(SkillTable& t) {
    t.add({1, 37}, volleyRow(volley, paintVolley, 15));
    t.add({21, 33, 176}, volleyRow(firstSkill, nullptr, 16));
    t.add({156}, volleyRow(firstSkillNew, nullptr, 34));
    t.add({83}, volleyRow(firstSkillShort, nullptr, 17));
    t.add({180}, volleyRow(firstSkillShort, nullptr, 19));
    // Types 212 and 271 keep sparks in vecPoint2 and so need a paint step, unlike the other jab
    // forms.
    t.add({212}, volleyRow(firstSkillShort, paintSharedSparks, 19));
    t.add({271}, volleyRow(firstSkillL6, paintSharedSparks, 16));
}

}  // namespace skillfx
