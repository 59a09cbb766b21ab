#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "ui/MainTab.h"

// The item-grid tab: a tab that shows a list of items as cells (the bag,
// shop and chest tabs). So far what the inventory messages touch: the
// number of cells, the re-sort flag and the refresh of the focused item.
class MainTabShop : public MainTab {
public:
    // The kind byte of the shop built last, which every shop records when it
    // is built: kind 118 keeps the full player strip of the tab screens on
    // short touch screens.
    static inline int8_t lastShopKind = -1;
    // Items were added or replaced: the list is sorted when the grid next
    // gains the focus (or at once while the character or chest screen shows).
    static inline bool resortPending = false;

    // How many cells the grid offers (its list's capacity).
    int32_t cellCount = 0;

    MainTabShop() = default;
    explicit MainTabShop(std::string title) : MainTab(std::move(title)) {}

    // The list changed under the grid: the focused cell takes its item
    // again. Seam: the grid's focus and commands come with the item grid.
    virtual void getItemCurNew() {}
};
