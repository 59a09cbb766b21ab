// The own player's frame: position reports, death and automatic revive,
// path walking, the money count-down, the event request, the training map
// and the chest transfers.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "effects/DataSkillEff.h"
#include "items/MainItem.h"
#include "maps/LoadMap.h"
#include "world/PlayerSupport.h"

using playertest::enterWorld;
using playertest::frame;
using playertest::sentOf;

namespace {

std::string position(int x, int y) { return playertest::hex16(x) + playertest::hex16(y); }

class PlayerReports : public GameTest {};

// A report goes out once the player is 50 pixels (integer root) from the
// last reported place, and only while nothing forbids it.
TEST_F(PlayerReports, FiftyPixelsAwayReportsUnlessSomethingForbidsIt) {
    struct Case {
        const char* name;
        int dx;
        int dy;
        int8_t mapType;
        int8_t seaState;
        int16_t status;
        bool sent;
    } cases[] = {
        {"49 px", 49, 0, 0, 0, 0, false},
        {"50 px", 50, 0, 0, 0, 0, true},
        {"30 and 40 px", 30, 40, 0, 0, 0, true},
        {"35 and 35 px", 35, 35, 0, 0, 0, false},
        {"training map", 60, 0, LoadMap::kTrainingMap, 0, 0, false},
        {"at sea", 60, 0, 0, 1, 0, false},
        {"rooted", 60, 0, 0, 0, Player::kRooted, false},
        {"stunned", 60, 0, 0, 0, Player::kStun, false},
        {"blinded only", 60, 0, 0, 0, Player::kBlind, true},
    };
    for (const Case& c : cases) {
        auto me = enterWorld(240, 240);
        LoadMap::mapType = c.mapType;
        me->onSea = c.seaState;
        if (c.status) playertest::addStatus(me, c.status);
        me->x = 240 + c.dx;
        me->y = 240 + c.dy;
        const auto before = sentOf(1).size();
        me->updatePlayer();
        const auto after = sentOf(1);
        ASSERT_EQ(after.size() - before, c.sent ? 1u : 0u) << c.name;
        if (c.sent) {
            EXPECT_EQ(after.back().payload, position(me->x, me->y)) << c.name;
        }
        // Forbidden or not, a place 50 pixels away counts as reported.
        const bool reached = c.sent || c.mapType != 0 || c.seaState != 0 || c.status != 0;
        EXPECT_EQ(me->lastReportX == me->x, reached) << c.name;
    }
}

// A key walk reports every 50 pixels; after the key is let go one more
// report goes out on the 21st frame.
TEST_F(PlayerReports, AKeyWalkReportsEveryFiftyPixelsAndOnceMoreAfterTheRelease) {
    auto me = enterWorld(240, 240);
    // Each frame checks before it steps 7 pixels: 49 pixels on the 8th
    // frame, 56 on the 9th.
    GameCanvas::holdKeys[6] = true;
    for (int i = 0; i < 8; ++i) frame(*me);
    EXPECT_TRUE(sentOf(1).empty()) << "49 pixels";
    frame(*me);
    ASSERT_EQ(sentOf(1).size(), 1u);
    EXPECT_EQ(sentOf(1)[0].payload, position(296, 240));
    GameCanvas::holdKeys[6] = false;
    for (int i = 0; i < 20; ++i) frame(*me);
    EXPECT_EQ(me->x, 303);
    EXPECT_EQ(sentOf(1).size(), 1u) << "nothing for 20 frames";
    frame(*me);
    ASSERT_EQ(sentOf(1).size(), 2u);
    EXPECT_EQ(sentOf(1)[1].payload, position(303, 240));
    EXPECT_EQ(me->countKeyMove, -1);
    for (int i = 0; i < 40; ++i) frame(*me);
    EXPECT_EQ(sentOf(1).size(), 2u) << "then nothing more";
}

// A fire stance that runs out reports the place once.
TEST_F(PlayerReports, AFireStanceRunningOutReportsOnce) {
    auto me = enterWorld(240, 240);
    me->fireIdle = 3;
    for (int i = 0; i < 3; ++i) frame(*me);
    EXPECT_EQ(sentOf(1).size(), 1u);
    EXPECT_EQ(me->fireIdle, -1);
    for (int i = 0; i < 10; ++i) frame(*me);
    EXPECT_EQ(sentOf(1).size(), 1u);
}

class PlayerDeath : public GameTest {};

// Dead with automatic revive on: request -71 with 1 every 101 frames; off,
// nothing.
TEST_F(PlayerDeath, AutomaticReviveAsksEvery101Frames) {
    auto me = enterWorld();
    me->hp = 0;
    Player::isAutoRevive = true;
    std::vector<int> asked;
    for (int i = 1; i <= 303; ++i) {
        const auto before = sentOf(-71).size();
        me->updatePlayer();
        if (sentOf(-71).size() > before) asked.push_back(i);
    }
    EXPECT_EQ(asked, (std::vector<int>{101, 202, 303}));
    EXPECT_EQ(sentOf(-71)[0].payload, "01");
    Player::isAutoRevive = false;
    for (int i = 0; i < 300; ++i) me->updatePlayer();
    EXPECT_EQ(sentOf(-71).size(), 3u);
}

// At no hit points the player counts 40 frames, then dies; its pending
// skill and path go at once.
TEST_F(PlayerDeath, FortyFramesAfterItsHitPointsRunOutThePlayerDies) {
    auto me = enterWorld();
    me->autoMove = std::vector<int16_t>{int16_t(12 * 256 + 10)};
    me->hp = 0;
    me->mp = 50;
    Player::autoFireState = 1;
    for (int i = 0; i < 39; ++i) me->updatePlayer();
    EXPECT_NE(me->action, MainObject::kDead);
    EXPECT_EQ(me->mp, 0);
    EXPECT_FALSE(me->autoMove);
    EXPECT_EQ(Player::autoFireState, 0);
    me->updatePlayer();
    EXPECT_EQ(me->action, MainObject::kDead);
}

class PlayerMoney : public GameTest {};

// Spent money counts down in about ten steps of at least 100; a gain shows
// at once.
TEST_F(PlayerMoney, SpendingCountsDownAndAGainShowsAtOnce) {
    struct Case {
        int64_t spent;
        std::vector<int64_t> shown;
    } cases[] = {
        {10000, {20000, 19000, 18000, 17000, 16000, 15000, 14000, 13000, 12000, 11000, 10000}},
        {500, {20000, 19900, 19800, 19700, 19600, 19500}},
        {50, {20000, 19950}},
    };
    for (const Case& c : cases) {
        auto me = enterWorld();
        me->money = 20000;
        me->updateMoney();
        me->money -= c.spent;
        // The first frame only sets the step.
        std::vector<int64_t> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            me->updateMoney();
            shown.push_back(Player::moneyShown);
        }
        EXPECT_EQ(shown, c.shown) << c.spent;
        EXPECT_EQ(Player::moneyStep, 0) << c.spent;
    }
    auto me = enterWorld();
    me->money = 100;
    me->updateMoney();
    me->money = 5000;
    me->updateMoney();
    EXPECT_EQ(Player::moneyShown, 5000);
}

