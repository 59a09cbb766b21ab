// The canvas's key and pointer state: the key tables, the tap rule and the
// entry points the frame loop calls.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/mGraphics.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/MyKeyMap.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "UiFakes.h"

using namespace uitest;

namespace {
// Feeds raw key codes and pointer points to GameCanvas's static entry points and reads back the
// state they leave. A key press is mapped to zero or more indexes, each flagged in a hold table
// and a pressed table; the helper here turns such a table into a set so that a stray flag fails a
// test too. A pointer press records a starting point, drags and the release decide whether it was
// a tap, and the next update ends an unclaimed tap. Queries such as UseKey and isPointSelect read
// this shared state, so the order of calls within a test matters.
std::set<int> flagged(const std::array<bool, GameCanvas::kKeyCount>& flags) {
    std::set<int> on;
    for (int i = 0; i < GameCanvas::kKeyCount; ++i) {
        if (flags[size_t(i)]) on.insert(i);
    }
    return on;
}

struct KeyCase {
    const char* name;
    int code;
    // An empty set means that the key is accepted but flags nothing.
    std::set<int> indexes;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyPress : public GameTestWithParam<KeyCase> {};

TEST_P(KeyPress, SetsTheHoldAndPressedFlagsOfItsGameKeys) {
    GameCanvas::keyPressed(GetParam().code);
    EXPECT_EQ(flagged(GameCanvas::holdKeys), GetParam().indexes);
    EXPECT_EQ(flagged(GameCanvas::pressedKeys), GetParam().indexes);
}

// One key may set two indexes, as '5' does with 39 and 25, and two keys may share one, as Escape
// and F2 share 41. Case can matter: 'y' gives 45 but 'Y' gives 25, while 'r' and 'R' both give 21.
// The names are spelled out because GoogleTest allows no punctuation in them.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    ::testing::Values(KeyCase{"keyboard1", '1', {31}}, KeyCase{"keyboard5", '5', {39, 25}},
                      KeyCase{"keyboard6", '6', {26}}, KeyCase{"keyboard0", '0', {20}},
                      KeyCase{"upArrow", -1, {2}}, KeyCase{"rightArrow", -4, {6}}, KeyCase{"enter", -5, {5}},
                      KeyCase{"lineFeed", 10, {5}}, KeyCase{"leftSoftKey", -6, {12}}, KeyCase{"star", '*', {10}},
                      KeyCase{"hash", '#', {11}}, KeyCase{"f1", -21, {40}}, KeyCase{"f2", -22, {41}},
                      KeyCase{"escape", -27, {41}}, KeyCase{"f3", -23, {}}, KeyCase{"letterW", 'w', {32}},
                      KeyCase{"letterL", 'l', {39}}, KeyCase{"letterY", 'y', {45}}, KeyCase{"letterB", 'b', {51}},
                      KeyCase{"letterR", 'r', {21}}, KeyCase{"upperR", 'R', {21}}, KeyCase{"upperY", 'Y', {25}},
                      KeyCase{"upperI", 'I', {29}}, KeyCase{"letterZ", 'z', {}}, KeyCase{"backspace", -8, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With direct typing on, 'r' would set index 21. TEST_F on this parameterised fixture runs once
// and must not call GetParam.
TEST_F(KeyPress, LetterShortcutsNeedDirectTypingAndAClosedChatPanel) {
    TField::qwertyInput = false;
    GameCanvas::keyPressed('r');
    EXPECT_TRUE(flagged(GameCanvas::holdKeys).empty());
    TField::qwertyInput = true;
    ChatTextField::showing = true;
    GameCanvas::keyPressed('t');
    EXPECT_TRUE(flagged(GameCanvas::holdKeys).empty());
}

// The swallow flag works once: the first -1 reaches the screen as a raw key but sets no index, and
// the second one sets index 2 as usual.
TEST_F(KeyPress, TheKeyAfterAClosedTextEntryIsDeliveredButNotMapped) {
    FakeScreen screen{"screen"};
    GameCanvas::currentScreen = &screen;
    GameCanvas::swallowNextKey = true;
    GameCanvas::keyPressed(-1);
    EXPECT_EQ(screen.got.rawKeys, std::vector<int>{-1});
    EXPECT_FALSE(GameCanvas::UseKey(2));
    GameCanvas::keyPressed(-1);
    EXPECT_TRUE(GameCanvas::UseKey(2));
}

// 'z' maps to no index, yet it still counts as activity. The idle countdown is set to 0 before the
// pointer press so that its refill cannot be mistaken for the one left by the key.
TEST_F(KeyPress, AnyPressCancelsAPendingAutomaticReconnection) {
    MsgDialog::autoRetry = true;
    GameCanvas::keyPressed('z');
    EXPECT_FALSE(MsgDialog::autoRetry);
    EXPECT_EQ(GameCanvas::idleCountdown, GameCanvas::kIdleFrames);
    MsgDialog::autoRetry = true;
    GameCanvas::idleCountdown = 0;
    GameCanvas::onPointerPressed(1, 1);
    EXPECT_FALSE(MsgDialog::autoRetry);
    EXPECT_EQ(GameCanvas::idleCountdown, GameCanvas::kIdleFrames);
}

struct ReleaseCase {
    const char* name;
    int code;
    int index;
    // True if the release also clears the pressed flag; otherwise the press can still be read
    // after the key is up.
    bool pressedCleared;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class KeyRelease : public GameTestWithParam<ReleaseCase> {};

TEST_P(KeyRelease, ClearsTheHoldAndForMovesAndFireThePress) {
    const ReleaseCase& c = GetParam();
    GameCanvas::keyPressed(c.code);
    GameCanvas::mapKeyRelease(c.code);
    EXPECT_FALSE(GameCanvas::holdKeys[size_t(c.index)]);
    EXPECT_EQ(GameCanvas::pressedKeys[size_t(c.index)], !c.pressedCleared);
}

// Digit 6 and the left soft key keep their pressed flag after release, while digit 1, which shares
// its role with the movement keys, loses it.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRelease,
                         ::testing::Values(ReleaseCase{"upArrow", -1, 2, true}, ReleaseCase{"enter", -5, 5, true},
                                           ReleaseCase{"digit6", '6', 26, false},
                                           ReleaseCase{"leftSoftKey", -6, 12, false},
                                           ReleaseCase{"f2", -22, 41, true}, ReleaseCase{"keyboard1", '1', 31, true},
                                           ReleaseCase{"letterM", 'm', 42, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 0 means that a key has no canvas code, which covers capitals and values outside the table such
// as -1 and 100000. The result feeds keyPressed: engine key 13 gives -5, which then sets index 5.
TEST(MyKeyMap, MapsEngineKeysToCanvasCodes) {
    const struct {
        int engine;
        int code;
    } cases[] = {{'a', 'a'}, {'z', 'z'}, {'0', '0'}, {'9', '9'}, {' ', ' '},  {'-', '-'},  {'.', '.'},
                 {'@', '@'}, {282, -21}, {283, -22}, {284, -23}, {61, -25},   {273, -1},   {274, -2},
                 {276, -3},  {275, -4},  {8, -8},    {13, -5},   {9, -26},    {27, -27},   {39, 0},
                 {304, 0},   {47, 0},    {'A', 0},   {0, 0},     {-1, 0},     {100000, 0}};
    for (const auto& c : cases) EXPECT_EQ(MyKeyMap::map(c.engine), c.code) << c.engine;
}

struct TapCase {
    const char* name;
    // Drag points after the press at (100, 100), then the release point.
    std::vector<std::pair<int, int>> drags;
    std::pair<int, int> release;
    bool tap;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapRule : public GameTestWithParam<TapCase> {};

// Leaving the tap range only cancels the tap. The pointer still counts as released, and as
// released in this frame.
TEST_P(TapRule, AReleaseWithin15PixelsOfThePressIsATap) {
    const TapCase& c = GetParam();
    GameCanvas::onPointerPressed(100, 100);
    for (auto [x, y] : c.drags) GameCanvas::onPointerDragged(x, y);
    GameCanvas::onPointerReleased(c.release.first, c.release.second);
    EXPECT_EQ(GameCanvas::pointerTap, c.tap);
    EXPECT_FALSE(GameCanvas::pointerDown);
    EXPECT_TRUE(GameCanvas::pointerReleased);
    EXPECT_TRUE(GameCanvas::pointerUpThisFrame);
}

// The limit is strict, so 14 pixels is a tap and 15 is not. It applies to each axis separately:
// (86, 114) is 14 away on both and still a tap, though nearly 20 pixels away in a straight line. A
// drag beyond the limit cancels the tap for good, even if the pointer comes back.
INSTANTIATE_TEST_SUITE_P(
    Pointer, TapRule,
    ::testing::Values(TapCase{"still", {}, {100, 100}, true},
                      TapCase{"dragged14", {{114, 100}}, {114, 100}, true},
                      TapCase{"dragged15", {{115, 100}}, {115, 100}, false},
                      TapCase{"draggedUp15", {{100, 85}}, {100, 85}, false},
                      TapCase{"draggedAwayAndBack", {{130, 100}, {100, 100}}, {100, 100}, false},
                      TapCase{"releasedFarWithoutAMoveEvent", {}, {130, 100}, false},
                      TapCase{"releasedAt14WithoutAMoveEvent", {}, {86, 114}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The release uses up the suppression, so only this one tap is lost and the next press starts
// normally.
TEST_F(TapRule, AMenuThatScrolledSuppressesTheTap) {
    GameCanvas::onPointerPressed(10, 10);
    GameCanvas::tapSuppressed = true;
    GameCanvas::onPointerReleased(10, 10);
    EXPECT_FALSE(GameCanvas::pointerTap);
    EXPECT_FALSE(GameCanvas::tapSuppressed);
}

TEST_F(TapRule, AReleaseEndsEveryKeyPress) {
    GameCanvas::keyPressed(-5);
    tapAt(10, 10);
    EXPECT_FALSE(GameCanvas::AnyKey());
}

// Both buttons have the same hit box, so the order of the updatePointer calls alone decides which
// one fires.
TEST_F(TapRule, WhoeverConsumesTheTapClearsIt) {
    // Two placed buttons over the same point: the first takes the tap.
    Recording<AvMain> owner{"owner"};
    auto first = std::make_shared<iCommand>("a", 1, 0, &owner);
    auto second = std::make_shared<iCommand>("b", 2, 0, &owner);
    first->setPos(50, 50, nullptr, "a");
    second->setPos(50, 50, nullptr, "b");
    tapAt(50, 50);
    first->updatePointer();
    second->updatePointer();
    EXPECT_EQ(owner.got.pointers, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_FALSE(GameCanvas::pointerTap);
}

// The update drops the tap and the flag for this frame, but `pointerReleased` describes a lasting
// state and stays true.
TEST_F(TapRule, AnUnclaimedTapLastsOneFrame) {
    tapAt(50, 50);
    EXPECT_TRUE(GameCanvas::isPointSelect(40, 40, 20, 20));
    GameCanvas::update();
    EXPECT_FALSE(GameCanvas::pointerTap);
    EXPECT_FALSE(GameCanvas::pointerUpThisFrame);
    EXPECT_TRUE(GameCanvas::pointerReleased);
}

class PointerBoxes : public GameTest {};

// isPoint tests the current point (40, 60), and isPointLast the press point (10, 20). A box from
// 30 to 40 contains x 40, and one of zero size contains its own corner. isPointSelect needs a
// finished tap, so it is false while the pointer is down.
TEST_F(PointerBoxes, IncludeTheirEdges) {
    GameCanvas::onPointerPressed(10, 20);
    GameCanvas::onPointerDragged(40, 60);
    EXPECT_TRUE(GameCanvas::isPoint(40, 60, 0, 0));
    EXPECT_TRUE(GameCanvas::isPoint(30, 50, 10, 10));
    EXPECT_FALSE(GameCanvas::isPoint(41, 60, 10, 10));
    EXPECT_TRUE(GameCanvas::isPointer(30, 50, 10, 10));
    EXPECT_TRUE(GameCanvas::isPointLast(0, 0, 10, 20));
    EXPECT_FALSE(GameCanvas::isPointLast(0, 0, 9, 20));
    EXPECT_FALSE(GameCanvas::isPointSelect(30, 50, 10, 10));
}

class PointerTrail : public GameTest {};

// The drag makes over 20 points more than the limit, so the oldest are dropped and the last move
// stays at the back. The oldest point that remains must have z -1, even though it was not the
// first one added.
TEST_F(PointerTrail, KeepsOnlyTheNewestPointsOfALongDrag) {
    GameCanvas::onPointerPressed(0, 0);
    GameCanvas::onPointerDragged(100, 0);
    const int moves = int(GameCanvas::kTrailLimit) + 20;
    for (int i = 1; i <= moves; ++i) GameCanvas::onPointerDragged(100 + i, 0);
    ASSERT_EQ(GameCanvas::pointerTrail.size(), GameCanvas::kTrailLimit);
    EXPECT_EQ(GameCanvas::pointerTrail.back().x, 100 + moves);
    EXPECT_EQ(GameCanvas::pointerTrail.front().z, -1);
}

class UnifiedActions : public GameTest {};

// Clearing action 5 ends the hold of index 25 but leaves its pressed flag. Action 10 is the
// exception, leaving nothing for UseKey(10), and an unknown action such as 99 answers false.
TEST_F(UnifiedActions, ClearOnlyTheHoldExceptActionTen) {
    GameCanvas::keyPressed('5');  // 39 and 25: action 5 and action 9
    EXPECT_TRUE(GameCanvas::keyActionUni(5));
    EXPECT_TRUE(GameCanvas::keyActionUni(9));
    GameCanvas::ClearActionUni(5);
    EXPECT_FALSE(GameCanvas::holdKeys[25]);
    EXPECT_TRUE(GameCanvas::pressedKeys[25]);
    GameCanvas::keyPressed('*');  // 10: action 10
    GameCanvas::ClearActionUni(10);
    EXPECT_FALSE(GameCanvas::UseKey(10));
    EXPECT_FALSE(GameCanvas::keyActionUni(99));
}

class Directions : public GameTest {};

// A direction is active while a key of its group is held: 'a' answers for 0 and '8' for 3.
// Clearing direction 0 ends the hold from 'a'.
TEST_F(Directions, GroupTheArrowsDigitsAndLetters) {
    GameCanvas::keyPressed('a');  // 34: left
    GameCanvas::keyPressed('8');  // 28: down
    EXPECT_TRUE(GameCanvas::keyMove(0));
    EXPECT_TRUE(GameCanvas::keyMove(3));
    EXPECT_FALSE(GameCanvas::keyMove(1));
    GameCanvas::ClearkeyMove(0);
    EXPECT_FALSE(GameCanvas::keyMove(0));
    EXPECT_FALSE(GameCanvas::keyMove(4));
}

class EarlyInput : public GameTest {};

// With no current screen, each entry point has to check before passing input on. The counter at 1
// shows that the update still counted its frame.
TEST_F(EarlyInput, NothingOpenYetTakesInputWithoutHarm) {
    // The frame loop may hand input before any screen exists.
    GameCanvas::keyPressed(-5);
    GameCanvas::mapKeyRelease(-5);
    GameCanvas::onPointerPressed(5, 5);
    GameCanvas::onPointerDragged(50, 5);
    GameCanvas::onPointerReleased(50, 5);
    GameCanvas::update();
    mGraphics g;
    GameCanvas::paint(g);
    EXPECT_EQ(GameCanvas::currentScreen, nullptr);
    EXPECT_EQ(GameCanvas::canvasFrameCounter, 1);
}
}  // namespace
