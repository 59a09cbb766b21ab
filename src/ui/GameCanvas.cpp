/*
 * Runs the client's frames and holds its input state, deciding which layer gets the keys and the
 * pointer. Key events go raw to the top layer at once and also set slot flags; pointer events set
 * positions and flags. Each update then lets one layer read these, in the order dialog, menu,
 * overlay, chat panel, current screen, before the screen itself is updated. Disconnect reasons and
 * connect failures are stored under a lock and become boxes later, in showDeferredDialogs.
 * initGame prepares texts and fonts, and beginGame creates the screens once the stored client
 * version matches.
 */
#include "hud/Hotkey.h"
#include "ui/GameCanvas.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <exception>
#include <utility>

#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "automation/Vantrel.h"
#include "effects/skills/Plash.h"
#include "hud/Interface_Game.h"
#include "items/TabEquip.h"
#include "items/TabInfo.h"
#include "items/TabInventory.h"
#include "items/TabQuest.h"
#include "items/TabSkill.h"
#include "maps/LoadMap.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Net.h"
#include "net/Session_ME.h"
#include "net/myReader.h"
#include "platform/CRes.h"
#include "platform/Crypto.h"
#include "platform/PlainText.h"
#include "platform/Rms.h"
#include "platform/T.h"
#include "platform/Utf8Text.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "platform/mSound.h"
#include "platform/mSystem.h"
#include "social/ChatTabScreen.h"
#include "social/MainEvent.h"
#include "ui/ChatTextField.h"
#include "ui/InputDialog.h"
#include "ui/LoadImageStatic.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/SaveRms.h"
#include "ui/ServerChoice.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// A command of the lost-connection box; the game screen handles it.
std::shared_ptr<iCommand> gameScreenCommand(const std::string& caption, int32_t id) {
    // Takes the plain pointer out of gameScreen, which is null until beginGame has created the
    // screen.
    return std::make_shared<iCommand>(caption, id, -1, GameCanvas::gameScreen.get());
}

// A new box set up by `setUp` becomes the message box, unless its set-up
// found nothing to offer.
template <class SetUp>
void showMessageBox(SetUp setUp) {
    // setUp may run only once, because the callers move their commands into the box inside it.
    auto box = std::make_shared<MsgDialog>();
    setUp(*box);
    MsgDialog::show(std::move(box));
}

// A text holding a NUL byte is no reason text at all.
std::string plainReason(const std::string& raw) {
    if (raw.find('\0') != std::string::npos) return {};
    return PlainText::clean(raw, GameCanvas::kMaxReasonBytes, true);
}

// The handler object of the server messages, made on first use and kept for
// the whole run (session threads may still hold the dispatcher at exit).
ReadMessenge& handlerObject() {
    static ReadMessenge* object = new ReadMessenge();
    return *object;
}

// Before each connect: the game's dispatcher and this account's proxy.
void prepareSession() {
    // A handler that is already set is kept; only a missing one is filled in.
    if (!GameCanvas::readMessenge) GameCanvas::readMessenge = &handlerObject();
    Session_ME::gI().messageHandler = &GlobalMessageHandler::gI();
    Session_ME::gI().proxy = Vantrel::proxySettings();
    // A new server answers afresh: its splash sequences are asked again.
    Plash::forgetRequests();
}
}  // namespace

void GameCanvas::connect() {
    // Cleared first, because dialogDisconect ignores a lost connection while this flag is set.
    downloadMode = false;
    prepareSession();
    ServerChoice::Endpoint server = ServerChoice::gameServer(worldIndex, serverIndex);
    // A typed address replaces the chosen server only when it parses; otherwise the choice from
    // the world and server index stands.
    if (!ipOverride.empty()) {
        if (auto typed = ServerChoice::parse(ipOverride, '-')) server = std::move(*typed);
    }
    Session_ME::gI().connect(server.host, server.port);
    // With an empty reason, takeDisconnectReason gives nothing, so a lost connection is explained
    // by the general text unless a new reason arrives.
    setDisconnectReason({});
}

void GameCanvas::connectDownload() {
    // Set before connecting, so that losing a download connection raises no box through
    // dialogDisconect.
    downloadMode = true;
    prepareSession();
    const ServerChoice::Endpoint server = ServerChoice::downloadServer(worldIndex, downloadAttempts);
    Session_ME::gI().connect(server.host, server.port);
}

