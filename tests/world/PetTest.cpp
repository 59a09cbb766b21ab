// Pets: their kinds, finding and following the owner, places at sea, the
// bounded attack queue, and how they are drawn.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "platform/mFont.h"
#include "world/Boat.h"
#include "world/CharacterFixture.h"
#include "world/MainSkill.h"
#include "world/MonsterSupport.h"
#include "world/Pet.h"
#include "world/Start_Skill.h"
#include "world/WalkFrameTables.h"

using montest::ownPlayer;

namespace {

// The owner id goes in before setDataPet, because the name colour is already settled when this
// returns. An owner that should be found at once must therefore be in vecObject beforehand.
std::shared_ptr<Pet> petOf(int16_t ownerId, int8_t kind, int16_t image = 50) {
    auto pet = std::make_shared<Pet>();
    pet->ownerId = ownerId;
    pet->setDataPet(70, image, kind);
    GameScreen::vecObject.addElement(pet);
    return pet;
}

// The list keeps this player alive for tests that drop the returned pointer, since a pet holds its
// owner weakly. The name gives the paint tests something to count.
std::shared_ptr<MainObject> otherPlayer(int16_t id, int32_t x, int32_t y) {
    auto o = worldtest::object(id, MainObject::kPlayer, x, y);
    o->name = "Mmmm";
    GameScreen::vecObject.addElement(o);
    return o;
}

class Pets : public GameTest {
protected:
    void SetUp() override { montest::resetMonsterWorld(); }
};

// What setDataPet should choose for one kind and image. The two pointers are compared by address,
// so a pet has to share the tables of WalkFrameTables, not hold equal copies.
struct KindCase {
    int8_t kind;
    int16_t image;
    int nFrame, speed, flyHeight, followOffset, shadowKind;
    const MainObject::FrameTable* table;
    const std::vector<int32_t>* idle;
};

TEST_F(Pets, KindsChooseFramesSpeedHeightsAndShadow) {
    namespace wf = WalkFrameTables;
    // The idle frames are either a separate sequence or the first row of the kind's own table.
    // Kind 21 also depends on the image: 56 gives 7 frames and a sequence, 57 gives 5 frames and
    // the first row. Kind 9 has no table, so its frame count is 0 and both pointers are null.
    const KindCase cases[] = {
        {0, 50, 9, 5, 0, 0, 1, wf::petTable(1), wf::petSequence(6)},
        {1, 50, 9, 5, 0, 0, 1, wf::walkTable(14), &wf::walkTable(14)->front()},
        {3, 50, 6, 3, 10, 10, -1, wf::petTable(3), &wf::petTable(3)->front()},
        {4, 50, 3, 5, 20, 15, 1, wf::petTable(4), &wf::petTable(4)->front()},
        {21, 56, 7, 6, 0, 0, 0, wf::petTable(5), wf::petSequence(7)},
        {21, 57, 5, 6, 0, 0, 1, wf::petTable(5), &wf::petTable(5)->front()},
        {9, 50, 0, 5, 0, 0, 1, nullptr, nullptr},
    };
    for (const KindCase& c : cases) {
        auto pet = petOf(5, c.kind, c.image);
        EXPECT_EQ(pet->nFrame, c.nFrame) << int(c.kind);
        EXPECT_EQ(pet->speed, c.speed) << int(c.kind);
        EXPECT_EQ(pet->flyHeight, c.flyHeight) << int(c.kind);
        EXPECT_EQ(pet->followOffset, c.followOffset) << int(c.kind);
        EXPECT_EQ(pet->shadowKind, c.shadowKind) << int(c.kind);
        EXPECT_EQ(pet->spriteFrames, c.table) << int(c.kind);
        EXPECT_EQ(pet->spriteFramesIdle, c.idle) << int(c.kind);
        EXPECT_EQ(pet->category, MainObject::kPet);
    }
}

// Without its owner a pet waits, looking again on every 100th frame; found,
// it stands at the owner, a kind 4 pet 15 pixels above the owner's feet.
TEST_F(Pets, TheOwnerIsLookedUpEveryHundredFrames) {
    // Created before its owner exists, so it starts without one.
    auto pet = petOf(5, 4);
    EXPECT_EQ(pet->owner.lock(), nullptr);
    otherPlayer(5, 300, 200);
    // The owner is in the list by now, but 150 is not a multiple of 100, so this update does not
    // look; at 200 it does.
    GameCanvas::canvasFrameCounter = 150;
    pet->update();
    EXPECT_EQ(pet->owner.lock(), nullptr);
    GameCanvas::canvasFrameCounter = 200;
    pet->update();
    ASSERT_NE(pet->owner.lock(), nullptr);
    EXPECT_EQ(pet->x, 300);
    EXPECT_EQ(pet->y, 200 - 15);
    EXPECT_EQ(pet->nameColour, Pet::kOtherNameColour);
}

TEST_F(Pets, TheOwnPlayersPetIsNamedInColourZero) {
    // No update runs here, so the own player has to exist before the pet is made.
    ownPlayer(100, 100, 5);
    EXPECT_EQ(petOf(5, 0)->nameColour, Pet::kOwnNameColour);
}

// 252 pixels away it runs at 14, 251 (250 by the integer root) at 8; after
// catching up it keeps that speed.
TEST_F(Pets, FarPetsRunAndKeepTheirSpeed) {
    struct Case {
        int distance;
        int speed;
    };
    for (const Case& c : {Case{252, 14}, Case{251, 8}, Case{151, 5}}) {
        // Each case adds an owner with id 5 again, so it starts from a fresh world.
        montest::resetMonsterWorld();
        auto owner = otherPlayer(5, 500, 300);
        auto pet = petOf(5, 0);
        // Placed by hand after petOf, so the distance to the owner is exact: for 252 the pet
        // stands at x 248.
        pet->x = 500 - c.distance;
        pet->y = 300;
        pet->setBeginMove();
        EXPECT_EQ(pet->speed, c.speed) << c.distance;
        EXPECT_EQ(pet->speedSea, c.speed) << c.distance;
        // The goal may lie on either side of the owner, 12 to 48 pixels off, hence the absolute
        // value.
        EXPECT_LE(std::abs(pet->toX - 500), 48) << c.distance;
        EXPECT_GE(std::abs(pet->toX - 500), 12) << c.distance;
        // 120 pixels is nearer than the 151 that left the speed at 5, yet a pet that ran at 14 or
        // 8 must not drop back.
        pet->x = 500 - 120;
        pet->setBeginMove();
        EXPECT_EQ(pet->speed, c.speed) << c.distance;
    }
}

// On a sea map a pet sits 30 pixels ahead of or behind the owner's ship,
// one pixel lower, and faces as the ship does.
TEST_F(Pets, AtSeaItSitsBesideTheShip) {
    LoadMap::mapType = 4;
    for (int facing : {MainObject::kLeft, MainObject::kRight}) {
        auto owner = otherPlayer(5, 300, 200);
        // The ship lies away from the owner's own (300, 200), so the checks below show that the
        // ship is the reference. With the ship at x 320 the pet belongs at 350 for kLeft and 290
        // for kRight.
        owner->boat = std::make_shared<Boat>(5, 320, 210, 0, facing);
        owner->boat->dir = facing;
        auto pet = petOf(5, 0);
        // Starts as moving, so that kStand below can only come from setBeginMove.
        pet->action = MainObject::kMove;
        pet->setBeginMove();
        const auto& ship = *owner->boat;
        EXPECT_EQ(pet->x, facing == MainObject::kLeft ? ship.x + 30 : ship.x - 30);
        EXPECT_EQ(pet->y, ship.y + 1);
        EXPECT_EQ(pet->dir, facing);
        EXPECT_EQ(pet->action, MainObject::kStand);
        // Removes this pass's owner, or the next pass would have two players with id 5.
        GameScreen::vecObject.removeAllElements();
    }
}

// Records that have begun are dropped, and at most 8 wait (the oldest go).
TEST_F(Pets, TheAttackQueueIsBounded) {
    auto owner = otherPlayer(5, 300, 200);
    auto target = otherPlayer(9, 330, 200);
    auto pet = petOf(5, 0);
    // Twelve records with skill ids 0 to 11 go into a queue of 8, so 0 to 3 are pushed out and 4
    // is at the head.
    for (int i = 0; i < 12; ++i) {
        MainObject::FireResults hit;
        hit.addElement(std::make_shared<Object_Effect_Skill>(target->id, target->category));
        pet->addSkillFire(std::make_shared<MainSkill>(int16_t(i), int16_t{5}), hit);
    }
    EXPECT_EQ(pet->fireList.size(), MainObject::kMaxQueuedFires);
    EXPECT_EQ(pet->fireList.elementAt(0)->skill->skillId, 4);
    pet->update();
    ASSERT_NE(pet->currentFire, nullptr);
    EXPECT_EQ(pet->currentFire->skill->skillId, 4);
    MainObject::FireResults hit;
    hit.addElement(std::make_shared<Object_Effect_Skill>(target->id, target->category));
    // Record 4 has begun, so it makes room for the new one: 5 to 11 and 20 are the eight that
    // wait, and 5 is not lost.
    pet->addSkillFire(std::make_shared<MainSkill>(int16_t{20}, int16_t{5}), hit);
    // Adding a record also ends the running one at once; the next update then starts record 5.
    EXPECT_TRUE(pet->currentFire->finished);
    pet->update();
    EXPECT_EQ(pet->currentFire->skill->skillId, 5);
    // The frame tick returns to 0 so the attack plays from its first frame.
    pet->setPetActionFire();
    EXPECT_EQ(pet->action, MainObject::kFire);
    EXPECT_EQ(pet->frameTick, 0);
}

class PetPaint : public chartest::CharacterTest {
protected:
    PetPaint() {
        // The reset comes first so that it cannot undo the canvas size and pictures set below.
        montest::resetMonsterWorld();
        GameCanvas::canvasWidth = 160;
        GameCanvas::canvasHeight = 120;
        mFont::loadmFont();
        AvMainImages::shadowsmall = chartest::flat(4, 2, chartest::kWhite);
        // Picture 50 is petOf's default image. All its bands are red, so the colour checks do not
        // depend on which frame is shown.
        ObjectData::tableOf(1000).clear();
        chartest::putPicture(1000, 50,
                             chartest::bands(10, 10, std::vector<uint32_t>(9, chartest::kRed)));
    }
    // Ink in the row band where the owner's name stands.
    int nameInk(const MainObject& pet) {
        int ink = 0;
        // For a pet at y 100 with flyHeight 20 the band starts at 63 - hone and is 12 rows high.
        const int top = pet.y - pet.flyHeight - pet.hone - 11 - 6;
        for (int y = top; y < top + 12; ++y) {
            for (int x = pet.x - 20; x <= pet.x + 20; ++x) ink += painted(x, y) ? 1 : 0;
        }
        return ink;
    }
};

TEST_F(PetPaint, BodyShadowAndName) {
    otherPlayer(5, 60, 100);
    auto pet = petOf(5, 4);
    pet->x = 80;
    pet->y = 100;
    pet->paint(g);
    // The shadow 3 pixels above the feet, the body 20 pixels up.
    EXPECT_EQ(at(80, 97), chartest::kWhite);
    // Two rows inside the body, whose lower edge is flyHeight above the feet.
    EXPECT_EQ(at(80, 100 - 20 - 2), chartest::kRed);
    EXPECT_GT(nameInk(*pet), 10);
}

TEST_F(PetPaint, ADeadPetKeepsItsOwnersName) {
    otherPlayer(5, 60, 100);
    auto pet = petOf(5, 0);
    pet->x = 80;
    pet->y = 100;
    pet->paint(g);
    // Clears the ink of the living pet, so the checks see only what the dead one draws.
    reset();
    pet->action = MainObject::kDead;
    pet->paint(g);
    EXPECT_FALSE(painted(80, 95));
    EXPECT_GT(nameInk(*pet), 10);
}

TEST_F(PetPaint, AtSeaNoShadowAndNoName) {
    LoadMap::mapType = 4;
    otherPlayer(5, 60, 100);
    auto pet = petOf(5, 4);
    pet->x = 80;
    pet->y = 100;
    pet->paint(g);
    // The body keeps its height from land; only the shadow and the name go.
    EXPECT_EQ(at(80, 78), chartest::kRed);
    EXPECT_FALSE(painted(80, 97));
    EXPECT_EQ(nameInk(*pet), 0);
}

// A kind without a table: only the shadow and the owner's name.
TEST_F(PetPaint, AnUnknownKindShowsShadowAndName) {
    otherPlayer(5, 60, 100);
    auto pet = petOf(5, 9);
    pet->x = 80;
    pet->y = 100;
    // With flyHeight 0 this puts the name band at rows 53 to 64, well clear of the shadow at 97.
    pet->hone = 30;
    pet->paint(g);
    EXPECT_EQ(at(80, 97), chartest::kWhite);
    // A body standing on the ground would make this pixel red.
    EXPECT_NE(at(80, 98), chartest::kRed);
    EXPECT_GT(nameInk(*pet), 10);
}

}  // namespace
