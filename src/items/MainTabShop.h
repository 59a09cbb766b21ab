#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/Scroll.h"
#include "ui/infoShow.h"

class MainItem;
class iCommand;

// The item-grid tab: a list of items as square cells (the bag, shop and
// chest tabs). The direction keys or a tap pick a cell, the picked item's
// commands become soft keys or buttons (more than two behind "Chọn"), and
// the item's info box shows once the grid has rested for the info delay.
// The subclasses give the commands through getMenuActionItem. The list is
// not owned: the bag shows the player's inventory itself, which the
// inventory messages change in place. Main thread only.
class MainTabShop : public MainTab {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;
    using Commands = mVector<std::shared_ptr<iCommand>>;

    static constexpr int32_t kSelectId = 10;
    static constexpr int32_t kScrollBarColour = 0x866C4E;
    static constexpr int32_t kGridLineColour = 0xD6C7B8;
    static constexpr int32_t kEdgeLineColour = 0x6A4B2A;
    static constexpr int32_t kSelectionColour = 0xFFFFFF;

    // The kind byte of the shop built last, which every shop records when it
    // is built: kind 118 keeps the full player strip of the tab screens on
    // short touch screens.
    static inline int8_t lastShopKind = -1;
    // Items were added or replaced: the list is sorted when the grid next
    // gains the focus (or at once while the character or chest screen shows).
    static inline bool resortPending = false;

    // How many cells the grid offers (its list's capacity).
    int32_t cellCount = 0;
    // The shop kind of a shop tab; 101 keeps a cell picked on focus.
    int8_t shopKind = 0;
    // Handed to the info box: entry i beside the item's i-th base line.
    mVector<infoShow> compareLines;
    // The buttons placed for the picked item.
    Commands commandButtons;
    // The item whose info box shows.
    std::shared_ptr<MainItem> infoItem;
    // "Chọn": opens the picked item's actions (made by the subclasses).
    std::shared_ptr<iCommand> selectCommand;
    // Drawn on the info box while it shows.
    std::shared_ptr<iCommand> infoButton;
    ListNew dragScroll;
    Scroll scrollBar;
    // Lowered by one a frame while above 0; the subclasses' timer.
    int32_t frameCountdown = 0;

    MainTabShop() = default;
    // The grid of `items` (null: an empty list of its own) offering
    // cellCount cells, centred in the tab area whose left edge is x.
    MainTabShop(std::string title, Items* items, int32_t cellCount, int32_t x);
    explicit MainTabShop(std::string title) : MainTabShop(std::move(title), nullptr, 0, MainTab::tabAreaX) {}

    Items& items() const { return *items_; }
    int32_t itemCount() const { return items_->size(); }
    std::shared_ptr<MainItem> itemAt(int32_t index) const;
    // The cell under a screen point; -1 left of the grid or past its columns.
    int32_t cellAt(int32_t px, int32_t py) const;
    // The screen point at the centre of cell `index` as the grid is scrolled.
    std::pair<int32_t, int32_t> cellCentre(int32_t index) const;
    // Grid rows the cell count needs.
    int32_t rowCount() const;
    // The cells past the capacity in its last row, shaded: [first, end).
    static std::pair<int32_t, int32_t> shadedCells(int32_t cellCount, int32_t perRow);

    // --- slots the subclasses fill ---
    // Over a cell whose bottom-right corner is (x, y).
    virtual void paintItemCur(mGraphics& /*g*/, const MainItem& /*item*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void paintShowBoat(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void updateInshop() {}
    // The picked item's commands; none for an empty cell.
    virtual std::shared_ptr<Commands> getMenuActionItem() { return nullptr; }
    virtual std::shared_ptr<iCommand> getCmdLeft() { return nullptr; }
    virtual void addButtonPlus() {}
    // The upgrade level the info box shows the item at; 0 its own.
    virtual int32_t infoLevel() const { return 0; }

    // The list or the pick changed: the pick is kept inside the list, the
    // grid scrolls to it and its commands are placed again.
    virtual void getItemCurNew();
    void setPosCmd(std::shared_ptr<Commands> actions);
    // Picks the item of the canvas's focus item's kind and id.
    void updateItemShip();

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;
    void setPosInfo() override;
    void updateInfo() override;

protected:
    // The box waits the whole info delay again before it shows.
    void hideInfo();
    // Scroll range and bar for the current cell count.
    void layoutScroll();

private:
    Items ownItems_;
    Items* items_ = &ownItems_;

    bool bodyHasFocus() const;
    // The cell's row lies outside the visible band.
    bool rowHidden(int32_t row) const;
    void paintCell(mGraphics& g, const MainItem& item, int32_t index, bool focus);
    void paintShade(mGraphics& g);
    void paintGridLines(mGraphics& g);
    void tapCell(int32_t index);
};
