// Boss skills worked on the ground: lava bursts that hit the targets one by
// one and then erupt at random, a spike field, an earthquake whose cracks
// fan out over free ground only, and expanding elliptic rings.
#include <algorithm>
#include <cstdint>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// --- lava (172, 240) ---

struct Lava {
    int32_t sub;
};

void serveNextResult(Effect_Skill& e, const Lava& lava) {
    const auto r = e.targetList.elementAt(e.resultIndex);
    // Moves on before the lookup, so a result whose object is gone uses up its turn and is not
    // tried again.
    e.resultIndex += 1;
    const auto o = r ? MainObject::get_Object(r->objId, r->objCategory) : nullptr;
    if (!o) return;
    endAt(e, 113, lava.sub, o->x, o->y);
    e.setAva(2, o);
}

template <Lava L>
void update_Nham_thach_2(Effect_Skill& e) {
    const int32_t t = e.tick;
    // With the row's life of 40 the beats fall at ticks 12, 15 and so on to 39, ten in all.
    // Results are served first, one a beat, and random bursts fill what is left.
    if (t > 10 && t % 3 == 0) {
        if (e.resultIndex < e.targetList.size()) {
            serveNextResult(e, L);
        } else if (chance(2) && !e.checkNullObject(Effect_Skill::kTargetGone)) {
            endAt(e, 113, L.sub, e.targetObject->x + pm(160), e.targetObject->y + pm(80));
        }
        // Sounds on every other beat, from tick 12, while the shake comes on each.
        if (t % 6 == 0) e.addSound(15);
        e.addVir(3, 5, 10, false);
    }
    if (atEndTick(e)) e.removeEff();
}

void paintNham_thach_2(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    if (!((t >= 0 && t <= 8) || (t >= 13 && t <= 19)) || !casterPresent(e)) return;
    // Halving the tick gives frames 0 to 4 in the first window and 6 to 9 in the second.
    draw(e, 1, t / 2, e.attacker->x, e.attacker->y + e.attacker->dy, e.dir, 33, g);
}

// --- spike field (175) ---

// A spike rises over frames 0, 1, stands at 2 and sinks back to 1.
int32_t spikeFrame(int32_t c, int32_t life) {
    if (c < 4) return c / 2;
    // For a life of 30, ages 4 to 28 stand at frame 2 and age 29 gives 1; at 30 the spike is
    // removed.
    if (c > life - 2) return life - c;
    return 2;
}

void addSpike(Effect_Skill& e, int32_t x, int32_t y) {
    // The random part of the life makes spikes sink at different times.
    if (auto p = addParticle(e.vecPoint, x, y)) p->life = 30 + rnd(12);
}

