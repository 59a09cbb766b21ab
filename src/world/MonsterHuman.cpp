/*
 * Runs a monster built from character parts: it takes its look and numbers from a template,
 * follows the points it is sent, attacks, and walks in after revival. While appearing is set,
 * update does little more than advance the walk-in; otherwise updateAlive picks the step for this
 * frame. A queued attack lives in currentFire: beginFire turns it into a splash and marks it
 * finished, and a later updateAlive drops it.
 */
#include "world/MonsterHuman.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "effects/skills/Effect_Skill.h"
#include "effects/skills/Plash.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Start_Skill.h"

namespace {
constexpr int8_t kSeaMap = 4;
constexpr int8_t kNarrowMap = 6;
constexpr int32_t kEdgeMargin = 30;
constexpr int16_t kDarkBodies[] = {778, 781, 784, 788, 791, 794};
constexpr int8_t kDarkBodyShadow = 4;

// Without a map each tile reads as 1, so movement code needs no null check.
int32_t tileAt(int32_t x, int32_t y) { return GameCanvas::loadMap ? GameCanvas::loadMap->getTile(x, y) : 1; }
}  // namespace

MonsterHuman::MonsterHuman(int16_t monsterId, int32_t px, int32_t py, const std::shared_ptr<CatalogyMonster>& t)
    : MainMonster(monsterId, px, py) {
    setUpFromTemplate(t);
    if (LoadMap::mapType == kSeaMap) {
        speed = 4;
        speedSea = 3;
        w = 100;
    } else {
        speed = speedSea = LoadMap::mapType == kNarrowMap ? 3 : kWalkSpeed;
        w = 26;
    }
    skillTimeout = kSkillTimeout;
    if (t && t->loaded) loadInfoAgain(t);
    setWName();
}

void MonsterHuman::loadInfoAgain(const std::shared_ptr<CatalogyMonster>& t) {
    if (!t) return;
    type = t->type;
    name = t->name;
    // The name was just reset from the template, so a repeated call does not add the rank twice.
    if (nameSuffix > 0) name += T::monsterRankWord + std::to_string(nameSuffix);
    // Also refills hp, so a call on a wounded monster restores it to full.
    maxHp = hp = t->maxHp;
    monsterKind = t->kind;
    bossLevel = t->bossLevel;
    level = t->level;
    hone = t->height;
    sethead(t->head);
    sethair(t->hair);
    try {
        setWearing(t->partIds);
    } catch (const std::out_of_range&) {
        // A short part list puts on the parts it has.
    }
    const bool dark = std::find(std::begin(kDarkBodies), std::end(kDarkBodies), body) != std::end(kDarkBodies);
    shadowKind = dark ? kDarkBodyShadow : 0;
    templateLoaded = true;
}

void MonsterHuman::update() {
    updateActionPerson();
    // During the walk-in the death, revival and base steps below are skipped. On the frame of
    // arrival updateXuatHien returns false and they run again.
    if (updateXuatHien()) return;
    if (action != kDead) updateAlive();
    setEffDie();
    setRevice();
    MainMonster::update();
    updateDy();
    updatevXEffAva();
    if (LoadMap::mapType != kNarrowMap) updateDirFocusPlayer();
    updateEffElite();
}

void MonsterHuman::updateAlive() {
    if (currentFire) {
        if (action != kFire) move_to_XY_Normal();
        if (currentFire->finished) {
            // Close enough means both gaps are below speed: at speed 5, gaps of 4 and 4 pass,
            // while 5 on either axis does not.
            currentFire.reset();
        } else if (std::abs(x - toX) < speed && std::abs(y - toY) < speed) {
            currentFire->setMonsterMoveFire();
        }
    } else if (action == kFire || action == kSpecial || splash) {
        // As long as a splash is held the action is forced back to kFire, so the monster does not
        // walk off in mid-attack.
        if (splash) action = kFire;
    } else if (isInScreen() || setIsInScreen(toX, toY, w, hone) || LoadMap::mapType == kNarrowMap) {
        Move_to_Focus_Person();
    } else {
        // Neither the monster nor its goal is in view, so it jumps to the goal and takes the
        // latest server point as the next one.
        x = toX;
        y = toY;
        toX = serverX;
        toY = serverY;
        vx = vy = 0;
        action = kStand;
    }
    if (action != kFire && action != kSpecial) setMove(tileAt(x + vx, y + vy));
}

void MonsterHuman::paint(mGraphics& g) { paintPlaceholder(g); }

void MonsterHuman::setDataBeginSkill(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    splash = std::make_shared<Plash>(skill, self(), targets);
    // Making the present position the goal leaves no distance to cover during the attack.
    vx = vy = 0;
    toX = x;
    toY = y;
    action = kFire;
    // The hits land when the splash launches its effect (or as it ends
    // without one); a special skill's record is no hit.
    splash->hitsPending = skill && skill->kind != MainSkill::kAimed;
}

void MonsterHuman::beginFire() {
    if (!currentFire) return;
    setDataBeginSkill(currentFire->skill, currentFire->targets);
    currentFire->finished = true;
}

void MonsterHuman::ReveiceMonster() {
    appearing = 1;
    // Saved before x and y are overwritten below, so the server point is the place held before the
    // walk-in.
    serverX = x;
    serverY = y;
    vx = vy = 0;
    speed = kWalkInSpeed;
    freeSpotNearSpawn(toX, toY);
    const Camera& camera = GameScreen::cameraMain;
    // With camera.x 200 and a canvas 320 wide, the start is 550 or 170, before it is clamped to
    // the map.
    const int32_t edgeX = CRes::random(2) == 1 ? camera.x + GameCanvas::canvasWidth + kEdgeMargin
                                                  : camera.x - kEdgeMargin;
    const int32_t mapW = GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0;
    x = std::clamp(edgeX, 0, std::max(mapW, 0));
    y = toY;
    if (setIsInScreen(toX, toY, w, hone)) return;
    // The goal is out of view, so the walk-in is dropped and the monster is put there at once.
    appearing = 0;
    speed = kWalkSpeed;
    x = toX;
    y = toY;
}

bool MonsterHuman::updateXuatHien() {
    if (!appearing) {
        if (speed > kWalkSpeed) speed = kWalkSpeed;
        return false;
    }
    move_to_XY_Normal();
    // The position is advanced here because update returns before its other steps; a zero velocity
    // from move_to_XY_Normal means arrival.
    x += vx;
    y += vy;
    if (vx == 0 && vy == 0) {
        speed = kWalkSpeed;
        appearing = 0;
    }
    return appearing != 0;
}

void MonsterHuman::updateAva() {
    // Testing the end first also covers an empty seqAva, which goes straight back to standing.
    if (frameTick >= int32_t(seqAva.size())) {
        action = kStand;
        frameTick = 0;
        frame = seqRun.empty() ? 0 : seqRun.front();
        return;
    }
    frame = seqAva[size_t(frameTick)];
}
