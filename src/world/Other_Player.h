#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "world/MainPlayer.h"

// Another player's character, also the entries of the character list and
// the previews of character creation. So far its set-up, a walk to the
// points the server sends and its fire results taken at once; it is drawn
// by the base class's part-composed stand-in. Seam: its details request,
// own drawing, queued attacks and interaction come with other players.
class Other_Player : public MainPlayer {
public:
    static constexpr int32_t kNameColour = 5;

    Other_Player(int16_t id, int8_t category, std::string name, int32_t x, int32_t y);

    void update() override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
};
