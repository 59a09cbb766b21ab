#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "items/MainItem.h"

// A fashion look (kind 105): the character parts it shows and its
// description. Shown in shops; colour 4 means worn.
class ItemFashion : public MainItem {
public:
    static constexpr int32_t kImages = 20000;
    static constexpr int8_t kWornColour = 4;

    ItemFashion(int8_t id, const std::string& name, const std::string& description, int16_t iconId,
                std::vector<int16_t> parts);

    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    Commands getActionShop(int32_t shopKind) override;
};
