// Test-only program: opens a window the way the client does and paints the
// effects of the scene named on the command line over a plain backdrop,
// until the window is closed. Scenes are in the other files of this folder.
#include <cstdio>

#include "effects/MainEffect.h"
#include "effects/scene/EffectScene.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"

int main(int argc, char** argv) {
    const auto scene = argc > 1 ? effectscene::scenes().find(argv[1]) : effectscene::scenes().end();
    if (scene == effectscene::scenes().end()) {
        std::fprintf(stderr, "usage: effects_scene <scene>; scenes:");
        for (const auto& entry : effectscene::scenes()) std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    SceneWindow window("EffectsScene", effectscene::kWidth, effectscene::kHeight);
    GameCanvas::canvasWidth = effectscene::kWidth;
    GameCanvas::canvasHeight = effectscene::kHeight;
    GameCanvas::lowGraphics = false;
    CRes::loadSinCos();
    CRes::seed(45);
    effectscene::Shown shown;
    scene->second(shown);
    mGraphics g;
    return window.run([&] {
        g.setColor(effectscene::kBackdrop);
        g.fillRect(0, 0, effectscene::kWidth, effectscene::kHeight);
        for (const auto& effect : shown) effect->paint(g);
    });
}
