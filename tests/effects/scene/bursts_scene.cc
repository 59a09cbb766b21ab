// The "bursts" scene: particle end effects stopped at chosen ticks, and the
// upgrade glow of levels 3, 10, 11 and 15 around grey icons at frame 7 of
// the game's counter (a frame at which the glow's phase stays put).
#include <memory>

#include "effects/Effect_End.h"
#include "effects/Effect_UpLv_Item.h"
#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"

namespace {

using effectscene::at;
using effectscene::putSheet;

constexpr int32_t kGlowFrame = 7;
constexpr int32_t kIcon = 24;

// A 24-pixel grey icon with the glow of its level, painted at a fixed
// frame of the counter.
class GlowingIcon : public MainEffect {
public:
    GlowingIcon(int32_t px, int32_t py, int32_t level) : level_(level) {
        x = px;
        y = py;
    }
    void paint(mGraphics& g) override {
        GameCanvas::canvasFrameCounter = kGlowFrame;
        g.setColor(0x606060);
        g.fillRect(x - kIcon / 2 + 2, y - kIcon / 2 + 2, kIcon - 4, kIcon - 4);
        glow_.paintUpgradeEffect(x, y, level_, kIcon - 4, g, 0, true);
    }

private:
    int32_t level_;
    Effect_UpLv_Item glow_;
};

const effectscene::Register scene("bursts", [](effectscene::Shown& shown) {
    putSheet(108, 38, 38, 5, 5);
    putSheet(110, 5, 5, 1, 1);
    putSheet(109, 9, 9, 1, 1);
    putSheet(51, 9, 9, 1, 1);
    putSheet(52, 5, 5, 1, 1);
    putSheet(66, 15, 55, 3, 1);
    putSheet(67, 3, 25, 2, 1);
    putSheet(27, 24, 32, 3, 3);
    shown.push_back(at(std::make_shared<Effect_End>(54, 0, 120, 120, 0, nullptr), 3));
    shown.push_back(at(std::make_shared<Effect_End>(48, 0, 40, 50, 0, nullptr), 4));
    shown.push_back(at(std::make_shared<Effect_End>(30, 0, 40, 150, 1000, 0, nullptr), 1));
    shown.push_back(at(std::make_shared<Effect_End>(76, 0, 120, 40, 0, nullptr), 0));
    shown.push_back(at(std::make_shared<Effect_End>(31, 0, 215, 70, 0, nullptr), 7));
    const int32_t levels[] = {3, 10, 11, 15};
    for (int i = 0; i < 4; ++i) shown.push_back(std::make_shared<GlowingIcon>(80 + 45 * i, 200, levels[i]));
});

}  // namespace
