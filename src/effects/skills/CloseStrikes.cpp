// Boss strikes at or next to their targets: stomps, slashes, a dash, a
// beam, a jump onto the target, a sand burst and a wave of slashes.
#include <array>
#include <cstdint>
#include <memory>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::centreY;
using endfx::pm;
using endfx::rnd;

bool targetPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kTargetGone); }
bool bothPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kEitherGone); }
bool low() { return GameCanvas::lowGraphics; }

// Ends on the end tick whether or not particles are left; effects that must let theirs run out
// also test that their list is empty.
void endAtEnd(Effect_Skill& e) {
    if (atEndTick(e)) e.removeEff();
}

// --- stomp (20) and impacts at the end (23) ---

void update_Mon_Sorbelle(Effect_Skill& e) {
    // The exact tick matters: the caster's y is raised by 4 here, and a test for "16 or later"
    // would add 4 again on each following tick. The picture follows on ticks 17 to 24.
    if (e.tick == 16) {
        eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
            endAt(e, 63, 0, r->x, r->y);
            endAt(e, 59, 0, r->x, r->y);
            e.setAva(1, r);
        });
        LoadMap::shakeCountdown = 10;
        if (casterPresent(e)) e.attacker->y += 4;
    }
    endAtEnd(e);
}

void paintMon_Sorbelle(Effect_Skill& e, mGraphics& g) {
    // Two ticks an image: 17 and 18 give image 0, 23 and 24 give image 3.
    if (e.tick >= 17 && e.tick <= 24) drawExact(e, 1, (e.tick - 17) / 2, e.x, e.y, e.dir, 33, g);
}

// Nothing happens before the end tick. The effect is still used after removeEff, so that call must
// leave it alive until this method returns.
void update_Mon_Kd5(Effect_Skill& e) {
    if (!atEndTick(e)) return;
    e.removeEff();
    eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
        // About three quarters of the target's hone, in whole quarters: 50 gives 12 * 3 = 36. A
        // hone below 4 would give 0, so 1 is used to keep the random range from being empty.
        const int32_t k = r->hone / 4 == 0 ? 1 : r->hone / 4 * 3;
        endAt(e, 4, 0, r->x + pm(15), r->y - rnd(k) - 10);
        e.setAva(1, r);
    });
}

// The picture stops at timeHit, which the row sets to 6, while the impacts wait for the end tick,
// 10.
void paintMon_Kd5(Effect_Skill& e, mGraphics& g) {
    if (e.tick < e.timeHit) drawExact(e, 1, 3, e.x, e.y, 0, 3, g);
}

// --- the jump onto the target (25, 235) ---

struct Jump {
    // The second form: a streak along the jump and a mark on the target.
    bool streak;
};

// vecPoint holds the moving streak and vecPoint2 the trail it drops on every second frame. The
// trail is aged first, so a new piece is not aged on the tick it is dropped.
void moveStreak(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    upkeep(e.vecPoint, [&](Point& s) {
        s.update();
        if (s.frame % 2 == 0) {
            if (auto trail = addParticle(e.vecPoint2, s.x, s.y)) trail->life = 4;
        }
        return s.frame >= s.life;
    });
}

// The streak keeps tenths of a pixel, so a long jump still steps smoothly.
void jumpToTarget(Effect_Skill& e, const Jump& form) {
    // Both objects are read unchecked; update_Quillon_1 tests bothPresent before it calls.
    MainObject& c = *e.attacker;
    const MainObject& t = *e.targetObject;
    const int32_t landX = t.x - 48 * e.dirX;
    if (form.streak && !low()) {
        // Must come before the caster is moved, because the streak starts from its old place. A
        // jump from x 100 to 252 runs from 1000 to 1000 + 152 * 10 = 2520.
        launch(e, e.vecPoint, c.x * 10, c.y * 10, c.x * 10 + (landX - c.x) * 10, c.y * 10 + (t.y - c.y) * 10);
    }
    c.x = landX;
    c.y = t.y;
}

