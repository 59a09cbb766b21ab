// Morvath's three attacks: one blow on every target at once, a diving
// pass in which the boss vanishes while its diver runs through the first
// target twice and flies home, and a thrust that rolls a ball along the
// ground.
//
// The diver is a shot made by `launch`, its pass in `value` and its
// transform in `type`. The area blow's marks are the creator's, one on each
// target, their transform in `side`; the rolling ball keeps its frame in
// `value`.
#include <cstddef>

#include "effects/end/EndSteps.h"
#include "effects/skills/Plash.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::rnd;

bool manyResults(const Effect_Skill& e) { return e.targetList.size() > 1; }

// Knock-back 1 on every target when there are several, else on the first.
void knockTargets(const Effect_Skill& e) {
    if (manyResults(e)) {
        knockAll(e, 1);
        return;
    }
    knock(e, 1);
}

// Frame n of a strip at the effect's point plus a row of `offsetTable3`;
// a row the table lacks is not drawn.
void drawAtRow(Effect_Skill& e, int32_t strip, int32_t n, size_t row, mGraphics& g) {
    if (row >= e.offsetTable3.size()) return;
    const auto& [dx, dy] = e.offsetTable3[row];
    draw(e, strip, n, e.x + dx, e.y + dy, e.dir, 3, g);
}

int32_t rowDx(const Effect_Skill& e, size_t row) { return row < e.offsetTable3.size() ? e.offsetTable3[row][0] : 0; }

// --- the area blow (118) ---

void updateMorvath_1(Effect_Skill& e) {
    for (const auto& p : e.vecPoint.list) p->frame += 1;
    if (e.tick == 6) {
        e.addSound(33);
        e.addVir(3, 5, 9, false);
        if (manyResults(e)) {
            forEachResult(e, [&e](const MainObject& r) { endAt(e, 8, 0, r.x, centreY(r)); });
        } else {
            endAtTargetPoint(e, 8, 0);
        }
        knockTargets(e);
    }
    if (atEndTick(e)) endGivingBack(e);
}

void markTargets(Effect_Skill& e) {
    forEachResult(e, [&e](const MainObject& r) {
        if (auto mark = addParticle(e.vecPoint, r.x, centreY(r))) mark->side = e.dir;
    });
}

void paintMorvath_1(Effect_Skill& e, mGraphics& g) {
    if (!manyResults(e)) {
        draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 3, g);
        return;
    }
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->frame / 2, p->x, p->y, p->side, 3, g);
}

// --- the diving pass (119) ---

constexpr int32_t kFirstPass = 0;
constexpr int32_t kSecondPass = 1;
constexpr int32_t kHome = 2;
constexpr int32_t kFirstPassTicks = 8;
constexpr int32_t kSecondPassTicks = 22;
constexpr int32_t kHomeSpeed = 20;

void dive(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t pass, int32_t transform) {
    if (auto d = launch(e, e.vecPoint, fromX, fromY, toX, toY)) {
        d->value = pass;
        d->type = transform;
        if (pass != kHome) d->attached = e.targetObject;
    }
}

void diveAtTarget(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t pass, int32_t transform) {
    const MainObject& t = *e.targetObject;
    dive(e, fromX, fromY, t.x, centreY(t), pass, transform);
}

void showCaster(Effect_Skill& e) {
    setCasterSplash(e, Plash::kStep);
    if (e.attacker) e.attacker->hidden = false;
}

void releaseDiver(Effect_Skill& e) {
    showCaster(e);
    giveCasterBack(e);
}

// A pass that has run its ticks turns into the next one from where it is.
void turnDiver(Effect_Skill& e) {
    const auto d = e.vecPoint.elementAt(0);
    if (!d) return;
    const bool endsFirst = d->value == kFirstPass && d->frame >= kFirstPassTicks;
    const bool endsSecond = d->value == kSecondPass && d->frame >= kSecondPassTicks;
    if (!endsFirst && !endsSecond) return;
    const int32_t px = d->x;
    const int32_t py = d->y;
    e.vecPoint.removeElementAt(0);
    if (endsFirst) {
        const int32_t reversed = e.dir == MainObject::kFaceLeft ? MainObject::kFaceRight : MainObject::kFaceLeft;
        diveAtTarget(e, px, py, kSecondPass, reversed);
        return;
    }
    e.speed = kHomeSpeed;
    dive(e, px, py, e.x, e.y, kHome, e.dir);
}

