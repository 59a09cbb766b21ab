// The world frame: the object pass, applying queued moves, decoding the
// combat queue and its bounds, the camera's follow, leaving a map and the
// cache sweep.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "automation/Vantrel.h"
#include "messages/MessageTestSupport.h"
#include "messages/ObjectData.h"
#include "net/Message.h"
#include "ui/iCommand.h"
#include "world/Boat.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"
#include "world/WorldSupport.h"

using msgtest::Payload;
using worldtest::object;
using worldtest::ownPlayerAt;
using worldtest::recorder;
using worldtest::Recorder;
using worldtest::resetWorld;

namespace {

// The screen is made anew for each test, but the object, move, fire and effect lists are static
// and shared, so SetUp() must empty the world first. Tests either run whole frames through frame()
// or call one step, such as readVecFire(), directly to count its calls exactly.
class WorldFrame : public GameTest {
protected:
    void SetUp() override {
        resetWorld();
        GameCanvas::canvasFrameCounter = 1;
    }
    // One world frame, the canvas counter advancing as the canvas does.
    void frame() {
        // The counter moves before the update, so the first frame after SetUp() already sees 2.
        GameCanvas::canvasFrameCounter += 1;
        screen.update();
    }
    GameScreen screen;
};

// Two removed entries stand side by side. Once the first is taken out, the second slides into its
// index, so the pass must look at that index again. Exactly one update each for a and b shows that
// neither was skipped or run twice.
TEST_F(WorldFrame, ARemovalNeverSkipsTheNextEntry) {
    auto a = recorder(1, 1);
    auto gone1 = recorder(2, 1);
    auto gone2 = recorder(3, 1);
    auto b = recorder(4, 1);
    gone1->removed = gone2->removed = true;
    for (auto& o : {a, gone1, gone2, b}) GameScreen::vecObject.addElement(o);
    frame();
    EXPECT_EQ(GameScreen::vecObject.size(), 2);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(gone1->updates, 0);
}

// With lingerFrames 0 the object goes without an update; with 3 it is updated in three frames and
// then leaves. Five frames are more than the longest case needs, so an extra update would show in
// the count.
TEST_F(WorldFrame, ALingeringObjectGetsExactlyItsFramesAfterRemoval) {
    for (int linger : {0, 1, 3}) {
        resetWorld();
        auto o = recorder(7, 1);
        o->removed = true;
        o->lingerFrames = linger;
        GameScreen::vecObject.addElement(o);
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(o->updates, linger) << linger;
        EXPECT_EQ(GameScreen::vecObject.size(), 0) << linger;
    }
    // In low-effect mode a removed object goes at once.
    resetWorld();
    GameCanvas::lowEffect = true;
    auto o = recorder(7, 1);
    o->removed = true;
    o->lingerFrames = 3;
    GameScreen::vecObject.addElement(o);
    frame();
    EXPECT_EQ(o->updates, 0);
    EXPECT_EQ(GameScreen::vecObject.size(), 0);
}

// Another player out of view for 1000 frames leaves; the own player stays.
TEST_F(WorldFrame, PlayersLongOutOfViewLeaveTheWorld) {
    // This player stands far from the own player at 100, 100, whom the camera follows, while the
    // next one stands on the same spot as the own player and so stays in view.
    auto far = object(8, MainObject::kPlayer, 900, 700);
    auto near = object(9, MainObject::kPlayer, 100, 100);
    auto own = ownPlayerAt(1, 100, 100);
    GameScreen::player = own;
    // A braced list in a range for needs one element type, so the Player pointer is converted to a
    // MainObject pointer by hand.
    for (const std::shared_ptr<MainObject>& o : {far, near, std::shared_ptr<MainObject>(own)}) {
        GameScreen::vecObject.addElement(o);
    }
    // After 999 frames the limit is missed by one; the single frame that follows is the thousandth
    // and sets the flag.
    for (int i = 0; i < 999; ++i) frame();
    EXPECT_FALSE(far->removed);
    frame();
    EXPECT_TRUE(far->removed);
    EXPECT_FALSE(near->removed);
    EXPECT_FALSE(own->removed);
}

// Both moves are applied in the same frame. The first finds no object 30, makes it and asks for
// its details; the second finds the new monster and only shifts its server point from 200 to 260.
// A second request would mean that the first move's object was not yet in the list.
TEST_F(WorldFrame, TwoMovesOfAnUnknownMonsterMakeItOnce) {
    GameScreen::addMove({30, 200, 150, MainObject::kMonster, false});
    GameScreen::addMove({30, 260, 150, MainObject::kMonster, false});
    const size_t before = Session_ME::gI().sendQueueSize();
    frame();
    ASSERT_EQ(GameScreen::vecObject.size(), 1);
    const auto monster = std::dynamic_pointer_cast<MainMonster>(GameScreen::vecObject.elementAt(0));
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->serverX, 260);
    EXPECT_EQ(Session_ME::gI().sendQueueSize(), before + 1);
    EXPECT_EQ(GameScreen::vecMove.size(), 0);
}

