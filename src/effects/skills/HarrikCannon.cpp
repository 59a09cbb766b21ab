// The Harrik class's cannon and charge: a cannonball (the effect itself)
// that flies to a point over the target and bursts there, at the higher
// levels with a chain of mirrored explosions; and the charge that dashes
// forward from the caster and strikes the first target.
#include <algorithm>
#include <array>
#include <cstdint>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

namespace skillfx {
namespace {

// Moves, bursts and draws two families of effect: a ball aimed on tick 10 and a charge whose dash
// starts on tick 15. aimBall gives the ball its velocity and its real life, and the burst is timed
// from timeLive. Types 226 and 303 go on past that tick, stepping resultIndex through the rowTable
// built on tick 1. Per-type differences sit in constant tables looked up by typeEffect, so a type
// registered at the end of the file also needs a row in its table.
constexpr int32_t kNone = -1;

// Each call makes a new draw, so the x and y of one burst scatter independently.
int32_t nearBy(int32_t v) { return v + CRes::random_Am_0(10); }

// --- the flight: tick 10 aims the ball, then it bursts on its end tick ---

bool chained(const Effect_Skill& e) { return e.typeEffect == 226 || e.typeEffect == 303; }

// Launches a side ball: create_Speed is given the ball here, where aimBall passes nullptr for the
// effect itself. The picture angle comes from the same dx and dy as the velocity, so the two
// agree.
void sideBall(Effect_Skill& e, std::shared_ptr<Point_Focus>& ball, int32_t& angle, int32_t dx, int32_t dy) {
    ball = std::make_shared<Point_Focus>();
    e.create_Speed(dx, dy, ball.get());
    angle = e.setFrameAngle(CRes::angle(dx, dy));
}

// With the caster or the target gone this changes nothing, so the registered life of 12 stands and
// the ball bursts where it is.
void aimBall(Effect_Skill& e) {
    if (e.checkNullObject(Effect_Skill::kEitherGone)) return;
    const MainObject& t = *e.targetObject;
    const int32_t dx = t.x - e.x;
    // The aim point lies above the target. With t.y 200, hone 40 and e.y 180, type 67 gets dy -50,
    // ending at y 130; a chained type gets -70, ending at 110.
    const int32_t dy = t.y - t.hone - e.y - (chained(e) ? 50 : 30);
    e.create_Speed(dx, dy, nullptr);
    e.frame = e.setFrameAngle(CRes::angle(dx, dy));
    if (e.typeEffect == 67 || e.typeEffect == 68) endAt(e, 5, 0, e.x, e.y);
    // The flight starts on tick 10, so the ticks already spent are added: a flight of 15 ticks
    // ends on tick 25.
    e.timeLive += 10;
    if (e.typeEffect != 303) return;
    // Set after the main ball has its velocity and before the side balls get theirs.
    e.speed = 14;
    sideBall(e, e.pointSide1, e.frameSide1, dx + 80, dy);
    sideBall(e, e.pointSide2, e.frameSide2, dx - 80, dy);
}

void flySideBalls(Effect_Skill& e) {
    // Tick 10 only creates the side balls, so they first move on tick 11; they stop on the tick of
    // the main burst.
    if (e.typeEffect != 303 || e.tick < 11 || e.tick >= e.timeLive) return;
    for (auto* ball : {e.pointSide1.get(), e.pointSide2.get()}) {
        // The pointers stay null when aimBall gave up on tick 10.
        if (ball) ball->update_Vx_Vy();
    }
}

// --- the plain cannonball (67, 68, 69, 194) ---

struct Cannonball {
    int32_t type;
    int32_t burstSub;  // of 48 at the ball
    int32_t sound;
    // 0 is a real value handed to setAva, as in type 67's row, so only kNone means no knock.
    int32_t knock;
    bool knocksFirstOnly;
    int32_t impacts;   // end effects 1/0 on each target
    bool followUp;     // 49/0 onto every target but the first
    int32_t sideType;  // the bursts beside the ball, kNone for none
    int32_t sidePairs;
};
// Filled by position, so the field order matters. Type 69, for example, plays sound 15, knocks
// only the first target with 2, sends the follow-up to the others and sets one pair of 48s beside
// the ball.
constexpr std::array<Cannonball, 4> kCannonballs{{
    {67, 0, 14, 0, false, 1, false, kNone, 0},
    {68, 1, 14, 1, false, 2, false, kNone, 0},
    {69, 2, 15, 2, true, 0, true, 48, 1},
    {194, 2, kNone, kNone, false, 0, false, 120, 2},
}};

// One pair gives bursts about 30 to each side and 30 up; a second adds two about 60 out at the
// ball's own height. A row without pairs doesn't shake either.
void sideBursts(Effect_Skill& e, const Cannonball& row) {
    if (row.sidePairs == 0) return;
    shakeClass(e);
    endAt(e, row.sideType, 0, nearBy(e.x) - 30, nearBy(e.y) - 30);
    endAt(e, row.sideType, 0, nearBy(e.x) + 30, nearBy(e.y) - 30);
    if (row.sidePairs < 2) return;
    endAt(e, row.sideType, 0, nearBy(e.x) - 60, nearBy(e.y));
    endAt(e, row.sideType, 0, nearBy(e.x) + 60, nearBy(e.y));
}

void hitOne(Effect_Skill& e, const Cannonball& row, const std::shared_ptr<MainObject>& o, bool first) {
    if (row.sound != kNone) e.addSound(row.sound);
    if (row.knock != kNone && (first || !row.knocksFirstOnly)) e.setAva(row.knock, o);
    if (row.impacts == 1) endAt(e, 1, 0, o->x, centreY(*o));
    // A single impact sits exactly on the target's centre, while several are scattered so that
    // they don't cover each other.
    for (int32_t i = 0; row.impacts > 1 && i < row.impacts; ++i) endAt(e, 1, 0, nearBy(o->x), nearBy(o->y) - o->hone / 2);
    if (row.followUp && !first) endOnto(e, 49, 0, e.x, e.y, *o);
    endAt(e, 93, 2, nearBy(o->x), nearBy(o->y) - o->hone / 2);
}

void cannonball(Effect_Skill& e) {
    if (e.tick == 10) aimBall(e);
    if (!atEndTick(e)) return;
    const Cannonball& row = rowOf(kCannonballs, e.typeEffect);
    sideBursts(e, row);
    endAt(e, 48, row.burstSub, e.x, e.y);
    // The index is needed to tell the first target from the rest. If entry 0 gives no object, no
    // later target takes over its role as first.
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        if (const auto o = resultObject(e, i)) hitOne(e, row, o, i == 0);
    }
    e.removeEff();
}

// --- the chains (226, 303): the burst, then four mirrored pairs ---

struct Chain {
    int32_t type;
    int32_t burst;
    int32_t burstSub;
    int32_t explosion;
};
constexpr std::array<Chain, 2> kChains{{{226, 120, 0, 120}, {303, 168, 1, 168}}};

// Each row holds dx, dy and the sub-type. Type 303 draws its sub-types once here, so both halves
// of a mirrored pair later show the same one.
void buildChain(Effect_Skill& e) {
    if (e.typeEffect == 226) {
        e.rowTable = {{34, -30, 1}, {67, -44, 1}, {100, -42, 2}, {126, -17, 1}};
        return;
    }
    e.rowTable = {{40, -60, CRes::random(2, 4)},
                  {80, -25, CRes::random(1, 3)},
                  {120, -60, CRes::random(2, 4)},
                  {160, -25, CRes::random(2, 4)}};
}

void burstInPlace(Effect_Skill& e, const Chain& row) {
    shakeClass(e);
    endAt(e, row.burst, row.burstSub, e.x, e.y);
    forEachResult(e, [&e](const MainObject& o) { endAt(e, 93, 2, nearBy(o.x), nearBy(o.y) - o.hone); });
    // From here on resultIndex is explodePair's place in rowTable, so it must start at 0.
    e.resultIndex = 0;
    // The pairs are placed relative to e.x and e.y, so the effect has to stand still after the
    // burst.
    e.vx = 0;
    e.vy = 0;
}

void explodePair(Effect_Skill& e, const Chain& row) {
    const size_t i = static_cast<size_t>(e.resultIndex);
    // Low graphics skips only the explosions; the index still advances, so the effect ends on the
    // same tick either way.
    if (!GameCanvas::lowGraphics && i < e.rowTable.size()) {
        const auto& [dx, dy, sub] = e.rowTable[i];
        endAt(e, row.explosion, sub, e.x + dx, e.y + dy);
        endAt(e, row.explosion, sub, e.x - dx, e.y + dy);
    }
    e.resultIndex += 1;
    if (static_cast<size_t>(e.resultIndex) >= e.rowTable.size()) e.removeEff();
}

void cannonChain(Effect_Skill& e) {
    if (e.tick == 1) buildChain(e);
    if (e.tick == 10) aimBall(e);
    flySideBalls(e);
    const Chain& row = rowOf(kChains, e.typeEffect);
    if (e.tick == e.timeLive) burstInPlace(e, row);
    // One pair on each odd tick after the burst: with timeLive 24 the four pairs come on ticks 25,
    // 27, 29 and 31, and the effect is removed with the last.
    if (e.tick > e.timeLive && e.tick % 2 == 1) explodePair(e, row);
}

// --- the charge (127, 193, 225; 302) ---

struct Charge {
    int32_t type;
    int32_t launch;      // end effect at the dash's start
    int32_t launchSub;
    int32_t trail;       // kNone for none
    // Counted back from timeLive. Two equal numbers give a single strike: life 28 with {10, 10}
    // strikes on tick 18, while type 302's life of 32 with {10, 16} strikes on 16 and 22.
    std::array<int32_t, 2> strikesBeforeEnd;
    bool hides;
};
constexpr std::array<Charge, 4> kCharges{{
    {127, 57, 0, kNone, {10, 10}, false},
    {193, 57, 0, kNone, {10, 10}, false},
    {225, 57, 0, 140, {16, 16}, false},
    {302, 168, 2, 167, {10, 16}, true},
}};

void dash(Effect_Skill& e, const Charge& row) {
    e.addSound(23);
    // Without a target the dash keeps the toX and toY it already has.
    if (targetPresent(e)) {
        e.toX = e.targetObject->x;
        e.toY = centreY(*e.targetObject);
    }
    e.y -= 6;
    e.x += e.dirX * 30;
    // Compared after the 30-pixel step ahead. Starting at x 100 facing right with toX 120, the
    // effect stands at 130 and therefore dashes left at -12.
    e.vx = e.x < e.toX ? 12 : -12;
    e.vy = e.y < e.toY ? 2 : -2;
    e.setDir(e.x < e.toX ? MainObject::kFaceRight : MainObject::kFaceLeft);
    endAt(e, row.launch, row.launchSub, e.x, e.y);
    shakeClass(e);
}

void chargeStrike(Effect_Skill& e) {
    knock(e, 2);
    if (!targetPresent(e)) return;
    const MainObject& t = *e.targetObject;
    endAt(e, 4, 2, t.x + CRes::random_Am_0(12), t.y + CRes::random_Am_0(12) - t.hone / 2);
    endAt(e, 108, 7, t.x, centreY(t));
}

// Steers like a focus point towards its end point.
void steer(Point& p) {
    // Only position and velocity survive the call; the end point is read again from value and
    // stage each time.
    Point_Focus f(p.x, p.y);
    f.vx = p.vx;
    f.vy = p.vy;
    f.targetX = p.value;
    f.targetY = p.stage;
    f.radius = 4;
    f.update();
    p.x = f.x;
    p.y = f.y;
    p.vx = f.vx;
    p.vy = f.vy;
}

void charge(Effect_Skill& e) {
    const Charge& row = rowOf(kCharges, e.typeEffect);
    if (atEndTick(e)) {
        // Gives the caster back its visibility before the effect goes, since no later tick would
        // do it.
        if (row.hides && e.attacker) e.attacker->hidden = false;
        e.removeEff();
        return;
    }
    if (e.tick == 15) dash(e, row);
    if (row.trail != kNone && e.tick >= 16 && !GameCanvas::lowGraphics) endAt(e, row.trail, 0, e.x, e.y + 40);
    if (tickAmong(e, {e.timeLive - row.strikesBeforeEnd[0], e.timeLive - row.strikesBeforeEnd[1]})) chargeStrike(e);
    if (!row.hides) return;
    if (tickWithin(e, 3, 5) && e.vecPoint.size() > 0) steer(*e.vecPoint.elementAt(0));
    // Written on every tick before the end, so this one line both hides the caster and shows it
    // again, and overrides other changes to the flag meanwhile.
    if (casterPresent(e)) e.attacker->hidden = tickWithin(e, 3, 14);
}

// Type 302's homing sprite, from the caster to the target point.
void prepareHoming(Effect_Skill& e) { fireAtTarget(e, e.x, e.y, e.toX - e.x, e.toY - e.y); }

// --- drawing ---

void paintBall(Effect_Skill& e, mGraphics& g) {
    // Before tick 10 the ball has no angle yet. After timeLive a chain is still running its
    // explosions, but the ball itself has burst.
    if (!e.frameImage || !tickWithin(e, 10, e.timeLive)) return;
    e.paint_Bullet(g, *e.frameImage, e.frame, e.x, e.y);
    if (e.pointSide1) e.paint_Bullet(g, *e.frameImage, e.frameSide1, e.pointSide1->x, e.pointSide1->y);
    if (e.pointSide2) e.paint_Bullet(g, *e.frameImage, e.frameSide2, e.pointSide2->x, e.pointSide2->y);
}

void paintCharge(Effect_Skill& e, mGraphics& g) {
    if (e.typeEffect == 302 && tickWithin(e, 3, 14) && e.vecPoint.size() > 0) {
        const auto& p = e.vecPoint.elementAt(0);
        // The picture changes every third tick and then holds on the strip's last frame.
        draw(e, 4, std::min(e.tick / 3, frameCount(e, 4) - 1), p->x, p->y, 2 - e.dir, 3, g);
    }
    if (tickWithin(e, 7, 15) && e.attacker) {
        const MainObject& c = *e.attacker;
        draw(e, 1, e.tick / 2, c.x + e.dirX * 40, c.y - c.hone / 2 - 10, e.dir, 3, g);
    }
    if (e.tick < 15) return;
    draw(e, 3, 0, e.x, e.y + 50, e.dir, 3, g);
    // No frames, no sprite (and no remainder by an empty table).
    if (e.frameSequence.empty()) return;
    // Each entry lasts two ticks: with {0, 1, 2, 1}, tick 16 gives index 0, tick 18 index 1 and
    // tick 22 index 3, which is frame 1 again.
    const size_t at = static_cast<size_t>(e.tick / 2) % e.frameSequence.size();
    draw(e, 2, e.frameSequence[at], e.x, e.y, e.dir, 3, g);
}

Row cannon(Step update, Paint paint, int32_t timeLive) {
    return classRow(update, paint, {Strip{0, 30, 30}, Strip{1, 60, 40}, Strip{2, 40, 20}, Strip{3, 30, 30}}, timeLive,
                    10);
}

}  // namespace

void registerHarrikCannon(SkillTable& t) {
    // A life past tick 10, where the flight sets the real one.
    t.add({67, 68, 69, 194}, cannon(cannonball, paintBall, 12));
    t.add({226, 303}, cannon(cannonChain, paintBall, 12));
    Row dashRow = cannon(charge, paintCharge, 28);
    dashRow.values.frameSequence = {0, 1, 2, 1};
    t.add({127, 193}, dashRow);
    // The row is changed between the add calls, so their order matters: type 302 takes over both
    // this life and the frame sequence, and alone gets the prepare step.
    dashRow.values.timeLive = 32;
    t.add({225}, dashRow);
    dashRow.values.prepare = prepareHoming;
    t.add({302}, dashRow);
}

}  // namespace skillfx
