// Action steps of a world object: animation, skill splash, death, revival
// and sea bobbing.
#include <algorithm>

#include "effects/skills/Plash.h"
#include "messages/GlobalService.h"
#include "platform/CRes.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"

namespace {
constexpr int32_t kStandTimeCap = 100;
constexpr int32_t kDeadFrame = 38;
constexpr int32_t kJumpFrame = 60;
constexpr int8_t kStepMarks = 5;
constexpr int32_t kStepMarkEffect = 157;
// Updates after which an attack is ended even if its splash still supplies frames: the 199th may
// still draw one, the 200th ends it.
constexpr int32_t kSplashTickLimit = 200;
constexpr int32_t kSplashesPerReport = 3;
constexpr int32_t kDeathEffect = 82;
constexpr int32_t kReviveEffect = 83;
constexpr int32_t kDeathFlightTicks = 20;
constexpr int32_t kDeathSpeed = 12;
constexpr int32_t kBobTop = 0;
constexpr int32_t kBobBottom = -50;
constexpr int32_t kBobStep = 4;

// Frame `tick` of a sequence, or 0 for an empty one.
int32_t frameAt(const std::vector<int32_t>& sequence, int32_t tick) {
    // Callers take the length of a sequence as their wrap point, so an empty one gives them 0 and
    // must be caught before the modulo.
    if (sequence.empty()) return 0;
    return sequence[static_cast<size_t>(tick) % sequence.size()];
}

int32_t length(const std::vector<int32_t>& sequence) { return static_cast<int32_t>(sequence.size()); }
}  // namespace

// One step of the action state machine. The handler for the current action picks the frame and may
// change the action itself, so the checks after the switch see the new action. Death returns
// early: a dead figure keeps its facing, takes no forced step and does not count down its hiding.
void MainObject::updateActionPerson() {
    frameTick += 1;
    standTime = action == kStand ? std::min(standTime + 1, kStandTimeCap) : 0;
    switch (action) {
        case kStand: actionStand(); break;
        case kMove: stepMoveFrames(true); break;
        case kFire: updateActionFire(); break;
        case kSpecial: updateAva(); break;
        case kDead:
            frame = kDeadFrame;
            updateDy();
            return;
        case kJump: frame = kJumpFrame; break;
        default: break;
    }
    updateDirPaint();
    updateForcedMove();
    // An attack that ended in this update already reads as standing here, so height movement
    // resumes in the same frame.
    if (action != kFire) updateDy();
    showWeapon = showLeg = true;
    // The counter runs only while hidden. With lingerFrames at 3 the object reappears on the third
    // update; at 0 it reappears on the first.
    if (hidden && --lingerFrames <= 0) {
        lingerFrames = 0;
        hidden = false;
    }
}

void MainObject::updateActionPerLogin() {
    frameTick += 1;
    switch (action) {
        case kStand: actionStand(); break;
        case kMove: stepMoveFrames(false); break;
        case kFire: updateActionFire(); break;
        default: break;
    }
}

void MainObject::updateLoginShow(int16_t effectType) {
    // A running splash is left to finish, so repeated calls do not restart it.
    if (splash) return;
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, effectType);
    splash = std::make_shared<Plash>(skill, self(), mVector<std::shared_ptr<Object_Effect_Skill>>{}, true);
    action = kFire;
    splashTicks = 0;
}

void MainObject::stepMoveFrames(bool marks) {
    // Aboard a ship the figure uses the standing frames while it travels.
    const std::vector<int32_t>& sequence = checkBoatSea() && boat ? seqStand : seqRun;
    if (marks && GameCanvas::canvasFrameCounter % 3 == 0 && fullSetEffect == kStepMarks &&
        (!GameScreen::player || GameScreen::checkAddEff())) {
        GameScreen::addEffectEnd(kStepMarkEffect, 0, x, y + 4, face, nullptr);
    }
    if (frameTick >= length(sequence)) frameTick = 0;
    // A path in autoMove counts as walking even at zero velocity, so a pause between cells does
    // not drop the walk. With marks set, isMoveToPoint holds the walk in the same way.
    const bool still = vx == 0 && vy == 0 && !autoMove;
    if (still && (!marks || !isMoveToPoint)) {
        action = kStand;
        if (marks) frameTick = 0;
    }
    frame = frameAt(sequence, frameTick);
}

void MainObject::actionStand() {
    if (frameTick >= length(seqStand)) frameTick = 0;
    frame = frameAt(seqStand, frameTick);
}

// Advances frameTick through the row of the current action without choosing a picture. Attack and
// special rows play once and fall back to standing; other rows loop. A row of 6 entries wraps when
// the tick reaches 6.
void MainObject::updateActionMonSter(bool pet) {
    frameTick += 1;
    if (!spriteFrames || spriteFrames->empty()) return;
    const FrameTable& rows = *spriteFrames;
    int32_t row = action;
    if (!pet && action == kMove && checkBoatSea() && boat) row = 0;
    // An action without a row of its own borrows row 0, which keeps the index valid.
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) row = 0;
    int32_t n = length(rows[static_cast<size_t>(row)]);
    if (pet && altIdle && action == kStand && spriteFramesIdle) n = length(*spriteFramesIdle);
    if (frameTick > n - 1) {
        frameTick = 0;
        if (action == kFire || action == kSpecial) {
            action = kStand;
            vx = vy = 0;
        }
    }
    if (action == kMove && vx == 0 && vy == 0) {
        action = kStand;
        frameTick = 0;
    }
    if (monsterTick > 0) monsterTick -= 1;
}

