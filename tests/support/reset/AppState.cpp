// The static state of the game's app folder, as a process starts.
#include "support/ResetState.h"

#include "app/_Main.h"
#include "platform/mGraphics.h"
#include "ui/GameMidlet.h"

void resetAppState() {
    // _Main
    _Main::instance = nullptr;
    _Main::started = false;
    _Main::graphics = {};
    _Main::midlet = {};
    _Main::endHook = nullptr;
}
