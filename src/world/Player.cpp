// The own player's frame: its update in order, death and automatic revive,
// the position reports, path walking, the training map, the money count
// and the chest transfers, and its painting.
#include "world/Player.h"

#include <algorithm>
#include <cstdlib>

#include "effects/skills/Plash.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Start_Skill.h"

namespace {
constexpr int32_t kTile = LoadMap::kTileSize;
constexpr int32_t kWidth = 26;
constexpr int32_t kHeight = 52;
constexpr int32_t kSpeed = 7;
constexpr int32_t kStartVitals = 100;
// The hit pose of a player that a movement-blocking effect stops.
constexpr int32_t kHitPose = 20;
constexpr int32_t kHitPoseFrames = 150;
// The event request goes out 88 frames after the event message.
constexpr int32_t kEventFrames = 87;
// The training map: its commands, the experience request every 125 frames
// and a new spot at most every 75.
constexpr int32_t kTrainXpFrames = 125;
constexpr int32_t kTrainTurnFrames = 75;
constexpr int32_t kTrainWalkLimit = 200;
constexpr int32_t kTrainSpotDraws = 10;
constexpr int32_t kWalkLimit = 30;
// The money count-down: about ten steps, at least 100 each.
constexpr int64_t kMoneySteps = 10;
constexpr int64_t kMoneyMinStep = 100;
// Chest transfers.
constexpr int8_t kIntoChest = 1;
constexpr int8_t kOutOfChest = 2;
constexpr int8_t kPotionKind = 4;
constexpr int32_t kDeathStripFrameTicks = 5;

GameScreen* screen() { return GameCanvas::gameScreen.get(); }

// Both id ranges include their ends, and the type must match too, since ids alone do not tell the
// kinds apart here.
bool isGemPotion(const MainItem& item) {
    const int32_t id = item.itemId;
    return item.typeObject == kPotionKind && ((id >= 44 && id <= 79) || (id >= 362 && id <= 367));
}

// Sends one request for each matching entry with its whole quantity. The list itself is not
// changed here.
void sendToChest(const mVector<std::shared_ptr<MainItem>>& items, int8_t action, bool (*matches)(const MainItem&, int8_t),
                 int8_t kind) {
    for (const auto& item : items.list) {
        if (!item || !matches(*item, kind)) continue;
        GlobalService::gI().Chest(action, int16_t(item->itemId), int8_t(item->typeObject), item->quantity);
    }
}

bool ofKind(const MainItem& item, int8_t kind) { return item.typeObject == kind; }
// Ignores the kind; the parameter is there only to fit the filter type sendToChest takes.
bool gem(const MainItem& item, int8_t) { return isGemPotion(item); }

// The training spot to walk to next (the list is not empty): another than
// the last one, when one of ten draws finds it.
int32_t pickTrainSpot() {
    const int32_t count = int32_t(MainObject::trainStartTiles.size());
    // The last spot may lie outside the present list, so it is clamped before it serves as the
    // fallback. With a single spot, already used last, all ten draws repeat it and 0 is returned.
    int32_t spot = std::clamp(Player::lastTrainSpot, 0, count - 1);
    for (int32_t draw = 0; draw < kTrainSpotDraws; ++draw) {
        const int32_t drawn = CRes::random(count);
        if (drawn != Player::lastTrainSpot) {
            spot = drawn;
            break;
        }
    }
    Player::lastTrainSpot = spot;
    return spot;
}
}  // namespace

Player::Player() {
    category = kPlayer;
    w = kWidth;
    hone = kHeight;
    speed = speedSea = kSpeed;
    x = toX = GameCanvas::canvasWidth / 2;
    y = toY = GameCanvas::canvasHeight / 2;
    // Starting the report point at the position keeps the first frame from counting as a walk.
    lastReportX = x;
    lastReportY = y;
    hp = mp = maxHp = maxMp = kStartVitals;
    action = kStand;
    makeHotKeys();
    hotKeyBuff.assign(size_t(kHotKeyColumns), nullptr);
}

// --- the frame ---

