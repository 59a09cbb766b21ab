#pragma once
#include <string>
#include <utility>

#include "ui/MainTab.h"

// A tab of the character window. So far only its title.
class TabInfo : public MainTab {
public:
    explicit TabInfo(std::string title) : MainTab(std::move(title)) {}
};
