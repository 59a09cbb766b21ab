/*
 * Gives the skill routines their common steps: building table rows, raising end effects, launching
 * particles, drawing strips and ending the effect. A shot enters a list through `addParticle`,
 * gets its velocity and flight time from `aimShot`, and is then moved by the skill's own update.
 * The end tests read the same lists, so an effect can outlive its tick limit while shots still
 * fly. `resultIndex` is the shared cursor through `targetList`, and `nextSwept` moves it on.
 * Drawing goes through `stripOf`, and a strip that is not there draws nothing.
 */
#include "effects/skills/SkillSteps.h"

#include <algorithm>
#include <array>

#include "effects/end/EndSteps.h"
#include "effects/skills/Plash.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

namespace skillfx {

// Sets only strips, life and prepare step; speed, variant and release step keep their defaults
// until the caller sets them on the returned row.
Row stripRow(Step update, Paint paint, const std::array<Strip, 5>& strips, int32_t timeLive, Step prepare) {
    Row r{update, paint, {}};
    r.values.strips = strips;
    r.values.timeLive = timeLive;
    r.values.prepare = prepare;
    return r;
}

Row stripRow(Step update, Paint paint, int32_t timeLive, Step prepare) {
    return stripRow(update, paint, {Strip{0, 40, 40}, Strip{1, 20, 20}}, timeLive, prepare);
}

// The end effect takes the effect's own direction; use `endFacing` to choose another.
// `attachObject` is passed as a raw pointer, so ownership stays with the effect.
void endAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y) {
    GameScreen::addEffectEnd(type, sub, x, y, e.dir, e.attachObject.get());
}

void endAtFor(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time) {
    GameScreen::addEffectEnd(type, sub, x, y, time, e.dir, e.attachObject.get());
}

void endNearTarget(const Effect_Skill& e, int32_t type, int32_t sub) {
    endAt(e, type, sub, e.toX + endfx::pm(15), e.toY + endfx::pm(15));
}

void endAtTargetPoint(const Effect_Skill& e, int32_t type, int32_t sub) { endAt(e, type, sub, e.toX, e.toY); }

void knock(const Effect_Skill& e, int32_t kind) {
    if (e.targetObject) e.setAva(kind, e.targetObject);
}

// Stays true after the limit, so callers can go on waiting for shots. With `timeLive` 3 and a fan
// launched at tick 2, the effect lasts until the last shot lands.
bool atEndTick(const Effect_Skill& e) { return e.tick >= e.timeLive; }
// Measured on the millisecond clock, not in ticks, so it is independent of `timeLive`.
bool pastDuration(const Effect_Skill& e) { return GameCanvas::clockMs - e.timeBegin >= e.timeDuration; }

// Returns null once the list holds `kMaxParticles`, so test the result before use. The list and
// the caller share the particle, so fields set afterwards show in the list.
std::shared_ptr<Point> addParticle(mVector<std::shared_ptr<Point>>& list, int32_t x, int32_t y) {
    if (list.size() >= kMaxParticles) return nullptr;
    auto p = std::make_shared<Point>(x, y);
    list.addElement(p);
    return p;
}

namespace {
// Any number other than 2 to 5 gives the first strip. The pointer is borrowed from the effect and
// may be null.
FrameImage* stripOf(const Effect_Skill& e, int32_t strip) {
    switch (strip) {
        case 2: return e.frameImage2.get();
        case 3: return e.frameImage3.get();
        case 4: return e.frameImage4.get();
        case 5: return e.frameImage5.get();
        default: return e.frameImage.get();
    }
}
}  // namespace

// A dead monster keeps its dead action; overwriting it would take it out of that state.
void hurtIfMonster(MainObject& o) {
    if (o.category == MainObject::kMonster && o.action != MainObject::kDead) o.action = MainObject::kSpecial;
}

// Faces from the caster towards the object, whatever the effect's direction. With no caster, or
// both at the same x, it faces left.
void endAimedAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, const MainObject& o) {
    const int32_t towards = e.attacker && e.attacker->x < o.x ? MainObject::kFaceRight : MainObject::kFaceLeft;
    GameScreen::addEffectEnd_ObjTo(type, sub, x, y, o.id, o.category, towards, e.attachObject.get());
}

// The cursor moves on before the result is checked, so an empty result uses up its turn instead of
// blocking the stream. Null therefore does not prove the list is finished; compare `resultIndex`
// with the size for that.
std::shared_ptr<MainObject> nextSwept(Effect_Skill& e) {
    if (e.resultIndex >= e.targetList.size()) return nullptr;
    const auto result = e.targetList.elementAt(e.resultIndex);
    e.resultIndex += 1;
    if (!result) return nullptr;
    return MainObject::get_Object(result->objId, result->objCategory);
}

