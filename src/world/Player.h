#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/MsgAutoFire.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MaxLevelAttribute.h"
#include "items/Uniform.h"
#include "net/mVector.h"
#include "ui/SaveRms.h"
#include "world/MainPlayer.h"
#include "world/Skill_Info.h"

class Boat;
class Hotkey;
class InfoMemList;
class Item;
class MainBuff;
class MainSkill;
class Start_Skill;
class MainClan;
class MainQuest;

// A counter of the equipment tab and the HUD strip: its value and maximum.
struct PlayerCounter {
    int32_t value = 0;
    int32_t max = 0;
};

// The own player: the one world object the user or the automation core
// controls. The world screen holds the single instance; its class-wide
// fields are the player's data for the whole process, which many screens
// read.
class Player : public MainPlayer {
public:
    // The walk back after an automatic re-login: 3 waits for the login's
    // map, 0 to 2 walk back to the auto attack's spot, 5 keeps attacking
    // there (the user's next key or tap ends it: 4), 6 the server forbade
    // automatic reconnection. Nothing walks back before the first login.
    static inline int8_t autoReconnectStep = 3;
    // Cleared while a skill moves the own player itself (a dash, a jump):
    // the arrow keys walk nobody meanwhile.
    static inline bool canMoveByKey = true;

    // --- what the character drawing reads of the own player (begin) ---
    // Ghost mode: the own player's eyes stay shut.
    static inline int8_t isGhost = 0;
    // Players the own player may attack in PK mode 1: their names are drawn
    // in the PK colour.
    static inline std::vector<int16_t> pkTargetIds;
    // --- what the character drawing reads of the own player (end) ---

    // --- the own player's lists that the data messages fill (begin) ---
    static inline mVector<std::shared_ptr<Skill_Info>> vecSkill;
    // Drawn on the tab list while some skill is still to be learned.
    static inline bool newSkillHint = false;
    // How many passive skills the player may have learned.
    static inline int8_t passiveSkillSlots = 0;
    // The hot-key rows, the bag, the equipment presets and the automatic
    // material setting: the settings slots the server keeps read and write them.
    static inline SaveRms::HotKeyRows hotKeys;
    static inline mVector<std::shared_ptr<MainItem>> vecInventory;
    static inline mVector<std::shared_ptr<Uniform>> vecUniform;
    static inline int8_t autoMaterial = 0;

    static SaveRms::PlayerSlots settingsSlots() {
        return {hotKeys, vecSkill, vecInventory, vecUniform, autoMaterial};
    }
    // --- the own player's lists that the data messages fill (end) ---

    // The quest waiting to be talked about and the id remembered for it
    // (-1 none); a message box command starts that quest's talk.
    static inline std::shared_ptr<MainQuest> pendingQuest;
    static inline int16_t pendingQuestId = -1;

    // --- what the quick menu and the tab screens show (begin) ---
    // The party members; the quick menu offers the party only while there
    // are some.
    static inline mVector<std::shared_ptr<InfoMemList>> vecPartyMember;
    // The invitation inbox (the inbox screen shows this list itself) and the
    // friend list; whether the friend list has arrived and whether the chat
    // filter has asked for it without showing it.
    static inline mVector<std::shared_ptr<InfoMemList>> vecEvent;
    static inline mVector<std::shared_ptr<InfoMemList>> vecFriend;
    static inline bool friendListReceived = false;
    static inline bool friendListAsked = false;
    // The local player's crew; none outside a crew.
    static inline std::shared_ptr<MainClan> myClan;
    // The currency box: Xu, Ruby, then the third to fifth amounts.
    static inline int64_t xu = 0;
    static inline int32_t ruby = 0;
    static inline int32_t thirdCurrency = 0;
    static inline int32_t fourthAmount = 0;
    static inline int32_t fifthAmount = 0;
    // Xu and Ruby of the character an other-character view shows; none
    // while no such view is filled.
    struct ViewedAmounts {
        int64_t xu = 0;
        int32_t ruby = 0;
    };
    static inline std::optional<ViewedAmounts> viewedCharacter;
    // Unspent potential points (a marker on the character-info tab).
    static inline int32_t potentialPoints = 0;
    // Set when the quest list arrives (a marker on the quest tab).
    static inline bool newQuestHint = false;
    // --- what the quick menu and the tab screens show (end) ---

