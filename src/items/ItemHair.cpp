#include "items/ItemHair.h"

#include "items/ItemCommands.h"

namespace {
constexpr int8_t kFrontHairPart = 5;
constexpr int8_t kBackHairPart = 0;
}  // namespace

ItemHair::ItemHair(int8_t kind, int8_t id, const std::string& name, int16_t partId) {
    typeObject = kind;
    itemId = id;
    this->name = name;
    displayName = name;
    iconId = partId;
    templateLoaded = kind == kHair ? kFrontHairPart : kBackHairPart;
}

// Seam: the part (iconId, 0 when -1, of part kind templateLoaded) is drawn
// facing right by the character drawing's paintOnePart once it exists.
void ItemHair::paint(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*size*/) {}

ItemHair::Commands ItemHair::getActionShop(int32_t shopKind) {
    if (priceXu != 0 || priceRuby != 0) return ItemCommands::shopSelect(shopKind);
    return ItemCommands::shopWear(false);
}
