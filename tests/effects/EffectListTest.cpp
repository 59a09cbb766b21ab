// Owner lists: finished effects go in the pass that finished them, the cap
// drops the oldest and undoes what only its end would have undone, finished
// slots are reused, and an object's own list does not keep the object.
#include <gtest/gtest.h>

#include <memory>

#include "effects/EffectHarness.h"
#include "effects/EffectList.h"
#include "world/Player.h"

using effecttest::EffectHarness;

namespace {

// Finishes at its given update; counts updates and abandons.
struct Countdown : MainEffect {
    // The id is kept in x, so a test can still tell which effect sits in a slot after the list has
    // moved or replaced others.
    explicit Countdown(int32_t updates, int32_t id = 0) : left(updates) { x = id; }
    int32_t left;
    int32_t updates = 0;
    bool abandoned = false;
    void update() override {
        updates += 1;
        // A count of 0 or less also finishes at the first update, as the check comes after the
        // decrement.
        if (--left <= 0) wantDestroy = true;
    }
    void abandon() override { abandoned = true; }
};

class OwnerLists : public EffectHarness {};

TEST_F(OwnerLists, TwoFinishingNeighboursGoInOnePassAndTheNextStillRuns) {
    EffectList<> list(8);
    auto a = std::make_shared<Countdown>(1);
    auto b = std::make_shared<Countdown>(1);
    auto c = std::make_shared<Countdown>(3);
    list.add(a);
    list.add(b);
    list.add(c);
    // One pass must remove both a and b and still update c, whose count goes from 3 to 2. A loop
    // that stepped past the element after a removed one would leave b in the list or miss c's
    // turn.
    list.update();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.elementAt(0), c);
    EXPECT_EQ(c->updates, 1);
    // An effect that finishes by itself is not abandoned; abandon() is for those dropped before
    // their end.
    EXPECT_FALSE(a->abandoned);
}

TEST_F(OwnerLists, AnEffectThatSpawnsIntoItsOwnListIsStillDropped) {
    EffectList<> list(4);
    struct Spawner : MainEffect {
        EffectList<>* into = nullptr;
        void update() override {
            // With the spawner in slot 0 of a list of 4, the fourth add goes over the cap and
            // drops the oldest, the spawner itself, while its own update is still running. The
            // pass may not rely on an index taken before the update, or it could remove a newcomer
            // instead.
            for (int i = 0; i < 4; ++i) into->add(std::make_shared<Countdown>(5));
            wantDestroy = true;
        }
    };
    auto spawner = std::make_shared<Spawner>();
    spawner->into = &list;
    list.add(spawner);
    list.update();
    EXPECT_EQ(list.size(), 4);
    for (const auto& e : list.list) EXPECT_NE(e, spawner);
}

TEST_F(OwnerLists, TheCapDropsTheOldestAndAbandonsIt) {
    EffectList<> list(2);
    auto oldest = std::make_shared<Countdown>(5, 1);
    list.add(oldest);
    list.add(std::make_shared<Countdown>(5, 2));
    list.add(std::make_shared<Countdown>(5, 3));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.elementAt(0)->x, 2);
    EXPECT_TRUE(oldest->abandoned);
}

TEST_F(OwnerLists, DroppingATeleportFlashOrAHeartCaptureUndoesTheirMarks) {
    auto target = onStage(2, 100, 100);
    GameScreen::player = worldtest::ownPlayerAt(1);
    Player::canControl = true;
    // A cap of 1 makes the next add push the first effect out.
    EffectList<> list(1);
    list.add(std::make_shared<Effect_End>(56, 0, 50, 50, 2, MainObject::kMonster, 0, nullptr, 0));
    EXPECT_TRUE(target->effectMarker);
    // The new effect is constructed before add() drops the flash, so the marker is cleared only if
    // the drop itself undoes it.
    list.add(std::make_shared<Effect_End>(162, 0, 50, 50, 2, MainObject::kMonster, 0, nullptr, 0));
    EXPECT_FALSE(target->effectMarker) << "the flash was dropped unfinished";
    EXPECT_TRUE(GameScreen::specialPaint);
    list.clear();
    EXPECT_FALSE(GameScreen::specialPaint);
    EXPECT_TRUE(Player::canControl);
}

TEST_F(OwnerLists, AMapLoadEmptiesTheWorldListAndEndsTheSpecialPaint) {
    auto target = onStage(2, 100, 100);
    GameScreen::addEffectEnd_ObjTo(162, 0, 50, 50, 2, MainObject::kMonster, 0, nullptr);
    ASSERT_GE(GameScreen::vecEffect.size(), 1);
    EXPECT_TRUE(GameScreen::specialPaint);
    GameScreen screen;
    screen.RemoveLoadMap();
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    EXPECT_FALSE(GameScreen::specialPaint);
}

TEST_F(OwnerLists, PlaceTakesTheFirstFinishedSlotThatIsNotHeld) {
    EffectList<> list(3);
    for (int i = 0; i < 3; ++i) list.add(std::make_shared<Countdown>(5, i));
    // Setting the flags by hand, with no update in between, leaves the finished effects in their
    // slots for place() to find.
    list.elementAt(0)->wantDestroy = true;
    list.elementAt(0)->holdSlot = true;
    list.elementAt(1)->wantDestroy = true;
    list.place(std::make_shared<Countdown>(5, 9));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.elementAt(1)->x, 9);
    // Slot 0 is finished but held, and slots 1 and 2 are still running, so nothing can be reused.
    // The oldest goes, held or not, the rest move down, and the new effect lands at index 2.
    list.place(std::make_shared<Countdown>(5, 10));
    EXPECT_EQ(list.size(), 3) << "full: the oldest made room";
    EXPECT_EQ(list.elementAt(2)->x, 10);
}

TEST_F(OwnerLists, TwoPassOwnersDrawTheBackLayerFirst) {
    effecttest::putStrip(39, 53, 28, 3);
    effecttest::putStrip(3, 30, 50, 3);
    EffectList<> list(4);
    list.add(std::make_shared<Effect_End>(0, 0, 100, 100, 0, nullptr));
    list.add(std::make_shared<Effect_End>(17, 10, 100, 100, 0, nullptr));
    list.paintLayer(g, true);
    EXPECT_EQ(frameAt(100, 100), 0) << "only the marker (layer -1)";
    EXPECT_EQ(colourAt(100, 80), kBackground);
    // Wiping the picture keeps the first pass's pixels from being counted for the second.
    reset();
    list.paintLayer(g, false);
    EXPECT_EQ(colourAt(100, 80), effecttest::stripColour(0)) << "the flash stands 50 high";
}

TEST_F(OwnerLists, AnObjectsOwnEffectsDoNotKeepItAlive) {
    std::weak_ptr<MainObject> gone;
    {
        auto wearer = onStage(2, 100, 100);
        wearer->fashionFlag = 1;
        wearer->action = MainObject::kMove;
        GameCanvas::canvasFrameCounter = 2;
        wearer->updateEffFashion();
        // Without an effect in the list, the expiry below would prove nothing.
        ASSERT_EQ(wearer->fashionEffs.size(), 1);
        gone = wearer;
        // The world list holds a strong reference too. Once it is emptied and wearer leaves its
        // scope, only a reference held by the object's own effect could keep it alive.
        GameScreen::vecObject.removeAllElements();
    }
    EXPECT_TRUE(gone.expired());
}

}  // namespace
