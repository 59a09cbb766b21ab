// Test-only program: opens a window the way the client does (OpenGL, or the
// window surface with GAME_CLIENT_SOFTWARE_SURFACE=1) and runs the canvas
// over a plain backdrop screen with the scene named on the command line,
// until the window is closed. Scenes are in the other files of this folder.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "scene/UiScene.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"

namespace {
class Backdrop : public MainScreen {
public:
    void paint(mGraphics& g) override {
        g.setColor(uiscene::kBackdrop);
        g.fillRect(0, 0, GameCanvas::canvasWidth, GameCanvas::canvasHeight);
    }
};

void layOutCanvas(int width, int height) {
    GameCanvas::canvasWidth = width;
    GameCanvas::canvasHeight = height;
    GameCanvas::canvasHalfWidth = width / 2;
    GameCanvas::canvasHalfHeight = height / 2;
    GameCanvas::touchMode = true;
}
}  // namespace

int main(int argc, char** argv) {
    const auto scene = argc > 1 ? uiscene::scenes().find(argv[1]) : uiscene::scenes().end();
    if (scene == uiscene::scenes().end()) {
        std::fprintf(stderr, "usage: ui_scene <scene>; scenes:");
        for (const auto& entry : uiscene::scenes()) std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const uiscene::Scene& chosen = scene->second;
    SceneWindow window("UiScene", chosen.width, chosen.height);
    layOutCanvas(chosen.width, chosen.height);
    T::loadT();
    mFont::loadmFont();
    Backdrop backdrop;
    GameCanvas::currentScreen = &backdrop;
    chosen.setUp();

    mGraphics g;
    const int code = window.run([&] {
        GameCanvas::update();
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
    });
    GameCanvas::currentDialog.reset();
    GameCanvas::currentScreen = nullptr;
    return code;
}
