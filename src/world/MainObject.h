#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "net/MyHashTable.h"
#include "net/mVector.h"
#include "ui/AvMain.h"

class Boat;
class CatalogyMonster;
class FrameImage;
class MainImage;
class mPart;
class mImage;
class DataSkillEff;
class Effect_Spec;
class MainBuff;
class MainClan;
class MainEffect;
class MainItem;
class MainQuest;
class MainSkill;
class Object_Effect_Skill;
class Plash;
class PopupChat;
class Start_Skill;
class iCommand;
class mGraphics;

// The master-disciple and PvP records of a player; they come with the
// social screens.
class MainSudo;
class MainPvP;

// Base of everything that stands in the game world: the own player, other
// players, monsters, pets, NPCs, item drops, map items and ships. One wide
// record carries the fields of every kind, so that code holding any object
// reads any of them without a cast. The world object list owns the objects;
// the focus, a pet's owner and a ship's rider only refer to them.
//
// Main thread only.
class MainObject : public AvMain, public std::enable_shared_from_this<MainObject> {
public:
    using FireResults = mVector<std::shared_ptr<Object_Effect_Skill>>;
    // Frame sequences by action of a sprite-strip object.
    using FrameTable = std::vector<std::vector<int32_t>>;

    // Actions.
    static constexpr int32_t kStand = 0;
    static constexpr int32_t kMove = 1;
    static constexpr int32_t kFire = 2;
    static constexpr int32_t kSpecial = 3;
    static constexpr int32_t kDead = 4;
    static constexpr int32_t kJump = 5;
    // Directions; facing uses left and right only.
    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kUp = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kDown = 3;
    static constexpr int32_t kFaceLeft = 0;
    static constexpr int32_t kFaceRight = 2;
    // Categories.
    static constexpr int8_t kPlayer = 0;
    static constexpr int8_t kMonster = 1;
    static constexpr int8_t kNpc = 2;
    static constexpr int8_t kPet = 10;
    // The level at which the mastery level takes over from experience.
    static constexpr int32_t kMasteryLevel = 100;
    // Bounds of the object's own lists: the oldest entry goes first.
    static constexpr int32_t kListCap = 32;
    static constexpr int32_t kFashionCap = 16;
    // Attacks waiting behind the current one. One that keeps walking between
    // the server's moves never stands still to play them, and a hit carries
    // the target's new points, which the newest attacks carry too: only the
    // newest are worth showing.
    static constexpr int32_t kMaxQueuedFires = 8;

    // --- identity and kind ---
    int16_t id = 0;
    // 0 player, 1 monster, 2 NPC, 10 pet; a drop carries its item's kind.
    int8_t category = 0;
    // A pet's owning player.
    int16_t ownerId = 0;
    // Template or image id: monster and NPC template, drop item, sprite.
    int16_t templateId = 0;
    // A player's class (1..5) or a monster's kind byte.
    int8_t classId = 0;
    std::string name;
    std::string menuTitle;
    std::string npcTalk;
    std::string dropText;
    bool infoReady = false;
    // Left the world: lookups skip it and the world frame drops it.
    bool removed = false;
    bool removedAlt = false;

