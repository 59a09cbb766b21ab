// Cost of one frame of end effects, update and paint apart, with 100 and
// 500 alive on a 200 × 220 canvas: the bind's screen-wide rain (153), the
// shock rings (54), star lines, pillars, embers, sparkles and flashes, and
// the particle bursts (debris, sparks, stones, beams, rings, the fan of
// slashes, the ice ring), all with their particles as their builders make
// them. A finished effect is replaced by a fresh one of its
// kind, so the population stays whole. Then 100 skill effects over every
// registered skill-effect type, with per-frame median and 95th percentile.
// Then the making of one skill effect, as every monster's attack makes one
// that the world never draws. Reports only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "effects/EffectList.h"
#include "effects/Effect_End.h"
#include "effects/MainBuff.h"
#include "effects/skills/Effect_Skill.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "platform/unity/Texture2D.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 220;
constexpr int32_t kKinds[] = {153, 54,  30,  98,  99,  116, 75,  0,  26, 63, 112, 154, 21, 48, 60,
                              76,  93,  105, 59, 115, 120, 31, 32, 84, 83, 137, 164, 169, 101};
// Made on the bound object.
constexpr int32_t kOnObject[] = {153, 83, 101};

std::shared_ptr<mImage> solid(int w, int h) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap.setPixel(x, y, 0xFF8040C0u);
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

// Every sheet these kinds name, as 4 × 4 frames of a 64 × 64 picture.
void cacheSheets() {
    const auto picture = solid(64, 64);
    const int32_t ids[] = {369, 370, 221, 27,  99,  92,  201, 202, 268, 192, 51,  52,  3,  70, 245, 246, 220,
                           48,  30,  108, 110, 109, 142, 141, 54,  139, 262, 261, 113, 66, 67, 199, 179, 121,
                           322, 204, 0,   50,  24,  26};
    for (int32_t id : ids) {
        ObjectData::tableOf(FrameImage::kEffectImages)[std::to_string(id)] = std::make_shared<MainImage>(picture);
    }
}

std::shared_ptr<Effect_End> fresh(int32_t kind, int i) {
    const int32_t x = 10 + (i * 37) % (kWidth - 20);
    const int32_t y = 20 + (i * 53) % (kHeight - 40);
    std::shared_ptr<Effect_End> e;
    if (std::find(std::begin(kOnObject), std::end(kOnObject), kind) != std::end(kOnObject)) {
        e = std::make_shared<Effect_End>(kind, 0, x, y, 7, MainObject::kMonster, 0, nullptr, 0);
    } else if (kind == 75) {
        e = std::make_shared<Effect_End>(kind, 2, x, y, x + 60, y - 40, 0, nullptr);
    } else if (kind == 30) {
        // Bursts again as long as the bench runs.
        e = std::make_shared<Effect_End>(kind, 0, x, y, 1 << 30, 0, nullptr);
    } else {
        e = std::make_shared<Effect_End>(kind, kind == 54 ? 11 : 1, x, y, 0, nullptr);
    }
    return e;
}

// A free 20 × 20 tile map under the canvas, the sheets cached, no objects.
void openStage(gfx::Canvas& canvas) {
    UnityEngine::GUI::canvas = &canvas;
    GameCanvas::canvasWidth = kWidth;
    GameCanvas::canvasHeight = kHeight;
    GameCanvas::lowGraphics = false;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 20;
    GameCanvas::loadMap->tileTypes.assign(400, 0);
    CRes::loadSinCos();
    CRes::seed(45);
    cacheSheets();
    GameScreen::vecObject.removeAllElements();
}

// A monster in the world whose hit points no hit of the bench brings down.
std::shared_ptr<MainObject> standing(int16_t id, int32_t x, int32_t y) {
    auto o = std::make_shared<MainObject>();
    o->id = id;
    o->category = MainObject::kMonster;
    o->x = x;
    o->y = y;
    o->hone = 40;
    o->hp = o->maxHp = 1 << 30;
    GameScreen::vecObject.addElement(o);
    return o;
}

// The game's counter, and its clock every fifth frame.
void nextFrame() {
    GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % 12000;
    if (GameCanvas::canvasFrameCounter % 5 == 0) GameCanvas::clockMs += 165;
}

template <class E>
void paintAll(gfx::Canvas& canvas, const std::vector<std::shared_ptr<E>>& effects, mGraphics& g) {
    canvas.clear(0xFF000000u);
    for (const auto& e : effects) e->paint(g);
    canvas.flush();
}

