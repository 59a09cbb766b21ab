#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/MainItem.h"

class mGraphics;

// A ship part (kind 102): which part of the ship it replaces and the
// picture it shows; also the drawing of one part of a ship, which the ships
// of the sea maps and the character list use.
class ItemBoat : public MainItem {
public:
    static constexpr int32_t kBoatImages = 8000;
    static constexpr int32_t kHull = 0;
    static constexpr int32_t kSail = 1;
    static constexpr int32_t kFlag = 2;
    static constexpr int32_t kFront = 3;
    // Parts from 100 are frames of the shared sail-state strip.
    static constexpr int32_t kSailStateBase = 100;
    // Part icons sit this far into the ship pictures.
    static constexpr int16_t kIconBase = 500;

    ItemBoat(int8_t id, int16_t icon, int16_t value, const std::string& name, int8_t slot);

    std::shared_ptr<MainImage> getImage() const override;
    Commands getActionShop(int32_t shopKind) override;

    // One part of the ship at (x, y), `sink` pixels down into the sea, with
    // a sprite transform (2 mirrors). Nothing while its picture is missing.
    static void paintPartBoat(mGraphics& g, int32_t imageId, int32_t part, int32_t x, int32_t y, int32_t sink,
                              int32_t transform);
};
