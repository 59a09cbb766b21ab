#pragma once
#include <cstdint>
#include <memory>

#include "items/ScreenUpgrade.h"
#include "net/mVector.h"
#include "ui/ListNew.h"

class MainItem;

// The fashion upgrade screen (mode 22): the player's fashion items above and
// the stones and materials below, in two scrolled grids, instead of the
// bag; slot 0 the fashion item, slot 1 the material, slots 2 to 5 the luck
// items. The success rate is worked out here from the slots' rate points;
// prices and the luck bonus come from the server (message 81), which also
// fills the slots and sends the result.
class SkinUpgradeScreen : public ScreenUpgrade {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;

    static constexpr int32_t kAccept = 15;
    static constexpr int32_t kMaterialSlot = 1;
    static constexpr int32_t kFirstLuckSlot = 2;
    static constexpr int32_t kLastLuckSlot = 5;
    static constexpr int32_t kLuckSlots = 4;
    // The material that doubles the rate instead of adding to it.
    static constexpr int16_t kDoublingMaterial = 17;

    static inline std::shared_ptr<SkinUpgradeScreen> instance;
    static inline Items skinList;
    static inline Items stoneList;

    int32_t stoneGridY = 0;
    ListNew stoneScroll;
    int32_t stoneIndex = -1;

    SkinUpgradeScreen(int8_t mode, int8_t subMode, Items skins, Items stones);

    // The rate from the slots (0 while slot 0 is empty), and the prices when
    // any of the three is not 0.
    void setInfo_money(int32_t xu, int32_t ruby, int32_t third);
    // With all four luck slots filled the server is asked for the luck
    // value (request 81 action 6); otherwise it is 0.
    void SetValueMayMan();
    // The success rate the slots give: what setInfo_money shows.
    static int32_t rateFromSlots();
    // The cell of a grid under the pointer; -1 outside its items.
    int32_t cellIn(const Items& items, int32_t top, const ListNew& scroll, int32_t px, int32_t py) const;

    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void paintTiLe(mGraphics& g) override;
    void paintBackGr(mGraphics& g) override;
    void paintInven(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int32_t x, int32_t y, const MainItem& item) override;
    void setPosInfo(const MainItem* /*item*/, int32_t /*x*/, int32_t /*y*/) override {}
    void getItemCurNew() override;
    Commands getMenuActionItem() override;
    void setStep() override;

private:
    void putOrGet(int32_t subId);
    void accept();
    // True when a tap selected or performed in that grid.
    bool tapGrid(const Items& items, int32_t top, ListNew& scroll, int32_t& index, int32_t& other);
    void scrollTo(const Items& items, int32_t index, ListNew& scroll);
};