void Player::update() {
    if (onSea != kOnLand) updateActionUpBoat();
    checkRemoveBoat();
    // Comes before the action step, so a held player is already standing when its animation is
    // chosen.
    if (check_Move_EffSpec()) stopForEffect();
    // The direction keys still set the facing; a stun turns it back.
    if (checkEffSpec(kStun)) dir = heldFacing;
    updateActionPerson();
    if (action != kFire && !isMoveToPoint) setMove(true);
    updatePlayer();
    setFocus(false);
    setCmdGame();
    setAutoPlayer();
    // A straight walk to a point overrides both path and attack: the path is dropped each frame it
    // lasts. It ends once both gaps are below one step, at speed 7 a gap of 6.
    if (isMoveToPoint) {
        move_to_XY_Normal();
        autoMove.reset();
        if (std::abs(int64_t(x) - toX) < speed && std::abs(int64_t(y) - toY) < speed) isMoveToPoint = false;
    } else if (!autoMove && currentFire) {
        if (currentFire->finished) {
            currentFire.reset();
        } else {
            currentFire->setMoveFire();
        }
    }
    updateDelay();
    // The lock lasts no longer than the attack action.
    if (GameScreen::cameraLock && action != kFire) GameScreen::cameraLock = false;
    updateMoney();
    if (reconnectState != 3 && reconnectState != 4 && reconnectState != 6) StepAutoReconnect();
    // The counter only runs while an event is pending and is cleared on sending, so the next event
    // waits its full time.
    if (isEventPending && ++eventCount > kEventFrames) {
        isEventPending = false;
        eventCount = 0;
        if (GameScreen* game = screen()) game->centerCommand.reset();
        GlobalService::gI().VotBanhChung(1, 1, 3);
    }
    MainObject::update();
}

// Runs every frame the effect lasts. An attack still waiting begins from where the player stands,
// as it can no longer walk into range. The hit pose is set only when no pose is running, but its
// time is always renewed.
void Player::stopForEffect() {
    vx = vy = 0;
    if (action == kMove) action = kStand;
    if (currentFire && !currentFire->finished) {
        currentFire->beginSkill();
        if (fightCountdown <= 0) fightPose = kHitPose;
        fightCountdown = kHitPoseFrames;
    } else if (currentFire) {
        currentFire.reset();
    }
    autoMove.reset();
}

void Player::updatePlayer() {
    if (LoadMap::mapType == LoadMap::kTrainingMap) updateMapTrain();
    if (hp <= 0) {
        hp = mp = 0;
        if (action != kDead) {
            splash.reset();
            // Marks the attack as finished instead of dropping it; update releases it later in the
            // same frame, or in a following one.
            if (currentFire) currentFire->finished = true;
            autoMove.reset();
            setStart_EndAutoFire(false);
            Interface_Game::clearEffCurrent();
            setCmdGame();
            // The equality test starts the death once, when the count is reached, even if this
            // code runs again before the action changes.
            if (++dieTicks == kDieCountFrames) beginDie(nullptr);
        }
        checkAutoRevice();
    }
    if (autoMove) {
        // Picks the next point first, so the move below already heads for it in the same frame.
        updatePosTrans();
        move_to_XY();
    } else if (!canControl) {
        // Control comes back once no path is left. Moving the report point here keeps the walk
        // made without control from being reported as a step.
        canControl = true;
        lastReportX = x;
        lastReportY = y;
    }
    // Squared, so that a walk of exactly 50 pixels counts: the integer root
    // gives 49 for 2500.
    const int64_t dx = int64_t(x) - lastReportX;
    // Widened to 64 bits so that the squares cannot overflow. A walk of 40 by 30 gives exactly
    // 2500 and counts.
    const int64_t dy = int64_t(y) - lastReportY;
    const bool walked = dx * dx + dy * dy >= int64_t(kReportDistance) * kReportDistance;
    // Besides distance, long key movement and the end of the idle count each cause a report. Their
    // counters go to -1 so that one event sends one report; actionStand counts fireIdle down to
    // the 0 tested here.
    if (walked || countKeyMove > kKeyMoveReportFrames || fireIdle == 0) {
        if (countKeyMove > kKeyMoveReportFrames) countKeyMove = -1;
        if (fireIdle == 0) fireIdle = -1;
        reportPosition();
    }
    // The new list replaces the old one as a whole and is taken once.
    if (pkTargetIdsNew) {
        pkTargetIds = std::move(*pkTargetIdsNew);
        pkTargetIdsNew.reset();
    }
    if (LoadMap::mapType == LoadMap::kSeaMap && ridesOwnShip() && GameCanvas::canvasFrameCounter % 20 == 0) {
        setMoveBoatOther();
    }
}

void Player::reportPosition() {
    // Updated even when nothing is sent, so the distance is always counted from the last attempt.
    lastReportX = x;
    lastReportY = y;
    const bool blocked = check_Move_EffSpec();
    if (!canControl || blocked || LoadMap::mapType == LoadMap::kTrainingMap || onSea != kOnLand) return;
    GlobalService::gI().Obj_Move(int16_t(x), int16_t(y));
}

