// The body painter on a canvas of its own, with flat-coloured part pictures:
// placement and mirroring, the drawing order by facing, missing parts, the
// fight pose, the low-graphics substitutes, the head-turned frames, the
// eye overlay, animated part pictures and the body overlay.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "messages/GlobalMessageHandler.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "world/CharacterFixture.h"

using namespace chartest;

namespace {

class CharacterPaint : public CharacterTest {};

// Facing left a piece's left edge is at x + offset dx + piece dx; facing
// right the piece is mirrored with its right edge at x - that sum.
TEST_F(CharacterPaint, PiecesArePlacedByTheFrameTableAndMirroredFacingRight) {
    putPicture(kPieces, 101, halves(4, 6, kRed, kGreen));
    putPart(30, mPart::kBody, {{0, 101, 1, 2}});   // frame 0 body: {0, -8, -30}
    putPart(40, mPart::kWeapon, {{0, 101, 0, 0}});  // frame 0 weapon: {0, -15, -39}
    struct Case {
        const char* name;
        bool weapon;
        int32_t facing;
        int first;  // leftmost column drawn
        uint32_t leftColour;
        int top;
    } cases[] = {
        {"body facing left", false, MainObject::kFaceLeft, 80 - 8 + 1, kRed, 80 - 30 + 2},
        {"body facing right", false, MainObject::kFaceRight, 80 + 8 - 1 - 4, kGreen, 80 - 30 + 2},
        {"weapon facing left", true, MainObject::kFaceLeft, 80 - 15, kRed, 80 - 39},
        // A sum of -15 puts the mirrored piece's right edge at x + 15.
        {"weapon facing right", true, MainObject::kFaceRight, 80 + 15 - 4, kGreen, 80 - 39},
    };
    for (const Case& c : cases) {
        reset();
        auto o = character(80, 80);
        (c.weapon ? o->weapon : o->body) = c.weapon ? 40 : 30;
        o->paintBody(g, 80, 80, 0, c.facing, false);
        EXPECT_FALSE(painted(c.first - 1, c.top + 1)) << c.name;
        EXPECT_EQ(at(c.first, c.top), c.leftColour) << c.name;
        EXPECT_EQ(at(c.first + 3, c.top + 5), c.leftColour == kRed ? kGreen : kRed) << c.name;
        EXPECT_FALSE(painted(c.first + 4, c.top + 1)) << c.name;
        EXPECT_FALSE(painted(c.first + 1, c.top - 1)) << c.name;
    }
}

// Facing left the weapon is drawn last, over the head; facing right right
// after the body, under the head.
TEST_F(CharacterPaint, TheWeaponIsInFrontOfTheHeadOnlyFacingLeft) {
    putPicture(kPieces, 1, flat(12, 12, kYellow));
    putPicture(kPieces, 2, flat(14, 4, kBlue));
    putPart(10, mPart::kHead, {{0, 1}});    // {0, -5, -42}: x - 5 .. x + 6, y - 42 .. y - 31
    putPart(11, mPart::kWeapon, {{0, 2}});  // {0, -15, -39}: x - 15 .. x - 2, y - 39 .. y - 36
    auto o = character(80, 80);
    o->head = 10;
    o->weapon = 11;
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(77, 42), kBlue);
    reset();
    // Mirrored: the head covers x - 6 .. x + 4, the weapon x + 2 .. x + 15.
    o->paintBody(g, 80, 80, 0, MainObject::kFaceRight, false);
    EXPECT_EQ(at(83, 42), kYellow);
    EXPECT_EQ(at(90, 42), kBlue);
}

