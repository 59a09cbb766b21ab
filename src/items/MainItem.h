#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/mVector.h"

// The one item type (inventory, shop, skills ...). So far only the fields
// that the hot-key records and settings use.
class MainItem {
public:
    int16_t itemId = 0;
    int8_t typeObject = 0;
    int16_t iconId = 0;
    // The running number the item got when it joined its list; a skill's
    // cooldown key.
    int16_t delayKey = 0;
    std::string displayName;

    MainItem() = default;
    MainItem(int8_t kind, int16_t icon, int16_t id) : itemId(id), typeObject(kind), iconId(icon) {}
    virtual ~MainItem() = default;

    // The item of that kind and id in the list, or none.
    static std::shared_ptr<MainItem> getItemVec(int8_t kind, int16_t id,
                                                const mVector<std::shared_ptr<MainItem>>& list);
};
