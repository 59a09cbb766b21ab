// Painting a map background in map coordinates, checked on pixels with
// plain fixture pictures: the layer tiling and parallax, the sky fills, the
// reduced painting, the clouds, the thunder and the scrolling rows.
#include <cstdint>
#include <tuple>

#include "BackGroundFixture.h"

namespace {
int64_t floorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

class PaintTest : public BackGroundTest {
public:
    // A layer picture whose first column is red: it marks where each tile
    // starts.
    static void marked(const std::string& name, int w, int h) {
        picture(name, w, h, [](int x, int) { return x == 0 ? kRed : kGreen; });
    }
};
}  // namespace

TEST_F(PaintTest, TilesRunFromTheRightEdgeLeftwardPastTheLeftEdge) {
    marked("login1", 96, 20);
    MapBackGround bg;
    bg.setBackGround(6, 0);  // one layer 96 wide, top at 384
    paintAt(bg, 0, 344);     // the layer shows at screen y 40..59
    // Tiles at x = 200, 104, 8 and -88.
    EXPECT_EQ(at(104, 50), kRed);
    EXPECT_EQ(at(8, 50), kRed);
    EXPECT_EQ(at(103, 50), kGreen);
    EXPECT_EQ(at(199, 50), kGreen);
    EXPECT_EQ(at(0, 50), kGreen);  // the tile from -88
    EXPECT_EQ(at(7, 50), kGreen);
    // Above the layer the sky is filled down to 10 pixels into it.
    EXPECT_EQ(at(100, 20), shade(0x9DD2FF));
}

TEST_F(PaintTest, ALayerMovesByItsShareOfTheCamera) {
    // Divisor 20: 40 pixels of camera move it 2.
    marked("login1", 96, 20);
    MapBackGround far;
    far.setBackGround(6, 0);
    paintAt(far, 40, 344);
    EXPECT_EQ(at(102, 50), kRed);
    EXPECT_EQ(at(6, 50), kRed);
    EXPECT_EQ(at(104, 50), kGreen);

    // Divisor 1 (type 63 on map 198: b196, 124 wide, top 420): it moves with
    // the map, the same tile edges at map x 76 and 200.
    map(198, 50, 20);
    marked("b196", 124, 20);
    for (int cx : {0, 40}) {
        reset();
        MapBackGround near;
        near.setBackGround(63, 0);
        paintAt(near, cx, 380);
        EXPECT_EQ(at(76 - cx, 50), kRed) << cx;
        EXPECT_EQ(at(77 - cx, 50), kGreen) << cx;
    }
}

TEST_F(PaintTest, ACameraAboveTheMapFirstFillsTheWholeScreen) {
    map(1, 50, 4);  // 96 high: ground 96, the layer's top at 0
    picture("login1", 96, 20, kGreen);
    for (int cy : {-10, 0}) {
        reset();
        MapBackGround bg;
        bg.setBackGround(6, 0);
        paintAt(bg, 0, cy);
        // Map y 60 lies below the layer and below the sky's own fill.
        EXPECT_EQ(at(100, 60 - cy), cy < 0 ? shade(0x9DD2FF) : kBlack) << cy;
        EXPECT_EQ(at(100, 5 - cy), kGreen) << cy;
    }
}

TEST_F(PaintTest, Type33OnTheDarkMapsShowsOnlyTheSky) {
    picture("b140", 82, 20, kGreen);
    picture("b141", 45, 10, kBlue);
    // Tops at 460 and 450; the camera at 400 puts them at 60 and 50.
    for (const auto& [mapId, sky, layer] : {std::tuple{166, 0xBCB8D1, kGreen}, std::tuple{167, 0x0C131B, kBlack},
                                            std::tuple{176, 0x0C131B, kBlack}}) {
        reset();
        map(mapId, 50, 20);
        MapBackGround bg;
        bg.setBackGround(33, 0);
        bg.cloudRows.clear();
        paintAt(bg, 0, 400);
        EXPECT_EQ(at(100, 30), shade(sky)) << mapId;
        EXPECT_EQ(at(100, 75), layer) << mapId;
    }
}

