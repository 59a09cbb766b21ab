// Test-only program: a window in which the world screen runs a small fixed
// world, for the end-to-end screenshot (tests/e2e/test_world_scene.py): the
// map fill, stand-in figures and a ship, drawn in depth order. A monster
// stands behind the ship, so the hull covers its lower part; another player
// stands in front of it, so its figure covers the hull. The hull picture is
// a packaged test picture put into the ship-part cache as the download would.
#include <memory>

#include "items/ItemBoat.h"
#include "maps/LoadMap.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "support/SceneWindow.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"

namespace {
constexpr int kWidth = 240;
constexpr int kHeight = 220;

void layOutCanvas() {
    GameCanvas::canvasWidth = kWidth;
    GameCanvas::canvasHeight = kHeight;
    GameCanvas::canvasHalfWidth = kWidth / 2;
    GameCanvas::canvasHalfHeight = kHeight / 2;
    GameCanvas::touchMode = true;
}

std::shared_ptr<MainObject> add(std::shared_ptr<MainObject> object) {
    object->infoReady = true;
    GameScreen::vecObject.addElement(object);
    return object;
}

void buildWorld() {
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapW = 20;
    GameCanvas::loadMap->mapH = 15;
    GameCanvas::loadMap->tileTypes.assign(20 * 15, 0);
    LoadMap::mapDataReady = true;
    GameScreen::cameraMain.setAll(20 * 24 - kWidth, 15 * 24 - kHeight, 0, 0);

    // The camera follows the player at two thirds of the height: at y 146
    // it rests on the map's top.
    GameScreen::player = add(std::make_shared<Other_Player>(1, 0, "", 60, 146));
    add(std::make_shared<MainMonster>(2, 30, 190));
    add(std::make_shared<MainMonster>(3, 150, 140));
    add(std::make_shared<Other_Player>(4, 0, "", 175, 165));

    auto hull = ObjectData::getImageAll(0, ObjectData::tableOf(ItemBoat::kBoatImages), ItemBoat::kBoatImages);
    hull->image = mImage::createImage("/test/hull.png");
    GameScreen::addBoatVec_And_mItem(std::make_shared<Boat>(50, 150, 150, 0, MainObject::kFaceRight), false);
}
}  // namespace

int main() {
    SceneWindow window("WorldScene", kWidth, kHeight);
    layOutCanvas();
    T::loadT();
    mFont::loadmFont();
    GameScreen screen;
    GameCanvas::currentScreen = &screen;
    buildWorld();

    mGraphics g;
    const int code = window.run([&] {
        GameCanvas::update();
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
    });
    GameCanvas::currentScreen = nullptr;
    return code;
}
