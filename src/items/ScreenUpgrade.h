#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "effects/Effect_End.h"
#include "items/ItemCommands.h"
#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainScreen.h"

class FrameImage;
class InputDialog;
class MainItem;
class iCommand;
class mGraphics;
class mImage;

// The upgrade screen: the bag on the left, slots on the right, and the
// requests that ask the server to put, take out and upgrade. The server
// decides everything: its answers fill the shared slots (upgradeSlots) and
// the result text, and the screen plays the result out. One class serves
// enhance (mode 5), super enhance (15), insured enhance (18) and combine
// (20); the trade, split, fashion and skill screens and the heart dialog
// derive from it and override the virtual steps declared below, in this
// order. Main thread only.
class ScreenUpgrade : public MainScreen, public ItemCommandOwner {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;
    using Slots = std::vector<std::shared_ptr<MainItem>>;

    // Modes.
    static constexpr int8_t kEnhance = 5;
    static constexpr int8_t kTrade = 6;
    static constexpr int8_t kSkill = 9;
    static constexpr int8_t kCraft = 12;
    static constexpr int8_t kSuper = 15;
    static constexpr int8_t kInsured = 18;
    static constexpr int8_t kCombine = 20;
    static constexpr int8_t kJourney = 21;
    static constexpr int8_t kFashion = 22;

    // Command ids (they reach commandPointer as signed bytes).
    static constexpr int32_t kClose = -1;
    static constexpr int32_t kPutEnhance = 0;
    static constexpr int32_t kUpgradeEnhance = 1;
    static constexpr int32_t kShop = 2;
    static constexpr int32_t kMenu = 3;
    static constexpr int32_t kPutSuper = 4;
    static constexpr int32_t kUpgradeSuper = 5;
    static constexpr int32_t kCountSuperStone = 6;
    static constexpr int32_t kCountInsuredLuck = 7;
    static constexpr int32_t kCountInsuredStone = 8;
    static constexpr int32_t kUpgradeGrid = 10;
    static constexpr int32_t kPutInsured = 11;
    static constexpr int32_t kUpgradeInsured = 12;
    static constexpr int32_t kPutFashion = 13;
    static constexpr int32_t kUpgradeFashion = 14;

    // Result steps: 0 idle; 1 success and 2 failure pending; 3 closing.
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kSucceeded = 1;
    static constexpr int32_t kFailed = 2;
    static constexpr int32_t kClosing = 3;
    // Frames of the closing step.
    static constexpr int32_t kClosingFrames = 20;
    // After this frame the slots still to fly no longer fly.
    static constexpr int32_t kLastFlyFrame = 50;

    // The bag cells the lock filter leaves uncovered, by filter 0 to 5.
    static constexpr int8_t kNoLock = 0;
    static constexpr int8_t kFashionLock = 1;

    // --- the family's shared state ---
    // The slots of the current screen, slot 0 the item worked on; an empty
    // slot holds null. Every layout makes a new, empty set.
    static inline Slots upgradeSlots;
    // The one enhance, super, insured or combine screen; its put command is
    // what the items' upgrade commands offer (ItemCommands::upgrade).
    static inline std::shared_ptr<ScreenUpgrade> upgradeScreen;
    // The mode of the last screen laid out with a mode.
    static inline int8_t currentUpgradeMode = 0;
    // 1 without a luck stone, 10 and 20 with one: the rate line adds the
    // rate divided by it.
    static inline int32_t luckDivisor = 1;
    static inline int32_t levelDropPercent = 0;
    static inline int32_t shownRatePercent = 0;
    static inline int32_t costXu = 0;
    static inline int32_t costRuby = 0;
    static inline int32_t costThird = 0;

    // The slot item, or null for an empty slot or one outside the set.
    static std::shared_ptr<MainItem> slotItem(int32_t index);
    // Writes a slot; false (and nothing written) outside the set.
    static bool setSlot(int32_t index, std::shared_ptr<MainItem> item);
    static void clearSlots();
    static int32_t slotCount() { return static_cast<int32_t>(upgradeSlots.size()); }
    // Makes `screen` the enhance-family screen and its put command the one
    // the items offer.
    static void setUpgradeScreen(std::shared_ptr<ScreenUpgrade> screen);
    // A count typed into the count dialog: 0 to 127, 1 for text that is not
    // a number or is negative, none for a larger number.
    static std::optional<int8_t> countFromText(const std::string& text);
    // The text of an input dialog's first field; empty without one.
    static std::string dialogText(const std::shared_ptr<InputDialog>& dialog);

