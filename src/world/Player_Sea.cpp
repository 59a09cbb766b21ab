// The own player at sea: walking to its ship and back to land along paths,
// the map change that sailing off applies, and pushing other ships away.
#include "maps/LoadMap.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int32_t kTile = LoadMap::kTileSize;
constexpr int32_t kShipWalkLimit = 20;
// A pushed ship within this of where it last stood goes back there.
constexpr int32_t kPushReach = 48;
constexpr int32_t kPushMin = 24;
constexpr int32_t kPushMax = 48;
constexpr int32_t kPushDraws = 4;
}  // namespace

// The way aboard ends one tile below boatY for kBoard and two tiles above it for kBoardOtherSide.
// The tile left of the ship is tried first, then the one to its right; when neither can be
// reached, the player is put straight on the left spot.
void Player::setPosUpBoat() {
    if (onSea != kBoard && onSea != kBoardOtherSide) return;
    toX = x;
    toY = y;
    const int32_t pointY = onSea == kBoard ? boatY + kTile : boatY - 2 * kTile;
    autoMove = findPath((boatX - kTile) / kTile, pointY / kTile, kShipWalkLimit);
    if (!autoMove) autoMove = findPath((boatX + kTile) / kTile, pointY / kTile, kShipWalkLimit);
    if (autoMove) {
        pathIndex = 1;
        return;
    }
    x = boatX - kTile;
    y = pointY;
}

void Player::setPosDownBoat() {
    toX = x;
    toY = y;
    autoMove = findPath(boatX / kTile, boatY / kTile, kShipWalkLimit);
    pathIndex = 1;
    if (autoMove) return;
    x = boatX;
    y = boatY;
}

void Player::setNextSea() {
    // A map change held by the message reader is released here. The tick goes back to zero whether
    // or not there is a reader.
    if (GameCanvas::readMessenge) GameCanvas::readMessenge->resumeHeldChange();
    nextSeaTick = 0;
}

void Player::setMoveBoatOther() {
    if (!ridesOwnShip()) return;
    boat->boatSetVaCham(0, 0);
    const Boat& mine = *boat;
    for (const auto& object : GameScreen::vecObject.list) {
        auto* other = dynamic_cast<MainPlayer*>(object.get());
        // The matching id keeps only ships ridden by their owner, so a passenger never gets pushed
        // in the owner's place.
        if (!other || other == this || !other->boat || other->boat->id != other->id) continue;
        if (other->vx != 0 || other->vy != 0) continue;
        other->boat->boatSetVaCham(0, 0);
        const Boat& theirs = *other->boat;
        if (!CRes::setVaCham(mine.boxX, mine.boxY, mine.boxW, mine.boxH, theirs.boxX, theirs.boxY, theirs.boxW,
                             theirs.boxH)) {
            continue;
        }
        // Two spots alternate: a ship pushed from x 100 to 130 remembers 100, and at the next
        // overlap 30 is within 48, so it returns to 100 and remembers 130.
        if (std::abs(other->x - other->pushedX) <= kPushReach && std::abs(other->y - other->pushedY) <= kPushReach) {
            other->toX = other->pushedX;
            other->toY = other->pushedY;
        } else {
            int32_t px = 0;
            int32_t py = 0;
            // A blocked spot is drawn again, up to four draws in all; the last draw is used even
            // if it is blocked too.
            for (int32_t draw = 0; draw < kPushDraws; ++draw) {
                px = other->x + CRes::random_Am(kPushMin, kPushMax);
                py = other->y + CRes::random_Am(kPushMin, kPushMax);
                if (tileAt(px, py) != LoadMap::kBlocked) break;
            }
            other->toX = px;
            other->toY = py;
        }
        // This is the place before the push, so it must be stored after the test above has read
        // the older one.
        other->pushedX = other->x;
        other->pushedY = other->y;
    }
}