// request is the command number of the message that must be sent. With 0 the category is one for
// which neither an object nor a request is made.
struct UnknownCase {
    int8_t category;
    int request;  // 0: none
};

// Monsters (1) are asked for with command 4, categories 0 and 2 with -5. A move for an unknown
// object of category 10 or 5 is ignored, so such objects have to enter the world some other way.
TEST_F(WorldFrame, UnknownObjectsAreMadeAndTheirDetailsAskedFor) {
    const UnknownCase cases[] = {{1, 4}, {0, -5}, {2, -5}, {10, 0}, {5, 0}};
    for (const UnknownCase& c : cases) {
        resetWorld();
        // Set after resetWorld(), so this is the time the new object must carry in infoAsked.
        GameCanvas::clockMs = 777;
        // Requests of earlier rows may still be queued, so each row compares with the size before
        // its own call.
        const size_t before = Session_ME::gI().sendQueueSize();
        GameScreen::updateMoveObj({41, 300, 200, c.category, false});
        const auto queue = Session_ME::gI().pendingRequests();
        if (c.request == 0) {
            EXPECT_EQ(GameScreen::vecObject.size(), 0) << int(c.category);
            EXPECT_EQ(queue.size(), before) << int(c.category);
            continue;
        }
        ASSERT_EQ(GameScreen::vecObject.size(), 1) << int(c.category);
        const auto made = GameScreen::vecObject.elementAt(0);
        EXPECT_EQ(made->category, c.category);
        EXPECT_EQ(made->x, 300);
        EXPECT_EQ(made->infoAsked, 777);
        ASSERT_EQ(queue.size(), before + 1);
        EXPECT_EQ(queue.back()->command, c.request);
    }
}

// One kind of move has three outcomes. A walker stores the point as serverX and gets a homeDelay
// in place of -1; an object that is firing ignores it; the own player takes it as its destination
// at once and sets isMoveToPoint.
TEST_F(WorldFrame, KnownObjectsTakeTheMoveAsTheirHomePoint) {
    auto walker = object(5, MainObject::kPlayer);
    walker->speed = 7;
    walker->homeDelay = -1;
    auto firing = object(6, MainObject::kPlayer);
    firing->speed = 7;
    firing->action = MainObject::kFire;
    auto own = ownPlayerAt(1);
    own->speed = 7;
    GameScreen::player = own;
    for (const std::shared_ptr<MainObject>& o : {walker, firing, std::shared_ptr<MainObject>(own)}) GameScreen::vecObject.addElement(o);
    GameCanvas::canvasFrameCounter = 1234;
    GameScreen::updateMoveObj({5, 300, 100, 0, false});
    GameScreen::updateMoveObj({6, 300, 100, 0, false});
    GameScreen::updateMoveObj({1, 300, 100, 0, false});
    // The 103 of this call must not replace the 300 that the first call stored.
    GameScreen::updateMoveObj({5, 103, 100, 0, true});
    EXPECT_EQ(walker->serverX, 300);
    EXPECT_EQ(walker->homeDelay, 5);
    EXPECT_EQ(firing->serverX, 0);
    EXPECT_EQ(own->toX, 300);
    EXPECT_TRUE(own->isMoveToPoint);
    // A point within a step of the destination changes nothing.
    walker->serverX = 0;
    // serverX was set to 0 beforehand, so a move that was taken would show as 103. With a speed of
    // 7, a point 3 away counts as already reached.
    GameScreen::updateMoveObj({5, 103, 100, 0, false});
    EXPECT_EQ(walker->serverX, 0);
}

