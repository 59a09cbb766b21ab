// Runs end effects made from arbitrary bytes to their end on the game clock,
// painting each tick: any type, sub-type, form, position, duration, with or
// without owner and target, in either graphics mode. Six bytes an effect.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "effects/EndRun.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/unity/GUI.h"

namespace {
constexpr size_t kRecord = 6;
constexpr int32_t kTickLimit = 1500;

void stage() {
    if (GameCanvas::loadMap) return;
    CRes::loadSinCos();
    GameCanvas::canvasWidth = 200;
    GameCanvas::canvasHeight = 220;
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 20;
    GameCanvas::loadMap->tileTypes.assign(400, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gfx::Bitmap pixels(200, 220);
    static gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    stage();
    CRes::seed(static_cast<uint32_t>(size));
    mGraphics g;
    for (size_t at = 0; at + kRecord <= size; at += kRecord) {
        const uint8_t* b = data + at;
        effecttest::EndRun r;
        r.type = static_cast<int16_t>((b[0] << 8) | b[1]) % 260;
        r.sub = static_cast<int8_t>(b[2]);
        r.form = b[3] & 3;
        r.owner = (b[3] & 4) != 0;
        r.target = (b[3] & 8) != 0;
        r.lowGraphics = (b[3] & 16) != 0;
        r.dir = static_cast<int8_t>((b[3] & 32) != 0 ? 2 : 0);
        r.duration = b[4] * 10;
        r.x = b[5] * 2;
        r.toX = 400 - r.x;
        effecttest::runEnd(r, g, kTickLimit);
    }
    return 0;
}
