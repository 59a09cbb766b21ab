#pragma once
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
};
