/*
 * Starts a quick-play login from the stored record and routes this screen's two command ids:
 * continuing forces that login even without a record, the other sends the registration form's
 * texts.
 */
#include <exception>

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "messages/GlobalService.h"
#include "net/myReader.h"
#include "platform/Rms.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"

namespace {
constexpr int8_t kQuickPlay = 1;
}  // namespace

void FristLoginScreen::setNewAcc(bool force) {
    const std::optional<Rms::Bytes> record = Rms::loadRMS("MAIN_frist_login");
    if (!record && !force) return;
    // Without a slot the character list waits for a choice instead of entering by itself.
    ListChar_Screen::selectedCharSlot = -1;
    quickPlayUser.clear();
    if (record) {
        try {
            myReader r(*record);
            quickPlayUser = r.readStringUTF();
            if (r.available() > 0) GameCanvas::serverIndex = r.readSByte();
        } catch (const std::exception&) {
            // A failed read leaves an empty name, and the login below still goes out.
            quickPlayUser.clear();
        }
    }
    LoginScreen::doLogin(true, kQuickPlay, quickPlayUser, "");
}

void FristLoginScreen::commandPointer(int32_t id, int32_t /*subId*/) {
    if (id == kContinue) return setNewAcc(true);
    if (id == kSendRegisterForm && registerForm) GlobalService::gI().RegisterNew(registerForm->texts());
}
