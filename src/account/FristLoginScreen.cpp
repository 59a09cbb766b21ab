/*
 * Runs the opening screen that precedes login, and can also start a login from stored settings.
 * Construction picks the server, from the saved user or by default, and then limits the indices.
 * Each Show drops the player, closes the session and makes the backdrop that paint needs.
 */
#include "account/FristLoginScreen.h"

#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "automation/Vantrel.h"
#include "hud/MainHelp.h"
#include "maps/MapBackGround.h"
#include "net/Session_ME.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

namespace {
constexpr int32_t kMusicLogin = 3;
constexpr float kMusicVolume = 0.8f;
}  // namespace

FristLoginScreen::FristLoginScreen() {
    continueCommand = std::make_shared<iCommand>("", kContinue, 0, this);
    SaveRms::lastUserName.clear();
    if (Rms::loadRMS("MAIN_user_last")) {
        SaveRms::loadUserLast();
    } else {
        // With no saved user the last server in the list is the default.
        GameCanvas::serverIndex = GameCanvas::serverCount() - 1;
    }
    registerCommand = std::make_shared<iCommand>(T::registerCaption, kSendRegisterForm, -1, this);
    getVecBegin();
    if (LoginScreen::logoY == 0) LoginScreen::logoY = LoginScreen::logoRestY();
}

void FristLoginScreen::Show() {
    MainHelp::dropList();
    GameCanvas::loginBackground = std::make_shared<MapBackGround>();
    GameCanvas::loginBackground->setBGLogin();
    GameScreen::player = nullptr;
    Session_ME::gI().close();
    // The screen being left is read before MainScreen::Show runs. beginShowChar is skipped when
    // coming from the login screen or from this one.
    MainScreen* current = GameCanvas::currentScreen;
    if (current != this && current != GameCanvas::loginScreen.get()) LoginScreen::beginShowChar();
    MainScreen::Show();
    if (mSound::musicOn) mSound::playSoundBGLoop(kMusicLogin, kMusicVolume);
}

void FristLoginScreen::Show(MainScreen* previous) {
    // Null keeps the back target remembered earlier.
    if (previous) backScreen = previous;
    Show();
}

void FristLoginScreen::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    const auto& backdrop = GameCanvas::loginBackground;
    if (!backdrop) return;
    backdrop->paintBgLogin(g);
    backdrop->paintObjFristLogin(g);
    backdrop->paintObjLastLogin(g);
}

void FristLoginScreen::getVecBegin() {
    if (GameCanvas::worldIndex >= static_cast<int>(GameCanvas::serverNames.size())) GameCanvas::worldIndex = 0;
    const int32_t last = GameCanvas::serverCount() - 1;
    // Only the upper end is limited: with 4 servers, index 6 becomes 3.
    if (GameCanvas::serverIndex > last) GameCanvas::serverIndex = last;
}

void FristLoginScreen::setBeginGame() {
    // Slot and server are set before doLogin starts, which happens even when no login screen
    // exists to be shown.
    ListChar_Screen::selectedCharSlot = static_cast<int8_t>(Vantrel::characterSlot);
    GameCanvas::serverIndex = Vantrel::serverIndex;
    if (LoginScreen* login = GameCanvas::loginScreen.get()) login->Show();
    LoginScreen::doLogin(true, 0, Vantrel::userName, Vantrel::password);
}
