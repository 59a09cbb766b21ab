// The screen and dialog framework: soft keys, keyboard command slots, command
// layout and showing screens.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "UiFakes.h"
#include "messages/FrameImage.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/SubScreen.h"
#include "ui/iCommand.h"

using namespace uitest;

namespace {
using Calls = std::vector<std::pair<int, int>>;

// Presses keys and taps points on the canvas's static state, then calls one handler, layout or
// frame method and checks what changed. In the soft key tests `owner` holds the commands and
// `target` records each firing as an (id, argument) pair, so an empty list means that nothing
// fired. Key codes become key indexes first: -5 gives 5, -6 gives 12, -21 gives 40 and -27 gives
// 41, and the handlers look at those indexes. The later tests place commands from a box or canvas
// size, then follow screens, painting and the frame counter through GameCanvas.
class SoftKeys : public GameTest {
protected:
    Recording<AvMain> owner{"owner"};
    Recording<AvMain> target{"target"};

    void SetUp() override { layOutCanvas(); }

    // The 0 passed here comes back as the second number of each recorded pair. The command gets
    // the address of `target`, so `target` has to outlive it.
    std::shared_ptr<iCommand> command(int id) { return std::make_shared<iCommand>("c", id, 0, &target); }
};

// Centre is examined before left. Key 5 is held but the centre slot is empty, and that ends the
// search instead of moving on to key 12. The left command stays unfired and its key unconsumed,
// which is why UseKey(12) still finds it.
TEST_F(SoftKeys, FireHeldWithoutCentreCommandStopsTheSearch) {
    owner.leftCommand = command(12);
    GameCanvas::keyPressed(-5);
    GameCanvas::keyPressed(-6);
    owner.updatekey();
    EXPECT_TRUE(target.got.pointers.empty());
    EXPECT_TRUE(GameCanvas::UseKey(12));
}

// Clearing the keys after the centre command fires also drops key 12, so the left command cannot
// fire on a following pass from the same press.
TEST_F(SoftKeys, OnlyTheFirstHeldSoftKeyFires) {
    owner.centerCommand = command(5);
    owner.leftCommand = command(12);
    GameCanvas::keyPressed(-5);
    GameCanvas::keyPressed(-6);
    owner.updatekey();
    EXPECT_EQ(target.got.pointers, (Calls{{5, 0}}));
    // The command had a target: every key is consumed.
    EXPECT_FALSE(GameCanvas::AnyKey());
}

// Releasing -6 clears the hold flag of key 12 but leaves its pressed flag set, so this fails if
// updatekey reads the pressed flags instead of the holds.
TEST_F(SoftKeys, APressedButNoLongerHeldSoftKeyDoesNotFire) {
    owner.leftCommand = command(12);
    GameCanvas::keyPressed(-6);
    GameCanvas::mapKeyRelease(-6);
    owner.updatekey();
    EXPECT_TRUE(target.got.pointers.empty());
}

// Key 12 reaches the keyboard left slot here, although that slot also answers to key 40. The first
// call consumes the press, so the second finds nothing and one pair is recorded.
TEST_F(SoftKeys, TheTouchLeftSoftKeyFiresTheKeyboardLeftCommandOncePerPress) {
    owner.keyboardLeftCommand = command(40);
    GameCanvas::keyPressed(-6);
    owner.updatekeyPC();
    owner.updatekeyPC();
    EXPECT_EQ(target.got.pointers, (Calls{{40, 0}}));
}

TEST_F(SoftKeys, EnterIsExaminedFirstAndAnEmptySlotEndsTheSearch) {
    owner.keyboardLeftCommand = command(40);
    GameCanvas::keyPressed(-5);
    GameCanvas::keyPressed(-21);
    owner.updatekeyPC();
    EXPECT_TRUE(target.got.pointers.empty());
}

// The text field variant must leave keys 40 and 41 untouched as well as unfired: the ordinary
// handler called next still finds 40. Only the left command then fires, because the search ends at
// the first held key.
TEST_F(SoftKeys, TypingInAFieldCannotFireTheFunctionKeyCommands) {
    owner.keyboardLeftCommand = command(40);
    owner.keyboardRightCommand = command(41);
    GameCanvas::keyPressed(-21);
    GameCanvas::keyPressed(-27);
    owner.updatekeyPCForTField();
    EXPECT_TRUE(target.got.pointers.empty());
    owner.updatekeyPC();
    EXPECT_EQ(target.got.pointers, (Calls{{40, 0}}));
}

// The first two taps lie on outer corners, so the strip edges count as inside. x 100 falls in the
// gap between 80 and 110, and y 219 is one pixel above the strips.
TEST_F(SoftKeys, TapsOnTheThreeStripsPerformTheirCommands) {
    owner.leftCommand = command(1);
    owner.rightCommand = command(2);
    owner.centerCommand = command(3);
    // Strips: y 220 to 255; left x 0-80, right x 220-300, centre x 110-190.
    const struct {
        int x, y;
        Calls expected;
    } taps[] = {{0, 220, {{1, 0}}}, {300, 255, {{2, 0}}}, {150, 240, {{3, 0}}}, {100, 240, {}}, {150, 219, {}}};
    for (const auto& tap : taps) {
        // Calls pile up in the recorder, so without this each tap would be compared with the
        // earlier ones included.
        target.got.pointers.clear();
        tapAt(tap.x, tap.y);
        owner.updatePointer();
        EXPECT_EQ(target.got.pointers, tap.expected) << tap.x << "," << tap.y;
    }
}

// The box grows by 5 pixels on each side: half of 70 is 35, giving 40, and half of 30 is 15,
// giving 20. The corner (40, 20) still hits and x 41 misses. Both points are far above the bottom
// strips, so only the placed box can answer.
TEST_F(SoftKeys, APlacedCommandIsHitOnItsGrownBox) {
    auto placed = command(9);
    placed->setPos(0, 0, nullptr, "c");  // 70 x 30 around (0, 0): hit box -40..40, -20..20
    owner.leftCommand = placed;
    tapAt(40, 20);
    owner.updatePointer();
    EXPECT_EQ(target.got.pointers, (Calls{{9, 0}}));
    target.got.pointers.clear();
    tapAt(41, 20);
    owner.updatePointer();
    EXPECT_TRUE(target.got.pointers.empty());
}

class ResetSelect : public GameTest {};

// The second argument is the last valid index, not a count. With wrapping, -1 goes to 4 and 5 goes
// to 0; without it, a value stops at the nearer end and one in range is unchanged.
TEST_F(ResetSelect, ClampsOrWraps) {
    EXPECT_EQ(AvMain::resetSelect(-1, 4, true), 4);
    EXPECT_EQ(AvMain::resetSelect(5, 4, true), 0);
    EXPECT_EQ(AvMain::resetSelect(5, 4, false), 4);
    EXPECT_EQ(AvMain::resetSelect(-3, 4, false), 0);
    EXPECT_EQ(AvMain::resetSelect(2, 4, false), 2);
}

class SetPosCMD : public GameTest {};

// Place 7 is unknown, so the same command comes back without a position. Place 1 gives x 37 and y
// 237. With the notch layout on, place 2 gives x 258, measured from the right edge of the
// 300-pixel canvas.
TEST_F(SetPosCMD, PlacesOnTheBottomRowOrLeavesAnUnknownPlace) {
    layOutCanvas();
    auto cmd = std::make_shared<iCommand>("c", int8_t{1});
    EXPECT_EQ(AvMain::setPosCMD(cmd, 7), cmd);
    EXPECT_FALSE(cmd->isPosCmd());
    AvMain::setPosCMD(cmd, 1);
    EXPECT_EQ(cmd->x, 37);
    EXPECT_EQ(cmd->y, 250 - 15 + 2);
    GameCanvas::notchLayout = true;
    AvMain::setPosCMD(cmd, 2);
    EXPECT_EQ(cmd->x, 300 - 40 - 2);
}

// The box has its centre at x 200 and its bottom at y 170, and the expected positions are worked
// out from these two numbers.
class CommandGrid : public GameTest {
protected:
    SubScreen box;
    SubScreen::Commands commands;

