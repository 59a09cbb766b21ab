#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/AvMain.h"
#include "world/MainObject.h"

class MainClan;

// Another player's character, also the entries of the character list. So
// far what the character list sets.
class Other_Player : public MainObject {
public:
    int8_t classId = 0;
    int16_t level = 0;
    int16_t head = -1;
    // Worn part ids by slot; -1 empty.
    std::vector<int16_t> wearing;
    std::shared_ptr<MainClan> clan;
    // 0 none, 1 to be deleted, 2 locked.
    int8_t deleteState = 0;
    // Minutes until the deletion or the unlock; 0 with deleteState 0.
    int32_t deleteMinutes = 0;

    Other_Player(int16_t id, int8_t category, std::string name, int32_t x, int32_t y) {
        this->id = id;
        this->category = category;
        this->name = std::move(name);
        this->x = x;
        this->y = y;
    }

    void sethead(int16_t part) { head = part; }
    void sethair(int16_t part) { hair = part; }
    void setWearing(std::vector<int16_t> parts) { wearing = std::move(parts); }

    // The level caption above the head in the shaded font of `colour`.
    void paintLV(mGraphics& g, int32_t colour) {
        AvMain::Font3dColor(g, "Lv " + std::to_string(level), x, y - dy - hone - 28, 2, colour);
    }
};