void strikeEach(Effect_Skill& e) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
        GameScreen::addEffectEnd(63, 0, r->x + 10, r->y, e.dir, r);
        GameScreen::addEffectEnd(98, 0, r->x, r->y + 5, e.dir, r);
        GameScreen::addEffectEnd(110, 0, r->x, r->y + 5, e.dir, r);
        GameScreen::addEffectEnd(108, 5, r->x, centreY(*r), e.dir, r);
        e.setAva(1, r);
    });
}

// Used when the target list holds no more than one entry: it strikes e.targetObject itself, with
// three 63 effects side by side at -10, 0 and 10.
void strikeFirst(Effect_Skill& e) {
    const MainObject& t = *e.targetObject;
    for (int32_t dx : {0, -10, 10}) endAt(e, 63, 0, t.x + dx, t.y);
    for (int32_t type : {98, 59, 110}) endAt(e, type, 0, t.x, t.y + 5);
    endAt(e, 108, 5, t.x, centreY(t));
}

// The order of a life of 18: the caster jumps on tick 9, is shown on tick 12 and strikes on tick
// 15. Each step checks presence for itself, because caster or target can be gone by the time its
// tick comes.
template <Jump J>
void update_Quillon_1(Effect_Skill& e) {
    moveStreak(e);
    if (e.tick == 9 && bothPresent(e)) jumpToTarget(e, J);
    if (e.tick == 12 && casterPresent(e)) e.attacker->hidden = false;
    if (e.tick == 15 && targetPresent(e)) {
        e.addSound(5);
        e.addVir(10, 5, 10, true);
        if (e.targetList.size() > 1) {
            strikeEach(e);
        } else {
            strikeFirst(e);
        }
        if (J.streak && !low()) endAt(e, 54, 10, e.targetObject->x, e.targetObject->y);
    }
    // Stands outside the target check above, so it is called even when the target is gone.
    if (e.tick == 15) knock(e, 2);
    if (!atEndTick(e)) return;
    // Repeats the step of tick 12, so the caster is not left hidden by the time the effect is
    // removed.
    if (casterPresent(e)) e.attacker->hidden = false;
    e.removeEff();
}

// Only the trail is drawn, turned from tenths back to pixels; the streak in vecPoint has no
// picture of its own. Strip 1 plays images 0 to 2 before the jump and 2 to 0 on ticks 10 to 12.
void paintQuillon1(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        draw(e, 2, p.frame, p.x / 10, p.y / 10, 0, 33, g);
    }
    if (e.tick >= 0 && e.tick <= 2) drawExact(e, 1, e.tick, e.x, e.y, 0, 33, g);
    if (e.tick >= 10 && e.tick <= 12) drawExact(e, 1, 12 - e.tick, e.x, e.y, 0, 33, g);
}

// --- sand burst (26, 236) ---

struct Sand {
    // The second form's burst sub-type outside low-graphics mode.
    int32_t burstSub;
};

template <Sand S>
void update_Quillon_2(Effect_Skill& e) {
    const int32_t t = e.tick;
    // With a life of 22 the last grain starts on tick 18, since 19 is odd.
    if (t % 2 == 0 && t <= e.timeLive - 3) {
        if (auto p = addParticle(e.vecPoint, e.x + pm(10), e.y + pm(10) + 10)) {
            p->vx = pm(3);
            p->vy = -rnd(3, 5);
            p->life = rnd(10, 14);
        }
    }
    // Waits for the grains, as late ones can outlive the end tick. The test stands before the
    // upkeep, so the effect goes on the tick after the last grain does.
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    // Low-graphics mode uses sub-type 1 for both forms; otherwise type 26 uses 1 and type 236 uses
    // 11.
    if (t == 13 && casterPresent(e)) endAt(e, 54, low() ? 1 : S.burstSub, e.attacker->x, centreY(*e.attacker));
    if (t == 15) {
        eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
            if (targetPresent(e)) endAt(e, 63, 0, e.targetObject->x, e.targetObject->y);
            endAt(e, 99, 0, r->x, r->y);
            endAt(e, 59, 0, r->x, r->y);
            e.setAva(1, r);
        });
    }
    if (t == 14 || t == 17 || t == 20) e.addSound(5);
}

