// The world object record: lookups, movement toward a destination, the
// turn counter at blocked tiles, death flight and revival, status effects
// and the bounded lists, the hit-point bar, the quest marker, bubbles and
// the NPC commands.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "items/MainQuest.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/mSystem.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"
#include "world/Player.h"
#include "world/Start_Skill.h"
#include "world/WorldSupport.h"

using worldtest::object;
using worldtest::ownPlayerAt;
using worldtest::resetWorld;

namespace {

// One object of a test world. ownerId matters for pets, which are looked up by it instead of by
// id; either of the two removal flags hides an object.
struct Entry {
    int16_t id;
    int8_t category;
    int16_t ownerId = 0;
    bool removed = false;
    bool removedAlt = false;
};

// found is an index rather than an id, because two entries can have the same key and only their
// position tells them apart.
struct LookupCase {
    const char* name;
    std::vector<Entry> world;
    int16_t id;
    int8_t category;
    int found;  // index in the world, -1 none
};

// The search runs from the end and stops at the first entry whose key matches, removed or not. For
// {5, 1} followed by a removed {5, 1} it stops at the removed one and gives null, although a live
// object with that key stands before it.
const LookupCase kLookups[] = {
    {"the last of two equal keys", {{5, 1}, {5, 1}}, 5, 1, 1},
    {"a removed later entry hides an older one", {{5, 1}, {5, 1, 0, true}}, 5, 1, -1},
    {"the second removal flag too", {{5, 1}, {5, 1, 0, false, true}}, 5, 1, -1},
    {"a removed older entry is passed by", {{5, 1, 0, true}, {5, 1}}, 5, 1, 1},
    {"the category must match", {{5, 0}}, 5, 1, -1},
    {"a pet by its owner's id", {{77, 10, 5}}, 5, 10, 0},
    {"not a pet by its own id", {{77, 10, 5}}, 77, 10, -1},
    {"an empty world", {}, 5, 1, -1},
};

class Lookups : public GameTest {};

TEST_F(Lookups, GetObjectSearchesFromTheEndAndTheFirstMatchDecides) {
    for (const LookupCase& c : kLookups) {
        resetWorld();
        std::vector<std::shared_ptr<MainObject>> made;
        for (const Entry& e : c.world) {
            auto o = object(e.id, e.category);
            o->ownerId = e.ownerId;
            o->removed = e.removed;
            o->removedAlt = e.removedAlt;
            GameScreen::vecObject.addElement(o);
            // made keeps the pointers in world order, so the comparison below is by identity and
            // can tell two objects with equal keys apart.
            made.push_back(o);
        }
        const auto found = MainObject::get_Object(c.id, c.category);
        EXPECT_EQ(found, c.found < 0 ? nullptr : made[size_t(c.found)]) << c.name;
    }
}

// getPet() searches by owner from the start and gives the first of two pets, the opposite
// direction to get_Object(). returnAction() answers true when an object must not be acted on:
// null, removed, or a player whose details have not arrived. A monster without details can still
// be acted on.
TEST_F(Lookups, PetsFromTheStartAndObjectsBeyondAction) {
    resetWorld();
    auto first = object(1, MainObject::kPet);
    auto second = object(2, MainObject::kPet);
    first->ownerId = second->ownerId = 9;
    GameScreen::vecObject.addElement(first);
    GameScreen::vecObject.addElement(second);
    EXPECT_EQ(MainObject::getPet(9), first);
    EXPECT_EQ(MainObject::getPet(1), nullptr);

    auto player = object(3, MainObject::kPlayer);
    EXPECT_FALSE(MainObject::returnAction(player.get()));
    player->infoReady = false;
    EXPECT_TRUE(MainObject::returnAction(player.get()));
    auto monster = object(4, MainObject::kMonster);
    monster->infoReady = false;
    EXPECT_FALSE(MainObject::returnAction(monster.get()));
    monster->removedAlt = true;
    EXPECT_TRUE(MainObject::returnAction(monster.get()));
    EXPECT_TRUE(MainObject::returnAction(nullptr));
}

// The extreme corners lie further apart than an int32_t can hold, and so does the sum of the
// squares. The result must end just below the root of the largest int32_t, about 46341, and never
// turn negative or small.
TEST_F(Lookups, DistancesNeverOverflow) {
    EXPECT_EQ(MainObject::getDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(MainObject::getDistance(10, 10, 10, 10), 0);
    // The exact root of 2500 is 50; the integer root gives 49.
    EXPECT_EQ(MainObject::getDistance(0, 0, 30, 40), 49);
    const int32_t far = MainObject::getDistance(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_GT(far, 46000);
    EXPECT_LE(far, 46341);
}

// Names the movement method that a row of the table calls.
enum class Step { ToXY, Normal, X, Y };

// The first values describe the mover and the map, the last three what one step must leave. A step
// sets velocity and direction but does not move the object. Direction 0 is left, 2 right, 3 down,
// and 1 is both up and the value before the step.
struct MoveCase {
    const char* name;
    Step step;
    int x, y, toX, toY;
    bool xFirst;
    int8_t mapType;
    bool tiled;
    int vx, vy, dir;
};

// speed 7, speedSea 3, direction 1 before the step.
const MoveCase kMoves[] = {
    {"x first while far on x", Step::ToXY, 0, 0, 100, 50, false, 0, true, 7, 0, 2},
    {"leftward", Step::ToXY, 100, 0, 0, 0, false, 0, true, -7, 0, 0},
    {"then y", Step::ToXY, 0, 0, 3, 50, false, 0, true, 0, 7, 3},
    {"within a step stops without snapping", Step::ToXY, 0, 0, 3, 5, false, 0, true, 0, 0, 1},
    {"down on an offline climb uses the land speed", Step::ToXY, 0, 0, 0, 100, false, 5, false, 0, 7, 3},
    {"up on an offline climb uses the sea speed", Step::ToXY, 0, 100, 0, 0, false, 5, false, 0, -3, 1},
    {"down on a sea map uses the sea speed", Step::ToXY, 0, 0, 0, 100, false, 4, true, 0, 3, 3},
    {"a tiled map of kind 5 is land", Step::ToXY, 0, 100, 0, 0, false, 5, true, 0, -7, 1},
    {"normal: y first", Step::Normal, 0, 0, 50, 50, false, 0, true, 0, 7, 3},
    {"normal: x first", Step::Normal, 0, 0, 50, 50, true, 0, true, 7, 0, 2},
    {"normal: x first but close on x", Step::Normal, 0, 0, 6, 50, true, 0, true, 0, 7, 3},
    {"normal: both close", Step::Normal, 0, 0, 6, -6, false, 0, true, 0, 0, 1},
    {"x snaps exactly and keeps the direction", Step::X, 0, 0, 5, 0, false, 0, true, 5, 0, 1},
    {"x full step", Step::X, 0, 0, -50, 0, false, 0, true, -7, 0, 0},
    {"y snaps exactly", Step::Y, 0, 0, 0, -4, false, 0, true, 0, -4, 1},
    {"y at sea uses the sea step", Step::Y, 0, 0, 0, 40, false, 4, true, 0, 3, 3},
};

class Movement : public GameTest {};

// move_to_XY() closes the x distance first, move_to_XY_Normal() starts with the axis xFirst names,
// and both treat a distance below one step as reached. From 0, 0 to 3, 50 with speed 7 the 3 is
// ignored and vy becomes 7. moveX() and moveY() handle one axis and shorten the last step to land
// exactly.
TEST_F(Movement, StepsTowardTheDestination) {
    for (const MoveCase& c : kMoves) {
        resetWorld();
        LoadMap::mapType = c.mapType;
        LoadMap::tiledMap = c.tiled;
        // A plain object outside the world is enough, because a step reads only the object and the
        // map's static settings.
        MainObject o;
        o.x = c.x;
        o.y = c.y;
        o.toX = c.toX;
        o.toY = c.toY;
        o.speed = 7;
        o.speedSea = 3;
        o.dir = 1;
        // No row expects 99, so a velocity that the method forgot to set shows at once.
        o.vx = o.vy = 99;
        o.xFirst = c.xFirst;
        switch (c.step) {
            case Step::ToXY: o.move_to_XY(); break;
            case Step::Normal: o.move_to_XY_Normal(); break;
            case Step::X: o.moveX(); break;
            case Step::Y: o.moveY(); break;
        }
        EXPECT_EQ(o.vx, c.vx) << c.name;
        EXPECT_EQ(o.vy, c.vy) << c.name;
        EXPECT_EQ(o.dir, c.dir) << c.name;
    }
}

// A walker meeting blocked tiles turns on 10 frames in a row, then only on
// every 15th frame.
TEST_F(Movement, TurnsAtBlockedTilesInBurstsThenRarely) {
    MainObject o;
    std::vector<int> turns;
    for (int frame = 0; frame < 55; ++frame) {
        // A turn is seen from outside by the change of xFirst, the axis to walk first.
        const bool before = o.xFirst;
        // A turn sets vx to 0, so it is given again before each call to show whether this call
        // stopped the walker.
        o.vx = 3;
        // Both signs count as blocked; only 0 means free.
        o.setMove(frame % 2 == 0 ? 1 : -1);
        if (o.xFirst != before) {
            EXPECT_EQ(o.vx, 0);
            turns.push_back(frame);
        }
    }
    // After the burst of frames 0 to 9 the next turns follow 15 frames apart: 9 + 15 = 24, then 39
    // and 54.
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 39, 54}));