void paintSharedSparks(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint2.list) draw(e, 1, p->frame, p->x, p->y, 0, 3, g);
}

// The counts come from the picture: a strip not drawn yet looks it up.
int32_t frameCount(const Effect_Skill& e, int32_t strip) {
    // The fallback of 1 keeps the remainder in `draw` from dividing by zero when the picture has
    // no frames yet.
    FrameImage* s = stripOf(e, strip);
    if (s) s->lookUpOnce();
    return s && s->frameCount > 0 ? s->frameCount : 1;
}

// Frame numbers wrap, so callers may pass a running tick: 7 on a strip of three frames shows frame
// 1. A negative number draws nothing.
void draw(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (!s || n < 0) return;
    s->drawFrame(n % frameCount(e, strip), static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

void drawShifted(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
                 int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (s) s->drawFrameNew_BeginSuper(n, static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

// The number is not wrapped, unlike in `draw`. The marked shots rely on exact frames: variant 2
// alternates between 6 and 7.
void drawExact(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
               int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (s) s->drawFrame(n, static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

void knockAll(const Effect_Skill& e, int32_t kind) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) { e.setAva(kind, o); });
}

bool chance(int32_t n) { return endfx::rnd(n) == 0; }

// Numbers run down one column and then the next: column 1, row 2 of a strip with four rows is 1 *
// 4 + 2 = 6. They wrap over the whole picture, not within a column.
void drawGrid(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
              int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (!s || n < 0) return;
    s->drawFrameNew(n % frameCount(e, strip), static_cast<float>(x), static_cast<float>(y), transform, anchor, g);
}

namespace {

// A particle flying over (dx, dy) at the effect's speed toward its end
// point: velocity, and its flight's ticks in `life`.
std::shared_ptr<Point> aimShot(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list, int32_t fromX, int32_t fromY,
                               int32_t dx, int32_t dy, int32_t endX, int32_t endY) {
    auto shot = addParticle(list, fromX, fromY);
    if (!shot) return nullptr;
    Point_Focus flight;
    e.create_Speed(dx, dy, &flight, fromX, fromY, endX, endY);
    shot->vx = flight.vx;
    shot->vy = flight.vy;
    shot->life = flight.steps;
    return shot;
}

}  // namespace

// The end point is kept in `stage` and `side`, where `landBolt` reads it to set the bolt exactly
// on its mark. `value` is left free for the caller.
std::shared_ptr<Point> launch(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list, int32_t fromX, int32_t fromY,
                              int32_t toX, int32_t toY) {
    auto shot = aimShot(e, list, fromX, fromY, toX - fromX, toY - fromY, toX, toY);
    if (!shot) return nullptr;
    shot->stage = toX;
    shot->side = toY;
    return shot;
}

// Ask this before dereferencing `attacker`; the callers here rely on it as their guard.
bool casterPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kAttackerGone); }
bool targetPresent(const Effect_Skill& e) { return !e.checkNullObject(Effect_Skill::kTargetGone); }

// Undoes hiding, lift and forced movement, but not position; `casterHome` does that.
void giveCasterBack(Effect_Skill& e) {
    if (!e.attacker) return;
    e.attacker->hidden = false;
    e.attacker->showLeg = true;
    e.attacker->showWeapon = true;
    e.attacker->dy = 0;
    e.attacker->forcedVx = 0;
    e.attacker->forcedVy = 0;
}

void endGivingBack(Effect_Skill& e) {
    giveCasterBack(e);
    e.removeEff();
}

void endByDuration(Effect_Skill& e) {
    if (pastDuration(e)) endGivingBack(e);
}

// What is left of the skill's time less 200 ms, kept within what an end
// effect's 16-bit time holds rather than wrapping to a negative one.
int32_t auraLength(const Effect_Skill& e) {
    // Begun at 1000 for 3000 ms, the clock at 1500 leaves 2300; at 3900 the sum is -100 and
    // becomes 0.
    const int64_t left = e.timeBegin + e.timeDuration - GameCanvas::clockMs - 200;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, 32767));
}

// The exact tick test makes this fire once though it is called on each tick.
void auraOnCaster(Effect_Skill& e) {
    if (e.tick != 5 || !casterPresent(e)) return;
    endAtFor(e, 30, 2, e.attacker->x, endfx::centreY(*e.attacker), auraLength(e));
}

