// The ice bosses: icicles that fall on every target and round the caster,
// stick in the ground and shatter; and an ice lance that bursts into spikes.
#include <cstdint>
#include <memory>

#include "effects/end/EndSteps.h"
#include "effects/skills/SkillSteps.h"
#include "effects/skills/SkillTable.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "world/MainObject.h"
#include "world/Point.h"
#include "world/Point_Focus.h"

namespace skillfx {
namespace {

using endfx::pm;
using endfx::rnd;

// Runs two ice attacks, each in a plain and a second form chosen by a template argument. Icicles
// live in vecPoint and go from falling to stuck to shattered, reusing frame and life for each
// stage; the lance is a single Point_Focus in pointSide1, thrown on tick 18 and released when it
// bursts. Both attacks keep their sparks, trails and embers in vecPoint2. The updates move what
// exists before adding anything new, and an effect goes only when its life is over and its list
// has emptied.
constexpr int32_t kFalling = 0;
constexpr int32_t kStuck = 1;
// Spikes close round the caster when the lance's target stands this near.
constexpr int32_t kCloseRange = 59;


// The life matters only to the ice fall. The lance passes 0 because its own upkeep goes by the
// frame alone.
void spark(Effect_Skill& e, int32_t life) {
    auto p = addParticle(e.vecPoint2, e.x + pm(15), e.y - rnd(20));
    if (!p) return;
    p->vx = pm(3);
    p->vy = -rnd(3, 7);
    p->life = life;
}

// --- ice fall ---

struct Fall {
    // The second form: four early icicles and a trail behind each one.
    bool secondForm;
};

// An icicle's depth is how far it sinks when stuck; its delay the ticks it
// waits unseen before it moves.
void dropIcicle(Effect_Skill& e, int32_t x, int32_t y, int32_t vy, int32_t delay, int32_t life) {
    auto p = addParticle(e.vecPoint, x, y);
    if (!p) return;
    p->vy = vy;
    p->size = 25 + rnd(10);
    p->value = delay;
    p->life = life;
    p->type = kFalling;
}

// Far enough round the caster to cover the screen.
int32_t besideCaster(const Effect_Skill& e) { return e.attacker->x + pm(endfx::screenW() / 2); }

void dropOnTargets(Effect_Skill& e) {
    eachResult(e, [&](const std::shared_ptr<MainObject>& o) {
        const int32_t vy = 30 + rnd(10);
        // The start height and the life belong together: an icicle with vy 32 starts 128 above the
        // target and covers that in its four moves.
        dropIcicle(e, o->x, o->y + rnd(5) - 4 * vy, vy, 0, 4);
    });
}

void dropRoundCaster(Effect_Skill& e) {
    if (!casterPresent(e)) return;
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t vy = 30 + rnd(10);
        // The life includes the wait, so every icicle moves for 5 ticks plus the draw. With k 2
        // and a draw of 1 it waits 6 ticks of a life of 12; six moves at vy 30 cover the 180 it
        // started above the caster.
        dropIcicle(e, besideCaster(e), e.attacker->y - 4 * vy - 60, vy, 3 * k, rnd(3) + 3 * k + 5);
    }
}

void dropEarly(Effect_Skill& e) {
    if (!casterPresent(e)) return;
    const int32_t vy = rnd(30, 40);
    // Waits ten ticks before moving; the same ten are added to the life so that the fall isn't cut
    // short.
    dropIcicle(e, besideCaster(e), e.attacker->y - 4 * vy - 60, vy, 10, 10 + rnd(3) + 5);
}

bool stepIcicle(Effect_Skill& e, Point& p, const Fall& fall) {
    if (p.frame < p.value) {
        // A waiting icicle is counted on by hand, because update would move it as well.
        p.frame += 1;
    } else {
        if (fall.secondForm) {
            if (auto trail = addParticle(e.vecPoint2, p.x, p.y - 25)) {
                trail->vy = -4;
                trail->frame = rnd(2);
                trail->life = 6;
            }
        }
        p.update();
    }
    if (p.type == kStuck && p.frame == p.life) {
        endAt(e, 14, 0, p.x, p.y);
        return true;
    }
    // On landing, frame restarts and life becomes the time in the ground, so the stuck test above
    // counts from zero. Clearing vy keeps later updates from pushing the icicle further down.
    if (p.type == kFalling && p.frame >= p.life) {
        p.vy = 0;
        p.type = kStuck;
        p.life = 10 + rnd(2);
        p.frame = 0;
        endAt(e, 17, 20 + rnd(10), p.x, p.y);
        if (chance(2)) endAt(e, 110, 2, p.x, p.y);
    }
    return false;
}

// A struct as a template argument needs C++20. Each form becomes a function of its own, which can
// be registered as a plain Step.
template <Fall F>
void update_Nivar_1(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        return p.frame >= p.life;
    });
    upkeep(e.vecPoint, [&](Point& p) { return stepIcicle(e, p, F); });
    const int32_t t = e.tick;
    if (t >= 0 && t <= 25 && chance(4)) spark(e, 10);
    if (F.secondForm && t >= 16 && t <= 19) dropEarly(e);
    if (t == 20) {
        e.addSound(15);
        dropOnTargets(e);
        dropRoundCaster(e);
    }
    // Icicles dropped on the targets on tick 20 with a life of 4 land on this tick, so shake and
    // knock meet the impact. Changing that life means moving this tick too.
    if (t == 24) {
        shakeOwnCast(e);
        knockAll(e, 1);
    }
    if (atEndTick(e) && e.vecPoint.size() == 0) e.removeEff();
}

