// The fighting techniques of no class: air-blade kicks, the finger strike,
// the door techniques in which the caster steps out beside its target, the
// claw slashes, shapes raining on the target and a whirl of sparks.
#include <array>
#include <cstdint>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

// Projectiles that only the one at the head of the list marks on arrival;
// they linger `linger` ticks past it. `moves` says which ones fly yet.
template <typename Moves, typename Arrive>
void flyHeadFirst(Effect_Skill& e, int32_t linger, Moves moves, Arrive arrive) {
    // Position among the projectiles that stay, counted anew on each pass; a removed one does not
    // count, so the next moves up to the head.
    int32_t at = 0;
    upkeep(e.vecPoint, [&](Point& p) {
        if (moves(at)) p.update();
        // Equality makes the arrival happen once. The head then lingers in first place, so a
        // follower reaching its goal meanwhile is not the head and leaves no mark: blade 1, 4
        // ticks behind, arrives well within the 15 ticks of lingering.
        if (at == 0 && p.frame == p.life) arrive(p);
        const bool gone = p.frame >= p.life + linger;
        // Returning true tells upkeep to drop the point.
        if (!gone) at += 1;
        return gone;
    });
}

void endOnceFlown(Effect_Skill& e) {
    if (!atEndTick(e) || e.vecPoint.size() > 0) return;
    endAtTargetPoint(e, 1, 0);
    e.removeEff();
}

// --- air-blade kicks (266): blade i flies from tick 4 i + 4 ---

void updateLathmire(Effect_Skill& e) {
    if (e.tick >= 3) e.addSound(13);
    flyHeadFirst(
        e, 15, [&e](int32_t i) { return 4 * i + 3 < e.tick; },
        [&e](const Point& b) {
            // `value` and `stage` serve as the x and y of the place where the marks appear.
            endAt(e, 19, 0, b.value, b.stage);
            endAt(e, 108, 8, b.value, b.stage);
        });
    endOnceFlown(e);
}

void prepareBlades(Effect_Skill& e) {
    // Blade i starts 8 * i higher and its way down is longer by the same amount, so all three meet
    // at one goal: blade 2 starts 16 up and has 16 more to fall.
    for (int32_t i = 0; i < 3; ++i) fireAtTarget(e, e.x, e.y - 8 * i, e.toX - e.x, e.toY - e.y + 8 * i);
}

// --- the finger strike (267) ---

void updateOstrel(Effect_Skill& e) {
    if (e.tick >= 3) {
        for (const auto& s : e.vecPoint.list) {
            s->update();
            // The marks come on tick 4 for both strikes, whether or not they have arrived; the
            // points stay in the list until the effect ends.
            if (e.tick != 4) continue;
            endAt(e, 35, 0, s->value, s->stage);
            endAt(e, 108, 5, s->value, s->stage);
        }
    }
    if (!atEndTick(e)) return;
    endAtTargetPoint(e, 1, 0);
    e.removeEff();
}

void prepareStrikes(Effect_Skill& e) {
    const int32_t fromX = e.x + e.dirX * 20;
    // Two strikes from one point 20 ahead, aimed 10 above and 10 below the goal. The distances are
    // goal minus start, and the last two arguments carry the goal for the marks.
    for (int32_t dy : {-10, 10}) fire(e, fromX, e.y, e.toX - fromX, e.toY + dy - e.y, e.toX, e.toY + dy);
}

// --- the doors (268, 269) ---

void vanish(Effect_Skill& e, int32_t doorX, int32_t doorY) {
    e.attacker->hidden = true;
    endAt(e, 80, 0, doorX, doorY);
}

// Out of the door beside the target, facing back at it.
void stepOut(Effect_Skill& e, int32_t x) {
    MainObject& c = *e.attacker;
    // Placed before the door effect is made, because that effect reads the caster's new x.
    placeCaster(c, x, c.y);
    turnCaster(e);
    endAt(e, 80, 0, c.x, e.y);
    c.hidden = false;
}

