#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "effects/skills/Effect_Skill.h"
#include "effects/skills/SkillTable.h"
#include "net/mVector.h"
#include "world/MainObject.h"
#include "world/Point.h"

class mGraphics;
class MainObject;
class Point;

// Steps the skill-effect routines share: end effects at a point, the
// knock-back, shake, points on the target, the end rules, the capped
// particle add and the class routines' notation.
namespace skillfx {

// A row drawing from its strips 1 to 5 (unused ones left empty) for its life.
Row stripRow(Step update, Paint paint, const std::array<Strip, 5>& strips, int32_t timeLive,
             Step prepare = nullptr);
// A row on the two effect strips most boss and special types draw from
// (a 40-pixel look and a 20-pixel part).
Row stripRow(Step update, Paint paint, int32_t timeLive, Step prepare = nullptr);

// Bound of each particle list, whatever a type adds per tick.
constexpr int32_t kMaxParticles = 600;

// End effect n/s at a point, with the effect's direction and owner.
void endAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y);
// The same a little off the target point (±15 each way).
// The seven-argument form: end effect n/s at a point lasting `time`.
void endAtFor(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time);
void endNearTarget(const Effect_Skill& e, int32_t type, int32_t sub);
void endAtTargetPoint(const Effect_Skill& e, int32_t type, int32_t sub);
void knock(const Effect_Skill& e, int32_t kind);
// The end tick of most kinds: the first update with tick >= timeLive.
bool atEndTick(const Effect_Skill& e);
// The end of the special skills: their duration has run out on the clock.
bool pastDuration(const Effect_Skill& e);
// Nothing once the list is at its bound.
std::shared_ptr<Point> addParticle(mVector<std::shared_ptr<Point>>& list, int32_t x, int32_t y);
// Frame n of strip 1 to 5, wrapped into the strip; nothing for a missing
// strip.
void draw(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform, int32_t anchor,
          mGraphics& g);
int32_t frameCount(const Effect_Skill& e, int32_t strip);
// The same from a grid strip.
void drawGrid(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
              int32_t anchor, mGraphics& g);
// The boss effects' strips as laid out on their sheets (the shifted grid);
// an index outside the strip draws nothing.
void drawShifted(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
                 int32_t anchor, mGraphics& g);
// Frame n exactly (no wrap): an index outside the strip draws nothing.
void drawExact(const Effect_Skill& e, int32_t strip, int32_t n, int32_t x, int32_t y, int32_t transform,
               int32_t anchor, mGraphics& g);
// A straight shot from one point to another at the effect's speed, as a
// particle of `list`: velocity, its flight's ticks in `life`, flown ticks in
// `frame`, its end point in `stage`, `side`; null once the list is full.
std::shared_ptr<Point> launch(Effect_Skill& e, mVector<std::shared_ptr<Point>>& list, int32_t fromX, int32_t fromY,
                              int32_t toX, int32_t toY);

// --- the notation the class routines share (Tavrin, Vosk) ---

// n ahead of the effect's facing, or of an object's; behind is the opposite.
inline int32_t ahead(const Effect_Skill& e, int32_t n) { return e.dir == 2 ? n : -n; }
inline int32_t behind(const Effect_Skill& e, int32_t n) { return -ahead(e, n); }
inline int32_t aheadOf(const MainObject& o, int32_t n) { return o.face == 2 ? n : -n; }
// Where a caster's fist is, whatever it stands on.
inline int32_t handY(const MainObject& a) { return a.y - a.dy - a.hone / 3 * 2 + 10; }
inline int32_t centreY(const MainObject& o) { return o.y - o.hone / 2; }
// The centre of a body lifted off the ground.
inline int32_t raisedCentreY(const MainObject& o) { return o.y - o.dy - o.hone / 2; }
inline bool present(const std::shared_ptr<MainObject>& o) { return o && !MainObject::returnAction(o.get()); }
void hurtIfMonster(MainObject& o);
// End effect n/s from a point aimed at an object.
void endAimedAt(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, const MainObject& o);
// The screen shake of the own player's casts.
inline void shake(const Effect_Skill& e, int32_t chance, int32_t lo, int32_t hi) { e.addVir(chance, lo, hi, true); }
// The hit sweep: the next fire result's object, one result a call in list
// order; a result whose object is gone still uses up its call.
std::shared_ptr<MainObject> nextSwept(Effect_Skill& e);
// Sparks of `vecPoint2`, strip 1 by age, unmirrored.
void paintSharedSparks(Effect_Skill& e, mGraphics& g);