void paintSecondList(Effect_Skill& e, mGraphics& g) {
    for (int i = 0; i < e.vecPoint2.size(); ++i) {
        const auto p = e.vecPoint2.elementAt(i);
        draw(e, 4, p->frame / 2, p->x, p->y, 0, 3, g);
    }
}

// A stuck icicle shows only the part above the ground.
void paintStuck(Effect_Skill& e, const Point& p, mGraphics& g) {
    if (!e.frameImage) return;
    const auto image = e.frameImage->getImageFrame();
    // With a frame 60 high and a size of 30, the top 30 rows are drawn, standing on the icicle's
    // point. An icicle sunk deeper than its picture is left out.
    const int32_t shown = e.frameImage->frameHeight - p.size;
    if (!image || shown <= 0) return;
    g.drawRegion(image, 0, 0, e.frameImage->frameWidth, shown, 0, static_cast<float>(p.x), static_cast<float>(p.y),
                 33);
}

void paintNivar_1(Effect_Skill& e, mGraphics& g) {
    // The sequence has 25 entries, so the casting pose covers ticks 0 to 24; the size test keeps
    // later ticks, while icicles remain, from reading past it.
    if (e.tick >= 0 && e.tick < static_cast<int32_t>(e.frameSequence.size())) {
        draw(e, 3, e.frameSequence[static_cast<size_t>(e.tick)], e.x, e.y + 4, 0, 33, g);
    }
    paintSecondList(e, g);
    for (int i = 0; i < e.vecPoint.size(); ++i) {
        const Point& p = *e.vecPoint.elementAt(i);
        if (p.frame < p.value) continue;
        if (p.type == kFalling) {
            draw(e, 1, 0, p.x, p.y, 0, 3, g);
        } else {
            paintStuck(e, p, g);
        }
    }
}

// --- ice lance ---

struct Lance {
    // The second form lays ice spikes where the lance bursts.
    bool spikes;
};

int32_t sign(int32_t v) { return (v > 0) - (v < 0); }

bool closeRange(const Effect_Skill& e) {
    if (e.checkNullObject(Effect_Skill::kEitherGone)) return false;
    const int64_t dx = e.targetObject->x - e.attacker->x;
    const int64_t dy = e.targetObject->y - e.attacker->y;
    // Measures caster to target, not the lance. A distance of exactly 59 still counts as close.
    return CRes::exactDistance(dx, dy) <= kCloseRange;
}

void laySpikes(Effect_Skill& e, const Point_Focus& l) {
    if (closeRange(e)) {
        endAt(e, 142, 1, l.x - 30, l.y + 8);
        endAt(e, 142, 1, l.x + 30, l.y + 8);
        return;
    }
    // Puts the far spikes behind the lance along its path. With the lance at 200, 100, flying
    // right and down, they stand at 160, 93 and 180, 101; a level flight gives both the same
    // height.
    const int32_t m = sign(l.vy);
    endAt(e, 142, 0, l.x - 40 * e.dirX, l.y - 15 * m + 8);
    endAt(e, 142, 1, l.x - 20 * e.dirX, l.y - 7 * m + 8);
}

