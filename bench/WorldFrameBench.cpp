// Cost of the world frame with 50, 200 and 1000 objects that move and fight:
// every frame the server's moves and combat messages are queued as the
// handlers would, then the frame runs (update) or the world is painted into
// a 480 × 360 window (paint). The memory benchmark runs 1,000 and then
// 108,000 frames (an hour at 30 frames a second) and reports the resident
// memory after each; the world must not grow with time.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "maps/LoadMap.h"
#include "net/Message.h"
#include "platform/gfx/Canvas.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kMapTiles = 120;  // 2880 pixels square
constexpr int kMovesPerFrame = 40;
constexpr int kFiresPerFrame = 4;

void bigEndian(std::vector<int8_t>& out, int64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<int8_t>(value >> (8 * i)));
}

// One combat message (new layout) from `attacker` on two targets.
std::shared_ptr<Message> fire(const MainObject& attacker, const MainObject& a, const MainObject& b) {
    std::vector<int8_t> p;
    bigEndian(p, attacker.id, 2);
    bigEndian(p, attacker.category, 1);
    bigEndian(p, 1000, 4);
    bigEndian(p, 100, 4);
    bigEndian(p, 7, 2);
    bigEndian(p, 2, 1);
    for (const MainObject* target : {&a, &b}) {
        bigEndian(p, target->id, 2);
        bigEndian(p, target->category, 1);
        bigEndian(p, 3, 4);
        bigEndian(p, 0, 4);
        bigEndian(p, 900, 4);  // never a kill: the world keeps fighting
        bigEndian(p, 1, 1);
        bigEndian(p, 5, 2);
        bigEndian(p, 10, 2);
        bigEndian(p, 20, 2);
    }
    return std::make_shared<Message>(100, std::move(p));
}

class World {
public:
    explicit World(int objects) {
        GameCanvas::canvasWidth = kWidth;
        GameCanvas::canvasHeight = kHeight;
        GameCanvas::loadMap = std::make_shared<LoadMap>();
        GameCanvas::loadMap->mapW = GameCanvas::loadMap->mapH = kMapTiles;
        GameCanvas::loadMap->tileTypes.assign(kMapTiles * kMapTiles, 0);
        LoadMap::mapDataReady = true;
        GameScreen::cameraMain.setAll(kMapTiles * 24 - kWidth, kMapTiles * 24 - kHeight, 0, 0);
        GameScreen::vecObject.removeAllElements();
        GameScreen::player = std::make_shared<Other_Player>(0, 0, "own", 240, 240);
        GameScreen::player->infoReady = true;
        GameScreen::vecObject.addElement(GameScreen::player);
        for (int i = 1; i <= objects; ++i) {
            const int x = 40 + (i * 97) % 900;
            const int y = 40 + (i * 61) % 700;
            std::shared_ptr<MainObject> o;
            if (i % 2 == 0) {
                o = std::make_shared<MainMonster>(static_cast<int16_t>(i), x, y);
            } else {
                o = std::make_shared<Other_Player>(static_cast<int16_t>(i), 0, "p", x, y);
            }
            o->infoReady = true;
            o->hp = o->maxHp = 1000;
            GameScreen::vecObject.addElement(o);
            objects_.push_back(o);
        }
    }

    // What the handlers queue in one frame.
    void queue() {
        const int n = static_cast<int>(objects_.size());
        for (int k = 0; k < kMovesPerFrame && k < n; ++k) {
            const MainObject& o = *objects_[static_cast<size_t>((tick_ * kMovesPerFrame + k) % n)];
            const int16_t x = static_cast<int16_t>(40 + (o.x + 31 * tick_) % 900);
            const int16_t y = static_cast<int16_t>(40 + (o.y + 17 * tick_) % 700);
            GameScreen::addMove({o.id, x, y, o.category, false});
        }
        for (int k = 0; k < kFiresPerFrame; ++k) {
            const size_t i = static_cast<size_t>(tick_ * kFiresPerFrame + k);
            GameScreen::addFire(fire(*objects_[i % n], *objects_[(i + 1) % n], *objects_[(i + 2) % n]));
        }
        tick_ += 1;
    }

    void frame() {
        queue();
        int32_t& counter = GameCanvas::canvasFrameCounter;
        counter = counter >= GameCanvas::kFrameCounterWrap ? 0 : counter + 1;
        // The requests the frame makes wait in the bounded send queue.
        screen.update();
    }

    GameScreen screen;

private:
    std::vector<std::shared_ptr<MainObject>> objects_;
    int tick_ = 0;
};

long residentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

static void BM_WorldUpdate(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) world.frame();
    for (auto _ : state) world.frame();
    state.counters["objects"] = static_cast<double>(GameScreen::vecObject.size());
}
BENCHMARK(BM_WorldUpdate)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_WorldPaint(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) world.frame();
    gfx::Bitmap pixels(kWidth, kHeight);
    gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    mGraphics g;
    for (auto _ : state) {
        canvas.clear(0xFF000000u);
        world.screen.paint(g);
        canvas.flush();
        benchmark::DoNotOptimize(pixels.pixel(10, 10));
    }
    UnityEngine::GUI::canvas = nullptr;
}
BENCHMARK(BM_WorldPaint)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_WorldMemoryOverAnHour(benchmark::State& state) {
    for (auto _ : state) {
        World world(static_cast<int>(state.range(0)));
        for (int i = 0; i < 1000; ++i) world.frame();
        state.counters["rss_kb_after_1000_frames"] = static_cast<double>(residentKb());
        for (int i = 1000; i < 108000; ++i) world.frame();
        state.counters["rss_kb_after_108000_frames"] = static_cast<double>(residentKb());
        state.counters["queued_fires"] = static_cast<double>(GameScreen::vecFire.size());
        state.counters["effects"] = static_cast<double>(GameScreen::vecEffect.size());
    }
}
BENCHMARK(BM_WorldMemoryOverAnHour)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
