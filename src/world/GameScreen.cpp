// The world frame: the step of every frame and the cache sweep.
#include "world/GameScreen.h"

#include <array>
#include <cstdlib>

#include "automation/Vantrel.h"
#include "events/MsgShowGift.h"
#include "effects/DataSkillEff.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "maps/MainItemMap.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "world/BigBossFeldmark.h"
#include "world/CharPartInfo.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"

namespace {
// The canvas frame counter is taken modulo this period, so each job in sweepCaches comes up once
// in 4000 counts.
constexpr int32_t kSweepPeriod = 4000;
constexpr int32_t kPlayersCheckFrame = 2100;
constexpr int64_t kCacheAge = 120;
constexpr int64_t kPartAge = 240;
constexpr int8_t kGiantBossMap = 7;
constexpr int32_t kMonsterWatchMap = 59;
constexpr int32_t kTemplatePlacementFrame = 10;

// Image tables by sweep group (bases of their id ranges).
struct SweepGroup {
    // Unused places in tables hold -1, because 0 is itself a valid base; checkRemoveImage skips
    // the negative ones.
    int32_t group;
    std::array<int32_t, 4> tables;
};
constexpr std::array<SweepGroup, 4> kSweepGroups{{
    {1, {0, 7000, 22000, -1}},
    {2, {2000, 1000, 9000, -1}},
    {3, {5000, 10000, 3000, 6500}},
    {4, {24000, 23000, 8000, 20000}},
}};

// Gives -1 while no map is loaded, so a comparison with a map id simply fails instead of reading a
// null map.
int32_t mapIdNow() { return GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1; }
}  // namespace

// Queued moves go in before updateObjects, so objects step with this frame's destinations.
// updateCamera reads the positions they reach and therefore comes after them, just before the
// camera's own step. Without map tiles the offline map takes the whole frame and nothing below
// that return runs.
void GameScreen::update() {
    Vantrel::update();
    if (!LoadMap::tiledMap) return updateOfflineMap();
    if (const auto gift = GameCanvas::overHeadGift) gift->update();
    for (const auto& boss : vecBigBoss.list) {
        if (boss) boss->update();
    }
    for (const auto& item : LoadMap::itemLayers[LoadMap::kObjectLayer].list) {
        if (item && item->animated() == 1) item->update();
    }
    applyMoveQueue();
    readVecFire();
    updateObjects();
    updatePaintSpec();
    updateWatchCountdown();
    updateCamera();
    cameraMain.UpdateCameraGameScreen();
    updateFocus();
    updateHud();
    MainHelp::updateSteps();
    updateBlockRequests();
    sweepCaches();
    updateTemplateCountdown();
}

// The queue is emptied after the whole pass, so a move that updateMoveObj turns down is not tried
// again on a later frame.
void GameScreen::applyMoveQueue() {
    for (const ObjMove& move : vecMove.list) {
        if (!move.isVoid) updateMoveObj(move);
    }
    vecMove.removeAllElements();
}

void GameScreen::updateObjects() {
    // The index advances only when the element stays; after a removal the same index already holds
    // the next object.
    for (int32_t i = 0; i < vecObject.size();) {
        // The pointer is copied so the object stays alive through its own update, even if the list
        // changes meanwhile.
        const std::shared_ptr<MainObject> object = vecObject.elementAt(i);
        if (object && !object->removed) {
            object->update();
            object->depthY = object->y + object->depthOffset;
            // Only other players are counted. One frame in view resets the count, and the 1000th
            // frame in a row outside only sets the flag: the branch below takes the object out on
            // a later frame.
            if (object->category == MainObject::kPlayer && object != player) {
                if (checkPaintOB(*object)) {
                    object->offscreenFrames = 0;
                } else if (++object->offscreenFrames >= kOffscreenFrames) {
                    object->removed = true;
                }
                if (watchMode && !watchedPlayer) watchedPlayer = object;
            }
            i += 1;
            continue;
        }
        if (GameCanvas::lowEffect || !object || object->lingerFrames <= 0) {
            vecObject.removeElementAt(i);
            continue;
        }
        // With lingerFrames at 3 a removed object still gets three updates, going 3, 2, 1, 0, and
        // leaves the list in the third. Low-effect mode skips this and drops it at once.
        object->lingerFrames -= 1;
        object->update();
        object->depthY = object->y + object->depthOffset;
        if (object->lingerFrames == 0) {
            vecObject.removeElementAt(i);
        } else {
            i += 1;
        }
    }
}

void GameScreen::updateMoveObj(const ObjMove& move) {
    if (move.isVoid) return;
    if (const auto object = MainObject::get_Object(move.id, move.category)) {
        // The distance is measured to where the object is already heading, not to where it stands;
        // a change smaller than its speed is ignored.
        if (MainObject::getDistance(move.x, move.y, object->toX, object->toY) < object->speed) return;
        if (object == player) {
            object->toX = move.x;
            object->toY = move.y;
            object->isMoveToPoint = true;
            return;
        }
        // A firing or dead object, or one with a fire in progress, drops the move altogether; it
        // is not stored for later.
        if (object->action == MainObject::kFire || object->action == MainObject::kDead || object->currentFire) return;
        // A negative delay means none is running. The new one is 1 to 10, for example 5 at frame
        // 1234, and a later move replaces the destination without restarting it.
        if (object->homeDelay < 0) object->homeDelay = GameCanvas::canvasFrameCounter % 10 + 1;
        object->serverX = move.x;
        object->serverY = move.y;
        return;
    }
    if (move.category == MainObject::kMonster) {
        auto monster = std::make_shared<MainMonster>(move.id, move.x, move.y);
        // Stamped before addObject, because the pointer is moved away there.
        monster->infoAsked = GameCanvas::clockMs;
        // When the world is full the object is refused, and no details are requested for it.
        if (!addObject(std::move(monster))) return;
        GlobalService::gI().monster_info(move.id);
        return;
    }
    if (move.category != MainObject::kPlayer && move.category != MainObject::kNpc) return;
    auto other = std::make_shared<Other_Player>(move.id, move.category, "", move.x, move.y);
    other->face = CRes::random(2) == 0 ? MainObject::kFaceLeft : MainObject::kFaceRight;
    other->infoAsked = GameCanvas::clockMs;
    if (!addObject(std::move(other))) return;
    GlobalService::gI().char_info(move.id);
}

