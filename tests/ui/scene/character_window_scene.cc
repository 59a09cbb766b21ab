// The character window's bag over the plain backdrop: a bag of twelve
// cells holding three swords and a potion (test-made icon pictures), the
// second sword picked, so that its info box shows once the grid has rested.
// Checked at chosen pixels by tests/e2e/test_items_character_window_scene.py.
#include <memory>
#include <string>

#include "items/Item.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mImage.h"
#include "scene/UiScene.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"
#include "world/Player.h"

namespace {
void cachePicture(int32_t category, int32_t id, const std::string& file) {
    ObjectData::tableOf(category)[std::to_string(id)] =
        std::make_shared<MainImage>(mImage::createImage("/test/" + file + ".png"));
}

std::shared_ptr<Item> sword(int16_t id, const std::string& name) {
    auto item = std::make_shared<Item>();
    item->itemId = id;
    item->iconId = 5;
    item->name = name;
    item->displayName = name;
    item->addInfo("Lv: 1", 0);
    return item;
}

uiscene::Register bag("character_bag", [] {
    cachePicture(MainItem::imageCategory(MainItem::kEquipment), 5, "sword");
    cachePicture(MainItem::imageCategory(MainItem::kPotionKind), 7, "potion");
    Player::bagCapacity = 12;
    Player::vecInventory.addElement(sword(1, "Kiếm Gỗ"));
    Player::vecInventory.addElement(sword(2, "Kiếm Sắt"));
    Player::vecInventory.addElement(sword(3, "Kiếm Bạc"));
    auto potion = std::make_shared<Potion>(Potion::kPotion, 60, 20, false);
    potion->iconId = 7;
    Player::vecInventory.addElement(potion);
    GameCanvas::addTabStart();
    GameCanvas::tabScreen->Show(GameCanvas::currentScreen);
    if (auto grid = TabInventory::characterBag()) {
        grid->cursor = 1;
        grid->getItemCurNew();
    }
});
}  // namespace
