#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "net/mVector.h"

class iCommand;

// A tab or screen that handles the commands an item offers: the bag tabs,
// the chest and shop tabs, the upgrade, split and trade screens. An item's
// command lists are made of its owner's commands, looked up by id and sub-id;
// the owner decides what each one does.
class ItemCommandOwner {
public:
    virtual ~ItemCommandOwner() = default;
    // The owner's command of that id and sub-id; none when it has none.
    virtual std::shared_ptr<iCommand> itemCommand(int32_t /*id*/, int32_t /*subId*/) { return nullptr; }
    // The upgrade, split and trade screens' command that puts the focused
    // item into a slot.
    virtual std::shared_ptr<iCommand> putCommand() { return nullptr; }
    // The split screen's mode; -1 for other owners.
    virtual int32_t screenMode() const { return -1; }
};

// The owners that are open. Each owner registers itself while it is open;
// a list whose owner is not open is empty.
struct ItemCommands {
    using Commands = mVector<std::shared_ptr<iCommand>>;
    using Owner = std::weak_ptr<ItemCommandOwner>;
    static constexpr int32_t kNoSub = -1;

    // Bag types.
    static constexpr int32_t kCharacterBag = 0;
    static constexpr int32_t kSellBag = 1;
    static constexpr int32_t kDepositBag = 2;
    static constexpr int32_t kGroupChestBag = 4;
    static constexpr int32_t kMarketBag = 5;
    static constexpr int32_t kCrewIconBag = 6;
    static constexpr int32_t kPetBag = 7;
    static constexpr int32_t kBagTypes = 8;

    // The bag tabs by bag type.
    static inline std::array<Owner, kBagTypes> bags;
    // The current shop tab, the chest tab, and the upgrade, split and trade
    // screens.
    static inline Owner shop;
    static inline Owner chest;
    static inline Owner upgrade;
    static inline Owner split;
    static inline Owner trade;

    // The bag of that type; none outside 0..7 or while it is not open.
    static std::shared_ptr<ItemCommandOwner> bag(int32_t type);
    // The owner's commands of these (id, sub-id) pairs, in order, skipping
    // those it does not have.
    static Commands of(const std::shared_ptr<ItemCommandOwner>& owner,
                       std::initializer_list<std::pair<int32_t, int32_t>> ids);
    // The owner's put command as a list.
    static Commands putOf(const std::shared_ptr<ItemCommandOwner>& owner);
    // Appends the owner's command of (id, subId) when it has one; the
    // command is returned so that a caption may be set on it.
    static std::shared_ptr<iCommand> add(Commands& list, const std::shared_ptr<ItemCommandOwner>& owner, int32_t id,
                                         int32_t subId = kNoSub);

    // The shop's choice of a priced look item: "Chọn" 3/1, 3/3 in shop
    // kinds 113 and 114.
    static Commands shopSelect(int32_t shopKind);
    // The shop's command 13, captioned "Tháo ra" to take the item off or
    // "Sử dụng" to wear it.
    static Commands shopWear(bool takeOff);
};
