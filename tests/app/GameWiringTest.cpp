// The entry's wiring sets every hook the base and the bot call out through,
// and the game behind each one answers.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameWiring.h"
#include "app/_Main.h"
#include "automation/Vantrel.h"
#include "maps/LoadMap.h"
#include "platform/Program.h"
#include "platform/mGraphics.h"
#include "support/BotSupport.h"
#include "ui/MotherCanvas.h"

namespace {
TEST(GameWiring, SetsEveryHook) {
    GameWiring::install();
    EXPECT_EQ(Program::missingHook(), nullptr);
    EXPECT_TRUE(Vantrel::exitGame.isSet());
}

TEST(GameWiring, SizesComeFromTheCanvasAndTheMap) {
    GameWiring::install();
    MotherCanvas::canvasWidth = 600;
    MotherCanvas::canvasHeight = 300;
    MotherCanvas::loadMap.reset();
    EXPECT_EQ(mGraphics::canvasSize().width, 600);
    EXPECT_EQ(mGraphics::canvasSize().height, 300);
    EXPECT_EQ(mGraphics::mapSize().width, 0);
    MotherCanvas::loadMap = std::make_shared<LoadMap>();
    MotherCanvas::loadMap->mapW = 3;
    MotherCanvas::loadMap->mapH = 2;
    EXPECT_EQ(mGraphics::mapSize().width, 3 * LoadMap::kTileSize);
    EXPECT_EQ(mGraphics::mapSize().height, 2 * LoadMap::kTileSize);
}

TEST(GameWiring, TheBotEndsTheGameThroughTheEntry) {
    GameWiring::install();
    BotEnds ends;
    Vantrel::exitGame();
    EXPECT_EQ(BotEnds::count, 1);
}

// Without the way to end the game, reading the launcher's command line is
// a start-up failure like a missing account file.
TEST(GameWiring, TheBotRefusesToStartWithoutTheWayToEnd) {
    Vantrel::exitGame.set(nullptr);
    Program::commandLine = {"7|Bot"};
    EXPECT_ANY_THROW(Vantrel::LoadFIleAcc());
}
}  // namespace
