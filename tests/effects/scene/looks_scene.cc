// The "looks" scene: what the server's looks and the floating numbers show.
// A character preview carrying a two-part animation (its bottom part under
// the body, its top part mirrored over it, both lifted 8 px for a 62 px
// tall owner), a map decoration from a cached template, digit numbers in
// styles 13, 16 (counting up), 17 and 23 (a finished count-up) and texts
// of kinds 1, 5 and 10. Digit fonts are grids of frames coloured by frame
// (kFrameColours), put into the effect image cache as the server would.
#include <functional>
#include <memory>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/EffectAuto.h"
#include "effects/EffectNum.h"
#include "effects/LookBytes.h"
#include "effects/MainEffectAuto.h"
#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "messages/ObjectData.h"
#include "net/myReader.h"
#include "messages/FrameImage.h"
#include "platform/Image.h"
#include "platform/MainImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/mFont.h"
#include "platform/mImage.h"
#include "platform/unity/Texture2D.h"
#include "world/MainObject.h"

namespace {

using effectscene::putSheet;

constexpr uint32_t kAnimationLeft = 0xFFF0A000u;
constexpr uint32_t kAnimationRight = 0xFF00A0F0u;
constexpr uint32_t kDecoration = 0xFFC08040u;
constexpr int16_t kAnimation = 21;
constexpr int16_t kTemplate = 12;

std::shared_ptr<mImage> picture(int w, int h, const std::function<uint32_t(int, int)>& colourAt) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bitmap.setPixel(x, y, gfx::premultiply(colourAt(x, y)));
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    image->texture = std::make_shared<UnityEngine::Texture2D>(std::move(bitmap));
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

// Something of the scene that is not an effect, painted in its turn.
class Painted : public MainEffect {
public:
    explicit Painted(std::function<void(mGraphics&)> draw) : draw_(std::move(draw)) {}
    void paint(mGraphics& g) override { draw_(g); }

private:
    std::function<void(mGraphics&)> draw_;
};

std::shared_ptr<MainEffect> preview() {
    auto entry = std::make_shared<DataSkillEff::EffectData>();
    entry->data = looktest::animation({{0, 0, 0, 24, 12}}, {{{-12, -60, 0, 1, 0}, {-12, -80, 0, 0, 1}}}, {0});
    entry->image = picture(24, 12, [](int x, int) { return x < 12 ? kAnimationLeft : kAnimationRight; });
    entry->lastUse = 0;
    DataSkillEff::dataCache.put(std::to_string(kAnimation), entry);
    auto character = std::make_shared<MainObject>();
    character->hone = DataSkillEff::kLiftedHeight;
    character->addDataEff(kAnimation, -1);
    return std::make_shared<Painted>([character](mGraphics& g) { character->paintCharShow(g, 40, 100, 0, false); });
}

std::shared_ptr<MainEffect> decoration() {
    const looktest::Bytes data = looktest::decoration({{3, 0, 0, 16, 16}}, {{{0, 0, 3}}}, {0});
    myReader block(data);
    auto effectTemplate = MainEffectAuto::parse(block, {});
    effectTemplate->imgEffAuto = picture(16, 16, [](int, int) { return kDecoration; });
    MainEffectAuto::store(kTemplate, effectTemplate);
    std::shared_ptr<EffectAuto> placed = EffectAuto::fromLine("1;12;4;5;0;0;0;0");
    return std::make_shared<Painted>([placed](mGraphics& g) { placed->paint(g); });
}

std::shared_ptr<EffectNum> number(int32_t value, int32_t style, int updates, int32_t x, int32_t y) {
    auto e = std::make_shared<EffectNum>();
    e->createEffNum(value, 0, x, y, style);
    for (int i = 0; i < updates; ++i) e->update();
    e->x = x;
    e->y = y;
    return e;
}

std::shared_ptr<EffectNum> text(const std::string& shown, int32_t kind, int32_t x, int32_t y) {
    auto e = std::make_shared<EffectNum>();
    e->createEffNum(shown, x, y, kind);
    return e;
}

const effectscene::Register scene("looks", [](effectscene::Shown& shown) {
    mFont::loadmFont();
    for (int32_t id : {237, 234}) putSheet(id, 12, 12, 12, 5);
    putSheet(231, 16, 16, 12, 5);
    putSheet(390, 22, 22, 12, 5);
    putSheet(233, 32, 14, 3, 3);
    putSheet(232, 47, 14, 1, 1);
    shown.push_back(preview());
    shown.push_back(decoration());
    shown.push_back(number(-125, 13, 0, 160, 30));
    shown.push_back(number(2000000, 16, 3, 150, 60));
    shown.push_back(number(2000000, 16, 12, 140, 110));
    shown.push_back(number(77, 17, 0, 60, 200));
    shown.push_back(text("+120", 1, 200, 150));
    shown.push_back(text("Lv 12", 5, 200, 170));
    shown.push_back(text("+5 Xu", 10, 200, 190));
});

}  // namespace
