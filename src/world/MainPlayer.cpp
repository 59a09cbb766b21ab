/*
 * Moves a player over the tile grid, carries it through boarding and leaving ships, and scripts
 * simulated training players. setMove looks one step ahead and keeps, turns or clears vx and vy;
 * it stands aside while a sea state is set. setActionSea starts such a state, and repeated calls
 * of updateActionUpBoat then take it through approach, jump and landing, with the differences
 * between states held in boardingRows. The ship passes between the player's boat field and
 * GameScreen's ship list on the way. checkRemoveBoat ends a state that has run too long off a sea
 * map.
 */
#include "world/MainPlayer.h"

#include <cstdlib>

#include "effects/skills/Plash.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Start_Skill.h"

namespace {
constexpr int32_t kTile = LoadMap::kTileSize;
constexpr int32_t kSeaSpeed = 3;
constexpr int32_t kLandSpeed = 7;
constexpr int32_t kSeaBob = 4;
// A sailed-in player starts this far left of its landing point.
constexpr int32_t kArrivalLead = 80;
// The jump's height above the ground by frame.
constexpr std::array<int32_t, 6> kJumpHeights{5, 10, 12, 12, 7, 2};
// After boarding: head off at 20 frames, sail off the map at 50.
constexpr int32_t kSailHeadFrame = 20;
constexpr int32_t kSailOffFrame = 50;
constexpr int32_t kSailHeadDistance = 120;
constexpr int32_t kLandedReach = 48;
// The simulated training player: its turn every 75 frames, a fire after 80.
constexpr int32_t kTrainTurnFrames = 75;
constexpr int32_t kTrainFireFrames = 80;

bool onSeaMap() { return LoadMap::mapType == LoadMap::kSeaMap; }
}  // namespace

// One sea state's boarding: how the counter runs on the way, when the jump
// starts, its velocity and landing frame, and whether it ends on a ship.
struct MainPlayer::BoardingRow {
    // kWhileNoPath starts counting only when the walk is over; kNever leaves the start of the jump
    // to distance alone.
    enum class Count { kAlways, kWhileNoPath, kNever };
    Count count;
    bool needsNoPath;
    int32_t jumpDistance;
    // The jump also starts once the counter passes this; -1 never.
    int32_t counterLimit;
    // Fixed jump velocity; toward the boarding point when aimed.
    bool aimed;
    int32_t jumpVx;
    int32_t jumpVy;
    // The number of runBoarding calls the jump takes, counting the one that lands.
    int32_t landingFrame;
    bool boards;
    // Landing puts the player on the boarding point (and the target with
    // it when `targetToo`).
    bool snaps;
    bool targetToo;
};

// States 1 to 4.
const std::array<MainPlayer::BoardingRow, 4> MainPlayer::boardingRows{{
    {BoardingRow::Count::kAlways, true, 48, 40, true, 0, 0, 6, true, true, true},
    {BoardingRow::Count::kWhileNoPath, false, 72, 9, false, 0, 6, 5, false, false, false},
    {BoardingRow::Count::kAlways, false, 72, 40, true, 0, 0, 6, true, true, false},
    {BoardingRow::Count::kNever, true, 48, -1, false, 0, -12, 5, false, false, false},
}};

// Without a map everything reads as blocked, so no position passes isFree.
int32_t MainPlayer::tileAt(int32_t px, int32_t py) {
    const auto& map = GameCanvas::loadMap;
    return map ? map->getTile(px, py) : LoadMap::kBlocked;
}

bool MainPlayer::isFree(int32_t tile) { return tile == LoadMap::kFree || tile == LoadMap::kFreeSecond; }

// False for a passenger on someone else's ship, so only the owner checks for collisions.
bool MainPlayer::ridesOwnShip() const { return boat && boat->id == id; }

void MainPlayer::stopStep() {
    vx = vy = 0;
    // A dead player stops too but must stay dead.
    if (action != kDead) action = kStand;
}

