#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "maps/MainItemMap.h"

class FrameImage;
class mImage;

// A map item placed from the map's item block, and the template that placed
// items copy (data kind 9, or one template on demand): its picture, layer
// (-1 placeholder, 0..5 drawing layer, 6 blocks only), drawing offset and
// the cells it blocks. The template id is the base's templateId.
class ItemMap : public MainItemMap {
public:
    static constexpr int16_t kSparklePicture = 312;
    static constexpr int32_t kSparkleStrip = 391;
    static constexpr int32_t kSparkleWidth = 28;
    static constexpr int32_t kSparkleHeight = 13;
    // Pictures drawn with the local gate picture while the gate switch is off.
    static constexpr int16_t kGatePictures[] = {259, 263};
    static constexpr int8_t kNoSparkle = -1;
    static constexpr int8_t kSteadySparkle = 0;
    static constexpr int8_t kBlinkingSparkle = 1;

    int8_t layer = 0;
    // Blocked cells (dx, dy), relative to the item's cell.
    std::vector<std::pair<int8_t, int8_t>> blockedCells;
    // False only for a placeholder template.
    bool loaded = false;
    int8_t sparkleMode = kNoSparkle;
    // The item's position in the map's item block, which a late template
    // still places it by.
    int32_t blockIndex = 0;
    // During the short blinking part of the 200-frame cycle.
    bool blinkPhase = false;
    // Made on the first sparkle drawn.
    std::shared_ptr<FrameImage> sparkleFrames;

    // A template that has not arrived: no picture, layer -1, nothing blocked.
    static std::shared_ptr<ItemMap> placeholder(int16_t templateId);
    // A placed item copying the template, standing on (column, row) at
    // position index of the block; items of picture 312 sparkle, blinking
    // at every fourth position.
    static std::shared_ptr<ItemMap> placed(const ItemMap& item, int32_t column, int32_t row, int32_t index);

    void paint(mGraphics& g) override;
    // The sparkle over the item.
    void paintFrist(mGraphics& g);

private:
    static const std::shared_ptr<mImage>& gatePicture();
    bool drawsGatePicture() const;
};