    // --- position and movement (pixels, pixels per frame) ---
    int32_t x = 0;
    int32_t y = 0;
    int32_t toX = 0;
    int32_t toY = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t speed = 0;
    // Step on a ship, on sea maps and on the login screen.
    int32_t speedSea = 0;
    // Last position from the server; home of Move_to_Focus_Person.
    int32_t serverX = 0;
    int32_t serverY = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    // Where moveToLastPos snaps to; -1 none.
    int32_t lastX = 0;
    int32_t lastY = 0;
    // Height above the ground and its speed.
    int32_t dy = 0;
    int32_t dySpeed = 0;
    // A skill's sideways shake of the drawn body (its place stays put).
    int32_t drawOffsetX = 0;
    // Knock-back still to go along x, halved every frame.
    int32_t pushX = 0;
    // A skill's forced step along x (and y) for this frame only: the object's
    // update takes it and clears it, so a step no effect renews stops.
    int32_t forcedVx = 0;
    int32_t forcedVy = 0;
    bool xFirst = false;
    // Walks to a point set from outside (the move queue, offline maps).
    bool isMoveToPoint = false;
    int32_t moveFlipCount = 0;
    // Frames until the object walks home; -1 off.
    int32_t homeDelay = 0;
    // 0 on land; any other value counts as at sea.
    int8_t onSea = 0;
    std::shared_ptr<Boat> boat;
    // Part ids of the object's ship, as the server last sent them.
    std::vector<int16_t> boatParts;
    int32_t seaDir = 0;
    int32_t nextSeaTick = 0;
    // Sea bobbing, 0 down to -50, and its step.
    int32_t dySea = 0;
    int32_t dySeaSpeed = 0;
    int32_t boatX = 0;
    int32_t boatY = 0;
    int32_t w = 0;
    // Figure height: name, bar and bubble stand above it.
    int32_t hone = 0;
    // Added to y for the paint order key depthY.
    int32_t depthOffset = 0;
    int32_t depthY = 0;
    int32_t offscreenFrames = 0;

