#pragma once
#include <cstdint>
#include <string>

#include "items/MainItem.h"

// A hair look (kinds 103 and 108), drawn as a character part; the part
// kind it draws is kept in templateLoaded (5 for kind 103, else 0).
class ItemHair : public MainItem {
public:
    ItemHair(int8_t kind, int8_t id, const std::string& name, int16_t partId);

    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    Commands getActionShop(int32_t shopKind) override;
};