    // The own player's quests.
    static inline mVector<std::shared_ptr<MainQuest>> vecQuest;
    // The quest being talked through with its NPC; none between talks.
    static inline std::shared_ptr<MainQuest> questInTalk;
    // The NPC the last finished quest was handed in to; -1 none yet.
    static inline int32_t lastHandInNpcId = -1;

    // --- the own player's items, currencies and character sheet (begin) ---
    // The bag is vecInventory. The chest and the group chest, as the server
    // keeps them (messages -12, -32 and the crew messages).
    static inline mVector<std::shared_ptr<MainItem>> vecChest;
    static inline mVector<std::shared_ptr<MainItem>> vecGroupChest;
    static inline int16_t bagCapacity = 0;
    static inline int16_t chestCapacity = 0;
    // Set when the bag is full; cleared once it holds fewer than its capacity.
    static inline bool bagFull = false;
    static inline int64_t chestXu = 0;
    static inline int32_t chestRuby = 0;
    // The Xu the currency strip shows while it counts toward xu.
    static inline int64_t shownXu = 0;
    // The three counters of the equipment tab and the HUD strip: counter A
    // (16-bit), B and C (8-bit).
    using Counter = PlayerCounter;
    static inline Counter counterA;
    static inline Counter counterB;
    static inline Counter counterC;
    // The HP and MP potions the automatic potion use has chosen, and the
    // frames since each was chosen.
    static inline std::shared_ptr<MainItem> autoHpPotion;
    static inline std::shared_ptr<MainItem> autoMpPotion;
    static inline int32_t autoHpPotionFrames = 0;
    static inline int32_t autoMpPotionFrames = 0;

    // Character sheet (message -10). Mastery level and experience (tenths of
    // a percent) are shown instead of level and experience at level 100.
    static inline int32_t masteryLevel = 0;
    static inline int32_t masteryExp = 0;
    static inline int32_t bountyValue = 0;
    // The sheet's sixteenth byte: kept, never read.
    static inline int8_t sheetFlag = 0;
    static inline int16_t skillPoints = 0;
    static inline int8_t skillTabMax = 0;
    // Two bytes per skill, for the skill tab.
    static inline std::vector<int8_t> skillListA;
    static inline std::vector<int8_t> skillListB;
    // The stats the info tab lists, in message order.
    static inline mVector<std::shared_ptr<MainInfoItem>> vecStats;
    // The values of the stats the equipment tab shows, by option id.
    static constexpr std::array<int8_t, 7> kTrackedStats{0, 2, 3, 4, 10, 11, 14};
    static inline std::array<int32_t, 7> trackedValues{};
    // Beside "Att", "Magic", "Def", "Cri", "Cri.D", "Eva".
    static inline std::array<std::string, 6> statTexts;
    // Per mille: the cooldown reduction's base and its current value, and
    // the mana a skill costs on top of its own.
    static inline int16_t reduceDelayBase = 0;
    static inline int16_t reduceDelayParty = 0;
    static inline int32_t reduceDelay = 0;
    static inline int16_t mpCostPlus = 0;
    // The fashion item worn (message -75).
    static inline int16_t wornSkinId = -1;
    // Mastery points and rows (message 49).
    static inline int16_t masteryPoints = 0;
    static inline mVector<std::shared_ptr<MaxLevelAttribute>> vecMaxLevel;

