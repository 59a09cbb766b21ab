#pragma once
#include <string>
#include <utility>

#include "ui/MainTab.h"

// A tab of the character window. So far only its title.
class TabEquip : public MainTab {
public:
    explicit TabEquip(std::string title) : MainTab(std::move(title)) {}
};
