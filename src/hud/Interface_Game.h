#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/NumberMess.h"
#include "hud/HudWorld.h"
#include "hud/InfoShowNotify.h"
#include "hud/NoticeLanes.h"
#include "ui/CountDownTicket.h"
#include "ui/LoadImageStatic.h"

class Hotkey;
class InfoMemList;
class MainClan;
class MainImage;
class MainItem;
class MainObject;
class mFont;
class mGraphics;

// A place on the screen.
struct HudPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The world screen's camera drag: started once the pointer has moved far
// enough, the offset from the press point, the camera where the press
// began and the updates the dragged view is held.
struct HudCameraDrag {
    bool dragging = false;
    HudPoint offset{};
    HudPoint anchor{};
    int32_t hold = 0;
};

// The watch countdown also carries the two sides' scores and its kind.
struct WatchCountdown : CountDownTicket {
    int32_t firstScore = 0;
    int32_t secondScore = 0;
    int8_t kind = 0;
};

// The next frame of an animated crew icon: it moves on once more than 3
// canvas frames have passed (15 on its last frame).
struct IconAnimation {
    int32_t frame = 0;
    int32_t lastAdvance = 0;
    int32_t next(int32_t frameCount, int32_t now);
};

// The heads-up display of the world screen. All of its state is
// class-wide: the one HUD object the game screen holds reaches it like
// every other caller, so calls through that object and through the class
// are the same. Main thread only.
//
// This class holds the layout of every control (computed at game start for
// the window, the touch layout, compact mode, the notch and the top
// offset), the shared value bars and number texts, the notices (player
// notice box, server notice lanes, event notice), the map-name and PvP
// banners, and the match, arena and watch overlays with the crew damage
// table. Painters take the graphics of the frame being painted; update
// steps run once per world update. Pictures loaded on first use are tried
// once: a missing one is never looked for again.
class Interface_Game {
public:
    using Point = HudPoint;

    // --- layout (begin) ---
    static constexpr int8_t kMovePadLayout = 0;
    static constexpr int8_t kTapLayout = 1;
    static constexpr int32_t padArm = 30;
    static constexpr int32_t targetRadius = 40;
    // The game keys of the move pad's arrows: left, right, up, down.
    static constexpr std::array<int32_t, 4> moveKeys{4, 6, 2, 8};
    // The key digit (and touch code) of each skill button.
    static constexpr std::array<int32_t, 6> skillKeyNumbers{1, 3, 5, 7, 9, 0};

    // Read from the record "SUB_TYPETOUCH"; 0 outside touch mode.
    static inline int8_t layoutType = kTapLayout;
    static inline int32_t buttonSize = 28;
    static inline int32_t padX = 0;
    static inline int32_t padY = 0;
    static inline std::array<Point, 6> skillButtonPos{};
    static inline std::array<Point, 6> secondRowPos{};
    static inline std::array<Point, 6> offPagePos{};
    static inline std::array<Point, 4> arrowPos{};
    static inline std::array<Point, 6> topButtonPos{};
    // Width and height of each corner button.
    static inline std::array<Point, 6> topButtonSize{};
    static inline std::array<Point, 12> effectSlotPos{};
    static inline int32_t messageIconX = 0;
    static inline int32_t messageIconY = 0;
    static inline int32_t autoButtonX = 0;
    static inline int32_t autoButtonY = 0;
    // The keyboard-mode hint picture.
    static inline int32_t keyHintX = 0;
    static inline int32_t keyHintY = 0;
    // The notice strip; tickerBelow: moved under the corner buttons.
    static inline int32_t tickerX = 0;
    static inline int32_t tickerY = 0;
    static inline int32_t tickerWidth = 0;
    static inline int32_t tickerHeight = 20;
    static inline bool tickerBelow = false;
    static inline int32_t comboX = 0;
    static inline int32_t comboY = 0;
    static inline int32_t focusPanelX = 0;
    static inline int32_t quickChatBaseY = 0;
    static inline int32_t arenaPanelX = 0;
    static inline int32_t arenaPanelY = 0;
    // The skill-page slide: its step (0 none) and each button's move per
    // hundred steps.
    static inline int32_t slideStep = 0;
    static inline std::array<Point, 6> slideVector{};
    static inline int32_t slideFrames = 0;
    // Pixels the top controls move up in compact mode.
    static inline int32_t compactShift = 0;
    // Written by the map messages; reset when a map is shown.
    static inline int8_t fightMapTitle = 0;

