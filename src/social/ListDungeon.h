#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/PaintListScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The dungeon ready check (message -74): the dungeon party's members with
// their map and ready mark. "Sẵn sàng" ("Bắt đầu" for the leader) answers
// ready, "Hủy" cancels and goes back to the game. It shows the class-wide
// list, which the ready marks change in place. The last one made is kept.
class ListDungeon : public PaintListScreen {
public:
    static constexpr int8_t kListType = -4;  // 252 as a byte
    static constexpr int32_t kSize = 180;
    static constexpr int32_t kReady = 0;
    static constexpr int32_t kCancel = 1;
    static constexpr int8_t kReadyMark = 1;
    static constexpr int8_t kNotReadyMark = 2;
    // Id of the last dungeon ready check the server sent, which the answers
    // carry back; -1 before any.
    static inline int16_t checkListId = -1;
    static inline Rows vecList;
    // The own player leads the dungeon party (the first row).
    static inline bool isLeader = false;
    static inline std::shared_ptr<ListDungeon> instance;

    std::shared_ptr<iCommand> cmdReady, cmdCancel;

    ListDungeon(int8_t type, std::string title);

    const Rows& listRows() const override { return vecList; }
    void commandPointer(int32_t id, int32_t subId) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int32_t x, int32_t y, int32_t index,
                   int32_t width) override;
};
