#pragma once
// What the scenes share: numbered sheets (frame k of a sheet in
// kFrameColours[k]) put into the effect image cache as the server would,
// and effects run to a chosen tick.
#include <cstdint>
#include <memory>
#include <string>

#include "effects/Effect_End.h"
#include "effects/skills/Effect_Skill.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/mImage.h"
#include "platform/unity/Texture2D.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/WorldSupport.h"

namespace effectscene {

inline constexpr uint32_t kFrameColours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u,
                                             0xFF00FFFFu, 0xFFFF00FFu, 0xFFFF8000u, 0xFF8000FFu,
                                             0xFF80FF00u, 0xFF0080FFu, 0xFFFF0080u, 0xFF00FF80u};
inline constexpr int kColours = 12;

// A grid of frames, `rows` per column (a strip: all in one column), frame
// k coloured k; with a border, only that many pixels round each frame's
// edge are coloured and the rest is clear.
inline void putSheet(int32_t id, int w, int h, int frames, int rows, int border = 0) {
    const int columns = (frames + rows - 1) / rows;
    gfx::Bitmap bitmap(w * columns, h * rows);
    for (int k = 0; k < frames; ++k) {
        const uint32_t colour = gfx::premultiply(kFrameColours[k % kColours]);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= border && y >= border && x < w - border && y < h - border;
                if (border == 0 || !inside) bitmap.setPixel((k / rows) * w + x, (k % rows) * h + y, colour);
            }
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

// A monster standing in the world at (x, y).
inline std::shared_ptr<MainObject> standing(int16_t id, int32_t x, int32_t y) {
    auto o = worldtest::object(id, MainObject::kMonster, x, y);
    o->hone = 40;
    o->hp = 1000;
    GameScreen::vecObject.addElement(o);
    return o;
}

// A skill effect of `type` from a new attacker to a new target.
inline std::shared_ptr<Effect_Skill> fromTo(int32_t type, int16_t id, int32_t x, int32_t y, int32_t toX) {
    auto attacker = standing(id, x, y);
    standing(static_cast<int16_t>(id + 1), toX, y);
    Effect_Skill::Results results;
    results.addElement(std::make_shared<Object_Effect_Skill>(static_cast<int16_t>(id + 1), MainObject::kMonster));
    return std::make_shared<Effect_Skill>(type, 1, attacker, results);
}

// Any effect run `ticks` updates on.
template <class E>
std::shared_ptr<E> at(std::shared_ptr<E> effect, int ticks) {
    for (int i = 0; i < ticks; ++i) effect->update();
    return effect;
}

}  // namespace effectscene