    // Free tiles let the counter fall back; at sea nothing changes.
    o.setMove(0);
    EXPECT_EQ(o.moveFlipCount, 24);
    // At sea the call returns without effect: a blocked tile neither stops the object nor moves
    // the counter.
    o.onSea = 1;
    o.vx = 3;
    o.setMove(1);
    EXPECT_EQ(o.vx, 3);
    EXPECT_EQ(o.moveFlipCount, 24);
}

// Two calls make one frame: Move_to_Focus_Person() counts down the delay and chooses the velocity,
// update() then applies it. In the other order the object would move with the velocity of the
// frame before.
TEST_F(Movement, WalksHomeWhenTheDelayRunsOutAndStopsThere) {
    resetWorld();
    MainObject o;
    o.speed = 7;
    o.x = o.toX = 100;
    o.y = o.toY = 100;
    o.serverX = 160;
    o.serverY = 100;
    // A delay of 2 keeps the object at 100 for two frames, even though the server's point is
    // already 60 pixels away.
    o.homeDelay = 2;
    for (int frame = 0; frame < 2; ++frame) {
        o.Move_to_Focus_Person();
        o.update();
    }
    EXPECT_EQ(o.x, 100);  // still waiting: the delay ran 2, 1
    std::vector<int> path;
    // Eight steps of 7 lead from 100 to 156. The remaining 4 are less than a step, so the object
    // stops there, and the last four frames show that it does not swing around the point.
    for (int frame = 0; frame < 12; ++frame) {
        o.Move_to_Focus_Person();
        o.update();
        path.push_back(o.x);
    }
    // Full steps; within a step of the point it stops where it is.
    EXPECT_EQ(path, (std::vector<int>{107, 114, 121, 128, 135, 142, 149, 156, 156, 156, 156, 156}));
    // The resting place becomes the destination, not the server's 160, so nothing is left to walk.
    EXPECT_EQ(o.toX, 156);
    EXPECT_EQ(o.vx, 0);
}