// Only the animation waits for `fromTick`; the duration is checked on every call.
void stepPointsFrom(Effect_Skill& e, int32_t fromTick) {
    if (e.tick >= fromTick) {
        for (const auto& p : e.vecPos.list) {
            if (p) p->frame += 1;
        }
    }
    endByDuration(e);
}

// The same frame is drawn four times about one point. Each transform belongs to its anchor, so
// change them as pairs or one quarter will no longer match the others.
void paintQuad(const Effect_Skill& e, int32_t strip, int32_t f, int32_t px, int32_t py, mGraphics& g) {
    constexpr std::array<std::array<int32_t, 2>, 4> kCorners{{{0, 40}, {2, 36}, {1, 24}, {3, 0}}};
    for (const auto& [transform, anchor] : kCorners) draw(e, strip, f, px, py, transform, anchor, g);
}

// Frames 0 to 2 show `value`, 3 to 5 show the next picture, and 6 starts over.
void paintPoints(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPos.list) {
        if (p) paintQuad(e, 2, p->value + (p->frame / 3) % 2, p->x, p->y, g);
    }
}

// Leaves the cursor alone and expects an index within the list. Besides lost objects it drops
// those `returnAction` rejects, a test `nextSwept` leaves to its caller.
std::shared_ptr<MainObject> resultObject(const Effect_Skill& e, int32_t index) {
    const auto r = e.targetList.elementAt(index);
    if (!r) return nullptr;
    auto o = MainObject::get_Object(r->objId, r->objCategory);
    if (!o || MainObject::returnAction(o.get())) return nullptr;
    return o;
}

// --- the notation of the Dreven, Harrik and Ilvet routines and the techniques ---

void endAtStrike(const Effect_Skill& e, int32_t type, int32_t sub, int32_t reach) {
    if (!casterPresent(e)) return;
    endAt(e, type, sub, strikeX(e, *e.attacker, reach), handY(*e.attacker));
}

// The height is drawn from the lower three quarters of the body, then raised by `up`. Division
// comes first, so a `hone` of 42 gives a limit of 10 * 3 = 30.
void endAtHitPoint(const Effect_Skill& e, int32_t type, int32_t sub, const MainObject& o, int32_t up) {
    endAt(e, type, sub, o.x + CRes::random_Am_0(15), o.y - CRes::random(0, o.hone / 4 * 3) - up);
}

void endAtKickPoint(const Effect_Skill& e, int32_t type, int32_t sub, const MainObject& o) {
    endAt(e, type, sub, o.x - e.dirX * 5, o.y + CRes::random_Am_0(10) - o.hone / 2);
}

// A negative `facing` means the effect's own direction; `endFacing` has no such default.
void endOnto(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, const MainObject& o,
             int32_t facing) {
    GameScreen::addEffectEnd_ObjTo(type, sub, x, y, o.id, o.category, facing < 0 ? e.dir : facing,
                                   e.attachObject.get());
}

void endFacing(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t facing) {
    GameScreen::addEffectEnd(type, sub, x, y, facing, e.attachObject.get());
}

// The end point goes into `value` and `stage`, not `stage` and `side` as in `launch`, so code
// written for one kind of shot misreads the other. The direction is given apart from the end point
// and need not lead to it.
std::shared_ptr<Point> fire(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t dx, int32_t dy, int32_t endX,
                            int32_t endY) {
    auto shot = aimShot(e, e.vecPoint, fromX, fromY, dx, dy, endX, endY);
    if (!shot) return nullptr;
    shot->value = endX;
    shot->stage = endY;
    return shot;
}

// The destination is set along with the position; otherwise the caster would keep an old one that
// differs from where it now stands.
void placeCaster(MainObject& c, int32_t x, int32_t y) {
    c.x = x;
    c.y = y;
    c.toX = x;
    c.toY = y;
}

void casterHome(Effect_Skill& e) {
    if (casterPresent(e)) placeCaster(*e.attacker, e.homeX, e.homeY);
}

// The effect turns first, since the caster copies the new direction.
void turnCaster(Effect_Skill& e) {
    e.changeDir();
    if (e.attacker) e.attacker->face = e.dir;
}

Row classRow(Step update, Paint paint, const std::array<Strip, 5>& strips, int32_t timeLive, int32_t speed,
             Step prepare) {
    Row r = stripRow(update, paint, strips, timeLive, prepare);
    r.values.speed = speed;
    r.release = releaseClassCaster;
    return r;
}

