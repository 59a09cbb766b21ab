#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/MainEffect.h"
#include "hud/MainHelp.h"
#include "net/mVector.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"
#include "world/Player.h"

class BigBossFeldmark;
class Effect_Map;
class Effect_Skill;
class Boat;
class FrameImage;
class InputDialog;
class MainItemMap;
class MainClan;
class Message;
class Plash;
class MainSkill;
class iCommand;
class mGraphics;

// One object move from the server: applied at the start of the next world
// frame unless it was made void.
struct ObjMove {
    int16_t id = 0;
    int16_t x = 0;
    int16_t y = 0;
    int8_t category = 0;
    bool isVoid = false;
};

// The in-game screen: it owns the world. The server message handlers queue
// object moves and combat messages; every frame applies them, updates the
// objects, the map items of layer 3, the giant bosses and the camera, and
// sweeps the picture caches on fixed frames; the paint draws the objects and
// the layer-3 items in depth order over a flat map fill. Everything here is
// class-wide, on the main thread only.
class GameScreen : public MainScreen {
public:
    // Bounds of the queues and lists that grow with server input.
    static constexpr int32_t kMaxMoves = 50;
    static constexpr int32_t kMaxFires = 50;
    static constexpr int32_t kMaxFiresLowEffect = 20;
    // Frames a combat message may wait at the head for its attacker.
    static constexpr int32_t kFireHeadWait = 150;
    static constexpr int32_t kMaxEffects = 100;
    static constexpr int32_t kMaxEffectsLowEffect = 20;
    static constexpr int32_t kMaxEffectNums = 50;
    static constexpr int32_t kMaxObjects = 2000;
    static constexpr int32_t kMaxBoats = 100;
    // A player object this long outside the paint area leaves the world.
    static constexpr int32_t kOffscreenFrames = 1000;
    static constexpr int32_t kMapFill = 0x9AC9FF;
    static constexpr int32_t kWatchCommand = 47;
    static constexpr int32_t kBlockRequestsCommand = 57;
    static constexpr int32_t kBlockRequestsFrames = 50;

    // --- the world (begin) ---
    // The local player; none before entering the world.
    static inline std::shared_ptr<Player> player;
    static inline std::shared_ptr<MainObject> focusObject;
    static inline std::shared_ptr<MainObject> selectedPlayer;
    static inline std::shared_ptr<MainObject> watchedPlayer;
    static inline std::shared_ptr<MainObject> viewTarget;
    static inline mVector<std::shared_ptr<MainObject>> vecObject;
    static inline mVector<ObjMove> vecMove;
    static inline mVector<std::shared_ptr<Message>> vecFire;
    static inline mVector<std::shared_ptr<Boat>> vecBoat;
    static inline mVector<std::shared_ptr<BigBossFeldmark>> vecBigBoss;
    // Filled by the world, never run: bounded, the oldest goes first.
    static inline EffectList<> vecEffect{kMaxEffects + 1};
    static inline EffectList<> vecEffectNum{kMaxEffectNums};
    // The world camera.
    static inline Camera cameraMain;
    // The map's weather and the sea art of sea maps; none without.
    static inline std::shared_ptr<Effect_Map> weatherEffect;
    static inline std::shared_ptr<Effect_Map> seaEffect;

