#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MainItem.h"

class MainImage;
class mGraphics;

// A skill of the own player, held in Player::vecSkill; as an item its
// itemId is the skill id and its level the skill's level value (-1 not
// learned, 20 the highest).
class Skill_Info : public MainItem {
public:
    static constexpr int8_t kAttack = 1;
    static constexpr int8_t kSupport = 2;
    static constexpr int8_t kPassive = 3;
    static constexpr int8_t kSeaAttack = 4;
    static constexpr int8_t kClassSkill = 6;
    static constexpr int16_t kTopLevel = 20;
    static constexpr int32_t kIconCategory = 4000;

    // 1 attack, 2 support, 3 passive, 4 sea attack, 6 class skill.
    int8_t skillType = 0;
    // The type the item grouping sorts by: attack for a sea attack.
    int8_t groupType = 0;
    // The skill's cooldown key: its position in the skill list.
    int16_t delayKey = 0;
    // What the learn command sends.
    int16_t learnId = 0;
    // 0 all, 1 self, 2 self and allies, 3 enemies.
    int8_t targetKind = 0;
    // The skill's effect and splash type.
    int16_t effectType = 0;
    int16_t range = 0;
    int8_t maxTargets = 0;
    int16_t spreadRange = 0;
    int32_t damage = 0;
    int16_t manaCost = 0;
    int32_t cooldown = 0;
    std::string description;
    // 0 counts toward the combo; 1 marks the skills used on bosses.
    int8_t group = 0;
    // (attribute code, value) in the record's order.
    std::vector<std::pair<int8_t, int16_t>> attributes;
    int8_t mysticLevel = 0;
    int8_t mysticBonus = 0;
    // The bonus the skills tab shows beside the skill (message -28 mode 2).
    int16_t tabBonus = 0;
    // The info box's lines as text, for the skill message box.
    std::vector<std::string> vecInfo;

    Skill_Info() = default;
    Skill_Info(int16_t learnId, int16_t skillId, int16_t iconId, int8_t skillType, int8_t targetKind,
               const std::string& name, int16_t effectType, int16_t range, int16_t level);
    void preloadSplash() const;

    // The info box for a box of that width.
    void setVecInfo(int32_t width);
    // "Chiêu chủ động" and the other type captions; empty for other types.
    std::string getStrType() const;
    // The icon with the lock while the player's level is below the skill's,
    // the loading animation while it is missing, and the mystic badge.
    void paint(mGraphics& g, int32_t x, int32_t y);
    using MainItem::paint;
    static void paintIcon(mGraphics& g, int32_t x, int32_t y, int16_t iconId, int8_t badge);
    // The skills tab's hot-key command for a learned active skill.
    Commands getActionInven() const;
    using MainItem::getActionInven;

    // The cached picture of a skill icon (category 4000); none for -1. The
    // picture may still be missing while it loads.
    static std::shared_ptr<MainImage> getImage(int32_t iconId);
    // The first skill of the player's list with that id, or none.
    static std::shared_ptr<Skill_Info> getSkillFromID(int16_t skillId);

private:
    void addWrapped(const std::string& text, int32_t width);
    // The mystic badge frame over an icon.
    static void paintBadge(mGraphics& g, int32_t x, int32_t y, int8_t badge);
};
