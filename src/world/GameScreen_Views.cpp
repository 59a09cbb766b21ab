// Views of the world screen (free camera, player view, special paint) and
// its input, with the lookups other parts use.
#include <algorithm>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kViewStep = 10;
constexpr int32_t kViewKeyFrames = 40;
// Exclusive: an object at exactly 160 is out of reach.
constexpr int32_t kCatchReach = 160;
constexpr int32_t kViewSettingsCommand = 29;
constexpr int32_t kViewExitCommand = 30;
}  // namespace

// Ends special paint and clears the highlights by which paintSpec picks objects. The result is
// true in every case.
bool GameScreen::isPaintNormal() {
    specialPaint = false;
    specialPaintFrames = 0;
    for (const auto& object : vecObject.list) {
        if (object) object->highlight = false;
    }
    return true;
}

void GameScreen::updatePaintSpec() {
    // A count of zero or less means no timer, so special paint then lasts until isPaintNormal is
    // called. From 3, the third call ends it.
    if (!specialPaint || specialPaintFrames <= 0 || --specialPaintFrames > 0) return;
    isPaintNormal();
    // Only this timed end gives control back; isPaintNormal leaves canControl alone.
    Player::canControl = true;
}

// Zero stops after clearing the free-camera state. Other values also drop the focus and replace
// the screen's commands.
void GameScreen::setTypeViewPlayer(int8_t value) {
    viewType = value;
    freeView = false;
    viewDX = viewDY = 0;
    if (value == 0) return;
    viewEntered = true;
    focusObject.reset();
    centerCommand.reset();
    leftCommand = screenCommand(kViewSettingsCommand);
    rightCommand = screenCommand(kViewExitCommand);
    if (!player) return;
    // Puts the player mid-width and about two thirds down. On a 480 by 320 canvas, a player at
    // (1000, 600) gives (760, 388), as 320 / 3 is cut to 106.
    viewX0 = cameraMain.targetX = player->x - GameCanvas::canvasWidth / 2;
    viewY0 = cameraMain.targetY = player->y - (GameCanvas::canvasHeight / 3) * 2;
}

bool GameScreen::isRoom() {
    const int32_t mapId = GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1;
    return mapId == 100 || mapId == 101;
}

// A marked focus wins at any distance. Otherwise the first marked object within reach in list
// order is taken, not the nearest; -1 means none.
int16_t GameScreen::checkCapture() {
    if (focusObject && focusObject->catchMark > 0) return focusObject->id;
    if (!player) return -1;
    for (const auto& object : vecObject.list) {
        if (!object || object->removed || object->catchMark <= 0) continue;
        if (MainObject::getDistance(object->x, object->y, player->x, player->y) < kCatchReach) return object->id;
    }
    return -1;
}

void GameScreen::updatekey() {
    if (viewType != 0) {
        updateKeyView();
    } else if (player) {
        player->updateKey();
    }
    AvMain::updatekey();
}

void GameScreen::updateKeyView() {
    const bool left = GameCanvas::keyMove(MainObject::kLeft);
    const bool up = GameCanvas::keyMove(MainObject::kUp);
    const bool right = GameCanvas::keyMove(MainObject::kRight);
    const bool down = GameCanvas::keyMove(MainObject::kDown);
    if (!left && !up && !right && !down) return;
    viewTimer = kViewKeyFrames;
    // The first press only takes the current camera position as origin. Movement starts with the
    // next call.
    if (!freeView) {
        freeView = true;
        viewX0 = cameraMain.x;
        viewY0 = cameraMain.y;
        viewDX = viewDY = 0;
        return;
    }
    // Offsets are subtracted from the origin, so left adds: with viewX0 300, one step left gives
    // 290. Opposite keys cancel out.
    viewDX += (left ? kViewStep : 0) - (right ? kViewStep : 0);
    viewDY += (up ? kViewStep : 0) - (down ? kViewStep : 0);
    // The camera goes to (viewX0 - viewDX, viewY0 - viewDY): keep it within its limits.
    viewDX = std::clamp(viewDX, viewX0 - cameraMain.maxX, std::max(viewX0, viewX0 - cameraMain.maxX));
    // std::clamp needs its low bound not above the high one. With a negative maxY the max makes
    // both equal, which pins the camera at maxY.
    viewDY = std::clamp(viewDY, viewY0 - cameraMain.maxY, std::max(viewY0, viewY0 - cameraMain.maxY));
}

void GameScreen::updatePointer() {
    AvMain::updatePointer();
    if (!LoadMap::tiledMap) return updatePointerMapOffLine();
    // Offline maps have already taken the pointer above, even when another screen is current; the
    // HUD needs this screen to be current.
    if (GameCanvas::currentScreen != this) return;
    updatePointerHud();
}

void GameScreen::updatePointerHud() {
    if (viewType != 0) {
        Interface_Game::updateMoveCamera();
    } else {
        Interface_Game::updateInGame();
    }
}
