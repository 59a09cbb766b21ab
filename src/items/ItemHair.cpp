#include "items/ItemHair.h"

#include "items/ItemCommands.h"
#include "world/MainObject.h"

namespace {
constexpr int8_t kFrontHairPart = 5;
constexpr int8_t kBackHairPart = 0;
// The preview mode of paintOnePart that faces the part right.
constexpr int32_t kFacingRight = 2;
}  // namespace

ItemHair::ItemHair(int8_t kind, int8_t id, const std::string& name, int16_t partId) {
    typeObject = kind;
    itemId = id;
    this->name = name;
    displayName = name;
    iconId = partId;
    templateLoaded = kind == kHair ? kFrontHairPart : kBackHairPart;
}

// The look itself in the cell: its part (0 for none) in its column of the
// standing frame, facing right.
void ItemHair::paint(mGraphics& g, int32_t x, int32_t y, int32_t /*size*/) {
    MainObject::paintOnePart(g, iconId == -1 ? int16_t{0} : iconId, templateLoaded, x, y, kFacingRight);
}

ItemHair::Commands ItemHair::getActionShop(int32_t shopKind) {
    if (priceXu != 0 || priceRuby != 0) return ItemCommands::shopSelect(shopKind);
    return ItemCommands::shopWear(false);
}