    static inline Pictures moveImages;
    static inline Pictures fireImages;
    static inline Pictures otherImages;

    // The whole layout and, in touch mode, the control pictures; once at
    // game start.
    static void load_Image_Pointer();
    // Skill buttons, second row, off-page positions, effect slots, combo.
    static void setPosSkill();
    // The bottom-right controls that follow the layout type.
    static void setPosTouch();
    // The left corner buttons and the message icon by the notch setting.
    static void setPosMenu_TaiTho();
    // The top-left controls by the game screen's top offset.
    static void setYTouch();
    static void loadPosTeamBattle();
    // --- layout (end) ---

    // --- fonts (begin) ---
    static mFont* barFont();
    static mFont* watchFont();
    static mFont* nameFont();
    static mFont* noticeFont();
    static mFont* secondNoticeFont();
    static mFont* thirdNoticeFont();
    // --- fonts (end) ---

    // --- value bars and number texts (begin) ---
    struct LayerColours {
        int32_t fill;
        int32_t background;
        int32_t blink;
    };
    static constexpr std::array<int32_t, 4> hpShineColours{0xEB2A43, 0xEE465B, 0xFE6979, 0xEB2A43};
    static constexpr std::array<int32_t, 4> mpShineColours{0x2AA2D4, 0x2FB7E5, 0x6BCBFF, 0x2AA2D4};
    // Boss-layer rows: row = layer / 10.
    static constexpr std::array<LayerColours, 10> layerColours{{{0xD00020, 0x502A26, 0xD0959E},
                                                                 {0x6DA704, 0x253801, 0xBEDB89},
                                                                 {0xB40476, 0x510235, 0xCF95BB},
                                                                 {0xDF7B04, 0x552F02, 0xDCC8AF},
                                                                 {0x6F8DB1, 0x022651, 0xB0C5DE},
                                                                 {0x0351AF, 0x024921, 0xA1C6B1},
                                                                 {0xE0B202, 0x554919, 0xDCD3B0},
                                                                 {0x04B0CA, 0x024D59, 0xADCFD4},
                                                                 {0xBF040F, 0x4D0206, 0xCFAFB1},
                                                                 {0x3805C8, 0x140248, 0xAA9ECD}}};
    static inline int32_t hpShinePos = 0;
    static inline int32_t mpShinePos = 0;
    // The mastery bar's 10 x 12 tiles, loaded on first use.
    static inline Picture masteryTiles;

    // A value bar of a kind with its text. textType: 0 "value/max", 1 the
    // value in tenths as a percent, 2 and 3 shadowed "value/max", 4 the value
    // alone, others none. Kinds 96 to 98 are the match pictures' bars.
    static void PaintHPMP(mGraphics& g, int8_t kind, int32_t value, int32_t max, int32_t x, int32_t y,
                          int32_t textDy, int32_t height, int32_t width, int32_t textType, bool flipped,
                          int32_t trail, bool shine, int32_t layer);
    // The fill width of a bar: 1..width while value and max are above 0,
    // else 0.
    static int32_t fillWidth(int64_t value, int64_t max, int32_t width);
    // The bar texts: the maximum as "1,2B", "1,5M" (above one million),
    // "100k" (from 100,000), the value as "100k" above 99,999.
    static std::string barMaxText(int32_t max);
    static std::string barValueText(int32_t value);
    // "1,5B", "1,23M", "12k" or the number.
    static std::string ConvertNumToStr(int64_t n);
    // "hh:mm:ss"; "00:00:00" for negative seconds.
    static std::string ConvertTimeToStr(int32_t seconds);
    // The tiled mastery bar; empty for a maximum of 0 or below.
    static void paintHP_Thong_Thao(mGraphics& g, int32_t x, int32_t y, int32_t width, int32_t value, int32_t max,
                                   bool highlighted);
    // The framed loading bar of the offline map.
    static void PaintLoadData(mGraphics& g, int32_t value, int32_t max, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t textDy);
    // --- value bars and number texts (end) ---

