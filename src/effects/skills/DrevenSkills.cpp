// The Dreven class's kicks: the lunge kick, kick waves at every target, the
// stamping combo, the kick volley, the sea dashes, and the combos in which
// the caster jumps from side to side of its target or launches it.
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

// Below zero because 0 is a sub-type in use.
constexpr int32_t kNone = -1;

// The caster's body shaken a pixel sideways, and the effect's pose with it.
void shakeBody(Effect_Skill& e) {
    // Only some calls shift the body, by the random test; on the others the last offset stays.
    // Methods that shake must therefore call stillBody before they end.
    if (!casterPresent(e) || CRes::random(2) != 0) return;
    e.attacker->drawOffsetX = CRes::random_Am_0(2);
    e.x2 = e.attacker->drawOffsetX;
}

void stillBody(Effect_Skill& e) {
    if (casterPresent(e)) e.attacker->drawOffsetX = 0;
}

// --- the lunge kick (47, 48) ---

struct Lunge {
    int32_t type;
    int32_t hitSub;
};
// rowOf looks a row up by typeEffect, so each type registered with lungeKick needs a row here.
constexpr std::array<Lunge, 2> kLunges{{{47, 0}, {48, 1}}};

void lungeKick(Effect_Skill& e) {
    // Without a caster the height falls back to 0, so the opening effect on tick 1 can still be
    // placed.
    const int32_t half = e.attacker ? e.attacker->hone / 2 : 0;
    if (e.tick == 1) {
        e.addSound(16);
        endAtFor(e, 30, 0, e.x + e.dirX * 15, e.y - half, 300);
    }
    if (e.tick == 8 && !e.checkNullObject(Effect_Skill::kEitherGone)) {
        endOnto(e, 37, rowOf(kLunges, e.typeEffect).hitSub, e.x + e.dirX * 27, e.y - half, *e.targetObject);
    }
    if (!atEndTick(e)) return;
    stillBody(e);
    e.removeEff();
}

// --- kick waves at every target (12, 188, 220, 293) ---

struct Waves {
    int32_t type;
    // Ticks a wave flies on after its hit; launchWave stores them in the point's size.
    int32_t extraTicks;
    int32_t burstSub;
    bool kindTrail;  // the trail draws by its wave's phase
};
constexpr std::array<Waves, 4> kWaves{{{12, 0, 7, false}, {188, 0, 7, false}, {220, 5, 7, true}, {293, 5, 0, true}}};

// The point's fields are put to other uses here: type 1 marks a wave that hits and 0 one for show,
// size holds the extra ticks, and side alternates with resultIndex to choose the trail's look.
void launchWave(Effect_Skill& e, int32_t kind, int32_t dx, int32_t dy, int32_t startY) {
    auto w = fireAtTarget(e, e.x, startY, dx, dy);
    if (!w) return;
    w->type = kind;
    w->size = rowOf(kWaves, e.typeEffect).extraTicks;
    w->side = e.resultIndex % 2;
}

void nextWave(Effect_Skill& e) {
    e.addSound(15);
    const int32_t startY = e.y + CRes::random_Am_0(15);
    // Real targets come first. Once they are used up, waves for show fly about 140 ahead, and
    // low-graphics mode leaves these out.
    if (e.resultIndex < e.targetList.size()) {
        const auto o = nextSwept(e);
        const int32_t half = e.attacker ? e.attacker->hone / 2 : 0;
        if (o) launchWave(e, 1, o->x - e.x, o->y - half - e.y, startY);
        return;
    }
    if (GameCanvas::lowGraphics) return;
    // Counted on by hand so that the side still alternates when no target is taken.
    e.resultIndex += 1;
    launchWave(e, 0, e.dirX * 140 + CRes::random_Am_0(20), CRes::random_Am_0(80), startY);
}

