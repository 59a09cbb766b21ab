// The static state of the game's ui folder, as a process starts.
#include "support/ResetState.h"

#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "effects/EffectNum.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Key.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/MotherCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/QuickMenu.h"
#include "ui/SaveRms.h"
#include "ui/Scroll.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/GameScreen.h"

void resetUiState() {
    // What session threads handed over: a failed connect's box is shown and
    // closed at once, the reason is emptied.
    GameCanvas::deferredDisconnect = false;
    GameCanvas::showDeferredDialogs();
    GameCanvas::currentDialog.reset();
    GameCanvas::setDisconnectReason("");
    // GameCanvas
    GameCanvas::worldIndex = 0;
    GameCanvas::downloadMode = false;
    GameCanvas::deferredDisconnect = false;
    GameCanvas::currentScreenKind = ScreenKind::Other;
    GameCanvas::currentDialog = {};
    GameCanvas::readMessenge = nullptr;
    GameCanvas::selectCharWait = 0;
    GameCanvas::idleCountdown = 0;
    GameCanvas::chatTabScreen = {};
    GameCanvas::inbox = {};
    GameCanvas::downloadAttempts = 0;
    GameCanvas::instance = nullptr;
    GameCanvas::currentScreen = nullptr;
    GameCanvas::overlayDialog = {};
    GameCanvas::eventDialog = {};
    GameCanvas::decorationDialog = {};
    GameCanvas::overHeadGift = {};
    GameCanvas::activeMenu = nullptr;
    GameCanvas::menu = {};
    GameCanvas::spareMenu = {};
    GameCanvas::canvasFrameCounter = 0;
    GameCanvas::quarterFrame = 0;
    GameCanvas::clockMs = 0;
    GameCanvas::serverIndex = 0;
    GameCanvas::smallScreen = false;
    GameCanvas::shortTouchScreen = false;
    GameCanvas::backgroundOff = false;
    GameCanvas::notchLayout = false;
    GameCanvas::dayNight = 0;
    GameCanvas::softKeyWidth = 40;
    GameCanvas::softKeyHeight = 25;
    GameCanvas::textLineHeight = 15;
    GameCanvas::serverNames = { {"Kestrin", "Dessamy", "Brunholt", "Fenwright"}, {"Global"}};
    GameCanvas::ipOverride = {};
    GameCanvas::itemShowSetting = 0;
    GameCanvas::chatFilterSetting = 0;
    GameCanvas::slideOffset = 0;
    GameCanvas::lowEffect = false;
    GameCanvas::farObjectsOff = false;
    GameCanvas::blockRequestsPending = false;
    GameCanvas::showLevel = false;
    GameCanvas::gameScreen = {};
    GameCanvas::loginScreen = {};
    GameCanvas::fristLoginScreen = {};
    GameCanvas::updateImageScreen = {};
    GameCanvas::loginBackground = {};
    GameCanvas::loadingBackground = {};
    GameCanvas::tabScreen = {};
    GameCanvas::shopTabScreen = nullptr;
    GameCanvas::focusItem = {};
    GameCanvas::marketTabScreen = nullptr;
    GameCanvas::holdKeys = {};
    GameCanvas::pressedKeys = {};
    GameCanvas::pointerDown = false;
    GameCanvas::pointerReleased = false;
    GameCanvas::pointerUpThisFrame = false;
    GameCanvas::pointerTap = false;
    GameCanvas::pointerDragged = false;
    GameCanvas::tapSuppressed = false;
    GameCanvas::pointerX = 0;
    GameCanvas::pointerY = 0;
    GameCanvas::pressX = 0;
    GameCanvas::pressY = 0;
    GameCanvas::pointerTrail = {};
    GameCanvas::lastTypedKey = 0;
    GameCanvas::swallowNextKey = false;
    GameCanvas::textFromEvents = false;
    // MainTab
    MainTab::cellSize = 0;
    MainTab::tabAreaX = 0;
    MainTab::tabAreaY = 0;
    MainTab::tabAreaWidth = 225;
    MainTab::tabAreaHeight = 194;
    MainTab::tabButtonSize = 0;
    MainTab::infoWaitFrames = 15;
    MainTab::gridColumns = 0;
    MainTab::gridRows = 0;
    MainTab::frameCounter = 0;
    MainTab::tick = 0;
    MainTab::infoScrollStep = -1;
    MainTab::infoScrollTimer = 0;
    MainTab::countDownTickets = {};
    // SaveRms
    SaveRms::lastUserName = {};
    SaveRms::lastHotKeyData = {};
    SaveRms::verCharPart = -1;
    SaveRms::verMon = -1;
    SaveRms::verAttri = -1;
    SaveRms::verPotion = -1;
    SaveRms::verNameMap = -1;
    SaveRms::verItemMap = -1;
    SaveRms::verImageSave = -1;
    SaveRms::verNamePotionquest = -1;
    SaveRms::verUpgradeSave = -1;
    // MotherCanvas
    MotherCanvas::canvasWidth = 0;
    MotherCanvas::canvasHeight = 0;
    MotherCanvas::lowGraphics = true;
    MotherCanvas::touchMode = true;
    MotherCanvas::loadMap = {};
    MotherCanvas::canvasHalfWidth = 0;
    MotherCanvas::canvasHalfHeight = 0;
    MotherCanvas::canvasQuarterWidth = 0;
    MotherCanvas::canvasQuarterHeight = 0;
    MotherCanvas::canvasThreeQuarterHeight = 0;
    // TField
    TField::lastKey = TField::kNoKey;
    TField::qwertyInput = true;
    TField::tapSpeed = 2;
    TField::toneKey = 0;
    TField::keyboardTarget = nullptr;
    // MsgDialog
    MsgDialog::extraHeight = 0;
    MsgDialog::autoRetry = false;
    MsgDialog::dialogEffects.clear();
    MsgDialog::effectAnchorX = 0;
    MsgDialog::effectAnchorY = 0;
    // GameMidlet
    GameMidlet::deviceType = 2;
    GameMidlet::imageZoom = 4;
    GameMidlet::isPC = false;
    GameMidlet::instance = nullptr;
    // AvMain
    AvMain::paperStyle = AvMain::paperStyleNormal;
    AvMain::largeFocusBar = {};
    AvMain::sealPaper = {};
    AvMain::sealPictures = {};
    // iCommand
    iCommand::buttonWidth = 70;
    iCommand::buttonHeight = 30;
    iCommand::buttonTallHeight = 46;
    // QuickMenu
    QuickMenu::icons = {};
    QuickMenu::background = {};
    QuickMenu::pullTab = {};
    // InputDialog
    InputDialog::defaultOkCommand = {};
    InputDialog::bottomMargin = 0;
    InputDialog::topMargin = 15;
    // TabScreen
    TabScreen::effects.clear();
    TabScreen::refreshInfo = false;
    // Menu
    Menu::menuOpen = false;
    Menu::menuMode = 0;
    // Scroll
    Scroll::scrollThumbHeight = 24;
    // Key
    Key::codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // ChatTextField
    ChatTextField::showing = false;
}