// A full queue does not give up its early entries: after 60 calls id 4 is still found. A voided
// move is no longer returned by getObjMove(), though the lookup of its neighbour is not disturbed.
TEST_F(WorldFrame, TheMoveQueueIsBoundedAndVoidsSkipped) {
    for (int i = 0; i < 60; ++i) GameScreen::addMove({int16_t(i), 0, 0, 1, false});
    EXPECT_EQ(GameScreen::vecMove.size(), 51);
    GameScreen::checkObjRemoveInVecMove(3, 1);
    EXPECT_EQ(GameScreen::getObjMove(3, 1), nullptr);
    ASSERT_NE(GameScreen::getObjMove(4, 1), nullptr);
    EXPECT_EQ(GameScreen::getObjMove(4, 1)->id, 4);
    // While the map data is not ready, a move is dropped on arrival, not stored for later.
    LoadMap::mapDataReady = false;
    GameScreen::vecMove.removeAllElements();
    GameScreen::addMove({1, 0, 0, 1, false});
    EXPECT_EQ(GameScreen::vecMove.size(), 0);
}

// One target as it goes over the wire. extra is written in the new layout only, and each triple
// holds an effect's code, value and time in this order.
struct FireTarget {
    int16_t id;
    int8_t category;
    int32_t damage;
    int32_t extra;
    int32_t hpLeft;
    std::vector<std::array<int16_t, 3>> triples;
};

// The order of the calls on Payload is the wire order: attacker, category, hit points, mp, skill,
// target count, then the targets with their own triple counts. Nothing in the bytes tells the
// layout, so oldFireLayout has to be set on the message; otherwise the reader would expect an
// extra value that is not there and misread what follows.
std::shared_ptr<Message> fireMessage(bool oldLayout, int16_t attacker, int8_t category, int32_t hp, int32_t mp,
                                     int16_t skill, const std::vector<FireTarget>& targets) {
    Payload p;
    p.s(attacker).b(category).i(hp).i(mp).s(skill).b(int(targets.size()));
    for (const FireTarget& t : targets) {
        p.s(t.id).b(t.category).i(t.damage);
        if (!oldLayout) p.i(t.extra);
        p.i(t.hpLeft).b(int(t.triples.size()));
        for (const auto& triple : t.triples) p.s(triple[0]).s(triple[1]).s(triple[2]);
    }
    auto message = std::make_shared<Message>(oldLayout ? 2 : 100, p.bytes());
    message->oldFireLayout = oldLayout;
    return message;
}

// For bodies that fireMessage() cannot build, such as negative counts. The layout flag is left
// alone, and the bodies passed in carry the extra value.
std::shared_ptr<Message> rawFire(const msgtest::Bytes& bytes) { return std::make_shared<Message>(100, bytes); }