// The splash stands 10 pixels from the body on the side it flies to: for a victim at 200 that is
// 210 with direction 2, or 190 with direction 0.
struct DeathCase {
    const char* name;
    int killerX;  // INT_MIN: no killer
    int dieVx;
    int effectX;
    int effectDir;
};

class Death : public GameTest {};

// The body flies to the right only if there is no killer or the killer is strictly to the left; at
// the same x it flies to the left. Each setEffDie() call is one frame of flight, and the height
// changes by 12 a frame: 300 - 240 = 60 after twenty.
TEST_F(Death, TheBodyFliesAwayFromTheKillerForTwentyFrames) {
    const DeathCase cases[] = {
        {"no killer", INT_MIN, 12, 210, 2},
        {"killer to the left", 150, 12, 210, 2},
        {"killer at the same x", 200, -12, 190, 0},
        {"killer to the right", 260, -12, 190, 0},
    };
    for (const DeathCase& c : cases) {
        resetWorld();
        auto victim = object(1, MainObject::kMonster, 200, 300);
        GameScreen::vecObject.addElement(victim);
        const auto killer = c.killerX == INT_MIN ? nullptr : object(2, MainObject::kPlayer, c.killerX, 300);
        victim->beginDie(killer);
        EXPECT_EQ(victim->action, MainObject::kDead) << c.name;
        EXPECT_EQ(victim->dieVx, c.dieVx) << c.name;
        ASSERT_EQ(GameScreen::vecEffect.size(), 1) << c.name;
        const auto effect = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffect.elementAt(0));
        ASSERT_TRUE(effect) << c.name;
        EXPECT_EQ(effect->typeEffect, 82) << c.name;
        EXPECT_EQ(effect->x, c.effectX) << c.name;
        EXPECT_EQ(effect->dir, c.effectDir) << c.name;

        for (int frame = 1; frame <= 20; ++frame) {
            // Checked before each call, so the flight must not be over until the twentieth has
            // run.
            EXPECT_FALSE(victim->dieDone) << c.name << " frame " << frame;
            victim->setEffDie();
        }
        EXPECT_TRUE(victim->dieDone) << c.name;
        EXPECT_EQ(victim->dieAngle, 200) << c.name;
        EXPECT_EQ(victim->dieY, 300 - 20 * 12) << c.name;
        // A second blow does not start the flight again.
        victim->beginDie(killer);
        EXPECT_TRUE(victim->dieDone) << c.name;
        EXPECT_EQ(GameScreen::vecEffect.size(), 1) << c.name;
    }
}