    // --- notices (begin) ---
    // The player notice box: shown until its time is up, its text rising
    // into place.
    static inline InfoShowNotify noticeBox{"", InfoShowNotify::kPlayerBox};
    static inline int32_t noticeBoxWidth = 0;
    static inline int32_t noticeBoxDrop = 0;
    static constexpr int32_t kNoticeDrop = 20;
    static constexpr int32_t kNoticeRise = 4;
    static inline NoticeLanes notices;
    // Cleared while a badge wheel spins.
    static inline bool thirdLaneOn = true;
    // The invitation shown at the top, and its y.
    static inline std::shared_ptr<InfoMemList> eventNotice;
    static inline int32_t eventNoticeY = 0;
    // The currency strip's slide: 0 fully shown, -25 hidden (the HUD
    // controls move it).
    static inline int32_t moneyStripSlide = 0;
    // Updates the currency strip (kind 0 money, 1 counters) stays shown
    // after a change; the HUD controls count it down and slide the strip.
    static constexpr int32_t kMoneyStripHold = 40;
    static inline int32_t moneyStripHold = 0;
    static inline int8_t moneyStripKind = 0;
    static void holdMoneyStrip(int8_t kind) {
        moneyStripHold = kMoneyStripHold;
        moneyStripKind = kind;
    }
    // --- current effects, combo and hidden skills (begin) ---
    // The current-effect icons: potions in use at the front, then buffs
    // and hidden skills (kind 9) as they came. The HUD controls paint the
    // first ten whose cooldown still runs.
    static constexpr size_t kEffCurrentLimit = 20;
    static inline std::vector<std::shared_ptr<MainItem>> vecBuffCurrent;
    // A used potion, a new buff or a hidden skill joins the icons in place
    // of an entry of the same kind and cooldown id; beyond the limit the
    // oldest entry that is no potion makes room (else the oldest potion).
    static void addEffCurrent(const std::shared_ptr<MainItem>& item);
    // The combo cell that flashes (-1 none) and its frame counter, set by
    // the skill starter; the money display's frames.
    static inline int32_t comboValue = -1;
    static inline int32_t comboTimer = 0;
    static constexpr int32_t kMoneyEffectFrames = 60;
    static inline int32_t moneyEffectFrames = 0;
    static inline int32_t moneyEffectTimer = 0;
    // The icons are emptied on death; a replaced buff's icons (kind 9) go.
    static void clearEffCurrent();
    static void expireEffCurrent(int16_t buffId);
    // The combo display: shown while active, a new combo first runs its
    // intro for comboCountdown frames; comboValue is the cell that flashes
    // (-1 none) and comboTimer its frame counter.
    static inline bool comboActive = true;
    static inline int32_t comboCountdown = 0;
    static constexpr int32_t kComboIntroFrames = 30;
    // The hidden-skill icons with their counts in their quantity: none
    // until the first counter message makes the empty slots.
    static constexpr size_t kHiddenSkillSlots = 20;
    using HiddenSkillIcons = std::array<std::shared_ptr<MainItem>, kHiddenSkillSlots>;
    static inline std::optional<HiddenSkillIcons> hiddenSkillIcons;
    // --- current effects, combo and hidden skills (end) ---
    // 1: drops show their names. No menu or message of the game switches it
    // on, so drops go unnamed; a protected drop shows its countdown.
    static inline int8_t dropNames = 0;

    static void addInfoPlayerNormal(const std::string& text, mFont* font);
    static void addInfoServer(std::shared_ptr<InfoShowNotify> notice);
    // The notice box and the lanes, one update.
    static void updateInfoServer();
    static void paintInfoServer(mGraphics& g);
    static void paintShowEvent(mGraphics& g);
    // The unfinished tutorial steps of a layer, up to the first blocking
    // one painted.
    static void paintShowHelp(mGraphics& g, int32_t layer);
    // The 20-px notice background centred at x.
    static void paintBackInfoServer(mGraphics& g, int32_t x, int32_t y, int32_t width);
    // A lane's background from x, with the icon of its type.
    static void paintBackInfoServerNew(mGraphics& g, int32_t x, int32_t y, int32_t type);
    // --- notices (end) ---