    // --- action and animation ---
    int32_t action = kStand;
    int32_t actionSub = 0;
    int32_t dir = 0;
    int32_t face = kFaceLeft;
    // The facing a stun began with, kept while it lasts.
    int32_t heldFacing = 0;
    int32_t frame = 0;
    int32_t frameTick = 0;
    // Frames spent standing, up to 100.
    int32_t standTime = 0;
    std::vector<int32_t> seqStand{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    std::vector<int32_t> seqRun{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7};
    std::vector<int32_t> seqAva{8, 8, 10, 10, 10, 10};
    const FrameTable* spriteFrames = nullptr;
    const std::vector<int32_t>* spriteFramesIdle = nullptr;
    int32_t nFrame = 0;
    // 20 after a fire message, 7 when the fight countdown ends.
    int32_t fightPose = -1;
    int32_t fightCountdown = 0;
    std::shared_ptr<Plash> splash;
    int32_t fireEndCount = 0;
    int32_t splashTicks = 0;
    bool hidden = false;
    // Frames still hidden, or still updated after removal.
    int32_t lingerFrames = 0;
    // At 2 the object is put on its destination, at 1 shown again.
    int32_t snapCountdown = 0;
    int32_t monsterTick = 0;
    bool showWeapon = true;
    bool showLeg = true;
    bool highlight = false;
    // Set while a teleport flash (end effect 56) is on the object.
    bool effectMarker = false;

    // --- look: part ids, -1 none ---
    int16_t head = -1;
    int16_t body = -1;
    int16_t leg = -1;
    int16_t weapon = -1;
    int16_t hair = -1;
    int16_t facePart = -1;
    int16_t weaponFashion = -1;
    int16_t savedHead = -1;
    int16_t savedBody = -1;
    int16_t savedLeg = -1;
    int16_t savedHair = -1;
    int16_t hairAlt = -1;
    int16_t bodyEff = -1;
    int16_t legEff = -1;
    int16_t weaponEff = -1;
    // Worn part ids by slot; -1 empty.
    std::vector<int16_t> wearing;
    // 1 for the bodies that give off the full-set look effects.
    int8_t fashionFlag = -1;
    // Part slots in drawing order, facing left and facing right (mirrored).
    std::array<int32_t, 7> partOrder{1, 2, 0, 5, 4, 3, 6};
    std::array<int32_t, 7> partOrderFlip{1, 2, 3, 6, 0, 5, 4};
    // Switches and offsets of the character painter, derived from the look
    // by the wearing operations: head, face piece and hair go lechYHead
    // down (-6 on a large body).
    int8_t lechYHead = 0;
    // The look switches the server sends with a PK mode (the shop's try-on
    // flips hideFace too): hideFace 1 leaves the face piece (the hat) out,
    // weaponMode 1 draws the real weapon instead of the fashion one.
    int8_t hideFace = 0;
    int8_t weaponMode = 0;
    int8_t weaponStyle = 0;
    bool transformed = false;
    bool noHeadLift = false;
    bool swapFaceHair = false;
    // The eye overlay: offset, column of the eye picture (-1 none), and the
    // blink: 0 half shut, 1 shut, 2 open (no overlay).
    int8_t eyeDx = 0;
    int8_t eyeDy = 0;
    int8_t eyeColumn = 0;
    int32_t eyeState = 2;
    int32_t eyeTick = 0;
    int32_t eyeOpenTicks = 0;
    // Animated part pictures (image cache entries), their frame counts (0
    // until measured at the first paint), the step sequences of the body and
    // leg pair and of the weapon, and the animated head's state machine.
    std::shared_ptr<MainImage> imgHeadEff;
    std::shared_ptr<MainImage> imgHairEff;
    std::shared_ptr<MainImage> imgBodyEff;
    std::shared_ptr<MainImage> imgLegEff;
    std::shared_ptr<MainImage> imgWeaponEff;
    int32_t headEffFrames = 0;
    int32_t hairEffFrames = 0;
    int32_t bodyEffFrames = 0;
    int32_t legEffFrames = 0;
    int32_t weaponEffFrames = 0;
    int32_t bodySeq = 0;
    int32_t bodySeqPos = 0;
    int32_t weaponSeq = 0;
    int32_t weaponSeqPos = 0;
    int32_t headEffState = 0;
    int32_t headTick = 0;
    // Paints drawn with the fight pose; it shows on two.
    int32_t fightPoseShown = 0;
    // The body overlay animation of the overlay bodies.
    std::shared_ptr<FrameImage> bodyOverlay;
    int32_t overlayDx = 0;
    int32_t overlayDy = 0;
    int32_t overlayFrames = 0;
    int32_t overlayFrame = 0;
    // Countdown to the next standing full-set look effect.
    int32_t fashionTick = 0;

    // --- vital statistics ---
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    // The bar's value: follows hp downward after a delay.
    int32_t hpShown = 0;
    int32_t hpDrainStep = 0;
    int32_t hpDrainDelay = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t expPercent = 0;
    int32_t maxLevelPoint = 0;
    int32_t pkPoint = 0;
    int8_t pkType = -1;
    int8_t pkFlag = -1;
    int8_t arenaColour = 0;
    int8_t rainbowName = 0;
    int8_t nameColour = 0;
    int8_t npcIcon = 0;
    int32_t pvpPoint = 0;
    // PvP wins and losses of the own player.
    int32_t pvpWins = 0;
    int32_t pvpLosses = 0;
    // Sent with a PK mode: 1 hides the name.
    int8_t hideName = 0;
    int32_t arenaPoint = 0;
    int32_t worldWarTeam = 0;
    int32_t worldWarPoint = 0;
    int32_t worldWarKills = 0;
    int32_t wantedIcon = -1;
    // The bounty on a bounty list's figure.
    int32_t bounty = 0;
    int64_t money = 0;
    std::array<int32_t, 4> moneyKinds{};
    int8_t barColour = 0;
    int8_t perfectMark = 0;
    int8_t badgeA = -1;
    int8_t badgeB = -1;
    // The third achievement mark the server sends; no look draws it.
    int8_t badgeC = -1;
    // Full-set effect kind; 5 leaves step marks.
    int8_t fullSetEffect = 0;
    int8_t questMark = 0;
    std::shared_ptr<MainClan> clan;
    std::shared_ptr<MainSudo> sudo;
    std::shared_ptr<MainPvP> pvpInfo;

    // --- timers (canvas clock, milliseconds) ---
    // Protection after revival, seconds.
    int32_t safeSeconds = 0;
    int64_t safeStart = 0;
    // PvP protection: 2 and 3 keep players of the higher PK modes off.
    int8_t protectState = 0;
    // A seconds countdown shown with the name; -1 off.
    int32_t countdownSeconds = -1;
    int64_t lastSecondTick = 0;
    int64_t infoAsked = 0;
    // A drop's life, seconds.
    int32_t dropLife = 60;

    // --- death flight ---
    bool dying = false;
    bool dieDone = false;
    int64_t dieTicks = 0;
    int32_t dieX = 0;
    int32_t dieY = 0;
    int32_t dieAngle = 0;
    int32_t dieVx = 0;
    int32_t dieVy = 0;

    // --- lists and attached objects ---
    mVector<std::shared_ptr<Start_Skill>> fireList;
    mVector<std::shared_ptr<MainBuff>> buffs;
    mVector<std::shared_ptr<Effect_Spec>> effSpecs;
    // Holds the object weakly: the object and its effects do not keep each
    // other.
    EffectList<> fashionEffs{kFashionCap, true};
    mVector<std::shared_ptr<DataSkillEff>> dataEffs;
    // The worn items by slot as decimal text (slot 7 the heart).
    MyHashTable<std::string, std::shared_ptr<MainItem>> wornItems;
    // Made on demand.
    std::shared_ptr<PopupChat> chatBubble;
    // Becomes a bubble on the next update.
    std::string pendingChat;
    int32_t chatDy = 30;
    std::shared_ptr<Start_Skill> currentFire;
    // Cells of the path being walked (column × 256 + row); none when absent.
    std::optional<std::vector<int16_t>> autoMove;
    std::vector<int16_t> trainTable;
    int32_t trainDelay = 0;
    int32_t nameBoxW = 60;
    int32_t nameW = 0;

    // --- kind-specific fields ---
    // A monster's target; a pet's owner.
    std::weak_ptr<MainObject> focusTarget;
    std::shared_ptr<MainSkill> attackSkill;
    int8_t type = 0;
    int8_t monsterKind = 0;
    int8_t bossLevel = 0;
    int8_t eliteMark = 0;
    int8_t catchMark = 0;
    bool templateLoaded = false;
    // Seconds; -2 never.
    int32_t reviveSeconds = 0;
    int8_t shadowKind = -1;
    int32_t shadowDy = 0;
    // A monster's queued attacks; also an NPC's drawn-with-parts flag and
    // the animated flag of drops and map items.
    int8_t inCombat = 0;
    // A monster walking in; also an NPC's animation offset.
    int8_t appearing = 0;
    int8_t petKind = 0;
    int32_t flyHeight = 0;
    int32_t followOffset = 0;
    bool altIdle = false;
    int8_t npcKind = 0;
    int32_t frameDivisor = 0;
    int8_t eventType = 0;
    // Another player's role: 0 ordinary, 1 supporter, 2 transporter, 3 monster look.
    int8_t role = 0;
    // A planted tree's growth state, and its growth time in seconds from
    // when it was set (canvas clock).
    int8_t decoration = 0;
    int16_t growthSeconds = 0;
    int64_t growthStart = 0;
    int8_t viewIndex = 0;
    int8_t viewable = 0;
    // A character of the character list: 0 none, 1 to be deleted, 2 locked,
    // and the minutes until that happens.
    int8_t deleteMark = 0;
    int32_t deleteMinutes = 0;
    int32_t fireIdle = 50;
    int16_t loginSkill = 0;

    // The pages of the NPC help text being shown and the page shown.
    static inline std::vector<std::string> helpPages;
    static inline int32_t helpPageIndex = 0;
    // The training map's spots (column, row) that every walk picks from:
    // the map change's list, or the set a training map's player info builds.
    using TrainTile = std::array<int32_t, 2>;
    static constexpr std::array<TrainTile, 3> kTrainStartDefaults{{{5, 10}, {18, 9}, {24, 12}}};
    static inline std::vector<TrainTile> trainStartTiles{kTrainStartDefaults.begin(), kTrainStartDefaults.end()};

    // --- character drawing tables (begin) ---
    // Part slots: the drawing order tables and getpaint name parts by them.
    static constexpr int32_t kSlotHead = 0;
    static constexpr int32_t kSlotLeg = 1;
    static constexpr int32_t kSlotBody = 2;
    static constexpr int32_t kSlotWeapon = 3;
    static constexpr int32_t kSlotFace = 4;
    static constexpr int32_t kSlotHair = 5;
    static constexpr int32_t kSlotFashionWeapon = 6;
    static constexpr int32_t kSlotCount = 7;
    static constexpr int32_t kBodyFrames = 62;
    // {piece index, dx, dy} of a part by body frame and offset column (the
    // slot; the fashion weapon takes the weapon's column), relative to the
    // feet.
    using PartOffset = std::array<int32_t, 3>;
    using FrameRow = std::array<PartOffset, kSlotCount>;
    static const std::array<FrameRow, kBodyFrames> frameOffsets;
    // Extra (dx, dy) of the weapon by frame (entries 2f, 2f + 1) on a large
    // body, for classes 2 to 5.
    static const std::array<std::array<int8_t, 2 * kBodyFrames>, 4> weaponClassOffsets;
    // Step sequences of the animated body, leg and weapon pictures.
    static const std::array<std::vector<int32_t>, 5> partAnimSeq;
    // The part lists the look rules test; the fashion-info message replaces
    // them.
    static inline std::vector<int16_t> bigBodies{719, 748, 751, 756, 798, 799, 801, 802,
                                                 849, 851, 894, 896, 950, 963, 972};
    static inline std::vector<int16_t> noLiftHeads{893, 889};
    static inline std::vector<int16_t> overlayBodies{798, 799, 801, 802};
    static inline std::vector<int16_t> animHeads{815};
    static inline std::vector<int16_t> fashionWeapons{803, 804, 805, 806};
    // The slots of a head portrait, in drawing order.
    static constexpr std::array<int32_t, 3> portraitOrder{kSlotHead, kSlotHair, kSlotFace};
    // The full-set glow strips (pictures 371 to 380), made on first use:
    // 0..4 behind the body, 5..9 in front.
    static inline std::array<std::shared_ptr<FrameImage>, 10> fullSetFrames;
    // Shadow pictures loaded on first use, and the protection icon.
    static inline std::shared_ptr<mImage> shadow2;
    static inline std::shared_ptr<mImage> shadow3;
    static inline std::shared_ptr<mImage> safeIcon;
    // --- character drawing tables (end) ---

    MainObject() = default;

    // --- virtual slots, after the nine of AvMain ---
    // The kinds the world holds (the own player, other players, NPCs,
    // monsters, pets, drops, ships) override paint. A plain object is drawn
    // as a part-composed character with its name: the whole figure, or
    // without its look for paintHideAvatar.
    void paint(mGraphics& g) override;
    void paintHideAvatar(mGraphics& g) override;
    // The per-frame step.
    void update() override;
    // NPC commands 0 to 5.
    void commandPointer(int32_t id, int32_t subId) override;
    // The name line with its crew and bounty icons, stars and PK icons:
    // mode 0 by an object's own painter, 1 for the focus (bordered text), a
    // negative mode for previews in lists and dialogs (name forced, no PK
    // icons).
    virtual void paintName(mGraphics& g, int32_t colour, int32_t mode = 0);
    virtual void updateTimeSafe();
    // Sea bobbing of a ridden ship, with its wake.
    virtual void updateDySea();
    virtual void beginDie(const std::shared_ptr<MainObject>& killer);
    virtual void resetAction();
    virtual void addSkillFire(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& /*targets*/) {}
    virtual void setDataBeginSkill(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& /*targets*/) {}
    virtual void Reveive();
    // The focus panel at the right edge of the screen (drawn by the HUD).
    virtual void paintInfoFocus(mGraphics& g, int32_t x, int32_t y);
    // The head portrait of the object's own head, hair and face piece.
    virtual void paintHead(mGraphics& g, int32_t x, int32_t y, int32_t transform);
    virtual void Giaotiep() {}
    virtual std::shared_ptr<iCommand> getCenterCmd() { return nullptr; }
    virtual void setTouchPoint() {}
    virtual void setFireObject(int32_t /*col*/) {}
    virtual void setImgMonSterforOtherPlayer(int8_t /*type*/) {}
    virtual void actionStand();
    virtual void updateActionFire();
    virtual void updateAva() { action = kStand; }
    virtual void AddBuff(const std::shared_ptr<MainBuff>& buff);
    virtual int32_t isNPC_Area() { return 1; }
    virtual void setActionSea(int32_t /*state*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual int32_t getTypeMoveMonster() { return -1; }
    virtual void addEffBuff(int32_t kind, int16_t skillId, int32_t value);
    virtual void setDataPet(int16_t /*id*/, int16_t /*templateId*/, int8_t /*kind*/) {}
    virtual void setPetActionFire() {}
    virtual void setNextSea() {}
    virtual void setPosEvent() {}
    virtual void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& /*t*/) {}
    virtual bool isTru() { return false; }