// The lists are filled after the death, so it is the revival that has to clear them. Anything left
// would go on acting on the revived object, such as an old status or a queued skill.
TEST_F(Death, RevivalClearsTheListsAndRestoresTheVitals) {
    resetWorld();
    auto o = object(4, MainObject::kMonster);
    GameScreen::vecObject.addElement(o);
    o->maxHp = 500;
    o->maxMp = 80;
    o->beginDie(nullptr);
    // A record without skill, targets or owner is enough, since only the length of the list is
    // checked.
    o->addFireRecord(std::make_shared<Start_Skill>(nullptr, Start_Skill::Targets{}, nullptr));
    o->addEffSpec(3, 50);
    o->AddBuff(std::make_shared<MainBuff>(7, 1, 10000));
    o->Reveive();
    EXPECT_EQ(o->action, MainObject::kStand);
    EXPECT_FALSE(o->dying);
    EXPECT_EQ(o->hp, 500);
    EXPECT_EQ(o->mp, 80);
    // -1 means that no walk home is pending, so the revived object does not set off for an old
    // point.
    EXPECT_EQ(o->homeDelay, -1);
    EXPECT_EQ(o->fireList.size(), 0);
    EXPECT_EQ(o->effSpecs.size(), 0);
    EXPECT_EQ(o->buffs.size(), 0);
    // Entry 0 is the death effect that beginDie() made; the revival adds its own behind it and
    // ties it to the object.
    const auto effect = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffect.elementAt(1));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->typeEffect, 83);
    EXPECT_EQ(effect->targetObject, o);
}

class StatusEffects : public GameTest {};

// The length given decides: 30 after 50 keeps the very same object, 80 after 50 puts a new one in
// its place. A status of another kind is added beside it.
TEST_F(StatusEffects, AShorterStatusLeavesTheLongerOneInPlace) {
    resetWorld();
    // The clock is fixed before the first status is made, as the time left is measured from this
    // moment.
    GameCanvas::clockMs = 1'000'000;
    auto o = object(1, MainObject::kMonster);
    o->addEffSpec(4, 50);
    const auto first = o->effSpecs.elementAt(0);
    o->addEffSpec(4, 30);
    EXPECT_EQ(o->effSpecs.size(), 1);
    EXPECT_EQ(o->effSpecs.elementAt(0), first);
    o->addEffSpec(4, 80);
    ASSERT_EQ(o->effSpecs.size(), 1);
    EXPECT_NE(o->effSpecs.elementAt(0), first);
    EXPECT_EQ(o->effSpecs.elementAt(0)->time, 80);
    o->addEffSpec(5, 10);
    EXPECT_EQ(o->effSpecs.size(), 2);
    // The status ends once its tenths of a second have passed.
    GameCanvas::clockMs += 1000;
    o->updateEffSpec();
    ASSERT_EQ(o->effSpecs.size(), 1);
    EXPECT_EQ(o->effSpecs.elementAt(0)->kind, 4);
    EXPECT_EQ(o->effSpecs.elementAt(0)->getTimeEff(), 70);
}

