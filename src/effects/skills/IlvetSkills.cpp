// The Ilvet class's weather: bolts that fly at the target, orbs thrown at
// every target, a fan of orbs over the caster, repeated strikes on one
// target, and the sea skills with a storm cloud and rain over the target.
#include <array>
#include <cstdint>
#include <memory>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Marks an absent effect type, sub-type or tick in the tables below, whose real entries are all 0
// or more.
constexpr int32_t kNone = -1;

// --- the bolt (9, 53, 163): its bolts come with the effect ---

struct Bolt {
    int32_t type;
    int32_t land;
    int32_t landSub;
    int32_t flashSub;  // of 6
    bool heavy;        // a second sound and a shake
};
constexpr std::array<Bolt, 3> kBolts{{{9, 3, 0, 0, false}, {53, 38, 1, 1, false}, {163, 42, 0, 1, true}}};

// Moves and lands the bolts that prepareBolt fired. They are not moved during ticks 0 and 1, and
// paintBolts shows the casting strip instead of them up to tick 2.
void bolt(Effect_Skill& e) {
    if (e.tick < 2) return;
    const Bolt& row = rowOf(kBolts, e.typeEffect);
    flyAndLand(e, [&e, &row](const Point&) {
        e.addSound(19);
        knock(e, 1);
        if (row.heavy) {
            e.addSound(17);
            shakeClass(e);
        }
        endAtTargetPoint(e, row.land, row.landSub);
        endAtTargetPoint(e, 6, row.flashSub);
        endAtTargetPoint(e, 93, 1);
    });
    // The end depends on the list and not on the tick count, so a bolt with a long way to go still
    // lands. If no bolt could be fired, the effect ends here on tick 2.
    if (e.vecPoint.size() == 0) e.removeEff();
}

void prepareBolt(Effect_Skill& e) { fireAtTarget(e, e.x, e.y, e.toX - e.x, e.toY - e.y); }

// --- two bolts, the second strong (63, 190, 222, 312) ---

struct TwoBolts {
    int32_t type;
    int32_t flashSub;   // of 6
    bool strongBurst;   // 108/3 and 54/8 for the strong bolt, else 54/2
    bool trail;
    int32_t plainFlare;  // sub-type of 139 for the plain bolt, kNone for none
    bool flareOnFeet;
};
constexpr std::array<TwoBolts, 4> kTwoBolts{{
    {63, 1, false, false, kNone, false},
    {190, 2, true, false, kNone, false},
    {222, 3, true, true, 0, false},
    {312, 3, true, true, 1, true},
}};

// The type set by twoBolts tells the bolts apart: 1 is the strong one. For 222 the plain bolt
// leaves 139/0 and the strong one 108/3 and 54/8; both then add 42/0, 6/3 and 108/8.
void landTwoBolts(Effect_Skill& e, const TwoBolts& row, const Point& b) {
    e.addSound(19);
    knock(e, 1);
    e.addSound(17);
    shakeClass(e);
    if (b.type == 1 && row.strongBurst) {
        endAtTargetPoint(e, 108, 3);
        endAtTargetPoint(e, 54, 8);
    } else if (b.type == 1) {
        endAtTargetPoint(e, 54, 2);
    }
    if (b.type != 1 && row.plainFlare != kNone && !GameCanvas::lowGraphics) {
        if (!row.flareOnFeet) {
            endAtTargetPoint(e, 139, row.plainFlare);
        } else if (targetPresent(e)) {
            endAt(e, 139, row.plainFlare, e.targetObject->x, e.targetObject->y);
        }
    }
    endAtTargetPoint(e, 42, 0);
    endAtTargetPoint(e, 6, row.flashSub);
    endAtTargetPoint(e, 108, 8);
}

