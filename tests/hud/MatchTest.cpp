// Match, arena and watch overlays, the quick-chat list and the crew damage
// table.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "hud/Interface_Game.h"
#include "messages/MainClan.h"
#include "platform/DrawingFixture.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace {
using hudtest::shade;
using I = Interface_Game;

// Sets the size the HUD code lays itself out by. The drawing surface has its own size, so a
// painting test must give both the same numbers.
void screen(int32_t w, int32_t h) {
    GameCanvas::canvasWidth = w;
    GameCanvas::canvasHeight = h;
    GameCanvas::canvasHalfWidth = w / 2;
}

class WatchPanel : public GameTest {};

TEST_F(WatchPanel, ShownWhileTheCountdownRunsOrOnTheWatchMaps) {
    GameCanvas::loadMap = nullptr;
    I::watchCountdown.secondsLeft = 30;
    // Without a map the panel stays hidden even with 30 seconds left; the same countdown shows it
    // as soon as there is a map.
    EXPECT_FALSE(I::checkPaintWatch());
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    EXPECT_TRUE(I::checkPaintWatch());
    // With the countdown at 0 the map id alone decides. The cases put the edge between 994 and
    // 995, and all of those from 995 up show the panel.
    I::watchCountdown.secondsLeft = 0;
    const struct {
        int32_t map;
        bool shown;
    } maps[] = {{994, false}, {995, true}, {996, true}, {1200, true}, {3, false}};
    for (const auto& m : maps) {
        GameCanvas::loadMap->mapID = m.map;
        EXPECT_EQ(I::checkPaintWatch(), m.shown) << m.map;
    }
}

class Overlay : public DrawingTest {
protected:
    // The canvas globals repeat the 200 x 160 of the surface, so positions counted from the right
    // edge or the centre land where at() looks for them.
    Overlay() : DrawingTest(200, 160) {
        screen(200, 160);
        g.setClip(0, 0, 200, 160);
    }
    static std::shared_ptr<mImage> solid(int w, int h, uint32_t argb) {
        return picture(w, h, std::vector<uint32_t>(size_t(w * h), argb));
    }
    mGraphics g;
};

TEST_F(Overlay, Map996ShowsTheWatchPanelWithoutACountdown) {
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapID = 996;
    I::watchCountdown.secondsLeft = 0;
    I::watchCountdown.kind = 0;
    I::paintShowNameMap(g);
    // The framed panel left of its centre at w - 33, from y 42, 32 high.
    EXPECT_EQ(at(200 - 33 - 25, 70), shade(0x866C4E));
    EXPECT_EQ(at(200 - 33 - 25, 30), kBackground);
}

// The score table stands at the centre in the watch view (the game
// screen's view type 1) and 8 px right of it otherwise.
TEST_F(Overlay, TheScoreTableCentresInTheWatchView) {
    mFont::loadmFont();
    GameCanvas::loadMap = std::make_shared<LoadMap>();
    GameCanvas::loadMap->mapID = 995;
    I::watchCountdown.firstScore = 1;
    I::watchCountdown.secondScore = 1;
    // Scans column by column from the left through the top 40 rows, so the first pixel that isn't
    // background gives the left edge of the table. The result is -1 when nothing was drawn.
    auto leftmostInk = [this] {
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (at(x, y) != kBackground) return x;
            }
        }
        return -1;
    };
    int left[2] = {};
    for (int8_t view : {0, 1}) {
        // Wiping the canvas between the views matters: ink left from the first would give the
        // second the same left edge.
        reset();
        GameScreen::viewType = view;
        for (int paint = 0; paint < 2; ++paint) I::paintWatchMap(g);  // the first call looks for the picture
        left[view] = leftmostInk();
    }
    // The view type is static, so it is put back for the tests that follow.
    GameScreen::viewType = 0;
    // If nothing were drawn both edges would be -1, and a comparison alone would not tell why it
    // failed.
    ASSERT_GE(left[1], 0);
    EXPECT_EQ(left[0] - left[1], 8);
}

// Three rows of 7 x 7 pips: unlit, lit for the second score, lit for the
// first score.
std::shared_ptr<mImage> pipPicture() {
    std::vector<uint32_t> pixels;
    // Each colour fills 49 pixels, one whole 7 x 7 pip, so the order of the colours is the order
    // of the rows.
    for (uint32_t colour : {0xFF101010u, 0xFF0000FFu, 0xFF00FF00u}) pixels.insert(pixels.end(), 49, colour);
    return DrawingTest::picture(7, 21, pixels);
}