void paintQuillon2(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& p = *e.vecPoint.elementAt(i);
        drawExact(e, 1, p.frame % 3 + 2, p.x, p.y, e.dir, 33, g);
    }
}

// --- the beam (40) ---

void update_Krummet_4(Effect_Skill& e) {
    // The beam's start stays in xBegin while e.x is its head. Setting vx to 0 on tick 8 stops the
    // growth, and the beam stands at that length until tick 14.
    if (e.tick == 5 && targetPresent(e)) {
        endAt(e, 57, 0, e.targetObject->x, centreY(*e.targetObject));
        knock(e, 1);
    }
    if (e.tick == 8) e.vx = 0;
    endAtEnd(e);
}

// Three bars, widest first, between the beam's start and its head.
void paintKrummet_4(Effect_Skill& e, mGraphics& g) {
    struct Bar {
        int32_t colour, top, height;
    };
    constexpr Bar kBars[] = {{0xF37A18, -3, 6}, {0xF3EB0B, -2, 4}, {0xFFFFFF, -1, 2}};
    // fillRect wants a left edge and a width that is not negative, so the ends swap with the
    // direction: facing left from 200 with the head at 140 gives left 140 and width 60.
    const int32_t left = e.dir == 0 ? e.x : e.xBegin;
    const int32_t width = e.dir == 0 ? e.xBegin - e.x : e.x - e.xBegin;
    for (const Bar& b : kBars) {
        g.setColor(b.colour);
        g.fillRect(left, e.y + b.top, width, b.height);
    }
}

// The beam grows from the caster's x at its creation.
void startBeam(Effect_Skill& e) {
    e.xBegin = e.x;
    e.vx = e.dirX * e.speed;
}

// --- a swing (74) ---

void update_Mon_5(Effect_Skill& e) {
    if (e.tick == 3 && casterPresent(e)) {
        endAt(e, 72, 2, e.dir == 0 ? e.x - 20 : e.x + 20, e.attacker->y - e.attacker->hone / 2);
    }
    // On the end tick the weapon is shown again and the hit lands at the target point, toX and
    // toY, rather than on an object.
    if (!atEndTick(e)) return;
    if (casterPresent(e)) e.attacker->showWeapon = true;
    endAt(e, 1, 0, e.toX + pm(15), e.toY + pm(15));
    e.removeEff();
}

void paintMon_5(Effect_Skill& e, mGraphics& g) {
    if (e.tick == 0 || e.tick == 1) drawExact(e, 1, 0, e.x, e.y, e.dir, 3, g);
}

// --- slashes on every target (168) and flying slashes (173) ---

void update_Kd1_1(Effect_Skill& e) {
    // Leaving first means the end tick deals no round of its own. With a life of 14 the rounds
    // fall on multiples of 4, the last on tick 12.
    if (atEndTick(e)) {
        e.removeEff();
        return;
    }
    if (e.tick % 4 != 0) return;
    eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
        e.setAva(1, r);
        if (targetPresent(e)) endAt(e, 1, 0, r->x + pm(10), r->y + pm(10) - r->hone / 2);
    });
}

int32_t casterTransform(const Effect_Skill& e) {
    return casterPresent(e) && e.attacker->face == MainObject::kFaceRight ? 2 : 0;
}

void paintKd1_1(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 0 || e.tick > 11) return;
    // Ticks 0 to 11 read rows 0 to 5, so the table needs at least six rows. The sideways offset
    // changes sign when the caster faces right, as the picture is then mirrored.
    const auto& row = Effect_Skill::kOffsetTable2[static_cast<size_t>(e.tick / 2)];
    const int32_t transform = casterTransform(e);
    const int32_t dx = transform == 2 ? -row[1] : row[1];
    if (!e.frameImage) return;
    e.frameImage->drawFrameNew(e.tick / 2 % frameCount(e, 1), static_cast<float>(e.x + dx),
                               static_cast<float>(e.y + row[2]), transform, 3, g);
}