void updateDoor(Effect_Skill& e) {
    if (e.tick == 1) e.xBegin = e.x;
    if (e.tick == 6 && casterPresent(e)) vanish(e, e.attacker->x, e.y);
    // xBegin is the door's x, at first the effect's own. On tick 15 it moves 40 beside the target;
    // if the target is gone it stays, and the caster steps out where the door first stood.
    if (e.tick == 15 && targetPresent(e)) e.xBegin = e.targetObject->x + e.dirX * 40;
    if (e.tick == 20 && casterPresent(e)) stepOut(e, e.xBegin);
    if (e.tick == 23 && targetPresent(e)) endAt(e, 123, 2, e.targetObject->x, e.y);
    if (atEndTick(e)) e.removeEff();
}

struct Door {
    int32_t tick;
    int32_t side;  // x beside the target, by the facing
    int32_t dy;
};
// The doors are visited in this order, one every four ticks from tick 4, so each must open before
// its turn: the third opens on tick 8 and is used on tick 12. The last lies 40 beside the target,
// the place where stepOut puts the caster.
constexpr std::array<Door, 6> kDoors{{{2, 0, 0}, {6, 90, -60}, {8, -90, -60}, {12, 90, 60}, {16, -90, 60}, {20, 40, 0}}};

void openDoor(Effect_Skill& e, const Door& d) {
    // The first door stands at the effect's own point and does not use the offsets.
    if (d.tick == 2) {
        addParticle(e.vecPoint, e.x, e.y);
        return;
    }
    const int32_t tx = targetPresent(e) ? e.targetObject->x : e.toX;
    addParticle(e.vecPoint, tx + e.dirX * d.side, e.y + d.dy);
}

void updateDoor2(Effect_Skill& e) {
    for (const Door& d : kDoors) {
        if (d.tick == e.tick) openDoor(e, d);
    }
    // Through the doors in the order they opened, each one made by now.
    const int32_t door = (e.tick - 4) / 4;
    // The division gives 0 on tick 4, 2 on tick 12 and 5 on tick 24. The size test guards against
    // a door that could not be added.
    if (e.tick >= 4 && e.tick <= 24 && e.tick % 4 == 0 && casterPresent(e) && door < e.vecPoint.size()) {
        const auto& p = e.vecPoint.elementAt(door);
        vanish(e, p->x, p->y);
    }
    if (e.tick == 23 && targetPresent(e)) endAt(e, 123, 2, e.targetObject->x, e.y);
    // Both are needed: the caster is moved and the target's x says where to.
    if (e.tick == 25 && !e.checkNullObject(Effect_Skill::kEitherGone)) stepOut(e, e.targetObject->x + e.dirX * 40);
    if (atEndTick(e)) e.removeEff();
}

// --- the claw slashes (276, 277) ---

struct End {
    int32_t type;
    int32_t sub;
};

struct Slashes {
    int32_t type;
    std::array<std::array<int32_t, 3>, 3> spreads;  // per tick 2, 4, 6: the v of each slash (kNoSlash for none)
    std::array<End, 2> arrival;
};
// Lies outside the speeds used in the table, so it can mark an empty place in the fixed arrays.
constexpr int32_t kNoSlash = 1000;
// Type 276 throws two slashes on tick 2 and one on tick 4; type 277 throws two, two and one.
constexpr std::array<Slashes, 2> kSlashes{{
    {276, {{{-8, 8, kNoSlash}, {0, kNoSlash, kNoSlash}, {kNoSlash, kNoSlash, kNoSlash}}}, {{{123, 3}, {108, 3}}}},
    {277, {{{-14, 14, kNoSlash}, {-8, 8, kNoSlash}, {0, kNoSlash, kNoSlash}}}, {{{19, 0}, {108, 7}}}},
}};

void slash(Effect_Skill& e, int32_t v) {
    // Each slash is numbered by the size of the list once it has been fired. paintSlashes adds
    // that number to the frame, so slashes fired one after another start on different images.
    if (auto s = fire(e, e.xBegin, e.y, e.dirX * 30, v, e.toX, e.toY)) s->type = e.vecPoint.size();
}