// Fires on ticks 12 and 22, ages the trail, then moves the bolts. A trail particle is added before
// flyAndLand moves its bolt, so it marks the place the bolt is about to leave.
void twoBolts(Effect_Skill& e) {
    const TwoBolts& row = rowOf(kTwoBolts, e.typeEffect);
    if (e.tick == 12 || e.tick == 22) {
        // The origin sinks with each shot: the first leaves 5 below the starting height and the
        // second 10 below. The casting sprite is drawn at the same e.y and sinks along.
        e.y += 5;
        if (auto b = fireAtTarget(e, e.x, e.y, e.toX - e.x, e.toY - e.y)) b->type = e.tick == 22 ? 1 : 0;
        e.addSound(18);
    }
    if (row.trail) {
        // Two ticks per frame of strip 4: with 3 frames a particle goes when its counter reaches
        // 6, so paintTwoBolts, drawing frame / 2, stays within the strip.
        const int32_t fade = frameCount(e, 4);
        upkeep(e.vecPoint2, [fade](Point& p) { return ++p.frame / 2 >= fade; });
    }
    if (e.tick >= 2) {
        if (row.trail && !GameCanvas::lowGraphics) {
            for (const auto& b : e.vecPoint.list) addParticle(e.vecPoint2, b->x, b->y);
        }
        flyAndLand(
            e, [&e, &row](const Point& b) { landTwoBolts(e, row, b); }, true);
    }
    // The second bolt leaves on tick 22 and the registered life is 24, so it can still be in the
    // air at the end tick; the list must be empty too.
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

// --- orbs at every target (31, 55, 56, 191, 223) and the fan (313) ---

struct Orbs {
    int32_t type;
    int32_t from;      // the first throwing tick
    int32_t land;      // at the orb, kNone for 39 onto its object
    int32_t followSub;  // of 39
    bool overHead;      // aimed over the head, else at the middle
    bool spares;
};
// The first tick and the life given at registration work together: 6 with 15 gives throws on ticks
// 6, 9, 12 and 15, and 12 with 21 gives 12, 15, 18 and 21.
constexpr std::array<Orbs, 5> kOrbs{{
    {31, 6, 38, 0, false, false},
    {55, 6, 41, 0, false, false},
    {56, 12, kNone, 0, true, false},
    {191, 12, kNone, 1, true, false},
    {223, 12, kNone, 2, true, true},
}};

// The effect 20 pixels in front of the point the caster cast from.
void beforeCaster(Effect_Skill& e) {
    if (casterPresent(e)) e.x = e.xBegin + (e.attacker->face == MainObject::kFaceRight ? 20 : -20);
}

void throwOrb(Effect_Skill& e, const Orbs& row) {
    if (e.resultIndex >= e.targetList.size()) {
        if (!row.spares || GameCanvas::lowGraphics) return;
        fireAtTarget(e, e.x, e.y, CRes::random_Am_0(100), CRes::random_Am_0(60) - 50);
        return;
    }
    const auto o = nextSwept(e);
    if (!o) return;
    const int32_t ax = o->x;
    // y grows downwards, so heights are subtracted. For a hone of 60 the orb aims 80 above the
    // feet, or 30 with overHead off.
    const int32_t ay = o->y - (row.overHead ? o->hone + 20 : o->hone / 2);
    // The orb remembers its target so that landOrb can place the end effect on the object where it
    // stands at landing time.
    if (auto orb = fire(e, e.x, e.y, ax - e.x, ay - e.y, ax, ay)) orb->attached = o;
}

void landOrb(Effect_Skill& e, const Orbs& row, const Point& orb) {
    e.addSound(19);
    if (row.land != kNone) {
        endAt(e, row.land, 0, orb.x, orb.y);
    } else {
        e.addSound(17);
        shakeClass(e);
        // The target may have left during the flight, and a spare orb has none; both fall back to
        // the place where the orb came down.
        if (present(orb.attached)) {
            const MainObject& o = *orb.attached;
            endOnto(e, 39, row.followSub, o.x, o.y - o.hone - 20, o, MainObject::kFaceLeft);
        } else {
            endAt(e, 39, row.followSub, orb.x, orb.y);
        }
    }
    endAt(e, 93, 1, orb.x, orb.y);
}

void orbs(Effect_Skill& e) {
    const Orbs& row = rowOf(kOrbs, e.typeEffect);
    beforeCaster(e);
    if (e.tick >= row.from && e.tick % 3 == 0 && e.tick <= e.timeLive) throwOrb(e, row);
    flyAndLand(e, [&e, &row](const Point& orb) { landOrb(e, row, orb); });
    // The last throw may fall on the tick timeLive itself, so the end is looked for after it, and
    // then waits until the orbs are down.
    if (e.tick > e.timeLive && e.vecPoint.size() == 0) e.removeEff();
}

void fanOrb(Effect_Skill& e, int32_t dx, int32_t dy, const std::shared_ptr<MainObject>& carried) {
    if (auto orb = fire(e, e.x, e.y, dx, dy, e.x + dx, e.y + dy)) orb->attached = carried;
}

// Tick 10 fires the centre orb and the first of the ring, and the ticks up to 19 add one ring orb
// each, eleven in all if the caster stays. The targets get their end effects when the last orb has
// landed, not from the orbs themselves.
void orbFan(Effect_Skill& e) {
    beforeCaster(e);
    if (casterPresent(e) && tickWithin(e, 10, 19)) {
        const int32_t over = -e.attacker->hone - 50;
        if (e.tick == 10) fanOrb(e, 0, over, nullptr);
        // Ten steps of 36 degrees, from 0 on tick 10 to 324 on tick 19. Dividing by 1000 undoes
        // the scale of the trigonometric values, so the ring is an ellipse with half-axes of 100
        // across and 30 up and down.
        const int32_t a = 36 * (e.tick - 10);
        fanOrb(e, CRes::getcos(a) * 100 / 1000, CRes::getsin(a) * 30 / 1000 + over, e.attacker);
    }
    flyAndLand(e, [&e](const Point& orb) {
        e.addSound(19);
        e.addSound(17);
        shakeClass(e);
        // The centre orb was fired with a null object and leaves 39/3; the ring orbs carry the
        // caster, purely as a mark, and leave 39/2.
        endAt(e, 39, orb.attached ? 2 : 3, orb.x, orb.y);
        endAt(e, 93, 1, orb.x, orb.y);
    });
    if (e.tick <= e.timeLive || e.vecPoint.size() > 0) return;
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        const auto o = resultObject(e, i);
        if (!o) continue;
        // Naming std::array for the first pair gives the braced list its element type; the bare
        // pairs after it are converted to that.
        for (const auto& [type, sub] : {std::array<int32_t, 2>{42, 0}, {41, 0}, {8, 0}, {108, 8}}) {
            GameScreen::addEffectEnd(type, sub, o->x, centreY(*o), e.dir, o);
        }
    }
    e.removeEff();
}

