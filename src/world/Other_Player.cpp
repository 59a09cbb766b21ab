#include "world/Other_Player.h"

#include <utility>

#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "platform/CRes.h"

namespace {
constexpr int8_t kSeaMap = 4;
constexpr int32_t kHeight = 52;
}  // namespace

Other_Player::Other_Player(int16_t playerId, int8_t playerCategory, std::string playerName, int32_t px,
                           int32_t py) {
    hone = kHeight;
    const bool seaMap = LoadMap::mapType == kSeaMap;
    speed = seaMap ? 4 : 7;
    speedSea = seaMap ? 3 : 7;
    w = seaMap ? 100 : 26;
    category = playerCategory;
    name = std::move(playerName);
    id = playerId;
    x = toX = serverX = px;
    y = toY = serverY = py;
    frameTick = CRes::random(static_cast<int32_t>(seqStand.size()));
    nameColour = kNameColour;
    setWName();
}

void Other_Player::update() {
    if (action == kDead) {
        updateActionPerson();
        MainObject::update();
        return;
    }
    updateActionPerson();
    if (action != kFire) Move_to_Focus_Person();
    MainObject::update();
}

void Other_Player::addSkillFire(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& targets) {
    Effect_Skill::setHP_New(targets, self(), true);
}
