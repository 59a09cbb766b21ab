// The mastery screen: its panel fitted to the rows, taps and the fire key
// spending a point, and Close back to the game screen.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "../messages/MessageTestSupport.h"
#include "items/ScreenMaxLevel.h"
#include "messages/FrameImage.h"
#include "platform/DrawingFixture.h"
#include "platform/mGraphics.h"
#include "ui/LoadImageStatic.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

using msgtest::Sent;
using msgtest::sent;

namespace {
class Mastery : public GameTest {
protected:
    void SetUp() override {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::touchMode = true;
        GameCanvas::gameScreen = std::make_unique<GameScreen>();
        for (int16_t id : {4, 7, 9}) {
            auto row = std::make_shared<MaxLevelAttribute>();
            row->attributeId = id;
            row->maxValue = 10;
            Player::vecMaxLevel.addElement(row);
        }
        // The screen is made once per process: each case starts on its
        // first row, as the screen does when it is made.
        screen().selected = 0;
        screen().setData();
        screen().Show(GameCanvas::gameScreen.get());
    }
    void TearDown() override { GameCanvas::gameScreen.reset(); }
    static ScreenMaxLevel& screen() { return ScreenMaxLevel::gI(); }
    static void tap(int32_t x, int32_t y) {
        GameCanvas::onPointerPressed(x, y);
        GameCanvas::onPointerReleased(x, y);
        screen().updatePointer();
    }
};

TEST_F(Mastery, ThePanelFitsThreeRows) {
    // 180 wide and 210 tall, centred; three rows of 24 need 6 + 24 x 5.
    EXPECT_EQ(screen().x, 30);
    EXPECT_EQ(screen().y, 5);
    EXPECT_EQ(screen().width, 180);
    EXPECT_EQ(screen().height, 126);
    EXPECT_EQ(screen().list.maxOffset, 0);
    EXPECT_EQ(GameCanvas::currentScreen, &screen());
}

TEST_F(Mastery, ATapSpendsAPointOnlyWhilePointsAreLeft) {
    Player::masteryPoints = 0;
    tap(100, 77);
    EXPECT_EQ(screen().selected, 1);
    EXPECT_TRUE(sent().empty());
    Player::masteryPoints = 2;
    tap(100, 101);
    EXPECT_EQ(screen().selected, 2);
    EXPECT_EQ(sent(), (std::vector<Sent>{{49, "000009"}}));
}

TEST_F(Mastery, ATapAboveTheRowsOrADragSpendsNothing) {
    Player::masteryPoints = 2;
    tap(100, 30);
    GameCanvas::onPointerPressed(100, 60);
    GameCanvas::onPointerDragged(100, 90);
    GameCanvas::onPointerReleased(100, 90);
    screen().updatePointer();
    EXPECT_TRUE(sent().empty());
}

TEST_F(Mastery, TheFireKeySpendsAPointWhateverThePoints) {
    Player::masteryPoints = 0;
    GameCanvas::holdKeys[5] = true;
    screen().updatekey();
    EXPECT_EQ(sent(), (std::vector<Sent>{{49, "000004"}}));
}

TEST_F(Mastery, CloseShowsTheGameScreenAndKeepsTheRows) {
    screen().commandPointer(ScreenMaxLevel::kClose, -1);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::gameScreen.get());
    EXPECT_EQ(Player::vecMaxLevel.size(), 3);
}

TEST_F(Mastery, ARowThatIsNotThereSendsNothing) {
    screen().setAction(3);
    screen().setAction(-1);
    EXPECT_TRUE(sent().empty());
}

// The ornaments: the helm frames 0 and 1 beside the title (12 px outside
// it, under the level and the points) and the mastery frame's ninth piece
// in the bottom-right corner; neither in low-graphics mode.
class MasteryPaint : public DrawingTest {
protected:
    static constexpr uint32_t kLeft = 0xFFFF0000u, kRight = 0xFF0000FFu, kCorner = 0xFFFFFF00u;
    static constexpr uint32_t kTitle = 0xFF808080u, kPiece = 0xFF406040u;
    MasteryPaint() : DrawingTest(240, 220) {
        GameCanvas::canvasWidth = 240;
        GameCanvas::canvasHeight = 220;
        GameCanvas::touchMode = true;
        screen().backScreen = nullptr;
        Player::vecMaxLevel.removeAllElements();
        for (int i = 0; i < 3; ++i) Player::vecMaxLevel.addElement(std::make_shared<MaxLevelAttribute>());
        screen().setData();
        std::vector<uint32_t> helm(33 * 66, kLeft);
        std::fill(helm.begin() + 33 * 33, helm.end(), kRight);
        AvMainImages::banh_lai = std::make_shared<FrameImage>(picture(33, 66, helm), 33, 33);
        AvMainImages::thong_thao =
            std::make_shared<FrameImage>(picture(89, 42, std::vector<uint32_t>(89 * 42, kTitle)), 89, 21);
        AvMainImages::bgb.clear();
        for (int i = 0; i < 8; ++i) AvMainImages::bgb.push_back(picture(36, 36, std::vector<uint32_t>(36 * 36, kPiece)));
        AvMainImages::bgb.push_back(picture(36, 36, std::vector<uint32_t>(36 * 36, kCorner)));
    }
    ~MasteryPaint() override {
        GameCanvas::lowGraphics = false;
        Player::vecMaxLevel.removeAllElements();
        AvMainImages::banh_lai.reset();
        AvMainImages::thong_thao.reset();
        AvMainImages::bgb.clear();
    }
    static ScreenMaxLevel& screen() { return ScreenMaxLevel::gI(); }
};

TEST_F(MasteryPaint, TheOrnamentsStandBesideTheTitleAndInTheCorner) {
    // The panel is (30, 5, 180, 126); the title row's centre is y 29 and
    // the title 89 px wide, so the helms stand centred at x 64 and 176.
    for (bool lowGraphics : {false, true}) {
        reset();
        GameCanvas::lowGraphics = lowGraphics;
        mGraphics g;
        screen().paint(g);
        EXPECT_EQ(at(50, 42) == kLeft, !lowGraphics);
        EXPECT_EQ(at(190, 42) == kRight, !lowGraphics);
        EXPECT_EQ(at(30 + 180 - 18, 5 + 126 - 18) == kCorner, !lowGraphics);
    }
    EXPECT_EQ(screen().height, 126);
}
}  // namespace
