#pragma once
#include <cstdint>
#include <memory>

#include "items/MainItem.h"
#include "world/MainSkill.h"

// One key of the hot-key grid: an item or a skill, or nothing.
class Hotkey {
public:
    std::shared_ptr<MainItem> item;
    std::shared_ptr<MainSkill> skill;

    // Binds the skill and empties the item slot.
    void setSkill(std::shared_ptr<MainSkill> bound) {
        skill = std::move(bound);
        item.reset();
    }
    // Binds the skill with its icon: the item slot empties, the skill's
    // badge is copied, and a support skill is marked as a buff key (first
    // buff parameter 46, started now).
    void setSkill(std::shared_ptr<MainSkill> bound, int16_t iconId);
    // The cooldown id the key is shaded by: the skill's, else the item's,
    // else -1.
    int32_t getIndexDelay() const;
    // A potion record that has just replaced an older one: every key of
    // every hot-key row holding an item of the same kind and id takes it.
    static void checkUpdatePotion(const std::shared_ptr<MainItem>& potion);
};
