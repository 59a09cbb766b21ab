// A two-button message box over the backdrop, as the lost-connection box
// looks once the game has begun (low-graphics paper). Checked at chosen
// pixels by tests/e2e/test_dialog_scene.py.
#include <memory>

#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"

namespace {
uiscene::Register dialog("dialog", [] {
    MsgDialog::extraHeight = 15;
    MsgDialog::Commands commands;
    commands.addElement(std::make_shared<iCommand>("Thử lại", 12, 0, GameCanvas::currentScreen));
    commands.addElement(std::make_shared<iCommand>("Thoát", 13, 0, GameCanvas::currentScreen));
    auto box = std::make_shared<MsgDialog>();
    box->setinfo("Mất kết nối với máy chủ. Vui lòng thử lại.", commands, false, MsgDialog::kNormal);
    MsgDialog::show(box);
});
}  // namespace
