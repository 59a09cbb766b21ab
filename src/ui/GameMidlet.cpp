#include "ui/GameMidlet.h"

#include "ui/GameCanvas.h"
#include "ui/MotherCanvas.h"

GameMidlet::GameMidlet() = default;

GameMidlet::~GameMidlet() {
    if (instance == this) instance = nullptr;
}

void GameMidlet::initGame() {
    instance = this;
    MotherCanvas::checkZoomLevel();
    // The store tables serve store builds only; this client has none.
    canvas = std::make_unique<GameCanvas>();
}