// Called on each frame without hit points. A countdown of 2 takes two frames to run out, the third
// sends the request, and the wait then starts again.
void Player::checkAutoRevice() {
    if (!isAutoRevive) return;
    if (autoReviveCountdown > 0) {
        autoReviveCountdown -= 1;
        return;
    }
    GlobalService::gI().Auto_revice(1);
    autoReviveCountdown = kReviveFrames;
}

// Does nothing until the present point is within one step on both axes, then sets the next one.
void Player::updatePosTrans() {
    if (!autoMove) return;
    if (std::abs(int64_t(x) - toX) > speed || std::abs(int64_t(y) - toY) > speed) return;
    const auto& path = *autoMove;
    const int32_t last = int32_t(path.size()) - 1;
    // Past the last entry the path is over. The exact end point is cleared too, so it cannot bend
    // a later path.
    if (pathIndex > last) {
        pathIndex = 0;
        autoMove.reset();
        pathEndX = pathEndY = 0;
        return;
    }
    // The last cell is replaced by the exact end point when one is set; 0 means none.
    if (pathIndex == last && pathEndX > 0 && pathEndY > 0) {
        toX = pathEndX;
        toY = pathEndY;
        pathIndex += 1;
        return;
    }
    // Each entry packs a tile, column in the high byte and row in the low one: 1283 is 0x0503,
    // column 5 and row 3, and the target becomes that tile's centre. The unsigned cast keeps
    // columns above 127 from turning negative.
    const int32_t cell = uint16_t(path[size_t(std::max(0, pathIndex))]);
    const int32_t column = cell >> 8;
    const auto row = int32_t(int8_t(cell & 0xFF));
    toX = column * kTile + kTile / 2;
    toY = row * kTile + kTile / 2;
    pathIndex += 1;
}

// Searches from the player's tile and gives nothing without a map, without a path, or when the
// path has more entries than the limit. A sea map gets a second search with the last argument
// changed.
std::optional<std::vector<int16_t>> Player::findPath(int32_t column, int32_t row, int32_t limit) const {
    LoadMap* map = GameCanvas::loadMap.get();
    if (!map) return std::nullopt;
    const auto fits = [limit](const std::optional<std::vector<int16_t>>& path) {
        return path && int32_t(path->size()) <= limit;
    };
    auto path = map->updateFindRoad(column, row, x / kTile, y / kTile, limit, this, false);
    if (!fits(path) && LoadMap::mapType == LoadMap::kSeaMap) {
        path = map->updateFindRoad(column, row, x / kTile, y / kTile, limit, this, true);
    }
    if (!fits(path)) return std::nullopt;
    return path;
}

void Player::setXtoYto(int32_t px, int32_t py) { walkTo(px, py, kWalkLimit); }

void Player::walkTo(int32_t px, int32_t py, int32_t limit) {
    // Ends the present leg at once, so the new path is taken up on the next step. If no path is
    // found the player simply stays where it is.
    toX = x;
    toY = y;
    autoMove = findPath(px / kTile, py / kTile, limit);
    // Entry 0 is skipped, so a path of one entry ends without a step.
    pathIndex = 1;
}

void Player::followPath(std::optional<std::vector<int16_t>> path) {
    // Has to be cleared, because update drops the path while a walk to a point is on.
    isMoveToPoint = false;
    // A caller that wants an exact end point must therefore set it after this call.
    pathEndX = pathEndY = 0;
    autoMove = std::move(path);
    pathIndex = 1;
}

void Player::headTo(int32_t px, int32_t py) { setXtoYto(px, py); }

void Player::updateMapTrain() {
    if (GameScreen* game = screen()) {
        const auto xp = game->screenCommand(3);
        const auto exit = game->screenCommand(27);
        // Puts the map's commands back whenever something else has replaced them.
        if (game->leftCommand != xp || game->rightCommand != exit) {
            game->leftCommand = xp;
            game->rightCommand = exit;
            game->centerCommand.reset();
        }
    }
    const int32_t tick = GameCanvas::canvasFrameCounter;
    if (tick % kTrainXpFrames == 0) GlobalService::gI().Get_Xp_Map_Train(0);
    // Before the first walk has started the code below is tried on every frame, afterwards only on
    // each 75th.
    if (tick % kTrainTurnFrames != 0 && trainWalkStarted) return;
    if (CRes::random(3) == 0 && action != kFire && !trainStartTiles.empty()) {
        toX = x;
        toY = y;
        if (autoMove) pathIndex = 1;
        const auto& tile = trainStartTiles[size_t(pickTrainSpot())];
        autoMove = findPath(tile[0], tile[1], kTrainWalkLimit);
        autoFireState = 0;
        trainWalkStarted = true;
    }
    // With no path to walk the player fights where it stands.
    if (!autoMove) setStart_EndAutoFire(true);
}

