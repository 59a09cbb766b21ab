#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ScreenUpgrade.h"
#include "net/mVector.h"

class InputDialog;
class MainItem;

// One screen for the server's item-working operations, chosen by a mode
// fixed at creation: split and destroy (0), inlay (1), sockets (2, 15, 19),
// take and combine stones (3, 4), level transfer (7), mystic upgrade (8),
// refining (10, 11), crafting points (12), super stones (13), combining
// equipment (14) and the journey inlay (21). The mode picks the title, the
// main command, the slot layout, the request and the result sequence. The
// server fills the slots; the screen sends the choices and plays results.
class SplitScreen : public ScreenUpgrade {
public:
    // Modes.
    static constexpr int8_t kSplit = 0;
    static constexpr int8_t kInlay = 1;
    static constexpr int8_t kSocket = 2;
    static constexpr int8_t kTakeStone = 3;
    static constexpr int8_t kCombineStone = 4;
    static constexpr int8_t kTransfer = 7;
    static constexpr int8_t kMysticUpgrade = 8;
    static constexpr int8_t kPerfect = 10;
    static constexpr int8_t kHiddenLine = 11;
    static constexpr int8_t kCraftPoints = 12;
    static constexpr int8_t kSuperStone = 13;
    static constexpr int8_t kCombineEquipment = 14;
    static constexpr int8_t kRuneSocket = 15;
    static constexpr int8_t kCharmSocket = 19;
    static constexpr int8_t kJourneyInlay = 21;

    // Command ids.
    static constexpr int32_t kPut = 0;
    static constexpr int32_t kDestroy = 1;
    static constexpr int32_t kInlayStone = 2;
    static constexpr int32_t kPunch = 3;
    static constexpr int32_t kSeparate = 4;
    static constexpr int32_t kCombine = 5;
    static constexpr int32_t kAmountOk = 6;
    static constexpr int32_t kTransferLevel = 7;
    static constexpr int32_t kAll = 8;
    static constexpr int32_t kAmount = 9;
    static constexpr int32_t kScreenMenu = 10;
    static constexpr int32_t kMenuEntry = 11;
    static constexpr int32_t kMystic = 12;
    static constexpr int32_t kPerfectItem = 13;
    static constexpr int32_t kActivateLine = 14;
    static constexpr int32_t kCraft = 15;
    static constexpr int32_t kSuperStoneChoice = 17;
    static constexpr int32_t kSuperStart = 18;
    static constexpr int32_t kCombineItems = 19;
    static constexpr int32_t kRunePunch = 20;
    static constexpr int32_t kJourneyInlayStone = 22;
    static constexpr int32_t kJourneySeparate = 23;

    // Result states.
    static constexpr int32_t kRunning = 1;
    static constexpr int32_t kFinishing = 2;
    static constexpr int32_t kRunningFailed = 3;

    // The one split screen, shared by the -50, -67 and -77 messages.
    static inline std::shared_ptr<SplitScreen> instance;
    // The instance, made (not shown) in `mode` when there is none.
    static SplitScreen& gI(int8_t mode);
    // A new screen of `mode` replaces the instance; the replaced one lives
    // until the next replacement.
    static SplitScreen& replace(int8_t mode);
    static void clearInstance();

    // A typed amount: negative, not a number or outside 32 bits gives 1.
    static int32_t amountFromText(const std::string& text);

    bool extraReady = false;
    int16_t combinedItemId = -1;
    std::shared_ptr<MainItem> extraItem;
    std::shared_ptr<InputDialog> amountDialog;
    // Mode 21: the stones the grid lists, and the stones set in the item.
    mVector<std::shared_ptr<MainItem>> journeyStones;
    mVector<std::shared_ptr<MainItem>> journeyInlaid;
    std::string journeyText;
    int16_t journeyImageId = -1;
    int8_t rateValue = 0;
    // The option byte the server sets (45 action 19).
    int8_t optionValue = 0;
    // The level the transfer answer carried, given to slot 1 at the end.
    int8_t transferResultLevel = 0;
    int16_t transferFee = 0;
    std::shared_ptr<iCommand> screenMenuCommand;

    explicit SplitScreen(int8_t mode);

    int32_t screenMode() const override { return mode; }

    // --- what the handlers call ---
    void setSetItem();
    void XoaDa(int16_t itemId);
    void ChangeCmd();
    void sendUpgradeDa(int32_t amount);

    // The rate lines the screen shows above the slots, top down.
    std::vector<std::string> rateLines() const;
    // The top-left corner of the extra cell; none while it is hidden.
    std::optional<std::array<int32_t, 2>> extraCell() const;
    // The travel frames of a sequence over distance d.
    static int32_t travelFrames(int32_t d) { return 11 + d / 5; }

    // --- ScreenUpgrade ---
    void setStart(int8_t mode, int8_t subMode) override;
    void commandPointer(int32_t id, int32_t subId) override;
    void paintTiLe(mGraphics& g) override;
    void paintBackGr(mGraphics& g) override;
    void paintRectPlus(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int32_t x, int32_t y, const MainItem& item) override;
    Commands getMenuActionItem() override;
    std::shared_ptr<iCommand> getCmdShopMore() override;
    bool isGetItemUpgrade(int16_t, int8_t) const override { return false; }
    void updateNewUpgrade() override;
    void setStep() override;

    // --- result sequences ---
    void updateSplit();
    void updateLAY();
    void updateCONG_CHE_TAC();
    // A state no sequence of the mode handles: back to idle with the text.
    void endUnknownState();

private:
    void layoutSlots();
    void paintJourney(mGraphics& g);
    void put(int32_t subId);
    void toggleExtra(bool accepted);
    void askAmountChoice();
    void askAmount();
    void openScreenMenu();
    void openSuperStoneMenu();
    void punch();
    void runePunch();
    void inlayJourney();
    void transferFirstStep(int32_t b);
    void transferResultStep(int32_t b);
    void combineResult();
};