// Both layouts give the attacker its targets in order, with the extra
// value only where the message carries it.
TEST_F(WorldFrame, CombatMessagesOfBothLayoutsBecomeTargetsInOrder) {
    for (bool oldLayout : {true, false}) {
        resetWorld();
        auto attacker = recorder(12, 1);
        GameScreen::vecObject.addElement(attacker);
        // The first target has two triples and the second has none. If the reader lost its place
        // in the triples, the second target's category 10 and hit points 90 would come out wrong.
        const std::vector<FireTarget> targets = {
            {1, 0, 250, 9, 750, {{5, 30, 40}, {1010, 0, 0}}},
            {2, 10, 0, 3, 90, {}},
        };
        // addFire() only queues the message; the attacker changes when readVecFire() decodes it.
        GameScreen::addFire(fireMessage(oldLayout, 12, 1, 4000, 60, 501, targets));
        GameScreen::readVecFire();
        EXPECT_EQ(GameScreen::vecFire.size(), 0);
        EXPECT_EQ(attacker->hp, 4000);
        EXPECT_EQ(attacker->mp, 60);
        // No fight was running, so the pose is set as well as the countdown.
        EXPECT_EQ(attacker->fightPose, 20);
        EXPECT_EQ(attacker->fightCountdown, 150);
        ASSERT_EQ(attacker->fires.size(), 1u);
        const auto& got = attacker->fires[0];
        EXPECT_EQ(got.skillId, 501);
        ASSERT_EQ(got.targets.size(), 2u);
        EXPECT_EQ(got.targets[0].objId, 1);
        EXPECT_EQ(got.targets[0].damage, 250);
        EXPECT_EQ(got.targets[0].valueExtra, oldLayout ? 0 : 9);
        EXPECT_EQ(got.targets[0].hpNew, 750);
        // The triples are split into three parallel lists: {5, 30, 40} and {1010, 0, 0} become the
        // codes 5 and 1010, the values 30 and 0, the times 40 and 0. The same index must be used
        // in all three.
        EXPECT_EQ(got.targets[0].effectCode, (std::vector<int32_t>{5, 1010}));
        EXPECT_EQ(got.targets[0].effectValue, (std::vector<int32_t>{30, 0}));
        EXPECT_EQ(got.targets[0].effectTime, (std::vector<int32_t>{40, 0}));
        EXPECT_EQ(got.targets[1].objCategory, 10);
        EXPECT_EQ(got.targets[1].hpNew, 90);
    }
}

// The attacker's hit points and countdown are renewed before the targets matter. With an empty
// target list no skill is started, so fires stays empty.
TEST_F(WorldFrame, AMessageWithoutTargetsOnlyUpdatesTheAttacker) {
    auto attacker = recorder(12, 1);
    attacker->fightCountdown = 40;
    attacker->fightPose = 3;
    GameScreen::vecObject.addElement(attacker);
    GameScreen::addFire(fireMessage(false, 12, 1, 10, 20, 1, {}));
    GameScreen::readVecFire();
    EXPECT_EQ(attacker->hp, 10);
    EXPECT_EQ(attacker->fightPose, 3);  // the pose is only set when no fight runs
    EXPECT_EQ(attacker->fightCountdown, 150);
    EXPECT_TRUE(attacker->fires.empty());
}

// A malformed message is dropped whole and the next one is applied.
TEST_F(WorldFrame, MalformedCombatMessagesAreDroppedWhole) {
    auto attacker = recorder(12, 1);
    GameScreen::vecObject.addElement(attacker);
    const auto head = Payload().s(12).b(1).i(5).i(5).s(9);
    // In the second row the first target is complete and still must not be applied: the whole
    // message is decoded before any of it reaches the attacker.
    const msgtest::Bytes bad[] = {
        Payload().raw(head).b(-1),                                  // negative target count
        Payload().raw(head).b(3).s(1).b(0).i(1).i(0).i(1).b(0),    // three targets, bytes for one
        Payload().raw(head).b(1).s(1).b(0).i(1).i(0).i(1).b(-2),   // negative triple count
        Payload().raw(head).b(1).s(1).b(0).i(1).i(0).i(1).b(2).s(1).s(2).s(3),  // two triples, one there
        Payload().s(12).b(1).i(5),                                  // cut short
    };
    // The five bad messages stand in front of the good one, and a single readVecFire() call must
    // get through all six. A bad message therefore neither stays at the head nor ends the pass,
    // and the one entry in fires shows that none of them started a skill.
    for (const auto& bytes : bad) GameScreen::addFire(rawFire(bytes));
    GameScreen::addFire(fireMessage(false, 12, 1, 77, 5, 2, {{1, 0, 1, 0, 1, {}}}));
    GameScreen::readVecFire();
    EXPECT_EQ(GameScreen::vecFire.size(), 0);
    EXPECT_EQ(attacker->hp, 77);
    ASSERT_EQ(attacker->fires.size(), 1u);
    EXPECT_EQ(attacker->fires[0].skillId, 2);
}

