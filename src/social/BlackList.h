#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "social/NameListScreen.h"

// The black list the server sends (message -30, list type 2), one page of
// it; the last one made is kept.
class BlackList : public NameListScreen {
public:
    static inline std::shared_ptr<BlackList> instance;
    int8_t page = 0;

    BlackList(int8_t type, Rows rows, std::string title, int8_t listPage)
        : NameListScreen(type, std::move(rows), std::move(title)), page(listPage) {}
};
