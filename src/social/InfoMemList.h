#pragma once
#include <cstdint>
#include <string>

// A member, invitation or list row. So far only the fields the list sort and
// the list screens read.
class InfoMemList {
public:
    int32_t id = 0;
    std::string name;
    std::string info;
    int32_t lv = -1;
    // A party member's hit points, kept up to date by the combat messages.
    int32_t hp = 0;
    int32_t maxHp = 0;
    // The list position the server gives; lists are sorted ascending by it.
    int32_t order = 0;

    explicit InfoMemList(int32_t memberId) : id(memberId) {}
};
