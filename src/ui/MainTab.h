#pragma once
#include <string>
#include <utility>

#include "ui/AvMain.h"

// The base of every tab of a tab screen. So far only its title.
class MainTab : public AvMain {
public:
    std::string title;

    MainTab() = default;
    explicit MainTab(std::string title) : title(std::move(title)) {}
};