    // --- geometry ---
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t margin = 10;
    int32_t cellSize = 28;
    int32_t gridX = 0;
    int32_t gridY = 0;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    int32_t columns = 1;
    int32_t rateX = 0;
    int32_t infoX = 0;
    int32_t infoY = 0;
    // x, y of each slot cell's top-left corner.
    std::vector<std::array<int32_t, 2>> slotPositions;
    ListNew bagScroll;

    // --- commands ---
    Commands commandList;
    std::shared_ptr<MainItem> focusItem;
    std::shared_ptr<iCommand> putCmd;
    std::shared_ptr<iCommand> closeCommand;
    std::shared_ptr<iCommand> actionCommand;
    std::shared_ptr<iCommand> shopCommand;
    std::shared_ptr<iCommand> menuCommand;
    std::shared_ptr<InputDialog> countDialog;

    // Running end effects; finished ones leave at the next update.
    static constexpr int32_t kMaxEffects = 64;
    EffectList<Effect_End> effectList{kMaxEffects};
    std::string title;
    std::string resultText;

    // --- result and selection state ---
    int32_t selectedCell = -1;
    int32_t resultStep = kIdle;
    int32_t resultFrame = 0;
    // 0 the bag.
    int32_t focusArea = 0;
    int32_t insuranceValue = 0;
    int32_t luckValue = 0;
    int32_t glowCounter = 0;
    int32_t glowLength = 0;
    int32_t nextFlySlot = 1;
    int32_t resultEndFrame = 0;
    int32_t baseLevelDrop = 0;
    bool infoShown = false;
    int8_t mode = 0;
    int8_t lockFilter = kNoLock;
    bool glowOn = false;
    int32_t infoDelay = 0;

    // Lists only: the heart dialog and the skill screen lay themselves out.
    ScreenUpgrade();
    // The screen of a mode: geometry, commands, then the slot layout (a
    // circle for a sub-mode below 0, else a grid of sub-mode + 1 slots).
    ScreenUpgrade(int8_t mode, int8_t subMode);
    ~ScreenUpgrade() override;

    // The bag list the grid shows: the player's bag for a screen of a mode.
    const mVector<std::shared_ptr<MainItem>>& bag() const { return *bagList; }
    // The grid shows that list instead; it must live as long as the screen.
    void showList(const mVector<std::shared_ptr<MainItem>>& list) { bagList = &list; }
    // The centre of slot i's cell; (0, 0) for a slot that is not laid out.
    std::array<int32_t, 2> slotCentre(int32_t index) const;
    // The right part of the panel, beside the bag.
    int32_t rightWidth() const { return width - 3 * margin - gridWidth; }

    // --- MainScreen ---
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

    // --- ItemCommandOwner ---
    std::shared_ptr<iCommand> putCommand() override { return putCmd; }

