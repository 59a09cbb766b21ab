/*
 * Builds the login form, sends the login and offers the menus and server list around it. The
 * commands end in commandPointer(), and its login and quick-play branches go through doLogin(),
 * which connects and then sends either the login or, while dataChecked is false, a data version
 * check. The server row is kept by serverListState, which keys, taps and painting share, and a
 * changed server closes the connection so that the next login opens a new one. The logo's height
 * is shared with the character list, so it glides on between the two screens.
 */
#include "account/LoginScreen.h"

#include <algorithm>
#include <array>

#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/UpdateImageScreen.h"
#include "automation/Vantrel.h"
#include "effects/Effect_End.h"
#include "hud/MainHelp.h"
#include "maps/MapBackGround.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "net/Session_ME.h"
#include "net/myReader.h"
#include "platform/CRes.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "ui/Menu.h"
#include "ui/MsgSound.h"
#include "ui/SaveRms.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
constexpr int8_t kDataVersionCheck = -6;
// The walk back after a reconnection waits while a login runs.
constexpr int8_t kReconnectWaitsForLogin = 3;
constexpr std::array<int8_t, 5> kAlwaysAskedTables{4, 10, 8, 21, 30};
// Kind 17 is the server time, asked while the clock offset is unknown.
constexpr std::array<int8_t, 5> kOptionalTables{26, 11, 13, 19, 17};
constexpr int32_t kDefaultLogoY = 50;
constexpr int32_t kMusicLogin = 3;
constexpr float kMusicVolume = 0.8f;
constexpr int32_t kReconnectNoticeFrames = 100;
// The game screen's reconnect and back-to-login commands.
constexpr int32_t kGameReconnect = 12;
constexpr int32_t kGameBackToLogin = 13;
constexpr int32_t kNotchInset = 15;
constexpr const char* kClientVersion = "1.2.4";

// Text made of blanks alone gives an empty string; blanks inside the text stay.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::shared_ptr<iCommand> command(std::string caption, int32_t id, int32_t subId, AvMain* target) {
    return std::make_shared<iCommand>(std::move(caption), id, subId, target);
}

const std::vector<std::string>& worldServers() {
    // World 1 has its own list; any other index uses the list of world 0.
    return GameCanvas::serverNames[GameCanvas::worldIndex == 1 ? 1 : 0];
}

std::string serverCaption(int32_t index) {
    const auto& names = worldServers();
    // An index outside the list gives the bare "Sv " instead of reading past the end.
    const std::string name = index >= 0 && index < int32_t(names.size()) ? names[size_t(index)] : "";
    return "Sv " + name;
}

std::string backgroundCaption() {
    return (GameCanvas::backgroundOff ? T::onPrefix : T::offPrefix) + T::backgroundLabel;
}

int32_t notchInset() { return GameCanvas::notchLayout ? kNotchInset : 0; }

// The open list's last row carries an animated marker beside its name (the
// animated "new" strip).
void paintNewServerMarker(mGraphics& g, int32_t textX, int32_t markerY, int32_t last) {
    const auto& marker = AvMainImages::franew;
    if (!marker || marker->frameCount <= 0) return;
    mFont* font = AvMain::setTextColor(0);
    // The marker follows the measured width of the caption, so its place depends on the name's
    // length.
    const int32_t textEnd = textX + (font ? font->getWidthExactOf(serverCaption(last)) : 0);
    // Each frame of the strip is held for five canvas frames.
    const int32_t frame = GameCanvas::canvasFrameCounter / 5 % marker->frameCount;
    marker->drawFrame(frame, float(textEnd + 20), float(markerY), 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
}
}  // namespace