class PlayerPath : public GameTest {};

// A path whose last cell carries an exact end point stops there (within a
// step), not on the cell's centre.
TEST_F(PlayerPath, AnExactEndPointEndsTheWalk) {
    for (bool exact : {false, true}) {
        auto me = enterWorld(10 * 24 + 12, 10 * 24 + 12);
        me->speed = 2;
        me->autoMove = std::vector<int16_t>{int16_t(10 * 256 + 10), int16_t(11 * 256 + 10), int16_t(12 * 256 + 10)};
        me->pathIndex = 1;
        if (exact) {
            me->pathEndX = 12 * 24 + 3;
            me->pathEndY = 10 * 24 + 20;
        }
        for (int i = 0; i < 100 && me->autoMove; ++i) me->update();
        EXPECT_FALSE(me->autoMove);
        EXPECT_NEAR(me->x, exact ? 12 * 24 + 3 : 12 * 24 + 12, 2) << exact;
        EXPECT_NEAR(me->y, exact ? 10 * 24 + 20 : 10 * 24 + 12, 2) << exact;
        EXPECT_EQ(me->pathEndX, 0);
    }
}

class PlayerFrame : public GameTest {};

// A movement-blocking effect stops the player and begins its pending
// skill at once; a blocking animation counts too.
TEST_F(PlayerFrame, ABlockingEffectStopsThePlayerAndBeginsItsSkill) {
    for (bool animation : {false, true}) {
        auto me = enterWorld();
        auto monster = worldtest::object(5, MainObject::kMonster, 260, 240);
        GameScreen::vecObject.addElement(monster);
        GameScreen::focusObject = monster;
        auto skill = playertest::learn(12, 1, 0, 1000);
        ASSERT_TRUE(me->beginPlayerFire(skill));
        me->currentFire->finished = false;
        me->vx = 7;
        me->action = MainObject::kMove;
        me->autoMove = std::vector<int16_t>{int16_t(20 * 256 + 10)};
        if (animation) {
            me->addDataEff(3, 1000, 1, 0);
        } else {
            playertest::addStatus(me, Player::kRooted);
        }
        const auto before = sentOf(2).size();
        me->update();
        EXPECT_EQ(me->vx, 0);
        EXPECT_NE(me->action, MainObject::kMove);
        EXPECT_FALSE(me->autoMove);
        EXPECT_EQ(me->fightPose, 20);
        EXPECT_EQ(sentOf(2).size(), before + 1) << "the pending skill began again";
    }
}