void updateMorvath_2(Effect_Skill& e) {
    if ((atEndTick(e) && e.vecPoint.size() == 0) || !casterPresent(e) || !targetPresent(e)) {
        endGivingBack(e);
        return;
    }
    if (e.tick == 2 || e.tick == 12 || e.tick == 22) e.addSound(19);
    if (e.tick == 2) {
        e.addVir(3, 5, 9, false);
        e.attacker->hidden = true;
        setCasterSplash(e, Plash::kHold);
        diveAtTarget(e, e.x, e.y, kFirstPass, e.dir);
    }
    upkeep(e.vecPoint, [&e](Point& d) {
        d.update();
        if (d.value == kHome) {
            if (shotArrived(d)) showCaster(e);
            return shotArrived(d);
        }
        if (d.frame == d.life) {
            endAtTargetPoint(e, 8, 0);
            knock(e, 1);
        }
        return false;
    });
    turnDiver(e);
}

void paintMorvath_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& d : e.vecPoint.list) {
        draw(e, 1, 0, d->x, d->y, d->type, 3, g);
        draw(e, 2, 0, d->x, d->y + 30, d->type, 3, g);
        if (e.tick % 2 != 0) continue;
        const int32_t f = rnd(2);
        if (d->type == 0) draw(e, 3, f, d->x - 25, d->y, 0, 3, g);
        if (d->type == 2) draw(e, 3, f, d->x + 25, d->y, 2, 3, g);
    }
}

// --- the thrust and its rolling ball (120) ---

constexpr size_t kBallRow = 4;
constexpr int32_t kBallLife = 12;
constexpr int32_t kBallSpeed = 10;

void updateMorvath_3(Effect_Skill& e) {
    const int32_t ballX = e.x + rowDx(e, kBallRow);
    if (e.tick == 12) {
        e.addSound(15);
        knockTargets(e);
        endAtTargetPoint(e, 8, 0);
        if (auto ball = addParticle(e.vecPoint, ballX, e.y + 30)) {
            ball->vx = e.dirX * kBallSpeed;
            ball->life = kBallLife;
        }
    }
    if (e.tick == 18 || e.tick == 22) e.addSound(14);
    if (e.tick == 13) {
        e.addVir(1, 6, 12, false);
        GameScreen::addEffectEnd_ToX_ToY(62, 0, ballX, e.y + 30, ballX + e.dirX * 120, e.y + 30, e.dir,
                                         e.attachObject.get());
    }
    upkeep(e.vecPoint, [&e](Point& ball) {
        ball.update();
        ball.value = ball.frame >= ball.life - 2 ? 2 : rnd(2);
        if (e.tick % 3 == 0) endAt(e, 59, 0, ball.x, ball.y);
        return ball.frame >= ball.life;
    });
    if (atEndTick(e) && e.vecPoint.size() == 0) endGivingBack(e);
}

void paintMorvath_3(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 0 && e.tick <= 9) drawAtRow(e, 2, 0, 2, g);
    if (e.tick == 10 || e.tick == 11) {
        drawAtRow(e, 1, 0, 0, g);
        drawAtRow(e, 2, 1, 3, g);
    }
    if (e.tick == 12 || e.tick == 13) {
        drawAtRow(e, 1, 1, 1, g);
        drawAtRow(e, 2, 2, 4, g);
    }
    for (const auto& ball : e.vecPoint.list) draw(e, 3, ball->value, ball->x, ball->y, e.dir, 33, g);
}

constexpr Strip kBody{0, 60, 60};
constexpr Strip kPart{1, 40, 40};
constexpr Strip kSpark{2, 20, 20};

Row morvathRow(Step update, Paint paint, int32_t timeLive) {
    return stripRow(update, paint, {kBody, kPart, kSpark, Strip{}, Strip{}}, timeLive);
}

}  // namespace

void registerAreaHits(SkillTable& t) {
    t.add({118}, with(morvathRow(updateMorvath_1, paintMorvath_1, 8), [](Values& v) { v.prepare = markTargets; }));
    Row diver = with(morvathRow(updateMorvath_2, paintMorvath_2, 23), [](Values& v) { v.speed = 10; });
    diver.release = releaseDiver;
    t.add({119}, diver);
    // The boss's poses through the thrust: wind-up, lunge, follow-through,
    // and where the ball leaves its spear.
    t.add({120}, with(morvathRow(updateMorvath_3, paintMorvath_3, 23), [](Values& v) {
              v.offsetTable3 = {{-6, -4}, {10, -2}, {-10, -6}, {4, 0}, {24, 2}};
          }));
}

}  // namespace skillfx
