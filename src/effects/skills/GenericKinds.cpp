// The skill-effect kinds simple enough to be a row each: impacts that wait
// for their end tick, a homing shot, close-combat marks on the target and
// effects that last a given time.
#include <array>
#include <cstddef>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/mGraphics.h"
#include "world/GameScreen.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

namespace skillfx {
namespace {

using Action = void (*)(Effect_Skill&);

void nothing(Effect_Skill&) {}

// Runs `Mark` on the listed ticks and `Final` then the end at the end tick.
template <std::array Ticks, Action Mark, Action Final>
void marksThenEnd(Effect_Skill& e) {
    for (int32_t t : Ticks) {
        if (e.tick == t) Mark(e);
    }
    if (!atEndTick(e)) return;
    Final(e);
    e.removeEff();
}

template <Action Final>
void atEnd(Effect_Skill& e) {
    marksThenEnd<std::array<int32_t, 0>{}, nothing, Final>(e);
}

// Kinds that wait one tick past their life.
template <Action Final>
void afterEnd(Effect_Skill& e) {
    if (e.tick <= e.timeLive) return;
    Final(e);
    e.removeEff();
}

void showAttacker(Effect_Skill& e) {
    if (e.attacker) e.attacker->hidden = false;
}

// A close blow: the attacker's costume part shows, a burst near the target.
void blowMark(Effect_Skill& e) {
    if (e.attacker) e.attacker->showLeg = true;
    endNearTarget(e, 1, 0);
}

void clawMark(Effect_Skill& e) {
    blowMark(e);
    if (!e.targetObject) return;
    const MainObject& t = *e.targetObject;
    endAt(e, 4, 0, t.x + endfx::pm(15), t.y - endfx::rnd(0, t.hone / 4 * 3) - 10);
}

void impact(Effect_Skill& e) {
    if (!e.targetObject) return;
    knock(e, 0);
    endAt(e, 36, 0, e.targetObject->x, endfx::centreY(*e.targetObject));
}

void taggedImpact(Effect_Skill& e) {
    if (!e.targetObject) return;
    knock(e, 0);
    GameScreen::addEffectEnd_ObjTo(102, static_cast<int8_t>(e.level), e.toX, e.toY, e.targetObject->id,
                                   e.targetObject->category, e.dir, nullptr);
}

void burstAtSelf(Effect_Skill& e) { endAt(e, 3, 0, e.x, e.y); }
void knockBack(Effect_Skill& e) { knock(e, 1); }
void ringAtTarget(Effect_Skill& e) { endAtTargetPoint(e, 60, 2); }
void smallAtTarget(Effect_Skill& e) { endAtTargetPoint(e, 8, 0); }
void smallNearTarget(Effect_Skill& e) { endNearTarget(e, 8, 0); }
void burstAtTarget(Effect_Skill& e) { endAtTargetPoint(e, 3, 0); }
void glowAtTarget(Effect_Skill& e) { endAtTargetPoint(e, 57, 0); }
void knockPlain(Effect_Skill& e) { knock(e, 0); }

void quake(Effect_Skill& e) {
    e.addSound(5);
    e.addVir(3, 5, 10, false);
    for (int32_t type : {35, 21, 107}) endAtTargetPoint(e, type, 0);
    knock(e, 2);
}

void slam(Effect_Skill& e) {
    e.addSound(14);
    e.addVir(3, 5, 10, false);
    endAt(e, 35, 0, e.x, e.y);
    knock(e, 1);
}

// A homing shot; its homing's end ends it. Type -1's own homing comes with
// the boss effects: until then its target counts as reached at its life.
void homing(Effect_Skill& e) { e.updateAngleNormal(e.targetObject, 0); }

void homingTrail(Effect_Skill& e) {
    if (e.tick != e.timeLive) return;
    endAt(e, 108, 0, e.x, e.y + 10);
    e.removeEff();
}

void timed(Effect_Skill& e) {
    if (GameCanvas::clockMs - e.timeBegin >= e.timeDuration) e.removeEff();
}

// --- paint cases ---

int32_t byTick(const Effect_Skill& e) { return e.tick / (e.tickPerFrame > 0 ? e.tickPerFrame : 1); }

void paintCycle(Effect_Skill& e, mGraphics& g) { draw(e, 1, byTick(e), e.x, e.y, e.dir, 3, g); }
void paintHalfCycle(Effect_Skill& e, mGraphics& g) { draw(e, 1, e.tick / 2, e.x, e.y, 0, 3, g); }
void paintAtTarget(Effect_Skill& e, mGraphics& g) { draw(e, 1, byTick(e), e.toX, e.toY, 0, 33, g); }
void paintBullet(Effect_Skill& e, mGraphics& g) {
    const auto& strip = e.tick % 4 >= 2 && e.frameImage2 ? e.frameImage2 : e.frameImage;
    if (strip) e.paint_Bullet(g, *strip, e.frame, e.x, e.y);
}
template <int32_t Frame>
void paintFrame(Effect_Skill& e, mGraphics& g) {
    draw(e, 1, Frame, e.x, e.y, e.dir, 3, g);
}
void paintOpening(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 2) draw(e, 1, 0, e.x, e.y, e.dir, 3, g);
}
void paintStrike(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 4) draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 33, g);
}
void paintFade(Effect_Skill& e, mGraphics& g) {
    const int32_t f = (e.tick / 2) % 6;
    if (f < 2) draw(e, 1, f, e.x, e.y, e.dir, 33, g);
}
void paintLanding(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 3) {
        draw(e, 2, 0, e.xBegin, e.yBegin, e.dir, 3, g);
        return;
    }
    paintCycle(e, g);
}
void paintHalfDir(Effect_Skill& e, mGraphics& g) { draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 3, g); }
// On the caster, `Part` of its body height above its feet.
template <int32_t Part>
void paintOnCaster(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    const int32_t f = GameCanvas::canvasFrameCounter / (e.tickPerFrame > 0 ? e.tickPerFrame : 1);
    draw(e, 1, f, e.attacker->x, e.attacker->y - e.attacker->hone / Part, e.dir, 3, g);
}

