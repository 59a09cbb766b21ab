#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/MotherCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/ScreenKind.h"

class AvMain;
class ChatTabScreen;
class FristLoginScreen;
class GameScreen;
class InputDialog;
class LoginScreen;
class MainEvent;
class MainItem;
class MainScreen;
class MapBackGround;
class MsgDialogEvent;
class MsgDialogTrangTri;
class MsgShowGift;
class Menu;
class TabScreen;
class UpdateImageScreen;
class mGraphics;
class ReadMessenge;

// The game's top controller: the long-lived screens, the layers of the
// interface (current screen, overlay dialog, message box, menu, chat entry
// panel), the key and pointer state, the frame counter and clock, and the
// start of the game. Once per frame update hands the input to exactly one
// layer and then updates the current screen; paint draws the layers bottom
// to top. Main thread only, except for the connection side below.
//
// The canvas's side of the server connection: the reactions to a failed or
// lost connection and the texts they show. Session threads only set a flag
// or hand over a text; the dialogs are made on the main thread.
class GameCanvas : public MotherCanvas {
public:
    using ScreenKind = ::ScreenKind;

    // The message-box layer: a message box, or a server form that asks for a
    // password. The dialog is shared so that one which closes itself can
    // finish the call it is in.
    class DialogSlot {
    public:
        bool has_value() const { return dialog_ != nullptr; }
        explicit operator bool() const { return has_value(); }
        // The dialog in the slot, whatever it is.
        std::shared_ptr<MainDialog> dialog() const { return dialog_; }
        // The message box in the slot: none while the slot is empty or holds
        // another dialog.
        MsgDialog* get() const { return box_.get(); }
        std::shared_ptr<MsgDialog> shared() const { return box_; }
        MsgDialog& operator*() const { return *box_; }
        MsgDialog* operator->() const { return box_.get(); }
        void reset() {
            dialog_.reset();
            box_.reset();
        }
        template <class Dialog>
        DialogSlot& operator=(std::shared_ptr<Dialog> shown) {
            dialog_ = std::move(shown);
            box_ = std::dynamic_pointer_cast<MsgDialog>(dialog_);
            return *this;
        }

    private:
        std::shared_ptr<MainDialog> dialog_;
        std::shared_ptr<MsgDialog> box_;
    };

    static constexpr int kRetryCommand = 12;
    static constexpr int kExitCommand = 13;
    static constexpr int kNormalDialog = MsgDialog::kNormal;
    static constexpr int kReconnectDialog = MsgDialog::kReconnect;

    static inline std::atomic<int> worldIndex{0};
    static inline std::atomic<bool> downloadMode{false};
    static inline std::atomic<bool> deferredDisconnect{false};
    static inline std::atomic<ScreenKind> currentScreenKind{ScreenKind::Other};
    // Main thread only.
    static inline DialogSlot currentDialog;
    // The one handler object of the server messages; none until the game
    // creates it.
    static inline ReadMessenge* readMessenge = nullptr;

    // --- state that requests read and set (begin) ---
    static constexpr int kWaitingDialog = MsgDialog::kWaiting;
    // Frames until another character choice is taken; the frame update
    // lowers it by 1 while it is above 0. Main thread only.
    static inline int32_t selectCharWait = 0;
    // 4500 after every key or pointer press and fight request; the frame
    // update lowers it by 1 while it is above 0. Main thread only.
    static inline int32_t idleCountdown = 0;
    // The chat window; none until the game begins. Main thread only.
    static inline std::shared_ptr<ChatTabScreen> chatTabScreen;
    // The invitation inbox; none until the game begins. Main thread only.
    static inline std::shared_ptr<MainEvent> inbox;
    // --- state that requests read and set (end) ---

