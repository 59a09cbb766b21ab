#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemCommands.h"
#include "items/MainTabShop.h"
#include "ui/TabScreen.h"

class MainObject;

// The item grid of an NPC shop: buying with Xu or Ruby (one after a
// confirmation, or 1, 5 or 20 pieces), gift exchange, the crew flag, trying
// on hair, heads and fashion on a preview figure, wearing what the player
// owns, the ship transport, and the enhancement menus of the upgrade and
// gem-stone NPCs. A purchase changes nothing here until the server confirms
// it (updateBuyItem). Registered as the shop the items ask for commands
// while it is the shop built last. Main thread only.
class TabShop : public MainTabShop, public ItemCommandOwner, public std::enable_shared_from_this<TabShop> {
public:
    static constexpr int32_t kNoSub = ItemCommands::kNoSub;
    static constexpr int32_t kCooldownFrames = 5;
    static constexpr int8_t kUpgradeShop = 6;
    static constexpr int8_t kShipShop = 101;
    static constexpr int8_t kBoatShop = 102;
    static constexpr int8_t kHairShop = 103;
    static constexpr int8_t kFashionShop = 105;
    static constexpr int8_t kCrewIconShop = 107;
    static constexpr int8_t kStoneShop = 111;
    static constexpr int8_t kHeadShop = 112;
    static constexpr int8_t kFashionShopB = 113;
    static constexpr int8_t kFashionShopC = 114;
    static constexpr int8_t kGiftShop = 116;
    static constexpr int8_t kGiftShopB = 118;

    static constexpr std::array<int32_t, 3> buyAmounts{1, 5, 20};
    // The figure that tries on hair, heads and fashion; one for all shops.
    static inline std::shared_ptr<MainObject> previewFigure;
    // The shop window (GameCanvas::shopTabScreen points at it) and the crew
    // store tab shown in it.
    static inline std::unique_ptr<TabScreen> shopWindow;
    static inline std::shared_ptr<MainTabShop> secondBag;

    static constexpr int32_t kTurnFrames = 100;
    static constexpr int32_t kHairFrames = 60;
    static constexpr int16_t kAnimatedHair = 772;
    static constexpr int16_t kAnimatedHairFrames = 3;

    int16_t previewHair = -1;
    int8_t actionsEnabled = 1;
    // Frames the look shop has run, for the turn and the hair animation.
    int32_t hairStep = 0;

    TabShop(std::string title, Items items, int8_t shopKind, int32_t x);

    // Shows a window of these tabs over `previous` (the game screen unless
    // given), tab `selected` current, and keeps it as the shop window.
    static void showWindow(std::unique_ptr<TabScreen> screen, const mVector<std::shared_ptr<MainTab>>& tabs,
                           int32_t selected, int8_t focus, MainScreen* previous = nullptr);

    // The commands, the try-on reset and the first focus; registers the tab
    // as the current shop.
    void initCmd();
    std::shared_ptr<iCommand> itemCommand(int32_t id, int32_t subId) override;

    void commandPointer(int32_t id, int32_t subId) override;
    std::shared_ptr<Commands> getMenuActionItem() override;
    std::shared_ptr<iCommand> getCmdLeft() override;
    void paintShowBoat(mGraphics& g, int32_t x, int32_t y) override;
    // Shop 101: the current ship's entry carries the marker.
    void paintItemCur(mGraphics& g, const MainItem& item, int32_t x, int32_t y) override;
    // The look shops turn the figure now and then; the animated hair steps.
    void updateInshop() override;
    // The owned entries are marked worn or owned again, and the commands
    // placed again (the player's look or boat changed).
    void updateTrangBi() override;

    // The server confirmed a purchase: the first entry of that kind and id
    // is owned from now on.
    void updateBuyItem(int16_t itemId, int8_t kind) override;
    // Type -1 the player's look, 6 a head, 7 a hair.
    void addWearingHair(int32_t type, int16_t id);
    // The player's look, then (unless type is -1) the fashion's parts.
    void addWearingFashion(int32_t type, const std::vector<int16_t>& parts);

    std::shared_ptr<MainItem> selectedItem() const { return selected_; }
    bool giftShop() const { return shopKind == kGiftShop || shopKind == kGiftShopB; }
    bool lookShop() const;

private:
    using Handler = void (TabShop::*)(int32_t subId);
    static const std::map<int32_t, Handler>& handlers();

    std::shared_ptr<MainItem> selected_;
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<iCommand>> commands_;

    void make(const std::string& caption, int32_t id, int32_t subId = kNoSub);
    std::shared_ptr<iCommand> command(int32_t id, int32_t subId = kNoSub) const;
    void tryOn(const MainItem* item);
    // An unpriced entry's mark for the player's current look or boat.
    bool wornByPlayer(const MainItem& item) const;
    void paintBoat(mGraphics& g, int32_t x, int32_t y);
    void paintFigure(mGraphics& g, int32_t x, int32_t y);
    void sendBuy(int16_t quantity);

    void confirm(int32_t choice);
    void askAmount(int32_t subId);
    void buyOne(int32_t subId);
    void actionMenu(int32_t subId);
    void shipGo(int32_t subId);
    void shipExchange(int32_t subId);
    void use(int32_t subId);
    void buyAmount(int32_t amount);
    void openUpgrade(int32_t subId);
    void stoneMenu(int32_t subId);
    void stoneAction(int32_t action);
};
