// The skill-effect kinds simple enough to be a row each: impacts that wait
// for their end tick, homing and thrown shots, sparks, close-combat marks
// and flurries round the target, a charge, and effects that last a given
// time.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/mGraphics.h"
#include "world/GameScreen.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using Action = void (*)(Effect_Skill&);

// Fills a template slot when a kind has no mark or no final step.
void nothing(Effect_Skill&) {}

// Runs `Mark` on the listed ticks and `Final` then the end at the end tick.
template <std::array Ticks, Action Mark, Action Final>
void marksThenEnd(Effect_Skill& e) {
    // Marks run before the end test, so a mark that falls on the end tick still shows before the
    // effect is removed.
    for (int32_t t : Ticks) {
        if (e.tick == t) Mark(e);
    }
    if (!atEndTick(e)) return;
    Final(e);
    e.removeEff();
}

template <Action Final>
void atEnd(Effect_Skill& e) {
    // With an empty tick list the loop does nothing, which leaves just the final step and the
    // removal.
    marksThenEnd<std::array<int32_t, 0>{}, nothing, Final>(e);
}

// Kinds that wait one tick past their life.
template <Action Final>
void afterEnd(Effect_Skill& e) {
    // With a life of 8 the final step runs at tick 9, where atEnd would run it at tick 8.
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
    // The blow's own mark has been made by now; a missing target costs just the second one.
    if (!e.targetObject) return;
    const MainObject& t = *e.targetObject;
    // The division comes first: a hone of 50 gives 12 * 3 = 36, so the mark lands between 10 and
    // about 46 above the target's y.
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
    // Unlike impact, this places the burst at the aimed point and hands over the target's id and
    // category along with the position.
    GameScreen::addEffectEnd_ObjTo(102, static_cast<int8_t>(e.level), e.toX, e.toY, e.targetObject->id,
                                   e.targetObject->category, e.dir, nullptr);
}

// These small wrappers fix the type and sub-type, because the templates above take a plain
// function whose sole parameter is the effect.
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

// A homing shot; its homing's end ends it.
void homing(Effect_Skill& e) { e.updateAngleNormal(e.targetObject, 0); }

// The homing orb: it steers until it arrives, bursts there, and lingers
// until its trail has faded.
void homingOrb(Effect_Skill& e) {
    if (e.tick < e.timeLive) {
        e.updateAngleXP();
        e.frame = e.setFrameAngle(e.angleXP);
    }
    // Both tests matter: an empty trail alone would end an orb still in flight, and waiting until
    // after timeLive leaves room for the burst on that very tick. The check comes before ageing,
    // so removal follows one tick after the last point goes.
    if (e.vecPoint.size() == 0 && e.tick > e.timeLive) {
        e.removeEff();
        return;
    }
    for (int i = 0; i < e.vecPoint.size();) {
        auto p = e.vecPoint.elementAt(i);
        p->frame += 1;
        // A point goes at frame 8, so paintTrail, which halves the frame, sees 0 to 3.
        if (p->frame / 2 > 3) {
            e.vecPoint.removeElementAt(i);
            // The next point has moved into this index, so i must not advance.
            continue;
        }
        ++i;
    }
    if (e.tick == e.timeLive) endAt(e, 108, 0, e.x, e.y + 10);
}

// A shot that leaves the caster's hand on tick 4 and flies to the target.
void thrown(Effect_Skill& e) {
    if (e.tick == 4) {
        // The start is moved to the hand first, so that the speed is worked out from the distance
        // really left to fly.
        e.x += e.dirX * 20;
        e.y -= 10;
        e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
        // Adds the ticks spent in the hand to the life: a flight of 10 ticks then ends at tick 14.
        e.timeLive += 4;
    }
    if (!atEndTick(e)) return;
    endNearTarget(e, 4, 0);
    e.removeEff();
}

// --- sparks: short-lived points thrown ahead of the caster ---

void moveSparks(Effect_Skill& e) {
    auto& sparks = e.vecPoint.list;
    for (auto it = sparks.begin(); it != sparks.end();) {
        Point& p = **it;
        p.update();
        p.value += 1;
        // The picture runs in value and wraps at the length of the spark's own strip, which flag
        // selects; frame stays a pure age count, so a short strip can loop during a longer life.
        if (p.value >= frameCount(e, p.flag ? 2 : 1)) p.value = 0;
        if (p.frame < p.life) {
            ++it;
            continue;
        }
        it = sparks.erase(it);
        // Hits come from sparks burning out, about half of them, and not from the end of the
        // effect.
        if (endfx::rnd(2) == 1) knock(e, 0);
    }
}

