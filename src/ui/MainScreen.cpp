/*
 * Makes a screen current and clears what the previous one left behind: pressed keys, an open
 * dialog and the pressed look of its own soft keys. The layout hook runs last, once currentScreen
 * and currentScreenKind are set.
 */
#include "ui/MainScreen.h"

#include <array>

#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"

namespace {
std::array<TabScreen*, 3> longLivedTabScreens() {
    return {GameCanvas::tabScreen.get(), GameCanvas::shopTabScreen, GameCanvas::marketTabScreen};
}

TabScreen* currentTabScreen() {
    for (TabScreen* screen : longLivedTabScreens()) {
        if (screen && screen == GameCanvas::currentScreen) return screen;
    }
    return nullptr;
}
}  // namespace

void MainScreen::Show() {
    GameCanvas::clearKeyPressed();
    if (GameCanvas::activeMenu) GameCanvas::activeMenu->showing = false;
    GameCanvas::end_Dialog();
    GameCanvas::currentScreen = this;
    GameCanvas::currentScreenKind = screenKind();
    CheckClickCmd();
    setxyPlus12();
}

void MainScreen::Show(MainScreen* previous) {
    if (previous) backScreen = previous;
    GameCanvas::clearKeyPressed();
    GameCanvas::currentScreen = this;
    GameCanvas::currentScreenKind = screenKind();
    GameCanvas::end_Dialog();
    CheckClickCmd();
    setxyPlus12();
}

void MainScreen::CheckClickCmd() {
    for (const auto& command : {leftCommand, rightCommand, centerCommand}) {
        // A soft key that is not set is null and is skipped.
        if (command) command->pressCountdown = 0;
    }
}

void MainScreen::setTypeTab(int8_t type) {
    // Without a current long-lived tab screen the type is dropped, and the caller gets no sign of
    // it.
    if (TabScreen* screen = currentTabScreen()) screen->tabFocus = type;
}

bool MainScreen::setCurTypetab(int8_t type) {
    const TabScreen* screen = currentTabScreen();
    // False both for another type and when no long-lived tab screen is current.
    return screen && screen->tabFocus == type;
}