    static inline bool freeView = false;
    static inline int32_t viewDX = 0;
    static inline int32_t viewDY = 0;
    static inline int32_t viewX0 = 0;
    static inline int32_t viewY0 = 0;
    // 40 on every free-camera key. The free camera itself stays until the
    // player view is entered again.
    static inline int32_t viewTimer = 0;
    static inline bool cameraLock = false;
    static inline bool watchMode = false;
    static inline int8_t viewType = 0;
    static inline bool viewEntered = false;
    static inline int32_t watchCountdown = 0;
    // Off (the data message's kind 22): names only for the own player and the
    // focused object. Every map load turns it on again.
    static inline bool showAllNames = true;
    // The score-panel switch (the data message's kind 22): the HUD's event
    // score panel, and players' arena points in place of their names. Every
    // map load turns it off.
    static inline bool arenaNames = false;
    static inline bool showNames = true;
    static inline bool worldWarNames = false;
    static inline bool debugIds = false;
    static inline bool showAvatars = false;
    static inline bool specialPaint = false;
    // World frames the special paint mode has left; it ends at 0 whatever
    // list holds the effect that began it (the world's own never runs it).
    static inline int32_t specialPaintFrames = 0;
    // The own player's damage also goes to the chat, as a local line; off
    // unless the in-game menu turns it on.
    static inline bool logDamageInChat = false;
    static inline int32_t shakeX = 0;
    static inline int32_t shakeY = 0;
    static inline int32_t blockFrames = 0;
    static inline bool paintOff = false;
    // The talk command of the server's talk-menu message, offered first in
    // the player menu; none until that message sets it.
    static inline std::shared_ptr<iCommand> talkMenuCommand;
    // 1 after the last chat request asked for the moderator's lock command.
    static inline int8_t chatLockSwitch = 0;
    // The crew that owns the island (message 63); none until it arrives.
    static inline std::shared_ptr<MainClan> islandCrew;
    // Frames the skill buttons stay hidden: 60 after a map change from the
    // cache (message 35); the world frame counts it down.
    static constexpr int32_t kHideSkillsFrames = 60;
    static inline int32_t hideSkillsCountdown = 0;
    // 1 on every map load; while it is 0 the HUD's target pick lets an
    // elite monster win over a nearer object. No message the server sends
    // clears it, so every load keeps that rule off.
    static inline int8_t eliteLock = 1;
    // The event notice is shown while it is on. Nothing in the game switches
    // it off.
    static inline bool eventNoticeOn = true;
    // --- the world (end) ---

    // The alpha rectangle and the dark map, set by the server messages.
    int32_t recAlphaX = 0;
    int32_t recAlphaY = 0;
    int32_t recAlphaW = 0;
    int32_t recAlphaH = 0;
    int32_t recAlphaColour = 0;
    bool darkMap = false;
    // Where the depth merge of objects and layer-3 items stands, and both
    // streams in depth order (the lists keep their own order).
    int32_t paintObjIndex = 0;
    int32_t paintItemIndex = 0;
    std::vector<MainObject*> paintObjects;
    std::vector<MainItemMap*> paintItems;

    // The tutorial step (settings slot 4).
    static inline int32_t indexHelp = 0;
    // Buff skills are shown (slot 7).
    static inline bool isShowSkillBuff = true;
    // The village-guide step (slot 8).
    static inline int32_t villageGuideStep = 0;
    // Display flags that only the server sets (slots 9 and 10).
    static inline bool displayFlagSlot9 = false;
    static inline bool displayFlagSlot10 = false;

    // The unread message count (GameScreen::setNumMess recounts it).
    static inline int32_t numMess = 0;
    // Room above the HUD: 12 when the server asks for it (data kind 21),
    // else 0. The HUD and the tab screens' player strip stand below it.
    static inline int32_t hudTopOffset = 0;

    // The tutorial pop-ups waiting to show.
    static inline mVector<std::shared_ptr<MainHelp>> vecHelp;


    // --- commands and menus (begin) ---
    using Commands = mVector<std::shared_ptr<iCommand>>;
    static constexpr int32_t kCommandCount = 66;
    // The class-wide commands: talk (9), retry (12) and the cake catch (62).
    static inline std::shared_ptr<iCommand> talkCommand;
    static inline std::shared_ptr<iCommand> retryCommand;
    static inline std::shared_ptr<iCommand> cakeCommand;
    // The commands the screen keeps, made once by the constructor.
    std::vector<std::shared_ptr<iCommand>> commandSet;
    // The screen's input dialog: the world chat line or the top-up card.
    std::shared_ptr<InputDialog> inputDialog;
    // Other players' skills are shown (only the server's settings change it).
    static inline bool showPlayerSkills = false;
    // The display switches getIsOffAdmin reads; they keep these values.
    // Names start shown: with the names switch off no player, NPC or drop
    // would ever be named.
    static inline bool adminAllOff = false;
    static inline bool adminNames = true;
    static inline bool adminInterface = true;
    static inline bool adminNotices = true;
    // A tab of the crew window has news.
    static inline bool crewNews = false;
    // A PvP match is on (its timer message sets it on a screen wide enough
    // for the match panel): the HUD shows the match layout. The match is
    // played on a map of its own, so the next map change ends it, and every
    // login starts without it.
    static inline bool pvpMatch = false;