// The head waits for its attacker, holding back the messages behind it,
// for at most 150 frames.
TEST_F(WorldFrame, AHeadWaitsForItsAttackerAtMostOneHundredFiftyFrames) {
    auto second = recorder(13, 1);
    GameScreen::vecObject.addElement(second);
    GameScreen::addFire(fireMessage(false, 99, 1, 1, 1, 1, {}));
    GameScreen::addFire(fireMessage(false, 13, 1, 55, 1, 1, {}));
    // Here a call stands for a frame. Attacker 99 does not exist, so the head stays and the
    // message for 13, whose attacker is present, has to wait behind it.
    for (int i = 0; i < 149; ++i) GameScreen::readVecFire();
    EXPECT_EQ(GameScreen::vecFire.size(), 2);
    EXPECT_EQ(second->hp, 0);
    // The 150th call drops the head and goes on to the next message in the same call.
    GameScreen::readVecFire();
    EXPECT_EQ(GameScreen::vecFire.size(), 0);
    EXPECT_EQ(second->hp, 55);

    // An attacker that arrives in time gets its message.
    GameScreen::addFire(fireMessage(false, 98, 1, 66, 1, 1, {}));
    // A hundred calls are below the limit, so the message is still there when its attacker
    // appears. The wait of the earlier head is not carried over, or 98 would have been dropped by
    // now.
    for (int i = 0; i < 100; ++i) GameScreen::readVecFire();
    auto late = recorder(98, 1);
    GameScreen::vecObject.addElement(late);
    GameScreen::readVecFire();
    EXPECT_EQ(late->hp, 66);
}

// The message is held back twice without being lost: first because the map is not ready, then
// because the player is 240 pixels from the attacker in low-effect mode. At 239 the same message
// is applied.
TEST_F(WorldFrame, CombatWaitsForTheMapAndFarAttackersInLowEffectMode) {
    auto attacker = recorder(12, 1, 1000, 1000);
    GameScreen::vecObject.addElement(attacker);
    GameScreen::player = ownPlayerAt(1, 1000, 1240);
    GameScreen::addFire(fireMessage(false, 12, 1, 9, 9, 1, {}));
    LoadMap::mapDataReady = false;
    GameScreen::readVecFire();
    EXPECT_EQ(attacker->hp, 0);
    LoadMap::mapDataReady = true;
    GameCanvas::lowEffect = true;
    GameScreen::readVecFire();
    EXPECT_EQ(attacker->hp, 0);
    GameScreen::player->y = 1239;
    GameScreen::readVecFire();
    EXPECT_EQ(attacker->hp, 9);
}

// When full, the second-oldest message makes room: the head may be the one
// waiting for its attacker.
TEST_F(WorldFrame, TheCombatQueueIsBounded) {
    // The ids tell which messages were dropped. Of 0 to 59 the queue keeps 0 and the 49 newest, 11
    // to 59.
    for (int i = 0; i < 60; ++i) GameScreen::addFire(fireMessage(false, int16_t(i), 1, 0, 0, 1, {}));
    ASSERT_EQ(GameScreen::vecFire.size(), 50);
    // The id is written first with its high byte in front, so byte 1 holds the whole value for the
    // small ids used here.
    auto idOf = [](int i) { return GameScreen::vecFire.elementAt(i)->reader->buffer[1]; };
    EXPECT_EQ(idOf(0), 0);
    EXPECT_EQ(idOf(1), 11);
    EXPECT_EQ(idOf(49), 59);

    GameScreen::vecFire.removeAllElements();
    GameCanvas::lowEffect = true;
    // The bound falls to 21 in low-effect mode. Again id 0 stays in front, followed by the 20
    // newest, 10 to 29.
    for (int i = 0; i < 30; ++i) GameScreen::addFire(fireMessage(false, int16_t(i), 1, 0, 0, 1, {}));
    EXPECT_EQ(GameScreen::vecFire.size(), 21);
    EXPECT_EQ(idOf(0), 0);
    EXPECT_EQ(idOf(20), 29);
}

