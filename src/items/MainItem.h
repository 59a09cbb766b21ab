#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/mVector.h"
#include "ui/infoShow.h"

class mGraphics;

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
    int16_t quantity = 0;
    // Colour code of the name.
    uint8_t color = 0;
    // Where the item sorts: 0 potions and crew items, 1 materials, 2 quest
    // items, 3 equipment.
    int8_t sortGroup = 0;

    // --- what the item detail box reads (begin) ---
    mVector<infoShow> infoLines;
    // Size of the detail box; infoOverflow is how much taller it is than
    // the screen allows (the box then scrolls).
    int32_t infoWidth = 100;
    int32_t infoHeight = 40;
    int32_t infoOverflow = 0;
    int8_t upgradeLevel = 0;
    // 1 to 5: the class that may use it; 0 any.
    uint8_t classRequire = 0;
    // Shown after the name in level mode (a skill's level for skills).
    int16_t level = 0;
    // 1: the lock picture stands left of the name.
    uint8_t lockMark = 0;
    // 1: the star picture under the name (rainbow name while markIcon >= 0).
    uint8_t starMark = 0;
    // Above 0: the small picture 400 + markIcon before the first line; below
    // 0: the box starts scrolling sooner.
    int8_t markIcon = 0;
    uint8_t socketCount = 0;
    // How many of the last sockets are locked.
    uint8_t lockedSockets = 0;
    // Potion ids of the gems in the sockets, in socket order; none without
    // sockets.
    std::optional<std::vector<int16_t>> gemIds;

    // The attribute line of an option: its name and the value carried from
    // upgrade level `itemUpgrade` to `level`. Seam: the conversion between
    // upgrade levels comes with the upgrade tables; the value is shown as it is.
    static std::string getInfoAttriSS(int16_t optionId, int32_t value, int32_t /*level*/, int32_t /*itemUpgrade*/) {
        return infoShow(optionId, value).getInfoFormID();
    }
    // --- what the item detail box reads (end) ---

    MainItem() = default;
    MainItem(int8_t kind, int16_t icon, int16_t id) : itemId(id), typeObject(kind), iconId(icon) {}
    virtual ~MainItem() = default;

    // The icon centred at (x, y) with its amount. Seam: drawn by the items
    // subsystem once item pictures exist.
    virtual void paintAllItem(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*size*/,
                              int32_t /*effectArg*/, int32_t /*colourCode*/, int32_t /*amount*/,
                              bool /*showAmount*/) {}
    // An attribute value by its format: 0 the integer, 1 tenths "%", 2
    // hundredths "%", 10 tenths "s"; any other format "".
    static std::string strGetPercent(int32_t value, int8_t format);

    static constexpr int8_t kPotionKind = 4;

    // Sorts a list in place: by sort group (potions and crew items first,
    // then materials, quest items and equipment), then the potions among
    // themselves by id.
    template <class Item>
    static void SortVecItem(mVector<std::shared_ptr<Item>>& items) {
        auto& list = items.list;
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            size_t least = i;
            for (size_t j = i + 1; j < n; ++j) {
                if (list[j] && list[least] && list[j]->sortGroup < list[least]->sortGroup) least = j;
            }
            std::swap(list[i], list[least]);
        }
        for (size_t i = 0; i < n; ++i) {
            size_t least = i;
            for (size_t j = i + 1; j < n; ++j) {
                const bool potion = list[j] && list[j]->typeObject == kPotionKind;
                if (potion && list[least] && list[j]->itemId < list[least]->itemId) least = j;
            }
            std::swap(list[i], list[least]);
        }
    }

    // The item of that kind and id in the list, or none.
    static std::shared_ptr<MainItem> getItemVec(int8_t kind, int16_t id,
                                                const mVector<std::shared_ptr<MainItem>>& list);
};
