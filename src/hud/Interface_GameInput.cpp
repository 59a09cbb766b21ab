// The HUD's input on the world screen: which control a touch goes to, the
// buttons' actions, target picking, tap-to-move and the move pad, gates and
// the camera drag.
#include <algorithm>
#include <cstdlib>

#include "automation/MsgAutoFire.h"
#include "hud/Hotkey.h"
#include "hud/HudPaint.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "social/MainEvent.h"
#include "ui/GameCanvas.h"
#include "ui/QuickMenu.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Point.h"

namespace {
using I = Interface_Game;
using C = GameCanvas;

constexpr int32_t kMenuCommand = 6;
constexpr int32_t kChatCommand = 17;
constexpr int32_t kNextCommand = 0;
constexpr int32_t kCrewCommand = 40;
constexpr int32_t kTargetMarkerEffect = 24;
constexpr int32_t kTapPickReach = 15;
constexpr int32_t kGateReach = 28;
constexpr int32_t kGateStandX = 48;
constexpr int32_t kGateStandY = 72;
constexpr int32_t kBottomMargin = 140;
constexpr int32_t kPadTapBox = 100;
constexpr int32_t kTalkAreaW = 74;
constexpr int32_t kTalkAreaH = 40;
constexpr int32_t kIconBox = 22;
constexpr int8_t kOfflineMap = 3;
constexpr int8_t kOwnedObject = 10;
constexpr int32_t kTile = LoadMap::kTileSize;

Player* own() { return GameScreen::player.get(); }

bool tapped() { return C::pointerTap; }

bool held() { return C::pointerDown || C::pointerDragged; }

bool elite(const MainObject* object) {
    return object && object->category == MainObject::kMonster && object->eliteMark == 1;
}

I::Point worldPointer() {
    return {C::pointerX + GameScreen::cameraMain.x, C::pointerY + GameScreen::cameraMain.y};
}

// A repeated call restarts the timer, so a held button stays lit; the paint code compares the
// stored code with the button's own.
void press(int32_t code) {
    I::pressedCode = code;
    I::pressTimer = I::kPressLook;
}

void performScreenCommand(int32_t id) {
    GameScreen* game = C::gameScreen.get();
    if (!game) return;
    if (const auto command = game->screenCommand(id)) command->perform();
}

// Starts the slide to the other skill page, which the paint code then advances. A running slide is
// not restarted, and slideFrames must be above zero because it is a divisor below.
void startSlide() {
    Player* player = own();
    if (I::slideStep > 0 || I::slideFrames <= 0 || Player::isGhost || !player || player->action == MainObject::kDead) {
        return;
    }
    I::slideStep = 1;
    const bool sideways = C::touchMode && I::layoutType == I::kMovePadLayout;
    for (size_t i = 0; i < I::slideVector.size(); ++i) {
        const I::Point& place = I::skillButtonPos[i];
        // The distance to the screen edge, doubled, in hundredths of a pixel per step. With a
        // width of 320, a place at 220 and 10 frames the vector is 2000: at step 5 the button is
        // 100 pixels out, at the edge.
        I::slideVector[i] = sideways ? I::Point{(hudpaint::w() - place.x) * 200 / I::slideFrames, 0}
                                     : I::Point{0, (hudpaint::h() - place.y) * 200 / I::slideFrames};
    }
    C::clearAll();
}

void toggleAutoAttack() {
    if (I::autoAttackOn) {
        I::autoAttackOn = false;
        return;
    }
    if (MsgAutoFire::autoFireChoice <= 0) {
        I::addInfoPlayerNormal(T::autoAttackSetupNotice, I::noticeFont());
        return;
    }
    I::autoAttackOn = true;
}

// A button of steps 2 to 4 of the routing was tapped.
void performButton(int32_t button) {
    // The tap is used up before the action runs, so later handlers in the same update don't take
    // it again.
    C::pointerTap = false;
    I::selectPointer(button);
}

// Corner buttons; true when one was tapped. A missing picture leaves an
// empty box.
bool routeCornerButtons() {
    if (!C::touchMode) return false;
    for (int32_t i = 0; i < int32_t(I::topButtonPos.size()); ++i) {
        if (i == 5 && !Player::myClan) continue;
        const I::Point& p = I::topButtonPos[size_t(i)];
        const I::Point& size = I::topButtonSize[size_t(i)];
        if (size.x <= 0 || size.y <= 0) continue;
        if (!C::isPoint(p.x - 2, p.y - 2, size.x + 4, size.y + 4)) continue;
        if (tapped()) {
            performButton(i);
            return true;
        }
        if (held()) {
            press(I::kCornerCode + i);
            // A held button lights up but reports false: the routing goes on, since the action
            // waits for the tap.
            return false;
        }
    }
    return false;
}

bool routeMessageIcon() {
    if (!C::isPoint(I::messageIconX, I::messageIconY - 3, kIconBox, kIconBox)) return false;
    if (tapped()) {
        performButton(7);
        return true;
    }
    if (held()) press(I::kMessageCode);
    return false;
}

bool routeAutoButton() {
    if (!tapped() || !C::isPoint(I::autoButtonX, I::autoButtonY - 3, kIconBox, kIconBox)) return false;
    performButton(6);
    return true;
}

// Gives a tap in the top right corner to the focused player or NPC. It reports nothing; clearing
// the tap is what keeps the later handlers from using it.
void routeTalkArea() {
    const auto& focus = GameScreen::focusObject;
    if (!focus || !tapped() || !C::isPoint(hudpaint::w() - kTalkAreaW, 0, kTalkAreaW, kTalkAreaH)) return;
    if (focus->category != MainObject::kPlayer && focus->category != MainObject::kNpc) return;
    C::pointerTap = false;
    focus->Giaotiep();
}

bool inButton(const I::Point& p) {
    const int32_t s = I::buttonSize;
    return C::isPoint(p.x - s / 2, p.y - s / 2, s, s);
}

bool routeSkillButtons() {
    Player* player = own();
    // While a slide runs the buttons are painted away from their boxes, so they take no input.
    if (I::slideStep != 0 || !player) return false;
    for (int32_t i = 0; i < Player::kHotKeyColumns; ++i) {
        if (!inButton(I::skillButtonPos[size_t(i)])) continue;
        if (tapped()) {
            const Hotkey* slot = Player::hotKeyAt(i);
            const bool attack = slot && slot->skill && slot->skill->isBuff == 0;
            // With nothing in focus, an attack skill asks for a target first; this has to come
            // before the action so that the action can use it. Buffs and items skip it.
            if (!GameScreen::focusObject && attack) player->setFocus(true);
            Player::lastHotKeyIndex = i;
            player->setActionHotKey(i);
            return true;
        }
        if (held()) press(I::skillKeyNumbers[size_t(i)]);
    }
    return false;
}

bool routeSecondRow() {
    Player* player = own();
    if (!player || Player::onVillageMap() || !C::touchMode || !GameScreen::isShowSkillBuff) return false;
    for (int32_t i = 0; i < int32_t(I::secondRowPos.size()); ++i) {
        if (!tapped() || !inButton(I::secondRowPos[size_t(i)])) continue;
        player->setActionHotKeyBuff(i);
        press(I::kSecondRowCode + i);
        return true;
    }
    return false;
}

// The free tile of the row tried instead of a blocked one, or none.
std::optional<I::Point> freeBeside(const LoadMap& map, int32_t x, int32_t y) {
    // The row below the blocked tile is tried, or the one above when y is within 140 pixels of the
    // map's lower edge. On a map 1000 high, y = 870 is past 860 and goes up.
    const int32_t row = y > map.pixelHeight() - kBottomMargin ? y - kTile : y + kTile;
    for (const int32_t column : {x - kTile, x, x + kTile}) {
        const int32_t tile = map.getTile(column, row);
        if (tile != LoadMap::kBlocked && tile != -1) return I::Point{column, row};
    }
    return std::nullopt;
}

// A tap near the player picks a target, which may also be attacked.
void pickByTap(Player& player, int32_t px, int32_t py) {
    const bool dead = player.action == MainObject::kDead;
    // With a rangeFocus of 100 the tap must fall within 85 of the player. A dead player skips the
    // test and may still select.
    if (!dead && MainObject::getDistance(px, py, player.x, player.y) > Player::rangeFocus - kTapPickReach) return;
    // This also rebuilds nearTargets, which orderWalk reads afterwards.
    const auto picked = I::setObjectNear(px, py);
    if (!picked) return;
    if (picked->category != MainObject::kMonster) player.setStart_EndAutoFire(false);
    GameScreen::focusObject = picked;
    // The object can stand farther out than the tapped point, so its own distance is tested too.
    // Out of range, or for a dead player, it goes no further than the focus.
    if (dead || MainObject::getDistance(picked->x, picked->y, player.x, player.y) > Player::rangeFocus) return;
    C::pointerTap = false;
    picked->setTouchPoint();
    I::touchSelected = true;
    if (player.setFightPk(picked)) {
        I::tapPickedTarget = true;
        if (GameScreen::checkAddEff()) {
            GameScreen::addEffectEnd_ObjTo(kTargetMarkerEffect, 0, picked->x, picked->y, picked->id, picked->category,
                                           player.dir, GameScreen::player);
        }
    }
    I::pendingPath.reset();
}

void orderWalk(Player& player, int32_t px, int32_t py) {
    const bool dead = player.action == MainObject::kDead;
    const auto target = dead ? std::nullopt : I::walkTarget(px, py);
    if (!target) {
        I::pendingPath.reset();
        if (!I::nearTargets.empty()) C::pointerTap = false;
        return;
    }
    I::moveFacing = player.x < target->x ? MainObject::kFaceRight : MainObject::kFaceLeft;
    I::pendingPath = player.findPath(target->x / kTile, target->y / kTile, I::kWalkLimit);
    I::moveTarget = *target;
    // Counted down in moveTypeTouch: 2 falls to 1 in this update and the path is handed over in
    // the next.
    I::moveOrderCountdown = 2;
}

// The path of the last tap becomes the player's walk.
void handOverPath(Player& player) {
    player.vx = player.vy = 0;
    player.toX = player.x;
    player.toY = player.y;
    player.followPath(std::move(I::pendingPath));
    player.face = I::moveFacing;
    I::pendingPath.reset();
    I::lastMoveTarget = I::moveTarget;
    I::updatesSinceMove = 0;
    // A walk that began with a tap on an opponent keeps auto fire and the selection; any other
    // walk ends both.
    if (!I::tapPickedTarget) {
        player.setStart_EndAutoFire(false);
        I::touchSelected = false;
        player.lastAttackTarget.reset();
    }
}
}  // namespace

