// The seaside backdrop of the account and loading screens: its set-up by day
// and by night, its painting in screen coordinates (checked on pixels with
// plain fixture pictures), its animation and the loading screen's use of it.
#include "BackGroundFixture.h"
#include "messages/FrameImage.h"
#include "ui/GameMidlet.h"

namespace {
// The fixture pictures are in plain colours, so one pixel tells which layer ended on top. The
// sampled rows are worked out from a height of 260 and move with it.
class BackdropTest : public BackGroundTest {
protected:
    BackdropTest() : BackGroundTest(320, 260) {}

    // Fixture pictures of both looks: back coasts green, front coasts blue
    // (40 high), the sea's two frames yellow over white, clouds red, stars
    // white 5 × 5 frames.
    static void coastPictures() {
        for (const char* back : {"login1", "login3"}) picture(back, 96, 20, kGreen);
        for (const char* front : {"login0", "login2"}) picture(front, 48, 40, kBlue);
        for (const char* sea : {"sea0", "sea3"}) picture(sea, 24, 48, [](int, int y) { return y < 24 ? kYellow : kWhite; });
        for (const char* sky : {"sky0", "sky4"}) picture(sky, 2, 30, kRed);
        for (int i = 0; i < 3; ++i) picture("cloud" + std::to_string(i), 20, 10, kRed);
        // 60 rows give twelve frames of 5, enough for the star types 0, 3, 6 and 9 with three
        // frames from each.
        picture("star", 5, 60, kWhite);
    }
    int count(uint32_t colour, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 320; ++x) n += at(x, y) == colour;
        }
        return n;
    }
    // By night the stars are kept in cloudRows[0], the same container that holds the clouds by
    // day. No row at all counts as no stars.
    static size_t starCount(const MapBackGround& bg) { return bg.cloudRows.empty() ? 0 : bg.cloudRows[0].size(); }
};
}  // namespace

// dayNight has to be set before the set-up call, which picks the look, the colours and the
// contents of cloudRows by it. The star counts belong to width 320.
TEST_F(BackdropTest, ANightScreen320WideHas17LoginAnd22LoadingStars) {
    GameCanvas::dayNight = 1;
    MapBackGround login;
    login.setBGLogin();
    EXPECT_EQ(login.look, 2);
    EXPECT_EQ(login.skyColor, 0x467078);
    ASSERT_EQ(login.cloudRows.size(), 1u);
    EXPECT_EQ(starCount(login), 17u);
    for (const auto& star : login.cloudRows[0]) {
        EXPECT_GE(star.y, 1);
        EXPECT_LE(star.y, 260 - 230);
        EXPECT_EQ(star.type % 3, 0);
        EXPECT_LE(star.type, 9);
    }
    MapBackGround loading;
    loading.setBGLoading();
    EXPECT_EQ(starCount(loading), 22u);
    EXPECT_EQ(loading.lowerColor, 0x3377B1);
    for (const auto& star : loading.cloudRows[0]) EXPECT_LE(star.y, 260 - 175);
}

// The first six types are the same at both widths, so one table serves 300 and 301. Night replaces
// type 6 by 10 and type 5 by 9.
TEST_F(BackdropTest, SixCoastObjectsUpTo300PixelsWideEightAbove) {
    const int dayTypes[] = {12, 6, 6, 5, 4, 7, 7, 4};
    const int nightTypes[] = {12, 10, 10, 9, 4, 7, 7, 4};
    for (const auto& [width, objects] : {std::pair{300, 6u}, std::pair{301, 8u}}) {
        for (const int8_t night : {0, 1}) {
            screen(width, 260);
            GameCanvas::dayNight = night;
            MapBackGround bg;
            bg.setBGLogin();
            ASSERT_EQ(bg.objects.size(), objects) << width;
            for (size_t i = 0; i < objects; ++i) {
                EXPECT_EQ(bg.objects[i].type, night ? nightTypes[i] : dayTypes[i]) << i;
            }
            // Object 0 drifts left by day only.
            if (night) {
                EXPECT_EQ(bg.objects[0].vx, 0);
            } else {
                // Speeds are in hundredths of a pixel per update, so by day the object moves 0.10
                // to 0.29 pixel to the left each time.
                EXPECT_LE(bg.objects[0].vx, -10);
                EXPECT_GE(bg.objects[0].vx, -29);
            }
            // exactX is the position in hundredths and must start in step with x, because
            // updateBoat moves exactX and derives x from it.
            EXPECT_EQ(bg.objects[0].exactX, bg.objects[0].x * 100);
        }
    }
}