// --- strikes every fifth tick (16, 51) ---

void fifthTickStrikes(Effect_Skill& e) {
    if (e.tick == 8) e.addSound(10);
    // The end is tested before the strike; with a life of 21 the strikes fall on ticks 5, 10, 15
    // and 20.
    if (atEndTick(e)) {
        e.removeEff();
        return;
    }
    if (e.tick < 5 || e.tick % 5 != 0 || !targetPresent(e)) return;
    const bool heavy = e.typeEffect == 51;
    knock(e, heavy ? 1 : 0);
    endAtHitPoint(e, heavy ? 1 : 3, 0, *e.targetObject);
    endAtHitPoint(e, 93, 1, *e.targetObject);
}

// --- strikes with sparkles (52, 189, 221, 311) ---

struct Sparkling {
    int32_t type;
    bool thirdTicks;  // also strikes every third tick
    bool mixed;       // sub-types and end effects picked at random
    bool opening;     // 174/0 under the target on tick 5
};
constexpr std::array<Sparkling, 4> kSparkling{{
    {52, false, false, false},
    {189, true, false, false},
    {221, true, true, false},
    {311, true, true, true},
}};

int32_t eitherOr(bool mixed, int32_t usual, int32_t other) { return mixed && CRes::random(2) == 0 ? other : usual; }

void sparkle(Effect_Skill& e, bool mixed) {
    // A hone of 0 or 1 would halve to 0 and leave the sparkles no vertical spread, so 25 stands
    // in.
    const int32_t half = e.attacker->hone < 2 ? 25 : e.attacker->hone / 2;
    auto p = addParticle(e.vecPoint, e.x - e.dirX * 20 + CRes::random_Am_0(20), e.y + CRes::random_Am_0(half));
    // Picks the block of four frames in paintSparkles: 12 to 15 for type 0, 8 to 11 for type 1.
    if (p) p->type = mixed ? CRes::random(2) : 0;
}