    // --- banners and top overlays (begin) ---
    static inline int32_t eventBarValue = -1;
    static inline int32_t eventBarMax = -1;
    static inline std::string mapNameText;
    static inline int32_t bannerWidth = 0;
    static inline int32_t bannerY = 0;
    static inline int32_t bannerStep = 0;
    // -1: no banner.
    static inline int32_t bannerTimer = -1;
    static constexpr int32_t kBannerHold = 80;
    // 1 on the event maps 988 to 995, 0 on 997, 999, 1000 and 1001; the
    // loading screen sets it and other maps keep it.
    static inline int8_t eventMapFlag = 0;
    static inline int8_t pvpBannerType = -1;
    static inline int8_t pvpBannerTimer = 0;
    static inline int32_t pvpBannerDx = 0;
    static inline int32_t pvpBannerDy = 0;
    static inline int32_t pvpBannerUpdates = 0;
    static inline Pictures pvpTypeImages;

    // The HUD's part of showing a map: the event bar hidden, the score-table
    // kind, the map title flag cleared, and the map-name banner started for
    // mapNameText.
    static void setMapShown(int8_t scoreTableKind);
    // Event bar, watch panel, quick chat, revive box, map-name and PvP
    // banners, arena panel and score panel, in that order.
    static void paintShowNameMap(mGraphics& g);
    static void paintNameMap(mGraphics& g);
    // "- Khu N -" for the current zone.
    static std::string zoneLineText();
    // Once per world update: countdowns, banners, notices.
    static void updateShowNameMap();
    static void setTypePvP(int8_t type);
    static void updateTypePvP();
    static void paintShowtypePvP(mGraphics& g, int32_t x, int32_t y);
    static void loadImagePvP();
    // --- banners and top overlays (end) ---

    // --- match, arena and watch overlays (begin) ---
    struct ArenaIcon {
        int8_t picture;
        int8_t frame;
    };
    static constexpr int32_t watchPanelWidth = 60;
    static constexpr int32_t watchPanelHeight = 20;
    static constexpr size_t kQuickChatLimit = 20;
    static constexpr int32_t kCrewTableClosed = 75;
    static constexpr int32_t kCrewTableStep = 5;
    static constexpr int32_t kCrewTabPress = 3;
    // Crew names longer than this many characters are cut.
    static constexpr size_t kCrewNameLimit = 11;
    static constexpr size_t kCrewNameCut = 10;

    static inline WatchCountdown watchCountdown;
    static inline CountDownTicket reviveCountdown;
    static inline int8_t pvpWinPips = -1;
    // 1: the streak table, else the normal table.
    static inline int8_t scoreTableKind = 0;
    static inline std::array<int32_t, 4> arenaCounters{};
    static inline int8_t arenaFlag = 0;
    static inline std::array<ArenaIcon, 9> arenaIcons{
        {{1, 1}, {3, 1}, {1, 1}, {5, 1}, {0, 1}, {5, 1}, {2, 1}, {4, 1}, {2, 1}}};
    // Newest first; the oldest beyond kQuickChatLimit are dropped.
    static inline std::deque<std::shared_ptr<InfoShowNotify>> quickChat;
    // Crews with their damage (in the experience field).
    static inline std::vector<std::shared_ptr<MainClan>> crewDamage;
    static inline int32_t crewTableOffset = kCrewTableClosed;
    static inline int32_t crewTableStep = 0;
    static inline bool crewTableSliding = false;
    static inline bool crewTabPressed = false;
    static inline int32_t crewTabTimer = 0;
    static inline Pictures pvpMatchImages;
    static inline std::array<Sheet, 6> arenaImages{};
    static inline Picture arenaBackground;
    static inline Picture arenaMark;

