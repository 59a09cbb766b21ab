#pragma once
#include <string>
#include <utility>

#include "ui/MainTab.h"

// The bag tab of the character window. So far only its title and the call
// that builds its commands.
class TabInventory : public MainTab {
public:
    explicit TabInventory(std::string title) : MainTab(std::move(title)) {}

    // Seam: the bag's commands, built with the item screens.
    void initCmd() {}
};