    // --- lookups ---
    // The object of the world list with this id and category, searched from
    // the end (a pet by its owner's id); the first match decides, so a
    // removed match gives none even when an older entry has the same key.
    static std::shared_ptr<MainObject> get_Object(int16_t id, int8_t category);
    static std::shared_ptr<MainObject> getPet(int16_t ownerId);
    // Integer distance; the squares summed in 64 bits and saturated.
    static int32_t getDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    static bool returnAction(const MainObject* object);
    bool isInScreen() const;
    static bool setIsInScreen(int32_t x, int32_t y, int32_t w, int32_t h);

    // --- state from the server ---
    // 1 appearing, 2 walking in from the near edge, 3 joining the sea line.
    void setDirNew(int32_t arrivalType);
    void setTypeQuest();
    void setInfoMapTrain();
    void setWName();
    // The hit-point bar's drain toward hp.
    void setHpEff();
    void addEffSpec(int16_t kind, int32_t tenths);
    void updateEffSpec();
    void updateBuff();
    void addDataEff(int16_t effectId, int32_t time);
    void addDataEff(int16_t effectId, int32_t time, int8_t kind, int32_t pause);
    void removeDataEff(int16_t effectId);
    void updateDataEff();
    // Skill-use and full-set effect records join their lists here, bounded.
    void addFireRecord(std::shared_ptr<Start_Skill> record);
    void addFashionEff(std::shared_ptr<MainEffect> effect);
    void addChat(const std::string& text, int8_t kind);
    void addChatItem(int16_t itemId, int8_t itemKind, int16_t count);
    // A waiting pendingChat becomes the bubble; the bubble follows the
    // object `dyChat` pixels above its head and goes when its time is up.
    void updateChatPopup(int32_t dyChat);
    // The bubble slides up into place over its first frames.
    void paintChatPopup(mGraphics& g);
    void resetXY();

