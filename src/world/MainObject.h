#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/MyHashTable.h"
#include "net/mVector.h"
#include "ui/AvMain.h"

class Boat;
class CatalogyMonster;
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
    // Bounds of the object's own lists: the oldest entry goes first.
    static constexpr int32_t kListCap = 32;
    static constexpr int32_t kFashionCap = 16;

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
    // Knock-back still to go along x, halved every frame.
    int32_t pushX = 0;
    bool xFirst = false;
    // Walks to a point set from outside (the move queue, offline maps).
    bool isMoveToPoint = false;
    int32_t moveFlipCount = 0;
    // Frames until the object walks home; -1 off.
    int32_t homeDelay = 0;
    // 0 on land; any other value counts as at sea.
    int8_t onSea = 0;
    std::shared_ptr<Boat> boat;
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
    int8_t fashionFlag = -1;
    std::array<int32_t, 7> partOrder{1, 2, 0, 5, 4, 3, 6};
    std::array<int32_t, 7> partOrderMirror{1, 2, 3, 6, 0, 5, 4};
    int32_t eyeState = 2;
    // Switches and offsets of the character painter.
    int8_t lechYHead = 0;
    int8_t hideFace = 0;
    int8_t weaponMode = 0;
    int8_t weaponStyle = 0;
    bool transformed = false;
    bool noHeadLift = false;
    bool swapFaceHair = false;
    int8_t eyeDx = 0;
    int8_t eyeDy = 0;
    int8_t eyeColumn = 0;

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
    int32_t arenaPoint = 0;
    int32_t worldWarTeam = 0;
    int32_t worldWarPoint = 0;
    int32_t worldWarKills = 0;
    int32_t wantedIcon = -1;
    int64_t money = 0;
    std::array<int32_t, 4> moneyKinds{};
    int8_t barColour = 0;
    int8_t perfectMark = 0;
    int8_t badgeA = -1;
    int8_t badgeB = -1;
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
    mVector<std::shared_ptr<MainEffect>> fashionEffs;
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
    int8_t decoration = 0;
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
    // Start tiles of the training map (column, row).
    static inline std::array<std::array<int32_t, 2>, 3> trainStartTiles{};

    MainObject() = default;

    // --- virtual slots, after the nine of AvMain ---
    // A plain figure stands in for the body until part-composed drawing.
    void paint(mGraphics& g) override;
    void paintHideAvatar(mGraphics& g) override;
    // The per-frame step.
    void update() override;
    // NPC commands 0 to 5.
    void commandPointer(int32_t id, int32_t subId) override;
    // The name line, centred above the head in the shaded font of `colour`.
    virtual void paintName(mGraphics& g, int32_t colour, int32_t mode = 0);
    virtual void updateTimeSafe();
    // Sea bobbing of a ridden ship, with its wake.
    virtual void updateDySea();
    virtual void beginDie(const std::shared_ptr<MainObject>& killer);
    virtual void resetAction();
    virtual void addSkillFire(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& /*targets*/) {}
    virtual void setDataBeginSkill(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& /*targets*/) {}
    virtual void Reveive();
    // The focus panel. Seam: drawn with the object overlays, as is the
    // focus's bar (paintHPFocus).
    virtual void paintInfoFocus(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/) {}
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
    bool checkBoatSea() const;

    // --- animation steps ---
    void updateActionPerson();
    void updateActionPerLogin();
    void updateActionMonSter(bool pet);
    void updateDirPaint();
    void setEffDie();

    // --- interaction ---
    void GiaotiepNPC();
    void GiaotiepOtherPlayer();
    std::vector<std::shared_ptr<MainQuest>> getListQuestNPC() const;

    // --- drawing that the account screens use ---
    // Seam: characters are drawn from their part pictures once part-composed
    // drawing exists; until then a plain figure stands in for the body, with
    // its feet at (x, y), mirrored for facing 2.
    void paintBody(mGraphics& g, int32_t x, int32_t y, int32_t frame, int32_t facing, bool eyes);
    // One blink step. Seam: eyes come with part-composed drawing.
    void updateEye() {}
    // The preview: the stand frames (cycling with the frame counter when
    // `animate`), always facing left.
    void paintCharShow(mGraphics& g, int32_t x, int32_t y, int32_t n, bool animate);
    // A head portrait. Seam: drawn from the head parts once they exist.
    static void paintHeadEveryWhere(mGraphics& g, int16_t headId, int16_t hairId, int16_t faceId, int32_t x,
                                    int32_t y, int32_t transform);
    void paintHPFocus(mGraphics& /*g*/) {}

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
    // A finished look-changing buff gives the worn look back.
    void resetLook() {}
};
