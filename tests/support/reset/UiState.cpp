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
#include "ui/LoadImageStatic.h"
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

// First drains what session threads left for the canvas, then assigns the starting values of the
// canvas, tabs, saved versions, text input, dialogs and menus, and last empties the picture
// holders. The drain has to come first, because it can open a dialog that the later lines must not
// leave behind. Key::codes goes back to the table in which each of 0 to 19 maps to itself, which
// undoes any remapping. For ChatTextField just the `showing` flag is reset: the typed line belongs
// to the panel object, which is made once per process, so the chat tests empty it themselves.
void resetUiState() {
    // What session threads handed over: a failed connect's box is shown and
    // closed at once, the reason is emptied.
    GameCanvas::deferredDisconnect = false;
    // Called for its side effect: a box waiting from another thread is not held in one of the
    // fields assigned below, so showing it is how it gets taken out. The flag above is cleared
    // first, so that no old disconnect is pending during this call.
    GameCanvas::showDeferredDialogs();
    // Drops the box the call above may just have opened, before the rest of the canvas is taken
    // apart.
    GameCanvas::currentDialog.reset();
    // Goes through the setter, just as the tests read the text through disconnectReason() and not
    // from a field.
    GameCanvas::setDisconnectReason("");
    // GameCanvas
    GameCanvas::worldIndex = 0;
    GameCanvas::downloadMode = false;
    // Assigned a second time, so the flag ends up false whatever the calls above did.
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
    // A plain pointer that owns nothing: the chat tests store the address of a fixture member
    // here. Clearing it keeps the next test from reaching a screen that went away with its
    // fixture.
    GameCanvas::currentScreen = nullptr;
    GameCanvas::overlayDialog = {};
    GameCanvas::eventDialog = {};
    GameCanvas::decorationDialog = {};
    GameCanvas::overHeadGift = {};
    GameCanvas::activeMenu = nullptr;
    GameCanvas::menu = {};
    GameCanvas::spareMenu = {};
    // The frame counters and the clock go back together, so that anything timed by them starts
    // from the same point in each test and does not depend on which tests ran before.
    GameCanvas::canvasFrameCounter = 0;
    GameCanvas::quarterFrame = 0;
    GameCanvas::clockMs = 0;
    GameCanvas::serverIndex = 0;
    GameCanvas::smallScreen = false;
    GameCanvas::shortTouchScreen = false;
    GameCanvas::backgroundOff = false;
    GameCanvas::notchLayout = false;
    GameCanvas::dayNight = 0;
    // The soft key's size and the line height start at real sizes, not 0, so layout code can use
    // them before a test lays out the canvas.
    GameCanvas::softKeyWidth = 40;
    GameCanvas::softKeyHeight = 25;
    GameCanvas::textLineHeight = 15;
    // Two nested lists, the first with four names and the second with one. Tests that pick a
    // server by index depend on this order and these lengths.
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
    // Held and pressed keys and the pointer's state are input in progress. A test that ends
    // between a press and its release would otherwise pass a held key or a finger still down to
    // the next test's first frame.
    GameCanvas::holdKeys = {};
    GameCanvas::pressedKeys = {};
    GameCanvas::pointerDown = false;
    GameCanvas::pointerReleased = false;
    GameCanvas::pointerUpThisFrame = false;
    GameCanvas::pointerTap = false;
    GameCanvas::pointerDragged = false;
    GameCanvas::tapSuppressed = false;
    // The current position and the place of the press are reset together. With one of them left
    // over, the distance between the two would look like a drag: a press kept at 120 against a
    // pointer at 0 is 120 apart.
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
    // The tab area starts with a width of 225 and a height of 194, though its corner and the cell
    // size are 0. The size is thus usable before any layout has run, while the place is not.
    MainTab::tabAreaWidth = 225;
    MainTab::tabAreaHeight = 194;
    MainTab::tabButtonSize = 0;
    MainTab::infoWaitFrames = 15;
    MainTab::gridColumns = 0;
    MainTab::gridRows = 0;
    MainTab::frameCounter = 0;
    MainTab::tick = 0;
    // Starts at -1, not 0, while its timer below starts at 0.
    MainTab::infoScrollStep = -1;
    MainTab::infoScrollTimer = 0;
    MainTab::countDownTickets = {};
    // SaveRms
    SaveRms::lastUserName = {};
    SaveRms::lastHotKeyData = {};
    // The versions of the saved data start at -1, which cannot be confused with a stored version
    // 0. ObjectData::verPotionClan follows the same rule, so a new version field should too.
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
    // Low graphics and touch mode both start on. A test of the full picture or of key control has
    // to switch them off itself.
    MotherCanvas::lowGraphics = true;
    MotherCanvas::touchMode = true;
    // Empties the holder of the map. The static fields of LoadMap are separate and go back in
    // resetMapsState, so neither reset replaces the other.
    MotherCanvas::loadMap = {};
    // The halves and quarters are stored, not worked out from the width and height when read, and
    // nothing here recomputes them. After a canvas 300 wide, a half of 150 kept beside a width of
    // 0 would put centred things in the wrong place. A new derived size needs a line here as well.
    MotherCanvas::canvasHalfWidth = 0;
    MotherCanvas::canvasHalfHeight = 0;
    MotherCanvas::canvasQuarterWidth = 0;
    MotherCanvas::canvasQuarterHeight = 0;
    MotherCanvas::canvasThreeQuarterHeight = 0;
    // TField
    TField::lastKey = TField::kNoKey;
    // Starts true, with a tap speed of 2 below. A test of keypad typing must set these itself.
    TField::qwertyInput = true;
    TField::tapSpeed = 2;
    TField::toneKey = 0;
    // Cuts the link to the field that last took the keyboard. That field may belong to a screen
    // which the lines above have already let go.
    TField::keyboardTarget = nullptr;
    // MsgDialog
    MsgDialog::extraHeight = 0;
    MsgDialog::autoRetry = false;
    // Empties the list in place, where most lines assign a new value. The anchor below goes back
    // with it, so that effects added later do not start from an old dialog's place.
    MsgDialog::dialogEffects.clear();
    MsgDialog::effectAnchorX = 0;
    MsgDialog::effectAnchorY = 0;
    // GameMidlet
    GameMidlet::deviceType = 2;
    // Pictures start at zoom 4, so sizes a test expects from them depend on this value unless it
    // sets another.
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
    // Buttons start 70 wide and 30 high, with 46 for the tall kind, so tests that tap a button at
    // a computed place depend on these three numbers.
    iCommand::buttonHeight = 30;
    iCommand::buttonTallHeight = 46;
    // QuickMenu
    QuickMenu::icons = {};
    QuickMenu::background = {};
    QuickMenu::pullTab = {};
    // InputDialog
    InputDialog::defaultOkCommand = {};
    InputDialog::bottomMargin = 0;
    // Starts at 15, although the bottom margin above starts at 0: the two are not symmetrical.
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
    // The packaged pictures: none is loaded yet.
    // AvMainImages
    AvMainImages::bgnum = {};
    // Emptying these holders takes away pictures a test loaded or put in, so that a later test
    // cannot pass just because an earlier one had loaded them. A holder added to one of the
    // picture groups needs a line here, since nothing walks over them.
    AvMainImages::bgnum2 = {};
    AvMainImages::combo = {};
    AvMainImages::nenfocus = {};
    AvMainImages::shadowsmall = {};
    AvMainImages::delayskill = {};
    AvMainImages::selected_hand = {};
    AvMainImages::hotkey = {};
    AvMainImages::effcur = {};
    AvMainImages::mess = {};
    AvMainImages::chat2 = {};
    AvMainImages::bordercombo = {};
    AvMainImages::slot = {};
    AvMainImages::donateclan = {};
    AvMainImages::lvclan = {};
    AvMainImages::bannerclan = {};
    AvMainImages::plusclan = {};
    AvMainImages::bordericon = {};
    AvMainImages::reward = {};
    AvMainImages::tabclan = {};
    AvMainImages::chatclan = {};
    AvMainImages::eye = {};
    AvMainImages::iconxp = {};
    AvMainImages::iconcheck = {};
    AvMainImages::icondel = {};
    AvMainImages::icondie = {};
    AvMainImages::wanted14 = {};
    AvMainImages::arrowlist = {};
    AvMainImages::infolock = {};
    AvMainImages::infoclass = {};
    AvMainImages::infostar = {};
    AvMainImages::bannerruong0 = {};
    AvMainImages::lock = {};
    AvMainImages::hinhnhan = {};
    AvMainImages::lvmysticskill = {};
    AvMainImages::wanted = {};
    AvMainImages::demo1 = {};
    AvMainImages::wanted1 = {};
    AvMainImages::complete = {};
    AvMainImages::one = {};
    AvMainImages::zeroThree = {};
    AvMainImages::logo = {};
    AvMainImages::fightmatch = {};
    AvMainImages::starmatch = {};
    AvMainImages::pvpvs = {};
    AvMainImages::pvpok = {};
    AvMainImages::pvpobjdef = {};
    AvMainImages::iconmenu = {};
    AvMainImages::iconhome = {};
    AvMainImages::effopen = {};
    AvMainImages::eff_dasieucap = {};
    AvMainImages::iconplus = {};
    AvMainImages::coloruniform = {};
    AvMainImages::btlogin = {};
    AvMainImages::franew = {};
    AvMainImages::delayskill3 = {};
    AvMainImages::delayskill2 = {};
    AvMainImages::iconnpc = {};
    AvMainImages::shadowfocus = {};
    AvMainImages::iconfocus = {};
    AvMainImages::statusonline = {};
    AvMainImages::loadimg = {};
    AvMainImages::g0 = {};
    AvMainImages::money = {};
    AvMainImages::iconpk = {};
    AvMainImages::iconpk2 = {};
    AvMainImages::iconpirate = {};
    // A holder of its own beside icondie above; emptying one leaves the other filled.
    AvMainImages::icondieStrip = {};
    AvMainImages::quest = {};
    AvMainImages::tf = {};
    AvMainImages::iconwanted = {};
    AvMainImages::tf1 = {};
    AvMainImages::check = {};
    AvMainImages::two_tab = {};
    AvMainImages::iconclan = {};
    AvMainImages::borderclan = {};
    AvMainImages::borderclan2 = {};
    AvMainImages::effitem = {};
    AvMainImages::effitem_2 = {};
    AvMainImages::borderskill = {};
    AvMainImages::effect253 = {};
    AvMainImages::moveto = {};
    AvMainImages::other_10 = {};
    AvMainImages::eff_inmap0 = {};
    AvMainImages::iconserver = {};
    AvMainImages::frabanhlai = {};
    AvMainImages::borderwanted = {};
    AvMainImages::button_tiemnang = {};
    AvMainImages::effboss = {};
    AvMainImages::equip = {};
    AvMainImages::thong_thao = {};
    AvMainImages::banh_lai = {};
    AvMainImages::zeroFour = {};
    AvMainImages::pvpnew1 = {};
    AvMainImages::typecay = {};
    AvMainImages::match = {};
    AvMainImages::button = {};
    AvMainImages::thanhtich = {};
    AvMainImages::paper_ = {};
    AvMainImages::bga = {};
    AvMainImages::paper = {};
    AvMainImages::roomw = {};
    // Emptied as a whole by one assignment, so the single slots need no lines of their own.
    AvMainImages::pictureSlots = {};
    AvMainImages::duoi = {};
    AvMainImages::giua = {};
    AvMainImages::phai = {};
    AvMainImages::trai = {};
    AvMainImages::tren = {};
    AvMainImages::paperCorners = {};
    AvMainImages::khung = {};
    AvMainImages::tt = {};
    AvMainImages::bgb = {};
    AvMainImages::bgc = {};
    AvMainImages::wantedPieces = {};
    // Interface_GameImages
    Interface_GameImages::backinfo = {};
    Interface_GameImages::iconmphp = {};
    Interface_GameImages::iconmphp2 = {};
    Interface_GameImages::bordernoti = {};
    Interface_GameImages::bordernoti2 = {};
    Interface_GameImages::hoavan = {};
    Interface_GameImages::info = {};
    Interface_GameImages::bordernoti3 = {};
    Interface_GameImages::bordernoti4 = {};
    // MainObjectImages
    MainObjectImages::shadow = {};
    // MsgDialogImages
    MsgDialogImages::waiting2 = {};
    MsgDialogImages::automphp = {};
    // MainTabImages
    MainTabImages::tab = {};
    MainTabImages::closetab = {};
    MainTabImages::xclose = {};
    MainTabImages::closetab3 = {};
    MainTabImages::cmd_mo = {};
    // PopupChatImages
    PopupChatImages::chatpopup = {};
    // Item_DropImages
    Item_DropImages::iconxp = {};
    // MainEventImages
    MainEventImages::event = {};
    MainEventImages::newMark = {};
    // MainItemImages
    MainItemImages::coloritem = {};
    // The three glow holders are separate from coloritem above and from one another, so each needs
    // its own line.
    MainItemImages::cellGlow = {};
    MainItemImages::crewGlow = {};
    MainItemImages::listGlow = {};
    // BoatImages
    BoatImages::ship = {};
    BoatImages::boateff = {};
    BoatImages::boateff2 = {};
    BoatImages::boateff3 = {};
    BoatImages::pirate = {};
    BoatImages::sea4 = {};
    BoatImages::sea5 = {};
    BoatImages::sea6 = {};
    BoatImages::sea7 = {};
    // LoginScreenImages
    LoginScreenImages::logoY = 0;
    // LoadImageStatic

}
