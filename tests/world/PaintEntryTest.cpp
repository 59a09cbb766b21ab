// How characters are drawn by the rest of the game: in the world with
// shadow or ship, hidden, as previews, as one part of an item and as head
// portraits; and the shadows by kind.
#include <gtest/gtest.h>

#include "items/ItemBoat.h"
#include "maps/LoadMap.h"
#include "world/Boat.h"
#include "world/CharacterFixture.h"

using namespace chartest;

namespace {

class PaintEntry : public CharacterTest {
protected:
    PaintEntry() {
        LoadMap::mapType = 0;
        // A 4 x 4 red body piece at (x - 8, y - 30) in frame 0, one row lower
        // in frame 1.
        putPicture(kPieces, 1, flat(4, 4, kRed));
        putPart(30, mPart::kBody, {{0, 1}});
        hero->body = 30;
        MainObjectImages::shadow = flat(10, 4, kGrey);
        AvMainImages::shadowfocus = std::make_shared<FrameImage>(flat(2, 2, kGreen), 2, 2);
    }

    std::shared_ptr<MainObject> hero = character(80, 100);
};

// In the world: the shadow 2 pixels toward its back, the body at y - dy;
// hidden, only the focus marker.
TEST_F(PaintEntry, InTheWorldAHiddenCharacterShowsOnlyItsFocusMarker) {
    GameScreen::focusObject = hero;
    hero->dy = 5;
    hero->paintCharAllPart(g, 0);
    EXPECT_EQ(at(82, 98), kGrey);           // the shadow at (x + 2, y), centred
    EXPECT_EQ(at(73, 100 - 5 - 30), kRed);  // the body
    EXPECT_EQ(at(82, 100), kGrey);          // the marker first, under the shadow
    reset();
    hero->hidden = true;
    hero->paintCharAllPart(g, 0);
    EXPECT_EQ(at(82, 100), kGreen);
    EXPECT_FALSE(painted(84, 99));
    EXPECT_FALSE(painted(73, 65));
    reset();
    hero->paintCharNoPart(g, 0);
    EXPECT_EQ(at(82, 100), kGreen);
    EXPECT_FALSE(painted(84, 99));
}

// A skill's shake moves the drawn body by its offset; the shadow stays.
TEST_F(PaintEntry, TheDrawingOffsetShiftsTheBodyButNotItsShadow) {
    hero->drawOffsetX = 3;
    hero->paintCharAllPart(g, 0);
    EXPECT_EQ(at(69, 70), kRed);
    EXPECT_FALSE(painted(75, 70));
    EXPECT_EQ(at(82, 98), kGrey);
    EXPECT_EQ(hero->x, 80);
}

// On its own ship at rest on the sea a character bobs with it: its body is
// drawn dySea / 10 above y, over the hull and under the front part.
TEST_F(PaintEntry, ACharacterOnItsOwnShipIsDrawnWithTheShip) {
    LoadMap::mapType = 4;
    putPicture(ItemBoat::kBoatImages, 0, flat(40, 10, kBlue));
    putPicture(ItemBoat::kBoatImages, 3, flat(6, 6, kYellow));
    hero->boat = std::make_shared<Boat>(hero->id, 80, 100, 0, MainObject::kLeft);
    hero->dySea = -30;
    hero->paintCharAllPart(g, 0);
    EXPECT_EQ(at(73, 100 + 3 - 30), kRed);
    EXPECT_FALSE(painted(73, 100 - 30 - 1));
    EXPECT_FALSE(painted(82, 99));  // no shadow on a ship
    int hull = 0;
    int front = 0;
    for (int y = 80; y < 120; ++y) {
        for (int x = 40; x < 120; ++x) {
            hull += at(x, y) == kBlue;
            front += at(x, y) == kYellow;
        }
    }
    EXPECT_GT(hull, 100);
    EXPECT_EQ(front, 36);
    reset();
    hero->hidden = true;
    hero->paintCharAllPart(g, 0);
    EXPECT_FALSE(painted(73, 73));
    int shipShown = 0;
    for (int x = 40; x < 120; ++x) shipShown += at(x, 108) == kBlue;
    EXPECT_GT(shipShown, 10);
}

// Shadows by kind under (x, y + shadowDy); kind 4 is two halves of the
// shadow, the second mirrored, 36 pixels in all.
TEST_F(PaintEntry, ShadowsByKind) {
    MainObjectImages::shadow = halves(18, 10, kRed, kGreen);
    AvMainImages::shadowsmall = flat(4, 2, kBlue);
    MainObject::shadow2 = flat(4, 2, kYellow);
    MainObject::shadow3 = flat(4, 2, kCyan);
    struct Case {
        int32_t kind;
        uint32_t centre;
    } cases[] = {{0, kGreen}, {1, kBlue}, {2, kYellow}, {3, kCyan}};
    for (const Case& c : cases) {
        reset();
        hero->paintShadowMonster(g, 80, 4, c.kind);
        EXPECT_EQ(at(80, 104), c.centre) << c.kind;
    }
    reset();
    hero->paintShadowMonster(g, 80, 4, 4);
    EXPECT_EQ(at(62, 104), kRed);
    EXPECT_EQ(at(79, 104), kGreen);
    EXPECT_EQ(at(80, 104), kGreen);
    EXPECT_EQ(at(97, 104), kRed);
    EXPECT_FALSE(painted(61, 104));
    EXPECT_FALSE(painted(98, 104));
    for (int32_t kind : {5, -1}) {
        reset();
        hero->paintShadowMonster(g, 80, 4, kind);
        for (int x = 50; x < 110; ++x) ASSERT_FALSE(painted(x, 104)) << kind;
    }
}

// The preview faces left; still it shows the first stand frame without
// eyes, animated the stand frames cycle with the frame counter and the eyes
// blink.
TEST_F(PaintEntry, ThePreviewStandsFacingLeft) {
    GameCanvas::lowGraphics = false;
    AvMainImages::eye = flat(25, 15, kWhite);
    putPicture(kPieces, 2, flat(12, 12, kGrey));
    putPart(487, mPart::kHead, {{0, 2}});
    hero->sethead(487);
    hero->eyeState = 0;
    hero->eyeOpenTicks = 1000;
    hero->face = MainObject::kFaceRight;
    GameCanvas::canvasFrameCounter = 4;  // stand frame 1
    hero->paintCharShow(g, 40, 100, 7, false);
    EXPECT_EQ(at(32, 70), kRed);
    EXPECT_EQ(at(35 + 3 + 2, 100 - 42 + 8), kGrey);
    reset();
    hero->paintCharShow(g, 40, 100, 7, true);
    EXPECT_EQ(at(32, 71), kRed);
    EXPECT_FALSE(painted(32, 70));
    EXPECT_EQ(at(35 + 3 + 2, 100 - 41 + 8), kWhite);
}

// A portrait draws head, hair and face piece by the standing frame; a
// negative id is left out; mirrored it is placed from the right.
TEST_F(PaintEntry, HeadPortraitsLeaveOutNegativeIds) {
    putPicture(kPieces, 2, flat(4, 4, kGrey));
    putPicture(kPieces, 3, flat(4, 4, kBlue));
    putPicture(kPieces, 4, flat(4, 4, kYellow));
    putPart(10, mPart::kHead, {{0, 2}});      // {0, -5, -42}
    putPart(11, mPart::kHair, {{0, 3}});      // {0, -8, -44}
    putPart(12, mPart::kFacePiece, {{0, 4, 0, 8}});  // {0, -9, -44}
    MainObject::paintHeadEveryWhere(g, 10, -1, 12, 80, 100, 0);
    EXPECT_EQ(at(75, 58), kGrey);
    EXPECT_FALSE(painted(72, 56));
    EXPECT_EQ(at(71, 64), kYellow);
    reset();
    MainObject::paintHeadEveryWhere(g, 10, 11, -1, 80, 100, 2);
    EXPECT_EQ(at(84, 61), kGrey);  // right edge at x + 5
    EXPECT_FALSE(painted(85, 61));
    EXPECT_EQ(at(87, 56), kBlue);  // the hair over the head, right edge at x + 8
    EXPECT_FALSE(painted(88, 56));
    // paintHead lifts the portrait 38 pixels and hides a hidden face.
    reset();
    hero->head = 10;
    hero->facePart = 12;
    hero->hideFace = 1;
    hero->paintHead(g, 80, 62, 0);
    EXPECT_EQ(at(75, 58), kGrey);
    EXPECT_FALSE(painted(71, 64));
}

// One part of an item: its standing-frame x offset, and a y shift by mode
// (0 the y offset, 2 the x offset, others none).
TEST_F(PaintEntry, OnePartIsShiftedByItsMode) {
    putPicture(kPieces, 3, flat(4, 4, kBlue));
    putPart(11, mPart::kHair, {{0, 3, 1, 2}});  // hair column {0, -8, -44}
    struct Case {
        int32_t mode;
        int top;
    } cases[] = {{0, 50 - 44 + 2}, {2, 50 - 8 + 2}, {1, 50 + 2}};
    for (const Case& c : cases) {
        reset();
        MainObject::paintOnePart(g, 11, MainObject::kSlotHair, 80, 50, c.mode);
        EXPECT_EQ(at(73, c.top), kBlue) << c.mode;
        EXPECT_FALSE(painted(73, c.top - 1)) << c.mode;
        EXPECT_FALSE(painted(72, c.top)) << c.mode;
    }
    reset();
    MainObject::paintOnePart(g, -1, MainObject::kSlotHair, 80, 50, 0);
    MainObject::paintOnePart(g, 11, 9, 80, 50, 0);
    for (int y = 0; y < 120; y += 2) ASSERT_FALSE(painted(73, y));
}

}  // namespace
