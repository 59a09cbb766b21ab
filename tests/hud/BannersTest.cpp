// The map-name banner over updates and its zone line, and the PvP banners.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <vector>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "platform/DrawingFixture.h"
#include "platform/T.h"
#include "platform/T_E.h"
#include "platform/mFont.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using I = Interface_Game;

// Steps the map-name and PvP banners by hand and checks their positions, timers, texts and a few
// painted pixels. All banner state is static in Interface_Game, so each test first sets the canvas
// size it relies on and then starts a banner through setMapShown or setTypePvP before updating or
// painting. The paint tests use flat-coloured pictures, so one pixel tells whether, or which frame
// of, a banner was drawn.
void screen(int32_t w, int32_t h, bool compact = false) {
    GameCanvas::canvasWidth = w;
    GameCanvas::canvasHeight = h;
    GameCanvas::canvasHalfWidth = w / 2;
    GameCanvas::smallScreen = compact;
}

// The banner's y after each update until it is gone.
std::vector<int32_t> bannerPath() {
    // The font and the name must be in place before setMapShown, which sets the banner's width
    // from the text measured in the name font.
    mFont::loadmFont();
    I::mapNameText = "Làng Cát";
    I::setMapShown(0);
    std::vector<int32_t> path;
    // A finished banner has a timer below 0. The limit of 400 ends the loop if that never happens,
    // and path[i] holds the position after update i + 1.
    for (int i = 0; i < 400 && I::bannerTimer >= 0; ++i) {
        I::updateShowNameMap();
        path.push_back(I::bannerY);
    }
    return path;
}

class MapBanner : public GameTest {};

TEST_F(MapBanner, HoldsForEightyUpdatesThenDipsAndRisesOut) {
    screen(320, 480);
    const std::vector<int32_t> path = bannerPath();
    // The ranges below index up to 86, so a banner that ended early must stop the test here.
    ASSERT_GT(path.size(), 90u);
    for (size_t i = 0; i < 80; ++i) EXPECT_EQ(path[i], 110) << i;
    // The steps from 110 are +6, +4, +2, 0, -2 and -4: the speed drops by 2 per update, which
    // turns the dip into a rise.
    EXPECT_EQ(std::vector<int32_t>(path.begin() + 80, path.begin() + 86),
              (std::vector<int32_t>{116, 120, 122, 122, 120, 116}));
    EXPECT_LE(path.back(), 0);
    EXPECT_EQ(I::bannerTimer, -1);
    // Starts at 84, the first value after the two equal 122s at the turning point; from there
    // every step must go up the screen.
    for (size_t i = 84; i + 1 < path.size(); ++i) EXPECT_LT(path[i + 1], path[i]) << i;
}

TEST_F(MapBanner, CompactScreensShowItAtFifty) {
    screen(180, 160, true);
    const std::vector<int32_t> path = bannerPath();
    EXPECT_EQ(path.front(), 50);
    EXPECT_EQ(path[79], 50);
}

TEST_F(MapBanner, WidthFollowsTheNameButIsAtLeastAHundred) {
    mFont::loadmFont();
    // One letter is far narrower than the minimum, so the width comes from the lower limit of 100
    // and not from the text.
    I::mapNameText = "A";
    I::setMapShown(1);
    EXPECT_EQ(I::bannerWidth, 100);
    EXPECT_EQ(I::scoreTableKind, 1);
    I::mapNameText = "Thành phố cảng phía tây xa xôi";
    // Set to a value other than -1 beforehand, so the check below proves that setMapShown resets
    // it.
    I::eventBarMax = 40;
    I::setMapShown(0);
    EXPECT_EQ(I::bannerWidth, I::nameFont()->getWidthExactOf(I::mapNameText) + 20);
    EXPECT_GT(I::bannerWidth, 100);
    EXPECT_EQ(I::eventBarMax, -1);
}