    static void addQuickChat(std::shared_ptr<InfoShowNotify> line);
    // The match HUD of two fighters; either may be missing.
    static void paintPvPNew(mGraphics& g, const std::shared_ptr<MainObject>& left,
                            const std::shared_ptr<MainObject>& right);
    static void paintPvPFighters(mGraphics& g, const HudFighter* left, const HudFighter* right);
    static void loadImgPvPNew();
    static bool checkPaintWatch();
    static void paintWatchMap(mGraphics& g);
    static void paintTableScoreNormal(mGraphics& g);
    static void paintTableScoreLienTiep(mGraphics& g);
    static void paintWatchRevice(mGraphics& g);
    static void paintInfoTeamBattle(mGraphics& g);
    static void loadImageTeamBattle();
    static void paintQuickChatTeamBattle(mGraphics& g);
    // The side columns of watch mode.
    static void paintViewGame(mGraphics& g);
    static void paintViewFighters(mGraphics& g, const std::vector<HudFighter>& fighters);
    static void paintInfoClanDam(mGraphics& g);
    // The crew table's pull tab.
    static void paintShowtime(mGraphics& g);
    // The crew table's touch and slide, once per update while it has rows.
    static void updateShowTime();
    // A crew name as the table shows it.
    static std::string crewTableName(const std::string& name);
    // --- match, arena and watch overlays (end) ---

    // A crew icon centred at (x, y), one square frame of its strip.
    static void paintCrewIcon(mGraphics& g, const std::shared_ptr<MainImage>& icon, IconAnimation& animation,
                              int32_t x, int32_t y);

    // --- controls: painting (begin) ---
    static constexpr int32_t kComboCell = 17;
    static constexpr int32_t kEffectSlotsShown = 10;
    static constexpr int32_t kMoneyStripHidden = -25;
    // The tab screens draw the message icon at 8 - messageIconOffset + its
    // x, so that it stands at x = 8 there: the offset follows messageIconX.
    static inline int32_t messageIconOffset = 0;
    // The unread badge's and the crew button's hops.
    static inline NumberMess messageBadge;
    static inline NumberMess crewBadge;
    // Set by every paint of the current effects: a potion of that kind runs.
    static inline bool hpShine = false;
    static inline bool mpShine = false;
    // The combo row's blink counter while it ends.
    static inline int32_t comboBlink = 0;

    // The HUD layer over the world: pad, skill buttons, second row, combo,
    // corner buttons, current effects and the incoming skill page.
    static void paintInGame(mGraphics& g);
    // The pressed picture of a pad arrow (0 left, 1 right, 2 up, 3 down).
    static void paintMoveTouch(mGraphics& g, int32_t arrow);
    // One hot-key slot centred at (x, y): the talk icon, or its skill or
    // item with the cooldown shade. An empty slot draws nothing.
    static void paintHotKey(mGraphics& g, const Hotkey* slot, int32_t x, int32_t y, int32_t size, bool talk);
    // Skill button 2 shows the talk icon: in villages, or while the target
    // may not be attacked.
    static bool isPaintIconGiaotiep();
    static void paintComboSkill(mGraphics& g);
    // The incoming page of the slide; the page flips after its last frame.
    static void paintChangTab(mGraphics& g);
    static void paintVecBuffCurrent(mGraphics& g);
    static void paintVecEffKickAn(mGraphics& g);
    // The player panel; without the frame 19 px further left.
    static void paintInfoPlayer(mGraphics& g, int32_t x, int32_t y, bool withFrame, mFont* font);
    // The 320 x 15 strip of bars and currencies.
    static void paintInfoPlayer_Short(mGraphics& g, int32_t x, int32_t y);
    // The target's own panel at the right edge.
    static void paintInfoFocus(mGraphics& g);
    // The message icon with the unread count and, on the world screen, the
    // auto-attack button.
    static void paintNumMess(mGraphics& g, int32_t dx, int32_t dy);
    static void updateNumMess();
    // The currency strip (kind 0 money, 1 counters); unless fixed it
    // slides with moneyStripSlide.
    static void paintEffShowMoney(mGraphics& g, int32_t x, int32_t y, bool fixed, int32_t kind);
    static void updateEffShowMoney();
    // The nearby-target list: its names in boxes at the right edge.
    static void paintNearTargets(mGraphics& g);
    // "12 + 99,9%": a level and an experience in tenths of a percent.
    static std::string levelLineText(int32_t level, int32_t tenths);
    // The filled part of the 65-px experience bar.
    static int32_t expFillWidth(int32_t tenths);
    // "9+" from 10 unread messages.
    static std::string badgeText(int32_t unread);
    // The x of combo cell i of n.
    static int32_t comboCellX(int32_t i, int32_t n);
    // --- controls: painting (end) ---

