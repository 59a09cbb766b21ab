#pragma once
#include <cstdint>
#include <memory>

#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"

// A screen made of tabs. So far only its tabs and the tab type byte that
// MainScreen::setTypeTab writes.
class TabScreen : public MainScreen {
public:
    mVector<std::shared_ptr<MainTab>> tabs;
    // 1 while the current tab has the keys, 0 while the tab column has them.
    int8_t tabFocus = 0;
};