// With a life of 21, the main strikes fall on ticks 5, 10, 15 and 20. Rows with thirdTicks add
// hits without a knock on 6, 9, 12, 15 and 18, so tick 15 gets both.
void sparklingStrikes(Effect_Skill& e) {
    const Sparkling& row = rowOf(kSparkling, e.typeEffect);
    if (e.tick < e.timeLive) {
        if (e.tick == 8) e.addSound(10);
        if (e.tick == 5 || e.tick == 15) e.addSound(17);
        const bool target = targetPresent(e);
        if (e.tick == 5 && row.opening && target) {
            GameScreen::addEffectEnd(174, 0, e.targetObject->x, e.targetObject->y, e.dir, e.targetObject);
        }
        if (e.tick >= 5 && e.tick % 5 == 0 && target) {
            shakeClass(e);
            knock(e, 1);
            endAtHitPoint(e, 38, eitherOr(row.mixed, 1, 3), *e.targetObject);
            if (e.tick == 10 || row.mixed) endAtHitPoint(e, 108, eitherOr(row.mixed, 3, 8), *e.targetObject);
        }
        if (row.thirdTicks && e.tick >= 5 && e.tick % 3 == 0 && target) {
            endAtHitPoint(e, eitherOr(row.mixed, 38, 138), 2, *e.targetObject);
        }
        if (e.attacker && !GameCanvas::lowGraphics) sparkle(e, row.mixed);
    }
    if (atEndTick(e)) {
        e.removeEff();
        return;
    }
    upkeep(e.vecPoint, [](Point& p) { return ++p.frame > 3; });
}

// --- the sea skills (11; 139; 140) ---

struct End {
    int32_t type;
    int32_t sub;
};

struct Sea {
    int32_t type;
    int32_t soundTick;
    int32_t shotTick;  // a shot at the target's feet, kNone for the storm's
    bool hidesCostume;
    std::array<End, 3> finish;  // end effects at the target, type kNone for none
    int32_t finishSound;
    bool shakes;
};
constexpr std::array<Sea, 3> kSeas{{
    {11, 4, 10, false, {{{8, 0}, {93, 1}, {kNone, 0}}}, 19, false},
    {139, 8, 14, true, {{{41, 0}, {8, 0}, {kNone, 0}}}, 19, false},
    {140, 2, kNone, true, {{{41, 0}, {8, 0}, {108, 8}}}, 17, true},
}};

void rain(Effect_Skill& e) {
    if (!tickWithin(e, 24, 34) || !targetPresent(e) || CRes::random(4) == 0) return;
    const MainObject& t = *e.targetObject;
    for (int32_t n = CRes::random(1, 3); n > 0; --n) endAt(e, 90, 1, t.x + CRes::random_Am(0, 25), t.y - 10);
}

// The two shots of 140; seaSkill fires none for that type since its shotTick is kNone. They need
// both caster and target: the starting height comes from the one, the aim from the other.
void stormShot(Effect_Skill& e) {
    if ((e.tick != 10 && e.tick != 16) || e.checkNullObject(Effect_Skill::kEitherGone)) return;
    const MainObject& c = *e.attacker;
    const MainObject& t = *e.targetObject;
    if (auto s = fire(e, e.x, c.y - c.hone / 2, t.x - e.x, t.y - e.y - 60, t.x, t.y - 70)) s->type = 1;
}

// The removal stands outside the target test, so the effect also ends, without sound or end
// effects, when the target is gone.
void finishSea(Effect_Skill& e, const Sea& row) {
    if (targetPresent(e)) {
        const MainObject& t = *e.targetObject;
        e.addSound(row.finishSound);
        if (row.shakes) shakeClass(e);
        for (const End& end : row.finish) {
            if (end.type != kNone) endAt(e, end.type, end.sub, t.x, centreY(t));
        }
    }
    e.removeEff();
}

void seaSkill(Effect_Skill& e) {
    const Sea& row = rowOf(kSeas, e.typeEffect);
    if (e.tick == row.soundTick) e.addSound(18);
    // Set afresh each tick, so it turns true again on tick 17. Both types that use it live past
    // that, with 18 and 39 ticks.
    if (row.hidesCostume && casterPresent(e)) e.attacker->showLeg = !tickWithin(e, 2, 16);
    if (row.type == 140) rain(e);
    if (e.tick == row.shotTick && targetPresent(e)) {
        const MainObject& t = *e.targetObject;
        fire(e, e.x, e.y, t.x - e.x, t.y - e.y, t.x, t.y);
    }
    flyAndLand(e, [](const Point&) {});
    if (row.type == 140) stormShot(e);
    if (atEndTick(e) && e.vecPoint.size() == 0) finishSea(e, row);
}

// The casting sprites stand where the caster stood.
void prepareSea(Effect_Skill& e) {
    if (!e.attacker) return;
    e.x2 = e.attacker->x;
    e.y2 = e.attacker->y;
}

