// Movement of a world object toward its destination.
#include <cstdlib>
#include <utility>

#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
constexpr int8_t kSeaMap = 4;
constexpr int32_t kBlocked = 1;
constexpr int32_t kOutside = -1;
// Turns at blocked tiles: up to 10 in a row, then a pause.
constexpr int32_t kFlipLimit = 12;
constexpr int32_t kFlipBurst = 10;
// The tenth flip raises the count to 25. Each later call takes one off, so 14 calls bring it to
// 11, below kFlipLimit, and a blocked tile may flip the axis again.
constexpr int32_t kFlipPause = 25;
constexpr int32_t kSnapBackDistance = 48;
constexpr int32_t kJumpToPositionEffect = 56;

// Strict, so a distance equal to step is still outside. The 64-bit difference keeps far apart
// coordinates from overflowing.
bool within(int32_t a, int32_t b, int32_t step) { return std::abs(int64_t{a} - b) < step; }
}  // namespace

// Sets velocity for one axis at a time: x until it is no more than speed away, then y. It stops
// without closing the remainder, so at speed 4 an object at 10 with toX 14 already counts as
// arrived in x.
void MainObject::move_to_XY() {
    if (std::abs(int64_t{x} - toX) > speed) {
        vy = 0;
        action = kMove;
        vx = x > toX ? -speed : speed;
        dir = x > toX ? kLeft : kRight;
        return;
    }
    if (std::abs(int64_t{y} - toY) <= speed) {
        vx = vy = 0;
        return;
    }
    vx = 0;
    action = kMove;
    if (y > toY) {
        vy = checkBoatSea() ? -speedSea : -speed;
        dir = kUp;
        return;
    }
    // Downward the offline voyages do not count as at sea.
    const bool seaStep = LoadMap::mapType == kSeaMap || onSea != 0 ||
                         GameCanvas::currentScreenKind == GameCanvas::ScreenKind::Login;
    vy = seaStep ? speedSea : speed;
    dir = kDown;
}

void MainObject::move_to_XY_Normal() {
    const bool farX = !within(x, toX, speed);
    const bool farY = !within(y, toY, speed);
    // The preferred axis goes first, but once it is close the other one takes over. Velocity is
    // cleared only when both are within one step.
    if (xFirst && farX) return moveX();
    if (farY) return moveY();
    if (farX) return moveX();
    vx = vy = 0;
}

void MainObject::moveX() {
    vy = 0;
    action = kMove;
    if (within(x, toX, speed)) {
        // The last step is cut to the exact remainder: from 97 to 100 at speed 5, vx becomes 3.
        // The facing is kept.
        vx = toX - x;
        return;
    }
    dir = toX < x ? kLeft : kRight;
    vx = toX < x ? -speed : speed;
}

void MainObject::moveY() {
    vx = 0;
    action = kMove;
    if (within(y, toY, speed)) {
        vy = toY - y;
        return;
    }
    const int32_t step = checkBoatSea() ? speedSea : speed;
    dir = toY < y ? kUp : kDown;
    vy = toY < y ? -step : step;
}

void MainObject::getSpeedforRun(int32_t step) {
    switch (dir) {
        case kLeft: vx = -step, vy = 0; break;
        case kUp: vx = 0, vy = -step; break;
        case kRight: vx = step, vy = 0; break;
        case kDown: vx = 0, vy = step; break;
        // Any other direction leaves the velocity as it was.
        default: break;
    }
}

void MainObject::setMove(int32_t tile) {
    if (onSea != 0) return;
    if ((tile == kBlocked || tile == kOutside) && moveFlipCount < kFlipLimit) {
        vx = vy = 0;
        // Swapping the preferred axis makes move_to_XY_Normal try to go round the obstacle on its
        // next call.
        xFirst = !xFirst;
        moveFlipCount += 1;
        if (moveFlipCount >= kFlipBurst) moveFlipCount = kFlipPause;
        return;
    }
    // Reached on a free tile and also during the pause, so the count sinks by one per call either
    // way.
    if (moveFlipCount > 0) moveFlipCount -= 1;
}

void MainObject::Move_to_Focus_Person() {
    // With no delay running, the destination follows the server position; otherwise the one
    // already set is kept.
    if (homeDelay == 0) {
        toX = serverX;
        toY = serverY;
    }
    if (x == toX && y == toY) return;
    if (within(x, toX, speed) && within(y, toY, speed)) {
        if (action == kFire || action == kSpecial || action == kDead) return;
        // The destination is pulled to the object, not the object to the destination, so there is
        // no visible jump. An attack or death returns above and keeps its action.
        toX = x;
        toY = y;
        vx = vy = 0;
        action = kStand;
        return;
    }
    move_to_XY_Normal();
}

void MainObject::moveToLastPos() {
    // Negative coordinates mean no position is stored. A gap of 48 or less is left uncorrected.
    if (lastX >= 0 && lastY >= 0 && getDistance(x, y, lastX, lastY) > kSnapBackDistance) {
        // Added before x and y change, so the effect marks the place the object leaves.
        GameScreen::addEffectEnd(kJumpToPositionEffect, 0, x, y, face, self());
        x = toX = lastX;
        y = toY = lastY;
    }
    // Cleared whether or not the object jumped, so a stored position is used once.
    lastX = lastY = -1;
}

void MainObject::updateDy() {
    if (dy > 0) {
        // The fall gains 2 per call. From dy 10 at rest the height goes 8, 4, then -2, which is
        // mirrored to 2 and settles at 0 below.
        dySpeed -= 2;
        dy += dySpeed;
    }
    if (dy < 0) {
        dy = -dy;
        dySpeed = 0;
    }
    if (dy <= 2) dy = 0;
}

void MainObject::updateForcedMove() {
    // Both steps are taken out before the checks, so a step refused here is discarded and not
    // replayed later.
    const int32_t stepX = std::exchange(forcedVx, 0);
    const int32_t stepY = std::exchange(forcedVy, 0);
    if ((stepX == 0 && stepY == 0) || returnAction(this) || action == kDead) return;
    const auto& map = GameCanvas::loadMap;
    if (!map) return;
    const int64_t nextX = int64_t{x} + stepX;
    // Each axis is tested alone, so a step over one map edge still applies on the other axis.
    // Moving toX along keeps the object from walking back.
    if (stepX != 0 && nextX > 0 && nextX < map->pixelWidth()) {
        x = static_cast<int32_t>(nextX);
        toX = x;
    }
    const int64_t nextY = int64_t{y} + stepY;
    if (stepY != 0 && nextY > 0 && nextY < map->pixelHeight()) {
        y = static_cast<int32_t>(nextY);
        toY = y;
    }
}

void MainObject::updatevXEffAva() {
    updateForcedMove();
    if (returnAction(this) || pushX == 0) return;
    const auto& map = GameCanvas::loadMap;
    const int64_t next = int64_t{x} + pushX;
    if (!map || next <= 0 || next >= map->pixelWidth()) return;
    x = static_cast<int32_t>(next);
    // Halving rounds toward zero, so a push in either direction ends. A push of 9 moves 9, 4, 2
    // and 1, 16 in all.
    pushX /= 2;
    if (pushX != 0) return;
    // The destination is reset only when the push is spent; until then it keeps its old value.
    toX = x;
    toY = y;
}
