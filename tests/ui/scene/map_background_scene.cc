// Three map backgrounds side by side under a camera that moves left and
// right, as an offline map paints and animates them: type 0 (hills) in the
// left third, type 9 (sea with two-frame water) in the middle, type 21 (ice
// shore) on the right, each clipped to its third. Pictures come from the
// test's data folder. Checked at chosen pixels by
// tests/e2e/test_background_scenes.py.
#include <array>
#include <memory>

#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "maps/MapBackGroundWorld.h"
#include "platform/mGraphics.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "ui/MainScreen.h"

namespace {
constexpr int kColumn = uiscene::kWidth / 3;
// A 40 × 10 tile map: the ground at 240, the camera's y at 20.
constexpr int kCameraY = 20;
constexpr int kCameraTravel = 200;

class MapBackgroundScreen : public MainScreen {
public:
    std::array<MapBackGround, 3> backgrounds;
    int cameraX = 0;
    int step = 2;

    void update() override {
        cameraX += step;
        if (cameraX <= 0 || cameraX >= kCameraTravel) step = -step;
        GameScreen::cameraMain.x = cameraX;
        GameScreen::cameraMain.y = kCameraY;
        for (MapBackGround& background : backgrounds) {
            background.update();
            background.updateCloud();
        }
    }
    void paint(mGraphics& g) override {
        for (size_t i = 0; i < backgrounds.size(); ++i) {
            GameCanvas::resetTrans(g);
            g.setClip(kColumn * int(i), 0, kColumn, uiscene::kHeight);
            g.translate(-cameraX, -kCameraY);
            backgrounds[i].paint(g);
        }
        GameCanvas::resetTrans(g);
    }
};

uiscene::Register scene("map_background", [] {
    static MapBackgroundScreen screen;
    GameCanvas::lowGraphics = false;
    auto map = std::make_shared<LoadMap>();
    map->mapID = 1;
    map->mapW = 40;
    map->mapH = 10;
    MotherCanvas::loadMap = map;
    GameScreen::cameraMain.y = kCameraY;
    const int8_t types[] = {0, 9, 21};
    for (size_t i = 0; i < 3; ++i) screen.backgrounds[i].setBackGround(types[i], 0);
    GameCanvas::currentScreen = &screen;
});
}  // namespace