// The splash drives the attack: its update returns the body frame to show, or -1 at the end.
// Without a splash the attack ends at once.
void MainObject::updateActionFire() {
    if (splash) {
        splashTicks += 1;
        const int32_t next = splash->update();
        if (next != -1 && splashTicks < kSplashTickLimit) {
            frame = next;
            return;
        }
    }
    // The own player reports its position after every third finished attack.
    if (isOwnPlayer() && ++fireEndCount >= kSplashesPerReport) {
        fireEndCount = 0;
        GlobalService::gI().Obj_Move(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    splash.reset();
    // Must come before resetAction, which returns early for an attack and would leave actionSub
    // uncleared.
    action = kStand;
    resetAction();
    splashTicks = 0;
}

// Left and right force their own side. Up turns toward toX and keeps the facing when toX equals x;
// down leaves it alone.
void MainObject::updateDirPaint() {
    if (dir == kUp || dir == kRight) {
        if (toX > x) face = kFaceRight;
        if (toX < x) face = kFaceLeft;
    }
    if (dir == kLeft && face == kFaceRight) face = kFaceLeft;
    if (dir == kRight && face == kFaceLeft) face = kFaceRight;
}

void MainObject::resetAction() {
    frameTick = 0;
    // Both axes stop: a vertical velocity left over would carry the object
    // on past its destination.
    vx = vy = 0;
    // The destination becomes the current place, so no earlier target remains to walk to. This and
    // the stop apply even to attacks and death, whose action is kept below.
    toX = x;
    toY = y;
    if (action == kFire || action == kSpecial || action == kDead) return;
    action = kStand;
    actionSub = 0;
}

void MainObject::beginDie(const std::shared_ptr<MainObject>& killer) {
    resetAction();
    hidden = false;
    action = kDead;
    // A repeated call while dying restores the dead pose but neither restarts the flight nor adds
    // a second effect.
    if (dying) return;
    dying = true;
    dieDone = false;
    dieTicks = 0;
    dieX = x;
    dieY = y;
    dieVy = -kDeathSpeed;
    dieAngle = 0;
    // The body flies away from the killer. With the object at 100 and the killer at 120, dieVx is
    // -12 and the effect starts at 90. A killer at the same x also sends it left; no killer sends
    // it right.
    if (killer && killer->x >= x) {
        dieVx = -kDeathSpeed;
        GameScreen::addEffectEnd(kDeathEffect, 0, x - 10, y, kFaceLeft, self());
    } else {
        dieVx = kDeathSpeed;
        GameScreen::addEffectEnd(kDeathEffect, 0, x + 10, y, kFaceRight, self());
    }
}

void MainObject::setEffDie() {
    if (action != kDead || !dying || dieDone) return;
    // Sideways speed grows before each step while the rise stays constant. Starting at 12, the
    // steps are 14, 16 up to 52, so 20 ticks carry the body 660 pixels aside, 240 up and through
    // 200 angle units. Only the die fields change; x and y stay put.
    dieVx += dieVx >= 0 ? 2 : -2;
    dieX += dieVx;
    dieY += dieVy;
    dieAngle += 10;
    if (++dieTicks >= kDeathFlightTicks) dieDone = true;
}

void MainObject::Reveive() {
    // Lets the next beginDie start a new flight; until then it would only set the pose.
    dying = false;
    fireList.removeAllElements();
    buffs.removeAllElements();
    effSpecs.removeAllElements();
    setResetWearing();
    action = kStand;
    homeDelay = -1;
    mp = maxMp;
    hp = maxHp;
    GameScreen::addEffectEnd_ObjTo(kReviveEffect, 0, x, y, id, category, face, self());
    if (isOwnPlayer()) GlobalService::gI().Obj_Move(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void MainObject::updateDySea() {
    // The bob starts at speed 0 and rests until the first draw gives it a direction.
    if (CRes::random(40) == 0) dySeaSpeed = CRes::random(2) == 0 ? -kBobStep : kBobStep;
    const int32_t foamTransform = face == kFaceLeft ? 2 : 0;
    // The tests are strict, so the bob overshoots by up to one step before turning: from 0 in
    // steps of 4 it reaches -52, then goes back to -48.
    if (dySea > kBobTop && dySeaSpeed > 0) {
        dySeaSpeed = -kBobStep;
    } else if (dySea < kBobBottom && dySeaSpeed < 0) {
        dySeaSpeed = kBobStep;
        if (boat) {
            if (action == kMove) {
                boat->addEffSea(x, y, 0, foamTransform, 0);
            } else {
                boat->addEffSea(x, y, 1, 0, 0);
            }
        }
    }
    dySea += dySeaSpeed;
    // The height changes even without a ship; only the wake needs one.
    if (!boat) return;
    if (action == kMove) {
        const int32_t tick = GameCanvas::canvasFrameCounter;
        if (tick % 8 == 0) boat->addEffSea(x, y, -1, face, 0);
        if (CRes::random(8) == 0) boat->addEffSea(x, y, 0, foamTransform, 0);
        if (tick % 6 == 0) boat->addEffSea(x, y, 2, face, 0);
    } else if (CRes::random(20) == 0) {
        boat->addEffSea(x, y, 1, 0, 0);
    }
    if (vy != 0) boat->setLevelPaint();
}