    // --- movement ---
    // One axis at a time, x first, stopping within a step.
    void move_to_XY();
    // The axis by xFirst; both differences below a step stop it.
    void move_to_XY_Normal();
    void moveX();
    void moveY();
    void getSpeedforRun(int32_t step);
    // Turning at blocked tiles; `tile` is the type at the next position.
    void setMove(int32_t tile);
    void Move_to_Focus_Person();
    void moveToLastPos();
    void updateDy();
    void updatevXEffAva();
    void updateForcedMove();
    bool checkBoatSea() const;

    // --- animation steps ---
    void updateActionPerson();
    void updateActionPerLogin();
    // A login-screen walker shows one of its skills: the splash plays in the
    // preview form, so its effect goes to the login screen's own list.
    void updateLoginShow(int16_t effectType);
    void updateActionMonSter(bool pet);
    void updateDirPaint();
    void setEffDie();

    // --- interaction ---
    void GiaotiepNPC();
    void GiaotiepOtherPlayer();
    std::vector<std::shared_ptr<MainQuest>> getListQuestNPC() const;

    // --- part-composed drawing (begin) ---
    // The character of one body frame with its feet at (x, y), put together
    // from its part pictures; facing 2 mirrors it. Without `eyes` the eye
    // overlay is left out. A slot whose definition or picture is missing, a
    // frame outside 0..61 or a piece beyond the part's pieces draws nothing.
    void paintBody(mGraphics& g, int32_t x, int32_t y, int32_t frame, int32_t facing, bool eyes);
    // The definition of a slot from the object's own part ids, or none.
    std::shared_ptr<mPart> getpaint(int32_t slot);
    // The definition a slot is drawn with: in low-graphics mode other
    // characters in the world take fixed simple parts.
    std::shared_ptr<mPart> partLow(int32_t slot);
    // False for the head-turned frames 17, 18, 53, 58 and 59.
    static bool checkCF(int32_t frame);
    // Step the body or weapon sequence; true for frames 0 and 1.
    bool checkCFBody(int32_t frame);
    bool checkCFWeapon(int32_t frame);
    // Animated picture ids of hair, body and head, -1 none; the head's also
    // steps its state machine.
    int16_t checkEffHair() const;
    int16_t checkPlayFrameBody() const;
    int16_t checkPlayFrameHead();
    // Body overlay picture 384 for the overlay bodies (stepping its frame),
    // else -1.
    int16_t checkEffBody();
    // False when the fashion weapon takes the weapon's place.
    bool ischeckWeaponF() const;
    // --- part-composed drawing (end) ---