// Parts whose definitions have not arrived are left out and asked for once;
// the answer replaces the empty entry and the next paint draws the part.
TEST_F(CharacterPaint, MissingPartsAreLeftOutUntilTheirAnswerArrives) {
    putPicture(kPieces, 1, flat(4, 4, kRed));
    putPicture(kPieces, 2, flat(4, 4, kGreen));
    putPart(30, mPart::kBody, {{0, 1}});
    auto o = character(80, 80);
    o->body = 30;
    o->leg = 0x0123;
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(72, 50), kRed);
    EXPECT_FALSE(painted(69, 62));  // leg at {0, -11, -18}
    EXPECT_EQ(msgtest::sent(), (std::vector<msgtest::Sent>{{-82, "0123"}}));
    putPart(0x0123, mPart::kLeg, {{0, 2}});
    reset();
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(69, 62), kGreen);
    EXPECT_EQ(at(72, 50), kRed);
}

// The PK message's look bytes are the painter's own switches: the hat byte
// leaves the face piece out, the weapon byte draws the real weapon in place
// of a fashion weapon that takes its place.
TEST_F(CharacterPaint, ThePkMessagesLookBytesHideTheHatAndTheFashionWeapon) {
    ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    putPicture(kPieces, 1, flat(3, 3, kRed));
    putPicture(kPieces, 2, flat(3, 3, kGreen));
    putPicture(kPieces, 3, flat(3, 3, kBlue));
    putPart(20, mPart::kFacePiece, {{0, 1}});      // frame 0: {0, -9, -44}
    putPart(40, mPart::kWeapon, {{0, 2}});         // frame 0: {0, -15, -39}
    putPart(803, mPart::kWeapon, {{0, 3, 6, 0}});  // six pixels further right
    auto o = character(80, 80);
    o->id = 7;
    o->infoReady = true;
    o->facePart = 20;
    o->weapon = 40;
    o->weaponFashion = 803;
    GameScreen::vecObject.addElement(o);
    struct Case {
        int8_t hatByte, weaponByte;
        bool hat, weapon, fashion;
    } cases[] = {
        {0, 0, true, false, true},
        {1, 0, false, false, true},
        {0, 1, true, true, false},
        {1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        auto m = msgtest::received(14, msgtest::Payload().s(7).b(0).b(-1).b(c.hatByte).s(0).b(c.weaponByte).b(0));
        GlobalMessageHandler::gI().onMessage(m);
        reset();
        o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
        const auto label = ::testing::Message() << int(c.hatByte) << int(c.weaponByte);
        EXPECT_EQ(at(71, 36) == kRed, c.hat) << label;
        EXPECT_EQ(at(65, 41) == kGreen, c.weapon) << label;
        EXPECT_EQ(at(71, 41) == kBlue, c.fashion) << label;
    }
    GameCanvas::readMessenge = nullptr;
}

// A fight pose replaces the frame on two paints in a row, then the
// object's own frame is drawn again.
TEST_F(CharacterPaint, AFightPoseShowsOnExactlyTwoPaints) {
    putPicture(kPieces, 1, flat(4, 4, kRed));
    putPicture(kPieces, 2, flat(4, 4, kBlue));
    // Frame 20 takes the pose of frame 17: body piece 7 at {-19, -29}.
    putPart(30, mPart::kBody, {{0, 1}, {7, 2}});
    auto o = character(80, 80);
    o->body = 30;
    o->fightPose = 20;
    std::vector<uint32_t> shown;
    for (int paint = 0; paint < 3; ++paint) {
        reset();
        o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
        shown.push_back(painted(61, 51) ? at(61, 51) : at(72, 50));
    }
    EXPECT_EQ(shown, (std::vector<uint32_t>{kBlue, kBlue, kRed}));
    EXPECT_EQ(o->fightPose, -1);
}

// In low-graphics mode on the game screen, other characters take the simple
// parts of their class (monsters their own, with a boss level); the own
// player and previews keep theirs.
TEST_F(CharacterPaint, LowGraphicsDrawsOtherCharactersWithSimpleParts) {
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    struct Case {
        const char* name;
        bool ownPlayer;
        bool onGameScreen;
        int8_t category;
        int8_t classId;
        int8_t bossLevel;
        std::set<std::string> looked;
    } cases[] = {
        {"another class-3 player", false, true, MainObject::kPlayer, 3, 0, {"0", "31", "30", "28", "905"}},
        {"another class-5 player", false, true, MainObject::kPlayer, 5, 0, {"0", "39", "38", "36", "905"}},
        {"a class outside 2..5", false, true, MainObject::kPlayer, 9, 0, {"0", "4", "3", "1", "905"}},
        {"a monster", false, true, MainObject::kMonster, 0, 0, {"8", "10", "9", "905"}},
        {"a boss monster", false, true, MainObject::kMonster, 0, 2, {"900", "901", "902", "903", "904", "905", "906"}},
        {"the own player", true, true, MainObject::kPlayer, 3, 0, {"900", "901", "902", "903", "904", "905", "906"}},
        {"a preview", false, false, MainObject::kPlayer, 3, 0, {"900", "901", "902", "903", "904", "905", "906"}},
    };
    for (const Case& c : cases) {
        CharPartInfo::partCache = CharPartInfo::PartTable();
        GameCanvas::currentScreen = c.onGameScreen ? GameCanvas::gameScreen.get() : nullptr;
        auto o = character<Player>(80, 80);
        o->category = c.category;
        o->classId = c.classId;
        o->bossLevel = c.bossLevel;
        o->head = 900;
        o->hair = 901;
        o->body = 902;
        o->leg = 903;
        o->facePart = 904;
        o->weapon = 905;
        o->weaponFashion = 906;
        GameScreen::player = c.ownPlayer ? o : nullptr;
        o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, true);
        std::set<std::string> looked;
        for (const auto& [key, part] : CharPartInfo::partCache) looked.insert(key);
        EXPECT_EQ(looked, c.looked) << c.name;
    }
    GameCanvas::currentScreen = nullptr;
}

