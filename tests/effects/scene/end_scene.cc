// The "end" scene: six end effects stopped at chosen ticks, their sheets
// numbered strips (frame n in kFrameColours[n]) put into the effect image
// cache as the server would.
#include <memory>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/scene/EffectScene.h"

namespace {
using effectscene::putSheet;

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