    // --- wearing (begin) ---
    // Worn parts: entry 0 weapon, 1 face piece (0 none), 3 body, 5 leg; then
    // the saved look, a look-changing buff and the derived values. A list
    // shorter than needed applies the entries it has and then throws
    // std::out_of_range (the calling handler drops the rest of its message).
    void setWearing(const std::vector<int16_t>& list);
    // A monster's parts: head, body, leg, weapon.
    void setWearingMon(const std::vector<int16_t>& list);
    // A partial change (the shop's try-on): negative entries keep the field.
    void setWearingIsNull(const std::vector<int16_t>& list);
    // Back to the look saved by setWearing.
    void setResetWearing();
    void sethead(int16_t id);
    void sethair(int16_t id);
    void setHairBay(int16_t id);
    // Reload the animated body, leg or weapon picture after its id changed.
    void setbody();
    void setLeg();
    void setWeapon();
    // The values derived from head and body: head lift, figure height, body
    // overlay, animated body picture.
    void setHeadBigBody();
    // The look of the first running look-changing buff, when there is one.
    void checkBuffMystic();
    // The eye overlay's position from the head.
    void setEye();
    // One blink step.
    void updateEye();
    // --- wearing (end) ---

    // --- attached visuals (begin) ---
    void paintBuffFirst(mGraphics& g, int32_t x, int32_t y);
    void paintBuffLast(mGraphics& g, int32_t x, int32_t y);
    void paintEffSpecFirst(mGraphics& g);
    void paintEffSpecLast(mGraphics& g);
    // The full-set glow behind and in front of the body.
    void paintEffFullSet(mGraphics& g, int32_t x, int32_t y);
    void paintEffFullSet_Last(mGraphics& g, int32_t x, int32_t y);
    // The full-set look effects, in front of the body.
    void paintEffFashion(mGraphics& g);
    // Layer 0 the data effects' top parts, 1 their bottom parts.
    void paintDataEff(mGraphics& g, int32_t x, int32_t y, int32_t layer);
    // A data effect replaces the body.
    bool checPaintByDataEff() const;
    // The full-set look effects' step.
    void updateEffFashion();
    // Places the darkness status effects side by side.
    void SetXlechEffectBongToi();
    // --- attached visuals (end) ---

