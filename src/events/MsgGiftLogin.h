#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/mVector.h"
#include "ui/ListNew.h"
#include "ui/MsgDialog.h"

class Item_Drop;
class MainItem;
class iCommand;
class mGraphics;

// A grid of gift cells, four to a row, with one action button: the daily
// login gift (kind 0: the server marks the cells, the button claims) and
// the choose-one box (kind 1: the player picks a cell and confirms). More
// than eleven cells scroll.
class MsgGiftLogin : public MsgDialog {
public:
    using Gifts = mVector<std::shared_ptr<Item_Drop>>;

    static constexpr int8_t kDailyGift = 0;
    static constexpr int8_t kChooseOne = 1;
    static constexpr int32_t kAction = 14;
    static constexpr int32_t kCloseCurrent = 10;
    static constexpr int32_t kConfirm = 16;
    static constexpr int32_t kCellSize = 46;
    static constexpr int32_t kColumns = 4;
    static constexpr int32_t kWidth = 212;
    static constexpr int32_t kMaxHeight = 200;
    // Grids with more cells than this scroll.
    static constexpr int32_t kUnscrolledCells = 11;
    static constexpr int32_t kKeyScroll = 15;
    // Rows a scrolling grid draws from its first visible one.
    static constexpr int32_t kVisibleRows = 4;

    int8_t giftKind = kDailyGift;
    std::shared_ptr<Gifts> gifts;
    std::shared_ptr<MainItem> boxItem;
    int32_t selected = -1;
    int32_t actionSubId = 0;
    std::optional<ListNew> scroller;
    std::shared_ptr<iCommand> actionCommand;

    void setinfoShow_GiftLogin(int8_t kind, const std::string& title, const std::string& text,
                               std::shared_ptr<Gifts> items, int32_t subId, const std::string& caption,
                               std::shared_ptr<MainItem> box);

    int32_t giftCount() const;
    int32_t rowCount() const { return (giftCount() - 1) / kColumns; }
    int32_t scroll() const { return scroller ? scroller->shownOffset : 0; }
    // Cells of hidden rows of a scrolling grid are not drawn.
    bool cellShown(int32_t index) const;
    // Centre of cell i before scrolling.
    int32_t cellX(int32_t index) const { return x + 39 + kCellSize * (index % kColumns); }
    int32_t cellY(int32_t index) const { return y + 60 + kCellSize * (index / kColumns); }

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;

private:
    void confirmChoice();
    void paintCell(mGraphics& g, Item_Drop& gift, int32_t index) const;
};
