// The tutorial layers: the canvas paints the HUD layer, the world screen the
// world layer under its camera, each the steps of its layer in order up to
// the first blocking step painted; the step over the first item on the
// ground moves with the camera.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "platform/DrawingFixture.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "world/GameScreen.h"
#include "world/WorldSupport.h"

namespace {
// Each painted step's name and the translation it was painted under.
struct Painted {
    std::string name;
    std::pair<int32_t, int32_t> translation;
    bool operator==(const Painted&) const = default;
};
std::vector<Painted> painted;

class Step : public MainHelp {
public:
    Step(std::string name, int8_t onLayer, bool blocks) : name(std::move(name)) {
        layer = onLayer;
        blocking = blocks;
    }
    void paint(mGraphics& g) override { painted.push_back({name, {g.translateX, g.translateY}}); }
    std::string name;
};

class TutorialLayer : public GameTest {
protected:
    TutorialLayer() {
        painted.clear();
        worldtest::resetWorld();
    }
};

TEST_F(TutorialLayer, PaintsItsLayerInOrderUpToTheFirstBlockingStep) {
    GameScreen::vecHelp.addElement(std::make_shared<Step>("a", MainHelp::kHudLayer, false));
    GameScreen::vecHelp.addElement(std::make_shared<Step>("world", MainHelp::kWorldLayer, true));
    GameScreen::vecHelp.addElement(nullptr);
    GameScreen::vecHelp.addElement(std::make_shared<Step>("b", MainHelp::kHudLayer, true));
    GameScreen::vecHelp.addElement(std::make_shared<Step>("hidden", MainHelp::kHudLayer, false));
    GameScreen::vecHelp.addElement(std::make_shared<Step>("world hidden", MainHelp::kWorldLayer, false));
    mGraphics g;
    Interface_Game::paintShowHelp(g, MainHelp::kHudLayer);
    EXPECT_EQ(painted, (std::vector<Painted>{{"a", {0, 0}}, {"b", {0, 0}}}));
    painted.clear();
    GameScreen::cameraMain.x = 30;
    GameScreen::cameraMain.y = 20;
    GameScreen screen;
    screen.paint(g);
    EXPECT_EQ(painted, (std::vector<Painted>{{"world", {-30, -20}}})) << "with the world, under the camera";
    EXPECT_EQ(g.translateX, 0);
    EXPECT_EQ(g.translateY, 0);
}

constexpr uint32_t kHand = 0xFFF028C8u;

class TutorialWorldStep : public DrawingTest {
protected:
    TutorialWorldStep() : DrawingTest(240, 220) {
        T::loadT();
        mFont::loadmFont();
        worldtest::resetWorld();
        GameCanvas::canvasHalfWidth = 120;
        GameCanvas::canvasHalfHeight = 110;
        MainHelp::handImage = picture(MainHelp::kHandWidth, MainHelp::kHandHeight,
                                      std::vector<uint32_t>(MainHelp::kHandWidth * MainHelp::kHandHeight, kHand));
        MainHelp::handImageTried = true;
    }

    void paintAt(int32_t cameraX, int32_t cameraY) {
        GameScreen::cameraMain.x = cameraX;
        GameScreen::cameraMain.y = cameraY;
        reset();
        mGraphics g;
        screen.paint(g);
    }

    GameScreen screen;
};

// The item lies at (150, 130) of the map; the step's box ends 40 px above
// it, centred on it, with the hand at that point.
TEST_F(TutorialWorldStep, TheBoxAndHandStandOverTheItemAndMoveWithTheCamera) {
    auto item = std::make_shared<MainObject>();
    item->category = 3;
    item->x = 150;
    item->y = 130;
    GameScreen::vecObject.addElement(item);
    auto step = std::make_shared<MainHelp>(8, 0);
    ASSERT_EQ(step->layer, MainHelp::kWorldLayer);
    ASSERT_FALSE(step->finished);
    GameScreen::vecHelp.addElement(step);
    const uint32_t mapFill = [&] {
        paintAt(40, 30);
        return at(2, 218);
    }();
    for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{40, 30}, {50, 35}}) {
        paintAt(cx, cy);
        EXPECT_EQ(at(150 - cx, 90 - cy), kHand) << "camera " << cx << ", " << cy;
        EXPECT_NE(at(150 - cx, 90 - step->textHeight / 2 - cy), mapFill) << "the box, camera " << cx;
        EXPECT_EQ(at(150 - cx, 90 - step->textHeight - 10 - cy), mapFill) << "above the box, camera " << cx;
    }
    EXPECT_NE(at(150 - 40, 90 - 30), kHand) << "the hand left its place of the first camera";
}
}  // namespace
