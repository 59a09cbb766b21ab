#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MainItem.h"

class MainImage;

// A skill of the own player; as an item its itemId is the skill id. So far
// only the fields the hot keys use.
class Skill_Info : public MainItem {
public:
    // 1 attack, 2 support, 3 passive, 4 sea attack, 6 class skill.
    int8_t skillType = 0;
    // The skill's cooldown key: its position in the skill list.
    int16_t delayKey = 0;
    // --- the skill record of the data messages (begin) ---
    // What the learn command sends.
    int16_t learnId = 0;
    // 0 all, 1 self, 2 self and allies, 3 enemies.
    int8_t targetKind = 0;
    int16_t effectType = 0;
    int16_t useValue = 0;
    int8_t targetCount = 0;
    int16_t splashRange = 0;
    int32_t damage = 0;
    int16_t mpCost = 0;
    int32_t cooldownMs = 0;
    std::string description;
    // 1: a flagged skill (automatic attack, boss skill choice).
    int8_t flag = 0;
    // (attribute code, value) in the record's order.
    std::vector<std::pair<int8_t, int16_t>> attributes;
    int8_t mysticLevel = 0;
    int8_t mysticBonus = 0;
    // --- the skill record of the data messages (end) ---
    // The skill's text lines for the skill message box, built by setVecInfo.
    std::vector<std::string> vecInfo;

    // Builds vecInfo for a box of that width. Seam: the skill texts are
    // composed by the world subsystem; until then the lines stay as they are.
    void setVecInfo(int32_t /*width*/) {}

    // The cached picture of a skill icon (category 4000); none for -1. The
    // picture may still be missing while it loads.
    static std::shared_ptr<MainImage> getImage(int32_t iconId);

    static constexpr int32_t kIconCategory = 4000;
};
