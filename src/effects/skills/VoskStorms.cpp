// The Vosk class's sword storms: a storm plays at the effect's point while
// every target is marked; the higher levels send a blade or a marker to
// each target in turn, and levels 3 and 6 glide the caster forward, hide
// it and put it back home before the final burst.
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

// Runs `act` on the object of every fire result still in the world.
template <typename Act>
void forEachTarget(Effect_Skill& e, Act act) {
    // Two filters apply here: an empty result is skipped, and so is one whose object can no longer
    // be looked up, so `act` may count on a live object.
    for (int32_t i = 0; i < e.targetList.size(); ++i) {
        const auto r = e.targetList.elementAt(i);
        if (!r) continue;
        if (const auto o = MainObject::get_Object(r->objId, r->objCategory)) act(o);
    }
}

void markOn(const MainObject& o) {
    GameScreen::addEffectEnd_ObjTo(24, 0, o.x, o.y, o.id, o.category, MainObject::kFaceLeft, nullptr);
}

void markAll(Effect_Skill& e) {
    forEachTarget(e, [](const std::shared_ptr<MainObject>& o) { markOn(*o); });
}

// A blade (`frame` its flown ticks, `life` its flight) that keeps its
// target bouncing once it sits on it.
void launchBlade(Effect_Skill& e, const std::shared_ptr<MainObject>& o) {
    // The blade leaves from the effect's x but at the caster's height. Once the caster is gone the
    // effect's own y stands in, so nothing here reads a missing caster.
    const int32_t sy = present(e.attacker) ? e.attacker->y : e.y;
    // Nothing is attached when launch gives back no blade. The attached target is what moveBlade
    // later snaps to and bounces.
    if (auto b = launch(e, e.vecPoint, e.x, sy, o->x, o->y)) b->attached = o;
}

// A blade has three phases after its update: in flight, landing on the tick where frame equals
// life, and settled. With a life of 6 it lands on 6, sends the extra setAva on 7, 8 and 9, and
// goes on bouncing its target for as long as it stays in the list.
void moveBlade(Effect_Skill& e, Point& b) {
    b.update();
    const auto& o = b.attached;
    if (b.frame == b.life) {
        e.setAva(1, o);
        b.vx = b.vy = 0;
        // The snap makes up for a target that moved during the flight, since launch aimed at the
        // place where it stood then.
        if (o) {
            b.x = o->x;
            b.y = o->y;
        }
    }
    if (b.frame <= b.life || !o) return;
    o->dy = CRes::random(10) + 20;
    if (b.frame < b.life + 4) e.setAva(-1, o);
}

void moveBlades(Effect_Skill& e, bool removeSettled) {
    auto& blades = e.vecPoint.list;
    for (auto it = blades.begin(); it != blades.end();) {
        moveBlade(e, **it);
        // A blade with a life of 6 is erased on frame 14. Erase returns the next iterator, so the
        // loop must not step again after it. stormHigh passes false because finalBurst still needs
        // the settled blades for their places.
        it = removeSettled && (*it)->frame >= (*it)->life + 8 ? blades.erase(it) : it + 1;
    }
}

// --- levels 1 and 2 (types 121, 122) ---

void stormOne(Effect_Skill& e) {
    if (e.tick == 13 || e.tick == 20) e.addSound(10);
    if (e.tick == 15) markAll(e);
    // The hits come two ticks before the end at 25, and each target is looked up again, so one
    // that has left since the marking gets no hit.
    if (e.tick == 23) {
        forEachTarget(e, [&e](const std::shared_ptr<MainObject>& o) {
            endAt(e, 11, 0, o->x, centreY(*o));
            e.setAva(0, o);
        });
    }
    if (e.tick >= e.timeLive) e.removeEff();
}

