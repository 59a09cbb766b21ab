#pragma once
#include <cstdint>

#include "effects/Effect_End.h"

// The random shapes the end-effect builders draw their particles with, and
// the one spawner they share: n points scattered around a centre, each
// given its velocity, life, frame and kind by a row of draws.
namespace endfx {

// One random value: what it draws, then plus `add`, then negated when
// `negate` is set. Frames draws rnd(frame count of sheet a).
struct Draw {
    enum Kind : uint8_t { Zero, Const, Rnd, Range, Pm, PmRange, Frames };
    Kind kind = Zero;
    int32_t a = 0;
    int32_t b = 0;
    int32_t add = 0;
    bool negate = false;
};
constexpr Draw zero() { return {}; }
constexpr Draw fixed(int32_t v) { return {Draw::Const, v}; }
// rnd(n) + add
constexpr Draw rndOf(int32_t n, int32_t add = 0) { return {Draw::Rnd, n, 0, add}; }
// -(rnd(n) + add)
constexpr Draw upRnd(int32_t n, int32_t add) { return {Draw::Rnd, n, 0, add, true}; }
// rnd(a..b)
constexpr Draw range(int32_t a, int32_t b) { return {Draw::Range, a, b}; }
// -rnd(a..b)
constexpr Draw upRange(int32_t a, int32_t b) { return {Draw::Range, a, b, 0, true}; }
// ±rnd(n) + add
constexpr Draw pmOf(int32_t n, int32_t add = 0) { return {Draw::Pm, n, 0, add}; }
// ±rnd(a..b) + add
constexpr Draw pmRange(int32_t a, int32_t b, int32_t add = 0) { return {Draw::PmRange, a, b, add}; }
// rnd(frame count of the sheet)
constexpr Draw framesOf(int32_t sheet) { return {Draw::Frames, sheet}; }

int32_t roll(const Effect_End& e, const Draw& d);
// ±rnd(a..b): a to b - 1, negated with probability one half.
int32_t pmr(int32_t a, int32_t b);
// The value negated for even indexes.
constexpr int32_t alternate(int32_t i, int32_t v) { return i % 2 == 0 ? -v : v; }

// Where and how each particle of a scatter starts. Position: the centre
// ±rnd(rx), ±rnd(ry); `look` is the frame the particle shows (`value`),
// `counter` its starting frame counter, `extra` its grid column (`side`),
// `kind` its `type`.
struct Scatter {
    int32_t rx = 0;
    int32_t ry = 0;
    Draw vx{};
    Draw vy{};
    Draw life{};
    Draw look{};
    bool alternateVx = false;
    Draw counter{};
    Draw extra{};
    // Its kind (`type`): a flip, a strip choice, a look.
    Draw kind{};
    // Added to each particle's y.
    Draw dy{};
};

// Debris thrown up and out, falling after: the armour-piercing burst's and
// the boss damage pieces'.
inline constexpr Scatter kFallingDebris{5, 7, rndOf(3, 1), upRnd(3, 6), zero(), framesOf(0), true};

// n particles appended to `vecPoint`, index 0 first.
void scatter(Effect_End& e, int32_t n, int32_t cx, int32_t cy, const Scatter& row);


}  // namespace endfx