void kickWaves(Effect_Skill& e) {
    if (e.tick == 4) shakeClass(e);
    // With a life of 20 the waves start on ticks 6, 9, 12, 15 and 18, so five targets at most get
    // one.
    if (tickWithin(e, 6, e.timeLive)) {
        shakeBody(e);
        if (e.tick % 3 == 0) nextWave(e);
    }
    // Watching the trails is enough: a flying wave drops a trail point on each tick, so vecPoint2
    // empties only after the waves are gone.
    if (atEndTick(e) && e.vecPoint2.size() == 0) {
        stillBody(e);
        e.removeEff();
        return;
    }
    // A trail point lives as long as strip 4 has frames, so a change of that strip also changes
    // how long the effect lingers.
    const int32_t fade = frameCount(e, 4);
    upkeep(e.vecPoint2, [fade](Point& p) { return ++p.frame >= fade; });
    const Waves& row = rowOf(kWaves, e.typeEffect);
    upkeep(e.vecPoint, [&e, &row](Point& w) {
        w.update();
        if (auto trail = addParticle(e.vecPoint2, w.x, w.y)) trail->type = w.side;
        // A wave strikes once, when its frame equals its life, and only if it was sent at a
        // target. It is dropped size ticks later: types 220 and 293 fly on for 5.
        if (w.frame == w.life && w.type == 1) {
            endAt(e, 35, 0, w.x, w.y);
            endAt(e, 108, row.burstSub, w.x, w.y);
        }
        return w.frame >= w.life + w.size;
    });
}

// --- the stamping combo (14, 44) ---

void stamps(Effect_Skill& e) {
    if (targetPresent(e) && e.targetObject->hone > 0) {
        const MainObject& t = *e.targetObject;
        if (e.tick == 1) e.addSound(13);
        // With a life of 17 the last stamp falls on tick 16. Type 44 doubles the knock and the hit
        // picture on each stamp.
        if (e.tick % 4 == 0) {
            knock(e, 0);
            endAtHitPoint(e, 1, 0, t);
            endAtHitPoint(e, 93, 2, t);
            if (e.typeEffect == 44) {
                knock(e, 1);
                endAtHitPoint(e, 1, 0, t);
                endAtStrike(e, 35, 0, 25);
            }
        }
    }
    if (atEndTick(e)) e.removeEff();
}

// --- the kick volley (49, 50) ---

void kickVolley(Effect_Skill& e) {
    if (e.tick >= 4) {
        e.addSound(13);
        shakeBody(e);
        if (e.tick % 2 == 0) {
            const auto o = nextSwept(e);
            const int32_t half = e.attacker ? e.attacker->hone / 2 : 0;
            // nextSwept may give no target, and fireAtTarget no wave; both cases simply skip this
            // shot.
            auto w = o ? fireAtTarget(e, e.x, e.y, o->x - e.x, o->y - half - e.y) : nullptr;
            if (w) w->side = CRes::random(6);
        }
    }
    if (atEndTick(e) && e.vecPoint.size() == 0) {
        stillBody(e);
        e.removeEff();
        return;
    }
    // Type 50 lands with effect 35 and type 49 with effect 1. Unlike the waves of kickWaves, these
    // are dropped at once on landing.
    const int32_t landing = e.typeEffect == 50 ? 35 : 1;
    upkeep(e.vecPoint, [&e, landing](Point& w) {
        w.update();
        if (w.frame < w.life) return false;
        endAt(e, landing, 0, w.x, w.y);
        endAt(e, 93, 2, w.x, w.y);
        return true;
    });
}

// --- the sea dashes (136; 137, 138) ---

struct Window {
    // Both ends count: the window {19, 19} in seaBothSides covers one tick.
    int32_t from;
    int32_t to;
};

template <size_t N>
bool inAny(const Effect_Skill& e, const std::array<Window, N>& windows) {
    for (const Window& w : windows) {
        if (tickWithin(e, w.from, w.to)) return true;
    }
    return false;
}

bool targetStands(const Effect_Skill& e) { return targetPresent(e) && e.targetObject->hone > 0; }

// The caster is hidden on ticks 0 to 4 and 11 to 15, so the jump on tick 2 and the return on tick
// 12 are not seen. The hits on 6 and 9 fall in the visible gap between.
void seaDash(Effect_Skill& e) {
    constexpr std::array<Window, 2> kHidden{{{0, 4}, {11, 15}}};
    const bool both = !e.checkNullObject(Effect_Skill::kEitherGone);
    if (casterPresent(e)) e.attacker->hidden = inAny(e, kHidden);
    if (e.tick == 2 && both) placeCaster(*e.attacker, e.targetObject->x - e.dirX * 20, e.targetObject->y);
    if (e.tick == 12) casterHome(e);
    if ((e.tick == 6 || e.tick == 9) && targetStands(e)) {
        if (e.tick == 6) e.addSound(2);
        endAtHitPoint(e, 1, 0, *e.targetObject);
        endAtHitPoint(e, 93, 2, *e.targetObject);
    }
    if (!atEndTick(e)) return;
    casterHome(e);
    e.removeEff();
}

