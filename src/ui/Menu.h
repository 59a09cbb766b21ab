#pragma once
#include "ui/AvMain.h"

class mGraphics;

// The pop-up command menu. So far only what the canvas calls while it shows.
class Menu : public AvMain {
public:
    // Visible and taking input.
    bool showing = false;

    virtual void updateMenuKey() {}
    virtual void paintMenu(mGraphics& /*g*/) {}
    virtual void updateMenu() {}
};