// A pending path is in tiles of one map and would lead astray on another, so it is dropped
// together with its countdown.
void Interface_Game::clearMapSelection() {
    pressedCode = -1;
    pressTimer = 0;
    pendingPath.reset();
    moveOrderCountdown = 0;
    tapPickedTarget = false;
}

// The near list is offered the tap before the other controls. The press timer is lowered before
// the routing, so a press made there keeps its full time.
void Interface_Game::updateInGame() {
    if (pressTimer > 0) pressTimer -= 1;
    std::erase_if(nearTargets, [](const std::weak_ptr<MainObject>& entry) {
        const auto object = entry.lock();
        return !object || MainObject::returnAction(object.get());
    });
    updateTouchVecNear();
    if (nearTargetTimer > 0) nearTargetTimer -= 1;
    if (LoadMap::mapType != kOfflineMap) TouchMoveIngame();
}

// The weak entries are locked into owning pointers, so the objects and the returned list stay
// valid even if an action empties nearTargets.
std::vector<std::shared_ptr<MainObject>> Interface_Game::nearObjects() {
    std::vector<std::shared_ptr<MainObject>> objects;
    for (const auto& entry : nearTargets) {
        auto object = entry.lock();
        if (object && !MainObject::returnAction(object.get())) objects.push_back(std::move(object));
    }
    return objects;
}

