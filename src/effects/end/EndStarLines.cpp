// Star-line bursts: pairs of coloured streaks rushing in toward a centre,
// one streak of each pair in a sector of the left half, its partner turned
// a little off the exact opposite.
#include <algorithm>

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"
#include "effects/end/EndParticles.h"
#include "effects/end/EndSteps.h"
#include "platform/CRes.h"

const std::array<std::array<int32_t, 3>, 3> Effect_End::colorStarLine{{
    {0xF8E020, 0xF8B048, 0xFFFFFF},
    {0x6B8000, 0xC0EE78, 0xFFFFFF},
    {0x24BBFF, 0xB6E8FF, 0xFFFFFF},
}};

namespace endfx {
namespace {

// Looks of the buff burst's streaks (sparks and plain lines).
constexpr int32_t kBuffLooks = 10;
constexpr int32_t kBuffType = 85;
// The gift burst's wide ring.
constexpr int32_t kWidePairs = 8;

// One pair's draws, shared by both its streaks.
struct Pair {
    int32_t length;
    int32_t speed;
    int32_t angle;
    int32_t inner;
    bool thick;
};

// A palette number the callers pass as the sub-type; others take gold.
const std::array<int32_t, 3>& palette(int32_t index) {
    const bool known = index >= 0 && index < int32_t(Effect_End::colorStarLine.size());
    return Effect_End::colorStarLine[static_cast<size_t>(known ? index : 0)];
}

void streak(Effect_End& e, const Pair& p, int32_t h, int32_t looks) {
    if (e.vecLine.size() >= kMaxParticles) return;
    const int32_t sin = CRes::getsin(h);
    const int32_t cos = CRes::getcos(h);
    StarLine l;
    l.x1 = e.x2 - (p.inner + p.length) * sin;
    l.y1 = e.y2 - (p.inner + p.length) * cos;
    l.x2 = e.x2 - p.inner * sin;
    l.y2 = e.y2 - p.inner * cos;
    l.vx = p.speed * sin;
    l.vy = p.speed * cos;
    l.doubled = p.thick;
    if (looks > 1) l.look = rnd(looks);
    e.vecLine.push_back(l);
}

}  // namespace

void create_Star_Line_In(Effect_End& e, int32_t a, int32_t b, int32_t c, int32_t d, int32_t n) {
    const auto& colours = palette(e.lineKind);
    e.arrColor.assign(static_cast<size_t>(std::max(0, n)), 0);
    for (int32_t& colour : e.arrColor) colour = rnd(2) != 0 ? colours[2] : colours[static_cast<size_t>(rnd(3))];
    const int32_t sector = n > 0 ? 180 / n : 0;
    for (int32_t k = 0; k < n; ++k) {
        Pair p{};
        p.length = rnd(b, c);
        p.speed = rnd(a, a + 3);
        p.angle = rnd(sector * k + 5, sector * (k + 1) - 5);
        p.inner = rnd(10) + 13;
        if (n == kWidePairs) p.inner = rnd(20) + 50;
        p.thick = rnd(4) == 0;
        const int32_t h = CRes::fixangle(p.angle % 360);
        streak(e, p, h, d);
        streak(e, p, CRes::fixangle((pmr(2, 5) + h + 180) % 360), d);
    }
}

namespace {

void starLineIn(Effect_End& e) {
    create_Star_Line_In(e, e.speed, e.lineMin, e.lineMax, e.typeEffect == kBuffType ? kBuffLooks : 0, e.lineCount);
}

}  // namespace

void registerStarLines(BuilderSlots& slots) { put(slots, Builder::StarLineIn, starLineIn); }

}  // namespace endfx