struct SeaHits {
    int32_t type;
    int32_t hit;
    int32_t up;
    bool shakes;
};
constexpr std::array<SeaHits, 2> kSeaHits{{{137, 1, 0, false}, {138, 4, 10, true}}};

void seaSideHit(Effect_Skill& e) {
    // Hits come in pairs, on 4 and 6, then on 14 and 16; the sound plays on the first of each
    // pair.
    if (e.tick == 4 || e.tick == 14) e.addSound(2);
    if (e.checkNullObject(Effect_Skill::kEitherGone)) return;
    const MainObject& c = *e.attacker;
    // Goes by the caster's face rather than dirX, because the face is turned for the second pair
    // of hits while dirX is not.
    if (c.hone > 0) endAt(e, 36, 0, c.x + (c.face == MainObject::kFaceLeft ? -25 : 25), handY(c));
    const SeaHits& row = rowOf(kSeaHits, e.typeEffect);
    endAtHitPoint(e, row.hit, 0, *e.targetObject, row.up);
    if (row.shakes) shakeClass(e);
}

void seaBothSides(Effect_Skill& e) {
    // Covers the three moves, on ticks 2, 12 and 19, so none of them is seen.
    constexpr std::array<Window, 3> kHidden{{{0, 4}, {8, 13}, {19, 19}}};
    const bool both = !e.checkNullObject(Effect_Skill::kEitherGone);
    if (casterPresent(e)) e.attacker->hidden = inAny(e, kHidden);
    if ((e.tick == 2 || e.tick == 12) && both) {
        // With target x 200, dirX 1 and dir 2, the caster stands at 180 facing 2 on tick 2, then
        // at 220 facing 2 - 2 = 0 on tick 12, looking at the target both times.
        const int32_t side = e.tick == 2 ? -20 : 20;
        placeCaster(*e.attacker, e.targetObject->x + e.dirX * side, e.targetObject->y);
        e.attacker->face = e.tick == 2 ? e.dir : 2 - e.dir;
    }
    const bool back = e.tick == 19 || atEndTick(e);
    if (back && casterPresent(e)) {
        casterHome(e);
        e.attacker->face = e.dir;
    }
    if ((e.tick == 4 || e.tick == 6 || e.tick == 14 || e.tick == 16) && targetStands(e)) seaSideHit(e);
    if (!atEndTick(e)) return;
    if (casterPresent(e)) e.attacker->hidden = false;
    e.removeEff();
}

// --- the short kick combo (124, 186, 218) ---

struct ShortCombo {
    int32_t type;
    int32_t outerStrikeSub;  // of 36 on the first and last kicks
    int32_t kickSub;         // of 25
    int32_t middle;          // sub-type of 119 on the middle kick, kNone for none
    int32_t middleReach;
};
constexpr std::array<ShortCombo, 3> kShortCombos{{{124, 0, 0, kNone, 0}, {186, 0, 4, 1, 25}, {218, 1, 0, 4, 20}}};

// Also the way out when caster or target is lost in mid-combo: the two are reset only if both are
// there, but the effect is removed in either case.
void endCombo(Effect_Skill& e) {
    if (!e.checkNullObject(Effect_Skill::kEitherGone)) {
        e.attacker->hidden = false;
        e.targetObject->forcedVx = 0;
    }
    e.removeEff();
}

void shortKick(Effect_Skill& e, const ShortCombo& row) {
    const MainObject& c = *e.attacker;
    e.addSound(2);
    knock(e, 0);
    // The middle kick, on tick 10, takes sub-type 0 whatever the row says; only the outer two use
    // outerStrikeSub.
    endAtStrike(e, 36, e.tick == 10 ? 0 : row.outerStrikeSub, 25);
    endAtKickPoint(e, 25, row.kickSub, *e.targetObject);
    if (e.tick != 10) return;
    endAtStrike(e, 108, 7, 25);
    if (row.middle != kNone) endAt(e, 119, row.middle, strikeX(e, c, row.middleReach), c.y - c.hone / 2 + 2);
}