void Interface_Game::updateTouchVecNear() {
    if (nearTargetTimer <= 0 || !tapped()) return;
    const int32_t rowHeight = C::textLineHeight + 8;
    int32_t i = 0;
    for (const auto& object : nearObjects()) {
        // The row index grows with each object tested, hit or not. With a row height of 20 the
        // boxes start at y = 60, 80 and 100.
        if (!C::isPoint(hudpaint::w() - 70, 60 + rowHeight * i++, 70, rowHeight)) continue;
        C::pointerTap = false;
        GameScreen::focusObject = object;
        object->Giaotiep();
        touchSelected = true;
        nearTargetTimer = 0;
        return;
    }
}

// The order is the priority of the controls: the first one that reports true ends the routing for
// this update. Gates and movement come last, so they see the taps that no button took.
void Interface_Game::TouchMoveIngame() {
    updateShowTime();
    if (routeCornerButtons() || routeMessageIcon() || routeAutoButton()) return;
    routeTalkArea();
    if (routeSkillButtons() || routeSecondRow()) return;
    checkChangeMapPoint();
    if (layoutType == kTapLayout) {
        moveTypeTouch();
    } else if (layoutType == kMovePadLayout) {
        moveTypeKeypad();
    }
}

void Interface_Game::selectPointer(int32_t button) {
    switch (button) {
        case 0: return performScreenCommand(kMenuCommand);
        case 1: return performScreenCommand(kChatCommand);
        case 2: return startSlide();
        case 3: return performScreenCommand(kNextCommand);
        case 4: return QuickMenu::gI().startAt();
        case 5: return performScreenCommand(kCrewCommand);
        case 6: return toggleAutoAttack();
        case 7: return MainEvent::showOverGameScreen();
        default: return;
    }
}

