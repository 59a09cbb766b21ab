/*
 * Builds materials in template and item form, paints them with their amount, and answers which
 * commands each screen offers for them. What a material may do follows from two values set at
 * construction: materialKind decides the description and whether it can go into an upgrade, itemId
 * whether the market takes it. The command methods only return lists, and an empty list means
 * nothing is offered there.
 */
#include "items/MainMaterial.h"

#include <algorithm>

#include "items/ItemCommands.h"
#include "messages/ObjectData.h"
#include "platform/T.h"

namespace {
constexpr int32_t kNoSub = ItemCommands::kNoSub;
constexpr int8_t kMaterialGroup = 1;
// Materials the market always takes.
constexpr int16_t kMarketMaterials[] = {4, 10};
}  // namespace

MainMaterial::MainMaterial(int16_t id, const std::string& name, int8_t materialKind, int16_t iconId, int32_t priceXu,
                           int16_t priceRuby, int8_t lockState) {
    typeObject = 0;
    itemId = id;
    this->name = name;
    displayName = upgradeLevel > 0 ? name + " +" + std::to_string(upgradeLevel) : name;
    this->materialKind = materialKind;
    this->iconId = iconId;
    this->priceXu = priceXu;
    this->priceRuby = priceRuby;
    this->lockState = lockState;
    // Must follow the assignment of materialKind, from which the description is chosen.
    getInfo();
}

MainMaterial::MainMaterial(int8_t kind, int16_t id, const std::string& name, int8_t materialKind, int16_t iconId,
                           int16_t quantity, int32_t priceXu, int16_t priceRuby, int8_t lockState)
    : MainMaterial(id, name, materialKind, iconId, priceXu, priceRuby, lockState) {
    // The delegated constructor has already set the template's kind 0, so the real kind is written
    // over it here.
    typeObject = kind;
    this->quantity = quantity;
    sortGroup = kMaterialGroup;
}

void MainMaterial::getInfo() {
    const auto& texts = T::materialNames;
    // The lower bound is tested before the cast, as a negative kind would turn into a huge index.
    // Kinds outside the table get the fallback text.
    infoText =
        materialKind >= 0 && size_t(materialKind) < texts.size() ? texts[size_t(materialKind)] : T::materialFallback;
}

bool MainMaterial::getStar() const { return materialKind == kHalfRateStone || materialKind == kFullRateStone; }

// The answer depends on the current contents of sellableMaterialIds; while that is empty, no
// material passes.
bool MainMaterial::canSell() const {
    return std::ranges::find(sellableMaterialIds, itemId) != sellableMaterialIds.end();
}

// The image category is fixed here and not derived from typeObject, so the template form, whose
// kind is 0, finds its icon too.
std::shared_ptr<MainImage> MainMaterial::getImage() const {
    if (iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kImages), kImages);
}

void MainMaterial::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    MainItem::paint(g, x, y, size);
    // Comes after the base paint so that the amount lies over the icon; a single piece shows no
    // number unless a needed quantity is set.
    paintNumPotion(g, x, y, size, quantity);
}

MainMaterial::Commands MainMaterial::getActionInven(int32_t bagType) {
    const auto bag = ItemCommands::bag(bagType);
    switch (bagType) {
        case ItemCommands::kCharacterBag: return ItemCommands::of(bag, {{24, kNoSub}});
        case ItemCommands::kSellBag: return ItemCommands::of(bag, {{26, 0}});
        case ItemCommands::kDepositBag: return ItemCommands::of(bag, {{21, 0}, {23, kNoSub}});
        case ItemCommands::kMarketBag: {
            // Ids 4 and 10 pass without being in sellableMaterialIds; any other id must be listed
            // there, or the market bag offers no command.
            const bool taken = std::ranges::find(kMarketMaterials, itemId) != std::end(kMarketMaterials);
            if (!taken && !canSell()) return {};
            return ItemCommands::of(bag, {{27, kNoSub}});
        }
        default: return {};
    }
}

MainMaterial::Commands MainMaterial::getActionShop(int32_t /*shopKind*/) {
    return ItemCommands::of(ItemCommands::shop.lock(), {{4, kNoSub}});
}

MainMaterial::Commands MainMaterial::getActionChest() {
    return ItemCommands::of(ItemCommands::chest.lock(), {{11, kNoSub}, {9, kNoSub}});
}

MainMaterial::Commands MainMaterial::getActionUpgrade() {
    // Only material kinds 2, 3, 4 and 7 can be put into an upgrade.
    if (!getStar() && materialKind != kInsurance && materialKind != kUpgradeMaterial) return {};
    return ItemCommands::putOf(ItemCommands::upgrade.lock());
}
