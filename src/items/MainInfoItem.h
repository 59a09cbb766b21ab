#pragma once
#include <cstdint>
#include <string>

// One attribute value of an item, and one entry of the attribute name table
// (data kind 2). So far only what the table carries.
class MainInfoItem {
public:
    std::string name;
    int8_t color = 0;
    // How the value is written: 0 integer, 1 tenths with "%", 2 hundredths
    // with "%", 10 tenths with "s".
    int8_t format = 0;
    int16_t tag = -1;

    MainInfoItem() = default;
    MainInfoItem(std::string name, int8_t color, int8_t format) : name(std::move(name)), color(color), format(format) {}
};