void update_Kd1_2(Effect_Skill& e) {
    upkeep(e.vecPoint, [&](Point& s) {
        s.update();
        // Equality makes the hit land once, at the end of the flight. The slash then stays for 6
        // more frames before it is dropped.
        if (s.frame == s.life) {
            endAt(e, 1, 0, s.x + pm(10), s.y + pm(10));
            if (s.attached) e.setAva(1, s.attached);
        }
        return s.frame >= s.life + 6;
    });
    if (e.tick == 2) {
        eachResult(e, [&](const std::shared_ptr<MainObject>& r) {
            // The slash aims at where the target stands on tick 2 and does not follow it; the
            // attached object only tells whom to credit on landing.
            if (auto s = launch(e, e.vecPoint, e.x, e.y, r->x, centreY(*r))) s->attached = r;
        });
    }
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

void paintEff_Kd1_2(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 0 && e.tick <= 5 && e.frameImage2) {
        e.frameImage2->drawFrameNew(e.tick / 2 % frameCount(e, 2), static_cast<float>(e.x - 10 * e.dirX),
                                    static_cast<float>(e.y), casterTransform(e), 3, g);
    }
    // Runs from last to first, so the earliest slash is drawn on top.
    for (int i = e.vecPoint.size() - 1; i >= 0; --i) {
        const Point& s = *e.vecPoint.elementAt(i);
        draw(e, 1, s.frame / 2, s.x, s.y, e.dir, 3, g);
    }
}

// --- the dash (174) ---

void update_DF_1(Effect_Skill& e) {
    // Written on each tick, so the push ends by itself on tick 11; a value set elsewhere would be
    // overwritten while the dash lives.
    if (casterPresent(e)) e.attacker->forcedVx = e.tick >= 4 && e.tick <= 10 ? e.speed * e.dirX : 0;
    if (!atEndTick(e)) return;
    if (targetPresent(e)) {
        const MainObject& t = *e.targetObject;
        endAt(e, 10, 0, t.x, t.y - t.dy - t.hone / 2);
    }
    e.removeEff();
}

void paintDF_1(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 4 || e.tick > e.timeLive || !casterPresent(e)) return;
    const MainObject& c = *e.attacker;
    drawExact(e, 1, e.tick < 6 ? 0 : 1, c.x + 36 * e.dirX, c.y - 25, c.face, 3, g);
}

// --- the travelling wave (178) ---

int32_t wavePose(int32_t tick, int32_t pose) {
    // Ticks 10 to 13 give pose 0, 14 to 29 pose 1 and 30 to 34 pose 2. Later ticks keep the pose
    // passed in, and -1 means nothing is drawn yet.
    if (tick < 10) return -1;
    if (tick <= 13) return 0;
    if (tick <= 29) return 1;
    if (tick <= 34) return 2;
    return pose;
}

void update_Kd0_1(Effect_Skill& e) {
    if (e.tick == 10 && targetPresent(e)) e.vx = e.dirX * e.speed;
    if (e.tick == 15) {
        // With a speed of 6 the four trails run 120 ahead. They start 10 apart in height and each
        // 10 further forward, which makes a slanted front.
        const int32_t toX = e.x + 20 * e.vx;
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t y = e.y - 30 + 10 * k;
            GameScreen::addEffectEnd_ToX_ToY(62, 0, e.x + 10 * k * e.dirX, y, toX, y, e.dir, e.attachObject.get());
        }
    }
    e.frame = wavePose(e.tick, e.frame);
    if (!atEndTick(e)) return;
    e.removeEff();
    eachResult(e, [&](const std::shared_ptr<MainObject>& r) { e.setAva(2, r); });
}