// The storm's strips: the cloud, the rain drops and the shots.
void prepareStorm(Effect_Skill& e) {
    prepareSea(e);
    e.frameImages = {FrameImage::onFirstDraw(5, 60, 40), FrameImage::onFirstDraw(6, 10, 20),
                     FrameImage::onFirstDraw(7, 20, 20)};
}

// --- drawing ---

int32_t perColumn(const std::shared_ptr<FrameImage>& s) {
    return s && s->framesPerColumn > 0 ? s->framesPerColumn : 1;
}

// Frame frameRow x frames per column + i of a grid strip.
void drawRowFrame(Effect_Skill& e, int32_t strip, const std::shared_ptr<FrameImage>& s, int32_t i, int32_t x,
                  int32_t y, int32_t transform, mGraphics& g) {
    // With frameRow 2, four frames per column and i 1 this draws frame 9.
    drawGrid(e, strip, e.frameRow * perColumn(s) + i, x, y, transform, 3, g);
}

int32_t anyFrame(const Effect_Skill& e, int32_t strip) { return CRes::random(frameCount(e, strip)); }

void paintBolts(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= 2) {
        draw(e, 1, e.tick, e.x, e.y, e.dir, 3, g);
        return;
    }
    for (const auto& b : e.vecPoint.list) {
        drawRowFrame(e, 2, e.frameImage2, b->frame % perColumn(e.frameImage2), b->x, b->y, 0, g);
        if (e.typeEffect != 9) draw(e, 3, anyFrame(e, 3), b->x, b->y, 0, 3, g);
    }
}

void paintTwoBolts(Effect_Skill& e, mGraphics& g) {
    // The remainder turns both windows into frames 0 to 2, the last one on the tick that fires the
    // bolt, 12 or 22.
    if (tickWithin(e, 10, 12) || tickWithin(e, 20, 22)) draw(e, 1, e.tick % 10, e.x, e.y, e.dir, 3, g);
    for (const auto& p : e.vecPoint2.list) draw(e, 4, p->frame / 2, p->x, p->y, 0, 3, g);
    for (const auto& b : e.vecPoint.list) {
        drawRowFrame(e, 2, e.frameImage2, b->frame % perColumn(e.frameImage2), b->x, b->y, 0, g);
        draw(e, 3, anyFrame(e, 3), b->x, b->y, 0, 3, g);
    }
}

void paintOrbs(Effect_Skill& e, mGraphics& g) {
    if (e.tick < e.timeLive) {
        drawRowFrame(e, 2, e.frameImage2, e.tick % perColumn(e.frameImage2), e.x, e.y, e.dir, g);
        draw(e, 3, e.tick % frameCount(e, 2), e.x, e.y, e.dir, 3, g);
    }
    for (const auto& orb : e.vecPoint.list) {
        draw(e, 1, orb->frame, orb->x, orb->y, e.dir, 3, g);
        draw(e, 3, orb->frame, orb->x, orb->y, e.dir, 3, g);
    }
}

void paintStrikes(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= e.timeLive) return;
    drawRowFrame(e, 2, e.frameImage2, e.tick % perColumn(e.frameImage2), e.x, e.y, e.dir, g);
    drawRowFrame(e, 1, e.frameImage, CRes::random(perColumn(e.frameImage)), e.x, e.y, e.dir, g);
}

void paintSparkles(Effect_Skill& e, mGraphics& g) {
    if (e.tick < e.timeLive) {
        drawRowFrame(e, 2, e.frameImage2, e.tick % perColumn(e.frameImage2), e.x, e.y, e.dir, g);
        const bool mixed = rowOf(kSparkling, e.typeEffect).mixed;
        // With four frames per column this is 12 to 15, or 8 to 11 half the time for mixed rows.
        const int32_t f = CRes::random(perColumn(e.frameImage)) + 12 - (mixed && CRes::random(2) == 0 ? 4 : 0);
        drawGrid(e, 1, f, e.x, e.y, e.dir, 3, g);
    }
    for (const auto& p : e.vecPoint.list) drawGrid(e, 1, p->frame - p->type * 4 + 12, p->x, p->y, e.dir, 3, g);
}

void paintCasting(Effect_Skill& e, mGraphics& g) {
    drawRowFrame(e, 3, e.frameImage3, e.tick % perColumn(e.frameImage3), e.x2, e.y2, e.dir, g);
    draw(e, 4, anyFrame(e, 4), e.x2, e.y2, e.dir, 3, g);
    draw(e, 2, e.tick, e.x, e.y, 0, 33, g);
}