    // --- controls: input, movement and target picking (begin) ---
    static constexpr int32_t kPressLook = 3;
    static constexpr int32_t kMessageCode = 106;
    static constexpr int32_t kCornerCode = 100;
    static constexpr int32_t kSecondRowCode = 200;
    static constexpr int32_t kNearShow = 80;
    static constexpr size_t kNearTargetLimit = 5;
    static constexpr int32_t kGateCooldown = 20;
    static constexpr int32_t kWalkLimit = 100;
    static constexpr int32_t kMoveOrderSpan = 10;

    // The last HUD button under a held pointer, drawn pressed while
    // pressTimer runs.
    static inline int32_t pressedCode = -1;
    static inline int32_t pressTimer = 0;
    // The objects near a tap offered for picking (NPCs first) and the
    // updates the list stays shown and tappable.
    static inline std::vector<std::weak_ptr<MainObject>> nearTargets;
    static inline int32_t nearTargetTimer = 0;
    static inline int32_t nearListX = 0;
    static inline int32_t nearListOffset = 0;
    // The target was picked by a tap (cleared when the player walks).
    static inline bool touchSelected = false;
    // Tap-to-move: the path waiting for the next update, its point and
    // facing, the order countdown and whether the tap picked a target.
    static inline std::optional<std::vector<int16_t>> pendingPath;
    static inline Point moveTarget{};
    static inline int32_t moveFacing = 0;
    static inline int32_t moveOrderCountdown = 0;
    static inline bool tapPickedTarget = false;
    static inline int32_t gateCooldown = 0;
    // The last move order and the updates since (up to 10).
    static inline Point lastMoveTarget{};
    static inline int32_t updatesSinceMove = 0;
    // The auto-attack button's switch; the automation reads it.
    static inline bool autoAttackOn = true;
    using CameraDrag = HudCameraDrag;
    static constexpr int32_t kDragStart = 48;
    static constexpr int32_t kDragHold = 40;
    static inline CameraDrag cameraDrag;

    // The HUD's input step of one update.
    static void updateInGame();
    // A new map: no button stays pressed and a tap-to-move order given on
    // the old map is dropped, so that it never walks the new one.
    static void clearMapSelection();
    static void updateTouchVecNear();
    static void TouchMoveIngame();
    // Performs HUD button 0..7.
    static void selectPointer(int32_t button);
    static void checkChangeMapPoint();
    static void moveTypeTouch();
    static void moveTypeKeypad();
    // The object a tap at world point (x, y) picks; fills the nearby list.
    static std::shared_ptr<MainObject> setObjectNear(int32_t x, int32_t y);
    static void createShowNear();
    static void updateMoveCamera();
    static void updateMoveTo();
    // The pad arrow (0 left, 1 right, 2 up, 3 down) of a pointer angle.
    static int32_t arrowOfAngle(int32_t angle);
    // The free tile a tap at (x, y) walks to, or none.
    static std::optional<Point> walkTarget(int32_t x, int32_t y);
    // The live objects of the nearby list, in order.
    static std::vector<std::shared_ptr<MainObject>> nearObjects();
    // --- controls: input, movement and target picking (end) ---

private:
    static void paintLane(mGraphics& g, const InfoShowNotify& notice, int32_t backgroundType, int32_t& y);
    static void paintNoticeBox(mGraphics& g, int32_t y);
    static void paintScorePanel(mGraphics& g);
    static void paintScoreTable(mGraphics& g, bool streak);
    static void paintFighter(mGraphics& g, const HudFighter& fighter, bool right);
    static void paintWinPips(mGraphics& g, const HudFighter& left);
    static void paintTimedBox(mGraphics& g, const CountDownTicket& ticket, int32_t x, int32_t y);
    static void updateBanner();
    static void updateCrewTablePointer();
};