LoginScreen::LoginScreen() {
    numServers = GameCanvas::serverCount();
    const int32_t cx = GameCanvas::canvasHalfWidth;
    const int32_t w = GameCanvas::canvasWidth;
    const int32_t h = GameCanvas::canvasHeight;
    panelTop = GameCanvas::canvasHeight / 2 - kPanelHeight / 2 + 23;

    // The rows are 40 apart: server, user name, password from top to bottom. The server field gets
    // a place here, but paint() draws just the other two.
    const std::array<std::pair<TField*, int32_t>, 3> rows{
        {{tfUser.get(), panelTop + 17}, {tfPass.get(), panelTop + 40 + 17}, {tfServer.get(), panelTop - 40 + 17}}};
    for (const auto& [field, y] : rows) {
        field->x = cx - kFieldWidth / 2;
        field->y = y;
        field->width = kFieldWidth;
    }
    tfUser->hint = T::userNameHint;
    tfPass->hint = T::passwordLabel;
    // This older address is read first; a readable "Main_IPNEW" record further down replaces it in
    // ipOverride, while the server field keeps the text set here.
    if (Rms::loadRMS("MAIN_ip_last")) {
        GameCanvas::ipOverride = trimmed(SaveRms::loadIpLast());
        tfServer->setText(GameCanvas::ipOverride);
    }

    loginCommand = command(T::loginCaption, kLogin, -1, this);
    menuCommand = command(T::menuCaption, kMenu, -1, this);
    quickPlayCommand = command(T::newGameCaption, kQuickPlay, -1, this);
    supportCommand = command(T::supportCaption, kSupport, -1, this);
    continueCommand = command(T::continueCaption, kContinue, -1, this);
    backgroundCommand = command(backgroundCaption(), kBackground, -1, this);
    clearStorageCommand = command(T::clearStorageCaption, kClearStorageQuestion, -1, this);
    soundCommand = command(T::soundTitle, kSound, -1, this);

    loginCommand->setPos(cx, panelTop + kPanelHeight, std::shared_ptr<FrameImage>(), loginCommand->caption);
    menuCommand->setPos(15 + notchInset(), h - 15, std::shared_ptr<FrameImage>(),
                        menuCommand->caption);
    supportCommand->setPos(w - 15 - notchInset(), h - 15, std::shared_ptr<FrameImage>(), supportCommand->caption);
    centerCommand = loginCommand;
    leftCommand = menuCommand;
    keyboardLeftCommand = menuCommand;
    rightCommand = supportCommand;

    tfUser->setFocus(true);
    if (const std::optional<Rms::Bytes> chosen = Rms::loadRMS("Main_IPNEW")) {
        try {
            myReader reader(*chosen);
            // The assignment happens after a complete read, so a failing one leaves ipOverride
            // untouched.
            GameCanvas::ipOverride = reader.readStringUTF();
        } catch (const std::exception&) {
            // An unreadable address leaves the server choice as it was.
        }
    }
    // Zero means the logo has not been placed yet. Otherwise it goes on from its current height,
    // as the value outlives this object.
    if (logoY == 0) logoY = logoRestY();
}

void LoginScreen::Show() {
    MainHelp::dropList();
    GameCanvas::loginBackground = std::make_shared<MapBackGround>();
    GameCanvas::loginBackground->setBGLogin();
    GameScreen::player = nullptr;
    // The login starts from a closed connection; doLogin() opens the next one.
    Session_ME::gI().close();
    centerCommand = loginCommand;
    // The panel starts 5 wide and update() opens it to its full width.
    boxWidth = 5;
    MainScreen* current = GameCanvas::currentScreen;
    // Read before the base Show() runs, since this needs the screen being left. Coming from this
    // screen itself or from the first account screen skips the call.
    if (current != this && current != GameCanvas::fristLoginScreen.get()) beginShowChar();
    MainScreen::Show();
    if (mSound::musicOn) mSound::playSoundBGLoop(kMusicLogin, kMusicVolume);
}

void LoginScreen::Show(MainScreen* previous) {
    if (previous) backScreen = previous;
    Show();
}

// The connection is asked for first because the requests that follow depend on it. The table
// requests go ahead of the login or version check. While the data is unchecked, the name and
// password are neither sent nor kept, so the login has to be requested again with them afterwards.
void LoginScreen::doLogin(bool requestData, int8_t type, const std::string& user, const std::string& password) {
    GameCanvas::connect();
    if (requestData) setData();
    if (dataChecked) {
        GlobalService::gI().Login(user, password, type);
        GameCanvas::Start_Waiting_Connect_DiaLog(T::loggingInText, true);
        // Types 0 and 1 hold back the walk after a reconnection; a negative type leaves the
        // current step alone.
        if (type >= 0) Player::autoReconnectStep = kReconnectWaitsForLogin;
        return;
    }
    GlobalService::gI().sendEmpty(kDataVersionCheck);
    GameCanvas::Start_Waiting_Connect_DiaLog(T::checkingGameDataText, false);
}

