// Runs status visuals and buffs made from arbitrary bytes on an object to
// their end on the game clock, painting both passes each frame: any kind or
// type, duration, body height, in either graphics mode. Five bytes each.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "effects/MainBuff.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "ui/GameCanvas.h"
#include "world/WorldSupport.h"

namespace {
// Puts each record on an object as a status or a buff and steps the game clock by hand until the
// object holds neither. The entry point keeps one canvas, loads the texts once and seeds the
// random source from the input's size, so the same bytes replay alike. A tail shorter than a
// record is ignored. The world is reset before the first record and after each one, so no record
// meets another's object.
constexpr size_t kRecord = 5;
constexpr int32_t kFrameLimit = 3000;

void runOne(const uint8_t* b, mGraphics& g) {
    auto carrier = worldtest::object(1, MainObject::kMonster);
    GameScreen::vecObject.addElement(carrier);
    carrier->hone = b[3];
    GameCanvas::lowGraphics = (b[4] & 1) != 0;
    const int16_t id = static_cast<int16_t>((b[0] << 8) | b[1]);
    const bool status = (b[4] & 2) != 0;
    if (status) {
        // The remainder keeps its sign, so kinds run from -31 to 31: bytes FF FF give id -1 and
        // kind -1.
        carrier->addEffSpec(static_cast<int16_t>(id % 32), b[2]);
    } else {
        carrier->AddBuff(std::make_shared<MainBuff>(id, 0, b[2] * 40));
    }
    for (int32_t i = 0; i < kFrameLimit && (carrier->effSpecs.size() > 0 || carrier->buffs.size() > 0); ++i) {
        GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % 12000;
        // 165 ms every fifth frame averages 33 ms a frame, so 3000 frames cover 99 seconds, well
        // past the longest status of 255 tenths.
        if (GameCanvas::canvasFrameCounter % 5 == 0) GameCanvas::clockMs += 165;
        carrier->updateEffSpec();
        carrier->updateBuff();
        carrier->paintBuffFirst(g, carrier->x, carrier->y);
        carrier->paintEffSpecFirst(g);
        carrier->paintBuffLast(g, carrier->x, carrier->y);
        carrier->paintEffSpecLast(g);
    }
    worldtest::resetWorld();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gfx::Bitmap pixels(200, 220);
    static gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    static const bool ready = [] {
        T::loadT();
        return true;
    }();
    (void)ready;
    CRes::seed(static_cast<uint32_t>(size));
    worldtest::resetWorld();
    mGraphics g;
    for (size_t at = 0; at + kRecord <= size; at += kRecord) runOne(data + at, g);
    return 0;
}
