#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/LoadImageStatic.h"
#include "social/CrewIcon.h"
#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// A paged list of the server (message -30): players or crews, one page at a
// time, each row with its rank medal or number; or (type 15) the crew-fight
// line-up, whose leader gives each member a position and sends the order
// back. The last one made is kept; a new list message replaces it.
class PlayerListServer : public PaintListScreen {
public:
    static constexpr int32_t kWidth = 200;
    static constexpr int32_t kHeight = 180;
    static constexpr int8_t kLineUpType = 15;
    // Command ids.
    static constexpr int32_t kNextPage = 12;
    static constexpr int32_t kPrevPage = 13;
    static constexpr int32_t kRefresh = 14;
    static constexpr int32_t kArrange = 15;
    static constexpr int32_t kPosition = 16;
    static constexpr int32_t kDone = 17;
    // The line-up's count goes out in one byte.
    static constexpr int32_t kMaxLineUp = 127;
    static constexpr int8_t kOnline = 1;

    static inline std::shared_ptr<PlayerListServer> instance;
    // The rank medals (24 x 24 frames), loaded by the first row that shows
    // one.
    static inline Sheet iconTop;

    int8_t page = 0;
    std::shared_ptr<iCommand> cmdNextPage, cmdPrevPage, cmdRefresh, cmdArrange, cmdDone;
    CrewIcon crewIcon;

    PlayerListServer(int8_t type, Rows rows, std::string title, int8_t listPage);

    // The list types whose rows are crews: 6 and 11 to 14.
    static bool typeClan(int8_t type) { return type == 6 || (type >= 11 && type <= 14); }
    // The types that page back and forth.
    static bool typePaged(int8_t type);

    // The position menu "Sắp xếp" for the selected row, which the list
    // then acts on.
    void getMenuSetPos();
    // The row the list acts on takes position p; the row holding p takes
    // its old one.
    void setPosition(int32_t position);
    // Sorts the line-up by position, sends it and closes the list.
    void sendLineUp();
    // What a row's rank cell shows: a medal frame, or (frame -1) the rank
    // number order + 1. Order 0 to 2 their own medals, 3 to 9 the fourth,
    // the line-up and every other order the number.
    struct IconTop {
        int32_t frame;
        int32_t number;
    };
    static IconTop iconTopOf(int8_t type, int32_t order);
    // The medal or rank number of a row in the cell at (x, y).
    void paintIconTop(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);

    void commandPointer(int32_t id, int32_t subId) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int32_t x, int32_t y, int32_t width) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;

private:
    void paintCrew(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);
    void paintLineUp(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);
    void paintPlayer(mGraphics& g, const InfoMemList& row, int32_t x, int32_t y);
};