TEST_F(MapBanner, ZoneLineInBothTextSets) {
    T::loadT();
    // Zones count from 0 but are shown from 1, so zone 2 reads as 3. The line is built from
    // whichever text set was loaded last.
    LoadMap::currentZone = 2;
    EXPECT_EQ(I::zoneLineText(), "- Khu 3 -");
    T_E::loadT_E();
    EXPECT_EQ(I::zoneLineText(), "- Area 3 -");
    // The zone number is a signed byte.
    LoadMap::currentZone = 127;
    // 127 + 1 does not fit in a signed byte and wraps to -128; the test pins that result.
    EXPECT_EQ(I::zoneLineText(), "- Area -128 -");
}

class BannerPaint : public DrawingTest {
protected:
    // The canvas has the same 200 x 120 as the drawing surface, so banner positions computed from
    // it land on pixels that can be read back.
    BannerPaint() : DrawingTest(200, 120) {
        screen(200, 120);
        g.setClip(0, 0, 200, 120);
        AvMainImages::nenfocus = picture(76, 36, std::vector<uint32_t>(76 * 36, 0xFF00FF00u));
        GameScreen::player.reset();
    }
    // The player and the picture are statics and would otherwise outlive this fixture.
    ~BannerPaint() override {
        GameScreen::player.reset();
        AvMainImages::nenfocus.reset();
    }
    mGraphics g;
};

// The banner reads the own player's level where the player keeps it: no
// banner without a player or at level 1.
TEST_F(BannerPaint, ShownOnlyWhileTheOwnPlayerIsAboveLevelOne) {
    // Runs one banner to its end, which also loads the font and sets the name; the next two lines
    // start it again and advance it once to the known height of 38.
    bannerPath();
    I::setMapShown(0);
    I::updateShowNameMap();
    ASSERT_EQ(I::bannerY, 38);
    struct Case {
        bool player;
        int32_t level;
        bool shown;
    } cases[] = {{false, 0, false}, {true, 1, false}, {true, 2, true}, {true, 100, true}};
    for (const Case& c : cases) {
        // Wipes the surface, so a banner painted for an earlier case cannot count for this one.
        reset();
        GameScreen::player.reset();
        if (c.player) {
            GameScreen::player = std::make_shared<Player>();
            GameScreen::player->level = c.level;
        }
        I::paintShowNameMap(g);
        EXPECT_EQ(at(60, 30) == 0xFF00FF00u, c.shown) << c.player << " level " << c.level;
    }
}

struct PvpStart {
    int8_t type;
    int8_t timer;
    int32_t dx, dy;
};

TEST(PvpBanner, EachTypeStartsWithItsTimeAndOffset) {
    screen(400, 300);
    // With a canvas 400 wide, types 0 and 2 start half a width, 200 px, to the left and right;
    // type 1 starts in place, and types 3 and 4 are offset vertically.
    const PvpStart starts[] = {{0, 25, -200, 0}, {1, 75, 0, 0}, {2, 25, 200, 0}, {3, 60, 0, 220}, {4, 60, 0, -80}};
    for (const PvpStart& s : starts) {
        I::setTypePvP(s.type);
        EXPECT_EQ(I::pvpBannerType, s.type);
        EXPECT_EQ(I::pvpBannerTimer, s.timer) << int(s.type);
        EXPECT_EQ(I::pvpBannerDx, s.dx) << int(s.type);
        EXPECT_EQ(I::pvpBannerDy, s.dy) << int(s.type);
    }
}

// The offsets after n updates of a banner of that type.
std::pair<int32_t, int32_t> afterUpdates(int8_t type, int n) {
    // Starts the banner afresh on each call, so n counts from the start and not from the previous
    // check.
    I::setTypePvP(type);
    for (int i = 0; i < n; ++i) I::updateTypePvP();
    return {I::pvpBannerDx, I::pvpBannerDy};
}

