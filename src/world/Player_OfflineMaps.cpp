// The own player on the offline maps: the climb's ship between its lanes,
// the finish scene's run-out, and on the voyages the party ship that carries
// the player and its crew.
#include <algorithm>

#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using V = MapOff_Vormask;

// The frame that starts a move already uses one of the six ticks, so five steps of 4 make 20
// before updateMapVormask snaps y to the lane line.
constexpr int32_t kLaneMoveFrames = 6;
constexpr int32_t kLaneStep = 4;
// Counts down by 1 per frame after a lane change. It holds back only wandering; a dodge ignores
// it.
constexpr int32_t kLaneCooldown = 50;
constexpr int32_t kWanderChance = 120;
// The dodge and hit windows are measured from laneX, not from the player's x. Both bounds are
// excluded, so a dodge starts for stones 81 to 119 ahead and a hit counts from 51 to 64.
constexpr int32_t kDodgeNear = 80;
constexpr int32_t kDodgeFar = 120;
constexpr int32_t kHitNear = 50;
constexpr int32_t kHitFar = 65;
constexpr int32_t kEndWaitFrames = 100;
constexpr int32_t kRunOutSpeed = 5;
constexpr int32_t kFinishSpeed = 3;
constexpr int32_t kFinishEdge = 50;
constexpr int8_t kFailReport = 1;
constexpr int8_t kEndReport = 2;

// The lane a dodge or a wander goes to: the edges turn inward, the middle
// lanes either way.
int32_t nextLane(int32_t lane) {
    if (lane <= 0) return 1;
    if (lane >= 3) return 2;
    return CRes::random(2) == 0 ? lane - 1 : lane + 1;
}

// The first stone in the lane whose screen x lies strictly inside the
// window ahead of the ship.
bool stoneAhead(int32_t lane, int32_t nearest, int32_t farthest) {
    return std::any_of(V::stones.begin(), V::stones.end(), [&](const VormaskPoint& s) {
        const int32_t x = s.x + s.offX;
        return s.lane == lane && x > V::laneX + nearest && x < V::laneX + farthest;
    });
}

// The ship moves with the player, and its wake trails it.
void followShip(Boat& ship, const Player& player) {
    ship.updateXY(player.x, player.y, 0, player.face);
    if (player.vy != 0) ship.setLevelPaint();
}

// The first and last puffs follow the frame counter and meet on every 24th frame; the middle one
// comes at random.
void addWake(Boat& ship, const Player& player) {
    const int32_t tick = GameCanvas::canvasFrameCounter;
    if (tick % 8 == 0) ship.addEffSea(player.x, player.y, -1, player.face, -3);
    if (CRes::random(4) == 0) ship.addEffSea(player.x, player.y, 0, player.face != 0 ? 0 : 2, -3);
    if (tick % 6 == 0) ship.addEffSea(player.x, player.y, 2, player.face, -3);
}

void shipWake(Boat& ship, const Player& player) {
    addWake(ship, player);
    ship.updateBoat();
}

// The party leader: the member kept first in the party list.
bool isLeader(const MainObject& object) {
    // Compares ids, not pointers. An empty party or a null first entry means nobody is the leader.
    const auto& party = Player::vecPartyMember.list;
    return !party.empty() && party.front() && party.front()->id == object.id;
}

// The leader's ship for the voyage, made once and refreshed with its parts
// and flag until both have been seen.
void findVoyageBoat() {
    const auto& objects = GameScreen::vecObject.list;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const auto& object = *it;
        if (!object || !isLeader(*object)) continue;
        const bool created = !Player::voyageBoat;
        if (created) Player::voyageBoat = std::make_shared<Boat>(int16_t(object->id), object->x, object->y, 0, object->face);
        Boat& ship = *Player::voyageBoat;
        bool complete = created;
        if (!object->boatParts.empty()) {
            // The smaller of the two sizes, so the copy can't run past either list; parts beyond
            // it keep their values.
            const size_t n = std::min(object->boatParts.size(), ship.partIds.size());
            std::copy_n(object->boatParts.begin(), n, ship.partIds.begin());
            ship.sailState = object->pkFlag;
        } else {
            complete = false;
        }
        if (object->clan) {
            ship.clanIcon = object->clan->iconId;
        } else {
            complete = false;
        }
        Player::voyageBoatComplete = complete;
    }
}