// Narrower than `giveCasterBack`: weapon, lift and the caster's forced speed are untouched. The
// target's forced speed is cleared even when there is no caster.
void releaseClassCaster(Effect_Skill& e) {
    if (e.attacker) {
        e.attacker->drawOffsetX = 0;
        e.attacker->hidden = false;
        e.attacker->showLeg = true;
    }
    if (e.targetObject) e.targetObject->forcedVx = 0;
}

// --- the second boss group ---

bool endRuleHolds(const Effect_Skill& e, EndRule rule) {
    // E1 waits for the first list and E2 for both, so the bolts' sparks can burn out. E3 ignores
    // the lists, and E4 does too but holds one tick later: with `timeLive` 34, at 35 instead of
    // 34.
    switch (rule) {
        case EndRule::E1: return e.tick >= e.timeLive && e.vecPoint.size() == 0;
        case EndRule::E2: return e.tick >= e.timeLive && e.vecPoint.size() == 0 && e.vecPoint2.size() == 0;
        case EndRule::E3: return e.tick >= e.timeLive;
        case EndRule::E4: return e.tick > e.timeLive;
    }
    return false;
}

// Removes the effect without restoring the caster, unlike `endGivingBack`. The result tells the
// caller whether it has ended.
bool endBy(Effect_Skill& e, EndRule rule) {
    if (!endRuleHolds(e, rule)) return false;
    e.removeEff();
    return true;
}

void drawPart(const Effect_Skill& e, int32_t strip, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t transform,
              int32_t x, int32_t y, int32_t anchor, mGraphics& g) {
    FrameImage* s = stripOf(e, strip);
    if (!s || w <= 0 || h <= 0) return;
    const auto image = s->getImageFrame();
    if (image) g.drawRegion(image, sx, sy, w, h, transform, static_cast<float>(x), static_cast<float>(y), anchor);
}

// Does not look the picture up, unlike `frameCount`. A missing strip gives 0, which `drawPart`
// refuses to draw.
int32_t frameWidth(const Effect_Skill& e, int32_t strip) {
    const FrameImage* s = stripOf(e, strip);
    return s ? s->frameWidth : 0;
}

int32_t frameHeight(const Effect_Skill& e, int32_t strip) {
    const FrameImage* s = stripOf(e, strip);
    return s ? s->frameHeight : 0;
}

// Without a map every place counts as blocked.
int32_t tileAt(int32_t x, int32_t y) {
    const auto& map = GameCanvas::loadMap;
    return map ? map->getTile(x, y) : LoadMap::kBlocked;
}

int32_t framesPerColumn(const Effect_Skill& e, int32_t strip) {
    FrameImage* s = stripOf(e, strip);
    if (s) s->lookUpOnce();
    return s && s->framesPerColumn > 0 ? s->framesPerColumn : 1;
}

// The particle's position is in tenths of a pixel, and its `type` picks the picture column for
// both foot and pieces.
void paintSparkColumn(const Effect_Skill& e, const Point& p, int32_t footStrip, int32_t pieceStrip, mGraphics& g) {
    const int32_t footRows = framesPerColumn(e, footStrip);
    const int32_t pieceRows = framesPerColumn(e, pieceStrip);
    const int32_t x = p.x / 10;
    const int32_t y = p.y / 10;
    drawGrid(e, footStrip, p.type * footRows + GameCanvas::canvasFrameCounter / 2 % footRows, x, y, 0, 3, g);
    // Four pieces are stacked upward in steps of 73, the piece height in the bolts' strip, at y, y
    // - 73, y - 146 and y - 219. Each is mirrored at random on every paint, which makes the column
    // flicker.
    for (int32_t j = 0; j < 4; ++j) drawGrid(e, pieceStrip, p.type * pieceRows, x, y - 73 * j, chance(2) ? 2 : 0, 33, g);
}

// Whole-number division drops the remainder: 100 pixels in 30 ticks gives 3 a tick, covering 90.
// Fewer than one tick leaves the velocity as it was.
void headFor(Effect_Skill& e, int32_t ticks) {
    if (ticks < 1) return;
    e.vx = (e.toX - e.x) / ticks;
    e.vy = (e.toY - e.y) / ticks;
}

// Does nothing if the caster is gone or has no splash, so skills may call it unguarded.
void setCasterSplash(Effect_Skill& e, int8_t mode) {
    if (casterPresent(e) && e.attacker->splash) e.attacker->splash->playMode = mode;
}

}  // namespace skillfx