void paintEff_Kd0_1(Effect_Skill& e, mGraphics& g) {
    // Per pose: (frame, dx, dy) of its four slashes, dx mirrored by facing.
    constexpr std::array<std::array<std::array<int32_t, 3>, 4>, 3> kPoses{{
        {{{4, -4, 2}, {4, 4, 4}, {5, 8, 6}, {5, 12, 8}}},
        {{{2, -5, -30}, {2, 5, -19}, {3, 15, -8}, {3, 25, 3}}},
        {{{0, -5, -30}, {0, 5, -19}, {0, 15, -8}, {0, 25, 3}}},
    }};
    if (!e.frameImage) return;
    if (e.frame >= 0 && e.frame < static_cast<int32_t>(kPoses.size())) {
        for (const auto& s : kPoses[static_cast<size_t>(e.frame)]) {
            e.frameImage->drawFrameNew(s[0], static_cast<float>(e.x + s[1] * e.dirX), static_cast<float>(e.y + s[2]),
                                       e.dir, 33, g);
        }
    }
    if (e.tick < 10 || e.tick > 13 || !casterPresent(e) || !e.frameImage2) return;
    // Ticks 10 to 13 give images 2, 2, 3, 3.
    e.frameImage2->drawFrameNew((e.tick - 10) / 2 + 2, static_cast<float>(e.attacker->x + 20 * e.dirX),
                                static_cast<float>(e.attacker->y - 50), e.dir, 3, g);
}

constexpr Strip kStrike{50, 50, 50};
constexpr Strip kTrailStrip{51, 20, 20};

// Only strips 1 and 2 are filled here, so a paint method used with this row must not count on 3 to
// 5.
Row strikeRow(Step update, Paint paint, int32_t timeLive) {
    return stripRow(update, paint, {kStrike, kTrailStrip, Strip{}, Strip{}, Strip{}}, timeLive);
}

Row withSpeed(Row r, int32_t speed) {
    r.values.speed = speed;
    return r;
}

}  // namespace

void registerCloseStrikes(SkillTable& t) {
    t.add({20}, strikeRow(update_Mon_Sorbelle, paintMon_Sorbelle, 25));
    t.add({23}, [] {
        Row r = strikeRow(update_Mon_Kd5, paintMon_Kd5, 10);
        r.values.timeHit = 6;
        return r;
    }());
    t.add({25}, [] {
        Row r = withSpeed(strikeRow(update_Quillon_1<Jump{false}>, paintQuillon1, 18), 200);
        // Given to the rows that hide, move or push the caster, here and for types 235 and 174.
        r.release = giveCasterBack;
        return r;
    }());
    t.add({235}, [] {
        Row r = withSpeed(strikeRow(update_Quillon_1<Jump{true}>, paintQuillon1, 18), 200);
        r.release = giveCasterBack;
        return r;
    }());
    t.add({26}, strikeRow(update_Quillon_2<Sand{1}>, paintQuillon2, 22));
    t.add({236}, strikeRow(update_Quillon_2<Sand{11}>, paintQuillon2, 22));
    t.add({40}, [] {
        Row r = withSpeed(strikeRow(update_Krummet_4, paintKrummet_4, 14), 12);
        r.values.prepare = startBeam;
        return r;
    }());
    t.add({74}, strikeRow(update_Mon_5, paintMon_5, 8));
    t.add({168}, strikeRow(update_Kd1_1, paintKd1_1, 14));
    t.add({173}, withSpeed(strikeRow(update_Kd1_2, paintEff_Kd1_2, 10), 14));
    t.add({174}, [] {
        Row r = withSpeed(strikeRow(update_DF_1, paintDF_1, 14), 8);
        r.release = giveCasterBack;
        return r;
    }());
    t.add({178}, withSpeed(strikeRow(update_Kd0_1, paintEff_Kd0_1, 36), 6));
}

}  // namespace skillfx
