#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"
#include "ui/MainTab.h"

class MainItem;
class iCommand;

// The equipment tab of the character window: the ten worn slots around the
// character's preview, the ticket counters and PK points above and the six
// combat statistics below. A tap picks a slot and shows the worn piece's
// info box; a second tap (or "Thay đổi") lists the bag pieces that fit the
// slot beside it. "Xét nhanh" stores the worn set as a preset or clears the
// presets. Main thread only.
class TabEquip : public MainTab {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;
    static constexpr int32_t kChange = 0;
    static constexpr int32_t kPresetMenu = 1;
    static constexpr int32_t kStorePreset = 2;
    static constexpr int32_t kClearPresets = 3;
    static constexpr int32_t slotCount = 10;
    static constexpr int32_t kKeyStep = 2;
    static constexpr int8_t kEquipTabIcon = 1;

    // The slot shown in cells 0 to 8.
    static constexpr std::array<int8_t, 9> slotOrder{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The cells' corners, of the tab built last.
    static inline std::array<std::array<int32_t, 2>, slotCount> slotPositions{};

    int32_t selectedIndex = -1;
    std::shared_ptr<MainItem> selectedWorn;
    int32_t cellSide = 0;
    int32_t panelHeight = 0;
    int32_t columnWidth = 0;
    int32_t lineHeight = 0;
    int32_t statRowHeight = 0;
    int32_t topInset = 0;
    int32_t slotsLeft = 0;
    int32_t slotsTop = 0;
    int32_t statsLeft = 0;
    int32_t statsTop = 0;
    int32_t statRows = 1;
    int32_t statColumns = 1;
    std::shared_ptr<iCommand> changeCommand;
    std::shared_ptr<iCommand> presetCommand;
    std::shared_ptr<iCommand> clearCommand;

    explicit TabEquip(std::string title);

    // The own player's worn piece of a slot (cells 0 to 9 show slots 0 to 9).
    static std::shared_ptr<MainItem> wornAt(int32_t cell);
    // The bag pieces that fit the picked cell's slot and the player's class.
    Items getListItem() const;
    // The cell under a screen point, or -1.
    int32_t cellAt(int32_t px, int32_t py) const;
    // The cell a key move from `from` reaches (-1 for a move out of the
    // grid to the tab column).
    static int32_t keyTarget(int32_t from, int32_t direction);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;
    void setPosInfo() override;
    void updateInfo() override;

private:
    void layout();
    void select(int32_t cell);
    void openPickList();
    void presetMenu();
    void paintCounters(mGraphics& g, int32_t left);
    void paintCells(mGraphics& g, bool focus);
    void paintStats(mGraphics& g);
};