    // The world's own plain object, the view on the screen's centre and
    // the command set.
    GameScreen();
    // Shown again: fresh soft keys, the view mode, the chest deposit in a
    // village, the unread and crew-news counters.
    void Show();
    void Show(MainScreen* previous) override;
    // The command set: ids 0 to 65; others do nothing.
    void commandPointer(int32_t id, int32_t subId) override;
    // Unread entries of the invitation inbox.
    static void setNumMess();
    static void setNewEventCLan();
    // Opens the private chat with a player.
    static void ShowChatTab(const std::string& name);
    // True when the part `type` of the display is switched off: 0 names,
    // 1 the HUD, 2 the event banner and the server notices.
    static bool getIsOffAdmin(int8_t type);

    // The menus and dialogs of the commands; the list builders give a new
    // list.
    std::shared_ptr<Commands> getMenu();
    std::shared_ptr<Commands> getMenuGameNew();
    std::shared_ptr<Commands> doMenuSettingView();
    std::shared_ptr<Commands> getVecQuickChatTeamBattle();
    std::shared_ptr<Commands> getVecQuickChatGame();
    std::shared_ptr<Commands> getFlagMenu();
    std::shared_ptr<Commands> getSelectFlagMenu();
    std::shared_ptr<Commands> getChallengeMenu();
    void setRevice();
    void Open_Nap_Store();
    void Open_Dialog_Nap();
    // --- commands and menus (end) ---

    // --- frame (begin) ---
    ScreenKind screenKind() const override { return ScreenKind::Game; }
    void update() override;
    void paint(mGraphics& g) override;
    void paintNormal(mGraphics& g);
    void paintSpec(mGraphics& g);
    void updatekey() override;
    void updateKeyView();
    void updatePointer() override;
    // Applies the combat messages from the head of the queue while their
    // attackers are in the world.
    static void readVecFire();
    static void updateMoveObj(const ObjMove& move);
    // Applies the queued moves in order (skipping the void ones) and
    // empties the queue.
    static void applyMoveQueue();
    // Drops cached pictures unused for a while: one group of tables a call.
    static void checkRemoveImage(int32_t group);
    // The offline scripted maps (map types 5, 8, 12) run in place of the
    // world while the current map has no tiles (GameScreen_Offline.cpp).
    static void updateOfflineMap();
    static void paintMapOffLine(mGraphics& g);
    static void updatePointerMapOffLine();
    // --- frame (end) ---

    // --- queues and lists (begin) ---
    // A move from the server; refused while more than kMaxMoves wait or the
    // map is not ready.
    static void addMove(const ObjMove& move);
    // A combat message from the server; refused while the map is not ready.
    // When full, the second-oldest message makes room (the head may be
    // waiting for its attacker).
    static void addFire(std::shared_ptr<Message> message);
    // A new world object, refused once kMaxObjects are held.
    static bool addObject(std::shared_ptr<MainObject> object);
    static void checkObjRemoveInVecMove(int16_t id, int8_t category);
    static ObjMove* getObjMove(int16_t id, int8_t category);
    static std::shared_ptr<MainObject> findObjByID(int16_t id);
    static void addBoatVec_And_mItem(const std::shared_ptr<Boat>& boat, bool flag);
    static void removeBoatVec_And_mItem(const std::shared_ptr<Boat>& boat);
    // Leaving a map: every object but the own player and its pets is flagged
    // removed; ships, combat messages and world effects go.
    void RemoveLoadMap();
    static void RemoveAllNPC();
    void resetRecAlpha();
    // --- queues and lists (end) ---