TEST_F(PaintTest, ReducedPaintingIsTheSkyOneLayerAndABand) {
    GameCanvas::lowGraphics = true;
    picture("login1", 96, 20, kGreen);
    picture("sky0", 20, 200, kRed);
    MapBackGround bg;
    bg.setBackGround(0, 0);  // one layer, top 384
    paintAt(bg, 0, 380);
    EXPECT_EQ(at(100, 10), kGreen);
    EXPECT_EQ(at(100, 40), shade(0x8EC3FF));
    // The band 96 below the layer's top, 40 high: map 480..519.
    EXPECT_EQ(at(100, 99), shade(0x8EC3FF));
    EXPECT_EQ(at(100, 100), shade(0x42A2F7));
    EXPECT_EQ(at(100, 119), shade(0x42A2F7));

    LoadMap::tileset = 14;
    MapBackGround sky;
    sky.setBackGround(0, 0);
    reset();
    paintAt(sky, 0, 380);
    for (int y : {10, 60, 110}) EXPECT_EQ(at(100, y), shade(0xF2FAFA)) << y;
}

TEST_F(PaintTest, TheSkyPictureRepeatsEvery20PixelsAboveLayerZero) {
    picture("sky0", 2, 30, kBlue);
    MapBackGround bg;
    bg.setBackGround(6, 0);  // sky offset 35: the strip's top at 384 - 35
    bg.cloudRows.clear();
    paintAt(bg, 0, 330);
    for (int x : {0, 1, 20, 21, 180, 181}) EXPECT_EQ(at(x, 19), kBlue) << x;
    EXPECT_EQ(at(2, 19), shade(0x9DD2FF));
    EXPECT_EQ(at(0, 18), shade(0x9DD2FF));
}

TEST_F(PaintTest, CloudsFollowTheFarthestLayerPlusTheirDrift) {
    picture("login1", 96, 20, kGreen);
    picture("cloud0", 10, 10, kRed);
    MapBackGround bg;
    bg.setBackGround(6, 0);  // divisor 20
    MapBackGround::BgPoint cloud;
    cloud.x = 5000;  // 50 pixels
    cloud.y = 400;
    bg.cloudRows = {{cloud}};
    paintAt(bg, 40, 344);
    // The first paint only loads the cloud pictures.
    EXPECT_EQ(at(48, 56), kGreen);
    reset();
    paintAt(bg, 40, 344);
    // At map x 40 + 50 - 40 / 20, its left edge; centred on y 400.
    EXPECT_EQ(at(48, 56), kRed);
    EXPECT_EQ(at(47, 56), kGreen);
    EXPECT_EQ(at(57, 51), kRed);
    EXPECT_EQ(at(58, 51), kGreen);
}

TEST_F(PaintTest, TheFlashLightsTheSkyExceptOnItsDarkFrame) {
    MapBackGround bg;
    bg.setBackGround(0, 0);
    bg.cloudRows.clear();
    const std::pair<int, bool> counters[] = {{0, true},  {3, true},   {4, false}, {5, true},
                                             {6, true},  {7, false},  {10, false}};
    for (const auto& [counter, lit] : counters) {
        reset();
        MapBackGround::flashCounter = counter;
        paintAt(bg, 0, 250);
        EXPECT_EQ(at(100, 30), lit ? shade(0xF7F9FB) : shade(0x9DD2FF)) << counter;
    }
}

TEST_F(PaintTest, ABoltGrowsFromItsTopOnceItsLifeIsOver) {
    picture("thunder", 41, 101, kWhite);
    MapBackGround bg;
    bg.setBackGround(0, 0);  // top of layer 0 at 410, sky offset 75
    bg.cloudRows.clear();
    bg.thunderPicture = MapBackGround::picture("thunder");
    MapBackGround::BgPoint bolt;
    bolt.x = 50;
    bolt.y = -10;
    bolt.life = 10;
    bg.bolts = {bolt};
    // Its top at 410 - 10 - 75 - 20 = 305: screen y 55 with the camera at 250.
    const std::pair<int, int> heights[] = {{10, 0}, {11, 20}, {12, 47}, {13, 47}, {14, 74}, {20, 101}};
    for (const auto& [frame, height] : heights) {
        reset();
        bg.bolts[0].frame = frame;
        paintAt(bg, 0, 250);
        EXPECT_EQ(at(60, 55), height > 0 ? kWhite : shade(0x9DD2FF)) << frame;
        if (height > 0 && height < 60) {
            EXPECT_EQ(at(60, 55 + height - 1), kWhite) << frame;
            EXPECT_NE(at(60, 55 + height), kWhite) << frame;
        }
    }
}

