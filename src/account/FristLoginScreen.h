#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/MainScreen.h"

class InputDialog;
class iCommand;

// The first account screen of the game. The game start makes it current and
// at once logs in with the automation core's account through the login
// screen, so no frame shows it; it keeps the quick-play account, its
// continue command (quick play, offered by the login screen's menu) and the
// registration form's OK command.
class FristLoginScreen : public MainScreen {
public:
    static constexpr int32_t kContinue = 0;
    static constexpr int32_t kSendRegisterForm = 3;

    // The quick-play account read from "MAIN_frist_login".
    static inline std::string quickPlayUser;
    // The registration form the server asked for and its OK command (id 3,
    // this screen), which sends the form's texts.
    static inline std::shared_ptr<iCommand> registerCommand;
    static inline std::shared_ptr<InputDialog> registerForm;

    // Quick play with the stored quick-play account (id 0).
    std::shared_ptr<iCommand> continueCommand;

    // Remembers the last user name (or picks the world's last server when
    // there is none) and clamps the server choice.
    FristLoginScreen();

    // Makes this the current screen with a fresh backdrop; closes the server
    // connection first.
    void Show();
    void Show(MainScreen* previous) override;
    // The backdrop with its objects, not animated.
    void paint(mGraphics& g) override;
    ScreenKind screenKind() const override { return ScreenKind::Login; }

    // The automatic login with the automation core's account: its character
    // slot and server, the login screen, then the login road up to the login
    // request.
    static void setBeginGame();
    // Quick play with the stored quick-play account ("MAIN_frist_login":
    // UTF name, optional server index byte). Without the record nothing
    // happens unless `force` is set; then an empty name asks the server for
    // a new account.
    static void setNewAcc(bool force);
    // A world beyond the last becomes world 0; a server beyond the world's
    // last becomes the last.
    static void getVecBegin();
    // 0 continue (quick play); 3 send the registration form.
    void commandPointer(int32_t id, int32_t subId) override;
};
