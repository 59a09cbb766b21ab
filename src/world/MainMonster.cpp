#include "world/MainMonster.h"

#include "effects/skills/Effect_Skill.h"
#include "platform/mGraphics.h"

namespace {
constexpr int32_t kBodyColour = 0x7A3B2E;
constexpr int32_t kWidth = 24;
constexpr int32_t kHeight = 18;
}  // namespace

MainMonster::MainMonster() {
    w = kWidth;
    hone = kHeight;
    speed = speedSea = kStandInSpeed;
}

MainMonster::MainMonster(int16_t monsterId, int32_t px, int32_t py) : MainMonster() {
    id = monsterId;
    category = kMonster;
    x = toX = serverX = px;
    y = toY = serverY = py;
}

void MainMonster::update() {
    if (action != kDead) {
        Move_to_Focus_Person();
        updateActionMonSter(false);
    }
    MainObject::update();
}

void MainMonster::paint(mGraphics& g) {
    if (hidden) return;
    g.setColor(kBodyColour);
    g.fillRect(x - kWidth / 2, y - dy - kHeight, kWidth, kHeight);
}

void MainMonster::addSkillFire(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& targets) {
    Effect_Skill::setHP_New(targets, self(), true);
}
