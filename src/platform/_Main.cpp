/*
 * Drives start-up and the per-frame warm-up. Start records the main thread's name, which
 * isMainThread later compares with the caller's, so Start has to run on the main thread first.
 * FixedUpdate counts frames and, once warm-up is over, runs the one-time setup.
 */
#include "platform/_Main.h"

#include <cstdio>
#include <pthread.h>

#include "platform/Program.h"
#include "platform/unity/Application.h"
#include "platform/unity/Screen.h"

namespace {
constexpr const char* kMainThreadName = "Main";

std::string currentThreadName() {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

void say(const char* line) { std::printf("%s\n", line); }
}  // namespace

void _Main::Start() {
    say("======================================");
    say("[Main] Start() called!");
    say("[Main] GameMidlet.isPC = True");
    say("======================================");
    // started is shared by all instances, so a repeated Start prints the banner and changes
    // nothing else.
    if (started) return;
    say("[Main] Initializing game...");
    if (currentThreadName() != kMainThreadName) {
        pthread_setname_np(pthread_self(), kMainThreadName);
    }
    mainThreadName = currentThreadName();
    started = true;
    UnityEngine::Screen::width = 600;
    UnityEngine::Screen::height = 300;
    say("[Main] Resolution set. Game ready!");
    std::fflush(stdout);
}

void _Main::FixedUpdate() {
    // Counting comes before the test, so the tenth call is the first to get through.
    warmupCount += 1;
    if (!gameRunning()) return;
    setsizeChange();
}

void _Main::setsizeChange() {
    if (initDone) return;
    UnityEngine::Application::targetFrameRate = 30;
    if (!instance) instance = this;
    initDone = true;
}

void _Main::OnGUI() {
    if (!gameRunning()) return;
    checkInput();
}

void _Main::checkInput() {
    // The game canvas does not exist during the warm-up frames; input of that
    // time is dropped.
    if (!gameRunning()) return;
}

void _Main::exit() { OnApplicationQuit(); }

void _Main::OnApplicationQuit() { Program::endProcess(0); }

// Until Start has stored a name, every thread gets false.
bool _Main::isMainThread() { return !mainThreadName.empty() && currentThreadName() == mainThreadName; }
