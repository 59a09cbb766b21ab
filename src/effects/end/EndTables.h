#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

class Effect_End;
class mGraphics;

namespace endfx {

// A sheet as a set-up row names it: S strip by image id (with an optional
// low-graphics frame size), G grid with its frames per column, N strip of
// n frames, P strip cut from a packaged picture.
struct Sheet {
    enum Kind : uint8_t { None, Strip, Grid, Count, Picture };
    Kind kind = None;
    int32_t id = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t lw = 0;
    int32_t lh = 0;
    int32_t rows = 1;
    const char* path = nullptr;
};
constexpr Sheet S(int32_t id, int32_t w, int32_t h) { return {Sheet::Strip, id, w, h, 0, 0, 1, nullptr}; }
constexpr Sheet S(int32_t id, int32_t w, int32_t h, int32_t lw, int32_t lh) {
    return {Sheet::Strip, id, w, h, lw, lh, 1, nullptr};
}
constexpr Sheet G(int32_t id, int32_t w, int32_t h, int32_t rows) { return {Sheet::Grid, id, w, h, 0, 0, rows, nullptr}; }
constexpr Sheet G(int32_t id, int32_t w, int32_t h, int32_t lw, int32_t lh, int32_t rows) {
    return {Sheet::Grid, id, w, h, lw, lh, rows, nullptr};
}
constexpr Sheet N(int32_t id, int32_t n) { return {Sheet::Count, id, n, 0, 0, 0, 1, nullptr}; }
constexpr Sheet P(const char* path, int32_t n) { return {Sheet::Picture, 0, n, 0, 0, 0, 1, path}; }

using Routine = void (*)(Effect_End&);
using PaintRoutine = void (*)(Effect_End&, mGraphics&);

// What a type is made with. The routine runs after the row's values and
// may change them (sub-type sheets, placement on the target, particles).
struct SetupRow {
    std::array<Sheet, 4> sheets{};
    int32_t life = 0;
    int32_t step = 1;
    int32_t layer = 0;
    // Horizontal step toward the facing (negated when facing left).
    int32_t vxFacing = 0;
    int32_t vy = 0;
    std::vector<int32_t> frames{};
    // Spawned at the effect's point with sub-type 0, -1 none.
    int32_t spawn = -1;
    Routine routine = nullptr;
};

// How a type ends after its per-tick step.
enum class End : uint8_t {
    Timed,    // tick >= life
    After,    // tick > life
    Drained,  // tick >= life and no particle left
    Emptied,  // no particle left
    Never,    // the owner drops it
    Own,      // the step decides
};

struct UpdateRow {
    Routine step = nullptr;
    End end = End::Timed;
    // Particles age each tick and go once their frame passes this; -1 none.
    int32_t ageAfter = -1;
    // Glide: x, y by the velocity, settled at the target point.
    bool glide = false;
};

struct PaintRow {
    PaintRoutine draw = nullptr;
    int32_t anchor = 3;
};

struct Tables {
    std::unordered_map<int32_t, SetupRow> setup;
    std::unordered_map<int32_t, UpdateRow> update;
    std::unordered_map<int32_t, PaintRow> paint;

    void setupFor(std::initializer_list<int32_t> types, const SetupRow& row) {
        for (int32_t t : types) setup[t] = row;
    }
    void updateFor(std::initializer_list<int32_t> types, const UpdateRow& row) {
        for (int32_t t : types) update[t] = row;
    }
    void paintFor(std::initializer_list<int32_t> types, const PaintRow& row) {
        for (int32_t t : types) paint[t] = row;
    }
};

const Tables& tables();

// One call per family file.
void registerFlashes(Tables& t);
void registerBound(Tables& t);
void registerMotion(Tables& t);
void registerScenes(Tables& t);
void registerBuilt(Tables& t);

}  // namespace endfx
