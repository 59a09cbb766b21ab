// What the in-game screen hands to the offline maps, and the party ship
// that carries the player on the voyages.
#include <gtest/gtest.h>

#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/OfflineMapFixture.h"
#include "messages/MainClan.h"
#include "social/InfoMemList.h"
#include "world/Boat.h"
#include "world/Other_Player.h"

namespace {

// Steps offline maps one frame at a time through the in-game screen and checks what that step
// touches: the queue of moves and the ship shown on a voyage. Each map type needs its own start
// call before the first frame. The ship is made during a frame from the party's first member,
// looked up among the world's objects, and is then kept in a static field of Player. Tests
// therefore reset that field when they want a newly made ship.
class OfflineDispatch : public offlinetest::OfflineMapTest {};

TEST_F(OfflineDispatch, OnlyTheVoyagesApplyTheQueuedMoves) {
    struct Case {
        int8_t mapType;
        size_t leftQueued;
    } cases[] = {{LoadMap::kClimbMap, 1}, {LoadMap::kSkyVoyageMap, 0}, {LoadMap::kAxeVoyageMap, 0}, {0, 1}};
    for (const Case& c : cases) {
        LoadMap::mapType = c.mapType;
        if (c.mapType == LoadMap::kClimbMap) ReadMessenge::LoadVormask(false);
        if (c.mapType == LoadMap::kSkyVoyageMap) MapGotoSky::setPos();
        if (c.mapType == LoadMap::kAxeVoyageMap) MapGotoShrine::setPos();
        GameScreen::vecMove.removeAllElements();
        // One queued move is enough: a size of 0 afterwards means the frame consumed it, and 1
        // that it was left alone.
        GameScreen::vecMove.addElement(ObjMove{});
        frame();
        EXPECT_EQ(GameScreen::vecMove.size(), c.leftQueued) << int(c.mapType);
    }
    GameScreen::vecMove.removeAllElements();
}

class VoyageBoat : public offlinetest::OfflineMapTest {
protected:
    void SetUp() override {
        OfflineMapTest::SetUp();
        LoadMap::mapType = LoadMap::kSkyVoyageMap;
        MapGotoSky::setPos();
        leader = std::make_shared<Other_Player>(20, MainObject::kPlayer, "Lead", 300, 400);
        GameScreen::vecObject.addElement(leader);
        // The party entry carries only the id 20. It has to equal the id of the object added
        // above, or the ship would have no leader to take its looks from.
        Player::vecPartyMember.addElement(std::make_shared<InfoMemList>(20));
    }
    std::shared_ptr<Other_Player> leader;
};

TEST_F(VoyageBoat, TheLeadersShipIsCompleteOnlyWhenMadeWithItsPartsAndFlag) {
    struct Case {
        bool parts, clan, complete;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        // Completeness is settled when the ship is made, so every case needs a new one.
        Player::voyageBoat.reset();
        leader->boatParts = c.parts ? std::vector<int16_t>{5, 6, 7, 8} : std::vector<int16_t>{};
        leader->pkFlag = 1;
        leader->clan = c.clan ? std::make_shared<MainClan>(3, 44, 0) : nullptr;
        frame();
        ASSERT_TRUE(Player::voyageBoat);
        EXPECT_EQ(Player::voyageBoat->id, 20);
        EXPECT_EQ(Player::voyageBoatComplete, c.complete);
        if (c.parts) {
            EXPECT_EQ(Player::voyageBoat->partIds[3], 8);
        }
        if (c.clan) {
            EXPECT_EQ(Player::voyageBoat->clanIcon, 44);
        }
    }
}

TEST_F(VoyageBoat, AShipMadeIncompleteIsRefreshedButStaysIncompleteAndFollowsThePlayer) {
    frame();
    ASSERT_TRUE(Player::voyageBoat);
    // This ship was made while the leader had neither parts nor clan. Holding the pointer lets the
    // test tell a refreshed ship from a replaced one.
    const auto ship = Player::voyageBoat;
    leader->boatParts = {5, 6, 7, 8};
    leader->clan = std::make_shared<MainClan>(3, 44, 0);
    // The ship comes first in the player's step: it stands where the
    // player stood when the frame began.
    const int x = player->x;
    const int y = player->y;
    frame();
    EXPECT_EQ(Player::voyageBoat, ship);
    EXPECT_EQ(ship->clanIcon, 44);
    EXPECT_EQ(ship->partIds[0], 5);
    // The parts and the clan icon have arrived, yet the mark from the ship's making does not
    // change.
    EXPECT_FALSE(Player::voyageBoatComplete);
    EXPECT_EQ(ship->y, y);
    EXPECT_EQ(ship->x, x + Boat::kHullOffset);
}

TEST_F(VoyageBoat, WithoutAPartyThereIsNoVoyageShip) {
    Player::vecPartyMember.removeAllElements();
    frames(3);
    EXPECT_FALSE(Player::voyageBoat);
}

}  // namespace
