// The Vosk class's sea slashes: an aura on the caster, crossed sparks
// beside it and flying slashes at the first target, ending on a hit mark
// at the target point; the third also lifts the caster 56 pixels.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/MainObject.h"

namespace skillfx {
namespace {

struct Aura {
    int32_t tick;
    int32_t time;
    bool atHead;  // else at the caster's centre
};

struct SeaSlash {
    int32_t type;
    std::vector<Aura> auras;
    std::vector<int32_t> sparkTicks;
    std::vector<int32_t> slashTicks;
    int32_t slashSub;
    bool lifts;  // also shakes with each slash
};

const std::vector<SeaSlash>& seaSlashes() {
    static const std::vector<SeaSlash> table = {
        {42, {{1, 300, false}}, {11}, {12}, 0, false},
        {43, {{7, 250, true}}, {4, 16}, {5, 17}, 1, false},
        {19, {{4, 200, false}, {10, 200, false}}, {5, 11}, {6, 12}, 2, true},
    };
    return table;
}

const SeaSlash& seaSlashOf(int32_t type) {
    const auto& table = seaSlashes();
    const auto it = std::find_if(table.begin(), table.end(), [type](const SeaSlash& s) { return s.type == type; });
    return it == table.end() ? table.front() : *it;
}

bool on(const std::vector<int32_t>& ticks, int32_t tick) {
    return std::find(ticks.begin(), ticks.end(), tick) != ticks.end();
}

// Up to 56 over ticks 1 to 4, held to 13, down over 14 to 17.
void lift(Effect_Skill& e) {
    const int32_t t = e.tick;
    int32_t& h = e.attacker->dy;
    if (t >= 1 && t <= 4) h = 14 * t;
    if (t >= 5 && t <= 13) h = 56;
    if (t >= 14 && t <= 17) h = (17 - t) * 14;
}

void seaSlash(Effect_Skill& e) {
    const SeaSlash& s = seaSlashOf(e.typeEffect);
    const bool caster = present(e.attacker);
    for (const Aura& a : s.auras) {
        if (a.tick != e.tick || !caster) continue;
        const MainObject& c = *e.attacker;
        endAtFor(e, 30, 0, c.x, a.atHead ? c.y - c.hone : centreY(c), a.time);
    }
    if (s.lifts && caster) lift(e);
    if (on(s.sparkTicks, e.tick)) {
        e.addSound(12);
        if (caster) {
            const int32_t h = centreY(*e.attacker) - 10 - (s.lifts ? e.attacker->dy : 0);
            endAt(e, 16, 0, e.x, h);
            endAt(e, 16, 1, e.x + ahead(e, 20), h);
        }
    }
    if (on(s.slashTicks, e.tick) && caster && present(e.targetObject)) {
        if (s.lifts) shake(e, 5, 5, 10);
        const MainObject& a = *e.attacker;
        endAimedAt(e, 27, s.slashSub, a.x + ahead(e, 18), raisedCentreY(a), *e.targetObject);
    }
    if (e.tick < e.timeLive) return;
    if (s.lifts && caster) e.attacker->dy = 0;
    endAt(e, 1, 0, e.toX, e.toY);
    e.removeEff();
}

void land(Effect_Skill& e) {
    if (e.attacker && seaSlashOf(e.typeEffect).lifts) e.attacker->dy = 0;
}

void paintRise(Effect_Skill& e, mGraphics& g) {
    if (!present(e.attacker) || e.tick < 1 || e.tick > 12) return;
    draw(e, 1, e.tick / 2, e.attacker->x, e.attacker->y, 0, 33, g);
}

}  // namespace

void registerVoskSea(SkillTable& t) {
    Row r{seaSlash, nullptr, {}, land};
    r.values.timeLive = 19;
    t.add({42, 43}, r);
    r.paint = paintRise;
    r.values.strips = {Strip{0, 40, 60}};
    t.add({19}, r);
}

}  // namespace skillfx