void stormTwo(Effect_Skill& e) {
    if (e.tick == 13 || e.tick == 20) e.addSound(10);
    if (e.tick == 15) markAll(e);
    // One target is served every third tick from 21 on. With a timeLive of 40 the launch ticks are
    // 21, 24, 27, 30, 33, 36 and 39, which leaves room for seven blades at most.
    if (e.tick >= 21 && e.tick % 3 == 0) {
        if (const auto o = nextSwept(e)) launchBlade(e, o);
    }
    moveBlades(e, true);
    if (e.tick >= e.timeLive) e.removeEff();
}

// --- levels 3 and 6 (types 123, 185, 217, 283) ---

bool bladed(const Effect_Skill& e) { return e.typeEffect == 283; }

// Bursts come from the blades or markers in vecPoint and not from the target list, so a target
// that was not reached before the end gets none. Blades burst half their target's height higher,
// because they sit on its y, while markers already follow its centre.
void finalBurst(Effect_Skill& e) {
    e.addSound(9);
    shake(e, 10, 5, 10);
    for (const auto& p : e.vecPoint.list) {
        const auto& o = p->attached;
        if (bladed(e)) {
            endAt(e, 64, 2, p->x, p->y - (o ? o->hone / 2 : 0));
        } else {
            endAt(e, 64, e.typeEffect == 185 ? 1 : 0, p->x, p->y);
        }
        e.setAva(1, o);
    }
    e.removeEff();
}

// The caller must have checked the caster. changeDir comes first because the caster's face and the
// offsets below it are worked out from the new direction. With a home y of 200 and a hone of 40,
// e.y becomes 175 and yBegin 178.
void backHome(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    e.changeDir();
    a.face = e.dir;
    a.x = e.homeX;
    a.y = e.homeY;
    e.x = a.x + ahead(e, 15);
    e.y = a.y - a.hone / 2 - 5;
    e.xBegin = e.dir == 2 ? a.x - 63 : a.x - 15;
    e.yBegin = a.y - 22;
}

void stormHigh(Effect_Skill& e) {
    // This test guards every use of the caster below. A caster that disappears ends the storm at
    // once, with bursts for whatever has been sent so far.
    if (e.tick >= e.timeLive || !present(e.attacker)) {
        finalBurst(e);
        return;
    }
    MainObject& a = *e.attacker;
    const int32_t t = e.tick;
    // The step is taken before the speed changes below, so the glide speed set on tick 6 first
    // counts on tick 7 and last on tick 14, eight steps in all.
    e.xBegin += e.vx;
    if (t == 6) {
        e.vx = ahead(e, 8);
        a.forcedVx = e.vx;
    }
    if (t == 10 && (e.typeEffect == 217 || bladed(e)) && !GameCanvas::lowGraphics) {
        endAt(e, 137, bladed(e) ? 1 : 0, a.x, a.y + 10);
    }
    if (t == 12) a.hidden = true;
    if (t == 14) {
        e.vx = 0;
        a.forcedVx = 0;
        a.hidden = true;
    }
    if (t == 20) {
        forEachTarget(e, [&e](const std::shared_ptr<MainObject>& o) {
            endAt(e, 108, 1, o->x, centreY(*o));
            if (!bladed(e)) markOn(*o);
        });
    }
    // Blades go out on ticks 12, 15, 18, 21, 24 and 27, markers on 18, 21, 24 and 27. The burst at
    // 30 returns before this line, so at most six or four targets are served.
    if (t >= (bladed(e) ? 10 : 16) && t % 3 == 0) {
        if (const auto o = nextSwept(e)) {
            if (bladed(e)) {
                launchBlade(e, o);
            } else if (auto m = addParticle(e.vecPoint, o->x, centreY(*o))) {
                m->attached = o;
            }
        }
    }
    if (bladed(e)) {
        moveBlades(e, false);
    } else {
        // Markers do not fly. Their frame is counted here for paintStorm, and their place is
        // refreshed each tick so that the final burst lands where the target is now.
        for (const auto& m : e.vecPoint.list) {
            m->frame += 1;
            if (m->attached) {
                m->x = m->attached->x;
                m->y = centreY(*m->attached);
            }
        }
    }
    // The jump home happens while the caster is still hidden. It is shown two ticks later, so the
    // move itself is not seen.
    if (t == 24) backHome(e);
    if (t == 26) a.hidden = false;
}

