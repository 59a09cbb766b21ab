#pragma once
#include "ui/MainScreen.h"

// The first-login screen. So far only what the game start calls: it is made
// and shown, and the automatic login starts from it.
class FristLoginScreen : public MainScreen {
public:
    using MainScreen::Show;

    // The automatic login with the automation core's account. Seam: filled
    // in with the login sequence.
    static void setBeginGame() {}
};
