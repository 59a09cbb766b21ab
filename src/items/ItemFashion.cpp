/*
 * Fills a fashion look from its template, draws its icon with the upgrade level, and picks its
 * shop command from price, shop kind and worn colour.
 */
#include "items/ItemFashion.h"

#include "items/ItemCommands.h"
#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "ui/AvMain.h"
#include "ui/MainTab.h"

namespace {
constexpr int32_t kNoUnpricedShop = 114;
constexpr int8_t kLevelColour = 6;
constexpr int8_t kLevelBorder = 7;
}  // namespace

ItemFashion::ItemFashion(int8_t id, const std::string& name, const std::string& description, int16_t iconId,
                         std::vector<int16_t> parts) {
    typeObject = kFashion;
    itemId = id;
    this->name = name;
    displayName = name;
    infoText = description;
    this->iconId = iconId;
    fashionParts = std::move(parts);
    // Must come before setInfoPotion, which reads it: with the default quantity of 1, the
    // description then gets no quantity line.
    shopItem = true;
    setInfoPotion(description);
}

void ItemFashion::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    paintColor(g, x, y, size);
    const auto icon = ObjectData::getImageAll(iconId, ObjectData::tableOf(kImages), kImages);
    if (icon && icon->image && icon->image->image) {
        paintImgItem(g, icon, x, y);
    } else {
        paintLoading(g, x, y);
    }
    // The level is drawn even while the icon is loading. With a cell size of 24, the text goes to
    // x + 10, y + 1.
    if (upgradeLevel <= 0) return;
    const int32_t c = MainTab::cellSize;
    AvMain::FontBorderColor(g, "+" + std::to_string(upgradeLevel), x + c / 2 - 2, y + c / 2 - 11, 1, kLevelColour,
                            kLevelBorder);
}

ItemFashion::Commands ItemFashion::getActionShop(int32_t shopKind) {
    const bool priced = priceXu != 0 || priceRuby != 0;
    // A price in either currency comes first, so a priced look is never offered for wearing here.
    if (priced) return ItemCommands::shopSelect(shopKind);
    if (shopKind == kNoUnpricedShop) return {};
    return ItemCommands::shopWear(color == kWornColour);
}
