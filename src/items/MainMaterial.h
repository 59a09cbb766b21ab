#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/MainItem.h"

// An upgrade material or stone (kind 7). The template form fills the
// material table (data kind 11); the item form is made from a material
// record against its template.
class MainMaterial : public MainItem {
public:
    static constexpr int32_t kImages = 6500;
    // Material kinds.
    static constexpr int8_t kHalfRateStone = 2;
    static constexpr int8_t kInsurance = 3;
    static constexpr int8_t kFullRateStone = 4;
    static constexpr int8_t kUpgradeMaterial = 7;

    MainMaterial() = default;
    // The template form (kind 0).
    MainMaterial(int16_t id, const std::string& name, int8_t materialKind, int16_t iconId, int32_t priceXu,
                 int16_t priceRuby, int8_t lockState);
    // The item form.
    MainMaterial(int8_t kind, int16_t id, const std::string& name, int8_t materialKind, int16_t iconId,
                 int16_t quantity, int32_t priceXu, int16_t priceRuby, int8_t lockState);

    // infoText from the material kind.
    void getInfo();
    // Material kinds 2 and 4: stones that raise the success rate.
    bool getStar() const override;
    bool canSell() const;
    std::shared_ptr<MainImage> getImage() const override;
    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) override;

    Commands getActionInven(int32_t bagType) override;
    Commands getActionShop(int32_t shopKind) override;
    Commands getActionChest() override;
    Commands getActionUpgrade() override;
};
