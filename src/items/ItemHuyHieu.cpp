/*
 * Draws a badge over its colour, with the loading picture until its icon is there, and offers one
 * crew-icon bag command.
 */
#include "items/ItemHuyHieu.h"

#include "items/ItemCommands.h"
#include "items/Potion.h"
#include "platform/MainImage.h"

namespace {
constexpr int32_t kUse = 32;
constexpr int32_t kTakeOff = 33;
}  // namespace

void ItemHuyHieu::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) {
    paintColor(g, x, y, size);
    const auto icon = Potion::getIconClan(iconId);
    if (icon && icon->image && icon->image->image) {
        paintImgItem(g, icon, x, y);
    } else {
        paintLoading(g, x, y);
    }
}

ItemHuyHieu::Commands ItemHuyHieu::getActionInven(int32_t /*bagType*/) {
    // Colour 1 gives command 33, other colours 32; the list is empty while that bag is not open.
    return ItemCommands::of(ItemCommands::bag(ItemCommands::kCrewIconBag),
                            {{color == 1 ? kTakeOff : kUse, ItemCommands::kNoSub}});
}