// Each list of an object keeps its newest entries.
TEST_F(StatusEffects, EveryListOfAnObjectIsBounded) {
    resetWorld();
    auto o = object(1, MainObject::kMonster);
    // Each id is used once, so no entry replaces another and only the bound can shorten a list.
    // With 40 added and 32 kept, ids 0 to 7 are gone and 8 is in front.
    for (int16_t i = 0; i < 40; ++i) {
        o->addFireRecord(std::make_shared<Start_Skill>(nullptr, Start_Skill::Targets{}, nullptr));
        o->AddBuff(std::make_shared<MainBuff>(i, 0, 100000));
        o->addEffSpec(i, 100);
        o->addDataEff(i, -1);
        o->addFashionEff(std::make_shared<MainEffect>());
    }
    EXPECT_EQ(o->fireList.size(), MainObject::kMaxQueuedFires);
    EXPECT_EQ(o->buffs.size(), 32);
    EXPECT_EQ(o->buffs.elementAt(0)->buffId, 8);
    EXPECT_EQ(o->effSpecs.size(), 32);
    EXPECT_EQ(o->effSpecs.elementAt(31)->kind, 39);
    EXPECT_EQ(o->dataEffs.size(), 32);
    EXPECT_EQ(o->dataEffs.elementAt(0)->id, 8);
    EXPECT_EQ(o->fashionEffs.size(), 16);
}

// The replacement clock is a plain function without state of its own, so the time it reports is
// kept in this variable and moved by the test.
int64_t systemMs = 0;
int64_t systemClock() { return systemMs; }

// Data effects play what the server sent for their id: one frame here.
void oneFrameData(int16_t id) {
    auto entry = std::make_shared<DataSkillEff::EffectData>();
    entry->data = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    entry->lastUse = 0;
    // The cache key is the id as decimal text. With the entry in place the effect has its frames
    // at once and can be played to its end.
    DataSkillEff::dataCache.put(std::to_string(id), entry);
}

// An entry with the same id is replaced, so buff 3 keeps only its 4000 milliseconds and effect 9
// only its 2000. A data effect's time has two special values: 0 plays it once, which is a single
// frame here, and -1 keeps it until removeDataEff() is called.
TEST_F(StatusEffects, BuffsAndDataEffectsReplaceTheirNamesakesAndEndByTheirTime) {
    resetWorld();
    // The test has two clocks, the canvas's and the system's, which start at the same value and
    // move together as long as both lists are updated.
    GameCanvas::clockMs = 5000;
    systemMs = 5000;
    mSystem::replacementClock = systemClock;
    for (int16_t id : {9, 10, 11}) oneFrameData(id);
    auto o = object(1, MainObject::kMonster);
    o->AddBuff(std::make_shared<MainBuff>(3, 0, 1000));
    o->AddBuff(std::make_shared<MainBuff>(3, 0, 4000));
    o->addDataEff(9, 500);
    o->addDataEff(9, 2000, 2, 0);
    o->addDataEff(10, 0);
    o->addDataEff(11, -1);
    EXPECT_EQ(o->buffs.size(), 1);
    EXPECT_EQ(o->dataEffs.size(), 3);
    o->updateBuff();
    o->updateDataEff();
    EXPECT_EQ(o->dataEffs.size(), 2);  // the one played once is over
    // 2500 milliseconds end effect 9 but not the buff. Another 2000 make 4500, which is past the
    // buff's 4000.
    GameCanvas::clockMs += 2500;
    systemMs += 2500;
    o->updateBuff();
    o->updateDataEff();
    EXPECT_EQ(o->buffs.size(), 1);
    ASSERT_EQ(o->dataEffs.size(), 1);
    EXPECT_EQ(o->dataEffs.elementAt(0)->id, 11);
    GameCanvas::clockMs += 2000;
    o->updateBuff();
    EXPECT_EQ(o->buffs.size(), 0);
    o->removeDataEff(11);
    EXPECT_EQ(o->dataEffs.size(), 0);
    // The clock is global, so leaving the replacement in place would freeze the time for later
    // tests.
    mSystem::replacementClock = nullptr;
}

class HitPointBar : public GameTest {};

