#pragma once
#include <string>
#include <utility>

#include "items/MainTabShop.h"

// The bag tab of the character window. So far its title, the call that
// builds its commands, and its grid size.
class TabInventory : public MainTabShop {
public:
    explicit TabInventory(std::string title) : MainTabShop(std::move(title)) {}

    // Seam: the bag's commands, built with the item screens.
    void initCmd() {}
    // The bag's capacity is its number of cells.
    void resize() override;
};
