#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/AvMain.h"
#include "world/MainPlayer.h"

// Another player's character, also the entries of the character list and
// the previews of character creation. So far its set-up, a walk to the
// points the server sends and its fire results taken at once. Seam: its
// details request, drawing, queued attacks and interaction come with other
// players.
class Other_Player : public MainPlayer {
public:
    static constexpr int32_t kNameColour = 5;

    Other_Player(int16_t id, int8_t category, std::string name, int32_t x, int32_t y);

    void update() override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;

    void sethead(int16_t part) { head = part; }
    void sethair(int16_t part) { hair = part; }
    void setWearing(std::vector<int16_t> parts) { wearing = std::move(parts); }

    // The level caption above the head in the shaded font of `colour`.
    void paintLV(mGraphics& g, int32_t colour) {
        AvMain::Font3dColor(g, "Lv " + std::to_string(level), x, y - dy - hone - 28, 2, colour);
    }
};
