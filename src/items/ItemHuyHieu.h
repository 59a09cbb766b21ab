#pragma once
#include <cstdint>

#include "items/MainItem.h"

// A crew badge of the badge shop (kind 107): a crew icon; colour 1 means
// worn.
class ItemHuyHieu : public MainItem {
public:
    ItemHuyHieu() { typeObject = kBadge; }

    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    // In every bag: the crew-icon bag's take-off (worn) or use command.
    Commands getActionInven(int32_t bagType) override;
};
