// The three offline scenes on pixels: each one runs and paints without its
// pictures (every strip then holds no frame), and shows what it draws
// itself.
#include <gtest/gtest.h>

#include "maps/BackGroundFixture.h"
#include "maps/MapGotoShrine.h"
#include "maps/MapGotoSky.h"
#include "maps/MapOff_Vormask.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {

class OfflineScenesPaint : public BackGroundTest {
protected:
    OfflineScenesPaint() : BackGroundTest(200, 480) {
        CRes::loadSinCos();
        LoadMap::tiledMap = false;
        player = std::make_shared<Player>();
        player->id = 9;
        GameScreen::player = player;
        GameScreen::vecObject.removeAllElements();
        GameScreen::vecObject.addElement(player);
    }
    ~OfflineScenesPaint() override {
        GameScreen::vecObject.removeAllElements();
        GameScreen::player.reset();
    }
    // Frames of the in-game screen's offline step and paint.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            GameCanvas::canvasFrameCounter = (GameCanvas::canvasFrameCounter + 1) % GameCanvas::kFrameCounterWrap;
            GameScreen::updateOfflineMap();
            mGraphics g;
            g.translate(-GameScreen::cameraMain.x, -GameScreen::cameraMain.y);
            GameScreen::paintMapOffLine(g);
        }
    }
    std::shared_ptr<Player> player;
};

TEST_F(OfflineScenesPaint, EachSceneRunsWithoutAnyOfItsPictures) {
    for (int8_t type : {LoadMap::kClimbMap, LoadMap::kSkyVoyageMap, LoadMap::kAxeVoyageMap}) {
        LoadMap::mapType = type;
        if (type == LoadMap::kClimbMap) ReadMessenge::LoadVormask(false);
        if (type == LoadMap::kSkyVoyageMap) MapGotoSky::setPos();
        if (type == LoadMap::kAxeVoyageMap) MapGotoShrine::setPos();
        run(300);
        SUCCEED() << int(type);
    }
}

TEST_F(OfflineScenesPaint, TheSkyColumnIsFilledBehindItsDecorations) {
    LoadMap::mapType = LoadMap::kSkyVoyageMap;
    MapGotoSky::setPos();
    run(1);
    // The column (140 .. 310 wide, 76 .. 556 high in the scene) on screen.
    const auto& camera = GameScreen::cameraMain;
    EXPECT_EQ(at(180 - camera.x, 300 - camera.y), shade(0x54C6FD));
}

TEST_F(OfflineScenesPaint, TheAxeStripDrawsItsTilesAndLeavesTheAnimatedOnesEmptyUntilTheyArrive) {
    LoadMap::mapType = LoadMap::kAxeVoyageMap;
    MapGotoShrine::setPos();
    // Tile n comes from (24 × (n / 10), 24 × (n % 10)): tiles 18 and 19
    // (ids 19 and 20 of the bottom rows) green, all others red.
    std::vector<uint32_t> pixels(size_t(72 * 240), kRed);
    for (int y = 8 * 24; y < 10 * 24; ++y) {
        for (int x = 24; x < 48; ++x) pixels[size_t(y * 72 + x)] = kGreen;
    }
    MapGotoShrine::tilesetImage = std::make_shared<MainImage>(DrawingTest::picture(72, 240, pixels));
    run(1);
    // Column 0 has scrolled 6 px to the left.
    EXPECT_EQ(at(5, 50), kBackground) << "rows 0 to 5 are empty";
    EXPECT_EQ(at(5, 6 * 24 + 5), kRed) << "row 6";
    EXPECT_EQ(at(5, 10 * 24 + 5), kBackground) << "the animated tiles wait for their picture";
    EXPECT_EQ(at(5, 17 * 24 + 5), kGreen) << "row 17, tile 18";
    EXPECT_EQ(at(17, 17 * 24 + 5), kGreen);
    EXPECT_EQ(at(18, 17 * 24 + 5), kGreen) << "column 1 starts at 18";
}

}  // namespace