void GameCanvas::setDisconnectReason(std::string reason) {
    // The text is cleaned before the lock is taken, which leaves only a move to do while holding
    // it.
    std::string text = plainReason(reason);
    std::lock_guard lock(handOverLock_);
    disconnectReason_ = std::move(text);
}

std::string GameCanvas::disconnectReason() {
    std::lock_guard lock(handOverLock_);
    return disconnectReason_;
}

// A reason of 10 characters or fewer counts as none and stays stored; a longer one is handed out
// once and then cleared.
std::string GameCanvas::takeDisconnectReason() {
    std::lock_guard lock(handOverLock_);
    // Characters, not bytes: the reasons are Vietnamese UTF-8.
    if (Utf8Text::length(disconnectReason_) <= 10) return {};
    return std::exchange(disconnectReason_, std::string());
}

void GameCanvas::dialogDisconect() {
    if (downloadMode) return;
    // Only marks the loss; showDeferredDialogs builds the box. Several losses before its next run
    // give one box.
    deferredDisconnect = true;
}

void GameCanvas::postConnectFailDialog(std::string text) {
    std::lock_guard lock(handOverLock_);
    pendingConnectFail_ = std::move(text);
}

void GameCanvas::showDeferredDialogs() {
    std::optional<std::string> connectFail;
    {
        // The text is swapped out inside this block so that the lock is free again before any box
        // is built and before takeDisconnectReason takes it below.
        std::lock_guard lock(handOverLock_);
        connectFail.swap(pendingConnectFail_);
    }
    if (connectFail) Start_Normal_Only_CmdClose_DiaLog(*connectFail);
    // Reads and clears the flag in one step, so a loss reported after this line is kept for the
    // next call.
    if (!deferredDisconnect.exchange(false)) return;
    std::string text = takeDisconnectReason();
    if (text.empty()) text = connectionLostText();
    Commands commands;
    const ScreenKind screen = currentScreenKind;
    // On the login and map-loading screens the box is a normal one with exit alone; on other
    // screens it is the reconnect kind, with retry ahead of exit.
    const bool retry = screen != ScreenKind::Login && screen != ScreenKind::LoadMap;
    if (retry) commands.addElement(gameScreenCommand(T::retryCaption, kRetryCommand));
    commands.addElement(gameScreenCommand(T::exitCaption, kExitCommand));
    if (retry) {
        Start_ReConect_DiaLog(text, std::move(commands), false);
    } else {
        Start_Normal_DiaLog(text, std::move(commands), false);
    }
}

namespace {
// The normal box itself. The automation sees each box's text once, so the
// forms that build on this one hand it over themselves.
void showNormalBox(const std::string& text, GameCanvas::Commands commands, bool close) {
    showMessageBox([&](MsgDialog& box) { box.setinfo(text, std::move(commands), close, MsgDialog::kNormal); });
}
}  // namespace

void GameCanvas::Start_Normal_DiaLog(const std::string& text, Commands commands, bool close) {
    Vantrel::CheckDialog(text);
    showNormalBox(text, std::move(commands), close);
}

void GameCanvas::Start_Normal_DiaLog(const std::string& text, std::shared_ptr<iCommand> command, bool close) {
    Vantrel::CheckDialog(text);
    Commands commands;
    commands.addElement(std::move(command));
    showNormalBox(text, std::move(commands), close);
}

void GameCanvas::Start_Normal_Only_CmdClose_DiaLog(const std::string& text) {
    Vantrel::CheckDialog(text);
    showNormalBox(text, Commands{}, true);
}

void GameCanvas::Start_Normal_DiaLog_New(const std::string& text, Commands commands, bool close,
                                         const std::string& title) {
    Vantrel::CheckDialog(text);
    showMessageBox([&](MsgDialog& box) { box.setinfoNew(text, std::move(commands), close, title); });
}

void GameCanvas::Start_ReConect_DiaLog(const std::string& text, Commands commands, bool close) {
    Vantrel::CheckDialog(text);
    showMessageBox([&](MsgDialog& box) { box.setinfo(text, std::move(commands), close, MsgDialog::kReconnect); });
}

void GameCanvas::Start_Waiting_DiaLog(const std::string& text, bool close) {
    Vantrel::CheckDialog(text);
    showMessageBox([&](MsgDialog& box) { box.setWaitinginfo(text, Commands{}, close, MsgDialog::kWaiting, 0); });
}

void GameCanvas::Start_Waiting_Connect_DiaLog(const std::string& text, bool close) {
    Vantrel::CheckDialog(text);
    showMessageBox(
        [&](MsgDialog& box) { box.setWaitinginfo(text, Commands{}, close, MsgDialog::kWaitingConnect, 0); });
}