TEST_F(Overlay, WinPipsOfBothScoresAndTheirSidesByPkMode) {
    // The other four pictures only have to exist; index 3 is the one with the pips.
    I::pvpMatchImages.assign(5, solid(1, 1, 0xFFFFFFFFu));
    I::pvpMatchImages[3] = pipPicture();
    I::pvpWinPips = 3;
    I::watchCountdown.firstScore = 2;
    I::watchCountdown.secondScore = 0;
    HudFighter left;
    HudFighter right;
    I::paintPvPFighters(g, &left, &right);
    const int32_t x0 = 100;
    // Pips stand 17, 25 and 33 px from the centre on each side. A first score of 2 lights the
    // inner two on the right, and a second score of 0 leaves the left side dark.
    EXPECT_EQ(at(x0 + 17, 30), 0xFF00FF00u);
    EXPECT_EQ(at(x0 + 25, 30), 0xFF00FF00u);
    EXPECT_EQ(at(x0 + 33, 30), 0xFF101010u);
    for (int32_t dx : {17, 25, 33}) EXPECT_EQ(at(x0 - dx, 30), 0xFF101010u) << dx;

    reset();
    // PK mode 4 on the left fighter changes the sides: the first score's 2 now counts on the left
    // in green, and the second score's 1 lights one blue pip on the right.
    left.pkMode = 4;
    I::watchCountdown.secondScore = 1;
    I::paintPvPFighters(g, &left, &right);
    EXPECT_EQ(at(x0 - 17, 30), 0xFF00FF00u);
    EXPECT_EQ(at(x0 - 33, 30), 0xFF101010u);
    EXPECT_EQ(at(x0 + 17, 30), 0xFF0000FFu);
    EXPECT_EQ(at(x0 + 25, 30), 0xFF101010u);

    // One fighter missing: no pips.
    reset();
    I::paintPvPFighters(g, &left, nullptr);
    EXPECT_EQ(at(x0 - 17, 30), kBackground);
}

TEST_F(Overlay, ArenaIconFramesFromTheServerAreClamped) {
    // Two 6 x 6 frames: red, then green.
    std::vector<uint32_t> pixels(36, 0xFFFF0000u);
    pixels.insert(pixels.end(), 36, 0xFF00FF00u);
    // Each strip has two frames, so 0 and 1 are the only valid frame numbers.
    for (auto& strip : I::arenaImages) strip = std::make_shared<FrameImage>(picture(6, 12, pixels), 2);
    I::arenaMark = solid(1, 1, 0xFFFFFFFFu);
    I::arenaPanelX = 100;
    I::arenaPanelY = 80;
    GameCanvas::lowGraphics = true;
    // The second number is the frame. 9 is brought down to the last one, green, and -3 up to the
    // first, red.
    I::arenaIcons[0] = {0, 9};
    I::arenaIcons[1] = {0, -3};
    // Here the first number, 7, is the one out of range. The frame is valid, yet nothing is drawn,
    // so the place stays empty instead of showing some other icon.
    I::arenaIcons[2] = {7, 1};
    I::paintInfoTeamBattle(g);
    // The three icons stand 16 px apart, at 9 above and 7 and 23 below the panel's y.
    EXPECT_EQ(at(100 - 35, 80 - 9), 0xFF00FF00u);
    EXPECT_EQ(at(100 - 35, 80 + 7), 0xFFFF0000u);
    EXPECT_EQ(at(100 - 35, 80 + 23), kBackground);
}

TEST_F(Overlay, WatchModeColumnsPlaceBarsByRowAndSide) {
    screen(200, 160);
    HudFighter rightSide;
    rightSide.watchSide = 2;
    rightSide.watchRow = 2;
    // Half of the health fills 33 of the 66 px. The bar covers x = 107 to 172 and is flipped, so
    // the fill takes 140 to 172.
    rightSide.hp = 50;
    rightSide.maxHp = 100;
    HudFighter none;
    none.watchRow = 0;
    I::paintViewFighters(g, {rightSide, none});
    // HP bar at (w - 93, 67), 66 wide, flipped: full on the right half.
    const uint32_t fill = shade(0xD00020);
    EXPECT_EQ(at(200 - 93 + 65, 68), fill);
    // The left end must be neither the fill nor the background, which shows that the empty part of
    // the bar is drawn too.
    EXPECT_NE(at(200 - 93, 68), fill);
    EXPECT_NE(at(200 - 93, 68), kBackground);
    // No column for an object without a side.
    EXPECT_EQ(at(27 + 10, 8), kBackground);
}

class QuickChat : public GameTest {};

