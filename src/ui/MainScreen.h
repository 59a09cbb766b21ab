#pragma once
#include <cstdint>

#include "ui/AvMain.h"
#include "ui/ScreenKind.h"

// A full screen: becomes the current screen through Show, remembers the
// screen to go back to, and receives the raw key codes while it is current
// and no dialog or chat entry takes them.
class MainScreen : public AvMain {
public:
    // The screen to return to; none by default.
    MainScreen* backScreen = nullptr;

    // Makes this the current screen; a given previous screen becomes the
    // back screen (none keeps the old one). A showing menu stays.
    virtual void Show(MainScreen* previous);
    // What the canvas records as the current screen's kind when this one is
    // shown.
    virtual ScreenKind screenKind() const { return ScreenKind::Other; }
    // Layout hook run at the end of every Show.
    virtual void setxyPlus12() {}
    virtual void keyPress(int32_t /*keyCode*/) {}

    // Makes this the current screen and hides the menu; the back screen stays.
    void Show();
    // No soft key of this screen keeps a pressed look from an earlier press.
    void CheckClickCmd();

    // The tab type byte of whichever long-lived tab screen is current.
    static void setTypeTab(int8_t type);
    static bool setCurTypetab(int8_t type);
};