    static constexpr size_t kMaxReasonBytes = 4096;
    // The reason text is shared with session threads and the HTTP fetch. It
    // comes from outside (the server, the announcement page), so only plain
    // text is kept: malformed UTF-8 is replaced, control characters other
    // than line breaks become blanks, anything holding a NUL byte is not text
    // and is dropped, and it is cut to kMaxReasonBytes at a character
    // boundary.
    static void setDisconnectReason(std::string reason);
    static std::string disconnectReason();
    // The reason when it is longer than 10 characters (then emptied), else "".
    static std::string takeDisconnectReason();

    // Counted by the download screen; its lowest bit picks the download host.
    static inline int32_t downloadAttempts = 0;

    // Connects to the game server of worldIndex and serverIndex (ServerChoice),
    // or to ipOverride ("host-port") when that parses, with the message
    // handler installed; empties the disconnect reason. Nothing starts while
    // an attempt runs or a connection is open.
    static void connect();
    // The same for the first-run download, whose failures the download
    // screen handles itself.
    static void connectDownload();

    // Lost connection, from the receiver thread.
    static void dialogDisconect();
    // Failed connection, from a session thread: the box waits for the main
    // thread.
    static void postConnectFailDialog(std::string text);
    // Main thread, once per frame: builds the dialogs handed over above.
    static void showDeferredDialogs();