template <Lance L>
void flyLance(Effect_Skill& e) {
    // Empty before the throw and again after the burst, so the lance bursts only once.
    if (!e.pointSide1) return;
    Point_Focus& l = *e.pointSide1;
    l.update_Vx_Vy();
    if (auto ember = addParticle(e.vecPoint2, l.x, l.y)) {
        ember->vx = pm(3);
        ember->vy = -(rnd(4) + 3);
    }
    if (l.frame < l.steps) return;
    // Only the knock needs the target; spikes and burst appear at the lance's end even when the
    // target is gone.
    if (!e.checkNullObject(Effect_Skill::kTargetGone)) knock(e, 1);
    if (L.spikes) laySpikes(e, l);
    endAt(e, 88, 0, l.x, l.y + 8);
    if (chance(2)) shakeOwnCast(e);
    // Must stay last: l refers to the object that this releases.
    e.pointSide1.reset();
}

void throwLance(Effect_Skill& e) {
    if (!e.checkNullObject(Effect_Skill::kTargetGone)) {
        e.toX = e.targetObject->x;
        e.toY = e.targetObject->y;
    }
    auto l = std::make_shared<Point_Focus>();
    // The lance starts 75 ahead of the effect, and its path is measured from there, not from e.x.
    const int32_t sx = e.x + 75 * e.dirX;
    e.create_Speed(e.toX - sx, e.toY - e.y, l.get(), sx, e.y, e.toX, e.toY);
    e.pointSide1 = l;
    if (chance(2)) shakeOwnCast(e);
    endAt(e, 110, 2, sx, e.y);
    endAt(e, 110, 2, sx, e.y);
}

template <Lance L>
void update_Nivar_2(Effect_Skill& e) {
    upkeep(e.vecPoint2, [](Point& p) {
        p.update();
        // Goes by frame because embers are given no life: a particle is dropped at frame 10, after
        // pictures 0 to 4 have had two frames each.
        return p.frame / 2 > 4;
    });
    flyLance<L>(e);
    const int32_t t = e.tick;
    if (t >= 0 && t <= 15 && chance(4)) spark(e, 0);
    if (t == 18) throwLance(e);
    // The lance itself isn't tested, but while it flies it adds an ember on each tick, which keeps
    // this list from emptying.
    if (atEndTick(e) && e.vecPoint2.size() == 0) e.removeEff();
}

// The casting pose by step, placed by the offset table's rows; a short
// table leaves the steps without a row undrawn.
void paintLancePose(Effect_Skill& e, mGraphics& g) {
    const int32_t t = e.tick;
    int32_t strip = 1;
    int32_t n = 0;
    size_t row = 0;
    if (t >= 10 && t <= 15) {
        row = 0;
    } else if (t == 16 || t == 17) {
        n = 1;
        row = 1;
    } else if (t >= 18 && t <= 26) {
        strip = 2;
        // Three ticks for each picture: tick 18 gives 0, tick 21 gives 1 and tick 26 gives 2.
        n = (t - 18) / 3;
        row = 2;
    } else {
        return;
    }
    if (row >= e.offsetTable3.size()) return;
    const auto& d = e.offsetTable3[row];
    // Only the x offset is mirrored by the facing.
    draw(e, strip, n, e.x + d[0] * e.dirX, e.y + d[1], e.dir, 3, g);
}

void paintNivar_2(Effect_Skill& e, mGraphics& g) {
    paintSecondList(e, g);
    paintLancePose(e, g);
}

constexpr Strip kIcicle{30, 20, 60};
constexpr Strip kPose{31, 50, 50};
constexpr Strip kCast{32, 50, 50};
constexpr Strip kFrost{33, 16, 16};

Row iceRow(Step update, Paint paint, int32_t timeLive) {
    return stripRow(update, paint, {kIcicle, kPose, kCast, kFrost, Strip{}}, timeLive);
}

Row fallRow(Step update) {
    Row r = iceRow(update, paintNivar_1, 25);
    r.values.frameSequence = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0};
    return r;
}

Row lanceRow(Step update) {
    // The life of 27 lets the throwing pose finish on tick 26.
    Row r = iceRow(update, paintNivar_2, 27);
    r.values.speed = 16;
    // One offset for each row number that paintLancePose picks: the wait, the wind-up and the
    // throw.
    r.values.offsetTable3 = {{{20, -10}}, {{25, -12}}, {{35, -5}}};
    return r;
}

}  // namespace

void registerIceSkills(SkillTable& t) {
    t.add({4}, fallRow(update_Nivar_1<Fall{false}>));
    t.add({230}, fallRow(update_Nivar_1<Fall{true}>));
    t.add({5}, lanceRow(update_Nivar_2<Lance{false}>));
    t.add({231}, lanceRow(update_Nivar_2<Lance{true}>));
}

}  // namespace skillfx