TEST_F(PaintTest, TheScrollingSceneMovesByTheVoyageSpeedWithTheCameraStill) {
    // Layer 0 (b180) on top at map 465, its row's first prop (picture 3) 120
    // after each repetition's start, every 3530 pixels.
    marked("b180", 211, 10);
    picture("b183", 4, 4, kBlue);
    voyageSpeed(7);
    MapBackGround bg;
    bg.setBackGround(62, 0);
    for (int paints = 1; paints <= 3; ++paints) {
        reset();
        paintAt(bg, 0, 400);
    }
    // Scrolled 21 pixels: tiles from 190 - 211, the prop at 99.
    EXPECT_EQ(at(190, 70), kRed);
    EXPECT_EQ(at(191, 70), kGreen);
    EXPECT_EQ(at(98, 113), kBlue);  // bottom-centre at map y 465 + 10 + 40
}

TEST_F(PaintTest, TheScrollingSceneCostsTheSameAfterAnyTimeOnTheMap) {
    // Days of scrolling at once: each paint still walks only the screen.
    marked("b180", 211, 10);
    constexpr int32_t kSpeed = 2000000000;
    voyageSpeed(kSpeed);
    MapBackGround bg;
    bg.setBackGround(62, 0);
    for (int paints = 1; paints <= 5; ++paints) {
        reset();
        paintAt(bg, 0, 400);
    }
    const int edge = int(floorMod(-5LL * kSpeed, 211));
    EXPECT_EQ(at(edge, 70), kRed);
    EXPECT_EQ(at(edge == kW - 1 ? edge - 1 : edge + 1, 70), kGreen);
    EXPECT_GE(bg.autoScroll, 0);
}

TEST_F(PaintTest, EveryTypeStaysInsideItsLayoutWithoutPictures) {
    // No picture exists: every one is a 1 × 1 placeholder, every strip has
    // no frame. A layout built reduced may also be painted in full.
    for (int type = -2; type <= 65; ++type) {
        for (const int mapId : {170, 191}) {
            for (const bool reducedSetUp : {false, true}) {
                GameCanvas::lowGraphics = reducedSetUp;
                map(mapId, 30, 20);
                MapBackGround bg;
                bg.setBackGround(int8_t(type), 30);
                GameCanvas::lowGraphics = false;
                for (int frame = 0; frame < 20; ++frame) {
                    GameCanvas::canvasFrameCounter = frame;
                    voyageSpeed(frame);
                    bg.update();
                    bg.updateCloud();
                    paintAt(bg, frame * 13, frame * 7 - 100);
                }
            }
        }
    }
}

TEST_F(PaintTest, EachWindmillTurnsThroughItsOwnFrames) {
    // The big one: 2 frames of 50 × 50; the small one: 3 frames of 24 × 24.
    picture("chong", 50, 100, [](int, int y) { return y < 50 ? kRed : kBlue; });
    const uint32_t small[] = {kGreen, kWhite, kYellow};
    picture("chongnho", 24, 72, [&](int, int y) { return small[y / 24]; });
    MapBackGround::bigWindmill.reset();
    MapBackGround::smallWindmill.reset();
    MapBackGround bg;
    bg.setBackGround(0, 0);
    bg.cloudRows.clear();
    // With the camera at (0, 380) the big one turns at (123, 37) on layer
    // 0's tile from -64, the small one at (179, 48) on layer 1's.
    const struct {
        int tick;
        uint32_t big, small;
    } frames[] = {{0, kRed, kGreen}, {4, kBlue, kWhite}, {8, kRed, kYellow}, {12, kRed, kGreen}};
    for (const auto& f : frames) {
        reset();
        GameCanvas::canvasFrameCounter = f.tick;
        paintAt(bg, 0, 380);
        EXPECT_EQ(at(123, 37), f.big) << f.tick;
        EXPECT_EQ(at(179, 48), f.small) << f.tick;
    }
}
