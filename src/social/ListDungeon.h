#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "social/NameListScreen.h"

// The dungeon ready list (message -74): the party members with their map
// and whether each is ready; it shows the class-wide list, which the ready
// marks change in place. The last one made is kept.
class ListDungeon : public NameListScreen {
public:
    static constexpr int8_t kListType = -4;  // 252 as a byte
    // Id of the last dungeon ready check the server sent, which the ready
    // answer carries back; -1 before any.
    static inline int16_t checkListId = -1;
    static inline Rows vecList;
    // The own player leads the dungeon party (the first row).
    static inline bool isLeader = false;
    static inline std::shared_ptr<ListDungeon> instance;

    ListDungeon(int8_t type, std::string title) : NameListScreen(type, {}, std::move(title)) {}
    const Rows& listRows() const override { return vecList; }
};