TEST_F(BackdropTest, DayCloudsOnlyOnScreensHigherThan230) {
    for (const auto& [height, rows] : {std::pair{230, 0u}, std::pair{231, 3u}}) {
        screen(320, height);
        MapBackGround login;
        login.setBGLogin();
        MapBackGround loading;
        loading.setBGLoading();
        EXPECT_EQ(login.cloudRows.size(), rows) << height;
        EXPECT_EQ(loading.cloudRows.size(), rows) << height;
        for (size_t i = 0; i < login.cloudRows.size(); ++i) {
            EXPECT_GE(login.cloudRows[i].size(), 1u);
            EXPECT_LE(login.cloudRows[i].size(), 2u);
            for (const auto& cloud : login.cloudRows[i]) {
                // Row heights before the scatter of up to 9 pixels: at height 231 they are -59,
                // -24 and 1, the middle row 5 lower than even spacing would put it.
                const int rowY = height - 290 + 30 * int(i) + (i == 1 ? 5 : 0);
                EXPECT_LE(std::abs(cloud.y - rowY), 9);
                // The slowest speed allowed in row i: -100, -20 and -11 hundredths for rows 0, 1
                // and 2, so the limit falls from row to row.
                EXPECT_LE(cloud.vx, -100 / (4 * int(i) + 1));
            }
        }
    }
}

TEST_F(BackdropTest, TheLoginBackdropPaintsSkyCoastsAndSea) {
    coastPictures();
    MapBackGround bg;
    bg.setBGLogin();
    mGraphics g;
    bg.paintBgLogin(g);
    // The sky picture is 2 wide and covers rows -15 to 14. Columns 0 and 1 show it; column 2 shows
    // the plain sky colour, up to the next copy at 20.
    EXPECT_EQ(at(0, 5), kRed);                       // sky picture from 260 - 275, every 20
    EXPECT_EQ(at(2, 5), shade(0x9DD2FF));
    EXPECT_EQ(at(300, 30), kGreen);                  // back coast from 260 - 239
    EXPECT_EQ(at(300, 100), kBlue);                  // front coast from 260 - 191, under the sea
    EXPECT_EQ(at(300, 80), kYellow);                 // sea frame 0 over it
    EXPECT_EQ(at(300, 120), shade(0x9DD2FF));
    reset();
    GameCanvas::canvasFrameCounter = 8;              // frame (tick / 8) mod 2
    bg.paintBgLogin(g);
    EXPECT_EQ(at(300, 80), kWhite);
}

TEST_F(BackdropTest, CloudsAndStarsShowFromTheSecondPaint) {
    coastPictures();
    for (const int8_t night : {0, 1}) {
        GameCanvas::dayNight = night;
        const uint32_t mark = night ? kWhite : kRed;
        MapBackGround bg;
        bg.setBGLogin();
        bg.cloudRows[0].resize(1);
        // Column 105 lies between the sky copies at 100 and 120, so the red sky picture cannot be
        // taken for the cloud.
        bg.cloudRows[0][0].x = night ? 105 : 10500;  // clouds in hundredths
        bg.cloudRows[0][0].y = 10;
        mGraphics g;
        reset();
        bg.paintBgLogin(g);
        EXPECT_EQ(at(105, 10), shade(night ? 0x467078 : 0x9DD2FF)) << int(night);
        reset();
        bg.paintBgLogin(g);
        EXPECT_EQ(at(105, 10), mark) << int(night);
    }
}

TEST_F(BackdropTest, LowGraphicsLeavesTheDayBackdropWithoutClouds) {
    coastPictures();
    GameCanvas::lowGraphics = true;
    MapBackGround bg;
    bg.setBGLogin();
    bg.cloudRows[0].resize(1);
    bg.cloudRows[0][0].x = 10500;
    bg.cloudRows[0][0].y = 10;
    mGraphics g;
    // Clouds would show from the second paint, so a single round would prove nothing. The rows
    // still exist in low graphics, but the update must leave x alone too.
    for (int i = 0; i < 3; ++i) {
        bg.updateCloudLogin();
        bg.paintBgLogin(g);
    }
    EXPECT_EQ(bg.cloudRows[0][0].x, 10500);
    EXPECT_EQ(at(105, 10), shade(0x9DD2FF));
}