TEST(PvpBanner, SlidesInStopsAtTheCentreAndLeaves) {
    screen(400, 300);
    EXPECT_EQ(afterUpdates(0, 1), std::pair(-150, 0));
    // Type 0 moves 50 px per update, from -200 to -150 after one, and must stop at 0 instead of
    // running past it. It rests through update 20 and has gone 100 px further by update 22.
    EXPECT_EQ(afterUpdates(0, 9), std::pair(0, 0));
    EXPECT_EQ(afterUpdates(0, 20), std::pair(0, 0));
    EXPECT_EQ(afterUpdates(0, 22), std::pair(100, 0));
    EXPECT_EQ(afterUpdates(2, 2), std::pair(40, 0));
    // Type 2 covers 80 px per update, 200 to 120 to 40; a full third step would give -40, so the
    // offset is held at 0.
    EXPECT_EQ(afterUpdates(2, 3), std::pair(0, 0));
    EXPECT_EQ(afterUpdates(2, 23), std::pair(-150, 0));
    EXPECT_EQ(afterUpdates(3, 2), std::pair(0, 60));
    EXPECT_EQ(afterUpdates(3, 9), std::pair(0, 0));
    EXPECT_EQ(afterUpdates(4, 5), std::pair(0, -30));
    EXPECT_EQ(afterUpdates(4, 9), std::pair(0, 0));
}

TEST(PvpBanner, EndsWhenItsTimeRunsOutAndRestartsOnANewNotice) {
    screen(400, 300);
    I::setTypePvP(3);
    for (int i = 0; i < 59; ++i) I::updateTypePvP();
    EXPECT_EQ(I::pvpBannerType, 3);
    // Type 3 has one update left of its 60. The new notice replaces it with a full 75 instead of
    // inheriting what remained.
    I::setTypePvP(1);
    EXPECT_EQ(I::pvpBannerTimer, 75);
    for (int i = 0; i < 74; ++i) I::updateTypePvP();
    EXPECT_EQ(I::pvpBannerType, 1);
    I::updateTypePvP();
    EXPECT_EQ(I::pvpBannerType, -1);
}

class CountdownPicture : public DrawingTest {
protected:
    // The six-frame strip sits at index 1, the picture for type 1, and the list is padded to five
    // entries so that types 0 to 4 each have one.
    CountdownPicture() : DrawingTest(64, 64) {
        screen(64, 64);
        g.setClip(0, 0, 64, 64);
        // Six 20 x 20 frames, frame f of colour 0xFF0000 + f.
        std::vector<uint32_t> pixels;
        for (uint32_t f = 0; f < 6; ++f) pixels.insert(pixels.end(), 400, 0xFFFF0000u + f);
        I::pvpTypeImages = {picture(1, 1, {0xFFFFFFFFu}), picture(20, 120, pixels)};
        I::pvpTypeImages.resize(5, picture(1, 1, {0xFFFFFFFFu}));
    }
    mGraphics g;
};

TEST_F(CountdownPicture, FrameFollowsTheTimeLeft) {
    // The cases sit on both sides of each change: 75 alone shows frame 5, 74 to 60 frame 4, 59 to
    // 50 frame 3, 49 to 35 frame 2, 34 to 25 frame 1, and the rest frame 0.
    const struct {
        int8_t timer;
        uint32_t frame;
    } cases[] = {{75, 5}, {74, 4}, {60, 4}, {59, 3}, {50, 3}, {49, 2}, {35, 2}, {34, 1}, {25, 1}, {24, 0}, {1, 0}};
    for (const auto& c : cases) {
        I::setTypePvP(1);
        // Overrides the timer that setTypePvP has just set, so the order of these two lines
        // matters.
        I::pvpBannerTimer = c.timer;
        reset();
        I::paintShowtypePvP(g, 30, 30);
        EXPECT_EQ(at(30, 30), 0xFFFF0000u + c.frame) << int(c.timer);
    }
}
}  // namespace
