#pragma once
#include <cstdint>
#include <memory>

#include "items/MainItem.h"

class MainImage;
class mGraphics;

// The icon of an active buff among the HUD's current-effect icons: item id
// the buff id, kind 9, shaded by the buff's cooldown (buff id + 1000).
class Item_Skill_Eff : public MainItem {
public:
    static constexpr int8_t kBuffKind = 9;
    static constexpr int32_t kBuffKeyBase = 1000;
    static constexpr int32_t kIconCategory = 4500;

    Item_Skill_Eff(int16_t buffId, int16_t iconId);

    void paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t offset) override;
    std::shared_ptr<MainImage> getImage() const override;
};
