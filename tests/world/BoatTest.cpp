// Ships: their place ahead of the owner, the crew flag, settling on the sea
// line, their boxes, the wake, and an owner riding its ship at sea.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/ListChar_Screen.h"
#include "maps/LoadMap.h"
#include "maps/MapBackGround.h"
#include "messages/FrameImage.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"
#include "world/Boat.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

using worldtest::object;
using worldtest::resetWorld;

namespace {

TEST(Boat, StandsAHullOffsetAheadOfItsOwner) {
    resetWorld();
    Boat left(3, 500, 200, -2, 0);
    Boat right(3, 500, 200, -2, 2);
    Boat other(3, 500, 200, -2, 1);
    EXPECT_EQ(left.x, 488);
    EXPECT_EQ(right.x, 512);
    EXPECT_EQ(other.x, 488);
    EXPECT_EQ(right.dir, 2);
    EXPECT_EQ(right.dy, -2);
    EXPECT_EQ(right.depthY, 150);
    EXPECT_EQ(right.animated(), 1);
    right.updateXY(600, 250, -4, 0);
    EXPECT_EQ(right.x, 588);
    EXPECT_EQ(right.y, 250);
    EXPECT_EQ(right.dir, 0);
}

TEST(Boat, TakesItsOwnersCrewIconExceptOnTheCharacterList) {
    resetWorld();
    auto owner = object(3, MainObject::kPlayer);
    GameScreen::vecObject.addElement(owner);
    EXPECT_EQ(Boat(3, 0, 0, 0, 2).clanIcon, -1);
    owner->clan = std::make_shared<MainClan>(1, 44, 0);
    EXPECT_EQ(Boat(3, 0, 0, 0, 2).clanIcon, 44);
    GameCanvas::currentScreen = &ListChar_Screen::gI();
    EXPECT_EQ(Boat(3, 0, 0, 0, 2).clanIcon, -1);
    GameCanvas::currentScreen = nullptr;
}

// 40 wake updates after its last move the ship settles on the sea line.
TEST(Boat, SettlesOnTheSeaLineFortyUpdatesAfterItsLastMove) {
    resetWorld();
    Player::seaLaneY = 333;
    Boat ship(3, 100, 200, 0, 2);
    for (int i = 0; i < 39; ++i) {
        ship.updateBoat();
        ship.update();
    }
    EXPECT_EQ(ship.y, 200);
    ship.updateBoat();
    ship.update();
    EXPECT_EQ(ship.y, 333);
    EXPECT_EQ(ship.depthY, 283);
    ship.updateXY(100, 210, 0, 2);
    ship.update();
    EXPECT_EQ(ship.y, 210);
}

TEST(Boat, TheBoxFieldsHoldTheBoxComputedLast) {
    struct Case {
        int facing;
        int collisionX;
        int touchX;
    } cases[] = {{2, 512 - 30 - 2, 512 - 14 + 3}, {0, 488 - 30 + 2, 488 - 14 - 3}};
    for (const Case& c : cases) {
        Boat ship(3, 400, 300, 0, c.facing);
        ship.updateXY(500, 300, 0, c.facing);
        EXPECT_EQ(ship.boxX, c.collisionX);
        EXPECT_EQ(ship.boxY, 300);
        EXPECT_EQ(ship.boxW, 60);
        EXPECT_EQ(ship.boxH, 8);
        ship.boatSetTouch();
        EXPECT_EQ(ship.boxX, c.touchX);
        EXPECT_EQ(ship.boxY, 294);
        EXPECT_EQ(ship.boxW, 90);
        EXPECT_EQ(ship.boxH, 12);
    }
}

struct WakeCase {
    int kind;
    int life;
    int layer;
};

TEST(Boat, WakeParticlesLiveSevenPicturesAndGoBehindTheHullWhenAsked) {
    resetWorld();
    GameCanvas::lowGraphics = false;
    const WakeCase cases[] = {{0, 14, 0}, {1, 21, 0}, {2, 21, -1}, {-1, 21, 0}};
    for (const WakeCase& c : cases) {
        Boat ship(3, 100, 200, 0, 2);
        ship.addEffSea(100, 200, c.kind, 0, 1);
        ASSERT_EQ(ship.wake.size(), 1) << c.kind;
        EXPECT_EQ(ship.wake.elementAt(0)->life, c.life) << c.kind;
        EXPECT_EQ(ship.wake.elementAt(0)->stage, c.layer) << c.kind;
        for (int i = 0; i < c.life - 1; ++i) ship.updateBoat();
        EXPECT_EQ(ship.wake.size(), 1) << c.kind;
        ship.updateBoat();
        EXPECT_EQ(ship.wake.size(), 0) << c.kind;
    }
    Boat ship(3, 100, 200, 0, 2);
    ship.addEffSea(100, 200, 0, 0, 0);
    ship.setLevelPaint();
    EXPECT_EQ(ship.wake.elementAt(0)->stage, -1);
    ship.addEffSea(100, 200, 0, 0, 0);
    EXPECT_TRUE(ship.newParticles);
    // Nothing is made in low-graphics mode, but the flag is still set.
    GameCanvas::lowGraphics = true;
    ship.setLevelPaint();
    ship.addEffSea(100, 200, 0, 0, 0);
    EXPECT_EQ(ship.wake.size(), 2);
    EXPECT_TRUE(ship.newParticles);
}

// The rider's step moves its ship with it, and lands when the ground under
// it is free.
TEST(Boat, ARiderAtSeaCarriesItsShipAlong) {
    resetWorld();
    LoadMap::mapType = 4;
    auto rider = object(3, MainObject::kPlayer, 300, 200);
    rider->face = MainObject::kFaceRight;
    rider->onSea = 1;
    rider->boat = std::make_shared<Boat>(3, 300, 200, 0, 2);
    GameCanvas::loadMap->tileTypes.assign(40 * 30, 1);
    rider->vx = 5;
    rider->update();
    EXPECT_EQ(rider->boat->x, 305 + 12);
    EXPECT_EQ(rider->onSea, 1);
    GameCanvas::loadMap->tileTypes.assign(40 * 30, 0);
    rider->update();
    EXPECT_EQ(rider->onSea, 0);
    EXPECT_EQ(rider->speed, 7);
}

class CrewFlag : public DrawingTest {
public:
    CrewFlag() : DrawingTest(64, 64) {}
};

// A flag picture that holds no whole square frame draws nothing; one frame
// is drawn whole.
TEST_F(CrewFlag, APictureWithoutAWholeFrameDrawsNothing) {
    resetWorld();
    struct Case {
        int w, h;
        bool drawn;
    } cases[] = {{10, 6, false}, {10, 10, true}, {10, 30, true}};
    for (const Case& c : cases) {
        reset();
        auto entry = ObjectData::getImageAll(77, ObjectData::tableOf(22000), 22000);
        entry->image = picture(c.w, c.h, std::vector<uint32_t>(size_t(c.w * c.h), 0xFFFF0000u));
        Boat ship(3, 0, 50, 0, 0);
        ship.x = 48;  // the flag hangs 16 px behind the ship: at x 32
        mGraphics g;
        ship.paintBuom(g, 77);
        EXPECT_EQ(at(32, 20) == 0xFFFF0000u, c.drawn) << c.w << "x" << c.h;
    }
}

class WakeStrip : public CrewFlag {};

// The wake strip under the ship; none while a failed sky voyage's ship falls.
TEST_F(WakeStrip, IsLeftOutWhileTheSkyVoyageHasFailed) {
    resetWorld();
    GameCanvas::lowGraphics = false;
    BoatImages::boateff = picture(78, 24, std::vector<uint32_t>(78 * 24, 0xFF00FF00u));
    auto player = std::make_shared<Player>();
    GameScreen::player = player;
    LoadMap::mapType = LoadMap::kSkyVoyageMap;
    struct Case {
        bool tiled;
        int voyageState;
        bool drawn;
    } cases[] = {{false, 1, true}, {false, 2, false}, {true, 2, true}};
    for (const Case& c : cases) {
        reset();
        LoadMap::tiledMap = c.tiled;
        player->voyageState = c.voyageState;
        Boat ship(3, 32, 30, 0, 0);
        ship.x = 32;
        mGraphics g;
        ship.paintEff(g, 0);
        EXPECT_EQ(at(32, 44) == 0xFF00FF00u, c.drawn) << c.tiled << " " << c.voyageState;
    }
    LoadMap::tiledMap = true;
    LoadMap::mapType = 0;
    BoatImages::boateff.reset();
    GameScreen::player.reset();
}

// The ship's front layer follows the game background: on a night sea
// (background type 18) the other wake strip and no foam; on any other
// background, or none, the normal strip with the foam.
TEST_F(WakeStrip, ANightSeaDrawsTheOtherWakeWithoutFoam) {
    resetWorld();
    GameCanvas::lowGraphics = false;
    constexpr uint32_t kNormal = 0xFF00FF00u, kOther = 0xFF0000FFu, kFoam = 0xFFFF0000u;
    BoatImages::boateff = picture(78, 24, std::vector<uint32_t>(78 * 24, kNormal));
    BoatImages::boateff2 = picture(78, 24, std::vector<uint32_t>(78 * 24, kOther));
    BoatImages::sea4 = std::make_shared<FrameImage>(picture(24, 24, std::vector<uint32_t>(24 * 24, kFoam)), 24, 24);
    struct Case {
        int background;  // -1: none
        uint32_t wake;
        bool foam;
    } cases[] = {{-1, kNormal, true}, {4, kNormal, true}, {18, kOther, false}, {0, kNormal, true}};
    for (const Case& c : cases) {
        reset();
        GameCanvas::loginBackground.reset();
        if (c.background >= 0) {
            GameCanvas::loginBackground = std::make_shared<MapBackGround>();
            GameCanvas::loginBackground->setBackGround(int8_t(c.background), 0);
        }
        Boat ship(3, 72, 30, 0, 0);  // facing left at x 60
        // The stern foam stands 37 px behind the ship, left of the wake strip.
        ship.addEffSea(ship.x, ship.y, -1, 0, 0);
        mGraphics g;
        ship.paintLastInMap(g);
        EXPECT_EQ(at(40, 44), c.wake) << c.background;
        EXPECT_EQ(at(14, 30) == kFoam, c.foam) << c.background;
    }
    GameCanvas::loginBackground.reset();
    BoatImages::boateff.reset();
    BoatImages::boateff2.reset();
    BoatImages::sea4.reset();
}

}  // namespace