struct Stage {
    gfx::Bitmap pixels{kWidth, kHeight};
    gfx::Canvas canvas{pixels};
    std::vector<std::shared_ptr<Effect_End>> alive;

    explicit Stage(int count) {
        openStage(canvas);
        standing(7, 100, 150);
        for (int i = 0; i < count; ++i) alive.push_back(fresh(kKinds[i % std::size(kKinds)], i));
        // Into their stride: particles alive.
        for (int t = 0; t < 40; ++t) update();
    }
    ~Stage() { UnityEngine::GUI::canvas = nullptr; }

    void update() {
        nextFrame();
        for (size_t i = 0; i < alive.size(); ++i) {
            alive[i]->update();
            if (alive[i]->wantDestroy) alive[i] = fresh(alive[i]->typeEffect, int(i));
        }
        // The world list the spawns go to is never run; keep it from piling up.
        GameScreen::vecEffect.clear();
    }

    void paint(mGraphics& g) { paintAll(canvas, alive, g); }

    size_t particles() const {
        size_t n = 0;
        for (const auto& e : alive) n += e->vecPoint.size() + e->vecPoint2.size() + e->vecLine.size();
        return n;
    }
};

void BM_EndEffectsUpdate(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    for (auto _ : state) stage.update();
    state.counters["particles"] = double(stage.particles());
}
BENCHMARK(BM_EndEffectsUpdate)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Paints a frame per iteration; the update before it is not timed.
template <class S>
void paintFrames(benchmark::State& state, S& stage) {
    mGraphics g;
    for (auto _ : state) {
        state.PauseTiming();
        stage.update();
        state.ResumeTiming();
        stage.paint(g);
    }
}

void BM_EndEffectsPaint(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    paintFrames(state, stage);
    state.counters["particles"] = double(stage.particles());
}
BENCHMARK(BM_EndEffectsPaint)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// 50 objects each carrying two statuses (a falling ring, flames) and two
// buffs (glitter, a ring split round the body), their pictures cached.
struct LooksStage {
    gfx::Bitmap pixels{kWidth, kHeight};
    gfx::Canvas canvas{pixels};
    std::vector<std::shared_ptr<MainObject>> carriers;

    LooksStage() {
        UnityEngine::GUI::canvas = &canvas;
        GameCanvas::lowGraphics = false;
        CRes::seed(45);
        const auto picture = solid(64, 64);
        for (int32_t id : {159, 160, 110, 249}) {
            ObjectData::tableOf(FrameImage::kEffectImages)[std::to_string(id)] = std::make_shared<MainImage>(picture);
        }
        GameScreen::vecObject.removeAllElements();
        for (int i = 0; i < 50; ++i) {
            auto o = std::make_shared<MainObject>();
            o->id = static_cast<int16_t>(i + 1);
            o->category = MainObject::kMonster;
            o->x = 10 + (i * 37) % (kWidth - 20);
            o->y = 50 + (i * 53) % (kHeight - 60);
            o->hone = 40;
            GameScreen::vecObject.addElement(o);
            o->addEffSpec(3, 30000);
            o->addEffSpec(7, 30000);
            o->AddBuff(std::make_shared<MainBuff>(1002, 0, 1 << 30));
            o->AddBuff(std::make_shared<MainBuff>(2028, 0, 1 << 30));
            carriers.push_back(o);
        }
        for (int t = 0; t < 40; ++t) update();
    }
    ~LooksStage() { UnityEngine::GUI::canvas = nullptr; }

    void update() {
        GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % 12000;
        for (const auto& o : carriers) {
            o->updateEffSpec();
            o->updateBuff();
        }
    }

    void paint(mGraphics& g) {
        canvas.clear(0xFF000000u);
        for (const auto& o : carriers) {
            o->paintBuffFirst(g, o->x, o->y - o->hone);
            o->paintEffSpecFirst(g);
            o->paintBuffLast(g, o->x, o->y - o->hone);
            o->paintEffSpecLast(g);
        }
        canvas.flush();
    }
};

void BM_StatusAndBuffLooksUpdate(benchmark::State& state) {
    LooksStage stage;
    for (auto _ : state) stage.update();
}
BENCHMARK(BM_StatusAndBuffLooksUpdate)->Unit(benchmark::kMicrosecond);

void BM_StatusAndBuffLooksPaint(benchmark::State& state) {
    LooksStage stage;
    paintFrames(state, stage);
}
BENCHMARK(BM_StatusAndBuffLooksPaint)->Unit(benchmark::kMicrosecond);

