#pragma once
#include <cstdint>

#include "ui/MainTab.h"

// A shop tab. So far only the kind byte of the shop built last, which every
// shop records when it is built: kind 118 keeps the full player strip of the
// tab screens on short touch screens.
class MainTabShop : public MainTab {
public:
    static inline int8_t lastShopKind = -1;
};