constexpr Strip kS1{0, 40, 40};
constexpr Strip kS2{1, 20, 20};

Row row(Step update, Paint paint, int32_t timeLive) {
    Row r{update, paint, {}};
    r.values.strips = {kS1, kS2};
    r.values.timeLive = timeLive;
    return r;
}

}  // namespace

void registerGenericKinds(SkillTable& t) {
    t.add({-1}, row(homingTrail, nullptr, 12));
    t.add({0}, [] {
        Row r = row(homing, paintCycle, 40);
        r.values.speed = 8000;
        return r;
    }());
    t.add({17}, row(atEnd<showAttacker>, nullptr, 12));
    t.add({165, 166}, row(atEnd<showAttacker>, paintFade, 12));
    t.add({24}, row(marksThenEnd<std::array{2, 7, 12}, clawMark, nothing>, nullptr, 14));
    t.add({80}, row(marksThenEnd<std::array{2, 7, 12}, blowMark, nothing>, nullptr, 14));
    t.add({27}, row(atEnd<impact>, paintBullet, 10));
    t.add({28}, row(atEnd<taggedImpact>, paintHalfCycle, 10));
    t.add({30}, [] {
        Row r = row(atEnd<burstAtSelf>, paintLanding, 10);
        r.values.saveCasterPoint = true;
        return r;
    }());
    t.add({36}, row(atEnd<knockBack>, paintCycle, 10));
    t.add({46, 10027}, row(atEnd<nothing>, nullptr, 10));
    t.add({59, 60}, row(atEnd<nothing>, paintCycle, 12));
    t.add({62}, row(atEnd<nothing>, paintAtTarget, 10));
    t.add({61}, row(atEnd<ringAtTarget>, paintCycle, 10));
    t.add({65, 107}, row(atEnd<quake>, paintStrike, 8));
    t.add({105}, row(atEnd<slam>, nullptr, 8));
    t.add({71, 145, 146, 148}, row(atEnd<blowMark>, paintCycle, 8));
    t.add({76}, row(atEnd<smallAtTarget>, paintCycle, 8));
    t.add({72, 92}, row(atEnd<blowMark>, paintFrame<3>, 8));
    t.add({75}, row(atEnd<blowMark>, paintCycle, 8));
    t.add({147}, row(atEnd<blowMark>, paintFrame<5>, 8));
    t.add({73}, row(marksThenEnd<std::array{0, 5}, blowMark, nothing>, paintOpening, 10));
    t.add({78}, row(marksThenEnd<std::array{0, 5}, blowMark, nothing>, nullptr, 10));
    t.add({79}, row(marksThenEnd<std::array{0, 6}, blowMark, nothing>, nullptr, 10));
    t.add({90, 91}, row(afterEnd<burstAtTarget>, nullptr, 8));
    t.add({99}, row(
                    [](Effect_Skill& e) {
                        if (e.tick == 2 || e.tick == 8) burstAtTarget(e);
                        afterEnd<knockPlain>(e);
                    },
                    paintHalfDir, 8));
    t.add({128}, row(marksThenEnd<std::array{0, 8}, smallNearTarget, nothing>, nullptr, 12));
    t.add({129, 130}, row(marksThenEnd<std::array{0, 8, 14}, smallNearTarget, nothing>, nullptr, 16));
    t.add({10025}, row(atEnd<glowAtTarget>, paintHalfDir, 12));
    t.add({10017}, row(timed, paintOnCaster<4>, 0));
    t.add({10020, 10021, 10022, 10026}, row(timed, paintOnCaster<2>, 0));
    t.add({10003}, row(timed, nullptr, 0));
}

}  // namespace skillfx
