// The object record's lookups and its per-frame step.
#include "world/MainObject.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "platform/mFont.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kNextSeaTicks = 249;
constexpr int32_t kFightPoseAfter = 7;
constexpr int32_t kStepSoundFrames = 20;
constexpr int32_t kStepSound = 30;
constexpr int32_t kStepSoundAtSea = 31;
constexpr float kStepVolume = 0.7f;
constexpr int8_t kSeaMap = 4;
constexpr int32_t kFreeTile = 0;
constexpr int32_t kLandSpeed = 7;
}  // namespace

std::shared_ptr<MainObject> MainObject::get_Object(int16_t id, int8_t category) {
    const auto& objects = GameScreen::vecObject.list;
    // Searches from the newest entry back, so of two objects with the same id the later one wins.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const std::shared_ptr<MainObject>& object = *it;
        if (!object || object->category != category) continue;
        // A pet is looked up by its owner's id, not by its own.
        const int16_t key = category == kPet ? object->ownerId : object->id;
        if (key != id) continue;
        // The first match decides: if it is marked for removal the answer is none, even when an
        // older entry has the same id.
        return object->removed || object->removedAlt ? nullptr : object;
    }
    return nullptr;
}

std::shared_ptr<MainObject> MainObject::getPet(int16_t ownerId) {
    for (const auto& object : GameScreen::vecObject.list) {
        // Unlike get_Object this takes the oldest match and also returns a pet already marked for
        // removal.
        if (object && object->category == kPet && object->ownerId == ownerId) return object;
    }
    return nullptr;
}

int32_t MainObject::getDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Beyond 46341 on either axis the sum passes the root's range anyway.
    constexpr int64_t kAxisCap = 46341;
    // Subtracting in 64 bits keeps far-apart coordinates from overflowing. Capping each axis then
    // keeps the squares small enough to add, and the sum is cut to the largest 32-bit value before
    // the root.
    const int64_t dx = std::min(std::abs(int64_t{x2} - x1), kAxisCap);
    const int64_t dy = std::min(std::abs(int64_t{y2} - y1), kAxisCap);
    const int64_t squares = dx * dx + dy * dy;
    return CRes::sqrt(static_cast<int32_t>(std::min<int64_t>(squares, std::numeric_limits<int32_t>::max())));
}

bool MainObject::returnAction(const MainObject* object) {
    // True means the object cannot be used: none at all, being removed, or a player whose details
    // have not arrived.
    if (!object) return true;
    return object->removed || object->removedAlt || (object->category == kPlayer && !object->infoReady);
}

bool MainObject::isInScreen() const {
    const Camera& camera = GameScreen::cameraMain;
    // The margin is larger below than above: with hone 40 the object counts as visible up to 60
    // pixels under the view, but only 40 over it.
    return x >= camera.x - w && x <= camera.x + GameCanvas::canvasWidth + w && y >= camera.y - hone &&
           y <= camera.y + GameCanvas::canvasHeight + 3 * hone / 2;
}

bool MainObject::setIsInScreen(int32_t px, int32_t py, int32_t boxW, int32_t boxH) {
    const Camera& camera = GameScreen::cameraMain;
    return px >= camera.x - boxW && px <= camera.x + GameCanvas::canvasWidth + boxW && py >= camera.y - boxH / 2 &&
           py <= camera.y + GameCanvas::canvasHeight + 3 * boxH / 2;
}

bool MainObject::isOwnPlayer() const { return GameScreen::player.get() == this; }

bool MainObject::checkBoatSea() const {
    const int8_t mapType = LoadMap::mapType;
    const bool offlineVoyage = !LoadMap::tiledMap && (mapType == 5 || mapType == 8 || mapType == 12);
    return mapType == kSeaMap || onSea != 0 || GameCanvas::currentScreenKind == GameCanvas::ScreenKind::Login ||
           offlineVoyage;
}

