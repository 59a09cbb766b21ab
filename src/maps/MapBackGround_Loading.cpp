// How the loading screen and the weather message use the canvas's two
// backgrounds: the loading backdrop and the game background.
#include "maps/MapBackGround.h"
#include "maps/MapBackGroundWorld.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

// Update and paint ask this again on each call, so a backdrop that already exists stops moving and
// drawing once the answer turns false.
bool MapBackGround::loadingBackdropShown() {
    const int8_t device = GameMidlet::deviceType;
    return !GameCanvas::isLowGraOrWP_PvP() && device != 0 && device != 4;
}

void MapBackGround::showLoading() {
    // The game background is released before the early return, so it goes even where no backdrop
    // is shown; setUpForMap then makes a new one.
    GameCanvas::loginBackground.reset();
    if (!loadingBackdropShown()) return;
    // The backdrop object is kept between showings; setBGLoading rebuilds its clouds and objects
    // each time.
    if (!GameCanvas::loadingBackground) GameCanvas::loadingBackground = std::make_shared<MapBackGround>();
    GameCanvas::loadingBackground->setBGLoading();
}

void MapBackGround::updateLoading(bool settling) {
    const auto& backdrop = GameCanvas::loadingBackground;
    if (!backdrop || !settling || !loadingBackdropShown()) return;
    backdrop->updateCloudLogin();
    backdrop->updateBoat();
}

void MapBackGround::paintLoading(mGraphics& g, bool settling) {
    const auto& backdrop = GameCanvas::loadingBackground;
    if (!backdrop || !settling || !loadingBackdropShown()) return;
    backdrop->paintBgLoading(g);
    backdrop->paintObjLoading(g);
}

void MapBackGround::setUpForMap(int8_t type, int16_t value) {
    auto& background = GameCanvas::loginBackground;
    if (!background) background = std::make_shared<MapBackGround>();
    background->setBackGround(type, value);
    // Of the kinds applyWeather handles, only kind 1 is applied here to the freshly set
    // background.
    if (MapBackGroundWorld::hasWeather() && MapBackGroundWorld::weatherKind() == 1) background->setSkySnow();
}

void MapBackGround::applyWeather(int32_t kind) {
    const auto& background = GameCanvas::loginBackground;
    if (!background) return;
    switch (kind) {
        case 9: background->setDark(); break;
        case 8: background->setSkyDragon(); break;
        case 1: background->setSkySnow(); break;
        default: break;
    }
}