    void SetUp() override {
        box.x = 100;
        box.y = 50;
        box.width = 200;
        box.height = 120;
    }

    void add(int n) {
        for (int i = 0; i < n; ++i) commands.addElement(std::make_shared<iCommand>("c", int8_t(i)));
    }
    int yOf(int i) const { return commands.elementAt(i)->y; }
    int xOf(int i) const { return commands.elementAt(i)->x; }
};

TEST_F(CommandGrid, OneCommandIsCentred) {
    add(1);
    box.setPosCmdNew(0, &commands);
    EXPECT_EQ(xOf(0), 200);
    EXPECT_EQ(box.commandColumnGap, 0);
}

// Both buttons share y 147, and their centres are one button width plus a gap of 10 apart.
TEST_F(CommandGrid, TwoCommandsSitOnOneRow) {
    add(2);
    box.setPosCmdNew(0, &commands);
    EXPECT_EQ(yOf(0), 50 + 120 - 23);
    EXPECT_EQ(yOf(1), 50 + 120 - 23);
    EXPECT_EQ(xOf(1) - xOf(0), iCommand::buttonWidth + 10);
}

// Rows fill from the top, so command 2 starts the lower row at y 152 and command 0 sits 35 pixels
// higher, at 117.
TEST_F(CommandGrid, FourCommandsMakeTwoRows) {
    add(4);
    box.setPosCmdNew(0, &commands);
    EXPECT_EQ(yOf(2), 50 + 120 - 18);
    EXPECT_EQ(yOf(0), 50 + 120 - 18 - 35);
}

// The first argument shifts the rows down: 170 - 30 + 15 - 3 is 152, and the 4 makes it 156.
TEST_F(CommandGrid, TheThirdOfThreeIsCentredBelow) {
    add(3);
    box.setPosCmdNew(4, &commands);
    EXPECT_EQ(xOf(2), 200);
    EXPECT_EQ(yOf(2), 50 + 120 - 30 + 15 - 3 + 4);
    EXPECT_LT(yOf(0), yOf(2));
}

// Here x still comes from the box, whose centre is 200, while y comes from the canvas's soft key
// row. That is why only this grid test lays out the canvas.
TEST_F(CommandGrid, OnTheBottomRowTheThirdOfThreeGoesBetween) {
    layOutCanvas();
    add(3);
    box.setPosVecMenu(&commands);
    EXPECT_EQ(xOf(2), 200);
    EXPECT_EQ(yOf(0), yOf(2));
    EXPECT_EQ(yOf(2), AvMain::softKeyRowY());
}

// A null list and an empty one both return before the column position is written, so it keeps its
// initial 0.
TEST_F(CommandGrid, NoCommandsChangeNothing) {
    box.setPosCmdNew(0, nullptr);
    box.setPosCmdNew(0, &commands);
    box.setPosVecMenu(&commands);
    EXPECT_EQ(box.commandColumnX, 0);
}

class Show : public GameTest {};

// Neither a null previous screen nor the call without an argument overwrites the stored back
// screen, so going back still leads to `home`.
TEST_F(Show, WithoutPreviousKeepsTheBackScreen) {
    FakeScreen home{"home"};
    FakeScreen list{"list"};
    list.Show(&home);
    EXPECT_EQ(list.backScreen, &home);
    list.Show(nullptr);
    list.Show();
    EXPECT_EQ(list.backScreen, &home);
    EXPECT_EQ(GameCanvas::currentScreen, &list);
}

// The same screen is shown twice to tell the two forms apart: the first call ends both dialogs and
// the pending press but not the menu, and only the second closes the menu.
TEST_F(Show, EndsDialogsAndPendingPresses) {
    FakeScreen screen{"screen"};
    Menu menu;
    menu.showing = true;
    GameCanvas::activeMenu = &menu;
    screen.leftCommand = std::make_shared<iCommand>("c", int8_t{1});
    screen.leftCommand->pressCountdown = 3;
    GameCanvas::currentDialog = std::make_shared<MsgDialog>();
    GameCanvas::overlayDialog = std::make_shared<MainDialog>();
    GameCanvas::keyPressed(-5);
    screen.Show(nullptr);
    EXPECT_TRUE(menu.showing);  // Show with previous leaves the menu
    EXPECT_FALSE(GameCanvas::currentDialog.has_value());
    EXPECT_EQ(GameCanvas::overlayDialog, nullptr);
    EXPECT_FALSE(GameCanvas::pressedKeys[5]);
    EXPECT_EQ(screen.leftCommand->pressCountdown, 0);
    screen.Show();
    EXPECT_FALSE(menu.showing);
}

TEST(Paint, AScreenDrawsNoSoftKeysUnderADialog) {
    // Painting a soft key counts its pressed look down; under a dialog the
    // screen's soft keys are not painted at all.
    layOutCanvas();
    // The subclass adds nothing, so the inherited painting runs and the countdown tells whether
    // the soft keys were drawn.
    struct PlainScreen : MainScreen {} screen;
    screen.leftCommand = std::make_shared<iCommand>("c", int8_t{1});
    screen.leftCommand->pressCountdown = 3;
    GameCanvas::currentScreen = &screen;
    mGraphics g;
    GameCanvas::paint(g);
    EXPECT_EQ(screen.leftCommand->pressCountdown, 2);
    GameCanvas::overlayDialog = std::make_shared<MainDialog>();
    GameCanvas::paint(g);
    EXPECT_EQ(screen.leftCommand->pressCountdown, 2);
}

class FrameCounter : public GameTest {};

// 12000 itself is still a valid count, and the step after it gives 0. quarterFrame is the count
// divided by 4, so 12000 gives 3000.
TEST_F(FrameCounter, WrapsAfter12000) {
    GameCanvas::canvasFrameCounter = 11998;
    GameCanvas::update();
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 11999);
    GameCanvas::update();
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 12000);
    EXPECT_EQ(GameCanvas::quarterFrame, 3000);
    GameCanvas::update();
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 0);
}

