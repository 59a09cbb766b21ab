// Steps on the tile grid and at sea: sliding along walls, the free-place
// search and its bound, ship collisions and pushes, and boarding.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "platform/CRes.h"
#include "world/Boat.h"
#include "world/Other_Player.h"
#include "world/PlayerSupport.h"

using playertest::block;
using playertest::enterWorld;

namespace {

constexpr int kTile = 24;
int centre(int tile) { return tile * kTile + kTile / 2; }

class TileMove : public GameTest {};

// Walking into a wall turns along it where both tiles beside it are free.
TEST_F(TileMove, WallsTurnTheWalkAlongThem) {
    struct Case {
        const char* name;
        int vx;
        int vy;
        std::vector<std::pair<int, int>> blocked;
        int wantVx;
        int wantVy;
    } cases[] = {
        {"up into a wall, free to the left", 0, -7, {{10, 9}}, -7, 0},
        {"up, left side closed: right", 0, -7, {{10, 9}, {9, 10}}, 7, 0},
        {"up, both sides closed: stop", 0, -7, {{10, 9}, {9, 9}, {11, 9}}, 0, 0},
        {"right into a wall: up", 7, 0, {{11, 10}}, 0, -7},
        {"right, above closed: down", 7, 0, {{11, 10}, {11, 9}}, 0, 7},
    };
    CRes::loadSinCos();
    for (const Case& c : cases) {
        auto me = enterWorld(centre(10), centre(10) - 8);
        for (auto [column, row] : c.blocked) block(column, row);
        me->x = c.vx ? centre(10) + 8 : centre(10);
        me->vx = c.vx;
        me->vy = c.vy;
        me->action = MainObject::kMove;
        me->setMove(true);
        EXPECT_EQ(me->vx, c.wantVx) << c.name;
        EXPECT_EQ(me->vy, c.wantVy) << c.name;
        if (c.wantVx == 0 && c.wantVy == 0) {
            EXPECT_EQ(me->action, MainObject::kStand) << c.name;
        }
    }
}

// Without sliding a wall stops the walker.
TEST_F(TileMove, WithoutSlidingAWallStops) {
    auto me = enterWorld(centre(10), centre(10) - 8);
    block(10, 9);
    me->vy = -7;
    me->action = MainObject::kMove;
    me->setMove(false);
    EXPECT_EQ(me->vy, 0);
    EXPECT_EQ(me->action, MainObject::kStand);
}

// Standing on a blocked tile: the first free tile of the rings, angle 0
// first; a map without a free tile leaves the object where it is.
TEST_F(TileMove, AFreePlaceIsFoundOrTheObjectStaysPut) {
    CRes::loadSinCos();
    auto me = enterWorld(centre(10), centre(10));
    block(10, 10);
    me->setMove(true);
    EXPECT_EQ(me->x, centre(10) + 24);
    EXPECT_EQ(me->y, centre(10));
    // Right closed too: the ring goes on to 44 degrees.
    me = enterWorld(centre(10), centre(10));
    block(10, 10);
    block(11, 10);
    me->setMove(true);
    EXPECT_NE(me->x, centre(10));
    EXPECT_NE(GameCanvas::loadMap->getTile(me->x, me->y), LoadMap::kBlocked);
    // Nothing free anywhere.
    me = enterWorld(centre(10), centre(10));
    GameCanvas::loadMap->tileTypes.assign(GameCanvas::loadMap->tileTypes.size(), LoadMap::kBlocked);
    me->setMove(true);
    EXPECT_EQ(me->x, centre(10));
    EXPECT_EQ(me->y, centre(10));
}

// Two ships touching on a sea map: the own ship cannot move toward the
// other one but can move away from it.
TEST_F(TileMove, AShipCannotSailIntoAnother) {
    for (int vx : {7, -7}) {
        auto me = enterWorld(100, 100);
        LoadMap::mapType = LoadMap::kSeaMap;
        me->boat = std::make_shared<Boat>(me->id, 100, 100, 0, MainObject::kRight);
        auto other = std::make_shared<Other_Player>(7, 0, "Ba", 150, 100);
        other->boat = std::make_shared<Boat>(7, 150, 100, 0, MainObject::kRight);
        GameScreen::vecObject.addElement(other);
        me->vx = vx;
        me->action = MainObject::kMove;
        me->setMove(true);
        EXPECT_EQ(me->vx, vx > 0 ? 0 : vx) << vx;
    }
}

// A ship standing against the own one is pushed 24 to 47 pixels on each
// axis; one pushed before and still near goes back to where it stood.
TEST_F(TileMove, TheOwnShipPushesAStandingShip) {
    auto me = enterWorld(300, 200);
    LoadMap::mapType = LoadMap::kSeaMap;
    me->boat = std::make_shared<Boat>(me->id, 300, 200, 0, MainObject::kRight);
    auto other = std::make_shared<Other_Player>(7, 0, "Ba", 330, 202);
    other->boat = std::make_shared<Boat>(7, 330, 202, 0, MainObject::kRight);
    other->pushedX = -1000;
    GameScreen::vecObject.addElement(other);
    me->setMoveBoatOther();
    EXPECT_GE(std::abs(other->toX - 330), 24);
    EXPECT_LT(std::abs(other->toX - 330), 48);
    EXPECT_GE(std::abs(other->toY - 202), 24);
    EXPECT_EQ(other->pushedX, 330);
    other->x = 340;
    me->setMoveBoatOther();
    EXPECT_EQ(other->toX, 330) << "back to where it stood at the last push";
}

// Boarding without a ship of one's own ends at once: another player sails
// away (leaves the world), the own player's sea state is back to land.
TEST_F(TileMove, BoardingWithoutAShipEndsAtOnce) {
    auto me = enterWorld(300, 200);
    auto other = std::make_shared<Other_Player>(7, 0, "Ba", 350, 200);
    other->setActionSea(MainPlayer::kBoard, 0, 0);
    EXPECT_TRUE(other->removed);
    EXPECT_EQ(other->onSea, 0);
    me->setActionSea(MainPlayer::kBoardOtherSide, 0, 0);
    EXPECT_EQ(me->onSea, 0);
    EXPECT_FALSE(me->removed);
}

// Boarding the own ship: the walk, the jump over six frames, the ship
// taken from the ship list, then sailing off.
TEST_F(TileMove, AnotherPlayerBoardsItsShipAndSailsOff) {
    enterWorld(600, 600);
    auto ship = std::make_shared<Boat>(7, 400, 200, 0, MainObject::kRight);
    GameScreen::addBoatVec_And_mItem(ship, true);
    auto other = std::make_shared<Other_Player>(7, 0, "Ba", 300, 200);
    other->setActionSea(MainPlayer::kBoard, 0, 0);
    // The ship stands a hull offset ahead of where its owner stood.
    EXPECT_EQ(other->boatX, 400);
    EXPECT_EQ(other->toX, other->boatX - 24);
    other->x = other->boatX - 30;
    other->y = other->boatY;
    other->updateActionUpBoat();
    EXPECT_EQ(other->action, MainObject::kJump);
    std::vector<int> heights;
    for (int i = 0; i < 6; ++i) {
        other->updateActionUpBoat();
        heights.push_back(other->dy);
    }
    EXPECT_EQ(heights, (std::vector<int>{5, 10, 12, 12, 7, 0}));
    EXPECT_EQ(other->x, other->boatX);
    EXPECT_EQ(other->boat, ship);
    EXPECT_EQ(GameScreen::vecBoat.size(), 0);
    for (int i = 0; i < 60 && !other->removed; ++i) other->updateActionUpBoat();
    EXPECT_TRUE(other->removed) << "sailed off";
}

// A sailed-in own player whose path to its landing point is too long is
// put on the point.
TEST_F(TileMove, ALandingTooFarToWalkPutsThePlayerOnThePoint) {
    auto me = enterWorld(centre(5), centre(5));
    me->setActionSea(MainPlayer::kArriveDown, centre(4), centre(12));
    EXPECT_TRUE(me->boat);
    EXPECT_EQ(me->speed, 3);
    // 26 tiles away: farther than 20 steps.
    me->x = centre(30);
    me->y = centre(12);
    me->boatX = centre(4);
    me->boatY = centre(12);
    me->setPosDownBoat();
    EXPECT_FALSE(me->autoMove);
    EXPECT_EQ(me->x, centre(4));
    EXPECT_EQ(me->y, centre(12));
}

// A simulated training-map player fires at the first monster in range
// every 81 frames with the next effect of its table.
TEST_F(TileMove, ASimulatedTrainingPlayerFiresAtANearbyMonster) {
    enterWorld(600, 600);
    auto trainee = std::make_shared<Other_Player>(7, 0, "Ba", 300, 200);
    trainee->trainTable = {21, 34, 38};
    auto monster = worldtest::object(5, MainObject::kMonster, 350, 200);
    monster->hp = monster->maxHp = 1000;
    GameScreen::vecObject.addElement(monster);
    for (int i = 0; i < 81; ++i) {
        GameCanvas::canvasFrameCounter = 1 + i * 2;
        trainee->updateMapTrain();
    }
    EXPECT_EQ(monster->hp, 900);
    EXPECT_EQ(trainee->trainIndex, 1);
    // The attack also joins the player's queue like any other player's.
    EXPECT_EQ(trainee->fireList.size(), 1u);
}

}  // namespace
