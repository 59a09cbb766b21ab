// The mastery screen: its panel fitted to the rows, taps and the fire key
// spending a point, and Close back to the game screen.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <vector>

#include "../messages/MessageTestSupport.h"
#include "items/ScreenMaxLevel.h"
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
}  // namespace