void LoginScreen::setData() {
    GlobalService& service = GlobalService::gI();
    // These tables are requested on each call, whereas the optional ones below are left out once
    // ObjectData holds them.
    for (int8_t kind : kAlwaysAskedTables) service.get_DATA(kind);
    for (int8_t kind : kOptionalTables) {
        if (!ObjectData::holdsDataTable(kind)) service.get_DATA(kind);
    }
}

void LoginScreen::commandPointer(int32_t id, int32_t) {
    switch (id) {
        case kLogin:
            // A field filled with blanks counts as empty.
            if (trimmed(tfUser->text).empty() || trimmed(tfPass->text).empty()) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::loginRequiredText);
                return;
            }
            // The typed texts are only remembered; the bot's own account logs in.
            ListChar_Screen::selectedCharSlot = -1;
            return doLogin(false, 0, Vantrel::userName, Vantrel::password);
        case kMenu:
            return openMenu();
        case kQuickPlay:
            ListChar_Screen::selectedCharSlot = -1;
            // An empty name asks the server for a new account, and the data tables are requested
            // along with it.
            return doLogin(true, 1, "", "");
        case kSupport:
            return openSupportMenu();
        case kContinue:
            // The stored quick-play account belongs to the first account screen, so its own
            // continue command (id 0) is run.
            if (GameCanvas::fristLoginScreen) GameCanvas::fristLoginScreen->commandPointer(0, 0);
            return;
        case kClearIp:
            // Both the value in memory and the record are cleared; with the record left, the next
            // construction of this screen would take the address up again.
            GameCanvas::ipOverride.clear();
            Rms::deleteRecord("Main_IPNEW");
            return;
        case kClearStorageQuestion:
            return askClearStorage();
        case kClearStorage:
            return clearStorage();
        case kBackground:
            return toggleBackground();
        case kSound:
            return openSoundSettings();
        default:
            // Support entries open nothing.
            return;
    }
}

void LoginScreen::openSoundSettings() {
    auto box = std::make_shared<MsgSound>();
    box->setinfoSound();
    MsgDialog::show(box);
}

void LoginScreen::openMenu() {
    const std::optional<std::string> lastUser = SaveRms::loadUserLast();
    auto rows = std::make_shared<Menu::Commands>();
    // The continue row needs a remembered user name and no stored "MAIN_user_pass" record. With
    // both a name and that record present, the menu begins with quick play.
    if (lastUser && !lastUser->empty() && !Rms::loadRMS("MAIN_user_pass")) {
        continueCommand->caption = T::continueCaption + " " + *lastUser;
        rows->addElement(continueCommand);
    }
    rows->addElement(quickPlayCommand);
    rows->addElement(soundCommand);
    // The caption names the current setting, which may have changed since the menu was last open,
    // so it is rebuilt here.
    backgroundCommand->caption = backgroundCaption();
    rows->addElement(backgroundCommand);
    rows->addElement(clearStorageCommand);
    // The row for clearing the address is offered just while an override is set.
    if (!GameCanvas::ipOverride.empty()) rows->addElement(command("XOA IP", kClearIp, -1, this));
    if (GameCanvas::menu) GameCanvas::menu->startAt(rows, 0, T::menuCaption);
}