// 100 skill effects over every registered type, each from an attacker to
// its own target, replaced by a fresh one of its type when it ends.
// Reports the median and the 95th percentile of a frame beside the mean.
struct SkillStage {
    static constexpr int kCount = 100;
    gfx::Bitmap pixels{kWidth, kHeight};
    gfx::Canvas canvas{pixels};
    std::vector<std::shared_ptr<MainObject>> attackers;
    std::vector<std::shared_ptr<Effect_Skill>> alive;
    std::vector<int32_t> types = skillfx::skillTable().types();
    // The most particles all effects held after one frame (bursts are the largest).
    size_t peakParticles = 0;

    SkillStage() {
        openStage(canvas);
        LoadMap::mapDataReady = true;
        ObjectData::tableOf(FrameImage::kEffectImages)["1"] = std::make_shared<MainImage>(solid(64, 64));
        for (int i = 0; i < kCount; ++i) {
            const int32_t x = 10 + (i * 37) % (kWidth - 40);
            const int32_t y = 40 + (i * 53) % (kHeight - 60);
            attackers.push_back(standing(static_cast<int16_t>(2 * i + 1), x, y));
            standing(static_cast<int16_t>(2 * i + 2), x + 30, y);
            alive.push_back(fresh(i));
        }
        for (int t = 0; t < 40; ++t) update();
    }
    ~SkillStage() { UnityEngine::GUI::canvas = nullptr; }

    std::shared_ptr<Effect_Skill> fresh(int i) const { return ofType(types[static_cast<size_t>(i) % types.size()], i); }

    // From attacker i to its own target.
    std::shared_ptr<Effect_Skill> ofType(int32_t type, int i) const {
        Effect_Skill::Results results;
        auto hit = std::make_shared<Object_Effect_Skill>(static_cast<int16_t>(2 * i + 2), MainObject::kMonster);
        hit->damage = 1;
        hit->hpNew = 1 << 30;
        results.addElement(hit);
        return std::make_shared<Effect_Skill>(type, 1, attackers[static_cast<size_t>(i)], results);
    }

    void update() {
        nextFrame();
        size_t particles = 0;
        for (size_t i = 0; i < alive.size(); ++i) {
            alive[i]->update();
            particles += size_t(alive[i]->vecPoint.size() + alive[i]->vecPoint2.size());
            if (alive[i]->wantDestroy) alive[i] = fresh(int(i));
        }
        peakParticles = std::max(peakParticles, particles);
        GameScreen::vecEffect.clear();
        GameScreen::vecEffectNum.clear();
    }

    void paint(mGraphics& g) { paintAll(canvas, alive, g); }
};

// Times each frame by itself so that the median and the 95th percentile
// show the slow frames a mean hides.
class FrameTimes {
public:
    void start() { begun = Clock::now(); }
    void stop() { micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begun).count()); }
    void report(benchmark::State& state) {
        if (micros.empty()) return;
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p95_us"] = micros[std::min(micros.size() - 1, micros.size() * 95 / 100)];
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point begun;
    std::vector<double> micros;
};

void BM_SkillEffectsUpdate(benchmark::State& state) {
    SkillStage stage;
    FrameTimes times;
    for (auto _ : state) {
        times.start();
        stage.update();
        times.stop();
    }
    times.report(state);
    state.counters["types"] = double(stage.types.size());
    state.counters["peak_particles"] = double(stage.peakParticles);
}
BENCHMARK(BM_SkillEffectsUpdate)->Unit(benchmark::kMicrosecond);

// One skill effect made per iteration, over every registered type in turn:
// what a monster's attack costs the world, which keeps the effect undrawn.
void BM_SkillEffectsCreate(benchmark::State& state) {
    SkillStage stage;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.ofType(stage.types[i % stage.types.size()], int(i % SkillStage::kCount)));
        i += 1;
    }
    GameScreen::vecEffect.clear();
}
BENCHMARK(BM_SkillEffectsCreate)->Unit(benchmark::kMicrosecond);

void BM_SkillEffectsPaint(benchmark::State& state) {
    SkillStage stage;
    FrameTimes times;
    mGraphics g;
    for (auto _ : state) {
        state.PauseTiming();
        stage.update();
        state.ResumeTiming();
        times.start();
        stage.paint(g);
        times.stop();
    }
    times.report(state);
}
BENCHMARK(BM_SkillEffectsPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
