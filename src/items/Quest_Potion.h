#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/MainItem.h"

// A quest item (kind 5): locked, grouped after the materials, its icon is
// its id.
class Quest_Potion : public MainItem {
public:
    static constexpr int32_t kImages = 6000;

    Quest_Potion(int16_t id, const std::string& name, int16_t quantity);

    using MainItem::addInfo;
    // A plain line; the box height stays as it was.
    void addInfo(const std::string& text, int8_t colour, int8_t tag) override;
    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;
    std::shared_ptr<MainImage> getImage() const override;
};