// The head-turned frames draw face piece and hair from piece 1 and never
// show the eye overlay or the animated hair; the others piece 0 with both.
TEST_F(CharacterPaint, HeadTurnedFramesTurnFaceAndHairAndHideEyesAndAnimatedHair) {
    GameCanvas::lowGraphics = false;
    AvMainImages::eye = flat(25, 15, kWhite);
    putPicture(kPieces, 1, flat(12, 12, kGrey));
    putPicture(kPieces, 2, flat(2, 2, kRed));
    putPicture(kPieces, 3, flat(2, 2, kBlue));
    putPicture(kComposite, 200, flat(2, 6, kMagenta));
    putPart(10, mPart::kHead, {{0, 1}, {4, 1}});
    putPart(714, mPart::kHair, {{0, 2}, {1, 3}});
    for (int frame : {0, 17, 18, 53, 58, 59, 61}) {
        const bool turned = !MainObject::checkCF(frame);
        auto o = character(80, 80);
        o->head = 10;
        o->sethair(714);  // animated hair: picture 200
        o->eyeState = 0;
        const auto& head = MainObject::frameOffsets[size_t(frame)][MainObject::kSlotHead];
        const auto& hair = MainObject::frameOffsets[size_t(frame)][MainObject::kSlotHair];
        EXPECT_EQ(hair[0], turned ? 1 : 0) << frame;
        EXPECT_EQ(MainObject::frameOffsets[size_t(frame)][MainObject::kSlotFace][0], turned ? 1 : 0) << frame;
        // The first paint measures the animated hair, the second draws it.
        for (int paint = 0; paint < 2; ++paint) {
            reset();
            o->paintBody(g, 80, 80, frame, MainObject::kFaceLeft, true);
        }
        EXPECT_EQ(at(80 + hair[1], 80 + hair[2]), turned ? kBlue : kMagenta) << frame;
        EXPECT_EQ(at(80 + head[1] + 3, 80 + head[2] + 6), turned ? kGrey : kWhite) << frame;
    }
}

