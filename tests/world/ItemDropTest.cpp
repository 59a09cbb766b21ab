// Item drops: kept inside the map, the toss arc and the straight flight,
// the protection countdown and the expiry, asking for a drop and the
// automatic pick-up's wait, the flight to the picker and to a boss, the
// pictures by category and strips, names, and opening a box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/MsgShowGift.h"
#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/BigBossFeldmark.h"
#include "world/CharacterFixture.h"
#include "world/Item_Drop.h"
#include "world/WorldSupport.h"

using namespace chartest;

namespace {

// Fixture for the drop tests. The code under test reads and writes static state (screen settings,
// the open dialog, picture tables), so the constructor resets what these tests depend on before
// each one runs. Tests then place drops with landed() and look at what went to the server with
// lastRequest().
class ItemDrop : public CharacterTest {
protected:
    ItemDrop() {
        worldtest::resetWorld();
        GameScreen::adminNames = true;
        GameScreen::indexHelp = 0;
        Interface_Game::dropNames = 0;
        GameCanvas::currentDialog.reset();
        AvMainImages::shadowsmall.reset();
        // These are the same six tables the category test fills. A picture left under one of these
        // bases would be found by a later test whose drop has the same category and template id.
        for (int32_t base : {2000, 3000, 6000, 6500, 20000, 23000}) ObjectData::tableOf(base).clear();
    }

    // A landed drop at (x, y).
    static std::shared_ptr<Item_Drop> landed(int32_t x, int32_t y, int8_t category = 3, int16_t templateId = 5) {
        // The constructor moves the start inside the map and gives the drop a toss, so position
        // and speed are overwritten afterwards. That also lets a test use (0, 0), which the
        // constructor would turn into (48, 48). The id 9 reappears in the request bytes.
        auto drop = std::make_shared<Item_Drop>(int16_t(9), category, "Sword", x, y, templateId, int8_t(0));
        drop->x = x;
        drop->y = y;
        drop->vx = drop->vy = 0;
        // Zero frames left means the toss is over, so update() no longer moves the drop along an
        // arc.
        drop->tossFrames = 0;
        return drop;
    }