    // --- the family's virtual steps, in order ---
    virtual void setStart(int8_t mode, int8_t subMode);
    virtual void paintTiLe(mGraphics& g);
    virtual void paintTrade(mGraphics& /*g*/) {}
    virtual void paintChat(mGraphics& /*g*/) {}
    virtual void paintBackGr(mGraphics& g);
    virtual void paintPosItem(mGraphics& g);
    virtual void paintRectPlus(mGraphics& /*g*/) {}
    virtual void paintIconUpgrade(mGraphics& g, int32_t x, int32_t y, const MainItem& item);
    virtual void paintInven(mGraphics& g);
    virtual void paintlockTrade(mGraphics& /*g*/, const MainItem& /*item*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void setPosInfo(const MainItem* item, int32_t x, int32_t y);
    virtual void getItemCurNew();
    virtual Commands getMenuActionItem();
    virtual void setPosCmd(const Commands& commands);
    virtual std::shared_ptr<iCommand> getCmdShopMore() { return shopCommand; }
    virtual bool isGetItemUpgrade(int16_t id, int8_t kind) const;
    virtual void updateNewUpgrade();
    virtual void setStep();

    // --- shared routines ---
    // Fills the material slots (3 on) from the upgrade table at slot 0's
    // level; false when slot 0's level is outside the table or a matching
    // requirement's material has no template (the calling handler ends).
    bool setDataUpgrade();
    // The level-drop percentage of modes 15 and 18.
    void setRotCap();
    void getMenushop();
    // Adds an end effect travelling from (x, y) to (toX, toY), or one that
    // lasts `duration` at (x, y).
    void createEff(int32_t type, int32_t subType, int32_t x, int32_t y, int32_t toX, int32_t toY);
    void createEff(int32_t type, int32_t subType, int32_t x, int32_t y, int32_t duration);
    // One frame of the ring effects while a result is pending.
    void updateEff();
    // The inlay result sequence of the split and skill screens.
    void updateKHAM();
    // Runs every effect once and drops the finished ones.
    void updateEffects();
    // Layer -1: the effects that go under the slots; layer 0: all of them.
    void paintEff(mGraphics& g, int32_t layer);
    // Whether a bag item stays uncovered under the lock filter.
    bool passesLockFilter(const MainItem& item) const;
    // The cell under the pointer, or -1 outside the grid's columns.
    int32_t cellAt(int32_t pointerX, int32_t pointerY) const;
    // Loads the ornament, ring and pending-result pictures on first need.
    static void loadImg();

    static inline std::shared_ptr<mImage> ornamentImage;
    static inline std::shared_ptr<mImage> ringImage;
    static inline std::shared_ptr<FrameImage> pendingImage;

protected:
    struct DeferStart {};
    // Geometry and commands without the slot layout: a subclass with its own
    // setStart calls finishStart from its own constructor.
    ScreenUpgrade(int8_t mode, int8_t subMode, DeferStart);
    void finishStart(int8_t mode, int8_t subMode);

    // Back to the previous screen, or the game screen without one.
    void closeScreen();
    // The glow of the pending-result picture.
    void updateGlow();
    // The info box rests in view after the tab delay.
    void updateInfo();
    // The bag scroll and the taps on the bag grid.
    void updateBagPointer();
    // The command list's buttons and the soft keys get the pointer.
    void updateButtons();
    // The success or failure effects at the target cell and slot 0.
    void playResultEffects(int32_t step, int32_t targetSlot);
    // Back to idle, and the result text in a message box with only a close
    // button.
    void finishResult();
    // The pending-result picture centred at (cx, cy), framed by the glow.
    void paintPending(mGraphics& g, int32_t cx, int32_t cy);
    // The buttons of the command list at their places.
    void paintButtons(mGraphics& g);
    // A grid of items at (gridX, top) scrolled by offset: quality colours
    // (when asked), icons, marks, the lock filter (when asked), the selected
    // cell and the grid lines; cells from the capacity on are locked (a
    // capacity of 0 locks none).
    struct GridView {
        const mVector<std::shared_ptr<MainItem>>& items;
        int32_t top = 0;
        int32_t height = 0;
        int32_t offset = 0;
        int32_t selected = -1;
        bool colours = true;
        bool locks = true;
        int32_t capacity = 0;
    };
    void paintItemGrid(mGraphics& g, const GridView& view);
    // The framed box with the Xu, Ruby and third-currency prices.
    static void paintPriceBox(mGraphics& g, int32_t x, int32_t y, int32_t xu, int32_t ruby, int32_t third);

private:
    mVector<std::shared_ptr<MainItem>> ownBag;
    const mVector<std::shared_ptr<MainItem>>* bagList = &ownBag;

    void layoutCircle(int32_t count, int8_t subMode);
    void layoutGrid(int32_t subMode);
    void putFocus(int32_t commandId, int32_t subId);
    void askCount(int32_t okId);
    void sendCount(int32_t commandId);
    void askUpgrade(int32_t commandId);
    void upgradeGrid();
    void flyNextSlot();
    void endResult();
    void pendingResultStep();
};