void MainPlayer::setMove(bool slide) {
    // During a sea state the boarding code sets the movement, and the grid must not stop a player
    // who jumps over water.
    if (onSea != 0 || !GameCanvas::loadMap) return;
    if (tileAt(x + vx, y + vy) == LoadMap::kBlocked) {
        if (slide) {
            setAutoMoveNear();
        } else {
            stopStep();
        }
    } else if (onSeaMap()) {
        setMoveSea();
    }
    // Only a player at rest is moved off a bad tile; one still in motion gets the chance to walk
    // out. A tile of -1 is handled like a blocked one.
    if (vx != 0 || vy != 0) return;
    const int32_t here = tileAt(x, y);
    if (here == LoadMap::kBlocked || here == -1) setFreePlace();
}

void MainPlayer::setAutoMoveNear() {
    const LoadMap* map = GameCanvas::loadMap.get();
    if (!map) return;
    const int32_t nx = x + vx;
    const int32_t ny = y + vy;
    const auto freeAt = [](int32_t px, int32_t py) { return isFree(tileAt(px, py)); };
    if (vy != 0) {
        // The index modulo the map width gives the column: index 95 on a map 30 wide is column 5.
        // The edge tests below keep the sideways lookup from leaving the row.
        const int32_t column = map->mapW > 0 ? map->getIndex(nx, ny) % map->mapW : 0;
        // Both the tile beside the blocked one and the tile beside the player must be free, or the
        // turn would lead into another wall. Left is tried before right.
        if (column > 0 && freeAt(nx - kTile, ny) && freeAt(x - kTile, y)) {
            vx = -speed;
            dir = kLeft;
        } else if (column < map->mapW - 1 && freeAt(nx + kTile, ny) && freeAt(x + kTile, y)) {
            vx = speed;
            dir = kRight;
        }
        // The blocked direction is dropped even when no side is open, and the player then stands
        // still.
        vy = 0;
    } else if (vx != 0) {
        if (freeAt(nx, ny - kTile) && freeAt(x, y - kTile)) {
            vy = -speed;
            dir = kUp;
        } else if (freeAt(nx, ny + kTile) && freeAt(x, y + kTile)) {
            vy = speed;
            dir = kDown;
        }
        vx = 0;
    }
    if (vx == 0 && vy == 0 && action != kDead) action = kStand;
}

void MainPlayer::setFreePlace() {
    const LoadMap* map = GameCanvas::loadMap.get();
    if (!map) return;
    // No ring beyond the map's diagonal can reach a tile of it.
    const int64_t w = map->pixelWidth();
    const int64_t h = map->pixelHeight();
    // The sum is made in 64 bits and capped before the 32-bit square root. A map of 480 by 320
    // gives about 576, plus one ring step about 600, so the search ends after the ring at that
    // radius.
    const int64_t diagonal = CRes::sqrt(int32_t(std::min<int64_t>(w * w + h * h, INT32_MAX))) + kFreeRingStep;
    int32_t r = kFreeRingFirst;
    int32_t a = 0;
    while (r <= diagonal) {
        // Sine and cosine are scaled by 1000, so the position is scaled as well and divided back
        // once the point is known to be usable.
        const int64_t sx = int64_t(x) * 1000 + int64_t(r) * CRes::getcos(a);
        const int64_t sy = int64_t(y) * 1000 + int64_t(r) * CRes::getsin(a);
        // Negative points are dropped before the division, which rounds toward zero: -500 / 1000
        // would give 0 and pass for a place on the map's edge.
        if (sx >= 0 && sy >= 0) {
            const auto px = int32_t(sx / 1000);
            const auto py = int32_t(sy / 1000);
            if (isFree(tileAt(px, py))) {
                x = px;
                y = py;
                resetAction();
                return;
            }
        }
        // Steps of 44 degrees give nine points a ring, from 0 to 352, before the radius grows by
        // 24.
        a += kFreeAngleStep;
        if (a >= 360) {
            a = 0;
            r += kFreeRingStep;
        }
    }
}

