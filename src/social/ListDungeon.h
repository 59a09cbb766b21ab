#pragma once
#include <cstdint>

// The dungeon ready list. So far only the list id that the ready answer
// carries back.
class ListDungeon {
public:
    // Id of the last dungeon ready check the server sent; -1 before any.
    static inline int16_t checkListId = -1;
};
