// The in-game command scenes: the game menu the menu button opens, a server
// dialog with two commands from message -11, and a tutorial box with its
// pointing hand beside the HUD's chat button. Checked at chosen pixels by
// tests/e2e/test_game_commands_scenes.py.
#include <memory>

#include "hud/Interface_Game.h"
#include "hud/MainHelp.h"
#include "messages/FrameImage.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MessageTestSupport.h"
#include "messages/ReadMessenge.h"
#include "platform/mImage.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "world/GameScreen.h"

namespace {
GameScreen& gameScreen() {
    if (!GameCanvas::gameScreen) GameCanvas::gameScreen = std::make_unique<GameScreen>();
    return *GameCanvas::gameScreen;
}

uiscene::Register gameMenu("game-menu", [] {
    MainTabImages::closetab = std::make_shared<FrameImage>(mImage::createImage("/point/closetab.png"), 18, 18);
    GameCanvas::menu = std::make_unique<Menu>();
    GameCanvas::activeMenu = GameCanvas::menu.get();
    gameScreen().commandPointer(4, -1);
});

uiscene::Register serverDialog("server-dialog", [] {
    static ReadMessenge handler;
    GameCanvas::readMessenge = &handler;
    MsgDialog::extraHeight = 15;
    msgtest::Payload p;
    p.s(300).b(0).utf("Quà").utf("Bạn nhận được một rương báu.").b(2);
    p.utf("Nhận").b(1).b(-1).utf("Để sau").b(2).b(-1);
    Message message(-11, p.bytes());
    GlobalMessageHandler::gI().onMessage(message);
});

uiscene::Register tutorialBox("tutorial-box", [] {
    Interface_Game::topButtonPos[1] = {4, 46};
    auto step = std::make_shared<MainHelp>(6, 0);
    step->typer.nextDlgStep();
    GameScreen::vecHelp.addElement(step);
});
}  // namespace