void Interface_Game::checkChangeMapPoint() {
    if (gateCooldown > 0) {
        gateCooldown -= 1;
        return;
    }
    // Only a press or a tap of this update touches a gate: a pointer left
    // resting on one would otherwise ask again and again.
    const Player* player = own();
    if (!player || !(C::pointerDown || tapped())) return;
    if (player->hp <= 0 || player->boat || player->action != MainObject::kStand) return;
    const Point pointer = worldPointer();
    for (const auto& gate : LoadMap::gateList.list) {
        if (!gate) continue;
        // Two tests must hold: the pointer is less than 28 pixels from the gate, and the player
        // less than 48 pixels from it across and less than 72 up or down.
        if (CRes::exactDistance(pointer.x - gate->x, pointer.y - gate->y) >= kGateReach) continue;
        if (std::abs(player->x - gate->x) >= kGateStandX || std::abs(player->y - gate->y) >= kGateStandY) continue;
        gateCooldown = kGateCooldown;
        GlobalService::gI().Obj_Move(int16_t(gate->x), int16_t(gate->y));
    }
}

std::optional<Interface_Game::Point> Interface_Game::walkTarget(int32_t x, int32_t y) {
    const LoadMap* map = C::loadMap.get();
    if (!map) return std::nullopt;
    const int32_t tile = map->getTile(x, y);
    if (tile != LoadMap::kBlocked && tile != -1) return Point{x, y};
    return freeBeside(*map, x, y);
}

void Interface_Game::moveTypeTouch() {
    Player* player = own();
    if (!player || Player::isGhost) return;
    if (tapped() && moveOrderCountdown == 0) {
        const Point pointer = worldPointer();
        tapPickedTarget = false;
        pickByTap(*player, pointer.x, pointer.y);
        orderWalk(*player, pointer.x, pointer.y);
    }
    if (moveOrderCountdown > 0) {
        const bool free = player->action != MainObject::kDead && player->action != MainObject::kFire;
        // If the player is dead or firing in this update the order lapses: the countdown still
        // falls to 0, and no walk starts from it.
        if (moveOrderCountdown == 1 && pendingPath && free) {
            handOverPath(*player);
            C::pointerTap = false;
        }
        moveOrderCountdown -= 1;
    }
    updateMoveCamera();
}

// Splits the circle, in degrees, into quarters. An angle of 45 gives 1 and 46 gives 3; the quarter
// that spans zero, 316 and up together with 0 to 45, falls through to the last return.
int32_t Interface_Game::arrowOfAngle(int32_t angle) {
    if (angle >= 46 && angle <= 135) return 3;
    if (angle >= 136 && angle <= 225) return 0;
    if (angle >= 226 && angle <= 315) return 2;
    return 1;
}