// The frame counter advances in both failing frames, but the screen's own update comes after key
// handling and is never reached, so its count stays 0.
TEST_F(FrameCounter, AnErrorEndsOnlyThatFramesUpdate) {
    struct Throwing : FakeScreen {
        using FakeScreen::FakeScreen;
        void updatekey() override { throw std::runtime_error("bad key handling"); }
    } screen{"screen"};
    GameCanvas::currentScreen = &screen;
    GameCanvas::update();
    GameCanvas::update();
    // An error ends that frame's update; the next frame starts afresh.
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 2);
    EXPECT_EQ(screen.got.updates, 0);
}
}  // namespace

namespace {
class CommandSize : public GameTest {};

// The minimum applies to each side separately: a 20 x 40 picture becomes 28 x 40, not a square.
// Without a picture the size follows `kind`, which must be set before setPos because setPos works
// out the size.
TEST_F(CommandSize, APictureButtonIsAtLeast28PixelsEachWay) {
    auto frames = std::make_shared<FrameImage>();
    frames->frameWidth = 20;
    frames->frameHeight = 40;
    iCommand picture("p", int8_t{1});
    picture.setPos(10, 10, frames, "p");
    EXPECT_EQ(picture.width, 28);
    EXPECT_EQ(picture.height, 40);
    iCommand tall("t", int8_t{1});
    tall.kind = 1;
    tall.setPos(10, 10, nullptr, "t");
    EXPECT_EQ(tall.width, iCommand::buttonWidth);
    EXPECT_EQ(tall.height, iCommand::buttonTallHeight);
}
}  // namespace