void MainObject::update() {
    // Fires on the 250th tick at sea, then counts afresh.
    if (onSea != 0 && ++nextSeaTick > kNextSeaTicks) {
        setNextSea();
        nextSeaTick = 0;
    }
    if (fightCountdown > 0 && --fightCountdown == 0) fightPose = kFightPoseAfter;
    if (homeDelay >= 0) homeDelay -= 1;
    x += vx;
    y += vy;
    updateChatPopup(chatDy);
    // A hidden object jumps to its goal at 2 and is shown again at 1, one frame later, so the jump
    // itself is not seen.
    if (snapCountdown > 0) {
        if (snapCountdown == 2) {
            x = toX;
            y = toY;
        } else if (snapCountdown == 1) {
            hidden = false;
        }
        snapCountdown -= 1;
    }
    updateBuff();
    updateEye();
    updateEffSpec();
    // The boat is moved only by the object whose id it carries.
    if (checkBoatSea() && boat && boat->id == id) {
        boat->updateBoat();
        updateDySea();
        // While firing, the boat holds its place and heading. A dead owner's boat still follows
        // but no longer turns.
        if (action != kFire) {
            if (action != kDead) seaDir = face;
            boat->updateXY(x, y, dySea / 10, seaDir);
        }
        const auto& map = GameCanvas::loadMap;
        // Reaching a free tile means going ashore: the sea state ends and both speeds take the
        // land value.
        if (onSea != 0 && map && map->getTile(x, y) == kFreeTile) {
            speed = speedSea = kLandSpeed;
            onSea = 0;
        }
    }
    setHpEff();
    setEffDie();
    if (action == kMove) stepSound();
    if (GameCanvas::canvasFrameCounter % 10 == 0) updateTimeSafe();
    updateEffFashion();
    updateDataEff();
    if (countdownSeconds >= 0 && GameCanvas::clockMs - lastSecondTick >= 1000) {
        // Adding exactly 1000 rather than taking the present time carries the remainder over, so
        // the countdown does not drift. After a long pause it catches up one second per frame, and
        // it stops at -1.
        lastSecondTick += 1000;
        countdownSeconds -= 1;
    }
}

void MainObject::stepSound() {
    stepSoundTick = (stepSoundTick + 1) % kStepSoundFrames;
    // At most one sound per 20 moving frames: the own player's always plays, others' one time in
    // five to limit the noise.
    if (stepSoundTick != 0 || !(isOwnPlayer() || CRes::random(5) == 0)) return;
    mSound::playSound(LoadMap::mapType == kSeaMap ? kStepSoundAtSea : kStepSound, kStepVolume);
}

void MainObject::updateTimeSafe() {
    // Whole seconds must exceed the limit, so 5 safe seconds end after 6.
    if (safeSeconds > 0 && (GameCanvas::clockMs - safeStart) / 1000 > safeSeconds) safeSeconds = 0;
}

void MainObject::resetXY() {
    toX = serverX = x;
    toY = serverY = y;
    vx = vy = 0;
}

void MainObject::setHpEff() {
    // A gain shows at once and resets the drain; only losses are animated.
    if (hp >= hpShown) {
        hpShown = hp;
        hpDrainStep = 0;
        hpDrainDelay = 0;
        return;
    }
    hpDrainDelay += 1;
    const int64_t tenth = (int64_t{hpShown} - hp) / 10;
    // The step is at least 20 and never shrinks during a drain, so the bar does not slow down near
    // the end. A fall from 1000 to 400 gives 60 per frame.
    hpDrainStep = static_cast<int32_t>(std::max<int64_t>({hpDrainStep, 20, tenth}));
    // The bar holds for ten frames, then falls from the eleventh, here to 940, and stops exactly
    // at the real value.
    if (hpDrainDelay > 10) hpShown = static_cast<int32_t>(std::max<int64_t>(int64_t{hpShown} - hpDrainStep, hp));
}

void MainObject::setWName() {
    const mFont* font = AvMain::setTextColorName(0);
    nameW = (font ? font->getWidthExactOf(name) : 0) + 8;
    // An even width can be halved without a remainder when the name is centred.
    if (nameW % 2 != 0) nameW += 1;
    // Short names share a box of 74. A text of 61 pixels gives 69, rounded up to 70, and a box of
    // 76.
    nameBoxW = nameW < 68 ? 74 : nameW + 6;
}
