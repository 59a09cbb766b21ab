// The "end" scene: six end effects stopped at chosen ticks, their sheets
// numbered strips (frame n in kFrameColours[n]) put into the effect image
// cache as the server would.
#include <memory>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/scene/EffectScene.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/mImage.h"
#include "platform/unity/Texture2D.h"

namespace {

constexpr uint32_t kFrameColours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu,
                                      0xFFFF8000u, 0xFF8000FFu, 0xFF80FF00u, 0xFF0080FFu, 0xFFFF0080u, 0xFF00FF80u};
constexpr int kColours = 12;

// A grid of frames, `rows` per column (a strip: all in one column), frame
// k coloured k.
void putSheet(int32_t id, int w, int h, int frames, int rows) {
    const int columns = (frames + rows - 1) / rows;
    gfx::Bitmap bitmap(w * columns, h * rows);
    for (int k = 0; k < frames; ++k) {
        const uint32_t colour = gfx::premultiply(kFrameColours[k % kColours]);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) bitmap.setPixel((k / rows) * w + x, (k % rows) * h + y, colour);
        }
    }
    auto image = std::make_shared<Image>();
    image->width = bitmap.width();
    image->height = bitmap.height();
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    ObjectData::tableOf(FrameImage::kEffectImages)[std::to_string(id)] = std::make_shared<MainImage>(handle);
}

std::shared_ptr<Effect_End> at(std::shared_ptr<Effect_End> effect, int ticks) {
    for (int i = 0; i < ticks; ++i) effect->update();
    return effect;
}

const effectscene::Register scene("end", [](effectscene::Shown& shown) {
    putSheet(3, 30, 50, 3, 3);
    putSheet(70, 52, 60, 4, 4);
    putSheet(95, 32, 27, 4, 4);
    putSheet(97, 56, 31, 1, 1);
    putSheet(96, 28, 79, 2, 2);
    putSheet(245, 25, 21, 12, 3);
    // The white flash first: it fills the view and the others stand on it.
    shown.push_back(at(std::make_shared<Effect_End>(121, 0, 0, 0, 0, nullptr), 4));
    shown.push_back(at(std::make_shared<Effect_End>(0, 0, 40, 60, 0, nullptr), 2));
    shown.push_back(at(std::make_shared<Effect_End>(26, 0, 120, 100, 0, nullptr), 2));
    shown.push_back(at(std::make_shared<Effect_End>(40, 0, 200, 40, 0, nullptr), 2));
    shown.push_back(at(std::make_shared<Effect_End>(63, 3, 40, 170, 0, nullptr), 5));
    shown.push_back(at(std::make_shared<Effect_End>(154, 0, 160, 170, 0, nullptr), 3));
});

}  // namespace
