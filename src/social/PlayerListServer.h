#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "social/NameListScreen.h"

// A paged player or crew list of the server (message -30); the last one
// made is kept.
class PlayerListServer : public NameListScreen {
public:
    static inline std::shared_ptr<PlayerListServer> instance;
    int8_t page = 0;

    PlayerListServer(int8_t type, Rows rows, std::string title, int8_t listPage)
        : NameListScreen(type, std::move(rows), std::move(title)), page(listPage) {}

    // The list types whose rows are crews: 6 and 11 to 14.
    static bool typeClan(int8_t type) { return type == 6 || (type >= 11 && type <= 14); }
};
