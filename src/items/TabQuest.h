#pragma once
#include <string>
#include <utility>

#include "ui/MainTab.h"

// A tab of the character window. So far only its title.
class TabQuest : public MainTab {
public:
    explicit TabQuest(std::string title) : MainTab(std::move(title)) {}
};