void MainPlayer::setMoveSea() {
    if (!onSeaMap() || !ridesOwnShip()) return;
    // The own box is placed with the coming step and the other ships' boxes with no movement, so
    // the overlap is found before the ships meet.
    boat->boatSetVaCham(vx, vy);
    for (const auto& other : GameScreen::vecObject.list) {
        if (!other || other.get() == this || !other->boat || other->boat->id != other->id) continue;
        if (!setIsInScreen(other->x, other->y, 50, 50)) continue;
        other->boat->boatSetVaCham(0, 0);
        const Boat& mine = *boat;
        const Boat& theirs = *other->boat;
        if (!CRes::setVaCham(mine.boxX, mine.boxY, mine.boxW, mine.boxH, theirs.boxX, theirs.boxY, theirs.boxW,
                             theirs.boxH)) {
            continue;
        }
        // Only a ship in the direction of travel stops the player. Moving right from x = 100, an
        // overlapping ship at x = 90 is ignored, so two touching ships can part.
        const bool ahead = (vx > 0 && other->x > x) || (vx < 0 && other->x < x) || (vy > 0 && other->y >= y) ||
                           (vy < 0 && other->y < y);
        if (!ahead) continue;
        stopStep();
        return;
    }
}

// Progress left from an earlier state is cleared first, since runBoarding reads boardStage and
// boardTicks from its first call.
void MainPlayer::setActionSea(int32_t state, int32_t px, int32_t py) {
    onSea = int8_t(state);
    boardTicks = 0;
    autoMove.reset();
    boardStage = 0;
    boatX = boatY = 0;
    countSeaState = 0;
    if (state == kBoard || state == kBoardOtherSide) {
        for (const auto& ship : GameScreen::vecBoat.list) {
            if (!ship || ship->id != id) continue;
            // The boarding point lies behind the ship: left of one facing right, right of one
            // facing any other way.
            boatX = ship->dir == kRight ? ship->x - Boat::kHullOffset : ship->x + Boat::kHullOffset;
            boatY = ship->y;
            setPosUpBoat();
            return;
        }
        // With no ship of its own in the list the player cannot board; it is marked as removed and
        // the state ends at once.
        setNextSea();
        onSea = kOnLand;
        return;
    }
    if (state != kArriveDown && state != kArriveUp) return;
    boatX = px;
    boatY = py;
    // Saved before x and y are moved to the ship, because land later sends the player to this
    // point.
    originX = x;
    originY = y;
    x = px - kArrivalLead;
    y = py;
    boat = std::make_shared<Boat>(id, x, y, 0, face);
    boat->partIds = shipParts;
    for (const auto& ship : GameScreen::vecBoat.list) {
        if (ship && ship->id == id) {
            // The player now rides a newly made ship, so the listed one with the same id goes, or
            // there would be two. The loop stops here because the list it walks has changed.
            GameScreen::removeBoatVec_And_mItem(ship);
            break;
        }
    }
    setPosDownBoat();
    speed = speedSea = kSeaSpeed;
    dySeaSpeed = kSeaBob;
}

void MainPlayer::updateActionUpBoat() {
    switch (onSea) {
        case kBoard: updateActionUp(); break;
        case kArriveDown: updateActionDown(); break;
        case kBoardOtherSide: updateActionUp_2(); break;
        case kArriveUp: updateActionDown_2(); break;
        default: break;
    }
    // Counts on land as well; setActionSea sets it back to 0 for each new state.
    countSeaState += 1;
}

void MainPlayer::updateActionUp() { runBoarding(boardingRows[0]); }
void MainPlayer::updateActionDown() { runBoarding(boardingRows[1]); }
void MainPlayer::updateActionUp_2() { runBoarding(boardingRows[2]); }
void MainPlayer::updateActionDown_2() { runBoarding(boardingRows[3]); }

