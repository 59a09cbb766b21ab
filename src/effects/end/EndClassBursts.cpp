// Tavrin-, Vosk-, Ilvet- and Dreven-class finishing bursts: the punch
// flash with its sparks, the stepping blast, the flying slash, the fan of
// slashes, the lightning column and the scattering flames.
#include <algorithm>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace endfx {
namespace {

// The punch flash's look by sub-type; `frame` -1 leaves the effect's.
struct PunchRow {
    int32_t sub;
    Sheet main;
    Sheet second;
    int32_t life;
    int32_t frame;
};

constexpr Sheet kPunchGrid = G(273, 24, 24, 4);
constexpr Sheet kLargePunch = S(99, 32, 32);
constexpr Sheet kPunchRing = S(138, 62, 64, 47, 48);

constexpr PunchRow kPunchRows[] = {
    {1, kLargePunch, kPunchRing, 14, -1},
    {2, S(225, 24, 32), {}, 10, -1},
    {3, S(85, 34, 34, 28, 28), {}, 10, -1},
    {4, kPunchGrid, {}, 10, 0},
    {5, kPunchGrid, {}, 10, 1},
    {6, kPunchGrid, {}, 10, 2},
    {7, kPunchGrid, {}, 10, 3},
    {8, kPunchGrid, {}, 10, -1},
    {9, kPunchGrid, {}, 10, 2},
    {10, kLargePunch, {}, 10, -1},
    {11, kLargePunch, kPunchRing, 14, -1},
    {12, kLargePunch, kPunchRing, 14, -1},
    {13, N(104, 3), {}, 10, -1},
};
// Sub-types above this are dropped to 0 under low graphics.
constexpr int32_t kLowPunchLast = 3;

// Sub-types without a row, such as 0, keep the default sheet and the life of 10. Low graphics
// rewrites e.subType itself, so sub-type 8 becomes 0, misses the table, and whatever reads the
// field later sees 0 too.
void endTaS1Final(Effect_End& e) {
    e.frameImage = sheetOf(S(27, 24, 32));
    e.timeLive = 10;
    if (lowGraphics() && e.subType > kLowPunchLast) e.subType = 0;
    const auto* row = std::find_if(std::begin(kPunchRows), std::end(kPunchRows),
                                   [&e](const PunchRow& r) { return r.sub == e.subType; });
    if (row != std::end(kPunchRows)) {
        e.frameImage = sheetOf(row->main);
        if (row->second.kind != Sheet::None) e.frameImage2 = sheetOf(row->second);
        e.timeLive = row->life;
        if (row->frame >= 0) e.frame = row->frame;
    }
    scatter(e, 3, e.x, e.y, Scatter{15, 15});
}

// The stepping blast's frames by sub-type, its life and step.
struct StepRow {
    int32_t sub;
    std::vector<int32_t> frames;
    int32_t life;
    int32_t speed;
};

// Order matters: endTaS1L4 falls back to the last row, so the sub-type 0 row must stay at the end.
// The rows hold vectors, so they are built once, on the first call, and shared as const.
const std::vector<StepRow>& stepRows() {
    static const std::vector<StepRow> rows{
        {1, {3, 4, 4, 4, 3}, 5, 6},
        {2, {3, 4, 4, 3}, 4, 6},
        {3, {0, 4, 2, 6, 2, 4, 0}, 7, 8},
        {4, {3, 10, 5, 11, 5, 10, 3}, 7, 4},
        {0, {0, 1, 2, 2, 2, 1, 0}, 7, 6},
    };
    return rows;
}

void endTaS1L4(Effect_End& e) {
    e.frameImage = sheetOf(G(274, 22, 74, 3));
    e.tickPerFrame = 1;
    const auto& rows = stepRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&e](const StepRow& r) { return r.sub == e.subType; });
    const StepRow& row = found != rows.end() ? *found : rows.back();
    e.arrFrame = row.frames;
    e.timeLive = row.life;
    Point* p = addPoint(e.vecPoint, e.x, e.y);
    if (!p) return;
    p->vx = e.dir != 0 ? row.speed : -row.speed;
    // Each row's life equals its frame count, as with 5 and {3, 4, 4, 4, 3}, so the point and the
    // effect get the same life. Change the two together.
    p->life = static_cast<int32_t>(row.frames.size());
}