// The boss and special routines: presence tests, the caster given back at
// any end, and the objects of the fire results still on the map.
bool casterPresent(const Effect_Skill& e);
bool targetPresent(const Effect_Skill& e);
// Whatever a routine did to its caster's pose, an end leaves it standing
// visible on the ground, whole, with no forced move.
void giveCasterBack(Effect_Skill& e);
void endGivingBack(Effect_Skill& e);
std::shared_ptr<MainObject> resultObject(const Effect_Skill& e, int32_t index);
// Knock-back on each fire result's object still on the map.
void knockAll(const Effect_Skill& e, int32_t kind);
// One chance in n.
bool chance(int32_t n);
// The boss casts' shake: 6 to 11 ticks, only for the own player's cast.
inline void shakeOwnCast(const Effect_Skill& e) { shake(e, 1, 6, 12); }

// The special skills' shared steps: the end by duration, the aura end
// effect on the caster on tick 5, the skill points' tick counts stepped
// from a tick on, and the figure mirrored into four corners of a point.
void endByDuration(Effect_Skill& e);
int32_t auraLength(const Effect_Skill& e);
void auraOnCaster(Effect_Skill& e);
void stepPointsFrom(Effect_Skill& e, int32_t fromTick);
void paintQuad(const Effect_Skill& e, int32_t strip, int32_t f, int32_t px, int32_t py, mGraphics& g);
void paintPoints(Effect_Skill& e, mGraphics& g);

// --- the second boss group: serving fire results and the end rules ---

// The end rules: E1 ends once the end tick has come and the first list is
// empty, E2 once both are, E3 on the end tick whatever the lists hold, E4
// one tick later.
enum class EndRule { E1, E2, E3, E4 };
bool endRuleHolds(const Effect_Skill& e, EndRule rule);
// Ends the effect, giving the caster back, when the rule holds; true then.
bool endBy(Effect_Skill& e, EndRule rule);
// The region (sx, sy, w, h) of strip 1 to 5's picture; nothing while the
// picture is not loaded or the region is empty.
void drawPart(const Effect_Skill& e, int32_t strip, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t transform,
              int32_t x, int32_t y, int32_t anchor, mGraphics& g);
// A strip's frame size; 0 for a missing strip.
int32_t frameWidth(const Effect_Skill& e, int32_t strip);
int32_t frameHeight(const Effect_Skill& e, int32_t strip);
// The tile kind of the current map at a pixel; blocked without a map.
int32_t tileAt(int32_t x, int32_t y);
// The frames per column of a grid strip, 1 for a missing one.
int32_t framesPerColumn(const Effect_Skill& e, int32_t strip);
// A spark kept in tenths of a pixel drawn as a flickering foot of
// `footStrip` under a column of four 73-pixel pieces of `pieceStrip`, each
// piece mirrored at random; the spark's kind picks the sheets' column.
void paintSparkColumn(const Effect_Skill& e, const Point& p, int32_t footStrip, int32_t pieceStrip, mGraphics& g);
// Sets the effect's own step so that it reaches its target point in
// `ticks`; none for no ticks.
void headFor(Effect_Skill& e, int32_t ticks);

// Serves every unserved fire result at once, `act` on each whose object is
// still on the map; a result without one still counts as served. True when
// there was anything left to serve.
template <typename Act>
bool serveAll(Effect_Skill& e, Act act) {
    if (e.resultIndex >= e.targetList.size()) return false;
    for (; e.resultIndex < e.targetList.size(); ++e.resultIndex) {
        if (auto o = resultObject(e, e.resultIndex)) act(o);
    }
    return true;
}
// Serves the next fire result alone, the same way.
template <typename Act>
bool serveNext(Effect_Skill& e, Act act) {
    if (e.resultIndex >= e.targetList.size()) return false;
    const auto o = resultObject(e, e.resultIndex);
    e.resultIndex += 1;
    if (o) act(o);
    return true;
}

// --- shots in flight (returning, streamed, spread and area families) ---

// A shot made by `launch` has arrived once it has flown its ticks.
inline bool shotArrived(const Point& shot) { return shot.frame >= shot.life; }
// A row with some of its starting values changed.
template <typename F>
Row with(Row r, F&& change) {
    change(r.values);
    return r;
}
// The caster's splash set to a play mode, when it has one.
void setCasterSplash(Effect_Skill& e, int8_t mode);