TEST_F(BackdropTest, TheLoadingBackdropsFirstPaintOnlyLoads) {
    coastPictures();
    MapBackGround bg;
    bg.setBGLoading();
    bg.cloudRows.clear();
    mGraphics g;
    bg.paintBgLoading(g);
    EXPECT_EQ(at(0, 50), kRed);                 // the sky picture from 260 - 215
    EXPECT_EQ(at(300, 180), shade(0x9DD2FF));   // no coast yet
    reset();
    bg.paintBgLoading(g);
    // The back coast covers rows 76 to 95, so row 110 is plain sky again before the lower colour
    // begins at 120.
    EXPECT_EQ(at(300, 85), kGreen);             // back coast from 260 - 184 (20 rows)
    EXPECT_EQ(at(300, 110), shade(0x9DD2FF));
    EXPECT_EQ(at(300, 121), shade(0x42A2F7));   // the lower colour from 260 - 140
    EXPECT_EQ(at(300, 130), kYellow);           // sea: 20 rows from 260 - 136
    EXPECT_EQ(at(300, 150), shade(0x42A2F7));
    // Thirty visible rows from 159 end at 188, so 188 and 189 test both sides of the lower edge.
    EXPECT_EQ(at(300, 160), kBlue);             // front coast: rows 10..39 from 260 - 101
    EXPECT_EQ(at(300, 188), kBlue);
    EXPECT_EQ(at(300, 189), shade(0x42A2F7));
}

TEST_F(BackdropTest, ObjectsInFrontAndBehindButNeverObjectZero) {
    // Day types: objects 1 and 2 picture 6, 3 picture 5, 4 and 7 picture 4,
    // 5 and 6 picture 7.
    picture("login4", 4, 4, kRed);
    picture("login5", 4, 4, kGreen);
    picture("login6", 4, 4, kBlue);
    picture("login7", 4, 4, kWhite);
    coastPictures();
    MapBackGround bg;
    bg.setBGLogin();
    ASSERT_EQ(bg.objects.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        bg.objects[i].x = 20 + 35 * int(i);
        bg.objects[i].y = 250;  // bottom-centre: rows 246..249
    }
    // The set-up gives object 0 type 12, for which no picture is made here. With type 4 it would
    // show red if either painter drew it.
    bg.objects[0].type = 4;
    const uint32_t colours[] = {kRed, kBlue, kBlue, kGreen, kRed, kWhite, kWhite, kRed};
    mGraphics g;
    bg.paintObjFristLogin(g);
    for (size_t i = 0; i < 8; ++i) {
        const bool drawn = i >= 1 && i <= 3;
        EXPECT_EQ(at(20 + 35 * int(i), 248) == colours[i], drawn) << "behind " << i;
    }
    reset();
    bg.paintObjLastLogin(g);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(at(20 + 35 * int(i), 248) == colours[i], i >= 4) << "in front " << i;
    }
    // The loading backdrop has only object 0.
    MapBackGround loading;
    loading.setBGLoading();
    EXPECT_EQ(loading.objects.size(), 1u);
}

TEST_F(BackdropTest, EachLookLoadsItsOwnPictures) {
    // Picture i is 10 + i wide, so the width found in a slot tells which picture was loaded there,
    // and 0 means none was.
    for (int i = 0; i <= 10; ++i) picture("login" + std::to_string(i), 10 + i, 2, kGreen);
    picture("sea0", 30, 2, kGreen);
    picture("sea3", 33, 2, kGreen);
    for (const int8_t night : {0, 1}) {
        GameCanvas::dayNight = night;
        MapBackGround bg;
        bg.setBGLogin();
        ASSERT_EQ(bg.loginPictures.size(), 11u);
        // Night takes 2 and 3 for 0 and 1, 9 for 5 and 10 for 6; 4 and 7 serve both looks.
        const std::vector<int> loaded = night ? std::vector<int>{2, 3, 4, 7, 9, 10} : std::vector<int>{0, 1, 4, 5, 6, 7};
        for (int i = 0; i <= 10; ++i) {
            const bool wanted = std::find(loaded.begin(), loaded.end(), i) != loaded.end();
            EXPECT_EQ(widthOf(bg.loginPictures[size_t(i)]), wanted ? 10 + i : 0) << int(night) << " slot " << i;
        }
        EXPECT_EQ(widthOf(bg.seaStrip), night ? 33 : 30);
    }
}

