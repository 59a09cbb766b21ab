#pragma once
#include <cstdint>
#include <memory>

#include "social/NameListScreen.h"

// The players with a bounty on them (message -30, list type 9); the last
// one made is kept.
class WantedScreen : public NameListScreen {
public:
    static constexpr int8_t kListType = 9;
    static inline std::shared_ptr<WantedScreen> instance;

    explicit WantedScreen(Rows rows) : NameListScreen(kListType, std::move(rows), "") {}
};