// 88 frames after the event message the event request goes out once.
TEST_F(PlayerFrame, ThePendingEventRequestGoesOutAfter88Frames) {
    auto me = enterWorld();
    me->isEventPending = true;
    for (int i = 0; i < 87; ++i) me->update();
    EXPECT_TRUE(sentOf(80).empty());
    me->update();
    ASSERT_EQ(sentOf(80).size(), 1u);
    EXPECT_EQ(sentOf(80)[0].payload, "010103");
    EXPECT_FALSE(me->isEventPending);
    for (int i = 0; i < 100; ++i) me->update();
    EXPECT_EQ(sentOf(80).size(), 1u);
}

class PlayerTraining : public GameTest {};

// The training map: its two soft keys, the experience request every 125
// frames, a walk to a spot's tile centre and auto attack once there.
TEST_F(PlayerTraining, TheTrainingMapAsksForExperienceAndWalksToASpot) {
    auto me = enterWorld(5 * 24 + 12, 5 * 24 + 12);
    LoadMap::mapType = LoadMap::kTrainingMap;
    MainObject::trainStartTiles = {{8, 5}};
    Player::lastTrainSpot = 0;
    Player::autoFireType = 1;
    GameCanvas::canvasFrameCounter = 124;
    me->updateMapTrain();
    GameScreen& screen = *GameCanvas::gameScreen;
    ASSERT_TRUE(screen.leftCommand);
    EXPECT_EQ(screen.leftCommand->id, 3);
    EXPECT_EQ(screen.rightCommand->id, 27);
    EXPECT_TRUE(sentOf(9).empty());
    GameCanvas::canvasFrameCounter = 125;
    me->updateMapTrain();
    ASSERT_EQ(sentOf(9).size(), 1u);
    EXPECT_EQ(sentOf(9)[0].payload, "00");
    // A spot is chosen one time in three.
    GameCanvas::canvasFrameCounter = 76;
    for (int i = 0; i < 200 && !me->trainWalkStarted; ++i) me->updateMapTrain();
    ASSERT_TRUE(me->trainWalkStarted);
    EXPECT_EQ(Player::autoFireState, 0);
    // Walk until the spot's tile centre is reached; then auto attack starts.
    for (int i = 0; i < 100 && me->autoMove; ++i) me->update();
    EXPECT_FALSE(me->autoMove);
    EXPECT_NEAR(me->x, 8 * 24 + 12, me->speed);
    EXPECT_NEAR(me->y, 5 * 24 + 12, me->speed);
    me->updateMapTrain();
    EXPECT_EQ(Player::autoFireState, 0) << "only on the next spot turn";
    GameCanvas::canvasFrameCounter = 150;
    me->updateMapTrain();
    EXPECT_EQ(Player::autoFireState, 1);
    EXPECT_EQ(Player::autoFireX, me->x);
    EXPECT_TRUE(sentOf(1).empty()) << "no position reports on the training map";
}

class PlayerChest : public GameTest {};

// Chest transfers: one request per matching item.
TEST_F(PlayerChest, TransfersSendOneRequestPerMatchingItem) {
    enterWorld();
    auto item = [](int8_t kind, int16_t id, int16_t quantity) {
        auto i = std::make_shared<MainItem>(kind, int16_t(0), id);
        i->quantity = quantity;
        return i;
    };
    Player::vecInventory.removeAllElements();
    Player::vecInventory.addElement(item(4, 44, 3));
    Player::vecInventory.addElement(item(4, 80, 1));
    Player::vecInventory.addElement(item(4, 367, 2));
    Player::vecInventory.addElement(item(7, 5, 9));
    Player::vecChest.removeAllElements();
    Player::vecChest.addElement(item(7, 6, 4));
    Player::SetDiamondToChest();
    Player::SetMaterialToChest(7);
    Player::SetMaterialToInven(7);
    const std::vector<msgtest::Sent> expected{{-32, "01002c0400000003"},
                                              {-32, "01016f0400000002"},
                                              {-32, "0100050700000009"},
                                              {-32, "0200060700000004"}};
    EXPECT_EQ(sentOf(-32), expected);
}

}  // namespace
