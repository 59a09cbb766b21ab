// A list menu of four rows over the backdrop, the first row selected, as a
// screen opens it (layout 2, centred). Checked at chosen pixels by
// tests/e2e/test_menu_scene.py.
#include <memory>

#include "messages/FrameImage.h"
#include "platform/mImage.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {
uiscene::Register menu("menu", [] {
    // The close button's picture, as the game loads it with the interface set.
    MainTabImages::closetab = std::make_shared<FrameImage>(mImage::createImage("/point/closetab.png"), 18, 18);
    GameCanvas::menu = std::make_unique<Menu>();
    auto rows = std::make_shared<Menu::Commands>();
    for (const char* caption : {"Giao dịch", "Mời vào nhóm", "Kết bạn", "Thông tin"}) {
        rows->addElement(std::make_shared<iCommand>(caption, int8_t{1}));
    }
    GameCanvas::menu->startAt(rows, 2, "Hải tặc");
});
}  // namespace