TEST_F(QuickChat, KeepsTheNewestTwentyLinesNewestFirst) {
    I::quickChat.clear();
    for (int i = 0; i < 25; ++i) I::addQuickChat(std::make_shared<InfoShowNotify>(std::to_string(i), 3));
    I::addQuickChat(nullptr);
    ASSERT_EQ(I::quickChat.size(), I::kQuickChatLimit);
    EXPECT_EQ(I::quickChat.front()->text, "24");
    EXPECT_EQ(I::quickChat.back()->text, "5");
}

class CrewTable : public GameTest {};

// The limit counts characters, not bytes, so accented letters don't shorten a name and a cut can't
// split one. Exactly 11 characters are kept whole, while 12 are cut to 10, which makes the longer
// name show shorter.
TEST_F(CrewTable, NamesOfMoreThanElevenCharactersShowTheirFirstTen) {
    EXPECT_EQ(I::crewTableName("Hải Tặc Xám"), "Hải Tặc Xám");  // 11 characters in 15 bytes
    EXPECT_EQ(I::crewTableName("ABCDEFGHIJK"), "ABCDEFGHIJK");
    EXPECT_EQ(I::crewTableName("ABCDEFGHIJKL"), "ABCDEFGHIJ");
    EXPECT_EQ(I::crewTableName("Băng Hải Tặc Đỏ"), "Băng Hải T");
}

class CrewTableSlide : public GameTest {
protected:
    void SetUp() override {
        screen(240, 220);
        // One row is needed for the tab to react at all; the test that clears the list relies on
        // that.
        I::crewDamage = {std::make_shared<MainClan>()};
        I::crewTableOffset = I::kCrewTableClosed;
        I::crewTableSliding = false;
        release();
    }
    // Clears the whole pointer state, as if the finger had left the screen.
    static void release() {
        GameCanvas::pointerDown = false;
        GameCanvas::pointerTap = false;
        GameCanvas::pointerUpThisFrame = false;
    }
    // Updates until the table stops sliding; their count.
    static int slide() {
        int updates = 0;
        // The body runs before the test, as sliding may only start in the first update. Releasing
        // after each one shows that a single touch carries the whole slide, and the cap of 100
        // ends a slide that never stops.
        do {
            I::updateShowTime();
            release();
            updates += 1;
        } while (I::crewTableSliding && updates < 100);
        return updates;
    }
};

TEST_F(CrewTableSlide, ATapOnTheTabOpensInFifteenUpdatesATouchClosesInFifteen) {
    // The tab is at the right edge, a little above the middle: the tap goes to (230, 90) on the
    // 240 x 220 screen.
    GameCanvas::pointerX = 240 - 10;
    GameCanvas::pointerY = 110 - 20;
    GameCanvas::pointerTap = true;
    I::updateShowTime();
    // The tab takes the tap.
    EXPECT_FALSE(GameCanvas::pointerTap);
    // The update that took the tap already moved the table, so 14 more make the fifteen.
    EXPECT_EQ(slide(), 14);
    EXPECT_EQ(I::crewTableOffset, 0);

    // Open: nothing happens without a touch.
    I::updateShowTime();
    EXPECT_EQ(I::crewTableOffset, 0);
    GameCanvas::pointerX = 20;
    GameCanvas::pointerY = 200;
    // The touch is far from the tab, so an open table doesn't need the tab to be closed. Here the
    // first of the 15 updates is the one that notices it.
    GameCanvas::pointerDown = true;
    EXPECT_EQ(slide(), 15);
    EXPECT_EQ(I::crewTableOffset, I::kCrewTableClosed);
}

TEST_F(CrewTableSlide, ATapElsewhereOrNoRowsLeaveItClosed) {
    GameCanvas::pointerX = 20;
    GameCanvas::pointerY = 20;
    GameCanvas::pointerTap = true;
    I::updateShowTime();
    EXPECT_FALSE(I::crewTableSliding);
    // Without rows there is nothing to show, so even the pointer on the tab starts no slide.
    I::crewDamage.clear();
    GameCanvas::pointerX = 240 - 10;
    GameCanvas::pointerY = 110 - 20;
    I::updateShowTime();
    EXPECT_FALSE(I::crewTableSliding);
}

TEST_F(CrewTableSlide, HoldingTheTabShowsItPressedForThreeUpdates) {
    GameCanvas::pointerX = 240 - 10;
    GameCanvas::pointerY = 110 - 20;
    // The pointer is down but there is no tap yet: holding changes how the tab looks, and only the
    // tap starts the slide.
    GameCanvas::pointerDown = true;
    I::updateShowTime();
    EXPECT_TRUE(I::crewTabPressed);
    // The timer reads 2 after the update that noticed the press, so that update is already the
    // first of the three.
    EXPECT_EQ(I::crewTabTimer, 2);
    EXPECT_FALSE(I::crewTableSliding);
}
}  // namespace
