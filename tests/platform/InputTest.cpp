#include <SDL.h>
#include <gtest/gtest.h>
#include "support/BaseTest.h"

#include <cstring>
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

TEST_F(KeyMap, MapsMouseButtons) {
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(Program::MapMouseButton(SDL_BUTTON_X1), -1);
    EXPECT_EQ(Program::MapMouseButton(0), -1);
}

namespace {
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
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_a));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].type, EventType::KeyUp);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::upKeys.test(static_cast<int>(KeyCode::A)));
}

TEST_F(HandleEvent, TwoUnmappedKeysShareTheNoneCode) {
    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_F3));
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_DELETE));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].keyCode, KeyCode::None);
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_DELETE));
    newFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

// Pressed and released between two frames: the frame that polls both hands
// the game the press alone, still held; the next one its release.
TEST_F(HandleEvent, ATapInsideOneFrameIsPressedThenReleasedAFrameLater) {
    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_UP));
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_UP));
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_UP));  // a second tap in that frame is the same press
    const auto up = static_cast<int>(KeyCode::UpArrow);
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyDown, KeyCode::UpArrow}}));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::downKeys.test(up));
    EXPECT_FALSE(Input::upKeys.test(up));

    newFrame();
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyUp, KeyCode::UpArrow}}));
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::upKeys.test(up));
    EXPECT_FALSE(Input::downKeys.test(up));
    // Pressed again in that frame: a new press after the release.
    Program::HandleEvent(keyEvent(SDL_KEYDOWN, SDLK_UP));
    EXPECT_EQ(queued().back(), std::make_pair(EventType::KeyDown, KeyCode::UpArrow));

    newFrame();
    Program::HandleEvent(keyEvent(SDL_KEYUP, SDLK_UP));
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyUp, KeyCode::UpArrow}}))
        << "a key pressed in an earlier frame is released at once";
    newFrame();
    EXPECT_TRUE(Program::eventQueue.empty());
}

// The same through SDL's own queue, as the frame loop polls it.
class HandleEvents : public BaseTest {};

TEST_F(HandleEvents, ATapPolledInOneFrameReachesTheGameAsAPressThenARelease) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    newFrame();
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event event = keyEvent(type, SDLK_LEFT);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    Program::HandleEvents();
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyDown, KeyCode::LeftArrow}}));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Program::HandleEvents();
    EXPECT_EQ(queued(), (std::vector<std::pair<EventType, KeyCode>>{{EventType::KeyUp, KeyCode::LeftArrow}}));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(HandleEvent, ButtonsCarryTheirPositionCountedFromTheBottom) {
    newFrame();
    UnityEngine::Screen::height = 220;
    Program::HandleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 20));
    ASSERT_EQ(Program::eventQueue.size(), 1u);
    EXPECT_EQ(Program::eventQueue[0].type, EventType::MouseDown);
    EXPECT_FLOAT_EQ(Program::eventQueue[0].mousePosition.x, 30);
    EXPECT_FLOAT_EQ(Program::eventQueue[0].mousePosition.y, 200);
    EXPECT_TRUE(Input::mouseHeld[0]);
    EXPECT_TRUE(Input::mouseDown[0]);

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