// The voyages' common tail of the player's step.
void endVoyageStep(Player& player) {
    player.updateEye();
    player.updateEffSpec();
    player.updateBuff();
}

void stepToTarget(Player& player) {
    // Runs before the addition, so any velocity it sets already counts in this frame.
    player.move_to_XY_Normal();
    player.x += player.vx;
    player.y += player.vy;
}

// Adds the velocities, then lets one grow by 1 per frame up to its limit.
void accelerate(Player& player, int32_t& velocity, int32_t limit) {
    // The move uses the velocity from before the increase. From 0 with limit 10 the steps are 0,
    // 1, 2 and so on, 45 in all by the time the velocity reaches 10. The velocity passed is the
    // player's own vx or vy, so the change lasts.
    player.x += player.vx;
    player.y += player.vy;
    if (velocity < limit) velocity += 1;
}
}  // namespace

// Replaces any earlier boat. updateMapVormask does nothing until a boat exists, so this has to
// come first.
void Player::boardOwnShip() {
    boat = std::make_shared<Boat>(id, x, y, 0, face);
    const size_t n = std::min(boatParts.size(), boat->partIds.size());
    std::copy_n(boatParts.begin(), n, boat->partIds.begin());
    boat->sailState = pkFlag;
}

// One frame of the climb. The velocities set last frame are applied first, then lane changes, the
// ship and the stones. climbState chooses between being hit (1) and dodging (0 or 2), while
// climbProgress records how far the ending has come.
void Player::updateMapVormask() {
    if (!boat) return;
    y += vy;
    x += vx;
    if (laneCooldown > 0) laneCooldown -= 1;
    // laneCurrent takes the new lane when the move starts, not when it ends; laneMoveTicks tells
    // whether the ship is still between lanes.
    if (laneTarget != laneCurrent) {
        laneMoveTicks = kLaneMoveFrames;
        vy = laneTarget > laneCurrent ? kLaneStep : -kLaneStep;
        laneCurrent = laneTarget;
        laneCooldown = kLaneCooldown;
    }
    if (dodgeRequested) {
        // Between lanes y is left alone, as a snap would make the ship jump. The new target is
        // picked up by the lane check on the next frame.
        if (laneMoveTicks == 0) y = V::laneLineY(laneCurrent);
        laneTarget = nextLane(laneTarget);
        dodgeRequested = false;
    }
    followShip(*boat, *this);
    // Ends the move on the exact lane line, whatever distance the steps added up to.
    if (laneMoveTicks > 0 && --laneMoveTicks == 0) {
        vy = 0;
        y = V::laneLineY(laneCurrent);
    }
    shipWake(*boat, *this);
    if (laneCooldown <= 0 && CRes::random(kWanderChance) == 0 && laneCurrent == laneTarget && climbState == 0) {
        laneTarget = nextLane(laneTarget);
    }
    if (climbState == 1) {
        // The hit stops the scroll and lets the ship drift back and towards the middle: down from
        // lanes 0 and 1, up from 2 and 3. climbProgress 1 keeps this from starting again.
        if (climbProgress == 0 && stoneAhead(laneTarget, kHitNear, kHitFar)) {
            climbProgress = 1;
            V::scrollSpeed = 0;
            vx = -3;
            vy = laneCurrent < 2 ? 1 : -1;
            return;
        }
        // The failure is reported once, when the ship has left on the left side; 11 blocks a
        // repeat.
        if (climbProgress == 1 && x < 0) {
            GlobalService::gI().Vor_Mask(kFailReport, 0);
            climbProgress = 11;
        }
    } else if (climbState == 0 || climbState == 2) {
        if (stoneAhead(laneTarget, kDodgeNear, kDodgeFar)) {
            dodgeRequested = true;
            // Leaves before the ending is looked at, so endWaitTicks doesn't advance on a frame
            // that asks for a dodge.
            return;
        }
        // The run-out starts when the stones are gone or the count passes 100, so at the latest on
        // the 101st counted frame if it began at 0.
        if (climbProgress == 2 && (++endWaitTicks > kEndWaitFrames || V::stones.empty())) {
            climbProgress = 12;
            V::scrollSpeed = 0;
            vx = kRunOutSpeed;
        }
        if (climbProgress == 12 && x > GameCanvas::canvasWidth - kFinishEdge) V::changeFinish();
    }
    updateEye();
    updateChatPopup(chatDy);
}

