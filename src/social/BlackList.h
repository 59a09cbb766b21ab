#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The black list the server sends (message -30, list type 2), one page of
// it, rows painted as the friend list paints them. "Cập nhật" asks the game
// screen for the list again and shows the spinner until the new list
// replaces this screen. The last one made is kept.
class BlackList : public PaintListScreen {
public:
    static constexpr int8_t kListType = 2;
    static constexpr int32_t kWidth = 200;
    static constexpr int32_t kHeight = 180;
    static constexpr int32_t kRefresh = 14;
    // The game screen's command that asks for the black list.
    static constexpr int32_t kGameScreenBlackList = 22;
    static inline std::shared_ptr<BlackList> instance;

    int8_t page = 0;
    std::shared_ptr<iCommand> cmdRefresh;

    BlackList(int8_t type, Rows rows, std::string title, int8_t listPage);

    // Asks the game screen for the black list again; the list shows the
    // spinner until the answer replaces it.
    static void askAgain(PaintListScreen& list);

    void commandPointer(int32_t id, int32_t subId) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
};