void paintSeaShot(Effect_Skill& e, mGraphics& g) {
    const bool spray = e.typeEffect == 139;
    if (tickWithin(e, spray ? 3 : 4, spray ? 15 : 11)) paintCasting(e, g);
    for (const auto& s : e.vecPoint.list) {
        draw(e, 1, s->frame, s->x, s->y, 0, 33, g);
        if (spray) draw(e, 4, anyFrame(e, 4), s->x + CRes::random_Am_0(10), s->y - CRes::random(10), 0, 33, g);
    }
}

// Draws nothing for a slot that is absent or null. n wraps round the frame count, so callers may
// pass a growing counter; a count of 0 is taken as 1 to keep the remainder defined.
void drawSetStrip(const Effect_Skill& e, size_t i, int32_t n, int32_t x, int32_t y, int32_t anchor, mGraphics& g) {
    if (i >= e.frameImages.size() || !e.frameImages[i]) return;
    FrameImage& s = *e.frameImages[i];
    const int32_t count = s.frameCount > 0 ? s.frameCount : 1;
    s.drawFrame(n % count, static_cast<float>(x), static_cast<float>(y), 0, anchor, g);
}

int32_t cloudFrame(const Effect_Skill& e) {
    if (tickWithin(e, 24, 27)) return 1;
    if (tickWithin(e, 28, 35)) return 2;
    return 0;
}

void paintStorm(Effect_Skill& e, mGraphics& g) {
    if (tickWithin(e, 3, 17)) paintCasting(e, g);
    for (const auto& s : e.vecPoint.list) drawSetStrip(e, 2, s->frame, s->x, s->y, 3, g);
    // The shots are drawn before this test, so they stay visible when the target goes; the cloud
    // and the drops hang on its position.
    if (!targetPresent(e)) return;
    const MainObject& t = *e.targetObject;
    if (tickWithin(e, 32, 36) && CRes::random(4) != 0) {
        const int32_t drops = e.frameImages.size() > 1 && e.frameImages[1] ? e.frameImages[1]->frameCount : 1;
        for (int32_t n = CRes::random(1, 5); n > 0; --n) {
            drawSetStrip(e, 1, CRes::random(drops), t.x + CRes::random_Am(0, 25), t.y - 70, 0, g);
        }
    }
    if (tickWithin(e, 20, 38)) drawSetStrip(e, 0, cloudFrame(e), t.x, t.y - 60, 33, g);
}

// Wraps classRow with what the whole class shares: four strips and the saved caster point, on
// which beforeCaster relies through xBegin.
Row ilvet(Step update, Paint paint, int32_t timeLive, Step prepare = nullptr) {
    Row r = classRow(update, paint, {Strip{0, 30, 30}, Strip{1, 40, 40}, Strip{2, 30, 30}, Strip{3, 20, 20}},
                     timeLive, 10, prepare);
    // The orbs are thrown from in front of where the caster stood.
    r.values.saveCasterPoint = true;
    return r;
}

}  // namespace

// The lives are tied to the ticks written in the update methods: 24 leaves room for the bolt of
// tick 22, and 39 for the cloud that paintStorm shows up to tick 38. A type added to a list also
// needs a row in any table its update method reads.
void registerIlvetSkills(SkillTable& t) {
    t.add({9, 53, 163}, ilvet(bolt, paintBolts, 20, prepareBolt));
    t.add({63, 190, 222, 312}, ilvet(twoBolts, paintTwoBolts, 24));
    t.add({31, 55}, ilvet(orbs, paintOrbs, 15));
    t.add({56, 191, 223}, ilvet(orbs, paintOrbs, 21));
    t.add({313}, ilvet(orbFan, paintOrbs, 20));
    t.add({16, 51}, ilvet(fifthTickStrikes, paintStrikes, 21));
    t.add({52, 189, 221, 311}, ilvet(sparklingStrikes, paintSparkles, 21));
    t.add({11}, ilvet(seaSkill, paintSeaShot, 12, prepareSea));
    t.add({139}, ilvet(seaSkill, paintSeaShot, 18, prepareSea));
    t.add({140}, ilvet(seaSkill, paintStorm, 39, prepareStorm));
}

}  // namespace skillfx