    // --- painting entry points (begin) ---
    // A part-composed character in the world: focus marker, ship or shadow,
    // buffs and status effects around the body.
    void paintCharAllPart(mGraphics& g, int32_t shadowKind);
    // Focus marker and ship layers or shadow only.
    void paintCharNoPart(mGraphics& g, int32_t shadowKind);
    // A shadow of kind 0..4 under (x, y + shadowDy).
    void paintShadowMonster(mGraphics& g, int32_t x, int32_t shadowDy, int32_t kind);
    // The preview: the stand frames (cycling with the frame counter when
    // `animate`), always facing left, with the full-set glow and the data
    // effects; n has no effect.
    void paintCharShow(mGraphics& g, int32_t x, int32_t y, int32_t n, bool animate);
    // One part of an item preview, placed by the standing frame.
    static void paintOnePart(mGraphics& g, int16_t partId, int32_t column, int32_t x, int32_t y, int32_t mode);
    // A head portrait: head, hair and face piece (negative ids left out),
    // mirrored for a transform other than 0.
    static void paintHeadEveryWhere(mGraphics& g, int16_t headId, int16_t hairId, int16_t faceId, int32_t x,
                                    int32_t y, int32_t transform);
    // --- painting entry points (end) ---

    // --- overlays (begin) ---
    void paintIconPk_ThanhTich(mGraphics& g);
    void paintThanhTich(mGraphics& g, int32_t y, int32_t x);
    void paintIconPerfect(mGraphics& g, int32_t x, int32_t y);
    void paintIconClan(mGraphics& g, int32_t x, int32_t y);
    void paintIconWanted(mGraphics& g, int32_t x, int32_t y);
    void paintLV(mGraphics& g, int32_t colour);
    void paintIconQuest(mGraphics& g, int32_t x);
    void paintIconNPC(mGraphics& g, int32_t x);
    void paintshadowFocus(mGraphics& g, int32_t dy);
    void paintHPFocus(mGraphics& g);
    // False on map type 11 for a player of another crew (its name is hidden).
    bool checkMapChiemDao() const;
    // --- overlays (end) ---

protected:
    // A shared owner of this object, or none when nothing shares it.
    std::shared_ptr<MainObject> self() { return weak_from_this().lock(); }
    bool isOwnPlayer() const;

private:
    // Frames moved, for the step sound every 20th.
    int32_t stepSoundTick = 0;
    // Far-object checks in a row (disLowPaintOnlyShadow).
    int8_t farChecks = 0;
    friend class GameScreen;

