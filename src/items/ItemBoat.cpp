/*
 * Describes a boat part as a shop item and paints the parts of a boat on the water. Painting
 * depends on sink, which shifts sail and flag and shortens the hull so that the pieces stay
 * together, and on a sway phase taken from the frame counter.
 */
#include "items/ItemBoat.h"

#include <algorithm>

#include "items/ItemCommands.h"

#include "messages/ObjectData.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"

namespace {
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int32_t kMirror = 2;

// Switches between 0 and 1 every 6 counts.
int32_t swayPhase() { return GameCanvas::canvasFrameCounter / 6 % 2; }

void paintSailState(mGraphics& g, int32_t part, int32_t x, int32_t y, int32_t sink, int32_t transform) {
    const Sheet& strip = BoatImages::pirate;
    if (!strip) return;
    // Two sway frames per state: the second state uses frames 2 and 3.
    const int32_t frame = 2 * (part - ItemBoat::kSailStateBase) + swayPhase();
    const int32_t column = transform == kMirror ? x + 4 : x - 4;
    strip->drawFrame(frame, float(column), float(y - sink - 45), transform, kBottomCentre, g);
}
}  // namespace

ItemBoat::ItemBoat(int8_t id, int16_t icon, int16_t value, const std::string& name, int8_t slot) {
    typeObject = kBoatPart;
    itemId = id;
    iconId = int16_t(icon + kIconBase);
    boatPartValue = value;
    this->name = name;
    displayName = name;
    boatPartSlot = slot;
}

std::shared_ptr<MainImage> ItemBoat::getImage() const {
    if (iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kBoatImages), kBoatImages);
}

ItemBoat::Commands ItemBoat::getActionShop(int32_t /*shopKind*/) {
    // A part with either price gets the shop's command; one with no price at all goes to
    // shopWear().
    if (priceXu != 0 || priceRuby != 0) return ItemCommands::of(ItemCommands::shop.lock(), {{3, 0}});
    return ItemCommands::shopWear(false);
}

void ItemBoat::paintPartBoat(mGraphics& g, int32_t imageId, int32_t part, int32_t x, int32_t y, int32_t sink,
                             int32_t transform) {
    // Sail states come from their own strip, so imageId is not looked up for them.
    if (part >= kSailStateBase) return paintSailState(g, part, x, y, sink, transform);
    const auto entry = ObjectData::getImageAll(imageId, ObjectData::tableOf(kBoatImages), kBoatImages);
    if (!entry || !entry->image || !entry->image->image) return;
    const std::shared_ptr<mImage>& picture = entry->image;
    // The picture is stored enlarged by the zoom level: 120 px at zoom 2 are drawn as 60.
    const int32_t w = picture->image->width / mGraphics::zoomLevel;
    const int32_t h = picture->image->height / mGraphics::zoomLevel;
    const int32_t column = transform == kMirror ? x + 11 : x - 11;
    switch (part) {
        case kHull:
        case kFront:
            // The lower edge stays at y + 12. A sink of -10 cuts a height of 40 to its top 30
            // rows, so the hull sits 10 px deeper; a positive sink is clamped to the full height.
            g.drawRegion(picture, 0, 0, w, std::clamp(h + sink, 0, h), transform, float(x), float(y + 12),
                         kBottomCentre);
            return;
        case kSail:
            g.drawRegion(picture, 0, 0, w, h, transform, float(column), float(y - sink - 3), kBottomCentre);
            return;
        case kFlag:
            // The two flag frames are stacked: with a height of 30 the source starts at 0 or 15.
            g.drawRegion(picture, 0, swayPhase() * (h / 2), w, h / 2, transform, float(column), float(y - sink - 11),
                         kBottomCentre);
            return;
        default: return;
    }
}
