#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "items/MainInfoItem.h"

class MainItem;

// The item wire records that every item-carrying message uses, as read:
// values only. A message reads all its records first and makes items of
// them only once it has read whole, so a message that is cut short or
// refers to an unknown attribute or template changes nothing (making an
// item may ask for its template and join a waiting list).
struct EquipmentRecord {
    int16_t id = 0;
    std::string name;
    int8_t classRequire = 0;
    int8_t slot = 0;
    int16_t iconId = 0;
    int16_t levelRequire = 0;
    int8_t upgradeLevel = 0;
    int8_t color = 0;
    int8_t lockState = 0;
    int8_t lockMark = 0;
    int8_t specialSockets = 0;
    int32_t timeRemain = 0;
    int16_t craftPoints = 0;
    int8_t starMark = 0;
    int8_t hiddenSkillId = -1;
    // Base attributes (tag 100) first, then stone attributes.
    std::vector<MainInfoItem> attributes;
    int32_t baseCount = 0;
    int8_t socketCount = 0;
    std::vector<int16_t> inlaidGems;
};

struct PotionRecord {
    // 4 potion, 8 crew item.
    int8_t kind = 4;
    int16_t templateId = 0;
    int16_t quantity = 0;
    bool shopItem = false;
};

struct MaterialRecord {
    int8_t templateId = 0;
    int16_t quantity = 0;
    bool shopItem = false;
};

struct QuestItemRecord {
    int16_t id = 0;
    std::string name;
    int16_t quantity = 0;
};

struct BoatPartRecord {
    int8_t id = 0;
    std::string name;
    int8_t slot = 0;
    int16_t value = 0;
    int16_t icon = 0;
};

struct HairRecord {
    int8_t kind = 103;
    int8_t id = 0;
    std::string name;
    int16_t partId = 0;
};

struct FashionRecord {
    int8_t id = 0;
    std::string name;
    std::string description;
    int16_t iconId = 0;
    std::vector<int16_t> parts;
};

class ItemRecord {
public:
    using Record = std::variant<EquipmentRecord, PotionRecord, MaterialRecord, QuestItemRecord, BoatPartRecord,
                                HairRecord, FashionRecord>;

    Record record;

    // The item of this record.
    std::shared_ptr<MainItem> make() const;
};
