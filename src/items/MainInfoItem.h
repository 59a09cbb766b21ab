#pragma once
#include <cstdint>
#include <string>
#include <utility>

// One attribute value of an item (its option id and value, and the tag its
// info line will carry), and one entry of the attribute table (data kind 2:
// the attribute's name, the colour of its lines and its value format).
class MainInfoItem {
public:
    // Table entries only.
    std::string name;
    int32_t value = 0;
    // The attribute id: an index into the attribute table.
    int8_t optionId = 0;
    int8_t color = 0;
    // How the value is written: 0 integer, 1 tenths with "%", 2 hundredths
    // with "%", 10 tenths with "s".
    int8_t format = 0;
    // Per-item attributes: 100 for a base attribute, a colour for a stone
    // attribute; -1 by default.
    int8_t tag = -1;

    MainInfoItem() = default;
    MainInfoItem(std::string name, int8_t color, int8_t format) : name(std::move(name)), color(color), format(format) {}
    MainInfoItem(int8_t optionId, int32_t value, int8_t tag) : value(value), optionId(optionId), tag(tag) {}
};