void updateSoi(Effect_Skill& e) {
    const Slashes& row = rowOf(kSlashes, e.typeEffect);
    if (e.tick >= 2) e.addSound(13);
    // Must be set before the slashes below, which start from it.
    e.xBegin = e.x + e.dirX * 30;
    if (e.tick == 2 || e.tick == 4 || e.tick == 6) {
        // Ticks 2, 4 and 6 give rows 0, 1 and 2.
        for (int32_t v : row.spreads[static_cast<size_t>(e.tick / 2 - 1)]) {
            if (v != kNoSlash) slash(e, v);
        }
    }
    // All slashes fly from the start, but only the head marks its arrival; the long linger keeps
    // the later ones from becoming head before they land.
    flyHeadFirst(
        e, 25, [](int32_t) { return true; },
        [&e, &row](const Point& s) {
            for (const End& end : row.arrival) endAt(e, end.type, end.sub, s.value, s.stage);
        });
    endOnceFlown(e);
}

// --- shapes raining on the target (278, 279) ---

bool wide(const Effect_Skill& e) { return e.typeEffect == 279; }

// Puts a shape back above the target, at an offset from it and not at a map position. The falling
// speed is left alone, so a reused shape keeps the one it got in prepareShapes.
void createPointHuou(const Effect_Skill& e, Point& shape) {
    shape.frame = CRes::random(5);
    shape.x = CRes::random_Am_0(wide(e) ? 60 : 40);
    shape.y = -CRes::random(60) - 10;
    shape.type = wide(e) ? CRes::random(6) : 2;
}

void splash(Effect_Skill& e) {
    auto p = addParticle(e.vecPoint2, CRes::random_Am_0(40), CRes::random_Am_0(30));
    if (!p) return;
    p->life = 3;
    p->type = wide(e) ? CRes::random(10) : 5;
}

void updateHuou(Effect_Skill& e) {
    if (e.tick >= 4) e.addSound(13);
    if (e.tick == 5 && targetPresent(e)) endAt(e, 19, 0, e.targetObject->x, centreY(*e.targetObject));
    int32_t at = 0;
    upkeep(e.vecPoint, [&e, &at](Point& shape) {
        // Moved by hand, leaving the frame untouched, so a shape keeps the image picked for it
        // through its whole fall.
        shape.x += shape.vx;
        shape.y += shape.vy;
        const int32_t index = at++;
        if (shape.y <= 39) return false;
        // With 8 shapes prepared and a maximum of 6, those at positions 6 and 7 fall once and go,
        // while the first six start again from the top. Taking back the count keeps the positions
        // right for the rest of the pass.
        if (index >= e.maxParticle) {
            at -= 1;
            return true;
        }
        createPointHuou(e, shape);
        splash(e);
        return false;
    });
    // Runs after the fall, so a new splash is already aged in the tick that made it.
    upkeep(e.vecPoint2, [](Point& s) { return ++s.frame >= s.life; });
    if (atEndTick(e)) e.removeEff();
}

void prepareShapes(Effect_Skill& e) {
    for (int32_t i = 0; i < 8; ++i) {
        auto p = addParticle(e.vecPoint, 0, 0);
        if (!p) return;
        createPointHuou(e, *p);
        // The only place where the speed is set; it differs by shape, which spreads the rain out.
        p->vy = CRes::random(6, 11);
    }
}

// --- the whirl of sparks (274, 275) ---

void burst(Effect_Skill& e, const Point& s) {
    const int32_t a = CRes::random(3);
    const bool chance = CRes::random(4) == 0;
    // For type 275 a draw of 1 acts like type 274. A draw of 0 gives 38/1 with a chance of 108/3,
    // and 2 gives 38/3 with a chance of 108/8.
    if (e.typeEffect == 274 || a == 1) {
        endAt(e, 71, 0, s.x, s.y);
        if (chance) endAt(e, 108, 4, s.x, s.y);
        return;
    }
    endAt(e, 38, a + 1, s.x, s.y);
    if (chance) endAt(e, 108, a == 2 ? 8 : 3, s.x, s.y);
}