// Every frame 0..61 draws face piece and hair from piece 1 exactly when
// the head is turned (frames 17, 18, 53, 58 and 59), wherever its offsets
// come from: frames 13..16 and 19..27 stand in frame 17's pose with the
// head facing front.
TEST_F(CharacterPaint, EveryFrameTurnsFaceAndHairOnlyWithTheHead) {
    const std::set<int> turnedFrames{17, 18, 53, 58, 59};
    putPicture(kPieces, 1, flat(2, 2, kRed));     // face, front
    putPicture(kPieces, 2, flat(2, 2, kBlue));    // face, turned
    putPicture(kPieces, 3, flat(2, 2, kGreen));   // hair, front
    putPicture(kPieces, 4, flat(2, 2, kYellow));  // hair, turned
    // The face pieces stand 30 px right of their place, clear of the hair.
    putPart(20, mPart::kFacePiece, {{0, 1, 30, 0}, {1, 2, 30, 0}});
    putPart(21, mPart::kHair, {{0, 3}, {1, 4}});
    const auto& pose17 = MainObject::frameOffsets[17];
    for (int frame = 0; frame < MainObject::kBodyFrames; ++frame) {
        const bool turned = turnedFrames.count(frame) > 0;
        const auto& row = MainObject::frameOffsets[size_t(frame)];
        if ((frame >= 13 && frame <= 16) || (frame >= 19 && frame <= 27)) {
            for (int column = 0; column < MainObject::kSlotCount; ++column) {
                EXPECT_EQ(row[size_t(column)][1], pose17[size_t(column)][1]) << frame << " column " << column;
                EXPECT_EQ(row[size_t(column)][2], pose17[size_t(column)][2]) << frame << " column " << column;
                if (column != MainObject::kSlotFace && column != MainObject::kSlotHair) {
                    EXPECT_EQ(row[size_t(column)][0], pose17[size_t(column)][0]) << frame << " column " << column;
                }
            }
        }
        auto o = character(80, 80);
        o->facePart = 20;
        o->hair = 21;
        reset();
        o->paintBody(g, 80, 80, frame, MainObject::kFaceLeft, false);
        const auto& face = row[MainObject::kSlotFace];
        const auto& hair = row[MainObject::kSlotHair];
        EXPECT_EQ(at(80 + face[1] + 30, 80 + face[2]), turned ? kBlue : kRed) << "face, frame " << frame;
        EXPECT_EQ(at(80 + hair[1], 80 + hair[2]), turned ? kYellow : kGreen) << "hair, frame " << frame;
    }
}

// The eye overlay needs low graphics off, the eyes asked for and a blink
// row; facing right it sits eyeDx + 8 left of the mirrored head's edge.
TEST_F(CharacterPaint, EyesShowOnlyWithLowGraphicsOffWhileBlinking) {
    AvMainImages::eye = bands(25, 5, {kWhite, kCyan, kBlack});
    putPicture(kPieces, 1, flat(12, 12, kGrey));
    putPart(487, mPart::kHead, {{0, 1}});  // frame 0: {0, -5, -42}
    struct Case {
        const char* name;
        bool lowGraphics;
        bool eyes;
        int32_t eyeState;
        int32_t facing;
        int eyeX;
        uint32_t colour;
    } cases[] = {
        {"half shut", false, true, 0, MainObject::kFaceLeft, 75 + 3, kWhite},
        {"shut", false, true, 1, MainObject::kFaceLeft, 75 + 3, kCyan},
        {"shut, facing right", false, true, 1, MainObject::kFaceRight, 85 - 8, kCyan},
        {"open", false, true, 2, MainObject::kFaceLeft, 75 + 3, kGrey},
        {"without eyes", false, false, 1, MainObject::kFaceLeft, 75 + 3, kGrey},
        {"low graphics", true, true, 1, MainObject::kFaceLeft, 75 + 3, kGrey},
    };
    for (const Case& c : cases) {
        reset();
        GameCanvas::lowGraphics = c.lowGraphics;
        auto o = character(80, 80);
        o->sethead(487);
        o->eyeState = c.eyeState;
        o->paintBody(g, 80, 80, 0, c.facing, c.eyes);
        EXPECT_EQ(at(c.eyeX + 2, 80 - 42 + 6 + 2), c.colour) << c.name;
    }
}

