/*
 * Makes map items from templates and paints them. A placeholder stands in for a template until its
 * data is there; placed() then copies a template into an item of its own, with its position and
 * sparkle mode set. Painting looks the picture up by id each time, so an item can exist before its
 * picture does. The sparkle keeps its frames and blink state in each item.
 */
#include "maps/ItemMap.h"

#include <algorithm>

#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/ObjectData.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int32_t kMapItemImages = 0;
constexpr int32_t kBlinkCycle = 200;
constexpr int32_t kBlinkOn = 140;
constexpr int32_t kBlinkOff = 199;
// A blinking sparkle shows on phases 0 to 140, is hidden from 141 on except at 190 and 195, and
// returns when the cycle restarts after 199. This holds when it is painted on every frame, since
// the switches test for exact phases.
constexpr int32_t kBlinkShows[] = {190, 195};
constexpr int32_t kSparkleDx = 11;
constexpr int32_t kSparkleDy = 14;
constexpr int32_t kEveryFourth = 4;

bool hasBitmap(const std::shared_ptr<mImage>& picture) { return picture && picture->image; }
}  // namespace

std::shared_ptr<ItemMap> ItemMap::placeholder(int16_t templateId) {
    auto item = std::make_shared<ItemMap>();
    item->templateId = templateId;
    // This layer, with loaded left false, keeps the item out of the drawing layers.
    item->layer = LoadMap::kPlaceholderLayer;
    return item;
}

std::shared_ptr<ItemMap> ItemMap::placed(const ItemMap& item, int32_t column, int32_t row, int32_t index) {
    auto placed = std::make_shared<ItemMap>();
    placed->templateId = item.templateId;
    placed->imageId = item.imageId;
    placed->layer = item.layer;
    placed->blockedCells = item.blockedCells;
    placed->dx = item.dx;
    placed->dy = item.dy;
    placed->loaded = item.loaded;
    placed->blockIndex = index;
    if (item.imageId == kSparklePicture) {
        // Positions 0, 4 and 8 blink; 1, 2 and 3 shine steadily.
        placed->sparkleMode = index % kEveryFourth == 0 ? kBlinkingSparkle : kSteadySparkle;
    }
    placed->x = column * LoadMap::kTileSize;
    placed->y = row * LoadMap::kTileSize;
    // The depth is the top of the item's cell; the drawing offset dy is not part of it.
    placed->depthY = placed->y;
    return placed;
}

const std::shared_ptr<mImage>& ItemMap::gatePicture() {
    // A function static, so the picture is asked for once, on first use, and shared by all items.
    static const std::shared_ptr<mImage> gate = mImage::createImage("/bg/gate.png");
    return gate;
}

bool ItemMap::drawsGatePicture() const {
    if (ObjectData::gateLookOn) return false;
    return std::find(std::begin(kGatePictures), std::end(kGatePictures), imageId) != std::end(kGatePictures);
}

void ItemMap::paint(mGraphics& g) {
    const auto entry = ObjectData::getImageAll(imageId, ObjectData::tableOf(kMapItemImages), kMapItemImages);
    if (sparkleMode >= kSteadySparkle) paintFrist(g);
    const int32_t left = x + dx;
    const int32_t top = y + dy;
    if (drawsGatePicture()) {
        g.drawImage(gatePicture(), left, top, mGraphics::TOP | mGraphics::LEFT);
        return;
    }
    // Until the entry has a bitmap nothing is drawn, and the next paint looks again.
    if (entry && hasBitmap(entry->image)) g.drawImage(entry->image, left, top, mGraphics::TOP | mGraphics::LEFT);
}

void ItemMap::paintFrist(mGraphics& g) {
    // The first call only makes the frames; drawing starts with the second.
    if (!sparkleFrames) {
        sparkleFrames = std::make_shared<FrameImage>(kSparkleStrip, kSparkleWidth, kSparkleHeight);
        return;
    }
    const int32_t phase = GameCanvas::canvasFrameCounter % kBlinkCycle;
    bool shown = true;
    if (sparkleMode == kBlinkingSparkle) {
        // At phase 140 the flag is set but this frame is still shown; at 199 it is cleared and
        // this frame is still hidden.
        if (!blinkPhase) {
            if (phase == kBlinkOn) blinkPhase = true;
        } else {
            shown = std::find(std::begin(kBlinkShows), std::end(kBlinkShows), phase) != std::end(kBlinkShows);
            if (phase == kBlinkOff) blinkPhase = false;
        }
    }
    if (!shown) return;
    sparkleFrames->drawFrame(0, float(x + dx + kSparkleDx), float(y + dy + kSparkleDy), 0,
                             mGraphics::HCENTER | mGraphics::VCENTER, g);
}
