// The Vosk class's juggling combos: the target is lifted and juggled while
// the caster, hidden between blows, strikes from alternating sides; the
// longer forms then dash the caster back to where it started.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

// Plays a juggling combo as a timeline: each type maps to a Combo of tick windows and strikes, and
// juggle applies whatever falls on the current tick. Within a tick the order is hiding, lift,
// fixed heights, strikes, finisher, dash back, stop and blades, so a later step overrides heights
// and positions set by an earlier one. When time runs out or either fighter is gone, the last blow
// is played and the effect removed. The steps share the effect's direction, its start and target
// points and its lift step, while the blades made here live in vecPoint until juggle erases them.
void Effect_Skill::createSkillVosk2(int32_t mode, int32_t px, int32_t py, int32_t n) {
    if (mode != 0 && mode != 1) return;
    for (int32_t i = 0; i < n; ++i) {
        const bool row = mode == 0;
        // Mode 0 lays the blades in a row along the effect's direction, mode 1 in a column
        // downwards, both 15 apart: three in a column from y 100 stand at 100, 115 and 130.
        auto p = skillfx::addParticle(vecPoint, row ? px + skillfx::ahead(*this, 15 * i) : px, row ? py : py + 15 * i);
        if (!p) return;
        p->life = 4;
        p->flag = static_cast<int8_t>(CRes::random(2) != 0 ? 2 : 0);
        // A row flies upwards and a column sideways; the other speed component is not set here.
        p->type = row ? 2 : 3;
        (row ? p->vy : p->vx) = row ? -7 : -5;
    }
}

