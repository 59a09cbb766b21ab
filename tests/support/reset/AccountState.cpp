// The static state of the game's account folder, as a process starts.
#include "support/ResetState.h"

#include "account/CreateChar_Screen.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"

// resetGameState clears GameCanvas::currentScreen before it calls this, so the screens dropped
// here are no longer the current one. Empty braces give a field the empty value of its own type.
void resetAccountState() {
    // LoginScreen
    LoginScreen::dataChecked = false;
    LoginScreen::panelTop = 0;
    LoginScreen::logoY = 0;
    LoginScreen::listScroll = 0;
    LoginScreen::wheelState = 0;
    LoginScreen::wheelCounter = 0;
    LoginScreen::soundCommand = {};
    // Emptied in place, where other fields are assigned a new value.
    LoginScreen::vecEffect.clear();
    // UpdateImageScreen
    UpdateImageScreen::statusText = {};
    UpdateImageScreen::downloadTotal = 0;
    UpdateImageScreen::downloadSaved = 0;
    UpdateImageScreen::downloadState = UpdateImageScreen::kWaiting;
    UpdateImageScreen::lastProgressMs = 0;
    UpdateImageScreen::awaitingTouch = false;
    // ListChar_Screen
    ListChar_Screen::vecChar = {};
    // Starts at -1, unlike the zeros around it; 0 would be a different starting state.
    ListChar_Screen::selectedCharSlot = -1;
    ListChar_Screen::mainCharId = 0;
    ListChar_Screen::arrowFrame = 0;
    // Belongs with arrowFrame at 0: the arrow starts from there on its rising half.
    ListChar_Screen::arrowRising = true;
    ListChar_Screen::instance = {};
    // FristLoginScreen
    FristLoginScreen::quickPlayUser = {};
    FristLoginScreen::registerCommand = {};
    FristLoginScreen::registerForm = {};
    // CreateChar_Screen
    CreateChar_Screen::instance = {};
}
