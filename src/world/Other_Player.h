#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "world/MainPlayer.h"

class Start_Skill;

// Another player's character, also the entries of the character list and
// the previews of character creation. It follows the positions the server
// sends, plays the attacks the combat messages queue, asks for its details
// until they arrive (it is drawn only then), and is drawn from its parts,
// without them in the hide-avatar view, as a grave after death, or with a
// monster look for the transporter roles. A tap attacks it when it may be
// attacked; the talk action talks to it by its role.
class Other_Player : public MainPlayer {
public:
    static constexpr int32_t kNameColour = 5;
    static constexpr int32_t kPartyColour = 4;
    static constexpr int32_t kPkColour = 6;
    // Roles: the transporters are drawn with a monster look.
    static constexpr int8_t kSupporter = 1;
    static constexpr int8_t kTransporter = 2;
    static constexpr int8_t kMonsterLook = 3;
    // The monster look with a dead frame of its own.
    static constexpr int8_t kTowerLook = 19;
    static constexpr int32_t kMonsterImages = 1000;
    // Seconds between two details requests (more than this many).
    static constexpr int64_t kInfoRepeatSeconds = 10;
    static constexpr int32_t kInfoCheckPeriod = 20;

    Other_Player(int16_t id, int8_t category, std::string name, int32_t x, int32_t y);

    void update() override;
    void paint(mGraphics& g) override;
    void paintHideAvatar(mGraphics& g) override;
    void setImgMonSterforOtherPlayer(int8_t type) override;
    void paintImgMonSter(mGraphics& g);
    void paintShadow(mGraphics& g);
    void Giaotiep() override;
    void setTouchPoint() override;
    void setFireObject(int32_t col) override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    void getInfo();

    // The colour the name is drawn in: its own, the party's for a party
    // member, the PK colour for a PK target (which wins).
    int32_t nameColourNow() const;
    bool hasMonsterLook() const { return role == kTransporter || role == kMonsterLook; }

private:
    void takeNextFire();
    void stepFire();
    // Parked on its stored point when it, its target and its stored point
    // are all off screen.
    bool parkOffScreen();
    void paintAll(mGraphics& g, bool hideAvatar);
    void paintMonsterLook(mGraphics& g);
    void paintDead(mGraphics& g, bool hideAvatar);
    void paintGrave(mGraphics& g);
    void paintDecorations(mGraphics& g, int32_t top);
    // The look's row for this frame: the action's, or 0; none without a table.
    const std::vector<int32_t>* lookRow();
};
