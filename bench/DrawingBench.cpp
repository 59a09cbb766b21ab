// Cost of painting one typical frame of a 200 × 220 window through the
// game's drawing API: a background, a few hundred sprites (most untransformed,
// some mirrored or turned, some under a clip), fills, lines and labels.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "ui/MotherCanvas.h"

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 220;

std::shared_ptr<mImage> spriteSheet() {
    gfx::Bitmap bitmap(96, 96);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            // Frames are 24 pixels square, so columns 0 to 2 and rows 0 and 1 of each frame stay
            // transparent; x = 26 is a hole (26 % 24 = 2), x = 27 is not.
            const bool hole = (x % 24) < 3 || (y % 24) < 2;  // transparent edges, as sprites have
            // The largest channel value is 95 * 2 = 190, so red and green stay within their own
            // bytes. A larger sheet would need another scale.
            bitmap.setPixel(x, y, hole ? 0u : gfx::premultiply(0xFF000000u | (x * 2 << 16) | (y * 2 << 8) | 0x40));
        }
    }
    auto image = std::make_shared<Image>();
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    image->width = 96;
    image->height = 96;
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

void paintFrame(mGraphics& g, const std::shared_ptr<mImage>& sheet, const UnityEngine::GUIStyle& style) {
    g.setClip(0, 0, kWidth, kHeight);
    g.setColor(0x102030);
    g.fillRect(0, 0, kWidth, kHeight);
    for (int i = 0; i < 300; ++i) {
        const int frame = i % 16;
        // The test for 10 comes first, so i = 50 gets 2 and i = 25 gets 5. Of 300 sprites, 30 get
        // 2, 6 get 5 and 264 get 0.
        const int transform = i % 10 == 0 ? 2 : i % 25 == 0 ? 5 : 0;
        // Frame 6 is cut from (48, 24) of the sheet. Anchor x runs from -10 to 209 and y from -10
        // to 229, so some sprites cross the window's edge.
        g.drawRegion(sheet, (frame % 4) * 24, (frame / 4) * 24, 24, 24, transform,
                     static_cast<float>((i * 37) % (kWidth + 20) - 10),
                     static_cast<float>((i * 53) % (kHeight + 20) - 10), mGraphics::BOTTOM | mGraphics::HCENTER);
    }
    g.setColor(0x000000, 0.5f);
    g.fillRect(10, 150, 180, 60);
    g.setColor(0xFFFFFF);
    g.drawRect(10, 150, 180, 60);
    g.drawLine(12, 180, 188, 180);
    g.drawLine(20, 20, 60, 45);
    for (int line = 0; line < 4; ++line) g.drawString("Hải tặc 12345", 16, 152 + line * 14, style);
}
}  // namespace

static void BM_PaintTypicalFrame(benchmark::State& state) {
    gfx::Bitmap pixels(kWidth, kHeight);
    gfx::Canvas canvas(pixels);
    // The canvas reaches the drawing calls through this global, as paintFrame is handed none. It
    // must be set before the first paint.
    UnityEngine::GUI::canvas = &canvas;
    MotherCanvas::canvasWidth = kWidth;
    MotherCanvas::canvasHeight = kHeight;
    mGraphics g;
    // The sheet and the style are made once, outside the loop, so their cost is not in the frame
    // time.
    const std::shared_ptr<mImage> sheet = spriteSheet();
    UnityEngine::GUIStyle style(&UnityEngine::GUI::skin.label);
    style.fontSize = 11;
    for (auto _ : state) {
        canvas.clear(0xFF000000u);
        paintFrame(g, sheet, style);
        canvas.flush();
        benchmark::DoNotOptimize(pixels.pixel(100, 100));
    }
    // The canvas is a local, so the global pointer would dangle after the return.
    UnityEngine::GUI::canvas = nullptr;
    // A rate counter is divided by the measured time: 500 iterations in 0.25 s report 2000.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintTypicalFrame)->Unit(benchmark::kMicrosecond);

// The frames in between: clear, draw the stored picture, flush.
static void BM_ShowStoredFrame(benchmark::State& state) {
    gfx::Bitmap pixels(kWidth, kHeight);
    gfx::Bitmap stored(kWidth, kHeight);
    gfx::Canvas canvas(pixels);
    for (auto _ : state) {
        canvas.clear(0xFF000000u);
        canvas.drawBitmap(stored, 0, 0);
        canvas.flush();
        benchmark::DoNotOptimize(pixels.pixel(10, 10));
    }
}
BENCHMARK(BM_ShowStoredFrame)->Unit(benchmark::kMicrosecond);
