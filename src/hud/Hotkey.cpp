#include "hud/Hotkey.h"

#include "world/Player.h"

int32_t Hotkey::getIndexDelay() const {
    if (skill) return skill->delayKey;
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
