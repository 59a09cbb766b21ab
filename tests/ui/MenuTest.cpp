// The pop-up menu driven through the canvas frame by frame: choosing and
// scrolling by keys and by the pointer, closing, and the answers of
// server-built menus.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFakes.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "net/myWriter.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

using namespace uitest;

namespace {
// Row i carries command id 100 + i, so an expected list of {101} means the second row was chosen
// once and nothing else.
constexpr int kFirstRowId = 100;

// The commandPointer ids that reached the rows' target.
struct Chooser : AvMain {
    // Ids pile up in the order they arrive, so a row performed twice shows up as a second entry.
    // The sub id is dropped.
    std::vector<int> chosen;
    void commandPointer(int32_t id, int32_t) override { chosen.push_back(id); }
};

// The rows hold a pointer to target, so the target has to stay alive as long as a menu may still
// perform one of them.
std::shared_ptr<Menu::Commands> rowsFor(AvMain& target, int count) {
    auto rows = std::make_shared<Menu::Commands>();
    for (int i = 0; i < count; ++i) {
        rows->addElement(std::make_shared<iCommand>("Row " + std::to_string(i), kFirstRowId + i, -1, &target));
    }
    return rows;
}

void frames(int count) {
    for (int i = 0; i < count; ++i) GameCanvas::update();
}

// One input step. Pointer steps name a row of the menu as it opened (its
// centre, moved by dy); the check step compares what was chosen so far.
struct Step {
    enum Op { Key, Press, Move, Release, Frames, TapOutside, TapClose, ChosenSoFar } op;
    // The meaning of this number follows op: a key code, a row index, a count of frames or the
    // expected count of choices.
    int a = 0;
    int dy = 0;
};

Step key(int code) { return {Step::Key, code}; }
Step press(int row, int dy = 0) { return {Step::Press, row, dy}; }
Step move(int row, int dy) { return {Step::Move, row, dy}; }
Step release(int row, int dy = 0) { return {Step::Release, row, dy}; }
Step wait(int count) { return {Step::Frames, count}; }
Step tapOutside() { return {Step::TapOutside}; }
Step tapClose() { return {Step::TapClose}; }
Step chosenSoFar(int count) { return {Step::ChosenSoFar, count}; }

// Marks a value the scenario does not check. It can't be -1, because a scenario may expect -1 as
// the selection.
constexpr int kAny = -9999;

struct Scenario {
    std::string name;
    int rows;
    std::vector<Step> steps;
    std::vector<int> chosen;
    bool showing;
    int selected = kAny;
    int scrollShown = kAny;
    // Row whose keepMenuOpen is set; -1 none.
    int keepOpenRow = -1;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class MenuScenario : public GameTestWithParam<Scenario> {
protected:
    FakeScreen screen{"screen"};
    Chooser chooser;
    Menu* menu = nullptr;
    int rowX = 0, firstRowY = 0;

    // The layout comes first because the menu takes its place from the canvas size when it starts.
    // keepMenuOpen is set before the start as well, so the menu opens with the row already marked.
    void SetUp() override {
        layOutCanvas();
        GameCanvas::menu = std::make_unique<Menu>();
        // The canvas owns the menu; this pointer is a shortcut that holds as long as the slot is
        // not refilled.
        menu = GameCanvas::menu.get();
        GameCanvas::currentScreen = &screen;
        const Scenario& s = GetParam();
        auto rows = rowsFor(chooser, s.rows);
        if (s.keepOpenRow >= 0) rows->elementAt(s.keepOpenRow)->keepMenuOpen = true;
        menu->startAt(rows, 2, "Title");
        // Both positions are read once, right after the start. Later scrolling doesn't move them,
        // so a pointer step aims at a fixed place on the screen and not at the row that has
        // scrolled there.
        rowX = menu->x + menu->width / 2;
        firstRowY = menu->y + menu->rowHeight / 2;
    }

    // With rows of 32 px, row 3 moved by -24 lies 3 * 32 - 24 = 72 px below the centre of the
    // first row.
    int rowY(const Step& step) const { return firstRowY + step.a * menu->rowHeight + step.dy; }

    // Pointer steps only queue input and run no frame, so a scenario needs a wait after them
    // before the menu reacts. Key steps and the two taps run their own frames.
    void run(const Step& step) {
        switch (step.op) {
        case Step::Key:
            GameCanvas::keyPressed(step.a);
            // The frame runs between press and release, so the menu sees the key while it is down.
            frames(1);
            GameCanvas::mapKeyRelease(step.a);
            return;
        case Step::Press:
            GameCanvas::onPointerPressed(rowX, rowY(step));
            return;
        case Step::Move:
            GameCanvas::onPointerDragged(rowX, rowY(step));
            return;
        case Step::Release:
            GameCanvas::onPointerReleased(rowX, rowY(step));
            return;
        case Step::Frames:
            frames(step.a);
            return;
        case Step::TapOutside:
            // The point (5, 5) has to lie outside the menu box for this step to mean what it says.
            tapBetweenFrames(5, 5);
            return;
        case Step::TapClose:
            // The button's position is read when the step runs, so the menu must still have its
            // close command at that moment.
            tapBetweenFrames(menu->closeCommand->x, menu->closeCommand->y);
            return;
        case Step::ChosenSoFar:
            // This checks in the middle of a scenario, which pins down the frame of a choice: the
            // final comparison alone could not tell an early choice from a late one.
            EXPECT_EQ(int(chooser.chosen.size()), step.a) << "chosen so far";
            return;
        }
    }

    // Press and release each get a frame of their own, unlike a press step followed directly by a
    // release step, where both reach the menu in the same frame.
    static void tapBetweenFrames(int x, int y) {
        GameCanvas::onPointerPressed(x, y);
        frames(1);
        GameCanvas::onPointerReleased(x, y);
        frames(1);
    }
};

// The asserts stop the test if the menu did not open, since every later check would then fail for
// that one reason. The last check makes sure that input meant for the menu did not also reach the
// screen below it.
TEST_P(MenuScenario, ChoosesAndScrollsAsTheInputSays) {
    const Scenario& s = GetParam();
    ASSERT_TRUE(menu->showing);
    ASSERT_EQ(GameCanvas::activeMenu, menu);
    for (const Step& step : s.steps) run(step);
    EXPECT_EQ(chooser.chosen, s.chosen);
    EXPECT_EQ(menu->showing, s.showing);
    if (s.selected != kAny) {
        EXPECT_EQ(menu->selected, s.selected);
    }
    if (s.scrollShown != kAny) {
        EXPECT_EQ(menu->scrollShown, s.scrollShown);
    }
    EXPECT_TRUE(screen.got.tabs.empty() && screen.got.pointers.empty()) << "the screen took no input";
}

constexpr int kFire = -5, kUp = -1, kDown = -2, kLeftSoftKey = -6, kEscape = -27;
// 10 rows on a 250 px canvas: 4 visible, 32 px each, 6 rows of scrolling.
constexpr int kScrollMax = 6 * 32;

// The scroll values are sums to follow. Up on row 0 of 10 selects row 9 and jumps to 6 * 32 = 192.
// Three times down selects row 3 and settles at 96 + 32 - 68 = 60. The fling drags 24 px in steps
// of 8, then glides 10 and 9 px, which makes 43. A tap needs two frames after the release: the
// check after the first still finds no choice.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuScenario,
    ::testing::Values(
        Scenario{"FireChoosesTheFirstRow", 3, {key(kFire)}, {100}, false},
        Scenario{"TheLeftSoftKeyChoosesToo", 3, {key(kLeftSoftKey)}, {100}, false},
        Scenario{"DownThenFireChoosesTheSecondRow", 3, {key(kDown), key(kFire)}, {101}, false},
        Scenario{"UpOnTheFirstRowWrapsToTheLastAndTheViewJumps", 10, {key(kUp)}, {}, true, 9, kScrollMax},
        Scenario{"DownOnTheLastRowWrapsToTheFirst", 3, {key(kDown), key(kDown), key(kDown)}, {}, true, 0},
        Scenario{"DownScrollsTheSelectionIntoView", 10, {key(kDown), key(kDown), key(kDown), wait(30)}, {}, true, 3,
                 3 * 32 + 32 - 68},
        Scenario{"ATapChoosesTheRowOnTheNextFrame", 3,
                 {press(1), wait(1), release(1), wait(1), chosenSoFar(0), wait(1)}, {101}, false, 1},
        Scenario{"AClickBetweenTwoFramesIsATap", 3, {press(2), release(2), wait(1), wait(1)}, {102}, false},
        Scenario{"ADragOf20PxChoosesNothing", 3,
                 {press(1), wait(1), move(1, 10), wait(1), move(1, 20), wait(1), release(1, 20), wait(3)}, {}, true},
        Scenario{"HoldingARowStillThenReleasingChoosesIt", 3,
                 {press(2), wait(4), release(2), wait(1), chosenSoFar(0), wait(1)}, {102}, false},
        Scenario{"AQuickUpwardDragFlingsTenPixelsAFrameDecaying", 10,
                 {press(3), wait(1), move(3, -8), wait(1), move(3, -16), wait(1), move(3, -24), wait(1),
                  release(3, -24), wait(1), wait(2)},
                 {}, true, -1, 24 + 10 + 9},
        Scenario{"ATapOutsideClosesWithoutChoosing", 3, {tapOutside(), wait(2)}, {}, false},
        Scenario{"TheCloseButtonCloses", 3, {tapClose(), wait(2)}, {}, false},
        Scenario{"EscapeCloses", 3, {key(kEscape)}, {}, false},
        Scenario{"ARowThatKeepsTheMenuOpen", 3, {key(kFire)}, {100}, true, kAny, kAny, 0}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// --- starts ---

class MenuStart : public GameTest {};

// A filled menu is opened first so that the empty start has something to hide. The null list at
// the end takes the same route as the empty one and must not be read.
TEST_F(MenuStart, AnEmptyListOpensNothingAndHidesTheMenuBefore) {
    layOutCanvas();
    GameCanvas::menu = std::make_unique<Menu>();
    Chooser chooser;
    GameCanvas::menu->startAt(rowsFor(chooser, 2), 2, "First");
    ASSERT_TRUE(GameCanvas::menu->showing);
    GameCanvas::menu->startAt(std::make_shared<Menu::Commands>(), 2, "Empty");
    EXPECT_FALSE(GameCanvas::menu->showing);
    // menuOpen is a static flag beside the menu's own showing, so both have to be cleared
    // together.
    EXPECT_FALSE(Menu::menuOpen);
    GameCanvas::menu->startAt(nullptr, 2, "Absent");
    EXPECT_FALSE(GameCanvas::menu->showing);
}

// Four rows are the limit: 4 * 32 + 8 = 136 px of box and no scrolling. A fifth row leaves the box
// at 136 and adds one row height, 32, to the scroll range.
TEST_F(MenuStart, ALongListScrollsAndAShortOneDoesNot) {
    layOutCanvas();
    GameCanvas::menu = std::make_unique<Menu>();
    Chooser chooser;
    GameCanvas::menu->startAt(rowsFor(chooser, 4), 2, "");
    EXPECT_EQ(GameCanvas::menu->scrollMax, 0);
    EXPECT_EQ(GameCanvas::menu->boxHeight, 4 * 32 + 8);
    GameCanvas::menu->startAt(rowsFor(chooser, 5), 2, "");
    EXPECT_EQ(GameCanvas::menu->scrollMax, 32);
    EXPECT_EQ(GameCanvas::menu->boxHeight, 4 * 32 + 8);
}

// --- answers to the server ---

std::string payloadOfLastRequest() {
    // The newest request sits at the back of the queue. An empty queue gives the word none, which
    // no real request can produce, so a missing request fails with a readable text.
    const auto queue = Session_ME::gI().pendingRequests();
    if (queue.empty()) return "none";
    const Message& message = *queue.back();
    std::string hex = std::to_string(message.command) + ":";
    static const char* digits = "0123456789abcdef";
    if (auto data = message.writer->getData()) {
        for (int8_t b : *data) {
            // The cast to unsigned comes before the shift. A byte of -1 becomes 255 and prints as
            // ff; shifted as a signed value it would stay negative and index before the start of
            // the digits.
            hex += digits[uint8_t(b) >> 4];
            hex += digits[uint8_t(b) & 15];
        }
    }
    return hex;
}

class MenuServer : public GameTest {};

// The payload reads 012c for owner 300 in two bytes, high byte first, then 05 for the kind and 01
// for the row that one press of down selected.
TEST_F(MenuServer, AServerMenuRowAnswersWithOwnerKindAndRow) {
    layOutCanvas();
    GameCanvas::menu = std::make_unique<Menu>();
    Chooser chooser;
    auto rows = rowsFor(chooser, 3);
    GameCanvas::menu->setinfoDynamic(rows, 2, 5, 300, "Shop");
    GameCanvas::keyPressed(kDown);
    frames(1);
    GameCanvas::mapKeyRelease(kDown);
    GameCanvas::keyPressed(kFire);
    frames(1);
    EXPECT_EQ(payloadOfLastRequest(), "-20:012c0501");
    EXPECT_FALSE(GameCanvas::menu->showing);
    // The answer to the server replaces the row's own command, so the target hears nothing.
    EXPECT_TRUE(chooser.chosen.empty());
}

// Here the payload begins with 0007 for the speaker and ends in 01, the index of the second reply.
// The buttons are walked with left and right, so one press of right moves from reply 0 to reply 1.
TEST_F(MenuServer, ATalkReplyAnswersWithItsIndex) {
    layOutCanvas();
    GameCanvas::menu = std::make_unique<Menu>();
    Chooser chooser;
    GameCanvas::menu->startAt_NPC(rowsFor(chooser, 2), "Hello there", 7, 2, false, 0, true);
    ASSERT_EQ(GameCanvas::menu->rowCount(), 3);  // the close button comes last
    GameCanvas::keyPressed(-4);                  // right
    frames(1);
    GameCanvas::mapKeyRelease(-4);
    GameCanvas::keyPressed(kFire);
    frames(1);
    EXPECT_EQ(payloadOfLastRequest(), "-20:00070001");
    EXPECT_FALSE(GameCanvas::menu->showing);
}

class MenuTalk : public GameTest {};

// The speaker's id 42 belongs to nobody in the world of this test, so looking it up has to cope
// with finding no one.
TEST_F(MenuTalk, WithoutItsSpeakerTheButtonsStillWork) {
    layOutCanvas();
    GameCanvas::menu = std::make_unique<Menu>();
    Chooser chooser;
    GameCanvas::menu->startAt_NPC(rowsFor(chooser, 1), "Hi", 42, 2, false, 0, false);
    mGraphics g;
    GameCanvas::paint(g);  // no speaker 42: only the box
    // The position is read after the paint, so the tap lands where the button stood when the box
    // was drawn.
    const std::shared_ptr<iCommand> first = GameCanvas::menu->rowAt(0);
    tapAt(first->x, first->y);
    frames(1);
    // In this talk, started with false as its last argument, the tapped reply performs its own
    // command and reaches the target.
    EXPECT_EQ(chooser.chosen, std::vector<int>{kFirstRowId});
}
}  // namespace