void Interface_Game::moveTypeKeypad() {
    Player* player = own();
    if (!player) return;
    if (held() && C::isPointLast(padX - 2 * padArm, padY - 2 * padArm, 4 * padArm, 4 * padArm)) {
        const int32_t arrow = arrowOfAngle(CRes::angle(C::pointerX - padX, C::pointerY - padY));
        // Held keys are cleared before the one for this direction is set; the other way round it
        // would be lost. pointerDown is set again so that the pad still counts as held in the next
        // update.
        C::clearKeyHold();
        C::pointerDown = true;
        C::pointerTap = false;
        const int32_t key = moveKeys[size_t(arrow)];
        press(key);
        C::holdKeys[size_t(key)] = true;
        player->setStart_EndAutoFire(false);
        player->lastAttackTarget.reset();
        return;
    }
    const int32_t half = kPadTapBox / 2;
    if (!tapped() || C::isPoint(padX - half, padY - half, kPadTapBox, kPadTapBox)) return;
    const Point pointer = worldPointer();
    if (const auto picked = setObjectNear(pointer.x, pointer.y)) {
        GameScreen::focusObject = picked;
        picked->setTouchPoint();
    }
}

// Picks the object for a tap at a world point and rebuilds nearTargets on the way. The first
// candidate in range is taken, then a nearer one replaces it unless the current pick is an NPC or
// an elite monster.
std::shared_ptr<MainObject> Interface_Game::setObjectNear(int32_t x, int32_t y) {
    nearTargets.clear();
    const Player* player = own();
    if (!player) return nullptr;
    std::shared_ptr<MainObject> best;
    int32_t bestDistance = targetRadius;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object || object.get() == player || MainObject::returnAction(object.get())) continue;
        if (object->category == kOwnedObject) continue;
        const bool monster = object->category == MainObject::kMonster;
        if (monster && (object->action == MainObject::kDead || object->dieDone)) continue;
        // Measured to a point half of hone above the object's y: a y of 200 with a hone of 40
        // gives 180.
        const int32_t d = CRes::exactDistance(x - object->x, y - (object->y - object->hone / 2));
        if (d > targetRadius) continue;
        if (!best || (!elite(best.get()) && best->category != MainObject::kNpc && d < bestDistance)) {
            best = object;
            bestDistance = d;
        }
        const bool listed = object->category == MainObject::kPlayer || best->category == MainObject::kNpc;
        if (!monster && listed && !player->setFightPk(object)) {
            if (object->category == MainObject::kNpc) {
                // NPCs go to the front and push out the last entry when the list is full; players
                // are added at the end while there is room.
                nearTargets.insert(nearTargets.begin(), object);
                if (nearTargets.size() > kNearTargetLimit) nearTargets.pop_back();
            } else if (nearTargets.size() < kNearTargetLimit) {
                nearTargets.push_back(object);
            }
        }
        // An elite monster overrides the pick whatever its distance within the radius. This comes
        // after the list test, which still has to see the earlier pick.
        if (HudWorld::eliteLock() == 0 && elite(object.get())) best = object;
    }
    if (nearTargets.empty()) return best;
    createShowNear();
    // With several objects listed and a pkType of -1 the choice is left to the list, so nothing is
    // returned; an elite pick stands.
    if (nearTargets.size() > 1 && player->pkType == -1 && !elite(best.get())) best.reset();
    return best;
}

void Interface_Game::createShowNear() {
    nearListX = hudpaint::w();
    nearListOffset = 0;
    nearTargetTimer = kNearShow;
}

void Interface_Game::updateMoveCamera() {
    if (C::currentScreen != C::gameScreen.get()) return;
    // The drag test comes first so that the anchor stays where the camera stood at the press; the
    // offset is measured from the press point.
    if (C::pointerDragged) {
        const int32_t dx = C::pointerX - C::pressX;
        const int32_t dy = C::pointerY - C::pressY;
        if (std::abs(dx) > kDragStart || std::abs(dy) > kDragStart) cameraDrag.dragging = true;
        cameraDrag.offset = {dx, dy};
        cameraDrag.hold = kDragHold;
    } else if (C::pointerDown) {
        cameraDrag.anchor = {GameScreen::cameraMain.x, GameScreen::cameraMain.y};
        cameraDrag.offset = {0, 0};
    }
}

void Interface_Game::updateMoveTo() {
    // Stops at kMoveOrderSpan, so the count can't overflow; handOverPath sets it back to 0.
    if (updatesSinceMove < kMoveOrderSpan) updatesSinceMove += 1;
}