void classVosk(Effect_End& e) {
    // Without a target there is no direction to fly in, so the method leaves before it sets speed
    // or sheets.
    const auto t = e.target();
    if (!t) return;
    e.speed = 18;
    e.create_Speed(t->x - e.x, t->y - e.y, nullptr);
    e.frameImage = sheetOf(S(10, 40, 47));
    e.frameImage2 = sheetOf(S(183, 20, 54));
}

// Each slash of the fan launches a flying slash (type 62) ahead of it.
void voskS3(Effect_End& e) {
    const bool right = e.dir == 2;
    e.vx = right ? 10 : -10;
    e.frameImage = sheetOf(e.subType == 1 ? S(423, 32, 60) : S(322, 32, 60));
    e.tickPerFrame = 1;
    e.timeLive = 12;
    // Other sub-types keep the sheet and the life of 12 but get no points and launch nothing.
    if (e.subType != 0 && e.subType != 1) return;
    const int32_t n = e.subType == 0 ? 3 : 4;
    const int32_t rise = e.subType == 0 ? 15 : 14;
    const int32_t top = e.subType == 0 ? -15 : -21;
    for (int32_t i = 0; i < n; ++i) {
        // The slashes are centred on e.y and each starts 6 pixels further back from the facing
        // side: sub-type 0 gives y offsets -15, 0 and 15, sub-type 1 gives -21, -7, 7 and 21.
        Point* p = addPoint(e.vecPoint, right ? e.x - 6 * i : e.x + 6 * i, e.y + rise * i + top);
        if (!p) return;
        p->life = 12;
        const int32_t from = right ? p->x + 10 : p->x - 10;
        // The end point lies 12 steps of vx away, 120 pixels, matching this effect's life of 12.
        // Start and end share one y, so the slash flies level.
        GameScreen::addEffectEnd_ToX_ToY(62, 0, from, p->y - 17, from + e.vx * 12, p->y - 17, e.dir, e.owner());
    }
}

void classIlvet(Effect_End& e) {
    e.timeLive = 8;
    e.frameImage = sheetOf(e.typeEffect == 159 ? S(387, 24, 240) : S(24, 15, 240));
    e.frameImage2 = sheetOf(S(26, 40, 20));
    spawn(e, 59, 0, e.x, e.y);
}

void flame(Effect_End& e, int32_t vx, int32_t vy, int32_t life) {
    Point* p = addPoint(e.vecPoint, e.x, e.y);
    if (!p) return;
    p->vx = vx;
    p->vy = vy;
    p->life = life;
}

// Flames leave in opposite pairs that share one random a. With a = 2 the first pair moves (2, -3)
// and (-2, 3); sub-type 1 adds (-2, -3) and (2, 3) to complete a cross, with lives drawn from a
// longer range.
void dreven6(Effect_End& e) {
    e.frameImage = sheetOf(S(78, 22, 28));
    const int32_t a = pmr(1, 4);
    flame(e, a, -3, rnd(7, 12));
    flame(e, -a, 3, rnd(7, 12));
    if (e.subType != 1) return;
    flame(e, -a, -3, rnd(10, 14));
    flame(e, a, 3, rnd(10, 14));
}

}  // namespace

void registerClassBursts(BuilderSlots& slots) {
    put(slots, Builder::EndTaS1Final, endTaS1Final);
    put(slots, Builder::EndTaS1L4, endTaS1L4);
    put(slots, Builder::ClassVosk, classVosk);
    put(slots, Builder::VoskS3, voskS3);
    put(slots, Builder::ClassIlvet, classIlvet);
    put(slots, Builder::Dreven6, dreven6);
}

}  // namespace endfx