void MainPlayer::runBoarding(const BoardingRow& row) {
    if (boardStage == 1) return afterLanding(row);
    if (action == kJump) {
        const size_t frameIndex = size_t(jumpFrame);
        // Frames beyond the table give height 0. On the landing frame land sets dy to 0 in the
        // same call, so that frame's height does not remain.
        dy = frameIndex < kJumpHeights.size() ? kJumpHeights[frameIndex] : 0;
        jumpFrame += 1;
        if (jumpFrame >= row.landingFrame) land(row);
        return;
    }
    const bool noPath = !autoMove;
    if (row.count == BoardingRow::Count::kAlways || (row.count == BoardingRow::Count::kWhileNoPath && noPath)) {
        boardTicks += 1;
    }
    // States 1 and 4 wait for the walk to end. State 1 counts meanwhile, so after a long walk it
    // may jump at once, however far away it is.
    if (row.needsNoPath && !noPath) return;
    const bool near = getDistance(x, y, boatX, boatY) <= row.jumpDistance;
    // The counter is the way out when the player never gets near: with a limit of 9 the jump
    // starts on the tenth count.
    if (near || (row.counterLimit >= 0 && boardTicks > row.counterLimit)) startJump(row);
}

void MainPlayer::startJump(const BoardingRow& row) {
    jumpFrame = 0;
    action = kJump;
    face = dir = kRight;
    autoMove.reset();
    if (row.aimed) {
        // A sixth of the gap fits the six frames of the aimed jumps. A gap of 50 gives 8 a frame,
        // 48 in all, and the snap in land makes up the missing 2.
        vx = (boatX - x) / 6;
        vy = (boatY - y) / 6;
    } else {
        vx = row.jumpVx;
        vy = row.jumpVy;
    }
    if (row.boards || !boat) return;
    // A player leaving its ship hands it to the screen's list before letting go of it, so the ship
    // stays in the world.
    GameScreen::addBoatVec_And_mItem(boat, true);
    boat.reset();
}

void MainPlayer::land(const BoardingRow& row) {
    dy = 0;
    action = kStand;
    vx = vy = 0;
    boardStage = 1;
    boardTicks = 0;
    if (row.snaps) {
        x = boatX;
        y = boatY;
        if (row.targetToo) {
            toX = x;
            toY = y;
        }
    }
    if (!row.boards) {
        speed = speedSea = kLandSpeed;
        // Back on land, the player walks to the position that setActionSea saved.
        headTo(originX, originY);
        return;
    }
    speed = speedSea = kSeaSpeed;
    face = dir = kRight;
    for (const auto& ship : GameScreen::vecBoat.list) {
        if (!ship || ship->id != id) continue;
        // Taking a share of the ship before it leaves the list keeps it alive.
        boat = ship;
        GameScreen::removeBoatVec_And_mItem(ship);
        return;
    }
    // No ship was found to board, so the player is marked as removed instead of being left on the
    // water.
    setNextSea();
}

void MainPlayer::afterLanding(const BoardingRow& row) {
    if (!row.boards) {
        // Leaving ends only when the path is used up and the player is within 48 of its saved
        // position; until then setMove stays off.
        if (!autoMove && getDistance(x, y, originX, originY) <= kLandedReach) onSea = kOnLand;
        return;
    }
    boardTicks += 1;
    // Exact matches make each step happen once: at 20 the ship heads 120 to the right, and at 50
    // the player is marked as removed.
    if (boardTicks == kSailHeadFrame) headTo(x + kSailHeadDistance, y);
    if (boardTicks == kSailOffFrame) setNextSea();
}

void MainPlayer::checkRemoveBoat() {
    // The state is cut short from count 121 on, and only off a sea map while the player holds a
    // ship.
    if (!boat || onSeaMap() || countSeaState <= kSeaStateFrames) return;
    // A boarding player is on its way out and is marked as removed; otherwise the ship is dropped
    // and walking speed returns.
    if (onSea == kBoard || onSea == kBoardOtherSide) {
        setNextSea();
    } else {
        speed = speedSea = kLandSpeed;
        boat.reset();
        countSeaState = 0;
    }
    onSea = kOnLand;
}