// Pets are told apart by ownerId: the one with owner 1 belongs to the own player and stays, the
// one with owner 2 goes like the monster.
TEST_F(WorldFrame, LeavingAMapKeepsOnlyTheOwnPlayerAndItsPets) {
    auto own = ownPlayerAt(1);
    auto ownPet = object(50, MainObject::kPet);
    ownPet->ownerId = 1;
    auto otherPet = object(51, MainObject::kPet);
    otherPet->ownerId = 2;
    auto monster = object(3, MainObject::kMonster);
    GameScreen::player = own;
    for (const std::shared_ptr<MainObject>& o : {std::shared_ptr<MainObject>(own), ownPet, otherPet, monster}) GameScreen::vecObject.addElement(o);
    auto ship = std::make_shared<Boat>(2, 100, 100, 0, 2);
    // The boat is entered in two places, vecBoat and layer 3 of the map's items. Both must be
    // emptied, or a boat of the old map would still be in the item layer of the next.
    GameScreen::addBoatVec_And_mItem(ship, false);
    GameScreen::addFire(fireMessage(false, 3, 1, 1, 1, 1, {}));
    GameScreen::addEffectEnd(1, 0, 0, 0, 0, nullptr);
    screen.recAlphaW = 30;
    screen.darkMap = true;

    screen.RemoveLoadMap();
    EXPECT_FALSE(own->removed);
    EXPECT_FALSE(ownPet->removed);
    EXPECT_TRUE(otherPet->removed);
    EXPECT_TRUE(monster->removed);
    EXPECT_EQ(GameScreen::vecBoat.size(), 0);
    EXPECT_EQ(LoadMap::itemLayers[3].size(), 0);
    EXPECT_EQ(GameScreen::vecFire.size(), 0);
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    EXPECT_EQ(screen.recAlphaW, 0);
    EXPECT_FALSE(screen.darkMap);
}

// The camera aims at its top left corner, so the player's position is reduced by an offset: 500 -
// 120 = 380 across, and 600 - 146 = 454 down. On map type 7 the offset is 176, which gives 424, 30
// pixels higher.
TEST_F(WorldFrame, TheCameraFollowsThePlayerHigherOnTheGiantBossMap) {
    for (int8_t mapType : {0, 7}) {
        resetWorld();
        LoadMap::mapType = mapType;
        auto own = ownPlayerAt(1, 500, 600);
        GameScreen::player = own;
        GameScreen::vecObject.addElement(own);
        frame();
        EXPECT_EQ(GameScreen::cameraMain.targetX, 500 - 120) << int(mapType);
        EXPECT_EQ(GameScreen::cameraMain.targetY, mapType == 7 ? 600 - 44 * 4 : 600 - 73 * 2) << int(mapType);
    }
}

// A move to the left counts as a positive viewDX. The first call only switches the free camera on;
// the next three add 10 each. Twenty more would make 230, but the camera started at x 100 and
// cannot pass 0, so viewDX stops at 100.
TEST_F(WorldFrame, TheFreeCameraMovesByTenAndStaysInsideTheMap) {
    GameScreen::cameraMain.setAll(720, 500, 100, 100);
    screen.setTypeViewPlayer(1);
    GameCanvas::holdKeys[4] = true;  // left
    screen.updateKeyView();          // the first key starts the free camera
    EXPECT_TRUE(GameScreen::freeView);
    EXPECT_EQ(GameScreen::viewDX, 0);
    for (int i = 0; i < 3; ++i) screen.updateKeyView();
    EXPECT_EQ(GameScreen::viewDX, 30);
    EXPECT_EQ(GameScreen::viewTimer, 40);
    for (int i = 0; i < 20; ++i) screen.updateKeyView();
    EXPECT_EQ(GameScreen::viewDX, 100);  // the camera stops at x 0
    GameCanvas::holdKeys[4] = false;
}