void GameScreen::updateHud() {
    if (hideSkillsCountdown > 0) hideSkillsCountdown -= 1;
    Interface_Game::updateNumMess();
    Interface_Game::updateMoveTo();
    Interface_Game::updateShowNameMap();
    if (ReadMessenge* handler = GameCanvas::readMessenge) handler->checkHeldChange();
}

void GameScreen::updateWatchCountdown() {
    // Acts only on the frame that takes the count from 1 to 0, and clears the centre key only if
    // it still holds the watch command.
    if (watchCountdown <= 0 || --watchCountdown > 0) return;
    if (centerCommand && centerCommand->id == kWatchCommand) centerCommand.reset();
}

// The division comes first and rounds down: with a height of 500, divisor 3 and 2 parts the offset
// is 166 * 2 = 332, which puts the object about two thirds down the screen.
void GameScreen::centreCameraOn(const MainObject& object, int32_t heightDivisor, int32_t heightParts) {
    cameraMain.targetX = object.x - GameCanvas::canvasWidth / 2;
    cameraMain.targetY = object.y - (GameCanvas::canvasHeight / heightDivisor) * heightParts;
}

// The modes are tried in order of priority: free view, view type, camera lock, watch countdown,
// then the own player. The first that applies decides the frame.
void GameScreen::updateCamera() {
    if (freeView) return cameraMain.setCameraWithLim(viewX0 - viewDX, viewY0 - viewDY, isRoom());
    if (viewType != 0) {
        if (viewTarget) return centreCameraOn(*viewTarget, 3, 2);
        return cameraMain.setCameraWithLim(viewX0 - viewDX, viewY0 - viewDY, isRoom());
    }
    if (cameraLock) return;
    if (watchCountdown > 0 && vecObject.size() > 1) {
        const bool monstersOnly = mapIdNow() == kMonsterWatchMap;
        // Takes the first suitable object in list order, not the nearest one. If none fits, the
        // targets keep their values.
        for (const auto& object : vecObject.list) {
            if (!object || object == player) continue;
            if (monstersOnly && object->category != MainObject::kMonster) continue;
            centreCameraOn(*object, 3, 2);
            break;
        }
        const bool present = centerCommand && centerCommand->id == kWatchCommand;
        if (!present && !monstersOnly) centerCommand = screenCommand(kWatchCommand);
        return;
    }
    if (!player) return;
    if (LoadMap::mapType == kGiantBossMap) return centreCameraOn(*player, 5, 4);
    centreCameraOn(*player, 3, 2);
}

void GameScreen::updateFocus() {
    if (!focusObject || !MainObject::returnAction(focusObject.get())) return;
    focusObject.reset();
    centerCommand.reset();
}

void GameScreen::updateBlockRequests() {
    if (!GameCanvas::blockRequestsPending) return;
    if (GameCanvas::currentScreen != this || GameCanvas::currentDialog) return;
    // Frames count only while this screen is in front without a dialog; an interruption pauses the
    // count and does not reset it.
    if (++blockFrames < kBlockRequestsFrames) return;
    GameCanvas::blockRequestsPending = false;
    if (const auto command = screenCommand(kBlockRequestsCommand)) command->perform();
}

void GameScreen::sweepCaches() {
    // The jobs sit on different counts, so a frame runs one of them at most.
    switch (GameCanvas::canvasFrameCounter % kSweepPeriod) {
        case 1000: return checkRemoveImage(2);
        case 2000: return checkRemoveImage(3);
        case kPlayersCheckFrame: return GlobalService::gI().checkPlayInMap(vecObject);
        case 3000: return checkRemoveImage(4);
        case 3999: return checkRemoveImage(1);
        default: return;
    }
}

void GameScreen::checkRemoveImage(int32_t group) {
    if (group == 0) group = 1;
    for (const SweepGroup& sweep : kSweepGroups) {
        if (sweep.group != group) continue;
        for (int32_t base : sweep.tables) {
            if (base >= 0) ObjectData::checkDelHash(ObjectData::tableOf(base), kCacheAge, false);
        }
    }
    if (group == 1) ObjectData::checkDelHash_Data(DataSkillEff::dataCache, kCacheAge, false);
    if (group == 2) CharPartInfo::checkDelHashCharPart(CharPartInfo::partCache, kPartAge);
}

void GameScreen::updateTemplateCountdown() {
    if (LoadMap::templateCountdown <= 0) return;
    LoadMap::templateCountdown -= 1;
    const auto& map = GameCanvas::loadMap;
    if (!map) return;
    if (LoadMap::templateCountdown == kTemplatePlacementFrame) map->checkSetItemMap();
    // The value is cleared before placing, so this branch does not repeat on the next frame.
    if (LoadMap::pendingTemplates == LoadMap::kPendingTemplatesBase) {
        LoadMap::pendingTemplates = 0;
        map->checkSetItemMap();
    }
}