void LoginScreen::openSupportMenu() {
    struct Entry {
        const std::string* caption;
        int32_t subId;
    };
    // The sub ids do not follow the row order: the third row carries 4. Storing pointers to the
    // captions means their text is read when the menu opens.
    constexpr Entry kEntries[] = {{&T::mainPageCaption, 0},
                                  {&T::forumCaption, 1},
                                  {&T::fanpageCaption, 4},
                                  {&T::changePasswordCaption, 2},
                                  {&T::forgotPasswordCaption, 3}};
    auto rows = std::make_shared<Menu::Commands>();
    for (const Entry& entry : kEntries) {
        rows->addElement(command(*entry.caption, kSupportEntry, entry.subId, this));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(rows, 2, T::supportCaption);
}

void LoginScreen::askClearStorage() {
    // Nothing is deleted yet; the dialog's command comes back to commandPointer() as
    // kClearStorage.
    GameCanvas::Start_Normal_DiaLog(T::clearStorageText, command(T::deleteCaption, kClearStorage, -1, this), true);
}

void LoginScreen::clearStorage() {
    // With the stored data gone, the next doLogin() has to send the version check again before a
    // login can go out.
    dataChecked = false;
    Rms::clearAll();
    Rms::clearRMS();
    GameCanvas::end_Dialog();
    GameCanvas::updateImageScreen = std::make_unique<UpdateImageScreen>();
    GameCanvas::updateImageScreen->Show();
}

void LoginScreen::toggleBackground() {
    GameCanvas::backgroundOff = !GameCanvas::backgroundOff;
    // Saved at once as a single byte, 1 for off and 0 for on.
    Rms::saveRMS("SUB_OFFBG", Rms::Bytes{static_cast<int8_t>(GameCanvas::backgroundOff ? 1 : 0)});
}

void LoginScreen::update() {
    // The logo moves towards half the panel's top here and towards logoRestY() on the character
    // list.
    updateYPaintLogo(panelTop / 2);
    updateBanhLai();
    if (boxWidth < kMaxWidth) {
        boxWidth += openStep;
        // An overshoot is cut back to the full width, and openStep ends up at 30 for the next
        // opening. A step that lands exactly on the full width leaves it unchanged.
        if (boxWidth > kMaxWidth) {
            boxWidth = kMaxWidth;
            openStep = 15;
            openStep += 15;
        }
    }
    if (GameCanvas::loginBackground) GameCanvas::loginBackground->updateCloudLogin();
    tfServer->update();
    tfUser->update();
    tfPass->update();
    updateCharShow();
    showReconnectNotice();
}

void LoginScreen::showReconnectNotice() {
    // Tested on each hundredth canvas frame while automatic retry is on. A reconnect dialog that
    // is already open is left alone, so its text and commands are not replaced.
    if (!MsgDialog::autoRetry || GameCanvas::canvasFrameCounter % kReconnectNoticeFrames != 0) return;
    if (const MsgDialog* box = GameCanvas::currentDialog.get(); box && box->dialogKind == MsgDialog::kReconnect) return;
    std::string text = GameCanvas::takeDisconnectReason();
    // Without a stated reason the general text about the lost connection is shown.
    if (text.empty()) text = GameCanvas::connectionLostText();
    MsgDialog::Commands commands;
    // Ids 12 and 13 belong to the game screen's own numbering, so that screen has to be the
    // target; this screen's commandPointer() would read them differently.
    commands.addElement(command(T::retryCaption, kGameReconnect, -1, GameCanvas::gameScreen.get()));
    commands.addElement(command(T::exitCaption, kGameBackToLogin, -1, GameCanvas::gameScreen.get()));
    GameCanvas::Start_ReConect_DiaLog(text, std::move(commands), false);
}

void LoginScreen::paint(mGraphics& g) {
    const int32_t cx = GameCanvas::canvasHalfWidth;
    GameCanvas::resetTrans(g);
    if (const auto& backdrop = GameCanvas::loginBackground) {
        backdrop->paintBgLogin(g);
        backdrop->paintObjFristLogin(g);
        backdrop->paintObjLastLogin(g);
    }
    // The effects are drawn before the panel and so appear behind it.
    paintShowchar(g);
    paintPaper(g, cx - boxWidth / 2, panelTop, boxWidth, kPanelHeight, kMaxWidth, paperStyleNormal);
    paintLogo(g, cx);
    const int32_t right = GameCanvas::canvasWidth - 2;
    const int32_t top = GameScreen::hudTopOffset;
    Font3dSmall(g, std::string("Ver: ") + kClientVersion, right, top + 2, 1, 0);
    Font3dSmall(g, "No: 1", right, top + GameCanvas::textLineHeight / 2 + 4, 1, 0);
    for (TField* field : {tfUser.get(), tfPass.get()}) {
        // Clipping to the current panel width lets the fields appear together with the opening
        // panel. The clip is undone after each field so that later drawing is not cut.
        g.setClip(cx - boxWidth / 2, 0, boxWidth, GameCanvas::canvasHeight);
        field->paintNew(g);
        GameCanvas::resetTrans(g);
    }
    paintListServer(g);
    // The screen's commands are left out while the server row has the focus or its list is open.
    if (serverListState != kRowFocused && serverListState != kListOpen) AvMain::paint(g);
}

// The row and the list are placed from the password field, kRowSpacing below it. updatePointer()
// repeats the same sums for its touch areas, so a change in one must be made in the other.
void LoginScreen::paintListServer(mGraphics& g) {
    const int32_t x = tfPass->x;
    const int32_t y = tfPass->y;
    const int32_t w = tfPass->width;
    const int32_t h = tfPass->height;
    const int32_t r = kRowSpacing;
    const int32_t servers = int32_t(worldServers().size());
    if (serverListState != kListOpen) {
        const bool focused = serverListState == kRowFocused;
        paintRect(g, x, y + r, w, h, 0, focused ? 0 : 1);
        Font3dSmall(g, serverCaption(GameCanvas::serverIndex), x + 4, y + h + r - kTextLift - 16, 0, 0);
        if (const auto& arrow = AvMainImages::arrowlist) {
            // The arrow image holds two pictures of 10 pixels height, one above the other: the
            // upper for the focused row, the lower for the idle one.
            g.drawRegion(arrow, 0, focused ? 0 : 10, 15, 10, 0, float(x + w - 12), float(y + r + h / 2),
                         mGraphics::HCENTER | mGraphics::VCENTER);
        }
        return;
    }
    // A list of more than two servers is moved up by 15 pixels for each of them, so four give -60.
    // The touch test uses the same value.
    if (servers > 2 && listScroll == 0) listScroll = -15 * servers;
    paintRect(g, x, y + r + listScroll, w, h * servers - 1, 0, 1);
    for (int32_t i = 0; i < servers; ++i) {
        const int32_t rowY = y + r + listScroll + i * h;
        // Dividing lines stand between rows, so the first row has none.
        if (i > 0) {
            g.setColor(0xC06808);
            g.fillRect(x + 6, rowY - 1, w - 12, 1);
        }
        if (i == GameCanvas::serverIndex) {
            g.setColor(0xD89840);
            g.fillRect(x + 3, rowY + 3, w - 4, h - 6);
        }
        Font3dSmall(g, serverCaption(i), x + 4, y + r + (i + 1) * h + listScroll - kTextLift - 16, 0, 0);
    }
    if (servers >= 2) paintNewServerMarker(g, x + 4, y + r + listScroll + servers * h - kTextLift - 12, servers - 1);
}

void LoginScreen::updatekey() {
    // Key 5 opens the list from the focused row and closes it back to that row. Clearing both key
    // arrays keeps the same press from being used again by the handlers below.
    if (GameCanvas::holdKeys[5] && (serverListState == kRowFocused || serverListState == kListOpen)) {
        serverListState = serverListState == kRowFocused ? kListOpen : kRowFocused;
        GameCanvas::holdKeys[5] = false;
        GameCanvas::pressedKeys[5] = false;
    }
    const bool down = GameCanvas::keyMove(3);
    const bool up = !down && GameCanvas::keyMove(1);
    // Down goes from the user name to the password, then to the server row and back to the user
    // name; up goes the other way round. While the list is open, the same keys change the server
    // instead.
    if (down || up) {
        const int32_t step = down ? 1 : -1;
        if (serverListState == kListOpen) {
            // At the first or last server the step is refused by setIndexServer(), so the choice
            // stops at the ends and does not wrap.
            setIndexServer(GameCanvas::serverIndex + step);
        } else if (serverListState == kRowFocused) {
            (down ? tfUser : tfPass)->setFocus(true);
            (down ? tfPass : tfUser)->setFocus(false);
            serverListState = kListIdle;
        } else if ((down && tfPass->focused) || (up && tfUser->focused)) {
            tfUser->setFocus(false);
            tfPass->setFocus(false);
            serverListState = kRowFocused;
        } else if (tfUser->focused || tfPass->focused) {
            const bool toPass = tfUser->focused;
            tfUser->setFocus(!toPass);
            tfPass->setFocus(toPass);
        }
        GameCanvas::ClearkeyMove(down ? 3 : 1);
    }
    AvMain::updatekey();
    updatekeyPC();
}

void LoginScreen::updatePointer() {
    const int32_t x = tfPass->x;
    const int32_t y = tfPass->y;
    const int32_t w = tfPass->width;
    const int32_t h = tfPass->height;
    if (GameCanvas::pointerTap) {
        // With the list open, a tap on a row chooses that server, and a tap anywhere closes the
        // list.
        if (serverListState == kListOpen) {
            for (int32_t i = 0; i < int32_t(worldServers().size()); ++i) {
                if (GameCanvas::isPointSelect(x, y + kRowSpacing + i * h + listScroll, w, h)) setIndexServer(i);
            }
            serverListState = kListClosedByPointer;
        } else if (GameCanvas::isPointSelect(x, y + kRowSpacing, w, h)) {
            serverListState = kListOpen;
        }
    }
    AvMain::updatePointer();
    for (TField* field : {tfServer.get(), tfUser.get(), tfPass.get()}) field->setTextBox(0);
}

void LoginScreen::keyPress(int32_t keyCode) {
    // Without a focused field the key is dropped.
    if (TField* field = focusedField()) field->keyPressed(keyCode);
}

// The server field is not considered, so typed keys do not reach it through this screen.
TField* LoginScreen::focusedField() const {
    if (tfUser->focused) return tfUser.get();
    if (tfPass->focused) return tfPass.get();
    return nullptr;
}

void LoginScreen::setIndexServer(int32_t index) {
    // An index outside the current world's list is ignored and the connection stays as it is.
    if (index < 0 || index >= int32_t(worldServers().size())) return;
    GameCanvas::serverIndex = index;
    Session_ME& session = Session_ME::gI();
    // An open or starting connection belongs to the earlier choice; closing it makes the next
    // doLogin() connect anew. Choosing the current server again closes it too.
    if (session.isConnected || session.isConnecting) session.close();
}

// A configured height above zero wins; otherwise the logo rests at 50.
int32_t LoginScreen::logoRestY() { return LoginScreenImages::logoY > 0 ? LoginScreenImages::logoY : kDefaultLogoY; }

void LoginScreen::paintLogo(mGraphics& g, int32_t x) {
    // The image is loaded on first need, and when it is still absent after that, nothing is drawn.
    if (!AvMainImages::logo) LoadImageStatic::loadImageLanguage();
    if (AvMainImages::logo) g.drawImage(AvMainImages::logo, x, logoY, mGraphics::HCENTER | mGraphics::VCENTER);
}

void LoginScreen::updateYPaintLogo(int32_t target) {
    // Moves two pixels per call and stops exactly on the target: from 47 towards 50 it goes to 49,
    // then 50. Because of the limit, the second test cannot undo the first.
    if (logoY < target) logoY = std::min(logoY + 2, target);
    if (logoY > target) logoY = std::max(logoY - 2, target);
}

void LoginScreen::updateBanhLai() {
    const int32_t draw = CRes::random(20);
    wheelCounter += 1;
    // After 40 calls without a change, state 1 is restored.
    if (wheelCounter >= 40) {
        wheelCounter = 0;
        if (wheelState != 1) wheelState = 1;
    }
    if (draw != 0) return;
    // On a draw of 1 in 20, state 1 changes to 0 or 2 with equal chance, and either of these
    // returns to 1. The counter starts over so the new state gets its full time.
    wheelState = wheelState == 1 ? (CRes::random(2) == 0 ? 2 : 0) : 1;
    wheelCounter = 0;
}

void LoginScreen::paintShowchar(mGraphics& g) {
    vecEffect.paint(g);
}

void LoginScreen::updateCharShow() { vecEffect.update(); }

// Adds an effect to the list that update() advances and paint() draws.
void LoginScreen::addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir,
                               const std::shared_ptr<MainObject>& owner) {
    vecEffect.add(std::make_shared<Effect_End>(type, sub, x, y, dir, owner));
}