void GameCanvas::Start_Time_DiaLog(const std::string& text, bool close, int32_t seconds, Commands commands) {
    // Unlike the waiting boxes above, this one does not pass its text to Vantrel::CheckDialog.
    showMessageBox(
        [&](MsgDialog& box) { box.setWaitinginfo(text, std::move(commands), close, MsgDialog::kTimed, seconds); });
}

std::shared_ptr<InputDialog> GameCanvas::Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                   const std::string& title, int16_t requestId) {
    auto form = std::make_shared<InputDialog>();
    form->setinfo(labels, title, requestId, nullptr, "");
    return form;
}

std::shared_ptr<InputDialog> GameCanvas::Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                   const std::string& title,
                                                                   std::shared_ptr<iCommand> ok) {
    auto form = std::make_shared<InputDialog>();
    // The caller's command takes the place of a request id, which is 0 here.
    form->setinfo(labels, title, 0, std::move(ok), "");
    return form;
}

int GameCanvas::getHourTime() {
    using namespace std::chrono;
    // Shifting the UTC instant by seven hours and taking whole hours modulo 24 gives the same
    // answer in whatever time zone the device is set: 20:00 UTC gives 3.
    const auto utcPlus7 = system_clock::now() + hours(7);
    return static_cast<int>(duration_cast<hours>(utcPlus7.time_since_epoch()).count() % 24);
}

std::string GameCanvas::connectionLostText() { return T::connectionLostText; }

std::string GameCanvas::cannotConnectText() { return T::cannotConnectText; }

std::string GameCanvas::maintenanceText() { return T::maintenanceText; }

// --- screens, layers, keys and pointer ---

std::unique_ptr<Menu> GameCanvas::menu;
std::unique_ptr<Menu> GameCanvas::spareMenu;
std::unique_ptr<GameScreen> GameCanvas::gameScreen;
std::unique_ptr<LoginScreen> GameCanvas::loginScreen;
std::unique_ptr<FristLoginScreen> GameCanvas::fristLoginScreen;
std::unique_ptr<UpdateImageScreen> GameCanvas::updateImageScreen;
std::unique_ptr<TabScreen> GameCanvas::tabScreen;

