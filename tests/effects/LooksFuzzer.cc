// Server-sent looks from arbitrary bytes: the input is taken as an object
// animation's data message and as a decoration template message (both for
// an id that was asked for), and the animation and the decoration made from
// them are played and painted. The id of both is the input's first two
// bytes, so the messages always answer the request.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/EffectAuto.h"
#include "effects/MainEffectAuto.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"

namespace {
constexpr int32_t kUpdates = 40;
constexpr int32_t kHeights[] = {40, 62};

int16_t idOf(const std::vector<int8_t>& bytes) {
    if (bytes.size() < 2) return 0;
    return static_cast<int16_t>((uint8_t(bytes[0]) << 8) | uint8_t(bytes[1]));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gfx::Bitmap pixels(200, 220);
    static gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    mGraphics g;
    const std::vector<int8_t> bytes(data, data + size);
    const int16_t id = idOf(bytes);
    DataSkillEff::dataCache = {};
    MainEffectAuto::templateCache = {};

    DataSkillEff animation(id, int32_t(size % 3) - 1, 0, int32_t(size % 7));
    DataSkillEff::readData(bytes);
    for (int32_t i = 0; i < kUpdates && !animation.isRemove; ++i) {
        animation.update();
        for (int32_t height : kHeights) {
            animation.paintBottomEff(g, 100, 100, height);
            animation.paintTopEff(g, 100, 100, height);
        }
    }

    auto decoration = EffectAuto::fromLine("1;" + std::to_string(id) + ";2;2;0;0;0;0");
    EffectAuto::readData(bytes, EffectAuto::kFromServer);
    if (decoration) decoration->paint(g);
    return 0;
}
