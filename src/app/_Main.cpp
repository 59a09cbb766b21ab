/*
 * Carries the frame loop's calls into the game. FixedUpdate counts the warm-up frames, initialises
 * the game on the first frame after them and then advances its parts in a fixed order. OnGUI and
 * checkInput do nothing until that count is reached, and checkInput also waits for the canvas.
 * Input is turned from window pixels into canvas coordinates and key codes before the game sees
 * it.
 */
#include "app/_Main.h"

#include <cstdio>

#include "net/Net.h"
#include "net/Session_ME.h"
#include "platform/DataInputStream.h"
#include "platform/Image.h"
#include "platform/MainThread.h"
#include "platform/Program.h"
#include "platform/Rms.h"
#include "platform/SMS.h"
#include "platform/ScaleGUI.h"
#include "platform/ipKeyboard.h"
#include "platform/mGraphics.h"
#include "platform/unity/Application.h"
#include "platform/unity/Event.h"
#include "platform/unity/Input.h"
#include "platform/unity/Screen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/Key.h"
#include "ui/MyKeyMap.h"
#include "ui/TField.h"

using UnityEngine::EventType;
using UnityEngine::Input;
using UnityEngine::KeyCode;

std::unique_ptr<mGraphics> _Main::graphics;
std::unique_ptr<GameMidlet> _Main::midlet;

namespace {
void say(const char* line) { std::printf("%s\n", line); }
}  // namespace

void _Main::Start() {
    say("======================================");
    say("[Main] Start() called!");
    say("[Main] GameMidlet.isPC = True");
    say("======================================");
    // A repeated call only prints the lines above and leaves the screen size alone.
    if (started) return;
    say("[Main] Initializing game...");
    MainThread::name();
    GameMidlet::isPC = true;
    started = true;
    UnityEngine::Screen::width = 600;
    UnityEngine::Screen::height = 300;
    say("[Main] Resolution set. Game ready!");
    std::fflush(stdout);
}

void _Main::FixedUpdate() {
    Rms::update();
    // Counted before the test, so calls 1 to 9 stop here and the tenth goes on. Rms::update runs
    // during the warm-up too.
    warmupCount += 1;
    if (!gameRunning()) return;
    Image::update();
    // Must come before GameCanvas::update, as the first call creates the graphics and the midlet
    // and initialises the game.
    setsizeChange();
    ipKeyboard::update();
    GameCanvas::update();
    DataInputStream::update();
    SMS::update();
    Net::update();
    GameCanvas::showDeferredDialogs();
}

void _Main::setsizeChange() {
    if (initDone) return;
    UnityEngine::Application::targetFrameRate = 30;
    if (!instance) instance = this;
    initDone = true;
    ScaleGUI::initScaleGUI();
    GameMidlet::isPC = true;
    graphics = std::make_unique<mGraphics>();
    midlet = std::make_unique<GameMidlet>();
    midlet->initGame();
    Key::mapKeyPC();
    graphics->CreateLineMaterial();
}

void _Main::OnGUI() {
    if (!gameRunning()) return;
    checkInput();
    Session_ME::gI().update();
    // Input and network are handled for every event, painting only for the repaint event.
    if (UnityEngine::Event::current().type != EventType::Repaint || !graphics) return;
    GameCanvas::paint(*graphics);
    // Cancels the translation left over from painting, so that the next frame starts from the
    // origin.
    graphics->translate(-graphics->translateX, -graphics->translateY);
    graphics->isTranslate = false;
    graphics->isClip = false;
}

void _Main::checkInput() {
    // The game canvas does not exist during the warm-up frames; input of that
    // time is dropped.
    if (!gameRunning() || !GameCanvas::instance) return;
    const int zoom = mGraphics::zoomLevel;
    const int x = static_cast<int>(Input::mousePosition.x / zoom);
    // The mouse's y counts from the bottom and the canvas's from the top: with height 300, y 280
    // and zoom 2 the result is 10.
    const int y = static_cast<int>((UnityEngine::Screen::height - Input::mousePosition.y) / zoom);
    // pointerState pairs presses with releases: a second press before the release, or a release
    // without a press, is not passed on.
    if (Input::mouseDown[0] && pointerState == 0) {
        pointerState = 1;
        GameCanvas::onPointerPressed(x, y);
    }
    if (Input::mouseHeld[0]) GameCanvas::onPointerDragged(x, y);
    if (Input::mouseUp[0] && pointerState == 1) {
        pointerState = 0;
        GameCanvas::onPointerReleased(x, y);
    }
    const UnityEngine::Event& event = UnityEngine::Event::current();
    if (event.type == EventType::KeyDown && !event.text.empty()) {
        GameCanvas::textTyped(event.text);
        // A key press that carries text ends here, otherwise the same press would also arrive as a
        // key code.
        return;
    }
    if (Input::anyKeyDown && event.type == EventType::KeyDown) {
        const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        int code = MyKeyMap::map(static_cast<int>(event.keyCode));
        // These two replace the mapped code, so that shift with 2 or minus gives the typed
        // character.
        if (shift && event.keyCode == KeyCode::Alpha2) code = '@';
        if (shift && event.keyCode == KeyCode::Minus) code = '_';
        if (code != 0) GameCanvas::keyPressed(code);
    }
    if (event.type != EventType::KeyUp) return;
    const int code = MyKeyMap::map(static_cast<int>(event.keyCode));
    if (code == 0) return;
    if (TField::qwertyInput) GameCanvas::lastTypedKey = 0;
    GameCanvas::mapKeyRelease(code);
}

void _Main::exit() { OnApplicationQuit(); }

void _Main::OnApplicationQuit() {
    if (endHook) {
        endHook();
        return;
    }
    // Reached only without a hook, so the session is closed just when the process really ends.
    Session_ME::gI().close();
    Program::endProcess(0);
}