// In player view the arrow keys move the camera through the canvas's own
// frames; it stays where they left it, however long no key comes, until
// the player view is entered again.
TEST_F(WorldFrame, TheFreeCameraStaysUntilThePlayerViewIsEnteredAgain) {
    constexpr int32_t kLeftArrow = -3;
    auto own = ownPlayerAt(1, 500, 400);
    GameScreen::player = own;
    GameScreen::vecObject.addElement(own);
    // The canvas keeps a plain pointer to the fixture's own screen, so it is cleared at the end of
    // the test; otherwise it would point to a destroyed object.
    GameCanvas::currentScreen = &screen;
    screen.setTypeViewPlayer(1);
    // The camera needs several frames to reach its target, so the start position is read only
    // after it has settled at 380.
    for (int i = 0; i < 100; ++i) GameCanvas::update();  // the camera comes to rest on the player
    const int32_t startX = GameScreen::cameraMain.x;
    ASSERT_EQ(startX, 500 - 120);
    GameCanvas::mapKeyPress(kLeftArrow);
    for (int i = 0; i < 4; ++i) GameCanvas::update();  // one to start, three steps of 10
    GameCanvas::mapKeyRelease(kLeftArrow);
    // These 200 frames are far more than the 40 of viewTimer, so a return to the player by timeout
    // would show here.
    for (int i = 0; i < 200; ++i) GameCanvas::update();
    EXPECT_TRUE(GameScreen::freeView);
    EXPECT_EQ(GameScreen::cameraMain.targetX, startX - 30);
    EXPECT_EQ(GameScreen::cameraMain.x, startX - 30);
    screen.setTypeViewPlayer(1);
    GameCanvas::update();
    EXPECT_FALSE(GameScreen::freeView);
    EXPECT_EQ(GameScreen::cameraMain.targetX, 500 - 120);
    GameCanvas::currentScreen = nullptr;
}

// The target is not put into vecObject, so the focus has to be judged by the object's own removed
// flag. The centre command goes with it, since it would act on an object that has left.
TEST_F(WorldFrame, TheFocusGoesWhenItCanNoLongerBeActedOn) {
    auto target = object(5, MainObject::kMonster);
    GameScreen::focusObject = target;
    screen.centerCommand = screen.screenCommand(9);
    frame();
    EXPECT_EQ(GameScreen::focusObject, target);
    target->removed = true;
    frame();
    EXPECT_FALSE(GameScreen::focusObject);
    EXPECT_FALSE(screen.centerCommand);
}

// Monster and NPC share id 5, so findObjByID(), which takes no category, must settle on one; here
// it is the monster. The later part reuses the same three objects, so the order of the steps
// matters.
TEST_F(WorldFrame, ScreenLookupsAndTheNpcSweep) {
    auto monster = object(5, MainObject::kMonster, 100, 100);
    auto npc = object(5, MainObject::kNpc, 300, 300);
    auto catchable = object(6, MainObject::kMonster, 100, 259);
    catchable->catchMark = 1;
    for (auto& o : {monster, npc, catchable}) GameScreen::vecObject.addElement(o);
    EXPECT_EQ(GameScreen::findObjByID(5), monster);
    EXPECT_EQ(GameScreen::findObjByID(9), nullptr);

    // The catch item aims at the focus, else at the first catchable monster
    // nearer than 160 pixels.
    GameScreen::player = ownPlayerAt(1, 100, 100);
    // The catchable monster is 259 - 100 = 159 pixels away and counts; at 260 it is 160 away and
    // -1 comes back. As the focus it is accepted at that same distance.
    EXPECT_EQ(GameScreen::checkCapture(), 6);
    catchable->y = 260;
    EXPECT_EQ(GameScreen::checkCapture(), -1);
    GameScreen::focusObject = catchable;
    EXPECT_EQ(GameScreen::checkCapture(), 6);
    GameScreen::focusObject.reset();
    catchable->y = 200;
    // It is now 100 pixels away, so only the removed flag can rule it out.
    catchable->removed = true;
    EXPECT_EQ(GameScreen::checkCapture(), -1);

    GameScreen::RemoveAllNPC();
    // The catchable monster is marked as removed but still counts here: the sweep takes out NPCs
    // only.
    EXPECT_EQ(GameScreen::vecObject.size(), 2);
    EXPECT_EQ(GameScreen::findObjByID(5), monster);

    for (int mapId : {99, 100, 101, 102}) {
        GameCanvas::loadMap->mapID = mapId;
        EXPECT_EQ(GameScreen::isRoom(), mapId == 100 || mapId == 101) << mapId;
    }
}