void throwSpark(Effect_Skill& e) {
    const auto p = addParticle(e.vecPoint, e.x + e.dirX * 15, e.y);
    if (!p) return;
    p->vx = e.dirX * (endfx::rnd(2) + 5);
    p->vy = endfx::pm(2);
    // Speeds of 5 or 6 over 6 to 8 ticks, from a start 15 ahead, make a spark die 45 to 63 pixels
    // in front of the caster.
    p->life = endfx::rnd(3) + 6;
    // Two of three sparks on average use strip 2.
    p->flag = endfx::rnd(3) != 0 ? 1 : 0;
    if (endfx::rnd(2) != 0) return;
    e.addSound(4);
    if (e.targetObject) endAt(e, 108, 1, e.targetObject->x, endfx::centreY(*e.targetObject));
}

void sparks(Effect_Skill& e) {
    moveSparks(e);
    // Throwing stops five ticks early: with a life of 15 sparks leave at ticks 0, 3, 6 and 9. One
    // thrown at tick 9 can burn until tick 17, so the end below also waits for the list to empty.
    if (e.tick <= e.timeLive - 5 && e.tick % 3 == 0) throwSpark(e);
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

// --- flurries: the caster vanishes and strikes the target from both sides ---

constexpr int32_t kCloseEnough = 160;

void blow(Effect_Skill& e) {
    const int32_t t = e.tick;
    if (t != 6 && t != 11 && t != 15 && t != 20) return;
    // The first and third blows, at ticks 6 and 15, use sub-type 1 and have a sound; those at 11
    // and 20 use 0 and are silent.
    const int32_t sub = t == 6 || t == 15 ? 1 : 0;
    if (sub == 1) e.addSound(14);
    // Not checked here: callers must have passed flurryOver in the same tick.
    const MainObject& target = *e.targetObject;
    // Each mark lands at its own height on the target's near side.
    const auto onTarget = [&] { return std::pair{target.x - e.dirX * 5, endfx::centreY(target) + endfx::pm(10)}; };
    auto [x1, y1] = onTarget();
    endAt(e, 108, 7, x1, y1);
    e.addVir(5, 5, 10, true);
    auto [x2, y2] = onTarget();
    endAt(e, 36, sub, x2, y2);
    auto [x3, y3] = onTarget();
    endAt(e, 25, 4, x3, y3);
    knock(e, 1);
}

// The caster hides and the effect stands beside the target, facing it.
void turn(Effect_Skill& e) {
    // Attacker and target are both used unchecked, so this too may run only after flurryOver has
    // let the tick through.
    e.setDir(e.dir);
    e.attacker->hidden = true;
    e.attacker->face = e.dir;
    e.x = e.targetObject->x + e.dirX * 30;
    e.y = e.targetObject->y;
}

void closeInAndTurn(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    const MainObject& t = *e.targetObject;
    // A caster nearer than 160 is really moved onto the target. One farther off keeps its place,
    // and just the effect is drawn beside the target.
    if (MainObject::getDistance(a.x, a.y, t.x, t.y) < kCloseEnough) {
        a.x = t.x;
        a.y = t.y;
    }
    // The direction changes before turn, which uses it to choose the side to stand on; the other
    // order would leave the effect on the old side.
    e.changeDir();
    turn(e);
}

// The common first step: the end tick, or a missing side, ends it and
// shows the caster again.
bool flurryOver(Effect_Skill& e) {
    // Must come first in a flurry's update, since the steps after it use both objects without
    // checking them.
    if (!atEndTick(e) && !e.checkNullObject(Effect_Skill::kEitherGone)) return false;
    showAttacker(e);
    e.removeEff();
    return true;
}

bool onTick(const Effect_Skill& e, std::initializer_list<int32_t> ticks) {
    return std::find(ticks.begin(), ticks.end(), e.tick) != ticks.end();
}

void flurryBack(Effect_Skill& e) {
    if (flurryOver(e)) return;
    // A change of side comes shortly before each blow: 5 for 6, 9 for 11, 14 for 15 and 19 for 20.
    if (onTick(e, {5, 14})) closeInAndTurn(e);
    if (onTick(e, {9, 19})) {
        e.changeDir();
        turn(e);
    }
    blow(e);
    // The caster goes back to its saved point two ticks before the row's life of 26 ends. The
    // point comes from saveCasterPoint, which the flurry rows set.
    if (e.tick != 24) return;
    e.attacker->hidden = false;
    e.attacker->x = e.xBegin;
    e.attacker->y = e.yBegin;
}

void flurryMarks(Effect_Skill& e) {
    if (flurryOver(e)) return;
    // This form keeps one direction and leaves the caster's coordinates alone; turn merely places
    // the effect by the target again in case the target has moved.
    if (onTick(e, {0, 8, 15, 25})) turn(e);
    if (onTick(e, {8, 15})) endAt(e, 119, 4, e.targetObject->x + e.dirX * 10, endfx::centreY(*e.targetObject) - 5);
    blow(e);
}

void flurryLeap(Effect_Skill& e) {
    if (flurryOver(e)) return;
    if (onTick(e, {0, 8, 15, 25})) closeInAndTurn(e);
    // The steps grow by 12: 12, 24, 36, 48 and 60 lift the effect 180 pixels, and the next line
    // takes the same 180 back by tick 24. Tick 15 has just set y to the target's, so the climb
    // starts from there.
    if (e.tick >= 15 && e.tick <= 19) e.y -= (e.tick - 14) * 12;
    if (e.tick >= 20 && e.tick <= 24) e.y += (e.tick - 19) * 12;
    if (e.tick >= 15 && e.tick <= 24) e.attacker->hidden = true;
    // The turn on this same tick has already reset y to the target's, so the effect lands 5 below
    // that.
    if (e.tick == 25) endAt(e, 172, 0, e.targetObject->x, e.y + 5);
    blow(e);
}

// A bolt that drops onto the target's point while the caster strikes.
void dropBolt(Effect_Skill& e) {
    if (e.x > e.toX) {
        e.x = e.toX;
        if (e.y < e.toY + 20) e.y += 5;
    }
    if (e.tick == 15) endAt(e, 178, 0, e.toX, e.toY - 55);
    if (e.tick == 10 && e.attacker) endAt(e, 119, 4, e.attacker->x + 20, endfx::centreY(*e.attacker) + 2);
    if (!atEndTick(e)) return;
    e.removeEff();
}

// The caster is pushed along its facing for the effect's life.
void charge(Effect_Skill& e) {
    // The push is cleared on the end tick, before removal; otherwise the caster would keep the
    // last forced speed after the effect is gone.
    if (e.attacker) e.attacker->forcedVx = atEndTick(e) ? 0 : e.dirX * 15;
    if (atEndTick(e)) e.removeEff();
}

void timed(Effect_Skill& e) {
    // Measured on the clock and not in ticks, so the rows using this can give a timeLive of 0.
    if (GameCanvas::clockMs - e.timeBegin >= e.timeDuration) e.removeEff();
}

// --- paint cases ---

int32_t byTick(const Effect_Skill& e) { return e.tick / (e.tickPerFrame > 0 ? e.tickPerFrame : 1); }

void paintCycle(Effect_Skill& e, mGraphics& g) { draw(e, 1, byTick(e), e.x, e.y, e.dir, 3, g); }
void paintTrail(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const auto p = e.vecPoint.elementAt(i);
        draw(e, 2, p->frame / 2, p->x, p->y, 0, 3, g);
    }
}
void paintHalfCycle(Effect_Skill& e, mGraphics& g) { draw(e, 1, e.tick / 2, e.x, e.y, 0, 3, g); }
void paintAtTarget(Effect_Skill& e, mGraphics& g) { draw(e, 1, byTick(e), e.toX, e.toY, 0, 33, g); }
void paintBullet(Effect_Skill& e, mGraphics& g) {
    // Swaps strips every two ticks: ticks 0 and 1 use the first, 2 and 3 the second. Without a
    // second strip the first is used throughout.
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
    // Frames 0 and 1 fill ticks 0 to 3, and ticks 4 to 11 stay blank.
    if (f < 2) draw(e, 1, f, e.x, e.y, e.dir, 33, g);
}
void paintLanding(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 3) {
        // From tick 3 the picture is drawn at the caster's saved point, so the row must set
        // saveCasterPoint.
        draw(e, 2, 0, e.xBegin, e.yBegin, e.dir, 3, g);
        return;
    }
    paintCycle(e, g);
}
void paintHalfDir(Effect_Skill& e, mGraphics& g) { draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 3, g); }
// A mark on the target that opens over its first frames, then blinks its
// last one.
struct Blink {
    int32_t until;
    int32_t divisor;
    int32_t first;
    int32_t held;
    int32_t shownOf4;
};
template <Blink B>
void paintBlink(Effect_Skill& e, mGraphics& g) {
    if (e.checkNullObject(Effect_Skill::kTargetGone)) return;
    const int32_t cy = endfx::centreY(*e.targetObject);
    // For Blink{9, 3, 4, 7, 3} ticks 0 to 8 show frames 4, 5 and 6 for three ticks each; after
    // that frame 7 is on for three ticks of every four. The divisor must not be zero.
    if (e.tick < B.until) {
        draw(e, 1, e.tick / B.divisor + B.first, e.targetObject->x, cy, 0, 3, g);
        return;
    }
    if (e.tick % 4 < B.shownOf4) draw(e, 1, B.held, e.targetObject->x, cy, 0, 3, g);
}
// The caster's spot shows for two ticks under the blow's frame.
void paintBlowFromSpot(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 2) draw(e, 2, 0, e.xBegin, e.yBegin, e.dir, 3, g);
    draw(e, 1, e.frame, e.x, e.y, e.dir, 3, g);
}
// Two bursts rising together, the upper one turned.
void paintTwinBurst(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 8) return;
    // The four frames play twice in eight ticks. In each pass both bursts climb 0, 2, 4 and 6
    // pixels and stay 20 apart.
    const int32_t f = e.tick % 4;
    draw(e, 1, f, e.x, e.y - 2 * f + 5, e.dir, 3, g);
    draw(e, 1, f, e.x, e.y - 2 * f - 15, e.dir == MainObject::kFaceRight ? 3 : 1, 3, g);
}
void paintThrown(Effect_Skill& e, mGraphics& g) {
    // This 4 is the tick on which thrown launches the shot, so the two have to change together.
    if (e.tick < 4) {
        draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 33, g);
        return;
    }
    draw(e, 2, e.tick, e.x, e.y, e.dir, 33, g);
}
void paintSparks(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) draw(e, p->flag ? 2 : 1, p->value, p->x, p->y, e.dir, 3, g);
}
// The pose of this tick, if the script shows one.
bool poseAt(const Effect_Skill& e, int32_t& f) { return endfx::at(e.frameSequence, e.tick, f) && f >= 0; }
void paintFlurry(Effect_Skill& e, mGraphics& g) {
    if (e.tick == 4) draw(e, 2, 0, e.x, e.y, e.dir, 3, g);
    // Tick 24 is when flurryBack returns the caster to this same point.
    if (e.tick == 24) draw(e, 2, 0, e.xBegin, e.yBegin, e.dir, 33, g);
    int32_t f = 0;
    if (poseAt(e, f)) draw(e, 1, f, e.x, e.y + 5, e.dir, 33, g);
}
void paintFlurryMarks(Effect_Skill& e, mGraphics& g) {
    if (e.tick == 4) draw(e, 2, 0, e.xBegin, e.yBegin, e.dir, 33, g);
    int32_t f = 0;
    // The figure stands by the target's position at paint time, so the target is checked here as
    // well as in the update.
    if (!e.targetObject || !poseAt(e, f)) return;
    draw(e, 1, f, e.targetObject->x - e.dirX * 30, e.targetObject->y + 5, e.dir, 33, g);
}
void paintBolt(Effect_Skill& e, mGraphics& g) {
    draw(e, 2, e.tick, e.x, e.y, 0, 3, g);
    draw(e, 1, 0, e.toX, e.toY, 0, 3, g);
}
// On the caster, `Part` of its body height above its feet.
template <int32_t Part>
void paintOnCaster(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    // Uses the shared canvas counter, so such effects animate in step with one another whenever
    // they began. Part is a divisor: 4 puts the picture a quarter of hone up, 2 half.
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

// Poses of a flurry: none before the first blow, then one a tick.
std::vector<int32_t> flurryPoses(int32_t ticks) {
    // One entry more than ticks, so the end tick has a pose too; entries 0 to 4 keep -1, which
    // poseAt treats as nothing to draw.
    std::vector<int32_t> poses(static_cast<size_t>(ticks) + 1, -1);
    // The halving holds a pose for two ticks: 5 and 6 give 0, 7 and 8 give 1, 11 and 12 give 3,
    // and 13 starts again at 0.
    for (int32_t t = 5; t <= ticks; ++t) poses[static_cast<size_t>(t)] = (t - 5) / 2 % 4;
    return poses;
}

Row flurry(Step update, Paint paint, int32_t timeLive) {
    Row r = row(update, paint, timeLive);
    r.values.frameSequence = flurryPoses(timeLive);
    r.values.saveCasterPoint = true;
    return r;
}

}  // namespace