TEST_F(BackdropTest, CloudsDriftAndComeBackFromTheRight) {
    MapBackGround bg;
    bg.setBGLogin();
    MapBackGround::BgPoint cloud;
    cloud.x = -8800;
    cloud.vx = -150;
    cloud.type = 2;
    // The cloud is put in row 2 because the new speed depends on the row: 100 to 199 divided by 4
    // * 2 + 1 = 9 gives -11 to -22.
    bg.cloudRows = {{}, {}, {cloud}};
    bg.updateCloudLogin();
    EXPECT_EQ(bg.cloudRows[2][0].x, -8950);
    // At -8950 the cloud was still left to drift; this update takes it 60 pixels past the right
    // edge, give or take 9, which is 371 to 389 pixels.
    bg.updateCloudLogin();
    const auto& back = bg.cloudRows[2][0];
    EXPECT_GE(back.x, (320 + 60 - 9) * 100);
    EXPECT_LE(back.x, (320 + 60 + 9) * 100);
    EXPECT_LE(back.vx, -100 / 9);
    EXPECT_GE(back.vx, -199 / 9);
    EXPECT_EQ(back.type, 2);
}

TEST_F(BackdropTest, AStarTwinklesThroughItsThreeFramesAndRests) {
    GameCanvas::dayNight = 1;
    MapBackGround bg;
    bg.setBGLogin();
    auto& star = bg.cloudRows[0][0];
    star.flag = true;
    star.frame = 0;
    std::vector<int> frames;
    // Five updates count the frame up to 5 with the flag on; the sixth clears the flag and sets
    // the frame back to 4, the value it rests on.
    for (int i = 0; i < 6; ++i) {
        bg.updateCloudLogin();
        if (star.flag) frames.push_back(star.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(star.flag);
    EXPECT_EQ(star.frame, 4);
}

TEST_F(BackdropTest, TheDriftingObjectComesBackAtTheRight) {
    MapBackGround bg;
    bg.setBGLoading();
    auto& boat = bg.objects[0];
    boat.exactX = -10050;
    boat.vx = -60;
    boat.y = 30;
    boat.vy = 4;
    bg.updateBoat();
    // -10050 - 60 = -10110 gives x = -101. x is taken before exactX jumps to the right, so it
    // shows the old place until a later update.
    EXPECT_EQ(boat.x, -101);
    EXPECT_GE(boat.exactX, (320 + 60 - 9) * 100);
    EXPECT_LE(boat.exactX, (320 + 60 + 9) * 100);
    EXPECT_EQ(boat.y, 26);  // going down is turned up while below 0
}

TEST_F(BackdropTest, TheLoadingScreenShowsItsBackdropOnlyWhileDrawingIsNotReduced) {
    coastPictures();
    struct Case {
        bool lowGraphics;
        int8_t device;
        bool shown;
    } cases[] = {{true, 2, false}, {false, 0, false}, {false, 4, false}, {false, 2, true}};
    // The case that shows the backdrop is last, so loadingBackground is there for the checks after
    // the loop.
    for (const Case& c : cases) {
        GameCanvas::lowGraphics = c.lowGraphics;
        GameMidlet::deviceType = c.device;
        GameCanvas::loadingBackground.reset();
        GameCanvas::loginBackground = std::make_shared<MapBackGround>();
        MapBackGround::showLoading();
        EXPECT_FALSE(GameCanvas::loginBackground);  // rebuilt by the sequence's background step
        EXPECT_EQ(bool(GameCanvas::loadingBackground), c.shown);
        reset();
        mGraphics g;
        MapBackGround::paintLoading(g, true);
        MapBackGround::paintLoading(g, true);
        EXPECT_EQ(at(300, 85), c.shown ? kGreen : 0xFF000000u);
    }
    // Only while it settles.
    reset();
    mGraphics g;
    // The pictures are loaded by now, so black here comes from the false argument.
    MapBackGround::paintLoading(g, false);
    EXPECT_EQ(at(300, 85), 0xFF000000u);
    const int x = GameCanvas::loadingBackground->objects[0].exactX;
    MapBackGround::updateLoading(false);
    EXPECT_EQ(GameCanvas::loadingBackground->objects[0].exactX, x);
    MapBackGround::updateLoading(true);
    EXPECT_NE(GameCanvas::loadingBackground->objects[0].exactX, x);
    GameMidlet::deviceType = 2;
}