void shortCombo(Effect_Skill& e) {
    // This test also guards the code below, which reads caster and target unchecked. The caster
    // steps in on tick 1 and kicks on 7, 10 and 13.
    if (atEndTick(e) || e.checkNullObject(Effect_Skill::kEitherGone)) {
        endCombo(e);
        return;
    }
    if (e.tick == 1) placeCaster(*e.attacker, e.targetObject->x - e.dirX * 30, e.targetObject->y);
    if (e.tick == 7 || e.tick == 10 || e.tick == 13) shortKick(e, rowOf(kShortCombos, e.typeEffect));
}

// --- the launch combo (158, 177) ---

void launchHit(Effect_Skill& e) {
    if (e.typeEffect == 177) {
        endAtStrike(e, 19, 0, 25);
        endAtStrike(e, 108, 1, 25);
    } else {
        endAtStrike(e, 36, 0, 25);
    }
}

// The target rises 0, 35, 65 ... 140 while the caster waits hidden.
void riseTarget(Effect_Skill& e) {
    // The height is applied before it grows, so the first of the eight calls gives the starting
    // value. The step shrinks from 35 by 5 each time and stops at 0.
    e.targetObject->dy = e.y2;
    e.y2 += e.vyHoming;
    if (e.vyHoming > 0) e.vyHoming -= 5;
    knock(e, -1);
}

void jumpBehind(Effect_Skill& e) {
    MainObject& c = *e.attacker;
    c.dy = 105;
    // Must come before the new x is worked out, since that reads dirX. toX is set to the same
    // place, so the caster's goal agrees with where it stands.
    turnCaster(e);
    c.x = e.targetObject->x - e.dirX * 30;
    c.toX = c.x;
    endAtFor(e, 30, 0, c.x - e.dirX * 5, c.y - c.hone / 2 - c.dy, 400);
}

void slamDown(Effect_Skill& e) {
    const MainObject& t = *e.targetObject;
    e.addSound(15);
    shakeClass(e);
    launchHit(e);
    if (e.typeEffect == 158) endAt(e, 35, 0, t.x - e.dirX * 5, t.y - t.dy - t.hone / 2);
    // Start values for fallAway, which runs on the next six ticks.
    e.vyHoming = 10;
    e.y2 = 120;
}

// From 120 with a first step of 10, the target's dy goes 110, 95, 75, 50, 20 and then 0, as -15 is
// cut off. The sideways push goes on until tick 48 clears it.
void fallAway(Effect_Skill& e) {
    e.y2 -= e.vyHoming;
    e.targetObject->dy = e.y2 > 0 ? e.y2 : 0;
    e.vyHoming += 5;
    e.targetObject->forcedVx = e.dirX * 15;
    e.attacker->updateDy();
}

void launchCombo(Effect_Skill& e) {
    if (atEndTick(e) || e.checkNullObject(Effect_Skill::kEitherGone)) {
        endCombo(e);
        return;
    }
    const int32_t t = e.tick;
    if (t == 10) placeCaster(*e.attacker, e.targetObject->x - e.dirX * 30, e.targetObject->y);
    if (t == 12 || t == 17) {
        e.addSound(2);
        launchHit(e);
        endAtKickPoint(e, 25, 0, *e.targetObject);
    }
    if (t == 20) {
        e.vyHoming = 35;
        e.attacker->hidden = true;
    }
    // Overlaps the block for ticks 23 to 40, so the order counts: on tick 27 the rise sets the
    // target to 140 and the block below then puts it at 105.
    if (tickWithin(e, 20, 27)) riseTarget(e);
    if (t == 25) e.attacker->hidden = false;
    if (t == 23) jumpBehind(e);
    if (tickWithin(e, 23, 40)) {
        // Set again on each tick to hold the caster in the air until the slam on tick 40; fallAway
        // then lets updateDy act.
        e.attacker->dy = 105;
        if (t >= 27) e.targetObject->dy = 105;
        knock(e, -1);
    }
    if (t == 40) slamDown(e);
    if (tickWithin(e, 41, 46)) fallAway(e);
    // Ends the push from fallAway before the effect is over, for the last two ticks of its life of
    // 50.
    if (t >= 48) e.targetObject->forcedVx = 0;
}

// An end in the air lands the caster too.
void releaseLaunch(Effect_Skill& e) {
    releaseClassCaster(e);
    if (e.attacker) e.attacker->dy = 0;
}

