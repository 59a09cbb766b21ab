#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The bounty order lists (message -89): the open orders (kind 0) or the
// orders the player posted (kind 3), ten rows a page, with the three side
// tabs (open, posted, accepted) that ask the server for the other lists.
// A row's "Thông tin" asks for that order's poster. The last one made is
// kept.
class WantedList : public PaintListScreen {
public:
    static constexpr int8_t kOpenOrders = 0;
    static constexpr int8_t kPostedOrders = 3;
    static constexpr int32_t kRowsPerPage = 10;
    static constexpr int32_t kRowStep = 42;
    static constexpr int32_t kWidth = 190;
    static constexpr int32_t kHeight = 180;
    static constexpr int32_t kSideWidth = 100;
    // Command ids.
    static constexpr int32_t kNextPage = 12;
    static constexpr int32_t kPrevPage = 13;
    static constexpr int32_t kOpenTab = 14;
    static constexpr int32_t kPostedTab = 15;
    static constexpr int32_t kAcceptedTab = 16;
    static constexpr int32_t kOrderInfo = 20;

    static inline std::shared_ptr<WantedList> instance;

    int8_t page = 0;
    int32_t pageCount = 1;
    int32_t rowsOnPage = 0;
    int32_t currentTab = 0;
    int32_t sideWidth = 0;
    std::array<std::shared_ptr<iCommand>, 3> tabCommands;
    std::shared_ptr<iCommand> nextPageCommand, prevPageCommand;

    WantedList(int8_t kind, Rows entries);

    void SetListSize();
    void SetIdListCmdSelect();
    void setPosDsCmd(int32_t x, int32_t y);
    void setDsCmdSelected();
    // The entry of a row of the page shown; none outside the page.
    std::shared_ptr<InfoMemList> entryAt(int32_t row) const;
    // "Trang 2/3".
    std::string pageText() const;

    void paint(mGraphics& g) override;
    void commandPointer(int32_t id, int32_t subId) override;
    void updatekey() override;
    void updatePointer() override;
    void setPosCmdNew(int32_t dy, const Commands* commands) override;
    void setCamera() override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t width) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;

private:
    void turnPage(int32_t by);
    bool tabsAreButtons() const;
};