    // Recomputes the cooldown reduction: the base plus the party's bonus
    // while in a party.
    static void SetGiamCountDown();
    // Starts the cooldown of a key for ms milliseconds (less the reduction
    // unless raw).
    static void setDelaySkill(int32_t key, int32_t ms, bool raw, bool fromSkill);
    // --- the own player's items, currencies and character sheet (end) ---
    // The y of the sea line: the last ship placed from the map's ship list.
    static inline int32_t seaLaneY = 0;
    // The running automatic attack's mode: 0 or below off.
    static inline int8_t autoFireMode = 0;
    // The combo the server set (skill icon ids) and how far it is played
    // (-1 none); the HUD's combo row shows them.
    static inline std::vector<int16_t> comboSkills;
    static inline int32_t comboProgress = -1;

    // --- the own player (begin) ---
    static constexpr int32_t kHotKeyRows = 2;
    static constexpr int32_t kHotKeyColumns = 6;
    static constexpr int32_t kGhostKeysKept = 4;
    static constexpr int32_t kReportDistance = 50;
    static constexpr int32_t kKeyMoveReportFrames = 20;
    static constexpr int32_t kReviveFrames = 100;
    static constexpr int32_t kDieCountFrames = 40;
    static constexpr int32_t kFireIdleFrames = 70;
    static constexpr int32_t kFocusKeep = 60;
    static constexpr int32_t kSpreadReach = 120;
    // Status-effect codes the skill rules test.
    static constexpr int16_t kStun = 1;
    static constexpr int16_t kBlind = 5;
    static constexpr int16_t kRooted = 8;

    // The running and the chosen automatic attack modes, and its spot. The
    // running mode is the one the map messages and the auto-play read; the
    // chosen one is the attack dialog's setting.
    static inline int8_t& autoFireState = autoFireMode;
    static inline int8_t& autoFireType = MsgAutoFire::autoFireChoice;
    static inline int32_t autoFireX = 0;
    static inline int32_t autoFireY = 0;
    // The auto-play fights freely within this distance of its spot.
    static inline int32_t autoFireRadius = 200;
    // Walking back to the spot, and the last distance measured from it.
    static inline bool returningToAnchor = false;
    static inline int32_t anchorDistance = 0;
    // Drops nearer than this are asked for; a bag without a known capacity
    // counts as full at kDefaultBagSize items.
    static inline int32_t pickUpRange = 140;
    static constexpr int32_t kDefaultBagSize = 40;
    // The same step by its other name: 3, 4 and 6 mean the walk back is not
    // active. The lines of reconnectText are the re-logins the chat tab was
    // told of, the last kReconnectLines kept.
    static inline int8_t& reconnectState = autoReconnectStep;
    static inline int32_t reconnectTicks = 0;
    static inline std::string reconnectText;
    static constexpr int32_t kReconnectLines = 20;
    // Players the server's next PK list names; copied at the next frame.
    static inline std::optional<std::vector<int16_t>> pkTargetIdsNew;
    // The bounty chests won in the bounty room, one per slot (message -86).
    static constexpr size_t kWantedChestSlots = 2;
    static inline std::array<std::shared_ptr<Item>, kWantedChestSlots> wantedChests;
    // The row of support skills offered in touch mode.
    static inline std::vector<std::shared_ptr<Hotkey>> hotKeyBuff;
    static inline int8_t hotKeyRow = 0;
    // The hot-key column used last: a tapped skill button's, or the basic
    // key's while the basic auto attack fires.
    static inline int32_t lastHotKeyIndex = 0;
    // Hot-key columns pressed in ghost mode, newest last.
    static inline std::vector<int32_t> ghostKeys;
    // Keys move the player and its position is reported only while set;
    // scripted moves clear it.
    static inline bool canControl = true;
    // Revive by itself while dead: the automatic attack dialog's revive
    // check.
    static inline bool& isAutoRevive = MsgAutoFire::autoReviveItem;
    static inline int16_t autoReviveCountdown = kReviveFrames;
    static inline int32_t rangeFocus = 140;
    static inline int32_t minLevelPk = 0;
    static inline int32_t lastTrainSpot = 0;
    // Attack skills sent.
    static inline int32_t comboCount = -1;
    // The money the HUD shows while it counts down to the real amount.
    static inline int64_t moneyShown = 0;
    static inline int64_t moneyStep = 0;
    // The climb: 0 sailing, 1 thrown back, 11 failure reported, 2 pass
    // received, 12 running out, 22 end reported.
    static inline int32_t climbProgress = 0;
    static inline bool dodgeRequested = false;
    // The last answered prompt cell; -1 none.
    static inline int32_t promptAnswered = -1;
    // The party leader's ship that carries the player on the voyages.
    static inline std::shared_ptr<Boat> voyageBoat;
    // The voyage ship was made with its owner's parts and crew flag.
    static inline bool voyageBoatComplete = false;