namespace skillfx {
namespace {

// Both ends count, so {13, 19} covers seven ticks.
struct Window {
    int32_t from;
    int32_t to;
};

// Heights of the target and the caster over a window of ticks; the first
// window also ends the lift.
struct Heights {
    Window ticks;
    int32_t target;
    int32_t caster;
    bool endsLift = false;
};

// One blow of a combo, played by strike() on exactly this tick.
struct Strike {
    int32_t tick;
    bool turn;
    int32_t side;     // the caster stands this far behind the target point
    int32_t hit;      // end effect on the target
    int32_t slash;    // sub-type of 16 beside the caster; kNone for none
    int32_t down;     // of the slash, below the caster's raised centre
    int32_t blades;   // createSkillVosk2 mode, kNone for none
    bool shakes;
    bool topHeights;  // the last strike holds them at 40 and 35
};

// Well below zero because -1 and -2 are real slash sub-types in the table; as a return tick it
// matches no tick the combo reaches.
constexpr int32_t kNone = -100;

// The whole script of one combo. Several types may share it, and the code that plays it only reads
// it.
struct Combo {
    std::vector<int32_t> types;
    std::vector<Window> hidden;
    int32_t liftFrom;
    std::vector<Heights> heights;
    std::vector<Strike> strikes;
    int32_t returnTick;  // kNone: no dash back
    int32_t stopFrom;
    bool finisherOnLast;  // 161: the end blow comes with the last strike
};

// Built once on first use and kept for the whole run, so the references comboOf() hands out stay
// valid.
const std::vector<Combo>& combos() {
    static const std::vector<Combo> table = [] {
        const std::vector<Window> longHidden = {{13, 19}, {23, 25}, {29, 31}, {35, 37}};
        const std::vector<Heights> longHeights = {{{20, 25}, 20, 15, true}, {{26, 31}, 30, 25}};
        // Three blows six ticks apart, the second and third each turning the caster first. With
        // first 20 they fall on ticks 20, 26 and 32, just after the hidden windows ending at 19,
        // 25 and 31, so the caster is in view for each blow.
        auto strikes = [](int32_t first, int32_t near, int32_t far, int32_t sign) {
            return std::vector<Strike>{
                {first, false, near, 10, sign, -5, kNone, true, false},
                {first + 6, true, far, 10, 2 * sign, 5, kNone, true, false},
                {first + 12, true, near, 19, sign, -5, kNone, false, true},
            };
        };
        std::vector<Combo> t;
        t.push_back({{87}, longHidden, 17, longHeights, strikes(20, 20, 30, 1), 38, 39, false});
        t.push_back({{184, 216}, longHidden, 17, longHeights, strikes(20, 10, 15, -1), 38, 39, false});
        t.push_back({{161},
                     {{3, 9}, {13, 15}, {19, 21}},
                     7,
                     {{{10, 15}, 20, 15, true}, {{16, 21}, 30, 25}},
                     strikes(10, 20, 30, 1),
                     kNone,
                     24,
                     true});
        // Level 282 takes the same three blows but swaps the side slash for flying blades: a
        // column, a row, then a column again.
        auto l6 = strikes(10, 20, 30, 1);
        const std::array<int32_t, 3> modes{1, 0, 1};
        for (size_t i = 0; i < l6.size(); ++i) {
            l6[i].slash = kNone;
            l6[i].blades = modes[i];
        }
        t.push_back({{282}, longHidden, 17, {{{20, 25}, 20, 15, true}, {{16, 21}, 30, 25}}, l6, 28, 29, false});
        return t;
    }();
    return table;
}

// A type that no combo lists falls back to the first entry, that of type 87, so the result is
// always usable.
const Combo& comboOf(int32_t type) {
    const auto& table = combos();
    const auto it = std::find_if(table.begin(), table.end(), [type](const Combo& c) {
        return std::find(c.types.begin(), c.types.end(), type) != c.types.end();
    });
    return it == table.end() ? table.front() : *it;
}

bool within(int32_t tick, const Window& w) { return tick >= w.from && tick <= w.to; }

void setHeights(Effect_Skill& e, int32_t target, int32_t caster) {
    e.targetObject->dy = target;
    e.attacker->dy = caster;
}

// The effect's direction and the caster's face must change together, since offsets follow the
// first and the sprite the second.
void turn(Effect_Skill& e) {
    e.changeDir();
    e.attacker->face = e.dir;
}

// The caster beside the target point, `d` short of it.
void placeAt(Effect_Skill& e, int32_t d) {
    e.attacker->x = e.toX - d;
    e.attacker->y = e.toY + e.targetObject->hone / 2;
}

// Needs both fighters present, which juggle() checks before it gets here.
void strike(Effect_Skill& e, const Strike& s) {
    e.addSound(7);
    if (s.shakes) shake(e, 5, 5, 10);
    if (s.turn) turn(e);
    // Taken after the turn, so the offset follows the new direction and the caster lands on the
    // other side of the target point.
    const int32_t d = ahead(e, s.side);
    placeAt(e, d);
    knock(e, 0);
    // Comes after juggle() has applied the height windows and before the marks are placed at the
    // raised centres. No window covers the last strike's tick or a later one, so 40 and 35 stay
    // until something else resets them.
    if (s.topHeights) setHeights(e, 40, 35);
    endAt(e, s.hit, 0, e.targetObject->x, raisedCentreY(*e.targetObject));
    const MainObject& a = *e.attacker;
    if (s.slash != kNone) {
        endAt(e, 16, s.slash, a.x + d, raisedCentreY(a) + s.down);
        // Only type 216 adds this, and only on its first blow; its others fall on ticks 26 and 32.
        if (e.typeEffect == 216 && s.tick == 20) endAt(e, 136, 0, a.x + d, raisedCentreY(a) + s.down);
    }
    if (s.blades != kNone) e.createSkillVosk2(s.blades, e.toX + CRes::random_Am_0(5), e.toY - 20, 2);
}

// Raises the target by 8, 4 and 2 on ticks s to s + 2, 14 in all. The step is halved after each
// use, so it must be set on tick s itself.
void lift(Effect_Skill& e, int32_t s) {
    if (e.tick == s) {
        e.attacker->y = e.targetObject->y;
        e.liftStep = 8;
    }
    if (e.tick < s || e.tick > s + 2) return;
    e.targetObject->dy += e.liftStep;
    e.liftStep /= 2;
}

// Back to the start point along a guide of the effect's speed.
void returnDash(Effect_Skill& e) {
    // The strikes have turned the caster twice, so this third turn points it back towards the
    // start.
    turn(e);
    const int32_t d = ahead(e, 20);
    // After the swap the effect's own point is the old target point and its destination is the old
    // start. Starting at 100 with the target at 160, the caster is put at 180, facing left, and
    // heads for 100.
    std::swap(e.x, e.toX);
    std::swap(e.y, e.toY);
    MainObject& a = *e.attacker;
    a.x = e.x - d;
    a.y = e.y;
    a.dy = 0;
    e.targetObject->dy = 0;
    Point_Focus guide;
    e.create_Speed(e.toX - a.x, e.toY - e.y, &guide);
    a.forcedVx = guide.vx;
    a.forcedVy = -guide.vy;
    a.toX = guide.targetX;
    a.toY = guide.targetY;
}

// Called on every tick from stopFrom on. Closer than one step of `speed`, the caster is stopped
// where it is, or the next step could carry it past: with speed 12, a root of 11 stops it and 12
// lets it run on. Once stopped the distance is 0, so repeating the call changes nothing.
void stopAtDestination(Effect_Skill& e) {
    MainObject& a = *e.attacker;
    const int32_t dx = a.toX - a.x;
    const int32_t dy = a.toY - a.y;
    if (CRes::sqrt(dx * dx + dy * dy) >= e.speed) return;
    a.forcedVx = 0;
    a.toX = a.x;
    a.toY = a.y;
}

// The blow that ends the juggle.
void finisher(Effect_Skill& e) {
    e.addSound(9);
    // lastBlow() also comes here when the target is already gone; the sound still plays, but
    // nothing is hit.
    if (!present(e.targetObject)) return;
    knock(e, 2);
    endAt(e, 19, 0, e.targetObject->x, raisedCentreY(*e.targetObject));
}

struct LastBlow {
    int32_t type;
    int32_t sub;
    int32_t down;
};

// Reached on a normal end and on an early one, so either fighter may be missing.
void lastBlow(Effect_Skill& e) {
    const int32_t t = e.typeEffect;
    // Type 161 plays its finisher with the last strike on tick 22, so it must not be repeated
    // here.
    if (t != 161) finisher(e);
    if (!present(e.attacker)) return;
    const MainObject& a = *e.attacker;
    const int32_t px = a.x + ahead(e, 30);
    if (t == 161) {
        endAt(e, 26, 0, px, a.y - 5);
        endAt(e, 108, 3, px, a.y - 35);
        return;
    }
    constexpr std::array<LastBlow, 4> kLast{{{87, 0, -5}, {184, 2, 5}, {216, 3, 5}, {282, 4, 5}}};
    const auto* b = std::find_if(kLast.begin(), kLast.end(), [t](const LastBlow& l) { return l.type == t; });
    if (b != kLast.end()) endAt(e, 26, b->sub, px, a.y + b->down);
}

// Any end: the caster in view again, its dash stopped where it stands.
void release(Effect_Skill& e) {
    // Checks for null only, because the caster has to be restored even when it no longer counts as
    // present.
    if (!e.attacker) return;
    MainObject& a = *e.attacker;
    a.forcedVx = 0;
    a.forcedVy = 0;
    a.toX = a.x;
    a.toY = a.y;
    a.hidden = false;
}

void juggle(Effect_Skill& e) {
    // Tested before anything else: the steps below use both fighters unchecked, and tick timeLive
    // itself plays only the last blow.
    if (e.tick >= e.timeLive || !present(e.attacker) || !present(e.targetObject)) {
        lastBlow(e);
        e.removeEff();
        return;
    }
    const Combo& c = comboOf(e.typeEffect);
    const int32_t t = e.tick;
    // Assigned on each tick, not just at the window edges, so the windows alone decide whether the
    // caster shows.
    e.attacker->hidden = std::any_of(c.hidden.begin(), c.hidden.end(), [t](const Window& w) { return within(t, w); });
    lift(e, c.liftFrom);
    for (const Heights& h : c.heights) {
        if (!within(t, h.ticks)) continue;
        if (h.endsLift) e.liftStep = 0;
        setHeights(e, h.target, h.caster);
    }
    for (const Strike& s : c.strikes) {
        if (s.tick == t) strike(e, s);
    }
    if (c.finisherOnLast && t == c.strikes.back().tick) finisher(e);
    if (t == c.returnTick) returnDash(e);
    if (t >= c.stopFrom) stopAtDestination(e);
    auto& blades = e.vecPoint.list;
    // Runs after the strikes, so a blade is already moved once on the tick it is made. erase()
    // returns the next element, which keeps the iterator valid.
    for (auto it = blades.begin(); it != blades.end();) {
        (*it)->update();
        it = (*it)->frame >= (*it)->life ? blades.erase(it) : it + 1;
    }
}

void paintPoses(Effect_Skill& e, mGraphics& g) {
    if (!e.attacker) return;
    const Combo& c = comboOf(e.typeEffect);
    for (const Window& w : c.hidden) {
        // A two-frame puff as the caster vanishes: window {13, 19} draws frame 0 on tick 13 and
        // frame 1 on tick 14.
        if (e.tick == w.from || e.tick == w.from + 1) {
            draw(e, 1, e.tick - w.from, e.attacker->x, e.attacker->y - 10, e.dir, 33, g);
        }
    }
    for (const auto& p : e.vecPoint.list) {
        const int32_t n = p->type == 2 || p->type == 3 ? 2 : p->type;
        // Blades in a row use the fixed transform 5; only the others show the random flip stored
        // in `flag`.
        draw(e, 2, n, p->x, p->y, p->type == 2 ? 5 : p->flag, 3, g);
    }
}

}  // namespace

void registerVoskJuggling(SkillTable& t) {
    Row r{juggle, paintPoses, {}, release};
    r.values.strips = {Strip{0, 40, 60}, Strip{1, 30, 30}};
    r.values.speed = 12;
    // The life must run past the combo's last step, as juggle() does no steps on tick timeLive: 41
    // leaves ticks 39 and 40 for stopping the dash begun on 38. The same holds for 26 and 31
    // below.
    r.values.timeLive = 41;
    t.add({87, 184, 216}, r);
    r.values.timeLive = 26;
    t.add({161}, r);
    r.values.timeLive = 31;
    t.add({282}, r);
}

}  // namespace skillfx
