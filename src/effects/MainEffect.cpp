/*
 * Moves timed effects and applies their hits. A straight flight turns a distance and a speed into
 * whole steps per tick, kept in the effect itself or in a point, and the plain update then adds
 * the effect's own steps. A homing flight instead works out heading and step anew on each call,
 * until it ends through stopUpdateNormal. The hit helpers write push, dy and the hurt action
 * straight into the target, and the bullet helpers read the effect's own frame tables.
 */
#include "effects/MainEffect.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "platform/CRes.h"
#include "world/MainObject.h"
#include "world/Point_Focus.h"

namespace {
constexpr int32_t kSeaMap = 4;
constexpr int32_t kHurt = 3;
constexpr int32_t kHomingTurn = 15;
constexpr int32_t kHomingGain = 2048;
// Within this squared distance a target behind the heading does not turn it.
constexpr int64_t kNearBehind = 4096;

bool unmoved(int32_t moveKind) { return moveKind == 9 || moveKind == 8 || moveKind == 19; }

int32_t sign(int8_t dir, int32_t magnitude) { return dir != 0 ? magnitude : -magnitude; }
}  // namespace

void MainEffect::update() {
    tick += 1;
    x += vx;
    y += vy;
}

// Integer division drops the remainders, so a flight can end short, by less than one pixel per
// tick on each axis. At speed 10, (30, 40) has root 50 and gives 5 ticks of (6, 8). A speed of 0
// or less counts as 1 and ticks is at least 1, so neither division can fail.
MainEffect::Flight MainEffect::flight(int32_t dx, int32_t dy) const {
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    // Squares in 64 bits and clamped: a far target must not wrap the root.
    const int64_t squared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    const int32_t distance = CRes::sqrt(static_cast<int32_t>(std::min<int64_t>(squared, INT32_MAX)));
    const int32_t perTick = speed > 0 ? speed : 1;
    const int32_t ticks = std::max(1, distance / perTick);
    return {dx / ticks, dy / ticks, ticks};
}

Point_Focus* MainEffect::create_Speed(int32_t dx, int32_t dy, Point_Focus* point) {
    return create_Speed(dx, dy, point, x, y, toX, toY);
}

Point_Focus* MainEffect::create_Speed(int32_t dx, int32_t dy, Point_Focus* point, int32_t fromX, int32_t fromY,
                                      int32_t destX, int32_t destY) {
    // Only (dx, dy) sets the velocity; the from and dest pairs are just stored in the point.
    const Flight f = flight(dx, dy);
    if (!point) {
        timeLive = f.ticks;
        vx = f.stepX;
        vy = f.stepY;
        return nullptr;
    }
    point->x = fromX;
    point->y = fromY;
    point->vx = f.stepX;
    point->vy = f.stepY;
    point->targetX = destX;
    point->targetY = destY;
    point->steps = f.ticks;
    return point;
}

bool MainEffect::updateAngleNormal(const std::shared_ptr<MainObject>& target, int32_t yOffset) {
    if (!target) {
        stopUpdateNormal();
        return true;
    }
    const int32_t dx = target->x - x;
    const int32_t dy = target->y - target->hone / 2 - yOffset - y;
    // Counted before the test: from 0, a timeLive of 10 allows ten steps and the eleventh call
    // ends the homing.
    countHoming += 1;
    // In homing, speed counts about a thousand units to the pixel, not whole pixels as in flight.
    const int32_t radius = speed / 1000;
    if ((std::abs(dx) < radius && std::abs(dy) < radius) || countHoming > timeLive) {
        stopUpdateNormal();
        return true;
    }
    const int32_t heading = CRes::angle(dx, dy);
    const int32_t diff = heading - angle;
    const int64_t squared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    if (std::abs(diff) < 90 || squared > kNearBehind) {
        // Turns at most 15 degrees a step. Heading 10 with angle 300 gives -290, below -180, so
        // the short way is up, to 315.
        if (std::abs(diff) < kHomingTurn) {
            angle = heading;
        } else if ((diff >= 0 && diff <= 179) || diff < -180) {
            angle = CRes::fixangle(angle + kHomingTurn);
        } else {
            angle = CRes::fixangle(angle - kHomingTurn);
        }
    }
    if (speedHoming < speed) speedHoming += kHomingGain;
    vxHoming = static_cast<int32_t>((static_cast<int64_t>(speedHoming) * CRes::getcos(angle)) >> 10);
    vyHoming = static_cast<int32_t>((static_cast<int64_t>(speedHoming) * CRes::getsin(angle)) >> 10);
    x += (dx + vxHoming) >> 10;
    y += (dy + vyHoming) >> 10;
    return false;
}

void MainEffect::setAva(int32_t kind, const std::shared_ptr<MainObject>& target) const {
    if (!target || MainObject::returnAction(target.get())) return;
    // Kind 0 keeps the push the target already has, and the kinds that set dy do so only when it
    // is 0.
    int32_t push = target->pushX;
    if (kind == -1) push = 0;
    if (kind == 0 && target->dy == 0) target->dy = 12;
    if (kind == 1) {
        push = sign(dir, 4);
        if (target->dy == 0) target->dy = 16;
    }
    if (kind == 2) {
        push = sign(dir, 6);
        if (target->dy == 0) target->dy = 20;
    }
    // These two rules follow the kinds so that they override whatever push was chosen.
    if (LoadMap::mapType == kSeaMap) push = 0;
    if (target->category == MainObject::kMonster && unmoved(target->getTypeMoveMonster())) push = 0;
    target->pushX = push;
    if (target->action != MainObject::kDead && target->action != MainObject::kFire && target->hp > 0) {
        target->action = kHurt;
        target->frameTick = 0;
        target->resetAction();
        return;
    }
    target->pushX = 0;
    target->dy = 0;
}

// Unlike setAva, this replaces a dy already set, and does so before the action check.
void MainEffect::setDy(int32_t height, const std::shared_ptr<MainObject>& target) {
    if (!target || MainObject::returnAction(target.get())) return;
    target->dy = height;
    if (target->action == MainObject::kDead || target->action == MainObject::kFire) return;
    target->action = kHurt;
    target->frameTick = 0;
}

void MainEffect::paint_Bullet(mGraphics& g, FrameImage& strip, int32_t index, int32_t px, int32_t py) const {
    if (index < 0 || index >= static_cast<int32_t>(frameByDirection.size())) return;
    strip.drawFrame(frameByDirection[static_cast<size_t>(index)], static_cast<float>(px), static_cast<float>(py),
                    transformByDirection[static_cast<size_t>(index)], 3, g);
}

int32_t MainEffect::setFrameAngle(int32_t degrees) const {
    if (degrees < 16 || degrees > 345) return 12;
    // Degrees 16 to 345 give index 1 to 23: 16 reads frame 11 of the default table and 345 reads
    // frame 13.
    return frameByAngle[static_cast<size_t>((degrees - 15) / 15 + 1)];
}

void MainEffect::setAngle() { dir = x < toX ? 2 : 0; }