    // Own fields, beyond the object's.
    // The party's bonuses to the player (attribute id and value).
    std::vector<MainInfoItem> partyBonuses;
    // The press order of each held direction key (left, up, right, down);
    // -1 when not held.
    std::array<int32_t, 4> keyMoveOrder{-1, -1, -1, -1};
    std::weak_ptr<MainObject> lastAttackTarget;
    int64_t timeLastAutoFire = 0;
    int32_t eventCount = 0;
    // --- the offline maps (Player_OfflineMaps.cpp) ---
    // The voyages: 0 start, 1 prompts open, 2 failed, 3 passed.
    int32_t voyageState = 0;
    // The climb as the server set it: 0 normal, 1 a stone was sent, 2 passed.
    int32_t climbState = 0;
    // The lane (0..3) the ship should be in, and the one it is in or moving into.
    int32_t laneTarget = 2;
    int32_t laneCurrent = 2;
    int32_t laneMoveTicks = 0;
    int32_t laneCooldown = 0;
    // Frames waited for the last stones after a pass.
    int32_t endWaitTicks = 0;
    int32_t keyMoveSeq = 0;
    int32_t indexFocus = 0;
    bool isEventPending = false;
    // The position last sent to the server.
    int32_t lastReportX = 0;
    int32_t lastReportY = 0;
    // A training-map walk was started and waits for the next spot choice.
    bool trainWalkStarted = false;

    Player();

    // --- the frame (begin) ---
    void update() override;
    void paint(mGraphics& g) override;
    void updatePlayer();

    // --- the offline maps (Player_OfflineMaps.cpp) ---
    // The climb's ship step, and the finish scene's.
    void updateMapVormask();
    void updateVormaskFinish();
    // The voyages' steps; on the axe voyage `stopped` once the final axe
    // has struck.
    void updateMapGotoSky();
    void updateMapGotoShrine(bool stopped);
    // The player with its crew and the voyage ship, on both voyages.
    void paintGotoSky(mGraphics& g);
    // The party leader's ship is found and follows the player.
    void voyageBoatStep();
    // A new ship of the player's own under it, with its parts.
    void boardOwnShip();
    void checkAutoRevice();
    void updatePosTrans();
    void setXtoYto(int32_t x, int32_t y);
    void updateMapTrain();
    void updateMoney();
    void resetAction() override;
    void actionStand() override;
    void updateTimeSafe() override;
    // The position becomes the last reported one and, when allowed, goes
    // to the server.
    void reportPosition();
    // --- the frame (end) ---

    // --- chest transfers ---
    static void SetMaterialToChest(int8_t kind);
    static void SetMaterialToInven(int8_t kind);
    static void SetDiamondToChest();
    static void SetDiamondToInven();

    // --- targeting (begin) ---
    void setFocus(bool skipNpc);
    static int32_t setTypeFocus(int8_t category);
    bool CheckSkipFocus(const MainObject* o) const;
    void nextFocus();
    void nextMonster();
    bool setFightPk(MainObject* o) const;
    bool setFightPk(const std::shared_ptr<MainObject>& o) const { return setFightPk(o.get()); }
    bool checkCungClan(const MainObject* o) const;
    // --- targeting (end) ---

