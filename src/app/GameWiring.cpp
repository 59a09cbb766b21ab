/*
 * Fills the hooks of the platform and the automation with small functions that forward to the
 * game. Installing runs none of them; the frame hooks use _Main::instance unchecked, so startGame
 * has to run before them.
 */
#include "app/GameWiring.h"

#include <thread>

#include "app/_Main.h"
#include "automation/Vantrel.h"
#include "maps/LoadMap.h"
#include "net/Session_ME.h"
#include "platform/Program.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MotherCanvas.h"

namespace {
void handCommandLineToTheBot() {
    Vantrel::LoadFIleAcc();
    // The account file is loaded before the thread starts, and detaching lets the window open
    // without waiting for it.
    std::thread(Vantrel::CheckOut).detach();
}

void startBehaviour() {
    GameCanvas::textFromEvents = true;
    // Static, because the instance pointer is used until the process ends.
    static _Main behaviour;
    _Main::instance = &behaviour;
    behaviour.Start();
}

mGraphics::Size canvasSize() { return {MotherCanvas::canvasWidth, MotherCanvas::canvasHeight}; }

mGraphics::Size mapSize() {
    const std::shared_ptr<LoadMap>& map = MotherCanvas::loadMap;
    // Without a loaded map the size is the default one.
    if (!map) return {};
    return {map->mapW * LoadMap::kTileSize, map->mapH * LoadMap::kTileSize};
}
}  // namespace

void GameWiring::install() {
    Program::beforeWindow.set(handCommandLineToTheBot);
    Program::startGame.set(startBehaviour);
    Program::updateFrame.set([] { _Main::instance->FixedUpdate(); });
    Program::deliverInput.set([] {
        _Main::instance->checkInput();
        Session_ME::gI().update();
    });
    Program::paintFrame.set([] { _Main::instance->OnGUI(); });
    mGraphics::canvasSize.set(canvasSize);
    mGraphics::mapSize.set(mapSize);
    Vantrel::exitGame.set(_Main::exit);
}
