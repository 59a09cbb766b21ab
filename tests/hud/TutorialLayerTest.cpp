// The tutorial layer the canvas and the world paint: the steps of one layer
// in order, up to the first blocking step painted.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "platform/mGraphics.h"
#include "world/GameScreen.h"

namespace {
std::vector<std::string> painted;

class Step : public MainHelp {
public:
    Step(std::string name, int8_t onLayer, bool blocks) : name(std::move(name)) {
        layer = onLayer;
        blocking = blocks;
    }
    void paint(mGraphics&) override { painted.push_back(name); }
    std::string name;
};

class TutorialLayer : public GameTest {
protected:
    TutorialLayer() { painted.clear(); }
};

TEST_F(TutorialLayer, PaintsItsLayerInOrderUpToTheFirstBlockingStep) {
    GameScreen::vecHelp.addElement(std::make_shared<Step>("a", MainHelp::kHudLayer, false));
    GameScreen::vecHelp.addElement(std::make_shared<Step>("world", MainHelp::kWorldLayer, true));
    GameScreen::vecHelp.addElement(nullptr);
    GameScreen::vecHelp.addElement(std::make_shared<Step>("b", MainHelp::kHudLayer, true));
    GameScreen::vecHelp.addElement(std::make_shared<Step>("hidden", MainHelp::kHudLayer, false));
    mGraphics g;
    Interface_Game::paintShowHelp(g, MainHelp::kHudLayer);
    EXPECT_EQ(painted, (std::vector<std::string>{"a", "b"}));
    painted.clear();
    Interface_Game::paintShowHelp(g, MainHelp::kWorldLayer);
    EXPECT_EQ(painted, (std::vector<std::string>{"world"}));
}
}  // namespace