    void stepSound();
    // The move step of updateActionPerson and updateActionPerLogin.
    void stepMoveFrames(bool marks);

    struct BodyPose;
    struct AnimatedRow;
    static const std::array<AnimatedRow, 5> animatedRows;
    void paintSlot(mGraphics& g, int32_t slot, const BodyPose& pose);
    // An animated picture in place of the slot's still piece; false when
    // the still piece is to be drawn.
    bool paintAnimatedPart(mGraphics& g, int32_t slot, const BodyPose& pose, int16_t stillPicture, int32_t px,
                           int32_t py);
    void paintEyes(mGraphics& g, const BodyPose& pose, int32_t px, int32_t py);
    void paintBodyOverlay(mGraphics& g, int32_t x, int32_t y);
    // The back layers of the object's own ship (true), else its shadow
    // unless hidden.
    bool paintShipOrShadow(mGraphics& g, int32_t shadowKind);
    // Steps a part sequence on every 4th frame; past its end it starts over
    // with a sequence drawn at random.
    static void stepSequence(int32_t& seq, int32_t& pos);
    // The composite picture of an animated part id, or none.
    static std::shared_ptr<MainImage> compositePicture(int16_t id);
    // One of the part lists holds the id.
    static bool inList(const std::vector<int16_t>& list, int16_t id);
    // One full-set glow layer from strip `slot` (made, not drawn, while its
    // strip or picture is missing); `lift` raises it on a large body.
    void paintFullSetLayer(mGraphics& g, int32_t slot, int32_t frame, int32_t x, int32_t y, bool lift);
};
