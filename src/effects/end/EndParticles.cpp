/*
 * Turns rows of draws into particles: scatter appends points around a centre and asks roll for
 * each random field, while roll reads the effect only when a draw depends on a sheet's frame
 * count.
 */
#include "effects/end/EndParticles.h"

#include "effects/end/EndSteps.h"
#include "platform/CRes.h"

namespace endfx {

int32_t pmr(int32_t a, int32_t b) { return CRes::random_Am(a, b); }

int32_t roll(const Effect_End& e, const Draw& d) {
    int32_t v = 0;
    switch (d.kind) {
        case Draw::Zero:
            return 0;
        case Draw::Const:
            v = d.a;
            break;
        case Draw::Rnd:
            v = rnd(d.a);
            break;
        case Draw::Range:
            v = rnd(d.a, d.b);
            break;
        case Draw::Pm:
            v = pm(d.a);
            break;
        case Draw::PmRange:
            v = pmr(d.a, d.b);
            break;
        case Draw::Frames:
            v = rnd(count(e, d.a));
            break;
    }
    // The addition comes before the sign change: upRnd(3, 6) gives 6 to 8, then -6 to -8.
    v += d.add;
    return d.negate ? -v : v;
}

void scatter(Effect_End& e, int32_t n, int32_t cx, int32_t cy, const Scatter& row) {
    for (int32_t i = 0; i < n; ++i) {
        const int32_t px = cx + pm(row.rx);
        const int32_t py = cy + pm(row.ry) + roll(e, row.dy);
        Point* p = addPoint(e.vecPoint, px, py);
        // When no point can be added the scatter stops early and keeps those already made.
        if (!p) return;
        p->value = roll(e, row.look);
        p->frame = roll(e, row.counter);
        p->side = roll(e, row.extra);
        p->type = roll(e, row.kind);
        p->life = roll(e, row.life);
        p->vy = roll(e, row.vy);
        const int32_t vx = roll(e, row.vx);
        p->vx = row.alternateVx ? alternate(i, vx) : vx;
    }
}

}  // namespace endfx