void registerGenericKinds(SkillTable& t) {
    t.add({-1}, row(homingOrb, paintTrail, 40));
    // The lambda is called on the spot; it lets a row be adjusted before it is added. The same
    // pattern is used below.
    t.add({0}, [] {
        Row r = row(homing, paintCycle, 40);
        r.values.speed = 8000;
        return r;
    }());
    t.add({17}, row(atEnd<showAttacker>, nullptr, 12));
    t.add({165, 166}, row(atEnd<showAttacker>, paintFade, 12));
    // The life of 14 is longer than the last mark tick, so all three marks run before the end.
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
    t.add({59}, row(atEnd<nothing>, paintBlink<Blink{6, 2, 0, 3, 2}>, 12));
    t.add({60}, row(atEnd<nothing>, paintBlink<Blink{9, 3, 4, 7, 3}>, 12));
    t.add({62}, row(atEnd<nothing>, paintAtTarget, 10));
    t.add({61}, row(atEnd<ringAtTarget>, paintCycle, 10));
    t.add({65}, row(atEnd<quake>, paintStrike, 8));
    t.add({107}, row(atEnd<slam>, paintStrike, 8));
    t.add({105}, row(atEnd<slam>, nullptr, 8));
    t.add({71, 145, 146, 148}, row(atEnd<blowMark>, paintCycle, 8));
    t.add({76}, row(atEnd<smallAtTarget>, paintCycle, 8));
    t.add({72, 92}, row(atEnd<blowMark>, paintFrame<3>, 8));
    t.add({75}, [] {
        Row r = row(atEnd<blowMark>, paintBlowFromSpot, 8);
        r.values.saveCasterPoint = true;
        return r;
    }());
    t.add({147}, row(atEnd<blowMark>, paintFrame<5>, 8));
    t.add({73}, row(marksThenEnd<std::array{0, 5}, blowMark, nothing>, paintOpening, 10));
    t.add({78}, row(marksThenEnd<std::array{0, 5}, blowMark, nothing>, nullptr, 10));
    t.add({79}, row(marksThenEnd<std::array{0, 6}, blowMark, nothing>, nullptr, 10));
    t.add({90, 91}, row(afterEnd<burstAtTarget>, nullptr, 8));
    t.add({99}, row(
                    [](Effect_Skill& e) {
                        // The second burst falls on tick 8 and the knock on tick 9. Using
                        // marksThenEnd would put both on tick 8.
                        if (e.tick == 2 || e.tick == 8) burstAtTarget(e);
                        afterEnd<knockPlain>(e);
                    },
                    paintTwinBurst, 8));
    t.add({128}, row(marksThenEnd<std::array{0, 8}, smallNearTarget, nothing>, nullptr, 12));
    t.add({129, 130}, row(marksThenEnd<std::array{0, 8, 14}, smallNearTarget, nothing>, nullptr, 16));
    t.add({10025}, row(atEnd<glowAtTarget>, paintHalfDir, 12));
    t.add({10017}, row(timed, paintOnCaster<4>, 0));
    t.add({10020, 10021, 10022, 10026}, row(timed, paintOnCaster<2>, 0));
    t.add({70}, [] {
        Row r = row(thrown, paintThrown, 10);
        r.values.speed = 12;
        return r;
    }());
    t.add({164, 227}, row(sparks, paintSparks, 15));
    // A flurry's life must pass its last scripted tick: 24 for this one, 25 for the two below.
    t.add({219}, flurry(flurryBack, paintFlurry, 26));
    t.add({291}, flurry(flurryMarks, paintFlurryMarks, 28));
    t.add({292}, flurry(flurryLeap, paintFlurry, 28));
    t.add({280}, row(dropBolt, paintBolt, 18));
    t.add({10019}, row(charge, nullptr, 12));
}

}  // namespace skillfx
