// The enhance screen over the plain backdrop: a bag of a sword and a luck
// stone, the sword in slot 0 and the stone in slot 1, the rate table at
// 80% for level 0, so the rate line reads "Tỉ lệ: 80% + 40%". Checked at
// chosen pixels by tests/e2e/test_upgrade_scene.py.
#include <memory>

#include "items/Item.h"
#include "items/MainMaterial.h"
#include "items/ScreenUpgrade.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

namespace {
uiscene::Register enhance("enhance", [] {
    CRes::loadSinCos();
    Player::bagCapacity = 12;
    auto sword = std::make_shared<Item>();
    sword->itemId = 501;
    Player::vecInventory.addElement(sword);
    Player::vecInventory.addElement(
        std::make_shared<MainMaterial>(MainItem::kMaterialKind, 5, "Đá", MainMaterial::kHalfRateStone, 1, 3, 0, 0, 0));
    ObjectData::upgradeRates = {800};
    auto screen = std::make_shared<ScreenUpgrade>(ScreenUpgrade::kEnhance, -1);
    ScreenUpgrade::setUpgradeScreen(screen);
    ScreenUpgrade::setSlot(0, std::make_shared<MainItem>(MainItem::kEquipment, 501, 1, 1, 0, 0));
    ScreenUpgrade::setSlot(1, std::make_shared<MainItem>(MainItem::kMaterialKind, 5, 1, 1, 0, 0));
    ScreenUpgrade::luckDivisor = 20;
    screen->Show(GameCanvas::currentScreen);
});
}  // namespace