// Undoes the hiding and the forced speed that stormHigh puts on the caster, which would otherwise
// outlast an effect that ends partway, for example on tick 15.
void releaseStorm(Effect_Skill& e) {
    if (!e.attacker) return;
    e.attacker->hidden = false;
    e.attacker->forcedVx = 0;
}

// --- drawing ---

void paintStormOne(Effect_Skill& e, mGraphics& g) {
    if (e.tick >= 13) draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 3, g);
}

void paintBlades(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.vecPoint.list) draw(e, 3, b->frame, b->x, b->y, e.dir, 33, g);
}

void paintStormTwo(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 16) return;
    draw(e, 1, e.tick / 2, e.x, e.y, e.dir, 3, g);
    draw(e, 2, e.tick / 2 % 2, e.xBegin, e.yBegin, e.dir, 0, g);
    paintBlades(e, g);
}

void paintStorm(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (e.attacker && ((t >= 9 && t <= 11) || (t >= 24 && t <= 26))) {
        draw(e, 5, 0, e.attacker->x, e.attacker->y, e.dir, 33, g);
    }
    // The storm's own art is left out on ticks 12 to 25, about the time the caster is hidden. Only
    // the blades or markers and the caster flash are drawn then.
    if (t < 12 || t > 25) {
        if (e.typeEffect == 123) {
            draw(e, 1, t / 2, e.x, e.y, e.dir, 3, g);
        } else {
            const int32_t further = e.typeEffect == 185 ? 0 : 2;
            drawGrid(e, 1, t / 2 % frameCount(e, 1) + further, e.x + 5 * e.dirX, e.y, e.dir, 3, g);
        }
        draw(e, 2, t / 2 % 2, e.xBegin, e.yBegin, e.dir, 0, g);
    }
    if (bladed(e)) {
        paintBlades(e, g);
        return;
    }
    for (const auto& m : e.vecPoint.list) {
        const int32_t a = m->frame;
        // Strip 4 plays on frames 0 to 5 and strip 3 on frames 3 to 8, so they overlap on 3 to 5.
        // The test for more than 2 is needed because (2 - 3) / 2 rounds to 0 and would start strip
        // 3 too early.
        if (a > 2 && (a - 3) / 2 < 3) draw(e, 3, (a - 3) / 2, m->x, m->y, e.dir, 3, g);
        if (a / 2 < 3) draw(e, 4, a / 2, m->x, m->y, e.dir, 3, g);
    }
}

Row stormRow(Step update, Paint paint, int32_t timeLive) {
    Row r{update, paint, {}, nullptr};
    r.values.strips = {Strip{0, 60, 60}, Strip{1, 40, 40}, Strip{2, 30, 30}, Strip{3, 30, 30}, Strip{4, 40, 40}};
    r.values.timeLive = timeLive;
    r.values.speed = 12;
    r.values.saveCasterPoint = true;
    // backHome reads homeX and homeY, so the high storms depend on this being set.
    r.values.saveCasterHome = true;
    return r;
}

}  // namespace

void registerVoskStorms(SkillTable& t) {
    t.add({121}, stormRow(stormOne, paintStormOne, 25));
    t.add({122}, stormRow(stormTwo, paintStormTwo, 40));
    Row high = stormRow(stormHigh, paintStorm, 30);
    // Only the high storms touch the caster's hiding and speed, so only their row gets the release
    // hook.
    high.release = releaseStorm;
    t.add({123, 185, 217, 283}, high);
}

}  // namespace skillfx