// Runs `act` on each fire result's object still on the map, as held by the
// world.
template <typename Act>
void eachResult(const Effect_Skill& e, Act act) {
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        if (auto o = resultObject(e, i)) act(o);
    }
}
template <typename F>
void forEachResult(const Effect_Skill& e, F&& f) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) { f(*o); });
}

// Walks a list, removing the points `done` says are finished.
template <typename Done>
void upkeep(mVector<std::shared_ptr<Point>>& list, Done done) {
    for (int i = 0; i < list.size();) {
        if (done(*list.elementAt(i))) {
            list.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

// --- the notation of the Dreven, Harrik and Ilvet routines and the techniques ---

// Tick scripts: a window of ticks, and a list of ticks.
inline bool tickWithin(const Effect_Skill& e, int32_t from, int32_t to) { return e.tick >= from && e.tick <= to; }
template <typename Ticks>
bool tickAmong(const Effect_Skill& e, const Ticks& ticks) {
    for (int32_t n : ticks) {
        if (n == e.tick) return true;
    }
    return false;
}
inline bool tickAmong(const Effect_Skill& e, std::initializer_list<int32_t> ticks) {
    return tickAmong<std::initializer_list<int32_t>>(e, ticks);
}
// The screen shake every one of these routines uses.
inline void shakeClass(const Effect_Skill& e) { shake(e, 5, 5, 10); }
// Where the caster's blow lands `reach` ahead of it, at its fist height.
inline int32_t strikeX(const Effect_Skill& e, const MainObject& c, int32_t reach) { return c.x + e.dirX * reach; }
void endAtStrike(const Effect_Skill& e, int32_t type, int32_t sub, int32_t reach);
// A new random hit point on the body of O, and a kick point on its middle.
void endAtHitPoint(const Effect_Skill& e, int32_t type, int32_t sub, const MainObject& o, int32_t up = 0);
void endAtKickPoint(const Effect_Skill& e, int32_t type, int32_t sub, const MainObject& o);
// End effect n/s from a point onto O, following it (facing -1: the
// effect's).
void endOnto(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, const MainObject& o,
             int32_t facing = -1);
// The same with another facing than the effect's.
void endFacing(const Effect_Skill& e, int32_t type, int32_t sub, int32_t x, int32_t y, int32_t facing);
// A projectile over (dx, dy) at the effect's speed: its flown ticks in
// `frame`, its step count in `life`, its end point in (`value`, `stage`);
// the routines keep a kind or animation number in `type`, extra ticks in
// `size` and a facing in `flag`.
std::shared_ptr<Point> fire(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t dx, int32_t dy, int32_t endX,
                            int32_t endY);
// From (fromX, fromY) at the target point.
inline std::shared_ptr<Point> fireAtTarget(Effect_Skill& e, int32_t fromX, int32_t fromY, int32_t dx, int32_t dy) {
    return fire(e, fromX, fromY, dx, dy, e.toX, e.toY);
}
// Moves each projectile of `vecPoint`; one that has flown its steps (with
// `late`, one tick more) makes what `land` leaves and goes.
template <typename Land>
void flyAndLand(Effect_Skill& e, Land&& land, bool late = false) {
    upkeep(e.vecPoint, [late, &land](auto& p) {
        p.update();
        if (late ? p.frame <= p.life : p.frame < p.life) return false;
        land(p);
        return true;
    });
}
// The caster put somewhere by a routine stops any walk it was on.
void placeCaster(MainObject& c, int32_t x, int32_t y);
// The caster back on its feet at creation.
void casterHome(Effect_Skill& e);
// Turns the effect round and the caster with it.
void turnCaster(Effect_Skill& e);
// The parameter row of a type, the first row for a type it lacks.
template <typename Table>
const auto& rowOf(const Table& table, int32_t type) {
    for (const auto& r : table) {
        if (r.type == type) return r;
    }
    return *std::begin(table);
}
// At any end: the body drawn in place, shown, in its full costume, and a
// pushed first target no longer pushed.
void releaseClassCaster(Effect_Skill& e);
// A row of these families: strips, life, speed and the particles it starts
// with, the caster given back at any end.
Row classRow(Step update, Paint paint, const std::array<Strip, 5>& strips, int32_t timeLive, int32_t speed,
             Step prepare = nullptr);

}  // namespace skillfx