// Focus, free camera and centre command are set beforehand to show that entering the view clears
// them. The camera starts from the player's place, 500 - 120 = 380 and 400 - 146 = 254.
TEST_F(WorldFrame, ThePlayerViewStartsOnThePlayerWithoutAFocus) {
    GameScreen::player = ownPlayerAt(1, 500, 400);
    GameScreen::focusObject = object(2, MainObject::kMonster);
    GameScreen::freeView = true;
    screen.centerCommand = screen.screenCommand(9);
    screen.setTypeViewPlayer(2);
    EXPECT_EQ(GameScreen::viewType, 2);
    EXPECT_TRUE(GameScreen::viewEntered);
    EXPECT_FALSE(GameScreen::freeView);
    EXPECT_FALSE(GameScreen::focusObject);
    EXPECT_FALSE(screen.centerCommand);
    ASSERT_TRUE(screen.leftCommand);
    EXPECT_EQ(screen.leftCommand->id, 29);
    EXPECT_EQ(screen.rightCommand->id, 30);
    EXPECT_EQ(GameScreen::viewX0, 380);
    EXPECT_EQ(GameScreen::cameraMain.targetY, 400 - 146);
}

TEST_F(WorldFrame, TheCacheSweepDropsPicturesUnusedForTwoMinutes) {
    // The table is a shared cache, so it is emptied before its entries are counted.
    auto& monsters = ObjectData::tableOf(1000);
    monsters.clear();
    ObjectData::getImageAll(1, monsters, 1000);
    // lastUse counts seconds. Shifting it back makes this entry 121 seconds old and the next 119,
    // one on each side of the 120 second limit, without waiting.
    ObjectData::getImageAll(2, monsters, 1000)->lastUse -= 121;
    ObjectData::getImageAll(3, monsters, 1000)->lastUse -= 119;
    GameScreen::checkRemoveImage(3);  // another group
    EXPECT_EQ(monsters.size(), 3u);
    GameScreen::checkRemoveImage(2);
    EXPECT_EQ(monsters.size(), 2u);
    EXPECT_FALSE(monsters.contains("2"));
}

// The skill buttons' hiding countdown falls by one a frame and stops at 0.
TEST_F(WorldFrame, TheHideSkillsCountdownRunsDownOnceAFrame) {
    GameScreen::hideSkillsCountdown = GameScreen::kHideSkillsFrames;
    // 59 frames leave 1, so the countdown starts at 60. The frame after it reaches 0 must not take
    // it below.
    for (int i = 0; i < 59; ++i) frame();
    EXPECT_EQ(GameScreen::hideSkillsCountdown, 1);
    frame();
    EXPECT_EQ(GameScreen::hideSkillsCountdown, 0);
    frame();
    EXPECT_EQ(GameScreen::hideSkillsCountdown, 0);
}

// kNever makes the first frame count as a new second, in which the automation step sets
// stallSeconds back to 0. The second frame falls in the same second, so the 3 is left alone.
TEST_F(WorldFrame, TheAutomationStepTellsTheWatchdogItRuns) {
    Vantrel::lastSecondTick = Vantrel::kNever;  // the first frame in the world
    Vantrel::stallSeconds = 12;
    frame();
    EXPECT_EQ(Vantrel::stallSeconds, 0);
    Vantrel::stallSeconds = 3;
    frame();
    EXPECT_EQ(Vantrel::stallSeconds, 3);  // once a second only
}

}  // namespace
