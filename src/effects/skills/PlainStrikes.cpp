// Boss strikes that only push their caster, place end effects and knock
// the target back on fixed ticks: lunges, claw rakes, a falling slam and a
// triple jab.
#include <algorithm>
#include <array>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "world/MainObject.h"

namespace skillfx {
namespace {

// The end effect a lunge lands at its end tick; type 0 is the plain
// target hit (1/0 within 15 pixels of the target point).
template <int32_t EndType>
void lungeStrike(Effect_Skill& e) {
    if (EndType == 0) {
        endNearTarget(e, 1, 0);
        return;
    }
    endAt(e, EndType, 0, e.toX + endfx::pm(5), e.toY + endfx::pm(10));
    knock(e, 0);
}

void forceCaster(Effect_Skill& e, int32_t step) {
    if (casterPresent(e)) e.attacker->forcedVx = step;
}

// Out on ticks 0 and 1, back from tick 2, the blow at the end tick.
template <int32_t EndType>
void updateMon10(Effect_Skill& e) {
    forceCaster(e, e.tick <= 1 ? e.vx : -e.vx);
    if (!atEndTick(e)) return;
    forceCaster(e, 0);
    lungeStrike<EndType>(e);
    endGivingBack(e);
}

// The blow lands on the end tick, but the lunge back always runs to tick 4.
template <int32_t EndType>
void updateMon11(Effect_Skill& e) {
    forceCaster(e, e.tick <= 1 ? e.vxHoming : (e.tick <= 4 ? -e.vxHoming : 0));
    const bool shortLunge = e.timeLive < 4;
    if (e.tick == e.timeLive) {
        forceCaster(e, 0);
        lungeStrike<EndType>(e);
        if (!shortLunge) {
            endGivingBack(e);
            return;
        }
    }
    if (shortLunge && e.tick == 4) endGivingBack(e);
}

// A rake: three claw marks before the caster, then the blow on the target.
struct Rake {
    int32_t sub;
    std::array<std::array<int32_t, 2>, 3> right;
    std::array<std::array<int32_t, 2>, 3> left;
    bool shakes;
};
constexpr Rake kRake88{1, {{{20, -10}, {13, -10}, {5, -10}}}, {{{-20, -10}, {-13, -10}, {-5, -10}}}, true};
// The middle mark stands 15 pixels out facing right but 13 facing left.
constexpr Rake kRake89{0, {{{20, -10}, {15, -7}, {10, -4}}}, {{{-20, -10}, {-13, -7}, {-5, -4}}}, false};

template <const Rake& R>
void updateGarrox(Effect_Skill& e) {
    if (!atEndTick(e)) return;
    if (casterPresent(e)) {
        const MainObject& a = *e.attacker;
        for (const auto& [dx, dy] : e.dir != MainObject::kFaceLeft ? R.right : R.left) {
            endAt(e, 16, R.sub, a.x + dx, a.y - a.dy - a.hone / 2 + dy);
        }
    }
    if (targetPresent(e)) {
        const MainObject& t = *e.targetObject;
        if (R.shakes) e.addVir(3, 5, 9, false);
        knock(e, 1);
        endAt(e, 10, 0, t.x, t.y - t.dy - t.hone / 2);
    }
    endGivingBack(e);
}

int32_t ahead(const Effect_Skill& e, int32_t d) { return e.dir != MainObject::kFaceLeft ? e.x + d : e.x - d; }

// Drops from tick 7 and bursts on everyone it hits at the end tick.
void updateOrsalie2(Effect_Skill& e) {
    if (e.tick == 7) {
        e.addSound(14);
        endAt(e, 89, 0, ahead(e, 15), e.y + 20);
    }
    if (e.tick >= 7) e.vy = 6;
    if (!atEndTick(e)) return;
    e.addVir(3, 5, 9, false);
    forEachResult(e, [&e](const MainObject& r) {
        endAt(e, 52, 0, r.x, r.y + 10);
        endAt(e, 8, 0, r.x, endfx::centreY(r));
    });
    endGivingBack(e);
}

void updateTavrinMon16_17(Effect_Skill& e) {
    if (e.tick == 1 || e.tick == 5 || e.tick == 10) {
        knock(e, 0);
        if (targetPresent(e)) endAt(e, 35, 0, e.targetObject->x, endfx::centreY(*e.targetObject));
        if (casterPresent(e)) endAt(e, 72, e.tick == 5 ? 2 : 1, ahead(e, 20), endfx::centreY(*e.attacker));
    }
    if (atEndTick(e)) endGivingBack(e);
}

int32_t byTick(const Effect_Skill& e) { return e.tick / std::max<int32_t>(e.tickPerFrame, 1); }

void paintCycle(Effect_Skill& e, mGraphics& g) { draw(e, 1, byTick(e), e.x, e.y, e.dir, 3, g); }
void paintCycleToEnd(Effect_Skill& e, mGraphics& g) {
    if (e.tick <= e.timeLive) paintCycle(e, g);
}
void paintLunge(Effect_Skill& e, mGraphics& g) { draw(e, 1, std::min(e.tick, 2), e.x, e.y, e.dir, 3, g); }
void paintFall(Effect_Skill& e, mGraphics& g) {
    if (e.tick < 8) return;
    draw(e, 1, 0, e.x, e.y, e.dir, 3, g);
    draw(e, 2, 0, e.x, e.y + 15, e.dir, 3, g);
}

}  // namespace

void registerPlainStrikes(SkillTable& t) {
    t.add({81}, stripRow(updateMon10<0>, paintCycle, 6));
    t.add({143}, stripRow(updateMon10<11>, paintCycle, 6));
    t.add({149}, stripRow(updateMon10<8>, paintLunge, 6));
    t.add({82}, stripRow(updateMon11<0>, paintCycleToEnd, 6));
    t.add({144}, stripRow(updateMon11<11>, paintCycleToEnd, 6));
    t.add({88}, stripRow(updateGarrox<kRake88>, nullptr, 6));
    t.add({89}, stripRow(updateGarrox<kRake89>, nullptr, 6));
    t.add({77}, stripRow(updateOrsalie2, paintFall, 12));
    t.add({131, 132}, stripRow(updateTavrinMon16_17, nullptr, 12));
}

}  // namespace skillfx
