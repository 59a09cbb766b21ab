#pragma once
#include <cstdint>
#include <string>

#include "items/MainItem.h"

// An upgrade material. So far only its template (data kind 11).
class MainMaterial : public MainItem {
public:
    std::string name;
    int8_t materialKind = 0;
    int32_t priceXu = 0;
    int16_t priceRuby = 0;
    int8_t lockState = 0;
};