// --- the side-switching combos (162; 125, 187) ---

struct Switch {
    int32_t tick;
    bool turns;
};

// One row per type. Switches should fall on ticks ending in 0 to be hidden, and homeTick must come
// before the end tick, or the caster never goes home through this path.
struct SideCombo {
    int32_t type;
    int32_t hiddenTo;
    std::array<Switch, 3> switches;
    Window kicks;
    bool burstEveryKick;  // 108/7 on every kick, else on those ending in 2
    bool burstOnKicks;
    int32_t kickSub;
    bool flare;  // 119/2 beside the caster on every kick
    int32_t homeTick;
};
constexpr std::array<SideCombo, 3> kSideCombos{{
    {162, 34, {{{10, false}, {20, true}, {30, true}}}, {12, 37}, false, false, 0, false, 42},
    {125, 24, {{{1, true}, {10, true}, {20, true}}}, {2, 22}, false, true, 0, false, 22},
    {187, 24, {{{1, true}, {10, true}, {20, true}}}, {2, 22}, true, true, 4, true, 22},
}};

void sideKick(Effect_Skill& e, const SideCombo& row) {
    const MainObject& c = *e.attacker;
    const MainObject& t = *e.targetObject;
    // Kicks fall on ticks ending in 2 and 7; the first of each pair carries the sound. The burst
    // is left out for 162, goes with the first kick for 125 and with both for 187.
    const bool first = e.tick % 10 == 2;
    if (first) e.addSound(14);
    if (row.burstOnKicks && (row.burstEveryKick || first)) endAtKickPoint(e, 108, 7, t);
    shakeClass(e);
    endAtStrike(e, 36, 0, 25);
    endAtKickPoint(e, 25, row.kickSub, t);
    if (row.flare) endFacing(e, 119, 2, strikeX(e, c, 25), c.y - c.hone / 2 + 2, c.face);
    knock(e, 0);
}

void sideCombo(Effect_Skill& e) {
    if (atEndTick(e) || e.checkNullObject(Effect_Skill::kEitherGone)) {
        if (casterPresent(e)) e.attacker->hidden = false;
        e.removeEff();
        return;
    }
    const SideCombo& row = rowOf(kSideCombos, e.typeEffect);
    const int32_t t = e.tick;
    const int32_t digit = t % 10;
    // Hides the caster on ticks ending in 0 and 1, so for 162 the switches on 10, 20 and 30 are
    // not seen. The lower bound of 6 keeps the opening of 125 and 187 visible.
    e.attacker->hidden = (digit == 0 || digit == 1) && tickWithin(e, 6, row.hiddenTo);
    for (const Switch& s : row.switches) {
        if (s.tick != t) continue;
        if (s.turns) turnCaster(e);
        // The same formula serves both sides because turnCaster comes first where the row asks for
        // a turn.
        placeCaster(*e.attacker, e.targetObject->x - e.dirX * 30, e.targetObject->y);
    }
    // For 125 and 187 the last kick and the way home share tick 22, so the kick must stand first,
    // while the caster is still at the target.
    if ((digit == 2 || digit == 7) && tickWithin(e, row.kicks.from, row.kicks.to)) sideKick(e, row);
    if (t != row.homeTick) return;
    // Hides the move for this one tick; the next call works the flag out anew and shows the
    // caster.
    e.attacker->hidden = true;
    turnCaster(e);
    casterHome(e);
}

// --- drawing ---

void paintDreven_3(Effect_Skill& e, mGraphics& g) {
    // The shift by x2 follows the shaking body, and the test on tickPerFrame avoids a division by
    // zero.
    if (tickWithin(e, 4, e.timeLive - 1)) {
        draw(e, 1, (e.tick - 4) / (e.tickPerFrame > 0 ? e.tickPerFrame : 1), e.x - e.x2, e.y, e.dir, 3, g);
    }
    // The volley must leave here: its types have no row in kWaves, which is looked up further
    // down.
    if (e.typeEffect == 49 || e.typeEffect == 50) {
        for (const auto& w : e.vecPoint.list) {
            draw(e, 2, w->frame, w->x, w->y, e.dir, 3, g);
            draw(e, 3, w->frame + w->side, w->x, w->y, e.dir, 3, g);
        }
        return;
    }
    if (tickWithin(e, 2, e.timeLive - 2)) draw(e, 2, e.tick / 2, e.xBegin, e.yBegin + 5, e.dir, 33, g);
    const bool phased = rowOf(kWaves, e.typeEffect).kindTrail;
    for (const auto& p : e.vecPoint2.list) {
        // A trail point shows strip 3 on its first frame and a fading strip afterwards: 5 for the
        // phased points of side 1, otherwise 4.
        if (p->frame > 0) {
            draw(e, phased && p->type == 1 ? 5 : 4, p->frame, p->x, p->y, e.dir, 3, g);
        } else if (phased) {
            draw(e, 3, p->type, p->x + e.dirX * 5, p->y + 4, e.dir, 3, g);
        } else {
            draw(e, 3, 0, p->x, p->y, e.dir, 3, g);
        }
    }
}