namespace {
// Compared with a stored record in initGame; any difference brings up the update-image screen.
constexpr const char* kClientVersion = "1.2.4";

bool validKey(int32_t index) { return index >= 0 && index < GameCanvas::kKeyCount; }

// A missing and an empty record both give no value, so callers can keep their own default.
std::optional<int8_t> recordByte(const std::string& name) {
    const std::optional<Rms::Bytes> bytes = Rms::loadRMS(name);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes->front();
}

std::string recordText(const std::string& name) {
    const std::optional<Rms::Bytes> bytes = Rms::loadRMS(name);
    if (!bytes) return {};
    // A record that cannot be read counts as empty text instead of breaking off the start.
    try {
        myReader reader(*bytes);
        return reader.readStringUTF();
    } catch (const std::exception&) {
        return {};
    }
}

// Any key or pointer press: the player is active again and a pending
// automatic reconnection waits.
void noteUserActivity() {
    // update takes one off this in each frame, so it runs down only while no key or pointer press
    // arrives.
    GameCanvas::idleCountdown = GameCanvas::kIdleFrames;
    MsgDialog::autoRetry = false;
    if (Player::autoReconnectStep == 5) Player::autoReconnectStep = 4;
}

bool isTypedCharacter(int32_t code) {
    // The range 65 to 122 also takes in the six characters between Z and a, such as the
    // underscore.
    return (code >= 48 && code <= 57) || (code >= 65 && code <= 122) || code == 8 || code == 10 || code == 13 ||
           code == 32;
}

// The canvas's own key codes: arrows, fire, soft keys, star, hash, digits.
int32_t gameKeyIndex(int32_t code) {
    // The digit 7 gives slot 27. Codes without a slot end in -1, which setKey and mapKeyRelease
    // ignore.
    if (code >= '0' && code <= '9') return 20 + (code - '0');
    switch (code) {
    case -1:
        return 2;
    case -2:
        return 8;
    case -3:
        return 4;
    case -4:
        return 6;
    case -5:
    case 10:
        return 5;
    case -6:
        return 12;
    case -7:
        return 13;
    case '*':
        return 10;
    case '#':
        return 11;
    default:
        return -1;
    }
}

// Releasing these ends the press as well as the hold.
bool releaseClearsPress(int32_t code) { return (code >= -5 && code <= -1) || code == 10; }

// Letters that stand in for the digit keys while typing directly.
int32_t letterKeyIndex(int32_t typed) {
    switch (typed) {
    case 'r':
    case 'R':
        return 21;
    case 't':
    case 'T':
        return 23;
    case 'y':
    case 'Y':
        return 25;
    case 'u':
    case 'U':
        return 27;
    case 'i':
    case 'I':
        return 29;
    default:
        return -1;
    }
}

// Indexed by direction; each row lists the slots that count as that direction. Row 0, which moves
// the focus left in button rows, holds slot 4, set by code -3, and slot 24, set by the digit 4.
constexpr std::array<std::array<int32_t, 3>, 4> kMoveKeys{{{4, 24, 34}, {2, 22, 32}, {6, 26, 36}, {8, 28, 38}}};

// Indexed by action number, so rows must keep their places. Slots must stay below kKeyCount,
// because anyHeld and clearHeld use them as indexes without a check.
const std::vector<std::vector<int32_t>> kActionKeys{
    {12, 40}, {21, 31}, {13, 41}, {23, 33}, {42},     {5, 25, 35}, {20, 43}, {27, 37}, {11, 44},
    {29, 39}, {10, 45}, {46},     {47},     {48},     {49},        {50},     {51},
};

bool anyHeld(const auto& keys) {
    return std::any_of(keys.begin(), keys.end(), [](int32_t key) { return GameCanvas::holdKeys[size_t(key)]; });
}

void clearHeld(const auto& keys) {
    for (int32_t key : keys) GameCanvas::holdKeys[size_t(key)] = false;
}

bool beyondTapSlop(int32_t x, int32_t y) {
    // The two axes are tested apart, each against the point of the last press, so reaching the
    // limit on one of them is enough.
    return std::abs(x - GameCanvas::pressX) >= GameCanvas::kTapSlop ||
           std::abs(y - GameCanvas::pressY) >= GameCanvas::kTapSlop;
}

bool inside(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The far edges count as inside: from x 0 with width 10, positions 0 through 10 match, and two
    // boxes that touch share their common edge.
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

std::chrono::minutes minutesOfDayUtcPlus7() {
    using namespace std::chrono;
    // Takes the system time as UTC. At 18:30 UTC, 1110 minutes plus 420 make 1530, and the
    // remainder by 1440 is 90, which getTextTime shows as 1h 30'.
    const auto local = milliseconds(mSystem::currentTimeMillis()) + hours(7);
    return duration_cast<minutes>(local) % (24 * 60);
}
}  // namespace

GameCanvas::GameCanvas() : graphics(std::make_unique<mGraphics>()) {
    // Set before initGame, so that code called from there can already find the canvas.
    instance = this;
    initGame();
}

GameCanvas::~GameCanvas() {
    // A newer canvas may have taken the pointer over; only the one it still names clears it.
    if (instance == this) instance = nullptr;
}

void GameCanvas::initGame() {
    // Each menu is made only when missing, so another run of this method keeps the ones already in
    // use.
    if (!menu) menu = std::make_unique<Menu>();
    if (!spareMenu) spareMenu = std::make_unique<Menu>();
    if (!activeMenu) activeMenu = menu.get();
    // Read first, because the texts loaded next are chosen by it; without a record it is world 0.
    worldIndex = recordByte("Main_IPWORLD").value_or(0);
    T::loadByWorld(worldIndex);
    TField::setVendorTypeMode(0);
    touchMode = true;
    dayNight = get_Day_Night();
    smallScreen = canvasWidth < 200 || canvasHeight < 200;
    softKeyWidth = 36;
    if (touchMode) {
        softKeyWidth = 40;
        pointerTrail.clear();
        iCommand::buttonWidth = 70;
        iCommand::buttonHeight = 30;
        iCommand::buttonTallHeight = 46;
    } else if (smallScreen) {
        softKeyWidth = 30;
    }
    mFont::loadmFont();
    fontsLoaded = true;
    // With another version or no record, the start stops at the update-image screen. beginGame is
    // not run from here then, so the login and game screens are not created yet.
    if (recordText("Main_Load_Image_Android_OK") != kClientVersion) {
        updateImageScreen = std::make_unique<UpdateImageScreen>();
        updateImageScreen->Show();
        return;
    }
    beginGame();
}

void GameCanvas::beginGame() {
    // When initGame led here the fonts are already loaded, and the flag saves loading them again.
    if (!fontsLoaded) mFont::loadmFont();
    fontsLoaded = true;
    CRes::loadSinCos();
    mSound::init(7, 54);
    Player::hotKeys.assign(2, {});
    for (auto& row : Player::hotKeys) {
        // Each of the two rows gets five slots, and each slot its own Hotkey object rather than a
        // shared one.
        for (int slot = 0; slot < 5; ++slot) row.push_back(std::make_shared<Hotkey>());
    }
    // Stored settings are read ahead of the images and screens, so they are in place when the
    // constructors below run.
    loadRMSGAME();
    LoadImageStatic::LoadAllImage();
    MsgDialog::extraHeight = 15;
    GameScreen::cameraMain = Camera();
    chatTabScreen = std::make_shared<ChatTabScreen>();
    gameScreen = std::make_unique<GameScreen>();
    loginScreen = std::make_unique<LoginScreen>();
    loadMap = std::make_shared<LoadMap>();
    shortTouchScreen = touchMode && canvasHeight < 220;
    addTabStart();
    if (std::optional<SaveRms::UserPass> stored = SaveRms::loadBeginGame(serverIndex, serverCount())) {
        loginScreen->tfUser->setText(stored->account);
        loginScreen->tfPass->setText(stored->password);
        // Comes after the login field has been filled, since it overwrites the characters of this
        // string in place.
        Crypto::wipe(stored->password.data(), stored->password.size());
    }
    ObjectData::loadVersions();
    fristLoginScreen = std::make_unique<FristLoginScreen>();
    inbox = std::make_shared<MainEvent>(MainEvent::kListType);
    fristLoginScreen->Show();
    FristLoginScreen::setBeginGame();
}

int32_t GameCanvas::serverCount() {
    // An index other than 1 reads list 0, so an odd value in the stored world record does not
    // reach past the lists.
    const size_t world = worldIndex == 1 ? 1 : 0;
    return static_cast<int32_t>(serverNames[world].size());
}

// A missing record leaves its setting as it was, except for the chat filter, which falls back to 0
// and so also clears blockRequestsPending.
void GameCanvas::loadRMSGAME() {
    if (auto type = recordByte("SUB_TYPETOUCH")) Interface_Game::layoutType = *type;
    if (auto off = recordByte("SUB_OFFBG")) backgroundOff = *off != 0;
    if (auto qwerty = recordByte("Main_isQty")) TField::qwertyInput = *qwerty == 1;
    // Both bytes are needed, music first and sound second; a shorter record changes neither.
    if (auto sound = Rms::loadRMS("MAIN_SOUND"); sound && sound->size() >= 2) {
        mSound::musicOn = (*sound)[0] == 1;
        mSound::soundOn = (*sound)[1] == 1;
    }
    if (auto notch = recordByte("SUB_TAITHO")) notchLayout = *notch == 1;
    if (auto item = recordByte("SUB_SSITEM")) itemShowSetting = *item;
    chatFilterSetting = recordByte("SUB_SPAM").value_or(0);
    blockRequestsPending = chatFilterSetting == 1;
}

void GameCanvas::addTabStart() {
    // The tab geometry is class-wide: the tab screens and their tabs are laid
    // out by it, so it comes first.
    MainTab().createValue();
    tabScreen = std::make_unique<TabScreen>(MainTab::tabAreaX, 0);
    auto inventory = std::make_shared<TabInventory>(T::inventoryTabTitle);
    inventory->initCmd();
    // The order in which the tabs are added here is their order in the tab screen.
    tabScreen->tabs.addElement(inventory);
    tabScreen->tabs.addElement(std::make_shared<TabEquip>(T::equipmentTabTitle));
    tabScreen->tabs.addElement(std::make_shared<TabInfo>(T::infoTabTitle));
    tabScreen->tabs.addElement(std::make_shared<TabSkill>(T::skillTabTitle));
    tabScreen->tabs.addElement(std::make_shared<TabQuest>(T::questTabTitle));
    // The menu tab exists only outside touch mode, which this client never leaves.
}

void GameCanvas::update() {
    try {
        // The counter returns to 0 at its limit, so code should go by its remainders and not by
        // differences between two readings.
        canvasFrameCounter = canvasFrameCounter >= kFrameCounterWrap ? 0 : canvasFrameCounter + 1;
        quarterFrame = canvasFrameCounter / 4;
        if (idleCountdown > 0) idleCountdown -= 1;
        // The shared clock is refreshed only on frames divisible by 5; in between clockMs stands
        // still, and so does whatever is timed by it.
        if (canvasFrameCounter % 5 == 0) clockMs = mSystem::currentTimeMillis();
        // Each step is a tenth of the height, and the last one may end below 0: at height 605 the
        // steps are 60, taking 605 down to 5 and then to -55.
        if (slideOffset > 0) slideOffset -= canvasHeight / 10;

        routeInput();
        // The world runs under dialogs and menus.
        if (MainScreen* screen = currentScreen) screen->update();

        // These two flags last for one frame, so they are dropped only after the input layers and
        // the screen have had their chance to read them.
        pointerUpThisFrame = false;
        pointerTap = false;
        Net::update();
        if (selectCharWait > 0) selectCharWait -= 1;
    } catch (const std::exception&) {
        // The next frame starts afresh.
    }
}

// The first layer found takes the frame's input and ends the search, even if it has no use for the
// key, so nothing beneath it reacts.
void GameCanvas::routeInput() {
    // The shared pointer keeps the dialog alive during its own update, which may close it through
    // end_Cur_Dialog.
    if (const std::shared_ptr<MainDialog> dialog = currentDialog.dialog()) {
        dialog->update();
        return;
    }
    if (Menu* shown = activeMenu; shown && shown->showing) {
        shown->updateMenu();
        shown->updateMenuKey();
        return;
    }
    if (const std::shared_ptr<AvMain> overlay = overlayDialog) {
        overlay->update();
        return;
    }
    if (ChatTextField::showing) {
        ChatTextField& chat = ChatTextField::gI();
        const std::shared_ptr<TField> field = chat.field;
        field->update();
        // Named through AvMain on purpose: the panel's own updatekey would update the field a
        // second time, after the call above.
        chat.AvMain::updatekey();
        field->setTextBox(0);
        chat.AvMain::updatePointer();
        return;
    }
    if (MainScreen* screen = currentScreen) {
        screen->updatekey();
        screen->updatePointer();
    }
}

void GameCanvas::paint(mGraphics& g) {
    try {
        if (MainScreen* screen = currentScreen) screen->paint(g);
        // Takes back any shift or clip the screen has left, so the layers that follow are drawn in
        // plain canvas coordinates.
        resetTrans(g);
        // Drawn before the dialog or menu and so beneath them, which agrees with routeInput, where
        // those two come ahead of the overlay.
        if (const std::shared_ptr<AvMain> overlay = overlayDialog) overlay->paint(g);
        if (const std::shared_ptr<MainDialog> dialog = currentDialog.dialog()) {
            dialog->paint(g);
        } else if (activeMenu && activeMenu->showing) {
            activeMenu->paintMenu(g);
        } else if (ChatTextField::showing) {
            ChatTextField& chat = ChatTextField::gI();
            chat.AvMain::paint(g);
            chat.field->paint(g);
        }
        // Only a current dialog holds the help back; a menu, an overlay or the chat panel does
        // not.
        if (!currentDialog) Interface_Game::paintShowHelp(g, 0);
        if (!GameScreen::getIsOffAdmin(2)) {
            resetTrans(g);
            Interface_Game::paintShowEvent(g);
            if (GameScreen::player) Interface_Game::paintInfoServer(g);
        }
        resetTrans(g);
    } catch (const std::exception& error) {
        // An error gives up the rest of this frame's drawing, but does not leave paint, so the
        // next frame can draw again.
        mSystem::outloi(std::string("Error in paint: ") + error.what());
    }
}

bool GameCanvas::isDialogOrMenuShow() {
    // The chat panel is not counted, so getShowCmd stays true while it shows.
    return currentDialog.has_value() || overlayDialog || (activeMenu && activeMenu->showing);
}

bool GameCanvas::getShowCmd() { return !isDialogOrMenuShow(); }

int8_t GameCanvas::get_Day_Night() {
    // The player's own clock, unlike the server times shown in UTC+7.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // From 6:00 to 17:59 the result is 0, and from 18:00 through 5:59 it is 1.
    return local.tm_hour >= 6 && local.tm_hour <= 17 ? 0 : 1;
}

std::string GameCanvas::getTextTime() {
    const auto minutes = minutesOfDayUtcPlus7().count();
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "'";
}

void GameCanvas::resetTrans(mGraphics& g) {
    // The stored shift is divided by the zoom before it is taken back: at zoom 2 a stored 40 is
    // undone by a translate of -20.
    g.translate(-g.translateX / mGraphics::zoomLevel, -g.translateY / mGraphics::zoomLevel);
    g.setClip(0, 0, canvasWidth, canvasHeight);
}

void GameCanvas::end_Cur_Dialog() {
    currentDialog.reset();
    // Without this, the press that closed the dialog would still be set when routeInput turns to
    // the layer below.
    clearKeyHold();
    clearKeyPressed();
    if (currentScreen) currentScreen->CheckClickCmd();
}

void GameCanvas::end_Dialog() {
    // The overlay goes first, so the screen's CheckClickCmd, called at the end of end_Cur_Dialog,
    // runs with both layers gone.
    overlayDialog.reset();
    end_Cur_Dialog();
}

void GameCanvas::keyPressed(int32_t keyCode) {
    noteUserActivity();
    if (TField::qwertyInput && isTypedCharacter(keyCode)) lastTypedKey = keyCode;
    mapKeyPress(keyCode);
}

// Follows the order of routeInput but passes over the menu: while a menu shows, raw codes go on to
// the overlay, the chat field or the screen.
void GameCanvas::deliverRawKey(int32_t keyCode) {
    if (const std::shared_ptr<MainDialog> dialog = currentDialog.dialog()) {
        dialog->keypress(keyCode);
        return;
    }
    if (const std::shared_ptr<AvMain> overlay = overlayDialog) {
        // Only dialogs take raw key codes.
        if (auto* dialog = dynamic_cast<MainDialog*>(overlay.get())) dialog->keypress(keyCode);
        return;
    }
    if (ChatTextField::showing) {
        const std::shared_ptr<TField> field = ChatTextField::gI().field;
        field->keyPressed(keyCode);
        return;
    }
    if (MainScreen* screen = currentScreen) screen->keyPress(keyCode);
}

void GameCanvas::textTyped(const std::string& utf8) {
    for (const char32_t character : Utf8Text::decode(utf8)) {
        // Control codes below 32 are skipped here, as mapKeyPress delivers those itself.
        if (character >= 32) deliverRawKey(static_cast<int32_t>(character));
    }
}

void GameCanvas::mapKeyPress(int32_t keyCode) {
    // When text events supply the characters, codes from 32 up are held back here, or each letter
    // would be typed twice. Codes such as 10 or -1 still pass.
    if (!(textFromEvents && keyCode >= 32)) deliverRawKey(keyCode);
    // Tested after the raw delivery, so the top layer has already had the key and only the slot
    // flags are skipped.
    if (swallowNextKey) {
        swallowNextKey = false;
        return;
    }
    if (keyPressPc(keyCode)) return;
    // Letters press digit slots only while the chat panel is hidden; otherwise typing an r there
    // would also set slot 21.
    if (TField::qwertyInput && !ChatTextField::showing) setKey(letterKeyIndex(lastTypedKey));
    setKey(gameKeyIndex(keyCode));
}

void GameCanvas::mapKeyRelease(int32_t keyCode) {
    keyReleasedPc(keyCode);
    const int32_t index = gameKeyIndex(keyCode);
    if (index < 0) return;
    holdKeys[size_t(index)] = false;
    // For digits, soft keys, star and hash the press flag outlasts the release, so UseKey still
    // notices a key that went down and up between two frames.
    if (releaseClearsPress(keyCode)) pressedKeys[size_t(index)] = false;
}

void GameCanvas::setKey(int32_t index) {
    if (!validKey(index)) return;
    holdKeys[size_t(index)] = true;
    pressedKeys[size_t(index)] = true;
}

void GameCanvas::onPointerPressed(int32_t x, int32_t y) {
    noteUserActivity();
    pointerDown = true;
    pointerTap = false;
    pointerDragged = false;
    pointerReleased = false;
    tapSuppressed = false;
    // The press point stays fixed until the next press; the tap limit and isPointLast are measured
    // from it.
    pressX = pointerX = x;
    pressY = pointerY = y;
}

void GameCanvas::onPointerDragged(int32_t x, int32_t y) {
    pointerTap = false;
    pointerX = x;
    pointerY = y;
    if (!pointerDragged) {
        // The move that first passes the limit only sets the flag, so the trail begins with the
        // move after it.
        pointerDragged = beyondTapSlop(x, y);
        return;
    }
    if (!touchMode) return;
    pointerTrail.push_back({x, y, -1});
    // One point is added at a time, so dropping the oldest one keeps the trail within kTrailLimit.
    if (pointerTrail.size() > kTrailLimit) pointerTrail.pop_front();
}

void GameCanvas::onPointerReleased(int32_t x, int32_t y) {
    // Moves are seen only on frames with input events, so the release point
    // itself decides as well: a drag of 15 px or more is never a tap.
    if (beyondTapSlop(x, y)) pointerDragged = true;
    // A tap is decided only on release, and needs both no drag and no tapSuppressed set since the
    // press.
    if (!pointerDragged && !tapSuppressed) pointerTap = true;
    // Lifting the pointer also releases all key slots, whichever source had set them.
    holdKeys.fill(false);
    pressedKeys.fill(false);
    pointerDown = false;
    pointerReleased = true;
    pointerDragged = false;
    pointerUpThisFrame = true;
    tapSuppressed = false;
    pointerX = x;
    pointerY = y;
}

bool GameCanvas::isPoint(int32_t x, int32_t y, int32_t w, int32_t h) { return inside(pointerX, pointerY, x, y, w, h); }

bool GameCanvas::isPointer(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Stays true after the release too, until the next press or a call such as clearKeyReleased,
    // so code that acts on it once has to clear it.
    return (pointerDown || pointerReleased) && isPoint(x, y, w, h);
}

bool GameCanvas::isPointSelect(int32_t x, int32_t y, int32_t w, int32_t h) { return pointerTap && isPoint(x, y, w, h); }

// Tests where the press began, while the three tests above use the latest pointer position.
bool GameCanvas::isPointLast(int32_t x, int32_t y, int32_t w, int32_t h) { return inside(pressX, pressY, x, y, w, h); }

bool GameCanvas::UseKey(int32_t index) {
    return validKey(index) && (holdKeys[size_t(index)] || pressedKeys[size_t(index)]);
}

bool GameCanvas::AnyKey() {
    for (int32_t index = 0; index < kKeyCount; ++index) {
        if (UseKey(index)) return true;
    }
    return false;
}

bool GameCanvas::keyMove(int32_t direction) {
    return direction >= 0 && direction < int32_t(kMoveKeys.size()) && anyHeld(kMoveKeys[size_t(direction)]);
}

void GameCanvas::ClearkeyMove(int32_t direction) {
    if (direction >= 0 && direction < int32_t(kMoveKeys.size())) clearHeld(kMoveKeys[size_t(direction)]);
}

// Reads and clears the holds in one step, so a press moves a focus once and counts again only when
// a slot is set anew.
bool GameCanvas::takeKeyMove(int32_t direction) {
    if (!keyMove(direction)) return false;
    ClearkeyMove(direction);
    return true;
}

bool GameCanvas::keyActionUni(int32_t action) {
    return action >= 0 && action < int32_t(kActionKeys.size()) && anyHeld(kActionKeys[size_t(action)]);
}

void GameCanvas::ClearActionUni(int32_t action) {
    if (action < 0 || action >= int32_t(kActionKeys.size())) return;
    clearHeld(kActionKeys[size_t(action)]);
    // For other actions only the holds are cleared, so UseKey may still report a press on their
    // slots; action 10 loses both.
    if (action != 10) return;
    for (int32_t key : kActionKeys[size_t(action)]) pressedKeys[size_t(key)] = false;
}

// Ends the pointer state and touches no key slot. The four key-clearing functions below all finish
// with it, so clearing even a single key also makes isPointer false.
void GameCanvas::clearKeyReleased() {
    pointerDown = false;
    pointerReleased = false;
}

void GameCanvas::clearKeyPressed() {
    pressedKeys.fill(false);
    clearKeyReleased();
}

void GameCanvas::clearKeyPressed(int32_t index) {
    // An index out of range changes no key, but the pointer state is still cleared.
    if (validKey(index)) pressedKeys[size_t(index)] = false;
    clearKeyReleased();
}

void GameCanvas::clearKeyHold() {
    holdKeys.fill(false);
    clearKeyReleased();
}

void GameCanvas::clearKeyHold(int32_t index) {
    if (validKey(index)) holdKeys[size_t(index)] = false;
    clearKeyReleased();
}

// Besides the keys this drops the tap, the drag and the one-frame release flag, which the narrower
// functions above leave alone.
void GameCanvas::clearAll() {
    holdKeys.fill(false);
    pressedKeys.fill(false);
    pointerTap = false;
    pointerDragged = false;
    pointerUpThisFrame = false;
    pointerDown = false;
}
