#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/EffectList.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "ui/TField.h"

class MainObject;
class iCommand;
class mGraphics;

// The account login screen: a paper panel with the account and password
// fields and the server row, the logo above and the seaside backdrop
// behind, and a menu of client settings. It owns the one login routine
// (doLogin), the logo shared by the account screens, the steering-wheel idle
// state the map-loading screen paints and the effect list of the account
// screens. Main thread only.
class LoginScreen : public MainScreen {
public:
    static constexpr int32_t kMaxEffects = 64;
    // Command ids.
    static constexpr int32_t kLogin = 0;
    static constexpr int32_t kMenu = 1;
    static constexpr int32_t kQuickPlay = 7;
    static constexpr int32_t kSupport = 10;
    static constexpr int32_t kSupportEntry = 11;
    static constexpr int32_t kContinue = 12;
    static constexpr int32_t kSound = 13;
    static constexpr int32_t kClearIp = 14;
    static constexpr int32_t kClearStorageQuestion = 15;
    static constexpr int32_t kClearStorage = 16;
    static constexpr int32_t kBackground = 18;

    // serverListState values.
    static constexpr int32_t kListIdle = 0;
    static constexpr int32_t kRowFocused = -2;
    static constexpr int32_t kListOpen = 2;
    static constexpr int32_t kListClosedByPointer = -1;

    static constexpr int32_t kMaxWidth = 180;
    static constexpr int32_t kPanelHeight = 154;
    static constexpr int32_t kRowSpacing = 40;
    static constexpr int32_t kTextLift = 4;
    static constexpr int32_t kFieldWidth = 140;

    // The server has answered the data-version check in this process; set
    // by the handler of that answer.
    static inline bool dataChecked = false;
    // Top of the paper panel: half the screen height - 154 / 2 + 23.
    static inline int32_t panelTop = 0;
    static inline int32_t logoY = 0;
    static inline int32_t listScroll = 0;
    // 0..2, painted by the map-loading screen, and its frame counter.
    static inline int32_t wheelState = 0;
    static inline int32_t wheelCounter = 0;
    static inline std::shared_ptr<iCommand> soundCommand;
    // Effects shown on the account screens.
    static inline EffectList<> vecEffect{kMaxEffects};
    // An end effect at a point, into the list above.
    static void addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir,
                             const std::shared_ptr<MainObject>& owner);

    // The typed account and password; the character-list answer stores them
    // as the remembered account, the quick-play answer empties them.
    std::shared_ptr<TField> tfUser = std::make_shared<TField>();
    std::shared_ptr<TField> tfPass = passwordField();
    // Not drawn: it only takes taps.
    std::shared_ptr<TField> tfServer = std::make_shared<TField>();
    // The login command (id 0); the registration answer puts it back on the
    // centre soft key.
    std::shared_ptr<iCommand> loginCommand;
    std::shared_ptr<iCommand> menuCommand;
    std::shared_ptr<iCommand> quickPlayCommand;
    std::shared_ptr<iCommand> supportCommand;
    std::shared_ptr<iCommand> continueCommand;
    std::shared_ptr<iCommand> backgroundCommand;
    std::shared_ptr<iCommand> clearStorageCommand;

    int32_t serverListState = kListIdle;
    // The panel's current width: 5 after Show, opening to kMaxWidth.
    int32_t boxWidth = 5;
    // Opening pixels per frame: 6 the first time, 30 every later time.
    int32_t openStep = 6;
    int32_t numServers = 0;

    LoginScreen();

    // Makes this the current screen with a fresh backdrop and an opening
    // panel; closes the server connection first.
    void Show();
    void Show(MainScreen* previous) override;
    ScreenKind screenKind() const override { return ScreenKind::Login; }

    // The one login routine: connects, asks for the data tables when
    // `requestData` is set, then sends the data-version check until the
    // server has answered it once, and the login request from then on; both
    // wait in the connecting box.
    static void doLogin(bool requestData, int8_t type, const std::string& user, const std::string& password);
    // The data-table requests: five always, then those not held yet.
    static void setData();

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void keyPress(int32_t keyCode) override;
    void setxyPlus12() override {}

    // Selects server i of the world (others are ignored) and closes an open
    // connection, so that the next login goes to the new server.
    void setIndexServer(int32_t index);
    void paintListServer(mGraphics& g);

    // The logo's resting y: half its height once loaded, else 50.
    static int32_t logoRestY();
    // The logo centred at (x, logoY), loaded on first use.
    static void paintLogo(mGraphics& g, int32_t x);
    // logoY moves 2 pixels toward `target` and stops there.
    static void updateYPaintLogo(int32_t target);
    // The steering wheel's idle animation.
    static void updateBanhLai();
    static void paintShowchar(mGraphics& g);
    // Runs the effects and drops the finished ones.
    static void updateCharShow();
    static void beginShowChar() { vecEffect.removeAllElements(); }

private:
    static std::shared_ptr<TField> passwordField() {
        auto field = std::make_shared<TField>();
        field->inputType = TField::kPassword;
        return field;
    }
    void openMenu();
    // The sound settings dialog, in the message-box slot.
    void openSoundSettings();
    void openSupportMenu();
    void askClearStorage();
    void clearStorage();
    void toggleBackground();
    void showReconnectNotice();
    // The focused one of the account and password fields; none.
    TField* focusedField() const;
};
