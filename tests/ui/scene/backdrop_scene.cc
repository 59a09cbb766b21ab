// The login backdrop by day ("login_backdrop") and by night
// ("login_backdrop_night") on a 320 × 260 screen, animated as the login
// screen animates it, drawing not reduced so that the day shows its clouds.
// Pictures come from the test's data folder. Checked at chosen pixels by
// tests/e2e/test_background_scenes.py.
#include <memory>

#include "maps/MapBackGround.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 260;

// Paints and animates the backdrop as the login screen does, without the
// screen's own content.
class BackdropScreen : public MainScreen {
public:
    void update() override { GameCanvas::loginBackground->updateCloudLogin(); }
    void paint(mGraphics& g) override {
        GameCanvas::resetTrans(g);
        const auto& backdrop = GameCanvas::loginBackground;
        backdrop->paintBgLogin(g);
        backdrop->paintObjFristLogin(g);
        backdrop->paintObjLastLogin(g);
    }
};

void showBackdrop(int8_t dayNight) {
    static BackdropScreen screen;
    GameCanvas::lowGraphics = false;
    GameCanvas::dayNight = dayNight;
    GameCanvas::loginBackground = std::make_shared<MapBackGround>();
    GameCanvas::loginBackground->setBGLogin();
    // One cloud a row from the middle of the screen, so that the slow rows
    // are still in sight when the screenshot is taken.
    if (dayNight == 0) {
        for (auto& row : GameCanvas::loginBackground->cloudRows) {
            row.resize(1);
            row[0].x = kWidth / 2 * 100;
        }
    }
    GameCanvas::currentScreen = &screen;
}

uiscene::Register day("login_backdrop", [] { showBackdrop(0); }, kWidth, kHeight);
uiscene::Register night("login_backdrop_night", [] { showBackdrop(1); }, kWidth, kHeight);
}  // namespace