// The bar waits 10 calls, then drains by at least 20 a call.
TEST_F(HitPointBar, DrainsAfterADelayAndAtLeastTwentyAStep) {
    MainObject o;
    o.hp = 1000;
    // With nothing shown yet the bar jumps straight to the full value; the delay applies to losses
    // only.
    o.setHpEff();
    EXPECT_EQ(o.hpShown, 1000);
    o.hp = 950;
    std::vector<int> shown;
    // Ten calls still show 1000, then the bar falls by 20 twice. The last step is cut to 10 so
    // that it does not pass 950.
    for (int i = 0; i < 14; ++i) {
        o.setHpEff();
        shown.push_back(o.hpShown);
    }
    EXPECT_EQ(shown, (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 980, 960, 950,
                                       950}));
    // A big loss drains by a tenth of the gap.
    o.hp = 0;
    // A new loss waits ten calls again, so the eleventh is the first to drain: a tenth of the gap
    // of 950 is 95, and 950 - 95 = 855.
    for (int i = 0; i < 11; ++i) o.setHpEff();
    EXPECT_EQ(o.hpShown, 855);
}

class NameBox : public GameTest {};

// The measured width is kept even, so half of it is a whole number of pixels. Below 68 the text no
// longer decides the size of the box.
TEST_F(NameBox, AShortNameStillGetsASeventyFourPixelBox) {
    MainObject o;
    o.name = "Bo";
    o.setWName();
    EXPECT_EQ(o.nameW % 2, 0);
    EXPECT_LT(o.nameW, 68);
    EXPECT_EQ(o.nameBoxW, 74);
}

// mark is what the NPC with id 40 must show for the listed quests, 0 for none.
struct QuestCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, int8_t>> quests;  // giver, receiver, state
    int mark;
};

class QuestMarker : public GameTest {};

// For the giver, states 0, 1 and 2 give the marks 1, 2 and 3; for the receiver, a running quest
// gives 2. The strongest mark wins wherever it stands in the list, so the order 0, 2, 1 still ends
// at 3.
TEST_F(QuestMarker, ThreeWinsOverOneAndOneOverTwo) {
    const int32_t npc = 40;
    const int32_t other = 41;
    const int32_t none = MainQuest::kNoReceiver;
    const QuestCase cases[] = {
        {"nothing for this NPC", {{other, none, 0}}, 0},
        {"an available quest", {{npc, none, 0}}, 1},
        {"a running quest", {{npc, none, 1}}, 2},
        {"a finished quest", {{npc, none, 2}}, 3},
        {"available beats running", {{npc, none, 1}, {npc, none, 0}}, 1},
        {"finished beats available", {{npc, none, 0}, {npc, none, 2}, {npc, none, 1}}, 3},
        {"a quest taken back here", {{other, npc, 1}}, 2},
        {"taken back does not lower a mark", {{npc, none, 0}, {other, npc, 1}}, 1},
    };
    for (const QuestCase& c : cases) {
        // The quest list is static and shared, so the quests of the row before have to go first.
        Player::vecQuest.removeAllElements();
        for (const auto& [giver, receiver, state] : c.quests) {
            auto quest = std::make_shared<MainQuest>();
            quest->giverId = giver;
            quest->receiverId = receiver;
            quest->questState = state;
            Player::vecQuest.addElement(quest);
        }
        // A new object for each row starts without a mark, so none is carried over.
        MainObject o;
        o.id = npc;
        o.setTypeQuest();
        EXPECT_EQ(o.questMark, c.mark) << c.name;
    }
}

class NpcCommands : public GameTest {};

// Two commands share each request, so the number sent does not tell them apart. The check is that
// exactly one message is added and that it has the right command.
TEST_F(NpcCommands, ShopAndEventCommandsGoToTheServer) {
    struct Case {
        int command;
        int request;
    } cases[] = {{2, -19}, {3, -19}, {4, 41}, {5, 41}};
    for (const Case& c : cases) {
        resetWorld();
        auto npc = object(61, MainObject::kNpc);
        const size_t before = Session_ME::gI().sendQueueSize();
        npc->commandPointer(c.command, -1);
        const auto queue = Session_ME::gI().pendingRequests();
        ASSERT_EQ(queue.size(), before + 1) << c.command;
        EXPECT_EQ(queue.back()->command, c.request) << c.command;
    }
}

class Bubbles : public GameTest {};

