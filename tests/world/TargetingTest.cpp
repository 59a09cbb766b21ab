// The own player's focus: the automatic choice, the next-target command,
// the nearest monster, and who may be attacked.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include "maps/LoadMap.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "world/PlayerSupport.h"

using playertest::add;
using playertest::enterWorld;

namespace {

// A tower: attackable only when its PK mode differs from the player's.
class Tower : public MainObject {
public:
    // This override is the only thing that sets a tower apart from a plain MainObject, so the two
    // tower rows of the attack table differ from the monster row only by this answer and the PK
    // modes.
    bool isTru() override { return true; }
};

// The tests steer the player through static members such as GameScreen::focusObject and
// Player::pkTargetIds, so a value written by one step stays in force until something writes it
// again.
class Targeting : public GameTest {};

// A focus is kept up to 200 pixels away; past that it is dropped and one
// within 140 pixels is chosen in the same frame.
TEST_F(Targeting, AFocusBeyondTheRangeAndSixtyIsDroppedAndReplaced) {
    auto me = enterWorld(200, 200);
    // At 199 pixels this monster is inside the keeping range but outside the 140 for a new choice,
    // so the focus has to be set by hand.
    auto far = add(5, MainObject::kMonster, 200 + 199, 200);
    GameScreen::focusObject = far;
    me->setFocus(false);
    EXPECT_EQ(GameScreen::focusObject, far);
    // Added only after the first check. It stands on the other axis, 130 pixels away, where it
    // qualifies for a new choice.
    auto near = add(6, MainObject::kMonster, 200, 200 + 130);
    // One pixel past the limit of 200. The single setFocus call that follows has to both drop the
    // old focus and choose the new one.
    far->x = 200 + 201;
    me->setFocus(false);
    EXPECT_EQ(GameScreen::focusObject, near);
}

// NPC over kinds 3 and 4 over monsters over players, the nearest among
// equals; skipping NPCs leaves the monster.
TEST_F(Targeting, PriorityThenDistanceChoosesTheFocus) {
    struct Case {
        const char* name;
        // A negative distance stands for a dead object at the absolute value: -10 places it at x
        // 210 and sets its action to kDead.
        std::vector<std::tuple<int16_t, int8_t, int32_t>> objects;  // id, category, distance
        bool skipNpc;
        // The id of the expected focus, or -1 when nothing may be chosen.
        int16_t chosen;
    } cases[] = {
        {"NPC over a nearer monster", {{2, MainObject::kNpc, 100}, {3, MainObject::kMonster, 20}}, false, 2},
        {"skipping NPCs", {{2, MainObject::kNpc, 100}, {3, MainObject::kMonster, 20}}, true, 3},
        {"kind 3 over a monster", {{3, MainObject::kMonster, 10}, {4, 3, 120}}, false, 4},
        {"monster over a player", {{7, MainObject::kPlayer, 10}, {3, MainObject::kMonster, 120}}, false, 3},
        {"the nearer monster", {{3, MainObject::kMonster, 90}, {4, MainObject::kMonster, 60}}, false, 4},
        {"none beyond the range", {{3, MainObject::kMonster, 141}}, false, -1},
        {"no pets", {{3, MainObject::kPet, 10}}, false, -1},
        {"no dead monsters", {{3, MainObject::kMonster, -10}}, false, -1},
    };
    for (const Case& c : cases) {
        // Rows reuse the same ids and some expect no focus at all, so each needs a world without
        // the objects and focus of the row before.
        auto me = enterWorld(200, 200);
        for (const auto& [id, category, distance] : c.objects) {
            auto o = add(id, category, 200 + std::abs(distance), 200);
            if (distance < 0) o->action = MainObject::kDead;
        }
        me->setFocus(c.skipNpc);
        const auto& focus = GameScreen::focusObject;
        EXPECT_EQ(focus ? focus->id : -1, c.chosen) << c.name;
    }
}

// Casting or dead, no new focus is chosen.
TEST_F(Targeting, NoFocusIsChosenWhileCastingOrDead) {
    for (int action : {int(MainObject::kFire), int(MainObject::kDead)}) {
        auto me = enterWorld(200, 200);
        // At 20 pixels a live monster would normally be chosen, so an empty focus below can only
        // come from the player's action.
        add(3, MainObject::kMonster, 220, 200);
        me->action = action;
        me->setFocus(false);
        EXPECT_FALSE(GameScreen::focusObject) << action;
    }
}

// The next-target command: in PK mode 0 players after the focus come
// first, then others after it, then others before it; with no other
// eligible object the focus stays.
TEST_F(Targeting, NextFocusFollowsTheListByPkMode) {
    auto me = enterWorld(200, 200);
    // The order of these five calls matters, not the distances: the expectations follow the list
    // as monster 3, player 8, the focus 4, monster 5, player 9.
    auto monsterA = add(3, MainObject::kMonster, 210, 200);
    auto playerBefore = add(8, MainObject::kPlayer, 215, 200);
    auto focus = add(4, MainObject::kMonster, 220, 200);
    auto monsterB = add(5, MainObject::kMonster, 230, 200);
    auto playerAfter = add(9, MainObject::kPlayer, 240, 200);
    me->pkType = 0;
    GameScreen::focusObject = focus;
    // Monster 5 comes directly after the focus, yet mode 0 passes over it for player 9.
    me->nextFocus();
    EXPECT_EQ(GameScreen::focusObject, playerAfter);
    me->nextFocus();
    EXPECT_EQ(GameScreen::focusObject, monsterA) << "no player after it, no other after it: from the start";
    // In mode 1 players get no preference, so the entry right after the focus, monster 5, is next.
    me->pkType = 1;
    GameScreen::focusObject = focus;
    me->nextFocus();
    EXPECT_EQ(GameScreen::focusObject, monsterB);
    // Starting from the last entry, the search has to wrap round to the start of the list.
    GameScreen::focusObject = playerAfter;
    me->nextFocus();
    EXPECT_EQ(GameScreen::focusObject, monsterA) << "any kind from the start";
    // The list is rebuilt with just the player and its focus, which shows that the player never
    // becomes its own target.
    GameScreen::vecObject.removeAllElements();
    GameScreen::vecObject.addElement(me);
    GameScreen::vecObject.addElement(focus);
    GameScreen::focusObject = focus;
    me->nextFocus();
    EXPECT_EQ(GameScreen::focusObject, focus);
    (void)playerBefore;
}

// The nearest live monster at any distance; none counts up.
TEST_F(Targeting, NextMonsterTakesTheNearestLiveOneAtAnyDistance) {
    auto me = enterWorld(200, 200);
    // No monster exists yet, so the call finds nothing and the counter goes from 0 to 1.
    me->nextMonster();
    EXPECT_EQ(me->countNoMonster, 1);
    // The dead monster at 10 pixels and the NPC at 5 are both much nearer than the live monster at
    // 2000, so choosing either would fail the check.
    auto dead = add(3, MainObject::kMonster, 210, 200);
    dead->action = MainObject::kDead;
    add(7, MainObject::kNpc, 205, 200);
    auto far = add(4, MainObject::kMonster, 2200, 200);
    me->nextMonster();
    EXPECT_EQ(GameScreen::focusObject, far);
    // A successful search also sets the counter back to 0.
    EXPECT_EQ(me->countNoMonster, 0);
    // At 1000 pixels this one is half as far as the current focus, so the command moves to it
    // instead of staying or stepping through the list.
    auto nearer = add(5, MainObject::kMonster, 1200, 200);
    GameScreen::focusObject = far;
    me->nextMonster();
    EXPECT_EQ(GameScreen::focusObject, nearer) << "even the current focus is weighed";
}

// Who may be attacked: towers, NPCs, camps, the lowest level and the PK
// modes.
TEST_F(Targeting, SetFightPkByKindCampAndPkMode) {
    struct Case {
        const char* name;
        int8_t category;
        int8_t myPk;
        int8_t theirPk;
        int8_t myCamp;
        int8_t theirCamp;
        bool attackable;
        // The defaults from here on keep the extra conditions out of play, so a row names only
        // what it needs; level 10 clears the lowest level of 5 set in the loop.
        int theirLevel = 10;
        int8_t protect = 0;
        bool sameCrew = false;
        bool listed = false;
        bool tower = false;
    } cases[] = {
        {"a monster", MainObject::kMonster, -1, -1, -1, -1, true},
        {"a tower of the same mode", MainObject::kMonster, 2, 2, -1, -1, false, 10, 0, false, false, true},
        {"a tower of another mode", MainObject::kMonster, 2, 3, -1, -1, true, 10, 0, false, false, true},
        {"an NPC", MainObject::kNpc, 0, 0, -1, -1, false},
        {"same camp, owned by me", MainObject::kPlayer, -1, -1, 1, 1, false},
        {"camp 0 against camp 2", MainObject::kPlayer, -1, -1, 0, 2, true},
        {"camp 2 against camp 0", MainObject::kPlayer, -1, -1, 2, 0, true},
        {"camp 2 against no camp", MainObject::kPlayer, -1, -1, 2, -1, false},
        {"below the lowest level", MainObject::kPlayer, 0, 0, -1, -1, false, 4},
        {"my mode 0", MainObject::kPlayer, 0, 5, -1, -1, true},
        {"their mode 1", MainObject::kPlayer, 5, 1, -1, -1, true},
        {"mode 2 against mode 3", MainObject::kPlayer, 2, 3, -1, -1, true},
        {"mode 2 against none", MainObject::kPlayer, 2, -1, -1, -1, false},
        {"mode 3 against another crew", MainObject::kPlayer, 3, 4, -1, -1, true},
        {"mode 3 against my crew", MainObject::kPlayer, 3, 4, -1, -1, false, 10, 0, true},
        {"mode 4 against mode 5", MainObject::kPlayer, 4, 5, -1, -1, true},
        {"mode 4 against a protected 5", MainObject::kPlayer, 4, 5, -1, -1, false, 10, 2},
        {"mode 4 against mode 4", MainObject::kPlayer, 4, 4, -1, -1, false},
        {"mode 1 against a listed player", MainObject::kPlayer, 1, 3, -1, -1, true, 10, 0, false, true},
        {"mode 1 against others", MainObject::kPlayer, 1, 3, -1, -1, false},
    };
    for (const Case& c : cases) {
        auto me = enterWorld(200, 200);
        // With 5 as the lowest level, the row with level 4 is refused although its mode 0 would
        // otherwise allow the attack.
        Player::minLevelPk = 5;
        std::shared_ptr<MainObject> o = c.tower ? std::make_shared<Tower>() : std::make_shared<MainObject>();
        // The id has to match the 9 in pkTargetIds below, or the listed row would no longer test a
        // listed player.
        o->id = 9;
        o->category = c.category;
        // Without arrived details a player is refused outright, which would hide the rule each row
        // is about.
        o->infoReady = true;
        o->x = 220;
        o->y = 200;
        o->level = c.theirLevel;
        me->pkType = c.myPk;
        o->pkType = c.theirPk;
        me->pkFlag = c.myCamp;
        o->pkFlag = c.theirCamp;
        // Every target is owned by the player, yet the monster row stays attackable, so ownership
        // alone does not forbid an attack.
        o->ownerId = me->id;
        o->protectState = c.protect;
        // The first argument decides the crew: the player has 1, the target 1 for the same crew
        // and 2 for another.
        me->clan = std::make_shared<MainClan>(1, 5, 0);
        o->clan = std::make_shared<MainClan>(c.sameCrew ? 1 : 2, 5, 0);
        // Id 3 is listed in both cases, so the unlisted row is refused because 9 is missing and
        // not because the list is empty.
        Player::pkTargetIds = c.listed ? std::vector<int16_t>{3, 9} : std::vector<int16_t>{3};
        EXPECT_EQ(me->setFightPk(o.get()), c.attackable) << c.name;
    }
}

// On a village map nothing may be attacked; a dead player may be focused
// but not attacked; neither may a player whose details have not arrived.
TEST_F(Targeting, VillagesDeadAndUnknownObjectsAreNeverAttacked) {
    auto me = enterWorld(200, 200);
    auto monster = add(3, MainObject::kMonster, 220, 200);
    // Shows that the monster is attackable first, so that the refusal after the next line is due
    // to the village list alone.
    EXPECT_TRUE(me->setFightPk(monster));
    ObjectData::villageMapIds = {int16_t(GameCanvas::loadMap->mapID)};
    EXPECT_FALSE(me->setFightPk(monster));
    // Cleared again, since a village map would refuse every later target and hide the reasons
    // tested below.
    ObjectData::villageMapIds.clear();
    // A monster goes before a player in the automatic choice, so it has to leave before the dead
    // player can be chosen.
    GameScreen::vecObject.removeElement(monster);
    auto dead = add(7, MainObject::kPlayer, 210, 200);
    dead->action = MainObject::kDead;
    // Mode 0 lets the player attack other players, so the refusal below comes from the target
    // being dead.
    me->pkType = 0;
    me->setFocus(false);
    EXPECT_EQ(GameScreen::focusObject, dead) << "players stay selectable when dead";
    EXPECT_FALSE(me->setFightPk(dead));
    auto unknown = worldtest::object(8, MainObject::kPlayer, 210, 200);
    unknown->infoReady = false;
    EXPECT_FALSE(me->setFightPk(unknown));
    EXPECT_FALSE(me->setFightPk(nullptr));
}

}  // namespace