    // --- views and lookups (begin) ---
    static bool isPaintNormal();
    // Only flagged objects and the player are drawn, for `frames` world
    // frames at most.
    static void beginPaintSpec(int32_t frames) {
        specialPaint = true;
        specialPaintFrames = frames;
    }
    // One world frame of the special paint mode: at its end the map is drawn
    // again and the own player has its control back.
    static void updatePaintSpec();
    // Skip drawing: in low-effect mode, not the focus and 120 px or more
    // from the player.
    static bool checkPaintLow(const MainObject& object);
    // May draw: inside the camera view, or a pillar.
    static bool checkPaintOB(MainObject& object);
    // Skip drawing: the far-object switch is on and the object has been far
    // from the player for 20 checks in a row.
    static bool disLowPaintOnlyShadow(MainObject* object);
    void setTypeViewPlayer(int8_t value);
    static bool isRoom();
    static int16_t checkCapture();
    // --- views and lookups (end) ---

    // --- world effects (begin) ---
    // One more world effect may be made.
    static bool checkAddEff();
    // The index of the first finished effect that does not hold its slot,
    // or the list's count.
    template <class Effect>
    static int32_t find_Index_Stop(const EffectList<Effect>& effects) {
        return effects.firstFreeSlot();
    }
    static void addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time, int32_t dir,
                             const std::shared_ptr<MainObject>& owner);
    static void addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir,
                             const std::shared_ptr<MainObject>& owner);
    static void addEffectEnd_ToX_ToY(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t toX, int32_t toY,
                                     int32_t dir, const std::shared_ptr<MainObject>& owner);
    static void addEffectEnd_ObjTo(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t id, int8_t category,
                                   int32_t dir, const std::shared_ptr<MainObject>& owner);
    static void addEffectEnd_Time(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t id, int8_t category,
                                  int32_t dir, const std::shared_ptr<MainObject>& owner, int32_t time);
    static void addEffectSkill2(int32_t type, const std::shared_ptr<MainObject>& attacker,
                                const std::shared_ptr<MainObject>& target, int32_t x, int32_t y);
    // A special skill's effect at its target point, with its points.
    static void addEffectSkillSpec(const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainObject>& attacker);
    // A skill effect its attacker made (a monster's attack).
    static void addEffectSkill(std::shared_ptr<Effect_Skill> effect);
    static void addEffectNum(const std::string& text, int32_t x, int32_t y, int8_t kind);
    static void addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                  std::shared_ptr<FrameImage> strip, int32_t frameValue);
    static void addEffectNumBig_NEW_AP(int32_t value, int32_t second, int32_t x, int32_t y, int32_t style);
    // --- world effects (end) ---

    // The screen's command of that id: the one the screen keeps, or a new
    // one with its caption for the ids the menus make on demand.
    std::shared_ptr<iCommand> screenCommand(int32_t id);

private:
    static void updateObjects();
    void updateCamera();
    static void centreCameraOn(const MainObject& object, int32_t heightDivisor, int32_t heightParts);
    static void sweepCaches();
    static void updateTemplateCountdown();
    void updateWatchCountdown();
    void updateBlockRequests();
    void updateFocus();
    void paintShake();
    void paintPillarMarkers(mGraphics& g);
    void paintMerged(mGraphics& g);
    void paintObject(mGraphics& g, MainObject* object);
    // The depth an item is merged at.
    static int32_t itemBase(const MainItemMap& item);
    void paintFocus(mGraphics& g);
    static void keepEffect(std::shared_ptr<MainEffect> effect);
    static void placeEffectNum(std::shared_ptr<MainEffect> number);
    // HUD steps of the world frame: the unread badge, the move order
    // count, the map-name banner and its overlays; the HUD's paint and its
    // share of the pointer.
    void updateHud();
    void paintHud(mGraphics& g);
    void paintPanels(mGraphics& g);
    static void paintTrainingBar(mGraphics& g);
    void updatePointerHud();
};
