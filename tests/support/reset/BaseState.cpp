// The static state of the game's base (platform and net folders), as a process starts.
#include "support/ResetState.h"

#include "net/Session_ME.h"
#include "net/TcpClient.h"
#include "platform/CRes.h"
#include "platform/MainThread.h"
#include "platform/Program.h"
#include "platform/Rms.h"
#include "platform/SMS.h"
#include "platform/ScaleGUI.h"
#include "platform/ipKeyboard.h"
#include "platform/mFont.h"
#include "platform/mSystem.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "platform/unity/Application.h"
#include "platform/unity/GUI.h"
#include "platform/unity/Input.h"
#include "platform/unity/Screen.h"
#include "platform/unity/Time.h"
#include "platform/unity/WWW.h"

// Declared by hand here, so a definition with other parameters would fail to link.
void resetTexts();

// Run on its own this leaves the program unwired, which is what the base's tests start from.
// resetGameState calls it after the game's folders and before GameWiring::install, because
// clearing the hooks later would undo their wiring. It also forgets the main thread, so a test
// that needs one calls becomeMainThread after the reset, not before.
void resetBaseState() {
    resetTexts();
    // The calls into the game: none is set until the program wires them.
    for (auto* hook : {&Program::beforeWindow, &Program::startGame, &Program::updateFrame, &Program::deliverInput,
                       &Program::paintFrame}) {
        // The braced list in the loop takes pointers of one type only; a hook of another type
        // needs a line of its own.
        hook->set(nullptr);
    }
    mGraphics::canvasSize.set(nullptr);
    mGraphics::mapSize.set(nullptr);
    // The session: nothing waits to be sent.
    Session_ME::gI().close();
    // The session is put back through its own calls: the connection is closed first, then what was
    // still queued is dropped, so nothing from one case is sent over the next one's connection.
    Session_ME::gI().dropPendingRequests();
    // Otherwise a proxy set by one case would still apply to the next connection.
    Session_ME::gI().proxy = {};
    // No thread runs the frame loop yet.
    MainThread::forget();
    // TcpClient
    TcpClient::bytesReceived = 0;
    // Program
    Program::window = nullptr;
    Program::glContext = nullptr;
    Program::isRunning = true;
    Program::hasCachedFrame = false;
    // A present is owed from the start although hasCachedFrame is false, so the two flags do not
    // mirror each other.
    Program::presentPending = true;
    Program::paintInterval = 16;
    Program::paintFrameCounter = 0;
    Program::useSoftwareSurface = false;
    Program::presenter = {};
    Program::surfaceView = {};
    Program::surfacePixels = {};
    Program::surface = {};
    Program::cachedFrame = {};
    Program::windowTitle = "Pirate";
    Program::eventQueue = {};
    Program::commandLine = {};
    // Input
    UnityEngine::Input::mousePosition = UnityEngine::Vector3f{0, 0, 0};
    UnityEngine::Input::anyKeyDown = false;
    UnityEngine::Input::heldKeys = {};
    UnityEngine::Input::downKeys = {};
    UnityEngine::Input::upKeys = {};
    // Held, pressed, released and pending keys are separate sets; one left filled would carry a
    // key press into the next case.
    UnityEngine::Input::pendingKeys = {};
    // The bounds come from the field itself, so a change in the number of buttons needs no change
    // here.
    std::fill(std::begin(UnityEngine::Input::mouseHeld), std::end(UnityEngine::Input::mouseHeld), false);
    std::fill(std::begin(UnityEngine::Input::mouseDown), std::end(UnityEngine::Input::mouseDown), false);
    std::fill(std::begin(UnityEngine::Input::mouseUp), std::end(UnityEngine::Input::mouseUp), false);
    // mSound
    mSound::musicOn = true;
    mSound::soundOn = true;
    mSound::musicCount = 0;
    // Starts at -1 although musicCount starts at 0, so the two must not be cleared to one value.
    mSound::currentMusic = -1;
    mSound::clips = {};
    mSound::players = {};
    // Cleared together with players, so that it does not go on naming a player of the earlier
    // case.
    mSound::backgroundPlayer = nullptr;
    // mFont
    mFont::yAddFont = 0;
    // Each font is a field of its own, so one added to mFont has to be added to this list too, or
    // it carries over between cases.
    mFont::fontPlain = {};
    mFont::fontRed = {};
    mFont::fontBlue = {};
    mFont::fontWhite = {};
    mFont::fontYellow = {};
    mFont::fontBlack = {};
    mFont::fontPurple = {};
    mFont::fontOrange = {};
    mFont::fontGreen = {};
    mFont::fontBrown = {};
    mFont::smallRed = {};
    mFont::smallBlue = {};
    mFont::smallWhite = {};
    mFont::smallYellow = {};
    mFont::smallBlack = {};
    mFont::smallPurple = {};
    mFont::smallOrange = {};
    mFont::smallGreen = {};
    mFont::smallBrown = {};
    mFont::plainYellow = {};
    mFont::plainRed = {};
    mFont::plainGreen = {};
    mFont::plainOrange = {};
    mFont::borderRed = {};
    mFont::borderWhite = {};
    mFont::borderYellow = {};
    mFont::borderGreen = {};
    mFont::borderRed2 = {};
    mFont::borderBlue = {};
    mFont::borderWhite2 = {};
    mFont::borderWhite3 = {};
    mFont::borderRed3 = {};
    mFont::borderRed4 = {};
    mFont::aliasRed = {};
    mFont::aliasSmallYellow = {};
    mFont::aliasSmallGreen = {};
    // Rms
    Rms::requestState = Rms::kIdle;
    // Key and data go back along with the idle state, so no half of an earlier request is left.
    Rms::requestKey = {};
    Rms::requestData = {};
    // GUI
    UnityEngine::GUI::canvas = nullptr;
    UnityEngine::GUI::skin = {};
    // White at full alpha, the neutral tint; zeros would mean transparent black.
    UnityEngine::GUI::color = UnityEngine::Color{1, 1, 1, 1};
    // ScaleGUI
    ScaleGUI::guiWidth = 0;
    ScaleGUI::guiHeight = 0;
    ScaleGUI::guiScaled = false;
    // Screen
    UnityEngine::Screen::width = 1024;
    // The screen has a size from the start, 1024 by 600, while the ScaleGUI sizes above start at 0
    // and unscaled.
    UnityEngine::Screen::height = 600;
    // mGraphics
    mGraphics::zoomLevel = 1;
    // Drops the textures kept from earlier cases, so each case makes its own.
    mGraphics::colorTextures = {};
    // SMS
    SMS::requestState = SMS::kIdle;
    SMS::sending = false;
    // CRes
    CRes::cosz = {};
    CRes::tanz = {};
    // WWW
    UnityEngine::WWW::limits = UnityEngine::WWW::Limits{5000, 15000};
    // Time
    UnityEngine::Time::time = 0;
    // Application
    UnityEngine::Application::targetFrameRate = 60;
    // ipKeyboard
    ipKeyboard::keyboard = {};
    // The test clocks and the end of the process.
    mSystem::replacementClock = nullptr;
}
