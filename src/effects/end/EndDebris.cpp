// Debris and rock showers: stones that fly up, fall and lie until their
// life ends (59, 107, 110, 115), and the coloured chips of type 108.
#include <algorithm>
#include <array>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"

namespace endfx {
namespace {

// What a stone type changes of the grey stone shower (type 59). A draw of
// kind Zero and a sheet of kind None keep the shower's own.
struct StoneRow {
    int32_t type;
    std::array<Sheet, 2> sheets;
    Draw count;
    Draw life;
    Draw look;
    Draw landing;
    Draw vy;
    Draw vx;
    // Added to each stone's y.
    int32_t dy;
    // The first stone's frame, -1 as the others.
    int32_t firstLook;
    // Stone life = landing tick + this, else the effect's life.
    Draw lifeAfterLanding;
    int32_t layer;
};

constexpr Draw kKeep = zero();
constexpr Draw kShowerLook = framesOf(0);
constexpr Draw kShowerLanding = rndOf(4, 12);
constexpr Draw kShowerVy = pmRange(2, 5, -6);
constexpr Draw kShowerVx = rndOf(5);

constexpr StoneRow kStones[] = {
    {59, {}, kKeep, kKeep, kShowerLook, kShowerLanding, kShowerVy, kShowerVx, 0, -1, kKeep, 0},
    // Flying chips: no upward bias, never land.
    {107, {S(162, 10, 20)}, range(3, 5), range(10, 16), kShowerLook, kShowerLanding, pmRange(2, 5), rndOf(3, 2), 0,
     -1, kKeep, 0},
    {110, {G(227, 10, 10, 4), G(226, 13, 11, 3)}, kKeep, range(34, 60), rndOf(4), kShowerLanding, kShowerVy,
     kShowerVx, 0, -1, kKeep, 0},
    // Boulders over their crater, drawn behind the owner.
    {115, {S(262, 20, 15), S(261, 61, 33)}, range(10, 14), range(104, 130), rndOf(3), rndOf(4, 8), kShowerVy,
     rndOf(5, 1), 15, 3, rndOf(30, 70), -1},
};

const StoneRow& stoneRow(int32_t type) {
    const auto* found = std::find_if(std::begin(kStones), std::end(kStones),
                                     [type](const StoneRow& r) { return r.type == type; });
    return found != std::end(kStones) ? *found : kStones[0];
}

void setSheet(std::shared_ptr<FrameImage>& slot, const Sheet& s) {
    if (s.kind != Sheet::None) slot = sheetOf(s);
}

void rock(Effect_End& e) {
    e.timeLive = rnd(24, 40);
    e.frameImage = sheetOf(S(139, 10, 10));
    int32_t c = rnd(4, 8);
    e.timeLive = rnd(34, 60);
    const StoneRow& row = stoneRow(e.typeEffect);
    setSheet(e.frameImage, row.sheets[0]);
    setSheet(e.frameImage2, row.sheets[1]);
    if (row.count.kind != Draw::Zero) c = roll(e, row.count);
    if (row.life.kind != Draw::Zero) e.timeLive = roll(e, row.life);
    if (row.layer != 0) e.layer = row.layer;
    for (int32_t i = 0; i < c; ++i) {
        Point* p = addPoint(e.vecPoint, e.x + pm(5), e.y + pm(7) + row.dy);
        if (!p) return;
        p->value = i == 0 && row.firstLook >= 0 ? row.firstLook : roll(e, row.look);
        p->size = roll(e, row.landing);
        p->vy = roll(e, row.vy);
        p->life = row.lifeAfterLanding.kind != Draw::Zero ? p->size + roll(e, row.lifeAfterLanding) : e.timeLive;
        p->vx = alternate(i, roll(e, row.vx));
    }
}

void partical(Effect_End& e) {
    e.timeLive = rnd(12, 18);
    e.frameImage2 = sheetOf(G(220, 9, 9, 4));
    e.frameImage = sheetOf(G(221, 5, 5, 4));
    // Kind 0 is a small chip; the paint adds 4 x the sub-type to the row.
    constexpr Scatter kChips{3, 5, rndOf(6), pmRange(1, 4, -5), zero(), rndOf(4), true, zero(), zero(), rndOf(3)};
    scatter(e, rnd(8, 12), e.x, e.y, kChips);
}

}  // namespace

void registerDebris(BuilderSlots& slots) {
    put(slots, Builder::Rock, rock);
    put(slots, Builder::Partical, partical);
}

}  // namespace endfx