// Unlike the climb, this also moves a player without a boat. vy switches between 0 and 1, so the
// course is level or slightly downward.
void Player::updateVormaskFinish() {
    vx = kFinishSpeed;
    if (GameCanvas::canvasFrameCounter % 10 == 0 && CRes::random(4) == 0) vy = vy == 0 ? 1 : 0;
    y += vy;
    x += vx;
    if (boat) {
        followShip(*boat, *this);
        shipWake(*boat, *this);
    }
    updateEye();
    updateChatPopup(chatDy);
    // The end is reported once, at 50 from the right edge; with a canvas 240 wide that is past x
    // 190. The 22 prevents a second report.
    if (climbProgress != 22 && x > GameCanvas::canvasWidth - kFinishEdge) {
        GlobalService::gI().Vor_Mask(kEndReport, 0);
        climbProgress = 22;
    }
}

// Looks for the ship again on each call while it is absent or incomplete. voyageState 2 leaves out
// the wake, but the ship still follows and updates.
void Player::voyageBoatStep() {
    if (!voyageBoat || !voyageBoatComplete) findVoyageBoat();
    if (!voyageBoat) return;
    followShip(*voyageBoat, *this);
    if (voyageState != 2) addWake(*voyageBoat, *this);
    voyageBoat->updateBoat();
}

// The ship is placed before the player moves, so it takes the position from the end of the
// previous step. In state 2 the player gathers vertical speed instead of heading for a target.
void Player::updateMapGotoSky() {
    voyageBoatStep();
    if (voyageState == 2) {
        accelerate(*this, vy, 10);
    } else {
        stepToTarget(*this);
    }
    if (!MapGotoSky::cameraFrozen) {
        // Puts the player in the middle across and two thirds down. The division comes first and
        // drops the remainder: a height of 320 gives 106 * 2 = 212.
        GameScreen::cameraMain.targetX = x - GameCanvas::canvasWidth / 2;
        GameScreen::cameraMain.targetY = y - GameCanvas::canvasHeight / 3 * 2;
    }
    endVoyageStep(*this);
}

// In state 2 the vertical run begins only when stopped is true; until then the player keeps
// heading for the target. State 3 gathers horizontal speed up to 4. The camera isn't touched here.
void Player::updateMapGotoShrine(bool stopped) {
    voyageBoatStep();
    switch (voyageState) {
        case 2:
            if (stopped) {
                accelerate(*this, vy, 10);
            } else {
                stepToTarget(*this);
            }
            break;
        case 3: accelerate(*this, vx, 4); break;
        default: stepToTarget(*this); break;
    }
    endVoyageStep(*this);
}

// The order of drawing is the layering: first ship part and sail, then crew, the player over the
// crew, and the last ship part over them all. A hidden player also hides the crew, but not the
// ship.
void Player::paintGotoSky(mGraphics& g) {
    paintshadowFocus(g, 0);
    int32_t bodyY = y - dy;
    if (voyageBoat) {
        voyageBoat->paintFrist(g);
        // On the ship the body rises and falls with a tenth of dySea, unless dy already lifts it.
        if (dy == 0) bodyY = y - dySea / 10;
        voyageBoat->paintBuom(g, voyageBoat->clanIcon);
    } else if (!hidden) {
        g.drawImage(MainObjectImages::shadow, x + (face == kFaceRight ? -2 : 2), y, mGraphics::HCENTER | mGraphics::VCENTER);
    }
    if (!hidden) {
        paintBuffFirst(g, x, bodyY);
        paintEffSpecFirst(g);
        const auto& objects = GameScreen::vecObject.list;
        // Spaces the crew 7 apart, beginning with the last in the list. With four objects
        // including the player they stand at x + 28, + 21 and + 14; null entries and the player
        // use up no place.
        int32_t k = int32_t(objects.size());
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            const auto& crew = *it;
            if (!crew || crew.get() == this) continue;
            // The crew take the player's facing and height, whatever their own positions are, so
            // they look like one group on deck.
            crew->face = face;
            if (!crew->checPaintByDataEff()) crew->paintBody(g, x + 7 * k, bodyY, crew->frame, crew->face, true);
            k -= 1;
        }
        paintBody(g, x, bodyY, frame, face, true);
    }
    if (voyageBoat) voyageBoat->paintLastInMap(g);
    if (!hidden) {
        paintBuffLast(g, x, bodyY);
        paintEffSpecLast(g);
    }
}
