// The notice background by width, and the notices the canvas paints over
// every screen once the own player exists: lanes first, the player notice
// box below them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "hud/Interface_Game.h"
#include "platform/CRes.h"
#include "platform/DrawingFixture.h"
#include "platform/mFont.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
using I = Interface_Game;

constexpr uint32_t kLeft = 0xFFFF0000u;
constexpr uint32_t kRight = 0xFF00FF00u;

// 140 x 20: the left 70 columns red, the right 70 green.
std::shared_ptr<mImage> backPicture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 140; ++x) pixels.push_back(x < 70 ? kLeft : kRight);
    }
    return DrawingTest::picture(140, 20, pixels);
}

class NoticeBackground : public DrawingTest {
protected:
    NoticeBackground() : DrawingTest(320, 40) {
        GameCanvas::canvasWidth = 320;
        GameCanvas::canvasHeight = 40;
        g.setClip(0, 0, 320, 40);
        Interface_GameImages::backinfo = backPicture();
    }
    mGraphics g;
};

TEST_F(NoticeBackground, UpToTwiceItsWidthThePictureIsRepeatedBeyondThatOneRegion) {
    I::paintBackInfoServer(g, 120, 5, 200);
    EXPECT_EQ(at(20, 10), kLeft);
    EXPECT_EQ(at(95, 10), kRight);
    EXPECT_EQ(at(159, 10), kRight);
    EXPECT_EQ(at(165, 10), kLeft);
    EXPECT_EQ(at(219, 10), kLeft);
    EXPECT_EQ(at(220, 10), kBackground);
    reset();
    I::paintBackInfoServer(g, 150, 5, 300);
    EXPECT_EQ(at(0, 10), kLeft);
    EXPECT_EQ(at(139, 10), kRight);
    EXPECT_EQ(at(140, 10), kBackground);
    reset();
    I::paintBackInfoServer(g, 100, 5, 100);
    EXPECT_EQ(at(50, 10), kLeft);
    EXPECT_EQ(at(120, 10), kRight);
    EXPECT_EQ(at(150, 10), kBackground);
}

class CanvasNotices : public DrawingTest {
protected:
    CanvasNotices() : DrawingTest(240, 220) {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::touchMode = true;
        GameCanvas::currentScreen = nullptr;
        CRes::loadSinCos();
        mFont::loadmFont();
        I::load_Image_Pointer();
        Interface_GameImages::backinfo = backPicture();
        g.setClip(0, 0, 240, 220);
    }
    void paint() {
        GameCanvas::resetTrans(g);
        GameCanvas::paint(g);
    }
    TempDir dir;
    mGraphics g;
};

TEST_F(CanvasNotices, LanesAndTheBoxShowOnlyOnceTheOwnPlayerExists) {
    // A 240-px window puts the 120-px ticker under the corner buttons.
    ASSERT_EQ(I::tickerX, 117);
    ASSERT_EQ(I::tickerY, 48);
    I::addInfoServer(std::make_shared<InfoShowNotify>("Sự kiện", 5));
    I::addInfoPlayerNormal("Chào", nullptr);
    for (int i = 0; i < 6; ++i) I::updateInfoServer();
    ASSERT_EQ(I::notices.lane(1)->yOffset, 0);

    GameScreen::player = nullptr;
    paint();
    EXPECT_EQ(at(233, 90), kBackground);

    GameScreen::player = std::make_shared<Player>();
    paint();
    // The event lane below the shown currency strip: y = 48 + 25, from x 117
    // across 120 px (the picture and 0 more).
    EXPECT_EQ(at(118, 74), kLeft);
    EXPECT_EQ(at(233, 90), kRight);
    EXPECT_EQ(at(118, 72), kBackground);
    // The player box 22 px lower, against the right edge.
    const int32_t boxLeft = 240 - I::noticeBoxWidth / 2 - 4 - I::noticeBoxWidth / 2;
    EXPECT_EQ(at(boxLeft + 1, 96), kLeft);
    EXPECT_EQ(at(boxLeft + 1, 94), kBackground);
    EXPECT_EQ(at(boxLeft - 1, 96), kBackground);
}
}  // namespace