    // The standard message boxes. Each makes a new box and puts it in
    // currentDialog, replacing any box there; all but the timed box first
    // hand the text to the automation (Vantrel::CheckDialog). A normal or
    // reconnect box without any command shows nothing and empties both
    // dialog slots.
    using Commands = MsgDialog::Commands;
    static void Start_Normal_DiaLog(const std::string& text, Commands commands, bool close);
    static void Start_Normal_DiaLog(const std::string& text, std::shared_ptr<iCommand> command, bool close);
    // Only a close command.
    static void Start_Normal_Only_CmdClose_DiaLog(const std::string& text);
    // A titled box with one row of commands.
    static void Start_Normal_DiaLog_New(const std::string& text, Commands commands, bool close,
                                        const std::string& title);
    // Retries by itself until the player touches a key or the screen.
    static void Start_ReConect_DiaLog(const std::string& text, Commands commands, bool close);
    static void Start_Waiting_DiaLog(const std::string& text, bool close);
    // Fetches the announcement while it waits.
    static void Start_Waiting_Connect_DiaLog(const std::string& text, bool close);
    // Closes itself when the seconds have run out.
    static void Start_Time_DiaLog(const std::string& text, bool close, int32_t seconds, Commands commands);
    // A new form with one text field per label; the caller installs it. Its
    // OK command sends the texts with the request id, or is the given one
    // (request id 0).
    static std::shared_ptr<InputDialog> Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                  const std::string& title, int16_t requestId);
    static std::shared_ptr<InputDialog> Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                  const std::string& title,
                                                                  std::shared_ptr<iCommand> ok);

    // Hour of day in UTC+7, 0 to 23.
    static int getHourTime();

    // Texts of the connection reactions in the current world's language.
    static std::string connectionLostText();
    static std::string cannotConnectText();
    static std::string maintenanceText();

    // --- screens, layers, keys and pointer (begin) ---
    static constexpr int32_t kKeyCount = 55;
    static constexpr int32_t kIdleFrames = 4500;
    static constexpr int32_t kFrameCounterWrap = 12000;
    // A release this far or farther from the press point is a drag, not a tap.
    static constexpr int32_t kTapSlop = 15;
    // Points kept in the pointer trail; older ones are dropped.
    static constexpr size_t kTrailLimit = 64;

    struct TrailPoint {
        int32_t x, y, z;
    };

    // The one canvas; made by GameMidlet::initGame.
    static inline GameCanvas* instance = nullptr;

    // Layers, bottom to top. Input goes each frame to exactly one of them:
    // the message box, else the showing menu, else the overlay dialog, else
    // the chat entry panel, else the current screen.
    static inline MainScreen* currentScreen = nullptr;
    static inline std::shared_ptr<AvMain> overlayDialog;
    // The exchange and decoration event dialogs: made once, then updated
    // by their messages, also while hidden.
    static inline std::shared_ptr<MsgDialogEvent> eventDialog;
    static inline std::shared_ptr<MsgDialogTrangTri> decorationDialog;
    // Gifts rising over the own player's head; drawn with the world.
    static inline std::shared_ptr<MsgShowGift> overHeadGift;
    static inline Menu* activeMenu = nullptr;
    static std::unique_ptr<Menu> menu;
    static std::unique_ptr<Menu> spareMenu;

    static inline int32_t canvasFrameCounter = 0;
    static inline int32_t quarterFrame = 0;
    // Milliseconds since 1970, refreshed every 5th frame.
    static inline int64_t clockMs = 0;
    static inline int32_t serverIndex = 0;
    static inline bool smallScreen = false;
    static inline bool shortTouchScreen = false;
    static inline bool backgroundOff = false;
    static inline bool notchLayout = false;
    static inline int8_t dayNight = 0;
    static inline int32_t softKeyWidth = 40;
    static inline int32_t softKeyHeight = 25;
    static inline int32_t textLineHeight = 15;
    static inline std::vector<std::vector<std::string>> serverNames{
        {"Kestrin", "Dessamy", "Brunholt", "Fenwright"}, {"Global"}};
    static inline std::string ipOverride;
    static inline int8_t itemShowSetting = 0;
    // The chat filter's stored byte ("SUB_SPAM"): 1 shows the filter once
    // the game screen has run a while (blockRequestsPending).
    static inline int8_t chatFilterSetting = 0;
    // Set by the map-loading screen; shrinks by a tenth of the canvas height
    // a frame while above 0.
    static inline int32_t slideOffset = 0;
    // --- switches the world frame reads (begin) ---
    // Low-effect mode: fewer world effects, far objects not drawn, removed
    // objects dropped at once.
    static inline bool lowEffect = false;
    // Objects far from the player for a while are not drawn.
    static inline bool farObjectsOff = false;
    // The saved request-blocking settings wait to be shown again.
    static inline bool blockRequestsPending = false;
    // The focus panel shows the target's name with its level in brackets.
    static inline bool showLevel = false;
    // --- switches the world frame reads (end) ---

    // Long-lived screens and objects, made when the game begins.
    static std::unique_ptr<GameScreen> gameScreen;
    static std::unique_ptr<LoginScreen> loginScreen;
    static std::unique_ptr<FristLoginScreen> fristLoginScreen;
    static std::unique_ptr<UpdateImageScreen> updateImageScreen;
    // The game background: the backdrop of the account screens (each of
    // them but character creation makes a fresh one when shown), and the
    // scenery of the current map (dropped by the loading screen, built anew
    // for every map).
    static inline std::shared_ptr<MapBackGround> loginBackground;
    // The loading screen's backdrop; made once.
    static inline std::shared_ptr<MapBackGround> loadingBackground;
    // The three long-lived tab screens: the character window, the shop
    // window and the market window (the last two are filled by their owners).
    static std::unique_ptr<TabScreen> tabScreen;
    static inline TabScreen* shopTabScreen = nullptr;
    // The ship bought last: the transport shop marks its entry and picks it.
    static inline std::shared_ptr<MainItem> focusItem;
    static inline TabScreen* marketTabScreen = nullptr;

    // Key state by game key index, and the pointer.
    static inline std::array<bool, kKeyCount> holdKeys{};
    static inline std::array<bool, kKeyCount> pressedKeys{};
    static inline bool pointerDown = false;
    static inline bool pointerReleased = false;
    static inline bool pointerUpThisFrame = false;
    static inline bool pointerTap = false;
    static inline bool pointerDragged = false;
    static inline bool tapSuppressed = false;
    static inline int32_t pointerX = 0;
    static inline int32_t pointerY = 0;
    static inline int32_t pressX = 0;
    static inline int32_t pressY = 0;
    static inline std::deque<TrailPoint> pointerTrail;
    static inline int32_t lastTypedKey = 0;
    static inline bool swallowNextKey = false;
    // Set by the platform when typed characters arrive through textTyped:
    // key codes of printable keys then only work as game keys, so that no
    // character reaches a text field twice.
    static inline bool textFromEvents = false;

    // The instance's drawing context and whether initGame loaded the fonts.
    std::unique_ptr<mGraphics> graphics;
    bool fontsLoaded = false;

    // Makes the drawing context and runs initGame.
    GameCanvas();
    ~GameCanvas();

    // Text set, sizes, fonts; then the download screen or beginGame.
    void initGame();
    // The long-lived screens, then the automatic login.
    void beginGame();
    static void loadRMSGAME();
    static void addTabStart();
    // Servers of the current world.
    static int32_t serverCount();

    // Once per frame: input to one layer, then the current screen's update.
    static void update();
    // Painting frames: the layers bottom to top.
    static void paint(mGraphics& g);

    static bool isDialogOrMenuShow();
    // No menu and no dialog: the screen's soft keys are drawn and usable.
    static bool getShowCmd();
    static bool isLowGraOrWP_PvP() { return lowGraphics; }
    static bool isIos() { return false; }
    static bool isAndroid() { return false; }
    static bool isDeviceStore() { return false; }
    // 0 day (6 to 17 local hours), 1 night.
    static int8_t get_Day_Night();
    // e.g. "9h 5'" in UTC+7.
    static std::string getTextTime();
    static void resetTrans(mGraphics& g);
    // Empties both dialog slots (end_Cur_Dialog: only the message box),
    // clears every key flag and resets the screen's soft-key press looks.
    static void end_Dialog();
    static void end_Cur_Dialog();

    // Entry points of the engine's input, main thread.
    static void keyPressed(int32_t keyCode);
    static void mapKeyPress(int32_t keyCode);
    // Typed text (UTF-8, whole characters as the keyboard layout or input
    // method made them): each character goes, as its code, to the layer
    // that takes raw key codes. Control characters are left to the keys.
    static void textTyped(const std::string& utf8);
    static void mapKeyRelease(int32_t keyCode);
    static void onPointerPressed(int32_t x, int32_t y);
    static void onPointerDragged(int32_t x, int32_t y);
    static void onPointerReleased(int32_t x, int32_t y);

    // Boxes include their edges.
    static bool isPointer(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isPointSelect(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isPoint(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool isPointLast(int32_t x, int32_t y, int32_t w, int32_t h);
    static bool UseKey(int32_t index);
    static bool AnyKey();
    // 0 left, 1 up, 2 right, 3 down.
    static bool keyMove(int32_t direction);
    static void ClearkeyMove(int32_t direction);
    // Whether a move key of `direction` is held, taking the press: a screen
    // moves one step per press.
    static bool takeKeyMove(int32_t direction);
    static bool keyActionUni(int32_t action);
    static void ClearActionUni(int32_t action);
    static void clearKeyPressed();
    static void clearKeyPressed(int32_t index);
    static void clearKeyHold();
    static void clearKeyHold(int32_t index);
    static void clearKeyReleased();
    static void clearAll();
    static bool isTouchAndKey() { return true; }
    static bool isTouchNoOrPC() { return true; }
    // Sets the hold and pressed flags of a game key index; out of range: nothing.
    static void setKey(int32_t index);
    // --- screens, layers, keys and pointer (end) ---

private:
    static void routeInput();
    // The raw key code to the one layer that takes text.
    static void deliverRawKey(int32_t keyCode);
    static inline std::mutex handOverLock_;
    static inline std::string disconnectReason_;
    static inline std::optional<std::string> pendingConnectFail_;
};
