#pragma once
#include <cstdint>

#include "items/MainItem.h"

// An entry of a reward list: its cell and its description lines.
class ItemQuaNT : public MainItem {
public:
    using MainItem::MainItem;

    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    // The icon's corner and the description lines beside it.
    void paintInfo(mGraphics& g, int32_t x, int32_t y);
};
