// The rest of the special skills: energy drawn from nearby objects,
// bursts at the skill's points, particles and columns stepping away from
// the caster, particles running ahead of a monster and a strike on every
// player around it.
//
// Particles use the general fields of `Point` as: `frame` its age (or a
// skill point's tick count) and `value` its animation frame.
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

constexpr int32_t kDrawReach = 220;
constexpr int32_t kCircleReach = 60;

int32_t distance(const MainObject& a, const MainObject& b) {
    const int32_t dx = a.x - b.x;
    const int32_t dy = a.y - b.y;
    return CRes::sqrt(dx * dx + dy * dy);
}

// --- 10005 ---

// One nearby object sends its energy to the caster; the next success
// searches on from the object after it, so neighbours take turns.
void drawFromNearby(Effect_Skill& e) {
    const auto& objects = GameScreen::vecObject;
    const MainObject& a = *e.attacker;
    // The list may have shrunk since the last success.
    if (e.resultIndex >= objects.size()) e.resultIndex = 0;
    for (int32_t i = e.resultIndex; i < objects.size(); ++i) {
        if (objects.size() == e.resultIndex + 1) e.resultIndex = 0;
        const auto s = objects.elementAt(i);
        if (!s || s == e.attacker || distance(*s, a) > kDrawReach) continue;
        e.resultIndex = i + 1 >= objects.size() ? 0 : i + 1;
        GameScreen::addEffectEnd_ObjTo(22, 0, s->x, endfx::centreY(*s), a.id, a.category, a.face, e.attachObject.get());
        return;
    }
}

void updateNoNangLuong1(Effect_Skill& e) {
    if (!casterPresent(e)) {
        endGivingBack(e);
        return;
    }
    auraOnCaster(e);
    if (CRes::random(6) == 0) drawFromNearby(e);
    endByDuration(e);
}

// --- 10006, 10007 ---

void updateNoNangLuong2(Effect_Skill& e) { stepPointsFrom(e, 26); }

void updateNoNangLuong3(Effect_Skill& e) {
    for (int32_t i = 0; i < e.vecPos.size();) {
        const auto p = e.vecPos.elementAt(i);
        if (p && p->frame == 0) {
            e.addVir(2, 6, 9, false);
            endAt(e, 63, 0, p->x, p->y);
            endAt(e, 59, 0, p->x, p->y);
        }
        if (!p || ++p->frame > 7) {
            e.vecPos.removeElementAt(i);
            continue;
        }
        i += 1;
    }
    if (atEndTick(e) && e.vecPos.size() == 0) endGivingBack(e);
}

void paintNoNangLuong3(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPos.list) {
        if (!p) continue;
        draw(e, 1, p->frame / 2, p->x, p->y, e.dir, 33, g);
        draw(e, 2, p->frame / 2, p->x, p->y, e.dir, 3, g);
    }
}

// --- 10008, 10009 ---

// A left-behind particle: three frames, each held two ticks after six.
bool ageLeftBehind(Point& p) {
    p.frame += 1;
    if (p.frame > 6 && p.frame % 2 == 0) p.value += 1;
    return p.value > 2;
}

// A stepping particle drops one behind on its ages 1, 4, 7, 10 and 13 and
// then steps on; it is gone after age 13.
bool stepAhead(Effect_Skill& e, Point& p) {
    p.frame += 1;
    if (p.frame % 3 == 1) {
        addParticle(e.vecPoint2, p.x, p.y);
        p.x += p.vx;
    }
    return p.frame > 13;
}

template <typename Gone>
void sweep(mVector<std::shared_ptr<Point>>& list, Gone&& gone) {
    for (int32_t i = 0; i < list.size();) {
        if (gone(*list.elementAt(i))) {
            list.removeElementAt(i);
            continue;
        }
        i += 1;
    }
}

void updateNoTheoHuong_1(Effect_Skill& e) {
    if (e.tick == 5 && casterPresent(e)) {
        auraOnCaster(e);
        e.x = e.attacker->x;
        e.y = e.attacker->y;
    }
    if (e.tick == 20 || e.tick == 40) {
        for (int32_t i = 0; i < 4; ++i) {
            if (const auto p = addParticle(e.vecPoint, e.x + e.dirX * 20, e.y - 30 + 20 * i)) p->vx = e.dirX * 40;
        }
    }
    sweep(e.vecPoint2, ageLeftBehind);
    sweep(e.vecPoint, [&e](Point& p) { return stepAhead(e, p); });
    endByDuration(e);
}

void paintLeftBehind(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint2.list) draw(e, 1, p->value, p->x, p->y, e.dir, 3, g);
}

void updateNoTheoHuong_2(Effect_Skill& e) {
    if (e.tick < 30 && e.tick % 6 == 3) {
        e.addVir(3, 5, 9, false);
        const int32_t column = e.x + e.dirX * 20 + e.dirX * 40 * (e.tick / 6);
        for (int32_t i = 0; i < 4; ++i) endAt(e, 52, 0, column, e.y - 30 + 20 * i);
    }
    if (atEndTick(e)) endGivingBack(e);
}

// --- 10018, 10023 ---

void updateMonster_Chay_Thang(Effect_Skill& e) {
    if (e.tick > 12 && e.tick % 12 == 0) {
        const int32_t step = e.dirX * 15;
        const bool caster = casterPresent(e);
        const int32_t fromX = caster ? e.attacker->x : e.x;
        const int32_t fromY = caster ? e.attacker->y : e.y;
        if (const auto p = addParticle(e.vecPoint, fromX + step, fromY)) p->vx = step;
    }
    sweep(e.vecPoint, [](Point& p) {
        p.update();
        if (p.frame > 6) p.value += 1;
        return p.value > 2;
    });
    endByDuration(e);
}

void paintRunners(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.vecPoint.list) draw(e, 1, p->value, p->x, p->y, e.dir, 33, g);
}

void updateMonster_DanhTron(Effect_Skill& e) {
    if (e.tick == 1 && casterPresent(e)) {
        for (const auto& o : GameScreen::vecObject.list) {
            if (!o || o->category != MainObject::kPlayer || distance(*o, *e.attacker) > kCircleReach) continue;
            e.setAva(-1, o);
            endAt(e, 3, 0, o->x, endfx::centreY(*o));
        }
    }
    if (atEndTick(e)) endGivingBack(e);
}

}  // namespace

void registerSpecialBursts(SkillTable& t) {
    t.add({10005}, stripRow(updateNoNangLuong1, nullptr, 0));
    t.add({10006}, stripRow(updateNoNangLuong2, paintPoints, 0));
    t.add({10007}, stripRow(updateNoNangLuong3, paintNoNangLuong3, 7));
    t.add({10008}, stripRow(updateNoTheoHuong_1, paintLeftBehind, 0));
    t.add({10009}, stripRow(updateNoTheoHuong_2, nullptr, 30));
    t.add({10018}, stripRow(updateMonster_Chay_Thang, paintRunners, 0));
    t.add({10023}, stripRow(updateMonster_DanhTron, nullptr, 4));
}

}  // namespace skillfx
