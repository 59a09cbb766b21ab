// The HUD's input on the world screen: pad arrows, target picking, the
// walk target of a tap, tap-to-move with its path limit, gates, the
// auto-attack button, the page slide and the routing order.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "automation/MsgAutoFire.h"
#include "hud/Interface_Game.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "world/Boat.h"
#include "world/Point.h"
#include "world/PlayerSupport.h"

namespace {
using I = Interface_Game;
using playertest::add;

// Feeds pointer taps and holds into the HUD's update and checks what they reach: the pad keys, the
// target list, the walking player, gate messages or a button. Set-up puts the player at (240, 240)
// and moves buttons off the screen, so each test places only the control it examines and a tap
// elsewhere falls through to walking. HUD, canvas and player settings are static and shared. A
// walk takes two updates, one to accept the tap and one to hand the path over.
class Controls : public GameTest {
protected:
    void SetUp() override {
        CRes::loadSinCos();
        // The player stands at the corner of tile (10, 10), as tiles are 24 px wide; the wall and
        // path tests count their columns from there.
        me = playertest::enterWorld(240, 240);
        GameCanvas::touchMode = true;
        I::layoutType = I::kTapLayout;
        I::buttonSize = 32;
        // Slide, press, gate and path values are statics that survive from test to test, so they
        // are put back to an idle state here.
        I::slideFrames = 5;
        I::slideStep = 0;
        I::pressTimer = 0;
        I::pressedCode = -1;
        I::gateCooldown = 0;
        I::moveOrderCountdown = 0;
        I::pendingPath.reset();
        I::nearTargets.clear();
        I::nearTargetTimer = 0;
        I::autoAttackOn = true;
        // The lock is on by default, which makes the nearest monster win; the elite test turns it
        // off itself.
        GameScreen::eliteLock = 1;
        LoadMap::gateList.removeAllElements();
        // Everything but what a test places stands off the screen.
        I::topButtonPos.fill({-500, -500});
        I::topButtonSize.fill({0, 0});
        I::skillButtonPos.fill({-500, -500});
        I::secondRowPos.fill({-500, -500});
        I::messageIconX = I::messageIconY = -500;
        I::autoButtonX = I::autoButtonY = -500;
        me->hp = me->maxHp = 100;
        me->hone = 40;
        release();
    }
    // Clears the pointer flags but leaves the position, so afterwards the pointer is simply not
    // pressed.
    static void release() {
        GameCanvas::pointerDown = GameCanvas::pointerTap = GameCanvas::pointerDragged = false;
        GameCanvas::pointerReleased = false;
    }
    // A tap at a screen point (the camera stands at the map's corner).
    static void tap(int32_t x, int32_t y) {
        release();
        // The press point equals the current point, so the gesture has no movement that could be
        // taken for a drag.
        GameCanvas::pointerX = GameCanvas::pressX = x;
        GameCanvas::pointerY = GameCanvas::pressY = y;
        GameCanvas::pointerTap = true;
        GameCanvas::pointerReleased = true;
    }
    static void hold(int32_t x, int32_t y) {
        // Takes its position from tap() and only exchanges the tap flag for the held one.
        tap(x, y);
        GameCanvas::pointerTap = false;
        GameCanvas::pointerDown = true;
    }
    // One update of the HUD's input, the tap flag gone afterwards as the
    // canvas clears it.
    static void update() {
        I::updateInGame();
        GameCanvas::pointerTap = false;
    }
    // A gate of the map; the layout moves nothing, so only the gate acts.
    static std::shared_ptr<Point> gateAt(int32_t x, int32_t y) {
        auto gate = std::make_shared<Point>();
        gate->x = x;
        gate->y = y;
        LoadMap::gateList.addElement(gate);
        I::layoutType = 2;
        return gate;
    }
    static size_t requests(int command) { return playertest::sentOf(command).size(); }
    // An object whose body middle stands at (x, y).
    std::shared_ptr<MainObject> body(int16_t id, int8_t category, int32_t x, int32_t y) {
        // An object's y is its lower edge: placed at y + 10 with a height of 20, its middle falls
        // on y. The distances in the picking tests rely on this.
        auto o = add(id, category, x, y + 10);
        o->hone = 20;
        o->hp = o->maxHp = 100;
        return o;
    }
    std::shared_ptr<Player> me;
};

TEST_F(Controls, ThePadAngleChoosesTheArrow) {
    struct Case {
        int32_t angle;
        int32_t arrow;
    };
    constexpr int32_t kLeft = 0, kRight = 1, kUp = 2, kDown = 3;
    // Each pair straddles a border: down covers 46 to 135, left 136 to 225, up 226 to 315, and
    // right the rest across 0. Down lies around 90 because y grows downwards on the screen.
    for (const Case c : {Case{0, kRight}, {45, kRight}, {46, kDown}, {135, kDown}, {136, kLeft}, {225, kLeft},
                         {226, kUp}, {315, kUp}, {316, kRight}, {359, kRight}}) {
        EXPECT_EQ(I::arrowOfAngle(c.angle), c.arrow) << c.angle;
    }
}

TEST_F(Controls, HoldingThePadBelowItsCentreHoldsTheDownKeyAndStopsAutoAttack) {
    I::layoutType = I::kMovePadLayout;
    I::padX = 55;
    I::padY = 160;
    Player::autoFireState = 1;
    // 20 px straight below the pad's centre is the down direction, which is held as key 8.
    hold(55, 180);
    update();
    EXPECT_EQ(I::pressedCode, 8);
    EXPECT_EQ(I::pressTimer, I::kPressLook);
    EXPECT_TRUE(GameCanvas::holdKeys[8]);
    EXPECT_TRUE(GameCanvas::pointerDown);
    EXPECT_EQ(Player::autoFireState, 0);
}

TEST_F(Controls, ATapPicksWithinFortyPixelsOfTheBodysMiddle) {
    const auto monster = body(5, MainObject::kMonster, 100, 100);
    EXPECT_EQ(I::setObjectNear(100, 140), monster);
    EXPECT_EQ(I::setObjectNear(100, 141), nullptr);
    // The offsets 24 and 32 give a distance of exactly 40 (576 + 1024 = 1600), so the limit is
    // round and includes its edge.
    EXPECT_EQ(I::setObjectNear(124, 132), monster) << "a distance of exactly 40";
    monster->action = MainObject::kDead;
    EXPECT_EQ(I::setObjectNear(100, 100), nullptr) << "dead monsters are not picked";
}

TEST_F(Controls, NpcsGoFirstInTheNearbyListAndTheNoPkModeKeepsNone) {
    me->pkType = 2;
    const auto p1 = body(11, MainObject::kPlayer, 130, 100);
    const auto p2 = body(12, MainObject::kPlayer, 100, 120);
    const auto p3 = body(13, MainObject::kPlayer, 125, 100);
    const auto npc = body(14, MainObject::kNpc, 105, 100);
    EXPECT_EQ(I::setObjectNear(100, 100), npc);
    // From the tap the players are 30, 20 and 25 px away, yet they appear in the order they were
    // added: the list is not sorted by distance, it only puts the NPC in front.
    EXPECT_EQ(I::nearObjects(), (std::vector<std::shared_ptr<MainObject>>{npc, p1, p2, p3}));
    EXPECT_EQ(I::nearTargetTimer, I::kNearShow);
    me->pkType = -1;
    EXPECT_EQ(I::setObjectNear(100, 100), nullptr) << "more than one entry and no elite monster";
}

TEST_F(Controls, AnNpcFartherThanTheNearestPlayerIsNeitherListedNorPicked) {
    me->pkType = 2;
    const auto p1 = body(11, MainObject::kPlayer, 110, 100);
    // The NPC is 30 px from the tap and the player 10, so the NPC loses its priority although it
    // is within reach.
    body(14, MainObject::kNpc, 130, 100);
    EXPECT_EQ(I::setObjectNear(100, 100), p1);
    EXPECT_EQ(I::nearObjects(), (std::vector<std::shared_ptr<MainObject>>{p1}));
}

TEST_F(Controls, TheNearbyListHoldsFiveAndDropsRemovedObjects) {
    me->pkType = 2;
    std::vector<std::shared_ptr<MainObject>> players;
    // All seven players are within 6 px of the tap, so only the limit can keep two of them out.
    for (int16_t i = 0; i < 7; ++i) players.push_back(body(int16_t(20 + i), MainObject::kPlayer, 100 + i, 100));
    I::setObjectNear(100, 100);
    ASSERT_EQ(I::nearTargets.size(), I::kNearTargetLimit);
    // The flag alone changes nothing in the list; the entry goes with the next update.
    players[1]->removed = true;
    update();
    EXPECT_EQ(I::nearTargets.size(), I::kNearTargetLimit - 1);
    GameScreen::vecObject.removeAllElements();
    // The local vector also owns the players and must be emptied for them to be gone. The nearby
    // list must then come back empty without another update.
    players.clear();
    EXPECT_TRUE(I::nearObjects().empty());
}

TEST_F(Controls, TheEliteLockDecidesWhetherAFartherEliteMonsterWins) {
    const auto near = body(5, MainObject::kMonster, 100, 100);
    // 30 px from the tap, so the elite monster is within reach but farther than the plain one,
    // which stands exactly at the tap.
    const auto elite = body(6, MainObject::kMonster, 130, 100);
    elite->eliteMark = 1;
    EXPECT_EQ(I::setObjectNear(100, 100), near);
    GameScreen::eliteLock = 0;
    EXPECT_EQ(I::setObjectNear(100, 100), elite);
}

TEST_F(Controls, ABlockedTileWalksToTheFirstFreeTileOfTheNextRow) {
    // With only (10, 10) blocked, the row below is tried from the left: column 9 is free, giving
    // (250 - 24, 250 + 24). With columns 9 and 10 blocked it is column 11, and with all three
    // blocked there is no target. At y 690, near the bottom edge, the row above is used instead:
    // 690 - 24 = 666.
    struct Case {
        std::vector<std::pair<int, int>> blocked;
        int32_t x, y;
        std::optional<I::Point> expected;
    };
    // Tile (10, 10) spans pixels 240..263; the map is 720 px high.
    const std::vector<Case> cases{
        {{}, 250, 250, I::Point{250, 250}},
        {{{10, 10}, {9, 11}, {10, 11}}, 250, 250, I::Point{274, 274}},
        {{{10, 10}}, 250, 250, I::Point{226, 274}},
        {{{10, 10}, {9, 11}, {10, 11}, {11, 11}}, 250, 250, std::nullopt},
        {{{10, 28}, {9, 27}}, 250, 690, I::Point{250, 666}},
    };
    for (const Case& c : cases) {
        // Enters the world anew, so tiles blocked for the previous case do not add to this one.
        playertest::enterWorld(240, 240);
        for (const auto& [column, row] : c.blocked) playertest::block(column, row);
        const auto target = I::walkTarget(c.x, c.y);
        // Checked before target is dereferenced, and it also covers the case that expects no
        // target.
        ASSERT_EQ(target.has_value(), c.expected.has_value()) << c.blocked.size();
        if (target) {
            EXPECT_EQ(std::pair(target->x, target->y), std::pair(c.expected->x, c.expected->y));
        }
    }
}

TEST_F(Controls, TheTappedPathReachesThePlayerOneUpdateLaterAndStopsAutoAttack) {
    Player::autoFireState = 1;
    tap(330, 245);
    update();
    EXPECT_FALSE(me->autoMove) << "not on the tap's own update";
    // Auto-attack runs on until the path is really handed over, so a tap alone does not interrupt
    // it.
    EXPECT_EQ(Player::autoFireState, 1);
    update();
    ASSERT_TRUE(me->autoMove);
    EXPECT_EQ(me->face, MainObject::kFaceRight);
    EXPECT_EQ(Player::autoFireState, 0);
    EXPECT_EQ(I::lastMoveTarget.x, 330);
    EXPECT_EQ(I::updatesSinceMove, 0);
}

TEST_F(Controls, APathLongerThanTheLimitIsDroppedAndThePlayerStays) {
    // Walls down every second column from column 11 on, open at the top
    // and the bottom in turn: the far side is a long walk away.
    for (int column = 11; column < 40; column += 2) {
        // 11 / 2 is 5, odd, so column 11 is open at row 29; 13 / 2 is 6, even, so column 13 is
        // open at row 0. The path has to run the full height between each pair of walls.
        for (int row = 0; row < 30; ++row) {
            const bool gap = (column / 2) % 2 == 0 ? row == 0 : row == 29;
            if (!gap) playertest::block(column, row);
        }
    }
    // The middle of tile (38, 10), a free column between the walls at 37 and 39, so the tap itself
    // is valid and only the path's length can reject it.
    tap(38 * 24 + 12 - 0, 10 * 24 + 12);
    update();
    update();
    EXPECT_FALSE(me->autoMove);
    // Tile (4, 10) is left of all the walls; this shows that the dropped path does not block later
    // taps.
    tap(4 * 24, 10 * 24);
    update();
    update();
    EXPECT_TRUE(me->autoMove) << "a near tap still walks";
}

TEST_F(Controls, OnASeaMapAShipInTheWayIsIgnoredByTheSecondSearch) {
    // A wall across row 15 with a gap at columns 10 and 11, a ship in it.
    for (int column = 0; column < 40; ++column) {
        if (column != 10 && column != 11) playertest::block(column, 15);
    }
    LoadMap::mapType = LoadMap::kSeaMap;
    auto owner = add(50, MainObject::kPlayer, 264, 378);
    owner->boat = std::make_shared<Boat>(int16_t(50), 264, 378, 0, MainObject::kFaceRight);
    owner->boat->boatSetTouch();
    // Shifts the ship so that its box sits at (264, 372): x 264 is the border between columns 10
    // and 11, and 372 the middle of row 15. The box is read after boatSetTouch and the difference
    // is added to the ship's position.
    owner->boat->x += 264 - owner->boat->boxX;
    owner->boat->y += 372 - owner->boat->boxY;
    LoadMap& map = *GameCanvas::loadMap;
    // Checks the set-up first: if the ship did not close the gap, the walk below would succeed on
    // the first search and prove nothing about the second.
    const auto blocked = map.updateFindRoad(10, 20, 10, 10, I::kWalkLimit, me.get(), false);
    ASSERT_TRUE(!blocked || int(blocked->size()) > I::kWalkLimit) << "the ship closes the gap";
    // The tap lands in tile (10, 20), across the wall from the player in row 10.
    tap(250, 20 * 24 + 12);
    update();
    update();
    EXPECT_TRUE(me->autoMove);
}

TEST_F(Controls, AGateIsTouchedOncePerPressAndNotByARestingPointer) {
    gateAt(250, 250);
    tap(255, 255);
    update();
    const auto sent = playertest::sentOf(1);
    ASSERT_EQ(sent.size(), 1u);
    // 00fa is 250, so the message carries the gate's own position and not the tapped point (255,
    // 255).
    EXPECT_EQ(sent[0].payload, "00fa00fa");
    EXPECT_EQ(I::gateCooldown, I::kGateCooldown);
    // Only the tap flag is cleared by update(); the pointer's position stays on the gate all the
    // while.
    for (int i = 0; i < 60; ++i) update();
    EXPECT_EQ(requests(1), 1u) << "the pointer rests on the gate";
    hold(255, 255);
    update();
    EXPECT_EQ(requests(1), 2u) << "a new press touches it again";
}

TEST_F(Controls, AGateFarFromThePlayerOrAWalkingPlayerSendsNothing) {
    const auto gate = gateAt(300, 240);
    tap(300, 240);
    update();
    EXPECT_EQ(requests(1), 0u) << "60 px away";
    // 40 px from the player is close enough, so in the next step only the walking state can hold
    // the message back.
    gate->x = 280;
    me->action = MainObject::kMove;
    tap(280, 240);
    update();
    EXPECT_EQ(requests(1), 0u) << "walking";
    // Nothing but the action changes from the step before, which shows that walking was the
    // reason.
    me->action = MainObject::kStand;
    tap(280, 240);
    update();
    EXPECT_EQ(requests(1), 1u);
}

TEST_F(Controls, AutoAttackNeedsItsSkillChosenToSwitchOn) {
    I::autoButtonX = 200;
    I::autoButtonY = 100;
    // No skill is chosen. Switching off needs none, so the first tap works; the second, to switch
    // on, is refused with a notice.
    MsgAutoFire::autoFireChoice = 0;
    tap(205, 105);
    update();
    EXPECT_FALSE(I::autoAttackOn) << "on switches off";
    tap(205, 105);
    update();
    EXPECT_FALSE(I::autoAttackOn);
    EXPECT_EQ(I::noticeBox.text, T::autoAttackSetupNotice);
    MsgAutoFire::autoFireChoice = 1;
    tap(205, 105);
    update();
    EXPECT_TRUE(I::autoAttackOn);
}

TEST_F(Controls, ThePageSlideStartsOnceAndNeverForTheDeadOrAGhost) {
    I::skillButtonPos[0] = {100, 200};
    I::selectPointer(2);
    EXPECT_EQ(I::slideStep, 1);
    EXPECT_EQ(I::slideVector[0].x, 0);
    // The vector is the distance still to go, scaled by 200 and divided over the five slide
    // frames: 20 * 200 / 5 = 800.
    EXPECT_EQ(I::slideVector[0].y, (220 - 200) * 200 / 5);
    // Set by hand to a step in mid-slide; a slide started anew would show up as step 1.
    I::slideStep = 3;
    I::selectPointer(2);
    EXPECT_EQ(I::slideStep, 3) << "a second tap during the slide is ignored";
    hold(100, 200);
    update();
    EXPECT_NE(I::pressedCode, I::skillKeyNumbers[0]) << "the buttons do not react during the slide";
    // Back to idle, so that in the following checks only death or the ghost state can prevent a
    // slide.
    I::slideStep = 0;
    me->action = MainObject::kDead;
    I::selectPointer(2);
    EXPECT_EQ(I::slideStep, 0);
    me->action = MainObject::kStand;
    Player::isGhost = 1;
    I::selectPointer(2);
    EXPECT_EQ(I::slideStep, 0);
    // Cleared again because the flag is static, and because the pad layout below needs a slide
    // that may start.
    Player::isGhost = 0;
    I::layoutType = I::kMovePadLayout;
    I::selectPointer(2);
    EXPECT_EQ(I::slideVector[0].x, (240 - 100) * 200 / 5) << "the pad layout slides sideways";
}

// A tapped skill button becomes the player's last hot-key column.
TEST_F(Controls, ATappedSkillButtonIsTheLastHotKey) {
    I::skillButtonPos[4] = {100, 200};
    // Starts at a different column, so the 4 below can only come from the tap.
    Player::lastHotKeyIndex = 0;
    tap(105, 195);
    update();
    EXPECT_EQ(Player::lastHotKeyIndex, 4);
}

TEST_F(Controls, AButtonTapEndsTheRoutingSoThePlayerDoesNotWalk) {
    I::topButtonPos[3] = {150, 150};
    I::topButtonSize[3] = {30, 30};
    tap(160, 160);
    // Two updates, because a walk would begin only on the second; one alone would pass even if the
    // tap had got through.
    update();
    update();
    EXPECT_FALSE(me->autoMove);
    EXPECT_EQ(I::moveOrderCountdown, 0);
    // 50 px below the button's position and so outside its 30 px.
    tap(160, 200);
    update();
    update();
    EXPECT_TRUE(me->autoMove) << "the same tap beside the button walks";
}

TEST_F(Controls, AHeldButtonLooksPressedForThreeUpdates) {
    I::messageIconX = 40;
    I::messageIconY = 50;
    hold(45, 55);
    update();
    EXPECT_EQ(I::pressedCode, I::kMessageCode);
    // Let go before counting, so that the held pointer does not renew the press.
    release();
    for (int i = 0; i < 3; ++i) {
        // Tested before each update, so the look must last into the third one and be over right
        // after it.
        EXPECT_GT(I::pressTimer, 0) << i;
        update();
    }
    EXPECT_EQ(I::pressTimer, 0);
}

}  // namespace