    // --- skill use and cooldowns (begin) ---
    bool beginPlayerFire(const std::shared_ptr<Skill_Info>& skill);
    bool beginPlayerFire(int32_t col);
    void beginPlayerFirePoint();
    mVector<std::shared_ptr<Object_Effect_Skill>> setSkillLan(const Skill_Info& skill);
    static std::shared_ptr<MainSkill> createSkill(const Skill_Info* skill);
    // The mana a skill of that cost takes with the surcharge.
    static int32_t manaCharge(int32_t cost);
    static void updateDelay();
    bool checkEffSpec(int16_t code) const;
    bool check_Fire_EffSpec() const;
    bool check_Move_EffSpec() const;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    void addEffBuff(int32_t kind, int16_t effect, int32_t param) override;
    void AddBuff(const std::shared_ptr<MainBuff>& buff) override;
    static void CheckBuffinEffCur(int16_t buffId);
    // Auto attack on (in the chosen mode, from here) or off.
    void setStart_EndAutoFire(bool on);
    // --- skill use and cooldowns (end) ---

    // --- the game's own auto-play (begin) ---
    // Once a frame: potions, the auto attack with its buffs, the pick-up.
    void setAutoPlayer();
    // The walk back to the auto attack's spot after a reconnection.
    void StepAutoReconnect();
    // Kind 1 (HP) or 2 (MP) is at or below its setting's percentage.
    bool isUseMPHP(int32_t kind) const;
    // The bag's potion of that kind the priority prefers; none without one.
    static std::shared_ptr<MainItem> getPotionAuto(int32_t kind);
    // Attacks the target or the nearest monster, staying near the spot.
    void setAutoFire(bool basicMode);
    // The leash: true while the player is to walk back rather than fight.
    bool setDisAuto();
    // Starts the first enabled buff that is ready.
    void updateAutoBuff();
    // Asks for the drops in reach that the pick-up rules accept.
    void autoGetItem();
    // Whether the pick-up rules accept the drop (categories 3 and 4).
    static bool setGetItem(const MainObject& drop);
    // --- the game's own auto-play (end) ---

    // --- hot keys (begin) ---
    static void setHotKey(int32_t col, std::shared_ptr<MainSkill> skill, std::shared_ptr<MainItem> item);
    static void setHotKeyBuff();
    void setActionHotKey(int32_t col);
    void setActionHotKeyBuff(int32_t col);
    bool setSkillBuff(int32_t col, const Hotkey* slot) const;
    // The slot of the current row, or none outside the row.
    static Hotkey* hotKeyAt(int32_t col);
    // Makes both rows of empty slots where they are missing.
    static void makeHotKeys();
    // --- hot keys (end) ---

    // --- keyboard and soft keys (begin) ---
    void updateKey();
    void setKeyMoveNew();
    void setKeyMoveNew(int32_t direction);
    void actionPC(int32_t key);
    void setCmdGame();
    static bool checkShowHoiSinh();
    // The current map is a village map.
    static bool onVillageMap();
    // --- keyboard and soft keys (end) ---

    // --- at sea (begin) ---
    void setPosUpBoat() override;
    void setPosDownBoat() override;
    void setNextSea() override;
    void setMoveBoatOther();
    // --- at sea (end) ---
    // --- the own player (end) ---

    // A path of at most `limit` steps to a tile, retried over other ships
    // on sea maps; none when there is none that short.
    std::optional<std::vector<int16_t>> findPath(int32_t column, int32_t row, int32_t limit) const;
    // Walks `path` from its first step on, whatever walk ran before: the
    // step counter starts again and a point set from outside or an exact
    // end of an earlier path no longer steers it.
    void followPath(std::optional<std::vector<int16_t>> path);

protected:
    void headTo(int32_t px, int32_t py) override;

private:
    // Walks from here toward the pixel (px, py) along a path of at most
    // `limit` steps; no walk when there is none.
    void walkTo(int32_t px, int32_t py, int32_t limit);
    void useAutoPotion(int32_t kind);
    bool autoFireTarget();
    void addReconnectLine();
    void stopForEffect();
    void dropFocus();
};