void updateXaPhong(Effect_Skill& e) {
    if (atEndTick(e) && e.vecPoint2.size() == 0) {
        e.removeEff();
        return;
    }
    upkeep(e.vecPoint2, [&e](Point& s) {
        s.update();
        if (s.frame < s.life) return false;
        burst(e, s);
        return true;
    });
    // Stops new sparks only; those in flight were handled above and still burst after the life is
    // over, which the end test waits for.
    if (e.tick >= e.timeLive || GameCanvas::lowGraphics || !targetPresent(e)) return;
    const MainObject& t = *e.targetObject;
    for (int32_t i = 0; i < 2; ++i) {
        auto p = addParticle(e.vecPoint2, t.x + CRes::random_Am_0(15), t.y + CRes::random_Am_0(10) - t.hone / 2);
        if (!p) return;
        p->vx = CRes::random_Am_0(4);
        p->vy = CRes::random_Am_0(5);
        p->life = 10 + CRes::random(4);
    }
}

// --- drawing ---

void paintBlades(Effect_Skill& e, mGraphics& g) {
    for (int32_t i = 0; i < e.vecPoint.size(); ++i) {
        const auto& b = e.vecPoint.elementAt(i);
        // Must agree with the start condition in updateLathmire, so that a blade stays unseen
        // until it begins to fly.
        if (4 * i + 3 < e.tick) draw(e, 1, 0, b->x, b->y, e.dir, 3, g);
    }
}

void paintStrikes(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 3) return;
    for (const auto& s : e.vecPoint.list) draw(e, 1, 0, s->x, s->y - 5, e.dir, 3, g);
}

// Runs on the canvas counter and not on the effect's tick, so all open doors flicker in step.
int32_t doorFrame() { return static_cast<int32_t>(GameCanvas::canvasFrameCounter % 2); }

void paintDoor(Effect_Skill& e, mGraphics& g) {
    // Nothing is drawn on ticks 12 to 15, which hides the door's shift to the target on tick 15.
    if (tickWithin(e, 2, 11) || tickWithin(e, 16, 25)) draw(e, 1, doorFrame(), e.xBegin, e.y + 3, 0, 3, g);
}

void paintDoors(Effect_Skill& e, mGraphics& g) {
    for (const auto& d : e.vecPoint.list) draw(e, 1, doorFrame(), d->x, d->y, e.dir, 3, g);
}

void paintSlashes(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.vecPoint.list) draw(e, 1, s->type + s->frame, s->x, s->y, e.dir, 3, g);
}

void paintShapes(Effect_Skill& e, mGraphics& g) {
    // Shapes and splashes are stored as offsets, so the rain follows a moving target sideways; the
    // height stays tied to the effect.
    const int32_t tx = targetPresent(e) ? e.targetObject->x : e.toX;
    // Each type takes five images in the grid: type 2 with frame 3 draws image 13. The splashes
    // below take four each.
    for (const auto& p : e.vecPoint.list) drawGrid(e, 1, p->frame + p->type * 5, tx + p->x, e.y + p->y, 0, 3, g);
    for (const auto& p : e.vecPoint2.list) drawGrid(e, 2, p->frame + p->type * 4, tx + p->x, e.y + p->y, 0, 3, g);
}

Row technique(Step update, Paint paint, int32_t timeLive, Step prepare = nullptr) {
    return classRow(update, paint, {Strip{0, 30, 30}, Strip{1, 20, 20}}, timeLive, 12, prepare);
}

}  // namespace

void registerTechniqueSkills(SkillTable& t) {
    t.add({266}, technique(updateLathmire, paintBlades, 20, prepareBlades));
    t.add({267}, technique(updateOstrel, paintStrikes, 8, prepareStrikes));
    // The lives leave room for the last step of each technique: 26 against the strike on tick 23,
    // and 28 below against stepping out on tick 25.
    t.add({268}, technique(updateDoor, paintDoor, 26));
    t.add({269}, technique(updateDoor2, paintDoors, 28));
    t.add({274, 275}, technique(updateXaPhong, paintSharedSparks, 16));
    Row slashes = technique(updateSoi, paintSlashes, 10);
    slashes.values.speed = 10;
    t.add({276}, slashes);
    slashes.values.timeLive = 12;
    t.add({277}, slashes);
    Row shapes = technique(updateHuou, paintShapes, 24, prepareShapes);
    // Fewer than the 8 shapes that prepareShapes makes, so the rain is thickest at the start.
    shapes.values.maxParticle = 6;
    t.add({278, 279}, shapes);
}

}  // namespace skillfx
