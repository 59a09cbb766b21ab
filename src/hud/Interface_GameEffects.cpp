// The HUD's current-effect icons, which the potion, buff and hidden-skill
// messages fill and the HUD controls paint.
#include <algorithm>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"

namespace {
constexpr int8_t kPotionKind = 4;
constexpr int8_t kBuffKind = 9;
}  // namespace

void Interface_Game::addEffCurrent(const std::shared_ptr<MainItem>& item) {
    if (!item) return;
    auto& list = vecBuffCurrent;
    std::erase_if(list, [&](const std::shared_ptr<MainItem>& held) {
        return held && held->typeObject == item->typeObject && held->cooldownId == item->cooldownId;
    });
    if (item->typeObject == kPotionKind) {
        list.insert(list.begin(), item);
    } else {
        list.push_back(item);
    }
    if (list.size() <= kEffCurrentLimit) return;
    // The oldest other entry makes room: the first one that is no potion,
    // else the oldest potion (potions stand newest first).
    auto drop = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<MainItem>& held) {
        return held != item && (!held || held->typeObject != kPotionKind);
    });
    if (drop == list.end()) drop = list.back() == item ? list.end() - 2 : list.end() - 1;
    list.erase(drop);
}

void Interface_Game::clearEffCurrent() { vecBuffCurrent.clear(); }

void Interface_Game::expireEffCurrent(int16_t buffId) {
    std::erase_if(vecBuffCurrent, [&](const std::shared_ptr<MainItem>& held) {
        return held && held->typeObject == kBuffKind && held->itemId == buffId;
    });
}