void MainPlayer::setPosUpBoat() {
    if (onSea != kBoard && onSea != kBoardOtherSide) return;
    // The approach ends one tile left of the boarding point, half a tile above it for state 1 and
    // half a tile below it for state 3; the jump covers the rest.
    toX = boatX - kTile;
    toY = onSea == kBoard ? boatY - kTile / 2 : boatY + kTile / 2;
}

void MainPlayer::setPosDownBoat() {
    toX = boatX;
    toY = boatY;
}

void MainPlayer::setNextSea() { removed = true; }

void MainPlayer::headTo(int32_t px, int32_t py) {
    toX = px;
    toY = py;
}

void MainPlayer::resetAction() {
    vx = vy = 0;
    toX = x;
    toY = y;
    // A fire or a death goes on to its end; only the movement is cancelled.
    if (action == kFire || action == kDead) return;
    action = kStand;
    actionSub = 0;
}

std::shared_ptr<iCommand> MainPlayer::getCenterCmd() {
    const auto& map = GameCanvas::loadMap;
    return map && map->mapLang() ? GameScreen::talkCommand : nullptr;
}

void MainPlayer::addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    // The running fire is begun before the new record is added.
    if (currentFire) currentFire->beginSkill();
    addFireRecord(std::make_shared<Start_Skill>(self(), targets, skill));
}

void MainPlayer::setDataBeginSkill(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    splash = std::make_shared<Plash>(skill, self(), targets);
    vx = vy = 0;
    // The target is set to the player's own position so that no earlier walk goes on during the
    // fire.
    toX = x;
    toY = y;
    action = kFire;
}

void MainPlayer::updateMapTrain() {
    // trainDelay shifts the rhythm, so players with different delays do not all turn on the same
    // frame.
    const int32_t tick = GameCanvas::canvasFrameCounter + trainDelay;
    if (tick % kTrainTurnFrames == 0 && CRes::random(3) == 0 && action != kFire && currentFire) {
        if (trainStartTiles.empty()) return;
        // The spots are tiles: walk to the chosen tile's centre, as the own
        // player does.
        const auto& spot = trainStartTiles[size_t(CRes::random(int32_t(trainStartTiles.size())))];
        toX = spot[0] * kTile + kTile / 2;
        toY = spot[1] * kTile + kTile / 2;
        return;
    }
    // Frames that send the player walking return above and do not count toward the next fire.
    countTrainFire += 1;
    if (countTrainFire <= kTrainFireFrames || trainTable.empty()) return;
    // Reset before a monster is looked for, so a turn without one waits the full 81 counts again.
    countTrainFire = 0;
    toX = x;
    toY = y;
    std::shared_ptr<MainObject> monster;
    for (const auto& object : GameScreen::vecObject.list) {
        // The first monster in list order within range is taken, not the nearest.
        if (object && object->category == kMonster && getDistance(x, y, object->x, object->y) <= Player::rangeFocus) {
            monster = object;
            break;
        }
    }
    if (!monster) return;
    // Brings the index back into range if the table is now shorter than when it was last advanced.
    if (trainIndex >= int32_t(trainTable.size())) trainIndex = 0;
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, trainTable[size_t(trainIndex)]);
    trainIndex = (trainIndex + 1) % int32_t(trainTable.size());
    auto target = std::make_shared<Object_Effect_Skill>(monster->id, monster->category);
    // Each hit takes a tenth of the full health: with maxHp 500 and hp 320 the damage is 50 and
    // hpNew is 270. The monster's own hp is not changed here.
    target->damage = monster->maxHp / 10;
    target->hpNew = monster->hp - target->damage;
    skill->targets.addElement(std::move(target));
    addSkillFire(skill, skill->targets);
}