    // The pointer is borrowed from the service, so read it again after each request instead of
    // keeping it.
    static const Message* lastRequest() { return GlobalService::gI().currentMessage().get(); }
};

// The 40 x 30 tile map is 960 x 720 pixels.
TEST_F(ItemDrop, ADropStartsInsideTheMap) {
    struct Case {
        int32_t x, y, startX, startY;
    };
    // Tiles are 24 pixels (960 / 40) and the margin is two tiles, 48 pixels. The start is held to
    // x 48..912 and y 48..672: (-70, 9000) becomes (48, 672), while a point already on the edge
    // stays put.
    const Case cases[] = {{10, 10, 48, 48},   {960, 720, 912, 672}, {500, 300, 500, 300},
                          {48, 672, 48, 672}, {-70, 9000, 48, 672}};
    for (const Case& c : cases) {
        const Item_Drop tossed(1, 3, "", c.x, c.y, 0, 0);
        EXPECT_EQ(tossed.x, c.startX) << c.x;
        EXPECT_EQ(tossed.y, c.startY) << c.y;
        // The constructor that takes a target must limit the start in the same way.
        const Item_Drop flying(1, 3, "", c.x, c.y, 0, 0, 500, 300);
        EXPECT_EQ(flying.x, c.startX) << c.x;
        EXPECT_EQ(flying.y, c.startY) << c.y;
    }
    const Item_Drop tossed(1, 3, "", 100, 100, 0, 0);
    // The toss is checked by range, not by exact value. The sideways speed may go either way but
    // is never zero, and a negative vy means the drop starts upward.
    EXPECT_GE(std::abs(tossed.vx), 1);
    EXPECT_LE(std::abs(tossed.vx), 4);
    EXPECT_GE(tossed.vy, -9);
    EXPECT_LE(tossed.vy, -3);
    EXPECT_GE(tossed.tossFrames, 5);
    EXPECT_LE(tossed.tossFrames, 11);
    EXPECT_EQ(tossed.dropLife, 60);
}

// vy -9 over 11 frames under a gravity of 2: up for 5 frames, down for 6.
TEST_F(ItemDrop, ATossRisesThenFallsAndLands) {
    auto drop = std::make_shared<Item_Drop>(int16_t(1), int8_t(3), "", 300, 300, int16_t(0), int8_t(0));
    // Fixed values replace the constructor's toss so that the whole arc can be predicted.
    drop->vx = 2;
    drop->vy = -9;
    drop->tossFrames = 11;
    std::vector<int32_t> steps;
    for (int i = 0; i < 11; ++i) {
        const int32_t before = drop->y;
        drop->update();
        steps.push_back(drop->y - before);
    }
    // Each frame moves by vy and then adds 2 to it. The rise is 25 pixels and the fall 36, so the
    // drop lands 11 pixels below its start, while x gains 11 * 2 = 22.
    EXPECT_EQ(steps, (std::vector<int32_t>{-9, -7, -5, -3, -1, 1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(drop->x, 322);
    EXPECT_EQ(drop->tossFrames, 0);
    const int32_t y = drop->y;
    drop->update();
    EXPECT_EQ(drop->y, y) << "landed";
}

// A drop with a target flies straight toward it, without gravity, for the
// integer distance (79 for 80 pixels) over its speed of 8, and lands.
TEST_F(ItemDrop, ADropWithATargetFliesStraightThere) {
    auto drop = std::make_shared<Item_Drop>(int16_t(1), int8_t(3), "", 100, 100, int16_t(0), int8_t(0), 180, 100);
    // 79 / 8 gives 9 whole frames, and 9 * 8 = 72, so the drop lands at x 172, 8 pixels short of
    // its target. The three updates beyond the ninth show that it stays there.
    EXPECT_EQ(drop->tossFrames, 9);
    EXPECT_EQ(drop->vx, 8);
    EXPECT_EQ(drop->vy, 0);
    for (int i = 0; i < 12; ++i) drop->update();
    EXPECT_EQ(drop->x, 172);
    EXPECT_EQ(drop->y, 100);

    Item_Drop::Flight flight;
    // The arguments are an offset from the drop, so -40 from y 100 aims at y 60, and 40 / 8 gives
    // 5 frames. With a record passed in, the results go there instead of into the drop's own
    // fields.
    drop->create_Speed(0, -40, &flight);
    EXPECT_EQ(flight.frames, 5);
    EXPECT_EQ(flight.vx, 0);
    EXPECT_EQ(flight.vy, -8);
    EXPECT_EQ(flight.toY, 60);
    EXPECT_EQ(drop->tossFrames, 0) << "a record leaves the drop alone";
}

TEST_F(ItemDrop, TheProtectionCountsDownBySecondsAndTheDropExpires) {
    auto drop = landed(300, 300);
    drop->protectSeconds = 5;
    drop->protectTime = GameCanvas::clockMs;
    std::vector<int32_t> shown;
    for (int second = 0; second < 7; ++second) {
        // The value is noted before the update, so the first entry is the starting 5 and the last
        // two show that the count stops at zero.
        shown.push_back(drop->protectSeconds);
        // 1001 ms puts each update just past a full second, so each takes one off. The seven steps
        // add up to about 7 seconds, far below the drop's 60-second life.
        GameCanvas::clockMs += 1001;
        drop->update();
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{5, 4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(drop->removed);

    auto old = landed(300, 300);
    // Age is measured from created, and the limit is inclusive: 59999 ms keeps the drop, 60000 ms
    // removes it.
    GameCanvas::clockMs = old->created + 59999;
    old->update();
    EXPECT_FALSE(old->removed);
    GameCanvas::clockMs = old->created + 60000;
    old->update();
    EXPECT_TRUE(old->removed) << "after its 60 seconds";
    const int32_t y = old->y;
    old->update();
    EXPECT_EQ(old->y, y) << "a removed drop stands still";
}

// Asking sends request 12 with the id and category; the automatic pick-up
// skips the drop for 40 frames, then may ask again.
TEST_F(ItemDrop, AskingSendsTheRequestAndThePickUpWaits40Frames) {
    auto drop = landed(300, 300, 7);
    drop->setFireObject(1);
    ASSERT_NE(lastRequest(), nullptr);
    EXPECT_EQ(lastRequest()->command, 12);
    // The id is written as two bytes, high byte first (0, 9), followed by the category 7 as one
    // byte.
    EXPECT_EQ(lastRequest()->writer->getData(), (std::vector<int8_t>{0, 9, 7}));
    EXPECT_EQ(Item_Drop::lastTouched.lock(), drop);
    // The loop stops one update short of the wait, with the flag still set; the update after it
    // clears the flag.
    for (int frame = 1; frame < Item_Drop::kPickWait; ++frame) {
        drop->update();
        ASSERT_TRUE(drop->pickRequested) << frame;
    }
    drop->update();
    EXPECT_FALSE(drop->pickRequested);

    // Request 30 serves as a marker. If the removed drop were asked for, request 12 would replace
    // it as the last one.
    GlobalService::gI().sendEmpty(30);
    drop->removed = true;
    drop->setTouchPoint();
    EXPECT_EQ(lastRequest()->command, 30) << "a removed drop is not asked for";
}

// A picker 100 pixels away: 100 / 8 + 1 = 13 frames of flight after the
// frame that starts it, then the drop is gone.
TEST_F(ItemDrop, APickedDropFliesToThePickerIn13Frames) {
    auto drop = landed(300, 300);
    auto picker = worldtest::object(2, MainObject::kPlayer, 400, 300);
    picker->hone = 0;
    drop->picker = picker;
    drop->update();
    EXPECT_TRUE(drop->flying);
    EXPECT_EQ(drop->flightFrames, 13);
    EXPECT_EQ(drop->vx, 8);
    // The update above only started the flight. Twelve more leave the drop in the air and the
    // thirteenth removes it.
    for (int i = 0; i < 12; ++i) drop->update();
    EXPECT_FALSE(drop->removed);
    drop->update();
    EXPECT_TRUE(drop->removed);
}

TEST_F(ItemDrop, OnTheBossMapADropFliesToTheBossOnTheScreen) {
    GameCanvas::canvasWidth = 240;
    GameScreen::cameraMain.x = 100;
    auto drop = landed(300, 300);
    drop->bossTarget = std::make_shared<BigBossFeldmark>(0);
    drop->update();
    EXPECT_TRUE(drop->screenSpace);
    // The drop changes from map to screen coordinates: 300 minus the camera's 100 is 200. From
    // then on x must not have the camera subtracted again.
    EXPECT_EQ(drop->x, 200);
    EXPECT_EQ(drop->toX, 80);
    EXPECT_EQ(drop->toY, 60);
    EXPECT_TRUE(drop->flying);
    drop->bossTarget = std::make_shared<BigBossFeldmark>(1);
    // Called directly to aim again, because the boss was swapped after the flight had begun.
    drop->setVx_Vy_ItemLittle();
    EXPECT_EQ(drop->toX, 220);
}

TEST_F(ItemDrop, ThePictureComesFromTheCategorysTable) {
    struct Case {
        int8_t category;
        int32_t base;
    };
    const Case cases[] = {{3, 3000}, {4, 2000}, {5, 6000}, {7, 6500}, {105, 20000}, {109, 23000}};
    for (const Case& c : cases) {
        // A new picture for each category means that a lookup in the wrong table cannot pass by
        // finding an earlier one.
        const auto picture = flat(4, 4, kRed);
        putPicture(c.base, 11, picture);
        EXPECT_EQ(landed(0, 0, c.category, 11)->getImg()->image, picture) << int(c.category);
    }
    Item_DropImages::iconxp = std::make_shared<MainImage>(flat(4, 4, kRed));
    EXPECT_EQ(landed(0, 0, 99, 11)->getImg(), Item_DropImages::iconxp);
    // A category without a table and a negative template id both give null, so callers must check
    // the result.
    EXPECT_EQ(landed(0, 0, 8, 11)->getImg(), nullptr);
    EXPECT_EQ(landed(0, 0, 3, -1)->getImg(), nullptr);
}

// A picture at least twice as tall as wide animates as square frames; the
// frame edge is the drop's height.
TEST_F(ItemDrop, TallPicturesAreStripsOfSquareFrames) {
    auto drop = landed(80, 60);
    // The picture is 10 wide and 30 tall, so it is cut into 30 / 10 = 3 frames.
    drop->setFraImageVip(std::make_shared<MainImage>(bands(10, 10, {kRed, kGreen, kBlue})));
    ASSERT_TRUE(drop->frameStrip);
    EXPECT_EQ(drop->frameStrip->frameCount, 3);
    EXPECT_EQ(drop->hone, 10);
    EXPECT_TRUE(drop->stripExamined);

    auto plain = landed(80, 60);
    // At 19 tall it is one pixel short of twice its width, so it stays a single picture.
    plain->setFraImageVip(std::make_shared<MainImage>(flat(10, 19, kRed)));
    EXPECT_FALSE(plain->frameStrip);
    EXPECT_EQ(plain->hone, 10);

    // Base 3000 and id 5 match the defaults of landed(), so here paint() finds the picture and
    // cuts the strip by itself.
    putPicture(3000, 5, bands(10, 10, {kRed, kGreen, kBlue}));
    auto animated = landed(80, 60);
    GameCanvas::canvasFrameCounter = 3;
    animated->paint(g);
    EXPECT_EQ(pixelAt(80, 60), kGreen) << "frame (counter / 3) mod 3, centred";
    // A centred 10-pixel frame ends before y 66, whereas the uncut 30-pixel picture would have
    // covered that point.
    EXPECT_FALSE(painted(80, 66));
}

TEST_F(ItemDrop, PotionsTenAnd286ShowNoName) {
    struct Case {
        int8_t category;
        int16_t templateId;
        bool hidden;
    };
    // Category and template id must both match: 10 and 286 hide the name in category 4 but not in
    // category 3.
    const Case cases[] = {{4, 10, true}, {4, 286, true}, {4, 11, false}, {3, 10, false}, {3, 286, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(landed(0, 0, c.category, c.templateId)->checkXp(), c.hidden) << int(c.category) << c.templateId;
    }
    // Shown: the name's ink over the drop; none for potion 286.
    mFont::loadmFont();
    Interface_Game::dropNames = 1;
    // Counts painted pixels in a window above the drop, on a cleared surface, so the test does not
    // depend on the exact shape of the letters.
    const auto ink = [&](const std::shared_ptr<Item_Drop>& drop) {
        reset();
        drop->hone = 10;
        drop->paint(g);
        int count = 0;
        for (int y = 30; y < 50; ++y) {
            for (int x = 50; x < 110; ++x) count += painted(x, y);
        }
        return count;
    };
    EXPECT_GT(ink(landed(80, 70, 4, 11)), 0);
    EXPECT_EQ(ink(landed(80, 70, 4, 286)), 0);
}

// Without the name setting only the protection countdown shows over the
// drop.
TEST_F(ItemDrop, WithoutNamesOnlyTheCountdownShows) {
    mFont::loadmFont();
    auto drop = landed(80, 70);
    drop->hone = 10;
    const auto inkAbove = [&] {
        reset();
        drop->paint(g);
        int count = 0;
        for (int y = 36; y < 56; ++y) {
            for (int x = 50; x < 110; ++x) count += painted(x, y);
        }
        return count;
    };
    EXPECT_EQ(inkAbove(), 0);
    // Nothing else changes between the two counts, so the new ink can only come from the
    // countdown.
    drop->protectSeconds = 5;
    EXPECT_GT(inkAbove(), 0);
}

// A box without an owner opens its gift list instead of asking the server;
// any other box is asked for.
TEST_F(ItemDrop, AnOwnerlessBoxOpensAsAGiftList) {
    auto gift = landed(0, 0);
    gift->name = "Ruby";
    gift->amount = 3;
    auto box = landed(300, 300, 4, 40);
    box->name = "Chest";
    box->giftList = std::make_shared<Item_Drop::Gifts>();
    box->giftList->addElement(gift);
    // The flag is set while dropText is left unset, which is what marks the box as ownerless.
    box->hasDropText = true;
    GlobalService::gI().sendEmpty(30);
    box->setFireObject(0);
    EXPECT_EQ(lastRequest()->command, 30) << "nothing sent";
    // Opening the list uses the box up at once, without waiting for an answer from the server.
    EXPECT_TRUE(box->removed);
    ASSERT_TRUE(GameCanvas::currentDialog);
    const auto shown = std::dynamic_pointer_cast<MsgShowGift>(GameCanvas::currentDialog.shared());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, 1);
    EXPECT_EQ(shown->gifts, box->giftList);
    EXPECT_EQ(shown->title, "Chest");
    EXPECT_EQ(shown->text, T::giftBoxText);
    EXPECT_EQ(MsgShowGift::rowText(*gift), "Ruby") << "an equipment row shows its name alone";

    // This box has the same gifts and differs by its owner text, which is enough to send the
    // request and keep the box in the world.
    auto owned = landed(300, 300, 4, 40);
    owned->giftList = box->giftList;
    owned->hasDropText = true;
    owned->dropText = "Lan";
    owned->setFireObject(0);
    EXPECT_EQ(lastRequest()->command, 12);
    EXPECT_FALSE(owned->removed);

    // Without a gift list, an ownerless drop has nothing to open and is asked for like any other.
    auto plain = landed(300, 300);
    plain->hasDropText = true;
    plain->setFireObject(0);
    EXPECT_EQ(lastRequest()->command, 12);
    EXPECT_NE(Item_Drop::lastTouched.lock(), plain) << "an ownerless drop is not remembered";
}

}  // namespace
