/*
 * Checks how SDL events become the game's input, by handing made-up events to Program and reading
 * back what it leaves in Program::eventQueue and in the flags of Input. A frame begins with
 * StartPoll, which clears the old queue and hands on key changes that waited from earlier frames;
 * HandleEvent then adds the new events. A key changes at most once a frame, and further changes
 * wait in Input::pendingKeys. Queue and flags are static state shared by the tests' helpers, so a
 * test starts a frame before it sends events. One test goes through SDL's own queue and
 * HandleEvents instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Program.h"
#include "platform/unity/Input.h"
#include "platform/unity/Screen.h"

using UnityEngine::EventType;
using UnityEngine::Input;
using UnityEngine::KeyCode;

class KeyMap : public BaseTest {};

TEST_F(KeyMap, MapsEverySdlKeyOfTheTableAndNothingElse) {
    // Plain ints let one table hold SDL codes, engine codes and bare characters. Letters and
    // punctuation keep their character code, while arrows, function keys and modifiers get engine
    // numbers: SDLK_UP becomes 273. 'A' and '!' give 0, because SDL names a key by its unshifted
    // character.
    struct Case {
        int sdl;
        int key;
    } cases[] = {
        {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},          {SDLK_RETURN, 13},       {SDLK_ESCAPE, 27},
        {SDLK_SPACE, 32},      {SDLK_QUOTE, 39},       {SDLK_COMMA, 44},        {SDLK_MINUS, 45},
        {SDLK_PERIOD, 46},     {SDLK_SLASH, 47},       {SDLK_0, 48},            {SDLK_5, 53},
        {SDLK_9, 57},          {SDLK_SEMICOLON, 59},   {SDLK_EQUALS, 61},       {SDLK_LEFTBRACKET, 91},
        {SDLK_BACKSLASH, 92},  {SDLK_RIGHTBRACKET, 93}, {SDLK_BACKQUOTE, 96},   {SDLK_a, 97},
        {SDLK_m, 109},         {SDLK_z, 122},          {SDLK_F1, 282},          {SDLK_F2, 283},
        {SDLK_RIGHT, 275},     {SDLK_LEFT, 276},       {SDLK_DOWN, 274},        {SDLK_UP, 273},
        {SDLK_LCTRL, 306},     {SDLK_LSHIFT, 304},     {SDLK_LALT, 308},        {SDLK_RCTRL, 305},
        {SDLK_RSHIFT, 303},    {SDLK_RALT, 307},
        // Keys without an engine code.
        {SDLK_F3, 0},          {SDLK_DELETE, 0},       {SDLK_KP_1, 0},          {SDLK_HOME, 0},
        {SDLK_END, 0},         {SDLK_PAGEUP, 0},       {SDLK_INSERT, 0},        {SDLK_CAPSLOCK, 0},
        {SDLK_LGUI, 0},        {'A', 0},               {'!', 0},                {SDLK_KP_ENTER, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(Program::MapKey(c.sdl)), c.key) << "SDL key " << c.sdl;
    }
}

// SDL counts left 1, middle 2, right 3, but the engine left 0, right 1, middle 2, so subtracting
// one would swap middle and right. -1 marks a button without an engine number and must not be used
// as an index into the mouse flags.
TEST_F(KeyMap, MapsMouseButtons) {
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_X1), -1);
    EXPECT_EQ(Program::MapMouseButton(0), -1);
}

namespace {
// The repeat field of the event is not set, so a repeat in these tests is just a second
// SDL_KEYDOWN, and Program has to recognise it by the key being held already.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event buttonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The next frame's poll begins.
void newFrame() { Program::StartPoll(); }

// Copies type and key code out, so the result outlives the next StartPoll. Text and pointer
// position are left out; tests that need them read Program::eventQueue directly.
std::vector<std::pair<EventType, KeyCode>> queued() {
    std::vector<std::pair<EventType, KeyCode>> out;
    for (const auto& e : Program::eventQueue) out.emplace_back(e.type, e.keyCode);
    return out;
}
}  // namespace

class HandleEvent : public BaseTest {};

TEST_F(HandleEvent, AHeldKeyGivesOneKeyDownAndItsReleaseOneKeyUp) {
    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_a));  // system repeat
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].type, EventType::KeyDown);
    EXPECT_EQ(Program::eventQueue[0].keyCode, KeyCode::A);
    EXPECT_TRUE(Input::anyKeyDown);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));

    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
    EXPECT_TRUE(Program::eventQueue.empty()) << "still held: no repeat in a later frame";
    // The press was in an earlier frame, so the release takes effect at once: GetKey turns false
    // and the up flag is set in this same poll.
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_a));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].type, EventType::KeyUp);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::upKeys.test(static_cast<int>(KeyCode::A)));
}

TEST_F(HandleEvent, TwoUnmappedKeysShareTheNoneCode) {
    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_F3));
    // F3 and Delete both map to None, so this press looks like a repeat of a held key and is
    // dropped. For the same reason the release of Delete alone frees the code, though F3 never
    // came up; it waits for the next frame because the press was in this one.
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_DELETE));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].keyCode, KeyCode::None);
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_DELETE));
    newFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

namespace {
using Queued = std::vector<std::pair<EventType, KeyCode>>;

// The next frame's poll with these events: what it queues for the game.
Queued poll(std::initializer_list<SDL_Event> events) {
    // StartPoll comes first, so waiting changes stand in the queue ahead of these events.
    newFrame();
    for (const SDL_Event& event : events) Program::HandleEvent(event);
    return queued();
}

SDL_Event down(SDL_Keycode key) { return keyEvent(SDL_KEYDOWN, key); }
SDL_Event up(SDL_Keycode key) { return keyEvent(SDL_KEYUP, key); }
}  // namespace

// Pressed and released between two frames: the frame that polls both hands
// the game the press alone, still held; the next one its release.
TEST_F(HandleEvent, ATapInsideOneFrameIsPressedThenReleasedAFrameLater) {
    const auto key = static_cast<int>(KeyCode::UpArrow);
    EXPECT_EQ(poll({down(SDLK_UP), up(SDLK_UP)}), (Queued{{EventType::KeyDown, KeyCode::UpArrow}}));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::downKeys.test(key));
    EXPECT_FALSE(Input::upKeys.test(key));

    // The waiting release is handed on when the poll begins and is the key's one change for this
    // frame. The new press therefore waits, and the empty poll that follows delivers it.
    EXPECT_EQ(poll({down(SDLK_UP)}), (Queued{{EventType::KeyUp, KeyCode::UpArrow}}))
        << "a press in the frame of the release waits for the next frame";
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::upKeys.test(key));
    EXPECT_FALSE(Input::downKeys.test(key));

    EXPECT_EQ(poll({}), (Queued{{EventType::KeyDown, KeyCode::UpArrow}}));
    EXPECT_EQ(poll({up(SDLK_UP)}), (Queued{{EventType::KeyUp, KeyCode::UpArrow}}))
        << "a key pressed in an earlier frame is released at once";
    EXPECT_TRUE(poll({}).empty());
}

// A fast double tap (two Backspaces, two arrows) polled at once is two
// presses, each with its release, one change a frame; the other keys, the
// pointer and typed text of those polls do not wait for them.
TEST_F(HandleEvent, TwoTapsOfOneKeyInOnePollAreTwoPresses) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "x");
    // Backspace goes down at once, and its up, down and up wait, which takes three more frames. A
    // and the text pass it by; text arrives as a KeyDown with code None, told apart by its text
    // field.
    const Queued first = poll({down(SDLK_BACKSPACE), up(SDLK_BACKSPACE), down(SDLK_BACKSPACE), down(SDLK_a),
                               up(SDLK_BACKSPACE), typed});
    EXPECT_EQ(first, (Queued{{EventType::KeyDown, KeyCode::Backspace},
                             {EventType::KeyDown, KeyCode::A},
                             {EventType::KeyDown, KeyCode::None}}));
    EXPECT_EQ(Program::eventQueue.back().text, "x");

    // Backspace's waiting release comes first, then A's release, which is immediate because A went
    // down in the frame before.
    EXPECT_EQ(poll({up(SDLK_a), buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4)}),
              (Queued{{EventType::KeyUp, KeyCode::Backspace},
                      {EventType::KeyUp, KeyCode::A},
                      {EventType::MouseDown, KeyCode::None}}));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(poll({}), (Queued{{EventType::KeyDown, KeyCode::Backspace}}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(poll({}), (Queued{{EventType::KeyUp, KeyCode::Backspace}}));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    EXPECT_TRUE(poll({}).empty());
}

// Between a key's waiting changes, a press while it is held (the system's
// repeat) is still dropped: a tap and then a hold are two presses.
TEST_F(HandleEvent, AHeldKeysRepeatsStayDroppedWhileItsChangesWait) {
    // A press is judged against the key's last waiting change, not its present state. Here the
    // release and the second press wait, and the two presses after them are repeats of that second
    // one.
    EXPECT_EQ(poll({down(SDLK_RETURN), up(SDLK_RETURN), down(SDLK_RETURN), down(SDLK_RETURN), down(SDLK_RETURN)}),
              (Queued{{EventType::KeyDown, KeyCode::Return}}));
    // The key is up in this frame, but its waiting change is a press, so the new press counts as a
    // repeat and adds nothing. Otherwise a later frame would show an extra change.
    EXPECT_EQ(poll({down(SDLK_RETURN)}), (Queued{{EventType::KeyUp, KeyCode::Return}}));
    EXPECT_EQ(poll({down(SDLK_RETURN)}), (Queued{{EventType::KeyDown, KeyCode::Return}}));
    EXPECT_TRUE(poll({down(SDLK_RETURN), down(SDLK_RETURN)}).empty()) << "held: repeats only";
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(poll({up(SDLK_RETURN)}), (Queued{{EventType::KeyUp, KeyCode::Return}}));
}

// A flood of taps in one poll keeps a bounded queue and leaves the key
// released once it is handed on, each press with its release.
TEST_F(HandleEvent, AFloodOfTapsWaitsInABoundedQueue) {
    newFrame();
    for (int tap = 0; tap < 1000; ++tap) {
        Program::HandleEvent(down(SDLK_LEFT));
        Program::HandleEvent(up(SDLK_LEFT));
    }
    // One key is in use here, so the limit per key is also the limit for the whole queue: 1000
    // taps bring 2000 changes, and those past the limit are lost.
    EXPECT_LE(Input::pendingKeys.size(), size_t(Input::kPendingPerKey));
    Queued handedOn = queued();
    // One change is handed on per frame, so kPendingPerKey frames are enough to empty the queue.
    // The doubled bound makes a queue that never empties fail the check below instead of looping
    // forever.
    for (int frame = 0; frame < 2 * Input::kPendingPerKey && !Input::pendingKeys.empty(); ++frame) {
        const Queued next = poll({});
        handedOn.insert(handedOn.end(), next.begin(), next.end());
    }
    const auto count = [&handedOn](EventType type) {
        return std::count(handedOn.begin(), handedOn.end(), std::make_pair(type, KeyCode::LeftArrow));
    };
    EXPECT_TRUE(Input::pendingKeys.empty());
    // The first press went straight to the game, so a second one proves that waiting taps were
    // kept too. Equal counts show that presses and releases were dropped in pairs; a lost release
    // would leave the key stuck down.
    EXPECT_GE(count(EventType::KeyDown), 2);
    EXPECT_EQ(count(EventType::KeyDown), count(EventType::KeyUp));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

// The same through SDL's own queue, as the frame loop polls it.
class HandleEvents : public BaseTest {};

TEST_F(HandleEvents, ATapPolledInOneFrameReachesTheGameAsAPressThenARelease) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Removes whatever SDL queued earlier, such as events from its start-up, which would otherwise
    // appear in the exact comparisons below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    newFrame();
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event event = keyEvent(type, SDLK_LEFT);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    Program::HandleEvents();
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyDown, KeyCode::LeftArrow}}));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    // No newFrame is needed here: HandleEvents begins the poll itself. If it did not, the KeyDown
    // of the first call would still be in the queue beside the KeyUp.
    Program::HandleEvents();
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyUp, KeyCode::LeftArrow}}));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(HandleEvent, ButtonsCarryTheirPositionCountedFromTheBottom) {
    newFrame();
    UnityEngine::Screen::height = 220;
    // SDL counts y from the top and the engine from the bottom: with a height of 220, y = 20
    // becomes 220 - 20 = 200.
    Program::HandleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 20));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].type, EventType::MouseDown);
    EXPECT_FLOAT_EQ(Program::eventQueue[0].mousePosition.x, 30);
    EXPECT_FLOAT_EQ(Program::eventQueue[0].mousePosition.y, 200);
    EXPECT_TRUE(Input::mouseHeld[0]);
    EXPECT_TRUE(Input::mouseDown[0]);

    // Unlike a key, a button released in the frame of its press is not held back: both events are
    // queued in this poll.
    Program::HandleEvent(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20));
    EXPECT_FALSE(Input::mouseHeld[0]);
    EXPECT_TRUE(Input::mouseUp[0]);
    EXPECT_TRUE(Input::mouseDown[0]) << "both flags stay for the whole frame";

    Program::HandleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1));
    EXPECT_EQ(Program::eventQueue.size(), 2u) << "other buttons are ignored";
}

TEST_F(HandleEvent, MotionMovesThePointerWithoutQueueingAndQuitStopsTheLoop) {
    newFrame();
    UnityEngine::Screen::height = 220;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    motion.motion.y = 10;
    Program::HandleEvent(motion);
    EXPECT_TRUE(Program::eventQueue.empty());
    EXPECT_FLOAT_EQ(Input::mousePosition.x, 5);
    EXPECT_FLOAT_EQ(Input::mousePosition.y, 210);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Set to true first, so that the false below can only come from the quit event.
    Program::isRunning = true;
    Program::HandleEvent(quit);
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_b));
    EXPECT_FALSE(Program::isRunning);
    EXPECT_EQ(Program::eventQueue.size(), 1u) << "events polled with the quit are still queued";
}

TEST_F(HandleEvent, TypedTextIsQueuedWholeAndInOrderWithKeys) {
    newFrame();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    const char viet[] = "Vi\xe1\xbb\x87t";  // "Việt"
    // sizeof counts the terminating zero, so the copied text ends properly: 7 bytes, of which
    // three form the one accented letter. It must arrive as a single event, not one per byte or
    // letter.
    std::memcpy(typed.text.text, viet, sizeof viet);
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    Program::HandleEvent(typed);
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
    ASSERT_EQ(Program::eventQueue.size(), 3u);
    EXPECT_EQ(Program::eventQueue[0].keyCode, KeyCode::Backspace);
    EXPECT_TRUE(Program::eventQueue[0].text.empty());
    EXPECT_EQ(Program::eventQueue[1].type, EventType::KeyDown);
    EXPECT_EQ(Program::eventQueue[1].keyCode, KeyCode::None);
    EXPECT_EQ(Program::eventQueue[1].text, viet);
    EXPECT_EQ(Program::eventQueue[2].keyCode, KeyCode::A);
}
