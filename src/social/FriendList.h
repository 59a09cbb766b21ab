#pragma once
#include <cstdint>
#include <memory>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// "Danh sách bạn bè": the own player's friends as the server keeps them
// (message -29), each with the online mark, level, status line and head.
// "Xóa bạn" removes the friend the row menu was opened on, "Cập nhật" asks
// for the list again. Made on first use.
class FriendList : public PaintListScreen {
public:
    static constexpr int8_t kListType = -2;  // 254 as a byte
    static constexpr int32_t kWidth = 200;
    static constexpr int32_t kHeight = 180;
    static constexpr int32_t kRemoveFriend = 10;
    static constexpr int32_t kRefresh = 11;

    std::shared_ptr<iCommand> cmdRemoveFriend, cmdRefresh;

    explicit FriendList(int8_t type);
    static FriendList& gI();

    const Rows& listRows() const override;
    void commandPointer(int32_t id, int32_t subId) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
};