// update() turns the waiting text into a bubble and empties it, so the same text does not open a
// second one. The bubble stands above the head: 90 - 20 - 30 = 40.
TEST_F(Bubbles, ATextWaitingBecomesABubbleThatADeadMonsterLoses) {
    resetWorld();
    auto o = object(2, MainObject::kMonster, 80, 90);
    o->hone = 20;
    o->pendingChat = "grr";
    o->update();
    ASSERT_TRUE(o->chatBubble);
    EXPECT_TRUE(o->pendingChat.empty());
    EXPECT_EQ(o->chatBubble->x, 80);
    EXPECT_EQ(o->chatBubble->y, 90 - 20 - 30);
    o->action = MainObject::kDead;
    o->update();
    EXPECT_FALSE(o->chatBubble);
}

class Animation : public GameTest {};

// An object in the moving state with no velocity falls back to standing, and its frame count
// starts again. While isMoveToPoint is set it stays in the moving state, since a destination is
// still pending.
TEST_F(Animation, AMoverWithoutVelocityStandsAndTheDeadShowTheirFrame) {
    resetWorld();
    MainObject o;
    o.action = MainObject::kMove;
    o.frameTick = 5;
    o.updateActionPerson();
    EXPECT_EQ(o.action, MainObject::kStand);
    EXPECT_EQ(o.frameTick, 0);
    o.action = MainObject::kMove;
    o.isMoveToPoint = true;
    o.updateActionPerson();
    EXPECT_EQ(o.action, MainObject::kMove);
    o.action = MainObject::kDead;
    o.updateActionPerson();
    EXPECT_EQ(o.frame, 38);
}

// A splash that ended: every third one of the own player reports its place.
TEST_F(Animation, TheOwnPlayerReportsItsPlaceEveryThirdEndedSplash) {
    resetWorld();
    auto player = ownPlayerAt(1, 321, 123);
    GameScreen::player = player;
    std::vector<int> reports;
    for (int splash = 1; splash <= 6; ++splash) {
        const size_t before = Session_ME::gI().sendQueueSize();
        // The player is put back into the firing state each time, because the call ends it: with
        // no skill running it goes to standing.
        player->action = MainObject::kFire;
        player->updateActionFire();
        EXPECT_EQ(player->action, MainObject::kStand);
        // A report is seen by the growth of the send queue, so the splashes that send nothing are
        // covered as well.
        if (Session_ME::gI().sendQueueSize() > before) reports.push_back(splash);
    }
    EXPECT_EQ(reports, (std::vector<int>{3, 6}));
    EXPECT_EQ(Session_ME::gI().pendingRequests().back()->command, 1);
}

class ObjectStep : public GameTest {};

// Two countdowns run in the same updates. The snap happens in the second call and the object stays
// hidden until the third, so it is not shown before it stands at its destination. The fight
// countdown of 2 ends in the second call too and leaves pose 7.
TEST_F(ObjectStep, SnapsToItsDestinationThenShowsItselfAndEndsTheFightPose) {
    resetWorld();
    MainObject o;
    o.hidden = true;
    o.snapCountdown = 3;
    o.toX = 40;
    o.toY = 50;
    o.fightCountdown = 2;
    o.update();
    EXPECT_EQ(o.x, 0);
    o.update();
    EXPECT_EQ(o.x, 40);
    EXPECT_EQ(o.y, 50);
    EXPECT_TRUE(o.hidden);
    EXPECT_EQ(o.fightPose, 7);
    o.update();
    EXPECT_FALSE(o.hidden);
}

class Arrival : public GameTest {};

// At 40 the object is put on the left edge at 0 and walks to 40; at 900 it starts from the right
// edge at 960. In the middle, at 400, nothing changes, and toX keeps its initial 0.
TEST_F(Arrival, AnArrivalNearASideEdgeWalksInFromTheEdge) {
    struct Case {
        int x;
        int startX;
        int toX;
    } cases[] = {{40, 0, 40}, {900, 960, 900}, {400, 400, 0}};
    for (const Case& c : cases) {
        resetWorld();
        MainObject o;
        o.x = c.x;
        o.setDirNew(2);
        EXPECT_EQ(o.x, c.startX) << c.x;
        EXPECT_EQ(o.toX, c.toX) << c.x;
    }
}

}  // namespace
