#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "items/ItemCommands.h"
#include "items/MainTabShop.h"

class InputDialog;

// The bag tab: an item grid over a list of items with the commands that act
// on the picked one: use or wear it, put a potion on a hotkey, sell or throw
// it away (one, an amount, or every white or white-and-green piece), put it
// into the chest, upgrade it, offer it on the market, compare it with the
// worn piece at another upgrade level, wear or take off badges and pets.
// The byte tabType tells its use (ItemCommands' bag types); the character
// window's bag is one object whose type moves between 0, 1 and 2 as the
// shop and chest windows open beside it. Its items ask for its commands by
// (id, sub-id) while it is registered as the bag of its type. Main thread
// only.
class TabInventory : public MainTabShop,
                     public ItemCommandOwner,
                     public std::enable_shared_from_this<TabInventory> {
public:
    static constexpr int32_t kNoSub = ItemCommands::kNoSub;
    // The largest count a 16-bit request field carries.
    static constexpr int32_t kMaxShortAmount = 32767;
    static constexpr int32_t kHotKeyShowFrames = 100;
    static constexpr int32_t kSellSlotLast = 5;

    // The pending sale or throw's amount.
    static inline int16_t sellAmount = 1;
    // The sell-price table (game data kind 8).
    static inline int16_t equipSellFactor = 0;
    static inline int16_t equipSellCap = 0;
    static inline int16_t unitSellPrice = 0;
    // The upgrade level the picked equipment is being compared at (0 its own).
    static inline int32_t compareLevel = 0;
    // The equipment the last sell-many choice found.
    static inline Items sellList;
    // Set to 100 frames when the bag or the skill tab puts something on a
    // hotkey. No step of the HUD reads it or counts it down: the HUD shows
    // the hotkeys by its own rules, so the value only records that a hotkey
    // was just set.
    static inline int32_t hotKeyShowCountdown = 0;

    int8_t tabType = ItemCommands::kCharacterBag;
    std::shared_ptr<iCommand> plusCommand;
    std::shared_ptr<InputDialog> inputDialog;

    // The character window's bag: the player's inventory, as big as the bag.
    explicit TabInventory(std::string title);
    TabInventory(std::string title, Items* items, int32_t cellCount, int8_t tabType);

    // The crew inventory over the player's crew-item list, as big as the
    // bag, with its commands.
    static std::shared_ptr<TabInventory> crewStore(std::string title);
    // The character window's bag, when the window is built.
    static std::shared_ptr<TabInventory> characterBag();
    // The character window's bag goes back to the plain bag.
    static void resetCharacterBag();

    // The price a sale of `amount` of the item asks.
    static int32_t sellPrice(const MainItem& item, int32_t amount);
    // An amount text: not a number, outside 32 bits or negative give 1.
    static int32_t parseAmount(const std::string& text);
    // The pieces of slots 0 to 5 of those colours (0 white, 1 green), in
    // list order.
    static Items sellable(const Items& list, int8_t maxColour);

    void initCmd();
    // Becomes the bag of its type that the items ask for commands.
    void setTabType(int8_t type);
    void registerBag();
    std::shared_ptr<iCommand> itemCommand(int32_t id, int32_t subId) override;

    void commandPointer(int32_t id, int32_t subId) override;
    void resize() override;
    void beginFocus() override;
    std::shared_ptr<Commands> getMenuActionItem() override;
    void addButtonPlus() override;

    // --- the plus button, shared with the market tab ---
    // The piece worn in the slot of an equipment item the player's class
    // may wear; none otherwise or for a free slot.
    static std::shared_ptr<MainItem> wornToCompare(const MainItem& item);
    // A new plus button (id, sub-id 0, owner) on the corner of the item's
    // info box at (boxX, boxY), captioned with the worn piece's level; the
    // old one goes off screen instead when nothing is worn to compare or
    // both levels are equal. Resets the comparison level.
    static void placePlus(std::shared_ptr<iCommand>& plus, const MainItem* item, int32_t boxX, int32_t boxY,
                          int32_t id, AvMain* owner);
    // Sub-id 0 compares at the worn piece's level, 1 goes back to the
    // item's own; the button's caption and sub-id then offer the other.
    static void flipPlus(iCommand& plus, int32_t subId, const MainItem& item, const MainItem& worn);
    int32_t infoLevel() const override { return compareLevel; }

    // Marks the badge or pet whose key is `id` as in use.
    void Use(int32_t id);
    void getMenuHotKey();
    void Sell_W(const Items& list);
    void Sell_W_G(const Items& list);
    void SellMore();

    std::shared_ptr<MainItem> selectedItem() const { return infoItem; }

private:
    using Handler = void (TabInventory::*)(int32_t subId);
    static const std::map<int32_t, Handler>& handlers();

    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<iCommand>> commands_;

    void make(const std::string& caption, int32_t id, int32_t subId = kNoSub);
    std::shared_ptr<iCommand> command(int32_t id, int32_t subId = kNoSub) const;
    void openMenu(std::initializer_list<std::pair<int32_t, int32_t>> ids, const std::string& title);
    void openMenu(std::shared_ptr<Commands> rows, const std::string& title);
    void askAmount(const std::string& info, const std::string& okCaption, int32_t okId, int32_t okSubId,
                   const std::string& title);
    std::optional<int32_t> typedAmount() const;
    void sendPut(const MainItem& item, int32_t amount);
    void confirmSale(int32_t throwAway);
    void askSellMany(const Items& found, const std::string& none, const std::string& colours);

    void useItem(int32_t subId);
    void hotKeyMenu(int32_t subId);
    void setHotKey(int32_t column);
    void wear(int32_t subId);
    void saleConfirm(int32_t subId);
    void saleSend(int32_t subId);
    void actionMenu(int32_t subId);
    void putOne(int32_t subId);
    void putAmountAsk(int32_t subId);
    void putAmountSend(int32_t subId);
    void sellWhite(int32_t subId);
    void sellWhiteGreen(int32_t subId);
    void sellMany(int32_t subId);
    void sellManyMenu(int32_t subId);
    void upgrade(int32_t subId);
    void autoPutAsk(int32_t subId);
    void autoPutChoose(int32_t subId);
    void putAsk(int32_t subId);
    void putAll(int32_t subId);
    void chestMenu(int32_t subId);
    void throwMenu(int32_t subId);
    void sellMenu(int32_t subId);
    void saleAsk(int32_t subId);
    void marketOffer(int32_t subId);
    void putEverything(int32_t subId);
    void sellXuAsk(int32_t subId);
    void marketSend(int32_t subId);
    void compare(int32_t subId);
    void wearBadge(int32_t subId);
    void removeBadge(int32_t subId);
    void bringPet(int32_t subId);
    void putPetAway(int32_t subId);
};
