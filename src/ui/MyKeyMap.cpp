#include "ui/MyKeyMap.h"

namespace {
struct Entry {
    int32_t engineKey;
    int32_t code;
};

// Keys whose code differs from their engine number.
constexpr Entry kSpecial[] = {
    {282, -21}, {283, -22}, {284, -23},                      // F1 F2 F3
    {61, -25},                                               // equals
    {273, -1},  {274, -2},  {276, -3},  {275, -4},           // up down left right
    {8, -8},    {13, -5},   {9, -26},   {27, -27},           // backspace return tab escape
};

bool keepsItsNumber(int32_t key) {
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == ' ' || key == '-' || key == '.' ||
           key == '@';
}
}  // namespace

int32_t MyKeyMap::map(int32_t engineKey) {
    if (keepsItsNumber(engineKey)) return engineKey;
    for (const Entry& entry : kSpecial) {
        if (entry.engineKey == engineKey) return entry.code;
    }
    return 0;
}
