// Harrik-class finishing bursts: pops that scatter sparks (a row per type),
// the shot to a point, the bolt that stays on its target and the pair of
// flickering flames.
#include <algorithm>
#include <array>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "platform/CRes.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// A pop and its small and large spark sheets; `columns` gives each spark a
// colour column 0 to 8 of its grid.
struct SparkLook {
    Sheet pop;
    Sheet small;
    Sheet large;
    bool columns;
};

using VariantRule = int32_t (*)(const Effect_End&);

struct SparkRow {
    int32_t type;
    int32_t life;
    int32_t count;
    Draw vx;
    Draw vy;
    // The spark frame: below 2 the small sheet, else the large one.
    Draw look;
    // rnd(sub-type + 2) in place of `look`.
    bool lookBySubType;
    VariantRule variant;
    // Whether the variant goes into the effect's `frame`.
    bool storeVariant;
    // By variant; a variant past the last takes entry 0.
    std::array<SparkLook, 3> looks;
};

constexpr SparkLook kPlainSparks{S(108, 38, 38, 32, 32), S(110, 5, 5), S(109, 9, 9), false};

int32_t largePop(const Effect_End& e) { return e.subType == 1 ? 1 : 0; }
int32_t none(const Effect_End&) { return 0; }
int32_t lv4Variant(const Effect_End& e) {
    if (e.subType == 1) return 1;
    if (e.subType == 2) return 0;
    return rnd(2);
}
int32_t lv6Variant(const Effect_End& e) { return e.subType != 0 ? e.subType : rnd(3); }

constexpr SparkRow kSparkRows[] = {
    {48, 30, 30, pmOf(5), pmOf(5, -5), zero(), true, largePop, false,
     {kPlainSparks, SparkLook{S(107, 50, 54, 38, 41), S(110, 5, 5), S(109, 9, 9), false}}},
    {50, 16, 10, pmOf(5), pmOf(5, -5), zero(), false, none, false, {SparkLook{S(113, 25, 25), S(52, 5, 5), {}, false}}},
    {120, 30, 30, pmOf(6), pmOf(5, -7), rndOf(3), false, lv4Variant, true,
     {kPlainSparks, SparkLook{S(113, 25, 25), G(221, 5, 5, 4), G(220, 9, 9, 4), true}}},
    // Variant 1 gives columns to plain strips: a column above 0 draws
    // nothing there, so about one spark in nine shows.
    {168, 30, 30, pmOf(6), pmOf(5, -7), rndOf(3), false, lv6Variant, true,
     {SparkLook{S(113, 25, 25), G(221, 5, 5, 4), S(51, 9, 9), false},
      SparkLook{N(19, 5), S(110, 5, 5), S(109, 9, 9), true},
      SparkLook{N(50, 3), S(109, 9, 9), G(220, 9, 9, 4), false}}},
};

void sparkBurst(Effect_End& e) {
    const auto* row = std::find_if(std::begin(kSparkRows), std::end(kSparkRows),
                                   [&e](const SparkRow& r) { return r.type == e.typeEffect; });
    if (row == std::end(kSparkRows)) return;
    const int32_t variant = row->variant(e);
    if (row->storeVariant) e.frame = variant;
    const bool known = variant >= 0 && variant < int32_t(row->looks.size()) && row->looks[size_t(variant)].pop.kind;
    const SparkLook& look = row->looks[known ? size_t(variant) : 0];
    e.tickPerFrame = 2;
    e.frameImage = sheetOf(look.pop);
    e.frameImage2 = sheetOf(look.small);
    e.frameImage3 = sheetOf(look.large);
    e.timeLive = row->life;
    Scatter sparks{3, 3, row->vx, row->vy, zero(), row->look, false, rndOf(4), look.columns ? rndOf(9) : zero()};
    if (row->lookBySubType) sparks.look = rndOf(e.subType + 2);
    scatter(e, row->count, e.x, e.y, sparks);
}

void harrik10(Effect_End& e) {
    e.frameImage = sheetOf(S(112, 20, 14));
    e.speed = 12;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    e.frame = e.setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
}

// Without a target it holds its list slot and builds nothing.
void classHarrik(Effect_End& e) {
    const auto t = e.target();
    if (!t) {
        e.holdSlot = true;
        return;
    }
    e.y -= 25;
    e.speed = 16;
    e.frameImage = sheetOf(S(188, 9, 16));
    const int32_t tx = t->x;
    const int32_t ty = centreY(*t);
    Point_Focus bolt;
    e.create_Speed(tx - e.x, ty + t->dy - e.y, &bolt, e.x, e.y, tx, ty);
    e.vecFocus.push_back(bolt);
}

void hkS2L5(Effect_End& e) {
    e.frameImage = sheetOf(S(283, 22, 28));
    e.frameImage2 = sheetOf(e.typeEffect == 140 ? S(78, 22, 28) : G(78, 22, 28, 5));
    e.x += pm(5);
    e.y += pm(5);
    for (int32_t look = 0; look < 2; ++look) {
        Point* p = addPoint(e.vecPoint, e.x + pm(3), e.y + pm(3));
        if (p) p->value = look;
    }
    e.timeLive = rnd(8, 20);
}

}  // namespace

void registerHarrikBursts(BuilderSlots& slots) {
    put(slots, Builder::Harrik9, sparkBurst);
    put(slots, Builder::Harrik11, sparkBurst);
    put(slots, Builder::HarrikS3Lv4, sparkBurst);
    put(slots, Builder::HarrikS3Lv6, sparkBurst);
    put(slots, Builder::Harrik10, harrik10);
    put(slots, Builder::ClassHarrik, classHarrik);
    put(slots, Builder::HkS2L5, hkS2L5);
}

}  // namespace endfx