// The pose strip 1 (or 2) stands in for the hidden caster.
void paintPose(Effect_Skill& e, mGraphics& g, int32_t strip, int32_t transform) {
    if (!e.attacker) return;
    draw(e, strip, 0, e.attacker->x, e.attacker->y - e.attacker->dy, transform, 33, g);
}

void paintSeaDash(Effect_Skill& e, mGraphics& g) {
    constexpr std::array<int32_t, 3> kLanding{4, 10, 14};
    constexpr std::array<int32_t, 4> kLeaping{1, 3, 11, 13};
    if (tickAmong(e, kLanding)) paintPose(e, g, 2, e.dir);
    if (tickAmong(e, kLeaping)) paintPose(e, g, 1, 0);
}

void paintSeaBothSides(Effect_Skill& e, mGraphics& g) {
    constexpr std::array<int32_t, 3> kLanding{2, 13, 18};
    constexpr std::array<int32_t, 3> kLeaping{3, 12, 19};
    if (tickAmong(e, kLanding)) paintPose(e, g, 2, e.dir);
    if (tickAmong(e, kLeaping)) paintPose(e, g, 1, 0);
}

void paintShortPose(Effect_Skill& e, mGraphics& g) {
    if (tickWithin(e, 0, 5)) paintPose(e, g, 1, e.dir);
}

void paintHiddenPose(Effect_Skill& e, mGraphics& g) {
    // Follows the flag that sideCombo sets, so the pose needs no tick table of its own.
    if (e.attacker && e.attacker->hidden) paintPose(e, g, 1, e.dir);
}

void paintLaunchPose(Effect_Skill& e, mGraphics& g) {
    if (tickWithin(e, 20, 25)) paintPose(e, g, 1, e.dir);
}

constexpr Strip kBody{0, 40, 40};
constexpr Strip kFlash{1, 30, 30};
constexpr Strip kWave{2, 30, 30};
constexpr Strip kTrail{3, 20, 20};
constexpr Strip kTrailPhased{4, 20, 20};

// Shared by all the kicks here, so both saved places are filled even for those that do not read
// them. The strips keep this order for each paint method.
Row dreven(Step update, Paint paint, int32_t timeLive) {
    Row r = classRow(update, paint, {kBody, kFlash, kWave, kTrail, kTrailPhased}, timeLive, 12);
    // The ground flash of the waves, and where a dash comes home to.
    r.values.saveCasterPoint = true;
    r.values.saveCasterHome = true;
    return r;
}

}  // namespace

void registerDrevenSkills(SkillTable& t) {
    // No paint method: the lunge, like the stamps, shows itself only through the end effects it
    // starts.
    t.add({47, 48}, dreven(lungeKick, nullptr, 12));
    t.add({12, 188, 220, 293}, dreven(kickWaves, paintDreven_3, 20));
    t.add({14, 44}, dreven(stamps, nullptr, 17));
    t.add({49, 50}, dreven(kickVolley, paintDreven_3, 14));
    t.add({136}, dreven(seaDash, paintSeaDash, 18));
    t.add({137, 138}, dreven(seaBothSides, paintSeaBothSides, 22));
    t.add({124, 186, 218}, dreven(shortCombo, paintShortPose, 16));
    Row launch = dreven(launchCombo, paintLaunchPose, 50);
    launch.release = releaseLaunch;
    t.add({158, 177}, launch);
    t.add({162}, dreven(sideCombo, paintHiddenPose, 44));
    t.add({125, 187}, dreven(sideCombo, paintHiddenPose, 24));
}

}  // namespace skillfx