void update_DF_2(Effect_Skill& e) {
    upkeep(e.vecPoint, [](Point& p) {
        p.update();
        // Here type is the frame to draw, worked out again from the age on each tick.
        p.type = spikeFrame(p.frame, p.life);
        return p.frame >= p.life;
    });
    if (e.tick == 2) {
        eachResult(e, [&](const std::shared_ptr<MainObject>& s) {
            addSpike(e, s->x, s->y + 4);
            endAt(e, 10, 0, s->x, s->y - s->dy - s->hone / 2);
        });
        if (!e.checkNullObject(Effect_Skill::kTargetGone)) {
            const MainObject& t = *e.targetObject;
            // Four more spikes are scattered around the main target, whether or not it was among
            // the results.
            for (int32_t k = 0; k < 4; ++k) addSpike(e, t.x + pm(160), t.y + pm(80) + 4);
        }
    }
    // Spikes live at least 30 ticks, so the effect long outlasts its row's life of 10 and really
    // ends with the last spike.
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

void paintEff_Df_2(Effect_Skill& e, mGraphics& g) {
    // Walks backwards so that spikes added first, those under the targets, are painted over the
    // scattered ones.
    for (int i = e.vecPoint.size() - 1; i >= 0; --i) {
        const Point& p = *e.vecPoint.elementAt(i);
        drawExact(e, 1, p.type, p.x, p.y, e.dir, 33, g);
    }
}

// --- earthquake (211, 244) ---

struct Quake {
    // Cracks open for six ticks before they erupt.
    bool opening;
};

constexpr int32_t kOpening = 1;
constexpr int32_t kErupting = 0;

void crackAt(Effect_Skill& e, int32_t i, int32_t angle, int32_t radius, const Quake& q) {
    const int32_t a = CRes::fixangle(angle);
    const int32_t cx = e.x + radius * CRes::getcos(a) / 1000;
    const int32_t cy = e.y + radius * CRes::getsin(a) / 1000;
    // Tested before anything is added, so blocked ground gets neither a crack nor its bursts.
    if (!endfx::freeTile(cx, cy)) return;
    auto p = addParticle(e.vecPoint2, cx, cy);
    if (!p) return;
    p->type = q.opening ? kOpening : kErupting;
    // Half of the cracks get this extra burst, picked by their index in the fan.
    if (i % 2 == 0) endAt(e, 110, 0, cx, cy);
    endAt(e, 63, 0, cx, cy + 5);
}

// Left fans on ticks divisible by 4, right fans between, each wider and
// farther out than the last.
void fan(Effect_Skill& e, const Quake& q) {
    // Needs a tick of at least 12. At tick 12, d is 0: four cracks 25 degrees apart at radius 30,
    // angles 230, 205, 180 and 155. At tick 14 the right fan runs 310, 335, 360 and 385 at radius
    // 45. By tick 28, d is 4, giving eight cracks 12 apart at radius 170.
    const int32_t d = (e.tick - 12) / 4;
    const int32_t n = d + 4;
    const int32_t step = 100 / n;
    const int32_t r = 35 * d + 30;
    const bool left = e.tick % 4 == 0;
    const int32_t first = left ? n * step / 2 + 180 : 360 - step * n / 2;
    for (int32_t i = 0; i < n; ++i) {
        crackAt(e, i, left ? first - i * step : first + i * step, left ? r : r + 15, q);
    }
    if (left) e.addSound(41);
}

template <Quake Q>
void update_Dong_Dat_2(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.frame += 1;
        // Restarting the frame gives an opened crack the full eruption: six ticks of opening, then
        // twelve until frame 12 / 3 passes 3. A crack that starts out erupting has just the
        // twelve.
        if (p.type == kOpening && p.frame > 5) {
            p.type = kErupting;
            p.frame = 0;
        }
        return p.frame / 3 > 3;
    });
    const int32_t t = e.tick;
    if (t >= 12 && t <= 30 && t % 2 == 0) fan(e, Q);
    if (atEndTick(e) && e.vecPoint2.size() == 0) e.removeEff();
}

void paint_Dong_Dat_2(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const Point& p = *e.vecPoint2.elementAt(i);
        // Only an erupting crack of type 244 uses the second strip.
        const int32_t strip = p.type != kErupting || e.typeEffect != 244 ? 1 : 2;
        FrameImage* s = strip == 1 ? e.frameImage.get() : e.frameImage2.get();
        if (!s) continue;
        s->drawFrameNew(p.frame / 3 % frameCount(e, strip), static_cast<float>(p.x), static_cast<float>(p.y), e.dir,
                        33, g);
    }
}

// --- elliptic rings (10030) ---

void update_ho_den_vu_tru(Effect_Skill& e) {
    e.radius += 5;
    e.countRing += 1;
    if (e.countRing % 2 == 0) {
        for (auto& a : e.angleTable) {
            // Doubling the x term makes the ring twice as wide as it is tall: a radius of 10
            // reaches 20 across and 10 down.
            endAt(e, 166, 0, e.x + CRes::getcos(a) * e.radius * 2 / 1024, e.y + CRes::getsin(a) * e.radius / 1024);
            // Changed through the reference, so the next ring starts from the turned angles; an
            // angle that reaches 360 stays there.
            a = std::min(a + 15, 360);
        }
    }
    e.countEnd += 1;
    // Counting from zero, rings appear on the second and fourth updates and the effect goes on the
    // fifth; timeLive is not consulted.
    if (e.countEnd % 5 == 0) e.removeEff();
}

constexpr Strip kGround{60, 50, 50};
constexpr Strip kEruption{61, 50, 50};

Row groundRow(Step update, Paint paint, int32_t timeLive) {
    return stripRow(update, paint, {kGround, kEruption, Strip{}, Strip{}, Strip{}}, timeLive);
}

}  // namespace

void registerGroundSkills(SkillTable& t) {
    t.add({172}, groundRow(update_Nham_thach_2<Lava{0}>, paintNham_thach_2, 40));
    t.add({240}, groundRow(update_Nham_thach_2<Lava{1}>, paintNham_thach_2, 40));
    t.add({175}, groundRow(update_DF_2, paintEff_Df_2, 10));
    t.add({211}, groundRow(update_Dong_Dat_2<Quake{false}>, paint_Dong_Dat_2, 31));
    t.add({244}, groundRow(update_Dong_Dat_2<Quake{true}>, paint_Dong_Dat_2, 31));
    // No paint step is needed, because the rings are made of separate end effects.
    t.add({10030}, groundRow(update_ho_den_vu_tru, nullptr, 40));
}

}  // namespace skillfx
