#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"

class MainItem;
class TabInventory;
class iCommand;
class mGraphics;

// One tab of the player market: the listings of one type, one 44-px row
// each with the item, its name or amount, its price and its time left (or,
// on the player's own tab, its state). The public tabs buy and turn pages;
// the own tab (type 3) takes listings back, stops selling them and offers
// equipment again. A listing on sale whose time runs out shows as expired;
// everything else about a listing changes only by the server's pages.
// Main thread only.
class ScreenMarket : public MainTab {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;
    using Commands = mVector<std::shared_ptr<iCommand>>;

    static constexpr int32_t kRowHeight = 44;
    static constexpr uint8_t kOwnListings = 3;
    // Listing states.
    static constexpr int8_t kWaiting = 0;
    static constexpr int8_t kSelling = 1;
    static constexpr int8_t kSold = 2;
    static constexpr int8_t kExpired = 3;
    static constexpr int8_t kBought = 4;
    // Command ids.
    static constexpr int32_t kBuy = 0;
    static constexpr int32_t kPage = 1;
    static constexpr int32_t kUpdate = 2;
    static constexpr int32_t kGet = 3;
    static constexpr int32_t kOffer = 4;
    static constexpr int32_t kStop = 5;
    static constexpr int32_t kSell = 6;
    static constexpr int32_t kPlus = 8;

    // The market window (GameCanvas::marketTabScreen points at it) and its
    // bag tab.
    static inline std::unique_ptr<TabScreen> marketWindow;
    static inline std::shared_ptr<TabInventory> marketBag;

    // None until the first page arrives.
    std::optional<Items> listings;
    ListNew dragScroll;
    std::shared_ptr<MainItem> infoItem;
    Commands commandButtons;
    mVector<infoShow> compareLines;
    std::shared_ptr<iCommand> buyCommand, pageCommand, sellCommand, getCommand, updateCommand, stopCommand,
        plusButton;
    TabScreen* parentScreen = nullptr;
    // The item cells' size.
    int32_t itemSize = 28;

    ScreenMarket(std::string title, std::optional<Items> listings, TabScreen* parent, uint8_t type);

    // The type of the market's current tab, sent with a page choice; -1
    // while the market is not the current screen.
    static int8_t currentTabType();

    // A page of listings (an Items); anything else is ignored.
    void setData(const std::any& data) override;
    void beginFocus() override;
    void setCreateCmd();
    // The own tab's buttons for the selected listing's state.
    void getCmd();
    // Selects the listing at the cursor, kept inside the list.
    void getItemCurNew();
    void updateInfo() override;
    void setPosInfo() override;
    void addButtonPlus();
    int32_t listingCount() const { return listings ? listings->size() : 0; }
    std::shared_ptr<MainItem> listingAt(int32_t index) const;
    // The row under a screen y as the list is scrolled (may lie past the
    // last listing).
    int32_t rowAt(int32_t pointerY) const;
    // A row shows the time left, not the state: every listing of a public
    // tab, and a listing on sale on the own tab.
    bool showsTimeLeft(const MainItem& listing) const;

    void commandPointer(int32_t id, int32_t subId) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

private:
    bool ownTab() const { return type == kOwnListings; }
    bool bodyHasFocus() const;
    int32_t listBoxHeight() const { return contentHeight - margin; }
    void layoutScroll();
    void select(int32_t index);
    void place(const std::shared_ptr<iCommand>& command, int32_t where, bool add);

    // Equipment goes on sale again; other kinds are taken back first.
    void sell();
    void togglePlus(int32_t subId);

    void paintRows(mGraphics& g);
    void paintRow(mGraphics& g, MainItem& listing, int32_t rowY, bool selected);
};