// A loss is counted down in steps, a gain shows at once. From 5000 to 3000 the step is 200: the
// first frame only sets it, and the next ten take 200 each.
void Player::updateMoney() {
    if (money < moneyShown) {
        Interface_Game::moneyEffectFrames = Interface_Game::kMoneyEffectFrames;
        Interface_Game::moneyEffectTimer = 0;
        if (moneyStep == 0) {
            moneyStep = std::max(kMoneyMinStep, (moneyShown - money) / kMoneySteps);
            return;
        }
        moneyShown -= moneyStep;
        // The last step may overshoot, and the lines below then set the exact amount. A loss of
        // 250 uses the minimum step of 100 and is done after three.
        if (money < moneyShown) return;
    }
    moneyShown = money;
    moneyStep = 0;
}

void Player::resetAction() {
    keyMoveOrder.fill(-1);
    MainPlayer::resetAction();
}

void Player::actionStand() {
    if (fireIdle > 0) fireIdle -= 1;
    // A ghost is held on the first standing frame.
    if (frameTick >= int32_t(seqStand.size()) || isGhost) frameTick = 0;
    frame = seqStand.empty() ? 0 : seqStand[size_t(frameTick)];
}

void Player::updateTimeSafe() {
    if (safeSeconds <= 0 || GameCanvas::clockMs - safeStart <= 1000) return;
    safeSeconds -= 1;
    // Moves on by exactly one second instead of to the present time, so the remainder is kept.
    // After a long gap each call takes off one second until it has caught up.
    safeStart += 1000;
}

bool Player::onVillageMap() { return GameCanvas::loadMap && GameCanvas::loadMap->mapLang(); }

void Player::SetGiamCountDown() {
    // Must come before the sum, so that an empty party gives no reduction.
    if (vecPartyMember.size() == 0) reduceDelayParty = 0;
    reduceDelay = reduceDelayParty + reduceDelayBase;
}

// --- chest transfers ---

void Player::SetMaterialToChest(int8_t kind) { sendToChest(vecInventory, kIntoChest, ofKind, kind); }
void Player::SetMaterialToInven(int8_t kind) { sendToChest(vecChest, kOutOfChest, ofKind, kind); }
void Player::SetDiamondToChest() { sendToChest(vecInventory, kIntoChest, gem, 0); }
void Player::SetDiamondToInven() { sendToChest(vecChest, kOutOfChest, gem, 0); }

// --- painting ---

void Player::paint(mGraphics& g) {
    if (GameScreen::viewType == 1) return;
    if (action != kDead) {
        paintCharAllPart(g, 0);
    } else if (dieDone) {
        if (LoadMap::mapType != LoadMap::kSeaMap) {
            g.drawImage(MainObjectImages::shadow, face == kFaceRight ? x - 2 : x + 2, y,
                        mGraphics::HCENTER | mGraphics::VCENTER);
        }
        const auto& strip = AvMainImages::icondieStrip;
        // A strip without a whole frame draws nothing.
        if (strip && strip->frameCount > 0 && strip->frameHeight > 0) {
            const int32_t n = (frameTick / kDeathStripFrameTicks) % strip->frameCount;
            // With frames 44 high and dySea 0 this gives 42; a lower dySea cuts more off the
            // bottom, and nothing is drawn once no height is left.
            const int32_t h = strip->frameHeight + dySea / 10 - 2;
            if (h > 0) {
                g.drawRegion(strip->image, 0, n * strip->frameHeight, strip->frameWidth, h, 0, x - 4, y - dy,
                             mGraphics::BOTTOM | mGraphics::HCENTER);
            }
        }
    } else {
        g.drawImage(MainObjectImages::shadow, dieX + 1, dieY, mGraphics::HCENTER | mGraphics::VCENTER);
        // The body is drawn from its parts only when checPaintByDataEff has not handled it.
        if (!checPaintByDataEff()) paintBody(g, dieX, dieY - dieAngle, frame, face, true);
    }
    if (!isGhost && !GameScreen::getIsOffAdmin(0)) paintName(g, nameColour, 0);
    if (GameScreen::debugIds) {
        if (mFont* font = AvMain::setTextColor(0)) {
            font->setTypePaint(g, std::to_string(x) + " - " + std::to_string(y), x, y + 5, 2, 0);
        }
    }
}
