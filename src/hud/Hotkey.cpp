/*
 * Binds skills to hot keys, picks the cooldown a key follows and keeps item keys pointing at
 * current potion records. A key shares its skill object with other holders, so icon, badge and
 * buff marks written here show there too.
 */
#include "hud/Hotkey.h"

#include "ui/GameCanvas.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
constexpr int8_t kSupportSkill = 2;
constexpr int16_t kSupportParam = 46;
}  // namespace

void Hotkey::setSkill(std::shared_ptr<MainSkill> bound, int16_t iconId) {
    setSkill(std::move(bound));
    // The first call has already emptied the item slot, so a null skill leaves the whole key
    // empty.
    if (!skill) return;
    skill->iconId = iconId;
    const auto info = Skill_Info::getSkillFromID(skill->skillId);
    if (!info) return;
    skill->badge = info->mysticLevel;
    if (info->skillType != kSupportSkill) return;
    skill->isBuff = 1;
    skill->buffParam1 = kSupportParam;
    skill->startTime = GameCanvas::clockMs;
}

int32_t Hotkey::getIndexDelay() const {
    if (skill) return skill->delayKey;
    // The skill is asked first, so it wins should both slots be filled.
    if (item) return item->cooldownId;
    return -1;
}

void Hotkey::checkUpdatePotion(const std::shared_ptr<MainItem>& potion) {
    if (!potion) return;
    for (auto& row : Player::hotKeys) {
        for (auto& key : row) {
            if (!key || !key->item) continue;
            if (key->item->typeObject == potion->typeObject && key->item->itemId == potion->itemId) key->item = potion;
        }
    }
}