// A new animated picture: the first paint draws the still piece and
// measures the frames, the next paints draw the animation's frame.
TEST_F(CharacterPaint, AnAnimatedPictureIsMeasuredOnItsFirstPaintAndAnimatesFromTheNext) {
    putPicture(kPieces, 1, flat(6, 4, kGrey));
    putPicture(kComposite, 301, bands(8, 4, {kRed, kGreen, kBlue}));
    putPart(719, mPart::kBody, {{0, 1}, {1, 1}});  // body 719 animates with picture 301
    auto o = character(80, 80);
    o->body = 719;
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(72, 50), kGrey);
    EXPECT_FALSE(painted(78, 50));
    EXPECT_EQ(o->bodyEffFrames, 3);
    for (int paint = 0; paint < 3; ++paint) {
        reset();
        o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
        const int32_t shown = MainObject::partAnimSeq[size_t(o->bodySeq)][size_t(o->bodySeqPos)];
        EXPECT_EQ(at(78, 50), (std::array<uint32_t, 3>{kRed, kGreen, kBlue}[size_t(shown)])) << paint;
    }
    // Outside frames 0 and 1 the still piece shows.
    reset();
    o->paintBody(g, 80, 80, 2, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(80 - 11, 80 - 31), kGrey);
}

// An overlay body gets its overlay from the second paint on, at (x + 3,
// y - 47) facing left.
TEST_F(CharacterPaint, AnOverlayBodyShowsItsOverlayFromTheSecondPaint) {
    putPicture(kEffects, 384, bands(6, 6, {kRed, kGreen, kBlue, kYellow}));
    auto o = character(80, 80);
    o->body = 799;
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_FALSE(painted(83, 33));
    reset();
    o->overlayFrame = 2;
    GameCanvas::canvasFrameCounter = 1;  // no frame step this paint
    o->paintBody(g, 80, 80, 0, MainObject::kFaceLeft, false);
    EXPECT_EQ(at(83, 33), kBlue);
}

// Frames outside the table, a class without a weapon shift and a piece
// beyond the part's pieces skip what they cannot place.
TEST_F(CharacterPaint, WhatCannotBePlacedIsSkipped) {
    putPicture(kPieces, 1, flat(4, 4, kRed));
    putPart(30, mPart::kBody, {{0, 1}});
    putPart(31, mPart::kHair, {{0, 1}, {1, 1}});  // two pieces only
    putPart(40, mPart::kWeapon, {{0, 1}});
    auto o = character(80, 80);
    o->body = 30;
    for (int frame : {-1, 62, 1000}) {
        reset();
        o->paintBody(g, 80, 80, frame, MainObject::kFaceLeft, false);
        for (int y = 0; y < 120; y += 2) ASSERT_FALSE(painted(72, y)) << frame;
    }
    // A hair-kind part worn as a body: frame 7's body piece 4 does not exist.
    o->body = 31;
    reset();
    o->paintBody(g, 80, 80, 7, MainObject::kFaceLeft, false);
    EXPECT_FALSE(painted(80 - 13, 80 - 35));
    // On a large body the weapon moves by its class's shift (mirrored facing
    // right); a class outside 2..5 has none.
    o->body = -1;
    o->weapon = 40;
    o->lechYHead = -6;
    struct Shift {
        int8_t classId;
        int32_t facing;
        int left;
        int top;
    } shifts[] = {
        {2, MainObject::kFaceLeft, 65, 41 - 3},
        {5, MainObject::kFaceLeft, 65 + 2, 41 - 6},
        {5, MainObject::kFaceRight, 95 - 2 - 4, 41 - 6},
        {7, MainObject::kFaceLeft, 65, 41},
    };
    for (const Shift& c : shifts) {
        reset();
        o->classId = c.classId;
        o->paintBody(g, 80, 80, 0, c.facing, false);
        EXPECT_EQ(at(c.left, c.top), kRed) << int(c.classId);
        EXPECT_FALSE(painted(c.left, c.top - 1)) << int(c.classId);
        EXPECT_FALSE(painted(c.left - 1, c.top)) << int(c.classId);
        EXPECT_FALSE(painted(c.left + 4, c.top)) << int(c.classId);
    }
}

}  // namespace
